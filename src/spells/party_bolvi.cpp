// Bolvi's spells 241-245: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterBolviSpells(SpellRegistry&) {}

}  // namespace party_spells
