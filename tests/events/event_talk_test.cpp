/*
 * Exercises CEvent::DrawTalk through a thin subclass that builds the event with a null argument.
 * One test counts draw calls per speaker and checks that the blend mode and tint are restored
 * afterwards. The other test gives slots 1 and 2 20×4 red pictures and reads pixel rows back. It
 * checks where each portrait starts for counter 0 and 4, and that the listener is drawn dimmed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/system.h"
#include "events/event_list.h"
#include "platform/kit_internal.h"

namespace {

class TalkEvent : public CEvent {
public:
    TalkEvent() : CEvent(nullptr) {}
};

// Returns the red channel, bits 16 to 23, of the frame-buffer pixel at (x, y).
int RedAt(int x, int y) { return (kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF; }

}  // namespace

TEST(DrawTalk, DrawsTwoPortraitsAndTheBalloonAndResetsTheDrawState) {
    struct Case {
        int speaker;
        long draws;
    };
    // Speakers 0 and 1 each give three draws, for two portraits and the balloon. Speakers 2 and -1
    // draw nothing.
    const Case cases[] = {{0, 3}, {1, 3}, {2, 0}, {-1, 0}};
    TalkEvent e;
    CSystem system;
    for (const Case& c : cases) {
        const long before = kit::DrawCallCount();
        e.DrawTalk(1, 2, c.speaker, &system);
        EXPECT_EQ(kit::DrawCallCount() - before, c.draws) << c.speaker;
        EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
        int r = 0, g = 0, b = 0;
        kit::CurrentTint(&r, &g, &b);
        // A sum of 765 means the tint is back to full white.
        EXPECT_EQ(r + g + b, 3 * 255);
    }
    // Entries outside the picture table draw as "no portrait".
    e.DrawTalk(-3, 99, 0, nullptr);
}

TEST(DrawTalk, PortraitsSlideSixteenPixelsAndTheListenerIsDimmed) {
    // Two 20 x 4 opaque red portraits; x positions are checked on row 31.
    const std::vector<uint32_t> red(20 * 4, 0xFFFF0000u);
    TalkEvent e;
    e.image[1] = kit::ImageFromPixels(20, 4, red.data());
    e.image[2] = kit::ImageFromPixels(20, 4, red.data());
    e.lastImage = 2;
    ASSERT_GT(e.image[1], 0) << "the kit made no picture";
    struct Case {
        int speaker, counter;
        int leftX, rightX;  // where each portrait starts
        bool leftDim;
    };
    // Between counter 0 and 4 each portrait moves 16 pixels. For speaker 0 the left portrait moves
    // right from -16 to 0 and the right one from 340 to 356; speaker 1 reverses both. The
    // listener's red is 170 instead of 255.
    const Case cases[] = {
        {0, 0, -16, 340, false},
        {0, 4, 0, 356, false},
        {1, 0, 0, 356, true},
        {1, 4, -16, 340, true},
    };
    for (const Case& c : cases) {
        ClearDrawTarget();
        e.counter = c.counter;
        e.DrawTalk(1, 2, c.speaker, nullptr);
        const int bright = 255, dim = 170;
        const int left = c.leftDim ? dim : bright;
        const int right = c.leftDim ? bright : dim;
        EXPECT_NEAR(RedAt(c.leftX + 19, 31), left, 1) << c.speaker << "/" << c.counter;
        EXPECT_EQ(RedAt(c.leftX + 20, 31), 0) << c.speaker << "/" << c.counter;
        // The left edge is checked only when it lies on screen.
        if (c.leftX > 0) {
            EXPECT_NEAR(RedAt(c.leftX, 31), left, 1);
            EXPECT_EQ(RedAt(c.leftX - 1, 31), 0);
        }
        EXPECT_NEAR(RedAt(c.rightX, 31), right, 1) << c.speaker << "/" << c.counter;
        EXPECT_EQ(RedAt(c.rightX - 1, 31), 0) << c.speaker << "/" << c.counter;
        EXPECT_NEAR(RedAt(c.rightX + 19, 31), right, 1);
    }
}
