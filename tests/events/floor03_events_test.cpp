// The events of floor 3, run frame by frame: where every stairs and circle lands (against
// the map generator's link table), the arrival's branch, the rival's challenge, the
// sealed circles, the chests, the switch, the darkness and Dovessa's recruitment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "events/floor_links.h"
#include "mkdata/lib_floor_data.h"
#include "platform/kit_internal.h"

namespace {

class Floor3Test : public ::testing::Test {
protected:
    void SetUp() override {
        // A game folder of the test's own, without maps, for the floors the stairs enter.
        root = std::filesystem::temp_directory_path() / ("quarrowen_floor3_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save" / "data");
        SetRootDirectory(root.string());
        rig = std::make_unique<EventRig>();
        rig->dungeon.floor = 3;
        rig->dungeon.activeFlag = 1;
        rig->dungeon.cellChecked = 1;
        for (int k = 0; k < 5; ++k) rig->party.joined[k] = 1;
    }
    void TearDown() override {
        rig.reset();
        SetRootDirectory(".");
        std::filesystem::remove_all(root);
    }
    // Puts the party on the event's own cell (its trigger-table row) and starts it there.
    bool StartOnCell(int id) {
        const int code = rig->list.location[id];
        rig->dungeon.floor = code / 10000;
        rig->dungeon.x = code / 100 % 100;
        rig->dungeon.y = code % 100;
        if (rig->list.state[id] == EVENT_LOCKED) rig->list.state[id] = EVENT_ARMED;
        return rig->Start(id);
    }
    // Z on every frame until the event ends; returns the frames run.
    int PressToEnd(int limit = 5000) {
        int n = 0;
        while (rig->list.current && n < limit) {
            rig->Frame(true);
            ++n;
        }
        return n;
    }
    // Until the battle takes over; then the battle's win hands control back.
    void WinBattleAfter(int battlePage) {
        ASSERT_TRUE(rig->PressUntilStep(battlePage));
        rig->Idle(4);
        rig->Frame(true);
        for (int i = 0; i < 100 && rig->battle.activeFlag == 0; ++i) rig->Frame();
        ASSERT_EQ(rig->battle.activeFlag, 1);
        rig->battle.activeFlag = 0;
        rig->list.activeFlag = 1;
    }
    std::filesystem::path root;
    std::unique_ptr<EventRig> rig;
};

}  // namespace

TEST_F(Floor3Test, EveryMoverStartsAndLandsOnTheMapsCells) {
    // Each stairs and circle of floor 3 from its own cell of the trigger table: it must be
    // the map generator's cell and land where the generator links it, with the cell check
    // and the deepest floor each kind leaves.
    rig->list.state[415] = EVENT_DONE;  // the circles' seal is broken
    const int ids[] = {301, 305, 306, 307, 310, 311};
    for (int id : ids) {
        SCOPED_TRACE(id);
        rig->party.deepestFloor = 3;
        rig->dungeon.cellChecked = 1;
        ASSERT_TRUE(StartOnCell(id));
        const int fromX = rig->dungeon.x, fromY = rig->dungeon.y;
        PressToEnd();
        ASSERT_EQ(rig->list.current, nullptr);
        EXPECT_EQ(rig->list.state[id], EVENT_ARMED);  // movers fire again on every arrival
        if (const mkdata::StairsLink* s = StairsOf(id)) {
            EXPECT_EQ(s->x, fromX);
            EXPECT_EQ(s->y, fromY);
            EXPECT_EQ(rig->dungeon.floor, s->toFloor);
            EXPECT_EQ(rig->dungeon.x, s->toX);
            EXPECT_EQ(rig->dungeon.y, s->toY);
            // Up-stairs let the arrival cell's event start and raise the deepest floor.
            EXPECT_EQ(rig->dungeon.cellChecked, s->up ? 0 : 1);
            EXPECT_EQ(rig->party.deepestFloor, s->up ? 4 : 3);
            rig->dungeon.floor = 3;
        } else {
            const mkdata::Mover* m = MoverOf(id);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->x, fromX);
            EXPECT_EQ(m->y, fromY);
            EXPECT_EQ(rig->dungeon.floor, 3);
            EXPECT_EQ(rig->dungeon.x, m->toX);
            EXPECT_EQ(rig->dungeon.y, m->toY);
            EXPECT_EQ(rig->dungeon.cellChecked, 1);  // the other circle does not start on arrival
            EXPECT_EQ(rig->dungeon.observedMap[m->toY][m->toX], 1);
            ASSERT_EQ(m->need.size(), 1u);
            EXPECT_EQ(m->need[0], 415);
        }
    }
}

TEST_F(Floor3Test, UpStairsNeverLowerTheDeepestFloor) {
    rig->party.deepestFloor = 7;
    ASSERT_TRUE(StartOnCell(305));
    PressToEnd();
    EXPECT_EQ(rig->party.deepestFloor, 7);
    EXPECT_EQ(rig->dungeon.floor, 4);
}

TEST_F(Floor3Test, RelayPointArmsItsMarkerWhichEndsOnItsFirstFrame) {
    ASSERT_TRUE(StartOnCell(302));
    PressToEnd();
    EXPECT_EQ(rig->list.state[302], EVENT_DONE);
    EXPECT_EQ(rig->list.state[303], EVENT_ARMED);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(rig->Start(303));
        EXPECT_EQ(rig->Frame(), 1);
        EXPECT_EQ(rig->list.state[303], EVENT_ARMED);
        EXPECT_EQ(rig->dungeon.activeFlag, 1);
    }
}

TEST_F(Floor3Test, ArrivalPlaysTibbanesPagesOnlyWhenSheHasJoined) {
    struct Case {
        int tibbane, deepestBefore, lastStep, deepestAfter;
    };
    const Case cases[] = {{0, 2, 10, 3}, {1, 2, 17, 3}, {1, 6, 17, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tibbane * 10 + c.deepestBefore);
        rig->party.joined[6] = c.tibbane;
        rig->party.deepestFloor = c.deepestBefore;
        rig->list.state[300] = EVENT_ARMED;
        ASSERT_TRUE(StartOnCell(300));
        // The title card takes no key for its 180 frames.
        for (int i = 0; i < 179; ++i) rig->Frame(true);
        EXPECT_EQ(rig->Event()->step, 0);
        rig->Frame(true);
        EXPECT_EQ(rig->Event()->step, 1);
        int last = 0;
        while (rig->list.current) {
            last = rig->Event()->step;
            rig->Frame(true);
        }
        EXPECT_EQ(last, c.lastStep);
        EXPECT_EQ(rig->list.state[300], EVENT_DONE);
        EXPECT_EQ(rig->party.deepestFloor, c.deepestAfter);
    }
}

TEST_F(Floor3Test, RivalArmsTheDollsAndLeavesOverThirtyFrames) {
    ASSERT_TRUE(StartOnCell(304));
    ASSERT_TRUE(rig->PressUntilStep(260));
    for (int i = 1; i < 30; ++i) {  // keys do nothing while she runs off
        rig->Frame(true);
        ASSERT_EQ(rig->Event()->step, 260) << i;
    }
    rig->Frame(true);
    EXPECT_EQ(rig->Event()->step, 270);
    EXPECT_EQ(rig->Event()->counter, 0);
    PressToEnd();
    EXPECT_EQ(rig->list.state[304], EVENT_DONE);
    for (int id : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(rig->list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(rig->dungeon.activeFlag, 1);
}

TEST_F(Floor3Test, SealedCircleWaitsForTheGuardianAndNeverPlaysTheStoryTwice) {
    // First visit: the story, which arms the guardian of floor 4.
    ASSERT_TRUE(StartOnCell(309));
    PressToEnd();
    EXPECT_EQ(rig->list.state[309], EVENT_DONE);
    EXPECT_EQ(rig->list.state[415], EVENT_ARMED);
    // The circle with the guardian alive: two pages, no move, still armed.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(StartOnCell(310));
        rig->Frame();
        EXPECT_EQ(rig->Event()->step, 100);
        PressToEnd();
        EXPECT_EQ(rig->dungeon.x, 44);
        EXPECT_EQ(rig->dungeon.y, 30);
        EXPECT_EQ(rig->list.state[310], EVENT_ARMED);
    }
    // Guardian beaten: the move comes on the frame at full white, 40 + 1 + 40 frames in all.
    rig->list.state[415] = EVENT_DONE;
    ASSERT_TRUE(StartOnCell(310));
    rig->Frame(true);  // the test
    int frames = 0;
    while (rig->dungeon.y == 30 && frames < 200) {
        rig->Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(rig->dungeon.y, 28);
    EXPECT_EQ(rig->Idle(100), 40);
    EXPECT_EQ(rig->list.current, nullptr);
}

TEST_F(Floor3Test, ChestsAddOnceUpTo255AndALeftChestStaysArmed) {
    struct Case {
        int id, item, before, after, skill;
    };
    const Case cases[] = {{316, -1, 0, 0, 1000}, {317, 53, 0, 1, 0}, {318, 63, 254, 255, 0},
                          {321, 5, 255, 255, 0},  {320, -1, 0, 0, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int skill = rig->party.skillPts;
        if (c.item >= 0) {
            rig->party.itemCount[c.item] = c.before;
            rig->party.itemKnown[c.item] = 0;
        }
        // Left first: nothing changes and the chest waits for the next visit.
        ASSERT_TRUE(StartOnCell(c.id));
        ASSERT_TRUE(rig->PressUntilStep(5));
        rig->Frame(false, true);
        PressToEnd();
        EXPECT_EQ(rig->list.state[c.id], EVENT_ARMED);
        EXPECT_EQ(rig->party.skillPts, skill);
        if (c.item >= 0) {
            EXPECT_EQ(rig->party.itemCount[c.item], c.before);
        }
        // Opened on the next visit.
        ASSERT_TRUE(StartOnCell(c.id));
        PressToEnd();
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig->party.skillPts, skill + c.skill);
        if (c.item >= 0) {
            EXPECT_EQ(rig->party.itemCount[c.item], c.after);
            EXPECT_EQ(rig->party.itemKnown[c.item], 1);
        }
    }
}

TEST_F(Floor3Test, SwitchArmsTheCircleOfFloorFiveOnly) {
    std::vector<int> before(rig->list.state, rig->list.state + EVENT_ID_COUNT);
    ASSERT_TRUE(StartOnCell(323));
    PressToEnd();
    EXPECT_EQ(rig->list.state[323], EVENT_DONE);
    EXPECT_EQ(rig->list.state[523], EVENT_ARMED);
    for (int id = 0; id < EVENT_ID_COUNT; ++id) {
        if (id != 323 && id != 523) {
            ASSERT_EQ(rig->list.state[id], before[id]) << id;
        }
    }
    EXPECT_EQ(rig->dungeon.x, 6);
    EXPECT_EQ(rig->dungeon.y, 10);
}

TEST_F(Floor3Test, DarknessHoldsItsPagesThenArmsTheStand) {
    ASSERT_TRUE(StartOnCell(313));
    for (int held : {20, 60}) {
        ASSERT_TRUE(rig->PressUntilStep(held));
        for (int i = 1; i < 60; ++i) {  // the dark deepens (or lifts) for 60 frames
            rig->Frame(true);
            ASSERT_EQ(rig->Event()->step, held) << i;
        }
        rig->Frame(true);
        EXPECT_EQ(rig->Event()->step, held + 10);
    }
    PressToEnd();
    EXPECT_EQ(rig->list.state[313], EVENT_DONE);
    EXPECT_EQ(rig->list.state[314], EVENT_ARMED);
}

TEST_F(Floor3Test, DarknessVeilsTheMapUnderThePages) {
    // A white wallpaper under a black veil: the map area darkens and clears with the pages.
    std::vector<uint32_t> white(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFFFFFFFFu);
    std::vector<uint32_t> black(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF000000u);
    rig->system.wallPaper = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, white.data());
    rig->system.blackScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, black.data());
    ASSERT_GT(rig->system.wallPaper, 0) << "the kit made no picture";
    auto redAt = [](int x, int y) { return static_cast<int>((kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF); };
    ASSERT_TRUE(StartOnCell(313));
    struct Case {
        int step, counter, alpha;
    };
    // The counter the page shows: 4 on a settled page, 59 -> 60 in the held steps.
    const Case cases[] = {{0, 4, 40}, {10, 4, 80}, {20, 59, 280}, {40, 4, 255}, {60, 59, 0}, {70, 4, -1}};
    for (const Case& c : cases) {
        ClearDrawTarget();
        rig->Event()->step = c.step;
        rig->Event()->counter = c.counter;
        rig->Frame();
        const int a = c.alpha < 0 ? 0 : (c.alpha > 255 ? 255 : c.alpha);
        EXPECT_NEAR(redAt(620, 10), 255 - a, 2) << c.step;  // a corner the pages leave alone
    }
    ReleaseImage(rig->system.wallPaper, 0);
    ReleaseImage(rig->system.blackScreen, 0);
}

TEST_F(Floor3Test, DovessaJoinsOnTheNoticesFirstFrameWithFourteenTp) {
    rig->list.state[314] = EVENT_ARMED;
    rig->party.chara[11]->maxTp = 3;
    ASSERT_TRUE(StartOnCell(314));
    WinBattleAfter(100);
    EXPECT_EQ(rig->battle.encounterGroup, 13);
    ASSERT_TRUE(rig->PressUntilStep(210));
    EXPECT_EQ(rig->party.joined[11], 0);
    EXPECT_EQ(rig->Frame(true), 1);  // no 120-frame wait
    EXPECT_EQ(rig->party.joined[11], 1);
    EXPECT_EQ(rig->party.chara[11]->maxTp, 14);
    EXPECT_EQ(rig->party.chara[11]->tp, 14);
    EXPECT_EQ(rig->party.chara[11]->exp, rig->party.JoinExp());
    EXPECT_EQ(rig->list.state[314], EVENT_DONE);
    EXPECT_EQ(rig->list.state[918], EVENT_ARMED);
    EXPECT_EQ(rig->dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floor3Test, HuntsMarkThemselvesDoneAndTheBugHuntLeavesTheDungeonState) {
    struct Case {
        int id, battlePage, group, tpCheck;
    };
    const Case cases[] = {{308, 20, 6, 1}, {312, 60, 12, 0}, {322, 60, 24, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rig->dungeon.state = DUNGEON_IDLE;
        ASSERT_TRUE(StartOnCell(c.id));
        WinBattleAfter(c.battlePage);
        EXPECT_EQ(rig->battle.encounterGroup, c.group);
        PressToEnd();
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig->dungeon.state, c.tpCheck ? DUNGEON_TP_CHECK : DUNGEON_IDLE);
    }
}

TEST_F(Floor3Test, ChestsStandHigherThanOnFloorOne) {
    // A 20 x 20 red box: it stands at (220, 35) on floor 3 (floor 1's row is 75).
    std::vector<uint32_t> red(20 * 20, 0xFFFF0000u);
    ASSERT_TRUE(StartOnCell(317));
    ReleaseImage(rig->Event()->image[3], 0);
    rig->Event()->image[3] = kit::ImageFromPixels(20, 20, red.data());
    ASSERT_GT(rig->Event()->image[3], 0) << "the kit made no picture";
    ASSERT_TRUE(rig->PressUntilStep(2));
    ClearDrawTarget();
    rig->Frame();
    auto redAt = [](int x, int y) { return static_cast<int>((kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF); };
    auto greenAt = [](int x, int y) { return static_cast<int>((kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 8) & 0xFF); };
    EXPECT_EQ(redAt(230, 35) - greenAt(230, 35), 255);
    EXPECT_EQ(redAt(230, 54) - greenAt(230, 54), 255);
    EXPECT_NE(redAt(230, 34) - greenAt(230, 34), 255);
    EXPECT_NE(redAt(230, 55) - greenAt(230, 55), 255);
}
