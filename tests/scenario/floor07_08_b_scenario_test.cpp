// Orlith and Thaddra join on the whole game with the shipped data: a new game goes through
// the prologue into floor 1, whose arrival arms the base event set; the party is then put
// on floors 7 and 8 where the stairs would bring it. Orlith's news on floor 7 arms her
// recruitment on floor 8, which with twenty characters joined ends in her battle and her
// joining; Thaddra's request arms the four ghosts of floor 8, and back on her cell she
// joins.
//
// The battles (group 19, the beast of hellfire, and group 17, the ghost) are fought with
// plain attacks through a test-only seam that leaves each enemy with 1 HP and no defence on
// every frame, so the walk follows the events and the battle's hand-over, not the enemies' balance.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floors7and8RecruitsScenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;  // the beast's defence would turn every attack to 0
    }
};

}  // namespace

TEST_F(Floors7and8RecruitsScenario, OrlithJoinsTheTwentiethAndThaddraAfterTheFourGhosts) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CParty& p = *g.party;
    NewGameOnFloorOne(70);  // as a party that has gathered twenty would be
    if (HasFatalFailure()) return;
    for (int id : {760, 762, 763, 807, 808, 809}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    for (int id : {761, 803, 810}) EXPECT_EQ(list.state[id], EVENT_LOCKED) << id;

    // The news on floor 7 arms the recruitment on floor 8.
    PutOnFloor(7);
    StartCellEvent(763, 24, 1);
    PlayEvent(30000, 140, "ev763_news");
    EXPECT_EQ(list.state[763], EVENT_DONE);
    ASSERT_EQ(list.state[810], EVENT_ARMED);

    // Twenty characters joined (the five of a new game and fifteen more).
    for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21}) {
        p.joined[k] = 1;
        p.LoadChara(k, 0);
    }
    PutOnFloor(8);
    StartCellEvent(810, 43, 2);
    PlayEvent(30000, 280, "ev810_orlith");
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(list.state[810], EVENT_DONE);
    ASSERT_EQ(p.joined[18], 1);
    EXPECT_EQ(p.chara[18]->maxTp, 18);
    EXPECT_EQ(p.chara[18]->recoveryRate, 18);

    // The request; its recruit waits for the next arrival on the same cell.
    PutOnFloor(7);
    StartCellEvent(760, 8, 11);
    PlayEvent(30000, 100, "ev760_request");
    EXPECT_EQ(list.state[760], EVENT_DONE);
    for (int i = 0; i < 30; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);
    EXPECT_EQ(list.state[761], EVENT_ARMED);

    // The four ghosts of floor 8.
    const int ghosts[][3] = {{803, 0, 47}, {804, 29, 31}, {805, 6, 22}, {806, 18, 32}};
    for (const auto& gh : ghosts) {
        PutOnFloor(8);
        StartCellEvent(gh[0], gh[1], gh[2]);
        PlayEvent(30000, gh[0] == 803 ? 30 : -1, "ev803_ghost");
        EXPECT_EQ(list.state[gh[0]], EVENT_DONE) << gh[0];
    }
    EXPECT_EQ(battles, 5);

    // Back on the rift: Thaddra joins.
    PutOnFloor(7);
    StartCellEvent(761, 8, 11);
    PlayEvent(30000, 170, "ev761_thaddra");
    EXPECT_EQ(list.state[761], EVENT_DONE);
    ASSERT_EQ(p.joined[16], 1);
    EXPECT_EQ(p.chara[16]->exp, p.JoinExp());
}
