// Registration of the spells of roster 13-19 (ids 66-99).
#include "spells/party_spells_66_99.h"

// Seven calls fill one registry, from Brakka's 66-69 to Gorrisk's 96-99.
void RegisterPartySpells66to99(SpellRegistry& r) {
    party_spells::RegisterBrakkaSpells(r);
    party_spells::RegisterZelisSpells(r);
    party_spells::RegisterZirrowSpells(r);
    party_spells::RegisterThaddraSpells(r);
    party_spells::RegisterMirrowSpells(r);
    party_spells::RegisterOrlithSpells(r);
    party_spells::RegisterGorriskSpells(r);
}
