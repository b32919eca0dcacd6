// The second halves of floors 10 to 12 run frame by frame: the 38 chests (with floor 13's
// 14) against their contents and captions, Drusk's announcement and her challenge against
// the butterfly set, the rematches against the rematch set, the black cat sightings by
// battle count (with the white fade of the long scenes), the sake shards and Isolet's scene
// that arms floor 12's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/floor_events_fixture.h"
#include "events/event_steps.h"
#include "platform/kit_internal.h"

namespace {

uint32_t Pixel(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x] & 0xFFFFFF; }

// The pixels of a band of the screen, row by row.
std::vector<uint32_t> Band(int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(Pixel(x, y));
    return out;
}

struct Chest {
    int id, floor, item, skillPts;  // item -1: a SkillPts chest
    // The caption as it stands, where it is not the usual one: 「name」獲得！ for an item,
    // SkillPts.N獲得！ for skill points.
    const char* caption = nullptr;
};

class Floors10to12SetsTest : public FloorEventsTest {
protected:
    // Opens chest `c` on its floor: the caption under the result box is the chest's own,
    // and the content is given once.
    void ExpectChestGivesItsContent(const Chest& c);
};

const Chest kChests[] = {
    {1022, 10, 74, 0},     {1023, 10, 2, 0},      {1024, 10, -1, 12000}, {1025, 10, 22, 0},
    {1026, 10, 14, 0},     {1027, 10, 73, 0},     {1028, 10, 18, 0},     {1029, 10, 46, 0},
    {1030, 10, 47, 0},     {1031, 10, -1, 6000},  {1032, 10, -1, 7200},  {1033, 10, 14, 0},
    {1034, 10, 26, 0},     {1035, 10, 53, 0},     {1126, 11, -1, 15000}, {1127, 11, -1, 8000},
    {1128, 11, 60, 0},     {1129, 11, 56, 0},     {1130, 11, 63, 0},     {1131, 11, -1, 10000},
    {1132, 11, 59, 0},     {1133, 11, 10, 0},     {1134, 11, 46, 0},     {1135, 11, 54, 0},
    {1136, 11, 37, 0},     {1137, 11, 29, 0},     {1138, 11, -1, 10000}, {1139, 11, -1, 10000},
    {1140, 11, 27, 0},     {1141, 11, 66, 0},     {1233, 12, 42, 0},     {1234, 12, -1, 10000},
    {1235, 12, -1, 10000}, {1236, 12, 61, 0},     {1237, 12, 64, 0},     {1238, 12, 50, 0},
    {1239, 12, 34, 0},     {1240, 12, 65, 0},
    // floor 13
    {1334, 13, 44, 0},     {1335, 13, 23, 0},     {1336, 13, 15, 0},     {1337, 13, 7, 0},
    {1338, 13, 3, 0},      {1339, 13, 81, 0},     {1340, 13, -1, 10000}, {1341, 13, -1, 15000},
    {1342, 13, 6, 0},      {1343, 13, 80, 0},     {1344, 13, 77, 0},     {1345, 13, 45, 0},
    {1346, 13, 78, 0},     {1347, 13, 79, 0},
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Chests

void Floors10to12SetsTest::ExpectChestGivesItsContent(const Chest& c) {
    SCOPED_TRACE(c.id);
    const int count = c.item >= 0 ? rig.party.itemCount[c.item] : 0;
    const int pts = rig.party.skillPts;
    StartOn(c.floor, c.id);
    ASSERT_TRUE(rig.PressUntilStep(11));
    for (int i = 0; i < 9; ++i) rig.Frame();  // the box fades; the caption waits
    // The caption in the result box, as the item table or the amount names it.
    ClearDrawTarget();
    rig.Frame();
    const std::vector<uint32_t> shown = Band(182, 160, SCREEN_WIDTH, 182);
    char text[96];
    if (c.caption) std::snprintf(text, sizeof text, "%s", c.caption);
    else if (c.item >= 0) std::snprintf(text, sizeof text, "「%s」獲得！", rig.equip.name[c.item]);
    else std::snprintf(text, sizeof text, "SkillPts.%d獲得！", c.skillPts);
    ClearDrawTarget();
    DrawImage(160, 160, rig.system.lllChoices, 1);
    DrawFormattedText(182, 162, 0xFFFFFF, "%s", text);
    EXPECT_EQ(shown, Band(182, 160, SCREEN_WIDTH, 182)) << text;
    // The find, on the next press.
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
    if (c.item >= 0) {
        EXPECT_EQ(rig.party.itemCount[c.item], count + 1);
        EXPECT_EQ(rig.party.itemKnown[c.item], 1);
        EXPECT_EQ(rig.party.skillPts, pts);
    } else {
        EXPECT_EQ(rig.party.skillPts, pts + c.skillPts);
    }
}

TEST_F(Floors10to12SetsTest, EveryChestGivesItsContentOnceUnderItsOwnCaption) {
    for (const Chest& c : kChests) ExpectChestGivesItsContent(c);
    // 25,200 SkillPts on floor 10, 53,000 on floor 11, 20,000 on floor 12 and 25,000 on
    // floor 13.
    EXPECT_EQ(rig.party.skillPts, 123200);
    EXPECT_EQ(rig.party.itemCount[14], 2);  // two chests each
    EXPECT_EQ(rig.party.itemCount[46], 2);
}

// The chests of floors 1 to 9. Their SkillPts captions have no full stop but floor 2's;
// floor 1's first chest says 入手！ where the others say 獲得！, and floor 6's first
// writes the one Latin letter of its item's name full-width (both built below).
const Chest kChests1to9[] = {
    {118, 1, 8, 0},    {119, 1, 52, 0},   {120, 1, -1, 300, "SkillPts300獲得！"},
    {121, 1, 20, 0},
    {216, 2, 38, 0, "「凍りついたカエル」獲得！"},
    {217, 2, 37, 0},   {218, 2, -1, 600, "SkillPts.600獲得！"},
    {219, 2, 55, 0, "「不屈の心」獲得！"},
    {316, 3, -1, 1000, "SkillPts1000獲得！"},
    {317, 3, 53, 0, "「翼のお守り」獲得！"},
    {318, 3, 63, 0},
    {319, 3, 4, 0, "「妖精のポプリ」獲得！"},
    {320, 3, -1, 800, "SkillPts800獲得！"},
    {321, 3, 5, 0, "「クリスタルの欠片」獲得！"},
    {419, 4, 17, 0},   {420, 4, 32, 0},   {421, 4, -1, 1200, "SkillPts1200獲得！"},
    {422, 4, 56, 0},   {423, 4, -1, 1200, "SkillPts1200獲得！"},
    {424, 4, -1, 1000, "SkillPts1000獲得！"},
    {425, 4, 49, 0},
    {518, 5, -1, 2000, "SkillPts2000獲得！"},
    {519, 5, 48, 0},   {520, 5, 43, 0},   {521, 5, 58, 0},
    {608, 6, 9, 0},    {609, 6, 59, 0},   {610, 6, -1, 2400, "SkillPts2400獲得！"},
    {611, 6, 62, 0},   {612, 6, -1, 3000, "SkillPts3000獲得！"},
    {613, 6, 26, 0},
    {765, 7, 66, 0},   {766, 7, 70, 0},   {767, 7, 60, 0},   {768, 7, 42, 0},
    {769, 7, 13, 0},   {770, 7, -1, 3600, "SkillPts3600獲得！"},
    {771, 7, -1, 3600, "SkillPts3600獲得！"},
    {812, 8, 51, 0},   {813, 8, 41, 0},   {814, 8, 44, 0},
    {909, 9, 64, 0},   {910, 9, 51, 0},   {911, 9, 67, 0},   {912, 9, 45, 0},
    {913, 9, -1, 3600, "SkillPts3600獲得！"},
    {914, 9, -1, 4000, "SkillPts4000獲得！"},
};

TEST_F(Floors10to12SetsTest, EveryChestOfFloors1To9GivesItsContentOnceUnderItsOwnCaption) {
    for (Chest c : kChests1to9) {
        std::string caption;
        if (c.id == 118) caption = std::string("「") + rig.equip.name[c.item] + "」入手！";
        if (c.id == 608) {
            // (The item table's name of item 9 has no Latin letter: the caption is the plain name.)
            std::string name = rig.equip.name[c.item];
            for (size_t t = name.find('T'); t != std::string::npos; t = name.find('T', t)) name.replace(t, 1, "Ｔ");
            caption = "「" + name + "」獲得！";
        }
        if (!caption.empty()) c.caption = caption.c_str();
        ExpectChestGivesItsContent(c);
    }
}

TEST_F(Floors10to12SetsTest, ChestCaptionIsDrawnAtAll) {
    // The caption check above compares two drawings; make sure the text draws something.
    ClearDrawTarget();
    DrawFormattedText(182, 162, 0xFFFFFF, "%s", "SkillPts.12000獲得！");
    int lit = 0;
    for (uint32_t p : Band(182, 160, SCREEN_WIDTH, 182)) lit += p != 0;
    EXPECT_GT(lit, 20);
}

TEST_F(Floors10to12SetsTest, ChestAtTheCountLimitStaysAt255AndALeftChestStaysArmed) {
    rig.party.itemCount[14] = 254;
    StartOn(10, 1026);
    PlayOut();
    EXPECT_EQ(rig.party.itemCount[14], 255);
    StartOn(10, 1033);
    PlayOut();
    EXPECT_EQ(rig.party.itemCount[14], 255);
    EXPECT_EQ(rig.party.itemKnown[14], 1);
    EXPECT_EQ(rig.list.state[1033], EVENT_DONE);

    StartOn(11, 1134);
    ASSERT_TRUE(rig.PressUntilStep(5));
    rig.Frame(false, true);  // left
    EXPECT_EQ(rig.Event()->step, 20);
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.list.state[1134], EVENT_ARMED);
    EXPECT_EQ(rig.party.itemCount[46], 0);
}

// ---------------------------------------------------------------------------------------
// The butterfly set

TEST_F(Floors10to12SetsTest, AnnouncementArmsTheChallengeAndTheTenButterflies) {
    for (int id : sets::kButterflySet) rig.list.state[id] = EVENT_LOCKED;
    StartOn(10, 1018);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 0);
    EXPECT_EQ(rig.list.state[1018], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1019], EVENT_ARMED);
    for (int id : sets::kButterflySet) EXPECT_EQ(rig.list.state[id], EVENT_ARMED) << id;
    EXPECT_EQ(rig.system.transitionMode, TRANSITION_NONE);
}

TEST_F(Floors10to12SetsTest, ChallengeWaitsForEveryButterflyThenFightsAndRecruitsDrusk) {
    // Any one butterfly left: the greeting only, and the challenge stays armed.
    for (int missing : sets::kButterflySet) {
        for (int id : sets::kButterflySet) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        StartOn(10, 1019);
        rig.Frame();
        EXPECT_EQ(rig.Event()->step, 10) << missing;
        PlayOut();
        EXPECT_EQ(rig.eventBattles, 0) << missing;
        EXPECT_EQ(rig.list.state[1019], EVENT_ARMED) << missing;
        EXPECT_EQ(rig.party.joined[23], 0);
    }
    // All ten: the fight (group 23) and Drusk's recruit page, which waits 120 frames.
    for (int id : sets::kButterflySet) rig.list.state[id] = EVENT_DONE;
    StartOn(10, 1019);
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 100);
    ASSERT_TRUE(rig.PressUntilStep(180));
    EXPECT_EQ(rig.battle.encounterGroup, 23);
    ASSERT_TRUE(rig.PressUntilStep(190));
    rig.WinBattle();
    ASSERT_TRUE(rig.PressUntilStep(270));
    for (int i = 0; i < 119; ++i) rig.Frame(true);
    EXPECT_EQ(rig.party.joined[23], 0);
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.party.joined[23], 1);
    EXPECT_EQ(rig.list.state[1019], EVENT_DONE);
    EXPECT_NE(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floors10to12SetsTest, FloorTenButterflyIsDoneAfterItsBattleWithTheTpCheck) {
    StartOn(10, 1020);
    PlayOut();
    EXPECT_EQ(rig.eventBattles, 1);
    EXPECT_EQ(rig.battle.encounterGroup, 24);
    EXPECT_EQ(rig.list.state[1020], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

// ---------------------------------------------------------------------------------------
// Rematches

TEST_F(Floors10to12SetsTest, RematchesEarnTheAchievementOnlyWithTheWholeSet) {
    struct Case {
        int id, floor, group, missing;  // missing: another member not yet done (0: none)
    };
    const Case cases[] = {
        {1036, 10, 61, 428}, {1241, 12, 62, 2036}, {1242, 12, 63, 1241},
        {1036, 10, 61, 0},   {1241, 12, 62, 0},    {1242, 12, 63, 0},
    };
    for (const Case& c : cases) {
        for (int id : sets::kRematchSet) rig.list.state[id] = id == c.missing ? EVENT_ARMED : EVENT_DONE;
        rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES] = 0;
        rig.dungeon.state = DUNGEON_IDLE;
        StartOn(c.floor, c.id);
        for (int i = 0; i < 61; ++i) rig.Frame(true, true);  // handed over on the 61st frame; no key counts
        ASSERT_EQ(rig.battle.activeFlag, 1) << c.id;
        EXPECT_EQ(rig.battle.encounterGroup, c.group);
        rig.WinBattle();
        PlayOut();
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], c.missing == 0 ? 1 : 0)
            << c.id << " missing " << c.missing;
    }
}

// ---------------------------------------------------------------------------------------
// The black cat sightings

TEST_F(Floors10to12SetsTest, BlackCatSightingsPlayTheLongSceneOnlyAbove200Battles) {
    struct Sighting {
        int id, floor, watched;
    };
    const Sighting sightings[] = {{1021, 10, 9}, {1123, 11, 4}, {1124, 11, 5}};
    // Runs `s` with its watched character at `battles`, every other sighting done but
    // `missing`; returns the step after the first frame.
    auto run = [&](const Sighting& s, int battles, int missing) {
        for (int id : sets::kBlackCatSet) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        rig.list.state[1406] = EVENT_LOCKED;
        rig.party.joined[s.watched] = 0;  // counted whether or not she has joined
        rig.party.chara[s.watched]->battleCount = battles;
        StartOn(s.floor, s.id);
        rig.Frame();
        const int step = rig.Event()->step;
        PlayOut();
        return step;
    };
    for (const Sighting& s : sightings) {
        SCOPED_TRACE(s.id);
        // At 200 battles the short scene, however often: nothing changes.
        rig.system.work[1] = 7;
        for (int visit = 0; visit < 2; ++visit) {
            EXPECT_EQ(run(s, 200, s.id), 10);
            EXPECT_EQ(rig.list.state[s.id], EVENT_ARMED);
            EXPECT_EQ(rig.list.state[1406], EVENT_LOCKED);
            EXPECT_EQ(rig.system.work[1], 7);
        }
        // Above 200 the long scene; 1406 waits for every one of the four.
        rig.system.work[1] = 0;
        for (int missing : {918, 1021, 1123, 1124, 0}) {
            if (missing == s.id) continue;
            EXPECT_EQ(run(s, 201, missing), 300) << missing;
            EXPECT_EQ(rig.list.state[s.id], EVENT_DONE);
            EXPECT_EQ(rig.list.state[1406], missing == 0 ? EVENT_ARMED : EVENT_LOCKED) << missing;
            EXPECT_EQ(rig.system.work[1], 0);
        }
    }
}

TEST_F(Floors10to12SetsTest, BlackCatFadeHoldsThePageFortyFramesAndFallsInStepsOfSix) {
    const std::vector<uint32_t> white(64 * 48, 0xFFFFFFFFu);
    for (int id : {1021, 1123}) {
        SCOPED_TRACE(id);
        rig.party.chara[id == 1021 ? 9 : 4]->battleCount = 500;
        rig.system.work[1] = 0;
        StartOn(id == 1021 ? 10 : 11, id);
        rig.system.whiteScreen = kit::ImageFromPixels(64, 48, white.data());
        ASSERT_GT(rig.system.whiteScreen, 0) << "the kit made no picture";
        ASSERT_TRUE(rig.PressUntilStep(310));
        rig.Frame();
        ClearDrawTarget();
        rig.Frame(true);  // the key of page 310 starts the fade on its own frame
        EXPECT_EQ(rig.Event()->step, 320);
        EXPECT_EQ(rig.system.work[1], 40);
        EXPECT_NEAR(static_cast<int>(Pixel(30, 30) & 0xFF), 240, 2);
        for (int f = 1; f < 40; ++f) {
            ClearDrawTarget();
            rig.Frame(true);  // held keys do nothing
            ASSERT_EQ(rig.Event()->step, 320) << f;
            EXPECT_NEAR(static_cast<int>(Pixel(30, 30) & 0xFF), 240 - 6 * f, 2) << f;
        }
        ClearDrawTarget();
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 330);
        EXPECT_EQ(Pixel(30, 30), 0u);
        rig.list.DeleteCurrent();
        rig.system.whiteScreen = 0;
    }
}

// ---------------------------------------------------------------------------------------
// The shards and Isolet

TEST_F(Floors10to12SetsTest, ShardsMarkOnlyThemselvesAndIsoletsSceneArmsFloorTwelves) {
    for (int id : {1122, 1230}) {
        const int pts = rig.party.skillPts;
        StartOn(id / 100, id);
        PlayOut();
        EXPECT_EQ(rig.list.state[id], EVENT_DONE);
        EXPECT_EQ(rig.party.skillPts, pts);
    }
    rig.list.state[1232] = EVENT_LOCKED;
    StartOn(11, 1125);
    ASSERT_TRUE(rig.PressUntilStep(81));
    ASSERT_TRUE(rig.PressUntilStep(90));
    ASSERT_TRUE(rig.PressUntilStep(110));
    rig.Idle(4);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 120);
    EXPECT_EQ(rig.Event()->counter, 4);  // page 110 keeps its portraits in place
    PlayOut();
    EXPECT_EQ(rig.list.state[1125], EVENT_DONE);
    EXPECT_EQ(rig.list.state[1232], EVENT_ARMED);
}
