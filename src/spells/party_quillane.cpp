// Quillane's spells 51-54: the falling star, the corner barrage, the spiral figures (all
// three shared with the enemies' 149, 147 and 148) and the arcane gate.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_36_63.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// 51: a burning star falls onto the target enemy and bursts under two pillars.
class CSpell51 : public CSpell {
public:
    explicit CSpell51(CBattle* b) {
        Setup(b, "メテオフォール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 36, .magicCoef = 250,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 105, .hasStatusStage = 1,
               .element = ELEMENT_HEAT, .gaugeAfter = 4000, .buff = Buffs{.attack = -18}});
        scripts::LoadFallingStar(this);
    }
    int Animate(int f) override { return scripts::FallingStarParty(this, f, TargetEnemy(this)); }
};

// 52: fifteen figures in the upper corners fire one after another.
class CSpell52 : public CSpell {
public:
    explicit CSpell52(CBattle* b) {
        Setup(b, "スターレイン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .magicCoef = 150,
               .spiritCoef = 50, .power = 100, .multiplier = 275, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000, .buff = Buffs{.magic = -18}});
        scripts::LoadCornerBarrage(this);
    }
    int Animate(int f) override { return scripts::CornerBarrage(this, f, SCREEN_CENTRE); }
};

// 53: forty figures circle out from above the centre, each setting off a burst.
class CSpell53 : public CSpell {
public:
    explicit CSpell53(CBattle* b) {
        Setup(b, "スパイラルブラスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 125, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3000, .buff = Buffs{.defence = -25}});
        scripts::LoadSpiralFigures(this);
    }
    int Animate(int f) override { return scripts::SpiralFigures(this, f, scripts::FieldCentre(this)); }
};

// 54: a small picture spirals in; rings and white pulses spread around a figure at the
// upper middle.
class CSpell54 : public CSpell {
public:
    explicit CSpell54(CBattle* b) {
        Setup(b, "アルカナゲート",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 500, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3000, .buff = Buffs{.spirit = -25}});
        LoadPicture("img/Spell_Spell54_Graph0.png");
        LoadPicture("img/Spell_Spell31_Graph0.png");
        LoadPicture("img/Spell_Spell54_Graph2.png");
        LoadPicture("img/Spell_Spell54_Graph3.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/01.wav");
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile("wav/00.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(180));
        if (In(f, 30, 69))
            RotAt(320, 164, 2 * f - 160, 2 * f - 160, 0.6 - 0.01 * (f - 30), 0.16 * f, image[1], BLEND_ADD, 255);
        if (In(f, 70, 109)) {
            const int b = f - 70;
            Rot(320, 180, 0.4 + 0.03 * b, 0, image[2], BLEND_ADD, 255 - 8 * b);
            Rot(320, 180, 0.4 + 0.06 * b, 0, image[2], BLEND_ADD, 255 - 8 * b);
            Rot(320, 180, 1 + 0.18 * b, 0, image[2], BLEND_ADD, 255 - 16 * b);
            Rot(320, 180, 1 + 0.24 * b, 0, image[2], BLEND_ADD, 255 - 16 * b);
        }
        // Four rings of each picture: opening one by one from frame 90, then all four
        // growing together from frame 130.
        if (In(f, 90, 129)) {
            for (int k = 0; k < 4; ++k)
                if (f >= 90 + 10 * k) Rot(320, 180, 0.3 + 0.03 * (f - 90 - 10 * k), 0.2 * f, image[2], BLEND_ADD, 255);
        } else if (f >= 130) {
            for (int k = 0; k < 4; ++k)
                Rot(320, 180, 1.5 - 0.3 * k + 0.09 * (f - 130), 0.2 * f, image[2], BLEND_ADD, 255);
        }
        static const double kQuarter[4] = {0, 1.57, 3.14, 4.71};
        if (In(f, 90, 129)) {
            for (int k = 0; k < 4; ++k)
                if (f >= 90 + 10 * k) Rot(320, 180, 1 + 0.1 * (f - 90 - 10 * k), kQuarter[k], image[3], BLEND_ADD, 255);
        } else if (f >= 130) {
            const int l = f - 130;
            for (int k = 0; k < 4; ++k)
                Rot(320, 180, 5 - k + 0.2 * l, 0.1 * l + kQuarter[k], image[3], BLEND_ADD, 255);
        }
        if (f >= 70) Rot(320, 180, 1, 0, image[0], BLEND_NONE, 255);
        if (In(f, 70, 89)) WhiteFlash(this, 200 - 10 * (f - 70), 0);
        if (In(f, 90, 129)) WhiteFlash(this, 100 - 10 * ((f - 90) % 10), 0);
        if (In(f, 130, 149)) WhiteFlash(this, 200 - 10 * (f - 130), 0);
        if (In(f, 150, 180)) WhiteFlash(this, 9 * (f - 150), 0);
        Cue(this, f, 30, {0});
        Cue(this, f, 70, {1, 3});
        for (int s : {90, 100, 110, 120}) Cue(this, f, s, {2});
        return Done(f, 180);
    }
};

}  // namespace

void RegisterQuillaneSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 51);
    REGISTER_SPELL(r, 52);
    REGISTER_SPELL(r, 53);
    REGISTER_SPELL(r, 54);
}

}  // namespace party_spells
