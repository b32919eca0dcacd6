// Dovessa's spells 56-58: twin lights, the arcane rain and the cleansing rings. All three
// are the scripts the enemies' 134-136 share with them.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_36_63.h"

using namespace anim;

namespace party_spells {

namespace {

// 56: two turning lights above and below the target enemy, then three bursts on it.
class CSpell56 : public CSpell {
public:
    explicit CSpell56(CBattle* b) {
        Setup(b, "ツインライト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 32, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 265, .accuracy = 140, .element = ELEMENT_ARCANE,
               .gaugeAfter = 4000});
        scripts::LoadTwinLights(this);
    }
    int Animate(int f) override { return scripts::TwinLights(this, f, TargetEnemy(this)); }
};

// 57: eleven flares over the field, then a flare breaks at the upper middle.
class CSpell57 : public CSpell {
public:
    explicit CSpell57(CBattle* b) {
        Setup(b, "アルカナレイン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 40, .magicCoef = 200,
               .power = 100, .multiplier = 100, .accuracy = 150, .element = ELEMENT_ARCANE,
               .gaugeAfter = 3800});
        scripts::LoadFlareStorm(this);
    }
    int Animate(int f) override { return scripts::FlareStormParty(this, f, scripts::FieldCentre(this)); }
};

// 58: rings breathe at the upper middle; on the last frame every front member's lowered
// buffs are lifted back to 0, before the healing of the damage stage.
class CSpell58 : public CSpell {
public:
    explicit CSpell58(CBattle* b) {
        Setup(b, "リフレッシュ",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 36, .magicCoef = -25,
               .power = 100, .multiplier = 100, .accuracy = 9999, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadBreathingRings(this);
    }
    int Animate(int f) override {
        const int done = scripts::BreathingRings(this, f, scripts::FieldCentre(this));
        if (done) ClearFrontDebuffs(this);
        return done;
    }
};

}  // namespace

void RegisterDovessaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 56);
    REGISTER_SPELL(r, 57);
    REGISTER_SPELL(r, 58);
}

}  // namespace party_spells
