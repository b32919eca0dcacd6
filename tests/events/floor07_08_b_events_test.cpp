// Thaddra's ghost hunt, Orlith's news and recruitment and Gorrisk's vanishing talks of
// floors 7 and 8, run frame by frame on the rig.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

class Floors7To8Test : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 8;
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
        for (int k = 0; k < 4; ++k) rig.party.formation[k] = k;
        rig.party.formation[4] = 4;
    }
    // Runs `id` from its start to its end with Z on every frame, winning its battles.
    void Play(int id) {
        rig.dungeon.floor = id / 100;
        if (rig.list.state[id] != EVENT_DONE) rig.list.state[id] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(id)) << id;
        rig.PlayWinning();
        EXPECT_EQ(rig.list.current, nullptr) << id;
    }
    // The steps an event moves through from its start to its end with Z on every frame.
    int PagesOf(int id) {
        rig.dungeon.floor = id / 100;
        EXPECT_TRUE(rig.Start(id)) << id;
        int pages = 0;
        while (rig.list.current) {
            const int before = rig.Event()->step;
            rig.Frame(true);
            if (!rig.list.current || rig.Event()->step != before) ++pages;
        }
        return pages;
    }
    EventRig rig;
    int& battles = rig.eventBattles;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The ghost hunt.

TEST_F(Floors7To8Test, RequestArmsTheFourGhostsAndTheRecruitOnItsCell) {
    for (int id : {761, 803, 804, 805, 806}) rig.list.state[id] = EVENT_LOCKED;
    rig.dungeon.state = DUNGEON_IDLE;
    rig.list.state[760] = EVENT_ARMED;
    EXPECT_EQ(PagesOf(760), 17);
    EXPECT_EQ(rig.list.state[760], EVENT_DONE);
    for (int id : {761, 803, 804, 805, 806}) EXPECT_EQ(rig.list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    EXPECT_EQ(rig.dungeon.activeFlag, 1);
}

TEST_F(Floors7To8Test, EachGhostFightsGroupSeventeenAndLeavesTheDungeonStateAlone) {
    for (int id : {803, 804, 805, 806}) {
        rig.dungeon.state = DUNGEON_IDLE;
        rig.battle.encounterGroup = 0;
        battles = 0;
        Play(id);
        EXPECT_EQ(battles, 1) << id;
        EXPECT_EQ(rig.battle.encounterGroup, 17) << id;
        EXPECT_EQ(rig.list.state[id], EVENT_DONE) << id;
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE) << id;
    }
    // A settled seventh page hands over 56 frames after its key press; the first closing
    // page comes 40 frames after the victory.
    rig.list.state[805] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(805));
    ASSERT_TRUE(rig.PressUntilStep(60));
    for (int i = 0; i < 4; ++i) rig.Frame();
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 70);
    int frames = 0;
    while (rig.battle.activeFlag == 0 && frames < 100) {
        rig.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 56);
    rig.WinBattle();
    frames = 0;
    while (rig.Event()->step == 80 && frames < 100) {
        rig.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(rig.Event()->step, 90);
}

TEST_F(Floors7To8Test, ThaddraWaitsForEveryGhostThenJoinsOnceHerBoxHasStood) {
    rig.dungeon.floor = 7;
    const int ghosts[] = {803, 804, 805, 806};
    for (int missing : ghosts) {
        for (int id : ghosts) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        rig.list.state[761] = EVENT_ARMED;
        EXPECT_EQ(PagesOf(761), 1 + 3) << missing;  // the first frame picks the reminder
        EXPECT_EQ(rig.list.state[761], EVENT_ARMED);
        EXPECT_EQ(rig.party.joined[16], 0);
    }

    for (int id : ghosts) rig.list.state[id] = EVENT_DONE;
    rig.party.chara[16]->exp = 0;
    rig.party.chara[16]->hp = 1;
    ASSERT_TRUE(rig.Start(761));
    ASSERT_TRUE(rig.PressUntilStep(180));
    for (int i = 1; i < 120; ++i) EXPECT_EQ(rig.Frame(true), 0) << i;  // the key waits for the box
    EXPECT_EQ(rig.party.joined[16], 0);
    EXPECT_EQ(rig.Frame(true), 1);
    rig.list.DeleteCurrent();
    EXPECT_EQ(rig.list.state[761], EVENT_DONE);
    ASSERT_EQ(rig.party.joined[16], 1);
    const CChara& t = *rig.party.chara[16];
    EXPECT_EQ(t.exp, rig.party.JoinExp());
    EXPECT_EQ(t.hp, t.maxHp);
    EXPECT_EQ(t.sp, t.maxSp);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
}

TEST(ThaddraPages, EachPageSpeaksItsNumberOfLines) {
    // (step, lines) of the recruit scene and the reminder.
    const int kLines[][2] = {{10, 1},  {20, 1},  {30, 2},  {40, 2},  {50, 4},  {60, 2},  {70, 2},  {80, 2},
                             {90, 2},  {100, 1}, {110, 3}, {120, 2}, {130, 3}, {131, 1}, {132, 3}, {140, 3},
                             {150, 1}, {160, 3}, {170, 2}, {200, 2}, {210, 1}, {220, 4}};
    const ev::PageTable* table = nullptr;
    for (const ev::PageTable& t : ev::AllTables())
        if (std::strcmp(t.owner, "CEvent761") == 0) table = &t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count, static_cast<int>(std::size(kLines)));
    for (const auto& [step, lines] : kLines) {
        const TalkPage* p = ev::FindPage(*table, step);
        ASSERT_NE(p, nullptr) << step;
        EXPECT_EQ(p->LineCount(), lines) << "step " << step;
    }
}

// ---------------------------------------------------------------------------------------
// Orlith: the news talk arms her recruitment, which needs twenty characters joined.

TEST_F(Floors7To8Test, NewsTalkArmsTheRecruitOfFloorEight) {
    rig.list.state[810] = EVENT_LOCKED;
    rig.list.state[763] = EVENT_ARMED;
    EXPECT_EQ(PagesOf(763), 27);
    EXPECT_EQ(rig.list.state[763], EVENT_DONE);
    EXPECT_EQ(rig.list.state[810], EVENT_ARMED);
}

TEST_F(Floors7To8Test, OrlithRefusesNineteenAndJoinsTheTwentiethWithHerFixedValues) {
    for (int k = 0; k < 18; ++k) rig.party.joined[k] = 1;
    rig.party.joined[19] = 1;  // 19 joined
    rig.party.joined[21] = 2;  // only entries of 1 count
    rig.list.state[810] = EVENT_ARMED;
    EXPECT_EQ(PagesOf(810), 1 + 5);  // the first frame picks the short scene
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(rig.list.state[810], EVENT_ARMED);
    EXPECT_EQ(rig.party.joined[18], 0);

    // The twentieth: the beast of hellfire, then Orlith.
    rig.party.joined[25] = 1;
    rig.dungeon.state = DUNGEON_IDLE;
    ASSERT_TRUE(rig.Start(810));
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 100);
    rig.party.joined[25] = 0;  // counted once, on the first frame
    ASSERT_TRUE(rig.PressUntilStep(160));
    EXPECT_EQ(rig.battle.encounterGroup, 19);
    for (int i = 0; i < 100 && rig.battle.activeFlag == 0; ++i) rig.Frame();
    rig.WinBattle();
    ASSERT_TRUE(rig.PressUntilStep(290));
    EXPECT_EQ(rig.Frame(true), 1);  // the box takes the key on its first frame
    rig.list.DeleteCurrent();
    EXPECT_EQ(rig.list.state[810], EVENT_DONE);
    ASSERT_EQ(rig.party.joined[18], 1);
    const CChara& o = *rig.party.chara[18];
    EXPECT_EQ(o.recoveryRate, 18);
    const int element[6] = {123, 133, 101, 94, 84, 146};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(o.elementResist[k], element[k]) << k;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(o.ailmentResist[k], 18) << k;
    EXPECT_EQ(o.deathResist, 18);
    EXPECT_EQ(o.debuffResist, 18);
    EXPECT_EQ(o.maxTp, 18);
    EXPECT_EQ(o.tp, 18);
    EXPECT_EQ(o.exp, rig.party.JoinExp());
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

// ---------------------------------------------------------------------------------------
// Gorrisk's talks: her portrait vanishes under a white flash that fades from 250 by 5 a
// frame, counted in CSystem::work[0], which both talks give back at 0.

namespace {

int RedAt(int x, int y) { return (kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF; }

}  // namespace

TEST_F(Floors7To8Test, VanishingFlashFadesFromFullAndTheTalksGiveTheSlotBackAtZero) {
    const std::vector<uint32_t> white(SCREEN_WIDTH * SCREEN_HEIGHT, 0xFFFFFFFFu);
    rig.system.whiteScreen = kit::ImageFromPixels(SCREEN_WIDTH, SCREEN_HEIGHT, white.data());
    ASSERT_GT(rig.system.whiteScreen, 0) << "the kit made no picture";
    const int x = 620, y = 120;  // a corner of the map no page or panel covers
    auto frame = [&](bool z) {
        ClearDrawTarget();
        rig.Frame(z);
        return RedAt(x, y);
    };
    struct Case {
        int id, floor, leftOver, armed;
        bool gateFirst;  // floor 9's star gate 919 run (and passed) just before, sharing the slot
    };
    // 0 as floor 9's star gates leave it; a count left by some other user starts from full too.
    const Case cases[] = {{764, 7, 0, 0, false}, {811, 8, 0, 906, false}, {764, 7, 37, 0, false},
                          {811, 8, 0, 906, true}};
    for (const Case& c : cases) {
        rig.system.work[0] = c.leftOver;
        if (c.gateFirst) {
            rig.dungeon.floor = 9;
            rig.dungeon.x = rig.dungeon.fromX = 9;
            rig.dungeon.y = 0;
            rig.dungeon.fromY = 1;
            rig.party.achievement[0] = rig.party.achievement[1] = 1;
            rig.list.state[919] = EVENT_ARMED;
            ASSERT_TRUE(rig.Start(919));
            for (int i = 0; i < 20; ++i) frame(false);  // the notice fades in from the slot
            while (rig.list.current) rig.Frame(true);
        }
        rig.dungeon.floor = c.floor;
        rig.list.state[c.id] = EVENT_ARMED;
        if (c.armed) rig.list.state[c.armed] = EVENT_LOCKED;
        ASSERT_TRUE(rig.Start(c.id));
        ASSERT_TRUE(rig.PressUntilStep(120));
        for (int i = 0; i < 4; ++i) frame(false);
        const int before = frame(false);
        std::vector<int> seen;
        seen.push_back(frame(true));  // the key press: the first flash frame
        EXPECT_EQ(rig.Event()->step, 130);
        EXPECT_EQ(rig.Event()->counter, 4);  // the page stands still
        for (int i = 0; i < 55; ++i) seen.push_back(frame(false));
        EXPECT_EQ(rig.system.work[0], 56);
        const int rest = seen.back();
        EXPECT_EQ(rest, before) << c.id;
        EXPECT_NEAR(seen[0], rest + 250 > 255 ? 255 : rest + 250, 2) << c.id << " from " << c.leftOver;
        EXPECT_NEAR(seen[1], rest + 245 > 255 ? 255 : rest + 245, 2) << c.id;
        EXPECT_GT(seen[49], rest) << c.id;  // 5 at the 50th frame
        EXPECT_EQ(seen[50], rest) << c.id;  // gone after 51

        // Z on the page: no flash on the frame of the press; the rest of the talk, and the
        // slot back at 0.
        frame(true);
        EXPECT_EQ(rig.Event()->step, 140);
        EXPECT_EQ(RedAt(x, y), rest);
        while (rig.list.current) rig.Frame(true);
        EXPECT_EQ(rig.system.work[0], 0) << c.id;
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        if (c.armed) {
            EXPECT_EQ(rig.list.state[c.armed], EVENT_ARMED);
        }
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
    }

    // Leaving the page early cuts the flash off at once.
    rig.list.state[811] = EVENT_ARMED;
    rig.dungeon.floor = 8;
    ASSERT_TRUE(rig.Start(811));
    ASSERT_TRUE(rig.PressUntilStep(120));
    for (int i = 0; i < 4; ++i) frame(false);
    const int rest = frame(false);
    EXPECT_GT(frame(true), rest);
    for (int i = 0; i < 4; ++i) frame(false);
    EXPECT_EQ(frame(true), rest);
    EXPECT_EQ(rig.Event()->step, 140);
    while (rig.list.current) rig.Frame(true);
    EXPECT_EQ(rig.system.work[0], 0);
}

// ---------------------------------------------------------------------------------------
// The frozen frogs of floor 8 made from the shared pages, each with its own wording.

TEST(PageVariant, FrogsOfFloorEightWordTheirOwnLines) {
    // 809 answers at step 290 in two lines; every other member in one.
    int found = 0;
    for (const ev::PageTable& t : ev::AllTables()) {
        const bool own809 = std::strcmp(t.owner, "CEvent809") == 0;
        if (!own809 && std::strcmp(t.owner, "CEvent808") != 0 && std::strcmp(t.owner, "frozen frogs") != 0) continue;
        const TalkPage* p = ev::FindPage(t, 290);
        ASSERT_NE(p, nullptr) << t.owner;
        EXPECT_EQ(p->LineCount(), own809 ? 2 : 1) << t.owner;
        ++found;
    }
    EXPECT_EQ(found, 3);
}
