// Ormelda's spells 251-255: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterOrmeldaSpells(SpellRegistry&) {}

}  // namespace party_spells
