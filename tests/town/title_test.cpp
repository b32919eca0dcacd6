// The title: the intro holds the keys back, the menu, the load list and its summaries.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "screen_probe.h"
#include "town/town_fixture.h"

namespace {

class TitleTest : public TownFixture {
protected:
    int Title(std::initializer_list<int> codes = {}) {
        Keys(codes);
        return g->title->Update();
    }
    void RunIntro() {
        while (g->title->introFrame < 240) Title();
    }
    // Writes a slot's party file with a summary (leader, level, floor, battles, seconds).
    void WriteSlot(int slot, int leader, int level, int floor, int battles, int seconds) {
        unsigned char a[PARTY_FILE_SIZE] = {};
        a[66] = 0;
        a[67] = static_cast<unsigned char>(floor);
        a[68] = static_cast<unsigned char>(leader >> 8);
        a[69] = static_cast<unsigned char>(leader);
        a[70] = static_cast<unsigned char>(level >> 8);
        a[71] = static_cast<unsigned char>(level);
        for (int i = 0; i < 4; ++i) {
            a[72 + i] = static_cast<unsigned char>(battles >> (24 - 8 * i));
            a[76 + i] = static_cast<unsigned char>(seconds >> (24 - 8 * i));
        }
        std::ofstream out(std::filesystem::path(folder.Path()) / "save" / ("save" + std::to_string(slot)) /
                              "A00.ngd",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(a), sizeof a);
    }
};

TEST_F(TitleTest, NoKeyActsBeforeTheIntroHasRun) {
    for (int frame = 1; frame < 240; ++frame) {
        const int r = frame % 2 ? Title({KEY_DECIDE, KEY_DOWN}) : Title({KEY_CANCEL, KEY_UP});
        ASSERT_EQ(r, 0) << frame;
        ASSERT_EQ(g->title->stage, TITLE_MENU) << frame;
        ASSERT_EQ(g->title->menuCursor, 0) << frame;
    }
    EXPECT_EQ(g->title->introFrame, 239);
    Title({KEY_DOWN});  // frame 240: the menu takes keys
    EXPECT_EQ(g->title->introFrame, 240);
    EXPECT_EQ(g->title->menuCursor, 1);
    Title({KEY_DOWN});
    Title({KEY_DOWN});
    EXPECT_EQ(g->title->menuCursor, 0);  // wraps from QUIT to NEW GAME
    Title({KEY_UP});
    EXPECT_EQ(g->title->menuCursor, 2);
}

TEST_F(TitleTest, CancelOnlyMovesToQuitAndDecideOnQuitEndsAtOnce) {
    RunIntro();
    EXPECT_EQ(Title({KEY_CANCEL}), 0);
    EXPECT_EQ(g->title->menuCursor, 2);
    EXPECT_EQ(Title({KEY_DECIDE}), 1);
}

TEST_F(TitleTest, NewGameStartsOnTheSixtiethFadeFrameWithTheNewGameData) {
    RunIntro();
    g->party->skillPts = 999;
    Title({KEY_DECIDE});
    EXPECT_EQ(g->title->stage, TITLE_NEW_GAME);
    for (int i = 1; i < 60; ++i) {
        Title();
        ASSERT_EQ(g->system->gameMode, GAME_MODE_TITLE) << i;
    }
    Title();
    EXPECT_EQ(g->system->gameMode, GAME_MODE_PLAY);
    EXPECT_EQ(g->party->skillPts, 0);
    EXPECT_EQ(g->eventList->state[0], EVENT_ARMED);
}

TEST_F(TitleTest, AnEmptySlotIsRefusedWithTheErrorSound) {
    WriteSlot(2, 1, 7, 3, 12, 3725);
    RunIntro();
    Title({KEY_DOWN});
    Title({KEY_DECIDE});
    ASSERT_EQ(g->title->stage, TITLE_LOAD_LIST);
    kit::ClearSoundLog();
    Title({KEY_DECIDE});  // slot 1 is empty
    EXPECT_TRUE(Started(g->system->errorSound));
    EXPECT_EQ(g->title->loadChosen, 0);
    EXPECT_EQ(g->title->stage, TITLE_LOAD_LIST);
    Title({KEY_DOWN});
    Title({KEY_DECIDE});  // slot 2 holds a game
    EXPECT_EQ(g->title->loadChosen, 1);
}

TEST_F(TitleTest, AListThatCouldReadNothingCountsEverySlotEmpty) {
    // Another copy of the game holds the save folder's lock when the list first opens: the
    // list knows no summary, and slot 2's game is refused like an empty slot.
    WriteSlot(2, 1, 7, 3, 12, 3725);
    const std::filesystem::path lock = std::filesystem::path(folder.Path()) / "save" / ".lock";
    const int other = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    SetSlotLockWaitForTests(20);
    RunIntro();
    Title({KEY_DOWN});
    Title({KEY_DECIDE});
    ASSERT_EQ(g->title->stage, TITLE_LOAD_LIST);
    testing::internal::CaptureStderr();
    Title({KEY_DOWN});  // the list reads, and is refused
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another copy of the game"), std::string::npos) << said;
    EXPECT_EQ(g->title->slots.known, 0);
    EXPECT_EQ(g->title->loadCursor, 1);
    kit::ClearSoundLog();
    Title({KEY_DECIDE});
    EXPECT_TRUE(Started(g->system->errorSound));
    EXPECT_EQ(g->title->loadChosen, 0);
    SetSlotLockWaitForTests(-1);
    ::close(other);
}

TEST_F(TitleTest, TheSummariesAreReadOnceAndTheCursorGoesBackToSlotOne) {
    WriteSlot(2, 1, 7, 3, 12, 3725);
    RunIntro();
    Title({KEY_DOWN});
    Title({KEY_DECIDE});
    Title();
    EXPECT_EQ(g->title->slots.leader[0], EMPTY_SLOT_LEADER);
    EXPECT_EQ(g->title->slots.leader[1], 1);
    EXPECT_EQ(g->title->slots.level[1], 7);
    EXPECT_EQ(g->title->slots.floor[1], 3);
    EXPECT_EQ(g->title->slots.battles[1], 12);
    EXPECT_EQ(g->title->slots.seconds[1], 3725);
    Title({KEY_DOWN});
    Title({KEY_CANCEL});
    EXPECT_EQ(g->title->stage, TITLE_MENU);
    EXPECT_EQ(g->title->loadCursor, 0);

    WriteSlot(2, 3, 9, 4, 1, 1);  // not read again while the title runs
    Title({KEY_DECIDE});
    Title();
    EXPECT_EQ(g->title->slots.leader[1], 1);
    EXPECT_EQ(g->title->slots.level[1], 7);
}

TEST_F(TitleTest, LoadingASlotStartsTheGameSixtyFramesAfterTheChoice) {
    // A real save of a changed party into slot 3.
    g->party->skillPts = 321;
    g->eventList->state[203] = EVENT_DONE;
    ASSERT_EQ(g->party->Save(3), 1);
    ASSERT_EQ(g->eventList->SaveState(3), 1);
    g->party->Load(0);
    g->eventList->LoadState(0);

    RunIntro();
    Title({KEY_DOWN});
    Title({KEY_DECIDE});
    Title({KEY_UP});  // slot 3
    Title({KEY_DECIDE});
    ASSERT_EQ(g->title->loadChosen, 1);
    for (int i = 1; i < 60; ++i) {
        Title({KEY_CANCEL});  // keys no longer act
        ASSERT_EQ(g->system->gameMode, GAME_MODE_TITLE);
    }
    Title();
    EXPECT_EQ(g->system->gameMode, GAME_MODE_PLAY);
    EXPECT_EQ(g->party->skillPts, 321);
    EXPECT_EQ(g->eventList->state[203], EVENT_DONE);
}

}  // namespace

namespace {

using namespace screen_probe;

// The title read from the screen: the logo's fade, the white flash over the picture, the
// three black lines and the menu entries sliding to rest.
class TitleScreen : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        kit::SetRasterizer(true);
        g->title->logo = Solid(100, 40, kLogo);
        g->title->titleBack = Solid(640, 480, kPicture);
        g->system->whiteScreen = Solid(640, 480, 0xFFFFFF);
        g->system->blackScreen = Solid(640, 480, 0x000000);
    }
    // The title's frame f drawn on a cleared screen.
    void DrawFrame(int f) {
        ClearDrawTarget();
        g->title->introFrame = f - 1;
        Title();
    }
    static constexpr uint32_t kLogo = 0xE08020, kPicture = 0x202060;
};

}  // namespace

TEST_F(TitleScreen, TheIntroFrameByFrame) {
    const Probe probes[] = {
        {10, 410, 420, Mix(kLogo, 0, 100)},  {30, 410, 420, kLogo},      {70, 499, 449, kLogo},
        {80, 410, 420, Mix(kLogo, 0, 155)},  {96, 410, 420, 0},          {119, 410, 420, 0},
        {120, 10, 10, 0xFFFFFF},             {150, 10, 10, Mix(0xFFFFFF, kPicture, 165)},
        {205, 10, 10, kPicture},             {120, 410, 420, 0xFFFFFF},  // the logo is gone
        // The lines grow 16 pixels a frame from 180, 190 and 200 (seen once the flash is gone).
        {205, 250, 334, 0},                  {205, 230, 334, kPicture},  // 400 long
        {205, 410, 352, 0},                  {205, 390, 352, kPicture},  // 240 long
        {205, 570, 376, 0},                  {205, 550, 376, kPicture},  // 80 long
        {240, 1, 334, 0},                    {240, 1, 352, 0},           {240, 1, 376, 0},
    };
    for (const Probe& p : probes) {
        DrawFrame(p.state);
        ExpectPixel(p, "frame");
    }
}

// At rest the entries start at x 430, 410 and 390; the cursor's entry is white, the others
// drawn at opacity 80. At frame 220 they are still 20 pixels short and fade in at 40.
TEST_F(TitleScreen, TheMenuEntriesSlideToRest) {
    g->title->menuCursor = 1;
    const struct {
        int frame, entry, left, top;
        uint32_t peakRed;  // the brightest red of the entry's text
    } cases[] = {
        {240, 0, 430, 318, Mix(0xFF, 0x20, 80)}, {240, 1, 410, 337, 0xFF}, {240, 2, 390, 360, Mix(0xFF, 0x20, 80)},
        {220, 0, 410, 318, Mix(0xFF, 0x20, 40)}, {220, 1, 390, 337, 0xFF},
    };
    for (const auto& c : cases) {
        DrawFrame(c.frame);
        SCOPED_TRACE("frame " + std::to_string(c.frame) + ", entry " + std::to_string(c.entry));
        int left = -1, peak = 0;
        for (int x = c.left - 20; x < c.left + 120; ++x)
            for (int y = c.top; y < c.top + 14; ++y) {
                const int red = static_cast<int>(At(x, y) >> 16);
                if (red > 0x28 && left < 0) left = x;
                peak = std::max(peak, red);
            }
        EXPECT_GE(left, c.left);
        EXPECT_LE(left, c.left + 4);
        EXPECT_NEAR(peak, static_cast<int>(c.peakRed), 2);
    }
}
