// The spells of roster 7-12 (Praxel, Havelle, Pirra, Quillane, Dovessa, Nimbet).
#include "spells/party_spells_36_63.h"

#include "battle/battle_rules.h"

namespace party_spells {

// A null spell or one without a battle does nothing. Otherwise each entry below zero is raised
// through RaiseBuff by its own size (-25 by 25); zero and positive entries are skipped.
void ClearFrontDebuffs(CSpell* s) {
    if (!s || !s->battle) return;
    for (int slot = 0; slot < 4; ++slot) {
        if (!anim::FrontFilled(s, slot)) continue;
        for (int& b : s->battle->partyBuff[slot])
            if (b < 0) b = battle_rules::RaiseBuff(b, -b);
    }
}

}  // namespace party_spells

// Six calls into one registry, covering ids 36-63 in roster order.
void RegisterPartySpells36to63(SpellRegistry& r) {
    party_spells::RegisterPraxelSpells(r);
    party_spells::RegisterHavelleSpells(r);
    party_spells::RegisterPirraSpells(r);
    party_spells::RegisterQuillaneSpells(r);
    party_spells::RegisterDovessaSpells(r);
    party_spells::RegisterNimbetSpells(r);
}
