// The battle's arithmetic: hit rolls, damage and healing, falloff, variance and the status
// rolls against resistances.
#include <gtest/gtest.h>

#include <climits>

#include "battle/battle_rules.h"

using namespace battle_rules;

namespace {

// One row of the damage table: the action's rule, the caster, the target's defence, spirit and
// their buffs, and the value BaseDamage must return, with `what` naming the row when it fails.
struct DamageCase {
    const char* what;
    DamageRule rule;
    Caster caster;
    int defence, spirit, defenceBuff, spiritBuff;
    int resist;  // resistance of the action's element (heat)
    int want;
};

// Builds the target with every element resistance at the neutral 100 except slot 0, which takes
// the row's resistance; rows with element 1 expect that resistance to count and rows with element
// 0 or 9 expect it ignored, so only element 1 reads this slot.
Target MakeTarget(const DamageCase& c) {
    Target t;
    t.defence = c.defence;
    t.spirit = c.spirit;
    t.defenceBuff = c.defenceBuff;
    t.spiritBuff = c.spiritBuff;
    for (int& r : t.elementResist) r = 100;
    t.elementResist[0] = c.resist;
    return t;
}

// attackCoef, magicCoef, defenceCoef, spiritCoef, power, multiplier, element
DamageRule Rule(int atk, int mag, int def, int spi, int power, int mult, int element = 0) {
    DamageRule r;
    r.attackCoef = atk;
    r.magicCoef = mag;
    r.defenceCoef = def;
    r.spiritCoef = spi;
    r.power = power;
    r.multiplier = mult;
    r.element = element;
    return r;
}

Caster MakeCaster(int attack, int magic, int attackBuff = 0, int magicBuff = 0) {
    Caster c;
    c.attack = attack;
    c.magic = magic;
    c.attackBuff = attackBuff;
    c.magicBuff = magicBuff;
    return c;
}

}  // namespace

// Worked rows: plain attack gives 100 x 100% - 40 x 50% = 80; the multiplier row gives (100 - 50)
// x 250% = 125; an attack buff of +20 turns 250 into 300; resistance 200 turns 101 into 50 and
// resistance 0 turns 7 into 700, as if it were 1; each 33% share of 10 truncates to 3, giving 6;
// the last row must stop at INT_MAX rather than wrap.
TEST(BattleRules, DamageTable) {
    const DamageCase cases[] = {
        {"plain attack", Rule(100, 0, 50, 0, 100, 100), MakeCaster(100, 0), 40, 0, 0, 0, 100, 80},
        {"attack and magic shares", Rule(50, 150, 0, 0, 100, 100), MakeCaster(99, 41), 0, 0, 0, 0,
         100, 49 + 61},
        {"defence and spirit shares", Rule(100, 0, 50, 50, 100, 100), MakeCaster(200, 0), 41, 61,
         0, 0, 100, 200 - 20 - 30},
        {"power scales the attack value only", Rule(100, 0, 100, 0, 150, 100), MakeCaster(100, 0),
         50, 0, 0, 0, 100, 150 - 50},
        {"multiplier scales the difference", Rule(100, 0, 100, 0, 100, 250), MakeCaster(100, 0), 50,
         0, 0, 0, 100, 125},
        {"attack buff +20", Rule(100, 0, 0, 0, 100, 100), MakeCaster(250, 0, 20), 0, 0, 0, 0, 100,
         300},
        {"magic buff -50", Rule(0, 100, 0, 0, 100, 100), MakeCaster(0, 101, 0, -50), 0, 0, 0, 0,
         100, 50},
        {"defence buff +100", Rule(100, 0, 100, 0, 100, 100), MakeCaster(100, 0), 30, 0, 100, 0,
         100, 40},
        {"spirit buff -50", Rule(100, 0, 0, 100, 100, 100), MakeCaster(100, 0), 0, 40, 0, -50, 100,
         80},
        {"defence equal to attack gives 0", Rule(100, 0, 100, 0, 100, 100), MakeCaster(60, 0), 60,
         0, 0, 0, 100, 0},
        {"defence above attack gives 0", Rule(100, 0, 100, 0, 100, 100), MakeCaster(60, 0), 90, 0,
         0, 0, 100, 0},
        {"negative coefficient heals", Rule(0, -66, 0, 0, 100, 100), MakeCaster(0, 100), 0, 0, 0, 0,
         100, -66},
        {"defence enlarges healing", Rule(0, -100, 0, 100, 100, 100), MakeCaster(0, 50), 0, 20, 0,
         0, 100, -70},
        {"resistance 200 halves", Rule(100, 0, 0, 0, 100, 100, 1), MakeCaster(101, 0), 0, 0, 0, 0,
         200, 50},
        {"resistance 50 doubles", Rule(100, 0, 0, 0, 100, 100, 1), MakeCaster(101, 0), 0, 0, 0, 0,
         50, 202},
        {"resistance 100 is neutral", Rule(100, 0, 0, 0, 100, 100, 1), MakeCaster(101, 0), 0, 0, 0,
         0, 100, 101},
        {"healing against resistance 50", Rule(-100, 0, 0, 0, 100, 100, 1), MakeCaster(30, 0), 0, 0,
         0, 0, 50, -60},
        {"resistance 0 counts as 1", Rule(100, 0, 0, 0, 100, 100, 1), MakeCaster(7, 0), 0, 0, 0, 0,
         0, 700},
        {"negative resistance counts as 1", Rule(100, 0, 0, 0, 100, 100, 1), MakeCaster(7, 0), 0, 0,
         0, 0, -40, 700},
        {"no element ignores the resistance", Rule(100, 0, 0, 0, 100, 100, 0), MakeCaster(7, 0), 0,
         0, 0, 0, 0, 7},
        {"element out of range ignores it", Rule(100, 0, 0, 0, 100, 100, 9), MakeCaster(7, 0), 0, 0,
         0, 0, 0, 7},
        {"truncation of each share", Rule(33, 33, 0, 0, 100, 100), MakeCaster(10, 10), 0, 0, 0, 0,
         100, 6},
        {"huge values stay in range", Rule(100, 0, 0, 0, 100, 9999999, 1), MakeCaster(INT_MAX, 0),
         0, 0, 0, 0, 1, INT_MAX},
    };
    // Each row builds a fresh target, so no row's resistance leaks into the next.
    for (const DamageCase& c : cases)
        EXPECT_EQ(BaseDamage(c.rule, c.caster, MakeTarget(c)), c.want) << c.what;
}

TEST(BattleRules, FalloffBySlot) {
    struct Case {
        int flag[4];
        int k;
        int value;
        int want;
    };
    const Case cases[] = {
        // all four marked: factors 1, 0.75, 0.375, 0.09375
        {{1, 1, 1, 1}, 0, 3200, 3200},
        {{1, 1, 1, 1}, 1, 3200, 2400},
        {{1, 1, 1, 1}, 2, 3200, 1200},
        {{1, 1, 1, 1}, 3, 3200, 300},
        // slots 0, 2, 3 with slot 1 empty: 1, 0.75 x 0.75, 0.75 x 0.75 x 0.5
        {{1, 0, 1, 1}, 0, 3200, 3200},
        {{1, 0, 1, 1}, 2, 3200, 1800},
        {{1, 0, 1, 1}, 3, 3200, 900},
        // nothing marked before: no cut
        {{0, 0, 0, 1}, 3, 3200, 3200},
        // healing is cut the same way, toward zero
        {{1, 1, 0, 0}, 1, -101, -76},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Falloff(c.value, c.flag, c.k), c.want) << "slot " << c.k << " value " << c.value;
}

// Rolls 0..20 map to 90%..110% in 1% steps, truncated: 9 at roll 0 gives 8.1, so 8, and 537 spans
// 483 (483.3) to 590 (590.7) over every roll.
TEST(BattleRules, VarianceBounds) {
    EXPECT_EQ(Variance(1000, 0), 900);
    EXPECT_EQ(Variance(1000, 10), 1000);
    EXPECT_EQ(Variance(1000, 20), 1100);
    EXPECT_EQ(Variance(-1000, 20), -1100);
    EXPECT_EQ(Variance(9, 0), 8);
    EXPECT_EQ(Variance(0, 20), 0);
    for (int roll = 0; roll <= 20; ++roll) {
        const int v = Variance(537, roll);
        EXPECT_GE(v, 483);
        EXPECT_LE(v, 590);
    }
}

// Every row fits a sum of level + accuracy - evasion, with a roll hitting when it lies below the
// sum: 10 + 50 - 10 = 50 hits 50 of the 101 rolls; the INT_MAX row checks that an overflowing sum
// still hits every roll.
TEST(BattleRules, HitRollBounds) {
    struct Case {
        int level, accuracy, evasion;
        int hits;  // rolls 0..100 that hit
    };
    const Case cases[] = {
        {10, 100, 9, 101},        // sum 101: always
        {10, 100, 110, 0},        // sum 0: never
        {10, 50, 10, 50},         // sum 50: 50 of 101
        {1, 0, 5, 0},             // negative sum
        {1, 9999999, 300, 101},   // the always-hitting accuracy
        {INT_MAX, INT_MAX, 0, 101},
    };
    for (const Case& c : cases) {
        int hits = 0;
        // Hits is counted across all 101 rolls, so the expected count is a hit rate out of 101.
        for (int roll = 0; roll <= 100; ++roll) hits += Hits(roll, c.level, c.accuracy, c.evasion);
        EXPECT_EQ(hits, c.hits) << c.level << " " << c.accuracy << " " << c.evasion;
    }
}

// Every row fits a resisted range of 0..3 x resistance: 10 resists rolls 0..30, and 34 gives 102,
// which covers every roll up to 100.
TEST(BattleRules, AilmentRollsAgainstResistance) {
    // Resistance 0: only the roll 0 resists; the potency gets through whole.
    EXPECT_TRUE(AilmentResisted(0, 0));
    EXPECT_FALSE(AilmentResisted(0, 1));
    for (int roll = 0; roll <= 50; ++roll) EXPECT_EQ(ReducedPotency(100, 0, roll), 100);
    // Resistance 10: resisted on 0..30, otherwise 81 to 91.
    for (int roll = 0; roll <= 100; ++roll) EXPECT_EQ(AilmentResisted(10, roll), roll <= 30) << roll;
    EXPECT_EQ(ReducedPotency(100, 10, 0), 91);
    EXPECT_EQ(ReducedPotency(100, 10, 50), 81);
    for (int roll = 0; roll <= 50; ++roll) {
        EXPECT_GE(ReducedPotency(100, 10, roll), 81);
        EXPECT_LE(ReducedPotency(100, 10, roll), 91);
    }
    // 34 and more resists every roll.
    for (int roll = 0; roll <= 100; ++roll) EXPECT_TRUE(AilmentResisted(34, roll));
    // 33 x 3 = 99, so roll 100 alone still gets through.
    EXPECT_FALSE(AilmentResisted(33, 100));
}

// Members and enemies share the rolls 0..100 but scale the resistance differently, so the same
// value resists every roll for one and not for the other.
TEST(BattleRules, DebuffRollsDifferForMembersAndEnemies) {
    // trunc(31 x 3.33) = 103: an enemy with 31 resists every debuff; a member needs 34.
    for (int roll = 0; roll <= 100; ++roll) EXPECT_TRUE(DebuffResisted(31, roll, true));
    // A member with 31 resists at most up to 93 by the x 3 scale, so roll 100 is not resisted.
    EXPECT_FALSE(DebuffResisted(31, 100, false));
    EXPECT_FALSE(DebuffResisted(33, 100, false));
    EXPECT_TRUE(DebuffResisted(34, 100, false));
    // A reduced lowering stays between the change and 0.
    for (int roll = 0; roll <= 50; ++roll) {
        const int h = ReducedPotency(-40, 20, roll);
        EXPECT_LE(h, 0);
        EXPECT_GE(h, -40);
    }
    EXPECT_EQ(ReducedPotency(-40, 0, 25), -40);
}

// Every threshold here fits potency - 3 x resistance (100 - 30 = 70), falling to 0 at resistance
// 34 whatever the potency; a potency of 0 or below is not tried at all.
TEST(BattleRules, InstantDeath) {
    EXPECT_EQ(DeathThreshold(100, 0), 100);
    EXPECT_EQ(DeathThreshold(100, 10), 70);
    EXPECT_FALSE(DeathTried(100, 34));
    EXPECT_EQ(DeathThreshold(999, 34), 0);
    EXPECT_FALSE(DeathTried(0, 0));
    EXPECT_FALSE(DeathTried(-5, 0));
    EXPECT_TRUE(DeathTried(1, 33));
    struct Case {
        int potency, resist, kills;  // rolls 0..99 that kill
    };
    // Every row fits a kill on rolls 0..threshold - 2: threshold 100 kills on 99 of the rolls
    // 0..99, threshold 2 on one, and threshold 1, including 100 against resistance 33, on none.
    const Case cases[] = {{100, 0, 99}, {100, 10, 69}, {100, 33, 0}, {1, 0, 0}, {2, 0, 1}};
    for (const Case& c : cases) {
        int kills = 0;
        for (int roll = 0; roll <= 99; ++roll)
            kills += DeathStrikes(DeathThreshold(c.potency, c.resist), roll);
        EXPECT_EQ(kills, c.kills) << c.potency << " vs " << c.resist;
    }
}

// Raising stops at 100 and lowering at -50, so -30 - 40 gives -50; each limit applies only in its
// own direction, and an INT_MAX raise must saturate rather than overflow.
TEST(BattleRules, BuffLimits) {
    EXPECT_EQ(RaiseBuff(90, 30), 100);
    EXPECT_EQ(RaiseBuff(-50, 30), -20);
    EXPECT_EQ(LowerBuff(-30, -40), -50);
    EXPECT_EQ(LowerBuff(100, -40), 60);
    EXPECT_EQ(RaiseBuff(100, INT_MAX), 100);
}

TEST(BattleRules, OutsideExpShare) {
    // Each pair is pool and share at 80% truncated: 103 x 0.8 = 82.4 gives 82, 1 gives 0 and
    // 15999999 gives 12799999.
    const int cases[][2] = {{103, 82}, {0, 0}, {1, 0}, {5, 4}, {15999999, 12799999}};
    for (const auto& c : cases) EXPECT_EQ(OutsideExpShare(c[0]), c[1]) << c[0];
    // Below 16,000,000 the single-precision factor gives the integer part of pool x 4 / 5.
    for (int pool = 0; pool < 16000000; pool += 9973)
        EXPECT_EQ(OutsideExpShare(pool), static_cast<int>(static_cast<long long>(pool) * 4 / 5));
}
