// Floor 3 on the whole game with the shipped data: the party arrives by the up-stairs of
// floor 2, the arrival scene plays on its own, the party walks the shipped map to the
// relay point, back over its marker, on to the rival's challenge and up the stairs to
// floor 4. The dungeon starts every event itself; random battles are kept out of the walk
// (the floor's encounter factor is zeroed) so that the walk is the same for every seed.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floor3Scenario : public EventsScenario {
protected:
    void ExpectAt(int x, int y) {
        EXPECT_EQ(game->dungeon->x, x);
        EXPECT_EQ(game->dungeon->y, y);
    }
};

}  // namespace

TEST_F(Floor3Scenario, ArrivalRelayRivalAndTheStairsUpToFloorFour) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;

    // A new game whose party has come through floors 1 and 2 with Tibbane.
    g.system->gameMode = GAME_MODE_PLAY;
    g.party->Load(0);
    ASSERT_EQ(list.LoadState(0), 1);
    ev::ArmBaseEventSet(&list);
    g.party->joined[6] = 1;
    g.party->deepestFloor = 2;
    for (int id : {300, 301, 302, 304, 305}) ASSERT_EQ(list.state[id], EVENT_ARMED) << id;

    // The up-stairs of floor 2 set the party on (24, 2) with the cell still to be tested.
    g.town->activeFlag = 0;
    d.floor = 3;
    d.x = 24;
    d.y = 2;
    d.UnloadFloor();
    d.EnterFloor(3);
    d.ObserveCell(24, 2);
    d.cellChecked = 0;
    d.state = DUNGEON_IDLE;
    d.activeFlag = 1;
    d.encounterFactor = 0.0f;
    d.encounterGauge = 0.0f;

    // The arrival starts once the reveal is over: title card, then the pages with Tibbane.
    for (int i = 0; i < 60 && !list.current; ++i) Pad(0);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.activeFlag, 0);
    const int arrival = PlayEvent();
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(arrival, 180 + 2 * 17);  // the 180-frame card, then all 17 pages
    EXPECT_EQ(list.state[300], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 3);
    EXPECT_EQ(d.activeFlag, 1);

    // To the relay point: west, south twice, east.
    for (int pad : {PAD_LEFT, PAD_DOWN, PAD_DOWN}) Walk(pad);
    ExpectAt(23, 4);
    EXPECT_EQ(list.state[302], EVENT_ARMED);
    Walk(PAD_RIGHT);
    ExpectAt(24, 4);
    EXPECT_EQ(list.state[302], EVENT_DONE);
    EXPECT_EQ(list.state[303], EVENT_ARMED);
    // One step off and back: the marker fires and ends in one frame, and stays.
    Walk(PAD_DOWN);
    ExpectAt(24, 5);
    Pad(PAD_UP);
    int frames = 0;
    while (!list.current && frames++ < 40) Pad(0);
    ASSERT_NE(list.current, nullptr);
    Pad(0);
    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(d.activeFlag, 1);
    EXPECT_EQ(list.state[303], EVENT_ARMED);
    ExpectAt(24, 4);

    // Round the walls to (24, 7), where the rival waits.
    for (int pad : {PAD_DOWN, PAD_RIGHT, PAD_DOWN, PAD_LEFT, PAD_LEFT, PAD_DOWN}) Walk(pad);
    ExpectAt(23, 7);
    EXPECT_EQ(list.state[304], EVENT_ARMED);
    Walk(PAD_RIGHT);
    ExpectAt(24, 7);
    EXPECT_EQ(list.state[304], EVENT_DONE);
    for (int id : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Down to the up-stairs of (24, 9) and up to floor 4, floor 3's observed map kept.
    for (int pad : {PAD_LEFT, PAD_DOWN, PAD_DOWN, PAD_RIGHT}) Walk(pad);
    EXPECT_EQ(d.floor, 4);
    ExpectAt(27, 3);
    EXPECT_EQ(g.party->deepestFloor, 4);
    EXPECT_EQ(d.activeFlag, 1);
    EXPECT_EQ(list.state[305], EVENT_ARMED);
    EXPECT_GT(KeptSeenCells(*g.party, 3), 0);
}
