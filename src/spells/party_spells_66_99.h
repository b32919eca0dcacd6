// The spells of roster 13-19 (ids 66-99): one file per character, each with its own
// registration function; RegisterPartySpells66to99 calls all seven.
#pragma once

#include "spells/party_spells_1_34.h"

namespace party_spells {

void RegisterBrakkaSpells(SpellRegistry& r);   // 66-69
void RegisterZelisSpells(SpellRegistry& r);    // 71-74
void RegisterZirrowSpells(SpellRegistry& r);   // 76-79
void RegisterThaddraSpells(SpellRegistry& r);  // 81-84
void RegisterMirrowSpells(SpellRegistry& r);   // 86-89
void RegisterOrlithSpells(SpellRegistry& r);   // 91-94
void RegisterGorriskSpells(SpellRegistry& r);  // 96-99

}  // namespace party_spells
