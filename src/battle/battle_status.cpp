// The status stage's effects: ailments, instant death and buffs against the target's
// resistances, with the marks that the action display turns into texts.
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "battle/battle_units.h"
#include "platform/kit.h"
#include "spells/spell.h"

using namespace battle_units;

// Each target that is both marked (targetFlag 1) and hit (targetHit 1) takes the spell's effects
// in a fixed order: three ailments, one instant-death try, then the buffs. A random number is
// drawn only where a potency is non-zero and the earlier check passed, so the count of draws
// depends on the spell and on the rolls.
void CBattle::ApplyStatusEffects() {
    if (!spell) return;
    const CSpell& s = *spell;
    const int side = AimedSide(*this);
    for (int i = 0; i < 4; ++i) {
        if (targetFlag[i] != 1 || targetHit[i] != 1) continue;
        int* ailment = AilmentRow(*this, side, i);
        int* buff = BuffRow(*this, side, i);
        int* ailmentMark = targetAilmentMark[i];
        int* buffMark = targetBuffMark[i];
        // A target that fell in the damage stage has left its slot and is skipped.
        WithUnit(*this, side, i, [&](auto& t) {
            for (int j = 0; j < 3; ++j) {
                const int d = s.ailment[j];
                if (d > 0) {
                    const int r = t.ailmentResist[j];
                    // The resistance roll comes first; with resist 10 the bound is trunc(10 x 3) =
                    // 30, so rolls 0..30 resist and 31..100 let the ailment through to the second
                    // roll.
                    if (battle_rules::AilmentResisted(r, RandomUpTo(100))) continue;
                    const int h = battle_rules::ReducedPotency(d, r, RandomUpTo(50));
                    if (ailment[j] < h) ailment[j] = h;  // a stronger counter stays
                    ailmentMark[j] = 1;
                } else if (d < 0) {
                    // A negative potency cures the ailment outright, with no resistance roll.
                    ailment[j] = 0;
                    ailmentMark[j] = -1;
                }
            }

            if (battle_rules::DeathTried(s.deathChance, t.deathResist)) {
                const int threshold = battle_rules::DeathThreshold(s.deathChance, t.deathResist);
                if (battle_rules::DeathStrikes(threshold, RandomUpTo(99))) ailment[AILMENT_DEATH] = 1;
            }

            for (int j = 0; j < BUFF_COUNT; ++j) {
                const int e = s.buff[j];
                // Raises are never resisted; only a lowering meets the debuff resistance, whose
                // factor depends on whether the enemy side is the one hit.
                if (e > 0) {
                    buff[j] = battle_rules::RaiseBuff(buff[j], e);
                    buffMark[j] = 1;
                } else if (e < 0) {
                    const int r = t.debuffResist;
                    if (battle_rules::DebuffResisted(r, RandomUpTo(100), side == SIDE_ENEMY))
                        continue;
                    const int h = battle_rules::ReducedPotency(e, r, RandomUpTo(50));
                    buff[j] = battle_rules::LowerBuff(buff[j], h);
                    buffMark[j] = -1;
                }
            }
        });
    }
}
