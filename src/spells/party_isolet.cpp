// Isolet's spells 226-228: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterIsoletSpells(SpellRegistry&) {}

}  // namespace party_spells
