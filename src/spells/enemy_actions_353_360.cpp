// Enemy actions 353-360: falling souls that shed sparks and drops, sprites of the earth
// over a widening glow, sprites along the lower screen, a row of whirling blades, the
// battle screen torn in two, the thorn burst that leaves its caster ready to act again,
// a red sky of rings and bursts, and strikes that speed their caster up.
#include "platform/asset_names.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// Particles of (age, x, y, vx, vy, alpha, fade): each one still brighter than 1 is added
// at its alpha (drawn `times` times at `scale`, turned `turn` × age radians), then ages,
// moves and fades.
void DrawFading(Pool& p, int picture, double scale, double turn, int times) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (r[0] < 1 || r[5] <= 1) continue;
        for (int k = 0; k < times; ++k) Rot(r[1], r[2], scale, turn * r[0], picture, BLEND_ADD, r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= r[6];
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// 353: souls fall on the party; each throws six sparks and eighteen drops on its first
// drawn frame. It may paralyse.
class CSpell353 : public CSpell {
public:
    explicit CSpell353(CBattle* b) {
        Setup(b, "冥府の雫",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 250, .accuracy = 99999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 1000, .ailment = Ailments{.paralysis = 50}});
        LoadAll(this,
                {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell3_Graph4.png",
                 "img/Spell_Spell330_Graph3.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                {"wav/eco00.wav", "wav/eco00_r.wav", SOUND_LASER_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(105));
        Pool souls(this, 0, 20, 3);       // (age, x, y)
        Pool sparks(this, 100, 250, 7);   // (age, x, y, vx, vy, alpha, fade)
        Pool drops(this, 2000, 500, 7);   // the same fields
        const bool fall = In(f, 30, 90) && f % 4 == 0;
        if (fall) {
            if (int* r = souls.Spawn()) {
                r[1] = RandomUpTo(560) + 40;
                r[2] = -160;
            }
        }
        for (int i = 0; i < souls.count; ++i) {
            int* r = souls.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const int x = r[1], y = r[2];
            Rot(x, y, 0.6 * a + 0.5, 0, image[3], BLEND_ADD, 600 - 48 * a);
            Rot(x, 240, 8 - 0.8 * a, 90 * DEG, image[5], BLEND_ADD, 600 - 60 * a);
            Rot(x, y + 120 * a, 3.2, 90 * DEG, image[2], BLEND_ADD, 255);
            if (++r[0] != 2) continue;
            for (int k = 0; k < 6; ++k) {
                int* p = sparks.Spawn();
                if (!p) break;
                p[1] = x;
                p[2] = y;
                p[3] = RandomUpTo(20) - 10;
                p[4] = RandomUpTo(18) + 18;
                p[5] = 255;
                p[6] = RandomUpTo(6) + 6;
            }
            for (int k = 0; k < 18; ++k) {
                int* d = drops.Spawn();
                if (!d) break;
                d[1] = x - RandomUpTo(48) + 24;
                d[2] = y;
                d[4] = RandomUpTo(45) + 15;
                d[5] = 255;
                d[6] = RandomUpTo(8) + 8;
            }
        }
        DrawFading(sparks, image[1], 2, 0.1, 1);
        DrawFading(drops, image[4], 0.6, 0, 2);
        if (fall) Cue(this, f, f, {0, 1, 2});
        return Done(f, 105);
    }
};

// ---------------------------------------------------------------------------
// 354: ten sprites of the earth placed one by one over a widening glow.
class CSpell354 : public CSpell {
public:
    explicit CSpell354(CBattle* b) {
        Setup(b, "大地の牙",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .defenceCoef = 50,
               .power = 100, .multiplier = 135, .accuracy = 9999999, .element = ELEMENT_NATURE,
               .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
                 "img/Spell_Spell346_Graph2.png", "img/Spell_Spell26_Graph1.png"},
                {"wav/バン.wav", "wav/crash20_c.wav", "wav/bosu11_a.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        if (f >= 30) Rot(320, 260, 3 * (f - 30) + 1, 0, image[3], BLEND_ADD, 255);
        Pool sprites(this, 0, 10, 5);  // (age, x, y, angle in degrees, picture); full after the tenth
        if (f >= 30 && f % 6 == 0) {
            if (int* r = sprites.Spawn()) {
                r[1] = RandomUpTo(520) + 60;
                r[2] = RandomUpTo(120) + 220;
                r[3] = 180 * RandomUpTo(1);
                r[4] = RandomUpTo(1);
            }
        }
        for (int i = 0; i < sprites.count; ++i) {
            int* r = sprites.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1, r[3] * DEG, image[r[4]], BLEND_ADD, 10 * r[0]);
            Rot(r[1], r[2], 1, -90 * DEG, image[2], BLEND_ADD, 10 * r[0]);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        if (In(f, 30, 100) && f % 6 == 0) Cue(this, f, f, {1, 2});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 355: fifteen sprites along the lower screen, each with two fading layers.
class CSpell355 : public CSpell {
public:
    explicit CSpell355(CBattle* b) {
        Setup(b, "乱れ撃ち",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .defenceCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell25_Graph1.png", "img/Spell_Spell11_Graph5.png",
                 "img/Spell_Spell25_Graph1.png"},
                {"wav/shoot08.wav", SOUND_LASER_002, "wav/eco00_r.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        Pool sprites(this, 0, 200, 3);  // (age, x, y)
        const bool spawn = In(f, 30, 86) && (f - 30) % 4 == 0;
        if (spawn) {
            if (int* r = sprites.Spawn()) {
                r[1] = RandomUpTo(600) + 20;
                r[2] = 466 - RandomUpTo(120);
            }
        }
        for (int i = 0; i < sprites.count; ++i) {
            int* r = sprites.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 39)) continue;
            Rot(r[1], r[2], 5 - 0.1 * a, 90 * DEG, image[0], BLEND_ADD, 255 - 6 * a);
            Rot(r[1], r[2], 1 + 0.33 * a, 0, image[1], BLEND_ADD, 255 - 18 * a);
            ++r[0];
        }
        if (spawn) Cue(this, f, f, {0, 1, 2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 356: forty whirling blades placed in a row along the members' panels.
class CSpell356 : public CSpell {
public:
    explicit CSpell356(CBattle* b) {
        Setup(b, "旋風陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 175, .accuracy = 9999999,
               .element = ELEMENT_WIND, .gaugeAfter = 3000});
        LoadAll(this, {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell8_Graph0.png"},
                {"wav/eco00.wav", "wav/eco00_r.wav", SOUND_SLASH_003});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        if (f >= 30) Rot(320, 406, 10 - 0.2 * (f - 30), 0, image[1], BLEND_ADD, 375 - 4 * f);
        Pool blades(this, 0, 40, 6);  // (age, x, y, unused, size, growth)
        if (In(f, 30, 69)) {
            const int j = f - 30;
            if (int* r = blades.SpawnAt(j)) {
                r[1] = 25 * j + 120;  // those past x 640 whirl off the screen
                r[2] = 406;
                r[4] = 5 * j + 50;
                r[5] = j + 10;
            }
        }
        const float turn = 0.33f * static_cast<float>(f);
        for (int i = 0; i < blades.count; ++i) {
            int* r = blades.Rec(i);
            if (r[0] < 1) continue;
            const float size = static_cast<float>(r[4]);
            Quad(image[0], 100, 100, turn, 0.33f * size / 100.0f, size / 100.0f, static_cast<float>(r[1]),
                 static_cast<float>(r[2]), BLEND_ADD, 255 - 15 * r[0]);
            ++r[0];
            r[4] += r[5];
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 50, {1});
        if (In(f, 30, 69) && (f - 30) % 3 == 0) Cue(this, f, f, {2});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 357: the battle screen is copied on frame 30 and two copies slide apart, meet and
// cross. It paralyses, silences, may strike down and lowers four stats.
class CSpell357 : public CSpell {
public:
    explicit CSpell357(CBattle* b) {
        Setup(b, "次元歪曲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_ARCANE,  // gauge after 0: the caster starts empty
               .ailment = Ailments{.paralysis = 50, .silence = 100}, .deathChance = 50,
               .buff = Buffs{.attack = -50, .defence = -50, .magic = -50, .spirit = -50}});
        BlankPicture(SCREEN_WIDTH, SCREEN_HEIGHT);  // the battle screen, captured on frame 30
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {SOUND_METALHIT_000, SOUND_POWER_001, "wav/power36.wav", "wav/01.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        CaptureField(this, f, 30, {{0, 0, SCREEN_HEIGHT}});
        Pool copies(this, 0, 2, 5);  // (age, x, y, vx, change of vx every second frame)
        if (f == 30) {
            for (int i = 0; i < 2; ++i) {
                int* r = copies.SpawnAt(i);
                r[1] = 320;
                r[2] = 240;
                r[3] = i == 0 ? 9 : -9;
                r[4] = i == 0 ? -1 : 1;
            }
        }
        for (int i = 0; i < copies.count; ++i) {
            int* r = copies.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1, 0, image[0], BLEND_ADD, 5 * r[0]);
            ++r[0];
            r[1] += r[3];
            if (r[0] % 2 == 0) r[3] += r[4];
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 358: the thorn burst on one member, stronger and surer than the plain one; its caster is
// left past the gauge's full mark and acts again at once.
class CSpell358 : public CSpell {
public:
    explicit CSpell358(CBattle* b) {
        Setup(b, THORN_BURST_NAME,
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NATURE,
               .gaugeAfter = 10200});
        LoadThornBurst(this);
    }
    int Animate(int f) override { return ThornBurst(this, f); }
};

// ---------------------------------------------------------------------------
// 359: the sky turns red; rings widen from the centre and bursts fly out, each throwing
// fifty sparks where it stops (the spark table holds the sparks of five).
class CSpell359 : public CSpell {
public:
    explicit CSpell359(CBattle* b) {
        Setup(b, "紅蓮爆陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 110, .spiritCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 9999999, .element = ELEMENT_HEAT,
               .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
                 "img/Spell_Spell144_Graph1.png"},
                {SOUND_DARK_01, SOUND_FIRE_01, SOUND_FIRE_08, "wav/hit_p09.wav", "wav/warp02.wav",
                 "wav/fire02.wav"});
    }
    int Animate(int f) override {
        // The field brightens in red instead of darkening.
        if (f >= 30) TintedWash(this, BLEND_ADD, DimParam(DimGone(100), f), 255, 0, 0, 1);
        Blend(BLEND_NONE, 0);
        CentreRings(this, f, {80, 2, 0.5, 100, 0}, image[0], 0, 5000);  // angles 0-359 taken as radians
        Pool bursts(this, 0, 10, 5);    // (age, x, y, heading in degrees, speed)
        Pool sparks(this, 70, 250, 7);  // records 10-259 of the same work area
        const bool spawn = In(f, 30, 57) && f % 3 == 0;
        if (spawn) {
            if (int* r = bursts.Spawn()) {
                r[1] = 320;
                r[2] = 240;
                r[3] = RandomUpTo(359);
                r[4] = RandomUpTo(16) + 10;
            }
        }
        for (int i = 0; i < bursts.count; ++i) {
            int* r = bursts.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const int x = r[1], y = r[2];
            if (a < 10) {
                Rot(x, y, 2, 0, image[1], BLEND_ADD, 255);
                Rot(x, y, 2, 0, image[1], BLEND_ADD, 255);
                ++r[0];
                Advance(r, r[3], r[4]);
                continue;
            }
            const int t = a - 10;
            Rot(x, y, 2 + 0.2 * t, 0, image[1], BLEND_ADD, 120 - 2 * a);
            Rot(x, y, 1 + 0.7 * t, 0, image[2], BLEND_ADD, 130 - 3 * a);
            Rot(x, y, 1 + 2.5 * t, 0, image[2], BLEND_ADD, 100);
            Rot(x, y, 0.5 + t, 0, image[3], BLEND_ADD, 100);
            ++r[0];
            // Stopping, it throws its sparks; the sixth burst on finds the table full.
            if (a == 10) {
                const int first = sparks.FirstFree();
                if (first >= 0) SparkBurst(sparks, first, 50, x, y, {16, 6, 0, 20, 15});
            }
        }
        DrawSparks(sparks, image[1], 0, 500, 100.0, 0.25);
        Cue(this, f, 30, {0, 1, 2, 5});
        if (spawn) Cue(this, f, f, {3, 4});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 360: twelve strikes fly in across the party's row from alternating sides; then the
// caster's agility rises by 30 (to 100 at most).
class CSpell360 : public CSpell {
public:
    explicit CSpell360(CBattle* b) {
        Setup(b, "迅雷斬",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 120, .power = 100,
               .multiplier = 120, .accuracy = 9999999, .element = ELEMENT_NONE, .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell10_Graph1.png", "img/Spell_Spell46_Graph0.png",
                 "img/Spell_Spell25_Graph1.png", "img/Spell_Spell74_Graph4.png"},
                {SOUND_SONIC_001, SOUND_LASER_002, SOUND_LASER_000, SOUND_METALHIT_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        Pool strikes(this, 0, 20, 4);  // (age, dx, dy, heading in degrees); the count in work[9999]
        if (SpawnRowStrike(this, f, strikes)) Cue(this, f, f, {0, 1, 2, 3});
        DrawHeadingSparks(this, strikes, 320, {100, 2, 0.8, 0.07, 0.6, 0.1, 0.1, 20, 2, 1.6, 0, 0.6});
        if (f == 90) RaiseCasterAgility(this, 30);
        return Done(f, 90);
    }
};

void RegisterEnemyActions353to360(SpellRegistry& r) {
    REGISTER_SPELL(r, 353);
    REGISTER_SPELL(r, 354);
    REGISTER_SPELL(r, 355);
    REGISTER_SPELL(r, 356);
    REGISTER_SPELL(r, 357);
    REGISTER_SPELL(r, 358);
    REGISTER_SPELL(r, 359);
    REGISTER_SPELL(r, 360);
}
