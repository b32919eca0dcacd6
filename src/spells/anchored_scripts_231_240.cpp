// Scripts shared by a party spell of 231-240 and its enemy copy, drawn at a passed anchor.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;
using namespace assets;

namespace scripts {

namespace {

// The rainbow tints of the bolts, shots and rain, by colour index 0-6.
void Rainbow(int c) {
    static constexpr int kRainbow[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                           {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
    const int k = In(c, 0, 6) ? c : 0;
    SetDrawTint(kRainbow[k][0], kRainbow[k][1], kRainbow[k][2]);
}

// A shot of (age, x, y, heading in degrees, speed, colour): tinted by its colour, drawn
// twice growing along its heading, then moved one step of its speed.
void DrawShot(int* r, int picture) {
    Rainbow(r[5]);
    for (int k = 0; k < 2; ++k) Rot(r[1], r[2], 0.15 * r[0] + 0.01, r[3] * DEG, picture, BLEND_ADD, 255);
    ++r[0];
    Advance(r, r[3], r[4]);
}

// The first free record i (numbered from `number0`) on the circle of radius 150 about
// (320, 60), at turn x 6 i + 90 degrees, heading turn x 6 i + heading.
void SpawnOnRing(Pool& p, int number0, int turn, int heading, int speed) {
    const int free = p.FirstFree();
    int* r = p.SpawnAt(free);
    if (!r) return;
    const int i = number0 + free;
    const int at = 90 + turn * 6 * i;
    r[1] = static_cast<int>(Cosine(at * DEG) * 150 + 320);
    r[2] = static_cast<int>(Sine(at * DEG) * 150 + 60);
    r[3] = turn * 6 * i + heading;
    r[4] = speed;
}

// Trail puffs of (age, x, y) rising 2 pixels a frame from where they were left, fading 8 a
// frame; a puff is left in the first free record, or not at all when none is free.
void LeavePuff(Pool& puffs, int x, int y) {
    if (int* p = puffs.Spawn()) {
        p[1] = x;
        p[2] = y;
    }
}
void DrawPuffs(Pool& puffs, int picture) {
    for (int i = 0; i < puffs.count; ++i) {
        int* r = puffs.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2] - 2 * r[0], 0.4, 0, picture, BLEND_ADD, 255 - 8 * r[0]);
        ++r[0];
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Swelling puffs: pictures puff, spare; puffs (age, x, y, size in tenths) from work[0].
void LoadSwellingPuffs(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph0.png"},
            {"wav/fm001.wav", "wav/fm000.wav", "wav/hit_p09.wav", "wav/warp01_a.wav"});
}

int SwellingPuffs(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(100));
    Pool puffs(s, 0, 20, 4);
    if (f == 30 || f == 45 || f == 60) {
        for (int k = 0; k < 2; ++k) {
            int* r = puffs.Spawn();
            if (!r) continue;
            r[1] = at.x + 80 - RandomUpTo(160);
            r[2] = at.y + 80 - RandomUpTo(160);
            r[3] = 16;
        }
    }
    for (int i = 0; i < puffs.count; ++i) {
        int* r = puffs.Rec(i);
        if (r[0] < 1) continue;
        if (r[0] < 10) Rot(r[1], r[2], 0.5 + 3 * r[0], 0, s->image[0], BLEND_ADD, 128);
        Rot(r[1], r[2], r[3] / 10.0, 0, s->image[0], BLEND_ADD, 255 - 6 * r[0]);
        ++r[0];
        if (r[0] > 20) r[3] += r[0] - 20;
    }
    Cue(s, f, 30, {0, 2, 3});
    Cue(s, f, 45, {1, 2, 3});
    Cue(s, f, 60, {0, 2, 3});
    return Done(f, 100);
}

// ---------------------------------------------------------------------------
// Circling motes: pictures mote, dart, seal, ring; motes (age, x, y, angle, radius) from
// work[0], puffs from work[300], darts (age, x, y, heading) from work[2000].
void LoadCirclingMotes(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell21_Graph5.png",
             "img/Spell_Spell21_Graph6.png"},
            {SOUND_MAGIC_EFFECT_A, SOUND_MAGIC_EFFECT_B, "wav/don14.wav", "wav/fire02.wav", SOUND_FIRE_EFFECT_A,
             "wav/don20.wav"});
}

int CirclingMotes(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(130));
    if (f >= 90) {
        const double h = f <= 94 ? 1 + 0.1 * (f - 90) : 1.5;
        Rot(at.x, at.y, h, 0, s->image[2], BLEND_ADD, 2600 - 20 * f);
        Rot(at.x, at.y, h, 0.1 * f, s->image[3], BLEND_ADD, 2600 - 20 * f);
        Rot(at.x, at.y, 1.5, -0.1 * f, s->image[3], BLEND_ADD, 2600 - 20 * f);
    }
    Pool motes(s, 0, 8, 5);
    Pool puffs(s, 300, 400, 3);
    Pool darts(s, 2000, 200, 4);
    if (f == 30) {
        for (int j = 0; j < motes.count; ++j) {
            int* r = motes.SpawnAt(j);
            r[1] = static_cast<int>(Cosine(45 * j * DEG) * 150 + at.x);
            r[2] = static_cast<int>(Sine(45 * j * DEG) * 150 + at.y);
            r[3] = 45 * j;
            r[4] = 150;
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        if (!In(r[0], 1, 59)) continue;
        Rot(r[1], r[2], 1 - 0.01 * r[0], 0, s->image[0], BLEND_ADD, 255);
        Rot(r[1], r[2], 1 - 0.01 * r[0], 0, s->image[0], BLEND_ADD, 255);
        ++r[0];
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * r[4] + at.x);
        r[2] = static_cast<int>(Sine(r[3] * DEG) * r[4] + at.y);
        r[3] += 3;
        r[4] += r[0] < 15 ? 2 : -3;
        if (r[0] % 2 == 1) LeavePuff(puffs, r[1], r[2]);
        if (r[0] <= 20) {
            if (int* d = darts.Spawn()) {
                d[1] = r[1];
                d[2] = r[2];
                d[3] = r[3] - 180;
            }
        }
    }
    DrawPuffs(puffs, s->image[0]);
    for (int i = 0; i < darts.count; ++i) {
        int* r = darts.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 1, r[3] * DEG, s->image[1], BLEND_ALPHA, 2600 - 20 * f);
        ++r[0];
        if (r[0] >= 60) Advance(r, r[3], 20);
    }
    if (f >= 90) WhiteFlash(s, 128 - 8 * (f - 90), 1);
    Cue(s, f, 30, {0, 1, 3, 4});
    Cue(s, f, 90, {2, 5});
    return Done(f, 130);
}

// ---------------------------------------------------------------------------
// Spiral rings: pictures flame, spare, seal, ring, needle. Rings (age, x, y, angle,
// radius, centre x, centre y, drift angle) from work[0], trail puffs (age, x, y) from
// work[600], needles (age, x, y, angle, speed, size) from work[3000]; work[9999] keeps the
// latest burst's random angle.
void LoadSpiralRings(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph5.png",
             "img/Spell_Spell21_Graph6.png", "img/Spell_Spell68_Graph1.png"},
            {SOUND_LASER_A, "wav/warp01.wav", SOUND_FIRE_EFFECT_A, SOUND_DARKNESS_EFFECT_A});
}

int SpiralRings(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    if (f >= 30) {
        const double h = f <= 37 ? 1 + 0.1 * (f - 30) : 1.8;
        Rot(320, 240, h, 0, s->image[2], BLEND_ADD, 2200 - 20 * f);
        Rot(320, 240, h, 0.1 * f, s->image[3], BLEND_ADD, 2200 - 20 * f);
        Rot(320, 240, 1.8, -0.1 * f, s->image[3], BLEND_ADD, 2200 - 20 * f);
    }
    Pool rings(s, 0, 64, 8);
    Pool puffs(s, 600, 800, 3);
    Pool needles(s, 3000, 1000, 6);
    if (In(f, 30, 80) && f % 10 == 0) {
        const int g = (f - 30) / 10;
        for (int j = 8 * g; j < 8 * g + 8; ++j) {
            int* r = rings.SpawnAt(j);
            r[1] = static_cast<int>(Cosine(45 * j * DEG) * 50 + 320);
            r[2] = static_cast<int>(Sine(45 * j * DEG) * 50 + 240);
            r[3] = 45 * j;
            r[4] = 50;
            r[5] = 320;
            r[6] = 240;
            r[7] = 60 * g;
        }
    }
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 1 + 0.015 * r[0], 0, s->image[0], BLEND_ADD, 255);
        Rot(r[1], r[2], 1 + 0.015 * r[0], 0, s->image[0], BLEND_ADD, 255);
        ++r[0];
        r[3] += 6;
        r[4] += 3;
        r[5] = static_cast<int>(r[5] + 16 * Cosine(r[7] * DEG));
        r[6] = static_cast<int>(r[6] + 16 * Sine(r[7] * DEG));
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * r[4] + r[5]);
        r[2] = static_cast<int>(Sine(r[3] * DEG) * r[4] + r[6]);
        if (r[0] % 2 == 1) LeavePuff(puffs, r[1], r[2]);
    }
    DrawPuffs(puffs, s->image[0]);
    if (In(f, 30, 98) && (f - 30) % 4 == 0) {
        const int g = (f - 30) / 4;
        s->work[9999] = RandomUpTo(359);
        for (int j = 0; j < 20; ++j) {
            int* r = needles.SpawnAt(20 * g + j);
            r[1] = 320;
            r[2] = 240;
            r[3] = 18 * j + s->work[9999];
            r[4] = g + 20;
            r[5] = (f - 30) / 2 + 10;
        }
    }
    for (int i = 0; i < needles.count; ++i) {
        int* r = needles.Rec(i);
        if (!In(r[0], 1, 30)) continue;
        Rot(r[1], r[2], r[5] / 10.0, r[3] * DEG, s->image[4], BLEND_ADD, 255);
        ++r[0];
        Advance(r, r[3], r[4]);
    }
    if (In(f, 30, 100) && (f - 30) % 5 == 0) Cue(s, f, f, {0, 1});
    if (In(f, 30, 80) && f % 10 == 0) Cue(s, f, f, {2, 3});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
// Rainbow bolts: pictures bolt, seal, ember; bolts (age, x, y, heading in degrees, speed,
// colour) from work[0], embers (age, x, y, dx, dy, colour) from work[5000].
void LoadRainbowBolts(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell308_Graph0.png", "img/Spell_Spell9_Graph0.png", "img/Spell_Spell308_Graph2.png"},
            {SOUND_LASER_B, SOUND_LASER_A, "wav/00.wav", "wav/01.wav"});
}

namespace {

// A bolt into the first free record i, on a circle of `radius` about (320, 60) at
// `turn` x i degrees, heading turn x i + `heading` degrees.
void SpawnBolt(Pool& bolts, int turn, int radius, int heading, int speed, int colour) {
    const int i = bolts.FirstFree();
    int* r = bolts.SpawnAt(i);
    if (!r) return;
    r[1] = static_cast<int>(Cosine(turn * i * DEG) * radius + 320);
    r[2] = static_cast<int>(Sine(turn * i * DEG) * radius + 60);
    r[3] = turn * i + heading;
    r[4] = speed;
    r[5] = colour;
}
void SpawnEmber(Pool& embers, int colour) {
    int* r = embers.Spawn();
    if (!r) return;
    r[1] = 420 - RandomUpTo(200);
    r[2] = 110 - RandomUpTo(100);
    r[3] = RandomUpTo(12) - 6;
    r[4] = RandomUpTo(10) - 8;
    r[5] = colour;
}

}  // namespace

int RainbowBolts(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(130));
    Pool bolts(s, 0, 500, 6);
    Pool embers(s, 5000, 500, 6);
    if (f >= 30) {
        SpawnBolt(bolts, 6, 60, -60, 40, f % 7);
        SpawnEmber(embers, f % 7);
        SpawnBolt(bolts, -6, 120, 60, 32, (f + 3) % 7);
        SpawnEmber(embers, f % 7);
    }
    for (int i = 0; i < bolts.count; ++i) {
        int* r = bolts.Rec(i);
        if (r[0] >= 1) DrawShot(r, s->image[0]);
    }
    for (int i = 0; i < embers.count; ++i) {
        int* r = embers.Rec(i);
        if (r[0] < 1) continue;
        Rainbow(r[5]);
        Rot(r[1], r[2], 1.0, 0, s->image[2], BLEND_ADD, 255);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        ++r[4];
    }
    SetDrawTint(255, 255, 255);
    if (f >= 30) {
        Rot(320, 60, 0.006 * (f - 30) + 0.3, 0.1 * f, s->image[1], BLEND_ADD, 2 * f - 60);
        Rot(320, 60, 0.01 * (f - 30) + 0.3, -0.1 * f, s->image[1], BLEND_ADD, 2 * f - 60);
    }
    if (f >= 110) {
        const int w = f - 110;
        Rot(320, 60, 0.4 * w + 0.3, 0.1 * f, s->image[1], BLEND_ADD, 8 * f - 880);
        Rot(320, 60, 0.6 * w + 0.3, -0.1 * f, s->image[1], BLEND_ADD, 8 * f - 880);
        WhiteFlash(s, 12 * f - 1320, 1);
    }
    if (In(f, 30, 100) && f % 5 == 0) Cue(s, f, f, {0, 1});
    Cue(s, f, 30, {2});
    Cue(s, f, 110, {3});
    return Done(f, 130);
}

// ---------------------------------------------------------------------------
// Star burst: pictures star, halo, flare, ring; stars (age, x, y, speed, heading) from work[0].
void LoadStarBurst(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell54_Graph3.png",
             "img/Spell_Spell5_Graph1.png"},
            {"wav/01.wav", "wav/00.wav", SOUND_LASER_B, SOUND_LASER_A});
}

int StarBurst(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    Pool stars(s, 0, 30, 5);
    if (f == 30) {
        for (int i = 0; i < stars.count; ++i) {
            int* r = stars.SpawnAt(i);
            r[1] = at.x;
            r[2] = at.y;
            r[3] = 18;
            r[4] = RandomUpTo(359);
        }
    }
    for (int i = 0; i < stars.count; ++i) {
        int* r = stars.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        const int glow = a >= 30 ? 30 * a : 12 * a;
        Rot(r[1], r[2], 0.5, 0, s->image[0], BLEND_ADD, glow);
        Rot(r[1], r[2], 0.5, 0, s->image[0], BLEND_ADD, glow);
        if (a >= 30) {
            Rot(r[1], r[2], 0.02 * (a - 30) + 0.3, 0.1 * a, s->image[1], BLEND_ADD, 6 * a - 180);
            Rot(r[1], r[2], 0.05 * (a - 30) + 0.3, (r[4] - 45) * DEG, s->image[2], BLEND_ADD, 10 * a - 300);
        }
        ++r[0];
        if (a <= 17) {  // flying out, slowing by 1 a frame
            Advance(r, r[4], r[3]);
            --r[3];
        }
    }
    if (f >= 50) {
        const int t = f - 50;
        for (double k : {0.05 * t + 0.1, 0.1 * t + 0.1, 0.15 * t + 0.1})
            Rot(at.x, at.y, k, 0.1 * f, s->image[3], BLEND_ADD, 10 * t);
    }
    if (f >= 70) WhiteFlash(s, 12 * f - 840, 1);
    Cue(s, f, 30, {0, 1});
    Cue(s, f, 50, {2, 3});
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
// Flame ring: pictures flame, glow, shot. Inner flames (age, x, y, heading, speed) are
// records 0-299 from work[0], outer flames records 300-599 from work[1500], shots (age, x,
// y, heading, speed, colour) from work[3600].
void LoadFlameRing(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell308_Graph0.png"},
            {SOUND_FIRE_EFFECT_B, SOUND_DARKNESS_EFFECT_A, SOUND_FIRE_EFFECT_A, "wav/gun11_r.wav"});
}

int FlameRing(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    const int m = 3000 - 20 * f;
    Pool inner(s, 0, 300, 5);
    Pool outer(s, 1500, 300, 5);
    Pool shots(s, 3600, 100, 6);
    if (f >= 30) {
        SpawnOnRing(inner, 0, 1, -90, 0);
        SpawnOnRing(inner, 0, -1, 270, 0);
        SpawnOnRing(outer, 300, 1, 90, 16);
        SpawnOnRing(outer, 300, -1, 90, 16);
    }
    for (int i = 0; i < inner.count; ++i) {
        int* r = inner.Rec(i);
        if (In(r[0], 1, 19)) {
            Rot(r[1], r[2], 0.5, 0, s->image[0], BLEND_ADD, m);
            Rot(r[1], r[2], 0.5, 0, s->image[0], BLEND_ADD, m);
            Rot(r[1], r[2], 0.5, 0, s->image[1], BLEND_ALPHA, 12 * r[0]);
            ++r[0];
        }
        if (r[0] >= 20) {  // also on the frame it reaches 20
            const double k = 0.02 * (r[0] - 20) + 0.5;
            Rot(r[1], r[2], k, 0, s->image[0], BLEND_ADD, m);
            Rot(r[1], r[2], k, 0, s->image[0], BLEND_ADD, m);
            ++r[0];
            r[1] += StepX(r[3], r[4]) / 2;
            r[2] += StepY(r[3], r[4]) / 2;
            ++r[4];
        }
    }
    for (int i = 0; i < outer.count; ++i) {
        int* r = outer.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.04 * r[0] + 1, 0, s->image[0], BLEND_ADD, m);
        ++r[0];
        r[1] += StepX(r[3], r[4]) / 2;
        r[2] += StepY(r[3], r[4]) / 2;
    }
    if (f >= 30 && f % 5 == 0) {
        for (const int x : {60, 580}) {
            int* r = shots.Spawn();
            if (!r) continue;
            r[1] = x;
            r[2] = 60;
            r[3] = x == 60 ? 120 - f : f + 60;
            r[4] = 32;
        }
    }
    for (int i = 0; i < shots.count; ++i) {
        int* r = shots.Rec(i);
        if (r[0] >= 1) DrawShot(r, s->image[2]);  // every shot has colour 0
    }
    SetDrawTint(255, 255, 255);
    if (f >= 30)
        for (int x : {60, 60, 580, 580}) Rot(x, 60, 1, 0, s->image[0], BLEND_ADD, m);
    Cue(s, f, 30, {0});
    if (In(f, 30, 130) && f % 5 == 0) Cue(s, f, f, {1, 2});
    if (f >= 30 && f % 5 == 0) Cue(s, f, f, {3});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
// Petal storm: pictures two spares, petal, leaf, spark. Petals (age, x, y, heading, speed,
// kind) from work[0], swirls (age, x, y, heading, speed, turn) from work[1000].
void LoadPetalStorm(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell18_Graph0.png",
             "img/Spell_Spell7_Graph4.png", "img/Spell_Spell8_Graph1.png"},
            {SOUND_POWER_UP_A, "wav/shoot08.wav", SOUND_MAGIC_EFFECT_C, SOUND_SONIC_A});
}

int PetalStorm(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(100));
    const int v = 2000 - 20 * f;
    Pool petals(s, 0, 144, 6);
    if (f == 30) {
        for (int i = 0; i < 36; ++i) {
            int* r = petals.SpawnAt(i);
            r[1] = static_cast<int>(Cosine(20 * i * DEG) * 60 + 320);
            r[2] = static_cast<int>(Sine(20 * i * DEG) * 60 + 240);
            r[5] = i < 18 ? 0 : 1;
            r[3] = r[5] == 0 ? 20 * i - 90 : 20 * i + 90;
        }
    }
    for (int i = 0; i < petals.count; ++i) {
        int* r = petals.Rec(i);
        if (r[0] < 1) continue;
        if (r[5] == 0)
            Rot(r[1], r[2], 5 - 0.1 * r[0], r[3] * DEG, s->image[2], BLEND_ADD, v);
        else  // passes scale 0 at age 5 and negative scales after it, as computed
            Rot(r[1], r[2], 0.5 - 0.1 * r[0], (r[3] - 90) * DEG, s->image[3], BLEND_ADD, v);
        ++r[0];
        Advance(r, r[3], r[4]);
    }
    Pool swirl(s, 1000, 200, 6);
    for (int g = 0; g < 4; ++g) {
        if (f != 30 + 10 * g) continue;
        for (int i = 50 * g; i < 50 * g + 50; ++i) {
            int* r = swirl.SpawnAt(i);
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(359);
            r[4] = 12;
            r[5] = g % 2;
        }
    }
    SetDrawTint(255, 100, 100);
    for (int i = 0; i < swirl.count; ++i) {
        int* r = swirl.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.03 * r[0] + 0.1, 0.1 * f, s->image[4], BLEND_ADD, v);
        ++r[0];
        Advance(r, r[3], r[4]);
        r[3] += r[5] == 0 ? 5 : -5;
    }
    SetDrawTint(255, 255, 255);
    Cue(s, f, 30, {0, 1, 2, 3});
    return Done(f, 100);
}

// ---------------------------------------------------------------------------
// Rainbow barrage: pictures orb, flash, bullet, shard. Bullets (age, x, y, heading, speed,
// colour, turned) from work[0], rain (age, x, y, heading, speed, colour) from work[1000].
void LoadRainbowBarrage(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell312_Graph2.png",
             "img/Spell_Spell308_Graph2.png"},
            {SOUND_GUN_A, "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav", "wav/gun11.wav", "wav/warp01_a.wav",
             "wav/eco00_r.wav", SOUND_LASER_B});
}

namespace {

int OrbX(int c) { return 30 * c + 230; }
int OrbY(int c) { return c <= 3 ? 230 - 10 * c : 10 * c + 170; }
void SpawnRain(Pool& p, int heading, int colour) {
    int* r = p.Spawn();
    if (!r) return;
    r[1] = 320;
    r[2] = -100;
    r[3] = heading;
    r[4] = 14;
    r[5] = colour;
}

}  // namespace

int RainbowBarrage(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    const int a = 3000 - 20 * f, b = f - 30;
    if (f >= 30) {
        for (int c = 0; c < 7; ++c) {
            Rainbow(c);
            Rot(OrbX(c), OrbY(c), 1.5, 0.1 * f, s->image[0], BLEND_ADD, a);
        }
        SetDrawTint(255, 255, 255);
        Rot(320, 200, 3 * b + 0.5, 0, s->image[1], BLEND_ADD, 255 - 25 * b);
    }
    Pool bullets(s, 0, 100, 7);
    if (f == 50) {
        for (int i = 0; i < 63; ++i) {
            int* r = bullets.SpawnAt(i);
            const int c = i / 9;
            r[1] = OrbX(c);
            r[2] = OrbY(c);
            r[3] = (i % 9) * 30 + 150;
            r[4] = 11;
            r[5] = c;
        }
    }
    Pool rain(s, 1000, 1000, 6);
    if (f >= 30 && f % 2 == 0) {
        for (int n = 0; n < 6; ++n) SpawnRain(rain, f + 60 * n, (b / 2) % 7);
        for (int n = 0; n < 6; ++n) SpawnRain(rain, 60 * n - f, (b / 2) % 7);
    }
    for (int i = 0; i < rain.count; ++i) {
        int* r = rain.Rec(i);
        if (!In(r[0], 1, 50)) continue;
        Rainbow(r[5]);
        Rot(r[1], r[2], 0.03 * (f - 50) + 1, r[3] * DEG, s->image[3], BLEND_ADD, a);
        ++r[0];
        Advance(r, r[3], r[4]);
    }
    SetDrawTint(255, 255, 255);
    for (int i = 0; i < bullets.count; ++i) {
        int* r = bullets.Rec(i);
        if (r[0] < 1) continue;
        Rainbow(r[5]);
        Rot(r[1], r[2], 0.03 * r[0] + 1, r[3] * DEG, s->image[2], BLEND_ALPHA, a);
        ++r[0];
        Advance(r, r[3], r[4]);
        // Off the left, right or top edge: turns once toward the middle of the bottom.
        if (r[6] == 0 && (r[1] < -20 || r[1] > 660 || r[2] < -20)) {
            r[3] = static_cast<int>(ArcTangent2(480 - r[2], 320 - r[1]) * 180 / 3.14);
            r[6] = 1;
        }
    }
    SetDrawTint(255, 255, 255);
    // The sounds of 30 and 50 and a shot every fourth frame, in slot order within a frame.
    const bool shot = In(f, 30, 130) && f % 4 == 2;
    const bool due[8] = {f == 30, f == 30, f == 50, f == 30, f == 30, shot, f == 50, f == 30};
    for (int k = 0; k < 8; ++k)
        if (due[k]) Play(s, k);
    return Done(f, 150);
}

}  // namespace scripts
