/*
 * Checks when CKeyInput reports a key pressed. PadDriver returns the int the test stores in pad,
 * so each Update sees the bits set just before it. A held direction fires on its first frame and
 * every 12th after; a held button fires every 16th. Codes outside 1 to 8 and button three never
 * fire. Each key counts its own frames, and a release restarts the count.
 */
#include <gtest/gtest.h>

#include "app/key_input.h"
#include "platform/kit_internal.h"

namespace {

// A driver whose pad state the test sets directly.
class PadDriver : public kit::Driver {
public:
    int Open(const std::string&, bool) override { return 0; }
    void Close() override {}
    void Present(const uint32_t*) override {}
    int ProcessMessages() override { return 0; }
    // PadState reads through the pointer, so a change to the fixture's pad takes effect at the
    // next Update.
    int PadState() override { return *pad; }
    int KeyDown(int) override { return 0; }
    int* pad = nullptr;
};

class KeyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto driver = std::make_unique<PadDriver>();
        driver->pad = &pad;
        kit::SetDriver(std::move(driver));
        keys.Clear();
    }
    void TearDown() override { kit::SetDriver(nullptr); }

    // Frames (1-based) in which `code` fires while `bits` are held for `frames` frames.
    std::vector<int> FiringFrames(int code, int bits, int frames) {
        std::vector<int> fired;
        pad = bits;
        for (int f = 1; f <= frames; ++f) {
            keys.Update();
            if (keys.IsPressed(code)) fired.push_back(f);
        }
        return fired;
    }

    int pad = 0;
    CKeyInput keys;
};

// A direction fires at 1 + 12k up to frame 40, giving 1, 13, 25, 37; a button fires at 1 + 16k,
// giving 1, 17, 33.
TEST_F(KeyInputTest, HeldKeysRepeatEvery12FramesForDirectionsAnd16ForButtons) {
    const struct {
        int code, bit;
        std::vector<int> expected;
    } cases[] = {
        {KEY_UP, PAD_UP, {1, 13, 25, 37}},         {KEY_DOWN, PAD_DOWN, {1, 13, 25, 37}},
        {KEY_LEFT, PAD_LEFT, {1, 13, 25, 37}},     {KEY_RIGHT, PAD_RIGHT, {1, 13, 25, 37}},
        {KEY_DECIDE, PAD_BUTTON1, {1, 17, 33}},    {KEY_CANCEL, PAD_BUTTON2, {1, 17, 33}},
        {KEY_MAP, PAD_BUTTON4, {1, 17, 33}},       {KEY_EXTRA, PAD_BUTTON5, {1, 17, 33}},
    };
    for (const auto& c : cases) {
        // Clear runs between cases so that counts from the previous key do not carry into the next
        // one.
        keys.Clear();
        EXPECT_EQ(FiringFrames(c.code, c.bit, 40), c.expected) << "key " << c.code;
    }
}

TEST_F(KeyInputTest, CodesOutsideOneToEightAreNeverPressed) {
    // 0x1FF sets the low nine pad bits, so decide fires while codes 0, 9, -1 and 1000 still give
    // 0.
    pad = 0x1FF;
    keys.Update();
    for (int code : {0, 9, -1, 1000}) EXPECT_EQ(keys.IsPressed(code), 0) << code;
    EXPECT_EQ(keys.IsPressed(KEY_DECIDE), 1);
}

TEST_F(KeyInputTest, ButtonThreeIsNotAKey) {
    EXPECT_TRUE(FiringFrames(KEY_DECIDE, PAD_BUTTON3, 5).empty());
    for (int code = KEY_UP; code <= KEY_EXTRA; ++code) EXPECT_EQ(keys.IsPressed(code), 0);
}

TEST_F(KeyInputTest, KeysCountIndependentlyAndAReleaseRestartsTheCount) {
    pad = PAD_BUTTON1;
    for (int i = 0; i < 5; ++i) keys.Update();
    pad = PAD_BUTTON1 | PAD_UP;  // up joins on decide's 6th frame
    keys.Update();
    EXPECT_EQ(keys.IsPressed(KEY_UP), 1);
    // Decide is on its sixth held frame, which is neither 1 nor 17, so it does not fire.
    EXPECT_EQ(keys.IsPressed(KEY_DECIDE), 0);
    pad = 0;  // one frame released
    // With everything released, decide's count is reset, so the next held frame counts as its
    // first.
    keys.Update();
    EXPECT_EQ(keys.IsPressed(KEY_DECIDE), 0);
    pad = PAD_BUTTON1;
    keys.Update();
    EXPECT_EQ(keys.IsPressed(KEY_DECIDE), 1);  // fires again at once
    // Asking twice does not consume the press.
    EXPECT_EQ(keys.IsPressed(KEY_DECIDE), 1);
}
}  // namespace
