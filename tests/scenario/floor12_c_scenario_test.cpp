// Floor 12's story on the whole game with the shipped data: a new game goes through the
// prologue into floor 1; floors 10 and 11 are not part of this walk (they have their own),
// so the test does what their events do (floor 10's arrival arms the story, the later
// scenes of floors 14 and 16 are counted done, Orlith has joined and fought) and puts the
// party on floor 12 beside the trio's cell (25, 16). The dungeon starts every event there
// itself: the story with its battle, then, one arrival each, Selvane and Seruvel.
//
// The battles are fought with plain attacks through the test-only seam that holds every
// enemy at 1 HP: group 22 (enemies 104, 105 and 106), group 34 (Selvane, 129, whose
// defence and regeneration outlast plain attacks) and group 35 (the fire beast, 171).
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floor12CScenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        battleSeam = &HoldEnemiesAtOneHp;
    }
    // Off the cell to the south and back onto it: one arrival, and the event it starts.
    void StepOffAndBack() {
        WaitIdle();
        game->dungeon->encounterGauge = 0.0f;
        Walk(PAD_DOWN);
        ASSERT_EQ(game->dungeon->y, 17);
        Walk(PAD_UP);
        ASSERT_EQ(game->dungeon->y, 16);
    }
};

}  // namespace

TEST_F(Floor12CScenario, TheTriosCellPlaysTheStoryThenSelvaneThenSeruvel) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CDungeon& d = *g.dungeon;
    CParty& p = *g.party;
    NewGameOnFloorOne(40);
    if (HasFatalFailure()) return;
    list.state[1224] = EVENT_ARMED;  // floor 10's arrival
    list.state[1400] = EVENT_DONE;
    list.state[1600] = EVENT_DONE;
    p.joined[18] = 1;
    p.chara[18]->battleCount = 1000;
    ArriveBy(12, 25, 17);
    d.encounterFactor = 0.0f;
    d.encounterGauge = 0.0f;
    WaitIdle();
    ASSERT_EQ(list.current, nullptr);

    Press(PAD_UP, 23);  // onto the cell: the story starts
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(d.x, 25);
    EXPECT_EQ(d.y, 16);
    PlayEvent(30000, 1120, "ev1224_join_box");
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(g.battle->encounterGroup, 22);
    EXPECT_EQ(list.state[1224], EVENT_DONE);
    EXPECT_EQ(list.state[1225], EVENT_ARMED);
    EXPECT_EQ(p.joined[21], 1);
    EXPECT_EQ(p.joined[22], 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.system->work[i], 0) << i;
    for (int i = 0; i < 5; ++i) Frame(false);
    EXPECT_EQ(list.current, nullptr);  // 1225 waits for the next arrival

    StepOffAndBack();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 2);
    EXPECT_EQ(g.battle->encounterGroup, 34);
    EXPECT_EQ(list.state[1225], EVENT_DONE);
    EXPECT_EQ(p.joined[24], 1);
    EXPECT_EQ(p.chara[24]->tp, 18);

    StepOffAndBack();
    if (HasFatalFailure()) return;
    EXPECT_EQ(battles, 3);
    EXPECT_EQ(g.battle->encounterGroup, 35);
    EXPECT_EQ(list.state[1231], EVENT_DONE);
    EXPECT_EQ(p.joined[27], 1);
    EXPECT_EQ(p.chara[27]->tp, 12);

    StepOffAndBack();  // nothing is left on the cell
    EXPECT_EQ(battles, 3);
    EXPECT_EQ(list.current, nullptr);
}
