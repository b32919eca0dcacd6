// The scripts the party spells 257-260 share with the enemy actions 397, 395, 396 and 393.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;

namespace scripts {

void LoadRisingGlows(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell253_Graph3.png", "img/Spell_Spell10_Graph1.png"},
            {assets::SOUND_MAGIC_EFFECT_D, assets::SOUND_MAGIC_EFFECT_E,  // 1: never started
             assets::SOUND_MAGIC_EFFECT_B, assets::SOUND_SONIC_B, assets::SOUND_POWER_UP_B, "wav/eco00_r.wav"});
}

// The glows use 100 records of 6 from work[0], ending at work[599], and the motes start at
// work[1200], so the two pools never share ints.
int RisingGlows(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    Pool glows(s, 0, 100, 6);  // (age, x, y, growth, fade, angle in degrees)
    if (In(f, 30, 96)) SpawnGlow(glows.Spawn(), SCREEN_CENTRE);
    DrawGlows(glows, s->image[0]);
    Pool motes(s, 1200, 100, 6);  // (age, x, y, dx, dy, growth) from work[1200]
    if (In(f, 30, 100)) {
        // One mote a frame for frames 30-100, 71 in all, fits the 100 records; subtracting 16
        // centres each drift on zero.
        if (int* r = motes.Spawn()) {
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(32) - 16;
            r[4] = RandomUpTo(32) - 16;
            r[5] = RandomUpTo(8) + 2;
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        // Scale grows with age times growth: age 10 with growth 5 gives 0.6; the strength 300 - 10
        // * age reaches 0 at age 30.
        Rot(r[1], r[2], a * r[5] / 100.0 + 0.1, 0, s->image[1], BLEND_ADD, 300 - 10 * a);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    }
    // Sound 1 is never cued; 3 and 4 repeat on frames 40, 50 and 60.
    Cue(s, f, 30, {0, 2, 3, 4, 5});
    for (int k : {40, 50, 60}) Cue(s, f, k, {3, 4});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
void LoadRiftEmbers(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png", "img/Spell_Spell395_Graph2.png"},
            {});
    // The strip becomes picture 3 and its six 40-pixel cells 4-9; the second LoadAll's pictures
    // then take 10 and 11, and since the first passed no sounds, its list supplies sounds 0-5.
    const int strip = s->LoadPicture("img/Spell_Spell49_Graph3.png");  // 3: cut, not drawn itself
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 40 * k, 0, 40, 40);  // 4-9
    LoadAll(s, {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell24_Graph0.png"},
            {"wav/01.wav", "wav/power34.wav",  // 1: never started
             assets::SOUND_POWER_UP_B, "wav/00.wav", "wav/warp01.wav", "wav/warp02.wav"});
}

int RiftEmbers(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(120));
    // Three full-screen layers: layer 0 fades 4 a frame from 128 on frame 30; layer 1 holds 200,
    // then from frame 100 falls 10 a frame to 0 on 120; layer 2 rises 6 a frame, then from frame
    // 100 falls 12 a frame from 255.
    if (In(f, 30, 89)) Put(0, 0, s->image[0], 1, BLEND_ADD, 248 - 4 * f);
    if (f >= 50) Put(0, 0, s->image[1], 1, BLEND_ADD, f < 100 ? 200 : 1200 - 10 * f);
    if (f >= 30) Put(0, 0, s->image[2], 1, BLEND_ADD, f < 100 ? 6 * (f - 30) : 1455 - 12 * f);
    if (f >= 50) {
        // Two image-11 rings grow from nothing on frame 50, turning against each other; both
        // strengths start at 60 and rise 2 and 3 a frame.
        Rot(320, 240, 0.04 * (f - 50), 0.1 * f, s->image[11], BLEND_ADD, 2 * f - 40);
        Rot(320, 240, 0.06 * (f - 50), -0.1 * f, s->image[11], BLEND_ADD, 3 * f - 90);
    }
    Pool embers(s, 0, 100, 6);  // (age, x, y, dx, rise, cell 4-9)
    // Frame 50 alone fills every record; ages start at 1-6, so the embers do not move in step.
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
    DrawEmbers(s, embers, f, {100, 10, 4, 100, 255, 150});
    if (f >= 30) WhiteFlash(s, 440 - 8 * f, 1);
    Cue(s, f, 30, {0, 2});
    Cue(s, f, 50, {3, 4, 5});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
void LoadShootingStars(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell382_Graph3.png", "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
             "img/Spell_Spell16_Graph1.png"},  // 3: never drawn
            {assets::SOUND_LASER_A, assets::SOUND_LASER_B, "wav/shoot08.wav", "wav/warp02.wav", "wav/warp01.wav"});
}

int ShootingStars(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    Pool bars(s, 0, 14, 4);  // (age, x, y, angle in degrees)
    if (f == 30) {
        for (int k = 0; k < bars.count; ++k) {
            int* r = bars.SpawnAt(k);
            r[1] = 320;
            // All 14 bars spawn on frame 30 at x 320, bar k at height cos(10k°) * 80 + 240 (bar 0
            // at y 320), each keeping an angle of 20k degrees.
            r[2] = static_cast<int>(Cosine(10 * k * DEG) * 80 + 240);
            r[3] = 20 * k;
        }
    }
    for (int i = 0; i < bars.count; ++i) {
        int* r = bars.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 1.5, 1.57, s->image[0], BLEND_ADD, 1000 - 10 * f);
        const int n = ++r[0];
        const int reach = f < 80 ? 80 - n : 4 * n - 170;  // narrows, then swings out again
        // Each frame the angle grows 8 degrees and the height is worked out again from it, so the
        // bars swing up and down; their strength 1000 - 10 * f stays at 255 or more through frame
        // 74 and is 0 on frame 100.
        r[2] = static_cast<int>(Cosine(r[3] * DEG) * reach + 240);
        r[3] += 8;
    }
    // Stars come on frames 80, 84, ... 108, eight in the 20 records.
    const bool star = In(f, 80, 108) && f % 4 == 0;
    // The pools sit apart in work: bars 0-55, stars 100-159, shards 200-1949 and sparks from 2000.
    Pool stars(s, 100, 20, 3);       // (age, x, y)
    Pool shards(s, 200, 250, 7);     // (age, x, y, dx, dy, alpha, fade)
    Pool sparks(s, 2000, 500, 7);
    if (star) {
        if (int* r = stars.Spawn()) {
            r[1] = -160;
            r[2] = RandomUpTo(400) + 40;
        }
    }
    for (int i = 0; i < stars.count; ++i) {
        int* r = stars.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(320, r[2], 9 - 0.4 * a, 1.57, s->image[0], BLEND_ADD, 600 - 30 * a);
        // A star moves 90 pixels a frame from x -160: -70 at age 1, 380 at age 6, while its beam
        // at x 320 shrinks 0.4 a frame from scale 9.
        const int x = r[1] + 90 * a;
        Rot(x, r[2], 2, 0.45 * f, s->image[1], BLEND_ADD, 255);
        Rot(x, r[2], 1.8, 0.36 * f, s->image[1], BLEND_ADD, 255);
        Rot(x, r[2], 1.7, -0.45 * f, s->image[1], BLEND_ADD, 255);
        Rot(x, r[2], 1.9, -0.3 * f, s->image[1], BLEND_ADD, 255);
        ++r[0];
        if (a != 1) continue;
        // Its first frame: the pieces start from its stored x, off the left edge.
        ThrowPieces(shards, 6, r[1], r[2], {18, 18, 6, 6});
        for (int k = 0; k < 18; ++k) {
            int* p = sparks.Spawn();
            if (!p) break;
            p[1] = r[1];
            // Sparks start within 24 pixels above or below the star's row, at its stored x, with a
            // p[3] of 15-60, strength 255 and a fade of 8-15 a frame.
            const int drop = RandomUpTo(48);
            p[2] = r[2] - drop + 24;
            p[3] = RandomUpTo(45) + 15;
            p[5] = 255;
            p[6] = RandomUpTo(8) + 8;
        }
    }
    DrawFadingPieces(shards, s->image[2], 2, 0.1, 1);
    DrawFadingPieces(sparks, s->image[2], 0.6, 0, 2);
    if (f >= 80) WhiteFlash(s, 580 - 6 * f, 1);
    Cue(s, f, 30, {0, 1});
    if (star) Cue(s, f, f, {2, 3, 4});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
void LoadPillarStorm(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell203_Graph3.png", "img/Spell_Spell16_Graph1.png", "img/Spell_Spell81_Graph3.png",
             "img/Spell_Spell260_Graph0.png", "img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png",
             "img/Spell_Spell346_Graph2.png"},
            {"wav/01.wav", assets::SOUND_MAGIC_EFFECT_A, assets::SOUND_SONIC_B, assets::SOUND_MIND_B,
             "wav/power07.wav",  // 4: never started
             "wav/00.wav", assets::SOUND_MAGIC_EFFECT_B});
}

int PillarStorm(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(150));
    if (In(f, 30, 149)) {
        const float e = static_cast<float>(0.04 * (f - 30) + 0.3);
        // The width scale grows 0.04 a frame from 0.3 and the height is a quarter of it: 2.3 by
        // 0.575 on frame 80.
        Quad(s->image[3], 200, 200, static_cast<float>(0.18 * f), e, e / 4, 320, 300, BLEND_ADD, 4 * (f - 30));
    }
    Pool lights(s, 0, 14, 6);  // (age, x, y, angle in degrees, radius, radius step)
    if (f == 30) {
        for (int k = 0; k < lights.count; ++k) {
            int* r = lights.SpawnAt(k);
            // The 14 lights start on the bottom edge, light k at x = cos(20k°) * 120 + 320.
            r[1] = static_cast<int>(Cosine(20 * k * DEG) * 120 + 320);
            r[2] = 480;
            r[3] = 20 * k;
            r[4] = 120;
            r[5] = -4;
        }
    }
    for (int i = 0; i < lights.count; ++i) {
        int* r = lights.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Rot(r[1], r[2], a < 70 ? 1.5 : 1.5 + 0.1 * (a - 70), 1.57, s->image[0], BLEND_ADD, 1500 - 10 * f);
        ++r[0];
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * r[4] + 320);
        r[3] += 8;
        r[4] += r[5];  // the sway narrows, then swings the other way
    }
    // 486 records of 7 end at work[3501], before the glyphs at work[4000].
    Pool pillars(s, 100, 486, 7);  // (age, x, y, low rise, high rise, width, kind)
    if (In(f, 30, 120)) {
        for (int k = 0; k < 6; ++k) {  // an age of 0 leaves the record free for the next
            const int i = pillars.FirstFree();
            if (i < 0) break;
            int* r = pillars.Rec(i);
            r[0] = RandomUpTo(10);
            const int spread = RandomUpTo(6 * f);
            // x spans 320 ± 3f, so the field widens: 230-410 on frame 30, 20-620 on frame 100.
            r[1] = 3 * f - spread + 320;
            r[2] = 480 - RandomUpTo(200);
            r[3] = RandomUpTo(8) + 8;
            r[4] = RandomUpTo(10) + 17;
            r[5] = RandomUpTo(4) + 4;
            // About one pillar in eight is wide (kind 3); the rest are kind 1 or 2 on a coin.
            r[6] = RandomUpTo(7) == 0 ? 3 : RandomUpTo(1) + 1;
        }
    }
    if (In(f, 30, 149)) {
        for (int i = 0; i < pillars.count; ++i) {
            int* r = pillars.Rec(i);
            const int l = r[0];
            if (l < 1) continue;
            const bool wide = r[6] == 3;  // a wide pillar of image 2
            const int w = wide ? 50 : r[5];
            // The pillar lengthens upward with age: its top rises the high rise and its bottom the
            // low rise, in pixels a frame above y. Kinds 2 and 3 use picture 2, kind 1 picture 1.
            Stretch(r[1], r[2] - r[4] * l, r[1] + w, r[2] - r[3] * l, s->image[wide || r[6] == 2 ? 2 : 1],
                    BLEND_INVERT, 255 - 10 * l);
            ++r[0];
        }
        Blend(BLEND_NONE, 0);
    }
    Pool glyphs(s, 4000, 100, 6);  // (age, x, y, angle in degrees, size, picture 4-5)
    if (In(f, 30, 90) && f % 2 == 0) {
        if (int* r = glyphs.Spawn()) {
            r[1] = RandomUpTo(640);
            r[2] = RandomUpTo(120) + 200;
            // Glyphs face 0 or 180 degrees, sized 0.3-1.5, using picture 4 or 5.
            r[3] = 180 * RandomUpTo(1);
            r[4] = RandomUpTo(120) + 30;
            r[5] = RandomUpTo(1) + 4;
        }
    }
    for (int i = 0; i < glyphs.count; ++i) {
        int* r = glyphs.Rec(i);
        const int c = r[0];
        if (c < 1) continue;
        Rot(r[1], r[2], r[4] / 100.0, r[3] * DEG, s->image[r[5] == 5 ? 5 : 4], BLEND_ADD, 5 * c);
        if (c >= 20) Rot(r[1], r[2], r[4] / 2000.0 * c, -1.57, s->image[6], BLEND_ADD, 5 * c);
        ++r[0];
    }
    if (f >= 130) WhiteFlash(s, 13 * (f - 130), 1);
    // Sound 0 is due twice on frame 30 and starts twice.
    Cue(s, f, 30, {0, 1, 2});
    // Sound 3 repeats every second frame through 116, sound 0 every fifth frame through 85.
    if (In(f, 30, 116) && f % 2 == 0) Cue(s, f, f, {3});
    if (In(f, 30, 85) && f % 5 == 0) Cue(s, f, f, {0});
    Cue(s, f, 50, {5});
    Cue(s, f, 100, {6});  // sound 4 is never started
    return Done(f, 150);
}

}  // namespace scripts
