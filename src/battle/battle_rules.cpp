/*
 * Battle arithmetic with no state of its own; the caller passes every random roll in, so each
 * function gives the same result for the same arguments. BaseDamage builds a value from the
 * caster's and target's buffed stats, then the action's power, multiplier and element. Falloff and
 * Variance then reshape that value. Every double goes through Trunc, so results saturate at the
 * int range instead of overflowing.
 */
#include "battle/battle_rules.h"

#include <climits>
#include <cmath>

namespace battle_rules {

// NaN becomes 0 and out-of-range values stick to INT_MAX or INT_MIN, so a cast never meets a value
// it cannot hold.
int Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}

bool Hits(int roll, int level, int accuracy, int evasion) {
    // Summed in long long so extreme level, accuracy or evasion cannot wrap.
    const long long sum = static_cast<long long>(level) + accuracy - evasion;
    return roll < sum;
}

namespace {

// trunc(trunc(stat x coef / 100) x (1 + buff / 100))
int Share(int stat, int coef, int buff) {
    const int base = Trunc(static_cast<double>(stat) * coef / 100.0);
    return Trunc(base * (1.0 + buff / 100.0));
}

}  // namespace

int BaseDamage(const DamageRule& rule, const Caster& caster, const Target& target) {
    int a = Trunc(static_cast<double>(Share(caster.attack, rule.attackCoef, caster.attackBuff)) +
                  Share(caster.magic, rule.magicCoef, caster.magicBuff));
    const int d = Trunc(static_cast<double>(Share(target.defence, rule.defenceCoef,
                                                  target.defenceBuff)) +
                        Share(target.spirit, rule.spiritCoef, target.spiritBuff));
    a = Trunc(static_cast<double>(a) * rule.power / 100.0);
    // Defence never turns damage into healing; a healing value is enlarged by it.
    int v = (a < 0 || d < a) ? Trunc(static_cast<double>(a) - d) : 0;
    v = Trunc(static_cast<double>(v) * rule.multiplier / 100.0);
    if (rule.element >= 1 && rule.element <= 6) {
        int resist = target.elementResist[rule.element - 1];
        if (resist < 1) resist = 1;  // a resistance of 0 would divide by zero
        // A resistance of 50 doubles damage (100 becomes 200), and 200 halves it.
        v = Trunc(v / (resist / 100.0));
    }
    return v;
}

// Each earlier slot cuts the value again by a quarter per target counted so far. With all four
// flagged and k = 2, 100 becomes 75, then 38.
int Falloff(int value, const int targetFlag[4], int k) {
    int n = 0;
    for (int j = 0; j < k && j < 4; ++j) {
        if (targetFlag[j] == 1) ++n;
        value = Trunc(value - Trunc(static_cast<double>(value) * n * 0.25));
    }
    return value;
}

int Variance(int value, int roll) {
    // A roll of 5 on 200 gives 95 % of it, 190.
    return Trunc(static_cast<double>(roll + 90) * value / 100.0);
}

bool AilmentResisted(int resist, int roll) { return Trunc(resist * 3.0) >= roll; }

bool DebuffResisted(int resist, int roll, bool enemy) {
    return Trunc(resist * (enemy ? 3.33 : 3.0)) >= roll;
}

int ReducedPotency(int potency, int resist, int roll) {
    const double t = static_cast<double>(resist) * static_cast<double>(0.02f);
    const float f = static_cast<float>((roll + 50) / 100.0 * t);
    return Trunc(static_cast<double>(potency) - Trunc(static_cast<double>(potency) * f));
}

bool DeathTried(int potency, int resist) { return potency > 0 && resist < 34; }

int DeathThreshold(int potency, int resist) {
    if (!DeathTried(potency, resist)) return 0;
    const double cut = static_cast<double>(potency) * resist * static_cast<double>(0.03f);
    return Trunc(potency - cut);
}

bool DeathStrikes(int threshold, int roll) { return roll + 1 < threshold; }

int RaiseBuff(int buff, int change) {
    const long long v = static_cast<long long>(buff) + change;
    // Only the top is capped, at 100; LowerBuff only floors, at -50.
    return v > 100 ? 100 : static_cast<int>(v);
}

int LowerBuff(int buff, int change) {
    const long long v = static_cast<long long>(buff) + change;
    return v < -50 ? -50 : static_cast<int>(v);
}

int OutsideExpShare(int pool) {
    // A pool of 1000 gives 800.
    return Trunc(static_cast<double>(pool) * static_cast<double>(0.8f));
}

}  // namespace battle_rules
