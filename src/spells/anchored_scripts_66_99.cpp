// Scripts shared by a party spell of 66-99 and its enemy copy, drawn at a passed anchor.
#include "spells/anchored_scripts.h"

#include <cmath>

#include "platform/asset_names.h"

using namespace anim;
using namespace assets;

namespace scripts {

namespace {

// Nine blades fanned over the anchor, in two sets under their own fades.
void BladeFan(Point at, int picture, int c, int firstFade, int secondFade) {
    for (double a : {1.8 - 0.02 * c, 0.9 - 0.05 * c, 1.2 + 0.04 * c, 4.1 - 0.03 * c})
        Rot(at.x, at.y, 1.0, a, picture, BLEND_ADD, firstFade);
    for (double a : {1.4 + 0.02 * c, 3.8 + 0.03 * c, 5.8 - 0.02 * c, 5.1 + 0.02 * c, 0.3 - 0.03 * c})
        Rot(at.x, at.y, 1.0, a, picture, BLEND_ADD, secondFade);
}

// A charge closing in on the anchor: four copies of the picture shrinking over 16 frames.
void ClosingCharge(Point at, int picture, int b, int param) {
    Rot(at.x, at.y, 5 - 0.35 * b, 0, picture, BLEND_ADD, param);
    Rot(at.x, at.y, 5 - 0.35 * b, 3.14, picture, BLEND_ADD, param);
    Rot(at.x, at.y, 10 - 0.6 * b, 3.14, picture, BLEND_ADD, param);
    Rot(at.x, at.y, 16.0 - b, 0, picture, BLEND_ADD, param);
}

}  // namespace

// ---------------------------------------------------------------------------
void LoadCrossRunners(CSpell* s) {
    // The order here fixes the s->image indices: runners draw image[0], trails image[1], the blade
    // fan image[2], the trail flares image[3] and the closing charge image[4].
    for (const char* p : {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell23_Graph0.png",
                          "img/Spell_Spell9_Graph4.png", "img/Spell_Spell57_Graph1.png",
                          "img/Spell_Spell57_Graph2.png"})
        s->LoadPicture(p);
    // Sounds take indices 0 to 4 in this order; Cue plays 0-2 at frame 30 and 3-4 at frame 70.
    for (const char* p : {"wav/warp02.wav", "wav/warp01.wav", "wav/power04.wav", "wav/バン.wav",
                          "wav/don14.wav"})
        s->LoadSoundFile(p);
}

int CrossRunners(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(110));
    // Both pools are views into the spell's work array, rebuilt each frame, so records and their
    // ages persist between calls. Runners use ints 0-23 and trails ints 100-699, so the two never
    // overlap.
    Pool runners(s, 0, 4, 6);   // (age, x, y, angle in degrees, speed, turn)
    Pool trail(s, 100, 200, 3);  // (age, x, y)
    // On frame 30 four runners leave the anchor heading 0, 90, 180 and 270 degrees at 30 pixels a
    // frame. Each turns 10 degrees a frame, so their paths curl into matching arcs.
    if (f == 30) {
        for (int i = 0; i < 4; ++i) {
            int* r = runners.SpawnAt(i);
            r[1] = at.x;
            r[2] = at.y;
            r[3] = 90 * i;
            r[4] = 30;
            r[5] = 10;
        }
    }
    // Trails are drawn before the runners move, so a trail spawned this frame is first drawn on
    // the next one.
    for (int i = 0; i < trail.count; ++i) {
        int* r = trail.Rec(i);
        // A trail glows at full strength through ages 1-79. On frame 70 every live trail jumps to
        // age 100, and because a is read after that jump, its flare starts on the same frame.
        if (In(r[0], 1, 79)) {
            Rot(r[1], r[2], 1.0, 0, s->image[1], BLEND_ADD, 255);
            ++r[0];
            if (f == 70) r[0] = 100;  // every trail flares at once
        }
        const int a = r[0];
        // For flare ages 100-129 the picture grows 0.18 per age from 0. Its fade, 1255 - 10 * a,
        // is 255 at age 100 and 5 at age 125.
        if (In(a, 100, 129)) {
            Rot(r[1], r[2], 0.18 * (a - 100), 0, s->image[3], BLEND_ADD, 1255 - 10 * a);
            ++r[0];
        }
    }
    for (int i = 0; i < runners.count; ++i) {
        int* r = runners.Rec(i);
        const int a = r[0];
        // Runners live for ages 1-38; after that their age stays at 39 and they are skipped. Their
        // fade, 600 - 10 * a, runs from 590 at age 1 to 220 at age 38.
        if (!In(a, 1, 38)) continue;
        Rot(r[1], r[2], 1.0, r[3] * DEG, s->image[0], BLEND_ADD, 600 - 10 * a);
        ++r[0];
        // The runner moves along its current heading before the turn is added, so each turn takes
        // effect from the next step.
        r[1] += StepX(r[3], r[4]);
        r[2] += StepY(r[3], r[4]);
        r[3] += r[5];
        // Every third age each runner leaves a trail in record 4 * (age / 3) + i, interleaving the
        // four runners: runner 2 at age 6 writes record 10. The largest age reached, 39, gives at
        // most record 55 of the 200.
        if (r[0] % 3 == 0) {
            if (int* t = trail.SpawnAt(4 * (r[0] / 3) + i)) {
                t[1] = r[1];
                t[2] = r[2];
            }
        }
    }
    // Frames 54-69 draw the closing charge with b = f - 54 running 0-15, under a fade 8 * f - 432
    // that rises from 0 to 120.
    if (In(f, 54, 69)) ClosingCharge(at, s->image[4], f - 54, 8 * f - 432);
    // From frame 70 the fan opens as the charge ends. Both of its fades start at 255 (815 - 560
    // and 1095 - 840) and fall by 8 and 12 a frame.
    if (f >= 70) BladeFan(at, s->image[2], f - 70, 815 - 8 * f, 1095 - 12 * f);
    // The white flash shares the second blade fade, going from 255 at frame 70 down to 27 at frame
    // 89.
    if (In(f, 70, 89)) WhiteFlash(s, 1095 - 12 * f, 0);
    Cue(s, f, 30, {0, 1, 2});
    Cue(s, f, 70, {3, 4});
    return Done(f, 110);
}

// ---------------------------------------------------------------------------
void LoadVenomRing(CSpell* s) {
    // The single picture serves both the upright spin and the two flattened quads as image[0].
    // Sounds 0-2 are cued at frames 30, 60 and 130.
    s->LoadPicture("img/Spell_Spell67_Graph0.png");
    s->LoadSoundFile(SOUND_MAGIC_02);
    s->LoadSoundFile(SOUND_MAGIC_13);
    s->LoadSoundFile(SOUND_MAGIC_12);
}

int VenomRing(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(160));
    // g is the shared fade: 0 at frame 30, rising 8 a frame, so it is 256 by frame 62.
    const int g = 8 * f - 240;
    // c counts frames past 120, where the scale curves switch from linear growth to a parabola.
    const int c = f - 120;
    const int pic = s->image[0];
    if (f >= 30) {
        // Before frame 120 the scale grows 0.005 a frame from 0.4 to 0.85. After it, 0.85 - 0.01 *
        // c * c continues from the same 0.85 and shrinks faster each frame, e.g. 0.76 at frame
        // 123.
        const double scale = f < 120 ? 0.005 * (f - 30) + 0.4 : 0.85 - 0.01 * c * c;
        Rot(at.x, at.y, scale, 0.1 * f, pic, BLEND_ADD, g);
    }
    // A second copy enters at frame 100 at scale 12 and shrinks 0.4 a frame, reaching 0 at frame
    // 130.
    if (f >= 100) Rot(at.x, at.y, 12 - 0.4 * (f - 100), 0.1 * f, pic, BLEND_ADD, g);
    if (f >= 30) {
        const float ff = static_cast<float>(f), cc = static_cast<float>(c);
        float sx, sy, tx, ty;
        // Each quad keeps its height at 0.33 of its width, so the ring lies flat like an ellipse.
        // The outer quad starts at 0.8 and grows 0.007 a frame.
        if (f < 120) {
            const float s1 = 0.005f * (ff - 30) + 0.4f;
            sx = s1;
            sy = 0.33f * s1;
            const float t1 = 0.007f * (ff - 30) + 0.8f;
            tx = t1;
            ty = 0.33f * t1;
        } else {
            sx = 0.85f - 0.01f * cc * cc;
            sy = 0.33f * (0.85f + 0.01f * cc * cc);
            tx = 1.4f - 0.01f * cc * cc;
            ty = 0.33f * (1.4f + 0.01f * cc * cc);
        }
        const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
        // The two quads counter-rotate at 0.1 rad a frame around the anchor. Each has corners at
        // 120 either side of centre before scaling.
        Quad(pic, 120, 120, 0.1f * ff, sx, sy, x, y, BLEND_ADD, g);
        Quad(pic, 120, 120, -0.1f * ff, tx, ty, x, y, BLEND_ADD, g);
    }
    // The closing flash falls by 8 a frame from 240 at frame 130.
    if (In(f, 130, 159)) WhiteFlash(s, 1280 - 8 * f, 0);
    Cue(s, f, 30, {0});
    Cue(s, f, 60, {1});
    Cue(s, f, 130, {2});
    return Done(f, 160);
}

// ---------------------------------------------------------------------------
void LoadThreeBlows(CSpell* s) {
    // Picture order sets the indices used below: 0 and 1 for the two shard waves, 2 and 3 for the
    // wind-ups (2 also for the closing charge), 4 and 5 for the bursts, 6 and 7 for the flare core
    // and halo, and 8 for the blade fan.
    for (const char* p : {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png",
                          "img/Spell_Spell69_Graph2.png", "img/Spell_Spell69_Graph3.png",
                          "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
                          "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                          "img/Spell_Spell9_Graph4.png"})
        s->LoadPicture(p);
    // SOUND_GUN_002 becomes sound 0 and the four files become sounds 1-4, the indices cued at
    // frames 38, 68, 112 and 128.
    s->LoadSoundFile(SOUND_GUN_002);
    for (const char* p : {"wav/バン.wav", "wav/warp02.wav", "wav/crash21.wav", "wav/gun13_a.wav"})
        s->LoadSoundFile(p);
}

namespace {

// Shards thrown out at a blow and pulled back: records of (age, x, y, angle in degrees).
void DrawShards(Pool& p, int picture, int life, int firstJump, int pullFrom, bool halfPull) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        // life is the last age drawn. After it the age stays at life + 1 and the shard is skipped.
        const int a = r[0];
        if (!In(a, 1, life)) continue;
        // d is this age's step along the shard's heading. Age 1 jumps firstJump, ages 2-19 slow
        // from 18 to 1, and later ages rest until pullFrom, where the step turns negative to pull
        // the shard back. With halfPull the pull grows half as fast: the first wave steps back (70
        // - 60) / 2 = 5 pixels at age 70.
        int d = 0;
        if (a == 1)
            d = firstJump;
        else if (a <= 19)
            d = 20 - a;
        else if (a >= pullFrom)
            d = -(halfPull ? (a - pullFrom) / 2 : a - pullFrom);
        if (d) {
            // The distance is passed as positive and its sign applied after, so a negative step
            // moves the shard back along its own heading.
            r[1] += StepX(r[3], std::abs(d)) * (d < 0 ? -1 : 1);
            r[2] += StepY(r[3], std::abs(d)) * (d < 0 ? -1 : 1);
        }
        Rot(r[1], r[2], 1.0, 0, picture, BLEND_ADD, 255);
        ++r[0];
    }
}

void SpawnShards(Pool& p, Point at, int top) {
    // Every record in the pool is restarted, so a second call on the same pool restarts any shards
    // already in flight. Each shard starts within an 80-pixel span beginning 40 pixels left of the
    // anchor and at or below top, with a random heading in whole degrees.
    for (int i = 0; i < p.count; ++i) {
        int* r = p.SpawnAt(i);
        r[1] = at.x - 40 + RandomUpTo(80);
        r[2] = top + RandomUpTo(80);
        r[3] = RandomUpTo(359);
    }
}

}  // namespace

void SpawnFlareSparks(Pool& p, int first, Point at) {
    // Each call spawns four sparks, in records first to first + 3, all at the anchor. Indices past
    // the pool's end are skipped rather than wrapped.
    for (int k = first; k < first + 4; ++k) {
        int* r = p.SpawnAt(k);
        if (!r) continue;
        r[1] = at.x;
        r[2] = at.y;
        r[3] = 4 + RandomUpTo(6);
        r[4] = RandomUpTo(359);
    }
}

// Only sparks of age 1 are thrown, which are the ones spawned this frame and not yet drawn, so
// each jumps once to its distance. DrawFlares must run after this, since it raises the age to 2.
void ThrowFlareSparks(Pool& p, int reach) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (r[0] != 1) continue;
        r[1] += StepX(r[4], reach);
        r[2] += StepY(r[4], reach);
    }
}

namespace {
// The first wave's shards start `firstTop` pixels below the anchor (the enemy's form throws
// them from the panel's middle, the party's from 40 pixels above the enemy's centre); the
// second wave's always start 40 pixels above the anchor.
int ThreeBlowsFrom(CSpell* s, int f, Point at, int firstTop) {
    Dim(s, f, DimGone(180));
    const int* img = s->image;
    // The three pools occupy work ints 0-799, 1000-1799 and 2000-4499, so they never overlap.
    Pool first(s, 0, 200, 4);
    // The first wave is thrown at frame 38 with the first blow. Each shard jumps 10, slows, rests,
    // is pulled back at half speed from age 60 and vanishes after age 89.
    if (f == 38) SpawnShards(first, at, at.y + firstTop);
    DrawShards(first, img[0], 89, 10, 60, true);
    Pool second(s, 1000, 200, 4);
    // The second wave, thrown at frame 68, jumps 100 at once, is pulled back at full speed from
    // age 40 and lasts 59 ages.
    if (f == 68) SpawnShards(second, at, at.y - 40);
    DrawShards(second, img[1], 59, 100, 40, false);
    Pool sparks(s, 2000, 500, 5);  // (age, x, y, size, angle in degrees)
    // For frames 128-147 four sparks a frame fill records from 4 * (f - 128), 80 in all. Each is
    // thrown 130 + 12 * (f - 128) pixels, from 130 at frame 128 to 358 at frame 147, so later
    // sparks land farther out.
    if (In(f, 128, 147)) SpawnFlareSparks(sparks, 4 * (f - 128), at);
    if (f >= 128) {
        ThrowFlareSparks(sparks, 130 + 12 * (f - 128));
        DrawFlares(sparks, {20, 20, 0.18}, img[6], img[7]);
    }
    // The charge before the last blow uses the same closing shape as CrossRunners. Its fade, 8 * f
    // - 896, is 0 at frame 112 and 120 at frame 127.
    if (In(f, 112, 127)) ClosingCharge(at, img[2], f - 112, 8 * f - 896);
    // Both blade fades are 255 on frame 128 (1279 - 1024 and 1023 - 768).
    if (f >= 128) BladeFan(at, img[8], f - 128, 1279 - 8 * f, 1023 - 6 * f);
    // The three blows' bursts.
    const struct {
        int from, picture, fade, fade2;
        double grow, s1, g1, s2, g2;
    } kBursts[3] = {{38, 4, 1205, 825, 1.0, 0.5, 0.2, 0.6, 0.3},
                    {68, 5, 1955, 1275, 1.2, 0.5, 0.3, 0.7, 0.45},
                    {128, 4, 3455, 1279, 1.0, 0.5, 0.5, 0.6, 0.6}};
    // Each burst lasts 30 frames from its blow, growing from its base scale, and every fade is 255
    // on the burst's first frame. For blow 1, 1205 - 25 * 38 = 255 and 825 - 15 * 38 = 255. The
    // last burst fades its inner layers by 8 a frame instead of 15, so they linger.
    for (int k = 0; k < 3; ++k) {
        const auto& b = kBursts[k];
        if (!In(f, b.from, b.from + 29)) continue;
        const int e = f - b.from;
        const int second2 = k == 2 ? b.fade2 - 8 * f : b.fade2 - 15 * f;
        Rot(at.x, at.y, b.grow * e + 1, 0, img[b.picture], BLEND_ADD, b.fade - 25 * f);
        Rot(at.x, at.y, b.g1 * e + b.s1, 0, img[b.picture], BLEND_ADD, second2);
        Rot(at.x, at.y, b.g2 * e + b.s2, 0, img[b.picture], BLEND_ADD, second2);
    }
    // This is the wind-up before the first blow. Two copies close from scales 2.5 and 5 to about
    // 0.05 and 0.1 by frame 37, as their fade rises 15 a frame from 0, so they converge just as
    // frame 38 throws the shards.
    if (In(f, 30, 37)) {
        const int e = f - 30;
        Rot(at.x, at.y, 2.5 - 0.35 * e, 0, img[2], BLEND_ADD, 15 * f - 450);
        Rot(at.x, at.y, 5 - 0.7 * e, 3.14, img[2], BLEND_ADD, 15 * f - 450);
    }
    // The same wind-up runs before the second blow, with picture 3 and a fade that starts from 0
    // at frame 60.
    if (In(f, 60, 67)) {
        const int e = f - 60;
        Rot(at.x, at.y, 2.5 - 0.35 * e, 0, img[3], BLEND_ADD, 15 * f - 900);
        Rot(at.x, at.y, 5 - 0.7 * e, 3.14, img[3], BLEND_ADD, 15 * f - 900);
    }
    // Each blow has its own flash. The first two start at 240 on frames 38 and 68 and fall 8 a
    // frame; the last starts at 270 on frame 128 and falls 9.
    if (In(f, 38, 67)) WhiteFlash(s, 544 - 8 * f, 0);
    if (In(f, 68, 97)) WhiteFlash(s, 784 - 8 * f, 0);
    if (In(f, 128, 157)) WhiteFlash(s, 1422 - 9 * f, 0);
    Cue(s, f, 38, {0});
    Cue(s, f, 68, {1});
    Cue(s, f, 112, {2});
    Cue(s, f, 128, {3, 4});
    return Done(f, 180);
}
}  // namespace

int ThreeBlows(CSpell* s, int f, Point at) { return ThreeBlowsFrom(s, f, at, 0); }
int ThreeBlowsParty(CSpell* s, int f, Point at) { return ThreeBlowsFrom(s, f, at, -40); }

// ---------------------------------------------------------------------------
namespace {
// With spare set, the extra picture takes index 1. image[0] and all four sound indices are the
// same in both forms, so both scripts draw and cue the same handles.
void LoadTurningBladesWith(CSpell* s, bool spare) {
    s->LoadPicture("img/Spell_Spell130_Graph1.png");
    if (spare) s->LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
    s->LoadSoundFile("wav/power34.wav");
    s->LoadSoundFile(SOUND_SONIC_005);
    s->LoadSoundFile(SOUND_DARK_02);   // the enemy's form loads it without playing it
    s->LoadSoundFile(SOUND_MAGIC_02);  // likewise
}
}  // namespace

void LoadTurningBlades(CSpell* s) { LoadTurningBladesWith(s, true); }
void LoadTurningBladesParty(CSpell* s) { LoadTurningBladesWith(s, false); }

namespace {
void TurningBladesLayers(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(140));
    static const double kPhase[6] = {0, 1, 3.6, 5, 1.4, 3.14};
    // Six layers start ten frames apart from frame 30, and each lives 60 frames. Its fade rises 8
    // a frame to 240 at its midpoint, then 255 - 8 * (d - 30) falls from 247 to 23. kPhase offsets
    // each layer's spin.
    for (int k = 0; k < 6; ++k) {
        const int start = 30 + 10 * k;
        if (f < start || f >= start + 60) continue;
        const int d = f - start;
        const int p = f <= start + 30 ? 8 * d : 255 - 8 * (d - 30);
        RotAt(at.x, at.y, 120, 76, 0.5 + 0.02 * d, 0.2 * f + kPhase[k], s->image[0], BLEND_ADD, p);
    }
    // One larger layer, drawn for frames 30-89, shrinks from scale 2 by 0.1 a frame. Its fade
    // rises to 240 at frame 60, and 735 - 8 * f takes over at 247 on frame 61.
    if (In(f, 30, 89))
        RotAt(at.x, at.y, 120, 100, 2 - 0.1 * (f - 30), 0.14 * f + 2, s->image[0], BLEND_ADD,
              f <= 60 ? 8 * f - 240 : 735 - 8 * f);
}
}  // namespace

int TurningBlades(CSpell* s, int f, Point at) {
    TurningBladesLayers(s, f, at);
    for (int c : {30, 50, 70}) Cue(s, f, c, {0});
    Cue(s, f, 30, {1});
    return Done(f, 140);
}

int TurningBladesParty(CSpell* s, int f, Point at) {
    TurningBladesLayers(s, f, at);
    // The party's form starts all four loaded sounds together on frame 30.
    Cue(s, f, 30, {0, 1, 2, 3});
    Cue(s, f, 50, {0});
    Cue(s, f, 70, {0});
    return Done(f, 140);
}

// ---------------------------------------------------------------------------
void LoadBlueRain(CSpell* s) {
    s->LoadPicture("img/Spell_Spell177_Graph1.png");
    s->LoadPicture("img/Spell_Spell10_Graph1.png");
    s->LoadSoundFile("wav/風01.wav");
    s->LoadSoundFile(SOUND_WATER_05);
}

int BlueRain(CSpell* s, int f, Point) {
    Dim(s, f, DimBlueGone(120));
    // Streaks take one record a frame, record f - 30, for frames 30-89. DrawFall draws each for 29
    // ages at a constant fade of 100.
    Pool streaks(s, 0, 100, 5);
    if (In(f, 30, 89)) SpawnFall(streaks, f - 30);
    DrawFall(streaks, s->image[0], 100);
    Pool spray(s, 4000, 400, 7);  // (age, x, y, dx, dy, growth, fade)
    // Four spray drops a frame for frames 30-99 go in records 4 * (f - 30) + j, up to record 279
    // of 400. Each starts 32 pixels above the screen top at a random x.
    if (In(f, 30, 99)) {
        for (int j = 0; j < 4; ++j) {
            int* r = spray.SpawnAt(4 * (f - 30) + j);
            if (!r) continue;
            r[1] = 40 + RandomUpTo(560);
            r[2] = -32;
            r[3] = RandomUpTo(4) - 2;
            r[4] = 20 + RandomUpTo(20);
            r[5] = RandomUpTo(2);
            r[6] = 6 + RandomUpTo(6);
        }
    }
    // Each drop's scale is age * growth / 10 + 1, and its fade falls from 255 by its own fade
    // value per age, stopping after age 34. A drop with fade 6 is at 75 by age 30.
    DrawSparks(spray, s->image[1], 34, 255, 10.0, 1.0);
    Cue(s, f, 30, {0, 1});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
void LoadSparkSpirals(CSpell* s) {
    // Spark set 0 draws pictures 0, 1 and 4, and set 1 draws pictures 2, 3 and 5.
    for (const char* p : {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell3_Graph13.png",
                          "img/Spell_Spell34_Graph2.png", "img/Spell_Spell34_Graph0.png",
                          "img/Spell_Spell10_Graph0.png", "img/Spell_Spell3_Graph3.png"})
        s->LoadPicture(p);
    // Sound 2, the last one loaded, is the one repeated every five frames from frame 70.
    s->LoadSoundFile(SOUND_MAGIC_08);
    s->LoadSoundFile(SOUND_GUN_002);
    s->LoadSoundFile("wav/hit_p09.wav");
}

namespace {
// The magnitude is 6 plus a roll, and then a coin sets its sign. Both rolls happen on every call,
// in that order.
int SignedRoll() {
    const int v = RandomUpTo(6) + 6;
    return RandomUpTo(1) == 1 ? v : -v;
}
// Moves v one step toward zero and leaves zero alone: 3 becomes 2 and -1 becomes 0.
int Toward0(int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }
}  // namespace

namespace {
// The party's sparks: a coin first, then the size (the enemy's form rolls the other way).
int CoinFirstRoll() { return RandomUpTo(1) == 1 ? RandomUpTo(6) + 6 : -6 - RandomUpTo(6); }

// The enemy's form leaves one spark per emitter step in record 8 x age + i; the party's
// leaves four in the first free records.
int SparkSpiralsWith(CSpell* s, int f, Point at, bool fourPerStep) {
    Dim(s, f, DimGone(150));
    // Emitters use work ints 0-11 and sparks start at int 100.
    Pool emitters(s, 0, 2, 6);     // (age, x, y, heading in degrees, speed, turn)
    Pool sparks(s, 100, 1500, 6);  // (age, x, y, vx, vy, set)
    // At frame 30 the two emitters leave the anchor heading 0 and 180 degrees, turning 8 degrees a
    // frame. Their speed starts at 0 because SpawnAt zeroes the record.
    if (f == 30) {
        for (int i = 0; i < 2; ++i) {
            int* r = emitters.SpawnAt(i);
            r[1] = at.x;
            r[2] = at.y;
            r[3] = 180 * i;
            r[5] = 8;
        }
    }
    // An emitter lives for ages 1-60. Its age is raised first; it then moves at its current speed,
    // turns, and speeds up by 1, so its path spirals outward.
    for (int i = 0; i < 2; ++i) {
        int* r = emitters.Rec(i);
        if (!In(r[0], 1, 60)) continue;
        ++r[0];
        r[1] += StepX(r[3], r[4]);
        r[2] += StepY(r[3], r[4]);
        r[3] += r[5];
        ++r[4];
        // The party's form takes the first four free records each step and stops when the pool is
        // full. Sparks that finished their burst keep a nonzero age, so they are never free again.
        if (fourPerStep) {
            for (int k = 0; k < 4; ++k) {
                int* p = sparks.Spawn();
                if (!p) break;
                p[1] = r[1] + RandomUpTo(60) - 30;
                p[2] = r[2] + RandomUpTo(60) - 30;
                p[3] = CoinFirstRoll();
                p[4] = CoinFirstRoll();
                p[5] = i;
            }
        } else if (int* p = sparks.SpawnAt(8 * r[0] + i)) {
            p[1] = r[1] + RandomUpTo(60) - 30;
            p[2] = r[2] + RandomUpTo(60) - 30;
            p[3] = SignedRoll();
            p[4] = SignedRoll();
            p[5] = i;
        }
    }
    const int* img = s->image;
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        const int a = r[0];
        // Any set value other than 1 is treated as set 0.
        const int set = r[5] == 1 ? 1 : 0;
        // A spark rests at scale 0.8 for ages 1-39. For ages 40-55 it drifts at a small scale,
        // with each velocity part losing 1 a frame, so a roll of 9 moves 9, 8, 7 and so on. It
        // bursts for ages 56-75.
        if (In(a, 1, 39)) {
            Rot(r[1], r[2], 0.8, 0, img[2 * set], BLEND_ADD, 255);
        } else if (In(a, 40, 55)) {
            Rot(r[1], r[2], 0.3, 0, img[2 * set + 1], BLEND_ADD, 255);
            r[1] += r[3];
            r[2] += r[4];
            r[3] = Toward0(r[3]);
            r[4] = Toward0(r[4]);
        } else if (In(a, 56, 75)) {
            // The burst grows with the action's frame, not with the spark's age.
            Rot(r[1], r[2], 0.5 + 0.05 * (f - 56), 0, img[2 * set], BLEND_ADD, 255 - 10 * (a - 56));
            Rot(r[1], r[2], 0.2 + 0.1 * (a - 56), 0, img[4 + set], BLEND_ADD, 255 - 20 * (a - 56));
        } else {
            // Past age 75 the age is not raised, so the record stays at 76 and is skipped from
            // then on.
            continue;
        }
        ++r[0];
    }
    Cue(s, f, 30, {0, 1});
    // Sound 2 plays on frames 70, 75 and so on through 140, fifteen times in all.
    if (In(f, 70, 140) && (f - 70) % 5 == 0) Play(s, 2);
    return Done(f, 150);
}
}  // namespace

int SparkSpirals(CSpell* s, int f, Point at) { return SparkSpiralsWith(s, f, at, false); }
int SparkSpiralsParty(CSpell* s, int f, Point at) { return SparkSpiralsWith(s, f, at, true); }

// ---------------------------------------------------------------------------
void LoadSwellingRings(CSpell* s) {
    s->LoadPicture("img/Spell_Spell185_Graph0.png");
    s->LoadPicture("img/Spell_Spell185_Graph1.png");
    s->LoadPicture("img/Spell_Spell3_Graph3.png");
    for (const char* p : {"wav/power16.wav", "wav/power32.wav", "wav/00.wav"}) s->LoadSoundFile(p);
    s->LoadSoundFile(SOUND_WATER_05);
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile("wav/power33.wav");
}

int SwellingRings(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    int* age = s->work;         // ring k: age at work[k], size at work[100 + k]
    int* size = s->work + 100;
    // On each of six frames a ring takes the first idle slot of work[0-99] with size 10, a scale
    // of 0.1. Slots are never emptied, so six rings fill slots 0-5 when the work array starts
    // zeroed.
    if (f == 30 || f == 40 || f == 50 || f == 80 || f == 90 || f == 100) {
        for (int k = 0; k < 100; ++k) {
            if (age[k] != 0) continue;
            age[k] = 1;
            size[k] = 10;
            break;
        }
    }
    for (int k = 0; k < 100; ++k) {
        const int a = age[k];
        if (a < 1) continue;
        // The rings ignore the anchor and sit at screen point (320, 240). The two counter-rotating
        // layers share a fade, 3000 - 20 * f, that is still 400 at frame 130 and reaches 0 at
        // frame 150.
        Rot(320, 240, size[k] / 100.0, 0.04 * f, s->image[0], BLEND_ADD, 3000 - 20 * f);
        Rot(320, 240, size[k] / 100.0, -0.04 * f, s->image[1], BLEND_ADD, 3000 - 20 * f);
        ++age[k];
        // Growth is 6 a frame for ages 1-29, then 2 for ages 30-44, then 2 * (age + 1) - 100. That
        // last term is -8 at age 45 and 0 at age 49, and it accelerates after. A ring reaches size
        // 184, a scale of 1.84, when its age becomes 30.
        size[k] += a < 30 ? 6 : a < 45 ? 2 : 2 * (a + 1) - 100;
    }
    // Three bursts, at frames 80, 90 and 100, grow 0.5 a frame from scale 0.2 at full fade until
    // the end.
    for (int from : {80, 90, 100})
        if (f >= from) Rot(320, 240, 0.2 + 0.5 * (f - from), 0, s->image[2], BLEND_ADD, 255);
    // Sound 3 plays at frame 20, before anything is drawn. Sounds 4 and 5 go with each burst.
    Cue(s, f, 20, {3});
    for (int c : {30, 40, 50}) Cue(s, f, c, {0});
    Cue(s, f, 50, {1, 2});
    for (int c : {80, 90, 100}) Cue(s, f, c, {4, 5});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
void LoadColdDownpour(CSpell* s) {
    s->LoadPicture("img/Spell_Spell22_Graph2.png");
    s->LoadPicture("img/Spell_Spell3_Graph13.png");
    s->LoadPicture("img/Spell_Spell10_Graph1.png");
    s->LoadSoundFile(SOUND_WATER_10);
    s->LoadSoundFile("wav/風04.wav");
    s->LoadSoundFile(SOUND_FIRE_02);
}

namespace {
// Four falling records a frame into records 4 (f - 30) + j of a 7-int pool.
void SpawnFalling(Pool& p, int f, int vyRange, int vyMin, int sizeRange, int sizeMin, int fadeRange,
                  int fadeMin) {
    // Record 4 * (f - 30) + j stays inside the pool only while f - 30 is below count / 4.
    // ColdDownpour's last spawn frame, 109, writes record 319 of 400, and any index past the end
    // is skipped.
    for (int j = 0; j < 4; ++j) {
        int* r = p.SpawnAt(4 * (f - 30) + j);
        if (!r) continue;
        r[1] = RandomUpTo(560) + 40;
        r[2] = -32;
        r[3] = RandomUpTo(4) - 2;
        r[4] = RandomUpTo(vyRange) + vyMin;
        r[5] = RandomUpTo(sizeRange) + sizeMin;
        r[6] = RandomUpTo(fadeRange) + fadeMin;
    }
}
}  // namespace

int ColdDownpour(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(140));
    // All three layers spawn during frames 30-109: one streak, four drops and four splashes a
    // frame.
    const bool spawn = In(f, 30, 109);
    Pool streaks(s, 0, 100, 5);  // (age, x, y, length, fade)
    if (spawn) {
        // The streak record, f - 30, is at most 79, inside the pool of 100.
        if (int* r = streaks.SpawnAt(f - 30)) {
            r[1] = RandomUpTo(640);
            r[2] = -40;
            r[3] = RandomUpTo(50) + 20;
            r[4] = RandomUpTo(3) + 3;
        }
    }
    for (int i = 0; i < streaks.count; ++i) {
        int* r = streaks.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 29)) continue;
        // Each streak is stretched 180 pixels wide around its x and lengthens downward by its
        // length value per age. Its fade, 100 - a * r[4], drops by r[4] a frame.
        Stretch(r[1] - 90, r[2], r[1] + 90, r[2] + r[3] * a, s->image[0], BLEND_ADD, 100 - a * r[4]);
        ++r[0];
    }
    Pool drops(s, 1000, 400, 7);  // (age, x, y, vx, vy, size, fade)
    // Drops fade from 100 over 29 ages, and their scale grows from 0 because the add term is 0.
    if (spawn) SpawnFalling(drops, f, 12, 12, 2, 2, 3, 3);
    DrawSparks(drops, s->image[1], 29, 100, 10.0, 0.0);
    Pool splashes(s, 4000, 400, 7);
    // Splashes fall faster, from a speed of 20 up, and keep a fade of 255 and a base scale of 1
    // for 34 ages, like BlueRain's spray.
    if (spawn) SpawnFalling(splashes, f, 20, 20, 2, 0, 6, 6);
    DrawSparks(splashes, s->image[2], 34, 255, 10.0, 1.0);
    Cue(s, f, 30, {0, 1, 2});
    return Done(f, 140);
}

// ---------------------------------------------------------------------------
void LoadDartRings(CSpell* s) {
    s->LoadPicture("img/Spell_Spell7_Graph0.png");
    s->LoadPicture("img/Spell_Spell46_Graph1.png");
    s->LoadSoundFile(SOUND_LASER_000);
    s->LoadSoundFile("wav/01.wav");
}

int DartRings(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(100));
    Pool darts(s, 0, 144, 5);  // (age, x, y, heading in degrees, speed)
    // Ring n appears at frame 30 + 10 * n at scale 0.5 * (n + 1) and keeps spinning every frame
    // after. It releases its 36 darts only on its first frame.
    for (int n = 0; n < 4; ++n) {
        const int start = 30 + 10 * n;
        if (f < start) continue;
        Rot(320, 240, 0.5 * (n + 1), 0.1 * f, s->image[0], BLEND_ADD, 255);
        if (f != start) continue;
        const double radius = 25.0 * (n + 1);
        // Ring n's darts take records 36 * n to 36 * n + 35, so the four rings use all 144. Dart k
        // sits at 10 * k degrees on a circle of radius 25 * (n + 1): ring 1 puts dart 36 at 360
        // degrees, 50 pixels right of (320, 240).
        for (int k = 36 * n; k < 36 * n + 36; ++k) {
            int* r = darts.SpawnAt(k);
            r[1] = static_cast<int>(320 + radius * Cosine(10 * k * DEG));
            r[2] = static_cast<int>(240 + radius * Sine(10 * k * DEG));
            // Headings are tangent to the circle, 90 degrees behind the position angle for even
            // rings and ahead of it for odd ones. Alternate rings therefore sweep out in opposite
            // directions, at 20 + 2 * n pixels a frame.
            r[3] = n % 2 == 0 ? 10 * k - 90 : 10 * k + 90;
            r[4] = 20 + 2 * n;
        }
    }
    for (int i = 0; i < darts.count; ++i) {
        int* r = darts.Rec(i);
        const int a = r[0];
        // Darts never expire here; they keep growing 0.12 per age and moving until the script
        // ends.
        if (a < 1) continue;
        Rot(r[1], r[2], 0.12 * a + 0.01, r[3] * DEG, s->image[1], BLEND_ADD, 255);
        ++r[0];
        r[1] += StepX(r[3], r[4]);
        r[2] += StepY(r[3], r[4]);
    }
    for (int c : {30, 40, 50, 60}) Cue(s, f, c, {0});
    for (int c : {40, 50, 60}) Cue(s, f, c, {1});
    return Done(f, 100);
}

// ---------------------------------------------------------------------------
namespace {
// The spare picture takes index 1 only in the enemy's form. GuardGlow draws only image[0] and cues
// the same four sounds, so one script serves both forms.
void LoadGuardGlowWith(CSpell* s, bool spare) {
    s->LoadPicture("img/Spell_Spell189_Graph0.png");
    if (spare) s->LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
    s->LoadSoundFile("wav/power36.wav");
    s->LoadSoundFile("wav/warp01.wav");
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile(SOUND_FIRE_01);
}
}  // namespace

void LoadGuardGlow(CSpell* s) { LoadGuardGlowWith(s, true); }
void LoadGuardGlowParty(CSpell* s) { LoadGuardGlowWith(s, false); }

int GuardGlow(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    // Both layers fade in 5 a frame from frame 30, reaching 250 at frame 80.
    if (f >= 30) {
        const int d = f - 30;
        // The first scale passes 0 at frame 40 and is drawn negative after it.
        Rot(at.x, at.y, 1 - 0.1 * d, 0.1 * f, s->image[0], BLEND_ADD, 5 * d);
        Rot(at.x, at.y, 0.1 + 0.05 * d, -0.1 * f, s->image[0], BLEND_ADD, 5 * d);
    }
    // The closing flash rises rather than falls: 0 at frame 70 and 240 at frame 90.
    if (f >= 70) WhiteFlash(s, 12 * (f - 70), 1);
    Cue(s, f, 30, {0, 1, 2, 3});
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
void LoadLockOnShot(CSpell* s) {
    // The pictures are image[0] for the rings, 1 for the inward pulse and one burst layer, 2 for
    // the sinking piece, 3 for the twin spins, 4 and 7 for the expanding bursts, 5 for the ray fan
    // and 6 for the sparks.
    for (const char* p : {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell144_Graph1.png",
                          "img/Spell_Spell56_Graph0.png", "img/Spell_Spell48_Graph0.png",
                          "img/Spell_Spell130_Graph0.png", "img/Spell_Spell9_Graph5.png",
                          "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png"})
        s->LoadPicture(p);
    // Sound 0 is cued at frames 30, 40 and 50, sound 1 at frame 60, and sounds 2-4 together at
    // frame 80.
    s->LoadSoundFile(SOUND_POWER_001);
    s->LoadSoundFile(SOUND_POWER_000);
    for (const char* p : {"wav/warp01.wav", "wav/don06.wav", "wav/hit_p09.wav"}) s->LoadSoundFile(p);
}

int LockOnShot(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(140));
    const int* img = s->image;
    if (In(f, 30, 119)) {
        static const struct {
            double scale, rate;
            int until;
        } kRings[4] = {{1.0, 0.1, 50}, {1.5, 0.2, 60}, {2.0, -0.12, 70}, {2.5, 0.12, 80}};
        // The shared ring fade rises 12 a frame from frame 30 and is 240 at frame 50. From frame
        // 100 it falls 10 a frame, from 255 to 65 at frame 119.
        const int p = f < 100 ? 12 * (f - 30) : 255 - 10 * (f - 100);
        for (const auto& r : kRings) {
            // From frame 90 every ring shrinks 0.2 a frame. Each ring spins at its own rate until
            // its frame until, and after that it is drawn unrotated.
            const double scale = f >= 90 ? r.scale - 0.2 * (f - 90) : r.scale;
            Rot(at.x, at.y, scale, f < r.until ? r.rate * f : 0.0, img[0], BLEND_ADD, p);
        }
    }
    if (In(f, 90, 99)) {
        const int u = f - 90;
        // In frames 90-99 two copies collapse from scales 10 and 5 toward 1 and 0.5, while their
        // fade rises 15 a frame from 50.
        Rot(at.x, at.y, 10.0 - u, 0, img[1], BLEND_ADD, 15 * u + 50);
        Rot(at.x, at.y, 5 - 0.5 * u, 0, img[1], BLEND_ADD, 15 * u + 50);
    }
    // In frames 80-99 a piece starts 100 pixels above the anchor and sinks 5 a frame to 5 pixels
    // above it. Meanwhile it shrinks from scale 16 to 0.8 and brightens from a fade of 100.
    if (In(f, 80, 99))
        Rot(at.x, at.y - 100 + 5 * (f - 80), 16 - 0.8 * (f - 80), 0, img[2], BLEND_ADD, 10 * (f - 80) + 100);
    // d counts frames from the release at frame 100 and is negative before it.
    const int d = f - 100;
    if (f >= 100) {
        Rot(at.x, at.y, 0.4 + 0.08 * d, 0.06 * d, img[3], BLEND_ADD, 600 - 20 * d);
        Rot(at.x, at.y, 0.3 + 0.1 * d, -0.06 * d, img[3], BLEND_ADD, 600 - 25 * d);
        static const Ray kRays[8] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.012},
                                     {30, 40, -0.018}, {20, 190, -0.015}, {25, 260, -0.02},
                                     {22, 90, 0.012},  {30, 320, 0.01}};
        // RayFan turns each ray by its rate times the frame and fades it by its own step times d
        // from 600.
        RayFan(at.x, at.y, img[5], kRays, 600, d, f);
    }
    Pool sparks(s, 100, 300, 7);
    // Sixty sparks in records 0-59 burst from the anchor once, on frame 100. A maxAge of 0 lets
    // DrawSparks draw them at every age.
    if (f == 100) SparkBurst(sparks, 0, 60, at.x, at.y, {12, 5, 2, 20, 15});
    DrawSparks(sparks, img[6], 0);
    if (f >= 100) {
        // All six expanding bursts share a fade that is 175 at frame 100 and falls 8 a frame. The
        // flash starts at 100 and is gone by frame 110.
        const int p = 975 - 8 * f;
        Rot(at.x, at.y, 0.2 + 0.3 * d, 0, img[7], BLEND_ADD, p);
        Rot(at.x, at.y, 0.2 + 0.5 * d, 0, img[7], BLEND_ADD, p);
        Rot(at.x, at.y, 0.2 + 0.8 * d, 3.14, img[7], BLEND_ADD, p);
        Rot(at.x, at.y, 0.2 + 0.3 * d, 0, img[4], BLEND_ADD, p);
        Rot(at.x, at.y, 0.2 + 0.5 * d, 0, img[4], BLEND_ADD, p);
        Rot(at.x, at.y, 0.2 + 0.8 * d, 3.14, img[1], BLEND_ADD, p);
        WhiteFlash(s, 100 - 10 * d, 1);
    }
    for (int c : {30, 40, 50}) Cue(s, f, c, {0});
    Cue(s, f, 60, {1});
    Cue(s, f, 80, {2, 3, 4});
    return Done(f, 140);
}

}  // namespace scripts
