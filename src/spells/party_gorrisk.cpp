// Gorrisk's spells 96-99: the icicle fall, the gaia ray, the iron wall and the buster
// cannon, the scripts the enemy's forms play (187-190) drawn for the party.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_65_99.h"

using namespace anim;

namespace party_spells {

namespace {

// 96: stretched columns and two kinds of spray falling over the whole screen.
class CSpell96 : public CSpell {
public:
    explicit CSpell96(CBattle* b) {
        Setup(b, "アイシクルフォール", {TARGET_OTHER_SIDE, SCOPE_ALL, 48, 100, 0, 50, 0, 100, 450, 180, 0,
                                      ELEMENT_COLD, 4000});
        scripts::LoadColdDownpour(this);
    }
    int Animate(int f) override { return scripts::ColdDownpour(this, f, TargetEnemy(this)); }
};

// 97: a growing core at the screen centre sends out four rings of rays.
class CSpell97 : public CSpell {
public:
    explicit CSpell97(CBattle* b) {
        Setup(b, "ガイアレイ", {TARGET_OTHER_SIDE, SCOPE_ALL, 50, 200, 0, 50, 0, 100, 200, 180, 0,
                              ELEMENT_NATURE, 3600});
        scripts::LoadDartRings(this);
    }
    int Animate(int f) override { return scripts::DartRings(this, f, TargetEnemy(this)); }
};

// 98: two counter-turning glows on the caster's panel, then a white fade.
class CSpell98 : public CSpell {
public:
    explicit CSpell98(CBattle* b) {
        SpellParams p{TARGET_OWN_SIDE, SCOPE_SELF, 64, 0, 0, 0, 0, 0, 0, 9999, 1, ELEMENT_NATURE, 3600};
        p.buff[BUFF_DEFENCE] = 35;
        p.buff[BUFF_SPIRIT] = 35;
        p.buff[BUFF_AGILITY] = 30;
        p.buff[BUFF_EVASION] = 66;
        Setup(b, "鉄壁", p);
        scripts::LoadGuardGlowParty(this);
    }
    int Animate(int f) override { return scripts::GuardGlow(this, f, TargetPanel(this)); }
};

// 99: four rings lock onto the target, a charge and a beam, then the impact; the caster's
// gauge is left at 0.
class CSpell99 : public CSpell {
public:
    explicit CSpell99(CBattle* b) {
        Setup(b, "バスターキャノン", {TARGET_OTHER_SIDE, SCOPE_SINGLE, 88, 500, 0, 50, 0, 100, 125, 110, 0,
                                    ELEMENT_HEAT, 0});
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
