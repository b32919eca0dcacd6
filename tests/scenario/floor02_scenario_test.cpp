// Floor 2's events on the whole game with the shipped data: a new game goes through the
// prologue and the town's map into floor 1, whose arrival arms the base event set, and up
// its stairs to floor 2; there the arrival scene, the old magic circle and its relay point,
// the collapsed passage without the fairy, the frozen figure and the three meetings of the
// chase, the fairy's stand with its battle and her recruitment, the passage again with her
// ice bridge, and the stairs up to floor 3. The battle of the stand (encounter group 4, a
// built enemy) is fought with plain attacks.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floor2Scenario : public EventsScenario {};

}  // namespace

TEST_F(Floor2Scenario, ArrivalRelayChaseRecruitBridgeAndStairsToFloorThree) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    // The fairy's stand is a boss of 13200 HP: the front row goes in trained to level 40 by
    // the shrine's rule, as a player would bring it.
    NewGameOnFloorOne(40);
    if (HasFatalFailure()) return;
    for (int id : {200, 202, 203, 204, 205, 213, 222}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;

    // Up the stairs: the dungeon starts floor 2's arrival on its own once the reveal is over.
    StartCellEvent(122, 40, 17);
    PlayEvent();
    ASSERT_EQ(g.dungeon->floor, 2);
    for (int i = 0; i < 60 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->step, 0);  // the title card
    PlayEvent();
    EXPECT_EQ(list.state[200], EVENT_DONE);
    EXPECT_EQ(g.party->deepestFloor, 2);

    // The magic circle, then at once the relay point on the same cell.
    for (int i = 0; i < 10; ++i) Frame(false);
    StartCellEvent(202, 38, 17);
    PlayEvent();
    EXPECT_EQ(list.state[202], EVENT_DONE);
    for (int i = 0; i < 10 && !list.current; ++i) Frame(false);
    ASSERT_NE(list.current, nullptr);
    PlayEvent();
    EXPECT_EQ(list.state[203], EVENT_DONE);
    EXPECT_EQ(list.state[204], EVENT_ARMED);

    // The collapsed passage. The shipped map keeps the cell at x 20, y 10 off 10, so the
    // event plays; without the fairy the party stays.
    EXPECT_NE(g.dungeon->trueMap[10][20], 10);
    StartCellEvent(213, 10, 20);
    PlayEvent();
    EXPECT_EQ(g.dungeon->x, 10);
    EXPECT_EQ(g.dungeon->y, 20);
    EXPECT_EQ(list.state[213], EVENT_ARMED);

    // The frozen figure opens the chase; three meetings, each ending in the fairy's spell.
    StartCellEvent(205, 26, 18);
    PlayEvent();
    EXPECT_EQ(list.state[206], EVENT_ARMED);
    EXPECT_EQ(list.state[207], EVENT_ARMED);
    const int chase[][3] = {{207, 42, 40}, {208, 9, 35}, {209, 21, 29}};
    for (const auto& c : chase) {
        for (int i = 0; i < 300 && (g.dungeon->state != DUNGEON_IDLE || list.current); ++i) Frame(false);
        StartCellEvent(c[0], c[1], c[2]);
        PlayEvent();
        EXPECT_EQ(list.state[c[0]], EVENT_DONE) << c[0];
    }
    EXPECT_EQ(list.state[210], EVENT_ARMED);

    // The stand: battle, victory, recruitment.
    for (int i = 0; i < 300 && g.dungeon->state != DUNGEON_IDLE; ++i) Frame(false);
    StartCellEvent(210, 42, 40);
    const int won = g.party->battlesWon;
    PlayEvent(40000);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.party->battlesWon, won + 1);
    EXPECT_EQ(g.battle->encounterGroup, 4);
    EXPECT_EQ(list.state[210], EVENT_DONE);
    EXPECT_EQ(list.state[206], EVENT_DONE);
    EXPECT_EQ(list.state[211], EVENT_ARMED);
    ASSERT_EQ(g.party->joined[7], 1);
    EXPECT_EQ(g.party->chara[7]->exp, g.party->JoinExp());
    for (int i = 0; i < 300 && g.dungeon->state != DUNGEON_IDLE; ++i) Frame(false);  // the TP check
    EXPECT_EQ(g.dungeon->state, DUNGEON_IDLE);

    // The passage again: the fairy bridges it and the party stands two cells south.
    StartCellEvent(213, 10, 20);
    PlayEvent();
    EXPECT_EQ(g.dungeon->x, 10);
    EXPECT_EQ(g.dungeon->y, 22);
    EXPECT_EQ(list.state[213], EVENT_ARMED);

    // The stairs up: floor 2's observed map is kept, the party stands on floor 3 at (24, 2).
    StartCellEvent(222, 12, 19);
    PlayEvent();
    EXPECT_EQ(g.dungeon->floor, 3);
    EXPECT_EQ(g.dungeon->x, 24);
    EXPECT_EQ(g.dungeon->y, 2);
    EXPECT_EQ(g.party->deepestFloor, 2);  // these stairs leave it to floor 3's arrival
    EXPECT_GT(KeptSeenCells(*g.party, 2), 0);
}
