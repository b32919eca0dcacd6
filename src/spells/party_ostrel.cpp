// Ostrel's spells 201-205: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterOstrelSpells(SpellRegistry&) {}

}  // namespace party_spells
