// Floor 13's own events run frame by frame: the arrival with its title card and the deepest
// floor, and Isolet's song, which arms her next scene on floor 14.
#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "events/floor_events_fixture.h"
#include "events/event_steps.h"
#include "screen_probe.h"

namespace {

using Floor13Test = FloorEventsTest;

}  // namespace

TEST_F(Floor13Test, ArrivalShowsItsCardTakesNoKeyAndRaisesTheDeepestFloor) {
    struct Case {
        int deepestBefore, deepestAfter;
    };
    for (const Case& c : {Case{12, 13}, Case{15, 15}}) {
        rig.party.deepestFloor = c.deepestBefore;
        StartOn(13, 1300, 25, 11);
        for (int i = 0; i < 179; ++i) rig.Frame(true);  // the card takes no key
        EXPECT_EQ(rig.Event()->step, 0);
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 10);
        EXPECT_EQ(rig.Event()->counter, 0);  // the first page slides in
        PlayOut();
        EXPECT_EQ(rig.list.state[1300], EVENT_DONE);
        EXPECT_EQ(rig.party.deepestFloor, c.deepestAfter) << c.deepestBefore;
        EXPECT_EQ(rig.eventBattles, 0);
    }
}

TEST_F(Floor13Test, TitleCardStandsOverTheMapAndIsGoneBeforeTheTalk) {
    StartOn(13, 1300, 25, 11);
    ExpectTitleCardOverTheMap();
}

TEST_F(Floor13Test, IsoletsSongArmsHerSceneOnFloorFourteenOnly) {
    rig.list.state[1413] = EVENT_LOCKED;
    rig.list.state[1505] = EVENT_LOCKED;
    StartOn(13, 1333, 45, 8);
    EXPECT_EQ(rig.Event()->lastImage, 5);
    PlayOut();
    EXPECT_EQ(rig.list.state[1333], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1413], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[1505], EVENT_LOCKED);  // 1413 arms it in its turn
    EXPECT_EQ(rig.dungeon.activeFlag, 1);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
}
