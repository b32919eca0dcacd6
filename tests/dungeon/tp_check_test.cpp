// The TP check: who leaves, in which order, and the way home when the front row empties.
#include "dungeon/dungeon_fixture.h"
#include "dungeon/tp_check.h"

namespace {

// Each test starts on floor 1 in DUNGEON_TP_CHECK with six members at tp 5.
class TpCheck : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        Enter(1, 19, 19);
        d->cellChecked = 1;
        // Six members: roster 0-3 in front, 4 in slot 6, 5 in slot 9.
        for (int& s : g->party->formation) s = SLOT_EMPTY;
        const int place[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {6, 4}, {9, 5}};
        for (const auto& p : place) {
            g->party->formation[p[0]] = p[1];
            g->party->chara[p[1]]->tp = 5;
        }
        d->state = DUNGEON_TP_CHECK;
    }
    // Runs the dungeon's frames until the check asks for a key or ends; the frames run.
    int RunUntilPopupOrEnd() {
        Release();
        int n = 0;
        while (d->state == DUNGEON_TP_CHECK &&
               !((d->tpStage == TP_STAGE_SHOW || d->tpStage == TP_STAGE_FRONT_EMPTY) && d->tpCounter == 8) &&
               n < 200) {
            d->Update();
            ++n;
        }
        return n;
    }
    int Tp(int roster) { return g->party->chara[roster]->tp; }
};

// With no one at tp 0, the scan takes one frame per slot, 12 in all, then returns to idle with
// tpSlot back at 0.
TEST_F(TpCheck, NobodyAtZeroTakesTwelveFramesAndEndsIdle) {
    EXPECT_EQ(RunUntilPopupOrEnd(), 12);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    EXPECT_EQ(d->tpSlot, 0);
}

// Members at tp 0 leave in slot order, each behind its own popup. Slot 6 is looked at only after
// slot 1's decide, hide and sliding out have emptied slot 1. Roster 2, at tp 1, stays.
TEST_F(TpCheck, MembersLeaveOneAtATimeInSlotOrderEachAfterItsOwnDecide) {
    g->party->chara[1]->tp = 0;  // slot 1
    g->party->chara[4]->tp = 0;  // slot 6, reserve
    g->party->chara[2]->tp = 1;  // stays
    RunUntilPopupOrEnd();
    ASSERT_EQ(d->tpStage, TP_STAGE_SHOW);
    EXPECT_EQ(d->tpSlot, 1);
    // A popup waits for the key; slot 6 is not looked at yet.
    for (int i = 0; i < 10; ++i) d->Update();
    EXPECT_EQ(d->tpSlot, 1);
    Press({KEY_DECIDE});
    d->Update();
    EXPECT_EQ(d->tpStage, TP_STAGE_HIDE);
    Release();
    int frames = 1;
    while (g->party->formation[1] != SLOT_EMPTY && frames < 50) {
        d->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 9);  // the key's frame and eight frames of sliding out
    EXPECT_EQ(d->tpStage, TP_STAGE_SCAN);
    RunUntilPopupOrEnd();
    ASSERT_EQ(d->tpStage, TP_STAGE_SHOW);
    EXPECT_EQ(d->tpSlot, 6);
    Press({KEY_DECIDE});
    d->Update();
    RunUntilPopupOrEnd();
    EXPECT_EQ(d->state, DUNGEON_IDLE);
    const int want[FORMATION_SLOTS] = {0, SLOT_EMPTY, 2, 3, SLOT_EMPTY, SLOT_EMPTY,
                                       SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, 5, SLOT_EMPTY, SLOT_EMPTY};
    for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(g->party->formation[s], want[s]) << s;
}

// The popup slides in over counter steps 1 to 8. A decide held from counter 1 takes effect only on
// the frame where the counter reaches 8, and that frame moves to hide.
TEST_F(TpCheck, AKeyWhileThePopupSlidesInIsIgnored) {
    g->party->chara[0]->tp = 0;
    Release();
    d->Update();  // slot 0 found, counter 1
    ASSERT_EQ(d->tpStage, TP_STAGE_SHOW);
    EXPECT_EQ(d->tpCounter, 1);
    Press({KEY_DECIDE});
    for (int i = 0; i < 6; ++i) d->Update();
    EXPECT_EQ(d->tpCounter, 7);
    EXPECT_EQ(d->tpStage, TP_STAGE_SHOW);
    d->Update();  // counter reaches 8 with the key firing
    EXPECT_EQ(d->tpStage, TP_STAGE_HIDE);
}

// Once all four front members have left, the scan ends in TP_STAGE_FRONT_EMPTY rather than ending
// the check. Deciding there covers the screen; when the dungeon goes inactive, the town is active
// and the floor is 0.
TEST_F(TpCheck, AnEmptyFrontRowBringsTheLeadersLinesAndTheWayHome) {
    for (int r = 0; r < 4; ++r) g->party->chara[r]->tp = 0;
    for (int leaving = 0; leaving < 4; ++leaving) {
        RunUntilPopupOrEnd();
        ASSERT_EQ(d->tpStage, TP_STAGE_SHOW) << leaving;
        EXPECT_EQ(d->tpSlot, leaving);
        Press({KEY_DECIDE});
        d->Update();
    }
    RunUntilPopupOrEnd();
    EXPECT_EQ(d->tpStage, TP_STAGE_FRONT_EMPTY);
    EXPECT_EQ(d->state, DUNGEON_TP_CHECK);
    EXPECT_EQ(g->party->formation[6], 4) << "reserve members do not move up";
    Press({KEY_DECIDE});
    d->Update();
    EXPECT_EQ(g->system->transitionMode, TRANSITION_COVER);
    Release();
    while (d->GetActive() == 1) d->Update();
    EXPECT_EQ(g->town->GetActive(), 1);
    EXPECT_EQ(d->floor, 0);
}

TEST(TpLines, EveryMemberHasFarewellsInTheDungeonAndTheFirstFiveInTheMenu) {
    const char* lines[TP_LINES_MAX];
    for (int r = 0; r < CHARA_COUNT; ++r) {
        const int n = TpFarewellLines(TP_POPUP_DUNGEON, r, lines);
        const int want = r == 6 ? 1 : (r == 13 || r == 24 || r == 25 || r == 27 || r == 29) ? 3 : 2;
        EXPECT_EQ(n, want) << r;
        for (int i = 0; i < n; ++i) EXPECT_LE(Cp932ToCodePoints(lines[i]).size(), 22u) << r << " " << i;
        const int inMenu = TpFarewellLines(TP_POPUP_MENU, r, lines);
        EXPECT_EQ(inMenu, r == 3 ? 3 : (r <= 4 ? 2 : 0)) << r;
    }
    const char* dungeonLines[TP_LINES_MAX];
    TpFarewellLines(TP_POPUP_DUNGEON, 3, dungeonLines);
    TpFarewellLines(TP_POPUP_MENU, 3, lines);
    EXPECT_STREQ(lines[1], dungeonLines[0]);
    EXPECT_STREQ(lines[2], dungeonLines[1]);
    EXPECT_EQ(TpClosingLines(lines), 2);
}

}  // namespace
