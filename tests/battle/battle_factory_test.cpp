// The action and enemy factories.
#include <set>

#include "battle/battle_fixture.h"

namespace battle_test {
namespace {

using BattleFactory = BattleTest;

// The ids that create nothing: the empty spell slots of the roster's blocks (50's class
// is never built), 200, the ids between the party's and the enemies' second blocks, 323,
// and everything outside 0..416. Every other id builds an action.
TEST_F(BattleFactory, ExactlyTheTableOfActionIdsBuildsActions) {
    std::set<int> none = {13, 14, 15, 30, 35, 40, 45, 50, 55, 59, 60, 64, 65, 70, 75, 80, 85, 90, 95,
                          200, 220, 225, 229, 230, 235, 250, 323};
    for (int id = 261; id <= 300; ++id) none.insert(id);
    for (int id = -5; id < 600; ++id) {
        const bool action = id >= 0 && id <= 416 && !none.count(id);
        EXPECT_EQ(CBattle::IsActionId(id), action ? 1 : 0) << id;
    }
}

TEST_F(BattleFactory, CreateSpellBuildsOnlyWiredIdsAndLeavesNullOtherwise) {
    // Test classes stand in for the two ends of the table; the ids outside it never build.
    const SpellEntry first{0, &MakeSpell<SingleFoe>};
    const SpellEntry last{416, &MakeSpell<SingleFoe>};
    const struct {
        int id;
        bool built;
    } cases[] = {{0, true}, {416, true}, {50, false}, {323, false}, {200, false}, {417, false}, {-1, false}};
    for (const auto& c : cases) {
        battle->CreateSpell(0);
        ASSERT_NE(battle->spell, nullptr);
        battle->CreateSpell(c.id);  // replaces (and deletes) the action held before
        EXPECT_EQ(battle->spell != nullptr, c.built) << c.id;
        if (battle->spell) {
            EXPECT_EQ(battle->spell->battle, battle.get());
        }
    }
    // An id whose class is taken out of the registry builds nothing, and is no action id.
    SpellEntry none{7, nullptr};
    EXPECT_EQ(CBattle::IsActionId(7), 0);
    battle->CreateSpell(7);
    EXPECT_EQ(battle->spell, nullptr);
}

TEST_F(BattleFactory, CreateEnemyFillsOneSlotWithTheIdsClass) {
    EnemyEntry first{0, &MakeEnemy<TestEnemy>};
    EnemyEntry last{216, &MakeEnemy<TestEnemy>};
    EnemyEntry missing{5, nullptr};
    battle->CreateEnemy(216, 3);  // slots need not be filled in order
    ASSERT_NE(battle->enemy[3], nullptr);
    EXPECT_EQ(battle->enemyId[3], 216);
    EXPECT_EQ(battle->enemy[3]->battle, battle.get());
    for (int s = 0; s < 3; ++s) EXPECT_EQ(battle->enemy[s], nullptr);

    battle->enemyPos[0] = {11, 22};
    battle->enemyGauge[0] = 1234;
    battle->CreateEnemy(0, 0);
    ASSERT_NE(battle->enemy[0], nullptr);
    EXPECT_EQ(battle->enemyId[0], 0);
    EXPECT_EQ(battle->enemyPos[0].x, 11);  // the point and gauge are the caller's
    EXPECT_EQ(battle->enemyGauge[0], 1234);

    for (int id : {217, -1, 5}) {
        battle->CreateEnemy(id, 1);
        EXPECT_EQ(battle->enemy[1], nullptr) << id;
        EXPECT_EQ(battle->enemyId[1], -1) << id;
    }
    battle->CreateEnemy(0, 4);  // no such slot
    battle->CreateEnemy(0, -1);

    // A slot emptied by a death can be filled again.
    delete battle->enemy[0];
    battle->enemy[0] = nullptr;
    battle->CreateEnemy(216, 0);
    EXPECT_EQ(battle->enemyId[0], 216);
}

}  // namespace
}  // namespace battle_test
