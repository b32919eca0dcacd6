// The three stages of an action: payment, targets and hit rolls, damage and healing, the
// removal of the fallen with their rewards, the victory and defeat tests, and the status
// stage; also the turns that end without an action and actors that vanish mid-action.
#include <algorithm>
#include <climits>
#include <string>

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
    // Every one of the 101 hit rolls (0..100) once: a target is hit when the roll is below
    // the actor's level + the accuracy - the target's evasion, so a sum s hits on s of the
    // rolls, never on fewer than 0 or more than 101. The evasion buff enters no rule.
    struct Case {
        int actorSide;
        int level, accuracy, evasion, evasionBuff;
        int hits;  // of the 101 rolls
    };
    const Case cases[] = {
        {SIDE_PARTY, 10, 100, 9, 0, 101},    // sum 101: always
        {SIDE_PARTY, 10, 100, 10, 0, 100},   // sum 100: missed on roll 100
        {SIDE_PARTY, 10, 100, 11, 0, 99},    // sum 99: missed on rolls 99 and 100
        {SIDE_PARTY, 10, 50, 10, 0, 50},     // sum 50
        {SIDE_PARTY, 10, 50, 10, 100, 50},   // a raised evasion changes nothing
        {SIDE_PARTY, 10, 100, 109, 0, 1},    // sum 1: roll 0 only
        {SIDE_PARTY, 10, 100, 110, 0, 0},    // sum 0: never
        {SIDE_PARTY, 10, 100, 200, 0, 0},    // sum -90
        {SIDE_ENEMY, 10, 100, 10, 0, 100},   // an enemy rolls alike
        {SIDE_ENEMY, 30, 40, 0, -50, 70},    // a lowered evasion changes nothing
    };
    const std::vector<unsigned> seeds = SeedsForEveryRoll(100);
    TestEnemy* e = AddEnemy(0);
    for (const Case& c : cases) {
        const bool party = c.actorSide == SIDE_PARTY;
        int hits = 0;
        for (unsigned seed : seeds) {
            TestSpell* s = Start(c.actorSide, 0, 0);
            s->accuracy = c.accuracy;
            (party ? e->level : Member(0).level) = 1;  // the target's level enters no rule
            (party ? Member(0).level : e->level) = c.level;
            (party ? e->evasion : Member(0).evasion) = c.evasion;
            for (int* row : {b.enemyBuff[0], b.partyBuff[0]}) row[BUFF_EVASION] = 0;
            (party ? b.enemyBuff[0] : b.partyBuff[0])[BUFF_EVASION] = c.evasionBuff;
            SeedRandom(seed);
            b.ResolveAction();  // frame 0: payment, targets and the hit roll
            hits += b.targetHit[0];
            delete b.spell;
            b.spell = nullptr;
            for (int& f : b.targetFlag) f = 0;
        }
        EXPECT_EQ(hits, c.hits) << "case " << (&c - cases);
    }
}

TEST_F(ActionStages, EachBuffScalesOnlyItsOwnShareOfTheDamage) {
    // Actor attack 1000 and magic 2600, target defence 400 and spirit 1200; a pure attack
    // (attack 100 %, defence 100 %) and a pure spell (magic 100 %, spirit 100 %), power and
    // multiplier 100, no element. A share is trunc(trunc(stat x coef / 100) x (1 + buff /
    // 100)), the value attack value - defence value, then 90 % to 110 % of it. So the attack
    // against a target whose defence buff is +50: 1000 - trunc(400 x 1.5) = 400, shown as
    // 360 to 440. No two windows touch, so a buff on a share not its own shows.
    struct Case {
        const char* what;
        bool spell;
        int attackBuff, magicBuff;     // the actor's row
        int defenceBuff, spiritBuff;   // the target's row
        int lo, hi;                    // the least and the most of the 21 variance rolls
    };
    const Case cases[] = {
        {"attack, no buff", false, 0, 0, 0, 0, 540, 660},                 // 1000 - 400 = 600
        {"attack, actor's attack +50", false, 50, 0, 0, 0, 990, 1210},    // 1500 - 400
        {"attack, actor's magic +50", false, 0, 50, 0, 0, 540, 660},      // 0 x 1.5 adds 0
        {"attack, target's defence +50", false, 0, 0, 50, 0, 360, 440},   // 1000 - 600
        {"attack, target's spirit +50", false, 0, 0, 0, 50, 540, 660},
        {"spell, no buff", true, 0, 0, 0, 0, 1260, 1540},                 // 2600 - 1200 = 1400
        {"spell, actor's attack +50", true, 50, 0, 0, 0, 1260, 1540},
        {"spell, actor's magic +50", true, 0, 50, 0, 0, 2430, 2970},      // 3900 - 1200
        {"spell, target's defence +50", true, 0, 0, 50, 0, 1260, 1540},
        {"spell, target's spirit +50", true, 0, 0, 0, 50, 720, 880},      // 2600 - 1800
    };
    const std::vector<unsigned> seeds = SeedsForEveryRoll(20);
    AddEnemy(2);
    AddEnemy(3);
    // A member strikes enemy slot 2, then enemy slot 3 strikes front slot 0.
    struct Pairing {
        int actorSide, actorSlot, targetSlot;
    };
    for (const Pairing& p : {Pairing{SIDE_PARTY, 1, 2}, Pairing{SIDE_ENEMY, 3, 0}}) {
        const bool party = p.actorSide == SIDE_PARTY;
        int* actorBuff = party ? b.partyBuff[p.actorSlot] : b.enemyBuff[p.actorSlot];
        int* targetBuff = party ? b.enemyBuff[p.targetSlot] : b.partyBuff[p.targetSlot];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(party ? "member strikes: " : "enemy strikes: ") + c.what);
            int lo = INT_MAX, hi = INT_MIN;
            for (unsigned seed : seeds) {
                for (int k = 0; k < 4; ++k)
                    for (int j = 0; j < BUFF_COUNT; ++j) b.partyBuff[k][j] = b.enemyBuff[k][j] = 0;
                actorBuff[BUFF_ATTACK] = c.attackBuff;
                actorBuff[BUFF_MAGIC] = c.magicBuff;
                targetBuff[BUFF_DEFENCE] = c.defenceBuff;
                targetBuff[BUFF_SPIRIT] = c.spiritBuff;
                auto setActor = [](auto& u) {
                    u.attack = 1000;
                    u.magic = 2600;
                };
                auto setTarget = [](auto& u) {
                    u.defence = 400;
                    u.spirit = 1200;
                    u.hp = u.maxHp = 100000;
                };
                if (party) {
                    setActor(Member(p.actorSlot));
                    setTarget(*b.enemy[p.targetSlot]);
                } else {
                    setActor(*b.enemy[p.actorSlot]);
                    setTarget(Member(p.targetSlot));
                }
                const int& hp = party ? b.enemy[p.targetSlot]->hp : Member(p.targetSlot).hp;

                TestSpell* s = Start(p.actorSide, p.actorSlot, p.targetSlot);
                s->attackCoef = c.spell ? 0 : 100;
                s->defenceCoef = c.spell ? 0 : 100;
                s->magicCoef = c.spell ? 100 : 0;
                s->spiritCoef = c.spell ? 100 : 0;
                b.DrawAction();
                while (b.actionStage == ACTION_STAGE_ANIMATION) Frame();
                SeedRandom(seed);  // the damage stage's one roll: the variance
                while (b.phase == BATTLE_ACTION) b.ResolveAction();  // its numbers need not be drawn
                const int damage = 100000 - hp;
                lo = std::min(lo, damage);
                hi = std::max(hi, damage);
            }
            EXPECT_EQ(lo, c.lo);
            EXPECT_EQ(hi, c.hi);
        }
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
