// Gideral's spells 256-260: the heavy sword (the single cut his enemy form deals, 392,
// drawn on the enemy), the command that doubles the party's four main
// stats for the caster's whole TP, the earth-splitting cut, the arcane slash and the final
// sword.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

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

// ---------------------------------------------------------------------------
// 257: glows and motes burst from the centre. With TP left the caster raises the party's
// attack, defence, magic and spirit by 100; either way the TP is gone on the end frame.
class CSpell257 : public CSpell {
public:
    explicit CSpell257(CBattle* b) {
        Setup(b, "覇王の号令",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 188, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NONE});
        const CChara* caster = Caster(b);
        if (caster && caster->tp > 0) {
            hasStatusStage = 1;
            buff = Buffs{.attack = 100, .defence = 100, .magic = 100, .spirit = 100};
        }
        scripts::LoadRisingGlows(this);
    }
    int Animate(int f) override {
        const int done = scripts::RisingGlows(this, f, SCREEN_CENTRE);
        if (f == 120) {
            if (CChara* caster = Caster(battle)) caster->tp = 0;
        }
        return done;
    }
};

// ---------------------------------------------------------------------------
// 258: the ground splits in three layers of light and green embers leap from the rift.
class CSpell258 : public CSpell {
public:
    explicit CSpell258(CBattle* b) {
        Setup(b, "大地裂断",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 88, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 200, .element = ELEMENT_NATURE,
               .gaugeAfter = 3000});
        scripts::LoadRiftEmbers(this);
    }
    int Animate(int f) override { return scripts::RiftEmbers(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 259: fourteen bars sway across the centre, then eight arcane waves sweep the field from
// the left, shedding shards and sparks.
class CSpell259 : public CSpell {
public:
    explicit CSpell259(CBattle* b) {
        Setup(b, "アルカナスラッシュ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 88, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 250,
               .accuracy = 200, .element = ELEMENT_ARCANE, .gaugeAfter = 3000});
        scripts::LoadShootingStars(this);
    }
    int Animate(int f) override { return scripts::ShootingStars(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 260: a great seal turns under the field, fourteen columns sway, dark streaks rise over
// the whole width and flowers bloom, then everything goes white.
class CSpell260 : public CSpell {
public:
    explicit CSpell260(CBattle* b) {
        Setup(b, "終焉の剣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 132, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 300, .element = ELEMENT_NONE, .gaugeAfter = 2000});
        scripts::LoadPillarStorm(this);
    }
    int Animate(int f) override { return scripts::PillarStorm(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterGideralSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 256);
    REGISTER_SPELL(r, 257);
    REGISTER_SPELL(r, 258);
    REGISTER_SPELL(r, 259);
    REGISTER_SPELL(r, 260);
}

}  // namespace party_spells
