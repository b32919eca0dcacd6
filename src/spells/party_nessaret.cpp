// Nessaret's spells 246-249: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterNessaretSpells(SpellRegistry&) {}

}  // namespace party_spells
