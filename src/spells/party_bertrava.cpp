// Bertrava's spells 211-215: the orbit volleys, the tidal veil, the sealing orbs, the
// healing rain and the holy rings, the scripts of the enemy's 313-317 drawn for the party.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 211: ten lights circle the target enemy on a widening orbit, shooting red and blue beams.
class CSpell211 : public CSpell {
public:
    explicit CSpell211(CBattle* b) {
        Setup(b, "オービットレイ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 40, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 132, .element = ELEMENT_NONE,
               .gaugeAfter = 4000});
        scripts::LoadOrbitVolleys(this);
    }
    int Animate(int f) override { return scripts::OrbitVolleysParty(this, f, TargetEnemy(this)); }
};

// 212: two great waves sweep across a blue veil while drops swirl; lowers the enemies' attack.
class CSpell212 : public CSpell {
public:
    explicit CSpell212(CBattle* b) {
        Setup(b, "タイダルヴェール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_COLD, .gaugeAfter = 3000, .buff = Buffs{.attack = -18}});
        scripts::LoadIcyVeil(this);
    }
    int Animate(int f) override { return scripts::IcyVeil(this, f, SCREEN_CENTRE); }
};

// 213: fourteen lights swing across a glowing disc and four discs widen; lowers the
// enemies' magic.
class CSpell213 : public CSpell {
public:
    explicit CSpell213(CBattle* b) {
        Setup(b, "シールオーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3000, .buff = Buffs{.magic = -18}});
        scripts::LoadSweepingOrbs(this);
    }
    int Animate(int f) override { return scripts::SweepingOrbs(this, f, SCREEN_CENTRE); }
};

// The member in front slot `slot` gains half its maximum HP on top of what it has, with no
// cap; a member already above the maximum gains nothing, and an empty slot is left alone.
void HealHalf(const CSpell* s, int slot) {
    if (!FrontFilled(s, slot)) return;
    const int k = s->battle->party->formation[slot];
    CChara* c = k >= 0 && k < CHARA_COUNT ? s->battle->party->chara[k] : nullptr;
    if (c && c->hp <= c->maxHp) c->hp += c->maxHp / 2;
}

// 214: light rains onto the chosen member's panel; on the end frame the member heals by
// half of its maximum HP, which may carry it above the maximum until the next rest.
class CSpell214 : public CSpell {
public:
    explicit CSpell214(CBattle* b) {
        Setup(b, "ヒールレイン",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 88, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2500});
        scripts::LoadHealingRain(this);
    }
    int Animate(int f) override {
        const int done = scripts::HealingRain(this, f, TargetPanel(this));
        if (done) HealHalf(this, Target(this));
        return done;
    }
};

// 215: rings turn both ways at the centre under seals and rays, then a white flash; the
// caster's gauge is left at 0.
class CSpell215 : public CSpell {
public:
    explicit CSpell215(CBattle* b) {
        Setup(b, "ホーリーリング",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 138, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 300, .accuracy = 200, .element = ELEMENT_SOUL});
        scripts::LoadRingStack(this);
    }
    int Animate(int f) override { return scripts::RingStack(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterBertravaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 211);
    REGISTER_SPELL(r, 212);
    REGISTER_SPELL(r, 213);
    REGISTER_SPELL(r, 214);
    REGISTER_SPELL(r, 215);
}

}  // namespace party_spells
