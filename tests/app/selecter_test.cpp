// The start-up chooser's choice logic with synthetic input, and the game's question.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/window_mode.h"
#include "platform/kit_internal.h"
#include "platform/selecter.h"

namespace {

using kit::Selecter;

constexpr int kUp = 0, kMiddle = 32768, kDown = 65535;

TEST(Selecter, EnterOrSpaceStartsWithTheDefault) {
    for (int key : {kit::SELECTER_KEY_ENTER, kit::SELECTER_KEY_SPACE}) {
        Selecter s(2, 1);
        EXPECT_EQ(s.Result(), -2);
        s.KeyDown(key);
        EXPECT_EQ(s.Result(), -2);  // the button acts on release
        s.KeyUp(key);
        EXPECT_EQ(s.Result(), 1);
    }
}

TEST(Selecter, StickStepsOnEverySecondPollAndWraps) {
    const struct {
        int start;
        std::vector<int> polls;  // stick y per poll
        std::vector<int> choices;
    } cases[] = {
        {1, {kUp}, {0}},
        {1, {kUp, kMiddle, kUp}, {0, 0, 1}},    // a second push up wraps to the last
        {1, {kUp, kUp, kUp, kUp}, {0, 0, 1, 1}},  // held: every second poll
        {1, {kDown}, {0}},                       // down from the last wraps to 0
        {0, {kDown, kDown, kDown}, {1, 1, 0}},
        {1, {16383, 49151, 16382}, {1, 1, 0}},   // the thresholds are strict
        {1, {kUp, kDown}, {0, 1}},               // a reversal steps at once
    };
    for (const auto& c : cases) {
        Selecter s(2, c.start);
        std::vector<int> got;
        for (int y : c.polls) {
            s.PollJoystick(true, false, y);
            got.push_back(s.choice);
        }
        EXPECT_EQ(got, c.choices);
    }
}

TEST(Selecter, JoypadButtonOneStartsAndNoJoystickDoesNothing) {
    Selecter s(2, 1);
    s.PollJoystick(false, true, kUp);
    EXPECT_EQ(s.Result(), -2);
    EXPECT_EQ(s.choice, 1);
    s.PollJoystick(true, true, kMiddle);
    EXPECT_EQ(s.Result(), 1);
}

TEST(Selecter, ArrowKeysStepWithWrapAround) {
    Selecter s(2, 1);
    s.KeyDown(kit::SELECTER_KEY_DOWN);
    EXPECT_EQ(s.choice, 0);
    s.KeyDown(kit::SELECTER_KEY_UP);
    EXPECT_EQ(s.choice, 1);
    s.KeyDown(kit::SELECTER_KEY_LEFT);
    EXPECT_EQ(s.choice, 0);
    s.KeyDown(kit::SELECTER_KEY_RIGHT);
    EXPECT_EQ(s.choice, 1);
}

TEST(Selecter, ClickingFullScreenThenTheButtonGivesZero) {
    Selecter s(2, 1);
    const kit::SelecterLayout& l = s.layout;
    const int x = l.margin + 30, y0 = l.ChoiceTop(0) + 5;
    // Pressed on a choice and released elsewhere: no click.
    s.MouseDown(x, y0);
    s.MouseUp(x, l.ChoiceTop(1) + 5);
    EXPECT_EQ(s.choice, 1);
    s.MouseDown(x, y0);
    s.MouseUp(x, y0);
    EXPECT_EQ(s.choice, 0);
    s.MouseDown(l.buttonX + 5, l.buttonY + 5);
    EXPECT_EQ(s.Result(), -2);
    s.MouseUp(l.buttonX + 6, l.buttonY + 6);
    EXPECT_EQ(s.Result(), 0);
}

TEST(Selecter, ClosingGivesMinusOneAndNothingAfterCounts) {
    Selecter s(2, 1);
    s.Close();
    s.KeyUp(kit::SELECTER_KEY_ENTER);
    s.PollJoystick(true, true, kMiddle);
    EXPECT_EQ(s.Result(), -1);
}

TEST(Selecter, LayoutKeepsEverythingInsideTheWindow) {
    const kit::SelecterLayout l = kit::SelecterLayout::For(2, 1);
    EXPECT_LT(l.ChoiceTop(1) + l.lineHeight, l.buttonY);
    EXPECT_LE(l.buttonY + l.buttonH, l.height);
    EXPECT_LE(l.buttonX + l.buttonW, l.width);
    EXPECT_EQ(l.HitTest(1, 1), kit::SELECTER_HIT_NOTHING);
}

// The ink of one letter the chooser paints (dark pixels, the text being black on the light
// face) inside the window's rows [y0, y1) and columns [x0, x1).
struct Letter {
    int w = 0, h = 0, ink = 0;
    int crossings = 0;  // the most strokes a column through the letter crosses
};

Letter LetterIn(int x0, int y0, int x1, int y1) {
    auto dark = [](int x, int y) { return ((kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 8) & 255) < 0x78; };
    int left = x1, top = y1, right = x0 - 1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (dark(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    Letter l;
    if (right < left) return l;
    l.w = right - left + 1, l.h = bottom - top + 1;
    for (int x = left; x <= right; ++x) {
        int strokes = 0;
        for (int y = top; y <= bottom; ++y) {
            l.ink += dark(x, y);
            strokes += dark(x, y) && (y == top || !dark(x, y - 1));
        }
        l.crossings = std::max(l.crossings, strokes);
    }
    return l;
}

// The chooser's text as its window shows it: the densest kanji of its texts, 選 of the
// prompt and 動 of the start button, drawn as the prompt and as the button's text, keep
// their strokes apart: a column through the letter crosses five strokes or more (選 seven
// times, 動 six at 15 pixels), and ink covers under two thirds of the letter's box (about
// half). A letter smeared to bold, or drawn with a dark edge round it, runs its strokes
// together into a blot: three crossings at most, four fifths of the box inked.
TEST(Selecter, ItsKanjiKeepTheirStrokesApart) {
    kit::ResetForTests();
    for (const char* kanji : {"選", "動"}) {
        SCOPED_TRACE(kanji);
        kit::SelecterRequest r;
        r.prompt = r.buttonText = kanji;
        r.choices = {"a", "b"};
        Selecter s(2, 1);
        kit::PaintSelecter(s, r, false);
        const kit::SelecterLayout& l = s.layout;
        const Letter asked = LetterIn(0, l.promptY, l.width, l.promptY + l.lineHeight);
        const Letter button = LetterIn(l.buttonX + 2, l.buttonY + 2, l.buttonX + l.buttonW - 2, l.buttonY + l.buttonH - 2);
        for (const Letter& letter : {asked, button}) {
            ASSERT_GE(letter.w, 10);
            ASSERT_GE(letter.h, 10);
            EXPECT_GE(letter.crossings, 5);
            EXPECT_LT(letter.ink * 3, letter.w * letter.h * 2);
        }
    }
    kit::ResetForTests();
}

class WindowModeTest : public ::testing::Test {
protected:
    void TearDown() override { kit::SetSelecterRunner(nullptr); }
    // Answers the chooser with the given input and records what the game asked.
    void Answer(std::function<void(Selecter&)> input) {
        kit::SetSelecterRunner([this, input](const kit::SelecterRequest& r) {
            asked = r;
            Selecter s(static_cast<int>(r.choices.size()), r.defaultChoice);
            input(s);
            return s.Result();
        });
    }
    kit::SelecterRequest asked;
};

TEST_F(WindowModeTest, AsksWithTheGameTextsAndTheWindowAsDefault) {
    Answer([](Selecter& s) { s.KeyUp(kit::SELECTER_KEY_ENTER); });
    EXPECT_EQ(AskWindowMode("Quarrowen ver1.13", 1), 1);
    EXPECT_EQ(asked.caption, "Quarrowen ver1.13");
    EXPECT_EQ(asked.buttonText, "ゲーム起動");
    EXPECT_EQ(asked.prompt, "ウィンドウモードを選択してください");
    EXPECT_EQ(asked.choices, (std::vector<std::string>{"フルスクリーン", "ウィンドウモード"}));
    EXPECT_EQ(asked.defaultChoice, 1);

    Answer([](Selecter& s) {
        s.PollJoystick(true, false, kUp);
        s.PollJoystick(true, true, kMiddle);
    });
    EXPECT_EQ(AskWindowMode("Quarrowen ver1.13", 1), 0);
}

TEST_F(WindowModeTest, WithoutAWindowTheDefaultIsTaken) {
    kit::SetSelecterRunner([](const kit::SelecterRequest&) { return kit::SELECTER_UNAVAILABLE; });
    EXPECT_EQ(AskWindowMode("Quarrowen ver1.13", 1), 1);
}

TEST_F(WindowModeTest, ClosingTheChooserEndsTheProgramWithCodeZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Answer([](Selecter& s) { s.Close(); });
    EXPECT_EXIT(AskWindowMode("Quarrowen ver1.13", 1), ::testing::ExitedWithCode(0), "");
}

TEST(OpenRadioButtonSelecter, RefusesBadArgumentsWithoutShowingAWindow) {
    const char* const choices[2] = {"a", "b"};
    EXPECT_EQ(OpenRadioButtonSelecter("c", "b", "p", choices, 2, 2), -1);
    EXPECT_EQ(OpenRadioButtonSelecter("c", "b", "p", choices, 2, -1), -1);
    EXPECT_EQ(OpenRadioButtonSelecter("c", "b", "p", choices, 0, 0), -1);
    EXPECT_EQ(OpenRadioButtonSelecter("c", "b", "p", nullptr, 2, 0), -1);
}

}  // namespace
