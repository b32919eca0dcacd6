/*
 * Checks the screen transitions that CSystem::UpdateTransition drives under the headless kit
 * driver. It covers the reveal a new system starts in, the block-wipe cover and the battle entry,
 * which hands over to the reveal at counter 36; a transition ends when the mode returns to
 * TRANSITION_NONE. The helpers BlockWipeCell and BattleEntryAt are checked on their own for
 * per-cell timing and for per-frame scale, angle and invert settings. The kit's draw-call count,
 * blend mode and frame buffer show what each frame draws and captures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/system.h"
#include "platform/kit_internal.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    // The driver is set before InitPlatform so the platform starts on the headless kit, and the
    // CSystem is constructed only once the platform is up.
    void SetUp() override {
        SetRootDirectory(QUARROWEN_GAME_DIR);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        InitPlatform();
        system = std::make_unique<CSystem>();
    }
    // Undoes SetUp in reverse order and restores the root to "." so the next test starts from the
    // same state.
    void TearDown() override {
        ShutdownPlatform();
        kit::SetDriver(nullptr);
        SetRootDirectory(".");
    }
    // Runs calls until the mode is 0 (at most `limit`); returns the 1-based calls that
    // returned 1, and the call that ended the transition in *endCall.
    std::vector<int> RunToEnd(int limit, int* endCall) {
        std::vector<int> covering;
        *endCall = 0;
        // The mode is read after each call, so the call that ends the transition is the one
        // reported. endCall stays 0 if the mode never reaches TRANSITION_NONE within limit.
        for (int call = 1; call <= limit; ++call) {
            if (system->UpdateTransition() == 1) covering.push_back(call);
            if (system->transitionMode == TRANSITION_NONE) {
                *endCall = call;
                break;
            }
        }
        return covering;
    }
    std::unique_ptr<CSystem> system;
};

TEST_F(SystemTest, StartsCoveredAndRevealsWithoutACoveringFrame) {
    EXPECT_EQ(system->gameMode, GAME_MODE_TITLE);
    // A new system counts the reveal down from 36: the first three calls leave 35, 34 and 33, and
    // none of them returns 1.
    for (int expected : {35, 34, 33}) {
        EXPECT_EQ(system->UpdateTransition(), 0);
        EXPECT_EQ(system->transitionCounter, expected);
    }
    int end = 0;
    EXPECT_TRUE(RunToEnd(100, &end).empty());
    EXPECT_EQ(end, 37 - 3);  // 37 calls from the start
    EXPECT_EQ(system->UpdateTransition(), 0);  // mode 0 does nothing
    EXPECT_EQ(system->transitionCounter, 0);
}

TEST_F(SystemTest, CoverAndBattleEntryEachHaveExactlyOneCoveringFrame) {
    const struct {
        int mode, coveringCall, endCall;
    } cases[] = {{TRANSITION_COVER, 36, 74}, {TRANSITION_BATTLE, 60, 98}};
    for (const auto& c : cases) {
        // Battle entry covers on call 60 and switches to the reveal at 36 on call 61. It then
        // needs 37 more calls, the same as the opening reveal, to end on call 98.
        system->transitionMode = c.mode;
        system->transitionCounter = 0;
        int end = 0;
        EXPECT_EQ(RunToEnd(200, &end), std::vector<int>{c.coveringCall}) << c.mode;
        EXPECT_EQ(end, c.endCall) << c.mode;
        EXPECT_EQ(system->transitionCounter, 0);
    }
}

TEST_F(SystemTest, BattleEntryTurnsIntoTheRevealAtThirtySix) {
    system->transitionMode = TRANSITION_BATTLE;
    system->transitionCounter = 0;
    for (int i = 0; i < 60; ++i) system->UpdateTransition();
    EXPECT_EQ(system->transitionCounter, 60);
    EXPECT_EQ(system->UpdateTransition(), 0);
    EXPECT_EQ(system->transitionMode, TRANSITION_REVEAL);
    EXPECT_EQ(system->transitionCounter, 36);
}

TEST_F(SystemTest, CoverStartedDuringARevealContinuesFromItsCounter) {
    system->transitionMode = TRANSITION_COVER;
    // The counter climbs 11, 12, … and reaches 36 on call 26 (36 - 10), so the cover resumes from
    // 10 instead of restarting at 0.
    system->transitionCounter = 10;
    int end = 0;
    EXPECT_EQ(RunToEnd(200, &end), std::vector<int>{26});
}

TEST(BlockWipe, CellsAppearAlongTheDiagonalsSpinningThenPlain) {
    const struct {
        int column, row, counter, kind;
        double scale, angle;
    } cases[] = {
        {19, 14, 33, WIPE_CELL_EMPTY, 0, 0},      {19, 14, 34, WIPE_CELL_SPINNING, 0.33, 12},
        {19, 14, 63, WIPE_CELL_SPINNING, 9.9, 360}, {19, 14, 64, WIPE_CELL_PLAIN, 0, 0},
        {0, 0, 0, WIPE_CELL_EMPTY, 0, 0},         {0, 0, 1, WIPE_CELL_SPINNING, 0.33, 12},
        {0, 0, 31, WIPE_CELL_PLAIN, 0, 0},        {5, 0, 36, WIPE_CELL_PLAIN, 0, 0},
        {6, 0, 36, WIPE_CELL_SPINNING, 9.9, 360},
    };
    // The cell at (column, row) is empty up to counter column+row. It then spins for 30 counters,
    // gaining 0.33 of scale and 12 of angle per step, and is plain from column+row+31. For
    // example, (19, 14) is empty at 33, at step 30 at 63 (9.9, 360) and plain at 64.
    for (const auto& c : cases) {
        const WipeCell cell = BlockWipeCell(c.column, c.row, c.counter);
        EXPECT_EQ(cell.kind, c.kind) << c.column << "," << c.row << " c=" << c.counter;
        if (c.kind == WIPE_CELL_SPINNING) {
            EXPECT_DOUBLE_EQ(cell.scale, c.scale);
            EXPECT_DOUBLE_EQ(cell.angle, c.angle);  // radians, a whole number
        }
    }
}

TEST(BattleEntry, CapturesOnlyOnTheFirstFrameAndEndsAtFourTimesTheSize) {
    // invertParam grows by 18 per frame after 45: frame 46 gives 18, and frame 60 gives 15 × 18 =
    // 270.
    for (int c = 0; c <= 60; ++c) EXPECT_EQ(BattleEntryAt(c).capture, c == 1) << c;
    const BattleEntryStep last = BattleEntryAt(60);
    EXPECT_DOUBLE_EQ(last.scale, 4.0);
    // The 1e-9 tolerance only holds if the final angle was built with the same 3.14 the test
    // converts with.
    EXPECT_NEAR(last.angle * 180 / 3.14, 240.0, 1e-9);
    EXPECT_TRUE(last.invertPass);
    EXPECT_EQ(last.invertParam, 270);  // the kit clamps it to 255
    EXPECT_FALSE(BattleEntryAt(45).invertPass);
    EXPECT_EQ(BattleEntryAt(46).invertParam, 18);
}

TEST_F(SystemTest, DrawsOneCellOnTheFirstCoverFrameAndTheWholeGridOnTheLast) {
    system->transitionMode = TRANSITION_COVER;
    system->transitionCounter = 0;
    std::vector<long> draws;
    // On the first call only cell (0, 0) has started, so one thing is drawn. By call 36 every cell
    // has left the empty state, so each one draws once.
    for (int call = 1; call <= 36; ++call) {
        const long before = kit::DrawCallCount();
        system->UpdateTransition();
        draws.push_back(kit::DrawCallCount() - before);
    }
    EXPECT_EQ(draws[0], 1);
    EXPECT_EQ(draws[35], WIPE_COLUMNS * WIPE_ROWS);
    // Battle entry: one spinning picture, two from the 46th frame on.
    system->transitionMode = TRANSITION_BATTLE;
    system->transitionCounter = 0;
    draws.clear();
    for (int call = 1; call <= 60; ++call) {
        const long before = kit::DrawCallCount();
        system->UpdateTransition();
        draws.push_back(kit::DrawCallCount() - before);
    }
    // Index 44 is frame 45, the last with one picture. Frame 46 adds the invert pass as a second
    // draw.
    EXPECT_EQ(draws[44], 1);
    EXPECT_EQ(draws[45], 2);
    EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
}

TEST_F(SystemTest, BattleEntryCapturesTheScreenOnItsFirstFrameOnly) {
    // A blank image the size of the screen serves as the capture target, and a positive handle
    // means the kit made it.
    const int canvas = CreateBlankImage(SCREEN_WIDTH, SCREEN_HEIGHT);
    ASSERT_GT(canvas, 0) << "the kit made no picture";
    system->captureScreen = canvas;
    system->transitionMode = TRANSITION_BATTLE;
    system->transitionCounter = 0;
    // A marker is written straight into the frame buffer; the alpha byte is masked off when it is
    // read back.
    kit::FrameBuffer()[0] = 0x123456;
    system->UpdateTransition();  // c = 1
    int w = 0, h = 0;
    ASSERT_NE(kit::ImagePixels(canvas, &w, &h), nullptr);
    EXPECT_EQ(kit::ImagePixels(canvas, &w, &h)[0] & 0xFFFFFF, 0x123456u);
    kit::FrameBuffer()[0] = 0x654321;
    // The canvas keeps the old marker after the buffer changes, which shows that frame 2 does not
    // capture.
    system->UpdateTransition();  // c = 2: no capture
    EXPECT_EQ(kit::ImagePixels(canvas, &w, &h)[0] & 0xFFFFFF, 0x123456u);
}

}  // namespace
