// Seruvel's spells 236-240: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterSeruvelSpells(SpellRegistry&) {}

}  // namespace party_spells
