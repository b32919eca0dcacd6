// Floors 17 to 19 on the whole game with the shipped data, walked step by step: a new game
// goes through the prologue into floor 1; the floors in between are not part of this walk, so
// the test does what floor 10's arrival leaves behind (the base events of floors 17 to 20
// armed) and puts the party on floor 17's arrival cell as floor 16's stairs up put it.
// Floor 17: the arrival, then the maze of tiles to the stairs up. Floor 18: the arrival,
// Gideral's battle and his joining, the stairs up. Floor 19: the arrival, the four seal
// guardians in a shuffled order (only the fourth arms floor 20's arrival), the stairs up to
// floor 20, whose arrival then plays.
//
// The battles (groups 41 to 45) are fought with plain attacks through the test-only seam
// HoldEnemiesAtOneHp, which leaves each enemy 1 HP and nothing to hit or guard with: the walk
// follows the events and the battles' hand-overs, not the enemies' strength (the enemy tests
// pin that).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario/walking_scenario.h"

namespace {

class Floor17To19Scenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
        declineStairs = true;  // floor 17's stairs down beside its arrival, floor 18's way to Gideral
    }
    // A new game on floor 1, then what floor 10's arrival arms on floors 17 to 20.
    void ReadyForFloorSeventeen() {
        CEventList& list = *game->eventList;
        NewGameOnFloorOne(40);
        if (HasFatalFailure()) return;
        constexpr int kArmed[][2] = {{1700, 1774}, {1800, 1802}, {1804, 1816}, {1900, 1910},
                                     {1916, 1931}, {2001, 2010}, {2012, 2019}};
        for (const auto& r : kArmed)
            for (int id = r[0]; id <= r[1]; ++id) list.state[id] = EVENT_ARMED;
        game->dungeon->encounterFactor = 0.0f;
    }
};

}  // namespace

TEST_F(Floor17To19Scenario, TheMazeGideralTheFourGuardiansAndUpToFloorTwenty) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForFloorSeventeen();
    if (HasFatalFailure()) return;

    // 1. Floor 17's arrival by floor 16's stairs up, then the maze of jumps to the stairs up.
    ArriveOnEntry(17, 25, 25, 1700);
    if (HasFatalFailure()) return;
    ShotAt(0, "floor17_title_card", 70);
    PlayEvent(30000, 60, "floor17_arrival");
    EXPECT_EQ(list.state[1700], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 17);
    WaitIdle();
    // The stairs up lie in another walk region: only the tiles lead there.
    EXPECT_GE(TilesOnTheWay({25, 5}), 1);
    WalkTo({25, 5});
    if (HasFatalFailure()) return;
    ASSERT_EQ(d.floor, 18);
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 6);
    EXPECT_GT(KeptSeenCells(p, 17), 0);
    for (int id = 1702; id <= 1772; ++id) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;  // tiles stay

    // 2. Floor 18's arrival, then Gideral: his battle (group 41) and his joining.
    AwaitEntry(1800);
    if (HasFatalFailure()) return;
    PlayEvent();
    EXPECT_EQ(list.state[1800], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 18);
    WaitIdle();
    WalkTo({24, 47}, 1060, "ev1816_recruit");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 41);
    EXPECT_EQ(list.state[1816], EVENT_DONE);
    EXPECT_EQ(p.joined[31], 1);
    EXPECT_EQ(p.chara[31]->tp, 2);

    // 3. The stairs up beside him, and floor 19's arrival.
    WalkTo({24, 48});
    if (HasFatalFailure()) return;
    ASSERT_EQ(d.floor, 19);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 47);
    EXPECT_GT(KeptSeenCells(p, 18), 0);
    AwaitEntry(1900);
    if (HasFatalFailure()) return;
    ShotAt(0, "floor19_title_card", 70);
    PlayEvent(30000, 130, "floor19_arrival");
    EXPECT_EQ(list.state[1900], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 19);
    WaitIdle();

    // 4. The four guardians in a shuffled order: the seal of each broken as it falls, floor
    // 20's arrival armed by the fourth only, and no TP check after their battles (the front
    // row stays as it stands).
    struct Guardian {
        int id, x, y, group;
    };
    constexpr Guardian kOrder[] = {{1905, 26, 10, 44}, {1903, 1, 12, 42}, {1906, 29, 8, 45}, {1904, 23, 10, 43}};
    int formation[FORMATION_SLOTS];
    for (int s = 0; s < FORMATION_SLOTS; ++s) formation[s] = p.formation[s];
    int fought = battles;
    for (const Guardian& gd : kOrder) {
        SCOPED_TRACE(gd.id);
        EXPECT_EQ(list.state[2000], EVENT_LOCKED);
        const std::string shot = "ev" + std::to_string(gd.id) + "_seal_broken";
        WalkTo({gd.x, gd.y}, 60, shot.c_str());
        if (HasFatalFailure()) return;
        EXPECT_EQ(battles, ++fought);
        EXPECT_EQ(g.battle->encounterGroup, gd.group);
        EXPECT_EQ(list.state[gd.id], EVENT_DONE);
        EXPECT_EQ(d.state, DUNGEON_IDLE);
        for (int s = 0; s < FORMATION_SLOTS; ++s) EXPECT_EQ(p.formation[s], formation[s]) << s;
    }
    EXPECT_EQ(list.state[2000], EVENT_ARMED);
    for (int id = 1932; id <= 1935; ++id) EXPECT_EQ(list.state[id], EVENT_LOCKED) << id;  // before the clear

    // 5. The stairs up to floor 20, where the arrival armed by the last guardian plays.
    WalkTo({24, 39});
    if (HasFatalFailure()) return;
    ASSERT_EQ(d.floor, 20);
    EXPECT_EQ(d.x, 24);
    EXPECT_EQ(d.y, 38);
    EXPECT_GT(KeptSeenCells(p, 19), 0);
    AwaitEntry(2000);
    if (HasFatalFailure()) return;
    ShotAt(0, "floor20_title_card_from_19", 70);
    PlayEvent();
    EXPECT_EQ(list.state[2000], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 20);
    EXPECT_EQ(list.state[2019], EVENT_ARMED);
}
