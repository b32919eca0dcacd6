// Floor 12's story on the trio's cell run frame by frame: 1224, 1225 and 1231 taking turns
// on (25, 16) one arrival each, the two recruitments' tests, the story tunes kept in
// CSystem::work, the white flash and the black fade on screen, and Isolet's scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "scenario/game_folder.h"

namespace {

enum { CELL_X = 25, CELL_Y = 16, ORLITH = 18, CALLIX = 21, BERTRAVA = 22, SELVANE = 24, SERUVEL = 27 };

class Floor12CTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(folder.Path());  // the shipped records and tunes
        kit::SetSoundLog(true);
        kit::ClearSoundLog();
        rig = std::make_unique<EventRig>();
        rig->dungeon.SetEventList(&rig->list);
        rig->dungeon.floor = 12;
        rig->dungeon.x = CELL_X;
        rig->dungeon.y = CELL_Y;
        rig->dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig->party.joined[k] = 1;
    }
    void TearDown() override {
        rig.reset();
        kit::SetSoundLog(false);
        kit::ClearSoundLog();
        SetRootDirectory(".");
    }
    // The dungeon's own start on the party's cell: the lowest armed id there, or -1.
    int StartOnCell() {
        const int id = rig->dungeon.FindCellEvent();
        if (id >= 0) {
            EXPECT_TRUE(rig->Start(id)) << id;
        }
        return id;
    }
    // Z on every frame until the event ends, each battle won as it is handed over.
    void PlayOut() {
        rig->PlayWinning(10000);
        EXPECT_EQ(rig->list.current, nullptr);
    }
    bool Logged(const std::string& what, int handle) const {
        const std::string needle = " " + what + " " + std::to_string(handle) + " ";
        const auto& log = kit::SoundLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
    int Work(int i) const { return rig->system.work[i]; }
    std::vector<int> FixedFields(int chara) const { return RecruitFieldsOf(*rig->party.chara[chara]); }
    // Z until the battle page has been decided, then frames until the battle takes over,
    // which it wins.
    void WinBattleFrom(int waitStep) {
        ASSERT_TRUE(rig->PressUntilStep(waitStep, 10000));
        for (int i = 0; i < 60 && rig->battle.activeFlag == 0; ++i) rig->Frame();
        ASSERT_EQ(rig->battle.activeFlag, 1);
        rig->WinBattle();
    }
    // The time of the later two has come: the scenes 1400 and 1600 done, Orlith joined and
    // the four battle counts at 1000 between them.
    void ReadyBoth() {
        rig->list.state[1400] = EVENT_DONE;
        rig->list.state[1600] = EVENT_DONE;
        rig->party.joined[ORLITH] = 1;
        rig->party.chara[ORLITH]->battleCount = 1000;
    }

    TempGameFolder folder;
    std::unique_ptr<EventRig> rig;
};

}  // namespace

TEST_F(Floor12CTest, TheSharedCellPlaysTheStoryThenSelvaneThenSeruvelOneArrivalEach) {
    ReadyBoth();
    rig->list.state[1224] = EVENT_ARMED;
    ASSERT_EQ(StartOnCell(), 1224);
    PlayOut();
    EXPECT_EQ(rig->eventBattles, 1);
    EXPECT_EQ(rig->battle.encounterGroup, 22);
    EXPECT_EQ(rig->list.state[1224], EVENT_DONE);
    EXPECT_EQ(rig->list.state[1225], EVENT_ARMED);
    EXPECT_EQ(rig->list.state[1231], EVENT_LOCKED);
    for (int c : {CALLIX, BERTRAVA}) {
        EXPECT_EQ(rig->party.joined[c], 1) << c;
        EXPECT_EQ(rig->party.chara[c]->exp, rig->party.JoinExp()) << c;
    }
    EXPECT_EQ(rig->dungeon.state, DUNGEON_IDLE);  // the story asks for no TP check

    ASSERT_EQ(StartOnCell(), 1225);  // the next arrival
    PlayOut();
    EXPECT_EQ(rig->battle.encounterGroup, 34);
    EXPECT_EQ(rig->list.state[1225], EVENT_DONE);
    EXPECT_EQ(rig->list.state[1231], EVENT_ARMED);
    EXPECT_EQ(rig->party.joined[SELVANE], 1);
    // Recovery rate, the six element and three ailment resistances, death, debuff, TP.
    EXPECT_EQ(FixedFields(SELVANE), (std::vector<int>{24, 176, 71, 140, 136, 89, 92, 12, 12, 4, 30, 12, 18, 18}));
    const CChara& selvane = *rig->party.chara[SELVANE];
    EXPECT_EQ(selvane.hp, selvane.maxHp);
    EXPECT_EQ(rig->dungeon.state, DUNGEON_TP_CHECK);

    rig->dungeon.state = DUNGEON_IDLE;
    ASSERT_EQ(StartOnCell(), 1231);
    PlayOut();
    EXPECT_EQ(rig->battle.encounterGroup, 35);
    EXPECT_EQ(rig->list.state[1231], EVENT_DONE);
    EXPECT_EQ(rig->party.joined[SERUVEL], 1);
    EXPECT_EQ(FixedFields(SERUVEL), (std::vector<int>{15, 149, 156, 151, 146, 158, 155, 10, 10, 17, 17, 17, 12, 12}));
    EXPECT_EQ(rig->dungeon.state, DUNGEON_TP_CHECK);
    EXPECT_EQ(rig->eventBattles, 3);

    EXPECT_EQ(rig->dungeon.FindCellEvent(), -1);  // nothing is left on the cell
}

TEST_F(Floor12CTest, SelvanesLongSceneWaitsForTheSceneOfFloorFourteen) {
    for (int done : {0, 1}) {
        SCOPED_TRACE(done);
        rig->list.state[1400] = done ? EVENT_DONE : EVENT_ARMED;
        rig->list.state[1225] = EVENT_ARMED;
        rig->eventBattles = 0;
        ASSERT_EQ(StartOnCell(), 1225);
        rig->Frame();  // step 0: the test
        EXPECT_EQ(rig->Event()->step, done ? 300 : 1);
        PlayOut();
        EXPECT_EQ(rig->eventBattles, done);
        EXPECT_EQ(rig->list.state[1225], done ? EVENT_DONE : EVENT_ARMED);
        EXPECT_EQ(rig->list.state[1231], done ? EVENT_ARMED : EVENT_LOCKED);
        EXPECT_EQ(rig->party.joined[SELVANE], done);
    }
}

TEST_F(Floor12CTest, SeruvelsLongSceneNeedsFloorSixteenOrlithAndAThousandBattles) {
    struct Case {
        int sceneDone, orlith;
        int counts[4];  // Orlith, Callix, Bertrava, Selvane
        int longScene;
    };
    const Case cases[] = {
        {1, 1, {999, 0, 0, 0}, 0},
        {1, 1, {1000, 0, 0, 0}, 1},
        {1, 1, {100, 300, 400, 200}, 1},   // those not joined count too
        {1, 1, {2000, -1001, 0, 0}, 0},    // the sum is signed
        {0, 1, {1000, 0, 0, 0}, 0},
        {1, 0, {5000, 0, 0, 0}, 0},        // without Orlith, never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sceneDone << c.orlith << " " << c.counts[0] << "," << c.counts[1]);
        rig->list.state[1600] = c.sceneDone ? EVENT_DONE : EVENT_ARMED;
        rig->party.joined[ORLITH] = c.orlith;
        const int who[4] = {ORLITH, CALLIX, BERTRAVA, SELVANE};
        for (int k = 0; k < 4; ++k) rig->party.chara[who[k]]->battleCount = c.counts[k];
        rig->list.state[1225] = EVENT_DONE;
        rig->list.state[1231] = EVENT_ARMED;
        rig->party.joined[SERUVEL] = 0;
        ASSERT_EQ(StartOnCell(), 1231);
        rig->Frame();
        EXPECT_EQ(rig->Event()->step, c.longScene ? 300 : 1);
        PlayOut();
        EXPECT_EQ(rig->list.state[1231], c.longScene ? EVENT_DONE : EVENT_ARMED);
        EXPECT_EQ(rig->party.joined[SERUVEL], c.longScene);
    }
}

TEST_F(Floor12CTest, TheRecruitBoxesOfTheStoryWaitAndTheLaterOnesDoNot) {
    // 1224's join boxes take Z only from the counter 120, counted on from the page before:
    // that page settled (counter 4), the box holds Z for 115 frames and takes it on the 116th.
    rig->list.state[1224] = EVENT_ARMED;
    ASSERT_EQ(StartOnCell(), 1224);
    WinBattleFrom(260);
    for (const int box : {1120, 1140}) {
        ASSERT_TRUE(rig->PressUntilStep(box - 10, 10000));
        rig->Idle(10);
        ASSERT_EQ(rig->Event()->counter, 4);
        rig->Frame(true);
        ASSERT_EQ(rig->Event()->step, box);
        int frames = 0;
        while (rig->Event()->step == box && frames < 200) {
            rig->Frame(true);
            ++frames;
        }
        EXPECT_EQ(frames, 116) << box;
        EXPECT_EQ(rig->party.joined[box == 1120 ? CALLIX : BERTRAVA], 1);
    }
    // 1225's box: Z on its first frame.
    rig->list.DeleteCurrent();
    rig->list.state[1224] = EVENT_DONE;
    rig->list.state[1400] = EVENT_DONE;
    rig->list.state[1225] = EVENT_ARMED;
    ASSERT_EQ(StartOnCell(), 1225);
    WinBattleFrom(610);
    ASSERT_TRUE(rig->PressUntilStep(680, 10000));
    EXPECT_EQ(rig->Frame(true), 1);
    EXPECT_EQ(rig->party.joined[SELVANE], 1);
}

TEST_F(Floor12CTest, TheStoryTunesLiveInWorkTwoAndNoReleasedHandleStaysThere) {
    rig->list.state[1224] = EVENT_ARMED;
    rig->system.work[1] = 7;  // left by another event: cleared before the black is drawn
    ASSERT_EQ(StartOnCell(), 1224);
    WinBattleFrom(260);
    ASSERT_TRUE(rig->PressUntilStep(500, 10000));
    rig->Frame(true);
    const int first = Work(2);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(Logged("start", first));

    ASSERT_TRUE(rig->PressUntilStep(840, 10000));
    EXPECT_EQ(Work(0), 59);  // set to 60 and drawn on the same frame
    EXPECT_EQ(Work(1), 0);
    ASSERT_TRUE(rig->PressUntilStep(990, 10000));
    rig->Frame(true);
    EXPECT_EQ(rig->Event()->step, 1000);
    EXPECT_TRUE(Logged("stop", first));
    EXPECT_TRUE(Logged("release", first));
    EXPECT_EQ(Work(2), 0);  // not the released handle

    // The fade: 60 frames to black, the way back starting on the same frame.
    for (int i = 1; i < 60; ++i) rig->Frame();
    EXPECT_EQ(Work(1), 59);
    EXPECT_EQ(rig->Event()->step, 1000);
    rig->Frame();
    EXPECT_EQ(rig->Event()->step, 1001);
    EXPECT_EQ(Work(1), 59);
    for (int i = 0; i < 59; ++i) rig->Frame();
    EXPECT_EQ(rig->Event()->step, 1010);
    EXPECT_EQ(Work(2), 0);
    rig->Frame();  // the empty step waits for Z
    EXPECT_EQ(rig->Event()->step, 1010);
    rig->Frame(true);
    const int second = Work(2);
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);

    rig->dungeon.bgm = LoadSound(assets::BGM_FLOOR_10_12, 3, -1);
    PlayOut();
    EXPECT_TRUE(Logged("release", second));
    EXPECT_TRUE(Logged("start", rig->dungeon.bgm));  // the floor tune from its beginning
    ReleaseSound(rig->dungeon.bgm);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Work(i), 0) << i;
}

TEST_F(Floor12CTest, LosingTheBattleLeavesTheStoryArmedAndItsWorkUntouched) {
    rig->list.state[1224] = EVENT_ARMED;
    for (int i = 0; i < 3; ++i) rig->system.work[i] = 5 + i;
    ASSERT_EQ(StartOnCell(), 1224);
    ASSERT_TRUE(rig->PressUntilStep(260, 10000));
    for (int i = 0; i < 60 && rig->battle.activeFlag == 0; ++i) rig->Frame();
    EXPECT_EQ(rig->Event()->step, 270);
    rig->list.DeleteCurrent();  // the game over deletes it
    EXPECT_EQ(rig->list.state[1224], EVENT_ARMED);
    EXPECT_EQ(rig->list.state[1225], EVENT_LOCKED);
    EXPECT_EQ(rig->party.joined[CALLIX], 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Work(i), 5 + i) << i;
    ASSERT_EQ(StartOnCell(), 1224);  // the next arrival plays it from its start
    EXPECT_EQ(rig->Event()->step, 0);
}

TEST_F(Floor12CTest, TheWhiteFlashAndTheBlackFadeCoverTheScreen) {
    // A grey wallpaper under a white and a black picture: the corner the pages leave alone
    // shows the overlays' strength.
    std::vector<uint32_t> grey(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF808080u);
    std::vector<uint32_t> white(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFFFFFFFFu);
    std::vector<uint32_t> black(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFF000000u);
    CSystem& s = rig->system;
    const int old[3] = {s.wallPaper, s.whiteScreen, s.blackScreen};
    s.wallPaper = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, grey.data());
    s.whiteScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, white.data());
    s.blackScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, black.data());
    auto red = [] { return static_cast<int>((kit::FrameBuffer()[10 * SCREEN_WIDTH + 620] >> 16) & 0xFF); };
    rig->list.state[1224] = EVENT_ARMED;
    ASSERT_EQ(StartOnCell(), 1224);
    struct Case {
        int step, white, black;  // before the frame
        int red;                 // at (620, 10) after it
        int whiteAfter, blackAfter;
    };
    const Case cases[] = {
        {830, 20, 0, 128, 20, 0},        // before the flash's steps: nothing
        {840, 20, 0, 128 + 4 * 19, 19, 0},
        {840, 60, 0, 255, 59, 0},        // 4 x 59: saturated
        {900, 20, 0, 128 + 4 * 19, 19, 0},  // both drawn, the black still clear
        {910, 20, 0, 128, 20, 0},        // the flash cut off, its rest kept
        {1000, 0, 10, 128 * (255 - 66) / 255, 0, 11},
        {1001, 0, 44, 0, 0, 43},         // 6 x 43: fully black
        {1001, 0, 21, 128 * (255 - 120) / 255, 0, 20},
        {1210, 0, 30, 128, 0, 30},       // past the fade's steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        rig->Event()->step = c.step;
        rig->Event()->counter = 4;
        s.work[0] = c.white;
        s.work[1] = c.black;
        ClearDrawTarget();
        rig->Frame();
        EXPECT_NEAR(red(), c.red, 2);
        EXPECT_EQ(s.work[0], c.whiteAfter);
        EXPECT_EQ(s.work[1], c.blackAfter);
    }
    for (int h : {s.wallPaper, s.whiteScreen, s.blackScreen}) ReleaseImage(h, 0);
    s.wallPaper = old[0];
    s.whiteScreen = old[1];
    s.blackScreen = old[2];
}

TEST_F(Floor12CTest, IsoletsSceneArmsFloorThirteensFollowUp) {
    rig->dungeon.x = 15;
    rig->dungeon.y = 12;
    EXPECT_EQ(rig->dungeon.FindCellEvent(), -1);  // not armed before floor 11's scene
    rig->list.state[1232] = EVENT_ARMED;
    ASSERT_EQ(StartOnCell(), 1232);
    // Page 40 brings Isolet in at rest: page 30 keeps the counter.
    ASSERT_TRUE(rig->PressUntilStep(30));
    rig->Idle(4);
    rig->Frame(true);
    EXPECT_EQ(rig->Event()->step, 40);
    EXPECT_EQ(rig->Event()->counter, 4);
    PlayOut();
    EXPECT_EQ(rig->list.state[1232], EVENT_DONE);
    EXPECT_EQ(rig->list.state[1333], EVENT_ARMED);
    EXPECT_EQ(rig->dungeon.FindCellEvent(), -1);
}
