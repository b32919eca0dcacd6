// Registration of the spells of roster 20-31 (ids 201-260).
#include "spells/party_spells_201_260.h"

// Defined at global scope and reaching each character's function by its qualified name. All twelve
// register into the same registry, in id order from 201-205 up to 256-260.
void RegisterPartySpells201to260(SpellRegistry& r) {
    party_spells::RegisterOstrelSpells(r);
    party_spells::RegisterCallixSpells(r);
    party_spells::RegisterBertravaSpells(r);
    party_spells::RegisterDruskSpells(r);
    party_spells::RegisterSelvaneSpells(r);
    party_spells::RegisterIsoletSpells(r);
    party_spells::RegisterTamskSpells(r);
    party_spells::RegisterSeruvelSpells(r);
    party_spells::RegisterBolviSpells(r);
    party_spells::RegisterNessaretSpells(r);
    party_spells::RegisterOrmeldaSpells(r);
    party_spells::RegisterGideralSpells(r);
}
