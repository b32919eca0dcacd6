// A chain of event battles in one script, frame by frame: the groups in order, the tune
// loaded anew for each, the hand-over counted on from the battle page (56 frames after a
// settled page) or from 0 after a silent start (40 frames after the victory, then 60), the
// step after each victory pause (the next page, or the row's own), and a lost battle that
// writes nothing and leaves the next run to fight them all again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "platform/kit_internal.h"

using ev::L;
using ev::R;

namespace {

constexpr const char* kTune = "bgm/Battle_MidBoss.ogg";

// Page 10 starts battle 1 (20 hands over, 30 pauses, page 40); page 50 battle 2, whose pause
// leads to page 100; page 100 battle 3, whose pause (120) starts battle 4 and that one's
// (140) battle 5; battle 5's pause (160) leads to the last page.
const TalkPage kPages[] = {
    {0, 1, 0, L, {"一"}},
    {10, 1, 2, R, {"二"}},
    {40, 1, 0, L, {"三"}},
    {50, 1, 2, R, {"四"}},
    {100, 1, 2, L, {"五"}},
    {170, 1, 2, L, {"六"}, ev::PAGE_END},
};
const ev::PageTable kTable = ev::Table("battle chain", kPages, 10);

constexpr ev::ChainBattle kBattles[] = {
    {.step = 10, .group = 30, .tune = kTune},
    {.step = 50, .group = 31, .tune = kTune, .resume = 100},
    {.step = 100, .group = 48, .tune = kTune},
    {.step = 120, .group = 54, .tune = kTune, .silent = 1},
    {.step = 140, .group = 58, .tune = kTune, .silent = 1},
};

class ChainEvent : public CEvent {
public:
    explicit ChainEvent(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        static constexpr ev::ScriptData kData = {.end = {.ownId = 1410, .arm = {1411}, .tpCheck = 1},
                                                 .chain = ev::Chain(kBattles)};
        return ev::RunScript(*this, kTable, kData);
    }
};

class BattleChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 14;
        kit::SetSoundLog(true);
        kit::ClearSoundLog();
        Begin();
    }
    void TearDown() override {
        kit::SetSoundLog(false);
        kit::ClearSoundLog();
    }
    void Begin() {
        rig.list.DeleteCurrent();
        rig.list.current = new ChainEvent(&rig.list);
        rig.list.activeFlag = 1;
        rig.dungeon.activeFlag = 0;
    }
    struct Fought {
        int group;
        int handOver;     // frames from the battle's start to the battle taking over
        int pause;        // the step the won battle comes back to
        int pauseFrames;  // the frames spent there
        int next;         // the step it leads to
    };
    // Plays on, each page turned once it has settled; each battle won on the frame it takes
    // over, unless it is the `lose`-th (counted from 1), which the game over deletes.
    std::vector<Fought> Play(int lose = 0) {
        std::vector<Fought> fought;
        int since = -1;
        for (int frame = 0; frame < 5000 && rig.list.current; ++frame) {
            const int step = rig.list.current->step;
            rig.Frame(rig.list.current->counter >= 4);
            if (!fought.empty() && fought.back().next < 0) {
                Fought& f = fought.back();
                if (f.pause < 0) f.pause = step;
                if (step == f.pause) ++f.pauseFrames;
                const int now = rig.list.current ? rig.list.current->step : -1;
                if (now != f.pause) f.next = now;
            }
            if (since >= 0) ++since;
            else if (rig.system.transitionMode == TRANSITION_BATTLE) since = 0;
            if (rig.battle.activeFlag != 1) continue;
            fought.push_back({rig.battle.encounterGroup, since, -1, 0, -1});
            since = -1;
            if (static_cast<int>(fought.size()) == lose) {
                rig.LoseBattle();
                return fought;
            }
            rig.WinBattle();
        }
        return fought;
    }
    int TuneLoads() const {
        const auto& log = kit::SoundLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.find("load") != std::string::npos && l.find("Battle_MidBoss") != std::string::npos;
        }));
    }
    EventRig rig;
};

}  // namespace

TEST_F(BattleChainTest, FightsTheRowsInOrderWithTheirWaitsAndGoesOnWhereEachSays) {
    const std::vector<Fought> fought = Play();
    ASSERT_EQ(fought.size(), 5u);
    // A settled page leaves 4 on the counter: the battle takes over 56 frames after the key;
    // a silent start, 40 frames after the victory before it, hands over 60 frames later.
    const Fought want[] = {
        {30, 56, 30, 40, 40}, {31, 56, 70, 40, 100}, {48, 56, 120, 40, 130}, {54, 60, 140, 40, 150}, {58, 60, 160, 40, 170},
    };
    for (size_t i = 0; i < fought.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fought[i].group, want[i].group);
        EXPECT_EQ(fought[i].handOver, want[i].handOver);
        EXPECT_EQ(fought[i].pause, want[i].pause);
        EXPECT_EQ(fought[i].pauseFrames, want[i].pauseFrames);
        EXPECT_EQ(fought[i].next, want[i].next);
    }
    EXPECT_EQ(TuneLoads(), 5);  // released and loaded anew for every battle
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(rig.list.state[1410], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1411], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(BattleChainTest, ASilentStartWaitsFortyFramesAfterTheVictoryAndReadsNoKey) {
    rig.list.current->step = 120;  // battle 3 won: its pause is battle 4's start
    rig.list.current->counter = 0;
    for (int i = 0; i < 39; ++i) rig.Frame(true);
    EXPECT_EQ(rig.list.current->step, 120);
    EXPECT_EQ(rig.system.transitionMode, TRANSITION_NONE);
    rig.Frame(true);
    EXPECT_EQ(rig.list.current->step, 130);
    EXPECT_EQ(rig.list.current->counter, 0);
    EXPECT_EQ(rig.battle.encounterGroup, 54);
    EXPECT_EQ(rig.system.transitionMode, TRANSITION_BATTLE);
}

TEST_F(BattleChainTest, ALostBattleWritesNothingAndTheNextRunFightsThemAll) {
    const std::vector<int> before(std::begin(rig.list.state), std::end(rig.list.state));
    const std::vector<Fought> lost = Play(4);
    ASSERT_EQ(lost.size(), 4u);
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(std::vector<int>(std::begin(rig.list.state), std::end(rig.list.state)), before);
    EXPECT_NE(rig.dungeon.state, DUNGEON_TP_CHECK);
    Begin();
    EXPECT_EQ(Play().size(), 5u);
    EXPECT_EQ(rig.list.state[1410], EVENT_DONE);
}
