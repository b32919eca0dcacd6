// Selvane's spells 221-224: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterSelvaneSpells(SpellRegistry&) {}

}  // namespace party_spells
