// Enemy action 373: the summoner of the deep calls one of its demons into slot 1, or into
// slot 2 when slot 1 is taken.
#include "spells/spell_factory.h"
#include "spells/summons.h"

class CSpell373 : public CSpellSummon {
public:
    explicit CSpell373(CBattle* b)
        : CSpellSummon(b, "魔界召喚", 999999, 20,
                       {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
                        "img/Spell_Spell25_Graph1.png"}) {}

protected:
    void Summon() override {
        if (battle->enemy[1]) {
            battle->SummonEnemy(2, 162, {490, 200});
        } else {
            battle->SummonEnemy(1, 162, {150, 200});
        }
    }
};

void RegisterEnemyAction373(SpellRegistry& r) { REGISTER_SPELL(r, 373); }
