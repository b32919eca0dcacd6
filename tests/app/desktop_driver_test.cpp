// The desktop driver on SDL's invisible video driver, read as the frame loop reads it: the
// messages taken once a frame, then the pad read once for every key. A key that goes down
// and up between two frames fires once; a key held fires and repeats as ever.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/key_input.h"
#include "platform/desktop.h"
#include "platform/kit.h"

namespace {

class DesktopDriver : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto made = kit::CreateDesktopDriver();
        driver = made.get();
        kit::SetDriver(std::move(made));
        ASSERT_EQ(driver->Open("test", true), 0) << SDL_GetError();
        keys.Clear();
    }
    void TearDown() override {
        if (joypad) SDL_JoystickClose(joypad);
        if (joypadIndex >= 0) SDL_JoystickDetachVirtual(joypadIndex);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
        if (driver) driver->Close();
        kit::SetDriver(nullptr);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    static void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // Joypad 1: a virtual one with two axes, five buttons and a hat, which the driver
    // opens when it takes the message of its arrival. (The invisible window never has the
    // keyboard, and SDL drops a joypad's messages to a window without it unless told.)
    void PlugJoypad() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        joypadIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 5, 1);
        ASSERT_GE(joypadIndex, 0) << SDL_GetError();
        joypad = SDL_JoystickOpen(joypadIndex);
        ASSERT_NE(joypad, nullptr) << SDL_GetError();
        ASSERT_EQ(driver->ProcessMessages(), 0);
    }
    // Sets a joypad control as the device would; SDL takes it as a message at its next look.
    void Button(int button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joypad, button, down ? 1 : 0), 0);
        SDL_PumpEvents();
    }
    void Hat(Uint8 value) {
        ASSERT_EQ(SDL_JoystickSetVirtualHat(joypad, 0, value), 0);
        SDL_PumpEvents();
    }
    // One frame: the messages, then the keys; the key codes that fired, as "1 5 ...".
    std::string Frame() {
        EXPECT_EQ(driver->ProcessMessages(), 0);
        keys.Update();
        std::string fired;
        for (int code = KEY_UP; code <= KEY_EXTRA; ++code)
            if (keys.IsPressed(code)) fired.append(fired.empty() ? "" : " ").append(std::to_string(code));
        return fired;
    }

    kit::Driver* driver = nullptr;
    CKeyInput keys{};
    SDL_Joystick* joypad = nullptr;
    int joypadIndex = -1;
};

TEST_F(DesktopDriver, EveryKeyTappedBetweenTwoFramesFiresOnce) {
    const struct {
        SDL_Scancode code;
        const char* fires;
    } cases[] = {
        {SDL_SCANCODE_UP, "1"},    {SDL_SCANCODE_KP_8, "1"}, {SDL_SCANCODE_DOWN, "2"},  {SDL_SCANCODE_KP_2, "2"},
        {SDL_SCANCODE_LEFT, "3"},  {SDL_SCANCODE_KP_4, "3"}, {SDL_SCANCODE_RIGHT, "4"}, {SDL_SCANCODE_KP_6, "4"},
        {SDL_SCANCODE_Z, "5"},     {SDL_SCANCODE_X, "6"},    {SDL_SCANCODE_A, "7"},     {SDL_SCANCODE_S, "8"},
        {SDL_SCANCODE_C, ""},      {SDL_SCANCODE_Q, ""},  // C's pad bit is no key's; Q is no pad key
    };
    EXPECT_EQ(Frame(), "");
    for (const auto& c : cases) {
        Key(SDL_KEYDOWN, c.code);
        Key(SDL_KEYUP, c.code);
        EXPECT_EQ(Frame(), c.fires) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(Frame(), "") << "the next frame, " << SDL_GetScancodeName(c.code);
    }
    // Two taps between the same two frames fire together.
    Key(SDL_KEYDOWN, SDL_SCANCODE_X);
    Key(SDL_KEYUP, SDL_SCANCODE_X);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(Frame(), "4 6");
    EXPECT_EQ(Frame(), "");
}

TEST_F(DesktopDriver, EveryJoypadControlTappedBetweenTwoFramesFiresOnce) {
    PlugJoypad();
    if (HasFatalFailure()) return;
    const struct {
        int button;  // or -1 for the hat
        Uint8 hat;
        const char* fires;
    } cases[] = {
        {0, 0, "5"}, {1, 0, "6"}, {2, 0, ""}, {3, 0, "7"}, {4, 0, "8"},
        {-1, SDL_HAT_UP, "1"}, {-1, SDL_HAT_DOWN, "2"}, {-1, SDL_HAT_LEFT, "3"}, {-1, SDL_HAT_RIGHT, "4"},
    };
    EXPECT_EQ(Frame(), "");
    for (const auto& c : cases) {
        if (c.button >= 0) {
            Button(c.button, true);
            Button(c.button, false);
        } else {
            Hat(c.hat);
            Hat(SDL_HAT_CENTERED);
        }
        EXPECT_EQ(Frame(), c.fires) << "button " << c.button << ", hat " << int{c.hat};
        EXPECT_EQ(Frame(), "") << "the next frame, button " << c.button << ", hat " << int{c.hat};
    }
}

TEST_F(DesktopDriver, AControlHeldAcrossFramesRepeats) {
    PlugJoypad();
    if (HasFatalFailure()) return;
    // Button 1 (decide) and the hat's down, held together for 40 frames.
    Button(0, true);
    Hat(SDL_HAT_DOWN);
    std::string decide, down;
    for (int frame = 1; frame <= 40; ++frame) {
        const std::string fired = Frame();
        if (fired.find('5') != std::string::npos) decide += std::to_string(frame) + " ";
        if (fired.find('2') != std::string::npos) down += std::to_string(frame) + " ";
    }
    EXPECT_EQ(decide, "1 17 33 ");
    EXPECT_EQ(down, "1 13 25 37 ");
    Button(0, false);
    Hat(SDL_HAT_CENTERED);
    EXPECT_EQ(Frame(), "");
    // Let go for a frame, the next press fires at once.
    Button(0, true);
    EXPECT_EQ(Frame(), "5");
    Button(0, false);
}

TEST_F(DesktopDriver, ATapOfEscapeEndsTheGame) {
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 0);
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Frame(), "");  // Escape is no pad key
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 1);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 0) << "the next frame";
}

}  // namespace
