// Seruvel's spells 236-240: the magic storm, the prayer of haste, the flame wave, the
// breath of nature and the soul judgement, the scripts the enemies' forms play (308-312)
// drawn for the party. The prayer hurries its target and the breath cleanses its caster
// on their last frames.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 236: streams of rainbow bolts from a seal at the top of the screen, with falling embers.
class CSpell236 : public CSpell {
public:
    explicit CSpell236(CBattle* b) {
        Setup(b, "マジックストーム",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 64, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 200, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadRainbowBolts(this);
    }
    int Animate(int f) override { return scripts::RainbowBolts(this, f, SCREEN_CENTRE); }
};

// 237: stars burst from the chosen member's panel; the member's gauge is filled past the
// acting mark, so it acts next, and the battle adds +25 to its six stats.
class CSpell237 : public CSpell {
public:
    explicit CSpell237(CBattle* b) {
        Setup(b, "加速の祈り",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 132, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 25, .defence = 25, .magic = 25, .spirit = 25, .agility = 25, .evasion = 25}});
        scripts::LoadStarBurst(this);
    }
    int Animate(int f) override {
        const int done = scripts::StarBurst(this, f, TargetPanel(this));
        // A caster who chose herself ends at her gauge after acting, which the battle sets later.
        if (done && In(Target(this), 0, FRONT_SLOTS - 1)) battle->partyGauge[Target(this)] = 11000;
        return done;
    }
};

// 238: two rings of flames at the top of the screen and shots from both upper corners.
class CSpell238 : public CSpell {
public:
    explicit CSpell238(CBattle* b) {
        Setup(b, "フレイムウェーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 64, .magicCoef = 250,
               .power = 100, .multiplier = 100, .accuracy = 150, .element = ELEMENT_HEAT, .gaugeAfter = 4000});
        scripts::LoadFlameRing(this);
    }
    int Animate(int f) override { return scripts::FlameRing(this, f, SCREEN_CENTRE); }
};

// 239: a wreath of petals and four whirls of sparks; then the caster is cleansed: no
// poison, paralysis or silence, and no lowered stat (raised ones and the elements stay).
class CSpell239 : public CSpell {
public:
    explicit CSpell239(CBattle* b) {
        Setup(b, "ネイチャーブレス",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 64, .magicCoef = 125,
               .power = 100, .multiplier = 250, .accuracy = 160, .element = ELEMENT_NATURE, .gaugeAfter = 4000});
        scripts::LoadPetalStorm(this);
    }
    int Animate(int f) override {
        const int done = scripts::PetalStorm(this, f, SCREEN_CENTRE);
        const int caster = battle->actingSlot;
        if (done && In(caster, 0, FRONT_SLOTS - 1)) {
            for (int k : {AILMENT_POISON, AILMENT_PARALYSIS, AILMENT_SILENCE}) battle->partyAilment[caster][k] = 0;
            LiftDebuffs(battle->partyBuff[caster]);
        }
        return done;
    }
};

// 240: seven orbs fire rings of bullets under a rain of coloured shots; the caster's gauge
// is left empty.
class CSpell240 : public CSpell {
public:
    explicit CSpell240(CBattle* b) {
        Setup(b, "ソウルジャッジメント",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 158, .magicCoef = 250,
               .power = 100, .multiplier = 250, .accuracy = 200, .element = ELEMENT_SOUL});
        scripts::LoadRainbowBarrage(this);
    }
    int Animate(int f) override { return scripts::RainbowBarrage(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterSeruvelSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 236);
    REGISTER_SPELL(r, 237);
    REGISTER_SPELL(r, 238);
    REGISTER_SPELL(r, 239);
    REGISTER_SPELL(r, 240);
}

}  // namespace party_spells
