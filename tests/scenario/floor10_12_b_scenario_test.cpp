// Floors 10 and 11 on the whole game with the shipped data: a new game goes through the
// prologue into floor 1, then the party is put on the event cells as a walk would bring it
// there. Drusk's announcement plays on its cell and arms her challenge and the butterflies;
// coming back to the cell brings her greeting while butterflies are left; a chest of floor
// 10 opens; Isolet's scene of floor 11 arms the next link of her thread on floor 12.
//
// The floor-10 arrival that arms the chests and 1125, and Zirrow's scene of floor 6 that
// arms the announcement, are armed by hand here: the states they would write.
#include <gtest/gtest.h>

#include "scenario/events_scenario.h"

namespace {

class Floors10to12ScenarioB : public EventsScenario {
protected:
    // The party arrives on (x, y) of `floor`; the dungeon starts the cell's event itself.
    void ArriveAndPlay(int floor, int x, int y, int shotStep = -1, const char* shotName = nullptr) {
        WaitIdle();
        ArriveBy(floor, x, y);
        for (int i = 0; i < 60 && !game->eventList->current; ++i) Frame(false);
        ASSERT_NE(game->eventList->current, nullptr) << floor << " (" << x << ", " << y << ")";
        PlayEvent(30000, shotStep, shotName);
        ASSERT_EQ(game->eventList->current, nullptr);
    }
};

}  // namespace

TEST_F(Floors10to12ScenarioB, DruskAnnouncesTheButterfliesAChestOpensAndIsoletArmsFloorTwelve) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    NewGameOnFloorOne(10);
    if (HasFatalFailure()) return;
    list.state[1018] = EVENT_ARMED;  // Zirrow's scene
    for (int id : {1022, 1125}) list.state[id] = EVENT_ARMED;  // the floor-10 arrival

    ArriveAndPlay(10, 35, 23, 100, "floor10_drusk_announcement");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1018], EVENT_DONE);
    EXPECT_EQ(list.state[1019], EVENT_ARMED);
    for (int id : {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020}) EXPECT_EQ(list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(battles, 0);

    // Back on the cell with the butterflies still loose: Drusk only greets the party.
    ArriveAndPlay(10, 35, 23, 30, "floor10_drusk_waiting");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1019], EVENT_ARMED);
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(g.party->joined[23], 0);

    // A chest: opened, one more of its item, known, and done.
    const int count = g.party->itemCount[74];
    ArriveAndPlay(10, 15, 49, 11, "floor10_chest_caption");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1022], EVENT_DONE);
    EXPECT_EQ(g.party->itemCount[74], count + 1);
    EXPECT_EQ(g.party->itemKnown[74], 1);

    // Floor 11: Isolet runs off, and her next scene waits on floor 12.
    EXPECT_EQ(list.state[1232], EVENT_LOCKED);
    ArriveAndPlay(11, 20, 11, 40, "floor11_isolet");
    if (HasFatalFailure()) return;
    EXPECT_EQ(list.state[1125], EVENT_DONE);
    EXPECT_EQ(list.state[1232], EVENT_ARMED);
    EXPECT_EQ(list.location[1232], LocationCode(12, 15, 12));
    EXPECT_EQ(g.dungeon->floor, 11);
}
