// Scripts shared by a party spell of 216-219 and its enemy copy, drawn at a passed anchor.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;
using namespace assets;

namespace scripts {

namespace {

// Sparks of the hammer blow: dx, dy = R(24) - 12, growth R(2), fade R(20) + 15.
constexpr SparkRoll kBlowSparks = {12, 2, 0, 20, 15};

// A glow dropping 3 pixels a frame to (x, y) by frame 70, then two flares opening there;
// the drop is drawn `times` times.
void DropThenFlare(int f, int x, int y, int drop, int times, int flare) {
    // The glow starts 120 pixels above y at frame 30 (3·30 + y − 210) and lands on y at frame 70,
    // its alpha rising 8 a frame from 0. Each flare's scale grows by one a frame while its alpha
    // falls 20 a frame; the first starts at 255 on frame 70, the second on frame 75.
    if (In(f, 30, 89))
        for (int k = 0; k < times; ++k) Rot(x, f < 70 ? 3 * f + y - 210 : y, 1.0, 0, drop, BLEND_ADD, 8 * f - 240);
    if (In(f, 70, 90)) Rot(x, y, f - 69.0, 0, flare, BLEND_ADD, 1655 - 20 * f);
    if (In(f, 75, 95)) Rot(x, y, f - 74.0, 0, flare, BLEND_ADD, 1755 - 20 * f);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rockfall: pictures weight, strip, its six 100 x 100 cuts, burst, rays.
void LoadRockfall(CSpell* s) {
    // The pictures take indices in load order: the weight is image[0], the strip image[1], its
    // cuts image[2] to image[7], then the burst image[8] and the rays image[9].
    s->LoadPicture("img/Spell_Spell304_Graph0.png");
    const int strip = s->LoadPicture("img/Spell_Spell304_Graph1.png");
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 100 * k, 0, 100, 100);
    LoadAll(s, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell9_Graph5.png"},
            {"wav/warp02.wav", "wav/warp01.wav", SOUND_EXPLOSION_A, "wav/crash20_c.wav"});
}

int Rockfall(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(80));
    if (In(f, 30, 49)) {
        // The weight falls 24 pixels a frame, from 540 above the anchor at frame 30 to 84 above it
        // at frame 49, just before the debris spawns at frame 50.
        const int y = at.y + 24 * (f - 30) - 540;
        Rot(at.x, y, 1.4, 0, s->image[0], BLEND_ADD, 255);
        Rot(at.x, y, 1.9, 0, s->image[0], BLEND_ADD, 100);
    }
    Pool debris(s, 0, 30, 7);  // (age, x, y, dx, rise, cell, size)
    if (f == 50) {
        for (int i = 0; i < debris.count; ++i) {
            int* r = debris.Rec(i);
            // Random starting ages stagger the pieces, so they fade out on different frames.
            r[0] = RandomUpTo(7) + 1;
            r[1] = at.x;
            r[2] = at.y;
            r[3] = NegateOnCoin(RandomUpTo(16));
            r[4] = RandomUpTo(8) + 4;
            // These values pick one of the six cuts, image[2] to image[7].
            r[5] = RandomUpTo(5) + 2;
            r[6] = RandomUpTo(15) + 5;
        }
    }
    for (int i = 0; i < debris.count; ++i) {
        int* r = debris.Rec(i);
        const int age = r[0];
        if (!In(age, 1, 30)) continue;
        // Any cell number outside 2 to 7 falls back to picture handle 0 rather than reading an
        // unrelated image slot.
        const int cell = In(r[5], 2, 7) ? s->image[r[5]] : 0;
        // The alpha falls 25 a frame: 725 at age 1, 0 at age 30, the last age drawn.
        Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, cell, BLEND_ADD, 750 - 25 * age);
        ++r[0];
        r[1] += r[3];
        // The piece climbs by its rise, and the rise then shrinks by one, so it arcs: a rise of 6
        // climbs 6, 5, 4 and so on, then drops ever faster.
        r[2] -= r[4];
        --r[4];
    }
    // c is negative before frame 50, but it is only read in the branches for frame 50 onward.
    const int c = f - 50;
    if (In(f, 50, 59)) {
        // The burst fades 15 a frame, for example to 120 at c = 9, the last frame of this branch.
        Rot(at.x, at.y, c + 0.2, 0, s->image[1], BLEND_ADD, 255 - 15 * c);
        Rot(at.x, at.y, c + 1.2, -2, s->image[1], BLEND_ADD, 255 - 15 * c);
        Rot(at.x, at.y, 3.5 * c + 0.2, 0, s->image[8], BLEND_ADD, 255 - 15 * c);
        Rot(at.x, at.y, 3.5 * c + 1.2, -2, s->image[8], BLEND_ADD, 255 - 15 * c);
    }
    if (f >= 50) {
        Spin(at.x, at.y, s->image[9], c, f, 8);
        // The flash strength falls from 100 at frame 50 to 0 at frame 60.
        WhiteFlash(s, 100 - 10 * c, 1);
    }
    Cue(s, f, 30, {0, 1});
    Cue(s, f, 50, {2, 3});
    return Done(f, 80);
}

// ---------------------------------------------------------------------------
// Rising rocks: pictures three rocks, glow, burst, ray, flare.
void LoadRisingRocks(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png", "img/Spell_Spell305_Graph2.png",
             "img/Spell_Spell3_Graph2.png", "img/Spell_Spell3_Graph3.png", "img/Spell_Spell7_Graph2.png",
             "img/Spell_Spell0_Graph0.png"},
            {SOUND_MIND_A, SOUND_POWER_UP_B, "wav/バン.wav", "wav/warp02.wav"});
}

int RisingRocks(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    // This script ignores the anchor and draws at the screen centre.
    DropThenFlare(f, 320, 240, s->image[3], 1, s->image[6]);
    if (f >= 90) {
        // Each rock shoots up 80 pixels a frame for five frames from `from`, then stands.
        static const struct {
            int picture, x, from, y0, y1;
        } kRocks[9] = {{0, 320, 90, 720, 280},  {1, 400, 93, 720, 320},  {2, 240, 96, 840, 440},
                       {1, 460, 99, 760, 360},  {2, 180, 102, 750, 350}, {1, 520, 105, 800, 400},
                       {2, 120, 108, 750, 370}, {1, 580, 111, 740, 340}, {2, 60, 114, 820, 420}};
        for (const auto& k : kRocks) {
            if (f < k.from) continue;
            // Rock 0 climbs 80 a frame, from 720 at frame 90 to 400 at frame 94, then holds at its
            // resting height of 280 from frame 95.
            const int y = f <= k.from + 4 ? k.y0 - 80 * (f - k.from) : k.y1;
            // All rocks share one alpha, 512 at frame 90, falling 12 a frame.
            Rot(k.x, y, 1.0, 0, s->image[k.picture], BLEND_ALPHA, 1592 - 12 * f);
        }
        const int t = f - 90;
        Rot(320, 240, 0.8 * t + 0.2, 0, s->image[4], BLEND_ADD, 795 - 6 * f);
        Rot(320, 240, 1.2 * t + 0.2, 0, s->image[4], BLEND_ADD, 795 - 6 * f);
        Rot(320, 240, 5 - 0.12 * t, 90 * DEG, s->image[5], BLEND_ADD, 795 - 6 * f);
    }
    Cue(s, f, 30, {0});
    Cue(s, f, 70, {1});
    // Frames 90, 93, … 114 match the nine rocks' launch frames, one cue per rock.
    if (In(f, 90, 114) && (f - 90) % 3 == 0) Cue(s, f, f, {2, 3});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
// Sealing hammer: pictures glow, hammer, twin burst, ring; sparks (7 ints) from work[0].
void LoadSealingHammer(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell49_Graph0.png",
             "img/Spell_Spell306_Graph3.png"},
            {SOUND_MIND_A, SOUND_METAL_HIT_B, "wav/01.wav"});
}

int SealingHammer(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(120));
    // Drawing the drop twice with additive blending doubles its brightness, and the flare reuses
    // the same glow.
    DropThenFlare(f, at.x, at.y, s->image[0], 2, s->image[0]);
    const int t = f - 90;
    if (f >= 90) {
        Rot(at.x, at.y, 5 - 0.1 * t, 90 * DEG, s->image[1], BLEND_ADD, 200 - 12 * t);
        TwinSpin(at.x, at.y, t, s->image[2]);
    }
    Pool sparks(s, 0, 300, 7);
    if (f == 90) SparkBurst(sparks, 0, 60, at.x, at.y, kBlowSparks);
    DrawSparks(sparks, s->image[0], 0);
    if (f >= 90) {
        // This ring fades to 0 at t = 30 (frame 120), the frame the script ends, while the second
        // ring is gone by t = 15.
        Rot(at.x, at.y, 0.03 * t + 1, 0, s->image[3], BLEND_ADD, 300 - 10 * t);
        Rot(at.x, at.y, 0.1 * t + 1, 0, s->image[3], BLEND_ADD, 300 - 20 * t);
    }
    Cue(s, f, 30, {0});
    Cue(s, f, 90, {1, 2});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
// Diamond guard: pictures glow, mote; motes (age, x, y, unused, angle, growth, fade) from
// work[0], spawned into the even records 0-46.
void LoadDiamondGuard(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"},
            {SOUND_POWER_UP_A, "wav/warp01_a.wav", "wav/power36.wav"});
}

int DiamondGuard(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    if (f >= 30) Rot(at.x, at.y, 0.2 * (f - 30) + 1, 0, s->image[0], BLEND_ADD, 3 * (f - 30));
    Pool motes(s, 0, 300, 7);
    // Even frames 30 to 76 give records 0, 2, … 46, so at most 24 motes spawn.
    if (In(f, 30, 76) && f % 2 == 0) {
        if (int* r = motes.SpawnAt(f - 30)) {
            r[1] = at.x + RandomUpTo(200) - 100;
            r[2] = at.y + RandomUpTo(200) - 100;
            r[4] = RandomUpTo(359);
            r[5] = RandomUpTo(13) + 2;
            r[6] = RandomUpTo(15) + 15;
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        const int a = r[0];
        // A mote shows for ages 1 to 19; for example, a growth of 2 at age 10 draws at scale 0.35.
        if (!In(a, 1, 19)) continue;
        for (int k = 0; k < 2; ++k)
            Rot(r[1], r[2], a * r[5] / 100.0 + 0.15, r[4] * DEG, s->image[1], BLEND_ADD, 250 - a * r[6]);
        ++r[0];
    }
    Cue(s, f, 30, {0});
    // A cue at each of frames 30, 40, 50 and 60.
    for (int c : {30, 40, 50, 60}) Cue(s, f, c, {1, 2});
    return Done(f, 90);
}

}  // namespace scripts
