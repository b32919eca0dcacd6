// Floors 7 and 8 on the whole game with the shipped data, walked step by step: a new game
// goes through the prologue into floor 1, whose arrival arms the base event set; the party
// takes floor 6's stairs up. On floor 7 the arrival with its title card, the relay point,
// the sealed circle still closed, the two switches (the second one reached through two of
// the maze's tiles), the circle open, the crimson beast before the stairs (group 26) and
// the stairs up; on floor 8 the arrival and the walk to the stairs up to floor 9.
//
// The walk plans its way on the floor's true map and takes mkdata's links for the maze's
// tiles; every step is taken with the direction keys and every landing is compared with
// the plan. The encounter gauge is held at 0, so the walk meets no random battle. The
// beast's battle is fought with plain attacks through a test-only seam that leaves every
// enemy with 1 HP: the scenario follows the events, not the balance of the fight.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "scenario/walking_scenario.h"

namespace {

class Floors7and8Scenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = [](CBattle& b) {
            for (CEnemy* e : b.enemy)
                if (e && e->hp > 1) e->hp = 1;
        };
    }
};

}  // namespace

TEST_F(Floors7and8Scenario, FloorSevenThroughItsMazeSwitchesAndCirclesThenFloorEightToItsStairs) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);  // trained as a player climbing this far would be
    if (HasFatalFailure()) return;
    for (int id = 700; id <= 759; ++id) {
        if (id == 703) continue;  // the relay marker waits for its point
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    }
    for (int id : {765, 766, 767, 768, 769, 770, 771, 773, 774, 800, 801, 802, 812, 813, 814})
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Floor 6's stairs up; floor 7's arrival starts once the reveal is over.
    d.UnloadFloor();
    d.floor = 6;
    d.EnterFloor(6);
    StartCellEvent(606, 48, 9);
    PlayEvent();
    ASSERT_EQ(d.floor, 7);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);  // the title card
    PlayEvent(30000, 10, "ev700_arrival");
    EXPECT_EQ(list.state[700], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 7);
    WaitIdle();

    // The relay point.
    WalkTo({24, 10});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[702], EVENT_DONE);
    EXPECT_EQ(list.state[703], EVENT_ARMED);

    // The lower circle before any switch: its closed talk, and the party stays.
    WalkTo({24, 7}, 120, "ev706_closed");
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 7);
    EXPECT_EQ(list.state[706], EVENT_ARMED);

    // The west switch first: nothing reacts.
    WalkTo({19, 20});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[704], EVENT_DONE);
    EXPECT_EQ(list.state[705], EVENT_ARMED);

    // The east switch lies beyond the maze: the way there lands by tiles, and its press
    // notices the reaction.
    EXPECT_GE(TilesOnTheWay({29, 20}), 1);
    WalkTo({29, 20}, 110, "ev705_switch_reacts");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[705], EVENT_DONE);

    // Back to the lower circle, open now: the party crosses to the upper one.
    WalkTo({24, 7});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 5);
    EXPECT_EQ(d.observedMap[5][24], CELL_SEEN);
    EXPECT_EQ(list.state[706], EVENT_ARMED);
    EXPECT_EQ(list.state[707], EVENT_ARMED);

    // The crimson beast before the stairs (group 26, through the seam).
    WalkTo({24, 2}, 10, "ev773_beast");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 26);
    EXPECT_EQ(list.state[773], EVENT_DONE);
    WaitIdle();

    // The stairs up; floor 8's arrival starts once the reveal is over.
    std::vector<int> seven;  // floor 7's map as the party leaves it
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) seven.push_back(d.observedMap[y][x]);
    StartCellEvent(708, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 8);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent(30000, 40, "ev800_arrival");
    EXPECT_EQ(list.state[800], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 8);
    WaitIdle();

    // Down and up again: floor 7's map comes back as the party left it, with the arrival
    // cell and its open neighbours seen.
    StartCellEvent(801, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 7);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);
    for (int i = 0; i < 20; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);  // the down-stairs keep the arrival cell tested
    int newlySeen = 0;
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) {
            if (seven[y * MAP_SIZE + x] == CELL_SEEN) {
                EXPECT_EQ(d.observedMap[y][x], CELL_SEEN) << x << "," << y;
            }
            newlySeen += seven[y * MAP_SIZE + x] != CELL_SEEN && d.observedMap[y][x] == CELL_SEEN;
        }
    EXPECT_LE(newlySeen, 5);
    EXPECT_EQ(d.observedMap[5][24], CELL_SEEN);  // the upper circle's cell, seen on the way
    StartCellEvent(708, 24, 0);
    PlayEvent();
    ASSERT_EQ(d.floor, 8);
    WaitIdle();
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 1);

    // Across the dark floor to the stairs up to floor 9; the way passes the chest in the
    // south, which is opened on the way.
    const int item = g.party->itemCount[44];
    WalkTo({41, 31}, -1, nullptr, 814);
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[814], EVENT_DONE);
    EXPECT_EQ(g.party->itemCount[44], item + 1);
    EXPECT_EQ(d.floor, 9);
    EXPECT_EQ(d.x, 26);
    EXPECT_EQ(d.y, 12);
}
