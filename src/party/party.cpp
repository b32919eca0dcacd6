/*
 * Holds the party's roster, items and growth rules. The constructor creates a record for each of
 * the 32 roster indices plus one preview work record, and the destructor deletes them all. Record
 * and IsJoined form the index gate the other methods use: 0-31 is the roster, and 32 is the
 * preview. LevelUp and SkillUp raise rates and then call RecalcStats. Equip and Unequip add or
 * subtract every effect column through CEquip::EffectField, so SetEquip must come before them.
 */
#include "party/party.h"

#include <climits>

#include "platform/kit.h"

namespace {

// Saturates at the int limits, so a huge EXP or cost does not overflow in the cast.
int ClampToInt(double v) {
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// trunc( trunc(n * 24 * (n * 0.5 + 1)) * rate / 100 ), the first factor an integer product.
int LevelTable(int n, int rate) {
    // The multiplication n x 24 is done in long long so that a large n cannot overflow int. For
    // example, n = 3 at rate 100 gives 72 x 2.5 = 180, and at rate 150 gives 270.
    double t = static_cast<double>(static_cast<long long>(n) * 24) * (n * 0.5 + 1);
    t = static_cast<double>(static_cast<long long>(t));
    return ClampToInt(t * rate / 100.0);
}

}  // namespace

CParty::CParty() {
    skillPts = 0;
    deepestFloor = 0;
    battlesWon = 0;
    playFrames = 0;
    playSeconds = 0;
    for (int& a : achievement) a = 0;
    for (auto& map : observedMaps)
        for (unsigned char& cell : map) cell = UNSEEN_CELL;
    // Every index 0-31 gets its record here, and Record hands these pointers out.
    for (int k = 0; k < CHARA_COUNT; k++) chara[k] = CreateChara(k);
    // The preview record is a plain work copy; it holds zeros until the first preview.
    preview = new CChara();
    // The preview record's slots start empty, so an Unequip on it before the first copy finds
    // NO_ITEM and does nothing.
    for (int& v : preview->equipSlot) v = NO_ITEM;
}

// Copying CParty is deleted, so each record is deleted exactly once.
CParty::~CParty() {
    for (CChara*& c : chara) {
        delete c;
        c = nullptr;
    }
    delete preview;
    preview = nullptr;
}

void CParty::LoadImages() {
    charaInfoFrame = LoadImageFile("img/Party_CharaInfoFrame.png", 0);
    charaInfoBase1 = LoadImageFile("img/Party_CharaInfoBase1.png", 0);
    charaInfoBase2 = LoadImageFile("img/Party_CharaInfoBase2.png", 0);
    sCharaInfoBase = LoadImageFile("img/Party_SCharaInfoBase.png", 0);
    statusInfoBase = LoadImageFile("img/Party_StatusInfoBase2.png", 0);
    emptyFace = LoadImageFile("img/Chara_Empty_LFace.png", 0);
}

CChara* CParty::Record(int index) const {
    if (index >= 0 && index < CHARA_COUNT) return chara[index];
    if (index == PREVIEW_CHARA) return preview;
    return nullptr;
}

// The preview counts as joined, so ExpToNext and ExpForLevel also work on it.
int CParty::IsJoined(int index) const {
    if (index == PREVIEW_CHARA) return 1;
    if (index < 0 || index >= CHARA_COUNT) return 0;
    return joined[index] == 1 ? 1 : 0;
}

void CParty::AddItem(int item, int n) {
    if (item < 0 || item >= ITEM_COUNT) return;
    // The sum is taken in long long so that a large n cannot overflow. For example, stock 250 + 10
    // is kept at 255, and stock 3 - 5 is kept at 0.
    long long v = static_cast<long long>(itemCount[item]) + n;
    if (v > ITEM_COUNT_MAX) v = ITEM_COUNT_MAX;
    if (v < 0) v = 0;
    itemCount[item] = static_cast<int>(v);
}

void CParty::FindItem(int item) {
    if (item < 0 || item >= ITEM_COUNT) return;
    itemKnown[item] = 1;
    AddItem(item, 1);
}

// ---------------------------------------------------------------------------
// Experience, level and skills
// ---------------------------------------------------------------------------

int CParty::ExpToNext(int index) const {
    const CChara* c = Record(index);
    if (!c || !IsJoined(index)) return -1;
    // (L + 1) x 24 x (L x 0.5 + 1), which is 12 (L + 1)(L + 2)
    const int L = c->level;
    // For example, level 1 at rate 100 gives 2 x 24 x 1.5 = 72, and level 2 gives 3 x 24 x 2 =
    // 144.
    double t = static_cast<double>(static_cast<long long>(L + 1) * 24) * (L * 0.5 + 1);
    t = static_cast<double>(static_cast<long long>(t));
    return ClampToInt(t * c->expRate / 100.0);
}

int CParty::ExpForLevel(int index, int level) const {
    const CChara* c = Record(index);
    if (!c || !IsJoined(index)) return -1;
    // For example, level 2 at rate 100 gives 48 x 2 = 96.
    return LevelTable(level, c->expRate);
}

int CParty::JoinExp() const {
    const CChara* c = chara[0];
    if (!c) return 0;
    double sum = 0;
    // Only chara[0] is counted: ExpForLevel for levels 2 up to its level, plus its current EXP.
    for (int i = 2; i <= c->level; i++) sum += ExpForLevel(0, i);
    sum += c->exp;
    // The float 0.9f widens to a value a hair under 0.9. For example, a total of 100 becomes
    // 89.99..., which truncates to 89.
    return ClampToInt(sum * static_cast<double>(0.9f));
}

void CParty::LevelUp(int index) {
    CChara* c = Record(index);
    if (!c) return;
    // The cost is taken at the old level, before the level rises. EXP is not checked against it
    // here, so the caller must make sure there is enough.
    c->exp -= ExpToNext(index);
    c->level += 1;
    c->statRate[STAT_HP] += 3;
    // Indices STAT_ATTACK through STAT_EVASION (0-5) gain 2 each; the SP rate does not change on a
    // level up.
    for (int s = STAT_ATTACK; s <= STAT_EVASION; s++) c->statRate[s] += 2;
    c->RecalcStats(0);
}

void CParty::CopyToPreview(int index) {
    CChara* c = Record(index);
    // This is a member-wise copy of the whole record, including text pointers and image handles.
    // The guard skips copying the preview onto itself.
    if (!c || c == preview) return;
    *preview = *c;
}

int CParty::SkillCost(int index, int line) const {
    const CChara* c = Record(index);
    if (!c || line < 0 || line >= SKILL_COUNT) return 0;
    long long k = c->skillLevel[line];
    if (k < 0) k = 0;
    // For example, level 3 gives 5 x 3 x 4 / 2 = 30, halved to 15, which at rate 200 costs 30. A
    // negative level counts as 0 and costs nothing.
    long long s = 5 * k * (k + 1) / 2;  // 5 x 1 + 5 x 2 + ... + 5 x k
    long long h = s / 2;
    return ClampToInt(static_cast<double>(h) * (c->skillCostRate[line] / 100.0));
}

void CParty::SkillUp(int index, int line) {
    CChara* c = Record(index);
    if (!c || line < 0 || line >= SKILL_COUNT) return;
    // The cost is taken at the current level before the increment. skillPts is lowered without a
    // check, so the caller must make sure there are enough points.
    skillPts -= SkillCost(index, line);
    c->skillLevel[line] += 1;
    switch (line) {
        case SKILL_HP: c->statRate[STAT_HP] += 4; break;
        case SKILL_SP: c->statRate[STAT_SP] += 1; break;
        case SKILL_TP: c->maxTp += 1; break;
        case SKILL_ATTACK: c->statRate[STAT_ATTACK] += 4; break;
        case SKILL_DEFENCE: c->statRate[STAT_DEFENCE] += 4; break;
        case SKILL_MAGIC: c->statRate[STAT_MAGIC] += 4; break;
        case SKILL_SPIRIT: c->statRate[STAT_SPIRIT] += 4; break;
        case SKILL_AGILITY: c->statRate[STAT_AGILITY] += 4; break;
        case SKILL_EVASION: c->statRate[STAT_EVASION] += 4; break;
        // SKILL_HEAT through SKILL_SOUL (9-14) map to elementResist 0-5.
        default: c->elementResist[line - SKILL_HEAT] += 3; break;  // heat .. soul
    }
    c->tp = c->maxTp;
    c->RecalcStats(0);
}

// ---------------------------------------------------------------------------
// Equipment
// ---------------------------------------------------------------------------

void CParty::Equip(int index, int slot, int item) {
    CChara* c = Record(index);
    if (!c || !equip || slot < 0 || slot >= EQUIP_SLOTS) return;
    // NO_ITEM is out of range, so Equip cannot empty a slot; only Unequip does that.
    if (item < 0 || item >= ITEM_COUNT) return;  // NO_ITEM (or no item at all)
    // Wearing over an occupied slot would leave the old item's effects behind for good.
    if (c->equipSlot[slot] != NO_ITEM) Unequip(index, slot);
    c->equipSlot[slot] = item;
    // k stays within 0 to EFFECT_COUNT - 1, so EffectField never returns nullptr in this loop.
    for (int k = 0; k < EFFECT_COUNT; k++) *CEquip::EffectField(*c, k) += equip->effect[k][item];
}

void CParty::Unequip(int index, int slot) {
    CChara* c = Record(index);
    if (!c || !equip || slot < 0 || slot >= EQUIP_SLOTS) return;
    const int item = c->equipSlot[slot];
    if (item == NO_ITEM) return;
    // The slot is cleared before the range check, so an id outside the table is dropped without
    // subtracting anything.
    c->equipSlot[slot] = NO_ITEM;
    if (item < 0 || item >= ITEM_COUNT) return;
    for (int k = 0; k < EFFECT_COUNT; k++) *CEquip::EffectField(*c, k) -= equip->effect[k][item];
}
