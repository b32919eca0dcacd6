// Bertrava's spells 211-215: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterBertravaSpells(SpellRegistry&) {}

}  // namespace party_spells
