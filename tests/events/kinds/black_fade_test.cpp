// The fade to black over a held page, in both scenes that use it (floor 14's long scene and
// Ormelda's on floor 16): 120 frames that take no key, the page before it held in place
// while the black rises and gone while it falls, the count given back at 0 and the next
// page sliding in.
#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "events/floor_events_fixture.h"
#include "screen_probe.h"

namespace {

using BlackFadeTest = FloorEventsTest;

}  // namespace

TEST_F(BlackFadeTest, HoldsItsPageWhileTheBlackRisesAndTakesNoKeyForAHundredAndTwentyFrames) {
    struct Case {
        int floor, id, x, y;
        ev::BlackFade fade;
        int speaker;  // the held page's image entry, standing plain on the right
    };
    const Case cases[] = {
        {14, 1403, 34, 47, {.held = 10, .rise = 20, .fall = 21, .after = 30}, 3},
        {16, 1612, 26, 21, {.held = 10, .rise = 20, .fall = 30, .after = 40}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartOn(c.floor, c.id, c.x, c.y);
        const int red = screen_probe::Solid(20, 4, 0xFF0000u);
        ASSERT_GT(red, 0) << "the kit made no picture";
        ReleaseImage(rig.Event()->image[c.speaker], 0);
        rig.Event()->image[c.speaker] = red;  // released with the event
        ASSERT_TRUE(rig.PressUntilStep(c.fade.held));
        rig.Idle(4);
        rig.Frame(true);
        ASSERT_EQ(rig.Event()->step, c.fade.rise);
        EXPECT_EQ(rig.Event()->counter, 4);  // the page stays where it stood
        int frames = 0;
        while (rig.Event()->step != c.fade.after && frames < 500) {
            ClearDrawTarget();
            rig.Frame(true);
            kit::FinishDrawing();
            ++frames;
            // The speaker at (340, 30), plain under the first of the black, gone with the page.
            if (frames == 1) {
                EXPECT_GT(screen_probe::At(345, 31) >> 16, 240u);
            }
            if (frames == 119) {
                EXPECT_LT(screen_probe::At(345, 31) >> 16, 10u);
            }
        }
        EXPECT_EQ(frames, 120);
        EXPECT_EQ(rig.system.work[c.fade.slot], 0);
        EXPECT_EQ(rig.Event()->counter, 0);  // the next page slides in
        rig.list.DeleteCurrent();
    }
}
