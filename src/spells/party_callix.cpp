// Callix's spells 206-210: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterCallixSpells(SpellRegistry&) {}

}  // namespace party_spells
