// The boss rushes of floor 20 run frame by frame: each fights its groups in order with its
// tunes, pays one more of item 99 (stopping at 255) and leaves its writes; a defeat in any
// battle writes nothing and the next run starts again at page 0; 2037 arms 2040 only where
// it is still locked; after Tamsk (the 19th) 2037 goes on at step 1000; 2040's silent starts
// come 40 frames after each return; and the reward's white and its gift box.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"
#include "platform/asset_names.h"
#include "platform/kit_internal.h"
#include "screen_probe.h"

namespace {

enum { REWARD_ITEM = 99, FLASH_SLOT = 9999 };

const std::vector<int> kStoryGroups = {2,  1,  4,  5,  13, 11, 10, 15, 16, 18, 20, 21, 23, 22, 37,
                                       38, 29, 34, 33, 39, 40, 36, 25, 41, 42, 43, 44, 45, 46};
const std::vector<int> kRematchGroups = {48, 54, 58, 64, 59, 62, 63, 49, 60, 52, 61, 53, 50, 47, 51, 57, 56, 55};

class FloorTwentyRushTest : public FloorEventsTest {
protected:
    void SetUp() override {
        FloorEventsTest::SetUp();
        rig.dungeon.SetEventList(&rig.list);
    }
    void TearDown() override {
        kit::SetSoundLog(false);
        kit::ClearSoundLog();
    }
    void StartRush(int id) { StartOn(20, id, 24, 17); }
    // Z on every frame, each battle won as it takes over, until the event ends or stands on
    // `step`; returns the groups fought.
    std::vector<int> Play(int step = -1, int limit = 20000) {
        std::vector<int> groups;
        for (int i = 0; i < limit && rig.list.current && rig.list.current->step != step; ++i) {
            rig.Frame(true);
            if (rig.battle.activeFlag == 1) {
                groups.push_back(rig.battle.encounterGroup);
                rig.WinBattle();
            }
        }
        return groups;
    }
    // Z on every frame until the k-th battle has taken over (won the ones before).
    void PlayToBattle(int k) {
        int battles = 0;
        for (int i = 0; i < 20000 && rig.list.current; ++i) {
            rig.Frame(true);
            if (rig.battle.activeFlag != 1) continue;
            if (++battles == k) return;
            rig.WinBattle();
        }
        FAIL() << "battle " << k << " never came";
    }
    // The battle tunes loaded, in order.
    static std::vector<std::string> TunesLoaded() {
        std::vector<std::string> tunes;
        for (const std::string& line : kit::SoundLog()) {
            const size_t at = line.find("bgm/Battle_");
            if (line.find(" load ") != std::string::npos && at != std::string::npos) tunes.push_back(line.substr(at));
        }
        return tunes;
    }
};

}  // namespace

TEST_F(FloorTwentyRushTest, EachRushFightsItsBattlesInOrderAndPaysOneMoreOfItemNinetyNineUpTo255) {
    const std::string mid = assets::BGM_MIDBOSS_BATTLE;
    std::vector<std::string> rematchTunes(16, mid);
    rematchTunes.push_back(assets::BGM_ORMELDA_BATTLE);  // group 56
    rematchTunes.push_back(assets::BGM_GIDERAL_BATTLE);  // group 55
    struct Case {
        int id;
        std::vector<int> groups;
        std::vector<std::string> tunes;
        int countBefore, countAfter;
    };
    const Case cases[] = {
        {2037, kStoryGroups, std::vector<std::string>(29, mid), 254, 255},
        {2040, kRematchGroups, rematchTunes, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rig.party.itemCount[REWARD_ITEM] = c.countBefore;
        rig.party.itemKnown[REWARD_ITEM] = 0;
        rig.system.work[FLASH_SLOT] = 30;  // left over by someone else
        rig.dungeon.state = DUNGEON_IDLE;
        kit::SetSoundLog(true);
        kit::ClearSoundLog();
        StartRush(c.id);
        EXPECT_EQ(Play(), c.groups);
        EXPECT_EQ(TunesLoaded(), c.tunes);
        EXPECT_EQ(rig.list.current, nullptr);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig.party.itemCount[REWARD_ITEM], c.countAfter);
        EXPECT_EQ(rig.party.itemKnown[REWARD_ITEM], 1);
        EXPECT_EQ(rig.system.work[FLASH_SLOT], 0);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);  // no TP check after the rush
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}

TEST_F(FloorTwentyRushTest, TheFirstRushArmsTheSecondOnlyWhereItIsStillLocked) {
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{EVENT_LOCKED, EVENT_ARMED}, Case{EVENT_DONE, EVENT_DONE}}) {
        SCOPED_TRACE(c.before);
        rig.list.state[2040] = c.before;
        StartRush(2037);
        Play();
        EXPECT_EQ(rig.list.state[2037], EVENT_DONE);
        EXPECT_EQ(rig.list.state[2040], c.after);
    }
    // Armed, it is the next event of the cell once the party has stepped off and back.
    rig.list.state[2040] = EVENT_LOCKED;
    StartRush(2037);
    Play();
    EXPECT_EQ(rig.dungeon.cellChecked, 1);
    EXPECT_EQ(rig.dungeon.FindCellEvent(), 2040);
}

TEST_F(FloorTwentyRushTest, ADefeatInAnyBattleWritesNothingAndTheNextRunStartsAtPageZero) {
    struct Case {
        int id, battle;
    };
    for (const Case& c : {Case{2037, 1}, Case{2037, 19}, Case{2037, 29}, Case{2040, 1}, Case{2040, 17},
                          Case{2040, 18}}) {
        SCOPED_TRACE(std::to_string(c.id) + " battle " + std::to_string(c.battle));
        rig.list.state[2037] = c.id == 2040 ? EVENT_DONE : EVENT_LOCKED;
        rig.list.state[2040] = EVENT_LOCKED;
        rig.party.itemCount[REWARD_ITEM] = 3;
        StartRush(c.id);
        const std::vector<int> states(std::begin(rig.list.state), std::end(rig.list.state));
        PlayToBattle(c.battle);
        const std::vector<int>& groups = c.id == 2037 ? kStoryGroups : kRematchGroups;
        EXPECT_EQ(rig.battle.encounterGroup, groups[c.battle - 1]);
        rig.LoseBattle();
        EXPECT_EQ(std::vector<int>(std::begin(rig.list.state), std::end(rig.list.state)), states);
        EXPECT_EQ(rig.party.itemCount[REWARD_ITEM], 3);
        EXPECT_EQ(rig.system.work[FLASH_SLOT], 0);
        // The next arrival: page 0 again, and the first battle first.
        ASSERT_EQ(rig.dungeon.FindCellEvent(), c.id);
        StartRush(c.id);
        rig.Frame();
        EXPECT_EQ(rig.Event()->step, 0);
        EXPECT_EQ(rig.Event()->counter, 1);
        PlayToBattle(1);
        EXPECT_EQ(rig.battle.encounterGroup, groups[0]);
        rig.LoseBattle();
    }
}

TEST_F(FloorTwentyRushTest, AfterTamskTheStoryRushGoesOnAtStepOneThousand) {
    StartRush(2037);
    PlayToBattle(19);
    EXPECT_EQ(rig.battle.encounterGroup, 33);
    rig.WinBattle();
    EXPECT_EQ(rig.Event()->step, 970);
    rig.Idle(39);
    EXPECT_EQ(rig.Event()->step, 970);
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 1000);
    EXPECT_EQ(rig.Event()->counter, 0);  // its first page slides in
    PlayToBattle(1);
    EXPECT_EQ(rig.battle.encounterGroup, 39);  // battle 20 from page 1010
}

TEST_F(FloorTwentyRushTest, EachSilentStartComesFortyFramesAfterTheReturnAndHandsOverSixtyLater) {
    StartRush(2040);
    PlayToBattle(1);
    for (int k = 2; k <= 18; ++k) {
        SCOPED_TRACE(k);
        rig.WinBattle();
        rig.Idle(39);
        EXPECT_EQ(rig.system.transitionMode, TRANSITION_NONE);
        rig.Frame(true);  // a key changes nothing
        EXPECT_EQ(rig.system.transitionMode, TRANSITION_BATTLE);
        EXPECT_EQ(rig.Event()->counter, 0);
        rig.Idle(59);
        EXPECT_EQ(rig.battle.activeFlag, 0);
        rig.Frame();
        EXPECT_EQ(rig.battle.activeFlag, 1);
        EXPECT_EQ(rig.battle.encounterGroup, kRematchGroups[k - 1]);
    }
    rig.WinBattle();
    rig.Idle(40);
    EXPECT_EQ(rig.Event()->step, 440);  // the closing pages
}

TEST_F(FloorTwentyRushTest, TheRewardWhitensOverItsHeldPageThenTheBoxTakesZAtOneHundredAndTwenty) {
    rig.party.itemCount[REWARD_ITEM] = 0;
    rig.system.work[FLASH_SLOT] = 30;  // left over by someone else: the rush starts it from 0
    StartRush(2040);
    Play(470);
    rig.Idle(4);  // the page settles
    rig.Frame(true);
    ASSERT_EQ(rig.Event()->step, 480);
    EXPECT_EQ(rig.Event()->counter, 4);  // kept for the held page
    // Sixty frames up and sixty down, Z or no Z; the white at 4 x the count over everything.
    const int white = screen_probe::Solid(SCREEN_WIDTH, SCREEN_HEIGHT, 0xFFFFFFu);
    const bool paints = white > 0;
    const int shipped = rig.system.whiteScreen;
    if (paints) rig.system.whiteScreen = white;
    for (int f = 1; f <= 120; ++f) {
        const int want = f <= 60 ? f : 120 - f;
        if (paints) ClearDrawTarget();
        rig.Frame(true);
        if (paints) kit::FinishDrawing();
        ASSERT_EQ(rig.system.work[FLASH_SLOT], want) << f;
        if (paints && (f == 15 || f == 60 || f == 90)) {
            for (const auto& [x, y] : {std::pair{630, 470}, std::pair{630, 5}})  // the panels' row, the top
                for (int shift : {16, 8, 0})
                    EXPECT_NEAR(static_cast<int>(screen_probe::At(x, y) >> shift & 255), 4 * want, 1) << f;
        }
    }
    if (paints) {
        rig.system.whiteScreen = shipped;
        ReleaseImage(white, 0);
    }
    ASSERT_EQ(rig.Event()->step, 500);
    EXPECT_EQ(rig.Event()->counter, 4);
    EXPECT_EQ(rig.party.itemCount[REWARD_ITEM], 0);
    // The box: the counter goes on from 4 and Z is taken on the frame it reaches 120.
    int frames = 0;
    while (rig.Event()->step == 500 && frames < 200) {
        rig.Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 116);
    EXPECT_EQ(rig.Event()->step, 510);
    EXPECT_EQ(rig.party.itemCount[REWARD_ITEM], 1);
    EXPECT_EQ(rig.party.itemKnown[REWARD_ITEM], 1);
    Play();
    EXPECT_EQ(rig.party.itemCount[REWARD_ITEM], 1);  // once per rush
}
