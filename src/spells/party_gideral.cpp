// Gideral's spells 256-260: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterGideralSpells(SpellRegistry&) {}

}  // namespace party_spells
