// The finale (2019) run frame by frame: the last battle chosen from the four barriers, what
// the clear earns and opens (one table of starting positions), a replay that arms what has
// become due since, a lost last battle that writes nothing, the hand-over to the town, the
// ending pictures where they are drawn and the Z presses they wait for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "events/event_steps.h"
#include "events/story_events_fixture.h"
#include "platform/asset_names.h"
#include "platform/kit_internal.h"

namespace {

enum { FINALE = 2019 };

// What the clear may open, as the story lists it (a copy, so a slip in either shows).
constexpr int kGates[] = {919, 920, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027,
                          2028, 2029, 2030, 2031, 921, 2038};
constexpr int kBarrierRooms[] = {2042, 2043, 2044, 2045};
constexpr int kBloodSeals[] = {923, 2041};
constexpr int kBossRush = 2037;
// Each rematch with the roster index of the character it belongs to.
constexpr std::pair<int, int> kRematches[] = {
    {1817, 24}, {2032, 6},  {2033, 17}, {2034, 29}, {2035, 26}, {2036, 21},
    {1932, 22}, {1933, 5},  {1934, 31}, {1935, 30}, {527, 25},  {528, 7},
    {529, 11},  {816, 19},  {1036, 23}, {1241, 10}, {1242, 13}, {428, 9},
};

std::vector<int> AfterClearIds() {
    std::vector<int> ids(std::begin(kGates), std::end(kGates));
    ids.insert(ids.end(), std::begin(kBarrierRooms), std::end(kBarrierRooms));
    ids.insert(ids.end(), std::begin(kBloodSeals), std::end(kBloodSeals));
    ids.push_back(kBossRush);
    for (const auto& r : kRematches) ids.push_back(r.first);
    return ids;
}
std::vector<int> AllRematchIds() {
    std::vector<int> ids;
    for (const auto& r : kRematches) ids.push_back(r.first);
    return ids;
}

uint32_t Px(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x] & 0xFFFFFF; }
// The pixel within one step of `rgb` on every channel (the blend rounds).
bool Near(int x, int y, uint32_t rgb) {
    const uint32_t px = Px(x, y);
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(px >> shift & 0xFF), b = static_cast<int>(rgb >> shift & 0xFF);
        if (a - b > 1 || b - a > 1) return false;
    }
    return true;
}

bool Logged(const std::string& what, const char* file) {
    for (const std::string& line : kit::SoundLog())
        if (line.find(" " + what + " ") != std::string::npos && line.find(file) != std::string::npos) return true;
    return false;
}

class Floor20FinaleTest : public StoryEventsTest {
protected:
    void SetUp() override {
        StoryEventsTest::SetUp();
        rig->town.SetParty(&rig->party);
        rig->town.activeFlag = 0;
        kit::SetSoundLog(true);
        kit::ClearSoundLog();
    }
    void TearDown() override {
        kit::ClearSoundLog();
        kit::SetSoundLog(false);
        StoryEventsTest::TearDown();
    }
    void JoinAll(int except = -1) {
        for (int k = 0; k < CHARA_COUNT; ++k) rig->party.joined[k] = k == except ? 0 : 1;
    }
    void KnowItems(int except = -1) {
        for (int i = 0; i < ITEM_COUNT; ++i) rig->party.itemKnown[i] = i == except ? 0 : 1;
    }
    void Barriers(std::vector<int> values) {
        for (int k = 0; k < 4; ++k) rig->list.state[BARRIER_FIRST + k] = values[k];
    }
    // Z on every frame, battles won, until the finale stands on `step`.
    bool RunTo(int step, int limit = 6000) {
        for (int i = 0; i < limit && rig->list.current && rig->list.current->step != step; ++i) {
            rig->Frame(true);
            if (rig->battle.activeFlag == 1) rig->WinBattle();
        }
        return rig->list.current && rig->list.current->step == step;
    }
    std::vector<int> States() const { return {std::begin(rig->list.state), std::end(rig->list.state)}; }
    std::vector<int> Achievements() const {
        return {std::begin(rig->party.achievement), std::end(rig->party.achievement)};
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// What the clear earns and opens

TEST_F(Floor20FinaleTest, TheClearEarnsAndArmsFromWhereThePartyStands) {
    enum { ALL = -2 };  // every member joined / every item known; -1: only the first five
    struct Case {
        std::string what;
        int missingMember;                    // ALL, -1 (the first five only) or the one not joined
        int missingItem;                      // ALL, -1 (none known) or the one not known
        int state117;
        std::vector<int> barriers;            // 2046..2049
        std::vector<std::pair<int, int>> prior;  // states before the clear
        std::vector<int> priorAchievements;
        int group;
        std::vector<int> achievements;        // after
        std::vector<int> stillLocked;         // of the after-clear ids; the others armed or kept
    };
    std::vector<int> noRematch = AllRematchIds();
    noRematch.insert(noRematch.end(), {kBossRush, 923, 2041});
    const Case cases[] = {
        {"a first clear with the first five", -1, -1, EVENT_ARMED, {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, noRematch},
        {"all 32 members: the boss rush and every rematch", ALL, -1, EVENT_LOCKED, {0, 0, 0, 0}, {},
         {0, 0, 0, 0, 0, 0}, 46, {1, 1, 0, 0, 0, 0}, {923, 2041}},
        {"31 of 32 (Gideral not joined): no boss rush, not his rematch", CHARA_COUNT - 1, -1, EVENT_LOCKED,
         {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46, {1, 0, 0, 0, 0, 0}, {kBossRush, 1934, 923, 2041}},
        {"31 of 32 (Tuppa not joined)", 5, -1, EVENT_LOCKED, {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, {kBossRush, 1933, 923, 2041}},
        {"all 100 items", -1, ALL, EVENT_LOCKED, {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46, {1, 0, 1, 0, 0, 0},
         noRematch},
        {"99 of 100 items", -1, ITEM_COUNT - 1, EVENT_LOCKED, {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, noRematch},
        {"the four barriers removed: the stronger last boss", -1, -1, EVENT_LOCKED, {1, 1, 1, 1}, {},
         {0, 0, 0, 0, 0, 0}, 68, {1, 0, 0, 0, 0, 1}, noRematch},
        {"one barrier standing", -1, -1, EVENT_LOCKED, {1, 1, 1, 0}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, noRematch},
        {"a switch holding 2 is not removed", -1, -1, EVENT_LOCKED, {1, 1, 1, 2}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, noRematch},
        {"the blood seals once 117 is done", -1, -1, EVENT_DONE, {0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 46,
         {1, 0, 0, 0, 0, 0}, [] {
             std::vector<int> v = AllRematchIds();
             v.push_back(kBossRush);
             return v;
         }()},
        {"armed and done ids keep their state, earned achievements stay", ALL, ITEM_COUNT - 1, EVENT_DONE,
         {1, 1, 1, 0},
         {{919, EVENT_DONE}, {2020, EVENT_ARMED}, {921, EVENT_DONE}, {2037, EVENT_DONE}, {923, EVENT_DONE},
          {1817, EVENT_DONE}, {428, EVENT_ARMED}, {2042, EVENT_DONE}},
         {0, 0, 1, 1, 1, 1}, 46, {1, 1, 1, 1, 1, 1}, {}},
    };
    const std::vector<int> afterClear = AfterClearIds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh rig for each case
        SetUp();
        CParty& p = rig->party;
        if (c.missingMember != -1) JoinAll(c.missingMember == ALL ? -1 : c.missingMember);
        if (c.missingItem != -1) KnowItems(c.missingItem == ALL ? -1 : c.missingItem);
        rig->list.state[117] = c.state117;
        Barriers(c.barriers);
        for (const auto& [id, state] : c.prior) rig->list.state[id] = state;
        for (int a = 0; a < ACHIEVEMENT_COUNT; ++a) p.achievement[a] = c.priorAchievements[a];
        rig->list.state[FINALE] = EVENT_ARMED;
        const std::vector<int> before = States();

        StartOnItsCell(FINALE);
        EXPECT_EQ(PlayOut(), std::vector<int>{c.group});
        EXPECT_EQ(Achievements(), c.achievements);
        const std::vector<int> after = States();
        for (int id = 0; id < EVENT_ID_COUNT; ++id) {
            const bool opened = std::find(afterClear.begin(), afterClear.end(), id) != afterClear.end();
            const bool locked = std::find(c.stillLocked.begin(), c.stillLocked.end(), id) != c.stillLocked.end();
            int expected = before[id];  // the finale itself, the switches and everything else
            if (opened && before[id] == EVENT_LOCKED && !locked) expected = EVENT_ARMED;
            EXPECT_EQ(after[id], expected) << "id " << id;
        }
    }
}

TEST_F(Floor20FinaleTest, AReplayFightsTheBattleAnewAndArmsWhatHasBecomeDue) {
    JoinAll(CHARA_COUNT - 1);
    Barriers({1, 1, 1, 0});
    StartOnItsCell(FINALE);
    EXPECT_EQ(PlayOut(), std::vector<int>{46});
    EXPECT_EQ(rig->list.state[kBossRush], EVENT_LOCKED);
    EXPECT_EQ(rig->list.state[1934], EVENT_LOCKED);
    EXPECT_EQ(rig->list.state[923], EVENT_LOCKED);
    EXPECT_EQ(rig->list.state[FINALE], EVENT_ARMED);

    rig->party.joined[CHARA_COUNT - 1] = 1;
    rig->list.state[BARRIER_FIRST + 3] = 1;
    rig->list.state[117] = EVENT_DONE;
    rig->list.state[2032] = EVENT_DONE;  // a rematch fought meanwhile
    StartOnItsCell(FINALE);
    EXPECT_EQ(PlayOut(), std::vector<int>{68});
    EXPECT_EQ(Achievements(), (std::vector<int>{1, 1, 0, 0, 0, 1}));
    for (int id : {kBossRush, 1934, 923, 2041}) EXPECT_EQ(rig->list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(rig->list.state[2032], EVENT_DONE);
    EXPECT_EQ(rig->list.state[FINALE], EVENT_ARMED);
}

TEST_F(Floor20FinaleTest, ALostLastBattleWritesNothing) {
    JoinAll();
    KnowItems();
    Barriers({1, 1, 1, 1});
    rig->list.state[117] = EVENT_DONE;
    StartOnItsCell(FINALE);
    const std::vector<int> before = States();
    ASSERT_TRUE(rig->PressUntilStep(390));
    rig->Idle(10);     // the page settled: its counter at 4
    rig->Frame(true);  // the decide starts the battle entry and keeps the counter
    EXPECT_EQ(rig->list.current->step, 400);
    EXPECT_EQ(rig->system.transitionMode, TRANSITION_BATTLE);
    int waited = 0;
    while (waited < 100 && rig->battle.activeFlag != 1) waited += rig->Idle(1);
    EXPECT_EQ(waited, 56);  // the hand-over 56 frames after the decide
    ASSERT_EQ(rig->battle.activeFlag, 1);
    EXPECT_EQ(rig->battle.encounterGroup, 68);
    EXPECT_TRUE(Logged("start", assets::BGM_LAST_BOSS_BATTLE));
    rig->LoseBattle();
    EXPECT_EQ(States(), before);
    EXPECT_EQ(Achievements(), std::vector<int>(ACHIEVEMENT_COUNT, 0));
    EXPECT_EQ(rig->dungeon.floor, 20);
    EXPECT_EQ(rig->town.activeFlag, 0);
    for (int w = 9996; w <= 9999; ++w) EXPECT_EQ(rig->system.work[w], 0) << w;
}

// ---------------------------------------------------------------------------------------
// The hand-over

TEST_F(Floor20FinaleTest, TheHandOverLandsInTheTownWithTheMapWrittenAndTheFormationRestored) {
    CParty& p = rig->party;
    const int kept[4] = {3, 1, 0, 2};
    for (int s = 0; s < 4; ++s) rig->town.savedFormation[s] = kept[s];
    for (int k = 0; k < 4; ++k) {
        p.chara[k]->hp = 1;
        p.chara[k]->sp = 0;
        p.chara[k]->tp = 0;
    }
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) rig->dungeon.observedMap[y][x] = (x + y) % 3 == 0 ? 1 : 255;
    rig->system.work[9998] = 17;  // left behind by someone: the ending counts from 0 all the same
    StartOnItsCell(FINALE);
    ASSERT_TRUE(RunTo(1450));
    EXPECT_TRUE(Logged("start", assets::BGM_ENDING_EVENT));
    EXPECT_TRUE(Logged("release", assets::BGM_ENDING_EVENT));
    EXPECT_TRUE(Logged("start", assets::BGM_ENDING));
    // The black rises over 360 frames; the last of them hands over.
    EXPECT_EQ(rig->Idle(400), 360);
    EXPECT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(rig->list.activeFlag, 0);
    EXPECT_EQ(rig->town.activeFlag, 1);
    EXPECT_EQ(rig->dungeon.activeFlag, 0);
    EXPECT_EQ(rig->dungeon.floor, 0);
    EXPECT_EQ(rig->system.transitionMode, TRANSITION_NONE);
    EXPECT_GT(rig->town.bgm, 0);
    EXPECT_TRUE(Logged("load", assets::BGM_TOWN));
    EXPECT_TRUE(Logged("release", assets::BGM_ENDING));
    EXPECT_EQ(rig->system.work[2], 0);
    for (int w = 9996; w <= 9999; ++w) EXPECT_EQ(rig->system.work[w], 0) << w;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(p.formation[s], kept[s]);
        const CChara& c = *p.chara[kept[s]];
        EXPECT_EQ(c.hp, c.maxHp);
        EXPECT_EQ(c.sp, c.maxSp);
        EXPECT_EQ(c.tp, c.maxTp);
    }
    const unsigned char* map = p.observedMaps[19];
    for (int i = 0; i < FLOOR_CELLS; ++i) ASSERT_EQ(map[i], (i / MAP_SIZE + i % MAP_SIZE) % 3 == 0 ? 1 : 255) << i;
    EXPECT_EQ(p.achievement[ACHIEVEMENT_CLEAR], 1);
}

// ---------------------------------------------------------------------------------------
// The ending on the screen

TEST_F(Floor20FinaleTest, EndingPicturesFadeInOverTheBackdropAndWaitForZ) {
    StartOnItsCell(FINALE);
    CEvent* e = rig->list.current;
    // Solid pictures in place of the backdrop and the three pictures, so the blend reads.
    const uint32_t colours[4] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFFFFFF00};
    for (int k = 0; k < 4; ++k) {
        const std::vector<uint32_t> px(SCREEN_WIDTH * SCREEN_HEIGHT, colours[k]);
        ReleaseImage(e->image[18 + k]);
        e->image[18 + k] = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, px.data());
    }
    ASSERT_TRUE(RunTo(1390));
    // 30 frames in: the first picture at alpha 180 over the red backdrop, on the map and on
    // the panels alike.
    for (int i = 0; i < 30; ++i) rig->Frame(true);
    EXPECT_EQ(rig->list.current->step, 1390);  // Z before the picture is all there: not read
    EXPECT_EQ(rig->system.work[9997], 30);
    for (auto [x, y] : {std::pair{320, 200}, std::pair{300, 420}, std::pair{0, 0}, std::pair{639, 479}})
        EXPECT_TRUE(Near(x, y, 0x4B00B4u)) << std::hex << Px(x, y) << std::dec << " at " << x << "," << y;
    for (int i = 0; i < 29; ++i) rig->Frame(true);
    EXPECT_EQ(rig->list.current->step, 1390);
    rig->Frame(true);  // the 60th frame: fully there, and Z is read
    EXPECT_EQ(Px(320, 200), 0x0000FFu);
    EXPECT_EQ(rig->list.current->step, 1400);
    rig->Idle(60);
    EXPECT_EQ(rig->list.current->step, 1410);
    EXPECT_EQ(Px(320, 200), 0xFF0000u);  // the backdrop alone again
    rig->Idle(60);
    EXPECT_EQ(Px(320, 200), 0x00FF00u);  // the second picture
}

TEST_F(Floor20FinaleTest, TheLastFrameShowsTheBackdropWithoutTheBlack) {
    StartOnItsCell(FINALE);
    CEvent* e = rig->list.current;
    const std::vector<uint32_t> red(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFFFF0000);
    ReleaseImage(e->image[18]);
    e->image[18] = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, red.data());
    ASSERT_TRUE(RunTo(1450));
    rig->Idle(128);
    EXPECT_TRUE(Near(320, 200, 0x7F0000u)) << std::hex << Px(320, 200);  // the black at 128 over the red
    rig->Idle(300);
    ASSERT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(Px(320, 200), 0xFF0000u);
    EXPECT_EQ(Px(300, 420), 0xFF0000u);
}

// ---------------------------------------------------------------------------------------
// The finale as one table of steps

namespace {

// Every talk page: its step, the left and the right portrait (the finale's picture index,
// 0 for none) and the side that speaks.
enum Side { L, R };
struct FinalePage {
    int step, left, right;
    Side speaker;
};
const FinalePage kFinalePages[] = {
    {0, 3, 0, L}, {10, 3, 7, R}, {20, 6, 7, L}, {30, 6, 8, R}, {40, 1, 8, L}, {50, 1, 9, R},
    {60, 3, 9, L}, {70, 3, 5, R}, {80, 4, 5, L}, {90, 4, 2, R}, {100, 10, 2, L}, {110, 10, 2, L},
    {120, 10, 3, R}, {130, 5, 3, L}, {140, 5, 4, R}, {150, 5, 4, L}, {160, 5, 4, L},
    {170, 5, 4, R}, {180, 3, 4, L}, {190, 3, 4, R}, {200, 1, 4, L}, {210, 1, 2, R}, {220, 6, 2, L},
    {230, 6, 2, L}, {240, 6, 3, R}, {250, 11, 3, L}, {260, 11, 14, R}, {270, 12, 14, L},
    {280, 12, 13, R}, {290, 9, 13, L}, {300, 9, 8, R}, {310, 15, 8, L}, {320, 15, 16, R},
    {330, 7, 16, L}, {340, 7, 6, R}, {350, 3, 6, L}, {360, 3, 6, L}, {370, 3, 2, R},
    {380, 1, 2, L}, {390, 1, 5, R}, {420, 1, 0, L}, {430, 1, 6, R}, {440, 4, 6, L},
    {450, 4, 17, R}, {460, 4, 17, L}, {470, 4, 17, R}, {480, 4, 17, R}, {490, 4, 17, R},
    {500, 4, 17, L}, {510, 4, 17, L}, {520, 4, 17, L}, {530, 4, 17, R}, {540, 4, 17, R},
    {550, 4, 17, R}, {560, 4, 17, R}, {570, 3, 17, L}, {580, 3, 17, R}, {590, 3, 17, R},
    {600, 4, 17, L}, {610, 4, 3, R}, {620, 17, 3, L}, {630, 17, 3, R}, {640, 17, 3, R},
    {650, 17, 3, L}, {660, 17, 3, R}, {670, 17, 3, R}, {680, 17, 3, R}, {690, 17, 3, L},
    {700, 17, 3, R}, {710, 17, 3, L}, {720, 17, 3, R}, {730, 17, 3, R}, {740, 17, 3, L},
    {750, 17, 3, L}, {760, 17, 3, R}, {770, 17, 3, L}, {780, 17, 3, L}, {790, 17, 4, R},
    {800, 17, 4, R}, {810, 3, 4, L}, {830, 3, 4, R}, {840, 3, 4, L}, {850, 3, 4, L},
    {860, 3, 4, R}, {870, 3, 4, R}, {880, 3, 4, R}, {890, 3, 4, L}, {900, 3, 4, R}, {920, 1, 4, L},
    {930, 1, 2, R}, {940, 4, 2, L}, {950, 4, 2, R}, {1010, 4, 2, L}, {1020, 4, 2, L},
    {1050, 0, 3, R}, {1060, 2, 3, L}, {1070, 2, 6, R}, {1080, 7, 6, L}, {1090, 7, 15, R},
    {1100, 1, 15, L}, {1110, 1, 2, R}, {1120, 1, 2, L}, {1130, 1, 15, R}, {1140, 1, 15, L},
    {1150, 1, 15, R}, {1160, 6, 15, L}, {1170, 6, 15, L}, {1180, 6, 15, L}, {1190, 6, 3, R},
    {1200, 6, 3, L}, {1210, 6, 3, L}, {1220, 6, 3, L}, {1230, 6, 3, R}, {1240, 6, 3, L},
    {1250, 6, 2, R}, {1260, 1, 2, L}, {1270, 1, 10, R}, {1280, 15, 10, L}, {1290, 15, 16, R},
    {1300, 3, 16, L}, {1310, 3, 6, R}, {1320, 3, 6, R}, {1330, 2, 6, L}, {1340, 2, 6, R},
    {1350, 2, 6, L}, {1360, 2, 1, R}
};

// The steps that are not plain pages, run with Z pressed on every frame: the frames each
// lasts, and the tune that starts on one of its frames (counted from 1).
struct TimedStep {
    int step, frames;
    const char* tune = nullptr;
    int tuneFrame = 0;
};
const TimedStep kTimedSteps[] = {
    {400, 56},  // from the battle page's settled counter (4) to 60
    {410, 40, assets::BGM_ENDING_EVENT, 3},
    {820, 60},
    {1030, 60},
    {1040, 60},
    {1370, 300, assets::BGM_ENDING, 300},
    {1380, 300},
    {1390, 60}, {1400, 60}, {1410, 60}, {1420, 60}, {1430, 60}, {1440, 60},
    {1450, 360},
};

// Which portrait (1-17) stands at a pixel, and whether it is lit (the speaker) or dimmed:
// each portrait is replaced by a 20 x 4 picture coloured (255, 240, 12 x index), which the
// listener's tint turns into (170, 160, 8 x index).
struct Seen {
    int index;
    bool lit;
};
Seen PortraitAt(int x, int y) {
    const uint32_t px = Px(x, y);
    const int r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
    if (std::abs(r - 255) <= 1 && std::abs(g - 240) <= 1) return {(b + 6) / 12, true};
    if (std::abs(r - 170) <= 1 && std::abs(g - 160) <= 1) return {(b + 4) / 8, false};
    return {0, false};
}

}  // namespace

TEST_F(Floor20FinaleTest, EveryStepInOrderWithItsPortraitsItsFramesAndItsTunes) {
    StartOnItsCell(FINALE);
    CEvent* e = rig->list.current;
    for (int k = 1; k <= 17; ++k) {
        const std::vector<uint32_t> px(20 * 4, 0xFFFFF000u | static_cast<uint32_t>(12 * k));
        ReleaseImage(e->image[k]);
        e->image[k] = kit::ImageFromPixels(20, 4, px.data());
    }
    std::vector<int> order;
    std::map<int, int> frames;                         // frames run with the step in place
    std::map<std::string, std::pair<int, int>> tunes;  // tune: step and frame it started on
    std::map<int, std::pair<Seen, Seen>> portraits;    // page step: left and right
    std::set<int> pageSteps;
    for (const FinalePage& p : kFinalePages) pageSteps.insert(p.step);
    for (int guard = 0; guard < 20000 && rig->list.current; ++guard) {
        const int step = rig->list.current->step;
        if (order.empty() || order.back() != step) order.push_back(step);
        if (pageSteps.count(step) && !portraits.count(step)) {
            // The portraits in place (the counter at 4), then the page is read.
            for (int i = 0; i < 4 && rig->list.current->counter < 4; ++i) rig->Frame();
            portraits[step] = {PortraitAt(2, 31), PortraitAt(357, 31)};
        }
        const size_t logged = kit::SoundLog().size();
        rig->Frame(true);
        ++frames[step];
        for (size_t i = logged; i < kit::SoundLog().size(); ++i)
            for (const char* tune : {assets::BGM_ENDING_EVENT, assets::BGM_ENDING})
                if (kit::SoundLog()[i].find(std::string(" start ")) != std::string::npos &&
                    kit::SoundLog()[i].find(std::string(tune) + " ") != std::string::npos)
                    tunes[tune] = {step, frames[step]};
        if (rig->battle.activeFlag == 1) rig->WinBattle();
    }
    ASSERT_EQ(rig->list.current, nullptr);

    std::vector<int> expectedOrder;
    for (const FinalePage& p : kFinalePages) expectedOrder.push_back(p.step);
    for (const TimedStep& t : kTimedSteps) expectedOrder.push_back(t.step);
    std::sort(expectedOrder.begin(), expectedOrder.end());
    EXPECT_EQ(order, expectedOrder);

    for (const FinalePage& p : kFinalePages) {
        SCOPED_TRACE("page " + std::to_string(p.step));
        const auto& [left, right] = portraits[p.step];
        EXPECT_EQ(left.index, p.left);
        EXPECT_EQ(right.index, p.right);
        if (p.left) {
            EXPECT_EQ(left.lit, p.speaker == L);
        }
        if (p.right) {
            EXPECT_EQ(right.lit, p.speaker == R);
        }
    }
    for (const TimedStep& t : kTimedSteps) {
        EXPECT_EQ(frames[t.step], t.frames) << "step " << t.step;
        if (t.tune) {
            EXPECT_EQ(tunes[t.tune], std::make_pair(t.step, t.tuneFrame)) << t.tune;
        }
    }
}
