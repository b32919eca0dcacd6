// The events of floors 7 and 8 run frame by frame: the switches in either order, the sealed
// circles against them, the arrival of floor 8 and what its end writes, the crimson beast
// before the stairs up, the sake shard and the two skill-point chests.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"

using Floors7and8Test = FloorEventsTest;

TEST_F(Floors7and8Test, TheSwitchPressedSecondNoticesTheReaction) {
    struct Case {
        int id, x, partner, partnerState, branch;  // branch: the step after the press at 30
    };
    // Switch 704 stands at x 19 and 705 at x 29, both on y 20. Pressing at step 30 branches to 100
    // when the partner is already done and to 40 when it is still armed, whichever switch comes
    // first. The partner's state is never changed.
    const Case cases[] = {
        {704, 19, 705, EVENT_ARMED, 40}, {705, 29, 704, EVENT_DONE, 100},
        {705, 29, 704, EVENT_ARMED, 40}, {704, 19, 705, EVENT_DONE, 100},
    };
    for (const Case& c : cases) {
        rig.list.state[c.partner] = c.partnerState;
        StartOn(7, c.id, c.x, 20);
        ASSERT_TRUE(rig.PressUntilStep(30)) << c.id;
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, c.branch) << c.id;
        EXPECT_EQ(rig.Event()->counter, 0) << c.id;
        PlayOut();
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE) << c.id;
        EXPECT_EQ(rig.list.state[c.partner], c.partnerState) << c.id;
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}

TEST_F(Floors7and8Test, SealedCirclesOpenOnlyWithBothSwitchesPressed) {
    // The last pass, 0, has both switches done. Only then does 706 move the party from (24,7) to
    // (24,5) and mark that cell seen, and 707 move it back. Both circles stay armed.
    for (int missing : {704, 705, 0}) {
        for (int id : {704, 705}) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        const bool open = missing == 0;
        rig.dungeon.observedMap[5][24] = CELL_UNSEEN;
        rig.dungeon.observedMap[7][24] = CELL_UNSEEN;
        StartOn(7, 706, 24, 7);
        PlayOut();
        EXPECT_EQ(rig.dungeon.y, open ? 5 : 7) << missing;
        EXPECT_EQ(rig.dungeon.observedMap[5][24], open ? CELL_SEEN : CELL_UNSEEN) << missing;
        // Back the other way: the arrival cell is not marked seen.
        StartOn(7, 707, 24, 5);
        PlayOut();
        EXPECT_EQ(rig.dungeon.y, open ? 7 : 5) << missing;
        EXPECT_EQ(rig.dungeon.observedMap[7][24], CELL_UNSEEN) << missing;
        for (int id : {706, 707}) EXPECT_EQ(rig.list.state[id], EVENT_ARMED) << id;
    }
}

TEST_F(Floors7and8Test, FloorEightsArrivalArmsTheOmenTheLockedChestsAndClearsAchievements) {
    struct Case {
        int dovessa, omenBefore, omenAfter;
    };
    // Only the case with joined[11] set turns a done omen 918 back to armed; without it, a locked
    // or done omen keeps its state. Every case clears every achievement to 0.
    for (const Case& c : {Case{0, EVENT_LOCKED, EVENT_LOCKED}, Case{0, EVENT_DONE, EVENT_DONE},
                          Case{1, EVENT_DONE, EVENT_ARMED}}) {
        rig.party.joined[11] = c.dovessa;
        rig.list.state[918] = c.omenBefore;
        for (int& a : rig.party.achievement) a = 1;
        // Seven chests, 765 to 771, in mixed states: the arrival arms the locked ones and leaves
        // the armed and done ones as they were.
        const int chests[] = {EVENT_LOCKED, EVENT_ARMED, EVENT_DONE, EVENT_LOCKED, EVENT_DONE, EVENT_ARMED, EVENT_LOCKED};
        for (int k = 0; k < 7; ++k) rig.list.state[765 + k] = chests[k];
        StartOn(8, 800, 24, 1);
        PlayOut();
        EXPECT_EQ(rig.list.state[800], EVENT_DONE);
        EXPECT_EQ(rig.list.state[918], c.omenAfter) << c.dovessa << " " << c.omenBefore;
        for (int a : rig.party.achievement) EXPECT_EQ(a, 0);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(rig.list.state[765 + k], chests[k] == EVENT_DONE ? EVENT_DONE : EVENT_ARMED) << 765 + k;
    }
}

TEST_F(Floors7and8Test, TheCrimsonBeastCannotBeRefusedAndChangesOnlyItsOwnState) {
    StartOn(7, 773, 24, 2);
    // Thirty frames of X alone leave the event at step 0, so it cannot be declined. The state
    // snapshot taken next proves that only 773 changes, after one battle against group 26.
    for (int i = 0; i < 30; ++i) rig.Frame(false, true);  // X on every frame: no way out
    ASSERT_NE(rig.Event(), nullptr);
    EXPECT_EQ(rig.Event()->step, 0);
    int before[EVENT_ID_COUNT];
    std::copy(std::begin(rig.list.state), std::end(rig.list.state), before);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 1);
    EXPECT_EQ(rig.battle.encounterGroup, 26);
    EXPECT_EQ(rig.list.state[773], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
    before[773] = EVENT_DONE;
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(rig.list.state)));
}

TEST_F(Floors7and8Test, ShardAndSkillPointChestsMarkOnlyThemselves) {
    // The shard chest 774 leaves 618 armed.
    rig.list.state[618] = EVENT_ARMED;
    StartOn(7, 774, 32, 45);
    PlayOut();
    EXPECT_EQ(rig.list.state[774], EVENT_DONE);
    EXPECT_EQ(rig.list.state[618], EVENT_ARMED);

    // Each of chests 770 and 771 gives 3600 points. Opening 770 leaves 771 armed, so the two add
    // up to 7200.
    const int pts = rig.party.skillPts;
    rig.list.state[771] = EVENT_ARMED;
    StartOn(7, 770, 17, 42);
    PlayOut();
    EXPECT_EQ(rig.party.skillPts, pts + 3600);
    EXPECT_EQ(rig.list.state[770], EVENT_DONE);
    EXPECT_EQ(rig.list.state[771], EVENT_ARMED);
    StartOn(7, 771, 26, 45);
    PlayOut();
    EXPECT_EQ(rig.party.skillPts, pts + 7200);
}
