/*
 * Derives a character's stats from its level, growth table and stat rates, fills a record's fixed
 * identity from a defaults table, and builds the record of each roster index with its own class.
 * RecalcStats writes maximum HP and SP and the six stats from level, growth and statRate, then
 * fits current SP and TP to the maxima. ApplyCharaDefaults clears progress, copies name, spells,
 * growth and cost rates, and loads the three pictures. CreateChara maps indices 0-31 to their
 * classes.
 */
#include "party/chara.h"

#include "party/equip.h"
#include "platform/kit.h"

namespace {

// (double) single(x) * rate / 100, truncated toward zero.
int RatedSingle(double base, int rate) {
    // The base passes through float before the rate is applied, so a base too large for float's
    // precision loses its low bits. For example, base 45 at rate 110 gives 45 x 1.1 = 49.5,
    // truncated to 49.
    double v = static_cast<double>(static_cast<float>(base)) * (rate / 100.0);
    return static_cast<int>(v);
}

}  // namespace

void CChara::RecalcStats(int keepCurrent) {
    const int L = level;
    const int* g = growth;
    const int* r = statRate;
    // For example, level 1, HP growth 10 and rate 100 give (7 x 10 + 12) = 82.
    maxHp = RatedSingle(static_cast<double>((L + 6) * g[STAT_HP] + 12), r[STAT_HP]);
    // SP growth counts one eighth per level on top of a fixed 100. For example, growth 8 at level
    // 3 gives 3 + 100 = 103 at rate 100.
    maxSp = RatedSingle(g[STAT_SP] * L / 8.0 + 100, r[STAT_SP]);
    attack = RatedSingle(static_cast<double>((L + 4) * g[STAT_ATTACK] + 3), r[STAT_ATTACK]);
    defence = RatedSingle(static_cast<double>((L + 4) * g[STAT_DEFENCE] + 1), r[STAT_DEFENCE]);
    magic = RatedSingle(static_cast<double>((L + 4) * g[STAT_MAGIC] + 2), r[STAT_MAGIC]);
    spirit = RatedSingle(static_cast<double>((L + 4) * g[STAT_SPIRIT] + 1), r[STAT_SPIRIT]);
    // The rate scales only the growth part, and 100 is added after truncation. For example, growth
    // 32 at level 4 and rate 100 gives 4 + 100 = 104.
    agility = static_cast<int>(g[STAT_AGILITY] * L / 32.0 * (r[STAT_AGILITY] / 100.0)) + 100;
    evasion = RatedSingle(g[STAT_EVASION] * L / 12.0 + 2, r[STAT_EVASION]);

    // Clamping comes first so that keepCurrent 1 still leaves SP and TP within the new maxima.
    // maxTp is not derived here; it stays as it was set elsewhere.
    if (sp > maxSp) sp = maxSp;
    if (tp > maxTp) tp = maxTp;
    hp = maxHp;
    if (keepCurrent == 0) {
        sp = maxSp;
        tp = maxTp;
    }
}

void ApplyCharaDefaults(CChara& c, const CharaDefaults& d) {
    // Progress: cleared here, replaced by every load of a slot.
    c.battleCount = 0;
    c.exp = 0;
    c.level = 0;
    // With statRate at zero, every rated stat that RecalcStats derives is 0 until something sets
    // the rates.
    for (int& v : c.statRate) v = 0;
    for (int& v : c.elementResist) v = 0;
    for (int& v : c.skillLevel) v = 0;
    // An empty slot until the first load (a 0 here would read as item 0).
    for (int& v : c.equipSlot) v = NO_ITEM;
    for (int& v : c.ailmentResist) v = 0;
    c.deathResist = 0;
    c.debuffResist = 0;
    c.recoveryRate = d.recoveryRate;

    // Fixed identity.
    c.name = d.name;
    c.expRate = d.expRate;
    for (int s = 0; s < SPELL_SLOTS; s++) {
        const CharaSpell& sp = d.spell[s];
        c.spellId[s] = sp.id;
        c.spellCost[s] = sp.cost;
        // Null spell names and text lines become empty strings, so the record never holds a null
        // text pointer.
        c.spellName[s] = sp.name ? sp.name : "";
        for (int l = 0; l < SPELL_TEXT_LINES; l++) c.spellText[s][l] = sp.text[l] ? sp.text[l] : "";
    }
    for (int i = 0; i < STAT_COUNT; i++) c.growth[i] = d.growth[i];
    for (int i = 0; i < SKILL_COUNT; i++) c.skillCostRate[i] = d.skillCostRate[i];

    // picture[0], [1] and [2] go to lFace, sFace and standImage in that order.
    c.lFace = LoadImageFile(d.picture[0], 0);
    c.sFace = LoadImageFile(d.picture[1], 0);
    c.standImage = LoadImageFile(d.picture[2], 0);
}

// Each record is allocated with new and owned by the caller; CParty deletes the 32 records in its
// destructor.
CChara* CreateChara(int index) {
    switch (index) {
        case 0: return new CChara0();
        case 1: return new CChara1();
        case 2: return new CChara2();
        case 3: return new CChara3();
        case 4: return new CChara4();
        case 5: return new CChara5();
        case 6: return new CChara6();
        case 7: return new CChara7();
        case 8: return new CChara8();
        case 9: return new CChara9();
        case 10: return new CChara10();
        case 11: return new CChara11();
        case 12: return new CChara12();
        case 13: return new CChara13();
        case 14: return new CChara14();
        case 15: return new CChara15();
        case 16: return new CChara16();
        case 17: return new CChara17();
        case 18: return new CChara18();
        case 19: return new CChara19();
        case 20: return new CChara20();
        case 21: return new CChara21();
        case 22: return new CChara22();
        case 23: return new CChara23();
        case 24: return new CChara24();
        case 25: return new CChara25();
        case 26: return new CChara26();
        case 27: return new CChara27();
        case 28: return new CChara28();
        case 29: return new CChara29();
        case 30: return new CChara30();
        case 31: return new CChara31();
        default: return nullptr;
    }
}
