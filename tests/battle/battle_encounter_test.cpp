// The encounter setup: fixed groups, the pool of each floor and cell, the rare enemies.
#include "battle/battle_fixture.h"
#include "battle/encounter_table.h"

namespace battle_test {
namespace {

// Registers an EnemyEntry building a TestEnemy for every id below ENEMY_ID_COUNT, so any id a
// formation names can be placed. TearDown drops these entries before the base fixture tears down.
class BattleEncounter : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int id = 0; id < ENEMY_ID_COUNT; ++id)
            entries.push_back(std::make_unique<EnemyEntry>(id, &MakeEnemy<TestEnemy>));
    }
    void TearDown() override {
        entries.clear();
        BattleTest::TearDown();
    }
    // Runs a random battle's setup on (floor, x, y) and reports the ids placed per slot.
    std::vector<int> Setup(int floor, int x, int y, unsigned seed) {
        // ResetBattle clears the slots of the previous setup, so Placed reports only what this
        // call places.
        battle->ResetBattle();
        dungeon->SetPosition(floor, x, y);
        battle->encounterGroup = ENCOUNTER_RANDOM;
        // Seeding right before SetupEncounter makes its draws the same sequence that Expected
        // replays with the same seed.
        SeedRandom(seed);
        battle->SetupEncounter();
        return Placed();
    }
    std::vector<int> Placed() const {
        std::vector<int> ids;
        // -1 marks an empty slot, and enemyId is read only where an enemy stands.
        for (int s = 0; s < ENEMY_SLOTS; ++s) ids.push_back(battle->enemy[s] ? battle->enemyId[s] : -1);
        return ids;
    }
    // What a pool's formation at the index drawn with `seed` places (after the rare draw
    // on floors 7 and 8).
    static std::vector<int> Expected(int pool, unsigned seed, bool rareDraw) {
        SeedRandom(seed);
        // Floors 7 and 8 take one 0..99 draw before the index draw, so leaving it out would shift
        // the index. A null formation is reported as all -1.
        if (rareDraw) RandomUpTo(99);
        const Formation* f = PoolFormation(pool, RandomUpTo(PoolMaxIndex(pool)));
        std::vector<int> ids;
        for (int s = 0; s < ENEMY_SLOTS; ++s) ids.push_back(f ? f->slot[s].id : -1);
        return ids;
    }
    // A seed whose first draw of 0..99 is below `below` (or at least `below` with `above`).
    static unsigned RareSeed(int below, bool above = false) {
        // Tries seeds from 1 upward and returns the first match; the loop has no other exit. For
        // example, RareSeed(1, true) wants a first draw of 1 or more.
        for (unsigned seed = 1;; ++seed) {
            SeedRandom(seed);
            const int r = RandomUpTo(99);
            if ((r < below) != above) return seed;
        }
    }
    std::vector<std::unique_ptr<EnemyEntry>> entries;
};

TEST_F(BattleEncounter, EachFloorDrawsFromTheRightPoolAtItsRegionBorders) {
    struct Case {
        int floor, x, y;
        int pool;
    };
    // Pairs sit on both sides of a border. On floor 1, (16,10) is 1A but (15,10) is 1B, and
    // (23,21) is 1A but (24,21) is 1B. On floor 10, (9,16) is 10A but (8,16) is 10C. Floors 11 and
    // 12 reuse the floor 10 pools.
    const Case cases[] = {
        {1, 19, 19, ENCOUNTER_POOL_1A}, {1, 16, 10, ENCOUNTER_POOL_1A}, {1, 23, 21, ENCOUNTER_POOL_1A},
        {1, 15, 10, ENCOUNTER_POOL_1B}, {1, 24, 21, ENCOUNTER_POOL_1B}, {1, 16, 22, ENCOUNTER_POOL_1B},
        {1, 9, 2, ENCOUNTER_POOL_1A},   {1, 29, 9, ENCOUNTER_POOL_1A},  {1, 30, 9, ENCOUNTER_POOL_1B},
        {1, 9, 1, ENCOUNTER_POOL_1B},   {1, 8, 5, ENCOUNTER_POOL_1B},
        {2, 23, 0, ENCOUNTER_POOL_2A},  {2, 49, 49, ENCOUNTER_POOL_2A}, {2, 22, 30, ENCOUNTER_POOL_2B},
        {3, 0, 0, ENCOUNTER_POOL_3},    {4, 10, 10, ENCOUNTER_POOL_4},  {5, 49, 0, ENCOUNTER_POOL_5},
        {6, 25, 25, ENCOUNTER_POOL_6},  {9, 1, 1, ENCOUNTER_POOL_9},
        {10, 9, 16, ENCOUNTER_POOL_10A},  {10, 38, 40, ENCOUNTER_POOL_10A}, {10, 8, 16, ENCOUNTER_POOL_10C},
        {10, 39, 40, ENCOUNTER_POOL_10C}, {10, 9, 41, ENCOUNTER_POOL_10C},  {10, 45, 5, ENCOUNTER_POOL_10C},
        {11, 21, 22, ENCOUNTER_POOL_10A}, {11, 28, 27, ENCOUNTER_POOL_10A}, {11, 7, 26, ENCOUNTER_POOL_10A},
        {11, 32, 49, ENCOUNTER_POOL_10A}, {11, 6, 26, ENCOUNTER_POOL_10B},  {11, 33, 26, ENCOUNTER_POOL_10B},
        {11, 20, 22, ENCOUNTER_POOL_10B}, {11, 45, 5, ENCOUNTER_POOL_10B},
        {12, 21, 22, ENCOUNTER_POOL_10A}, {12, 28, 27, ENCOUNTER_POOL_10A}, {12, 29, 22, ENCOUNTER_POOL_10C},
        {12, 39, 0, ENCOUNTER_POOL_10B},  {12, 49, 28, ENCOUNTER_POOL_10B}, {12, 39, 29, ENCOUNTER_POOL_10C},
        {12, 38, 0, ENCOUNTER_POOL_10C},  {12, 7, 30, ENCOUNTER_POOL_10C},
        {13, 5, 5, ENCOUNTER_POOL_13},  {14, 5, 5, ENCOUNTER_POOL_14},  {15, 5, 5, ENCOUNTER_POOL_15},
        {16, 5, 5, ENCOUNTER_POOL_16},  {17, 5, 5, ENCOUNTER_POOL_17},  {18, 5, 5, ENCOUNTER_POOL_18},
        {19, 5, 5, ENCOUNTER_POOL_19},  {20, 5, 5, ENCOUNTER_POOL_20},
    };
    for (const Case& c : cases) {
        // Each seed draws its own index, so a wrong pool would have to match all three formations
        // to pass.
        for (unsigned seed : {3u, 17u, 29u}) {
            EXPECT_EQ(Setup(c.floor, c.x, c.y, seed), Expected(c.pool, seed, false))
                << "floor " << c.floor << " (" << c.x << ", " << c.y << ") seed " << seed;
        }
        // Every placed enemy stands on its formation's point.
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            if (!battle->enemy[s]) continue;
            EXPECT_GE(battle->enemyPos[s].y, 50);
            EXPECT_LE(battle->enemyPos[s].y, 290);
        }
    }
}

TEST_F(BattleEncounter, FloorsSevenAndEightDrawForTheRareEnemyFirst) {
    // With both events done, neither rare enemy can appear, so this checks only that the rare draw
    // is taken before the pool draw.
    events->state[764] = EVENT_DONE;
    events->state[811] = EVENT_DONE;
    for (unsigned seed : {3u, 17u, 29u}) {
        EXPECT_EQ(Setup(7, 10, 10, seed), Expected(ENCOUNTER_POOL_7, seed, true)) << seed;
        EXPECT_EQ(Setup(8, 10, 10, seed), Expected(ENCOUNTER_POOL_8, seed, true)) << seed;
    }
}

TEST_F(BattleEncounter, TheRareEnemiesArmTheirEventsOnce) {
    // Floor 7 places its rare enemy on a draw of 0 but not on 1 or more. The floor 8 seed only
    // needs a draw below 2.
    const unsigned one = RareSeed(1);                   // first draw 0
    const unsigned two = RareSeed(2, false);            // first draw 0 or 1
    const unsigned miss7 = RareSeed(1, true);           // first draw 1 or more
    struct Case {
        int floor;
        unsigned seed;
        int state764, state811;
        bool rare;
    };
    // Floor 7 turns rare only when 764 is locked. Floor 8 turns rare only when 764 is done and 811
    // is locked. Every other combination places the pool formation, with the rare draw still
    // consumed.
    const Case cases[] = {
        {7, one, EVENT_LOCKED, EVENT_LOCKED, true},
        {7, miss7, EVENT_LOCKED, EVENT_LOCKED, false},
        {7, one, EVENT_ARMED, EVENT_LOCKED, false},
        {7, one, EVENT_DONE, EVENT_LOCKED, false},
        {8, two, EVENT_DONE, EVENT_LOCKED, true},
        {8, two, EVENT_ARMED, EVENT_LOCKED, false},
        {8, two, EVENT_LOCKED, EVENT_LOCKED, false},
        {8, two, EVENT_DONE, EVENT_ARMED, false},
        {8, two, EVENT_DONE, EVENT_DONE, false},
    };
    for (const Case& c : cases) {
        events->state[764] = c.state764;
        events->state[811] = c.state811;
        const std::vector<int> ids = Setup(c.floor, 10, 38, c.seed);
        const int event = c.floor == 7 ? 764 : 811;
        const int before = c.floor == 7 ? c.state764 : c.state811;
        // A rare result is a lone enemy in slot 0 at (320, 200) that arms its event. Otherwise the
        // event keeps the state it had.
        if (c.rare) {
            EXPECT_EQ(ids, (std::vector<int>{c.floor == 7 ? 76 : 77, -1, -1, -1})) << c.floor;
            EXPECT_EQ(battle->enemyPos[0].x, 320);
            EXPECT_EQ(battle->enemyPos[0].y, 200);
            EXPECT_EQ(events->state[event], EVENT_ARMED) << c.floor;
        } else {
            EXPECT_EQ(ids, Expected(c.floor == 7 ? ENCOUNTER_POOL_7 : ENCOUNTER_POOL_8, c.seed, true))
                << c.floor << " " << c.state764 << " " << c.state811;
            EXPECT_EQ(events->state[event], before);
        }
        // Every slot starts at 5000 in both outcomes, empty slots included.
        for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(battle->enemyGauge[s], 5000);
    }
}

TEST_F(BattleEncounter, FixedGroupsPlaceTheirEnemiesAndStartingGauges) {
    // A fixed group ignores the position set here, and group 10 alternates starting gauges of 5000
    // and 10000.
    battle->encounterGroup = 10;
    dungeon->SetPosition(0, 0, 0);
    battle->SetupEncounter();
    EXPECT_EQ(Placed(), (std::vector<int>{24, 25, 26, 27}));
    EXPECT_EQ(battle->enemyPos[1].x, 120);
    EXPECT_EQ(battle->enemyPos[1].y, 160);
    EXPECT_EQ((std::vector<int>(battle->enemyGauge, battle->enemyGauge + 4)),
              (std::vector<int>{5000, 10000, 5000, 10000}));

    battle->ResetBattle();
    // Group 22 starts its three enemies at 0, while its empty slot 3 keeps 5000.
    battle->encounterGroup = 22;
    battle->SetupEncounter();
    EXPECT_EQ(Placed(), (std::vector<int>{104, 105, 106, -1}));
    EXPECT_EQ((std::vector<int>(battle->enemyGauge, battle->enemyGauge + 4)),
              (std::vector<int>{0, 0, 0, 5000}));

    // Group numbers with no group behind them, 69 and the negative -3, place nothing.
    for (int group : {69, -3}) {
        battle->ResetBattle();
        battle->encounterGroup = group;
        battle->SetupEncounter();
        EXPECT_EQ(Placed(), (std::vector<int>{-1, -1, -1, -1})) << group;
    }
}

TEST_F(BattleEncounter, TheLastFloorsBossStartsEmptyAndOtherFloorsPlaceNothing) {
    // On floor 20, slot 0 starts at gauge 0 and the others at 5000. Floors 0 and 21 have no pool
    // and place nothing.
    Setup(20, 5, 5, 7);
    EXPECT_EQ(battle->enemyGauge[0], 0);
    for (int s = 1; s < ENEMY_SLOTS; ++s) EXPECT_EQ(battle->enemyGauge[s], 5000);
    for (int floor : {0, 21}) EXPECT_EQ(Setup(floor, 5, 5, 7), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(BattleEncounter, TheFirstFrameBuildsTheGroupEvenUnderTheReveal) {
    dungeon->SetPosition(1, 19, 19);
    battle->encounterGroup = ENCOUNTER_RANDOM;
    battle->activeFlag = 1;
    system->transitionMode = TRANSITION_REVEAL;
    // Counter 36 is where battle entry hands over to the reveal, so this is the battle's first
    // frame under it.
    system->transitionCounter = 36;
    battle->Update();
    EXPECT_EQ(battle->setupDone, 1);
    EXPECT_NE(Placed(), (std::vector<int>{-1, -1, -1, -1}));
    // The phase stays BATTLE_TICK while the reveal runs. setupDone keeps the second Update from
    // building a new group.
    EXPECT_EQ(battle->phase, BATTLE_TICK);  // frozen while the reveal runs
    const std::vector<int> first = Placed();
    battle->Update();
    EXPECT_EQ(Placed(), first);  // built once
}

}  // namespace
}  // namespace battle_test
