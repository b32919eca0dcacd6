// The status stage's effects on the battle's rows: ailments, cures, instant death and buffs
// against the target's resistances, with the marks the display shows.
#include "battle/resolution_fixture.h"

namespace {

// Helpers that set up one already-hit target for each trial; the tests read the ailment and buff
// marks to learn whether an effect took hold.
class StatusEffects : public BattleFixture {
protected:
    // An action by member 0 on target slot k of the aimed side, already hit.
    TestSpell* Aim(int targetSide, int k) {
        TestSpell* s = Start(SIDE_PARTY, 0, k);
        s->targetSide = targetSide;
        // All target flags are cleared first so that a slot aimed by an earlier Aim call is not
        // treated again; only targetHit[k] is set, and other hit flags are left as they were.
        for (int& f : b.targetFlag) f = 0;
        b.targetFlag[k] = 1;
        b.targetHit[k] = 1;
        return s;
    }
    // Marks are cleared before each trial because the tests count a mark of 1 or -1 as a landing,
    // and a mark left over from the last trial would be counted again.
    void ClearMarks() {
        for (auto& row : b.targetAilmentMark)
            for (int& m : row) m = 0;
        for (auto& row : b.targetBuffMark)
            for (int& m : row) m = 0;
    }
};

}  // namespace

TEST_F(StatusEffects, AilmentTakesHoldAgainstResistanceAtTheExpectedRate) {
    struct Case {
        int resist;
        int potency;
        int minLanded, maxLanded;  // the counter when it takes hold
        double rate;               // chance to take hold
    };
    // Rates are counted over 101 equally likely outcomes: with resist 0 and potency 100, 100 of
    // 101 take hold, with the counter at exactly 100; with resist 34, none do.
    const Case cases[] = {
        {0, 100, 100, 100, 100.0 / 101},
        {10, 100, 81, 91, 70.0 / 101},
        {20, 60, 0, 60, 40.0 / 101},
        {34, 100, 0, 0, 0.0},
    };
    AddEnemy(1);
    for (const Case& c : cases) {
        // The seed is reset for each case so that the 2000-trial count can be reproduced.
        SeedRandom(1234);
        b.enemy[1]->ailmentResist[AILMENT_PARALYSIS] = c.resist;
        const int trials = 2000;
        int landed = 0;
        Aim(TARGET_OTHER_SIDE, 1)->ailment[AILMENT_PARALYSIS] = c.potency;
        for (int t = 0; t < trials; ++t) {
            // The counter goes back to 0 before each trial so that every roll starts from no
            // ailment; a stronger existing counter would otherwise be kept.
            b.enemyAilment[1][AILMENT_PARALYSIS] = 0;
            ClearMarks();
            b.ApplyStatusEffects();
            const int counter = b.enemyAilment[1][AILMENT_PARALYSIS];
            const int mark = b.targetAilmentMark[1][AILMENT_PARALYSIS];
            if (mark == 1) {
                ++landed;
                EXPECT_GE(counter, c.minLanded);
                EXPECT_LE(counter, c.maxLanded);
            } else {
                EXPECT_EQ(mark, 0);
                EXPECT_EQ(counter, 0);
            }
        }
        // The case's spell is freed and the pointer cleared before the next case's Aim starts a
        // new one.
        delete b.spell;
        b.spell = nullptr;
        // For resist 10, the expected rate is 70/101, about 0.693, so roughly 1386 of 2000 trials,
        // give or take 80 under the 0.04 tolerance.
        EXPECT_NEAR(static_cast<double>(landed) / trials, c.rate, 0.04) << "resist " << c.resist;
    }
}

TEST_F(StatusEffects, AStrongerCounterStaysAndACureAlwaysWorks) {
    AddEnemy(0);
    CChara& m = Member(2);
    m.ailmentResist[AILMENT_POISON] = 0;
    b.partyAilment[2][AILMENT_POISON] = 120;
    Aim(TARGET_OWN_SIDE, 2)->ailment[AILMENT_POISON] = 80;
    int shown = 0;
    for (int t = 0; t < 50; ++t) {
        ClearMarks();
        b.ApplyStatusEffects();
        // A potency of 80 does not lower an existing counter of 120, yet the mark still shows that
        // the ailment took hold.
        EXPECT_EQ(b.partyAilment[2][AILMENT_POISON], 120);
        shown += b.targetAilmentMark[2][AILMENT_POISON];
    }
    EXPECT_GE(shown, 45);  // taken hold (and shown) unless the roll was 0
    delete b.spell;
    b.spell = nullptr;
    // A cure against an immune target, and on a counter that is already 0.
    m.ailmentResist[AILMENT_POISON] = 255;
    m.ailmentResist[AILMENT_SILENCE] = 255;
    TestSpell* s = Aim(TARGET_OWN_SIDE, 2);
    s->ailment[AILMENT_POISON] = -1;
    s->ailment[AILMENT_SILENCE] = -1;
    ClearMarks();
    b.ApplyStatusEffects();
    EXPECT_EQ(b.partyAilment[2][AILMENT_POISON], 0);
    EXPECT_EQ(b.targetAilmentMark[2][AILMENT_POISON], -1);
    EXPECT_EQ(b.partyAilment[2][AILMENT_SILENCE], 0);
    EXPECT_EQ(b.targetAilmentMark[2][AILMENT_SILENCE], -1);
    EXPECT_EQ(b.targetAilmentMark[2][AILMENT_PARALYSIS], 0);
}

TEST_F(StatusEffects, InstantDeathAgainstResistance) {
    struct Case {
        int resist, potency;
        double rate;
    };
    // Resistance 34 blocks death even at potency 100000; the other rates match the ailment rates
    // 100/101 and 70/101 to two places.
    const Case cases[] = {{0, 100, 0.99}, {10, 100, 0.69}, {34, 100000, 0.0}, {255, 100, 0.0}};
    AddEnemy(0);
    for (const Case& c : cases) {
        SeedRandom(99);
        Member(1).deathResist = c.resist;
        int deaths = 0;
        const int trials = 2000;
        Aim(TARGET_OWN_SIDE, 1)->deathChance = c.potency;
        for (int t = 0; t < trials; ++t) {
            b.partyAilment[1][AILMENT_DEATH] = 0;
            b.ApplyStatusEffects();
            // Adding the counter to the total counts deaths only if a death sets it to exactly 1.
            deaths += b.partyAilment[1][AILMENT_DEATH];
        }
        delete b.spell;
        b.spell = nullptr;
        EXPECT_NEAR(static_cast<double>(deaths) / trials, c.rate, 0.03) << "resist " << c.resist;
    }
    // Instant death leaves no mark.
    for (auto& row : b.targetAilmentMark)
        for (int m : row) EXPECT_EQ(m, 0);
}

TEST_F(StatusEffects, BuffsRiseFreelyAndDebuffsMeetTheResistance) {
    AddEnemy(3);
    // Raises: capped at +100, never resisted.
    b.enemy[3]->debuffResist = 255;
    b.enemyBuff[3][BUFF_MAGIC] = 90;
    TestSpell* s = Aim(TARGET_OTHER_SIDE, 3);
    s->buff[BUFF_MAGIC] = 30;
    s->buff[BUFF_ELEMENT + 2] = 10;
    b.ApplyStatusEffects();
    EXPECT_EQ(b.enemyBuff[3][BUFF_MAGIC], 100);
    EXPECT_EQ(b.targetBuffMark[3][BUFF_MAGIC], 1);
    EXPECT_EQ(b.enemyBuff[3][BUFF_ELEMENT + 2], 10);
    delete b.spell;
    b.spell = nullptr;

    // Lowerings: floored at -50; resistance 0 only resists on the roll 0.
    struct Case {
        bool enemy;
        int resist;
        double rate;  // chance to land
    };
    // The same resistance of 31 lands 7 of 101 times on a party member but never on an enemy.
    const Case cases[] = {
        {false, 0, 100.0 / 101}, {true, 0, 100.0 / 101}, {false, 31, 7.0 / 101},
        {true, 31, 0.0},         {false, 34, 0.0},
    };
    for (const Case& c : cases) {
        SeedRandom(5);
        const int side = c.enemy ? TARGET_OTHER_SIDE : TARGET_OWN_SIDE;
        const int k = c.enemy ? 3 : 0;
        // Writes through row reset the target's own buff value in the enemy or party table.
        int* row = c.enemy ? b.enemyBuff[k] : b.partyBuff[k];
        if (c.enemy) b.enemy[3]->debuffResist = c.resist;
        else Member(0).debuffResist = c.resist;
        int landed = 0;
        const int trials = 2000;
        Aim(side, k)->buff[BUFF_DEFENCE] = -40;
        for (int t = 0; t < trials; ++t) {
            // Starting from -30 and lowering by 40 gives -70, which is floored to -50 at
            // resistance 0; with resistance, a landed drop stays between -50 and -30.
            row[BUFF_DEFENCE] = -30;
            ClearMarks();
            b.ApplyStatusEffects();
            if (b.targetBuffMark[k][BUFF_DEFENCE] == -1) {
                ++landed;
                if (c.resist == 0) {
                    EXPECT_EQ(row[BUFF_DEFENCE], -50);
                }
                EXPECT_GE(row[BUFF_DEFENCE], -50);
                EXPECT_LT(row[BUFF_DEFENCE], -30);
            } else {
                EXPECT_EQ(row[BUFF_DEFENCE], -30);
            }
        }
        delete b.spell;
        b.spell = nullptr;
        EXPECT_NEAR(static_cast<double>(landed) / trials, c.rate, 0.03)
            << (c.enemy ? "enemy " : "member ") << c.resist;
    }
}

TEST_F(StatusEffects, OnlyHitTargetsThatStillStandAreTreated) {
    AddEnemy(0);
    AddEnemy(1);
    // Slot 0 is aimed but missed, slot 1 is hit but gone, and slot 2 is hit but not aimed; none of
    // the three may receive the attack buff.
    TestSpell* s = Start(SIDE_PARTY, 0, 0);
    s->buff[BUFF_ATTACK] = 20;
    b.targetFlag[0] = 1;
    b.targetHit[0] = 0;  // missed
    b.targetFlag[1] = 1;
    b.targetHit[1] = 1;
    // The enemy pointer is freed and nulled, so ApplyStatusEffects must skip a null slot rather
    // than read it.
    delete b.enemy[1];   // fell in the damage stage
    b.enemy[1] = nullptr;
    b.targetFlag[2] = 0;
    b.targetHit[2] = 1;  // a hit left over from an earlier action, not aimed at
    b.ApplyStatusEffects();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b.enemyBuff[k][BUFF_ATTACK], 0) << k;
        EXPECT_EQ(b.targetBuffMark[k][BUFF_ATTACK], 0) << k;
    }
}
