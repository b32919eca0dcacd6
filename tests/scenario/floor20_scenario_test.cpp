// Floor 20 on the whole game with the shipped data, walked step by step: a new game goes
// through the prologue into floor 1; the floors in between are not part of this walk, so the
// test does what their events leave behind (floor 10's arrival arms the base events of floor
// 20, the four guardians of floor 19 are beaten and the last of them has armed the arrival)
// and puts the party on the arrival cell as floor 19's stairs up put it. The arrival with its
// title card, the way north through the four pairs of circles to the relay point; a circle
// whose guardian still stands; and what the clear opens: a barrier room taken away and put
// back, and the last blood seal broken.
//
// The blood seal's battle (group 65) is fought with plain attacks through the test-only seam
// HoldEnemiesAtOneHp, so that the walk follows the events, not the battle's balance.
#include <gtest/gtest.h>

#include <string>

#include "scenario/walking_scenario.h"

namespace {

class Floor20Scenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
        circlesCarry = true;  // the way north
    }
};

}  // namespace

TEST_F(Floor20Scenario, ArrivalAndTheCirclesNorthToTheRelayPoint) {
    CEventList& list = *game->eventList;
    CDungeon& d = *game->dungeon;
    ReadyForFloorTwenty();
    if (HasFatalFailure()) return;

    // The arrival by floor 19's stairs up: the title card at full strength, then the talk.
    ArriveOnEntry(20, 24, 38, 2000);
    if (HasFatalFailure()) return;
    ShotAt(0, "floor20_title_card", 70);
    PlayEvent(30000, 110, "floor20_arrival");
    EXPECT_EQ(list.state[2000], EVENT_DONE);
    EXPECT_EQ(game->party->deepestFloor, 20);
    EXPECT_EQ(list.state[2019], EVENT_ARMED);
    WaitIdle();

    // North up column 24 through the four pairs of circles to the relay point.
    EXPECT_GE(TilesOnTheWay({24, 10}), 4);
    WalkTo({24, 10});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.floor, 20);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 10);
    EXPECT_EQ(list.state[2010], EVENT_DONE);
    EXPECT_EQ(list.state[2011], EVENT_ARMED);
}

TEST_F(Floor20Scenario, ShutCircleBarrierRoomAndBloodSealInPictures) {
    CEventList& list = *game->eventList;
    ReadyForFloorTwenty();
    if (HasFatalFailure()) return;
    PutOnFloor(20);

    // The first pair's guardian still stands: Bramwyn names its seal, nobody moves.
    list.state[1903] = EVENT_ARMED;
    StartCellEvent(2002, 24, 34);
    PlayEvent(30000, 110, "ev2002_shut");
    EXPECT_EQ(game->dungeon->x, 24);
    EXPECT_EQ(game->dungeon->y, 34);
    WaitIdle();

    // After the clear: Ostrel's room takes its barrier away, and played again puts it back.
    list.state[2044] = EVENT_ARMED;
    StartCellEvent(2044, 23, 25);
    PlayEvent(30000, 70, "ev2044_taken");
    EXPECT_EQ(list.state[BARRIER_FIRST + 2], 1);
    WaitIdle();
    StartCellEvent(2044, 23, 25);
    PlayEvent(30000, 200, "ev2044_offered");
    EXPECT_EQ(list.state[BARRIER_FIRST + 2], 0);
    WaitIdle();

    // The last blood seal: the question over the seal, the battle, done.
    list.state[2041] = EVENT_ARMED;
    StartCellEvent(2041, 47, 32);
    PlayEvent(30000, 3, "ev2041_question");
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(game->battle->encounterGroup, 65);
    EXPECT_EQ(list.state[2041], EVENT_DONE);
}
