// The dungeon entry: the restart list and the hand-over to the dungeon.
#include "town/town_fixture.h"

namespace {

class DungeonEntryTest : public TownFixture {
protected:
    // Runs the base fixture's setup first and then InTown, so each test starts from the town and
    // not from whatever state the base setup leaves.
    void SetUp() override {
        TownFixture::SetUp();
        InTown();
    }
    // Cancel closes the entry list, and TownUntilIdle runs frames until the town settles; the loop
    // test calls this between rounds so that the next Enter(3) builds the list again.
    void LeaveForTheMap() {
        Town({KEY_CANCEL});
        TownUntilIdle();
    }
};

TEST_F(DungeonEntryTest, TheRestartListGrowsWithTheRelayEventsDone) {
    // With no relay event done, entryLast is 1, so the list has only rows 0 and 1, and two downs
    // from row 0 go 0 → 1 → 0.
    Enter(3);
    Town();
    EXPECT_EQ(g->town->entryLast, 1);
    Town({KEY_DOWN});
    Town({KEY_DOWN});
    EXPECT_EQ(g->town->entryCursor, 0);  // two rows wrap
    LeaveForTheMap();

    // Event states accumulate, so in round n points 1 to n are done; the rows from index 2 then
    // hold their codes in kRestartPoints order, and leaving sets entryLast back to 1 and clears
    // entryListBuilt.
    for (int n = 1; n <= RESTART_POINT_COUNT; ++n) {
        const RestartPoint& p = kRestartPoints[n - 1];
        g->eventList->state[p.eventId] = EVENT_DONE;
        Enter(3);
        ASSERT_EQ(g->town->entryListBuilt, 1);
        EXPECT_EQ(g->town->entryLast, 1 + n) << p.eventId;
        for (int i = 0; i < n; ++i) EXPECT_EQ(g->town->entryList[2 + i], kRestartPoints[i].code) << i;
        LeaveForTheMap();
        EXPECT_EQ(g->town->entryLast, 1);
        EXPECT_EQ(g->town->entryListBuilt, 0);
    }
    // An armed (not yet done) relay point is not listed.
    g->eventList->state[203] = EVENT_ARMED;
    // All restart points are done after the loop, and re-arming event 203 takes one row away, so
    // entryLast drops to RESTART_POINT_COUNT.
    Enter(3);
    EXPECT_EQ(g->town->entryLast, RESTART_POINT_COUNT);
    EXPECT_EQ(g->town->entryList[2], 3);
}

TEST_F(DungeonEntryTest, CancelGoesBackToTheMapFromAnyRow) {
    // Event 302 done adds a third row, so the two downs put the cursor on row 2; cancel from there
    // still resets entryCursor to 0, and the town stays active with its music playing.
    g->eventList->state[302] = EVENT_DONE;
    Enter(3);
    Town({KEY_DOWN});
    Town({KEY_DOWN});
    kit::ClearSoundLog();
    Town({KEY_CANCEL});
    EXPECT_EQ(g->town->entryCursor, 0);
    EXPECT_TRUE(Started(g->system->cancelSound));
    TownUntilIdle();
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
    EXPECT_EQ(g->town->GetActive(), 1);
    EXPECT_EQ(g->dungeon->GetActive(), 0);
    EXPECT_GT(g->town->bgm, 0);
}

TEST_F(DungeonEntryTest, FloorOneKeepsTheFormationAndRearmsOnlyLockedGuides) {
    g->eventList->state[115] = EVENT_LOCKED;
    g->eventList->state[116] = EVENT_DONE;
    // The saved formation is compared slot for slot, including the 255 entries, so it is kept
    // exactly as set and not compacted.
    const int formation[FORMATION_SLOTS] = {2, 0, 255, 1, 4, 255, 255, 255, 255, 255, 255, 3};
    for (int s = 0; s < FORMATION_SLOTS; ++s) g->party->formation[s] = formation[s];
    Enter(3);
    Town({KEY_DOWN});
    kit::ClearSoundLog();
    Town({KEY_DECIDE});
    EXPECT_TRUE(Started(g->system->warpSound));
    Keys();
    // The warp gets at most 36 update frames, and the loop stops as soon as the town goes
    // inactive, so a slower hand-over fails the checks below.
    for (int i = 0; i < 36 && g->town->GetActive() == 1; ++i) g->town->Update();
    EXPECT_EQ(g->town->GetActive(), 0);
    EXPECT_EQ(g->dungeon->GetActive(), 1);
    EXPECT_EQ(g->dungeon->floor, 1);
    EXPECT_EQ(g->dungeon->x, 19);
    EXPECT_EQ(g->dungeon->y, 19);
    // Taking floor 1 arms guide 115, which was locked, while 116, already done, is left done.
    EXPECT_EQ(g->eventList->state[115], EVENT_ARMED);
    EXPECT_EQ(g->eventList->state[116], EVENT_DONE);
    for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(g->town->savedFormation[s], formation[s]) << s;
    EXPECT_EQ(g->town->facility, FACILITY_MAP);
    EXPECT_EQ(g->town->entryLast, 1);

    // The way back: members who left on the way are back, and refilled.
    g->party->formation[0] = SLOT_EMPTY;
    // RestoreFormation puts chara 2 back into slot 0 from savedFormation and refills its HP from 1
    // to maxHp.
    g->party->chara[2]->hp = 1;
    g->town->RestoreFormation();
    EXPECT_EQ(g->party->formation[0], 2);
    EXPECT_EQ(g->party->chara[2]->hp, g->party->chara[2]->maxHp);
}

TEST_F(DungeonEntryTest, GuidesStayAsTheyAreOnceTheirRecruitHasJoined) {
    // Recruit 6 has joined, so floor 1 leaves both guides locked, unlike the previous test, where
    // 115 was armed.
    g->party->joined[6] = 1;
    Enter(3);
    Town({KEY_DOWN});
    Town({KEY_DECIDE});
    TownUntilIdle();
    EXPECT_EQ(g->eventList->state[115], EVENT_LOCKED);
    EXPECT_EQ(g->eventList->state[116], EVENT_LOCKED);
}

TEST_F(DungeonEntryTest, ARestartPointPlacesThePartyOnItsCell) {
    g->eventList->state[404] = EVENT_DONE;  // 4th floor west
    g->eventList->state[406] = EVENT_DONE;  // 4th floor east
    const struct {
        int row, x;
    } cases[] = {{2, 21}, {3, 28}};
    for (const auto& c : cases) {
        // Each case puts back the town-active, dungeon-inactive, floor-0 state, so the second case
        // does not start where the first left off.
        g->town->SetActive(1);
        g->dungeon->SetActive(0);
        g->dungeon->floor = 0;
        Enter(3);
        g->town->entryCursor = c.row;
        Town({KEY_DECIDE});
        TownUntilIdle();
        EXPECT_EQ(g->dungeon->floor, 4) << c.row;
        EXPECT_EQ(g->dungeon->x, c.x) << c.row;
        EXPECT_EQ(g->dungeon->y, 47) << c.row;
        EXPECT_EQ(g->town->GetActive(), 0);
        EXPECT_EQ(g->dungeon->GetActive(), 1);
        EXPECT_EQ(g->eventList->state[115], EVENT_LOCKED);  // a restart arms no guide
        EXPECT_EQ(g->town->entryListBuilt, 0);
        EXPECT_EQ(g->town->facility, FACILITY_MAP);
    }
}

}  // namespace
