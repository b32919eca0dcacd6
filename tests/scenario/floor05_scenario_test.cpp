// Floor 5's teleport tiles and springs on the whole game with the shipped data: a new game
// goes through the prologue into floor 1, whose arrival arms the base event set; the party
// is then put on floors 4 to 6 where the stairs would bring it. The switch of floor 4 opens
// a tile of floor 5, the switch of floor 6 another; both tiles move the party to their
// targets and stay armed; the sake spring refills SP and hands its cell to the spring of
// every later visit.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floor5Scenario : public EventsScenario {};

}  // namespace

TEST_F(Floor5Scenario, SwitchesOpenTheTilesAndTheSakeSpringHandsOverToItsSpring) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    NewGameOnFloorOne(1);
    if (HasFatalFailure()) return;
    for (int id : {427, 509, 510, 615}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    for (int id : {511, 524, 525}) EXPECT_EQ(list.state[id], EVENT_LOCKED) << id;

    // The switch of floor 4: nothing to see, but the tile of floor 5 is open.
    PutOnFloor(4);
    StartCellEvent(427, 6, 30);
    PlayEvent();
    EXPECT_EQ(list.state[427], EVENT_DONE);
    EXPECT_EQ(list.state[524], EVENT_ARMED);

    // The tile: one cell west under the white flash, the target observed, still armed.
    CDungeon& d = *g.dungeon;
    PutOnFloor(5);
    d.facing = FACING_NORTH;
    StartCellEvent(524, 32, 17);
    EXPECT_EQ(PlayEvent(), 81);  // no key takes part
    EXPECT_EQ(d.floor, 5);
    EXPECT_EQ(d.x, 31);
    EXPECT_EQ(d.y, 17);
    EXPECT_EQ(d.facing, FACING_NORTH);
    EXPECT_EQ(d.observedMap[17][31], CELL_SEEN);
    EXPECT_EQ(list.state[524], EVENT_ARMED);

    // The switch of floor 6 opens the tile south of (30, 18).
    PutOnFloor(6);
    StartCellEvent(615, 6, 15);
    PlayEvent();
    EXPECT_EQ(list.state[525], EVENT_ARMED);
    PutOnFloor(5);
    StartCellEvent(525, 30, 18);
    PlayEvent();
    EXPECT_EQ(d.x, 30);
    EXPECT_EQ(d.y, 19);

    // The sake spring: every member in the formation gets its SP back.
    auto drain = [&] {
        for (int slot : g.party->formation)
            if (slot != SLOT_EMPTY) g.party->chara[slot]->sp = 0;
    };
    auto full = [&] {
        for (int slot : g.party->formation)
            if (slot != SLOT_EMPTY) EXPECT_EQ(g.party->chara[slot]->sp, g.party->chara[slot]->maxSp) << slot;
    };
    drain();
    StartCellEvent(510, 9, 3);
    PlayEvent();
    full();
    EXPECT_EQ(list.state[510], EVENT_DONE);
    EXPECT_EQ(list.state[511], EVENT_ARMED);
    for (int i = 0; i < 30; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);  // 511 waits for the next arrival
    drain();
    StartCellEvent(511, 9, 3);
    PlayEvent();
    full();
    EXPECT_EQ(list.state[511], EVENT_ARMED);
}
