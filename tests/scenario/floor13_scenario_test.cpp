// Floor 13 on the whole game with the shipped data: a new game goes through the prologue
// into floor 1; floor 10's arrival arms the events of floors 10 to 20, and the party takes
// floor 12's stairs up. Floor 13's arrival starts on its own with its title card; the seven
// crystals are set to 77 (1, 3, 4 and 7 powered), a memo is read and Isolet heard on the
// way (her song armed as floor 12's scene arms it), the binary teleporter puts the party
// three cells south of the stairs, and it walks round the wall onto them and goes up,
// arriving on floor 14. Floor 13 has no event battle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "scenario/events_scenario.h"

namespace {

class Floor13Scenario : public EventsScenario {
protected:
    // Crystal k (1 to 7) worked to hold `wanted`: the first answer when it does not, the
    // second otherwise.
    void SetCrystal(int k, int x, int y, int wanted, const char* shot = nullptr) {
        CEventList& list = *game->eventList;
        const int id = 1303 + k, sw = CRYSTAL_FIRST + k - 1;
        const bool press = list.state[sw] != wanted;
        WaitIdle();
        StartCellEvent(id, x, y);
        for (int i = 0; i < 400 && list.current && list.current->step != 50; ++i) Frame(i % 2 == 1);
        ASSERT_NE(list.current, nullptr) << id;
        Frame(false);
        if (shot) Shot(shot);
        Pad(press ? PAD_BUTTON1 : PAD_BUTTON2);
        Frame(false);
        PlayEvent();
        EXPECT_EQ(list.state[sw], wanted) << id;
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    }
};

}  // namespace

TEST_F(Floor13Scenario, ArrivalCrystalsAt77TheTeleporterAndTheStairsToFloorFourteen) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);
    if (HasFatalFailure()) return;

    // Floor 10's arrival arms floor 13's events.
    ArriveBy(10, 23, 26);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    ASSERT_EQ(list.state[1300], EVENT_ARMED);

    // Up from floor 12: floor 13's arrival starts once the reveal is over.
    ArriveBy(12, 25, 10);
    WaitIdle();
    StartCellEvent(1226, 25, 9);
    PlayEvent();
    ASSERT_EQ(d.floor, 13);
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 11);
    AwaitEntry(1300);
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.current->step, 0);
    for (int i = 0; i < 90; ++i) Frame(true);  // the card takes no key
    EXPECT_EQ(list.current->step, 0);
    Shot("floor13_title_card");
    PlayEvent(30000, 10, "floor13_arrival");
    EXPECT_EQ(list.state[1300], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 13);
    d.encounterFactor = 0.0f;
    d.encounterGauge = 0.0f;

    // The crystals to 77: 1, 3, 4 and 7 powered, 2, 5 and 6 not.
    SetCrystal(1, 30, 20, 1, "floor13_crystal_prompt");
    SetCrystal(2, 31, 25, 0);
    SetCrystal(3, 30, 30, 1);
    SetCrystal(4, 25, 31, 1);
    SetCrystal(5, 20, 30, 0);
    SetCrystal(6, 19, 25, 0);
    SetCrystal(7, 20, 20, 1);
    if (HasFatalFailure()) return;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(list.state[CRYSTAL_FIRST + k], (77 >> k) & 1) << k;

    // The memo that names the stairs' value; it hands work[0] back.
    WaitIdle();
    StartCellEvent(1324, 6, 35);
    for (int i = 0; i < 40 && list.current->step != ev::MEMO_STEP; ++i) Frame(i % 2 == 1);
    ASSERT_EQ(list.current->step, ev::MEMO_STEP);
    for (int i = 0; i < 8; ++i) Frame(false);
    EXPECT_EQ(g.system->work[0], 8);
    Shot("floor13_memo");
    PlayEvent();
    EXPECT_EQ(list.state[1324], EVENT_ARMED);
    EXPECT_EQ(g.system->work[0], 0);

    // Isolet's song in the north-east, armed as floor 12's explosions (1232) arm it.
    WaitIdle();
    list.state[1333] = EVENT_ARMED;
    StartCellEvent(1333, 45, 8);
    for (int i = 0; i < 8; ++i) Frame(false);
    Shot("floor13_isolet_voice");
    PlayEvent(30000, 20, "floor13_isolet");
    EXPECT_EQ(list.state[1333], EVENT_DONE);
    EXPECT_EQ(list.state[1413], EVENT_ARMED);

    // The teleporter: beside the stairs.
    WaitIdle();
    StartCellEvent(1318, 25, 25);
    PlayEvent();
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 6);
    EXPECT_EQ(d.observedMap[6][25], 1);

    // Round the wall onto the stairs by the dungeon's own steps, and up.
    WaitIdle();
    for (const int pad : {PAD_UP, PAD_LEFT, PAD_UP, PAD_LEFT, PAD_UP, PAD_RIGHT}) Walk(pad);
    ASSERT_EQ(d.x, 24);
    ASSERT_EQ(d.y, 3);
    ASSERT_EQ(list.current, nullptr);
    Press(PAD_RIGHT, 23);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 1332);
    PlayEvent();
    EXPECT_EQ(d.floor, 14);
    EXPECT_EQ(d.x, 26);
    EXPECT_EQ(d.y, 9);
    EXPECT_EQ(d.cellChecked, 0);  // floor 14's arrival is tested on its cell
    // Floor 13's observed map was kept on the way up, with the cells seen on the way.
    const unsigned char* kept = d.party->observedMaps[12];
    EXPECT_EQ(kept[6 * 50 + 25], 1);
    EXPECT_EQ(kept[3 * 50 + 25], 1);
}
