// Selvane's spells 221-224: the swooping head, the twin spirals, the coloured streaks and
// the bursting balls, the scripts the enemy's forms play (340-343) drawn for the party.
// Her fifth entry holds no spell (225).
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 221: a head with its tail swoops down from the target enemy and climbs away.
class CSpell221 : public CSpell {
public:
    explicit CSpell221(CBattle* b) {
        Setup(b, "ファイアボール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 60, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 125, .element = ELEMENT_HEAT,
               .gaugeAfter = 4000});
        scripts::LoadSwoopingHead(this);
    }
    int Animate(int f) override { return scripts::SwoopingHead(this, f, TargetEnemy(this)); }
};

// 222: two spirals of bursts from the screen centre; lowers attack and magic.
class CSpell222 : public CSpell {
public:
    explicit CSpell222(CBattle* b) {
        Setup(b, "ウィンドカッター",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 135,
               .spiritCoef = 50, .power = 100, .multiplier = 250, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 3000, .buff = Buffs{.attack = -12, .magic = -12}});
        scripts::LoadTwinBurstSpirals(this);
    }
    int Animate(int f) override { return scripts::TwinBurstSpirals(this, f, SCREEN_CENTRE); }
};

// 223: five coloured comets cross the screen.
class CSpell223 : public CSpell {
public:
    explicit CSpell223(CBattle* b) {
        Setup(b, "マジックミサイル",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 60, .magicCoef = 125,
               .spiritCoef = 50, .power = 100, .multiplier = 350, .accuracy = 135, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadColourStreaks(this);
    }
    int Animate(int f) override { return scripts::ColourStreaks(this, f, SCREEN_CENTRE); }
};

// 224: five balls of light fly out and burst.
class CSpell224 : public CSpell {
public:
    explicit CSpell224(CBattle* b) {
        Setup(b, "インフェルノ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 118, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 275, .accuracy = 160, .element = ELEMENT_HEAT,
               .gaugeAfter = 500});
        scripts::LoadBurstingBalls(this);
    }
    int Animate(int f) override { return scripts::BurstingBalls(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterSelvaneSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 221);
    REGISTER_SPELL(r, 222);
    REGISTER_SPELL(r, 223);
    REGISTER_SPELL(r, 224);
}

}  // namespace party_spells
