// The enemy base class: construction from the roster, pictures, clean-up and the toolkit's
// blocks (target rolls, the front row, allies, the cast seam).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "platform/asset_names.h"
#include "platform/kit_internal.h"

namespace fs = std::filesystem;
using namespace enemy_test;

namespace {

// The roster of enemies 0-74: id, kind, level, HP, maxSp/sp ("-": not set), atk, def,
// mag, spi, agi, eva, six element resistances, poison, paralysis, silence, death,
// debuff ("-": not set), EXP, SkillPts, drop ("none": 255), dropChance.
const char* const kRoster[] = {
    "0 floor 2 158 100/- 66 100 66 0 72 0 50 100 100 100 70 70 0 14 - 0 0 4 5 52 30",
    "1 floor 1 150 100/- 66 30 4 30 90 4 100 100 100 100 100 100 4 4 - - 4 3 3 24 50",
    "2 floor 2 178 100/- 74 50 4 40 92 6 100 100 100 100 100 100 4 4 - - 4 5 5 0 50",
    "3 floor 4 340 100/- 140 70 4 0 88 0 100 100 100 100 100 70 20 4 - - 10 10 8 12 40",
    "4 floor 3 308 160/- 114 40 90 80 78 0 50 85 100 130 110 110 24 24 - - 1 8 8 37 20",
    "5 floor 3 408 160/- 96 40 4 40 77 0 50 75 100 150 110 110 24 24 - - 1 7 8 36 50",
    "6 boss 8 4000 1000/1000 110 80 102 40 148 20 100 60 100 100 150 150 30 15 - - 30 212 160 21 256",
    "7 boss 10 4000 1000/1000 80 150 1806 0 118 6 150 150 100 150 130 110 30 24 - - 30 280 138 55 256",
    "8 boss 150 999999 50000/50000 8000 12000 8000 36000 280 0 150 150 150 150 150 150 50 50 - 50 50 200000 168000 none 0",
    "9 boss 14 13200 1000/1000 160 154 148 50 142 20 65 250 100 120 120 120 20 24 - - 15 740 360 5 256",
    "10 floor 6 500 100/- 174 80 4 40 96 6 75 150 100 100 100 75 20 5 - - 10 16 12 none 0",
    "11 floor 8 320 100/- 232 20 4 20 102 20 75 150 100 100 150 75 30 30 - - 1 20 14 4 35",
    "12 floor 6 300 100/- 148 600 4 120 82 0 100 100 100 100 100 100 30 30 - - 30 18 16 16 40",
    "13 floor 7 268 100/- 128 40 128 40 110 66 100 100 100 100 75 100 0 0 - - 0 18 10 32 35",
    "14 floor 6 400 100/- 40 120 148 60 96 20 75 200 100 100 150 75 30 20 - - 10 16 12 52 40",
    "15 floor 8 428 100/- 60 40 184 200 88 0 60 200 100 100 100 100 15 15 - - 15 16 20 5 20",
    "16 floor 10 600 100/- 194 200 4 60 78 0 100 100 100 100 100 75 15 0 - - 15 26 16 12 50",
    "17 floor 10 460 100/- 4 60 188 440 104 0 150 150 150 150 150 150 20 20 - - 20 28 20 20 30",
    "18 boss 15 8800 1000/- 160 160 160 80 90 0 100 200 100 100 125 75 24 24 - - 16 400 200 none 0",
    "19 boss 15 24000 1000/- 230 200 40 100 128 0 100 100 100 100 100 100 8 16 - - 8 660 360 54 256",
    "20 boss 15 150 100/- 66 30 4 30 90 4 100 100 100 100 100 100 4 4 - - 4 3 3 none 0",
    "21 boss 15 150 100/- 66 30 4 30 90 4 100 100 100 100 100 100 4 4 - - 4 3 3 none 0",
    "22 boss 15 150 100/- 66 30 4 30 90 4 100 100 100 100 100 100 4 4 - - 4 3 3 none 0",
    "23 boss 15 150 100/- 66 30 4 30 90 4 100 100 100 100 100 100 4 4 - - 4 3 3 none 0",
    "24 boss 18 32000 100/- 280 400 380 400 104 22 150 150 150 150 200 150 4 20 - 50 24 2000 2400 70 256",
    "25 boss 15 12800 100/- 80 200 300 1600 90 4 150 150 150 150 150 150 0 50 - 50 0 0 0 none 0",
    "26 boss 15 12800 100/- 100 1600 320 1600 90 4 100 100 100 100 100 100 0 50 - 50 50 0 0 none 0",
    "27 boss 15 12800 100/- 400 1600 100 200 90 4 100 100 100 100 100 100 0 0 - 50 50 0 0 none 0",
    "28 boss 16 24000 100/- 370 400 340 400 136 16 400 40 100 100 200 100 0 12 - 30 16 660 1000 39 1024",
    "29 boss 15 30000 100/- 200 250 320 500 128 40 100 100 100 100 300 65 0 15 - 50 22 1200 1500 51 1024",
    "30 floor 12 920 100/- 240 300 4 200 92 0 120 120 120 120 120 120 5 5 - - 5 40 36 1 30",
    "31 floor 11 480 100/- 300 50 4 50 104 36 70 70 150 150 100 100 5 5 - - 5 36 28 30 10",
    "32 floor 12 660 100/- 180 150 250 400 92 18 300 50 150 150 150 150 32 32 - - 0 36 24 39 35",
    "33 floor 12 600 100/- 200 770 50 400 70 18 170 70 100 250 100 100 0 0 - - 0 32 36 16 50",
    "34 floor 12 780 100/- 220 200 220 200 108 28 100 100 300 200 100 100 0 20 - - 20 38 30 24 50",
    "35 floor 12 640 100/- 10 100 250 600 78 0 100 100 100 100 250 150 32 32 - - 32 38 30 5 25",
    "36 floor 14 700 100/- 280 800 4 150 80 0 150 150 100 100 100 100 5 5 - - 5 40 44 17 25",
    "37 floor 14 800 100/- 280 250 4 350 108 0 100 100 200 100 150 100 5 5 - - 5 48 40 28 50",
    "38 floor 14 900 100/- 240 400 300 400 92 20 100 100 100 100 200 50 25 25 - - 5 46 40 25 40",
    "39 floor 14 700 100/- 240 400 280 400 88 20 150 150 150 150 200 40 25 25 - - 25 50 44 4 50",
    "40 floor 14 800 100/- 150 200 300 500 92 20 150 150 150 150 150 150 5 5 - - 25 50 50 49 50",
    "41 floor 14 2400 100/- 400 500 0 500 54 0 100 70 70 150 100 100 30 5 - 30 5 60 40 60 20",
    "42 floor 16 1660 100/- 350 750 0 500 100 0 100 100 100 100 100 100 0 0 - 10 0 60 50 54 10",
    "43 floor 16 1200 100/- 350 500 0 500 104 32 75 75 100 300 100 100 50 20 - 10 0 55 70 47 45",
    "44 floor 16 1000 100/- 400 300 0 300 120 32 100 100 300 100 100 100 0 0 - 0 0 55 70 29 30",
    "45 floor 16 1600 100/- 380 500 360 500 76 0 50 75 100 300 100 100 25 25 - 10 10 64 48 37 40",
    "46 floor 16 1200 100/- 300 250 0 600 100 20 125 125 100 200 125 125 10 10 - 10 10 60 60 57 10",
    "47 floor 16 1200 100/- 60 400 360 1200 88 60 70 70 70 200 200 200 25 25 - 50 0 68 48 33 30",
    "48 boss 25 24000 100/- 120 100 500 1200 140 60 500 500 500 500 500 500 50 50 - 50 15 1600 2000 11 256",
    "49 floor 20 6600 100/- 800 800 0 600 52 0 100 100 100 100 100 100 0 0 - 10 0 100 88 1 50",
    "50 floor 20 2000 100/- 500 600 0 600 104 0 70 100 100 200 100 100 20 50 - 0 10 72 70 48 40",
    "51 floor 20 2000 100/- 460 450 460 900 90 0 50 100 100 300 130 100 20 20 - 0 0 78 70 25 40",
    "52 floor 20 2080 100/- 60 400 520 1600 100 20 250 60 150 150 150 150 20 20 - 20 20 78 70 21 40",
    "53 floor 20 900 100/- 0 200 500 200 98 100 100 100 100 100 200 50 20 20 - 50 20 72 88 50 40",
    "54 floor 20 2600 100/- 560 700 0 500 101 30 100 100 100 100 100 50 0 0 - 15 0 88 50 13 30",
    "55 floor 24 1400 100/- 660 400 0 400 118 40 100 100 100 100 100 100 0 0 - 0 0 96 80 29 40",
    "56 floor 24 2500 100/- 600 1600 600 350 108 40 100 100 500 100 100 100 0 50 - 50 0 104 80 21 40",
    "57 floor 24 2000 100/- 100 500 620 900 104 20 150 150 150 150 150 150 0 20 - 20 10 120 100 50 40",
    "58 floor 24 2800 100/- 580 900 40 450 102 20 70 100 100 100 100 100 0 0 - 10 0 114 120 54 15",
    "59 floor 24 1800 100/- 580 1600 0 1600 70 0 125 125 70 125 100 100 50 50 - 50 0 114 120 17 40",
    "60 floor 24 1000 100/- 10 0 540 3000 72 0 100 300 300 300 300 300 50 50 - 50 50 90 154 70 7",
    "61 floor 28 2400 100/- 10 400 680 1800 105 0 70 300 70 140 140 100 8 8 - 4 4 140 128 21 40",
    "62 floor 28 2400 100/- 540 1200 540 600 106 60 100 120 120 100 120 50 12 12 - 50 0 140 128 50 30",
    "63 floor 28 2400 100/- 777 400 216 400 116 0 70 300 100 100 100 50 0 0 - 50 0 150 100 58 20",
    "64 floor 28 3200 100/- 640 800 600 800 90 0 70 140 100 100 100 70 0 0 - 50 0 156 132 9 20",
    "65 floor 28 2000 100/- 0 0 600 5000 96 50 100 100 100 100 200 100 50 50 - 0 50 144 166 6 15",
    "66 floor 28 2800 100/- 320 400 640 1200 102 80 50 100 100 100 150 200 20 0 - 50 0 140 150 52 50",
    "67 floor 28 4800 100/- 880 1200 580 1200 64 0 60 100 100 100 100 50 0 0 - 0 0 160 132 60 20",
    "68 boss 32 60000 100/- 950 3000 10 600 172 0 120 120 120 120 136 80 0 18 - 50 15 3000 2200 79 256",
    "69 floor 32 4400 100/- 1040 1200 200 1200 104 40 100 100 100 100 60 60 0 0 - 0 0 180 160 39 30",
    "70 floor 32 5400 100/- 1180 900 10 600 88 20 100 100 100 100 100 100 0 0 - 0 0 192 120 13 40",
    "71 floor 32 4800 100/- 940 1500 10 450 102 20 60 300 100 100 100 100 0 0 - 0 0 196 166 54 20",
    "72 floor 32 9800 100/- 1560 600 10 600 60 0 100 100 100 100 100 100 0 0 - 0 0 220 144 51 30",
    "73 floor 32 3200 100/- 880 800 880 800 120 60 75 75 200 200 100 100 0 0 - 0 0 160 172 36 40",
    "74 floor 32 1400 100/- 850 4000 100 4000 78 0 100 100 100 100 100 100 0 0 - 0 0 154 188 17 40",
};

// Ids 0-74 are the roster's range: the fixture writes one picture for each, and the factory check
// below expects a maker for each.
constexpr int kRosterIds = 75;

// Each test picture has a size of its own: (20 + id) x (10 + id).
class EnemyPictures : public ::testing::Test {
protected:
    // Resets the kit's image bookkeeping, then writes one PNG for every roster id at the relative
    // path the asset table names, under a directory keyed by the process id so two test processes
    // running at once never share files. The root directory is switched only after the files are
    // written, so every Build in the tests below loads one of these pictures.
    void SetUp() override {
        kit::ResetForTests();
        dir = fs::temp_directory_path() / ("qenemy_" + std::to_string(::getpid()));
        for (int id = 0; id < kRosterIds; id++) {
            const fs::path path = dir / assets::ENEMY_PICTURE[id];
            fs::create_directories(path.parent_path());
            // One solid colour is enough; only the size matters. Id 3 gets 23 x 13, so 299 pixels,
            // and no two ids share a size, so a loaded width and height show which file was read.
            std::vector<uint32_t> px(static_cast<size_t>((20 + id) * (10 + id)), 0xFF336699u);
            ASSERT_TRUE(kit::SavePng(path.string(), 20 + id, 10 + id, px.data()));
        }
        SetRootDirectory(dir.string());
    }
    // Points the root back at the working directory before removing the files, then resets the kit
    // so later tests do not inherit this fixture's image handles.
    void TearDown() override {
        SetRootDirectory(".");
        fs::remove_all(dir);
        kit::ResetForTests();
    }
    fs::path dir;
};

// Turns one roster cell into the value the constructor should hold. "-" means the roster leaves
// the field unset, and the caller passes the default the code is expected to fall back to. "none"
// is a missing drop, stored as 255. Any other text goes through std::stoi, which throws if the
// cell is not a number.
int Cell(const std::string& s, int unsetValue) {
    if (s == "-") return unsetValue;
    if (s == "none") return 255;
    return std::stoi(s);
}

// Each roster row is split on whitespace and checked field by field against a freshly built enemy.
// The test also checks that building holds exactly one new image of the size SetUp wrote for that
// id, and that deleting the enemy frees it.
TEST_F(EnemyPictures, EveryEnemyBuildsWithItsRosterRowAndReleasesItsPicture) {
    Arena arena;
    for (const char* line : kRoster) {
        std::istringstream in(line);
        std::vector<std::string> c;
        for (std::string w; in >> w;) c.push_back(w);
        // The 26 cells are id, kind, level, HP, sp, six stats, six elements, poison, paralysis,
        // silence, death, debuff, EXP, SkillPts, drop and dropChance. A row with a missing or
        // extra cell fails here, before any index is read.
        ASSERT_EQ(c.size(), 26u) << line;
        const int id = std::stoi(c[0]);
        const bool boss = c[1] == "boss";
        SCOPED_TRACE("enemy " + c[0]);

        // The live count is taken afresh for each row, so the check holds whatever images earlier
        // rows or other tests may have left.
        const int before = kit::LiveImageCount();
        CEnemy* e = EnemyFactory().Build(id, &arena.battle);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(kit::LiveImageCount(), before + 1);
        EXPECT_GT(e->image, 0);
        // Matching the unique size SetUp gave this id proves the enemy loaded its own file and not
        // another id's.
        EXPECT_EQ(e->imageWidth, 20 + id);
        EXPECT_EQ(e->imageHeight, 10 + id);
        EXPECT_EQ(e->battle, &arena.battle);
        EXPECT_EQ(e->party, &arena.party);
        ASSERT_NE(e->name, nullptr);
        EXPECT_STRNE(e->name, "");

        EXPECT_EQ(e->level, std::stoi(c[2]));
        EXPECT_EQ(e->maxHp, std::stoi(c[3]));
        EXPECT_EQ(e->hp, e->maxHp);
        const std::string sp = c[4];
        // The sp cell is "max/current". "1000/1000" gives 1000 and 1000. "100/-" gives maxSp 100
        // and, because the current part is unset, sp 100 as well.
        const int maxSp = std::stoi(sp.substr(0, sp.find('/')));
        EXPECT_EQ(e->maxSp, maxSp);
        EXPECT_EQ(e->sp, Cell(sp.substr(sp.find('/') + 1), maxSp));  // unset: full
        const int stats[6] = {e->attack, e->defence, e->magic, e->spirit, e->agility, e->evasion};
        for (int k = 0; k < 6; k++) EXPECT_EQ(stats[k], std::stoi(c[5 + k])) << "stat " << k;
        for (int k = 0; k < 6; k++) EXPECT_EQ(e->elementResist[k], std::stoi(c[11 + k])) << "element " << k;
        const int poison = std::stoi(c[17]), paralysis = std::stoi(c[18]);
        // An unset silence cell, and an unset death cell on a non-boss, expect the larger of
        // poison and paralysis. Row 0 has poison 0, paralysis 14 and silence "-", so its silence
        // is expected to be 14.
        const int ailmentDefault = std::max(poison, paralysis);
        EXPECT_EQ(e->ailmentResist[AILMENT_POISON], poison);
        EXPECT_EQ(e->ailmentResist[AILMENT_PARALYSIS], paralysis);
        EXPECT_EQ(e->ailmentResist[AILMENT_SILENCE], Cell(c[19], ailmentDefault));
        // Bosses with an unset death cell expect 50 instead. Boss 6, for example, has "-" there,
        // so 50 is expected, not its paralysis of 15.
        EXPECT_EQ(e->deathResist, Cell(c[20], boss ? 50 : ailmentDefault));
        EXPECT_EQ(e->debuffResist, std::stoi(c[21]));
        EXPECT_EQ(e->exp, std::stoi(c[22]));
        EXPECT_EQ(e->skillPts, std::stoi(c[23]));
        EXPECT_EQ(e->dropItem, Cell(c[24], 255));
        EXPECT_EQ(e->dropChance, std::stoi(c[25]));
        // Every work entry starts at zero. The toolkit tests below rely on this: AIM_REMEMBERED
        // reads work[0] as slot 0 before any target roll.
        EXPECT_TRUE(std::all_of(e->work, e->work + ENEMY_WORK_SIZE, [](int w) { return w == 0; }));

        // The delete goes through a CEnemy pointer, so the picture must be released by the
        // destructor reached that way; the live count must drop back to where it started.
        delete e;  // through the base class
        EXPECT_EQ(kit::LiveImageCount(), before);
    }
}

// Two enemies of one kind each load a handle of their own. Deleting the first must leave the
// second's handle valid, which GetImageSize confirms by returning 0, until the second is deleted
// too.
TEST_F(EnemyPictures, TwoEnemiesOfOneKindHoldAHandleEach) {
    Arena arena;
    const int before = kit::LiveImageCount();
    CEnemy* a = EnemyFactory().Build(20, &arena.battle);
    CEnemy* b = EnemyFactory().Build(20, &arena.battle);
    EXPECT_NE(a->image, b->image);
    EXPECT_EQ(kit::LiveImageCount(), before + 2);
    delete a;
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(b->image, &w, &h), 0);  // still alive
    delete b;
    EXPECT_EQ(kit::LiveImageCount(), before);
}

// This test is not in the fixture, so it resets the kit itself; that makes the final count of 0
// absolute. It then points the root where no picture exists: Build still returns a usable enemy,
// with handle -1 and size 0 by 0. The root is restored by hand at the end because there is no
// TearDown here.
TEST(EnemyBase, AMissingPictureLeavesTheEnemyFightingAndUnsized) {
    kit::ResetForTests();
    SetRootDirectory("/nonexistent-quarrowen-root");
    Arena arena;
    CEnemy* e = EnemyFactory().Build(3, &arena.battle);
    EXPECT_EQ(e->image, -1);
    EXPECT_EQ(e->imageWidth, 0);
    EXPECT_EQ(e->imageHeight, 0);
    delete e;
    EXPECT_EQ(kit::LiveImageCount(), 0);
    SetRootDirectory(".");
}

// Build returns nullptr below 0 and at ENEMY_ID_COUNT, one past the last id. Every roster id has a
// non-null maker.
TEST(EnemyBase, IdsWithoutAClassBuildNothing) {
    Arena arena;
    EXPECT_EQ(EnemyFactory().Build(-1, &arena.battle), nullptr);
    EXPECT_EQ(EnemyFactory().Build(ENEMY_ID_COUNT, &arena.battle), nullptr);
    for (int id = 0; id < kRosterIds; id++) EXPECT_NE(EnemyFactory().maker[id], nullptr) << id;
}

// ---- The toolkit ----

TEST(EnemyToolkit, TargetRollsPutEachRollIntoItsBand) {
    // The band ends are cumulative. With AIM_ROLL_45_35_15_5 the ends are 5, 20, 55 and 100, so a
    // roll of 30 is past 5 and 20 but below 55, and names slot 2.
    struct Case {
        int aim;
        int bandEnd[4];  // rolls below bandEnd[k] (and not in an earlier band) ...
        int slot[4];     // ... name slot[k]
    };
    // AIM_ROLL_3_12_35_50 uses the same ends as 50_35_12_3 with the slots reversed: rolls 0-49
    // name slot 3 and rolls 97-99 name slot 0.
    const Case cases[] = {
        {AIM_ROLL_50_35_12_3, {50, 85, 97, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_25_25_25_25, {25, 50, 75, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_45_35_15_5, {45, 80, 95, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_40_30_20_10, {40, 70, 90, 100}, {0, 1, 2, 3}},
        {AIM_ROLL_3_12_35_50, {50, 85, 97, 100}, {3, 2, 1, 0}},
        {AIM_ROLL_5_15_35_45, {5, 20, 55, 100}, {0, 1, 2, 3}},
    };
    Arena arena;
    // All four front slots are filled, so every target roll names a member and no roll is redrawn;
    // each call draws exactly one target roll.
    arena.SetFront(0xF);
    CEnemy e(&arena.battle);
    SeedRandom(7);
    for (const Case& c : cases) {
        int seen[100] = {};
        for (int i = 0; i < 5000; i++) {
            const int slot = e.Aim(c.aim);
            // work[1] holds the target roll just drawn, and work[0] remembers the slot it chose.
            const int roll = e.work[1];
            ASSERT_GE(roll, 0);
            ASSERT_LE(roll, 99);
            seen[roll] = 1;
            int k = 0;
            while (roll >= c.bandEnd[k]) k++;
            ASSERT_EQ(slot, c.slot[k]) << "aim " << c.aim << " roll " << roll;
            ASSERT_EQ(e.work[0], slot);
        }
        // 5000 draws per aim must show all 100 roll values, so no band edge goes untested.
        EXPECT_EQ(std::count(seen, seen + 100, 1), 100) << "aim " << c.aim;
    }
}

// Mask 0b1010 fills slots 1 and 3. NthMember counts only filled slots, in slot order, and returns
// -1 past the last one. AIM_OWN_SLOT answers with actingSlot, here 2, whatever the front row
// holds.
TEST(EnemyToolkit, TheFrontRowAndTheTargetWords) {
    Arena arena;
    CEnemy e(&arena.battle);
    arena.battle.actingSlot = 2;
    arena.SetFront(0b1010);  // slots 1 and 3
    EXPECT_EQ(e.FirstMember(), 1);
    EXPECT_EQ(e.FilledFrontCount(), 2);
    EXPECT_EQ(e.NthMember(0), 1);
    EXPECT_EQ(e.NthMember(1), 3);
    EXPECT_EQ(e.NthMember(2), -1);
    EXPECT_EQ(e.FrontFilled(0), 0);
    EXPECT_EQ(e.FrontFilled(4), 0);  // a reserve slot is never a target
    EXPECT_EQ(e.FrontFilled(-1), 0);
    EXPECT_EQ(e.Aim(AIM_NONE), NO_TARGET);
    EXPECT_EQ(e.Aim(AIM_FIRST_MEMBER), 1);
    EXPECT_EQ(e.Aim(AIM_OWN_SLOT), 2);
    EXPECT_EQ(e.Aim(AIM_SLOT_0), 0);
    EXPECT_EQ(e.Aim(AIM_SLOT_3), 3);
    // AIM_REMEMBERED reads work[0]. That is 0 on a fresh enemy, and slot 0 is empty here, so the
    // aim misses. Once work[0] names the filled slot 3, the aim returns 3.
    EXPECT_EQ(e.Aim(AIM_REMEMBERED), AIM_MISSED);  // work[0] is 0 before any roll
    e.work[0] = 3;
    EXPECT_EQ(e.Aim(AIM_REMEMBERED), 3);
    // The first member follows the mask: with slots 2 and 3 filled, it is slot 2.
    arena.SetFront(0b1100);
    EXPECT_EQ(e.FirstMember(), 2);
}

// Ally answers only for a slot that holds an enemy: it returns nullptr for an empty slot and for
// indices outside 0 to ENEMY_SLOTS - 1. EnemyBuff returns the stored value for an occupied slot,
// and 0 for slot 4 here and for a buff index equal to BUFF_COUNT.
TEST(EnemyToolkit, AlliesAreReadOnlyFromSlotsThatHoldAnEnemy) {
    Arena arena;
    CEnemy e(&arena.battle);
    CEnemy* ally = arena.PutAlly(2, 500);
    EXPECT_EQ(e.Ally(2), ally);
    EXPECT_EQ(e.Ally(1), nullptr);
    EXPECT_EQ(e.Ally(-1), nullptr);
    EXPECT_EQ(e.Ally(ENEMY_SLOTS), nullptr);
    arena.battle.enemyBuff[2][BUFF_SPIRIT] = 40;
    EXPECT_EQ(e.EnemyBuff(2, BUFF_SPIRIT), 40);
    EXPECT_EQ(e.EnemyBuff(4, BUFF_SPIRIT), 0);
    EXPECT_EQ(e.EnemyBuff(2, BUFF_COUNT), 0);
}

// Every slot's defence buff is set to -40, but only slot 1 holds an ally. The table shows that
// slot 1 reads through and every other slot reads as zero.
TEST(EnemyToolkit, AllyReadsNeverSeeAnEmptySlotsLeftovers) {
    // A fallen ally's slot keeps the buffs it had; no read may take them for an ally's.
    Arena arena;
    CEnemy e(&arena.battle);
    arena.PutAlly(1, 5000);
    for (int s = 0; s < ENEMY_SLOTS; s++) arena.battle.enemyBuff[s][BUFF_DEFENCE] = -40;
    struct Case {
        int slot;
        int hpBelow6000, buffBelow0, buff;
    };
    const Case cases[] = {
        {1, 1, 1, -40},  // the ally stands
        {2, 0, 0, 0},    // empty slot: its stale -40 is not read
        {-1, 0, 0, 0},
        {ENEMY_SLOTS, 0, 0, 0},
    };
    // Each case checks the three reads on one slot: an HP test, a buff test and the raw buff
    // value.
    for (const Case& c : cases) {
        EXPECT_EQ(e.AllyHpBelow(c.slot, 6000), c.hpBelow6000) << c.slot;
        EXPECT_EQ(e.AllyBuffBelow(c.slot, BUFF_DEFENCE, 0), c.buffBelow0) << c.slot;
        EXPECT_EQ(e.EnemyBuff(c.slot, BUFF_DEFENCE), c.buff) << c.slot;
    }
    // The ally has exactly 5000 hp, so a threshold of 5000 is not met: the test is strictly below.
    EXPECT_EQ(e.AllyHpBelow(1, 5000), 0);  // strictly below
}

// Only slot 3 is filled, so the attack row hits only when its target roll lands in 97-99, the band
// of 50_35_12_3 that names slot 3. Otherwise ROW_MOVES_ON hands the same pass, with the same
// action roll, to the 104 row. So a 104 cast can carry an action roll under 50, and every cast
// targets slot 3.
TEST(EnemyToolkit, ARowThatMovesOnKeepsThePassAndItsActionRoll) {
    // The attack's roll misses (only slot 3 stands) and hands the pass to 104, which rolls
    // its own target: 104 then comes on attack rolls too, and no roll of the pass is redrawn.
    static const EnemyMove moves[] = {
        {49, SPELL_ATTACK, AIM_ROLL_50_35_12_3, ROW_MOVES_ON},
        {99, 104, AIM_ROLL_25_25_25_25},
    };
    Arena arena;
    arena.SetFront(0b1000);
    CEnemy e(&arena.battle);
    CastRecorder recorder;
    SeedRandom(12);
    int movedOn = 0;
    for (int t = 0; t < 400; t++) {
        Casts().clear();
        e.ChooseMove(moves, REROLL_ACTION_AND_TARGET);
        ASSERT_EQ(Casts().size(), 1u);
        const CastRecord& c = Casts()[0];
        EXPECT_EQ(c.target, 3);
        if (c.spell == SPELL_ATTACK) {
            EXPECT_LT(e.work[2], 50);
            EXPECT_GE(e.work[1], 97);
        } else if (e.work[2] < 50) {
            movedOn++;  // 104 on an attack roll: the same pass went on
        }
    }
    EXPECT_GT(movedOn, 100);
}

// The 132 row is taken only while the slot in work[0] is filled. It draws no target roll and
// leaves work[0] as it was. The 104 row rolls targets over a front row holding only slots 0 and 1,
// so its target is always below 2.
TEST(EnemyToolkit, AGatedRowWaitsForItsRememberedMember) {
    static const EnemyMove moves[] = {
        {49, 104, AIM_ROLL_25_25_25_25},
        {99, 132, AIM_NONE, ROW_GATE_REMEMBERED},
    };
    Arena arena;
    arena.SetFront(0b0011);
    CEnemy e(&arena.battle);
    CastRecorder recorder;
    SeedRandom(13);
    for (int t = 0; t < 400; t++) {
        const int remembered = e.work[0];
        Casts().clear();
        e.ChooseMove(moves, REROLL_ACTION_AND_TARGET);
        const CastRecord& c = Casts().at(0);
        if (c.spell == 132) {
            EXPECT_NE(arena.party.formation[remembered], SLOT_EMPTY);  // no roll was drawn for it
            EXPECT_EQ(e.work[0], remembered);
            EXPECT_EQ(c.target, NO_TARGET);
        } else {
            EXPECT_EQ(c.spell, 104);
            EXPECT_LT(c.target, 2);
        }
        // Every fiftieth turn the remembered slot is forced to the empty slot 3. From then on 132
        // is refused until a 104 target roll writes a filled slot back into work[0].
        if (t % 50 == 49) e.work[0] = 3;  // the member it last aimed at fell and left
    }
}

// From the cases: a roll of 51 or more takes the first member, and 50 or less takes the second,
// with work[4] set to 1 when the first was passed over. With a single member, that member is taken
// whatever the roll, and nothing is passed over. work[3] records how many front slots are filled.
TEST(EnemyToolkit, TheFirstOrSecondPick) {
    struct Case {
        int front;   // bit mask of filled front slots
        int roll;    // the pick's RandomUpTo(99)
        int slot, passedOver;
    };
    const Case cases[] = {
        {0b1111, 51, 0, 0}, {0b1111, 50, 1, 1}, {0b1111, 0, 1, 1},
        {0b1010, 99, 1, 0}, {0b1010, 7, 3, 1},
        {0b0100, 0, 2, 0},  {0b0100, 99, 2, 0},  // one member: that one, whatever the roll
    };
    Arena arena;
    CEnemy e(&arena.battle);
    for (const Case& c : cases) {
        arena.SetFront(c.front);
        // Seeds until the pick draws the roll of the case.
        bool found = false;
        // The search looks for a seed whose first RandomUpTo(99) equals the case's roll, then
        // reseeds so the pick draws that same value; this relies on the pick drawing its roll
        // first. If no seed under 20000 fits, found stays false and the case fails.
        for (unsigned seed = 0; seed < 20000 && !found; seed++) {
            SeedRandom(seed);
            if (RandomUpTo(99) != c.roll) continue;
            SeedRandom(seed);
            const int slot = e.FirstOrSecondPick();
            EXPECT_EQ(e.work[1], c.roll);
            EXPECT_EQ(slot, c.slot) << c.front << " " << c.roll;
            EXPECT_EQ(e.work[4], c.passedOver);
            EXPECT_EQ(e.work[3], __builtin_popcount(c.front));
            found = true;
        }
        EXPECT_TRUE(found);
    }
}

// The enemy is built with no battle; SixWayRoll needs none. Each result, 0 to 5, is also stored in
// work[2]. Over 600 draws each value is expected about 100 times, and more than 60 is required.
TEST(EnemyToolkit, TheSixWayRollAndFreshRolls) {
    CEnemy e(nullptr);
    SeedRandom(14);
    int seen[6] = {};
    for (int i = 0; i < 600; i++) {
        const int r = e.SixWayRoll();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 5);
        EXPECT_EQ(e.work[2], r);
        seen[r]++;
    }
    for (int n : seen) EXPECT_GT(n, 60);
    // FreshRoll is static and writes no work entry, so the three entries set to 7 still sum to 21
    // afterwards.
    e.work[0] = e.work[1] = e.work[2] = 7;
    for (int i = 0; i < 100; i++) {
        const int r = CEnemy::FreshRoll();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 99);
    }
    EXPECT_EQ(e.work[0] + e.work[1] + e.work[2], 21);  // kept in no work entry
}

// The limits divide before multiplying. 4005 / 10 * 6 gives 2400, so hp 2400 is not below and 2399
// is; multiplying first would give 24030 / 10 = 2403. For the third, 100 / 3 gives 33, so 33 is
// not below and 32 is.
TEST(EnemyToolkit, HpTestsDivideFirst) {
    CEnemy e(nullptr);
    e.maxHp = 4005;
    e.hp = 2400;  // 4005 / 10 * 6 = 2400
    EXPECT_FALSE(e.HpBelowTenths(6));
    e.hp = 2399;
    EXPECT_TRUE(e.HpBelowTenths(6));
    e.maxHp = 100;
    e.hp = 33;  // 100 / 3 = 33
    EXPECT_FALSE(e.HpBelowThird());
    e.hp = 32;
    EXPECT_TRUE(e.HpBelowThird());
}

// A cast with no target leaves battle.targetSlot at 77 and is recorded with NO_TARGET. A cast with
// a target writes it into targetSlot. The recorder also keeps the caster.
TEST(EnemyToolkit, CastWritesTheTargetOnlyWhenGivenOne) {
    Arena arena;
    CEnemy e(&arena.battle);
    CastRecorder recorder;
    arena.battle.targetSlot = 77;
    e.Cast(100);
    EXPECT_EQ(arena.battle.targetSlot, 77);
    e.Cast(0, 2);
    EXPECT_EQ(arena.battle.targetSlot, 2);
    ASSERT_EQ(Casts().size(), 2u);
    EXPECT_EQ(Casts()[0].spell, 100);
    EXPECT_EQ(Casts()[0].target, NO_TARGET);
    EXPECT_EQ(Casts()[1].spell, 0);
    EXPECT_EQ(Casts()[1].target, 2);
    EXPECT_EQ(Casts()[1].caster, &e);
}

// No CastRecorder is installed, so the turn goes to the battle itself. Enemy 1's target roll can
// only land on slot 2, the one filled slot, which ends up in targetSlot.
TEST(EnemyToolkit, WithoutAHookTheTurnGoesToTheBattle) {
    Arena arena;
    arena.SetFront(0b0100);
    CEnemy* e = arena.Put(1, 0);
    Casts().clear();
    arena.battle.targetSlot = 77;
    SeedRandom(3);
    arena.Turn(0);
    EXPECT_EQ(arena.battle.targetSlot, 2);  // the one member standing
    EXPECT_TRUE(Casts().empty());           // nothing went to a recorder
    // The battle left a spell object in battle.spell. It is deleted and the pointer cleared so
    // nothing built by this turn outlives the test.
    delete arena.battle.spell;              // whatever the battle built
    arena.battle.spell = nullptr;
    (void)e;
}

// With no front member every target roll misses. Each of the eight kinds must still end its turn
// with exactly one cast, so eight casts in all, rather than rolling forever.
TEST(EnemyToolkit, ATurnWithAnEmptyFrontRowStillEnds) {
    // The battle never gives one; should it, no loop of rolls may hang.
    Arena arena;
    arena.SetFront(0);
    CastRecorder recorder;
    SeedRandom(5);
    for (int id : {1, 4, 9, 24, 26, 28, 29, 34}) {
        arena.Put(id, 0);
        arena.Turn(0);
    }
    EXPECT_EQ(Casts().size(), 8u);
}

}  // namespace
