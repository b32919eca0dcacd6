// The three stages of an action: payment, targets and hit rolls, damage and healing, the
// removal of the fallen with their rewards, the victory and defeat tests, and the status
// stage; also the turns that end without an action and actors that vanish mid-action.
#include "battle/resolution_fixture.h"

namespace {

class ActionStages : public BattleFixture {};

}  // namespace

TEST_F(ActionStages, AnimationSeesEachFrameOnceAndPaymentFallsAfterFrameZero) {
    TestEnemy* e = AddEnemy(0);
    e->hp = e->maxHp = 5000;
    TestSpell* s = Start(SIDE_PARTY, 1, 0);
    s->endFrame = 3;
    s->spCost = 10;
    s->gaugeAfter = 4321;
    const int sp = Member(1).sp;
    int spAtFrame[4] = {};
    s->onFrame = [&](int f) { spAtFrame[f] = Member(1).sp; };

    const int frames = RunAction();
    EXPECT_EQ(spAtFrame[0], sp);
    EXPECT_EQ(spAtFrame[1], sp - 10);
    EXPECT_EQ(Member(1).sp, sp - 10);
    // Frames 0..3 of the animation, then 75 of the damage stage.
    EXPECT_EQ(frames, 3 + 75);
    EXPECT_EQ(b.phase, BATTLE_PICK);
    EXPECT_EQ(b.partyGauge[1], 4321);
    EXPECT_EQ(b.spell, nullptr);
    EXPECT_EQ(b.actionStage, ACTION_STAGE_ANIMATION);
    EXPECT_EQ(b.actionFrame, 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b.targetFlag[k], 0);
        EXPECT_EQ(b.targetDamage[k], 0);
        EXPECT_EQ(b.targetDied[k], 0);
    }
}

TEST_F(ActionStages, DamageStaysWithinTheVarianceAndHealingStopsAtMaxHp) {
    for (int trial = 0; trial < 40; ++trial) {
        TestEnemy* e = AddEnemy(2);
        e->hp = e->maxHp = 5000;
        e->defence = 50;
        TestSpell* s = Start(SIDE_PARTY, 0, 2);
        s->defenceCoef = 100;
        Member(0).attack = 250;  // 250 - 50 = 200 before the variance
        b.DrawAction();
        while (b.actionStage == ACTION_STAGE_ANIMATION) Frame();
        Frame();  // the damage stage's first frame applies the value
        EXPECT_GE(b.targetDamage[2], 180);
        EXPECT_LE(b.targetDamage[2], 220);
        EXPECT_EQ(e->hp, 5000 - b.targetDamage[2]);
        delete b.spell;
        b.spell = nullptr;
        delete e;
        b.enemy[2] = nullptr;
        b.actionStage = ACTION_STAGE_ANIMATION;
        b.actionFrame = 0;
        for (int& f : b.targetFlag) f = 0;
    }

    // A healing of a member: the value shown is the computed one, HP stops at the maximum.
    AddEnemy(0);
    CChara& m = Member(3);
    m.hp = m.maxHp - 5;
    TestSpell* s = Start(SIDE_PARTY, 0, 3);
    s->targetSide = TARGET_OWN_SIDE;
    s->attackCoef = 0;
    s->magicCoef = -100;
    Member(0).magic = 100;
    b.DrawAction();
    while (b.actionStage == ACTION_STAGE_ANIMATION) Frame();
    Frame();
    EXPECT_LE(b.targetDamage[3], -90);
    EXPECT_EQ(m.hp, m.maxHp);
}

TEST_F(ActionStages, TargetsByScopeAndSide) {
    struct Case {
        int actorSide, actorSlot, targetSide, scope, targetSlot;
        int want[4];
    };
    // Enemies in slots 0, 2 and 3; members in front slots 0-3 (slot 2 emptied below).
    const Case cases[] = {
        {SIDE_PARTY, 1, TARGET_OTHER_SIDE, SCOPE_ALL, 0, {1, 0, 1, 1}},
        {SIDE_PARTY, 1, TARGET_OWN_SIDE, SCOPE_ALL_FALLOFF, 0, {1, 1, 0, 1}},
        {SIDE_PARTY, 1, TARGET_OWN_SIDE, SCOPE_SELF, 3, {0, 1, 0, 0}},
        {SIDE_PARTY, 1, TARGET_OTHER_SIDE, SCOPE_SELF, 3, {0, 0, 0, 0}},
        {SIDE_ENEMY, 3, TARGET_OWN_SIDE, SCOPE_SELF, 0, {0, 0, 0, 1}},
        {SIDE_ENEMY, 3, TARGET_OTHER_SIDE, SCOPE_SINGLE, 3, {0, 0, 0, 1}},
        {SIDE_ENEMY, 0, TARGET_OTHER_SIDE, SCOPE_ALL, 0, {1, 1, 0, 1}},
        // A single target on an empty slot, or out of range, marks nothing.
        {SIDE_PARTY, 0, TARGET_OTHER_SIDE, SCOPE_SINGLE, 1, {0, 0, 0, 0}},
        {SIDE_ENEMY, 0, TARGET_OTHER_SIDE, SCOPE_SINGLE, 2, {0, 0, 0, 0}},
        {SIDE_PARTY, 0, TARGET_OTHER_SIDE, SCOPE_SINGLE, 7, {0, 0, 0, 0}},
    };
    AddEnemy(0);
    AddEnemy(2);
    AddEnemy(3);
    party.formation[2] = SLOT_EMPTY;
    for (const Case& c : cases) {
        TestSpell* s = Start(c.actorSide, c.actorSlot, c.targetSlot);
        s->targetSide = c.targetSide;
        s->targetScope = c.scope;
        b.ResolveAction();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(b.targetFlag[k], c.want[k]) << "case " << (&c - cases) << " slot " << k;
        delete b.spell;
        b.spell = nullptr;
        for (int& f : b.targetFlag) f = 0;
    }
}

TEST_F(ActionStages, HitRollUsesLevelAccuracyAndEvasion) {
    TestEnemy* e = AddEnemy(0);
    struct Case {
        int accuracy, evasion, level;
        int hits;  // out of the trials
    };
    const Case cases[] = {{100, 9, 10, 200}, {100, 110, 10, 0}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int t = 0; t < 200; ++t) {
            TestSpell* s = Start(SIDE_PARTY, 0, 0);
            s->accuracy = c.accuracy;
            e->evasion = c.evasion;
            Member(0).level = c.level;
            b.ResolveAction();
            hits += b.targetHit[0];
            delete b.spell;
            b.spell = nullptr;
        }
        EXPECT_EQ(hits, c.hits) << c.accuracy << " " << c.evasion;
    }
}

TEST_F(ActionStages, AMissShowsNoDamageAndGivesNoStatus) {
    TestEnemy* e = AddEnemy(0);
    TestSpell* s = Start(SIDE_PARTY, 0, 0);
    s->accuracy = -1000;
    s->hasStatusStage = 1;
    s->ailment[AILMENT_POISON] = 100;
    RunAction();
    EXPECT_EQ(e->hp, e->maxHp);
    EXPECT_EQ(b.enemyAilment[0][AILMENT_POISON], 0);
    EXPECT_EQ(b.phase, BATTLE_PICK);
}

TEST_F(ActionStages, TheLastEnemyFallingWinsAndPaysIntoThePools) {
    TestEnemy* e = AddEnemy(1);
    e->hp = 1;
    e->exp = 40;
    e->skillPts = 3;
    e->dropItem = 12;
    e->dropChance = 1025;  // always
    TestSpell* s = Start(SIDE_PARTY, 0, 1);
    s->hasStatusStage = 1;
    s->ailment[AILMENT_POISON] = 100;
    b.expPool = 100;
    b.dropItem[0] = 5;
    const int frames = RunAction();
    EXPECT_EQ(frames, 3 + 75);  // the status stage does not run
    EXPECT_EQ(b.phase, BATTLE_VICTORY);
    EXPECT_EQ(b.enemy[1], nullptr);
    EXPECT_EQ(TestEnemy::alive, 0);
    EXPECT_EQ(b.spell, nullptr);
    EXPECT_EQ(b.expPool, 140);
    EXPECT_EQ(b.skillPtsPool, 3);
    EXPECT_EQ(b.dropItem[0], 5);
    EXPECT_EQ(b.dropItem[1], 12);
    EXPECT_EQ(b.dropItem[2], NO_ITEM);
    EXPECT_EQ(b.enemyAilment[1][AILMENT_POISON], 0);
}

TEST_F(ActionStages, AFifthDropIsLostAndNoItemMakesNoRoll) {
    AddEnemy(0)->hp = 1;
    TestEnemy* e = AddEnemy(1);
    e->hp = 1;
    e->dropItem = 9;
    e->dropChance = 1025;
    b.enemy[0]->dropItem = NO_ITEM;
    b.enemy[0]->dropChance = 1025;
    const int full[4] = {1, 2, 3, 4};
    for (int k = 0; k < 4; ++k) b.dropItem[k] = full[k];
    TestSpell* s = Start(SIDE_PARTY, 0, 0);
    s->targetScope = SCOPE_ALL;
    RunAction();
    EXPECT_EQ(b.phase, BATTLE_VICTORY);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b.dropItem[k], full[k]);
}

TEST_F(ActionStages, AFallenMemberLeavesTheFrontAndTheLastOneLosesTheBattle) {
    AddEnemy(0)->attack = 100000;
    AddEnemy(2);
    b.partyBuff[1][BUFF_ATTACK] = 30;
    b.partyAilment[1][AILMENT_SILENCE] = 4;
    TestSpell* s = Start(SIDE_ENEMY, 0, 1);
    RunAction();
    EXPECT_EQ(party.formation[1], SLOT_EMPTY);
    EXPECT_EQ(party.chara[1]->hp, 0);
    EXPECT_EQ(b.partyBuff[1][BUFF_ATTACK], 0);
    EXPECT_EQ(b.partyAilment[1][AILMENT_SILENCE], 0);
    EXPECT_EQ(b.partyGauge[1], 0);
    EXPECT_EQ(b.phase, BATTLE_PICK);
    (void)s;

    // The whole front row falls: game over, every enemy is released.
    s = Start(SIDE_ENEMY, 0, 0);
    s->targetScope = SCOPE_ALL;
    RunAction();
    EXPECT_EQ(b.phase, BATTLE_GAME_OVER);
    EXPECT_EQ(TestEnemy::alive, 0);
    EXPECT_EQ(b.enemy[0], nullptr);
    EXPECT_EQ(b.enemy[2], nullptr);
    EXPECT_EQ(b.spell, nullptr);
}

TEST_F(ActionStages, AnActorKilledByItsOwnSideStillGetsItsGauge) {
    AddEnemy(0);
    TestSpell* s = Start(SIDE_PARTY, 2, 2);
    s->targetSide = TARGET_OWN_SIDE;
    s->gaugeAfter = 777;
    Member(2).attack = 100000;
    RunAction();
    EXPECT_EQ(party.formation[2], SLOT_EMPTY);
    EXPECT_EQ(b.partyGauge[2], 777);
}

TEST_F(ActionStages, PowerZeroSkipsTheDamageAndAppliesStatusOnTheFirstStatusFrame) {
    TestEnemy* e = AddEnemy(0);
    TestSpell* s = Start(SIDE_PARTY, 0, 0);
    s->power = 0;
    s->buff[BUFF_ATTACK] = 30;  // raises are never resisted
    b.DrawAction();
    while (b.actionStage == ACTION_STAGE_ANIMATION) Frame();
    b.ResolveAction();  // the damage stage's only call
    EXPECT_EQ(b.actionStage, ACTION_STAGE_STATUS);
    EXPECT_EQ(b.actionFrame, 1);
    EXPECT_EQ(b.targetDamage[0], 0);
    EXPECT_EQ(b.enemyBuff[0][BUFF_ATTACK], 0);
    b.ResolveAction();  // the status stage's first call
    EXPECT_EQ(b.enemyBuff[0][BUFF_ATTACK], 30);
    EXPECT_EQ(b.targetBuffMark[0][BUFF_ATTACK], 1);
    int calls = 1;
    while (b.phase == BATTLE_ACTION) {
        b.ResolveAction();
        ++calls;
    }
    EXPECT_EQ(calls, 74);
    EXPECT_EQ(e->hp, e->maxHp);
    EXPECT_EQ(b.targetBuffMark[0][BUFF_ATTACK], 0);  // cleared at the end
    EXPECT_EQ(b.enemyBuff[0][BUFF_ATTACK], 30);
}

TEST_F(ActionStages, InstantDeathRemovesAtTheEndOfTheStatusStage) {
    // A member struck dead leaves the front; its other counters, buffs and gauge stay.
    AddEnemy(0);
    AddEnemy(1);
    TestSpell* s = Start(SIDE_ENEMY, 0, 3);
    s->power = 0;
    s->deathChance = 100000;
    Member(3).deathResist = 0;
    b.partyAilment[3][AILMENT_POISON] = 50;
    b.partyBuff[3][BUFF_DEFENCE] = 20;
    b.partyGauge[3] = 8000;
    RunAction();
    EXPECT_EQ(party.formation[3], SLOT_EMPTY);
    EXPECT_EQ(b.partyAilment[3][AILMENT_DEATH], 0);
    EXPECT_EQ(b.partyAilment[3][AILMENT_POISON], 50);
    EXPECT_EQ(b.partyBuff[3][BUFF_DEFENCE], 20);
    EXPECT_EQ(b.partyGauge[3], 8000);
    EXPECT_EQ(b.phase, BATTLE_PICK);

    // An enemy struck dead pays its reward; its counters and buffs stay for a successor.
    b.enemy[1]->exp = 9;
    b.enemyBuff[1][BUFF_SPIRIT] = -10;
    s = Start(SIDE_PARTY, 0, 1);
    s->power = 0;
    s->deathChance = 100000;
    RunAction();
    EXPECT_EQ(b.enemy[1], nullptr);
    EXPECT_EQ(b.enemyGauge[1], 0);
    EXPECT_EQ(b.enemyAilment[1][AILMENT_DEATH], 0);
    EXPECT_EQ(b.enemyBuff[1][BUFF_SPIRIT], -10);
    EXPECT_EQ(b.expPool, 9);
    EXPECT_EQ(b.phase, BATTLE_PICK);
}

// ---------------------------------------------------------------------------
// Turns without an action, and actors that leave their slot during their own action
// ---------------------------------------------------------------------------

TEST_F(ActionStages, AnEnemyTurnThatBuildsNoActionPassesTheTurn) {
    TestEnemy* e = AddEnemy(2);
    int turns = 0;
    e->turn = [&] { ++turns; };  // creates nothing
    b.actingSide = SIDE_ENEMY;
    b.actingSlot = 2;
    b.enemyGauge[2] = 10400;
    b.phase = BATTLE_ENEMY_TURN;
    b.EnemyTurn();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(b.phase, BATTLE_PICK);
    EXPECT_EQ(b.enemyGauge[2], 5000);
    EXPECT_EQ(b.spell, nullptr);

    // An enemy that builds its action enters the action phase.
    e->turn = [&] { b.spell = new TestSpell(); };
    b.EnemyTurn();
    EXPECT_EQ(b.phase, BATTLE_ACTION);
    EXPECT_NE(b.spell, nullptr);
}

TEST_F(ActionStages, AnActionPhaseWithoutAnActionEndsTheTurnSafely) {
    AddEnemy(0);
    b.actingSide = SIDE_PARTY;
    b.actingSlot = 1;
    b.phase = BATTLE_ACTION;
    b.DrawAction();
    b.ResolveAction();
    EXPECT_EQ(b.phase, BATTLE_PICK);
    EXPECT_EQ(b.partyGauge[1], 5000);
}

TEST_F(ActionStages, AnEnemyThatLeavesItsSlotDuringItsOwnAnimationIsNotTouched) {
    // The form change deletes the actor on the first frame and leaves the slot empty until
    // frame 2, when the new form arrives.
    AddEnemy(0);
    AddEnemy(1);
    TestEnemy* successor = nullptr;
    TestSpell* s = Start(SIDE_ENEMY, 0, 2);
    s->spCost = 5;
    s->endFrame = 4;
    s->onFrame = [&](int f) {
        if (f == 0) {
            delete b.enemy[0];
            b.enemy[0] = nullptr;
        }
        if (f == 2) successor = AddEnemy(0);
    };
    Member(2).hp = Member(2).maxHp = 100000;
    const int hp = Member(2).hp;
    RunAction();
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->sp, 0);  // the payment found no actor
    EXPECT_EQ(b.phase, BATTLE_PICK);
    // The damage stage struck with the new form's numbers.
    EXPECT_LT(Member(2).hp, hp);

    // A form change that leaves the slot empty for good: the action strikes with nothing.
    s = Start(SIDE_ENEMY, 1, 2);
    s->onFrame = [&](int f) {
        if (f == 0) {
            delete b.enemy[1];
            b.enemy[1] = nullptr;
        }
    };
    const int hp2 = Member(2).hp;
    b.enemyGauge[1] = 123;
    RunAction();
    EXPECT_EQ(Member(2).hp, hp2);
    EXPECT_EQ(b.enemyGauge[1], 5000);  // the action's gauge, written without the enemy
    EXPECT_EQ(b.phase, BATTLE_PICK);
}

TEST_F(ActionStages, AnAnimationOfOneFrameStillPaysAndStrikes) {
    TestEnemy* e = AddEnemy(0);
    e->hp = e->maxHp = 5000;
    TestSpell* s = Start(SIDE_PARTY, 0, 0);
    s->endFrame = 0;
    s->spCost = 7;
    int animated = 0;
    s->onFrame = [&](int) { ++animated; };
    const int sp = Member(0).sp;
    b.DrawAction();  // Animate (0) returns 1 on the frame the action began
    EXPECT_EQ(b.actionStage, ACTION_STAGE_DAMAGE);
    EXPECT_EQ(Member(0).sp, sp - 7);
    EXPECT_EQ(b.targetFlag[0], 1);
    Frame();
    EXPECT_LT(e->hp, 5000);
    while (b.phase == BATTLE_ACTION) Frame();
    EXPECT_EQ(Member(0).sp, sp - 7);  // paid once
    EXPECT_EQ(animated, 1);
}
