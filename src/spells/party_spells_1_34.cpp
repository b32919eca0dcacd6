// The spells of roster 0-6 (Vessa, Kelwin, Odrana, Ilvette, Bramwyn, Tuppa, Tibbane).
#include "spells/party_spells_1_34.h"

void RegisterPartySpells1to34(SpellRegistry& r) {
    party_spells::RegisterVessaSpells(r);
    party_spells::RegisterKelwinSpells(r);
    party_spells::RegisterOdranaSpells(r);
    party_spells::RegisterIlvetteSpells(r);
    party_spells::RegisterBramwynSpells(r);
    party_spells::RegisterTuppaSpells(r);
    party_spells::RegisterTibbaneSpells(r);
}
