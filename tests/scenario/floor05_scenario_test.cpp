// Floor 5's teleport tiles and springs on the whole game with the shipped data: a new game
// goes through the prologue into floor 1, whose arrival arms the base event set; the party
// is then put on floors 4 to 6 where the stairs would bring it. The switch of floor 4 opens
// a tile of floor 5, the switch of floor 6 another; both tiles move the party to their
// targets and stay armed; the sake spring refills SP and hands its cell to the spring of
// every later visit. Then floor 5 on foot, from its arrival through the guardian of the
// lake's circles to the stairs up to floor 6.
#include <gtest/gtest.h>

#include <cstring>

#include "scenario/events_scenario.h"

namespace {

class Floor5Scenario : public EventsScenario {
protected:
    // The party walked as a player walks it: one fresh arrow press per step ('N', 'E', 'S',
    // 'W'), each step run to its arrival and the dungeon's test of the arrival cell. The
    // encounter gauge is kept empty so that no random battle cuts into the route (those are
    // the enemy scenarios' concern). Stops early when an event starts; returns the steps made.
    int Walk(const char* route) {
        CDungeon& d = *game->dungeon;
        int steps = 0;
        for (const char* c = route; *c; ++c) {
            if (game->eventList->current || d.activeFlag != 1 || d.state != DUNGEON_IDLE) break;
            const int pad = *c == 'N' ? PAD_UP : *c == 'E' ? PAD_RIGHT : *c == 'S' ? PAD_DOWN : PAD_LEFT;
            const int x = d.x, y = d.y;
            d.encounterGauge = 0.0f;
            Pad(pad);
            for (int i = 0; i < 40 && d.state != DUNGEON_IDLE; ++i) Frame(false);
            EXPECT_TRUE(d.x != x || d.y != y) << "step " << steps << " (" << *c << ") from " << x << "," << y;
            Frame(false);  // the arrival cell is tested on the first idle frame
            ++steps;
        }
        return steps;
    }
    // Until the dungeon is idle again with no event running (a guardian's TP check included).
    void WaitIdle() {
        CDungeon& d = *game->dungeon;
        for (int i = 0; i < 600 && (d.state != DUNGEON_IDLE || d.activeFlag != 1 || game->eventList->current); ++i)
            Frame(i % 2 == 1);
    }
    // The circle `id` started by the party's arrival on its cell, played to its end.
    void ExpectCircle(int id, int toX, int toY) {
        CDungeon& d = *game->dungeon;
        ASSERT_NE(game->eventList->current, nullptr) << id;
        EXPECT_EQ(d.FindCellEvent(), id);  // the event of the cell the party stands on
        PlayEvent();
        EXPECT_EQ(d.x, toX) << id;
        EXPECT_EQ(d.y, toY) << id;
        EXPECT_EQ(d.observedMap[toY][toX], CELL_SEEN);
        EXPECT_EQ(game->eventList->state[id], EVENT_ARMED);
        WaitIdle();
    }
};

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
            if (slot != SLOT_EMPTY) {
                EXPECT_EQ(g.party->chara[slot]->sp, g.party->chara[slot]->maxSp) << slot;
            }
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

// Floor 5 walked from its arrival: the lake's circle 506 is closed before its guardian is
// beaten; the guardian 508 at (45, 47), reached on foot, fights its battle (group 14, enemy
// 48, fought with plain attacks by a row trained as a player would bring it) and its win
// opens 506 and 507, each moving the party onto the other's cell; the last hop ends beside
// the stairs up (513), which take the party to floor 6, whose arrival greets it.
TEST_F(Floor5Scenario, TheGuardianOpensTheLakeCirclesOnTheWayToTheStairs) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    NewGameOnFloorOne(40);
    if (HasFatalFailure()) return;
    for (int id : {500, 506, 507, 508, 513}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Up floor 4's stairs: the party on floor 5's arrival cell, whose greeting starts itself.
    PutOnFloor(5);
    d.x = 24;
    d.y = 26;
    d.ObserveCell(24, 26);
    d.cellChecked = 0;
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    EXPECT_EQ(list.state[500], EVENT_DONE);
    WaitIdle();

    // The circle by the lake before its guardian is beaten: its talk, and the party stays.
    const char* toCircle = "SEENNNWNWWNWSSESWSWSWSWWNENWNWWSSSSSS";
    EXPECT_EQ(Walk(toCircle), static_cast<int>(std::strlen(toCircle)));
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 506);
    PlayEvent();
    EXPECT_EQ(d.x, 16);
    EXPECT_EQ(d.y, 31);
    EXPECT_EQ(list.state[506], EVENT_ARMED);
    WaitIdle();

    // On foot to the guardian: its talk, its battle, its closing talk; then the TP check.
    const char* toGuardian =
        "NNNNNNEESESWSEENENENENWNNESEESEEESEEENESSESESWSEEENEEEEEESESWSWSSENESSWSESEESESSSSEENES"
        "SWSSESSSWWWSWN";
    EXPECT_EQ(Walk(toGuardian), static_cast<int>(std::strlen(toGuardian)));
    EXPECT_EQ(d.x, 45);
    EXPECT_EQ(d.y, 47);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 508);
    PlayEvent();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 14);
    EXPECT_EQ(list.state[508], EVENT_DONE);
    WaitIdle();
    EXPECT_EQ(d.state, DUNGEON_IDLE);

    // Back to the lake: 506 is open now and moves the party onto 507's cell, (17, 32).
    const char* backToCircle =
        "SENEENNENWNNENNWSWWNNNNWNWWNWNENNWSWNNENENWNWWWWWWSWWWNENWNWNNWSWWWNWWWNWWNWSSESWSWSWSW"
        "WNENWNWWSSSSSS";
    EXPECT_EQ(Walk(backToCircle), static_cast<int>(std::strlen(backToCircle)));
    ExpectCircle(506, 17, 32);
    if (HasFatalFailure()) return;
    // The partner does not start under the party's feet; off the cell and back on, 507
    // carries it back to (16, 31), and 506 once more to (17, 32).
    for (int i = 0; i < 30; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(Walk("SN"), 2);
    ExpectCircle(507, 16, 31);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Walk("NS"), 2);
    ExpectCircle(506, 17, 32);
    if (HasFatalFailure()) return;

    // Down and across to the stairs up (513), which only this circle's side reaches.
    EXPECT_EQ(Walk("SE"), 2);
    EXPECT_EQ(d.x, 18);
    EXPECT_EQ(d.y, 33);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.FindCellEvent(), 513);
    PlayEvent();
    EXPECT_EQ(d.floor, 6);
    EXPECT_EQ(d.x, 4);
    EXPECT_EQ(d.y, 33);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);  // floor 6's arrival
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    EXPECT_EQ(list.state[600], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 6);
}
