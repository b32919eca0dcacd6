// Mirrow's spells 86-89: the arcana ring, the ice mist, the spark leaf and the earth ring,
// the scripts the enemy's forms play (182-185) drawn for the party.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_66_99.h"

using namespace anim;

namespace party_spells {

namespace {

// 86: six rings widen and turn over the target, ten frames apart.
class CSpell86 : public CSpell {
public:
    explicit CSpell86(CBattle* b) {
        Setup(b, "アルカナリング",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 30, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 140, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4500, .ailment = Ailments{.paralysis = 80}});
        scripts::LoadTurningBladesParty(this);
    }
    int Animate(int f) override { return scripts::TurningBladesParty(this, f, TargetEnemy(this)); }
};

// 87: drops and spray falling over the whole screen under a blue dimming.
class CSpell87 : public CSpell {
public:
    explicit CSpell87(CBattle* b) {
        Setup(b, "アイスミスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 65, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 225, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_COLD, .gaugeAfter = 2800, .buff = Buffs{.spirit = -25}});
        scripts::LoadBlueRain(this);
    }
    int Animate(int f) override { return scripts::BlueRain(this, f, SCREEN_CENTRE); }
};

// 88: two unseen emitters spiral out from the target, leaving sparks that glow, scatter and burst.
class CSpell88 : public CSpell {
public:
    explicit CSpell88(CBattle* b) {
        Setup(b, "スパークリーフ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 50, .attackCoef = 300,
               .defenceCoef = 50, .power = 100, .multiplier = 265, .accuracy = 140, .element = ELEMENT_NATURE,
               .gaugeAfter = 2000});
        scripts::LoadSparkSpirals(this);
    }
    int Animate(int f) override { return scripts::SparkSpiralsParty(this, f, TargetEnemy(this)); }
};

// 89: counter-turning double rings swell from the screen centre, then three shock waves.
class CSpell89 : public CSpell {
public:
    explicit CSpell89(CBattle* b) {
        Setup(b, "アースリング",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 55, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 225, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 2800, .buff = Buffs{.defence = -15}});
        scripts::LoadSwellingRings(this);
    }
    int Animate(int f) override { return scripts::SwellingRings(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterMirrowSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 86);
    REGISTER_SPELL(r, 87);
    REGISTER_SPELL(r, 88);
    REGISTER_SPELL(r, 89);
}

}  // namespace party_spells
