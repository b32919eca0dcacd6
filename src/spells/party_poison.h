// The poison of the party spells whose potency follows the caster's level.
#pragma once

#include "spells/party_spells_36_63.h"

namespace party_spells {

// 45 × level, times (level / 50 + 1) in doubles, truncated: 45 at level 1, 540 at 10,
// 4500 at 50 and 13275 at 99. The spell reads it once, when it is built.
inline int PartyPoisonPotency(int level) { return VenomPoison(level, 45); }

}  // namespace party_spells
