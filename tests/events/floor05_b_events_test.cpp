// The set members, switches, tiles, springs and recruitments of floors 4 to 6 (with the
// frogs, butterflies and rematch of floors 7 and 8 that share their sets), run frame by
// frame on the rig.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"

namespace {

class Floors4To6Test : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 5;
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
        for (int k = 0; k < 4; ++k) rig.party.formation[k] = k;
        rig.party.formation[4] = 4;
    }
    // Runs `id` from its start to its end with Z on every frame, winning its battles;
    // returns the frames.
    int Play(int id) {
        if (rig.list.state[id] != EVENT_DONE) rig.list.state[id] = EVENT_ARMED;
        EXPECT_TRUE(rig.Start(id)) << id;
        const int frames = rig.PlayWinning();
        EXPECT_EQ(rig.list.current, nullptr) << id;
        return frames;
    }
    void WinBattle() { rig.WinBattle(); }
    EventRig rig;
    int& battles = rig.eventBattles;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The frozen frogs: every member gives a frog; the one that completes the set, whichever it
// is, fights group 18 and recruits Mirrow.

TEST_F(Floors4To6Test, FrogMemberMissingOneEndsAfterTheFindingAndTheLastOneRecruits) {
    const int mine[] = {516, 517, 607, 762, 807, 808, 809};
    for (int completer : mine) {
        rig.dungeon.floor = completer / 100;
        for (int id : sets::kFrogSet) rig.list.state[id] = EVENT_DONE;
        // One other member still out: the finding only.
        const int other = completer == 516 ? 517 : 516;
        rig.list.state[other] = EVENT_ARMED;
        rig.list.state[completer] = EVENT_ARMED;
        rig.party.joined[17] = 0;
        const int frogs = rig.party.itemCount[38];
        battles = 0;
        Play(completer);
        EXPECT_EQ(rig.list.state[completer], EVENT_DONE) << completer;
        EXPECT_EQ(rig.party.itemCount[38], frogs + 1);
        EXPECT_EQ(rig.party.itemKnown[38], 1);
        EXPECT_EQ(battles, 0);
        EXPECT_EQ(rig.party.joined[17], 0);

        // The last one: the scene, the battle and the recruitment, once.
        rig.list.state[other] = EVENT_DONE;
        rig.list.state[completer] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(completer));
        ASSERT_TRUE(rig.PressUntilStep(60));
        EXPECT_EQ(rig.Frame(true), 0);
        EXPECT_EQ(rig.Event()->step, 100);
        EXPECT_EQ(rig.list.state[completer], EVENT_DONE);
        ASSERT_TRUE(rig.PressUntilStep(210));
        EXPECT_EQ(rig.battle.encounterGroup, 18);
        for (int i = 0; i < 1000 && rig.battle.activeFlag == 0; ++i) rig.Frame();
        WinBattle();
        ASSERT_TRUE(rig.PressUntilStep(320));
        for (int i = 1; i < 120; ++i) EXPECT_EQ(rig.Frame(true), 0);  // the box stands 120 frames
        EXPECT_EQ(rig.party.joined[17], 0);
        EXPECT_EQ(rig.Frame(true), 1);
        rig.list.DeleteCurrent();
        ASSERT_EQ(rig.party.joined[17], 1) << completer;
        EXPECT_EQ(rig.party.chara[17]->exp, rig.party.JoinExp());
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    }
}

TEST_F(Floors4To6Test, FrogBoxWaitsThirtyFramesAndTheCountStopsAt255) {
    rig.list.state[516] = EVENT_ARMED;
    rig.party.itemCount[38] = 255;
    ASSERT_TRUE(rig.Start(516));
    ASSERT_TRUE(rig.PressUntilStep(30));
    for (int i = 1; i < 30; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 30);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 40);
    EXPECT_EQ(rig.party.itemCount[38], 255);
    EXPECT_EQ(rig.party.itemKnown[38], 1);
}

// ---------------------------------------------------------------------------------------
// The rematches of floors 4, 5 and 8 and the set of eighteen.

TEST_F(Floors4To6Test, RematchSetEarnsTheAchievementOnlyWithAllEighteen) {
    const int members[][2] = {{428, 64}, {527, 57}, {528, 58}, {529, 59}, {816, 60}};
    for (const auto& m : members) {
        for (int id : sets::kRematchSet) rig.list.state[id] = EVENT_DONE;
        rig.list.state[2036] = EVENT_LOCKED;  // one member of a later floor never armed
        rig.list.state[m[0]] = EVENT_ARMED;
        rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES] = 0;
        rig.dungeon.floor = m[0] / 100;
        rig.dungeon.state = DUNGEON_IDLE;
        battles = 0;
        Play(m[0]);
        EXPECT_EQ(battles, 1);
        EXPECT_EQ(rig.battle.encounterGroup, m[1]);
        EXPECT_EQ(rig.list.state[m[0]], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 0) << m[0];
        rig.list.state[2036] = EVENT_DONE;
        rig.list.state[m[0]] = EVENT_ARMED;
        Play(m[0]);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], 1) << m[0];
    }
}

// ---------------------------------------------------------------------------------------
// Switches act on other floors.

TEST_F(Floors4To6Test, SwitchOnOneFloorChangesTheEventOfACellOnAnother) {
    // 427 of floor 4 opens the tile 524 of floor 5.
    rig.dungeon.floor = 4;
    rig.list.state[524] = EVENT_LOCKED;
    Play(427);
    EXPECT_EQ(rig.list.state[427], EVENT_DONE);
    ASSERT_EQ(rig.list.state[524], EVENT_ARMED);
    rig.dungeon.floor = 5;
    rig.dungeon.x = 32;
    rig.dungeon.y = 17;
    rig.dungeon.facing = FACING_EAST;
    EXPECT_EQ(Play(524), 81);
    EXPECT_EQ(rig.dungeon.x, 31);
    EXPECT_EQ(rig.dungeon.y, 17);
    EXPECT_EQ(rig.dungeon.facing, FACING_EAST);
    EXPECT_EQ(rig.list.state[524], EVENT_ARMED);  // it moves again on the next arrival

    // 615 of floor 6 opens 525; 418 of floor 4 ends the trap 603 of floor 6.
    rig.dungeon.floor = 6;
    Play(615);
    EXPECT_EQ(rig.list.state[525], EVENT_ARMED);
    rig.dungeon.floor = 4;
    rig.list.state[603] = EVENT_ARMED;
    Play(418);
    EXPECT_EQ(rig.list.state[418], EVENT_DONE);
    EXPECT_EQ(rig.list.state[603], EVENT_DONE);
}

TEST_F(Floors4To6Test, TrapSendsThePartyToTheEntranceUnseenAndStaysArmed) {
    rig.dungeon.floor = 6;
    rig.dungeon.x = 45;
    rig.dungeon.y = 1;
    rig.dungeon.observedMap[33][4] = CELL_UNSEEN;
    rig.list.state[603] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(603));
    for (int i = 1; i < 60; ++i) rig.Frame(true);  // the keys do nothing under the flash
    EXPECT_EQ(rig.dungeon.x, 45);
    rig.Frame(true);
    EXPECT_EQ(rig.dungeon.x, 4);
    EXPECT_EQ(rig.dungeon.y, 33);
    EXPECT_EQ(rig.Event()->step, 10);
    for (int i = 0; i < 60; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 20);
    while (rig.list.current) rig.Frame(true);
    EXPECT_EQ(rig.list.state[603], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.observedMap[33][4], CELL_UNSEEN);
}

// ---------------------------------------------------------------------------------------
// The springs.

TEST_F(Floors4To6Test, SpringRefillsSpOfTheFormationOnlyAndTheSakeSpringHandsOver) {
    rig.party.joined[9] = 1;  // joined, in no slot
    rig.party.formation[11] = 2;  // a reserve slot
    for (int k : {0, 1, 2, 3, 4, 9}) {
        CChara& c = *rig.party.chara[k];
        c.maxSp = 50;
        c.sp = k == 1 ? 50 : 7;
        c.hp = 11;
        c.tp = 3;
    }
    Play(509);
    EXPECT_EQ(rig.list.state[509], EVENT_ARMED);
    for (int k : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(rig.party.chara[k]->sp, 50) << k;
        EXPECT_EQ(rig.party.chara[k]->hp, 11) << k;
        EXPECT_EQ(rig.party.chara[k]->tp, 3) << k;
    }
    EXPECT_EQ(rig.party.chara[9]->sp, 7);

    // The notice takes the key on its first frame.
    rig.party.chara[0]->sp = 1;
    ASSERT_TRUE(rig.Start(509));
    ASSERT_TRUE(rig.PressUntilStep(70));
    EXPECT_EQ(rig.party.chara[0]->sp, 50);
    for (int i = 0; i < 24; ++i) rig.Frame();
    EXPECT_EQ(rig.Event()->step, 80);
    EXPECT_EQ(rig.Frame(true), 1);

    // The sake spring: once, then 511 on the same cell.
    rig.list.state[511] = EVENT_LOCKED;
    rig.party.chara[0]->sp = 1;
    Play(510);
    EXPECT_EQ(rig.list.state[510], EVENT_DONE);
    EXPECT_EQ(rig.list.state[511], EVENT_ARMED);
    EXPECT_EQ(rig.party.chara[0]->sp, 50);
    rig.party.chara[0]->sp = 1;
    ASSERT_TRUE(rig.Start(511));
    int pages = 0;
    while (rig.list.current && rig.Event()->step < 170) {
        const int before = rig.Event()->step;
        rig.Frame(true);
        if (rig.list.current && rig.Event()->step != before) ++pages;
    }
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(rig.party.chara[0]->sp, 50);
    while (rig.list.current) rig.Frame(true);
    EXPECT_EQ(rig.list.state[511], EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// The recruitments of floors 5 and 6.

TEST_F(Floors4To6Test, BrawlerWaitsForFourHundredWinsAndJoinsWithTwentyFiveTp) {
    rig.party.battlesWon = 399;
    Play(512);
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(rig.list.state[512], EVENT_ARMED);
    EXPECT_EQ(rig.party.joined[13], 0);

    rig.party.battlesWon = 400;
    ASSERT_TRUE(rig.Start(512));
    ASSERT_TRUE(rig.PressUntilStep(210));
    EXPECT_EQ(rig.battle.encounterGroup, 16);
    for (int i = 0; i < 1000 && rig.battle.activeFlag == 0; ++i) rig.Frame();
    WinBattle();
    ASSERT_TRUE(rig.PressUntilStep(270));
    EXPECT_EQ(rig.Frame(true), 1);  // the box takes the key on its first frame
    rig.list.DeleteCurrent();
    EXPECT_EQ(rig.list.state[512], EVENT_DONE);
    ASSERT_EQ(rig.party.joined[13], 1);
    EXPECT_EQ(rig.party.chara[13]->maxTp, 25);
    EXPECT_EQ(rig.party.chara[13]->tp, 25);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floors4To6Test, HelperJoinsAfterTheBoxHasStoodAndArmsTheFloorTenAnnouncement) {
    rig.dungeon.floor = 6;
    rig.list.state[1018] = EVENT_LOCKED;
    ASSERT_TRUE(rig.Start(604));
    ASSERT_TRUE(rig.PressUntilStep(110));
    for (int i = 1; i < 120; ++i) EXPECT_EQ(rig.Frame(true), 0);
    EXPECT_EQ(rig.Frame(true), 1);
    rig.list.DeleteCurrent();
    EXPECT_EQ(rig.list.state[604], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1018], EVENT_ARMED);
    EXPECT_EQ(rig.party.joined[15], 1);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
}

TEST_F(Floors4To6Test, BugHuntLeavesTheStateAndEveryButterflyAsksForTheTpCheck) {
    const int hunts[][3] = {{416, 12, 0}, {426, 24, 1}, {522, 24, 1}, {614, 24, 1}, {772, 24, 1}, {815, 24, 1}};
    for (const auto& h : hunts) {
        rig.dungeon.floor = h[0] / 100;
        rig.dungeon.state = DUNGEON_IDLE;
        Play(h[0]);
        EXPECT_EQ(rig.battle.encounterGroup, h[1]) << h[0];
        EXPECT_EQ(rig.list.state[h[0]], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, h[2] ? DUNGEON_TP_CHECK : DUNGEON_IDLE) << h[0];
    }
}
