// Floors 4 and 6 on the whole game with the shipped data: a new game goes through the
// prologue into floor 1, whose arrival arms the base event set; floors 2 and 3 are not part
// of this walk (they have their own), so the test does what floor 3's challenge and its
// stairs do (the doll arc armed, its own doll beaten, the party put on floor 4's arrival
// cell). There the arrival with its title card, a relay point, the three dolls, the circle
// up the nave, Quillane's stand and her recruitment, and the stairs up to floor 5, whose
// arrival greets the party.
//
// The battles (groups 7, 8, 9 and 10) are fought with plain attacks through a test-only
// seam: on every frame of the battle each enemy is left with 1 HP and strikes with nothing,
// so the scenario follows the events and the battle's hand-over, not the balance of the
// enemies.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floors4to6Scenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        // The blood seal's boss, 108, would turn every plain attack of this front row to 0.
        battleSeam = &HoldEnemiesAtOneHp;
    }
};

}  // namespace

TEST_F(Floors4to6Scenario, ArrivalDollsQuillaneAndStairsToFloorFive) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);  // trained as a player climbing this far would be
    if (HasFatalFailure()) return;
    for (int id : {400, 401, 404, 406, 414, 500, 501}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Floor 3's challenge arms the doll arc; its own doll (308) counts as beaten.
    for (int id : {308, 408, 409, 410, 411, 412, 413}) list.state[id] = EVENT_ARMED;
    list.state[304] = EVENT_DONE;
    list.state[308] = EVENT_DONE;
    ArriveBy(4, 27, 3);  // floor 3's stairs up
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);  // the title card
    PlayEvent();
    EXPECT_EQ(list.state[400], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 4);

    // A relay point at the cathedral's south end.
    StartCellEvent(404, 21, 47);
    PlayEvent();
    EXPECT_EQ(list.state[404], EVENT_DONE);
    EXPECT_EQ(list.state[405], EVENT_ARMED);

    // The circle before the dolls are beaten: its talk, and the party stays.
    StartCellEvent(411, 27, 5);
    PlayEvent();
    EXPECT_EQ(d.y, 5);

    // The three dolls.
    const int dolls[][4] = {{408, 21, 20, 7}, {409, 5, 16, 8}, {410, 27, 19, 9}};
    for (const auto& doll : dolls) {
        WaitIdle();
        StartCellEvent(doll[0], doll[1], doll[2]);
        SCOPED_TRACE(doll[0]);
        PlayEvent();
        if (HasFatalFailure()) return;
        EXPECT_EQ(g.battle->encounterGroup, doll[3]);
        EXPECT_EQ(list.state[doll[0]], EVENT_DONE) << doll[0];
    }
    EXPECT_EQ(battles, 3);

    // Up the nave to the cell beside Quillane.
    WaitIdle();
    StartCellEvent(411, 27, 5);
    PlayEvent();
    EXPECT_EQ(d.x, 27);
    EXPECT_EQ(d.y, 7);
    EXPECT_EQ(list.state[411], EVENT_ARMED);

    // Quillane's stand: battle, victory, recruitment; floor 5's arrival armed again.
    list.state[500] = EVENT_DONE;
    StartCellEvent(413, 27, 9);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 4);
    EXPECT_EQ(g.battle->encounterGroup, 10);
    EXPECT_EQ(list.state[413], EVENT_DONE);
    ASSERT_EQ(g.party->joined[10], 1);
    EXPECT_EQ(g.party->chara[10]->exp, g.party->JoinExp());
    EXPECT_EQ(list.state[500], EVENT_ARMED);
    EXPECT_EQ(list.state[501], EVENT_ARMED);
    WaitIdle();
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    // The stairs up: floor 4's map written, floor 5's arrival starts on its own.
    StartCellEvent(414, 27, 10);
    PlayEvent();
    EXPECT_EQ(d.floor, 5);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 26);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    EXPECT_EQ(list.state[500], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 5);
}

// Floor 6 from floor 5's stairs up: the arrival, the guardian of the lake's upper seal
// (group 15, through the seam), a chest, the sake shard, the blood seal broken (group 27,
// through the seam), and the stairs up to floor 7.
TEST_F(Floors4to6Scenario, FloorSixFromItsArrivalToTheStairsOfFloorSeven) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);  // trained as a player climbing this far would be
    if (HasFatalFailure()) return;
    list.state[617] = EVENT_ARMED;  // armed by floor 1's seal scene
    ArriveBy(5, 18, 34);            // floor 5, beside its stairs up
    for (int i = 0; i < 10; ++i) Frame(false);
    StartCellEvent(513, 18, 33);
    PlayEvent();
    ASSERT_EQ(d.floor, 6);
    EXPECT_EQ(d.x, 4);
    EXPECT_EQ(d.y, 33);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    EXPECT_EQ(list.state[600], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 6);

    StartCellEvent(605, 15, 10);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(g.battle->encounterGroup, 15);
    EXPECT_EQ(list.state[605], EVENT_DONE);
    WaitIdle();

    const int pts = g.party->skillPts;
    StartCellEvent(610, 22, 22);
    PlayEvent();
    EXPECT_EQ(g.party->skillPts, pts + 2400);

    StartCellEvent(618, 27, 7);
    PlayEvent();
    EXPECT_EQ(list.state[618], EVENT_DONE);

    StartCellEvent(617, 32, 2);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(g.battle->encounterGroup, 27);
    EXPECT_EQ(list.state[617], EVENT_DONE);
    EXPECT_EQ(battles, 2);
    WaitIdle();

    StartCellEvent(606, 48, 9);
    PlayEvent();
    EXPECT_EQ(d.floor, 7);
    EXPECT_EQ(d.x, 28);
    EXPECT_EQ(d.y, 14);
}
