// Floor 18 on the whole game with the shipped data, walked step by step: a new game goes
// through the prologue into floor 1; the floors in between are not part of this walk, so
// the test does what floor 10's arrival leaves behind (the base events of floor 18 armed)
// and puts the party on floor 18's arrival cell as floor 17's stairs up put it. Then the
// arrival with its title card, the relay point, Gideral's scene with his battle (group 41,
// fought with plain attacks through the test-only seam HoldEnemiesAtOneHp) and his joining,
// and the stairs up to floor 19. The map leads to Gideral's cell from the south, over the
// stairs up: the walk answers their question no on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario/walking_scenario.h"

namespace {

class Floor18Scenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
        declineStairs = true;  // the way to Gideral comes up over the stairs up
    }
    // A new game on floor 1, then what floor 10's arrival arms on floor 18.
    void ReadyForFloorEighteen() {
        CEventList& list = *game->eventList;
        NewGameOnFloorOne(40);
        if (HasFatalFailure()) return;
        for (int id = 1800; id <= 1816; ++id)
            if (id != 1803) list.state[id] = EVENT_ARMED;
        game->dungeon->encounterFactor = 0.0f;
    }
};

}  // namespace

TEST_F(Floor18Scenario, ArrivalRelayPointGideralAndTheStairsUp) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForFloorEighteen();
    if (HasFatalFailure()) return;

    // The arrival by floor 17's stairs up: the dungeon starts it itself.
    ArriveOnEntry(18, 25, 6, 1800);
    if (HasFatalFailure()) return;
    ShotAt(0, "floor18_title_card", 70);
    PlayEvent(30000, 100, "floor18_arrival");
    EXPECT_EQ(list.state[1800], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 18);
    WaitIdle();

    // The relay point.
    WalkTo({24, 43});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1802], EVENT_DONE);
    EXPECT_EQ(list.state[1803], EVENT_ARMED);

    // Gideral: the battle, Mavisk, and his joining.
    WalkTo({24, 47}, 1060, "ev1816_recruit");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 41);
    EXPECT_EQ(list.state[1816], EVENT_DONE);
    EXPECT_EQ(p.joined[31], 1);
    EXPECT_EQ(p.chara[31]->maxTp, 2);
    EXPECT_EQ(p.chara[31]->tp, 2);
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    // Up to floor 19, the observed map of floor 18 kept on the way.
    WalkTo({24, 48});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.floor, 19);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 47);
    EXPECT_GT(KeptSeenCells(*d.party, 18), 0);
}

TEST_F(Floor18Scenario, GideralsSceneInPictures) {
    CEventList& list = *game->eventList;
    ReadyForFloorEighteen();
    if (HasFatalFailure()) return;
    PutOnFloor(18);
    StartCellEvent(1816, 24, 47);
    ShotAt(230, "ev1816_battle_page", 8);
    PlayEvent(30000, 390, "ev1816_mavisk");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1816], EVENT_DONE);
}
