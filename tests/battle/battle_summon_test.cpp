// Summons in a running battle: CBattle::SummonEnemy through the last boss's three calls
// (404-406) into a taken slot, a slot whose enemy fell and a slot empty since the start,
// the newcomers' gauges, and the newcomers taking their turns later in the same battle.
#include <vector>

#include "battle_fixture.h"
#include "enemies/enemy.h"

namespace battle_test {
namespace {

// The boss: each turn casts the next action of its list (then it only passes).
class Caller : public CEnemy {
public:
    static inline std::vector<int> casts;
    explicit Caller(CBattle* b) : CEnemy(b) {
        name = "召喚者";
        level = 50;
        hp = maxHp = 9999;
        agility = 2000;
    }
    void TakeTurn() override {
        if (casts.empty()) return;
        battle->CreateSpell(casts.front());
        battle->targetSlot = battle->actingSlot;
        casts.erase(casts.begin());
    }
};

// A newcomer: its turns are counted by slot and pass without an action.
class Newcomer : public CEnemy {
public:
    static inline int turns[ENEMY_SLOTS] = {};
    explicit Newcomer(CBattle* b) : CEnemy(b) {
        name = "新参";
        hp = maxHp = 100;
        agility = 500;
    }
    void TakeTurn() override { ++turns[battle->actingSlot]; }
};

// A slow enemy that never fills its gauge (agility 0).
class Sitter : public CEnemy {
public:
    explicit Sitter(CBattle* b) : CEnemy(b) {
        name = "置物";
        hp = maxHp = 1;
    }
};

// A member's blow that always hits.
class Strike : public CSpell {
public:
    explicit Strike(CBattle* b) {
        Setup(b, "一撃", {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
                          .power = 100, .multiplier = 100, .accuracy = 9999999, .gaugeAfter = 5000});
    }
    int Animate(int f) override { return f >= 2 ? 1 : 0; }
};

class SummonTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int k = 0; k < CHARA_COUNT; ++k) party->chara[k]->agility = 0;  // the party only watches
        battle->setupDone = 1;
        battle->activeFlag = 1;
        battle->phase = BATTLE_TICK;
        Caller::casts.clear();
        for (int& t : Newcomer::turns) t = 0;
    }
    // Frames of the battle until `done` holds (at most `limit`); false when it never did.
    template <class Done>
    bool RunUntil(Done done, int limit = 6000) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            battle->Update();
        }
        return done();
    }
    void Put(int slot, CEnemy* e, int id, BattlePoint at) {
        battle->enemy[slot] = e;
        battle->enemyId[slot] = id;
        battle->enemyPos[slot] = at;
    }
};

TEST_F(SummonTest, CallsIntoATakenAFallenAndANeverFilledSlotThenTheNewcomersAct) {
    const EnemyEntry e180(180, &MakeEnemy<Newcomer>), e181(181, &MakeEnemy<Newcomer>),
        e182(182, &MakeEnemy<Newcomer>);
    const SpellEntry strike(SPELL_ID_COUNT - 1, &MakeSpell<Strike>);
    Put(0, new Caller(battle.get()), 179, {320, 120});
    Sitter* keeper = new Sitter(battle.get());
    Put(1, keeper, 50, {100, 100});
    Put(2, new Sitter(battle.get()), 51, {200, 100});
    ASSERT_EQ(battle->enemy[3], nullptr);
    for (int& g : battle->enemyGauge) ASSERT_EQ(g, 5000);  // every slot starts at 5000

    // A member strikes down the enemy in slot 2: the battle empties its slot and its gauge.
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 0;
    battle->targetSlot = 2;
    battle->CreateSpell(SPELL_ID_COUNT - 1);
    battle->phase = BATTLE_ACTION;
    ASSERT_TRUE(RunUntil([&] { return battle->phase != BATTLE_ACTION; }));
    ASSERT_EQ(battle->enemy[2], nullptr);
    ASSERT_EQ(battle->enemyGauge[2], 0);
    battle->enemyGauge[1] = 6200;  // the keeper's gauge, to see that a call leaves it alone

    // The boss calls its three allies, one a turn.
    Caller::casts = {404, 405, 406};
    ASSERT_TRUE(RunUntil([&] { return Caller::casts.empty() && battle->phase == BATTLE_ACTION; }));
    // On its frame 60 the last call puts its newcomer into slot 3; the two before it are done.
    ASSERT_TRUE(RunUntil([&] { return battle->enemy[3] != nullptr; }));
    EXPECT_EQ(battle->enemy[1], keeper);  // 404 found slot 1 taken: nothing written there
    EXPECT_EQ(battle->enemyId[1], 50);
    EXPECT_EQ(battle->enemyPos[1].x, 100);
    EXPECT_EQ(battle->enemyPos[1].y, 100);
    EXPECT_EQ(battle->enemyGauge[1], 6200);
    ASSERT_NE(battle->enemy[2], nullptr);  // 405 into the slot of the fallen: gauge 0
    EXPECT_EQ(battle->enemyId[2], 181);
    EXPECT_EQ(battle->enemyPos[2].x, 148);
    EXPECT_EQ(battle->enemyPos[2].y, 162);
    EXPECT_EQ(battle->enemyId[3], 182);  // 406 into the slot empty since the start: 5000
    EXPECT_EQ(battle->enemyPos[3].x, 308);
    EXPECT_EQ(battle->enemyPos[3].y, 67);
    EXPECT_EQ(battle->enemyGauge[3], 5000);
    EXPECT_LT(battle->enemyGauge[2], 5000);  // still filling from 0

    // Both newcomers take turns of their own in this battle, the one that started at 5000
    // first; the keeper, at agility 0, never does.
    ASSERT_TRUE(RunUntil([&] { return Newcomer::turns[3] > 0; }));
    EXPECT_EQ(Newcomer::turns[2], 0);
    ASSERT_TRUE(RunUntil([&] { return Newcomer::turns[2] > 0; }));
    EXPECT_EQ(Newcomer::turns[1], 0);
    EXPECT_EQ(battle->enemy[1], keeper);
}

TEST_F(SummonTest, TheSummonFunctionLeavesATakenSlotAloneAndSaysWhetherItCalledAnyone) {
    const EnemyEntry e181(181, &MakeEnemy<Newcomer>);
    Sitter* keeper = new Sitter(battle.get());
    Put(1, keeper, 50, {100, 100});
    battle->enemyGauge[1] = 1234;
    battle->enemyGauge[2] = 4321;
    battle->enemyBuff[2][BUFF_DEFENCE] = 30;
    EXPECT_EQ(battle->SummonEnemy(1, 181, {148, 162}), 0);
    EXPECT_EQ(battle->enemy[1], keeper);
    EXPECT_EQ(battle->enemyPos[1].x, 100);
    EXPECT_EQ(battle->enemyGauge[1], 1234);
    EXPECT_EQ(battle->SummonEnemy(2, 181, {148, 162}), 1);
    EXPECT_EQ(battle->enemyId[2], 181);
    EXPECT_EQ(battle->enemyPos[2].x, 148);
    EXPECT_EQ(battle->enemyGauge[2], 4321);  // the slot keeps what the battle left it
    EXPECT_EQ(battle->enemyBuff[2][BUFF_DEFENCE], 30);
    // An id without a class sets the position only; a slot outside the four is refused.
    const EnemyEntry none(182, nullptr);
    EXPECT_EQ(battle->SummonEnemy(3, 182, {308, 67}), 0);
    EXPECT_EQ(battle->enemy[3], nullptr);
    EXPECT_EQ(battle->enemyPos[3].x, 308);
    for (int slot : {-1, int(ENEMY_SLOTS)}) EXPECT_EQ(battle->SummonEnemy(slot, 181, {0, 0}), 0);
}

}  // namespace
}  // namespace battle_test
