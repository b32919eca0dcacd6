// Havelle's spells 41-44: the leaf dance, the forest wind, the guardian seal and the heal.
#include "platform/asset_names.h"
#include "spells/party_spells_36_63.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 41: leaves appear around the target enemy, spin, shrink and burst one after another.
class CSpell41 : public CSpell {
public:
    // Animate addresses pictures and sounds by the order they are loaded here: image[0] and
    // image[1] are the two pictures, and sounds 0 to 3 follow these four calls, so reordering them
    // changes what is drawn and played.
    explicit CSpell41(CBattle* b) {
        Setup(b, "リーフダンス",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 20, .magicCoef = 225,
               .spiritCoef = 10, .power = 100, .multiplier = 150, .accuracy = 110, .element = ELEMENT_NATURE,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell41_Graph0.png");
        LoadPicture("img/Spell_Spell0_Graph0.png");
        LoadSoundFile(SOUND_WATER_10);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_HIT_003);
        LoadSoundFile(SOUND_GUN_002);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point e = TargetEnemy(this);
        // The pool is rebuilt on every call over the same records, so the age kept in r[0] counts
        // frames across calls; an age below 1 marks a slot never spawned.
        Pool leaves(this, 0, 100, 3);  // (age, x, y)
        if (In(f, 30, 70) && (f - 30) % 4 == 0) {
            if (int* r = leaves.Spawn()) {
                // Each random draw is stored before the next is taken, so the draws happen in a
                // fixed order, which a single expression would not guarantee. Each offset lies in
                // -80..40, e.g. dx 10 and a second roll of 50 put the leaf 40 pixels left of the
                // enemy.
                const int dx = RandomUpTo(40);
                r[1] = e.x + dx - RandomUpTo(80);
                const int dy = RandomUpTo(40);
                r[2] = e.y + dy - RandomUpTo(80);
            }
        }
        for (int i = 0; i < 50; ++i) {
            int* r = leaves.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            // Ages 1 to 29 spin the leaf as it shrinks (scale 1.26 at age 1, 0.14 at age 29); from
            // age 30 it bursts, and the white flash fades from 64 to 16 over ages 30 to 38.
            if (age <= 29) {
                RotAt(r[1], r[2], 80, 80, 1.3 - 0.04 * age, age * 8 * DEG, image[0], BLEND_ADD, 255);
            } else {
                const int a = age - 30;
                Rot(r[1], r[2], 1 + 0.3 * a, 0, image[1], BLEND_ADD, 255 - 20 * a);
                Rot(r[1], r[2], 1 + 0.1 * a, 210 * DEG, image[0], BLEND_ADD, 128 - 10 * a);
                if (age <= 38) WhiteFlash(this, 64 - 6 * a, 0);
            }
            ++r[0];
        }
        Cue(this, f, 30, {0, 1});
        // Uses the same 4-frame step as the spawns, 40 frames later, so the hits play at 70, 74 …
        // 98.
        if (In(f, 70, 100) && (f - 30) % 4 == 0) {
            Play(this, 2);
            Play(this, 3);
        }
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 42: leaves swirl around the centre under an orange pulse.
class CSpell42 : public CSpell {
public:
    explicit CSpell42(CBattle* b) {
        Setup(b, "フォレストウィンド",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 38, .magicCoef = 200,
               .spiritCoef = 30, .power = 100, .multiplier = 150, .accuracy = 150, .element = ELEMENT_NATURE,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell41_Graph0.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/がらがら.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(152));
        // One leaf spawns each frame from 30 to 112, 83 in all, within the 100 records.
        Pool leaves(this, 0, 100, 5);  // (age, pivot x, pivot y, unused, spin)
        if (In(f, 30, 112)) {
            if (int* r = leaves.Spawn()) {
                // Each pivot offset is 50 to 100 pixels with a random sign, and the spin is 4 to 8
                // degrees per frame in either direction.
                r[1] = NegateOnCoin(50 + RandomUpTo(50));
                r[2] = NegateOnCoin(50 + RandomUpTo(50));
                r[4] = NegateOnCoin(4 + RandomUpTo(4));
            }
        }
        if (f >= 30) {
            // The orange tint is reset to white right after the three rings so the leaves below
            // draw untinted. The rings start at 30, 34 and 38, and the first shrinks to scale 0 at
            // frame 54.
            SetDrawTint(255, 60, 0);
            for (int k = 0; k < 3; ++k)
                if (f >= 30 + 4 * k)
                    Rot(320, 240, 1.2 + 0.2 * k - 0.05 * (f - 30), 0.4 * f, image[1], BLEND_ADD, 12 * (f - 30));
            SetDrawTint(255, 255, 255);
        }
        for (int i = 0; i < leaves.count; ++i) {
            int* r = leaves.Rec(i);
            const int age = r[0];
            // Only ages 1 to 80 are drawn and aged, so a leaf past 80 stays frozen and hidden.
            if (!In(age, 1, 80)) continue;
            RotAt(320, 240, r[1], r[2], 1 - 0.05 * age, r[4] * DEG * age, image[0], BLEND_ADD, 800 - 10 * age);
            ++r[0];
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 40, {2});
        return Done(f, 152);
    }
};

// ---------------------------------------------------------------------------
// 43: a seal forms on the member's panel amid three shrinking rings.
class CSpell43 : public CSpell {
public:
    explicit CSpell43(CBattle* b) {
        Setup(b, "ガーディアン",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 12, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 6500,
               .buff = Buffs{.defence = 50, .spirit = 50}});
        LoadPicture("img/Spell_Spell43_Graph0.png");
        LoadPicture("img/Spell_Spell24_Graph0.png");
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile(SOUND_MAGIC_12);
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile(SOUND_METALHIT_001);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point p = TargetPanel(this);
        // The seal falls in from scale 2.8 at frame 54 to 1.06 at 83 while its turn unwinds,
        // fading in from 96 to 212, then locks at 0.8 with a widening echo.
        if (In(f, 54, 83)) Rot(p.x, p.y, 1 + 0.06 * (84 - f), 0.12 * (84 - f), image[0], BLEND_ADD, 4 * f - 120);
        if (f >= 84) {
            Rot(p.x, p.y, 0.8, 0, image[0], BLEND_ADD, 255);
            Rot(p.x, p.y, 0.8 + 0.02 * (f - 84), 0, image[0], BLEND_ADD, 255 - 8 * (f - 84));
        }
        SetDrawTint(255, 150, 0);
        for (int s : {30, 42, 54}) {
            if (!In(f, s, 83)) continue;
            // Each ring's alpha rises 20 per frame for 20 frames, then falls 10 per frame; the
            // ring from 42 at frame 70 gives 255 - 10 × 8 = 175.
            const int param = f <= s + 20 ? 20 * (f - s) : 255 - 10 * (f - s - 20);
            Rot(p.x, p.y, 1.2 - 0.08 * (f - s), 0.1 * (f - s), image[1], BLEND_ADD, param);
        }
        SetDrawTint(255, 255, 255);
        // The flash climbs to 87 by frame 83, then jumps to 255 at 84 as the seal locks and fades
        // 25 per frame to 55 at 92.
        if (In(f, 54, 83)) WhiteFlash(this, 3 * (f - 54), 0);
        if (In(f, 84, 92)) WhiteFlash(this, 255 - 25 * (f - 84), 0);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 42, {1, 2});
        Cue(this, f, 84, {3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 44: rings spread and sparkles flare around the member's panel.
class CSpell44 : public CSpell {
public:
    explicit CSpell44(CBattle* b) {
        Setup(b, "ヒール",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 18, .magicCoef = -180,
               .power = 100, .multiplier = 100, .accuracy = 9999, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell43_Graph0.png");
        LoadPicture("img/Spell_Spell44_Graph1.png");
        LoadPicture("img/Spell_Spell21_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_12);
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile("wav/power04.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        const Point p = TargetPanel(this);
        if (f >= 30) {
            Rot(p.x, p.y, 0.8, 0, image[0], BLEND_ADD, 128);
            // Over a steady ring, a new ring starts at 30, 60 and 90, each growing while its alpha
            // falls 3 per frame.
            for (int s : {30, 60, 90})
                if (f >= s) Rot(p.x, p.y, 0.5 + 0.02 * (f - s), 0, image[0], BLEND_ADD, 128 - 3 * (f - s));
        }
        Pool sparkles(this, 1000, 20, 4);  // (age, x, y, size)
        if (In(f, 30, 100) && (f - 30) % 12 == 0) {
            // Spawns fall at 30, 42, 54, 66, 78 and 90, and (f - 30) / 8 gives slots 0, 1, 3, 4, 6
            // and 7.
            if (int* r = sparkles.SpawnAt((f - 30) / 8)) {
                const int dx = RandomUpTo(30);
                // Both offsets lie in -60..30, so sparkles lean upward and to the left of the
                // panel.
                r[1] = p.x + dx - RandomUpTo(60);
                const int dy = RandomUpTo(60);
                r[2] = p.y - dy + RandomUpTo(30);
                r[3] = 4 + RandomUpTo(6);
            }
        }
        if (f >= 30) {
            for (int i = 0; i < sparkles.count; ++i) {
                int* r = sparkles.Rec(i);
                const int age = r[0];
                if (age < 1) continue;
                // Alpha rises 10 per frame to 100 at age 10, holds until age 20, then falls 6 per
                // frame.
                const int param = age <= 10 ? 10 * age : (age <= 20 ? 100 : 100 - 6 * (age - 20));
                // r[3] / 10 is integer division: sizes 4 to 9 add nothing and only size 10 adds 1.
                Rot(r[1], r[2], 0.1 * age + r[3] / 10, 0, image[1], BLEND_ADD, param);
                Rot(r[1], r[2], 0.3 + 0.07 * age, 0, image[2], BLEND_ADD, 128 - 10 * age);
                ++r[0];
            }
        }
        // Reaches 240 at frame 130, the end frame.
        if (f >= 100) WhiteFlash(this, 8 * (f - 100), 1);
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 130);
    }
};

}  // namespace

// Each id passed to the macro matches a CSpell class defined above.
void RegisterHavelleSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 41);
    REGISTER_SPELL(r, 42);
    REGISTER_SPELL(r, 43);
    REGISTER_SPELL(r, 44);
}

}  // namespace party_spells
