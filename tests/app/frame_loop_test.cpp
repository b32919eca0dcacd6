// The frame loop over scenes of the test's own, so that only the loop's rules are checked.
#include <gtest/gtest.h>

#include "app/frame_loop.h"
#include "platform/kit_internal.h"

namespace {

std::string g_ran;  // which scenes ran this frame, in order

// A scene the loop runs only when GetActive gives 1; Update appends the scene's name to g_ran, so
// the test sees which scenes ran and in what order.
struct FakeScene {
    const char* name;
    int active = 0;
    int GetActive() const { return active; }
    int Update() {
        g_ran += name;
        return 0;
    }
};

struct FakeTitle {
    int result = 0;
    int Update() {
        g_ran += "title";
        return result;
    }
};

// Update returns finished. The destructor increments *deleted, so a test can tell whether the loop
// deleted the event.
struct FakeEvent {
    virtual ~FakeEvent() { ++*deleted; }
    virtual int Update() {
        g_ran += "event";
        return finished;
    }
    int finished = 0;
    int* deleted = nullptr;
};

struct FakeEventList {
    int activeFlag = 0;
    FakeEvent* current = nullptr;
    // current is cleared before the delete, so the list never holds the freed pointer.
    void DeleteCurrent() {
        FakeEvent* e = current;
        current = nullptr;
        delete e;
    }
};

struct FakeSystem {
    int gameMode = GAME_MODE_PLAY;
};

struct FakeParty {
    int playFrames = 0;
    int playSeconds = 0;
};

// The fakes are held by value and reached through pointer members named like the game's parts, and
// RunOneFrame(g) uses those pointers.
struct FakeGame {
    CKeyInput keys{};
    FakeSystem sys;
    FakeTitle ttl;
    FakeParty pty;
    FakeScene btl{"battle"}, mnu{"menu"}, dgn{"dungeon"}, twn{"town"};
    FakeEventList evl;

    CKeyInput* keyInput = &keys;
    FakeSystem* system = &sys;
    FakeTitle* title = &ttl;
    FakeParty* party = &pty;
    FakeScene* battle = &btl;
    FakeScene* menu = &mnu;
    FakeScene* dungeon = &dgn;
    FakeScene* town = &twn;
    FakeEventList* eventList = &evl;
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<kit::HeadlessDriver>();
        driver = d.get();
        kit::SetDriver(std::move(d));
        InitPlatform();
        g.keys.Clear();
        g.evl.current = &event;  // owned by the test unless the loop deletes it
        event.deleted = &deleted;
        g_ran.clear();
    }
    void TearDown() override {
        ShutdownPlatform();
        kit::SetDriver(nullptr);
    }
    // g_ran is cleared first, so after the call it holds only what this frame ran.
    int Frame() {
        g_ran.clear();
        return RunOneFrame(g);
    }

    kit::HeadlessDriver* driver = nullptr;
    int deleted = 0;
    FakeGame g;
    FakeEvent event;
};

TEST_F(FrameLoopTest, RunsOnlyTheFirstActiveSceneInPriorityOrder) {
    const struct {
        int battle, menu, dungeon, town, event;
        const char* ran;
    } cases[] = {
        {1, 1, 1, 1, 1, "battle"}, {0, 1, 1, 1, 1, "menu"}, {0, 0, 1, 1, 1, "dungeon"},
        {0, 0, 0, 1, 1, "town"},   {0, 0, 0, 0, 1, "event"}, {0, 0, 0, 0, 0, ""},
        {2, 0, 0, 1, 0, "town"},   // a flag runs its scene only when it is exactly 1
        {0, 0, 0, 0, 2, ""},
    };
    for (const auto& c : cases) {
        g.btl.active = c.battle;
        g.mnu.active = c.menu;
        g.dgn.active = c.dungeon;
        g.twn.active = c.town;
        g.evl.activeFlag = c.event;
        // Each case still gives FRAME_NEXT. Because event.finished stays 0, the event is never
        // deleted, as checked below.
        EXPECT_EQ(Frame(), FRAME_NEXT);
        EXPECT_EQ(g_ran, c.ran);
    }
    EXPECT_EQ(deleted, 0);
}

TEST_F(FrameLoopTest, SixtyPlayFramesMakeOneSecondAlsoWhenNothingRuns) {
    g.pty.playSeconds = 7;
    // playFrames counts up to 59 and playSeconds stays at 7. The 60th frame then resets playFrames
    // to 0 and adds one second.
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_EQ(g.pty.playFrames, 59);
    EXPECT_EQ(g.pty.playSeconds, 7);
    Frame();
    EXPECT_EQ(g.pty.playFrames, 0);
    EXPECT_EQ(g.pty.playSeconds, 8);
    EXPECT_EQ(driver->frame, 60);  // every frame presented
}

TEST_F(FrameLoopTest, TitleFramesRunTheTitleAndCountNoPlayTime) {
    g.sys.gameMode = GAME_MODE_TITLE;
    g.twn.active = 1;
    EXPECT_EQ(Frame(), FRAME_NEXT);
    EXPECT_EQ(g_ran, "title");
    EXPECT_EQ(g.pty.playFrames, 0);
    g.sys.gameMode = 5;  // neither mode: nothing runs, the frame is still shown
    EXPECT_EQ(Frame(), FRAME_NEXT);
    EXPECT_EQ(g_ran, "");
    EXPECT_EQ(g.pty.playFrames, 0);
    EXPECT_EQ(driver->frame, 2);
}

TEST_F(FrameLoopTest, QuitLeavesWithoutPresentingTheFrame) {
    g.sys.gameMode = GAME_MODE_TITLE;
    Frame();
    g.ttl.result = 1;
    // The title's nonzero result quits, and the frame count stays at 1 because the quitting frame
    // is not presented.
    EXPECT_EQ(Frame(), FRAME_QUIT);
    EXPECT_EQ(driver->frame, 1);
}

TEST_F(FrameLoopTest, EscapeOrAClosedWindowEndsAfterPresenting) {
    // Each entry is the Escape answer for one frame, so the third frame ends.
    driver->escape = {false, false, true};
    EXPECT_EQ(Frame(), FRAME_NEXT);
    EXPECT_EQ(Frame(), FRAME_NEXT);
    EXPECT_EQ(Frame(), FRAME_END);
    EXPECT_EQ(driver->frame, 3);
    // Play time counts every presented frame, the ending one included.
    EXPECT_EQ(g.pty.playFrames, 3);

    driver->escape.clear();
    // With Escape cleared, the closed window alone also ends the loop after presenting.
    driver->closed = true;
    EXPECT_EQ(Frame(), FRAME_END);
    EXPECT_EQ(driver->frame, 4);
}

TEST_F(FrameLoopTest, AFinishedEventIsDeletedAndNotCalledAgain) {
    // The event is allocated on the heap because the loop deletes it once Update returns 1.
    auto* running = new FakeEvent;
    running->deleted = &deleted;
    running->finished = 1;
    g.evl.current = running;
    g.evl.activeFlag = 1;
    Frame();
    EXPECT_EQ(g_ran, "event");
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(g.evl.current, nullptr);
    Frame();  // the flag left set by mistake calls nothing
    EXPECT_EQ(g_ran, "");
}

TEST_F(FrameLoopTest, KeysAreReadBeforeTheScenes) {
    // PAD_BUTTON1 is held on the driver, and the loop has to read it into the keys before any
    // scene could act.
    driver->pads = {PAD_BUTTON1};
    Frame();
    EXPECT_EQ(g.keys.IsPressed(KEY_DECIDE), 1);
}

}  // namespace
