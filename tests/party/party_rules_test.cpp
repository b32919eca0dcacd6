/*
 * Checks the party rules of CParty and CChara against fixed numbers: stat recalculation,
 * experience tables, join experience, level-ups, skill prices and upgrades, item stock and
 * equipping. Each fixture test starts from a party that was given an equipment table through
 * SetEquip and then MakeNewGame. Tests edit records through C(k), a reference into party.chara.
 * Equip and Unequip tests compare whole records through Ints, so a field left changed shows up as
 * a vector difference. The preview record at PREVIEW_CHARA serves as a scratch copy, so the same
 * steps can run with and without an item.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/system.h"
#include "party/party.h"

namespace {

// Every int of a record, in record order (texts and pictures left out).
std::vector<int> Ints(const CChara& c) {
    // Both sides of every comparison come from this one function, so only a consistent order
    // matters; a CChara field not listed here is never compared by the Equip or preview tests.
    std::vector<int> v = {c.level, c.exp, c.expRate, c.recoveryRate, c.maxHp, c.hp, c.maxSp, c.sp,
                          c.maxTp, c.tp, c.attack, c.defence, c.magic, c.spirit, c.agility,
                          c.evasion, c.deathResist, c.debuffResist, c.savedByte, c.battleCount};
    // Appends n ints starting at a; each caller passes an array with its declared count constant.
    auto add = [&](const int* a, int n) { v.insert(v.end(), a, a + n); };
    add(c.growth, STAT_COUNT);
    add(c.statRate, STAT_COUNT);
    add(c.elementResist, RESIST_ELEMENTS);
    add(c.ailmentResist, RESIST_AILMENTS);
    add(c.skillLevel, SKILL_COUNT);
    add(c.skillCostRate, SKILL_COUNT);
    add(c.spellId, SPELL_SLOTS);
    add(c.spellByte, SPELL_SLOTS);
    add(c.spellCost, SPELL_SLOTS);
    add(c.equipSlot, EQUIP_SLOTS);
    return v;
}

// Gives every stat the same rate before RecalcStats.
void SetRates(CChara& c, int rate) {
    for (int& r : c.statRate) r = rate;
}

class PartyRules : public ::testing::Test {
protected:
    // Keeps a pointer to equip, given in SetUp; Equip and Unequip read item effects from that
    // table.
    CParty party;
    CEquip equip;
    void SetUp() override {
        // The equipment table is attached before MakeNewGame starts the game.
        party.SetEquip(&equip);
        party.MakeNewGame();
    }
    // Returns a reference, so tests change the party's own record rather than a copy.
    CChara& C(int k) { return *party.chara[k]; }
};

// With level 1 and every rate at 100, RecalcStats(0) gives these values for record 0 and also
// fills hp, sp and tp to their maxima.
TEST_F(PartyRules, RecalcStatsReferenceValues) {
    CChara& c = C(0);
    c.level = 1;
    SetRates(c, 100);
    c.RecalcStats(0);
    EXPECT_EQ(c.maxHp, 96);
    EXPECT_EQ(c.maxSp, 102);
    EXPECT_EQ(c.attack, 43);
    EXPECT_EQ(c.defence, 31);
    EXPECT_EQ(c.magic, 47);
    EXPECT_EQ(c.spirit, 46);
    EXPECT_EQ(c.agility, 100);
    EXPECT_EQ(c.evasion, 2);
    EXPECT_EQ(c.hp, 96);
    EXPECT_EQ(c.sp, 102);
    EXPECT_EQ(c.tp, c.maxTp);
}

TEST_F(PartyRules, EvasionRoundsItsBaseToSinglePrecision) {
    CChara& c = C(0);  // evasion growth 2
    // Growth 2, level 2 and an evasion rate of 300 must give exactly 6.
    c.level = 2;
    c.statRate[STAT_EVASION] = 300;
    c.RecalcStats(0);
    EXPECT_EQ(c.evasion, 6);
}

// With every rate at 0 each listed stat is 0, while agility stays at 100 as in the rate-100 case.
TEST_F(PartyRules, ZeroRateGivesZeroExceptAgility) {
    CChara& c = C(0);
    c.level = 5;
    SetRates(c, 0);
    c.RecalcStats(0);
    for (int v : {c.maxHp, c.maxSp, c.attack, c.defence, c.magic, c.spirit, c.evasion}) EXPECT_EQ(v, 0);
    EXPECT_EQ(c.agility, 100);
}

// RecalcStats(1) clamps sp and tp to their maxima (sp = maxSp + 50 becomes maxSp), keeps lower
// values such as 3 and 1, and refills hp in both passes.
TEST_F(PartyRules, KeepCurrentClampsSpAndTpButAlwaysFillsHp) {
    CChara& c = C(1);
    c.RecalcStats(0);
    const int maxSp = c.maxSp, maxTp = c.maxTp;
    c.hp = 1;
    c.sp = maxSp + 50;
    c.tp = maxTp + 3;
    c.RecalcStats(1);
    EXPECT_EQ(c.hp, c.maxHp);
    EXPECT_EQ(c.sp, maxSp);
    EXPECT_EQ(c.tp, maxTp);
    c.sp = 3;
    c.tp = 1;
    c.RecalcStats(1);
    EXPECT_EQ(c.sp, 3);
    EXPECT_EQ(c.tp, 1);
}

TEST_F(PartyRules, ExperienceTables) {
    CChara& c = C(0);  // EXP rate 90
    c.level = 1;
    // For record 0 at level 1 the next level needs 64, and level 2 counts 86 in total.
    EXPECT_EQ(party.ExpToNext(0), 64);
    EXPECT_EQ(party.ExpForLevel(0, 2), 86);
    c.level = 0;
    // At level 0 the need is 24 scaled by the EXP rate with integer division: 24 * 90 / 100 = 2160
    // / 100 = 21.
    EXPECT_EQ(party.ExpToNext(0), 24 * 90 / 100);
    EXPECT_EQ(party.ExpToNext(10), -1);  // not joined
    EXPECT_EQ(party.ExpForLevel(10, 2), -1);
    // The preview counts as joined even though record 10 does not, so its table works.
    party.CopyToPreview(10);
    EXPECT_EQ(party.ExpToNext(PREVIEW_CHARA), 76);  // level 1, rate 106: 72 x 1.06
    // Indices past the table and negative ones give -1, the same as records that have not joined.
    EXPECT_EQ(party.ExpToNext(33), -1);
    EXPECT_EQ(party.ExpToNext(-1), -1);
}

TEST_F(PartyRules, JoinExp) {
    struct Case {
        int level, exp, expected;
    } cases[] = {{1, 10, 8}, {1, 100, 89}, {1, 0, 0}, {3, 0, 223}, {0, 50, 44}};
    for (const Case& k : cases) {
        C(0).level = k.level;
        C(0).exp = k.exp;
        EXPECT_EQ(party.JoinExp(), k.expected) << k.level << " " << k.exp;
    }
    C(0).level = 65535;  // a damaged file: the sum stays in range
    EXPECT_GT(party.JoinExp(), 0);
}

TEST_F(PartyRules, LevelUpSpendsTheNeedAndRaisesRates) {
    CChara& c = C(0);
    c.level = 1;
    SetRates(c, 100);
    c.exp = 100;
    c.hp = 1;
    party.LevelUp(0);
    // The level-1 need of 64 (see ExperienceTables) is spent from exp: 100 - 64 = 36.
    EXPECT_EQ(c.exp, 36);
    EXPECT_EQ(c.level, 2);
    // The HP rate rises by 3 and the SP rate stays, while attack through evasion rise by 2 each;
    // hp was set to 1 to show that the level-up refills it.
    EXPECT_EQ(c.statRate[STAT_HP], 103);
    EXPECT_EQ(c.statRate[STAT_SP], 100);
    for (int s = STAT_ATTACK; s <= STAT_EVASION; s++) EXPECT_EQ(c.statRate[s], 102);
    EXPECT_EQ(c.hp, c.maxHp);
}

TEST_F(PartyRules, LevelUpOnThePreviewLeavesTheMember) {
    const int level = C(2).level;
    party.CopyToPreview(2);
    // LevelUp on PREVIEW_CHARA changes only the copy made by CopyToPreview.
    party.LevelUp(PREVIEW_CHARA);
    EXPECT_EQ(party.preview->level, level + 1);
    EXPECT_EQ(C(2).level, level);
    EXPECT_STREQ(party.preview->name, C(2).name);
}

TEST_F(PartyRules, SkillPrices) {
    CChara& c = C(1);
    c.skillCostRate[SKILL_MAGIC] = 120;
    // Prices for levels 0 to 5 at a cost rate of 120; level 0 is free.
    const int expected[] = {0, 2, 8, 18, 30, 44};
    for (int level = 0; level <= 5; level++) {
        c.skillLevel[SKILL_MAGIC] = level;
        EXPECT_EQ(party.SkillCost(1, SKILL_MAGIC), expected[level]) << level;
    }
    c.skillLevel[SKILL_MAGIC] = 65535;  // no overflow on a damaged level
    EXPECT_GT(party.SkillCost(1, SKILL_MAGIC), 0);
    // An out-of-range skill line or record index costs 0.
    EXPECT_EQ(party.SkillCost(1, SKILL_COUNT), 0);
    EXPECT_EQ(party.SkillCost(40, 0), 0);
}

TEST_F(PartyRules, SkillUpChargesThePreviousPriceAndAppliesTheLine) {
    CChara& c = C(0);
    for (int line = 0; line < SKILL_COUNT; line++) {
        // A full copy of the record, so every changed field can be compared.
        CChara before = c;
        party.skillPts = 5;
        // The price is read before SkillUp because SkillUp raises the level, and with it the
        // price; the charge must equal this earlier price.
        int price = party.SkillCost(0, line);
        party.SkillUp(0, line);
        EXPECT_EQ(party.skillPts, 5 - price);
        EXPECT_EQ(c.skillLevel[line], before.skillLevel[line] + 1);
        // Rate steps per skill line; for lines with step 0 the index entries are left at 0 and
        // never read.
        int rateSteps[SKILL_COUNT] = {4, 1, 0, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0};
        int rateIndex[SKILL_COUNT] = {STAT_HP, STAT_SP, 0, STAT_ATTACK, STAT_DEFENCE, STAT_MAGIC,
                                      STAT_SPIRIT, STAT_AGILITY, STAT_EVASION};
        if (rateSteps[line]) {
            EXPECT_EQ(c.statRate[rateIndex[line]], before.statRate[rateIndex[line]] + rateSteps[line]);
        }
        // The TP line raises maxTp by one instead of a rate.
        if (line == SKILL_TP) {
            EXPECT_EQ(c.maxTp, before.maxTp + 1);
        }
        // Lines from SKILL_HEAT on raise the matching element resistance by 3, counted from heat.
        if (line >= SKILL_HEAT) {
            const int e = line - SKILL_HEAT;
            EXPECT_EQ(c.elementResist[e], before.elementResist[e] + 3);
        }
        // Each SkillUp leaves hp, sp and tp full. Levels accumulate across the loop because only
        // skillPts is reset.
        EXPECT_EQ(c.tp, c.maxTp);
        EXPECT_EQ(c.hp, c.maxHp);
        EXPECT_EQ(c.sp, c.maxSp);
    }
    party.skillPts = 0;
    c.skillLevel[SKILL_HP] = 3;
    // With no points SkillUp still charges, so callers must compare SkillCost with skillPts first.
    party.SkillUp(0, SKILL_HP);
    EXPECT_LT(party.skillPts, 0);  // the caller checks; nothing stops a debt
}

TEST_F(PartyRules, AddSkillPtsHasNoBound) {
    party.skillPts = 3;
    // 3 + (-10) = -7; nothing stops a negative balance.
    party.AddSkillPts(-10);
    EXPECT_EQ(party.skillPts, -7);
}

TEST_F(PartyRules, ItemCountsStopAt255) {
    party.AddItem(5, 250);
    // 250 + 10 is capped at 255.
    party.AddItem(5, 10);
    EXPECT_EQ(party.itemCount[5], 255);
    // FindItem on an item already at 255 only marks it known and leaves the count as it was.
    party.FindItem(5);
    EXPECT_EQ(party.itemCount[5], 255);
    EXPECT_EQ(party.itemKnown[5], 1);
    // A removal that would go below zero stops at 0.
    party.AddItem(5, -300);
    EXPECT_EQ(party.itemCount[5], 0);
    party.AddItem(100, 1);  // out of range: nothing
    party.FindItem(-1);
    party.FindItem(NO_ITEM);
}

TEST_F(PartyRules, EquipThenUnequipRestoresTheRecord) {
    // Whatever comes in between (here a level-up), taking the item off leaves the record as
    // if it had never been worn.
    for (int item = 0; item < ITEM_COUNT; item++) {
        CChara& c = C(3);
        *party.preview = c;
        party.Equip(3, 1, item);
        EXPECT_EQ(c.equipSlot[1], item);
        // The level-up happens while the item is worn, so its rate gains must not depend on the
        // item.
        party.LevelUp(3);
        party.Unequip(3, 1);
        EXPECT_EQ(c.equipSlot[1], NO_ITEM);
        // Unequip does not recompute derived stats (see MaxTpItemRaisesTheMaximumOnly), so the
        // record is recomputed before the comparison; the preview's LevelUp is expected to do the
        // same.
        c.RecalcStats(0);
        party.LevelUp(PREVIEW_CHARA);  // the same level-up without the item
        EXPECT_EQ(Ints(c), Ints(*party.preview)) << "item " << item;
    }
}

TEST_F(PartyRules, EquipAndUnequipAreExactInverses) {
    CChara& c = C(4);
    const std::vector<int> before = Ints(c);
    // Items from several groups, including 8 (max TP) and 93 (twenty effects).
    for (int item : {0, 8, 36, 61, 93, 99}) {
        // Equip changes rates, resistances and maxTp directly, so comparing Ints without
        // RecalcStats shows that Unequip removes exactly what Equip added.
        party.Equip(4, 0, item);
        party.Equip(4, 2, item);  // the same item twice, one stock unit each
        party.Unequip(4, 0);
        party.Unequip(4, 2);
        EXPECT_EQ(Ints(c), before) << item;
    }
}

TEST_F(PartyRules, NoItemAndEmptySlotChangeNothing) {
    CChara& c = C(0);
    const std::vector<int> before = Ints(c);
    party.Equip(0, 0, NO_ITEM);
    party.Unequip(0, 0);
    party.Equip(0, 3, 5);    // slot out of range
    party.Equip(0, 0, 100);  // item out of range
    party.Equip(33, 0, 5);   // record out of range
    EXPECT_EQ(Ints(c), before);
}

TEST_F(PartyRules, MaxTpItemRaisesTheMaximumOnly) {
    CChara& c = C(0);
    const int tp = c.tp, maxTp = c.maxTp;
    // Item 8 is the first max-TP item and is worth +2 (group 2, j = 0 in GroupsOfSingleEffects);
    // tp itself is left alone.
    party.Equip(0, 0, 8);
    EXPECT_EQ(c.maxTp, maxTp + 2);
    EXPECT_EQ(c.tp, tp);
    party.Unequip(0, 0);
    // Unequip does not clamp a tp above the lowered maximum.
    c.tp = maxTp + 2;
    party.Equip(0, 0, 8);
    party.Unequip(0, 0);
    EXPECT_EQ(c.tp, maxTp + 2);  // left for the caller's RecalcStats
    c.RecalcStats(1);
    EXPECT_EQ(c.tp, maxTp);
}

TEST_F(PartyRules, EquipOverAnOccupiedSlotTakesTheOldItemOff) {
    CChara& c = C(0);
    const std::vector<int> before = Ints(c);
    const int rate = c.statRate[STAT_ATTACK];
    // Item 12 adds 10 to the attack rate and item 13 adds 20; the result of +20 rather than +30
    // shows that item 12 came off first.
    party.Equip(0, 0, 12);
    party.Equip(0, 0, 13);  // callers unequip first; the record stays whole if one does not
    EXPECT_EQ(c.statRate[STAT_ATTACK], rate + 20);
    party.Unequip(0, 0);
    EXPECT_EQ(Ints(c), before);
}

TEST_F(PartyRules, PreviewRecordIsIndex32) {
    party.CopyToPreview(1);
    // CopyToPreview copies every int field of member 1.
    EXPECT_EQ(Ints(*party.preview), Ints(C(1)));
    EXPECT_EQ(party.IsJoined(PREVIEW_CHARA), 1);
    EXPECT_EQ(party.Record(PREVIEW_CHARA), party.preview);
    // Item 85 adds 120 to the attack and magic rates, so the preview's attack exceeds the
    // member's, whose slot stays empty.
    party.Equip(PREVIEW_CHARA, 2, 85);
    party.preview->RecalcStats(0);
    EXPECT_GT(party.preview->attack, C(1).attack);
    EXPECT_EQ(C(1).equipSlot[2], NO_ITEM);
    party.CopyToPreview(PREVIEW_CHARA);  // onto itself
    // Copying the preview onto itself keeps its equipment.
    EXPECT_EQ(party.preview->equipSlot[2], 85);
    party.Unequip(PREVIEW_CHARA, 2);
    party.preview->RecalcStats(0);
    // After the item comes off and stats are recalculated, the preview matches member 1 again.
    EXPECT_EQ(Ints(*party.preview), Ints(C(1)));
}

TEST(PartyDraw, PanelsDrawWithoutStateChangesOrCrashes) {
    CParty party;
    CSystem system;
    // Only drawing runs, so a system is attached and no equipment table; an empty slot 1, tp 150
    // and hp 0 give the panels unusual values to draw.
    party.SetSystem(&system);
    party.MakeNewGame();
    party.formation[1] = SLOT_EMPTY;
    party.chara[0]->tp = 150;
    party.chara[0]->hp = 0;
    // s runs from -1 to FORMATION_SLOTS inclusive, one step beyond each end.
    for (int s = -1; s <= FORMATION_SLOTS; s++) party.DrawMemberPanel(s, 184, 356);
    party.DrawPanelBase(0, 350);
    // k runs past the records at both ends.
    for (int k = -1; k <= 33; k++) {
        party.DrawCharaCard(k, 0, 0);
        party.DrawStatus(k, 4, 224);
        party.DrawStatusPreview(k, 4, 224);
    }
    // Drawing must not write back: tp and the empty slot keep their values.
    EXPECT_EQ(party.chara[0]->tp, 150);
    EXPECT_EQ(party.formation[1], SLOT_EMPTY);
}

}  // namespace
