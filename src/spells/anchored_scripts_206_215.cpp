// Scripts shared by a party spell of 206-215 and its enemy copy.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;
using namespace assets;

namespace scripts {

// ---------------------------------------------------------------------------
// Red veil: pictures glow, ring, flare; flare records (age, angle in whole radians) from
// work[0].
void LoadRedVeil(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell192_Graph0.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell49_Graph2.png"},
            {"wav/noise15.wav", SOUND_DARKNESS_EFFECT_B, SOUND_DARKNESS_EFFECT_A});
}

int RedVeil(CSpell* s, int f, Point) {
    Dim(s, f, DimRedGone(90));
    const int d = f - 30;
    if (f >= 30) {
        // Glow strength holds at 128 through frame 70, then drops 7 per frame; for example, frame
        // 80 gives 128 - 70 = 58.
        const int p = f <= 70 ? 128 : 128 - 7 * (f - 70);
        // Three copies of the glow start at the same 0.8 scale and grow at different rates, so
        // they spread apart as d rises.
        for (double g : {0.008, 0.012, 0.02}) Rot(320, 240, 0.8 + g * d, 0, s->image[0], BLEND_ADD, p);
        // Ring n first appears at frame 30 + 5n and grows 0.5 per frame from scale 0.2. All rings
        // share the strength 20 * d, so a ring that starts late is already bright when it appears.
        for (int n = 0; n < 10; ++n)
            if (f >= 30 + 5 * n) Rot(320, 240, 0.2 + 0.5 * (f - 30 - 5 * n), 0, s->image[1], BLEND_ADD, 20 * d);
    }
    Pool flares(s, 0, 50, 2);
    // One flare is spawned on each even frame from 30 to 80. (f - 30) / 2 maps those frames to
    // slots 0 to 25 of the 50-slot pool.
    if (In(f, 30, 80) && f % 2 == 0) {
        // The random value is stored as the angle and passed to Rot unconverted, so it counts in
        // whole radians, not degrees.
        if (int* r = flares.SpawnAt((f - 30) / 2)) r[1] = RandomUpTo(359);
    }
    for (int i = 0; i < flares.count; ++i) {
        int* r = flares.Rec(i);
        const int a = r[0];
        // A flare is drawn only for ages 1 to 40. Its scale grows 0.5 per frame of age, and its
        // strength falls 8 per frame from 150.
        if (!In(a, 1, 40)) continue;
        Rot(320, 240, 0.5 * a, r[1], s->image[2], BLEND_ADD, 150 - 8 * a);
        ++r[0];
    }
    Cue(s, f, 30, {0, 1, 2});
    // Sound 2 repeats every fifth frame from 35 to 75, which is nine plays, on top of the cue at
    // frame 30.
    if (In(f, 35, 75) && f % 5 == 0) Play(s, 2);
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
// Sowing flyers: pictures blossom, flyer, spark; flyers (age, x, y, speed, heading in
// degrees) from work[0], blossoms (age, x, y, size in twentieths, hold, 1) from work[1000],
// sparks (age, x, y) from work[5000].
void LoadSowingFlyers(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell193_Graph0.png", "img/Spell_Spell193_Graph1.png", "img/Spell_Spell21_Graph0.png"},
            {SOUND_FIRE_EFFECT_A, "wav/warp00.wav", "wav/power39.wav", "wav/don14.wav"});
}

int SowingFlyers(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(80));
    // The three pools sit at separate offsets in work, and each record's first field is its age. A
    // record with an age below 1 is skipped by every loop.
    Pool flyers(s, 0, 10, 5);
    Pool blossoms(s, 1000, 500, 6);
    Pool sparks(s, 5000, 1000, 3);
    if (f == 30) {
        // Six flyers start at the centre at 60-degree intervals with speed 24, so they fan out as
        // a hexagon.
        for (int k = 0; k < 6; ++k) {
            int* r = flyers.SpawnAt(k);
            r[1] = 320;
            r[2] = 240;
            r[3] = 24;
            r[4] = 60 * k;
        }
    }
    for (int i = 0; i < flyers.count; ++i) {
        int* r = flyers.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(r[1], r[2], 1.0, r[4] * DEG, s->image[1], BLEND_ADD, 255);
        // The same spark picture is drawn at double scale on each flyer, spinning 0.1 radian per
        // frame of age.
        Rot(r[1], r[2], 2.0, 0.1 * a, s->image[2], BLEND_ADD, 255);
        ++r[0];
        // Position is advanced after drawing, so the first frame is drawn at the spawn point.
        r[1] += StepX(r[4], r[3]);
        r[2] += StepY(r[4], r[3]);
        // On every even age a flyer drops a blossom within 60 px of its new position. It also
        // leaves one spark per frame. Both stop silently once their pool is full.
        if (r[0] % 2 == 0) {
            if (int* b = blossoms.Spawn()) {
                b[1] = r[1] + RandomUpTo(120) - 60;
                b[2] = r[2] + RandomUpTo(120) - 60;
                b[3] = 1;
                b[4] = RandomUpTo(5) + 2;
                b[5] = 1;
            }
        }
        if (int* p = sparks.Spawn()) {
            p[1] = r[1] + RandomUpTo(40) - 20;
            p[2] = r[2] + RandomUpTo(40) - 20;
        }
    }
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        if (r[0] < 1) continue;
        // A spark fades 12 per frame of age from 255.
        Rot(r[1], r[2], 1.0, 0, s->image[2], BLEND_ADD, 255 - 12 * r[0]);
        ++r[0];
    }
    // A blossom grows for `hold` frames, stays ten, then shrinks away.
    for (int i = 0; i < blossoms.count; ++i) {
        int* r = blossoms.Rec(i);
        const int a = r[0];
        // Once a blossom's size shrinks below 1, it stays skipped for good. Its age stops
        // advancing too, because the loop continues before the increment.
        if (a < 1 || r[3] < 1) continue;
        Rot(r[1], r[2], r[3] / 20.0, 0, s->image[0], BLEND_NONE, 255);
        // Trace with hold 4: the size goes 1, 4, 7, 10, 13 through age 4, stays at 13 for ages 5
        // to 14, then loses 1 per frame and is dropped at age 27 when it reaches 0.
        if (a <= r[4])
            r[3] += 3;
        else if (a > r[4] + 10)
            r[3] -= 1;
        ++r[0];
    }
    Cue(s, f, 30, {0, 1});
    // Passing f as the trigger frame makes the cue match the current frame, so sounds 2 and 3 fire
    // on every even frame from 30 to 80.
    if (In(f, 30, 80) && f % 2 == 0) Cue(s, f, f, {2, 3});
    return Done(f, 80);
}

// ---------------------------------------------------------------------------
// Shattering veils: pictures strip, its four cuts, rays, veil, glow, spark; shards (age, x,
// y, vx, vy, angle, spin, size, growth, alpha, fade, piece) from work[0], sparks from
// work[700].
void LoadShatteringVeils(CSpell* s) {
    // The strip becomes image 0 and its four 120x200 cuts become images 1 to 4. The later pictures
    // follow as images 5 to 8 (rays, veil, glow, spark), which is the order the drawing code
    // indexes.
    const int strip = s->LoadPicture("img/Spell_Spell194_Graph0.png");
    for (int n = 0; n < 4; ++n) s->CutPicture(strip, 120 * n, 0, 120, 200);
    LoadAll(s,
            {"img/Spell_Spell194_Graph5.png", "img/Spell_Spell49_Graph11.png", "img/Spell_Spell69_Graph0.png",
             "img/Spell_Spell21_Graph0.png"},
            {"wav/warp01_a.wav", "wav/crash22_a.wav", "wav/freeze07.wav"});
}

int ShatteringVeils(CSpell* s, int f, Point t) {
    Dim(s, f, DimGone(90));
    // Two counter-rotating veils shrink by 0.6 per frame while their strength rises by 20 per
    // frame. At frame 37, d is 7, giving scales 1.0 and 0.0 and a strength of 240.
    if (In(f, 30, 37)) {
        const int d = f - 30;
        Rot(t.x, t.y, 5.2 - 0.6 * d, 0.04 * f, s->image[6], BLEND_NONE, 100 + 20 * d);
        Rot(t.x, t.y, 4.2 - 0.6 * d, -0.04 * f, s->image[6], BLEND_NONE, 100 + 20 * d);
    }
    Pool shards(s, 0, 30, 12);
    // All 30 shard slots are filled at once on frame 38, the moment the veils collapse.
    if (f == 38) {
        for (int i = 0; i < shards.count; ++i) {
            int* r = shards.SpawnAt(i);
            r[1] = t.x - 50 + RandomUpTo(100);
            r[2] = t.y - 50 + RandomUpTo(100);
            r[3] = RandomUpTo(16) - 8;
            r[4] = RandomUpTo(16) - 8;
            r[5] = RandomUpTo(359);
            r[6] = RandomUpTo(12) - 6;
            r[7] = RandomUpTo(30) + 10;
            r[8] = RandomUpTo(4) + 2;
            // Alpha starts between 205 and 255 and falls by the per-shard fade of 5 or more each
            // frame.
            r[9] = 255 - RandomUpTo(50);
            r[10] = RandomUpTo(10) + 5;
            r[11] = RandomUpTo(3);
        }
    }
    for (int i = 0; i < shards.count; ++i) {
        int* r = shards.Rec(i);
        if (r[0] < 1) continue;
        // The range check keeps the piece index within the four cut images 1 to 4. Any other value
        // draws handle 0.
        const int piece = In(r[11], 0, 3) ? s->image[1 + r[11]] : 0;
        // Size is kept in hundredths and grows by the growth field each frame. The spin field adds
        // whole degrees to the angle.
        Rot(r[1], r[2], r[7] / 100.0, r[5] * DEG, piece, BLEND_ADD, r[9]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] += r[6];
        r[7] += r[8];
        r[9] -= r[10];
    }
    if (f >= 38) {
        const int d = f - 38;
        Rot(t.x, t.y, 1.0, 0, s->image[7], BLEND_ADD, 255 - 6 * d);
        // The eight rays sit at fixed radian angles, and each drifts 0.01 radian per frame in its
        // own direction. They share the glow's fade of 6 per frame.
        for (double a : {0.44 + 0.01 * d, 4.44 - 0.01 * d, 1.44 - 0.01 * d, 1.66 - 0.01 * d, 2.56 + 0.01 * d,
                         3.88 + 0.01 * d, 5.8 - 0.01 * d, 5.9 - 0.01 * d})
            Rot(t.x, t.y, 1.0, a, s->image[5], BLEND_ADD, 255 - 6 * d);
    }
    Pool sparks(s, 700, 60, 7);
    // The spark pool is seeded only on frame 38, centred on the target.
    if (f == 38) SparkBurst(sparks, 0, 60, t.x, t.y, {12, 5, 0, 30, 15});
    DrawSparks(sparks, s->image[8], 0);
    // The white flash steps down from 100 to 10 over frames 38 to 47.
    if (In(f, 38, 47)) WhiteFlash(s, 100 - 10 * (f - 38), 1);
    Cue(s, f, 30, {0});
    Cue(s, f, 38, {1, 2});
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
// Drifting gas: pictures cloud, spare (not drawn); clouds (age, drift, x, y) from work[0].
void LoadDriftingGas(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell29_Graph1.png"},
            {SOUND_MAGIC_EFFECT_A, "wav/noise15.wav"});
}

int DriftingGas(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(130));
    // Each cloud record holds age, a direction flag, x and y.
    Pool clouds(s, 0, 1000, 4);
    if (In(f, 30, 79)) {
        // Four clouds are added on each frame from 30 to 79, which stays well under the 1000-slot
        // pool. The break stops the batch early if the pool is full.
        for (int k = 0; k < 4; ++k) {
            int* r = clouds.Spawn();
            if (!r) break;
            // The flag is 1 when the coin comes up 1 and 0 otherwise. It only selects the drift
            // direction below.
            r[1] = RandomUpTo(1) == 1 ? 1 : 0;
            r[2] = RandomUpTo(560) + 40;
            r[3] = RandomUpTo(480);
        }
    }
    for (int i = 0; i < clouds.count; ++i) {
        int* r = clouds.Rec(i);
        const int a = r[0];
        // A cloud is drawn for ages 1 to 59. Its alpha rises 3 per frame to 90 at age 30, then
        // falls back to 3 at age 59.
        if (!In(a, 1, 59)) continue;
        Rot(r[2], r[3], 2.0, 0, s->image[0], BLEND_ADD, a < 30 ? 3 * a : 90 - 3 * (a - 30));
        // Flag 0 drifts right 2 px per frame, and flag 1 drifts left.
        r[2] += r[1] == 0 ? 2 : -2;
        ++r[0];
    }
    Cue(s, f, 30, {0, 1});
    return Done(f, 130);
}

// ---------------------------------------------------------------------------
// Orbit volleys: pictures orb, shot, spark; orbs (age, x, y, angle in degrees) from
// work[0], shots (age, x, y, heading, hue) from work[1000], sparks (age, x, y, heading)
// from work[6000].
void LoadOrbitVolleys(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"},
            {SOUND_POWER_UP_A, SOUND_SONIC_B, "wav/hit_p09.wav", "wav/バン.wav", "wav/warp01.wav",
             "wav/warp02.wav"});
}

namespace {

// A shot copies the orb's current position and takes the orb's heading plus turn, both in degrees.
// The hue picks its tint when drawn.
void SpawnShot(Pool& shots, const int* orb, int turn, int hue) {
    int* r = shots.Spawn();
    if (!r) return;  // a full pool spawns nothing
    r[1] = orb[1];
    r[2] = orb[2];
    r[3] = orb[3] + turn;
    r[4] = hue;
}

// Orb i starts on its circle at 36 i degrees; the party's form takes its first x from
// 10 i degrees instead (from the next frame on each orb stands on its own circle).
int OrbitVolleysWith(CSpell* s, int f, Point at, int firstXStep) {
    Dim(s, f, DimGone(130));
    // Every layer shares this strength, which falls 20 per frame: 2000 at frame 30, still above
    // 255 until frame 118, and 0 at frame 130.
    const int v = 2600 - 20 * f;
    Pool orbs(s, 0, 10, 4);
    Pool shots(s, 1000, 1000, 5);
    Pool sparks(s, 6000, 300, 4);
    if (f == 30) {
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.SpawnAt(i);
            // With firstXStep 36, orb i starts on a circle of radius 50 at 36i degrees.
            r[1] = static_cast<int>(Cosine(firstXStep * i * DEG) * 50 + at.x);
            r[2] = static_cast<int>(Sine(36 * i * DEG) * 50 + at.y);
            r[3] = 36 * i;
        }
    }
    SetDrawTint(128, 128, 255);
    for (int i = 0; i < orbs.count; ++i) {
        int* r = orbs.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.6, 0.1 * f, s->image[0], BLEND_ADD, v);
        ++r[0];
        // The radius is age + 50, and the angle gains 3 degrees per frame, so each orb spirals
        // outward. The new position uses the angle before that step.
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * (r[0] + 50) + at.x);
        r[2] = static_cast<int>(Sine(r[3] * DEG) * (r[0] + 50) + at.y);
        r[3] += 3;
        // On each even age an orb fires four shots. Two are turned -56 and -64 degrees with hue 0,
        // and two are turned +56 and +64 degrees with hue 1.
        if (r[0] % 2 == 0) {
            SpawnShot(shots, r, -56, 0);
            SpawnShot(shots, r, -64, 0);
            SpawnShot(shots, r, 56, 1);
            SpawnShot(shots, r, 64, 1);
        }
        // Every sixth age a spark leaves the orb heading opposite to it (angle - 180) and moves 8
        // px per frame.
        if (r[0] % 6 == 0) {
            if (int* p = sparks.Spawn()) {
                p[1] = r[1];
                p[2] = r[2];
                p[3] = r[3] - 180;
            }
        }
    }
    SetDrawTint(255, 255, 255);
    for (int i = 0; i < shots.count; ++i) {
        int* r = shots.Rec(i);
        if (r[0] < 1) continue;
        // Hue 1 draws blue-tinted and hue 0 red-tinted. The tint is reset to white after the loop,
        // so later layers are unaffected.
        if (r[4] == 1)
            SetDrawTint(128, 128, 255);
        else
            SetDrawTint(255, 128, 128);
        Rot(r[1], r[2], 1.5, r[3] * DEG, s->image[1], BLEND_ADD, v);
        ++r[0];
        Advance(r, r[3], 24);
        // A shot more than 20 px outside the 640x480 screen gets age 0, so it is skipped and its
        // slot can be spawned into again.
        if (r[1] < -20 || r[1] > 660 || r[2] < -20 || r[2] > 500) r[0] = 0;  // free again
    }
    SetDrawTint(255, 255, 255);
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.2, 0, s->image[2], BLEND_ADD, v);
        ++r[0];
        Advance(r, r[3], 8);
    }
    // The opening sounds on 30 and each volley's every seventh frame, in slot order within a frame.
    const bool volley = In(f, 30, 100) && (f - 30) % 7 == 0;
    // Sounds 0, 1 and 3 play only at frame 30. Sounds 2, 4 and 5 play on every volley frame: 30,
    // 37, and so on up to 100, which is 11 volleys.
    const bool due[6] = {f == 30, f == 30, volley, f == 30, volley, volley};
    for (int k = 0; k < 6; ++k)
        if (due[k]) Play(s, k);
    return Done(f, 130);
}

}  // namespace

// The enemy form starts orbs on true 36-degree circle points.
int OrbitVolleys(CSpell* s, int f, Point at) { return OrbitVolleysWith(s, f, at, 36); }
// The party form uses 10-degree steps for the first x only, which bunches the orbs' opening frame
// to the right of the centre.
int OrbitVolleysParty(CSpell* s, int f, Point at) { return OrbitVolleysWith(s, f, at, 10); }

// ---------------------------------------------------------------------------
// Icy veil: pictures glow, droplet; droplets (age, x, y, angle, speed, spin, growth, size
// in hundredths) from work[0].
void LoadIcyVeil(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell177_Graph0.png", "img/Spell_Spell314_Graph1.png"},
            {SOUND_MAGIC_EFFECT_A, SOUND_WATER_EFFECT_A, SOUND_WATER_EFFECT_B});
}

int IcyVeil(CSpell* s, int f, Point) {
    // A blue wash replaces the plain dim and fades on the same schedule.
    if (f >= 30) TintedWash(s, BLEND_ALPHA, DimParam(DimGone(120), f), 128, 128, 255, 1);
    if (f >= 30) {
        // Glow strength holds at 100 until frame 109, then falls 10 per frame to 0 at frame 120.
        // For example, frame 110 gives 1200 - 1100 = 100, so the drop has no jump.
        const int p = f >= 110 ? 1200 - 10 * f : 100;
        // The two glows slide toward each other 4 px per frame from x 240 and x 400. They cross at
        // the centre at frame 50.
        Rot(4 * f + 120, 240, 2.8, 90 * DEG, s->image[0], BLEND_ADD, p);
        Rot(520 - 4 * f, 240, 2.8, 270 * DEG, s->image[0], BLEND_ADD, p);
    }
    Pool drops(s, 0, 120, 8);
    if (In(f, 30, 89)) {
        for (int k = 0; k < 2; ++k) {
            // Each frame from 30 to 89 spawns two droplets. The first batch goes to slots f - 30
            // (0 to 59), the second to slots f + 20 (50 to 109). A null slot skips that droplet.
            int* r = drops.SpawnAt(k == 0 ? f - 30 : f + 20);
            if (!r) continue;
            r[1] = RandomUpTo(640);
            r[2] = RandomUpTo(400);
            r[3] = RandomUpTo(360);
            r[4] = RandomUpTo(5) + 5;
            r[5] = NegateOnCoin(RandomUpTo(2) + 1);
            // The two batches get different growth ranges per frame, so their sizes change at
            // different rates.
            r[6] = RandomUpTo(14) - (k == 0 ? 6 : 8);
            // The starting size in hundredths depends on the spawn frame, so later droplets start
            // larger.
            r[7] = f + RandomUpTo(40) - 30;
        }
    }
    for (int i = 0; i < drops.count; ++i) {
        int* r = drops.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        // For its first 20 frames a droplet is drawn additively with strength 12 per age, reaching
        // 240. After that it switches to alpha blending and fades 12 per frame, reaching 0 at age
        // 40.
        if (a <= 20)
            Rot(r[1], r[2], r[7] / 100.0, r[3] * DEG, s->image[1], BLEND_ADD, 12 * a);
        else
            Rot(r[1], r[2], r[7] / 100.0, r[3] * DEG, s->image[1], BLEND_ALPHA, 240 - 12 * (a - 20));
        ++r[0];
        Advance(r, r[3], r[4]);
        r[3] += r[5];
        r[7] += r[6];
    }
    // Sound 2 is cued at frame 0, ahead of the dim phase. The other two sounds follow at frames 30
    // and 40.
    Cue(s, f, 0, {2});
    Cue(s, f, 30, {0});
    Cue(s, f, 40, {1});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
// Sweeping orbs: pictures orb, core, glow, disc; orbs (age, x, y, angle, unused, radius,
// radius step) from work[0]; five disc counters at work[9000].
void LoadSweepingOrbs(CSpell* s) {
    // Sound 4 is a second handle of sound 1's file.
    LoadAll(s,
            {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell5_Graph0.png", "img/Spell_Spell3_Graph13.png",
             "img/Spell_Spell67_Graph0.png"},
            {SOUND_POWER_UP_A, "wav/power04.wav", "wav/01.wav", "wav/00.wav", "wav/power04.wav",
             SOUND_DARKNESS_EFFECT_B, "wav/warp01.wav", "wav/warp02.wav", "wav/eco00_r.wav", SOUND_FIRE_EFFECT_B});
}

int SweepingOrbs(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(110));
    if (f >= 30) {
        const int d = f - 30;
        // Strength rises 10 per frame to 490 at frame 79. From frame 80 it follows 1100 - 10f,
        // starting at 300 and reaching 0 at frame 110.
        const int p = f < 80 ? 10 * d : 1100 - 10 * f;
        Rot(320, 240, 0.05 * d + 3, 0, s->image[2], BLEND_ADD, p);
        // The glow is drawn twice with additive blending, so its light is added twice.
        Rot(320, 240, 0.05 * d + 3, 0, s->image[2], BLEND_ADD, p);
        Rot(320, 240, 0.007 * d + 0.3, 0.15 * f, s->image[1], BLEND_ADD, p);
    }
    Pool orbs(s, 0, 14, 7);
    if (f == 30) {
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.SpawnAt(i);
            // The 14 orbs start at 20-degree steps on a radius of 120 around x 320. Only x follows
            // the circle and y stays at 240, so the orbs sweep sideways.
            r[1] = static_cast<int>(Cosine(20 * i * DEG) * 120 + 320);
            r[2] = 240;
            r[3] = 20 * i;
            r[5] = 120;
            r[6] = -4;
        }
    }
    for (int i = 0; i < orbs.count; ++i) {
        int* r = orbs.Rec(i);
        if (r[0] < 1) continue;
        // Orb scale holds at 1.5 until age 50, then grows 0.1 per frame.
        const double scale = r[0] < 50 ? 1.5 : 0.1 * (r[0] - 50) + 1.5;
        Rot(r[1], r[2], scale, 90 * DEG, s->image[0], BLEND_ADD, 1100 - 10 * f);
        ++r[0];
        // The radius falls 4 per frame from 120, reaching 0 at age 31. After that it turns
        // negative and the sweep mirrors across the centre, while the angle gains 8 degrees per
        // frame.
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * r[5] + 320);
        r[3] += 8;
        r[5] += r[6];
    }
    int* discs = s->work + 9000;  // five counters; the fifth is never started
    // On frames 30, 40, 50 and 60 the first idle counter among the first four is started, so four
    // discs begin ten frames apart.
    if (f == 30 || f == 40 || f == 50 || f == 60) {
        for (int k = 0; k < 4; ++k) {
            if (discs[k] != 0) continue;
            discs[k] = 1;
            break;
        }
    }
    for (int k = 0; k < 5; ++k) {
        const int q = discs[k];
        if (q < 1) continue;
        // Each disc grows as its counter rises: its width scales by 0.2 per count and its height
        // by 0.06. Its strength falls from 400 by 10 per count, and its spin follows the frame.
        Quad(s->image[3], 120, 120, 0.1f * static_cast<float>(f), 0.2f * q, 0.06f * q, 320, 240, BLEND_ADD,
             400 - 10 * q);
        ++discs[k];
    }
    // All ten loaded sounds start together at frame 30.
    Cue(s, f, 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    return Done(f, 110);
}

// ---------------------------------------------------------------------------
// Healing rain: pictures glow, drop, ring, streak; drops (age, x, y, fall, size in tenths)
// from work[0], streaks from work[1000].
void LoadHealingRain(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell73_Graph0.png",
             "img/Spell_Spell10_Graph1.png"},
            {"wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"});
}

int HealingRain(CSpell* s, int f, Point t) {
    Dim(s, f, DimGone(100));
    // The glow hangs 400 px above the target and grows slowly. Its strength 1000 - 10f reaches 0
    // at frame 100.
    if (f >= 30) Rot(t.x, t.y - 400, 3.5 + 0.04 * (f - 30), 0, s->image[0], BLEND_ADD, 1000 - 10 * f);
    Pool drops(s, 0, 100, 5);
    if (In(f, 30, 60)) {
        // One drop spawns per frame from 30 to 60, into slots 0 to 30. Each starts 300 px above
        // the target, within 60 px sideways.
        if (int* r = drops.SpawnAt(f - 30)) {
            r[1] = t.x + RandomUpTo(120) - 60;
            r[2] = t.y - 300;
            // Drops fall 4 or more px per frame. Each one spins 0.1 radian per frame of age and
            // fades 4 per frame.
            r[3] = RandomUpTo(4) + 4;
            r[4] = RandomUpTo(12) + 6;
        }
    }
    for (int i = 0; i < drops.count; ++i) {
        int* r = drops.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(r[1], r[2], r[4] / 10, 0.1 * a, s->image[1], BLEND_ADD, 255 - 4 * a);  // whole sizes
        ++r[0];
        r[2] += r[3];
    }
    // The ring and streak layer is centred 80 px below the target, using the same point as both of
    // its anchors.
    const Point below = {t.x, t.y + 80};
    Pool streaks(s, 1000, 50, 6);
    RingsAndStreaks(f, below, below, streaks, s->image[2], s->image[3]);
    Cue(s, f, 30, {0, 1, 2});
    return Done(f, 100);
}

// ---------------------------------------------------------------------------
// Ring stack: pictures seal, star, ring, halo, ray.
void LoadRingStack(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png", "img/Spell_Spell215_Graph3.png",
             "img/Spell_Spell67_Graph0.png", "img/Spell_Spell133_Graph2.png"},
            {SOUND_POWER_UP_B, SOUND_MAGIC_EFFECT_C, SOUND_LASER_A, "wav/cursor25.wav"});
}

// Each entry holds a leading value, a direction in degrees and a turn rate. The drawing code reads
// only the direction and the rate.
const Ray kStarFan[8] = {{20, 120, 0.02},  {25, 300, -0.02}, {22, 180, 0.024}, {30, 40, -0.028},
                         {20, 190, -0.03}, {25, 260, -0.02}, {22, 90, 0.024},  {30, 320, 0.02}};

int RingStack(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    const int t = f - 30;
    if (f >= 30) {
        static const double kScale[10] = {0.35, 0.45, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2.0};
        static const int kStrength[10] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6};  // x 10t
        for (int k = 0; k < 10; ++k) {
            // Ring k's strength is 10 * kStrength[k] * t until frame 99; for example, the outer
            // ring at t = 20 gives 1200. From frame 100 all rings share 255 - 12(f - 100).
            const int p = f <= 99 ? 10 * kStrength[k] * t : 255 - 12 * (f - 100);
            // Even rings turn one way and odd rings the other, at 0.1 radian per frame.
            Rot(320, 240, kScale[k], k % 2 == 0 ? -0.1 * f : 0.1 * f, s->image[2], BLEND_ADD, p);
        }
    }
    if (f >= 45) {
        // From frame 45 the seal and two counter-spinning stars share one scale, which grows 0.06
        // per frame from 0.5.
        const double m = 0.5 + 0.06 * (f - 45);
        Rot(320, 240, m, 0, s->image[0], BLEND_ADD, 255);
        Rot(320, 240, m, 0.06 * f, s->image[1], BLEND_ADD, 255);
        Rot(320, 240, m, -0.06 * f, s->image[1], BLEND_ADD, 255);
    }
    if (f >= 30) {
        // Four halos start at the same 0.5 scale but grow at 0.06, 0.1, 0.15 and 0.22 per frame,
        // so they separate outward. They brighten 12 per frame.
        Rot(320, 240, 0.5 + 0.06 * t, 0.06 * f, s->image[3], BLEND_ADD, 12 * t);
        Rot(320, 240, 0.5 + 0.1 * t, -0.06 * f, s->image[3], BLEND_ADD, 12 * t);
        Rot(320, 240, 0.5 + 0.15 * t, 0.06 * f, s->image[3], BLEND_ADD, 12 * t);
        Rot(320, 240, 0.5 + 0.22 * t, -0.06 * f, s->image[3], BLEND_ADD, 12 * t);
    }
    if (f >= 38) {
        Ray rays[8];  // all eight at one strength
        for (int k = 0; k < 8; ++k) rays[k] = {0, kStarFan[k].deg, kStarFan[k].rate};
        // The fan's strength 1080 - 10f falls to 0 at frame 108.
        RayFan(320, 240, s->image[4], rays, 1080 - 10 * f, 0, f);
    }
    // The white flash rises 12 per frame from frame 100 and reaches 240 at frame 120.
    if (f >= 100) WhiteFlash(s, 12 * (f - 100), 1);
    Cue(s, f, 30, {0, 1});
    // Sounds 2 and 3 fire on every fifth frame from 30 to 100, which is 15 times.
    if (In(f, 30, 100) && f % 5 == 0) Cue(s, f, f, {2, 3});
    return Done(f, 120);
}

}  // namespace scripts
