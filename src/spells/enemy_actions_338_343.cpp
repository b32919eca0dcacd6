// Enemy actions 338-343: spinning rings that trail puffs under a fan of spokes, two trails
// of sparks around a circle, and the enemy forms of Selvane's four spells (the swooping
// head, the twin spirals, the coloured streaks and the bursting balls).
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// ---------------------------------------------------------------------------
// 338: six rings of eight glows spin outward from the centre, each ring's centre drifting
// away in its own direction, every glow leaving rising puffs; spokes of light burst from
// the centre every fourth frame.
class CSpell338 : public CSpell {
public:
    explicit CSpell338(CBattle* b) {
        Setup(b, "旋環乱舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadSpiralRings(this);
    }
    int Animate(int f) override { return scripts::SpiralRings(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 339: glows turning at the centre while two trails of sparks run around a circle of
// radius 150 from its lowest point, each spark flying outward once it is twenty frames old.
class CSpell339 : public CSpell {
public:
    explicit CSpell339(CBattle* b) {
        Setup(b, "双炎環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 160, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 1500});
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph4.png",
                 "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph6.png", "img/Spell_Spell31_Graph1.png",
                 "img/Spell_Spell21_Graph5.png"},
                {SOUND_FIRE_05, "wav/warp02.wav", SOUND_FIRE_08, SOUND_DARK_01});
    }
    int Animate(int f) override;
};

int CSpell339::Animate(int f) {
    Dim(this, f, DimGone(140));
    if (f >= 30) {
        const int glow = f <= 109 ? 10 * (f - 30) : 255 - 10 * (f - 110);
        Rot(320, 240, 1.2, 0.05 * f, image[4], BLEND_ADD, glow);
        Rot(320, 240, 3.0, 0.07 * f, image[4], BLEND_ADD, glow);
        Rot(320, 240, 1.7, -0.06 * f, image[5], BLEND_ADD, glow);
        Rot(320, 240, 2.4, -0.04 * f, image[5], BLEND_ADD, glow);
        const int core = f <= 119 ? 10 * (f - 30) : 255 - 25 * (f - 120);
        Rot(320, 240, 1 + 0.03 * (f - 30), -0.08 * f, image[6], BLEND_ADD, core);
    }

    Pool sparks(this, 0, 300, 5);  // (age, x, y, heading in degrees, speed)
    if (f >= 30) {
        for (int n = 0; n < 2; ++n) {  // the even records run through the left, the odd through the right
            const int j = sparks.FirstFree();
            if (j < 0) break;
            int* r = sparks.SpawnAt(j);
            const int a = n == 0 ? 6 * j + 90 : 90 - 6 * j;
            r[1] = static_cast<int>(Cosine(a * DEG) * 150 + 320);
            r[2] = static_cast<int>(Sine(a * DEG) * 150 + 240);
            r[3] = n == 0 ? 6 * j - 270 : 90 - 6 * j;
        }
    }
    const int bright = 3000 - 20 * f;
    for (int j = 0; j < sparks.count; ++j) {
        int* r = sparks.Rec(j);
        const int* pic = image + 2 * (j % 2);
        if (In(r[0], 1, 19)) {
            Rot(r[1], r[2], 0.5, 0, pic[0], BLEND_ADD, bright);
            Rot(r[1], r[2], 0.5, 0, pic[0], BLEND_ADD, bright);
            Rot(r[1], r[2], 0.5, 0, pic[1], BLEND_ALPHA, 12 * r[0]);
            ++r[0];
        }
        if (r[0] >= 20) {  // a spark that has just turned twenty is drawn here too
            const double scale = 0.5 + 0.05 * (r[0] - 20);
            Rot(r[1], r[2], scale, 0, pic[0], BLEND_ADD, bright);
            Rot(r[1], r[2], scale, 0, pic[0], BLEND_ADD, bright);
            ++r[0];
            r[1] += StepX(r[3], r[4]) / 2;
            r[2] += StepY(r[3], r[4]) / 2;
            r[4] += 2;
        }
    }

    Cue(this, f, 30, {0, 1});
    if (In(f, 40, 120) && (f - 40) % 7 == 0) Cue(this, f, f, {2, 3});
    return Done(f, 140);
}

// ---------------------------------------------------------------------------
// 340-343: the scripts of Selvane's spells, drawn about the target member's panel (340) or
// over the whole screen.
class CSpell340 : public CSpell {
public:
    explicit CSpell340(CBattle* b) {
        Setup(b, "炎尾急襲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 140, .defenceCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 99999999, .element = ELEMENT_HEAT, .gaugeAfter = 4000});
        scripts::LoadSwoopingHead(this);
    }
    int Animate(int f) override { return scripts::SwoopingHead(this, f, TargetPanel(this)); }
};

class CSpell341 : public CSpell {
public:
    explicit CSpell341(CBattle* b) {
        Setup(b, "双旋嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 99999999,
               .hasStatusStage = 1, .element = ELEMENT_WIND, .gaugeAfter = 4000,
               .buff = Buffs{.attack = -100, .magic = -100}});
        scripts::LoadTwinBurstSpirals(this);
    }
    int Animate(int f) override { return scripts::TwinBurstSpirals(this, f, SCREEN_CENTRE); }
};

class CSpell342 : public CSpell {
public:
    explicit CSpell342(CBattle* b) {
        Setup(b, "五色流星",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 99999999, .element = ELEMENT_NATURE,
               .gaugeAfter = 3000});
        scripts::LoadColourStreaks(this);
    }
    int Animate(int f) override { return scripts::ColourStreaks(this, f, SCREEN_CENTRE); }
};

// The caster's gauge is back at 0 after it.
class CSpell343 : public CSpell {
public:
    explicit CSpell343(CBattle* b) {
        Setup(b, "天火五連",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 150, .defenceCoef = 50,
               .power = 100, .multiplier = 300, .accuracy = 99999999, .element = ELEMENT_HEAT});
        scripts::LoadBurstingBalls(this);
    }
    int Animate(int f) override { return scripts::BurstingBalls(this, f, SCREEN_CENTRE); }
};

}  // namespace

void RegisterEnemyActions338to343(SpellRegistry& r) {
    REGISTER_SPELL(r, 338);
    REGISTER_SPELL(r, 339);
    REGISTER_SPELL(r, 340);
    REGISTER_SPELL(r, 341);
    REGISTER_SPELL(r, 342);
    REGISTER_SPELL(r, 343);
}
