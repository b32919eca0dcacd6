// Enemy actions 392 and 393, Gideral's blows that wear the party out: a single cut on one
// member (the script of his own spell 256) and a storm of pillars and glyphs over a turning
// disc. Each takes 1 TP from the members it strikes on its last frame, never below 0.
#include "party/chara.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// The member in front slot 0-3 loses 1 TP and stays at 0 or more; an empty or
// out-of-range slot is left alone.
void TireFrontMember(const CSpell* s, int slot) {
    if (!In(slot, 0, FRONT_SLOTS - 1)) return;
    const int member = s->battle->party->formation[slot];
    if (!In(member, 0, CHARA_COUNT - 1)) return;
    CChara* c = s->battle->party->chara[member];
    if (c && c->tp > 0) --c->tp;
}

// 392: nine slashes, bursts and sparks on the target member's panel.
class CSpell392 : public CSpell {
public:
    explicit CSpell392(CBattle* b) {
        Setup(b, "斬鉄",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadSingleCut(this);
    }
    int Animate(int f) override {
        const int end = scripts::SingleCut(this, f, TargetPanel(this));
        if (end) TireFrontMember(this, Target(this));
        return end;
    }
};

// 393: a turning disc, a ring of lights, inverted pillars rising over the field and glyphs
// blooming across it; every front member loses 1 TP.
class CSpell393 : public CSpell {
public:
    explicit CSpell393(CBattle* b) {
        Setup(b, "覇王絶刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 70, .magicCoef = 70,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 135, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2500});
        scripts::LoadPillarStorm(this);
    }
    int Animate(int f) override {
        const int end = scripts::PillarStorm(this, f, SCREEN_CENTRE);
        if (end)
            for (int slot = 0; slot < FRONT_SLOTS; ++slot) TireFrontMember(this, slot);  // reserves keep theirs
        return end;
    }
};

}  // namespace

void RegisterEnemyActions392to393(SpellRegistry& r) {
    REGISTER_SPELL(r, 392);
    REGISTER_SPELL(r, 393);
}
