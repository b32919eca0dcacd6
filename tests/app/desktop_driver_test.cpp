// The desktop driver on SDL's invisible video driver: key presses are latched, so a tap
// that goes down and up between two frames is still read once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop.h"

namespace {

class DesktopDriver : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        driver = kit::CreateDesktopDriver();
        ASSERT_EQ(driver->Open("test", true), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (driver) driver->Close();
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
    std::unique_ptr<kit::Driver> driver;
};

TEST_F(DesktopDriver, ATapBetweenTwoFramesReadsAsHeldForOneFrame) {
    const struct {
        SDL_Scancode code;
        int pad;
    } cases[] = {{SDL_SCANCODE_Z, PAD_BUTTON1}, {SDL_SCANCODE_X, PAD_BUTTON2}, {SDL_SCANCODE_A, PAD_BUTTON4},
                 {SDL_SCANCODE_UP, PAD_UP},     {SDL_SCANCODE_KP_8, PAD_UP},   {SDL_SCANCODE_KP_2, PAD_DOWN},
                 {SDL_SCANCODE_LEFT, PAD_LEFT}, {SDL_SCANCODE_KP_6, PAD_RIGHT}, {SDL_SCANCODE_Q, 0}};
    for (const auto& c : cases) {
        Key(SDL_KEYDOWN, c.code);
        Key(SDL_KEYUP, c.code);
        ASSERT_EQ(driver->ProcessMessages(), 0);
        EXPECT_EQ(driver->PadState(), c.pad) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(driver->PadState(), 0) << "the next frame, " << SDL_GetScancodeName(c.code);
    }
    // Two taps between the same two frames read together.
    Key(SDL_KEYDOWN, SDL_SCANCODE_Z);
    Key(SDL_KEYUP, SDL_SCANCODE_Z);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    driver->ProcessMessages();
    EXPECT_EQ(driver->PadState(), PAD_BUTTON1 | PAD_RIGHT);
}

TEST_F(DesktopDriver, ATapOfEscapeEndsTheGame) {
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 0);
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    driver->ProcessMessages();
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 1);
    EXPECT_EQ(driver->KeyDown(SCANCODE_ESCAPE), 0);
    EXPECT_EQ(driver->PadState(), 0);  // Escape is no pad key
}

}  // namespace
