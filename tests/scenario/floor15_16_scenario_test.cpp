// Floors 15 and 16 on the whole game with the shipped data, walked step by step: a new game
// goes through the prologue into floor 1; the floors in between are not part of this walk,
// so the test does what their events leave behind (floor 10's arrival arms the base events
// of floors 15 and 16, floor 14's guardians are beaten and Isolet's scene there has armed
// her battle) and puts the party on floor 15's arrival cell as floor 14's stairs up put it.
// Floor 15: the arrival with its title card, the relay point, the two seal guardians, the
// way through the circles they open to Isolet, who runs off while the party has fought too
// little and fights and joins once it has fought enough, and the stairs up. Floor 16: the
// arrival, a barrier that pushes the party back, its orb, the barrier open, Ormelda's scene
// with her joining, and the stairs up to floor 17. Separately, Seruvel on floor 12 joins
// once floor 16's arrival has been played.
//
// The battles (groups 39, 40, 36 and 25, and floor 12's 35) are fought with plain attacks
// through the test-only seam HoldEnemiesAtOneHp, which leaves every enemy with 1 HP and
// strikes with nothing, so that the walk follows the events, not the battles' balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario/walking_scenario.h"

namespace {

class Floor15And16Scenario : public WalkingScenario {
protected:
    void SetUp() override {
        WalkingScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
        circlesCarry = true;   // the way to Isolet and to the stairs
        declineStairs = true;  // floor 15's stairs down stand beside its arrival
    }
    // A new game on floor 1, then what the floors between leave for floors 15 and 16.
    void ReadyForFloorFifteen() {
        CEventList& list = *game->eventList;
        NewGameOnFloorOne(40);
        if (HasFatalFailure()) return;
        constexpr int kArmed[][2] = {{1500, 1502}, {1504, 1504}, {1506, 1528}, {1600, 1602}, {1604, 1630}};
        for (const auto& r : kArmed)
            for (int id = r[0]; id <= r[1]; ++id) list.state[id] = EVENT_ARMED;  // floor 10's arrival
        list.state[1420] = list.state[1421] = EVENT_DONE;  // floor 14's guardians
        list.state[1505] = EVENT_ARMED;                     // Isolet's scene on floor 14
        game->dungeon->encounterFactor = 0.0f;
    }
    // An arrival by the stairs up: the title card pictured at full strength, the talk at
    // page `pageStep`, played to its end.
    void PlayArrival(int floor, int x, int y, int entry, int pageStep) {
        ArriveOnEntry(floor, x, y, entry);
        if (HasFatalFailure()) return;
        const std::string name = "floor" + std::to_string(floor);
        ShotAt(0, (name + "_title_card").c_str(), 70);
        PlayEvent(30000, pageStep, (name + "_arrival").c_str());
        EXPECT_EQ(game->eventList->state[entry], EVENT_DONE);
        EXPECT_EQ(game->party->deepestFloor, floor);
    }
    // The battles of the six whose count Isolet weighs, as a party that has climbed this far
    // would have fought them.
    void FightMany(int each) {
        for (int c : {0, 1, 2, 3, 4, 6}) game->party->chara[c]->battleCount = each;
    }
};

}  // namespace

TEST_F(Floor15And16Scenario, FloorFifteenToIsoletAndFloorSixteenToOrmeldaAndTheStairsUp) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForFloorFifteen();
    if (HasFatalFailure()) return;

    // Floor 15's arrival: its title card standing at full strength, then the talk.
    PlayArrival(15, 42, 46, 1500, 60);
    if (HasFatalFailure()) return;
    WaitIdle();

    // The relay point beside it.
    WalkTo({45, 47});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1502], EVENT_DONE);
    EXPECT_EQ(list.state[1503], EVENT_ARMED);

    // The guardian of the floor's own circles; the second lies beyond one of them.
    WalkTo({32, 41}, 10, "ev1526_guardian");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1526], EVENT_DONE);
    EXPECT_GE(TilesOnTheWay({18, 22}), 1);
    WalkTo({18, 22});
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 2);
    EXPECT_EQ(g.battle->encounterGroup, 40);
    EXPECT_EQ(list.state[1527], EVENT_DONE);

    // Isolet: too few battles, and she runs off; the event waits on its cell.
    FightMany(100);
    EXPECT_GE(TilesOnTheWay({2, 47}), 1);
    WalkTo({2, 47}, 80, "ev1505_refused");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 2);
    EXPECT_EQ(list.state[1505], EVENT_ARMED);
    EXPECT_EQ(p.joined[25], 0);

    // Enough of them, off the cell and back on: the battle (group 36) and her recruit.
    FightMany(500);
    StepOffAndBack(560, "ev1505_joining");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 3);
    EXPECT_EQ(g.battle->encounterGroup, 36);
    EXPECT_EQ(list.state[1505], EVENT_DONE);
    EXPECT_EQ(p.joined[25], 1);
    EXPECT_EQ(p.chara[25]->tp, 7);

    // The stairs up, beyond the circles; floor 16's arrival starts once the reveal is over.
    WalkTo({23, 22});
    if (HasFatalFailure()) return;
    ASSERT_EQ(d.floor, 16);
    EXPECT_EQ(d.x, 23);
    EXPECT_EQ(d.y, 21);
    EXPECT_GT(KeptSeenCells(*d.party, 15), 0);
    AwaitEntry(1600);
    if (HasFatalFailure()) return;
    PlayEvent();
    EXPECT_EQ(list.state[1600], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 16);
    WaitIdle();

    // A barrier: onto it from the north, and back again under the white.
    WalkTo({25, 26});
    if (HasFatalFailure()) return;
    WalkTo({25, 27});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 26);
    EXPECT_EQ(list.state[1607], EVENT_ARMED);

    // Its orb: the white over the held page, and both are done.
    WalkTo({28, 48}, 30, "ev1611_orb_flash");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1611], EVENT_DONE);
    EXPECT_EQ(list.state[1607], EVENT_DONE);
    EXPECT_EQ(g.system->work[0], 0);

    // The barrier open: the party stands on it.
    WalkTo({25, 27});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 27);

    // Ormelda's scene: the fade, the quarrel, her battle and her recruit.
    WalkTo({26, 21});
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1612], EVENT_DONE);
    EXPECT_EQ(battles, 4);
    EXPECT_EQ(g.battle->encounterGroup, 25);
    EXPECT_EQ(p.joined[30], 1);
    EXPECT_EQ(p.chara[30]->tp, 6);
    EXPECT_EQ(g.system->work[0], 0);

    // Up to floor 17, the observed map of floor 16 kept on the way.
    WalkTo({26, 20});
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.floor, 17);
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 25);
    EXPECT_GT(KeptSeenCells(*d.party, 16), 0);
}

TEST_F(Floor15And16Scenario, FloorSixteensArrivalAndOrmeldasSceneInPictures) {
    CEventList& list = *game->eventList;
    ReadyForFloorFifteen();
    if (HasFatalFailure()) return;
    PlayArrival(16, 23, 21, 1600, 50);
    if (HasFatalFailure()) return;
    WaitIdle();
    StartCellEvent(1612, 26, 21);
    ShotAt(20, "ev1612_fade", 30);
    PlayEvent(30000, 800, "ev1612_recruit");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1612], EVENT_DONE);
}

TEST_F(Floor15And16Scenario, SeruvelJoinsOnFloorTwelveOnceFloorSixteensArrivalHasPlayed) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForFloorFifteen();
    if (HasFatalFailure()) return;
    list.state[1224] = list.state[1225] = EVENT_DONE;  // floor 12's story and Selvane
    list.state[1231] = EVENT_ARMED;
    p.joined[18] = 1;  // Orlith, who has fought enough with the trio's friends
    p.chara[18]->battleCount = 1000;

    ArriveOnEntry(16, 23, 21, 1600);
    if (HasFatalFailure()) return;
    PlayEvent();
    EXPECT_EQ(list.state[1600], EVENT_DONE);

    // Back on floor 12 beside the trio's cell, and one step north onto it.
    OntoTheTriosCell();
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.FindCellEvent(), 1231);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 35);
    EXPECT_EQ(list.state[1231], EVENT_DONE);
    EXPECT_EQ(p.joined[27], 1);
}
