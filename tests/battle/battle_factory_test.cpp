// The action and enemy factories.
#include "battle/battle_fixture.h"

namespace battle_test {
namespace {

using BattleFactory = BattleTest;

TEST_F(BattleFactory, ExactlyTheTableOfActionIdsBuildsActions) {
    int count = 0;
    for (int id = -5; id < 600; ++id) count += CBattle::IsActionId(id);
    EXPECT_EQ(count, 350);
    for (int id : {0, 1, 12, 16, 99, 100, 103, 199, 201, 260, 301, 312, 322, 324, 416})
        EXPECT_EQ(CBattle::IsActionId(id), 1) << id;
    for (int id : {-1, 13, 15, 30, 50, 59, 60, 95, 200, 220, 229, 230, 250, 261, 300, 323, 417})
        EXPECT_EQ(CBattle::IsActionId(id), 0) << id;
}

TEST_F(BattleFactory, CreateSpellBuildsOnlyWiredIdsAndLeavesNullOtherwise) {
    // Classes registered under every id below; the ones outside the table never build.
    const int ids[] = {0, 416, 50, 323, 200};
    std::vector<std::unique_ptr<SpellEntry>> entries;
    for (int id : ids) entries.push_back(std::make_unique<SpellEntry>(id, &MakeSpell<SingleFoe>));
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
    // An id of the table whose class is not there yet builds nothing either.
    SpellEntry none{7, nullptr};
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
