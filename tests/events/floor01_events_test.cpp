// The events of floor 1 and of the town, run frame by frame: chests, event battles,
// recruitments, the seal set, the tutorial's base event set, the town's covers.
#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "events/event_steps.h"

namespace {

class Floor1Test : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 1;
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
    }
    // Runs until the battle takes over; returns the frames after the battle page's press.
    int ToBattle(int battlePage) {
        EXPECT_TRUE(rig.PressUntilStep(battlePage));
        rig.Idle(4);  // the page settles
        rig.Frame(true);
        int frames = 0;
        while (rig.battle.activeFlag == 0 && frames < 200) {
            rig.Frame();
            ++frames;
        }
        return frames;
    }
    // The battle's win: it hands control back to the event list.
    void WinBattle() {
        rig.battle.activeFlag = 0;
        rig.list.activeFlag = 1;
    }
    EventRig rig;
};

}  // namespace

TEST_F(Floor1Test, ChestOpenedGivesTheItemOnceAndStopsAt255) {
    struct Case {
        int id, item, before, after;
    };
    const Case cases[] = {{118, 8, 0, 1}, {119, 52, 254, 255}, {121, 20, 255, 255}};
    for (const Case& c : cases) {
        rig.list.state[c.id] = EVENT_ARMED;
        rig.party.itemCount[c.item] = c.before;
        rig.party.itemKnown[c.item] = 0;
        ASSERT_TRUE(rig.Start(c.id));
        ASSERT_TRUE(rig.PressUntilStep(5));
        rig.Frame(true, true);  // Z and X on one frame: Z opens
        EXPECT_EQ(rig.Event()->step, 10);
        ASSERT_TRUE(rig.PressUntilStep(11));
        // The result waits for the box to fade: keys before its tenth frame do nothing.
        for (int i = 1; i < 10; ++i) {
            EXPECT_EQ(rig.Frame(true), 0);
            EXPECT_EQ(rig.party.itemCount[c.item], c.before);
        }
        EXPECT_EQ(rig.Frame(true), 1);
        EXPECT_EQ(rig.party.itemCount[c.item], c.after) << c.id;
        EXPECT_EQ(rig.party.itemKnown[c.item], 1);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
        EXPECT_EQ(rig.list.activeFlag, 0);
    }
}

TEST_F(Floor1Test, ChestDeclinedStaysArmedAndPlatesIgnoreKeysWhileSliding) {
    rig.list.state[120] = EVENT_ARMED;
    const int skill = rig.party.skillPts;
    ASSERT_TRUE(rig.Start(120));
    ASSERT_TRUE(rig.PressUntilStep(4));
    for (int i = 0; i < 4; ++i) {  // step 4: the plates slide, keys do nothing
        rig.Frame(true, true);
        EXPECT_EQ(rig.Event()->step, 4);
    }
    rig.Frame(true, true);
    EXPECT_EQ(rig.Event()->step, 5);
    rig.Frame(false, true);
    EXPECT_EQ(rig.Event()->step, 20);
    EXPECT_EQ(rig.Event()->counter, 4);  // no slide
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.list.state[120], EVENT_ARMED);
    EXPECT_EQ(rig.party.skillPts, skill);
    // Asked again on the next arrival, and this time opened: 300 SkillPts.
    ASSERT_TRUE(rig.Start(120));
    EXPECT_EQ(rig.Event()->step, 0);
    ASSERT_TRUE(rig.PressUntilStep(11));
    while (rig.Frame(true) != 1) {
    }
    EXPECT_EQ(rig.party.skillPts, skill + 300);
    EXPECT_EQ(rig.list.state[120], EVENT_DONE);
}

TEST_F(Floor1Test, RunawaysStandBattleWaitsVictoryPauseAndRecruit) {
    rig.list.state[113] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(113));
    EXPECT_EQ(ToBattle(10), 56);  // a settled battle page: 56 frames of hand-over
    EXPECT_EQ(rig.battle.encounterGroup, 1);
    EXPECT_EQ(rig.list.activeFlag, 0);
    EXPECT_EQ(rig.Event()->step, 12);
    WinBattle();
    // 40 frames of pause, keys ignored, then page 13 slides in from counter 0.
    for (int i = 0; i < 39; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 12);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 13);
    rig.Frame();
    EXPECT_EQ(rig.Event()->counter, 1);
    ASSERT_TRUE(rig.PressUntilStep(31));
    // The notice takes its key from its 120th frame on.
    EXPECT_EQ(rig.Event()->counter, 0);
    for (int i = 0; i < 119; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 31);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 32);
    EXPECT_EQ(rig.party.joined[5], 0);  // recruited at the end
    rig.Idle(4);
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.party.joined[5], 1);
    EXPECT_EQ(rig.list.state[113], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);  // kept by the clean-up
}

TEST_F(Floor1Test, ALostEventBattleReplaysFromTheStart) {
    rig.list.state[116] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(116));
    ASSERT_TRUE(rig.PressUntilStep(8));
    rig.Event()->counter = 0;
    rig.Frame(true);  // the battle page confirmed on its first frame: a longer hand-over
    int frames = 0;
    while (rig.battle.activeFlag == 0 && frames < 200) {
        rig.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 59);
    // The game over deletes the event; nothing of it changed any state.
    rig.list.DeleteCurrent();
    EXPECT_EQ(rig.list.state[116], EVENT_ARMED);
    EXPECT_EQ(rig.party.joined[6], 0);
    rig.battle.activeFlag = 0;
    ASSERT_TRUE(rig.Start(116));
    EXPECT_EQ(rig.Event()->step, 0);
    EXPECT_EQ(rig.Event()->counter, 0);
}

TEST_F(Floor1Test, GatekeeperJoinsAndRetiresTheVoiceOnlyWhileItIsArmed) {
    for (int voice : {EVENT_ARMED, EVENT_DONE}) {
        rig.list.state[116] = EVENT_ARMED;
        rig.list.state[114] = voice;
        rig.list.state[134] = EVENT_LOCKED;
        rig.party.joined[6] = 0;
        rig.dungeon.state = DUNGEON_IDLE;
        ASSERT_TRUE(rig.Start(116));
        ToBattle(8);
        WinBattle();
        ASSERT_TRUE(rig.PressUntilStep(30));
        rig.Idle(4);
        rig.Frame(true);
        // Page 30 keeps its counter: the notice stands 116 frames before Z counts.
        EXPECT_EQ(rig.Event()->step, 31);
        EXPECT_EQ(rig.Event()->counter, 4);
        for (int i = 0; i < 115; ++i) EXPECT_EQ(rig.Frame(true), 0);
        EXPECT_EQ(rig.Frame(true), 1);
        EXPECT_EQ(rig.party.joined[6], 1);
        EXPECT_EQ(rig.list.state[116], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
        EXPECT_EQ(rig.list.state[114], EVENT_DONE);
        EXPECT_EQ(rig.list.state[134], voice == EVENT_ARMED ? EVENT_ARMED : EVENT_LOCKED);
    }
}

TEST_F(Floor1Test, ThawedHavelleJoinsOnTheNoticesHundredTwentiethFrameAndArmsTheLastRemark) {
    rig.list.state[123] = EVENT_DONE;  // as floor 2's events leave them when they arm 125
    rig.list.state[124] = EVENT_DONE;
    rig.list.state[125] = EVENT_ARMED;
    rig.dungeon.state = DUNGEON_IDLE;
    rig.party.chara[0]->exp = 1000;  // a join EXP that is not 0
    rig.party.chara[8]->exp = -1;
    ASSERT_TRUE(rig.Start(125));
    ASSERT_TRUE(rig.PressUntilStep(28));
    // The notice counts from 0 and takes its key on its 120th frame.
    EXPECT_EQ(rig.Event()->counter, 0);
    for (int i = 0; i < 119; ++i) EXPECT_EQ(rig.Frame(true), 0);
    EXPECT_EQ(rig.Event()->step, 28);
    EXPECT_EQ(rig.party.joined[8], 0);
    EXPECT_EQ(rig.list.state[126], EVENT_LOCKED);
    EXPECT_EQ(rig.Frame(true), 1);
    for (int k = 0; k < CHARA_COUNT; ++k) EXPECT_EQ(rig.party.joined[k], k < 5 || k == 8 ? 1 : 0) << k;
    EXPECT_EQ(rig.party.chara[8]->exp, rig.party.JoinExp());
    EXPECT_GT(rig.party.chara[8]->exp, 0);
    EXPECT_EQ(rig.list.state[125], EVENT_DONE);
    EXPECT_EQ(rig.list.state[126], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[123], EVENT_DONE);
    EXPECT_EQ(rig.list.state[124], EVENT_DONE);
    EXPECT_EQ(rig.list.activeFlag, 0);
    EXPECT_EQ(rig.dungeon.activeFlag, 1);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);  // no TP check after a recruit without a battle
}

TEST_F(Floor1Test, TutorialAndArrivalLeaveDoneEventsDone) {
    rig.list.state[129] = EVENT_ARMED;
    rig.list.state[118] = EVENT_DONE;  // a chest of the set already opened
    rig.list.state[125] = EVENT_LOCKED;
    ASSERT_TRUE(rig.Start(129));
    // The title card takes 180 frames and ignores the keys.
    for (int i = 0; i < 179; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 0);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 1);
    while (rig.list.current) rig.Frame(true);
    EXPECT_EQ(rig.list.state[129], EVENT_DONE);
    EXPECT_EQ(rig.list.state[110], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[111], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[118], EVENT_DONE);
    EXPECT_EQ(rig.list.state[125], EVENT_LOCKED);  // not part of the set
    rig.list.state[121] = EVENT_DONE;
    ASSERT_TRUE(rig.Start(110));
    while (rig.list.current) rig.Frame(true);
    EXPECT_EQ(rig.list.state[110], EVENT_DONE);
    EXPECT_EQ(rig.list.state[121], EVENT_DONE);
    EXPECT_EQ(rig.list.state[118], EVENT_DONE);
}

TEST_F(Floor1Test, HiddenBossTestsTheWholeSealSet) {
    struct Case {
        int done;      // how many of 127, 617, 923, 2041 are done
        int branch;    // the step after page 0
    };
    const int seals[] = {127, 617, 923, 2041};
    const Case cases[] = {{0, 1}, {1, 10}, {3, 10}, {4, 100}};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) rig.list.state[seals[i]] = i < c.done ? EVENT_DONE : EVENT_ARMED;
        rig.list.state[128] = EVENT_ARMED;
        rig.party.achievement[ACHIEVEMENT_SEAL] = 0;
        ASSERT_TRUE(rig.Start(128));
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, c.branch) << c.done;
        if (c.branch != 100) {
            while (rig.list.current) rig.Frame(true);
            EXPECT_EQ(rig.list.state[128], EVENT_ARMED);
            continue;
        }
        EXPECT_EQ(ToBattle(140), 56);
        EXPECT_EQ(rig.battle.encounterGroup, 67);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_SEAL], 0);
        WinBattle();
        while (rig.list.current) rig.Frame(true);
        EXPECT_EQ(rig.list.state[128], EVENT_DONE);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_SEAL], 1);
    }
}

TEST_F(Floor1Test, BloodSealRefusedStaysArmed) {
    rig.list.state[127] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(127));
    ASSERT_TRUE(rig.PressUntilStep(3));
    rig.Frame(false, true);
    EXPECT_EQ(rig.Event()->step, 30);
    rig.Frame(true);
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(rig.list.state[127], EVENT_ARMED);
}

namespace {

class TownEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 0;
        rig.dungeon.activeFlag = 0;
    }
    EventRig rig;
};

}  // namespace

TEST_F(TownEventTest, LibraryGiftIsPaidOnceOnTheCoveringFrame) {
    rig.list.state[2] = EVENT_ARMED;
    const int skill = rig.party.skillPts;
    ASSERT_TRUE(rig.Start(2));
    ASSERT_TRUE(rig.PressUntilStep(18));
    for (int i = 0; i < 59; ++i) rig.Frame(true);  // the gift notice: Z counts at 60
    EXPECT_EQ(rig.Event()->step, 18);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 19);
    EXPECT_EQ(rig.party.skillPts, skill);
    ASSERT_TRUE(rig.PressUntilStep(21));
    rig.Frame(true);  // the last page starts the cover
    EXPECT_EQ(rig.system.transitionMode, TRANSITION_COVER);
    int frames = 1;
    // More presses during the cover neither restart nor lengthen it.
    while (rig.list.current && frames < 100) {
        rig.Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(rig.party.skillPts, skill + 100);
    EXPECT_EQ(rig.list.state[2], EVENT_DONE);
    EXPECT_EQ(rig.town.activeFlag, 1);
    EXPECT_EQ(rig.list.activeFlag, 0);
}

TEST_F(TownEventTest, PrologueEndsOnlyOnTheLastCover) {
    rig.list.state[0] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(0));
    int covers = 0, frames = 0;
    int lastMode = TRANSITION_NONE;
    while (rig.list.current && frames < 20000) {
        const int step = rig.Event()->step;
        rig.Frame(true);
        ++frames;
        if (lastMode == TRANSITION_NONE && rig.system.transitionMode == TRANSITION_COVER) ++covers;
        lastMode = rig.system.transitionMode;
        if (rig.list.current) {
            EXPECT_GE(rig.Event()->step, step);
        }
    }
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(covers, 6);  // after pages 8, 20, 31, 53, 98 and 195
    EXPECT_EQ(rig.list.state[0], EVENT_DONE);
    EXPECT_EQ(rig.town.activeFlag, 1);
    EXPECT_NE(rig.town.bgm, 0);  // the town tune, loaded for the town to start
}
