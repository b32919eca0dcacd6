// Tamsk's spells 231-234: not written yet; the registration stands empty until they are.
#include "spells/party_spells_201_260.h"

namespace party_spells {

void RegisterTamskSpells(SpellRegistry&) {}

}  // namespace party_spells
