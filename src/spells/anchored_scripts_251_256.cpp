// Scripts shared by a party spell of 251-256 and its enemy copy, drawn at a passed anchor.
#include "spells/anchored_scripts.h"

#include "platform/asset_names.h"

using namespace anim;
using namespace assets;

namespace scripts {

namespace {

// A ring seen from the side: a square picture of half-size h turned, flattened and moved,
// added at `glow`; the blend goes back to plain after it.
void FlatRing(int picture, float h, double angle, double sx, double sy, double x, double y, int glow) {
    // One half-size h is given for both sides, so only sx and sy shape the ring; the callers' (1,
    // 0.33) makes it a third as tall as it is wide.
    Quad(picture, h, h, static_cast<float>(angle), static_cast<float>(sx), static_cast<float>(sy),
         static_cast<float>(x), static_cast<float>(y), BLEND_ADD, glow);
    // The additive blend goes back to plain at once, so later draws that set no blend of their own
    // do not inherit it.
    Blend(BLEND_NONE, 0);
}

// ---- The strafers' passes ----
// A gathering glow at (x, y) drawn twice, shrinking from `scale0` by `shrink` a frame.
void Gather(const CSpell* s, int x, int y, double scale0, double shrink, int d, double angle, int glow) {
    // The same glow is added twice for double brightness; scale0 10 with shrink 0.9 gives scale
    // 1.0 at d = 10.
    for (int k = 0; k < 2; ++k) Rot(x, y, scale0 - shrink * d, angle, s->image[0], BLEND_ADD, glow);
}
// A dash: the trail and the streaker at (px, py), the glow left behind at (x, y).
void Dash(const CSpell* s, int px, int py, double trail, double body, double angle, int x, int y, double scale,
          int glow) {
    // Trail and streaker keep fixed strengths; only the glow left at (x, y) takes the caller's
    // fade.
    Rot(px, py, trail, 0, s->image[2], BLEND_ADD, 150);
    Rot(px, py, body, angle, s->image[1], BLEND_ADD, 255);
    Rot(x, y, scale, angle, s->image[0], BLEND_ADD, glow);
}
// One strafer of age a: four passes, each a gathering glow and then a dash (a dash is
// drawn only while its gathering is not).
void Strafe(const CSpell* s, int x, int y, int h, int a) {
    // Every gathering and every dash starts at 255: 255 - 25 * 0 here, 735 - 20 * 24 on age 24,
    // and the later constants give 255 on ages 20, 44, 58, 82, 78 and 102.
    if (a < 24) {
        Gather(s, x, y, 10, 0.9, a, h * DEG, 255 - 25 * a);
    } else if (a < 44) {
        // d is 0 on age 30, so the streaker crosses the strafer's own point then: 960 back along h
        // on age 24, 2080 ahead on age 43.
        const int d = 160 * (a - 30);
        Dash(s, x + StepX(h, d), y + StepY(h, d), 7, 2.5, h * DEG, x, y, 4 - 0.3 * (a - 24), 735 - 20 * a);
    }
    // The second pass gathers facing h + 90 but dashes along h + 270, starting at age 20 while the
    // first pass is still gathering.
    const int h2 = h + 270;
    if (In(a, 20, 43)) {
        Gather(s, x, y, 10, 0.9, a - 20, (h + 90) * DEG, 755 - 25 * a);
    } else if (In(a, 44, 63)) {
        const int d = 160 * (a - 50);
        Dash(s, x + StepX(h2, d), y + StepY(h2, d), 7, 2.5, h2 * DEG, x, y, 4 - 0.3 * (a - 44), 1135 - 20 * a);
    }
    if (In(a, 58, 81)) {
        Gather(s, x, y, 15, 1.4, a - 58, 0, 1705 - 25 * a);
    } else if (In(a, 82, 101)) {
        // The third pass runs straight right at 250 a frame, crossing (x, y) on age 88; the fourth
        // repeats it 120 higher, crossing on age 108.
        Dash(s, x + 250 * (a - 88), y, 15, 5, 0, x, y, 6 - 0.5 * (a - 82), 1895 - 20 * a);
    }
    if (In(a, 78, 101)) {
        Gather(s, x, y - 120, 15, 1.4, a - 78, 0, 2205 - 25 * a);
    } else if (In(a, 102, 121)) {
        Dash(s, x + 250 * (a - 108), y - 120, 15, 5, 0, x, y - 120, 6 - 0.5 * (a - 102), 2295 - 20 * a);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
void LoadStrokeNet(CSpell* s) {
    // Pictures and sounds take indexes in list order; image[] and the Cue lists read those
    // indexes.
    LoadAll(s,
            {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell381_Graph2.png",
             "img/Spell_Spell10_Graph1.png"},
            {SOUND_LASER_000, SOUND_LASER_002, "wav/noise21.wav", SOUND_DARK_01});
}

int StrokeNet(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(100));
    // The bright emitters and their strokes added, the dark ones inverted; the same pictures.
    CometShower(s, f, {{BLEND_ADD, 0, 1, 3, 2}, {BLEND_INVERT, 0, 1, 3, 2}});
    Cue(s, f, 30, {0, 1});
    Cue(s, f, 40, {2, 3});
    Cue(s, f, 50, {0, 1});
    Cue(s, f, 60, {2, 3});
    return Done(f, 100);
}

// ---------------------------------------------------------------------------
void LoadStrafers(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell380_Graph1.png", "img/Spell_Spell3_Graph13.png"},
            {"wav/warp01.wav", "wav/warp02.wav", SOUND_LASER_000, SOUND_LASER_002});
}

int Strafers(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(160));
    // Spawns fall on frames 30, 36, 42 and 48, one more than the three records hold.
    Pool strafers(s, 0, 3, 4);  // (age, x, y, heading in degrees)
    if (In(f, 30, 49) && (f - 30) % 6 == 0) {
        if (int* r = strafers.Spawn()) {  // frame 48 finds none free
            r[1] = 100 + RandomUpTo(160);
            r[2] = 160 + RandomUpTo(160);
            r[3] = RandomUpTo(100) - 140;
        }
    }
    for (int i = 0; i < strafers.count; ++i) {
        int* r = strafers.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        Strafe(s, r[1], r[2], r[3], a);
        // Age advances after drawing, so Strafe sees each age once, up to 121 where the last dash
        // ends.
        ++r[0];
    }
    // With f as the due frame, all four sounds are cued every six frames from 30 to 126.
    if (In(f, 30, 129) && (f - 30) % 6 == 0) Cue(s, f, f, {0, 1, 2, 3});
    return Done(f, 160);
}

// ---------------------------------------------------------------------------
void LoadFourfoldBarrier(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell382_Graph0.png", "img/Spell_Spell382_Graph1.png", "img/Spell_Spell382_Graph2.png",
             "img/Spell_Spell382_Graph3.png"},
            {SOUND_METALHIT_000, SOUND_METALHIT_001, "wav/00.wav"});
}

int FourfoldBarrier(CSpell* s, int f, Point) {
    Dim(s, f, Dim128FromZero());  // no fade-out: still 128 on the end frame
    if (f >= 30) FlatRing(s->image[0], 165, 0.18 * (f - 29), 1, 0.33, 408, 400, 8 * (f - 29));
    if (f >= 40) {
        const int grow = f <= 89 ? 0 : f - 89;  // it widens from frame 90
        // Its y climbs from 397 on frame 40 by 3 a frame to 376 on frame 47, then holds at 374; on
        // frame 100 grow is 11 and the scale (1.66, 0.55).
        FlatRing(s->image[1], 200, 0.18 * (f - 39), 1 + 0.06 * grow, 0.33 + 0.02 * grow, 408,
                 f <= 47 ? 517 - 3 * f : 374, 20 * (f - 39));
    }
    static const Point kCorner[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
    if (f >= 50) {
        const int d = f - 49;
        for (const Point& p : kCorner) {
            // Frames 50-57 grow each corner ring from 0.125 to full size while it moves from 32
            // below its corner to 4 below; from frame 58 it sits on the corner. Its turn reaches
            // zero on frame 59 and then reverses.
            if (f <= 57)
                FlatRing(s->image[2], 79, 0.18 * (59 - f), 0.125 * d, 0.04125 * d, p.x, p.y + 36 - 4 * d, 20 * d);
            else
                FlatRing(s->image[2], 79, 0.18 * (59 - f), 1, 0.33, p.x, p.y, 20 * d);
        }
    }
    if (f >= 70) {
        // Each beam's top climbs 40 pixels a frame above its corner; the blend is reset once after
        // all four.
        const int l = 40 * (f - 69);
        for (const Point& p : kCorner) Stretch(p.x - 8, p.y - l, p.x + 8, p.y, s->image[3], BLEND_ADD, 255);
        Blend(BLEND_NONE, 0);
    }
    for (int b : {90, 94, 98, 102}) {
        if (f < b) continue;
        int sum = 0;
        // sum is 30 + 29 + ... + (30 - (f - b)), so each ring's climb shrinks by one step a frame:
        // f = b + 2 gives sum 87 and y ≈ 374 - 64.8 = 309.2; the climb peaks at f = b + 30 with
        // sum 465, about 346 pixels up.
        for (int j = 0; j <= f - b; ++j) sum += 30 - j;
        FlatRing(s->image[1], 200, 0.18 * (f - b + 1), 1, 0.33, 408, 374 - 0.7448276 * sum, 20 * (f - b + 1));
    }
    if (f >= 90) WhiteFlash(s, 9 * (f - 89), 0);
    Cue(s, f, 30, {0});
    Cue(s, f, 40, {1, 0});
    Cue(s, f, 50, {1, 0});
    Cue(s, f, 70, {0, 1, 2});
    return Done(f, 120);
}

// ---------------------------------------------------------------------------
void LoadSingleCut(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png", "img/Spell_Spell48_Graph0.png",
             "img/Spell_Spell44_Graph1.png", "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"},
            {SOUND_METALHIT_000, SOUND_MAGIC_14, SOUND_SLASH_003, "wav/warp02.wav"});
}

void CutLayers(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(76));
    const int c = f - 30;
    if (f >= 30) {
        Spin(at.x, at.y, s->image[5], f - 50, f);
        Rot(at.x, at.y, 0.5 + 0.6 * c, 0.1 * f, s->image[4], BLEND_ADD, 255);
        Rot(at.x, at.y, 0.5 + 0.8 * c, 0.1 * f, s->image[4], BLEND_ADD, 255);
    }
    if (In(f, 30, 70)) {
        Rot(at.x, at.y, 3 - 0.1 * c, 90 * DEG, s->image[1], BLEND_ADD, 255 - 10 * c);
        Rot(at.x, at.y, 3 + 0.1 * c, -115 * DEG, s->image[1], BLEND_ADD, 200 - 12 * c);
        TwinSpin(at.x, at.y, c, s->image[2]);
    }
    Pool motes(s, 0, 300, 7);  // (age, x, y, dx, dy, growth, fade); 0-59 used
    // Sparks burst only on frame 30, into records 0-59; their drawing runs every frame.
    if (f == 30) SparkBurst(motes, 0, 60, at.x, at.y, {12, 2, 0, 20, 15});
    DrawSparks(motes, s->image[3], 0);
    // The flash is 80 on frame 30 and loses 8 a frame, reaching 0 on frame 40.
    if (f >= 30) WhiteFlash(s, 320 - 8 * f, 1);
}

int SingleCut(CSpell* s, int f, Point at) {
    CutLayers(s, f, at);
    Cue(s, f, 30, {0, 1, 2, 3});
    return Done(f, 76);
}

// ---------------------------------------------------------------------------
void SwirlBursts(Pool& p, int f, int first, int last, int picture) {
    if (In(f, first, last)) {
        for (int i = 0; i < 8; ++i) {
            // Frame first + n fills records 8n to 8n + 7 (frame first + 2 fills 16-23); the loop
            // stops at the first record SpawnAt cannot give.
            int* r = p.SpawnAt(8 * (f - first) + i);
            if (!r) break;
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(360);
            r[4] = 16 + RandomUpTo(16);
            // Each burst leaves (320, 240) on a random heading at a speed of 16-32, with a turn of
            // 0-10 degrees a frame passed through NegateOnCoin.
            r[5] = NegateOnCoin(RandomUpTo(10));
        }
    }
    for (int i = 0; f >= first && i < p.count; ++i) {
        int* r = p.Rec(i);
        const int age = r[0];
        // Records live ages 1-40, their additive strength falling from 250 to 55; nothing is drawn
        // or moved before the first frame.
        if (!In(age, 1, 40)) continue;
        Rot(r[1], r[2], 0.7, r[3] * DEG, picture, BLEND_ADD, 255 - 5 * age);
        ++r[0];
        Advance(r, r[3], r[4]);
        // After Advance moves the record by heading and speed, the heading turns by r[5], so each
        // path curves.
        r[3] += r[5];
    }
}

}  // namespace scripts
