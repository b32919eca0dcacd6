// The memos of floor 13: each ends after its own pages and can be read again, writes no
// state and gives CSystem::work[0] back at 0; the memo window fades in over eight frames
// counted in work[0] while the reader's page stands still.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/event_rig.h"
#include "events/floor_events_fixture.h"
#include "events/event_steps.h"
#include "screen_probe.h"

namespace {

using MemoTest = FloorEventsTest;

}  // namespace

TEST_F(MemoTest, EachMemoEndsAfterItsOwnPagesAndCanBeReadAgain) {
    struct Case {
        int id, x, y;
        int pages;  // the common four and its own
    };
    const Case cases[] = {
        {1320, 5, 46, 5},  {1321, 39, 48, 7}, {1322, 2, 22, 6},  {1323, 48, 22, 6},
        {1324, 6, 35, 6},  {1325, 44, 35, 4}, {1326, 3, 22, 4},  {1327, 39, 25, 4},
        {1328, 16, 22, 4}, {1329, 46, 12, 4}, {1330, 11, 0, 4},  {1331, 30, 5, 4},
    };
    for (const Case& c : cases) {
        for (int visit = 0; visit < 2; ++visit) {
            rig.system.work[0] = 0;
            StartOn(13, c.id, c.x, c.y);
            int pages = 0;
            while (rig.list.current && pages < 20) {
                rig.Frame(true);  // each page turns on its first frame
                ++pages;
            }
            EXPECT_EQ(pages, c.pages) << c.id;
            EXPECT_EQ(rig.list.state[c.id], EVENT_ARMED) << c.id;
            EXPECT_EQ(rig.system.work[0], 0) << c.id;
            EXPECT_EQ(rig.dungeon.activeFlag, 1);
        }
    }
}

TEST_F(MemoTest, WindowFadesInOverEightFramesOverTheStillPage) {
    const int box = screen_probe::Solid(480, 100, 0xFF0000u);
    ASSERT_GT(box, 0) << "the kit made no picture";
    rig.system.messageBox = box;
    StartOn(13, 1325, 44, 35);
    ASSERT_TRUE(rig.PressUntilStep(10));
    rig.Idle(4);  // page 10 at rest: what the window fades in over
    auto frame = [&](bool z) {
        ClearDrawTarget();
        rig.Frame(z);
        kit::FinishDrawing();
    };
    frame(false);
    const uint32_t under = screen_probe::At(100, 144);
    frame(true);  // page 20 continues page 10; the window's first frame
    for (int k = 1; k <= 10; ++k) {
        ASSERT_EQ(rig.Event()->step, ev::MEMO_STEP);
        EXPECT_EQ(rig.Event()->counter, 4);
        EXPECT_EQ(rig.system.work[0], std::min(k, 8)) << k;
        EXPECT_TRUE(screen_probe::Near(screen_probe::At(100, 144), screen_probe::Mix(0xFF0000u, under, std::min(32 * k, 255))))
            << "frame " << k << ": " << std::hex << screen_probe::At(100, 144);
        frame(false);
    }
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 30);
    EXPECT_EQ(rig.system.work[0], 8);  // held until the memo ends
    rig.Frame(true);
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(rig.system.work[0], 0);
    rig.system.messageBox = 0;
    ReleaseImage(box, 0);
}
