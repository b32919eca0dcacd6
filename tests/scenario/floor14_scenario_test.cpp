// Floor 14 on the whole game with the shipped data: a new game goes through the prologue into
// floor 1; the floors in between are not part of this walk, so the test does what their
// events leave behind (floor 10's arrival arms floor 14's base events, the black cat
// sightings are all seen and have armed Nessaret, the six sake shards are found) and puts
// the party on floor 14's arrival cell as floor 13's stairs up put it. The arrival plays
// there with its title card, then the long scene, Nessaret, the four meetings of the chase
// with Tamsk joining, Bolvi's two meetings, the two seal guardians, and the stairs up to
// floor 15. Separately, Selvane on floor 12 joins once floor 14's arrival has been played.
//
// The battles (groups 29 to 33, 37 and 38, and floor 12's 34) are fought with plain attacks
// through the test-only seam HoldEnemiesAtOneHp, which leaves every enemy with 1 HP and
// strikes with nothing, so that the walk follows the events, not the battles' balance.
#include <gtest/gtest.h>

#include <filesystem>

#include "events/event_steps.h"
#include "scenario/events_scenario.h"

namespace {

class Floor14Scenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
    }
    // A new game on floor 1, then what the floors between leave for floor 14.
    void ReadyForFloorFourteen() {
        CEventList& list = *game->eventList;
        NewGameOnFloorOne(40);
        if (HasFatalFailure()) return;
        for (int id : {1400, 1401, 1402, 1403, 1404, 1411, 1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421})
            list.state[id] = EVENT_ARMED;  // floor 10's arrival
        for (int id : sets::kBlackCatSet) list.state[id] = EVENT_DONE;
        list.state[1406] = EVENT_ARMED;  // the last sighting's end
        for (int id : sets::kSakeShardSet) list.state[id] = EVENT_DONE;
        game->dungeon->encounterFactor = 0.0f;
    }
    // The event of (x, y) started as the dungeon starts it on arrival, and played.
    void PlayOn(int id, int x, int y, int shotStep = -1, const char* shot = nullptr) {
        WaitIdle();
        StartCellEvent(id, x, y);
        if (HasFatalFailure()) return;
        PlayEvent(60000, shotStep, shot);
    }
};

}  // namespace

TEST_F(Floor14Scenario, ArrivalStoryChaseRecruitsGuardiansAndOnToFloorFifteen) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    ReadyForFloorFourteen();
    if (HasFatalFailure()) return;

    // The arrival: its title card standing at full strength, then the talk.
    ArriveOnEntry(14, 26, 9, 1400);  // by floor 13's stairs up
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.current->step, 0);
    ShotAt(0, "floor14_title_card", 70);
    PlayEvent(30000, 40, "floor14_arrival");
    EXPECT_EQ(list.state[1400], EVENT_DONE);
    EXPECT_EQ(p.deepestFloor, 14);

    // The relay point beside it.
    PlayOn(1404, 26, 11);
    EXPECT_EQ(list.state[1404], EVENT_DONE);
    EXPECT_EQ(list.state[1405], EVENT_ARMED);

    // The long scene: the fade to black and back, then Ormelda and Gideral.
    WaitIdle();
    StartCellEvent(1403, 34, 47);
    ShotAt(20, "ev1403_fade", 30);
    PlayEvent(30000, 50, "ev1403_ormelda_gideral");
    EXPECT_EQ(list.state[1403], EVENT_DONE);
    EXPECT_EQ(g.system->work[0], 0);

    // Nessaret's test of strength, and her recruit.
    WaitIdle();
    StartCellEvent(1406, 26, 23);
    PlayEvent(30000, 400, "ev1406_before_recruit");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 29);
    EXPECT_EQ(p.joined[29], 1);
    EXPECT_EQ(p.chara[29]->tp, 8);
    EXPECT_EQ(list.state[1407], EVENT_ARMED);

    // The chase: four cells in turn, the last with its six battles; Tamsk joins.
    WaitIdle();
    StartCellEvent(1407, 44, 2);
    ShotAt(90, "ev1407_flash", 20);
    PlayEvent();
    EXPECT_EQ(list.state[1408], EVENT_ARMED);
    EXPECT_EQ(g.system->work[1], 0);
    PlayOn(1408, 11, 11);
    PlayOn(1409, 44, 35);
    EXPECT_EQ(battles, 3);
    EXPECT_EQ(list.state[1410], EVENT_ARMED);
    PlayOn(1410, 44, 38, 490, "ev1410_recruit");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 9);
    EXPECT_EQ(g.battle->encounterGroup, 33);
    EXPECT_EQ(list.state[1410], EVENT_DONE);
    EXPECT_EQ(p.joined[26], 1);
    EXPECT_EQ(p.chara[26]->tp, 15);

    // Bolvi: the first meeting arms the second, which starts only at the next arrival and,
    // with the six shards found, recruits her.
    PlayOn(1411, 16, 36, 70, "ev1411_gourd");
    EXPECT_EQ(list.state[1412], EVENT_ARMED);
    for (int i = 0; i < 5; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);
    WaitIdle();
    d.cellChecked = 0;  // off the cell and back on
    for (int i = 0; i < 5 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 1412);
    PlayEvent(30000, 600, "ev1412_recruit");
    EXPECT_EQ(list.state[1412], EVENT_DONE);
    EXPECT_EQ(p.joined[28], 1);
    EXPECT_EQ(p.chara[28]->tp, 16);

    // The two seal guardians: their battles break their seals.
    PlayOn(1420, 2, 5, 10, "ev1420_guardian");
    PlayOn(1421, 47, 26);
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 11);
    EXPECT_EQ(g.battle->encounterGroup, 38);
    EXPECT_EQ(list.state[1420], EVENT_DONE);
    EXPECT_EQ(list.state[1421], EVENT_DONE);

    // Up to floor 15, the observed map of floor 14 kept on the way.
    PlayOn(1402, 42, 45);
    EXPECT_EQ(d.floor, 15);
    EXPECT_EQ(d.x, 42);
    EXPECT_EQ(d.y, 46);
    EXPECT_GT(KeptSeenCells(*d.party, 14), 0);
}

TEST_F(Floor14Scenario, SelvaneJoinsOnFloorTwelveOnceFloorFourteensArrivalHasPlayed) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    ReadyForFloorFourteen();
    if (HasFatalFailure()) return;
    list.state[1224] = EVENT_DONE;  // floor 12's story, which arms her
    list.state[1225] = EVENT_ARMED;

    ArriveOnEntry(14, 26, 9, 1400);  // by floor 13's stairs up
    if (HasFatalFailure()) return;
    PlayEvent();
    EXPECT_EQ(list.state[1400], EVENT_DONE);

    // Back on floor 12 beside the trio's cell, and one step north onto it.
    OntoTheTriosCell();
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.FindCellEvent(), 1225);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 34);
    EXPECT_EQ(list.state[1225], EVENT_DONE);
    EXPECT_EQ(g.party->joined[24], 1);
}
