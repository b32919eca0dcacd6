// Scripts shared by Selvane's spells 221-224 and the enemy actions 340-343, drawn at a
// passed anchor (the swooping head) or over the whole screen (the other three).
#include "spells/anchored_scripts.h"

#include <algorithm>

#include "platform/asset_names.h"

using namespace anim;
using namespace assets;

namespace scripts {

// ---------------------------------------------------------------------------
void LoadSwoopingHead(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph0.png",
             "img/Spell_Spell21_Graph1.png"},
            {SOUND_SONIC_001, SOUND_FIRE_06, SOUND_SLASH_003, SOUND_FIRE_08, "wav/fire02.wav", SOUND_FIRE_05,
             "wav/バン.wav"});
}

int SwoopingHead(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    const int* img = s->image;
    if (f >= 30) Rot(at.x, 240, 10 - 0.2 * (f - 30), 1.57, img[1], BLEND_ADD, 255 - 6 * (f - 30));

    // The tail: record 0 is the head, record i shows it as it was i frames before; record
    // 15 takes the last copy and is never drawn.
    Pool tail(s, 0, 16, 6);  // (age, x, y, dx, dy, alpha)
    Pool sparks(s, 1000, 200, 4);  // (age, x, y, size)
    if (f == 30) {
        int* head = tail.SpawnAt(0);
        head[1] = at.x;
        head[2] = at.y;
        head[4] = 24;
    }
    for (int i = 14; i >= 0; --i) {
        int* r = tail.Rec(i);
        if (r[0] <= 0) continue;
        const int glow = r[5] - i * (r[5] / 14);
        Rot(r[1], r[2], 0.6 + 0.01 * r[0], 0, img[0], BLEND_ADD, glow);
        if (i == 0) Rot(r[1], r[2], 7.0, 0, img[2], BLEND_ADD, glow);
        std::copy(r, r + 6, tail.Rec(i + 1));
        if (i != 0) continue;
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[4] -= 2;  // down for twelve frames, then up ever faster
        if (r[5] < 255) r[5] += 10;  // stops at 260
        if (r[0] >= 10) {
            if (int* sp = sparks.SpawnAt(r[0])) {
                sp[1] = r[1] + 100 - RandomUpTo(200);
                sp[2] = r[2] + 90 - RandomUpTo(80);
                sp[3] = RandomUpTo(6) + 4;
            }
        }
    }
    if (f >= 30) {
        DrawFlares(sparks, {14, 15, 0.1}, img[2], img[3]);
        WhiteFlash(s, 100 - 8 * (f - 30), 1);
    }
    Cue(s, f, 30, {0, 1, 2, 3, 4, 5});
    Cue(s, f, 40, {6});
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
void DrawHeadingBursts(Pool& p, int picture, int speedUp) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (!In(r[0], 1, 30)) continue;
        Rot(r[1], r[2], r[5] / 10.0, r[3] * DEG, picture, BLEND_ADD, 255);
        ++r[0];
        r[4] += speedUp;
        Advance(r, r[3], r[4]);
    }
}

void LoadTwinBurstSpirals(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell16_Graph2.png",
             "img/Spell_Spell25_Graph1.png"},
            {"wav/風04.wav", SOUND_FIRE_06, "wav/gun11.wav", "wav/chari15_b.wav"});
}

int TwinBurstSpirals(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    const int* img = s->image;
    if (f >= 30) {
        Rot(320, 180, 1.0, 0, img[0], BLEND_ADD, 128);
        Rot(320, 160, 1.25, 0, img[0], BLEND_ADD, 186 - 6 * ((f - 30) % 31));  // a 31-frame pulse
    }
    const bool burst = In(f, 30, 128) && (f - 30) % 4 == 0;
    const int k = (f - 30) / 4;
    // Bursts of eight records (age, x, y, heading in degrees, speed, size); each spiral
    // turns its base heading by 8 degrees a burst, the second the other way.
    Pool first(s, 0, 500, 6), second(s, 5000, 500, 6);
    int& spinFirst = s->work[9999];
    int& spinSecond = s->work[9998];
    if (burst) {
        spinFirst += 8;
        for (int i = 0; i < 8; ++i) {
            int* r = first.SpawnAt(8 * k + i);
            r[1] = 320;
            r[2] = 240;
            r[3] = 45 * i + spinFirst;
            r[4] = k + 20;
            r[5] = 2 * k + 10;
        }
    }
    SetDrawTint(128, 255, 128);
    DrawHeadingBursts(first, img[1], 0);
    SetDrawTint(255, 255, 255);
    if (burst) {
        spinSecond -= 8;
        for (int i = 0; i < 8; ++i) {
            int* r = second.SpawnAt(8 * k + i);
            r[1] = 320;
            r[2] = 240;
            r[3] = spinSecond - 45 * i;
            r[5] = k + 10;
        }
    }
    DrawHeadingBursts(second, img[2], 3);  // the second spiral speeds up
    Cue(s, f, 30, {0, 1});
    if (burst) Cue(s, f, f, {2, 3});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
namespace {
constexpr int kStreakTint[5][3] = {{255, 100, 100}, {100, 255, 100}, {50, 50, 255}, {175, 100, 255}, {255, 255, 100}};
void TintOf(int colour) {
    const int c = colour >= 0 && colour < 5 ? colour : 0;
    SetDrawTint(kStreakTint[c][0], kStreakTint[c][1], kStreakTint[c][2]);
}
}  // namespace

void LoadColourStreaks(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell342_Graph0.png", "img/Spell_Spell342_Graph1.png", "img/Spell_Spell312_Graph2.png",
             "img/Spell_Spell25_Graph1.png"},
            {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/power09.wav", "wav/power27.wav"});
}

int ColourStreaks(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(110));
    const int* img = s->image;
    Pool streaks(s, 0, 10, 5);    // (age, x, y, dx, colour)
    Pool sparks(s, 100, 1000, 6);  // (age, x, y, heading in degrees, speed, colour)
    const bool start = In(f, 30, 62) && (f - 30) % 8 == 0;
    if (start) {
        const int c = (f - 30) / 8;
        int* r = streaks.SpawnAt(c);
        r[1] = RandomUpTo(100) - 150;
        r[2] = RandomUpTo(320) + 80;
        r[3] = 100;
        r[4] = c;
    }
    for (int i = 0; i < streaks.count; ++i) {
        int* r = streaks.Rec(i);
        if (r[0] <= 0) continue;
        TintOf(r[4]);
        Rot(320, r[2], 5 - 0.1 * r[0], 0, img[0], BLEND_ADD, 255 - 5 * r[0]);  // a band along its row
        Rot(r[1], r[2], 1.5, 0, img[1], BLEND_ADD, 500 - 5 * r[0]);
        ++r[0];
        r[1] += r[3];
        if (r[0] >= 10) continue;
        for (int n = 0; n < 3; ++n) {  // a full pool drops the spark
            int* sp = sparks.Spawn();
            if (!sp) break;
            sp[1] = r[1];
            sp[2] = r[2];
            sp[3] = RandomUpTo(359);
            sp[5] = r[4];
        }
    }
    SetDrawTint(255, 255, 255);
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        if (r[0] <= 0) continue;
        TintOf(r[5]);
        Rot(r[1], r[2], 2 + 0.02 * r[0], r[3] * DEG, img[2], BLEND_ADD, 255);
        ++r[0];
        Advance(r, r[3], r[4]);
        if (r[0] > 8) ++r[4];  // still for eight frames, then ever faster
    }
    SetDrawTint(255, 255, 255);
    if (start) Cue(s, f, f, {0, 1, 2});
    if (In(f, 30, 100) && (f - 30) % 5 == 0) Cue(s, f, f, {3, 4});
    return Done(f, 110);
}

// ---------------------------------------------------------------------------
void LoadBurstingBalls(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell0_Graph0.png",
             "img/Spell_Spell144_Graph1.png", "img/Spell_Spell48_Graph2.png"},
            {SOUND_SONIC_001, "wav/warp01_a.wav", "wav/バン.wav", SOUND_SLASH_003, "wav/warp02.wav",
             "wav/don14.wav"});
}

int BurstingBalls(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    const int* img = s->image;
    if (f >= 30) {
        Rot(320, 80, 1.0, 0, img[0], BLEND_ADD, 128);
        const int pulse = 186 - 6 * ((f - 30) % 31);
        Rot(320, 80, 1.25, 0, img[0], BLEND_ADD, pulse);
        Rot(320, 120, 6.0, 0, img[1], BLEND_ADD, pulse);
    }
    Pool balls(s, 0, 10, 5);     // (age, x, y, heading in degrees, speed)
    Pool debris(s, 70, 250, 7);  // (age, x, y, dx, dy, growth, fade): records 10-259 of 7 from work[0]
    Pool rings(s, 5000, 50, 2);  // (age, angle taken as radians)
    if (In(f, 30, 62) && (f - 30) % 8 == 0) {
        static constexpr int kHeading[5] = {160, 125, 90, 55, 20};
        const int n = (f - 30) / 8;
        int* r = balls.SpawnAt(n);
        r[1] = 320;
        r[2] = 120;
        r[3] = kHeading[n];
        r[4] = 16;
    }
    for (int i = 0; i < balls.count; ++i) {
        int* r = balls.Rec(i);
        const int a = r[0];
        if (a <= 0) continue;
        if (a < 40) {  // flying, slowing to a stop
            Rot(r[1], r[2], 2.0, 0, img[1], BLEND_ADD, 255);
            Rot(r[1], r[2], 2.0, 0, img[1], BLEND_ADD, 255);
            ++r[0];
            Advance(r, r[3], r[4]);
            if (r[0] % 2 == 0 && r[4] > 0) --r[4];
            continue;
        }
        const int u = a - 40;  // bursting
        Rot(r[1], r[2], 2 + 0.2 * u, 0, img[1], BLEND_ADD, 255 - 6 * u);
        Rot(r[1], r[2], 1 + 0.7 * u, 0, img[2], BLEND_ADD, 255 - 8 * u);
        Rot(r[1], r[2], 1 + 2.5 * u, 0, img[2], BLEND_ADD, 255);
        Rot(r[1], r[2], 0.5 + u, 0, img[3], BLEND_ADD, 255);
        ++r[0];
        if (u == 0)
            for (int n = 0; n < 50; ++n) SpawnScatter(debris.Spawn(), r[1], r[2], 16, 6, 15, 20);
    }
    DrawSparks(debris, img[1], 0, 500, 100.0, 0.25);
    if (In(f, 70, 110) && f % 2 == 0) {
        if (int* r = rings.SpawnAt((f - 70) / 2)) r[1] = RandomUpTo(359);
    }
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        if (!In(r[0], 1, 40)) continue;
        Rot(320, 180, 0.5 * r[0], r[1], img[4], BLEND_ADD, 128 - 4 * r[0]);  // the stored number as radians
        ++r[0];
    }
    Cue(s, f, 30, {0, 1});
    if (In(f, 38, 62) && (f - 30) % 8 == 0) Cue(s, f, f, {1});
    if (In(f, 70, 102) && (f - 70) % 8 == 0) Cue(s, f, f, {2, 3, 5});
    Cue(s, f, 120, {4});
    return Done(f, 150);
}

}  // namespace scripts
