// The step helpers and the event kinds, frame by frame, on small scripts of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "events/event_rig.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;

namespace {

// A script: two pages of one run, a page with other portraits, a kept page into a step of
// its own, and the end.
const TalkPage kPages[] = {
    {0, 1, 2, L, {"a"}},
    {1, 1, 2, L, {"b"}},                       // same portraits and speaker: continued from 0
    {2, 1, 2, R, {"c"}},                       // other speaker: slides in
    {3, 1, 2, R, {"d"}, ev::PAGE_RESET},       // would be continued; reset asked for
    {4, 1, 2, R, {"e"}},
    {5, 2, 1, L, {"f"}, ev::PAGE_KEEP},        // into step 6, not a page
    {7, 2, 1, L, {"g"}, 0, 20},                // jump
    {20, 2, 1, L, {"h"}, ev::PAGE_END},
    {30, 2, 1, L, {"i"}, ev::PAGE_OWN},
};
const ev::PageTable kTable = ev::Table("test", kPages);

class PageEvent : public CEvent {
public:
    explicit PageEvent(CEventList* owner) : CEvent(owner) {}
    int last = ev::PAGE_WAITING;
    int Update() override {
        last = ev::ShowPage(*this, kTable);
        return 0;
    }
};

class StepsTest : public ::testing::Test {
protected:
    EventRig rig;
    void Use(CEvent* e) {
        rig.list.DeleteCurrent();
        rig.list.current = e;
        rig.list.activeFlag = 1;
    }
};

}  // namespace

TEST_F(StepsTest, TalkPagesSlideInAndTurnByTheRunRule) {
    auto* e = new PageEvent(&rig.list);
    Use(e);
    // The first frame draws one step into the slide; the counter stops at 4.
    for (int want : {1, 2, 3, 4, 4}) {
        rig.Frame();
        EXPECT_EQ(e->counter, want);
        EXPECT_EQ(e->last, ev::PAGE_WAITING);
    }
    struct Case {
        int from, to, counterAfter;
    };
    // Z on a settled page (counter 4): continued pages keep 4, the others start at 0.
    const Case cases[] = {{0, 1, 4}, {1, 2, 0}, {2, 3, 4}, {3, 4, 0}, {4, 5, 0}, {5, 6, 4}};
    for (const Case& c : cases) {
        e->step = c.from;
        e->counter = 4;
        rig.Frame(true);
        EXPECT_EQ(e->last, ev::PAGE_TURNED) << c.from;
        EXPECT_EQ(e->step, c.to) << c.from;
        EXPECT_EQ(e->counter, c.counterAfter) << c.from;
    }
    // A continued page shows no slide: its first frame already stands at 4.
    e->step = 0;
    e->counter = 4;
    rig.Frame(true);
    rig.Frame();
    EXPECT_EQ(e->step, 1);
    EXPECT_EQ(e->counter, 4);
    // The key is read also while the portraits slide: a press on the first frame turns.
    e->step = 1;
    e->counter = 0;
    rig.Frame(true);
    EXPECT_EQ(e->step, 2);
    // A jump, the ending page (the step stays), a step without a page, and an own page.
    e->step = 7;
    rig.Frame(true);
    EXPECT_EQ(e->step, 20);
    rig.Frame(true);
    EXPECT_EQ(e->last, ev::PAGE_ENDING);
    EXPECT_EQ(e->step, 20);
    for (int step : {6, 30}) {
        e->step = step;
        e->counter = 0;
        rig.Frame(true);
        EXPECT_EQ(e->last, ev::PAGE_NONE) << step;
        EXPECT_EQ(e->counter, 0) << step;
    }
}

TEST_F(StepsTest, StepsWithALimitIgnoreKeysBeforeIt) {
    // Each helper is pressed on every frame; it may take the key only on its limit frame.
    struct Case {
        const char* what;
        int limit;
        int (*step)(CEvent&);
    };
    static const TalkPage page = {0, 1, 2, R, {"x"}};
    const Case cases[] = {
        {"exit slide", 12, [](CEvent& e) { return ev::ExitSlideStep(e, page); }},
        {"recruit notice", 120, [](CEvent& e) { return ev::RecruitNoticeStep(e, page, "x", 120); }},
        {"short notice", 30, [](CEvent& e) { return ev::RecruitNoticeStep(e, page, "x", 30); }},
    };
    for (const Case& c : cases) {
        CEvent e(&rig.list);
        int taken = 0, frame = 0;
        rig.keys.key[KEY_DECIDE - 1].fired = 1;
        while (!taken && frame < 500) {
            ++frame;
            taken = c.step(e);
        }
        rig.keys.key[KEY_DECIDE - 1].fired = 0;
        EXPECT_EQ(frame, c.limit) << c.what;
        // Without a key nothing is taken at the limit either.
        EXPECT_EQ(c.step(e), 0) << c.what;
    }
}

TEST_F(StepsTest, QuestionAndPlates) {
    CEvent e(&rig.list);
    // The plates slide 8 frames; the keys count from the first frame, Z before X.
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_NONE);
    EXPECT_EQ(e.counter, 1);
    rig.keys.key[KEY_CANCEL - 1].fired = 1;
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_SECOND);
    rig.keys.key[KEY_DECIDE - 1].fired = 1;
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_FIRST);
    for (int i = 0; i < 20; ++i) ev::QuestionStep(e, "q", "a", "b");
    EXPECT_EQ(e.counter, 8);
}

TEST_F(StepsTest, WaitsAndTheBattleHandOver) {
    CEvent e(&rig.list);
    // A 40-frame wait moves on on its 40th frame with the counter reset.
    int frames = 0;
    while (!ev::VictoryPauseStep(e, 9)) ++frames;
    EXPECT_EQ(frames + 1, 40);
    EXPECT_EQ(e.step, 9);
    EXPECT_EQ(e.counter, 0);

    // The battle page confirmed at counter c hands over after 60 - c frames.
    for (int c : {4, 1}) {
        e.step = 10;
        e.counter = c;
        rig.list.activeFlag = 1;
        rig.battle.activeFlag = 0;
        rig.battle.eventBgm = 0;
        rig.system.transitionMode = TRANSITION_NONE;
        ev::StartEventBattle(e, assets::BGM_MIDBOSS_BATTLE, 1, 11);
        EXPECT_EQ(e.step, 11);
        EXPECT_EQ(e.counter, c);
        EXPECT_EQ(rig.battle.encounterGroup, 1);
        EXPECT_EQ(rig.system.transitionMode, TRANSITION_BATTLE);
        EXPECT_NE(rig.battle.eventBgm, 0);
        int wait = 0;
        while (!ev::BattleHandOverStep(e, 12)) {
            ++wait;
            EXPECT_EQ(rig.battle.activeFlag, 0);
        }
        EXPECT_EQ(wait + 1, 60 - c);
        EXPECT_EQ(rig.battle.activeFlag, 1);
        EXPECT_EQ(rig.list.activeFlag, 0);
        EXPECT_EQ(e.step, 12);
        EXPECT_EQ(e.counter, 0);
        ReleaseSound(rig.battle.eventBgm);
    }
}

TEST_F(StepsTest, TheBaseEventSetArmsOnlyLockedIds) {
    std::vector<int> ids(ev::kBaseEventSet, ev::kBaseEventSet + ev::BASE_EVENT_SET_SIZE);
    EXPECT_EQ(ids.front(), 111);
    EXPECT_EQ(ids.back(), 1001);
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]);
    // Per floor: 13, 16, 19, 17, 21, 17, 71, 9, 14, 2.
    const int perFloor[] = {13, 16, 19, 17, 21, 17, 71, 9, 14, 2};
    for (int f = 1; f <= 10; ++f) {
        int n = 0;
        for (int id : ids) n += id / 100 == f ? 1 : 0;
        EXPECT_EQ(n, perFloor[f - 1]) << "floor " << f;
    }
    rig.list.state[118] = EVENT_DONE;  // an opened chest
    rig.list.state[113] = EVENT_DONE;  // not in the set
    rig.list.state[205] = EVENT_ARMED;
    EXPECT_EQ(ev::ArmBaseEventSet(&rig.list), 197);
    EXPECT_EQ(rig.list.state[118], EVENT_DONE);
    EXPECT_EQ(rig.list.state[205], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[111], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[1000], EVENT_ARMED);
    EXPECT_EQ(ev::ArmBaseEventSet(&rig.list), 0);
}

TEST_F(StepsTest, PushBackUsesTheRecordedCellAndStaysOnTheMap) {
    CEvent e(&rig.list);
    struct Case {
        int fromX, fromY, x, y;
    };
    const Case cases[] = {{24, 26, 24, 26}, {-3, 60, 0, 49}, {49, 0, 49, 0}};
    for (const Case& c : cases) {
        rig.dungeon.x = 25;
        rig.dungeon.y = 27;
        rig.dungeon.facing = FACING_WEST;  // whatever the facing says
        rig.dungeon.fromX = c.fromX;
        rig.dungeon.fromY = c.fromY;
        ev::PushBack(e);
        EXPECT_EQ(rig.dungeon.x, c.x);
        EXPECT_EQ(rig.dungeon.y, c.y);
    }
}

TEST_F(StepsTest, WorkEntriesAnEventNeedsStartAtZero) {
    CEvent e(&rig.list);
    rig.system.work[0] = 17;
    rig.system.work[1] = 5;
    rig.system.work[2] = 9;
    ev::ClearSystemWork(e, 0, 2);
    EXPECT_EQ(rig.system.work[0], 0);
    EXPECT_EQ(rig.system.work[1], 0);
    EXPECT_EQ(rig.system.work[2], 9);
    ev::ClearSystemWork(e, 9999, 5);  // past the end: only what exists
    ev::ClearSystemWork(e, -2, 1);
}

TEST_F(StepsTest, EveryTextFitsTheBalloon) {
    // Every page table of the game: one to four lines, none empty, none over 22 full-width
    // characters (44 bytes of code page 932), and continued or own pages where they belong.
    ASSERT_FALSE(ev::AllTables().empty());
    int pages = 0;
    for (const ev::PageTable& t : ev::AllTables()) {
        for (int i = 0; i < t.count; ++i) {
            const TalkPage& p = t.page[i];
            ++pages;
            const int n = p.LineCount();
            EXPECT_GE(n, 1) << t.owner << " step " << p.step;
            for (int k = 0; k < n; ++k) {
                const size_t len = std::strlen(p.line[k]);
                EXPECT_GT(len, 0u) << t.owner << " step " << p.step;
                EXPECT_LE(len, static_cast<size_t>(ev::LINE_MAX_BYTES))
                    << t.owner << " step " << p.step << " line " << k;
            }
            for (int k = n; k < ev::TALK_LINES; ++k) EXPECT_EQ(p.line[k], nullptr);
            EXPECT_TRUE(p.speaker == L || p.speaker == R) << t.owner << " step " << p.step;
            if (i > 0) {
                EXPECT_LT(t.page[i - 1].step, p.step) << t.owner;
            }
        }
    }
    EXPECT_GT(pages, 500);
}

namespace {

class StairsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("quarrowen_stairs_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save" / "data");
        SetRootDirectory(root.string());
        rig = std::make_unique<EventRig>();
        rig->dungeon.floor = 1;
        rig->dungeon.x = 40;
        rig->dungeon.y = 17;
        rig->dungeon.cellChecked = 1;
        for (int x = 0; x < MAP_SIZE; ++x)
            for (int y = 0; y < MAP_SIZE; ++y) rig->dungeon.observedMap[y][x] = (x + 2 * y) % 3 ? 255 : 1;
    }
    void TearDown() override {
        rig.reset();
        SetRootDirectory(".");
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::unique_ptr<EventRig> rig;
};

}  // namespace

TEST_F(StairsTest, CancelLeavesThePartyAndTheStairsAsTheyAre) {
    ASSERT_TRUE(rig->Start(122));
    EXPECT_EQ(rig->Frame(false, true), 1);
    EXPECT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(rig->dungeon.floor, 1);
    EXPECT_EQ(rig->dungeon.activeFlag, 1);
    EXPECT_EQ(rig->list.activeFlag, 0);
    EXPECT_EQ(rig->list.state[122], EVENT_LOCKED);  // untouched
}

TEST_F(StairsTest, UpToFloorTwoWritesTheMapAndMovesOn36thFrame) {
    rig->list.state[122] = EVENT_ARMED;
    ASSERT_TRUE(rig->Start(122));
    rig->Frame(true);
    EXPECT_EQ(rig->system.transitionMode, TRANSITION_COVER);
    int frames = 0;
    while (rig->dungeon.floor == 1 && frames < 100) {
        rig->Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(rig->dungeon.floor, 2);
    EXPECT_EQ(rig->dungeon.x, 39);
    EXPECT_EQ(rig->dungeon.y, 17);
    EXPECT_EQ(rig->dungeon.cellChecked, 0);
    std::ifstream in(root / "save" / "data" / "DT01.ngd", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 2500u);
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x)
            ASSERT_EQ(static_cast<unsigned char>(bytes[y * 50 + x]), (x + 2 * y) % 3 ? 255 : 1);  // floor 1's
    // 36 more frames under the reveal, then the stairs end without a state change.
    int rest = rig->Idle(100);
    EXPECT_EQ(rest, 36);
    EXPECT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(rig->list.state[122], EVENT_ARMED);
    EXPECT_EQ(rig->dungeon.activeFlag, 1);
}

TEST_F(StairsTest, AMapFileThatCannotBeOpenedIsSkippedAndThePartyStillMoves) {
    std::filesystem::remove_all(root / "save");  // no folder to write into
    ASSERT_TRUE(rig->Start(122));
    rig->Frame(true);
    rig->Idle(36);
    EXPECT_EQ(rig->dungeon.floor, 2);
    EXPECT_EQ(ev::WriteObservedMap(rig->dungeon, 1), 0);
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "data" / "DT01.ngd"));
    rig->Idle(100);
    EXPECT_EQ(rig->list.current, nullptr);
}
