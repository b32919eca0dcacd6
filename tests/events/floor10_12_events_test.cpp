// The switch-and-barrier puzzle of floors 10 to 12 run frame by frame: every barrier tile
// over the switch values, the push back onto the arrival cell, the colour switches and the
// master switch, the fail-safe lock consoles with the locked door and their console screen,
// and the arrival on floor 10 with what it arms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "events/event_table.h"
#include "platform/kit_internal.h"

namespace {

class Floors10to12Test : public ::testing::Test {
protected:
    void SetUp() override {
        // A game folder of the test's own, without maps, for the floors the stairs enter.
        root = std::filesystem::temp_directory_path() / ("quarrowen_f10_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "save" / "data");
        SetRootDirectory(root.string());
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
        for (int k = 0; k < 5; ++k) rig.party.formation[k] = k;
    }
    void TearDown() override {
        SetRootDirectory(".");
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    // Starts `id` on its own cell, as if the party had stepped there from (fromX, fromY).
    void StartOnCell(int id, int fromX, int fromY) {
        const EventTableRow* row = nullptr;
        for (const EventTableRow& r : kEventTable)
            if (r.id == id) row = &r;
        ASSERT_NE(row, nullptr) << id;
        rig.dungeon.floor = row->location / 10000;
        rig.dungeon.x = row->location / 100 % 100;
        rig.dungeon.y = row->location % 100;
        rig.dungeon.fromX = fromX;
        rig.dungeon.fromY = fromY;
        rig.list.state[id] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(id)) << id;
    }
    int CellX(int id) const { return Location(id) / 100 % 100; }
    int CellY(int id) const { return Location(id) % 100; }
    static int Location(int id) {
        for (const EventTableRow& r : kEventTable)
            if (r.id == id) return r.location;
        return 0;
    }
    // Frames until the event ends (keys as given on every frame).
    int RunOut(bool z = false, bool x = false, int limit = 3000) {
        int frames = 0;
        while (rig.list.current && frames < limit) {
            rig.Frame(z, x);
            ++frames;
        }
        EXPECT_EQ(rig.list.current, nullptr);
        return frames;
    }
    EventRig rig;
};

// The barrier tiles, found by their symbols: 7/8 red, 9/10 green, 11/12 blue; the lower
// kind of each pair passes at 1, the higher at 0. (Floor 9's star gates share kind 11.)
struct Barrier {
    int id, channel, passAt;
};
std::vector<Barrier> Barriers() {
    std::vector<Barrier> out;
    for (const EventTableRow& r : kEventTable) {
        if (r.id < 1000 || r.id >= 1300 || r.symbol < SYMBOL_RED_ON || r.symbol > SYMBOL_BLUE_OFF) continue;
        const int k = r.symbol - SYMBOL_RED_ON;
        out.push_back({r.id, SWITCH_RED + k / 2, k % 2 == 0 ? 1 : 0});
    }
    return out;
}

}  // namespace

TEST_F(Floors10to12Test, EveryBarrierPassesExactlyAtItsOwnSwitchValue) {
    const std::vector<Barrier> tiles = Barriers();
    ASSERT_EQ(tiles.size(), 24u);
    for (const Barrier& b : tiles) {
        // 2 is no value the switches are given; it lets no tile pass.
        for (const int value : {0, 1, 2}) {
            rig.list.state[b.channel] = value;
            const int fromX = CellX(b.id) == 49 ? 48 : CellX(b.id) + 1;
            StartOnCell(b.id, fromX, CellY(b.id));
            const bool passes = value == b.passAt;
            const int frames = RunOut();
            EXPECT_EQ(frames, passes ? 1 : 82) << b.id << " at " << value;
            EXPECT_EQ(rig.dungeon.x, passes ? CellX(b.id) : fromX) << b.id << " at " << value;
            EXPECT_EQ(rig.dungeon.y, CellY(b.id)) << b.id;
            EXPECT_EQ(rig.list.state[b.id], EVENT_ARMED) << b.id;
            EXPECT_EQ(rig.list.state[b.channel], value) << b.id;
        }
    }
}

TEST_F(Floors10to12Test, BlockedPartyGoesBackToItsArrivalCellWhateverItFaces) {
    // The party stepped north onto 1008 (26, 40) from (26, 41), and a key on the starting
    // frame turned it west: the facing would push it east into (27, 40).
    rig.list.state[SWITCH_BLUE] = 1;
    rig.dungeon.facing = FACING_WEST;
    StartOnCell(1008, 26, 41);
    rig.dungeon.cellChecked = 1;
    EXPECT_EQ(rig.Idle(41), 41);  // the test frame and the rising flash
    EXPECT_EQ(rig.dungeon.y, 40);
    rig.Idle(1);  // the push at full white
    EXPECT_EQ(rig.dungeon.x, 26);
    EXPECT_EQ(rig.dungeon.y, 41);
    EXPECT_EQ(rig.dungeon.observedMap[41][26], 1);
    RunOut();
    EXPECT_EQ(rig.dungeon.facing, FACING_WEST);
    EXPECT_EQ(rig.dungeon.cellChecked, 1);  // the cell behind is tested on the next arrival
    // An arrival cell recorded off the map never takes the party off it.
    StartOnCell(1015, 12, 50);
    RunOut();
    EXPECT_EQ(rig.dungeon.x, 12);
    EXPECT_EQ(rig.dungeon.y, 49);
}

TEST_F(Floors10to12Test, ColourSwitchFlipsOnZLeavesOnXAndShowsItsState) {
    struct Case {
        int id, channel;
    };
    for (const Case& c : {Case{1013, SWITCH_BLUE}, Case{1016, SWITCH_RED}, Case{1112, SWITCH_RED},
                          Case{1209, SWITCH_GREEN}, Case{1212, SWITCH_BLUE}, Case{1218, SWITCH_GREEN}}) {
        rig.list.state[c.channel] = 0;
        for (const int expected : {1, 0}) {  // pressed twice: back to the first value
            StartOnCell(c.id, 0, 0);
            ASSERT_TRUE(rig.PressUntilStep(20)) << c.id;
            rig.Frame();
            EXPECT_EQ(rig.Event()->step, expected == 1 ? 20 : 21) << c.id;  // the state page: OFF, or ON
            ASSERT_TRUE(rig.PressUntilStep(50));
            RunOut(true);
            EXPECT_EQ(rig.list.state[c.channel], expected) << c.id;
            EXPECT_EQ(rig.list.state[c.id], EVENT_ARMED) << c.id;
        }
        // X at the prompt: nothing changes.
        StartOnCell(c.id, 0, 0);
        ASSERT_TRUE(rig.PressUntilStep(50));
        rig.Frame(false, true);
        EXPECT_EQ(rig.Event()->step, 200);
        RunOut(true);
        EXPECT_EQ(rig.list.state[c.channel], 0) << c.id;
    }
}

TEST_F(Floors10to12Test, PromptPlatesTakeNoKeyWhileTheySlideIn) {
    StartOnCell(1013, 0, 0);
    ASSERT_TRUE(rig.PressUntilStep(40));
    for (int i = 0; i < 4; ++i) rig.Frame(true, true);
    EXPECT_EQ(rig.Event()->step, 40);
    rig.Frame(true, true);  // the plates arrive
    EXPECT_EQ(rig.Event()->step, 50);
    rig.Frame(true, true);  // both keys: the first answer
    EXPECT_EQ(rig.Event()->step, 100);
    EXPECT_EQ(rig.Event()->counter, 4);
}

TEST_F(Floors10to12Test, MasterSwitchTurnsAllThreeOnWhateverTheyHeld) {
    for (const int before : {0, 1}) {
        rig.list.state[SWITCH_RED] = before;
        rig.list.state[SWITCH_GREEN] = 1 - before;
        rig.list.state[SWITCH_BLUE] = 0;
        StartOnCell(1229, 0, 0);
        RunOut(true);
        for (int sw : {SWITCH_RED, SWITCH_GREEN, SWITCH_BLUE}) EXPECT_EQ(rig.list.state[sw], 1) << sw;
        EXPECT_EQ(rig.list.state[1229], EVENT_ARMED);
    }
    // Declined: nothing changes.
    rig.list.state[SWITCH_RED] = 0;
    StartOnCell(1229, 0, 0);
    ASSERT_TRUE(rig.PressUntilStep(50));
    rig.Frame(false, true);
    RunOut(true);
    EXPECT_EQ(rig.list.state[SWITCH_RED], 0);
}

TEST_F(Floors10to12Test, ConsoleReleasesItsLockOnlyWhenItHasEnded) {
    StartOnCell(1017, 47, 16);
    EXPECT_EQ(rig.Idle(200), 200);  // wipes in, then waits for Z on the working screen
    EXPECT_EQ(rig.Event()->step, 20);
    rig.Frame(false, true);  // X does nothing
    EXPECT_EQ(rig.Event()->step, 20);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 30);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 40);
    EXPECT_EQ(rig.list.state[1017], EVENT_ARMED);
    EXPECT_EQ(RunOut(), 96);  // the wipe closes and opens again
    EXPECT_EQ(rig.list.state[1017], EVENT_DONE);
}

TEST_F(Floors10to12Test, DoorPutsThePartySouthUntilAllFourLocksAreReleased) {
    struct Case {
        int released;  // how many of the consoles (in lock order) are done
        bool opens;
    };
    for (const Case& c : {Case{0, false}, Case{3, false}, Case{4, true}}) {
        for (int i = 0; i < 4; ++i)
            rig.list.state[sets::kLockConsoles[i]] = i < c.released ? EVENT_DONE : EVENT_ARMED;
        StartOnCell(1221, 25, 21);
        ASSERT_TRUE(rig.PressUntilStep(30)) << c.released;
        EXPECT_EQ(rig.dungeon.x, 25);
        EXPECT_EQ(rig.dungeon.y, c.opens ? 20 : 21) << c.released;
        ASSERT_TRUE(rig.PressUntilStep(c.opens ? 300 : 100)) << c.released;
        EXPECT_EQ(rig.Event()->counter, 0);  // the first page slides in
        RunOut(true);
        EXPECT_EQ(rig.list.state[1221], c.opens ? EVENT_DONE : EVENT_ARMED) << c.released;
    }
}

// ---------------------------------------------------------------------------------------
// The console screen where the consoles and the door put it

namespace {

uint32_t Px(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x]; }
int WhiteIn(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += (Px(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return n;
}

}  // namespace

TEST_F(Floors10to12Test, ConsoleScreenShowsOverTheViewAndTheWipeClosesFromBothSides) {
    const std::vector<uint32_t> blue(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF0000C0u);
    const std::vector<uint32_t> black(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF000000u);
    const std::vector<uint32_t> green(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF00C000u);
    rig.system.wallPaper = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, green.data());
    rig.system.blackScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, black.data());
    StartOnCell(1121, 17, 31);
    rig.Event()->image[1] = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, blue.data());
    ASSERT_GT(rig.Event()->image[1], 0) << "the kit made no picture";
    ASSERT_TRUE(rig.PressUntilStep(20, 200));
    auto frame = [&](bool z) {
        ClearDrawTarget();
        rig.Frame(z);
        kit::FinishDrawing();
    };
    frame(false);
    EXPECT_EQ(Px(20, 120) & 0xFFFFFF, 0x0000C0u);  // the screen over the dungeon view
    const int lastLineWorking = WhiteIn(180, 220, 400, 238);
    const int stateWorking = WhiteIn(300, 80, 360, 98);
    frame(true);  // the lock is released on screen
    ASSERT_EQ(rig.Event()->step, 30);
    const int lastLineReleased = WhiteIn(180, 220, 400, 238);
    ASSERT_GT(lastLineReleased, 0) << "no text drawn: no font found (scripts/setup installs them)";
    EXPECT_EQ(lastLineWorking, 0);  // the working screen leaves the third line empty
    EXPECT_GT(stateWorking, 0);
    EXPECT_GT(WhiteIn(300, 80, 360, 98), 0);
    // The wipe closing over the screen: at counter 24 each half covers 240 pixels.
    frame(true);
    while (rig.Event()->counter < 24) frame(false);
    EXPECT_EQ(Px(100, 120) & 0xFFFFFF, 0u);
    EXPECT_EQ(Px(320, 120) & 0xFFFFFF, 0x0000C0u);
    EXPECT_EQ(Px(540, 120) & 0xFFFFFF, 0u);
}

// ---------------------------------------------------------------------------------------
// The arrival on floor 10

TEST_F(Floors10to12Test, ArrivalArmsFloorsTenToTwentyAndClearsTheAchievements) {
    rig.list.state[1036] = EVENT_LOCKED;   // armed by another event
    rig.list.state[1022] = EVENT_DONE;     // in the list: armed whatever it was
    rig.list.state[765] = EVENT_DONE;      // floor 7's chests: a found one stays found
    rig.list.state[766] = EVENT_LOCKED;
    rig.list.state[SWITCH_GREEN] = 1;
    for (int& a : rig.party.achievement) a = 1;
    rig.party.deepestFloor = 9;
    StartOnCell(1000, 23, 25);
    for (int i = 0; i < 179; ++i) rig.Frame(true);  // the title card takes no key
    EXPECT_EQ(rig.Event()->step, 0);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 10);
    ASSERT_TRUE(rig.PressUntilStep(40));
    rig.Idle(4);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 50);
    EXPECT_EQ(rig.Event()->counter, 4);  // page 50 continues page 40 without a slide
    RunOut(true);
    EXPECT_EQ(rig.list.state[1000], EVENT_DONE);
    int armed = 0;
    for (const EventTableRow& r : kEventTable) armed += r.id >= 1000 && rig.list.state[r.id] == EVENT_ARMED;
    EXPECT_EQ(armed, 353);
    EXPECT_EQ(rig.list.state[1022], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[1036], EVENT_LOCKED);
    EXPECT_EQ(rig.list.state[1001], EVENT_LOCKED);
    EXPECT_EQ(rig.list.state[SWITCH_GREEN], 1);
    EXPECT_EQ(rig.list.state[765], EVENT_DONE);
    EXPECT_EQ(rig.list.state[766], EVENT_ARMED);
    for (int a : rig.party.achievement) EXPECT_EQ(a, 0);
    EXPECT_EQ(rig.party.deepestFloor, 10);
    // A deeper floor already reached stays.
    rig.party.deepestFloor = 14;
    StartOnCell(1000, 23, 25);
    RunOut(true);
    EXPECT_EQ(rig.party.deepestFloor, 14);
}

TEST_F(Floors10to12Test, OnlyTheSistersOf1009RaiseTheDeepestFloor) {
    for (const int id : {1009, 1002}) {
        rig.party.deepestFloor = 10;
        StartOnCell(id, 0, 0);
        RunOut(true);
        EXPECT_EQ(rig.dungeon.floor, 11);
        EXPECT_EQ(rig.party.deepestFloor, id == 1009 ? 10 : 11) << id;
    }
}
