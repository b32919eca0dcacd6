// Drusk's spells 216-219: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterDruskSpells(SpellRegistry&) {}

}  // namespace party_spells
