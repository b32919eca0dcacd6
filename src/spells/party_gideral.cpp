// Gideral's spells 256-260: the heavy sword (the single cut his enemy form deals, 392,
// drawn on the enemy), then the other four, still to be written.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 256: nine slashes, bursts and sparks on one enemy.
class CSpell256 : public CSpell {
public:
    explicit CSpell256(CBattle* b) {
        Setup(b, "剛剣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 52, .attackCoef = 200,
               .defenceCoef = 25, .power = 100, .multiplier = 175, .accuracy = 125, .element = ELEMENT_NONE,
               .gaugeAfter = 4800});
        scripts::LoadSingleCut(this);
    }
    int Animate(int f) override { return scripts::SingleCut(this, f, TargetEnemy(this)); }
};

}  // namespace

void RegisterGideralSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 256);
}

}  // namespace party_spells
