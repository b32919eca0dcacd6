// The events of floors 4 to 6 run frame by frame: the doll circles and the lake circles
// against their sets, Quillane's stand and recruitment, the blood seal left and broken, a
// chest at the count limit and the arrivals' deepest floor.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"

using Floors4to6Test = FloorEventsTest;

// Each pass leaves one doll armed, and the last value, 0, matches no doll, so only that pass has
// all four beaten. Circle 411 then moves the party from (27,5) to (27,7) and marks that cell 1;
// otherwise the party stays and the cell keeps 255. The circle stays armed either way, so it runs
// again on every step onto it.
TEST_F(Floors4to6Test, DollCirclesOpenOnlyWhenAllFourDollsAreBeaten) {
    const int dolls[] = {308, 408, 409, 410};
    for (int missing : {308, 408, 409, 410, 0}) {
        for (int id : dolls) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        // The cell is reset before each pass so that a mark of 1 can only come from this run.
        rig.dungeon.observedMap[7][27] = 255;
        StartOn(4, 411, 27, 5);
        PlayOut();
        const bool open = missing == 0;
        EXPECT_EQ(rig.dungeon.y, open ? 7 : 5) << missing;
        EXPECT_EQ(rig.dungeon.observedMap[7][27], open ? 1 : 255) << missing;
        EXPECT_EQ(rig.list.state[411], EVENT_ARMED);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    }
    // Back down the nave: the lower circle's cell is not marked seen.
    rig.dungeon.observedMap[5][27] = 255;
    // The loop ended with all four dolls beaten, so 412 carries the party from (27,7) back to
    // (27,5), but unlike 411 it leaves the cell it lands on unmarked.
    StartOn(4, 412, 27, 7);
    PlayOut();
    EXPECT_EQ(rig.dungeon.x, 27);
    EXPECT_EQ(rig.dungeon.y, 5);
    EXPECT_EQ(rig.dungeon.observedMap[5][27], 255);
}

TEST_F(Floors4to6Test, LakeCirclesHangOnTheirOwnGuardianAlone) {
    struct Case {
        int id, x, y, done, toX, toY;  // `done`: the one guardian beaten
    };
    // Circles 504 and 505 move only when 605 is beaten, and 506 and 507 only when 508 is. For
    // example, 504 at (24,34) with 605 done lands on (24,36). Beating the other guardian alone
    // leaves the party where it stood.
    const Case cases[] = {
        {504, 24, 34, 508, 24, 34}, {505, 24, 36, 508, 24, 36},  // the upper seal holds
        {506, 16, 31, 605, 16, 31}, {507, 17, 32, 605, 17, 32},  // the lake's seal holds
        {504, 24, 34, 605, 24, 36}, {505, 24, 36, 605, 24, 34},
        {506, 16, 31, 508, 17, 32}, {507, 17, 32, 508, 16, 31},
    };
    for (const Case& c : cases) {
        rig.list.state[508] = c.done == 508 ? EVENT_DONE : EVENT_ARMED;
        rig.list.state[605] = c.done == 605 ? EVENT_DONE : EVENT_ARMED;
        StartOn(5, c.id, c.x, c.y);
        PlayOut();
        EXPECT_EQ(rig.dungeon.x, c.toX) << c.id << " " << c.done;
        EXPECT_EQ(rig.dungeon.y, c.toY) << c.id << " " << c.done;
        // Only a move is expected to mark its landing cell seen; a stay makes no claim about the
        // map.
        if (c.toX != c.x || c.toY != c.y) {
            EXPECT_EQ(rig.dungeon.observedMap[c.toY][c.toX], 1) << c.id;
        }
        EXPECT_EQ(rig.list.state[c.id], EVENT_ARMED);
    }
}

// The battle at step 250 uses group 10. Clearing the battle flag and setting the list flag stand
// in for a won battle handing control back to the event.
TEST_F(Floors4to6Test, QuillaneJoinsAfterHerBattleAndFloorFivesArrivalIsArmedAgain) {
    rig.list.state[500] = EVENT_DONE;
    rig.list.state[501] = EVENT_DONE;
    StartOn(4, 413, 27, 9);
    ASSERT_TRUE(rig.PressUntilStep(250));
    EXPECT_EQ(rig.battle.encounterGroup, 10);
    ASSERT_TRUE(rig.PressUntilStep(260));
    rig.battle.activeFlag = 0;  // won
    rig.list.activeFlag = 1;
    ASSERT_TRUE(rig.PressUntilStep(490));
    // 110 pressed frames stay inside the notice's hold, so the step must still be 490 and she must
    // not have joined yet.
    for (int i = 0; i < 110; ++i) rig.Frame(true);  // the notice holds for 120 frames
    EXPECT_EQ(rig.Event()->step, 490);
    EXPECT_EQ(rig.party.joined[10], 0);
    ASSERT_TRUE(rig.PressUntilStep(500, 20));
    PlayOut();
    EXPECT_EQ(rig.party.joined[10], 1);
    EXPECT_EQ(rig.list.state[413], EVENT_DONE);
    // Her recruitment re-arms floor five's arrival events 500 and 501, which were done before it.
    EXPECT_EQ(rig.list.state[500], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[501], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rig.party.formation[k], k);  // she joins the roster only
}

TEST_F(Floors4to6Test, BloodSealLeftStaysArmedAndReplaysBrokenIsDone) {
    // X at step 3 branches to step 30, and playing that branch out leaves the seal armed and the
    // dungeon idle. The second start must then begin again at step 0, and playing it with Z breaks
    // the seal: group 27, done, and a TP check.
    StartOn(6, 617, 32, 2);
    ASSERT_TRUE(rig.PressUntilStep(3));
    rig.Frame(false, true);  // leave it
    EXPECT_EQ(rig.Event()->step, 30);
    PlayOut();
    EXPECT_EQ(rig.list.state[617], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);

    StartOn(6, 617, 32, 2);
    EXPECT_EQ(rig.Event()->step, 0);
    PlayOut();
    EXPECT_EQ(rig.battle.encounterGroup, 27);
    EXPECT_EQ(rig.list.state[617], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floors4to6Test, TheScrapbooksAreFourPagesThatMarkOnlyThemselves) {
    struct Case {
        int floor, id, x, y;
    };
    for (const Case& c : {Case{4, 417, 25, 41}, Case{5, 515, 0, 47}}) {
        SCOPED_TRACE(c.id);
        // The location packs floor, x and y as floor*10000 + x*100 + y, so 417 gives 42541 and 515
        // gives 50047.
        EXPECT_EQ(rig.list.location[c.id], c.floor * 10000 + c.x * 100 + c.y);
        // Snapshots of every state, every item count and the skill points, compared after the
        // scene to prove it marks only its own id.
        const std::vector<int> states(std::begin(rig.list.state), std::end(rig.list.state));
        const std::vector<int> items(std::begin(rig.party.itemCount), std::end(rig.party.itemCount));
        const int pts = rig.party.skillPts;
        StartOn(c.floor, c.id, c.x, c.y);
        // Each page slides its portraits in afresh: every Z clears the counter.
        for (int step : {0, 10, 20}) {
            ASSERT_EQ(rig.Event()->step, step);
            // Four idle frames let the counter run first, so a counter of 0 after the press shows
            // that the press reset it.
            rig.Idle(4);
            EXPECT_EQ(rig.Frame(true), 0);
            EXPECT_EQ(rig.Event()->step, step + 10);
            EXPECT_EQ(rig.Event()->counter, 0);
        }
        rig.Idle(4);
        // The fourth press ends the scene, so Frame returns 1 instead of 0. Control then goes back
        // to the dungeon: the list flag is 0 and the dungeon flag is 1.
        EXPECT_EQ(rig.Frame(true), 1);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        for (int id = 0; id < EVENT_ID_COUNT; ++id)
            if (id != c.id) {
                EXPECT_EQ(rig.list.state[id], states[id]) << id;
            }
        EXPECT_EQ(std::vector<int>(std::begin(rig.party.itemCount), std::end(rig.party.itemCount)), items);
        EXPECT_EQ(rig.party.skillPts, pts);
        EXPECT_EQ(rig.list.activeFlag, 0);
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}

TEST_F(Floors4to6Test, ChestsStopAnItemCountAt255AndGiveSkillPointsOnce) {
    // The item count is already at 255, so the chest must leave it at 255 while still marking the
    // item known and itself done.
    rig.party.itemCount[17] = 255;
    StartOn(4, 419, 6, 42);
    PlayOut();
    EXPECT_EQ(rig.party.itemCount[17], 255);
    EXPECT_EQ(rig.party.itemKnown[17], 1);
    EXPECT_EQ(rig.list.state[419], EVENT_DONE);

    const int pts = rig.party.skillPts;
    StartOn(6, 612, 35, 33);
    PlayOut();
    EXPECT_EQ(rig.party.skillPts, pts + 3000);
    EXPECT_EQ(rig.list.state[612], EVENT_DONE);
}

TEST_F(Floors4to6Test, ArrivalsRaiseTheDeepestFloorButNeverLowerIt) {
    struct Case {
        int floor, id, x, y, before, after;
    };
    // The deepest floor becomes the larger of its old value and the arrival's floor: 3 on floor 4
    // gives 4, but 9 on floor 5 stays 9, and 12 on floor 8 stays 12.
    const Case cases[] = {{4, 400, 27, 3, 3, 4}, {5, 500, 24, 26, 9, 9}, {6, 600, 4, 33, 5, 6},
                          {7, 700, 28, 14, 6, 7},  {8, 800, 24, 1, 7, 8},   {8, 800, 24, 1, 12, 12}};
    for (const Case& c : cases) {
        rig.party.deepestFloor = c.before;
        StartOn(c.floor, c.id, c.x, c.y);
        // 179 frames of Z must leave the arrival at step 0, because the title card ignores keys
        // while it shows.
        for (int i = 0; i < 179; ++i) rig.Frame(true);  // the title card takes no key
        EXPECT_EQ(rig.Event()->step, 0) << c.id;
        PlayOut();
        EXPECT_EQ(rig.party.deepestFloor, c.after) << c.id;
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
    }
}
