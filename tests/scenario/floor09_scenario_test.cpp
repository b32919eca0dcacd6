// Floor 9 on the whole game with the shipped data: a new game goes through the prologue
// into floor 1, whose arrival arms the base event set; floor 8's stairs are not played
// here, so the party is put on floor 9's arrival cell as they would put it. There the
// arrival with its title card, the western relay point, Tuppa's barrier walked into (sent
// back without her, crossed with her), Ostrel's long scene with Callix's battle and
// Ostrel's recruitment, and the stairs up to floor 10.
//
// Callix's battle (group 21) is fought with plain attacks through a test-only seam: on
// every frame each enemy is left with 1 HP, so the scenario follows the events and the
// battle's hand-over, not the balance of enemies.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "scenario/events_scenario.h"

namespace {

class Floor9Scenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = [](CBattle& b) {
            for (CEnemy* e : b.enemy)
                if (e && e->hp > 1) e->hp = 1;
        };
    }
    // One step east, held until the party has arrived and the cell has been tested.
    void StepEast() {
        CDungeon& d = *game->dungeon;
        const int x = d.x;
        for (int i = 0; i < 30 && d.x == x && !game->eventList->current; ++i) Pad(i < 2 ? PAD_RIGHT : 0);
        for (int i = 0; i < 5 && !game->eventList->current; ++i) Frame(false);
    }
};

}  // namespace

TEST_F(Floor9Scenario, ArrivalBarrierOstrelAndTheStairsToFloorTen) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(50);  // trained as a player climbing this far would be
    if (HasFatalFailure()) return;
    for (int id : {900, 904, 907, 908, 915}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // The arrival: the title card, then the talk.
    ArriveBy(9, 26, 12);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);
    for (int i = 0; i < 100; ++i) Frame(false);
    Shot("floor09_title_card");
    PlayEvent(30000, 70, "floor09_arrival");
    EXPECT_EQ(list.state[900], EVENT_DONE);
    EXPECT_GE(g.party->deepestFloor, 9);

    // The western relay point, by the barrier.
    WaitIdle();
    StartCellEvent(904, 18, 11);
    PlayEvent();
    EXPECT_EQ(list.state[904], EVENT_DONE);
    EXPECT_EQ(list.state[905], EVENT_ARMED);

    // Into the barrier without Tuppa: white, and back on the relay cell.
    g.party->joined[5] = 0;
    WaitIdle();
    StepEast();
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.x, 19);
    PlayEvent(30000, 90, "floor09_barrier");
    EXPECT_EQ(d.x, 18);
    EXPECT_EQ(d.y, 11);
    EXPECT_EQ(list.state[907], EVENT_ARMED);

    // With Tuppa (floor 1's runaway, recruited there): she knows the barrier.
    g.party->joined[5] = 1;
    WaitIdle();
    StepEast();
    ASSERT_NE(list.current, nullptr);
    PlayEvent(30000, 250, "floor09_barrier_tuppa");
    EXPECT_EQ(list.state[907], EVENT_DONE);
    EXPECT_EQ(d.x, 19);

    // Ostrel against Callix and Bertrava: the pauses, the battle, the recruitment.
    WaitIdle();
    StartCellEvent(908, 21, 11);
    PlayEvent(60000, 560, "floor09_ostrel");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 21);
    EXPECT_EQ(list.state[908], EVENT_DONE);
    EXPECT_EQ(list.state[7], EVENT_ARMED);  // the town's next scene
    ASSERT_EQ(g.party->joined[20], 1);
    EXPECT_EQ(g.party->chara[20]->maxTp, 18);
    WaitIdle();
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    // The stairs up: floor 9's map written, the party on floor 10's arrival cell.
    StartCellEvent(915, 24, 11);
    PlayEvent();
    EXPECT_EQ(d.floor, 10);
    EXPECT_EQ(d.x, 23);
    EXPECT_EQ(d.y, 26);
}
