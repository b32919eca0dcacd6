// The floor's title card where it places its halves, frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "events/event_steps.h"
#include "platform/kit_internal.h"

namespace {

int RedAt(int x, int y) { return (kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF; }

}  // namespace

TEST(FloorTitleCard, SlidesFadesInStandsAndFadesOut) {
    const std::vector<uint32_t> red(20 * 4, 0xFFFF0000u);
    CEvent e(nullptr);
    e.image[1] = kit::ImageFromPixels(20, 4, red.data());
    e.image[2] = kit::ImageFromPixels(20, 4, red.data());
    e.lastImage = 2;
    ASSERT_GT(e.image[1], 0) << "the kit made no picture";
    struct Case {
        int counter;
        int x, y, red;  // a pixel of a half and its strength
    };
    const Case cases[] = {
        {0, 180, 218, 0},      // alpha 0 on the first frame
        {30, 90, 218, 120},    // the lower half sliding in at 4 x counter
        {59, 1, 0, 236},       // the upper half nearly in place
        {60, 0, 0, 255},       {118, 0, 218, 255},  // standing, opaque
        {130, 0, 0, 160},      // fading out at 1200 - 8 x counter
        {150, 0, 0, 0},        // gone
    };
    for (const Case& c : cases) {
        ClearDrawTarget();
        e.counter = c.counter;
        ev::DrawTitleCard(e, 1, 2);
        EXPECT_NEAR(RedAt(c.x, c.y + 1), c.red, 2) << c.counter;
        EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
    }
}
