// Floor 19 run frame by frame, with the dungeon taking over after each event: the ten tiles
// and the two stairs landed against mkdata's links (a landing starts nothing but after the
// up-stairs, an outward tile arms its return), the four seal guardians in any order (only
// the fourth arms floor 20's arrival, a lost battle writes nothing, no TP check follows),
// the chests at the limits of their rewards under their own captions, the rematches against
// the rematch set, and the arrival.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"
#include "events/floor_links.h"
#include "mkdata/lib_floor_data.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

namespace {

constexpr int kGuardians[] = {1903, 1904, 1905, 1906};
enum { FLOOR20_ARRIVAL = 2000, GIDERAL_ON_18 = 1816 };

class Floor19Test : public FloorEventsTest {
protected:
    void SetUp() override {
        FloorEventsTest::SetUp();
        rig.WireDungeon();
    }
    void TearDown() override {
        rig.list.DeleteCurrent();
        SetRootDirectory(".");
    }
    // Z on every frame until the event ends; each battle is won as it takes over, its group
    // kept, and the member of front slot 1 comes out of it with TP 0.
    std::vector<int> PlayOutWinning() {
        std::vector<int> groups;
        for (int i = 0; i < 5000 && rig.list.current; ++i) {
            rig.Frame(true);
            if (rig.battle.activeFlag == 1) {
                groups.push_back(rig.battle.encounterGroup);
                rig.party.chara[rig.party.formation[1]]->tp = 0;
                rig.WinBattle();
            }
        }
        EXPECT_EQ(rig.list.current, nullptr);
        return groups;
    }
    // The dungeon's own frames after an event (Z held when asked): it finishes a reveal the
    // event left, starts the event of its cell if it tests the cell, runs a TP check.
    void RunDungeon(int frames, bool decide = false) {
        for (int i = 0; i < frames && rig.dungeon.activeFlag == 1; ++i) {
            rig.keys.key[KEY_DECIDE - 1].fired = decide ? 1 : 0;
            rig.dungeon.Update();
        }
        rig.keys.key[KEY_DECIDE - 1].fired = 0;
    }
    std::vector<int> States() const { return {std::begin(rig.list.state), std::end(rig.list.state)}; }

};

uint32_t Pixel(int x, int y) { return kit::FrameBuffer()[y * SCREEN_WIDTH + x] & 0xFFFFFF; }
// The result box's row, as drawn.
std::vector<uint32_t> CaptionBand() {
    std::vector<uint32_t> out;
    for (int y = 160; y < 182; ++y)
        for (int x = 182; x < SCREEN_WIDTH; ++x) out.push_back(Pixel(x, y));
    return out;
}
std::vector<uint32_t> CaptionDrawn(const CSystem& s, const char* text) {
    ClearDrawTarget();
    DrawImage(160, 160, s.lllChoices, 1);
    DrawFormattedText(182, 162, 0xFFFFFF, "%s", text);
    return CaptionBand();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Movers

TEST_F(Floor19Test, MoversLandOnTheirLinksStartNothingThereAndOutwardTilesArmTheirReturn) {
    struct Row {
        int id;
        int arms;  // the return tile an outward tile arms, 0: none
    };
    TempGameFolder folder;
    SetRootDirectory(folder.Path());  // the floor maps the stairs write and read
    const Row rows[] = {
        {1907, 1911}, {1908, 1912}, {1909, 1913}, {1910, 1914}, {1916, 1915}, {1911, 0}, {1912, 0},
        {1913, 0},    {1914, 0},    {1915, 0},    {1901, 0},    {1902, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const Link to = LinkOf(r.id);
        ASSERT_GT(to.floor, 0) << "no link in mkdata";
        if (r.arms) {
            const mkdata::Mover* back = MoverOf(r.arms);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->armedBy, r.id);
        }
        // Every landing holds an armed event: the other tile of the pair, Gideral on floor
        // 18, floor 20's arrival.
        for (int id = 1907; id <= 1916; ++id) rig.list.state[id] = EVENT_ARMED;
        if (r.arms) rig.list.state[r.arms] = EVENT_LOCKED;
        rig.list.state[GIDERAL_ON_18] = EVENT_ARMED;
        rig.list.state[FLOOR20_ARRIVAL] = EVENT_ARMED;
        rig.system.transitionMode = TRANSITION_NONE;
        rig.dungeon.activeFlag = 1;
        StartOnItsCell(r.id);
        PlayOut();
        EXPECT_EQ(rig.dungeon.floor, to.floor);
        EXPECT_EQ(rig.dungeon.x, to.x);
        EXPECT_EQ(rig.dungeon.y, to.y);
        EXPECT_EQ(rig.list.state[r.id], EVENT_ARMED);  // every mover works again
        if (r.arms) {
            EXPECT_EQ(rig.list.state[r.arms], EVENT_ARMED);
        }
        const int waiting = rig.dungeon.FindCellEvent();
        EXPECT_NE(waiting, -1);
        if (to.up) {
            // The up-stairs reopen the test: floor 20's arrival starts once the reveal ends.
            EXPECT_EQ(waiting, FLOOR20_ARRIVAL);
            EXPECT_EQ(rig.dungeon.cellChecked, 0);
            continue;
        }
        EXPECT_EQ(rig.dungeon.cellChecked, 1);
        RunDungeon(5);
        EXPECT_EQ(rig.list.current, nullptr) << "started " << waiting;
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}

// ---------------------------------------------------------------------------------------
// Seal guardians

TEST_F(Floor19Test, OnlyTheFourthGuardianBeatenArmsFloor20sArrivalAndNoTpCheckFollows) {
    struct Case {
        std::vector<int> order;
        int arrivalBefore, arrivalAfter;  // floor 20's arrival before the four and after
    };
    const Case cases[] = {
        {{1903, 1904, 1905, 1906}, EVENT_LOCKED, EVENT_ARMED},
        {{1906, 1905, 1904, 1903}, EVENT_LOCKED, EVENT_ARMED},
        {{1904, 1906, 1903, 1905}, EVENT_LOCKED, EVENT_ARMED},
        {{1905, 1903, 1906, 1904}, EVENT_LOCKED, EVENT_ARMED},
        {{1904, 1903, 1905, 1906}, EVENT_DONE, EVENT_DONE},  // an arrival that has played stays done
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order[0] << c.order[1] << c.order[2] << c.order[3]);
        for (int g : kGuardians) rig.list.state[g] = EVENT_ARMED;
        rig.list.state[FLOOR20_ARRIVAL] = c.arrivalBefore;
        for (int i = 0; i < 4; ++i) {
            const int id = c.order[i];
            SCOPED_TRACE(id);
            const bool last = i == 3;
            if (last) {
                // Lost first: the game over drops the event with nothing written.
                const std::vector<int> before = States();
                StartOnItsCell(id);
                for (int f = 0; f < 1000 && rig.battle.activeFlag != 1; ++f) rig.Frame(true);
                ASSERT_EQ(rig.battle.activeFlag, 1);
                rig.LoseBattle();
                EXPECT_EQ(States(), before);
            }
            for (int k = 0; k < 5; ++k) rig.party.formation[k] = k;
            rig.party.chara[1]->tp = 5;
            rig.dungeon.state = DUNGEON_IDLE;
            StartOnItsCell(id);
            EXPECT_EQ(PlayOutWinning(), std::vector<int>{42 + (id - 1903)});
            EXPECT_EQ(rig.list.state[id], EVENT_DONE);
            EXPECT_EQ(rig.list.state[FLOOR20_ARRIVAL], last ? c.arrivalAfter : c.arrivalBefore);
            // The dungeon takes over idle: the member whose TP ran out keeps its place.
            EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);
            RunDungeon(60, true);
            EXPECT_EQ(rig.party.formation[1], 1);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Chests

TEST_F(Floor19Test, ChestsGiveUpTo255OfTheirItemOrSkillPtsPastAMillionUnderTheirOwnCaption) {
    struct Chest {
        int id, item, skillPts;  // item -1: a SkillPts chest
        const char* caption;     // null: 「the item's name」獲得！
    };
    const Chest chests[] = {
        {1917, 80, 0, nullptr},
        {1918, 76, 0, nullptr},
        {1919, 68, 0, nullptr},
        {1920, 7, 0, nullptr},
        {1921, 93, 0, "「王者の宝冦」獲得！"},
        {1922, 3, 0, nullptr},
        {1923, 79, 0, nullptr},
        {1924, 40, 0, nullptr},
        {1925, 31, 0, nullptr},
        {1926, -1, 88000, "Skillpts.88000獲得！"},
        {1927, 23, 0, nullptr},
        {1928, -1, 70000, "SkillPts.70000獲得！"},
        {1929, 15, 0, nullptr},
        {1930, 87, 0, nullptr},
        {1931, 94, 0, nullptr},
    };
    // The captions tell the two spellings apart.
    ASSERT_NE(CaptionDrawn(rig.system, "Skillpts.88000獲得！"), CaptionDrawn(rig.system, "SkillPts.88000獲得！"));
    for (const Chest& c : chests) {
        SCOPED_TRACE(c.id);
        if (c.item >= 0) rig.party.itemCount[c.item] = 254;
        rig.party.skillPts = 999000;
        for (int round = 0; round < 2; ++round) {  // at 254, then at 255 (or past a million twice)
            StartOnItsCell(c.id);
            ASSERT_TRUE(rig.PressUntilStep(11));
            for (int i = 0; i < 9; ++i) rig.Frame();  // the box fades; the caption waits
            ClearDrawTarget();
            rig.Frame();
            const std::vector<uint32_t> shown = CaptionBand();
            char text[96];
            if (c.caption) std::snprintf(text, sizeof text, "%s", c.caption);
            else std::snprintf(text, sizeof text, "「%s」獲得！", rig.equip.name[c.item]);
            EXPECT_EQ(shown, CaptionDrawn(rig.system, text)) << text;
            EXPECT_EQ(rig.Frame(true), 1);
            EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
            if (c.item >= 0) {
                EXPECT_EQ(rig.party.itemCount[c.item], 255);
                EXPECT_EQ(rig.party.itemKnown[c.item], 1);
                EXPECT_EQ(rig.party.skillPts, 999000);
            } else {
                EXPECT_EQ(rig.party.skillPts, 999000 + (round + 1) * c.skillPts);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Rematches

TEST_F(Floor19Test, TheLastOfTheEighteenRematchesWonOnAnyFloorEarnsTheAchievement) {
    struct Case {
        int id, group;
        int outstanding;  // a member of the set still armed, 0: none
        int earned;
        int dungeonState;  // floor 19's leave the dungeon idle, the earlier floors' ask for the TP check
    };
    const Case cases[] = {
        {1932, 53, 0, 1, DUNGEON_IDLE},      {1933, 54, 0, 1, DUNGEON_IDLE},
        {1934, 55, 0, 1, DUNGEON_IDLE},      {1935, 56, 0, 1, DUNGEON_IDLE},
        {428, 64, 0, 1, DUNGEON_TP_CHECK},   {1241, 62, 0, 1, DUNGEON_TP_CHECK},
        {1933, 54, 2036, 0, DUNGEON_IDLE},   {1935, 56, 428, 0, DUNGEON_IDLE},
        {1932, 53, 1817, 0, DUNGEON_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.outstanding << " outstanding");
        for (int id : sets::kRematchSet) rig.list.state[id] = EVENT_DONE;
        if (c.outstanding) rig.list.state[c.outstanding] = EVENT_ARMED;
        rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES] = 0;
        for (int k = 0; k < 5; ++k) rig.party.formation[k] = k;
        rig.party.chara[1]->tp = 5;
        rig.dungeon.state = DUNGEON_IDLE;
        StartOnItsCell(c.id);
        EXPECT_EQ(PlayOutWinning(), std::vector<int>{c.group});
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig.party.achievement[ACHIEVEMENT_REMATCH_BOSSES], c.earned);
        EXPECT_EQ(rig.dungeon.state, c.dungeonState);
        if (c.id < 1932) continue;
        RunDungeon(60, true);
        EXPECT_EQ(rig.party.formation[1], 1);
    }
}

// ---------------------------------------------------------------------------------------
// The arrival

TEST_F(Floor19Test, TheArrivalIsACardAnd28PagesThatRaiseTheDeepestFloorOnly) {
    struct Case {
        int deepestBefore, deepestAfter;
    };
    for (const Case& c : {Case{18, 19}, Case{20, 20}}) {
        SCOPED_TRACE(c.deepestBefore);
        rig.party.deepestFloor = c.deepestBefore;
        std::vector<int> before = States();
        StartOnItsCell(1900);
        int frames = 0;
        while (rig.list.current && frames < 1000) {
            rig.Frame(true);  // the card takes no key; every page turns on its first frame
            ++frames;
        }
        EXPECT_EQ(frames, 180 + 28);
        EXPECT_EQ(rig.party.deepestFloor, c.deepestAfter);
        before[1900] = EVENT_DONE;
        EXPECT_EQ(States(), before);  // done, and nothing armed
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}
