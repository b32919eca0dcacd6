// The spells of roster 20-31 (ids 201-260): one file per character, each with its own
// registration function; RegisterPartySpells201to260 calls all twelve. The ids 220, 225,
// 229, 230, 235 and 250 have no spell.
#pragma once

#include "spells/party_spells_1_34.h"

namespace party_spells {

void RegisterOstrelSpells(SpellRegistry& r);    // 201-205
void RegisterCallixSpells(SpellRegistry& r);    // 206-210
void RegisterBertravaSpells(SpellRegistry& r);  // 211-215
void RegisterDruskSpells(SpellRegistry& r);     // 216-219
void RegisterSelvaneSpells(SpellRegistry& r);   // 221-224
void RegisterIsoletSpells(SpellRegistry& r);    // 226-228
void RegisterTamskSpells(SpellRegistry& r);     // 231-234
void RegisterSeruvelSpells(SpellRegistry& r);   // 236-240
void RegisterBolviSpells(SpellRegistry& r);     // 241-245
void RegisterNessaretSpells(SpellRegistry& r);  // 246-249
void RegisterOrmeldaSpells(SpellRegistry& r);   // 251-255
void RegisterGideralSpells(SpellRegistry& r);   // 256-260

}  // namespace party_spells
