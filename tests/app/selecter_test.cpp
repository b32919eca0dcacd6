// The start-up chooser's choice logic with synthetic input, and the game's question.
#include <gtest/gtest.h>

#include "app/window_mode.h"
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
