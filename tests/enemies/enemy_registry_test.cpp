// The registry: every enemy that the random pools, the event groups and the summons place
// builds, and every action the enemies choose builds.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "battle/encounter_table.h"
#include "enemies/enemy_test_kit.h"
#include "spells/spell_factory.h"

using namespace enemy_test;

namespace {

// What the sweep cannot reach by the hook alone, since the actions that bring it do not run:
// Gideral in each of his forms, and the allies with their summoner in each of her phases.
void PrepareForm(Arena&, CEnemy& self, int battleNo) { self.work[3] = battleNo % 8; }
void PreparePhase(Arena& arena, CEnemy&, int battleNo) {
    if (CEnemy* summoner = arena.battle.enemy[0]) summoner->work[3] = battleNo % 5;
}

// The enemy ids of a formation.
std::set<int> IdsOf(const Formation& f) {
    std::set<int> ids;
    for (const EnemyPlacement& p : f.slot)
        if (p.id >= 0) ids.insert(p.id);
    return ids;
}

TEST(EnemyRegistry, EveryEnemyOfThePoolsGroupsAndSummonsBuilds) {
    Arena arena;
    std::set<int> placed;
    for (int pool = ENCOUNTER_POOL_1A; pool < ENCOUNTER_POOL_COUNT; pool++)
        for (int index = 0; index <= PoolMaxIndex(pool); index++) {
            const Formation* f = PoolFormation(pool, index);
            ASSERT_NE(f, nullptr) << PoolName(pool) << " " << index;
            const std::set<int> ids = IdsOf(*f);
            placed.insert(ids.begin(), ids.end());
        }
    // The rare ones of floors 7 and 8; the soldiers that 79 calls in, the second form of 108,
    // the 162 that 168 calls in, the last boss's allies, the elite soldiers that 196 calls in
    // and the allies of the last boss's return come through their actions.
    placed.insert({ENCOUNTER_RARE_ENEMY_FLOOR7, ENCOUNTER_RARE_ENEMY_FLOOR8, 80, 81, 109, 162, 180, 181, 182, 197,
                   198, 214, 215, 216});
    // The event groups, each with its enemies.
    for (int group = ENCOUNTER_GROUP_FIRST; group <= ENCOUNTER_GROUP_LAST; group++) {
        const std::set<int> ids = IdsOf(*FixedGroupFormation(group));
        EXPECT_FALSE(ids.empty()) << "group " << group;
        placed.insert(ids.begin(), ids.end());
    }
    for (int id = 75; id < ENEMY_ID_COUNT; id++) EXPECT_EQ(placed.count(id), 1u) << "enemy " << id;
    for (int id : placed) {
        EXPECT_LT(id, ENEMY_ID_COUNT) << "enemy " << id;
        std::unique_ptr<CEnemy> e(EnemyFactory().Build(id, &arena.battle));
        EXPECT_NE(e, nullptr) << "enemy " << id;
    }
}

TEST(EnemyRegistry, EveryActionThatTheEnemiesChooseBuilds) {
    std::set<int> chosen;
    {
        CastRecorder recorder;
        for (int id = 0; id < ENEMY_ID_COUNT; id++) {
            const bool forms = id == 174 || id == 208;
            const bool allies = (id >= 180 && id <= 182) || (id >= 214 && id <= 216);
            const SweepPrepare prepare = forms ? PrepareForm : allies ? PreparePhase : nullptr;
            const std::set<int> a = SweepTurns(id, 24, 60, prepare);
            if (HasFatalFailure()) return;
            chosen.insert(a.begin(), a.end());
        }
    }
    Arena arena;
    arena.battle.actingSide = SIDE_ENEMY;
    arena.Put(0, 0);
    std::ostringstream fault;
    for (int spell : chosen) {
        std::unique_ptr<CSpell> s(SpellFactory().Build(spell, &arena.battle));
        if (!s) fault << spell << " ";
    }
    EXPECT_EQ(fault.str(), "") << "actions chosen by the enemies without a class";
    // The summons are chosen, each by its caster: Callix's return (407) and the last boss's
    // return (410-412).
    for (int spell : {407, 410, 411, 412}) EXPECT_EQ(chosen.count(spell), 1u) << spell;
}

// Every enemy carries its own display name: the battle shows it and the placeholder pack
// draws its figure from it.
TEST(EnemyRegistry, EveryEnemyCarriesItsName) {
    Arena arena;
    for (int id = 0; id < ENEMY_ID_COUNT; id++) {
        std::unique_ptr<CEnemy> e(EnemyFactory().Build(id, &arena.battle));
        ASSERT_NE(e, nullptr) << id;
        ASSERT_NE(e->name, nullptr) << id;
        EXPECT_STRNE(e->name, "") << id;
    }
}

}  // namespace
