// The spells of roster 0-6 (Vessa, Kelwin, Odrana, Ilvette, Bramwyn, Tuppa, Tibbane).
#include "spells/party_spells_1_34.h"

namespace party_spells {

// Level 30 at 10 a level: base 300, times 30 / 50.0 + 1 = 1.6, gives 480.
int VenomPoison(int level, int perLevel) {
    const int base = level * perLevel;
    // Dividing by 50.0 keeps the fraction; integer division would leave the factor at 1 below
    // level 50.
    return static_cast<int>(static_cast<double>(base) * (level / 50.0 + 1.0));
}

int CasterPoison(const CBattle* b, int perLevel) {
    const CChara* c = Caster(b);
    // Caster also returns null for a missing battle or party, or a slot or chara index out of
    // range; each case counts as level 1.
    return VenomPoison(c ? c->level : 1, perLevel);
}

}  // namespace party_spells

// Seven calls fill the same registry, one character at a time in roster order.
void RegisterPartySpells1to34(SpellRegistry& r) {
    party_spells::RegisterVessaSpells(r);
    party_spells::RegisterKelwinSpells(r);
    party_spells::RegisterOdranaSpells(r);
    party_spells::RegisterIlvetteSpells(r);
    party_spells::RegisterBramwynSpells(r);
    party_spells::RegisterTuppaSpells(r);
    party_spells::RegisterTibbaneSpells(r);
}
