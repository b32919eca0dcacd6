#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "battle/encounter_table.h"
#include "platform/kit_internal.h"

namespace {

bool SameFormation(const Formation& a, const Formation& b) {
    for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
        if (a.slot[s].id != b.slot[s].id) return false;
        if (a.slot[s].id >= 0 && (a.slot[s].x != b.slot[s].x || a.slot[s].y != b.slot[s].y))
            return false;
    }
    return true;
}

bool IsEmpty(const Formation& f) {
    for (const EnemyPlacement& p : f.slot)
        if (p.id != -1) return false;
    return true;
}

// A value far down the generator's sequence: equal after two runs only when
// both consumed the same draws.
constexpr int kProbe = 1000000;

// The first seed whose first RandomUpTo(99) gives `value`.
unsigned SeedForFirstHundredth(int value) {
    for (unsigned seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandomUpTo(99) == value) return seed;
    }
}

// ---- pool choice ---------------------------------------------------------

TEST(EncounterPool, ChoiceAtTheRegionBorders) {
    struct Case {
        int floor, x, y, pool;
    };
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
    for (const Case& c : cases) {
        EXPECT_EQ(SelectRandomPool(c.floor, c.x, c.y), c.pool)
            << "floor " << c.floor << " (" << c.x << ", " << c.y << ")";
    }
}

// ---- table contents -------------------------------------------------------

TEST(EncounterPool, SizesNamesAndRange) {
    const std::pair<const char*, int> pools[ENCOUNTER_POOL_COUNT] = {
        {"1A", 6},  {"1B", 10}, {"2A", 7},   {"2B", 8},   {"3", 10},   {"4", 10},
        {"5", 11},  {"6", 10},  {"7", 10},   {"8", 12},   {"9", 10},   {"10A", 8},
        {"10B", 9}, {"10C", 10}, {"13", 7},  {"14", 9},   {"15", 10},  {"16", 11},
        {"17", 11}, {"18", 13}, {"19", 28},  {"20", 6},
    };
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p) {
        EXPECT_STREQ(PoolName(p), pools[p].first);
        EXPECT_EQ(PoolMaxIndex(p), pools[p].second) << PoolName(p);
        for (int i = 0; i <= PoolMaxIndex(p); ++i) EXPECT_NE(PoolFormation(p, i), nullptr);
        EXPECT_EQ(PoolFormation(p, -1), nullptr);
        EXPECT_EQ(PoolFormation(p, PoolMaxIndex(p) + 1), nullptr);
    }
    for (int bad : {-1, int{ENCOUNTER_POOL_COUNT}, 1000}) {
        EXPECT_EQ(PoolMaxIndex(bad), -1);
        EXPECT_EQ(PoolFormation(bad, 0), nullptr);
        EXPECT_STREQ(PoolName(bad), "");
    }
}

TEST(EncounterPool, EveryPoolHoldsExactlyItsListedEnemies) {
    using Ids = std::set<int>;
    auto range = [](Ids ids, int lo, int hi) {
        for (int i = lo; i <= hi; ++i) ids.insert(i);
        return ids;
    };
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
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p) {
        Ids used;
        for (int i = 0; i <= PoolMaxIndex(p); ++i) {
            const Formation* f = PoolFormation(p, i);
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(IsEmpty(*f)) << PoolName(p) << " index " << i;
            for (const EnemyPlacement& e : f->slot) {
                if (e.id == -1) continue;
                used.insert(e.id);
                EXPECT_TRUE(allowed[p].count(e.id)) << PoolName(p) << " index " << i << " id " << e.id;
            }
        }
        EXPECT_EQ(used, allowed[p]) << PoolName(p);
    }
}

TEST(EncounterPool, EveryPointLiesAboveThePanels) {
    auto check = [](const Formation& f, const char* where, int n) {
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
            const EnemyPlacement& e = f.slot[s];
            if (e.id == -1) continue;
            EXPECT_TRUE(e.id >= 0 && e.id <= 216) << where << n << " slot " << s;
            EXPECT_TRUE(e.x >= 95 && e.x <= 560) << where << n << " slot " << s << " x " << e.x;
            EXPECT_TRUE(e.y >= 50 && e.y <= 290) << where << n << " slot " << s << " y " << e.y;
        }
    };
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p)
        for (int i = 0; i <= PoolMaxIndex(p); ++i) check(*PoolFormation(p, i), PoolName(p), i);
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g)
        check(*FixedGroupFormation(g), "group ", g);
}

TEST(EncounterPool, SummonedEnemiesNeverStandInAFormation) {
    const std::set<int> summonOnly = {80, 81, 109, 180, 181, 182, 197, 198, 214, 215, 216};
    auto check = [&](const Formation& f) {
        for (const EnemyPlacement& e : f.slot) EXPECT_FALSE(summonOnly.count(e.id)) << e.id;
    };
    for (int p = 0; p < ENCOUNTER_POOL_COUNT; ++p)
        for (int i = 0; i <= PoolMaxIndex(p); ++i) check(*PoolFormation(p, i));
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) check(*FixedGroupFormation(g));
}

TEST(EncounterPool, DoubledIndexesAndOddFormations) {
    // Rows listed under two indexes give the same formation for both.
    const std::vector<std::pair<int, std::pair<int, int>>> doubled = {
        {ENCOUNTER_POOL_3, {8, 9}},   {ENCOUNTER_POOL_8, {7, 8}},   {ENCOUNTER_POOL_8, {9, 10}},
        {ENCOUNTER_POOL_17, {5, 6}},
    };
    for (const auto& [pool, pair] : doubled) {
        EXPECT_TRUE(SameFormation(*PoolFormation(pool, pair.first), *PoolFormation(pool, pair.second)))
            << PoolName(pool) << " " << pair.first;
        EXPECT_FALSE(SameFormation(*PoolFormation(pool, pair.first - 1), *PoolFormation(pool, pair.first)));
    }
    // Floor 19: indexes 0, 1, 2 once each, then 13 formations under two indexes.
    for (int i = 3; i <= 27; i += 2) {
        EXPECT_TRUE(SameFormation(*PoolFormation(ENCOUNTER_POOL_19, i), *PoolFormation(ENCOUNTER_POOL_19, i + 1))) << i;
        EXPECT_FALSE(SameFormation(*PoolFormation(ENCOUNTER_POOL_19, i - 1), *PoolFormation(ENCOUNTER_POOL_19, i))) << i;
    }
    // Floor 19, index 1: two enemies 162 on one point.
    const Formation& twins = *PoolFormation(ENCOUNTER_POOL_19, 1);
    EXPECT_EQ(twins.slot[0].id, 162);
    EXPECT_EQ(twins.slot[1].id, 162);
    EXPECT_EQ(twins.slot[0].x, 320);
    EXPECT_EQ(twins.slot[1].x, 320);
    EXPECT_EQ(twins.slot[0].y, 160);
    EXPECT_EQ(twins.slot[1].y, 160);
    // Floor 17, index 11 leaves slot 0 empty and fills slots 1-3.
    const Formation& gap = *PoolFormation(ENCOUNTER_POOL_17, 11);
    EXPECT_EQ(gap.slot[0].id, -1);
    EXPECT_EQ(gap.slot[1].id, 143);
    EXPECT_EQ(gap.slot[2].id, 147);
    EXPECT_EQ(gap.slot[3].id, 143);
}

// ---- fixed groups -----------------------------------------------------------

TEST(EncounterFixedGroup, FormationsAndRange) {
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) {
        const Formation* f = FixedGroupFormation(g);
        ASSERT_NE(f, nullptr) << g;
        EXPECT_NE(f->slot[0].id, -1) << "group " << g << " has its leader in slot 0";
    }
    for (int bad : {-1, 0, 69, 1000}) EXPECT_EQ(FixedGroupFormation(bad), nullptr);

    const Formation group10 = {{{24, 320, 220}, {25, 120, 160}, {26, 300, 100}, {27, 500, 140}}};
    EXPECT_TRUE(SameFormation(*FixedGroupFormation(10), group10));
    const Formation group67 = {{{211, 220, 160}, {212, 420, 160}, {-1, 0, 0}, {-1, 0, 0}}};
    EXPECT_TRUE(SameFormation(*FixedGroupFormation(67), group67));
    const Formation group1 = {{{6, 310, 208}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}};
    EXPECT_TRUE(SameFormation(*FixedGroupFormation(1), group1));
}

TEST(EncounterFixedGroup, StartingGauges) {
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
    std::set<int> presetting;
    for (const Case& c : cases) {
        presetting.insert(c.group);
        const EncounterPlan plan = PlanFixedEncounter(c.group);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) {
            EXPECT_EQ(plan.gauge[s], c.gauge[s]) << "group " << c.group << " slot " << s;
            int g = -7;
            EXPECT_EQ(FixedGroupGauge(c.group, s, &g), c.gauge[s] != K);
            if (c.gauge[s] != K) {
                EXPECT_EQ(g, c.gauge[s]);
            }
        }
        EXPECT_TRUE(FixedGroupGauge(c.group, c.group == 22 || c.group == 53 ? 0 : 1, nullptr));
    }
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g) {
        if (presetting.count(g)) continue;
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_FALSE(FixedGroupGauge(g, s, nullptr)) << g;
    }
    for (int s : {-1, 4}) EXPECT_FALSE(FixedGroupGauge(10, s, nullptr));
}

TEST(EncounterFixedGroup, PlanDrawsNothingAndArmsNothing) {
    for (int g = -2; g <= ENCOUNTER_GROUP_LAST + 2; ++g) {
        if (g == 0) continue;
        SeedRandom(100u + g);
        const int next = RandomUpTo(kProbe);
        SeedRandom(100u + g);
        // Floor 7 with event 764 locked would draw for the rare enemy in a random battle.
        const EncounterPlan plan = PlanEncounter(g, 7, 10, 38, 0, 0);
        EXPECT_EQ(RandomUpTo(kProbe), next) << "group " << g;
        EXPECT_EQ(plan.armEvent, 0);
        EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
        EXPECT_EQ(plan.index, -1);
        const Formation* f = FixedGroupFormation(g);
        if (f) {
            EXPECT_TRUE(SameFormation(plan.formation, *f)) << g;
        } else {
            EXPECT_TRUE(IsEmpty(plan.formation)) << g;
            for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
        }
    }
}

// ---- random battles -----------------------------------------------------------

TEST(EncounterRandom, OneDrawPicksTheFormation) {
    const int floors[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int floor : floors) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const int pool = SelectRandomPool(floor, 24, 24);
            SeedRandom(seed);
            const int r = RandomUpTo(PoolMaxIndex(pool));
            const int next = RandomUpTo(kProbe);
            SeedRandom(seed);
            const EncounterPlan plan = PlanEncounter(0, floor, 24, 24, 0, 0);
            EXPECT_EQ(RandomUpTo(kProbe), next) << "floor " << floor << " draws once";
            EXPECT_EQ(plan.pool, pool);
            EXPECT_EQ(plan.index, r);
            EXPECT_TRUE(SameFormation(plan.formation, *PoolFormation(pool, r)));
            EXPECT_EQ(plan.armEvent, 0);
        }
    }
}

TEST(EncounterRandom, EveryIndexOfAPoolCanBeDrawn) {
    for (int floor : {3, 19}) {
        const int pool = SelectRandomPool(floor, 0, 0);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 2000 && (int)seen.size() <= PoolMaxIndex(pool); ++seed) {
            SeedRandom(seed);
            seen.insert(PlanRandomEncounter(floor, 0, 0, 0, 0).index);
        }
        EXPECT_EQ((int)seen.size(), PoolMaxIndex(pool) + 1) << PoolName(pool);
    }
}

TEST(EncounterRandom, FloorsOutsideTheDungeonPlaceNothingAndDrawNothing) {
    for (int floor : {0, 21, -1, 100}) {
        SeedRandom(9);
        const int next = RandomUpTo(kProbe);
        SeedRandom(9);
        const EncounterPlan plan = PlanRandomEncounter(floor, 10, 10, 0, 0);
        EXPECT_EQ(RandomUpTo(kProbe), next);
        EXPECT_TRUE(IsEmpty(plan.formation));
        EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
        EXPECT_EQ(plan.index, -1);
        EXPECT_EQ(plan.armEvent, 0);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
}

TEST(EncounterRandom, LastFloorBossStartsWithAnEmptyGauge) {
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        const EncounterPlan plan = PlanRandomEncounter(20, 30, 30, 2, 2);
        seen.insert(plan.index);
        EXPECT_EQ(plan.gauge[0], 0);
        EXPECT_NE(plan.formation.slot[0].id, -1);
        // Escorts (indexes 1 and 4) keep their gauges.
        for (int s = 1; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
    EXPECT_EQ(seen.size(), 7u);
    // No other floor presets a gauge.
    for (int floor = 1; floor <= 19; ++floor) {
        SeedRandom(5);
        const EncounterPlan plan = PlanRandomEncounter(floor, 30, 30, 2, 2);
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP) << floor;
    }
}

TEST(EncounterRandom, RareEnemiesOfFloorsSevenAndEight) {
    enum { LOCKED = 0, ARMED = 1, DONE = 2 };
    struct Case {
        int floor;
        int hundredth;  // the first draw, 0..99
        int state764, state811;
        bool rare;
    };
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
        const unsigned seed = SeedForFirstHundredth(c.hundredth);
        const int pool = c.floor == 7 ? ENCOUNTER_POOL_7 : ENCOUNTER_POOL_8;
        // The game's order: the 0..99 draw, then (without the rare enemy) the pool draw.
        SeedRandom(seed);
        ASSERT_EQ(RandomUpTo(99), c.hundredth);
        const int afterRare = RandomUpTo(kProbe);
        SeedRandom(seed);
        RandomUpTo(99);
        const int r = RandomUpTo(PoolMaxIndex(pool));
        const int afterPool = RandomUpTo(kProbe);

        SeedRandom(seed);
        const EncounterPlan plan = PlanEncounter(0, c.floor, 10, 38, c.state764, c.state811);
        const int next = RandomUpTo(kProbe);
        const char* what = c.floor == 7 ? "floor 7" : "floor 8";
        if (c.rare) {
            EXPECT_EQ(next, afterRare) << what << ": one draw when the rare enemy comes";
            const int enemy = c.floor == 7 ? 76 : 77;
            const int event = c.floor == 7 ? 764 : 811;
            const Formation alone = {{{enemy, 320, 200}, {-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}};
            EXPECT_TRUE(SameFormation(plan.formation, alone)) << what;
            EXPECT_EQ(plan.armEvent, event);
            EXPECT_EQ(plan.pool, ENCOUNTER_POOL_NONE);
            EXPECT_EQ(plan.index, -1);
        } else {
            EXPECT_EQ(next, afterPool) << what << " draw " << c.hundredth << ": two draws";
            EXPECT_EQ(plan.armEvent, 0);
            EXPECT_EQ(plan.pool, pool);
            EXPECT_EQ(plan.index, r);
            EXPECT_TRUE(SameFormation(plan.formation, *PoolFormation(pool, r)));
        }
        for (int s = 0; s < ENCOUNTER_SLOTS; ++s) EXPECT_EQ(plan.gauge[s], ENCOUNTER_GAUGE_KEEP);
    }
}

}  // namespace
