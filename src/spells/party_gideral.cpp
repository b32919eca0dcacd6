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
        LoadAll(this,
                {"img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png", "img/Spell_Spell395_Graph2.png"},
                {});
        const int strip = LoadPicture("img/Spell_Spell49_Graph3.png");  // 3: cut, not drawn itself
        for (int k = 0; k < 6; ++k) CutPicture(strip, 40 * k, 0, 40, 40);  // 4-9
        LoadAll(this, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell24_Graph0.png"},
                {"wav/01.wav", "wav/power34.wav",  // 1: never started
                 SOUND_POWER_UP_B, "wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        if (In(f, 30, 89)) Put(0, 0, image[0], 1, BLEND_ADD, 248 - 4 * f);
        if (f >= 50) Put(0, 0, image[1], 1, BLEND_ADD, f < 100 ? 200 : 1200 - 10 * f);
        if (f >= 30) Put(0, 0, image[2], 1, BLEND_ADD, f < 100 ? 6 * (f - 30) : 1455 - 12 * f);
        if (f >= 50) {
            Rot(320, 240, 0.04 * (f - 50), 0.1 * f, image[11], BLEND_ADD, 2 * f - 40);
            Rot(320, 240, 0.06 * (f - 50), -0.1 * f, image[11], BLEND_ADD, 3 * f - 90);
        }
        Pool embers(this, 0, 100, 6);  // (age, x, y, dx, rise, cell 4-9)
        if (f == 50) {
            for (int i = 0; i < embers.count; ++i) {
                int* r = embers.SpawnAt(i);
                r[0] = RandomUpTo(5) + 1;
                r[1] = PlusMinus(320, 60);
                r[2] = PlusMinus(240, 40);
                r[3] = PlusMinus(0, 4);
                r[4] = RandomUpTo(120) + 30;
                r[5] = RandomUpTo(5) + 4;
            }
        }
        DrawEmbers(this, embers, f, {100, 10, 4, 100, 255, 150});
        if (f >= 30) WhiteFlash(this, 440 - 8 * f, 1);
        Cue(this, f, 30, {0, 2});
        Cue(this, f, 50, {3, 4, 5});
        return Done(f, 120);
    }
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
        LoadAll(this,
                {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell16_Graph1.png"},  // 3: never drawn
                {SOUND_LASER_A, SOUND_LASER_B, "wav/shoot08.wav", "wav/warp02.wav", "wav/warp01.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        Pool bars(this, 0, 14, 4);  // (age, x, y, angle in degrees)
        if (f == 30) {
            for (int k = 0; k < bars.count; ++k) {
                int* r = bars.SpawnAt(k);
                r[1] = 320;
                r[2] = Tr(Cosine(10 * k * DEG) * 80 + 240);
                r[3] = 20 * k;
            }
        }
        for (int i = 0; i < bars.count; ++i) {
            int* r = bars.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1.5, 1.57, image[0], BLEND_ADD, 1000 - 10 * f);
            const int n = ++r[0];
            const int reach = f < 80 ? 80 - n : 4 * n - 170;  // narrows, then swings out again
            r[2] = Tr(Cosine(r[3] * DEG) * reach + 240);
            r[3] += 8;
        }
        const bool wave = In(f, 80, 108) && f % 4 == 0;
        Pool waves(this, 100, 20, 3);     // (age, x, y)
        Pool shards(this, 200, 250, 7);   // (age, x, y, dx, dy, alpha, fade)
        Pool sparks(this, 2000, 500, 7);
        if (wave) {
            if (int* r = waves.Spawn()) {
                r[1] = -160;
                r[2] = RandomUpTo(400) + 40;
            }
        }
        for (int i = 0; i < waves.count; ++i) {
            int* r = waves.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(320, r[2], 9 - 0.4 * a, 1.57, image[0], BLEND_ADD, 600 - 30 * a);
            const int x = r[1] + 90 * a;
            Rot(x, r[2], 2, 0.45 * f, image[1], BLEND_ADD, 255);
            Rot(x, r[2], 1.8, 0.36 * f, image[1], BLEND_ADD, 255);
            Rot(x, r[2], 1.7, -0.45 * f, image[1], BLEND_ADD, 255);
            Rot(x, r[2], 1.9, -0.3 * f, image[1], BLEND_ADD, 255);
            ++r[0];
            if (a != 1) continue;
            ThrowPieces(shards, 6, r[1], r[2], {18, 18, 6, 6});
            for (int k = 0; k < 18; ++k) {
                int* s = sparks.Spawn();
                if (!s) break;
                s[1] = r[1];
                const int drop = RandomUpTo(48);
                s[2] = r[2] - drop + 24;
                s[3] = RandomUpTo(45) + 15;
                s[5] = 255;
                s[6] = RandomUpTo(8) + 8;
            }
        }
        DrawFadingPieces(shards, image[2], 2, 0.1, 1);
        DrawFadingPieces(sparks, image[2], 0.6, 0, 2);
        if (f >= 80) WhiteFlash(this, 580 - 6 * f, 1);
        Cue(this, f, 30, {0, 1});
        if (wave) Cue(this, f, f, {2, 3, 4});
        return Done(f, 150);
    }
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
        LoadAll(this,
                {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                 "img/Spell_Spell346_Graph2.png"},
                {"wav/01.wav", SOUND_MAGIC_EFFECT_A, SOUND_SONIC_B, SOUND_MIND_B,
                 "wav/power07.wav",  // 4: never started
                 "wav/00.wav", SOUND_MAGIC_EFFECT_B});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        if (In(f, 30, 149)) {
            const float s = static_cast<float>(0.04 * (f - 30) + 0.3);
            Quad(image[3], 200, 200, static_cast<float>(0.18 * f), s, s / 4, 320, 300, BLEND_ADD, 4 * (f - 30));
        }
        Pool columns(this, 0, 14, 6);  // (age, x, y, angle in degrees, amplitude, amplitude step)
        if (f == 30) {
            for (int k = 0; k < columns.count; ++k) {
                int* r = columns.SpawnAt(k);
                r[1] = Tr(Cosine(20 * k * DEG) * 120 + 320);
                r[2] = 480;
                r[3] = 20 * k;
                r[4] = 120;
                r[5] = -4;
            }
        }
        for (int i = 0; i < columns.count; ++i) {
            int* r = columns.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], a < 70 ? 1.5 : 1.5 + 0.1 * (a - 70), 1.57, image[0], BLEND_ADD, 1500 - 10 * f);
            ++r[0];
            r[1] = Tr(Cosine(r[3] * DEG) * r[4] + 320);
            r[3] += 8;
            r[4] += r[5];  // the sway narrows, then swings the other way
        }
        Pool streaks(this, 100, 486, 7);  // (age, x, y, low rise, high rise, width, kind)
        if (In(f, 30, 120)) {
            for (int k = 0; k < 6; ++k) {  // an age of 0 leaves the record free for the next
                const int i = streaks.FirstFree();
                if (i < 0) break;
                int* r = streaks.Rec(i);
                r[0] = RandomUpTo(10);
                const int spread = RandomUpTo(6 * f);
                r[1] = 3 * f - spread + 320;
                r[2] = 480 - RandomUpTo(200);
                r[3] = RandomUpTo(8) + 8;
                r[4] = RandomUpTo(10) + 17;
                r[5] = RandomUpTo(4) + 4;
                r[6] = RandomUpTo(7) == 0 ? 3 : RandomUpTo(1) + 1;
            }
        }
        if (In(f, 30, 149)) {
            for (int i = 0; i < streaks.count; ++i) {
                int* r = streaks.Rec(i);
                const int l = r[0];
                if (l < 1) continue;
                const bool wide = r[6] == 3;
                const int w = wide ? 50 : r[5];
                Stretch(r[1], r[2] - r[4] * l, r[1] + w, r[2] - r[3] * l, image[wide ? 2 : r[6] == 2 ? 2 : 1],
                        BLEND_INVERT, 255 - 10 * l);
                ++r[0];
            }
            Blend(BLEND_NONE, 0);
        }
        Pool blooms(this, 4000, 100, 6);  // (age, x, y, angle in degrees, size, picture 4-5)
        if (In(f, 30, 90) && f % 2 == 0) {
            if (int* r = blooms.Spawn()) {
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(120) + 200;
                r[3] = 180 * RandomUpTo(1);
                r[4] = RandomUpTo(120) + 30;
                r[5] = RandomUpTo(1) + 4;
            }
        }
        for (int i = 0; i < blooms.count; ++i) {
            int* r = blooms.Rec(i);
            const int c = r[0];
            if (c < 1) continue;
            Rot(r[1], r[2], r[4] / 100.0, r[3] * DEG, image[r[5] == 5 ? 5 : 4], BLEND_ADD, 5 * c);
            if (c >= 20) Rot(r[1], r[2], r[4] / 2000.0 * c, -1.57, image[6], BLEND_ADD, 5 * c);
            ++r[0];
        }
        if (f >= 130) WhiteFlash(this, 13 * (f - 130), 1);
        // Sound 0 is due twice on frame 30 and starts twice, as in his enemy form's 393.
        Cue(this, f, 30, {0, 1, 2});
        if (In(f, 30, 116) && f % 2 == 0) Cue(this, f, f, {3});
        if (In(f, 30, 85) && f % 5 == 0) Cue(this, f, f, {0});
        Cue(this, f, 50, {5});
        Cue(this, f, 100, {6});  // sound 4 is never started
        return Done(f, 150);
    }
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
