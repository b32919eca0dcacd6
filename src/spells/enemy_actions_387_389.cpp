// Enemy actions 387-389, Isolet's three strikes on the party: a rainbow volley of arrows on
// one member, a vortex of lights over the whole field, and crossing blades under a red sky.
// Each is the script of one of her own spells (226-228) drawn against the party.
#include "spells/anchored_scripts.h"
#include "spells/spell_factory.h"

using namespace anim;

namespace {

// 387: stars circle above the target member while seven arrows rise and crash down on it.
class CSpell387 : public CSpell {
public:
    explicit CSpell387(CBattle* b) {
        Setup(b, "虹色の矢",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadRainbowVolley(this);
    }
    int Animate(int f) override { return scripts::RainbowVolley(this, f, TargetPanel(this)); }
};

// 388: counter-turning rings of lights and spiralling sparks; arcane damage to everyone.
class CSpell388 : public CSpell {
public:
    explicit CSpell388(CBattle* b) {
        Setup(b, "時の渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 180, .accuracy = 9999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 1000});
        scripts::LoadLightVortex(this);
    }
    int Animate(int f) override { return scripts::LightVortex(this, f, SCREEN_CENTRE); }
};

// 389: the field turns red, two blades cross and flames burst; her gauge starts again from 0.
class CSpell389 : public CSpell {
public:
    explicit CSpell389(CBattle* b) {
        Setup(b, "煉獄の剣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 225, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 0});
        scripts::LoadCrossingBlades(this);
    }
    int Animate(int f) override { return scripts::CrossingBlades(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterEnemyActions387to389(SpellRegistry& r) {
    REGISTER_SPELL(r, 387);
    REGISTER_SPELL(r, 388);
    REGISTER_SPELL(r, 389);
}
