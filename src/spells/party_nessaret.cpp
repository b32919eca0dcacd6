// Nessaret's spells 246-249 (250 has no spell): the death touch and the death wave, which
// also push the enemies' active gauges back, the soul burst and the soul requiem.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// The gauge push on the end frame: 2500 in a random battle, 1000 in an event battle,
// never below 0. A slot outside the table is left alone.
void PushGauge(CBattle* b, int slot) {
    if (!In(slot, 0, ENEMY_SLOTS - 1)) return;
    int& gauge = b->enemyGauge[slot];
    gauge -= b->encounterGroup == ENCOUNTER_RANDOM ? 2500 : 1000;
    if (gauge < 0) gauge = 0;
}

// ---------------------------------------------------------------------------
// 246: moths scatter from the target and fly back, as enemy action 329 draws them about a
// member; the target's gauge is pushed back.
class CSpell246 : public CSpell {
public:
    explicit CSpell246(CBattle* b) {
        Setup(b, "デスタッチ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 64, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 3800, .deathChance = 75});
        scripts::LoadScatteringMoths(this);
    }
    int Animate(int f) override {
        const int done = scripts::ScatteringMoths(this, f, TargetEnemy(this));
        if (done) PushGauge(battle, Target(this));
        return done;
    }
};

// ---------------------------------------------------------------------------
// 247: a band of light on the left throws ten spears across the field (enemy action 330's
// script with its own cadence).
class CSpell247 : public CSpell {
public:
    explicit CSpell247(CBattle* b) {
        Setup(b, "ソウルバースト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 64, .magicCoef = 300,
               .spiritCoef = 50, .power = 100, .multiplier = 125, .accuracy = 125, .element = ELEMENT_SOUL,
               .gaugeAfter = 3000});
        scripts::LoadSoulSpears(this);
    }
    int Animate(int f) override { return scripts::SoulSpearsParty(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 248: rings of moths turn about the centre and two bursts fly out (enemy action 331's
// script); every enemy gauge is pushed back.
class CSpell248 : public CSpell {
public:
    explicit CSpell248(CBattle* b) {
        Setup(b, "デスウェーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 96, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 1000, .deathChance = 66});
        scripts::LoadMothRings(this);
    }
    int Animate(int f) override {
        const int done = scripts::MothRings(this, f, SCREEN_CENTRE);
        if (done)
            for (int slot = 0; slot < ENEMY_SLOTS; ++slot) PushGauge(battle, slot);  // empty slots too
        return done;
    }
};

// ---------------------------------------------------------------------------
// 249: walls of light, embers, a spinning cross and a vortex of orbs (enemy action 332's
// script).
class CSpell249 : public CSpell {
public:
    explicit CSpell249(CBattle* b) {
        Setup(b, "ソウルレクイエム",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 188, .magicCoef = 300,
               .spiritCoef = 50, .power = 100, .multiplier = 300, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .deathChance = 100});
        scripts::LoadSoulGate(this);
    }
    int Animate(int f) override { return scripts::SoulGate(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterNessaretSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 246);
    REGISTER_SPELL(r, 247);
    REGISTER_SPELL(r, 248);
    REGISTER_SPELL(r, 249);
}

}  // namespace party_spells
