// The scripts the party spells 246 and 247 share with the enemy actions 329 and 330.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;

namespace scripts {

// Fills 28 records from `first` with moths at `at`, and stops at the first record SpawnAt refuses.
// Headings use the absolute index i. From first 0, records 0-5 head 0, 60 ... 300 degrees at speed
// 12, records 6-11 head 360-660 at 15, records 12-19 head 0-315 in 45-degree steps at 20, and
// records 20-27 head 360-675 at 23. The first twelve take picture 1 and the rest picture 0.
void SpawnMothBurst(Pool& p, int first, Point at) {
    for (int i = first; i < first + 28; ++i) {
        int* r = p.SpawnAt(i);
        if (!r) return;
        const int k = i - first;
        r[1] = at.x;
        r[2] = at.y;
        r[3] = k < 12 ? 60 * i : 45 * (i - 12);
        r[4] = k < 6 ? 12 : k < 12 ? 15 : k < 20 ? 20 : 23;
        r[5] = k < 12 ? 1 : 0;
    }
}

// Scale is 0.8 + grow x age, so grow 0 keeps every moth at 0.8. A speed-12 moth moves 12, 11 ...
// 1, stands still at 0, then moves backwards a little faster each frame.
void DrawMothBurst(const CSpell* s, Pool& p, int glow, double grow) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.8 + grow * r[0], r[3] * DEG, s->image[r[5] == 1 ? 1 : 0], BLEND_ADD, glow);
        ++r[0];
        Advance(r, r[3], r[4]);
        --r[4];  // slows, stops and flies back
    }
}

void LoadScatteringMoths(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png", "img/Spell_Spell0_Graph0.png",
             "img/Spell_Spell81_Graph3.png"},
            {"wav/don14.wav", "wav/warp01.wav", assets::SOUND_MAGIC_EFFECT_C});
}

int ScatteringMoths(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    Pool moths(s, 0, 30, 6);       // (age, x, y, heading in degrees, speed, picture)
    Pool sparks(s, 7 * 60, 60, 7);  // records 60-119 of 7-int records from work[0]
    if (f == 30) {
        SpawnMothBurst(moths, 0, at);
        SparkBurst(sparks, 0, 60, at.x, at.y, {12, 3, 0, 20, 15});
    }
    // Glow 900 - 10f is 600 at frame 30 and falls to 0 at frame 90, the frame given to Done.
    DrawMothBurst(s, moths, 900 - 10 * f, 0);
    if (f >= 30) {
        const int t = f - 30;
        Rot(at.x, at.y, 0.5 + 3 * t, 0, s->image[2], BLEND_ADD, 255);
        Rot(at.x, at.y, 0.5 + 4 * t, 0, s->image[2], BLEND_ADD, 255);
    }
    DrawSparks(sparks, s->image[3], 0);
    Cue(s, f, 30, {0, 1, 2});
    return Done(f, 90);
}

void LoadSoulSpears(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png", "img/Spell_Spell330_Graph2.png",
             "img/Spell_Spell330_Graph3.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell21_Graph4.png"},
            {assets::SOUND_POWER_UP_A, assets::SOUND_DARKNESS_EFFECT_B, "wav/power36.wav"});
}

namespace {

// The band, the spears thrown on the frames `throwFrame` says, their shards and cues.
int Spears(CSpell* s, int f, bool throwFrame) {
    Dim(s, f, DimGone(120));
    const int t = f - 30;
    // For ten frames the band widens 11 pixels on each side of x 60 and reaches -39 to 159 at
    // frame 39. From frame 40 it stays at -48 to 168 and fades 20 a frame.
    if (In(f, 30, 39)) {
        Stretch(60 - 11 * t, 75, 60 + 11 * t, 405, s->image[0], BLEND_ADD, 128);
        Rot(60, 240, 0.5 + 3 * t, 0, s->image[3], BLEND_ADD, 255 - 25 * t);
    }
    if (f >= 40) Stretch(-48, 75, 168, 405, s->image[0], BLEND_ADD, 2200 - 20 * f);
    Pool spears(s, 0, 10, 3);    // (age, x, y)
    Pool fast(s, 100, 250, 7);   // (age, x, y, dx, dy, alpha, fade)
    Pool slow(s, 2000, 500, 7);  // the same fields
    if (throwFrame) {
        if (int* r = spears.Spawn()) {  // all ten out: nothing more
            r[1] = 140 - RandomUpTo(80);
            r[2] = 360 - RandomUpTo(240);
        }
    }
    for (int i = 0; i < spears.count; ++i) {
        int* r = spears.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        // a is the age before this frame's increment. The flash fades out by age 13 and the beam
        // at x 320 by age 10, while the spear slides right 120 pixels per age.
        Rot(r[1], r[2], 0.5 + 0.6 * a, 0, s->image[3], BLEND_ADD, 600 - 48 * a);
        Rot(320, r[2], 3 + 0.3 * a, 0, s->image[5], BLEND_ADD, 600 - 60 * a);
        Rot(r[1] + 120 * a, r[2], 2.5, 0, s->image[2], BLEND_ADD, 255);
        ++r[0];
        if (a != 1) continue;
        ThrowPieces(fast, 6, r[1], r[2], {18, 18, 6, 6});
        ThrowPieces(slow, 18, r[1], r[2], {17, 3, 4, 4});
    }
    DrawFadingPieces(fast, s->image[1], 2, 0, 1);
    DrawFadingPieces(slow, s->image[4], 0.6, 0, 2);
    Cue(s, f, 30, {0, 1});
    // This sound depends on throwFrame alone, so it also plays on a throw frame that spawned no
    // spear.
    if (throwFrame) Play(s, 2);
    return Done(f, 120);
}

}  // namespace

int SoulSpears(CSpell* s, int f, Point) { return Spears(s, f, In(f, 52, 88) && f % 4 == 0); }

// Frames 50, 54 ... 90 give eleven throws against the ten of SoulSpears (52 ... 88). With only ten
// spear records, the throw at frame 90 spawns nothing.
int SoulSpearsParty(CSpell* s, int f, Point) { return Spears(s, f, In(f, 50, 90) && (f - 50) % 4 == 0); }

}  // namespace scripts
