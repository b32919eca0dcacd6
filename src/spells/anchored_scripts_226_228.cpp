// Scripts shared by a party spell of 226-228 and its enemy copy, drawn at a passed anchor.
#include "spells/anchored_scripts.h"

#include <cmath>

#include "platform/asset_names.h"

using namespace anim;
using namespace assets;

namespace scripts {

namespace {

// trunc(cos(degrees°) × r + c) and trunc(sin(degrees°) × r / 3 + c): points on a circle and
// on a circle seen flat from the side.
int Around(double degrees, double r, int c) { return static_cast<int>(std::cos(degrees * DEG) * r + c); }
int FlatAround(double degrees, double r, int c) {
    return static_cast<int>(std::sin(degrees * DEG) * r / 3 + c);
}

// The seven colours of the rainbow volley, by colour index.
const int kRainbow[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                            {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
void RainbowTint(int c) {
    const int k = In(c, 0, 6) ? c : 0;
    SetDrawTint(kRainbow[k][0], kRainbow[k][1], kRainbow[k][2]);
}

// The rainbow volley of both forms; `fallingHead` is the picture of an arrow's head as it
// comes down (the enemy's form its own head, the party's the rocket itself).
int RainbowVolleyWith(CSpell* s, int f, Point at, int fallingHead) {
    Dim(s, f, DimGone(130));
    const int X = at.x;
    Pool stars(s, 0, 14, 5);     // (age, x, y, angle in degrees, colour)
    Pool arrows(s, 120, 7, 6);   // (age, x, y, vx, vy, colour); record k is the 20 + k of the set
    if (f == 30) {
        for (int i = 0; i < stars.count; ++i) {
            int* r = stars.SpawnAt(i);
            r[1] = Around(10 * i, 80, X);
            r[2] = 240;
            r[3] = 20 * i;
            r[4] = i % 7;
        }
    }
    for (int i = 0; i < stars.count; ++i) {
        int* r = stars.Rec(i);
        if (r[0] < 1) continue;
        RainbowTint(r[4]);
        Rot(r[1], r[2], 1.5, 1.57, s->image[0], BLEND_ADD, 650 - 5 * f);
        const int c = ++r[0];
        r[1] = f <= 79 ? static_cast<int>(X + std::cos(r[3] * DEG) * (80 - c)) : Around(r[3], 4 * c - 170, X);
        r[3] += 8;
    }
    SetDrawTint(255, 255, 255);
    if (In(f, 30, 70) && (f - 30) % 5 == 0) {  // frames 65 and 70 find every arrow flying
        const int k = arrows.FirstFree();
        if (int* r = arrows.SpawnAt(k)) {
            r[1] = X + 100 - RandomUpTo(200);
            r[2] = 580 - RandomUpTo(100);
            r[3] = k % 2 == 0 ? 10 + RandomUpTo(5) : -10 - RandomUpTo(5);
            r[4] = -3 - RandomUpTo(7);
            r[5] = k;
        }
    }
    for (int k = 0; k < arrows.count; ++k) {
        int* r = arrows.Rec(k);
        const int age = r[0];
        if (age < 1) continue;
        RainbowTint(r[5]);
        if (age < 50) {
            Rot(r[1], r[2], 3.5, 0, s->image[1], BLEND_ADD, 255);
            if (r[2] > -50) {  // above the top it waits for its fall
                r[1] += r[3];
                r[2] += r[4];
                r[3] += k % 2 == 0 ? -1 : 1;
                --r[4];
            }
        } else {
            for (int n = 0; n < 2; ++n)
                Rot(r[1], 240, 7 - 0.3 * (age - 50), 1.57, s->image[0], BLEND_ADD, 855 - 12 * age);
            for (int n = 0; n < 2; ++n) Rot(r[1], r[2], 3, 1.57, fallingHead, BLEND_ADD, 255);
            r[2] += 150;
        }
        ++r[0];
    }
    SetDrawTint(255, 255, 255);
    if (f >= 80) WhiteFlash(s, 760 - 8 * f, 1);
    Cue(s, f, 30, {0});
    if (In(f, 70, 100) && f % 2 == 0) Cue(s, f, f, {1, 2});
    if (In(f, 30, 70) && (f - 30) % 5 == 0) Cue(s, f, f, {3});
    return Done(f, 130);
}

}  // namespace

// ---------------------------------------------------------------------------
void LoadRainbowVolley(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell308_Graph2.png", "img/Spell_Spell342_Graph1.png",
             "img/Spell_Spell21_Graph0.png"},
            {SOUND_POWER_UP_A, SOUND_LASER_A, SOUND_LASER_B, "wav/warp01.wav"});
}
int RainbowVolley(CSpell* s, int f, Point at) { return RainbowVolleyWith(s, f, at, s->image[2]); }
int RainbowVolleyParty(CSpell* s, int f, Point at) { return RainbowVolleyWith(s, f, at, s->image[1]); }

// ---------------------------------------------------------------------------
void LoadLightVortex(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
             "img/Spell_Spell3_Graph13.png", "img/Spell_Spell205_Graph3.png", "img/Spell_Spell67_Graph0.png"},
            {"wav/warp01.wav", "wav/eco00_r.wav", SOUND_LASER_A, SOUND_LASER_B, "wav/warp02.wav"});
}

int LightVortex(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    Pool lights(s, 0, 56, 7);  // (age, x, y, angle in degrees, picture, radius, radius step); 0-27 used
    if (f == 30) {
        for (int i = 0; i < 28; ++i) {
            int* r = lights.SpawnAt(i);
            const bool inner = i < 14;
            r[3] = 20 * i;
            r[5] = inner ? 20 : 120;
            r[1] = Around(r[3], r[5], 320);
            r[2] = 240;
            r[4] = inner ? 0 : 1;
            r[6] = inner ? 2 : -2;
        }
    }
    for (int i = 0; i < lights.count; ++i) {
        int* r = lights.Rec(i);
        const int age = r[0];
        if (age < 1) continue;
        const double scale = age > 49 ? 1.5 + 0.1 * (age - 50) : 1.5;
        Rot(r[1], r[2], scale, 1.57, s->image[r[4]], BLEND_ADD, 650 - 5 * f);
        ++r[0];
        r[1] = Around(r[3], r[5], 320);
        r[3] += 8;
        r[5] += r[6];
        if (r[0] > 49) r[5] += r[6];  // twice as fast once grown
    }
    // Sparks spiralling out of a flat circle: rising ones from the floor (440), falling
    // ones from the top (40). Records of (age, x, y, angle in degrees, rise, spread).
    for (const int side : {0, 1}) {
        Pool sparks(s, side == 0 ? 600 : 3000, 400, 6);
        const int centre = side == 0 ? 440 : 40;
        if (In(f, 30, 79)) {
            for (int n = 0; n < 5; ++n) {
                const int theta = RandomUpTo(359);
                s->work[9999] = theta;  // kept between its two uses
                int* r = sparks.Spawn();
                if (!r) continue;
                r[1] = Around(theta, 50, 320);
                r[2] = FlatAround(theta, 50, centre);
                r[3] = theta;
                r[4] = side == 0 ? 4 + RandomUpTo(8) : -4 - RandomUpTo(8);
                r[5] = 2 + RandomUpTo(8);
            }
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 0.8, 0, s->image[side == 0 ? 2 : 3], BLEND_ADD, 255 - 6 * r[0]);
            const int age = ++r[0];
            const int d = age * r[5] + 50;
            r[1] = Around(r[3], d, 320);
            r[2] = FlatAround(r[3], d, centre - age * r[4]);
            r[3] += 5;
        }
    }
    Pool discs(s, 9000, 10, 8);  // (age, x, y, dx, dy, size, growth, picture choice)
    if (In(f, 30, 60) && (f - 30) % 5 == 0) {
        const int c = (f - 30) / 5;
        if (int* r = discs.Spawn()) {
            const bool odd = c % 2 == 1;
            r[1] = 320;
            r[2] = odd ? 40 : 440;
            r[4] = odd ? c + 5 : -c - 5;
            r[5] = 50;
            r[6] = (f - 30) / 2 + 5;
            r[7] = c % 2;
        }
    }
    for (int i = 0; i < discs.count; ++i) {
        int* r = discs.Rec(i);
        const int age = r[0];
        if (age < 1) continue;
        Quad(s->image[4 + r[7]], 165, 165, 0.1f * static_cast<float>(f), static_cast<float>(0.01 * r[5]),
             static_cast<float>(0.0033 * r[5]), static_cast<float>(r[1]), static_cast<float>(r[2]), BLEND_ADD,
             age <= 30 ? 8 * age : 495 - 8 * age);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
    }
    Cue(s, f, 30, {0, 1, 2, 3, 4});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
void LoadCrossingBlades(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell203_Graph3.png",
             "img/Spell_Spell205_Graph3.png", "img/Spell_Spell56_Graph0.png", "img/Spell_Spell228_Graph2.png",
             "img/Spell_Spell144_Graph1.png"},
            {"wav/warp01.wav", "wav/warp02.wav", SOUND_FIRE_EFFECT_C, "wav/fire02.wav", "wav/don06.wav",
             SOUND_FIRE_EFFECT_D});
}

int CrossingBlades(CSpell* s, int f, Point) {
    Dim(s, f, DimRedGone(120));
    Pool blades(s, 0, 2, 5);     // (age, x, y, dx, angle in degrees)
    Pool bursts(s, 50, 5, 5);    // (age, x, y, two ints never read); 0-2 used
    Pool sparks(s, 1000, 500, 4);  // (age, x, y, size)
    if (f == 30) {
        static const int kStart[2][4] = {{360, 80, -18, 45}, {280, 80, 18, 135}};
        for (int i = 0; i < 2; ++i) {
            int* r = blades.SpawnAt(i);
            for (int k = 0; k < 4; ++k) r[1 + k] = kStart[i][k];
        }
    }
    for (int i = 0; i < blades.count; ++i) {
        int* r = blades.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(r[1], r[2], 0.6, 0.1 * a, s->image[3], BLEND_ADD, 255);
        Rot(r[1], r[2], 1, 0, s->image[4], BLEND_ADD, 255);
        Rot(r[1], r[2], 1 + 0.03 * a, r[4] * DEG, s->image[5], BLEND_ADD, 255);
        if (a >= 50) Rot(r[1], r[2], 0.4 * (a - 50), 0.1 * a, s->image[3], BLEND_ADD, 255);
        const int aged = ++r[0];
        r[1] += r[3];
        // Each slows to a stop on every other frame, then speeds away the other way every frame.
        const int toward = i == 0 ? 1 : -1;
        if (r[3] * toward >= 0 || aged % 2 == 0) r[3] += toward;
        r[4] -= 4 * toward;
    }
    if (f == 80) {
        for (int i = 0; i < 3; ++i) {
            int* r = bursts.SpawnAt(i);
            r[1] = 220 + RandomUpTo(200);
            r[2] = 160 + RandomUpTo(160);
            r[3] = 0;
            r[4] = -8 - RandomUpTo(8);
        }
    }
    for (int i = 0; i < bursts.count; ++i) {
        int* r = bursts.Rec(i);
        const int age = r[0];
        if (!In(age, 1, 49)) continue;
        Rot(r[1], r[2], 5 - 0.2 * age, 0, s->image[2], BLEND_ADD, 255);
        for (const int side : {1, -1}) {
            int* p = sparks.Spawn();
            if (!p) break;
            p[1] = r[1] + side * 25 * age;
            p[2] = r[2] + 40 - RandomUpTo(80);
            p[3] = RandomUpTo(6) + 2 * age + 4;
        }
        ++r[0];
    }
    if (f >= 30) DrawFlares(sparks, {20, 15, 0.1}, s->image[0], s->image[1]);
    if (f >= 80)
        for (int k = 0; k < 5; ++k)
            Rot(320, 100 + 60 * k, 0.15 * (f - 80), 0, s->image[6], BLEND_ADD, 895 - 8 * f);
    if (f >= 100) WhiteFlash(s, 12 * (f - 100), 1);
    Cue(s, f, 30, {0, 1});
    Cue(s, f, 80, {2, 3, 4, 5});
    return Done(f, 120);
}

}  // namespace scripts
