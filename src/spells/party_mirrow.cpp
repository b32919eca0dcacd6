// Mirrow's spells 86-89: the arcana ring, the ice mist, the spark leaf and the earth ring,
// the scripts the enemy's forms play (182-185) drawn for the party.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_65_99.h"

using namespace anim;

namespace party_spells {

namespace {

// 86: six rings widen and turn over the target, ten frames apart.
class CSpell86 : public CSpell {
public:
    explicit CSpell86(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_SINGLE, 30, 200, 0, 50, 0, 100, 250, 140, 1,
                      ELEMENT_ARCANE, 4500};
        p.ailment[AILMENT_PARALYSIS] = 80;
        Setup(b, "アルカナリング", p);
        scripts::LoadTurningBladesParty(this);
    }
    int Animate(int f) override { return scripts::TurningBladesParty(this, f, TargetEnemy(this)); }
};

// 87: drops and spray falling over the whole screen under a blue dimming.
class CSpell87 : public CSpell {
public:
    explicit CSpell87(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_ALL, 65, 0, 200, 0, 50, 100, 225, 180, 1, ELEMENT_COLD, 2800};
        p.buff[BUFF_SPIRIT] = -25;
        Setup(b, "アイスミスト", p);
        scripts::LoadBlueRain(this);
    }
    int Animate(int f) override { return scripts::BlueRain(this, f, TargetEnemy(this)); }
};

// 88: two unseen emitters spiral out from the target, leaving sparks that glow, scatter and burst.
class CSpell88 : public CSpell {
public:
    explicit CSpell88(CBattle* b) {
        Setup(b, "スパークリーフ", {TARGET_OTHER_SIDE, SCOPE_SINGLE, 50, 300, 0, 50, 0, 100, 265, 140, 0,
                                  ELEMENT_NATURE, 2000});
        scripts::LoadSparkSpirals(this);
    }
    int Animate(int f) override { return scripts::SparkSpiralsParty(this, f, TargetEnemy(this)); }
};

// 89: counter-turning double rings swell from the screen centre, then three shock waves.
class CSpell89 : public CSpell {
public:
    explicit CSpell89(CBattle* b) {
        SpellParams p{TARGET_OTHER_SIDE, SCOPE_ALL, 55, 0, 200, 0, 50, 100, 225, 160, 1, ELEMENT_NATURE, 2800};
        p.buff[BUFF_DEFENCE] = -15;
        Setup(b, "アースリング", p);
        scripts::LoadSwellingRings(this);
    }
    int Animate(int f) override { return scripts::SwellingRings(this, f, TargetEnemy(this)); }
};

}  // namespace

void RegisterMirrowSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 86);
    REGISTER_SPELL(r, 87);
    REGISTER_SPELL(r, 88);
    REGISTER_SPELL(r, 89);
}

}  // namespace party_spells
