// The registry: every enemy that the random pools of floors 1-18 and the event groups of
// the written enemies place builds, and every action those enemies choose builds.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "battle/encounter_table.h"
#include "enemies/enemy_test_kit.h"
#include "spells/spell_factory.h"

using namespace enemy_test;

namespace {

// The enemies written so far: 0-155 and the late bosses 170-173.
bool Written(int id) { return (id >= 0 && id <= 155) || (id >= 170 && id <= 173); }

// The enemy actions 338-360 and 387-393 that the written enemies choose, whose classes are
// written beside these enemies: empty once both are in. The test fails on any other chosen
// id without a class, and on an id here that has one or that no enemy chooses.
const std::set<int> kAwaitedActions = {338, 339, 340, 341, 342, 343, 353, 354, 355, 356, 387, 388, 389};

// The enemy ids of a formation.
std::set<int> IdsOf(const Formation& f) {
    std::set<int> ids;
    for (const EnemyPlacement& p : f.slot)
        if (p.id >= 0) ids.insert(p.id);
    return ids;
}

TEST(EnemyRegistry, EveryEnemyOfTheFirstEighteenFloorsAndTheirGroupsBuilds) {
    Arena arena;
    std::set<int> placed;
    for (int pool = ENCOUNTER_POOL_1A; pool <= ENCOUNTER_POOL_18; pool++)
        for (int index = 0; index <= PoolMaxIndex(pool); index++) {
            const Formation* f = PoolFormation(pool, index);
            ASSERT_NE(f, nullptr) << PoolName(pool) << " " << index;
            for (int id : IdsOf(*f)) placed.insert(id);
        }
    // The rare ones of floors 7 and 8; the soldiers that 79 calls in and the second form
    // of 108 come through their actions.
    placed.insert({ENCOUNTER_RARE_ENEMY_FLOOR7, ENCOUNTER_RARE_ENEMY_FLOOR8, 80, 81, 109});
    // The event groups whose enemies are all written (groups 17-40 among them).
    for (int group = ENCOUNTER_GROUP_FIRST; group <= ENCOUNTER_GROUP_LAST; group++) {
        const std::set<int> ids = IdsOf(*FixedGroupFormation(group));
        bool written = !ids.empty();
        for (int id : ids) written = written && Written(id);
        if (written) placed.insert(ids.begin(), ids.end());
        if (group >= 17 && group <= 40) {
            EXPECT_TRUE(written) << "group " << group;
        }
    }
    for (int id = 75; id < ENEMY_ID_COUNT; id++)
        if (Written(id)) {
            EXPECT_EQ(placed.count(id), 1u) << "enemy " << id;
        }
    for (int id : placed) {
        EXPECT_TRUE(Written(id)) << "enemy " << id;
        std::unique_ptr<CEnemy> e(EnemyFactory().Build(id, &arena.battle));
        EXPECT_NE(e, nullptr) << "enemy " << id;
    }
}

TEST(EnemyRegistry, EveryActionThatTheWrittenEnemiesChooseBuilds) {
    std::set<int> chosen;
    {
        CastRecorder recorder;
        for (int id = 0; id < ENEMY_ID_COUNT; id++) {
            if (!Written(id)) continue;
            const std::set<int> a = SweepTurns(id, 24, 60);
            if (HasFatalFailure()) return;
            chosen.insert(a.begin(), a.end());
        }
    }
    Arena arena;
    arena.battle.actingSide = SIDE_ENEMY;
    arena.Put(0, 0);
    std::set<int> missing;
    for (int spell : chosen) {
        std::unique_ptr<CSpell> s(SpellFactory().Build(spell, &arena.battle));
        if (!s) missing.insert(spell);
    }
    std::ostringstream fault, stale;
    for (int spell : missing)
        if (!kAwaitedActions.count(spell)) fault << spell << " ";
    for (int spell : kAwaitedActions)
        if (!missing.count(spell)) stale << spell << " ";
    EXPECT_EQ(fault.str(), "") << "actions chosen by the written enemies without a class";
    EXPECT_EQ(stale.str(), "") << "awaited actions that are built now or chosen by no enemy";
}

}  // namespace
