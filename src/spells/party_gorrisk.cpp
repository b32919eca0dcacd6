// Gorrisk's spells 96-99: the icicle fall, the gaia ray, the iron wall and the buster
// cannon, the scripts the enemy's forms play (187-190) drawn for the party.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_66_99.h"

using namespace anim;

namespace party_spells {

namespace {

// 96: stretched columns and two kinds of spray falling over the whole screen.
class CSpell96 : public CSpell {
public:
    explicit CSpell96(CBattle* b) {
        Setup(b, "アイシクルフォール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 450, .accuracy = 180, .element = ELEMENT_COLD,
               .gaugeAfter = 4000});
        scripts::LoadColdDownpour(this);
    }
    int Animate(int f) override { return scripts::ColdDownpour(this, f, SCREEN_CENTRE); }
};

// 97: a growing core at the screen centre sends out four rings of rays.
class CSpell97 : public CSpell {
public:
    explicit CSpell97(CBattle* b) {
        Setup(b, "ガイアレイ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 50, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 180, .element = ELEMENT_NATURE,
               .gaugeAfter = 3600});
        scripts::LoadDartRings(this);
    }
    int Animate(int f) override { return scripts::DartRings(this, f, SCREEN_CENTRE); }
};

// 98: two counter-turning glows on the caster's panel, then a white fade.
class CSpell98 : public CSpell {
public:
    explicit CSpell98(CBattle* b) {
        Setup(b, "鉄壁",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 64, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NATURE, .gaugeAfter = 3600,
               .buff = Buffs{.defence = 35, .spirit = 35, .agility = 30, .evasion = 66}});
        scripts::LoadGuardGlowParty(this);
    }
    int Animate(int f) override { return scripts::GuardGlow(this, f, TargetPanel(this)); }
};

// 99: four rings lock onto the target, a charge and a beam, then the impact; the caster's
// gauge is left at 0.
class CSpell99 : public CSpell {
public:
    explicit CSpell99(CBattle* b) {
        Setup(b, "バスターキャノン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 88, .attackCoef = 500,
               .defenceCoef = 50, .power = 100, .multiplier = 125, .accuracy = 110, .element = ELEMENT_HEAT});
        scripts::LoadLockOnShot(this);
    }
    int Animate(int f) override { return scripts::LockOnShot(this, f, TargetEnemy(this)); }
};

}  // namespace

void RegisterGorriskSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 96);
    REGISTER_SPELL(r, 97);
    REGISTER_SPELL(r, 98);
    REGISTER_SPELL(r, 99);
}

}  // namespace party_spells
