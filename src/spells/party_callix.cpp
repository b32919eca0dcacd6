// Callix's spells 206-210: the crimson veil, the hexagram stars, the shattering veils and
// the poison mist (the scripts of the enemy's 192-195), and the overdrive on the caster's
// own panel.
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 206: a red glow and widening rings under a red veil; lowers the enemies' spirit.
class CSpell206 : public CSpell {
public:
    explicit CSpell206(CBattle* b) {
        Setup(b, "クリムゾンヴェール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 56, .magicCoef = 155,
               .spiritCoef = 50, .power = 100, .multiplier = 250, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3500, .buff = Buffs{.spirit = -35}});
        scripts::LoadRedVeil(this);
    }
    int Animate(int f) override { return scripts::RedVeil(this, f, SCREEN_CENTRE); }
};

// 207: six stars burst from the centre in a hexagon, leaving trails and popping flashes.
class CSpell207 : public CSpell {
public:
    explicit CSpell207(CBattle* b) {
        Setup(b, "ヘキサスター",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 56, .magicCoef = 135,
               .spiritCoef = 50, .power = 100, .multiplier = 350, .accuracy = 132, .element = ELEMENT_ARCANE,
               .gaugeAfter = 3500});
        scripts::LoadSowingFlyers(this);
    }
    int Animate(int f) override { return scripts::SowingFlyers(this, f, SCREEN_CENTRE); }
};

// 208: two veils close in on the target enemy and it shatters; lowers all six of its stats.
class CSpell208 : public CSpell {
public:
    explicit CSpell208(CBattle* b) {
        Setup(b, "シャッターヴェール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 48, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 116, .hasStatusStage = 1,
               .element = ELEMENT_HEAT, .gaugeAfter = 3000,
               .buff = Buffs{.attack = -15, .defence = -15, .magic = -15, .spirit = -15, .agility = -15,
                             .evasion = -15}});
        scripts::LoadShatteringVeils(this);
    }
    int Animate(int f) override { return scripts::ShatteringVeils(this, f, TargetEnemy(this)); }
};

// 209: bubbles of gas rise all over the field; the poison grows with the caster's level.
class CSpell209 : public CSpell {
public:
    explicit CSpell209(CBattle* b) {
        Setup(b, "ポイズンミスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 3000, .ailment = Ailments{.poison = CasterPoison(b, 45)}});
        scripts::LoadDriftingGas(this);
    }
    int Animate(int f) override { return scripts::DriftingGas(this, f, SCREEN_CENTRE); }
};

// 210: pink rings widen over the caster's panel while streaks rise from it; all six of
// its stats rise. The dimming is gone at frame 100; the last ten frames show the fading
// rings and streaks alone.
class CSpell210 : public CSpell {
public:
    explicit CSpell210(CBattle* b) {
        Setup(b, "オーバードライブ",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 72, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 8400,
               .buff = Buffs{.attack = 40, .defence = 40, .magic = 40, .spirit = 40, .agility = 40,
                             .evasion = 40}});
        LoadAll(this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
                {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point p = TargetPanel(this);
        Pool streaks(this, 0, 50, 6);
        RingsAndStreaks(f, p, p, streaks, image[0], image[1]);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 110);
    }
};

}  // namespace

void RegisterCallixSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 206);
    REGISTER_SPELL(r, 207);
    REGISTER_SPELL(r, 208);
    REGISTER_SPELL(r, 209);
    REGISTER_SPELL(r, 210);
}

}  // namespace party_spells
