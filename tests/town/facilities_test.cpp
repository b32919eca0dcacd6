// The shrine's level-up and bonus, the library's purchases and the mansion's formation and
// equipment.
#include <vector>

#include "town/town_fixture.h"

namespace {

class FacilityTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        InTown();
    }
    // Returns roster member r by reference, so changes made through it are the party's own.
    CChara& Chara(int r) { return *g->party->chara[r]; }
};

// ---------------------------------------------------------------------------
// Shrine
// ---------------------------------------------------------------------------

TEST_F(FacilityTest, ShrineLevelsUpWithExactlyTheNeededExpAndKeepsZero) {
    // Opens facility 0, the shrine, with its cursor on roster member 0.
    Enter(0);
    CChara& v = Chara(0);
    const int need = g->party->ExpToNext(0);
    ASSERT_GT(need, 0);
    // Exp exactly equal to the amount needed is enough; the next test, with one point less, is
    // refused.
    v.exp = need;
    const int level = v.level;
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->shrineStage, SHRINE_CONFIRM);
    // The first decide only fills the preview, and the member's own level stays the same until the
    // second decide.
    EXPECT_EQ(g->party->preview->level, level + 1);  // the preview shows the next level
    EXPECT_EQ(v.level, level);
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->shrineStage, SHRINE_LEVEL_UP);
    EXPECT_EQ(v.level, level + 1);
    // The level-up takes away exactly the exp needed, which here leaves 0.
    EXPECT_EQ(v.exp, 0);
    EXPECT_NE(g->system->work[0], 0);  // the animation's pictures
    // A hundred idle frames do not end the animation; only a decide does.
    for (int i = 0; i < 100; ++i) Town();
    EXPECT_EQ(g->town->shrineStage, SHRINE_LEVEL_UP);
    Town({KEY_DECIDE});  // ends the animation at once
    EXPECT_EQ(g->town->shrineStage, SHRINE_BONUS);
    EXPECT_EQ(g->town->levelUpFrame, 0);
    // Once the bonus stage begins, all 10000 work entries that held the animation's pictures are
    // zero again.
    for (int k = 0; k < 10000; ++k) ASSERT_EQ(g->system->work[k], 0) << k;
}

TEST_F(FacilityTest, ShrineRefusesALevelUpThatTheExpDoesNotCover) {
    Enter(0);
    CChara& v = Chara(0);
    v.exp = g->party->ExpToNext(0) - 1;
    const int level = v.level;
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->shrineStage, SHRINE_CONFIRM);
    // The confirm is refused and goes back to picking, with both level and exp left as they were.
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->shrineStage, SHRINE_PICK);
    EXPECT_EQ(v.level, level);
    EXPECT_EQ(v.exp, g->party->ExpToNext(0) - 1);
    // An empty card is not picked.
    g->town->shrineCursor = 7;
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->shrineStage, SHRINE_PICK);
}

TEST_F(FacilityTest, EachBonusRowStepsOneParameterOnly) {
    const struct {
        int row;
        bool rate;
        int index;
        int step;
    } rows[] = {
        {0, true, STAT_HP, 2},       {1, true, STAT_SP, 1},      {2, true, STAT_ATTACK, 2},
        {3, true, STAT_DEFENCE, 2},  {4, true, STAT_MAGIC, 2},   {5, true, STAT_SPIRIT, 2},
        {6, true, STAT_AGILITY, 2},  {7, true, STAT_EVASION, 2}, {8, false, 0, 2},
        {9, false, 1, 2},            {10, false, 2, 2},          {11, false, 3, 2},
        {12, false, 4, 2},           {13, false, 5, 2},
    };
    // Sets the shrine state directly, without Enter; cursor 1 on page 0 is roster member 1, the
    // same as Chara(1).
    g->town->facility = FACILITY_SHRINE;
    g->town->shrinePage = 0;
    g->town->shrineCursor = 1;  // roster index 1
    CChara& c = Chara(1);
    for (const auto& r : rows) {
        // Puts statRate and elementResist in one vector, so the resistance of row r sits at
        // STAT_COUNT + r.index; row 9, for example, is field STAT_COUNT + 1.
        std::vector<int> before(c.statRate, c.statRate + STAT_COUNT);
        before.insert(before.end(), c.elementResist, c.elementResist + RESIST_ELEMENTS);
        g->town->bonusCursor = r.row;
        g->town->StepBonusParameter(1);
        std::vector<int> after(c.statRate, c.statRate + STAT_COUNT);
        after.insert(after.end(), c.elementResist, c.elementResist + RESIST_ELEMENTS);
        const int at = r.rate ? r.index : STAT_COUNT + r.index;
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i] - before[i], static_cast<int>(i) == at ? r.step : 0) << "row " << r.row << " field " << i;
        // Stepping down again must give back the value from before, so each row is tested from the
        // same starting point.
        g->town->StepBonusParameter(-1);
        EXPECT_EQ(r.rate ? c.statRate[r.index] : c.elementResist[r.index], before[at]) << r.row;
    }
}

TEST_F(FacilityTest, ABonusTakenBackAndChosenAgainCountsOnce) {
    Enter(0);
    CChara& v = Chara(0);
    v.exp = g->party->ExpToNext(0);
    Town({KEY_DECIDE});
    Town({KEY_DECIDE});
    // A third decide skips the animation and reaches the bonus stage without waiting frames.
    Town({KEY_DECIDE});  // skip the animation
    ASSERT_EQ(g->town->shrineStage, SHRINE_BONUS);
    const int hpRate = v.statRate[STAT_HP], spRate = v.statRate[STAT_SP];
    // Picking a row raises the rate at once, before it is confirmed; cancel takes the +2 on HP
    // back, so only the confirmed +1 on SP remains.
    Town({KEY_DECIDE});  // HP
    EXPECT_EQ(g->town->shrineStage, SHRINE_BONUS_CONFIRM);
    EXPECT_EQ(v.statRate[STAT_HP], hpRate + 2);
    Town({KEY_CANCEL});  // taken back
    EXPECT_EQ(g->town->shrineStage, SHRINE_BONUS);
    EXPECT_EQ(v.statRate[STAT_HP], hpRate);
    Town({KEY_DOWN});
    Town({KEY_DECIDE});  // SP
    Town({KEY_DECIDE});  // kept
    EXPECT_EQ(g->town->shrineStage, SHRINE_PICK);
    // Confirming the bonus returns to picking with bonusCursor at 0 and fills HP, SP and TP.
    EXPECT_EQ(g->town->bonusCursor, 0);
    EXPECT_EQ(v.statRate[STAT_HP], hpRate);
    EXPECT_EQ(v.statRate[STAT_SP], spRate + 1);
    EXPECT_EQ(v.hp, v.maxHp);
    EXPECT_EQ(v.sp, v.maxSp);
    EXPECT_EQ(v.tp, v.maxTp);
}

TEST_F(FacilityTest, RosterPagesStopAtTheirEdgesButStillPlayTheSelectSound) {
    Enter(0);
    kit::ClearSoundLog();
    // At the left edge of page 0 nothing moves, yet the select sound still plays.
    Town({KEY_LEFT});  // page 1, left column: nothing moves
    EXPECT_EQ(g->town->shrinePage, 0);
    EXPECT_EQ(g->town->shrineCursor, 0);
    EXPECT_TRUE(Started(g->system->selectSound));
    g->town->shrinePage = 3;
    g->town->shrineCursor = 7;
    // Right from cursor 7 on page 3 leaves the page at 3.
    Town({KEY_RIGHT});
    EXPECT_EQ(g->town->shrinePage, 3);
    g->town->shrinePage = 0;
    g->town->shrineCursor = 1;
    // Cursor 1 moves onto cursor 0 of page 1: the same row, one page on.
    Town({KEY_RIGHT});  // onto the left column of the next page, same row
    EXPECT_EQ(g->town->shrinePage, 1);
    EXPECT_EQ(g->town->shrineCursor, 0);
    kit::ClearSoundLog();
    // Up from the top row plays no sound, unlike the left edge above.
    Town({KEY_UP});  // top row: nothing, no sound
    EXPECT_EQ(g->town->shrineCursor, 0);
    EXPECT_FALSE(Started(g->system->selectSound));
}

// ---------------------------------------------------------------------------
// Library
// ---------------------------------------------------------------------------

TEST_F(FacilityTest, LibraryPaysThePriceOfTheNextLevelAndRefusesWhatItCannotPay) {
    CChara& k = Chara(1);
    k.skillLevel[SKILL_ATTACK] = 3;
    k.skillCostRate[SKILL_ATTACK] = 150;
    // Level 3 costs (5 x 1 + 5 x 2 + 5 x 3) / 2 = 15 at 100 %, 22 at 150 %; level 4 costs 37.
    g->party->skillPts = 40;
    Enter(1);
    // Library cursor 1 opens the line of Chara(1), the member set up above.
    g->town->libraryCursor = 1;
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->libraryStage, LIBRARY_LINE);
    g->town->skillCursor = SKILL_ATTACK;
    kit::ClearSoundLog();
    Town({KEY_DECIDE});
    EXPECT_EQ(g->party->skillPts, 18);
    EXPECT_EQ(k.skillLevel[SKILL_ATTACK], 4);
    EXPECT_TRUE(Started(g->town->skillUpSound));
    EXPECT_EQ(g->town->libraryStage, LIBRARY_LINE);

    kit::ClearSoundLog();
    // The refusal spends nothing, plays the error sound and shows the no-points notice.
    Town({KEY_DECIDE});  // 37 > 18
    EXPECT_EQ(g->town->libraryStage, LIBRARY_NO_POINTS);
    EXPECT_TRUE(Started(g->system->errorSound));
    EXPECT_EQ(g->party->skillPts, 18);
    EXPECT_EQ(k.skillLevel[SKILL_ATTACK], 4);
    // The notice lasts through 59 idle frames after the refusing frame and closes on the next
    // frame.
    for (int i = 1; i < 60; ++i) Town();
    EXPECT_EQ(g->town->libraryStage, LIBRARY_NO_POINTS);
    Town();
    EXPECT_EQ(g->town->libraryStage, LIBRARY_LINE);
}

TEST_F(FacilityTest, LibraryRefusesALockedLineSilently) {
    CChara& k = Chara(2);
    // Skill level 0 makes the line locked: the notice opens with no sound, and nothing is spent.
    k.skillLevel[SKILL_MAGIC] = 0;
    g->party->skillPts = 1000;
    Enter(1);
    g->town->libraryCursor = 2;
    Town({KEY_DECIDE});
    g->town->skillCursor = SKILL_MAGIC;
    kit::ClearSoundLog();
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->libraryStage, LIBRARY_LOCKED);
    EXPECT_FALSE(Started(g->system->errorSound));
    EXPECT_FALSE(Started(g->town->skillUpSound));
    EXPECT_EQ(g->party->skillPts, 1000);
    EXPECT_EQ(k.skillLevel[SKILL_MAGIC], 0);
    Town({KEY_CANCEL});  // closes the notice
    EXPECT_EQ(g->town->libraryStage, LIBRARY_LINE);
    // The skill cursor wraps and keeps its value between visits.
    g->town->skillCursor = 0;
    // Up from skill 0 wraps around to the last skill.
    Town({KEY_UP});
    EXPECT_EQ(g->town->skillCursor, SKILL_COUNT - 1);
    // Two cancels leave the line and then the library; libraryCursor goes back to 0, but
    // skillCursor keeps its value.
    Town({KEY_CANCEL});
    Town({KEY_CANCEL});
    TownUntilIdle();
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
    EXPECT_EQ(g->town->libraryCursor, 0);
    EXPECT_EQ(g->town->skillCursor, SKILL_COUNT - 1);
}

// ---------------------------------------------------------------------------
// Mansion
// ---------------------------------------------------------------------------

TEST_F(FacilityTest, StrippingStopsTheStockAt255AndSparesThoseWhoHoldASlot) {
    CParty& p = *g->party;
    // Member 4 is taken out of every slot while keeping two items; item 10's stock is already at
    // 255.
    p.formation[4] = SLOT_EMPTY;  // Bramwyn leaves the reserve
    p.Equip(4, 0, 10);
    p.Equip(4, 1, 12);
    p.Equip(0, 0, 11);
    p.itemCount[10] = 255;
    p.itemCount[11] = 3;
    p.itemCount[12] = 0;
    Enter(2);
    g->town->formationCursor = FORMATION_UNEQUIP_RESERVE;
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->mansionStage, MANSION_CONFIRM);
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->mansionStage, MANSION_SLOT);
    // Member 4's slots are emptied even though item 10's stock stays at 255, while item 12 goes
    // from 0 to 1.
    EXPECT_EQ(p.itemCount[10], 255);
    EXPECT_EQ(p.itemCount[12], 1);
    EXPECT_EQ(Chara(4).equipSlot[0], NO_ITEM);
    EXPECT_EQ(Chara(4).equipSlot[1], NO_ITEM);
    // Member 0 is in formation slot 0, so stripping the reserve leaves member 0's item on.
    EXPECT_EQ(Chara(0).equipSlot[0], 11);  // in the front row: kept
    EXPECT_EQ(p.itemCount[11], 3);

    g->town->formationCursor = FORMATION_UNEQUIP_ALL;
    // Stripping everyone also takes member 0's item (stock 3 → 4) and refills HP.
    Town({KEY_DECIDE});
    Town({KEY_DECIDE});
    EXPECT_EQ(Chara(0).equipSlot[0], NO_ITEM);
    EXPECT_EQ(p.itemCount[11], 4);
    EXPECT_EQ(Chara(0).hp, Chara(0).maxHp);
}

TEST_F(FacilityTest, AClearedOrReserveOnlyFormationCannotLeaveTheMansion) {
    CParty& p = *g->party;
    Enter(2);
    g->town->formationCursor = FORMATION_CLEAR;
    Town({KEY_DECIDE});
    // Clearing the formation empties every slot, so the cancel below is refused.
    for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(p.formation[s], SLOT_EMPTY) << s;
    kit::ClearSoundLog();
    Town({KEY_CANCEL});
    EXPECT_EQ(g->town->mansionStage, MANSION_NO_FRONT);
    EXPECT_TRUE(Started(g->system->errorSound));
    EXPECT_EQ(g->system->transitionMode, TRANSITION_NONE);
    // The notice returns to the slot stage after 60 frames, with no transition started.
    for (int i = 0; i < 60; ++i) Town();
    EXPECT_EQ(g->town->mansionStage, MANSION_SLOT);

    // A member in slot 6 alone is still refused, while one in slot 2 lets the cancel start the
    // cover transition.
    p.formation[6] = 1;  // only a reserve member
    Town({KEY_CANCEL});
    EXPECT_EQ(g->town->mansionStage, MANSION_NO_FRONT);
    Town({KEY_DECIDE});
    p.formation[2] = 3;
    Town({KEY_CANCEL});
    EXPECT_EQ(g->system->transitionMode, TRANSITION_COVER);
}

TEST_F(FacilityTest, ChoosingMembersForASlot) {
    CParty& p = *g->party;
    Enter(2);
    g->town->formationCursor = 1;  // Kelwin's slot
    Town({KEY_DECIDE});
    ASSERT_EQ(g->town->mansionStage, MANSION_MEMBER);
    g->town->mansionPage = 0;
    g->town->mansionCursor = 1;  // Kelwin himself: already in the party
    // A member who is already in the party gives a notice, and the formation stays as it was.
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->mansionStage, MANSION_IN_PARTY);
    EXPECT_EQ(p.formation[1], 1);
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->mansionStage, MANSION_MEMBER);
    // An empty card empties the slot, after which member 1 is no longer in the party and can be
    // placed again.
    g->town->mansionCursor = 6;  // an empty card: the slot is emptied
    Town({KEY_DECIDE});
    EXPECT_EQ(g->town->mansionStage, MANSION_SLOT);
    EXPECT_EQ(p.formation[1], SLOT_EMPTY);
    Town({KEY_DECIDE});
    g->town->mansionCursor = 1;  // Kelwin comes back
    Town({KEY_DECIDE});
    EXPECT_EQ(p.formation[1], 1);
}

TEST_F(FacilityTest, TheFormationCursorWalksOverSlotsAndPlates) {
    Enter(2);
    const struct {
        // Up adds 4 within slots 0–11 and stops at the top row; left from column 0 reaches the
        // plates −1 to −3, which step by up and down and stop at their ends; right from −2 goes to
        // slot 0, and right from slot 3 stays.
        int from, key, to;
    } moves[] = {
        {0, KEY_UP, 4},     {4, KEY_UP, 8},     {8, KEY_UP, 8},      {8, KEY_DOWN, 4},
        {0, KEY_LEFT, -1},  {5, KEY_LEFT, 4},   {-1, KEY_UP, -2},    {-2, KEY_UP, -3},
        {-3, KEY_UP, -3},   {-3, KEY_DOWN, -2}, {-1, KEY_DOWN, -1},  {-2, KEY_RIGHT, 0},
        {3, KEY_RIGHT, 3},  {2, KEY_RIGHT, 3},  {-1, KEY_LEFT, -1},
    };
    for (const auto& m : moves) {
        // Each move sets the cursor and the stage directly, so no move depends on the one before
        // it.
        g->town->formationCursor = m.from;
        g->town->mansionStage = MANSION_SLOT;
        Town({m.key});
        EXPECT_EQ(g->town->formationCursor, m.to) << m.from << " key " << m.key;
    }
}

}  // namespace
