/*
 * Tests the encounter tables and the plans built from them: which pool a floor and cell draw from,
 * each pool's formations by draw index, the fixed groups' formations and starting gauges, and what
 * PlanEncounter and PlanRandomEncounter return. A plan for group 0 is a random battle and goes
 * through SelectRandomPool, a RandomUpTo draw over the pool's indexes and PoolFormation. Floors 7
 * and 8 first take a 0..99 draw that can replace the pool with a lone enemy and an event to arm.
 * Several tests check how many draws a plan takes: they reseed, take one wide RandomUpTo(kProbe)
 * draw before and after the plan, and compare.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/encounter_table.h"
#include "platform/kit_internal.h"

namespace {

// Two formations match when every slot holds the same id, and every occupied slot also has the
// same point; empty slots match whatever their coordinates, so {-1, 0, 0} equals {-1, 5, 5}.
bool SameFormation(const Formation& a, const Formation& b) {
    for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
        if (a.slot[s].id != b.slot[s].id) return false;
        // The ids are already known to be equal here, so testing a's id alone decides whether the
        // slot is occupied for both formations.
        if (a.slot[s].id >= 0 && (a.slot[s].x != b.slot[s].x || a.slot[s].y != b.slot[s].y))
            return false;
    }
    return true;
}

// True only when all slots hold -1; any other id, including another negative one, counts as an
// enemy.
bool IsEmpty(const Formation& f) {
    for (const EnemyPlacement& p : f.slot)
        if (p.id != -1) return false;
    return true;
}

// The slot value for "no enemy"; its zero point is never compared, because SameFormation and
// ExpectFormation both skip the points of empty slots.
constexpr EnemyPlacement kEmpty = {-1, 0, 0};

// Slot by slot: the enemy, and the point of every occupied slot.
void ExpectFormation(const Formation& got, const Formation& want, const std::string& where) {
    // Uses EXPECT rather than ASSERT, so every wrong slot of a formation is reported, each tagged
    // with `where` and the slot number.
    for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
        EXPECT_EQ(got.slot[s].id, want.slot[s].id) << where << " slot " << s;
        // Only the wanted slot decides whether the point is skipped; an enemy in a slot that
        // should be empty still fails the id check above.
        if (want.slot[s].id == -1) continue;
        EXPECT_EQ(got.slot[s].x, want.slot[s].x) << where << " slot " << s;
        EXPECT_EQ(got.slot[s].y, want.slot[s].y) << where << " slot " << s;
    }
}

// A value far down the generator's sequence: equal after two runs only when
// both consumed the same draws.
constexpr int kProbe = 1000000;

// The first seed whose first RandomUpTo(99) gives `value`.
unsigned SeedForFirstHundredth(int value) {
    // Reseeds for each candidate, starting at seed 1, and returns as soon as the first draw
    // matches; it never ends if no seed gives `value`. The generator is left one draw past that
    // seed, so every caller reseeds before using it.
    for (unsigned seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandomUpTo(99) == value) return seed;
    }
}

// ---- pool choice ---------------------------------------------------------

TEST(EncounterPool, ChoiceAtTheRegionBorders) {
    // One probe: a floor, a cell (x, y) and the pool that cell must draw from.
    struct Case {
        int floor, x, y, pool;
    };
    // For each box the cases take a corner that lies inside and the cells one step past it in x
    // and in y, so the bounds are checked as inclusive on both ends. On floor 1, (16, 10) is 1A,
    // while (15, 10), (24, 21) and (23, 22) are 1B.
    const Case cases[] = {
        // Floor 1: box 16-23 x 10-21 and box 9-29 x 2-9 draw from 1A.
        {1, 19, 19, ENCOUNTER_POOL_1A},  // arrival cell
        {1, 16, 10, ENCOUNTER_POOL_1A},
        {1, 15, 10, ENCOUNTER_POOL_1B},
        {1, 23, 21, ENCOUNTER_POOL_1A},
        {1, 24, 21, ENCOUNTER_POOL_1B},
        {1, 23, 22, ENCOUNTER_POOL_1B},
        {1, 16, 21, ENCOUNTER_POOL_1A},
        {1, 15, 21, ENCOUNTER_POOL_1B},
        {1, 9, 2, ENCOUNTER_POOL_1A},
        {1, 8, 2, ENCOUNTER_POOL_1B},
        {1, 9, 1, ENCOUNTER_POOL_1B},
        {1, 29, 9, ENCOUNTER_POOL_1A},
        {1, 30, 9, ENCOUNTER_POOL_1B},
        {1, 29, 10, ENCOUNTER_POOL_1B},
        {1, 0, 0, ENCOUNTER_POOL_1B},
        {1, 49, 49, ENCOUNTER_POOL_1B},
        // Floor 2: x 23 and over draws from 2A.
        {2, 22, 0, ENCOUNTER_POOL_2B},
        {2, 23, 0, ENCOUNTER_POOL_2A},
        {2, 49, 49, ENCOUNTER_POOL_2A},
        {2, 0, 49, ENCOUNTER_POOL_2B},
        // Floors with one pool, whatever the cell.
        {3, 0, 0, ENCOUNTER_POOL_3},
        {4, 49, 49, ENCOUNTER_POOL_4},
        {5, 10, 30, ENCOUNTER_POOL_5},
        {6, 25, 25, ENCOUNTER_POOL_6},
        {7, 10, 38, ENCOUNTER_POOL_7},
        {8, 2, 41, ENCOUNTER_POOL_8},
        {9, 0, 49, ENCOUNTER_POOL_9},
        {13, 5, 5, ENCOUNTER_POOL_13},
        {14, 5, 5, ENCOUNTER_POOL_14},
        {15, 5, 5, ENCOUNTER_POOL_15},
        {16, 5, 5, ENCOUNTER_POOL_16},
        {17, 5, 5, ENCOUNTER_POOL_17},
        {18, 5, 5, ENCOUNTER_POOL_18},
        {19, 5, 5, ENCOUNTER_POOL_19},
        {20, 5, 5, ENCOUNTER_POOL_20},
        // Floor 10: box 9-38 x 16-40 is 10A, the rest 10C (never 10B).
        {10, 9, 16, ENCOUNTER_POOL_10A},
        {10, 8, 16, ENCOUNTER_POOL_10C},
        {10, 9, 15, ENCOUNTER_POOL_10C},
        {10, 38, 40, ENCOUNTER_POOL_10A},
        {10, 39, 40, ENCOUNTER_POOL_10C},
        {10, 38, 41, ENCOUNTER_POOL_10C},
        {10, 45, 5, ENCOUNTER_POOL_10C},
        // Floor 11: boxes 21-28 x 22-27 and 7-32 x 26-49 are 10A, the rest 10B.
        {11, 24, 29, ENCOUNTER_POOL_10A},
        {11, 40, 40, ENCOUNTER_POOL_10B},
        {11, 21, 22, ENCOUNTER_POOL_10A},
        {11, 20, 22, ENCOUNTER_POOL_10B},
        {11, 28, 27, ENCOUNTER_POOL_10A},
        {11, 29, 22, ENCOUNTER_POOL_10B},
        {11, 21, 21, ENCOUNTER_POOL_10B},
        {11, 7, 26, ENCOUNTER_POOL_10A},
        {11, 6, 26, ENCOUNTER_POOL_10B},
        {11, 7, 25, ENCOUNTER_POOL_10B},
        {11, 32, 49, ENCOUNTER_POOL_10A},
        {11, 33, 49, ENCOUNTER_POOL_10B},
        {11, 45, 5, ENCOUNTER_POOL_10B},
        {11, 0, 0, ENCOUNTER_POOL_10B},
        // Floor 12: box 21-28 x 22-27 is 10A, box 39-49 x 0-28 is 10B, the rest 10C.
        {12, 21, 22, ENCOUNTER_POOL_10A},
        {12, 28, 27, ENCOUNTER_POOL_10A},
        {12, 29, 27, ENCOUNTER_POOL_10C},
        {12, 28, 28, ENCOUNTER_POOL_10C},
        {12, 24, 30, ENCOUNTER_POOL_10C},  // floor 11's second box is not floor 12's
        {12, 39, 28, ENCOUNTER_POOL_10B},
        {12, 39, 29, ENCOUNTER_POOL_10C},
        {12, 38, 0, ENCOUNTER_POOL_10C},
        {12, 49, 0, ENCOUNTER_POOL_10B},
        {12, 0, 0, ENCOUNTER_POOL_10C},
        // Outside the dungeon's floors.
        {0, 19, 19, ENCOUNTER_POOL_NONE},
        {21, 19, 19, ENCOUNTER_POOL_NONE},
        {-1, 0, 0, ENCOUNTER_POOL_NONE},
    };
    // The message names the floor and cell, so a failure points at the border that moved.
    for (const Case& c : cases) {
        EXPECT_EQ(SelectRandomPool(c.floor, c.x, c.y), c.pool)
            << "floor " << c.floor << " (" << c.x << ", " << c.y << ")";
    }
}

// ---- table contents -------------------------------------------------------

TEST(EncounterPool, SizesNamesAndRange) {
    // Indexed by pool number: the name and the highest draw index, so a pool holds one formation
    // more than its number, such as 1A with indexes 0-6 (7 formations) and 19 with indexes 0-28.
    const std::pair<const char*, int> pools[ENCOUNTER_POOL_COUNT] = {
        {"1A", 6},  {"1B", 10}, {"2A", 7},   {"2B", 8},   {"3", 10},   {"4", 10},
        {"5", 11},  {"6", 10},  {"7", 10},   {"8", 12},   {"9", 10},   {"10A", 8},
        {"10B", 9}, {"10C", 10}, {"13", 7},  {"14", 9},   {"15", 10},  {"16", 11},
        {"17", 11}, {"18", 13}, {"19", 28},  {"20", 6},
    };
    // For every pool, each index from 0 to the highest one must give a formation, and the index
    // just before 0 and just past the end must give null.
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p) {
        EXPECT_STREQ(PoolName(p), pools[p].first);
        EXPECT_EQ(PoolMaxIndex(p), pools[p].second) << PoolName(p);
        for (int i = 0; i <= PoolMaxIndex(p); ++i) EXPECT_NE(PoolFormation(p, i), nullptr);
        EXPECT_EQ(PoolFormation(p, -1), nullptr);
        EXPECT_EQ(PoolFormation(p, PoolMaxIndex(p) + 1), nullptr);
    }
    // Pool ids outside the table give -1 as the highest index, so a loop from 0 to PoolMaxIndex
    // runs no times, and they also give a null formation and an empty name.
    for (int bad : {-1, int{ENCOUNTER_POOL_COUNT}, 1000}) {
        EXPECT_EQ(PoolMaxIndex(bad), -1);
        EXPECT_EQ(PoolFormation(bad, 0), nullptr);
        EXPECT_STREQ(PoolName(bad), "");
    }
}

// Checks both directions: no formation uses an id outside its pool's set, and every id in the set
// appears in at least one formation of that pool.
TEST(EncounterPool, EveryPoolHoldsExactlyItsListedEnemies) {
    using Ids = std::set<int>;
    // Takes the set by value and returns it with lo..hi (both ends included) added, so calls can
    // nest; for pool 19 this gives {154, 156-159, 161-163}.
    auto range = [](Ids ids, int lo, int hi) {
        for (int i = lo; i <= hi; ++i) ids.insert(i);
        return ids;
    };
    // One set per pool, in pool-number order. For 1B, range({0}, 2, 5) gives {0, 2, 3, 4, 5}: id 1
    // is not allowed there.
    const Ids allowed[ENCOUNTER_POOL_COUNT] = {
        range({}, 0, 2),                // 1A
        range({0}, 2, 5),               // 1B
        range({}, 10, 15),              // 2A
        range({}, 10, 17),              // 2B
        range({17}, 30, 35),            // 3
        range({30}, 36, 41),            // 4
        range({40}, 42, 47),            // 5
        range({42}, 49, 54),            // 6
        range({52}, 55, 60),            // 7
        range({58}, 61, 67),            // 8
        range({61}, 69, 74),            // 9
        range({71}, 86, 91),            // 10A
        range({86, 90}, 92, 97),        // 10B
        range({95, 96}, 98, 103),       // 10C
        range({98}, 112, 117),          // 13
        range({113}, 118, 123),         // 14
        range({119}, 130, 135),         // 15
        range({130}, 136, 142),         // 16
        range({138}, 143, 149),         // 17
        range({144}, 150, 155),         // 18
        range(range({154}, 156, 159), 161, 163),  // 19
        range({160, 154, 159}, 164, 169),         // 20
    };
    // `used` gathers the ids that a pool's formations place, to compare with the allowed set once
    // every index has been walked.
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p) {
        Ids used;
        for (int i = 0; i <= PoolMaxIndex(p); ++i) {
            const Formation* f = PoolFormation(p, i);
            ASSERT_NE(f, nullptr);
            // No formation of a pool may leave all four slots empty.
            EXPECT_FALSE(IsEmpty(*f)) << PoolName(p) << " index " << i;
            for (const EnemyPlacement& e : f->slot) {
                if (e.id == -1) continue;
                used.insert(e.id);
                // count gives 0 or 1 on a set, so this fails for any id the pool does not allow.
                EXPECT_TRUE(allowed[p].count(e.id)) << PoolName(p) << " index " << i << " id " << e.id;
            }
        }
        // Set equality also catches an allowed id that none of the pool's formations uses.
        EXPECT_EQ(used, allowed[p]) << PoolName(p);
    }
}

// Lists each formation in full, with its point for every slot, against the index or run of indexes
// under which it is drawn.
TEST(EncounterPool, EveryFormationByIndex) {
    // Pool, first and last draw index of the formation, its four slots: enemy (x, y).
    struct Row {
        const char* pool;
        int first, last;
        // Written with doubled braces: the outer pair for the Formation and the inner pair for its
        // slot array.
        Formation formation;
    };
    // Rows need not be grouped by pool; each row finds its pool by name.
    const Row rows[] = {
        {"1A", 0, 0, {{{0, 260, 240}, {0, 380, 240}, kEmpty, kEmpty}}},
        {"1A", 1, 1, {{{0, 170, 240}, {0, 320, 240}, {0, 470, 240}, kEmpty}}},
        {"1A", 2, 2, {{{1, 170, 240}, {1, 320, 240}, {0, 470, 240}, kEmpty}}},
        {"1A", 3, 3, {{{1, 170, 240}, {1, 320, 240}, {2, 470, 240}, kEmpty}}},
        {"1A", 4, 4, {{{0, 170, 240}, {2, 320, 240}, {2, 470, 240}, kEmpty}}},
        {"1A", 5, 5, {{{1, 260, 240}, {1, 380, 240}, kEmpty, kEmpty}}},
        {"1A", 6, 6, {{{2, 260, 240}, {2, 380, 240}, kEmpty, kEmpty}}},
        {"1B", 0, 0, {{{5, 160, 260}, {4, 370, 190}, {4, 470, 230}, kEmpty}}},
        {"1B", 1, 1, {{{3, 230, 230}, {3, 410, 230}, kEmpty, kEmpty}}},
        {"1B", 2, 2, {{{3, 135, 260}, {0, 270, 230}, {0, 360, 230}, {3, 495, 260}}}},
        {"1B", 3, 3, {{{2, 155, 250}, {2, 250, 280}, {4, 360, 200}, {0, 470, 260}}}},
        {"1B", 4, 4, {{{3, 110, 260}, {3, 270, 260}, {5, 400, 210}, {5, 525, 235}}}},
        {"1B", 5, 5, {{{4, 150, 190}, {3, 255, 265}, {2, 390, 270}, {2, 490, 270}}}},
        {"1B", 6, 6, {{{4, 180, 185}, {4, 325, 210}, {4, 475, 240}, kEmpty}}},
        {"1B", 7, 7, {{{0, 135, 270}, {0, 240, 270}, {5, 360, 215}, {5, 475, 255}}}},
        {"1B", 8, 8, {{{4, 145, 205}, {5, 320, 235}, {3, 510, 240}, kEmpty}}},
        {"1B", 9, 9, {{{2, 120, 255}, {2, 215, 255}, {2, 310, 255}, {3, 455, 245}}}},
        {"1B", 10, 10, {{{0, 140, 240}, {0, 235, 260}, {0, 330, 280}, {4, 455, 180}}}},
        {"2A", 0, 0, {{{10, 160, 200}, {10, 260, 230}, {14, 400, 194}, {13, 510, 240}}}},
        {"2A", 1, 1, {{{13, 206, 206}, {13, 340, 230}, {13, 480, 254}, kEmpty}}},
        {"2A", 2, 2, {{{11, 174, 232}, {12, 372, 172}, {12, 472, 218}, kEmpty}}},
        {"2A", 3, 3, {{{15, 112, 205}, {15, 220, 230}, {10, 380, 206}, {10, 512, 225}}}},
        {"2A", 4, 4, {{{11, 156, 214}, {11, 336, 226}, {14, 448, 168}, kEmpty}}},
        {"2A", 5, 5, {{{12, 146, 210}, {12, 262, 222}, {14, 424, 224}, {14, 500, 160}}}},
        {"2A", 6, 6, {{{15, 148, 206}, {15, 230, 234}, {11, 360, 202}, {12, 504, 230}}}},
        {"2A", 7, 7, {{{15, 130, 230}, {10, 242, 236}, {13, 446, 206}, {13, 542, 242}}}},
        {"2B", 0, 0, {{{16, 140, 212}, {16, 280, 265}, {17, 512, 210}, kEmpty}}},
        {"2B", 1, 1, {{{16, 130, 195}, {16, 276, 230}, {16, 428, 262}, {14, 555, 190}}}},
        {"2B", 2, 2, {{{17, 125, 176}, {17, 240, 215}, {17, 420, 176}, {17, 525, 215}}}},
        {"2B", 3, 3, {{{10, 115, 212}, {10, 235, 230}, {17, 412, 165}, {16, 520, 250}}}},
        {"2B", 4, 4, {{{16, 120, 245}, {16, 300, 245}, {13, 475, 220}, {13, 560, 250}}}},
        {"2B", 5, 5, {{{11, 115, 200}, {11, 235, 245}, {12, 385, 230}, {17, 535, 215}}}},
        {"2B", 6, 6, {{{16, 125, 250}, {17, 335, 205}, {15, 470, 215}, {15, 555, 245}}}},
        {"2B", 7, 7, {{{13, 215, 250}, {14, 240, 185}, {14, 380, 205}, {14, 470, 230}}}},
        {"2B", 8, 8, {{{12, 110, 220}, {12, 250, 190}, {17, 406, 175}, {17, 530, 215}}}},
        {"3", 0, 0, {{{30, 160, 210}, {17, 316, 180}, {30, 460, 210}, kEmpty}}},
        {"3", 1, 1, {{{30, 190, 200}, {31, 400, 75}, {31, 490, 140}, kEmpty}}},
        {"3", 2, 2, {{{33, 160, 250}, {33, 260, 290}, {34, 400, 195}, kEmpty}}},
        {"3", 3, 3, {{{32, 150, 200}, {32, 235, 240}, {31, 360, 130}, {17, 470, 220}}}},
        {"3", 4, 4, {{{34, 160, 180}, {34, 270, 215}, {35, 410, 215}, {35, 505, 235}}}},
        {"3", 5, 5, {{{30, 200, 190}, {32, 400, 190}, {32, 500, 240}, kEmpty}}},
        {"3", 6, 6, {{{33, 170, 250}, {33, 265, 285}, {35, 365, 160}, {17, 500, 220}}}},
        {"3", 7, 7, {{{31, 160, 190}, {31, 260, 160}, {35, 380, 210}, {35, 490, 225}}}},
        {"3", 8, 9, {{{17, 155, 180}, {17, 270, 220}, {34, 430, 190}, {34, 530, 210}}}},
        {"3", 10, 10, {{{32, 155, 180}, {30, 270, 220}, {32, 430, 190}, kEmpty}}},
        {"4", 0, 0, {{{37, 95, 175}, {37, 205, 180}, {37, 320, 185}, {41, 480, 245}}}},
        {"4", 1, 1, {{{41, 320, 175}, {36, 165, 255}, {36, 310, 275}, {36, 490, 265}}}},
        {"4", 2, 2, {{{39, 165, 225}, {39, 245, 250}, {39, 325, 275}, {40, 450, 190}}}},
        {"4", 3, 3, {{{30, 140, 200}, {30, 280, 205}, {38, 370, 65}, {38, 480, 95}}}},
        {"4", 4, 4, {{{40, 330, 170}, {41, 180, 250}, {41, 460, 250}, kEmpty}}},
        {"4", 5, 5, {{{36, 130, 245}, {36, 260, 260}, {37, 330, 215}, {37, 490, 220}}}},
        {"4", 6, 6, {{{41, 320, 235}, {38, 175, 90}, {38, 285, 50}, {38, 490, 80}}}},
        {"4", 7, 7, {{{40, 190, 190}, {37, 305, 220}, {40, 460, 190}, kEmpty}}},
        {"4", 8, 8, {{{30, 160, 190}, {30, 300, 185}, {39, 375, 265}, {39, 470, 250}}}},
        {"4", 9, 9, {{{41, 140, 190}, {37, 255, 215}, {36, 400, 245}, {36, 535, 265}}}},
        {"4", 10, 10, {{{38, 160, 100}, {38, 260, 80}, {39, 320, 200}, {40, 430, 220}}}},
        {"5", 0, 0, {{{45, 150, 220}, {45, 270, 250}, {47, 410, 210}, {47, 500, 220}}}},
        {"5", 1, 1, {{{45, 220, 210}, {46, 330, 210}, {46, 450, 210}, kEmpty}}},
        {"5", 2, 2, {{{45, 120, 230}, {43, 220, 130}, {43, 360, 160}, {43, 500, 190}}}},
        {"5", 3, 3, {{{42, 110, 190}, {40, 255, 180}, {40, 390, 180}, {42, 520, 190}}}},
        {"5", 4, 4, {{{44, 190, 160}, {44, 340, 160}, {44, 490, 160}, kEmpty}}},
        {"5", 5, 5, {{{42, 120, 200}, {45, 260, 210}, {46, 370, 200}, {46, 480, 210}}}},
        {"5", 6, 6, {{{44, 140, 130}, {44, 200, 200}, {43, 350, 200}, {43, 440, 180}}}},
        {"5", 7, 7, {{{42, 140, 175}, {42, 260, 190}, {42, 380, 205}, {47, 520, 130}}}},
        {"5", 8, 8, {{{42, 140, 180}, {46, 230, 210}, {45, 390, 210}, {45, 500, 240}}}},
        {"5", 9, 9, {{{47, 130, 170}, {47, 225, 170}, {47, 320, 170}, {40, 480, 210}}}},
        {"5", 10, 10, {{{43, 120, 160}, {43, 250, 190}, {47, 410, 210}, {46, 500, 200}}}},
        {"5", 11, 11, {{{45, 210, 240}, {44, 370, 140}, {44, 470, 190}, kEmpty}}},
        {"6", 0, 0, {{{54, 100, 210}, {54, 220, 230}, {51, 410, 180}, {51, 520, 210}}}},
        {"6", 1, 1, {{{49, 180, 220}, {49, 470, 220}, kEmpty, kEmpty}}},
        {"6", 2, 2, {{{53, 100, 150}, {53, 170, 170}, {52, 350, 210}, {52, 490, 220}}}},
        {"6", 3, 3, {{{49, 180, 220}, {50, 290, 110}, {50, 390, 160}, {50, 490, 210}}}},
        {"6", 4, 4, {{{42, 120, 160}, {52, 250, 210}, {52, 370, 210}, {52, 520, 210}}}},
        {"6", 5, 5, {{{49, 340, 190}, {54, 180, 260}, {54, 440, 260}, kEmpty}}},
        {"6", 6, 6, {{{54, 110, 250}, {52, 280, 170}, {52, 400, 170}, {51, 530, 210}}}},
        {"6", 7, 7, {{{53, 100, 170}, {53, 180, 170}, {50, 340, 170}, {51, 510, 210}}}},
        {"6", 8, 8, {{{49, 340, 200}, {53, 160, 180}, {53, 460, 180}, kEmpty}}},
        {"6", 9, 9, {{{50, 240, 190}, {50, 390, 190}, {51, 120, 210}, {51, 510, 210}}}},
        {"6", 10, 10, {{{54, 130, 250}, {51, 310, 200}, {53, 460, 160}, {53, 530, 190}}}},
        {"7", 0, 0, {{{58, 120, 170}, {52, 230, 220}, {57, 410, 150}, {57, 510, 170}}}},
        {"7", 1, 1, {{{60, 180, 210}, {56, 255, 280}, {56, 295, 270}, {59, 460, 190}}}},
        {"7", 2, 2, {{{59, 160, 170}, {59, 280, 210}, {55, 430, 130}, {55, 510, 160}}}},
        {"7", 3, 3, {{{57, 180, 180}, {60, 390, 190}, {60, 500, 230}, kEmpty}}},
        {"7", 4, 4, {{{58, 120, 170}, {58, 260, 170}, {52, 370, 220}, {52, 500, 220}}}},
        {"7", 5, 5, {{{59, 170, 180}, {56, 260, 270}, {57, 370, 160}, {57, 470, 190}}}},
        {"7", 6, 6, {{{55, 140, 130}, {55, 190, 180}, {58, 350, 170}, {58, 480, 190}}}},
        {"7", 7, 7, {{{57, 320, 150}, {56, 200, 230}, {56, 330, 280}, {56, 460, 230}}}},
        {"7", 8, 8, {{{59, 110, 160}, {59, 220, 160}, {60, 370, 220}, {60, 510, 220}}}},
        {"7", 9, 9, {{{55, 120, 120}, {55, 200, 140}, {60, 360, 190}, {52, 490, 220}}}},
        {"7", 10, 10, {{{58, 130, 180}, {58, 250, 180}, {57, 390, 200}, {55, 540, 170}}}},
        {"8", 0, 0, {{{64, 140, 90}, {64, 240, 80}, {67, 370, 200}, {67, 510, 220}}}},
        {"8", 1, 1, {{{63, 150, 240}, {66, 290, 170}, {58, 390, 180}, {58, 500, 200}}}},
        {"8", 2, 2, {{{61, 140, 180}, {61, 280, 210}, {66, 420, 200}, {62, 510, 170}}}},
        {"8", 3, 3, {{{67, 170, 210}, {65, 330, 180}, {65, 420, 210}, {65, 510, 240}}}},
        {"8", 4, 4, {{{63, 130, 200}, {63, 260, 230}, {64, 360, 70}, {64, 470, 100}}}},
        {"8", 5, 5, {{{63, 150, 200}, {67, 290, 230}, {62, 400, 140}, {62, 490, 150}}}},
        {"8", 6, 6, {{{58, 140, 180}, {66, 215, 210}, {66, 300, 230}, {61, 480, 190}}}},
        {"8", 7, 8, {{{66, 130, 130}, {63, 250, 210}, {65, 400, 190}, {65, 490, 220}}}},
        {"8", 9, 10, {{{67, 160, 200}, {67, 280, 220}, {65, 430, 210}, {62, 510, 170}}}},
        {"8", 11, 11, {{{61, 150, 170}, {61, 325, 220}, {61, 520, 170}, kEmpty}}},
        {"8", 12, 12, {{{58, 150, 200}, {67, 300, 220}, {64, 360, 70}, {64, 470, 110}}}},
        {"9", 0, 0, {{{70, 150, 190}, {70, 280, 225}, {73, 490, 180}, kEmpty}}},
        {"9", 1, 1, {{{72, 200, 210}, {72, 440, 230}, kEmpty, kEmpty}}},
        {"9", 2, 2, {{{70, 140, 180}, {74, 240, 275}, {71, 390, 170}, {71, 520, 180}}}},
        {"9", 3, 3, {{{69, 100, 200}, {69, 220, 230}, {61, 400, 180}, {61, 520, 210}}}},
        {"9", 4, 4, {{{72, 240, 190}, {73, 370, 210}, {73, 500, 210}, kEmpty}}},
        {"9", 5, 5, {{{71, 140, 180}, {71, 270, 200}, {61, 460, 190}, kEmpty}}},
        {"9", 6, 6, {{{69, 150, 220}, {69, 320, 190}, {69, 490, 220}, kEmpty}}},
        {"9", 7, 7, {{{70, 130, 200}, {61, 250, 220}, {74, 420, 250}, {74, 520, 275}}}},
        {"9", 8, 8, {{{73, 175, 200}, {69, 320, 170}, {73, 490, 200}, kEmpty}}},
        {"9", 9, 9, {{{71, 160, 190}, {71, 320, 150}, {71, 470, 190}, kEmpty}}},
        {"9", 10, 10, {{{72, 310, 170}, {70, 130, 210}, {74, 410, 255}, {74, 520, 280}}}},
        {"10A", 0, 0, {{{89, 110, 190}, {89, 240, 220}, {87, 410, 230}, {87, 520, 250}}}},
        {"10A", 1, 1, {{{91, 120, 130}, {91, 240, 150}, {86, 380, 200}, {86, 510, 220}}}},
        {"10A", 2, 2, {{{90, 140, 210}, {89, 320, 210}, {90, 500, 210}, kEmpty}}},
        {"10A", 3, 3, {{{86, 320, 160}, {88, 140, 260}, {88, 310, 280}, {88, 480, 260}}}},
        {"10A", 4, 4, {{{87, 120, 240}, {87, 250, 240}, {91, 390, 150}, {90, 490, 230}}}},
        {"10A", 5, 5, {{{88, 120, 250}, {88, 240, 260}, {86, 410, 180}, {71, 500, 210}}}},
        {"10A", 6, 6, {{{86, 150, 210}, {89, 350, 190}, {89, 490, 220}, kEmpty}}},
        {"10A", 7, 7, {{{91, 150, 140}, {91, 310, 140}, {90, 370, 240}, {90, 480, 240}}}},
        {"10A", 8, 8, {{{89, 140, 160}, {87, 260, 220}, {71, 370, 190}, {71, 510, 190}}}},
        {"10B", 0, 0, {{{90, 140, 210}, {90, 250, 230}, {94, 380, 210}, {94, 490, 230}}}},
        {"10B", 1, 1, {{{92, 100, 180}, {86, 220, 220}, {93, 390, 160}, {93, 520, 190}}}},
        {"10B", 2, 2, {{{97, 130, 220}, {97, 220, 240}, {93, 380, 150}, {96, 500, 210}}}},
        {"10B", 3, 3, {{{95, 110, 160}, {95, 250, 170}, {92, 380, 180}, {92, 510, 190}}}},
        {"10B", 4, 4, {{{96, 120, 180}, {96, 250, 180}, {86, 370, 210}, {86, 510, 210}}}},
        {"10B", 5, 5, {{{94, 130, 220}, {94, 260, 200}, {97, 410, 220}, {97, 510, 240}}}},
        {"10B", 6, 6, {{{95, 190, 160}, {95, 460, 160}, {93, 330, 230}, kEmpty}}},
        {"10B", 7, 7, {{{92, 110, 180}, {92, 230, 200}, {93, 390, 180}, {96, 520, 230}}}},
        {"10B", 8, 8, {{{90, 120, 200}, {94, 220, 230}, {95, 360, 150}, {95, 490, 180}}}},
        {"10B", 9, 9, {{{97, 170, 210}, {97, 260, 230}, {92, 350, 190}, {93, 510, 180}}}},
        {"10C", 0, 0, {{{95, 130, 140}, {95, 500, 140}, {103, 220, 210}, {103, 400, 210}}}},
        {"10C", 1, 1, {{{101, 150, 150}, {101, 290, 150}, {96, 450, 220}, kEmpty}}},
        {"10C", 2, 2, {{{99, 110, 180}, {99, 210, 190}, {99, 310, 200}, {101, 460, 150}}}},
        {"10C", 3, 3, {{{100, 110, 210}, {100, 230, 210}, {103, 370, 160}, {103, 510, 170}}}},
        {"10C", 4, 4, {{{98, 170, 170}, {102, 270, 240}, {102, 370, 250}, {102, 470, 260}}}},
        {"10C", 5, 5, {{{98, 150, 190}, {100, 320, 200}, {100, 440, 240}, kEmpty}}},
        {"10C", 6, 6, {{{101, 110, 130}, {101, 230, 140}, {98, 370, 220}, {98, 490, 220}}}},
        {"10C", 7, 7, {{{103, 140, 150}, {100, 250, 220}, {99, 390, 200}, {99, 500, 210}}}},
        {"10C", 8, 8, {{{99, 100, 170}, {98, 230, 220}, {96, 400, 220}, {96, 520, 230}}}},
        {"10C", 9, 9, {{{100, 130, 200}, {101, 260, 150}, {102, 370, 240}, {102, 500, 250}}}},
        {"10C", 10, 10, {{{103, 120, 160}, {103, 260, 170}, {102, 390, 240}, {102, 520, 250}}}},
        {"13", 0, 0, {{{112, 110, 160}, {112, 230, 160}, {117, 340, 215}, {117, 510, 215}}}},
        {"13", 1, 1, {{{116, 110, 110}, {116, 230, 100}, {115, 390, 240}, {98, 510, 220}}}},
        {"13", 2, 2, {{{117, 190, 180}, {114, 290, 130}, {114, 380, 90}, {113, 460, 200}}}},
        {"13", 3, 3, {{{98, 110, 190}, {98, 260, 160}, {113, 390, 150}, {113, 520, 180}}}},
        {"13", 4, 4, {{{115, 140, 220}, {115, 290, 240}, {114, 400, 80}, {113, 480, 190}}}},
        {"13", 5, 5, {{{112, 110, 160}, {112, 220, 170}, {116, 330, 210}, {116, 460, 210}}}},
        {"13", 6, 6, {{{117, 120, 180}, {117, 260, 210}, {114, 430, 160}, {114, 510, 130}}}},
        {"13", 7, 7, {{{98, 120, 160}, {115, 250, 220}, {115, 380, 240}, {113, 500, 210}}}},
        {"14", 0, 0, {{{123, 140, 180}, {123, 280, 180}, {113, 360, 200}, {113, 500, 200}}}},
        {"14", 1, 1, {{{121, 320, 160}, {120, 190, 260}, {120, 440, 260}, kEmpty}}},
        {"14", 2, 2, {{{118, 120, 220}, {122, 330, 190}, {118, 510, 220}, kEmpty}}},
        {"14", 3, 3, {{{119, 100, 170}, {119, 240, 170}, {118, 340, 220}, {118, 520, 220}}}},
        {"14", 4, 4, {{{121, 180, 170}, {122, 320, 230}, {122, 480, 230}, kEmpty}}},
        {"14", 5, 5, {{{120, 110, 210}, {123, 220, 220}, {120, 410, 210}, {123, 520, 220}}}},
        {"14", 6, 6, {{{119, 170, 180}, {119, 480, 180}, {121, 330, 230}, kEmpty}}},
        {"14", 7, 7, {{{118, 160, 190}, {118, 480, 190}, {121, 320, 240}, kEmpty}}},
        {"14", 8, 8, {{{122, 110, 170}, {122, 230, 190}, {121, 340, 240}, {121, 500, 240}}}},
        {"14", 9, 9, {{{119, 130, 170}, {119, 280, 170}, {113, 360, 200}, {113, 500, 200}}}},
        {"15", 0, 0, {{{133, 120, 150}, {132, 220, 200}, {132, 380, 220}, {131, 530, 150}}}},
        {"15", 1, 1, {{{134, 180, 170}, {134, 320, 190}, {134, 460, 210}, kEmpty}}},
        {"15", 2, 2, {{{119, 150, 170}, {119, 280, 170}, {130, 360, 200}, {130, 500, 200}}}},
        {"15", 3, 3, {{{131, 150, 150}, {131, 230, 170}, {133, 380, 190}, {135, 500, 270}}}},
        {"15", 4, 4, {{{130, 120, 160}, {130, 270, 160}, {135, 360, 270}, {135, 510, 270}}}},
        {"15", 5, 5, {{{133, 110, 140}, {133, 220, 150}, {132, 330, 220}, {130, 490, 200}}}},
        {"15", 6, 6, {{{134, 120, 170}, {119, 260, 190}, {119, 380, 200}, {133, 510, 220}}}},
        {"15", 7, 7, {{{134, 160, 200}, {131, 280, 140}, {131, 360, 150}, {135, 500, 270}}}},
        {"15", 8, 8, {{{119, 180, 160}, {119, 290, 170}, {132, 450, 220}, kEmpty}}},
        {"15", 9, 9, {{{130, 95, 190}, {132, 250, 180}, {132, 410, 190}, {135, 520, 260}}}},
        {"15", 10, 10, {{{131, 160, 170}, {131, 250, 150}, {133, 370, 200}, {133, 480, 220}}}},
        {"16", 0, 0, {{{140, 110, 150}, {142, 200, 220}, {138, 390, 220}, {138, 520, 220}}}},
        {"16", 1, 1, {{{136, 150, 210}, {141, 270, 180}, {139, 390, 130}, {139, 500, 170}}}},
        {"16", 2, 2, {{{137, 170, 170}, {137, 250, 190}, {142, 400, 220}, kEmpty}}},
        {"16", 3, 3, {{{130, 150, 210}, {130, 270, 180}, {138, 390, 130}, {138, 500, 170}}}},
        {"16", 4, 4, {{{136, 190, 210}, {141, 360, 190}, {141, 480, 200}, kEmpty}}},
        {"16", 5, 5, {{{136, 200, 200}, {136, 320, 200}, {136, 440, 200}, kEmpty}}},
        {"16", 6, 6, {{{130, 180, 160}, {130, 320, 140}, {130, 460, 160}, {140, 325, 220}}}},
        {"16", 7, 7, {{{140, 170, 200}, {137, 250, 140}, {139, 360, 130}, {139, 460, 160}}}},
        {"16", 8, 8, {{{137, 160, 130}, {137, 250, 140}, {137, 340, 150}, {141, 430, 190}}}},
        {"16", 9, 9, {{{142, 170, 210}, {140, 325, 170}, {142, 470, 210}, kEmpty}}},
        {"16", 10, 10, {{{138, 160, 190}, {138, 320, 190}, {138, 480, 190}, kEmpty}}},
        {"16", 11, 11, {{{139, 170, 130}, {142, 320, 200}, {139, 470, 130}, kEmpty}}},
        {"17", 0, 0, {{{148, 160, 140}, {147, 320, 200}, {146, 490, 140}, kEmpty}}},
        {"17", 1, 1, {{{145, 320, 140}, {143, 190, 230}, {143, 320, 270}, {143, 450, 230}}}},
        {"17", 2, 2, {{{138, 140, 180}, {138, 280, 180}, {144, 360, 200}, {144, 490, 200}}}},
        {"17", 3, 3, {{{149, 220, 250}, {146, 330, 140}, {149, 420, 250}, kEmpty}}},
        {"17", 4, 4, {{{145, 180, 170}, {148, 370, 130}, {147, 480, 180}, kEmpty}}},
        {"17", 5, 6, {{{147, 210, 120}, {146, 410, 140}, {144, 310, 190}, kEmpty}}},
        {"17", 7, 7, {{{144, 140, 160}, {144, 240, 180}, {144, 340, 200}, {146, 470, 150}}}},
        {"17", 8, 8, {{{145, 180, 150}, {138, 320, 190}, {145, 390, 180}, kEmpty}}},
        {"17", 9, 9, {{{149, 210, 220}, {149, 320, 250}, {149, 430, 220}, kEmpty}}},
        {"17", 10, 10, {{{148, 180, 130}, {143, 270, 260}, {143, 370, 260}, {147, 470, 130}}}},
        {"17", 11, 11, {{kEmpty, {143, 220, 280}, {147, 320, 150}, {143, 420, 280}}}},
        {"18", 0, 0, {{{154, 190, 210}, {154, 460, 210}, kEmpty, kEmpty}}},
        {"18", 1, 1, {{{150, 200, 230}, {150, 320, 210}, {150, 440, 230}, kEmpty}}},
        {"18", 2, 2, {{{151, 320, 180}, {155, 160, 200}, {155, 480, 200}, kEmpty}}},
        {"18", 3, 3, {{{152, 220, 180}, {154, 400, 220}, kEmpty, kEmpty}}},
        {"18", 4, 4, {{{144, 110, 190}, {144, 240, 190}, {144, 370, 190}, {153, 510, 170}}}},
        {"18", 5, 5, {{{154, 240, 190}, {153, 360, 190}, {153, 460, 170}, kEmpty}}},
        {"18", 6, 6, {{{152, 200, 200}, {155, 320, 200}, {155, 440, 200}, kEmpty}}},
        {"18", 7, 7, {{{152, 260, 170}, {152, 400, 230}, kEmpty, kEmpty}}},
        {"18", 8, 8, {{{151, 330, 180}, {144, 150, 200}, {144, 470, 200}, kEmpty}}},
        {"18", 9, 9, {{{151, 200, 200}, {151, 440, 200}, kEmpty, kEmpty}}},
        {"18", 10, 10, {{{153, 170, 180}, {150, 260, 150}, {150, 420, 230}, kEmpty}}},
        {"18", 11, 11, {{{155, 130, 200}, {155, 240, 210}, {150, 430, 230}, kEmpty}}},
        {"18", 12, 12, {{{155, 100, 190}, {154, 330, 220}, {150, 530, 220}, kEmpty}}},
        {"18", 13, 13, {{{152, 160, 190}, {151, 320, 240}, {153, 460, 140}, kEmpty}}},
        {"19", 0, 0, {{{162, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {"19", 1, 1, {{{162, 320, 160}, {162, 320, 160}, kEmpty, kEmpty}}},
        {"19", 2, 2, {{{162, 320, 140}, {154, 160, 220}, {154, 490, 220}, kEmpty}}},
        {"19", 3, 4, {{{161, 320, 170}, {163, 220, 210}, {163, 400, 210}, kEmpty}}},
        {"19", 5, 6, {{{156, 210, 210}, {156, 320, 230}, {156, 430, 250}, kEmpty}}},
        {"19", 7, 8, {{{159, 320, 150}, {156, 180, 250}, {156, 490, 250}, kEmpty}}},
        {"19", 9, 10, {{{159, 240, 160}, {159, 410, 190}, kEmpty, kEmpty}}},
        {"19", 11, 12, {{{161, 160, 150}, {161, 250, 190}, {157, 450, 250}, kEmpty}}},
        {"19", 13, 14, {{{157, 210, 220}, {157, 280, 250}, {163, 420, 180}, kEmpty}}},
        {"19", 15, 16, {{{158, 220, 200}, {158, 420, 200}, kEmpty, kEmpty}}},
        {"19", 17, 18, {{{163, 200, 160}, {161, 440, 140}, {158, 320, 210}, kEmpty}}},
        {"19", 19, 20, {{{158, 250, 180}, {159, 410, 220}, kEmpty, kEmpty}}},
        {"19", 21, 22, {{{154, 180, 180}, {154, 460, 180}, {157, 270, 270}, {157, 410, 270}}}},
        {"19", 23, 24, {{{154, 350, 170}, {156, 250, 250}, {156, 380, 260}, kEmpty}}},
        {"19", 25, 26, {{{163, 220, 210}, {161, 370, 160}, {157, 440, 260}, kEmpty}}},
        {"19", 27, 28, {{{159, 320, 130}, {156, 320, 250}, kEmpty, kEmpty}}},
        {"20", 0, 0, {{{168, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {"20", 1, 1, {{{164, 340, 170}, {154, 140, 220}, {154, 500, 220}, kEmpty}}},
        {"20", 2, 2, {{{165, 310, 170}, kEmpty, kEmpty, kEmpty}}},
        {"20", 3, 3, {{{166, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {"20", 4, 4, {{{167, 320, 160}, {159, 170, 230}, {159, 450, 230}, kEmpty}}},
        {"20", 5, 5, {{{169, 340, 190}, kEmpty, kEmpty, kEmpty}}},
        {"20", 6, 6, {{{160, 320, 170}, kEmpty, kEmpty, kEmpty}}},
    };
    // Counts how many rows cover each index of each pool. Every count starts at 0, and each list
    // is PoolMaxIndex + 1 long.
    std::vector<std::vector<int>> listed(ENCOUNTER_POOL_COUNT);
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p) listed[p].assign(PoolMaxIndex(p) + 1, 0);
    for (const Row& r : rows) {
        // The name is searched for in pool-number order; a name that matches no pool leaves `pool`
        // at ENCOUNTER_POOL_COUNT, and the ASSERT that follows stops the test.
        int pool = 0;
        while (pool < ENCOUNTER_POOL_COUNT && std::string(PoolName(pool)) != r.pool) ++pool;
        ASSERT_LT(pool, ENCOUNTER_POOL_COUNT) << r.pool;
        // A row whose range runs past the pool's last index gets null from PoolFormation, and the
        // ASSERT below stops the test before `listed` is indexed beyond its size.
        for (int i = r.first; i <= r.last; ++i) {
            // Names pool and index in every message from ExpectFormation.
            const std::string where = std::string("pool ") + r.pool + " index " + std::to_string(i);
            const Formation* f = PoolFormation(pool, i);
            ASSERT_NE(f, nullptr) << where;
            ExpectFormation(*f, r.formation, where);
            // An index given by two rows counts 2 here and fails the check that each count is 1.
            ++listed[pool][i];
        }
    }
    // Every index of every pool stands in exactly one row.
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p)
        for (int i = 0; i <= PoolMaxIndex(p); ++i) EXPECT_EQ(listed[p][i], 1) << PoolName(p) << " index " << i;
}

// Every occupied slot of every pool formation and every fixed group needs an id from 0 to 216, an
// x from 95 to 560 and a y from 50 to 290, all bounds included.
TEST(EncounterPool, EveryPointLiesAboveThePanels) {
    // `where` and `n` are written one after the other, so a failure reads like "1A3" for pool 1A,
    // index 3, or "group 5".
    auto check = [](const Formation& f, const char* where, int n) {
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
            const EnemyPlacement& e = f.slot[s];
            if (e.id == -1) continue;
            EXPECT_TRUE(e.id >= 0 && e.id <= 216) << where << n << " slot " << s;
            EXPECT_TRUE(e.x >= 95 && e.x <= 560) << where << n << " slot " << s << " x " << e.x;
            EXPECT_TRUE(e.y >= 50 && e.y <= 290) << where << n << " slot " << s << " y " << e.y;
        }
    };
    // Walks every index of every pool; PoolFormation is not null anywhere in that range, as
    // SizesNamesAndRange checks.
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p)
        for (int i = 0; i <= PoolMaxIndex(p); ++i) check(*PoolFormation(p, i), PoolName(p), i);
    // The fixed groups get the same bounds as the pool formations.
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g)
        check(*FixedGroupFormation(g), "group ", g);
}

// These ids may come into a battle by summons only; 180-182 are the ones the summon test calls in.
// None of them may stand in any pool formation or fixed group.
TEST(EncounterPool, SummonedEnemiesNeverStandInAFormation) {
    const std::set<int> summonOnly = {80, 81, 109, 180, 181, 182, 197, 198, 214, 215, 216};
    // An empty slot holds -1, which is not in the set, so empty slots always pass.
    auto check = [&](const Formation& f) {
        for (const EnemyPlacement& e : f.slot) EXPECT_FALSE(summonOnly.count(e.id)) << e.id;
    };
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p)
        for (int i = 0; i <= PoolMaxIndex(p); ++i) check(*PoolFormation(p, i));
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) check(*FixedGroupFormation(g));
}

// Checks the pairs of indexes that share a formation, and two formations with an unusual layout.
TEST(EncounterPool, DoubledIndexesAndOddFormations) {
    // Rows listed under two indexes give the same formation for both.
    const std::vector<std::pair<int, std::pair<int, int>>> doubled = {
        {ENCOUNTER_POOL_3, {8, 9}},   {ENCOUNTER_POOL_8, {7, 8}},   {ENCOUNTER_POOL_8, {9, 10}},
        {ENCOUNTER_POOL_17, {5, 6}},
    };
    // Each entry names a pool and the two indexes that share one formation.
    for (const auto& [pool, pair] : doubled) {
        // The two indexes of the pair must give the same formation.
        EXPECT_TRUE(SameFormation(*PoolFormation(pool, pair.first), *PoolFormation(pool, pair.second)))
            << PoolName(pool) << " " << pair.first;
        // The index just before the pair must differ from it, so the pair does not belong to a
        // longer run; for pool 3, index 7 differs from index 8, and index 8 equals index 9.
        EXPECT_FALSE(SameFormation(*PoolFormation(pool, pair.first - 1), *PoolFormation(pool, pair.first)));
    }
    // Floor 19: indexes 0, 1, 2 once each, then 13 formations under two indexes.
    for (int i = 3; i <= 27; i += 2) {
        // i runs 3, 5, ..., 27, which gives the pairs (3, 4) up to (27, 28): 13 in all, ending at
        // pool 19's last index, 28.
        EXPECT_TRUE(SameFormation(*PoolFormation(ENCOUNTER_POOL_19, i), *PoolFormation(ENCOUNTER_POOL_19, i + 1))) << i;
        // The index before each pair must differ; for i = 3 this compares index 2 with 3, so the
        // first three indexes each stand alone.
        EXPECT_FALSE(SameFormation(*PoolFormation(ENCOUNTER_POOL_19, i - 1), *PoolFormation(ENCOUNTER_POOL_19, i))) << i;
    }
    // Floor 19, index 1: two enemies 162 on one point.
    const Formation& twins = *PoolFormation(ENCOUNTER_POOL_19, 1);
    // Both slots hold the same id at the same point (320, 160); SameFormation would not tell the
    // two slots apart, so each field is checked.
    EXPECT_EQ(twins.slot[0].id, 162);
    EXPECT_EQ(twins.slot[1].id, 162);
    EXPECT_EQ(twins.slot[0].x, 320);
    EXPECT_EQ(twins.slot[1].x, 320);
    EXPECT_EQ(twins.slot[0].y, 160);
    EXPECT_EQ(twins.slot[1].y, 160);
    // Floor 17, index 11 leaves slot 0 empty and fills slots 1-3.
    const Formation& gap = *PoolFormation(ENCOUNTER_POOL_17, 11);
    // Slot 0 is empty while the three after it hold enemies, so code that reads a formation must
    // not stop at the first empty slot.
    EXPECT_EQ(gap.slot[0].id, -1);
    EXPECT_EQ(gap.slot[1].id, 143);
    EXPECT_EQ(gap.slot[2].id, 147);
    EXPECT_EQ(gap.slot[3].id, 143);
}

// ---- fixed groups -----------------------------------------------------------

TEST(EncounterFixedGroup, FormationsAndRange) {
    // Each group from first to last must have a formation, with an enemy in slot 0.
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) {
        const Formation* f = FixedGroupFormation(g);
        ASSERT_NE(f, nullptr) << g;
        EXPECT_NE(f->slot[0].id, -1) << "group " << g << " has its leader in slot 0";
    }
    // EveryFormationByGroup numbers the groups 1 to 68, so 0 and 69 lie just outside that range;
    // -1 and 1000 lie further out.
    for (int bad : {-1, 0, 69, 1000}) EXPECT_EQ(FixedGroupFormation(bad), nullptr);

}

// Lists every fixed group's formation in full, in group order.
TEST(EncounterFixedGroup, EveryFormationByGroup) {
    // Group, its four slots: enemy (x, y).
    struct Row {
        // The group number, checked against the running count below so that rows can't be skipped
        // or reordered.
        int group;
        Formation formation;
    };
    // Each row gives the four slots in slot order, using kEmpty for an unused slot.
    const Row rows[] = {
        {1, {{{6, 310, 208}, kEmpty, kEmpty, kEmpty}}},
        {2, {{{7, 306, 200}, kEmpty, kEmpty, kEmpty}}},
        {3, {{{8, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {4, {{{9, 340, 190}, kEmpty, kEmpty, kEmpty}}},
        {5, {{{18, 270, 175}, {19, 335, 210}, kEmpty, kEmpty}}},
        {6, {{{20, 320, 240}, kEmpty, kEmpty, kEmpty}}},
        {7, {{{21, 320, 240}, kEmpty, kEmpty, kEmpty}}},
        {8, {{{22, 320, 240}, kEmpty, kEmpty, kEmpty}}},
        {9, {{{23, 320, 240}, kEmpty, kEmpty, kEmpty}}},
        {10, {{{24, 320, 220}, {25, 120, 160}, {26, 300, 100}, {27, 500, 140}}}},
        {11, {{{28, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {12, {{{50, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {13, {{{29, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {14, {{{48, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {15, {{{48, 320, 100}, {49, 135, 200}, {49, 510, 200}, {49, 330, 240}}}},
        {16, {{{68, 330, 190}, kEmpty, kEmpty, kEmpty}}},
        {17, {{{82, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {18, {{{75, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {19, {{{110, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {20, {{{78, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {21, {{{79, 320, 120}, kEmpty, kEmpty, kEmpty}}},
        {22, {{{104, 320, 140}, {105, 160, 210}, {106, 470, 210}, kEmpty}}},
        {23, {{{83, 330, 190}, kEmpty, kEmpty, kEmpty}}},
        {24, {{{84, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {25, {{{85, 330, 170}, kEmpty, kEmpty, kEmpty}}},
        {26, {{{107, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {27, {{{108, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {28, {{{111, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {29, {{{126, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {30, {{{127, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {31, {{{127, 200, 160}, {127, 400, 160}, kEmpty, kEmpty}}},
        {32, {{{127, 120, 160}, {127, 320, 160}, {127, 520, 160}, kEmpty}}},
        {33, {{{128, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {34, {{{129, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {35, {{{171, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {36, {{{173, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {37, {{{124, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {38, {{{125, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {39, {{{170, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {40, {{{172, 340, 170}, kEmpty, kEmpty, kEmpty}}},
        {41, {{{174, 320, 154}, kEmpty, kEmpty, kEmpty}}},
        {42, {{{175, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {43, {{{176, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {44, {{{177, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {45, {{{178, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {46, {{{179, 320, 178}, kEmpty, kEmpty, kEmpty}}},
        {47, {{{204, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {48, {{{183, 306, 200}, kEmpty, kEmpty, kEmpty}}},
        {49, {{{194, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {50, {{{203, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {51, {{{205, 320, 120}, kEmpty, kEmpty, kEmpty}}},
        {52, {{{196, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {53, {{{200, 320, 140}, {201, 160, 210}, {202, 470, 210}, kEmpty}}},
        {54, {{{184, 310, 208}, kEmpty, kEmpty, kEmpty}}},
        {55, {{{208, 320, 154}, kEmpty, kEmpty, kEmpty}}},
        {56, {{{207, 330, 170}, kEmpty, kEmpty, kEmpty}}},
        {57, {{{206, 320, 170}, kEmpty, kEmpty, kEmpty}}},
        {58, {{{185, 340, 190}, kEmpty, kEmpty, kEmpty}}},
        {59, {{{188, 320, 180}, kEmpty, kEmpty, kEmpty}}},
        {60, {{{195, 320, 200}, kEmpty, kEmpty, kEmpty}}},
        {61, {{{199, 330, 190}, kEmpty, kEmpty, kEmpty}}},
        {62, {{{189, 320, 220}, {190, 120, 160}, {191, 300, 100}, {192, 500, 140}}}},
        {63, {{{193, 330, 190}, kEmpty, kEmpty, kEmpty}}},
        {64, {{{187, 270, 175}, {186, 335, 210}, kEmpty, kEmpty}}},
        {65, {{{209, 320, 150}, kEmpty, kEmpty, kEmpty}}},
        {66, {{{210, 320, 160}, kEmpty, kEmpty, kEmpty}}},
        {67, {{{211, 220, 160}, {212, 420, 160}, kEmpty, kEmpty}}},
        {68, {{{213, 320, 178}, kEmpty, kEmpty, kEmpty}}},
    };
    // `next` starts at the first group and goes up by one per row, so the rows must number the
    // groups with no gaps.
    int next = ENCOUNTER_GROUP_FIRST;
    for (const Row& r : rows) {
        // A row out of order, or a group left out, fails here at the first mismatch.
        EXPECT_EQ(r.group, next++);  // every group, in order
        const Formation* f = FixedGroupFormation(r.group);
        ASSERT_NE(f, nullptr) << r.group;
        ExpectFormation(*f, r.formation, "group " + std::to_string(r.group));
    }
    // After the last row, `next` must be one past the last group, so no group at the end is left
    // out.
    EXPECT_EQ(next, ENCOUNTER_GROUP_LAST + 1);
}

// Only groups 10, 62, 22 and 53 preset starting gauges: 10 and 62 set slots 1 and 3 to 10000, and
// 22 and 53 set slots 0-2 to 0. Every other slot keeps the sentinel K.
TEST(EncounterFixedGroup, StartingGauges) {
    // The sentinel a plan uses for "leave this slot's gauge as it is"; it is never written through
    // FixedGroupGauge's out-pointer.
    const int K = ENCOUNTER_GAUGE_KEEP;
    struct Case {
        int group;
        int gauge[ENCOUNTER_SLOTS];
    };
    const Case cases[] = {
        {10, {K, 10000, K, 10000}},
        {62, {K, 10000, K, 10000}},
        {22, {0, 0, 0, K}},
        {53, {0, 0, 0, K}},
    };
    // Remembers which groups preset gauges, so the loop below can check that no other group does.
    std::set<int> presetting;
    for (const Case& c : cases) {
        presetting.insert(c.group);
        // The plan's gauge array must hold the same value per slot as the table of cases, K
        // included.
        const EncounterPlan plan = PlanFixedEncounter(c.group);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
            EXPECT_EQ(plan.gauge[s], c.gauge[s]) << "group " << c.group << " slot " << s;
            // -7 is a marker: a preset slot whose value FixedGroupGauge fails to write leaves -7,
            // and the check below fails.
            int g = -7;
            // FixedGroupGauge must return true exactly for the slots that have a preset value.
            EXPECT_EQ(FixedGroupGauge(c.group, s, &g), c.gauge[s] != K);
            if (c.gauge[s] != K) {
                EXPECT_EQ(g, c.gauge[s]);
            }
        }
        // A null out-pointer is allowed, and the return value for a preset slot stays true: slot 0
        // for groups 22 and 53, slot 1 for groups 10 and 62.
        EXPECT_TRUE(FixedGroupGauge(c.group, c.group == 22 || c.group == 53 ? 0 : 1, nullptr));
    }
    // Every other group presets no slot.
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) {
        if (presetting.count(g)) continue;
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_FALSE(FixedGroupGauge(g, s, nullptr)) << g;
    }
    // Slot -1 and slot 4 lie outside the four slots; they are refused even for group 10, which
    // presets slots 1 and 3.
    for (int s : {-1, 4}) EXPECT_FALSE(FixedGroupGauge(10, s, nullptr));
}

// Runs from two groups below the range to two above, so both real groups and group numbers without
// a formation are covered; 0 is skipped because PlanEncounter treats group 0 as a random battle.
TEST(EncounterFixedGroup, PlanDrawsNothingAndArmsNothing) {
    for (int g = -2; g <= ENCOUNTER_GROUP_LAST + 2; ++g) {
        if (g == 0) continue;
        // The first draw after seeding is taken as the value to expect; after reseeding, if the
        // plan takes no draw, the next draw must give the same value.
        SeedRandom(100u + g);
        const int next = RandomUpTo(kProbe);
        SeedRandom(100u + g);
        // Floor 7 with event 764 locked would draw for the rare enemy in a random battle.
        const EncounterPlan plan = PlanEncounter(g, 7, 10, 38, 0, 0);
        // Floor 7 with both events at 0 would take a draw in a random battle, so a match here
        // shows that a fixed group takes no draw.
        EXPECT_EQ(RandomUpTo(kProbe), next) << "group " << g;
        // A fixed plan arms no event, names no pool and carries index -1.
        EXPECT_EQ(plan.armEvent, 0);
        EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
        EXPECT_EQ(plan.index, -1);
        const Formation* f = FixedGroupFormation(g);
        if (f) {
            // The plan carries a copy of the group's formation, compared with SameFormation.
            EXPECT_TRUE(SameFormation(plan.formation, *f)) << g;
        } else {
            // A group number with no formation gives an empty plan that presets no gauge.
            EXPECT_TRUE(IsEmpty(plan.formation)) << g;
            for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
        }
    }
}

// ---- random battles -----------------------------------------------------------

TEST(EncounterRandom, OneDrawPicksTheFormation) {
    // Floors 7 and 8 are left out: RareEnemiesOfFloorsSevenAndEight shows that they take a 0..99
    // draw before the pool draw, so a plan there takes two draws.
    const int floors[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int floor : floors) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // At cell (24, 24), floor 1 draws from 1B, since the cell lies outside both 1A boxes;
            // floor 2 draws from 2A (x 24 is 23 or over); floors 10, 11 and 12 draw from 10A.
            const int pool = SelectRandomPool(floor, 24, 24);
            SeedRandom(seed);
            // RandomUpTo(n) includes n, as the 0..99 draw from RandomUpTo(99) shows, so this draw
            // can give any index of the pool; `next` is the draw that follows it.
            const int r = RandomUpTo(PoolMaxIndex(pool));
            const int next = RandomUpTo(kProbe);
            SeedRandom(seed);
            // Group 0 makes PlanEncounter plan a random battle on `floor`, with both event states
            // 0.
            const EncounterPlan plan = PlanEncounter(0, floor, 24, 24, 0, 0);
            // The draw after the plan must equal the one that followed a single index draw, so the
            // plan took exactly one draw.
            EXPECT_EQ(RandomUpTo(kProbe), next) << "floor " << floor << " draws once";
            EXPECT_EQ(plan.pool, pool);
            EXPECT_EQ(plan.index, r);
            // Index `r` and the formation must agree with what PoolFormation gives for the same
            // draw.
            EXPECT_TRUE(SameFormation(plan.formation, *PoolFormation(pool, r)));
            EXPECT_EQ(plan.armEvent, 0);
        }
    }
}

// Floor 3 (11 indexes) and floor 19 (29 indexes) each have one pool, so cell (0, 0) picks it.
TEST(EncounterRandom, EveryIndexOfAPoolCanBeDrawn) {
    for (int floor : {3, 19}) {
        const int pool = SelectRandomPool(floor, 0, 0);
        std::set<int> seen;
        // Stops once every index has been seen, since seen.size() then passes PoolMaxIndex; it
        // tries at most 2000 seeds.
        for (unsigned seed = 1; seed <= 2000 && (int)seen.size() <= PoolMaxIndex(pool); ++seed) {
            SeedRandom(seed);
            // Only the index is kept; a plan at the same floor and seed always gives the same one.
            seen.insert(PlanRandomEncounter(floor, 0, 0, 0, 0).index);
        }
        // Every index from 0 to the highest must have come up at least once.
        EXPECT_EQ((int)seen.size(), PoolMaxIndex(pool) + 1) << PoolName(pool);
    }
}

// Floors 0 and 21 lie just outside the dungeon's floors; -1 and 100 lie further out.
TEST(EncounterRandom, FloorsOutsideTheDungeonPlaceNothingAndDrawNothing) {
    for (int floor : {0, 21, -1, 100}) {
        SeedRandom(9);
        const int next = RandomUpTo(kProbe);
        SeedRandom(9);
        const EncounterPlan plan = PlanRandomEncounter(floor, 10, 10, 0, 0);
        // An unknown floor takes no draw.
        EXPECT_EQ(RandomUpTo(kProbe), next);
        // The plan places no enemy, names no pool, arms no event and presets no gauge.
        EXPECT_TRUE(IsEmpty(plan.formation));
        EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
        EXPECT_EQ(plan.index, -1);
        EXPECT_EQ(plan.armEvent, 0);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
}

// On floor 20, every formation starts with the gauge of slot 0 at 0. Slot 0 always holds an enemy,
// and the other slots keep the sentinel.
TEST(EncounterRandom, LastFloorBossStartsWithAnEmptyGauge) {
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        // The event states 2, 2 match the DONE value used in the rare-enemy test.
        const EncounterPlan plan = PlanRandomEncounter(20, 30, 30, 2, 2);
        // Records which formations the seeds reached, to show that the gauge rule held for all of
        // them.
        seen.insert(plan.index);
        EXPECT_EQ(plan.gauge[0], 0);
        EXPECT_NE(plan.formation.slot[0].id, -1);
        // Escorts (indexes 1 and 4) keep their gauges.
        for (int s = 1; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
    // 300 seeds must reach all 7 indexes of pool 20, so no formation escapes the gauge check.
    EXPECT_EQ(seen.size(), 7u);
    // No other floor presets a gauge.
    for (int floor = 1; floor <= 19; ++floor) {
        // One seed per floor is enough here, because on floors 1-19 no formation presets any
        // gauge.
        SeedRandom(5);
        const EncounterPlan plan = PlanRandomEncounter(floor, 30, 30, 2, 2);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP) << floor;
    }
}

// The first 0..99 draw decides whether a lone enemy takes the place of the pool formation,
// depending on the two event states.
TEST(EncounterRandom, RareEnemiesOfFloorsSevenAndEight) {
    // The values of a state that the cases use; any other value counts as none of them.
    enum { LOCKED = 0, ARMED = 1, DONE = 2 };
    struct Case {
        int floor;
        // The seed is chosen so that the plan's first draw gives this value.
        int hundredth;  // the first draw, 0..99
        int state764, state811;
        bool rare;
    };
    // Floor 7 turns rare only when state764 is exactly LOCKED and the draw is 0, whatever state811
    // holds. Floor 8 turns rare only when state764 is DONE, state811 is LOCKED and the draw is 0
    // or 1.
    const Case cases[] = {
        // Floor 7: event 764 locked and a draw below 1.
        {7, 0, LOCKED, LOCKED, true},
        {7, 0, LOCKED, DONE, true},
        {7, 1, LOCKED, LOCKED, false},
        {7, 50, LOCKED, LOCKED, false},
        {7, 0, ARMED, LOCKED, false},
        {7, 0, DONE, LOCKED, false},
        {7, 0, 255, LOCKED, false},  // a stray state from a file is not "locked"
        // Floor 8: event 764 done, event 811 locked and a draw below 2.
        {8, 0, DONE, LOCKED, true},
        {8, 1, DONE, LOCKED, true},
        {8, 2, DONE, LOCKED, false},
        {8, 99, DONE, LOCKED, false},
        {8, 0, LOCKED, LOCKED, false},  // 764 not yet done: never, whatever 811 holds
        {8, 0, ARMED, LOCKED, false},
        {8, 0, LOCKED, ARMED, false},
        {8, 0, DONE, ARMED, false},
        {8, 1, DONE, DONE, false},
    };
    for (const Case& c : cases) {
        // Finds a seed whose first 0..99 draw gives the wanted value; the generator is reseeded
        // below.
        const unsigned seed = SeedForFirstHundredth(c.hundredth);
        // Cell (10, 38) lies on floors whose pool does not depend on the cell, so the pool depends
        // on the floor alone.
        const int pool = c.floor == 7 ? ENCOUNTER_POOL_7 : ENCOUNTER_POOL_8;
        // The game's order: the 0..99 draw, then (without the rare enemy) the pool draw.
        SeedRandom(seed);
        ASSERT_EQ(RandomUpTo(99), c.hundredth);
        const int afterRare = RandomUpTo(kProbe);
        // A second replay takes the 0..99 draw and then the pool draw, which gives the expected
        // index `r` and afterPool.
        SeedRandom(seed);
        RandomUpTo(99);
        const int r = RandomUpTo(PoolMaxIndex(pool));
        const int afterPool = RandomUpTo(kProbe);

        SeedRandom(seed);
        // PlanEncounter with group 0 plans a random battle on the case's floor, with the case's
        // event states.
        const EncounterPlan plan = PlanEncounter(0, c.floor, 10, 38, c.state764, c.state811);
        const int next = RandomUpTo(kProbe);
        const char* what = c.floor == 7 ? "floor 7" : "floor 8";
        if (c.rare) {
            // A rare result takes only the 0..99 draw, so the next draw matches afterRare.
            EXPECT_EQ(next, afterRare) << what << ": one draw when the rare enemy comes";
            // Floor 7's lone enemy is 76 and it arms event 764; floor 8's is 77 and it arms event
            // 811.
            const int enemy = c.floor == 7 ? 76 : 77;
            const int event = c.floor == 7 ? 764 : 811;
            // The lone enemy stands in slot 0 at (320, 200), and the three other slots are empty.
            const Formation alone = {{{enemy, 320, 200}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}};
            EXPECT_TRUE(SameFormation(plan.formation, alone)) << what;
            EXPECT_EQ(plan.armEvent, event);
            // A rare battle names no pool and has index -1, just like a fixed group.
            EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
            EXPECT_EQ(plan.index, -1);
        } else {
            // Without the rare enemy the plan still takes the 0..99 draw first and then the pool
            // draw, so the next draw matches afterPool even on floor 8 while 764 is not DONE.
            EXPECT_EQ(next, afterPool) << what << " draw " << c.hundredth << ": two draws";
            EXPECT_EQ(plan.armEvent, 0);
            EXPECT_EQ(plan.pool, pool);
            EXPECT_EQ(plan.index, r);
            // The formation is the one at index `r` of the floor's pool, with no event armed.
            EXPECT_TRUE(SameFormation(plan.formation, *PoolFormation(pool, r)));
        }
        // Neither floors 7 and 8 nor their rare enemies preset any gauge.
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
}

}  // namespace
