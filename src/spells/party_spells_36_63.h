// The spells of roster 7-12 (ids 36-63): what their files share.
//
// Each character's spells live in a file of their own (party_praxel.cpp ... party_nimbet.cpp)
// with one registration function; RegisterPartySpells36to63 calls all six.
#pragma once

#include "spells/party_spells_1_34.h"

namespace party_spells {

void RegisterPraxelSpells(SpellRegistry& r);    // 36-39
void RegisterHavelleSpells(SpellRegistry& r);   // 41-44
void RegisterPirraSpells(SpellRegistry& r);     // 46-49 (50 is written but never offered)
void RegisterQuillaneSpells(SpellRegistry& r);  // 51-54
void RegisterDovessaSpells(SpellRegistry& r);   // 56-58
void RegisterNimbetSpells(SpellRegistry& r);    // 61-63

// Pirra's unlisted fifth spell: the class exists, but no list and no factory entry offers it.
CSpell* MakeUnlistedSpell50(CBattle* b);

// Every negative buff of each occupied front slot back to 0, through the battle's raise
// (spell 58's cleansing, on its end frame). Reserve slots and the enemies are untouched.
void ClearFrontDebuffs(CSpell* s);

}  // namespace party_spells
