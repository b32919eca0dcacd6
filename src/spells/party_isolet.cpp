// Isolet's spells 226-228: the blood edge, the time shift and the hell blaze, the scripts
// her enemy form plays against the party (387-389) drawn on the enemies. Each has its price
// on its last frame: the edge costs her HP, the other two slow the rest of the front row.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

enum { ISOLET = 25 };

// The front gauges other than the caster's own are halved (the time shift) or emptied (the
// hell blaze); empty slots are written too.
void SlowTheOtherFrontGauges(const CSpell* s, bool halve) {
    for (int slot = 0; slot < FRONT_SLOTS; ++slot) {
        if (slot == s->battle->actingSlot) continue;
        int& gauge = s->battle->partyGauge[slot];
        gauge = halve ? gauge / 2 : 0;
    }
}

// 226: the rainbow volley on one enemy; the blow costs Isolet HP, never her last one.
class CSpell226 : public CSpell {
public:
    explicit CSpell226(CBattle* b) {
        Setup(b, "ブラッドエッジ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 66, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 225, .accuracy = 125, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        scripts::LoadRainbowVolley(this);
    }
    int Animate(int f) override {
        const int end = scripts::RainbowVolleyParty(this, f, TargetEnemy(this));
        if (end) Recoil();
        return end;
    }

private:
    // Four tenths of her attack less half her defence (not below 0), four tenths of that
    // again, each step truncated; she keeps at least 1 HP.
    void Recoil() const {
        CChara* isolet = battle->party ? battle->party->chara[ISOLET] : nullptr;
        if (!isolet) return;
        int d = isolet->attack / 10 * 4 - isolet->defence / 2;
        if (d < 0) d = 0;
        isolet->hp -= d / 10 * 4;
        if (isolet->hp < 1) isolet->hp = 1;
    }
};

// 227: the vortex of lights; the other front members' gauges are halved.
class CSpell227 : public CSpell {
public:
    explicit CSpell227(CBattle* b) {
        Setup(b, "タイムシフト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 100, .attackCoef = 200,
               .magicCoef = 200, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 180, .element = ELEMENT_ARCANE, .gaugeAfter = 5000});
        scripts::LoadLightVortex(this);
    }
    int Animate(int f) override {
        const int end = scripts::LightVortex(this, f, SCREEN_CENTRE);
        if (end) SlowTheOtherFrontGauges(this, true);
        return end;
    }
};

// 228: the crossing blades under a red sky; the other front members' gauges are emptied.
class CSpell228 : public CSpell {
public:
    explicit CSpell228(CBattle* b) {
        Setup(b, "ヘルブレイズ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 166, .attackCoef = 300,
               .magicCoef = 300, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 200, .element = ELEMENT_HEAT, .gaugeAfter = 5000});
        scripts::LoadCrossingBlades(this);
    }
    int Animate(int f) override {
        const int end = scripts::CrossingBlades(this, f, SCREEN_CENTRE);
        if (end) SlowTheOtherFrontGauges(this, false);
        return end;
    }
};

}  // namespace

void RegisterIsoletSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 226);
    REGISTER_SPELL(r, 227);
    REGISTER_SPELL(r, 228);
}

}  // namespace party_spells
