// Floors 10 to 12 on the whole game with the shipped data: a new game goes through the
// prologue into floor 1, whose arrival arms the base event set; floor 9's events are not
// part of this walk, so the party is put on floor 10's arrival cell as floor 9's stairs up
// put it. There the arrival with its title card arms the events of floors 10 to 20; the
// colour switches are set so that their tiles pass, the four lock consoles of floors 10, 11
// and 12 are released, the door is met shut (the party steps onto it and is put back) and
// then open, and the stairs lead on to floor 11, floor 12 and floor 13.
//
// North of the door the party walks onto the trio's cell, where floor 12's long scene
// (1224) plays with its battle and two recruits; its battle is fought with plain attacks
// through a test-only seam that leaves every enemy with 1 HP and strikes with nothing.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floors10to12Scenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
    }
    // A switch played, pressed (Z) when its story switch does not yet hold `wanted`,
    // declined (X at the plates) otherwise.
    void SetSwitch(int id, int x, int y, int channel, int wanted) {
        CEventList& list = *game->eventList;
        const bool press = list.state[channel] != wanted;
        WaitIdle();
        StartCellEvent(id, x, y);
        for (int i = 0; i < 400 && list.current && list.current->step != 50; ++i) Frame(i % 2 == 1);
        ASSERT_NE(list.current, nullptr) << id;
        Frame(false);
        Pad(press ? PAD_BUTTON1 : PAD_BUTTON2);
        Frame(false);
        PlayEvent();
        EXPECT_EQ(list.state[channel], wanted) << id;
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    }
    // The tile passes: one frame, the party stays on it.
    void Passes(int id, int x, int y) {
        WaitIdle();
        StartCellEvent(id, x, y);
        EXPECT_EQ(PlayEvent(), 1) << id;
        EXPECT_EQ(game->dungeon->x, x) << id;
        EXPECT_EQ(game->dungeon->y, y) << id;
    }
    void Console(int id, int x, int y, const char* shot = nullptr) {
        CEventList& list = *game->eventList;
        WaitIdle();
        StartCellEvent(id, x, y);
        for (int i = 0; i < 200 && list.current && list.current->step != 20; ++i) Frame(false);
        if (shot) Shot(shot);
        PlayEvent();
        EXPECT_EQ(list.state[id], EVENT_DONE) << id;
    }
    // One step north by the dungeon's own movement; returns once an event has started on the
    // cell arrived at (or after 120 frames).
    void StepNorth() {
        WaitIdle();
        game->dungeon->encounterGauge = 0;
        Press(PAD_UP, 0);
        for (int i = 0; i < 120 && !game->eventList->current; ++i) Frame(false);
    }
    void Stairs(int id, int x, int y, int toFloor) {
        WaitIdle();
        StartCellEvent(id, x, y);
        PlayEvent();
        EXPECT_EQ(game->dungeon->floor, toFloor) << id;
    }
};

}  // namespace

TEST_F(Floors10to12Scenario, SwitchesConsolesAndTheDoorFromFloorTenToFloorThirteen) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);
    if (HasFatalFailure()) return;
    ASSERT_EQ(list.state[1000], EVENT_ARMED);
    EXPECT_EQ(list.state[1017], EVENT_LOCKED);

    // Floor 10's arrival starts on its own: the title card, the talk, the arming.
    ArriveBy(10, 23, 26);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);
    PlayEvent(30000, 40, "floor10_arrival");
    EXPECT_EQ(list.state[1000], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 10);
    for (int id : {1002, 1013, 1017, 1121, 1221, 1222, 1223, 1226, 1227, 1229})
        EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Floor 10: blue ON opens 1007, red OFF opens 1010; the console of lock 4.
    SetSwitch(1013, 0, 42, SWITCH_BLUE, 1);
    Passes(1007, 24, 40);
    SetSwitch(1016, 7, 44, SWITCH_RED, 0);
    Passes(1010, 35, 31);
    Console(1017, 47, 15, "floor10_console");
    Stairs(1002, 26, 24, 11);
    EXPECT_EQ(g.party->deepestFloor, 11);

    // Floor 11: the console of lock 1; red ON opens 1119.
    Console(1121, 17, 30);
    SetSwitch(1112, 17, 34, SWITCH_RED, 1);
    Passes(1119, 17, 11);
    Stairs(1103, 23, 25, 12);
    EXPECT_EQ(g.party->deepestFloor, 12);

    // Floor 12: the door still shut puts the party back south of it.
    WaitIdle();
    d.x = 25;
    d.y = 21;
    StepNorth();
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.y, 20);
    PlayEvent();
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 21);
    EXPECT_EQ(list.state[1221], EVENT_ARMED);

    // The master switch, the relay point and the two consoles of locks 2 and 3.
    WaitIdle();
    StartCellEvent(1229, 25, 45);
    PlayEvent(30000, 20, "floor12_master_switch");  // Z at the plates: pressed
    for (int sw : {SWITCH_RED, SWITCH_GREEN, SWITCH_BLUE}) EXPECT_EQ(list.state[sw], 1) << sw;
    Passes(1210, 44, 17);
    Passes(1215, 28, 37);
    WaitIdle();
    StartCellEvent(1227, 32, 45);
    PlayEvent();
    EXPECT_EQ(list.state[1227], EVENT_DONE);
    EXPECT_EQ(list.state[1228], EVENT_ARMED);
    Console(1222, 0, 33);
    Console(1223, 4, 49);

    // The door open: the party stays on it, and the door is done.
    WaitIdle();
    d.x = 25;
    d.y = 21;
    StepNorth();
    ASSERT_NE(list.current, nullptr);
    PlayEvent(30000, 300, "floor12_door_open");
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 20);
    EXPECT_EQ(list.state[1221], EVENT_DONE);

    // North from the door onto the trio's cell (25, 16): the long scene with its battle
    // (group 22: enemies 104-106, fought through the test-only seam) and its two recruits.
    for (int guard = 0; guard < 8 && d.y > 16; ++guard) {
        StepNorth();
        if (list.current && d.y != 16) PlayEvent();
    }
    ASSERT_EQ(d.y, 16);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 1224);
    PlayEvent(30000, 1120, "floor12_story_join");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(list.state[1224], EVENT_DONE);
    EXPECT_EQ(list.state[1225], EVENT_ARMED);
    EXPECT_EQ(g.party->joined[21], 1);
    EXPECT_EQ(g.party->joined[22], 1);

    // On to the stairs up: floor 13.
    Stairs(1226, 25, 9, 13);
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 11);
    EXPECT_EQ(g.party->deepestFloor, 12);  // floor 13's arrival raises it
}
