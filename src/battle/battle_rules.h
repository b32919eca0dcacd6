// The battle's arithmetic: hit rolls, damage and healing, and the status rolls.
// Pure functions of their arguments; the random rolls are passed in, so every rule can
// be checked against a table of values.
#pragma once

namespace battle_rules {

// A double truncated toward zero and kept inside the int range.
int Trunc(double v);

// A hit when the roll (0..100) is below level + accuracy - evasion.
bool Hits(int roll, int level, int accuracy, int evasion);

// The parameters of an action that the damage rule reads.
struct DamageRule {
    int attackCoef = 0, magicCoef = 0;    // percent of the caster's attack and magic
    int defenceCoef = 0, spiritCoef = 0;  // percent of the target's defence and spirit
    int power = 0;                        // percent applied to the attack value
    int multiplier = 0;                   // percent applied to the difference
    int element = 0;                      // 0 none, 1-6 heat .. soul
};

// The caster's side of the damage rule: stats and their buffs in percent.
struct Caster {
    int attack = 0, magic = 0;
    int attackBuff = 0, magicBuff = 0;
};

// The target's side: stats, their buffs and the six element resistances in percent.
struct Target {
    int defence = 0, spirit = 0;
    int defenceBuff = 0, spiritBuff = 0;
    int elementResist[6] = {100, 100, 100, 100, 100, 100};
};

// The value before the falloff and the variance: attack value less defence value (never
// below 0 unless the attack value is negative, which heals), scaled by the multiplier and
// divided by the element resistance. A resistance below 1 counts as 1.
int BaseDamage(const DamageRule& rule, const Caster& caster, const Target& target);

// The all-targets falloff of slot k: one cut of 25 % times the number of marked slots
// counted so far, for each earlier slot j = 0..k-1.
int Falloff(int value, const int targetFlag[4], int k);

// The variance: roll 0..20 makes 90 % .. 110 %.
int Variance(int value, int roll);

// An ailment or a debuff meets its resistance: resisted when trunc(resist x factor) is at
// least the roll (0..100). Factor 3 for ailments and a member's debuffs, 3.33 for an
// enemy's debuffs.
bool AilmentResisted(int resist, int roll);
bool DebuffResisted(int resist, int roll, bool enemy);

// The potency that gets through an unresisted ailment (or debuff, with a negative value):
// potency - trunc(potency x f), f = (roll + 50) / 100 x resist x 0.02 in single precision,
// roll 0..50.
int ReducedPotency(int potency, int resist, int roll);

// Instant death is tried when the potency is above 0 and the resistance below 34; the
// threshold is then trunc(potency - potency x resist x 0.03) (0 when there is no try), and
// the unit dies when roll (0..99) + 1 is below it.
bool DeathTried(int potency, int resist);
int DeathThreshold(int potency, int resist);
bool DeathStrikes(int threshold, int roll);

// A buff after a raise (capped at +100) or after a lowering (not below -50).
int RaiseBuff(int buff, int change);
int LowerBuff(int buff, int change);

// The share of the EXP pool that a character outside the formation receives: 80 %, the
// factor being the single-precision 0.8.
int OutsideExpShare(int pool);

}  // namespace battle_rules
