// Floor 14 run frame by frame: every story event's battles and the writes of its end, the
// sets that decide what the next arrival finds (the sake shards for Bolvi, the black cat
// sightings for Nessaret, Isolet's chain, Selvane on floor 12), Tamsk's six battles lost in
// the last, the fixed fields of the three recruits, the chests, and the pictures where the
// floor's events put them: the title card under the frame, the black fade of the long
// scene, Tamsk's white flash and her recruit box.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "events/story_events_fixture.h"
#include "platform/kit_internal.h"

namespace {

enum { TAMSK = 26, BOLVI = 28, NESSARET = 29 };
// The sake shards of floors 3 to 12 and the black cat sightings of floors 9 to 11, as the
// story places them (a copy of the sets, so a typo in either shows).
constexpr int kShards[] = {324, 618, 774, 917, 1122, 1230};
constexpr int kBlackCats[] = {918, 1021, 1123, 1124};

class Floor14Test : public StoryEventsTest {
protected:
    // The step on the frame after the first (a set test has run).
    int FirstStep(int id) {
        StartOnItsCell(id);
        rig->Frame();
        return rig->list.current ? rig->list.current->step : -1;
    }
    void AllShards(int missing = 0) {
        for (int id : kShards) rig->list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
    }
};

uint32_t Px(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x] & 0xFFFFFF; }
int RedAt(int x, int y) { return static_cast<int>(Px(x, y) >> 16); }

}  // namespace

// ---------------------------------------------------------------------------------------
// The ends of the floor's story events

TEST_F(Floor14Test, EveryStoryEventFightsItsGroupsAndLeavesItsWrites) {
    struct Case {
        int id;
        std::vector<int> groups;
        int arms;     // the next link, or 0
        int tpCheck;  // asked for by the events that fought
    };
    const Case cases[] = {
        {1400, {}, 0, 0},
        {1403, {}, 0, 0},
        {1406, {29}, 1407, 1},
        {1407, {}, 1408, 0},
        {1408, {30}, 1409, 1},
        {1409, {30}, 1410, 1},
        {1410, {30, 30, 31, 31, 32, 33}, 0, 1},
        {1411, {}, 1412, 0},
        {1412, {}, 0, 0},
        {1413, {}, 1505, 0},
        {1420, {37}, 0, 1},
        {1421, {38}, 0, 1},
    };
    AllShards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.arms) rig->list.state[c.arms] = EVENT_LOCKED;
        rig->dungeon.state = DUNGEON_IDLE;
        StartOnItsCell(c.id);
        EXPECT_EQ(PlayOut(), c.groups);
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        if (c.arms) {
            EXPECT_EQ(rig->list.state[c.arms], EVENT_ARMED);
        }
        EXPECT_EQ(rig->dungeon.state, c.tpCheck ? DUNGEON_TP_CHECK : DUNGEON_IDLE);
        EXPECT_EQ(rig->dungeon.activeFlag, 1);
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(rig->system.work[i], 0) << i;  // the fade and the flash given back
    EXPECT_EQ(rig->party.deepestFloor, 14);
}

TEST_F(Floor14Test, TamskLostInTheSixthBattleWritesNothingAndTheNextArrivalFightsAllSix) {
    StartOnItsCell(1410);
    const std::vector<int> before(std::begin(rig->list.state), std::end(rig->list.state));
    int battles = 0;
    for (int i = 0; i < 20000 && rig->list.current; ++i) {
        rig->Frame(true);
        if (rig->battle.activeFlag != 1) continue;
        if (++battles == 6) break;
        rig->WinBattle();
    }
    ASSERT_EQ(battles, 6);
    EXPECT_EQ(rig->battle.encounterGroup, 33);
    rig->LoseBattle();
    EXPECT_EQ(std::vector<int>(std::begin(rig->list.state), std::end(rig->list.state)), before);
    EXPECT_EQ(rig->party.joined[TAMSK], 0);
    EXPECT_EQ(rig->dungeon.state, DUNGEON_IDLE);

    rig->dungeon.cellChecked = 0;
    EXPECT_EQ(rig->dungeon.FindCellEvent(), 1410);
    StartOnItsCell(1410);
    EXPECT_EQ(rig->list.current->step, 0);
    EXPECT_EQ(PlayOut(), (std::vector<int>{30, 30, 31, 31, 32, 33}));
    EXPECT_EQ(rig->party.joined[TAMSK], 1);
}

// ---------------------------------------------------------------------------------------
// The sets

TEST_F(Floor14Test, SetsDecideWhatTheNextArrivalFinds) {
    struct Case {
        std::string what;
        std::vector<int> done;  // done before; every other id of the sets is left armed
        int play;               // the event played on its cell
        int firstStep;          // its step after the first frame (-1: not looked at)
        int follow, followState;
        int probe = -1, probeStep = 0;  // an event started afterwards, and its first step
    };
    std::vector<Case> cases;
    // Bolvi with one shard missing (each in turn), then with all six.
    for (int missing : kShards) {
        std::vector<int> done;
        for (int id : kShards)
            if (id != missing) done.push_back(id);
        cases.push_back({"1412 without " + std::to_string(missing), done, 1412, 10, 1412, EVENT_ARMED});
    }
    cases.push_back({"1412 with six", {std::begin(kShards), std::end(kShards)}, 1412, 300, 1412, EVENT_DONE});
    // Nessaret, armed by whichever sighting of the black cat ends last; she stands on her cell.
    for (int last : kBlackCats) {
        std::vector<int> done;
        for (int id : kBlackCats)
            if (id != last) done.push_back(id);
        cases.push_back({"black cat " + std::to_string(last), done, last, -1, 1406, EVENT_ARMED});
    }
    // Isolet: her sighting on floor 14 arms her battle on floor 15.
    cases.push_back({"1413", {}, 1413, -1, 1505, EVENT_ARMED});
    // Selvane waits on floor 12 for the arrival on floor 14.
    cases.push_back({"1400", {}, 1400, 0, 1400, EVENT_DONE, 1225, 300});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id : kShards) rig->list.state[id] = EVENT_ARMED;
        for (int id : kBlackCats) rig->list.state[id] = EVENT_ARMED;
        for (int id : c.done) rig->list.state[id] = EVENT_DONE;
        for (int id : {1406, 1505, 1400}) rig->list.state[id] = EVENT_LOCKED;
        rig->list.state[1225] = EVENT_ARMED;
        rig->party.joined[BOLVI] = 0;
        for (int watched : {11, 9, 4, 5}) rig->party.chara[watched]->battleCount = 1000;  // the long scenes
        const int step = FirstStep(c.play);
        if (c.firstStep >= 0) {
            EXPECT_EQ(step, c.firstStep);
        }
        PlayOut();
        EXPECT_EQ(rig->list.state[c.follow], c.followState);
        if (c.play == 1412) {
            EXPECT_EQ(rig->party.joined[BOLVI], c.followState == EVENT_DONE ? 1 : 0);
        }
        if (c.probe >= 0) {
            // The arrival on the probe's cell finds it and starts it.
            const int code = rig->list.location[c.probe];
            rig->dungeon.floor = code / 10000;
            rig->dungeon.x = code / 100 % 100;
            rig->dungeon.y = code % 100;
            ASSERT_EQ(rig->dungeon.FindCellEvent(), c.probe);
            ASSERT_TRUE(rig->Start(c.probe));
            rig->Frame();
            EXPECT_EQ(rig->list.current->step, c.probeStep);
            rig->list.DeleteCurrent();
        }
    }
}

// ---------------------------------------------------------------------------------------
// The three recruits

TEST_F(Floor14Test, RecruitsWriteTheirFixedFieldsOverTheirRecords) {
    ClimbToLevelForty();
    AllShards();
    struct Case {
        int id, chara;
        std::vector<int> fields;  // recovery, six elements, three ailments, death, debuff, max TP, TP
    };
    const Case cases[] = {
        {1410, TAMSK, {16, 180, 52, 102, 60, 99, 160, 8, 8, 8, 24, 12, 15, 15}},
        {1412, BOLVI, {14, 69, 165, 159, 162, 160, 60, 24, 24, 12, 12, 6, 16, 16}},
        {1406, NESSARET, {12, 73, 168, 75, 151, 99, 234, 20, 20, 20, 50, 20, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartOnItsCell(c.id);
        PlayOut();
        ExpectRecruited(c.chara, c.fields);
    }
}

TEST_F(Floor14Test, BolvisBoxWaitsAHundredAndTwentyFramesNessaretsAndTamsksNone) {
    AllShards();
    struct Case {
        int id, box, wait;
    };
    for (const Case& c : {Case{1412, 600, 120}, Case{1406, 410, 0}, Case{1410, 490, 0}}) {
        SCOPED_TRACE(c.id);
        StartOnItsCell(c.id);
        for (int i = 0; i < 20000 && rig->list.current && rig->list.current->step != c.box; ++i) {
            rig->Frame(true);
            if (rig->battle.activeFlag == 1) rig->WinBattle();
        }
        ASSERT_NE(rig->list.current, nullptr);
        const int from = rig->list.current->counter;
        int frames = 1;
        while (rig->Frame(true) == 0) ++frames;
        EXPECT_EQ(frames, c.wait ? c.wait - from : 1);
    }
}

// ---------------------------------------------------------------------------------------
// The chests

TEST_F(Floor14Test, EveryChestGivesItsContentOnce) {
    const Chest chests[] = {{1414, 40, 0}, {1415, -1, 20000}, {1416, 43, 0},
                            {1417, -1, 20000}, {1418, 83, 0}, {1419, 82, 0}};
    for (const Chest& c : chests) ExpectChestGives(c);
}

// ---------------------------------------------------------------------------------------
// Timings and pictures

TEST_F(Floor14Test, TheLongScenesFadeTakesAHundredAndTwentyFramesWithNoKey) {
    StartOnItsCell(1403);
    ASSERT_TRUE(rig->PressUntilStep(20));
    int frames = 0;
    while (rig->list.current->step != 30 && frames < 500) {
        rig->Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(rig->system.work[0], 0);
    EXPECT_EQ(rig->list.current->counter, 0);  // page 30 slides in
}

TEST_F(Floor14Test, TamskVanishesUnderSixtyFramesOfWhiteThatTakeNoKey) {
    StartOnItsCell(1407);
    ASSERT_TRUE(rig->PressUntilStep(80));
    rig->Frame(true);
    EXPECT_EQ(rig->list.current->step, 90);
    EXPECT_EQ(rig->system.work[1], 60);
    int frames = 0;
    while (rig->list.current->step == 90 && frames < 500) {
        rig->Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(rig->list.current->step, 100);
    EXPECT_EQ(rig->system.work[1], 0);
}

TEST_F(Floor14Test, OverlaysCoverTheScreenAtTheirStrength) {
    // A grey wallpaper under white and black pictures: a corner the pages leave alone shows
    // the overlay's strength.
    std::vector<uint32_t> grey(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF808080u);
    std::vector<uint32_t> white(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFFFFFFFFu);
    std::vector<uint32_t> black(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF000000u);
    CSystem& s = rig->system;
    s.wallPaper = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, grey.data());
    s.whiteScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, white.data());
    s.blackScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, black.data());
    ASSERT_GT(s.wallPaper, 0) << "the kit made no picture";
    struct Case {
        int id, step, work;  // work[0] for 1403, work[1] for 1407, before the frame
        int red;             // at (620, 10) after it
    };
    const Case cases[] = {
        {1403, 10, 0, 128},                         // nothing before the fade
        {1403, 20, 9, 128 * (255 - 60) / 255},      // rising: 6 x 10
        {1403, 20, 42, 0},                          // 6 x 43: black
        {1403, 21, 21, 128 * (255 - 120) / 255},    // falling: 6 x 20
        {1407, 90, 10, 128 + 6 * 9},                // the white falling: 6 x 9 added
        {1407, 90, 50, 255},
        {1407, 100, 0, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.step << " " << c.work);
        StartOnItsCell(c.id);
        rig->list.current->step = c.step;
        rig->list.current->counter = 4;
        s.work[c.id == 1403 ? 0 : 1] = c.work;
        ClearDrawTarget();
        rig->Frame();
        kit::FinishDrawing();
        EXPECT_NEAR(RedAt(620, 10), c.red, 2);
        rig->list.DeleteCurrent();
        s.work[0] = s.work[1] = 0;
    }
}

TEST_F(Floor14Test, TheTitleCardStandsUnderTheFloorsFrame) {
    // A red card half, and a blue frame overlay over the top-left corner only.
    const std::vector<uint32_t> red(200, 0xFFFF0000u);
    const std::vector<uint32_t> blue(10 * 10, 0xFF0000FFu);
    rig->dungeon.backGroundImage = kit::ImageFromPixels(10, 10, blue.data());
    ASSERT_GT(rig->dungeon.backGroundImage, 0) << "the kit made no picture";
    StartOnItsCell(1400);
    CEvent& e = *rig->list.current;
    e.image[1] = kit::ImageFromPixels(20, 10, red.data());
    e.counter = 70;  // standing at full strength
    ClearDrawTarget();
    rig->Frame(true);  // the card takes no key
    kit::FinishDrawing();
    EXPECT_EQ(Px(5, 5), 0x0000FFu);   // the frame over the card
    EXPECT_EQ(Px(15, 5), 0xFF0000u);  // the card beside it
    EXPECT_EQ(e.step, 0);
}

TEST_F(Floor14Test, TamsksRecruitBoxDimsOstrelOnTheLeftAndShowsHerPlain) {
    const std::vector<uint32_t> red(20 * 4, 0xFFFF0000u);
    StartOnItsCell(1410);
    CEvent& e = *rig->list.current;
    e.image[6] = kit::ImageFromPixels(20, 4, red.data());  // Ostrel
    e.image[4] = kit::ImageFromPixels(20, 4, red.data());  // Tamsk
    ASSERT_GT(e.image[6], 0) << "the kit made no picture";
    e.step = 490;
    ClearDrawTarget();
    rig->Frame();
    kit::FinishDrawing();
    EXPECT_NEAR(RedAt(10, 31), 170, 1);   // Ostrel at (0, 30), dimmed
    EXPECT_NEAR(RedAt(370, 31), 255, 1);  // Tamsk at (356, 30), plain
    EXPECT_LT(RedAt(345, 31), 100);       // not at (340, 30), where a right speaker stands
    EXPECT_EQ(rig->Frame(true), 1);       // the first Z recruits
    EXPECT_EQ(rig->party.joined[TAMSK], 1);
}
