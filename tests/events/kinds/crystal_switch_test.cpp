// The crystal switches of floor 13: the first answer toggles the crystal's story switch
// between 0 and 1 and two visits give the value back, the second answer leaves it, a
// foreign value stays; the state page says which (four lines unpowered, three powered, none
// for a foreign value); the answer plates slide in from the right under the held page.
#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "events/floor_events_fixture.h"
#include "events/event_steps.h"
#include "screen_probe.h"

namespace {

using CrystalSwitchTest = FloorEventsTest;

struct Crystal {
    int id, x, y;
};
const Crystal kCrystals[] = {{1304, 30, 20}, {1305, 31, 25}, {1306, 30, 30}, {1307, 25, 31},
                             {1308, 20, 30}, {1309, 19, 25}, {1310, 20, 20}};

// White text pixels in a line's band of the balloon (the speaker on the right: x 128).
int WhiteInLine(int line) {
    int n = 0;
    for (int y = 230 + 17 * line; y < 230 + 17 * line + 16; ++y)
        for (int x = 128; x < 330; ++x) n += screen_probe::At(x, y) == 0xFFFFFFu;
    return n;
}

}  // namespace

TEST_F(CrystalSwitchTest, FirstAnswerTogglesSecondLeavesAndAForeignValueStays) {
    struct Case {
        int before;
        bool press;  // the first answer (Z at the plates), else the second (X)
        int after;
    };
    const Case cases[] = {
        {0, true, 1}, {1, true, 0},    // a toggle; the second visit of each row gives it back
        {0, false, 0}, {1, false, 1},  // left as it was
        {2, true, 2},                  // only a foreign state file holds 2: it stays
    };
    for (const Crystal& c : kCrystals) {
        const int sw = CRYSTAL_FIRST + (c.id - 1304);
        for (const Case& k : cases) {
            rig.list.state[sw] = k.before;
            StartOn(13, c.id, c.x, c.y);
            ASSERT_TRUE(rig.PressUntilStep(50)) << c.id;
            rig.Frame(k.press, !k.press);
            EXPECT_EQ(rig.Event()->step, k.press ? 100 : 200) << c.id;
            EXPECT_EQ(rig.Event()->counter, 4);  // the answer's page stands still
            PlayOut();
            EXPECT_EQ(rig.list.state[sw], k.after) << c.id << " from " << k.before;
            EXPECT_EQ(rig.list.state[c.id], EVENT_ARMED) << c.id;
            for (const Crystal& other : kCrystals) {
                if (other.id == c.id) continue;
                EXPECT_EQ(rig.list.state[CRYSTAL_FIRST + (other.id - 1304)], 0) << other.id;
            }
        }
        rig.list.state[sw] = 0;
    }
}

TEST_F(CrystalSwitchTest, StatePageHasFourLinesUnpoweredThreePoweredNoneForAForeignValue) {
    struct Case {
        int value;
        int lines;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 3}, Case{2, 0}}) {
        rig.list.state[CRYSTAL_FIRST + 2] = c.value;
        StartOn(13, 1306, 30, 30);
        ASSERT_TRUE(rig.PressUntilStep(10));
        rig.Idle(4);
        rig.Frame(true);
        ASSERT_EQ(rig.Event()->step, 20);
        EXPECT_EQ(rig.Event()->counter, 4);  // continues page 10 without a slide
        ClearDrawTarget();
        rig.Frame();
        kit::FinishDrawing();
        if (c.lines > 0) {
            ASSERT_GT(WhiteInLine(0), 0) << "no text drawn: no font found (scripts/setup installs them)";
        }
        for (int line = 0; line < ev::TALK_LINES; ++line)
            EXPECT_EQ(WhiteInLine(line) > 0, line < c.lines) << "value " << c.value << " line " << line;
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 30) << c.value;
        rig.list.DeleteCurrent();
    }
}

TEST_F(CrystalSwitchTest, PlatesSlideInFromTheRightAndTakeNoKeyUntilTheyStand) {
    StartOn(13, 1304, 30, 20);
    const int plate = screen_probe::Solid(20, 4, 0xFF0000u);
    ASSERT_GT(plate, 0) << "the kit made no picture";
    rig.system.lChoices = plate;
    ASSERT_TRUE(rig.PressUntilStep(40));
    for (int c = 1; c <= 5; ++c) {
        ClearDrawTarget();
        rig.Frame(true, true);  // no key while they slide
        kit::FinishDrawing();
        const int x = 620 - 40 * c;
        EXPECT_EQ(screen_probe::At(x, 301), 0xFF0000u) << c;
        EXPECT_EQ(screen_probe::At(x, 325), 0xFF0000u) << c;
        EXPECT_NE(screen_probe::At(x + 20, 301), 0xFF0000u) << c;
        EXPECT_EQ(rig.Event()->step, c < 5 ? 40 : 50) << c;
    }
    // At rest at x 420 while the answer is awaited.
    ClearDrawTarget();
    rig.Frame();
    kit::FinishDrawing();
    EXPECT_EQ(screen_probe::At(420, 301), 0xFF0000u);
    EXPECT_EQ(screen_probe::At(420, 325), 0xFF0000u);
    rig.list.DeleteCurrent();
    rig.system.lChoices = 0;
    ReleaseImage(plate, 0);
}
