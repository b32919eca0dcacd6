// The scripts the party spells 246-249 share with the enemy actions 329-332.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;

namespace scripts {

// Fills 28 records from `first` with moths, and stops at the first record SpawnAt refuses. The
// first twelve take picture 1, with speeds 12 and then 15 at 60-degree steps. The rest take
// picture 0, with speeds 20 and then 23 at 45-degree steps. Headings come from the absolute index
// i, so a burst from record 28 starts at other angles than one from 0.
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

// Speed falls by one after each move, so a moth runs out, stops when its speed reaches 0, and then
// comes back faster and faster.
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
    // t = f - 30. The band grows to -39 to 159 by frame 39, and from frame 40 it stays at -48 to
    // 168 while fading.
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
        Rot(r[1], r[2], 0.5 + 0.6 * a, 0, s->image[3], BLEND_ADD, 600 - 48 * a);
        Rot(320, r[2], 3 + 0.3 * a, 0, s->image[5], BLEND_ADD, 600 - 60 * a);
        Rot(r[1] + 120 * a, r[2], 2.5, 0, s->image[2], BLEND_ADD, 255);
        ++r[0];
        // Shards come only at age 1, on the frame the spear appears.
        if (a != 1) continue;
        ThrowPieces(fast, 6, r[1], r[2], {18, 18, 6, 6});
        ThrowPieces(slow, 18, r[1], r[2], {17, 3, 4, 4});
    }
    DrawFadingPieces(fast, s->image[1], 2, 0, 1);
    DrawFadingPieces(slow, s->image[4], 0.6, 0, 2);
    Cue(s, f, 30, {0, 1});
    if (throwFrame) Play(s, 2);
    return Done(f, 120);
}

}  // namespace

int SoulSpears(CSpell* s, int f, Point) { return Spears(s, f, In(f, 52, 88) && f % 4 == 0); }

// Eleven throw frames against ten spear records, so the last throw spawns no spear but still plays
// its sound.
int SoulSpearsParty(CSpell* s, int f, Point) { return Spears(s, f, In(f, 50, 90) && (f - 50) % 4 == 0); }

void LoadMothRings(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell329_Graph0.png", "img/Spell_Spell329_Graph1.png",
             "img/Spell_Spell308_Graph2.png"},  // 2: never drawn
            {assets::SOUND_POWER_UP_B, assets::SOUND_MAGIC_EFFECT_C, "wav/00.wav", "wav/warp01.wav",
             "wav/noise15.wav", assets::SOUND_DARKNESS_EFFECT_B});
}

int MothRings(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(130));
    // (first record, records, start angle step, start radius, turn, radius step, picture):
    // the first half of a ring turns one way, the second half the other.
    struct Ring {
        int first, count, angleStep, r0, turn, grow, picture;
    };
    // kFirst fills records 0-75 at frame 30 and kSecond fills records 76-119 at frame 60. Angles
    // use the absolute record index, so ring {16, 20, 36, ...} starts at 36 x 16 = 576 degrees.
    static constexpr Ring kFirst[4] = {
        {0, 16, 45, 75, 4, 3, 1}, {16, 20, 36, 60, 3, -5, 0}, {36, 16, 45, 20, 2, 2, 0}, {52, 24, 30, 30, 4, -7, 1}};
    static constexpr Ring kSecond[2] = {{76, 20, 36, 60, 3, -5, 0}, {96, 24, 30, 30, 4, -7, 1}};
    Pool orbs(s, 0, 300, 8);  // (age, x, y, angle, turn, radius, radius step, picture)
    auto spawn = [&orbs](const Ring& ring) {
        for (int i = ring.first; i < ring.first + ring.count; ++i) {
            int* r = orbs.SpawnAt(i);
            const int a = ring.angleStep * i;
            r[1] = static_cast<int>(Cosine(a * DEG) * ring.r0 + 320);
            r[2] = static_cast<int>(Sine(a * DEG) * ring.r0 + 240);
            r[3] = a;
            // In ring {0, 16, 45, 75, 4, 3, 1}, records 0-7 turn +4 degrees a frame and records
            // 8-15 turn -4.
            r[4] = i - ring.first < ring.count / 2 ? ring.turn : -ring.turn;
            r[5] = 75;  // every ring jumps to radius 75 after its first frame
            r[6] = ring.grow;
            r[7] = ring.picture;
        }
    };
    if (f == 30)
        for (const Ring& ring : kFirst) spawn(ring);
    if (f == 60)
        for (const Ring& ring : kSecond) spawn(ring);
    for (int i = 0; i < orbs.count; ++i) {
        int* r = orbs.Rec(i);
        if (r[0] < 1) continue;
        // The picture is turned 90 degrees past the orb's angle, so it lies along the circle.
        Rot(r[1], r[2], r[0] * 0.005 + 0.8, (r[3] + 90) * DEG, s->image[r[7] == 1 ? 1 : 0], BLEND_ADD, 255);
        ++r[0];
        r[1] = static_cast<int>(Cosine(r[3] * DEG) * r[5] + 320);
        r[2] = static_cast<int>(Sine(r[3] * DEG) * r[5] + 240);
        r[3] += r[4];
        // A grow of -5 takes the radius from 75 to 0 in 15 frames, after which the radius is
        // negative and the orb is drawn on the opposite side of the centre.
        r[5] += r[6];
    }
    Pool burst(s, 3000, 60, 6);  // 246's moths, twice from the centre
    if (f == 30) SpawnMothBurst(burst, 0, SCREEN_CENTRE);
    // The second burst fills records 28-55 of the 60, so it leaves the first burst running.
    if (f == 70) SpawnMothBurst(burst, 28, SCREEN_CENTRE);
    DrawMothBurst(s, burst, 900 - 10 * f, 0.01);
    // Flash strength 12 x (f - 110) rises from 0 at frame 110 to 228 at frame 129.
    if (f >= 110) WhiteFlash(s, 12 * (f - 110), 1);
    Cue(s, f, 30, {0, 1, 2, 3, 4, 5});
    return Done(f, 130);
}

void LoadSoulGate(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell0_Graph0.png", "img/Spell_Spell21_Graph4.png",
             "img/Spell_Spell52_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell63_Graph0.png",
             "img/Spell_Spell83_Graph3.png", "img/Spell_Spell329_Graph0.png",
             "img/Spell_Spell329_Graph1.png"},  // 8: never drawn
            {});
    const int strip = s->LoadPicture("img/Spell_Spell49_Graph3.png");  // 9: cut, not drawn itself
    // The cells are 40 by 40 at x 0, 40 ... 200 of picture 9 and become pictures 10-15. The next
    // LoadAll then adds picture 16.
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 40 * k, 0, 40, 40);  // 10-15
    LoadAll(s, {"img/Spell_Spell81_Graph3.png"},
            {"wav/don14.wav", assets::SOUND_LASER_A, assets::SOUND_MAGIC_EFFECT_B, assets::SOUND_SLASH_A,
             "wav/warp01.wav", assets::SOUND_DARKNESS_EFFECT_A, "wav/warp02.wav", assets::SOUND_FIRE_EFFECT_C});
    s->work[9998] = 10;  // the cross's spin, degrees a frame
    s->work[9999] = 12;  // and its angle
}

int SoulGate(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(140));
    const int c = f - 30;
    if (In(f, 30, 39)) {
        Stretch(320 - 22 * c, 130, 320 + 22 * c, 350, s->image[0], BLEND_ADD, 255);
        Stretch(320 - 33 * c, 15, 320 + 33 * c, 345, s->image[0], BLEND_ADD, 100);
        Rot(320, 240, 4 * c + 0.5, 0, s->image[1], BLEND_ADD, 255 - 25 * c);
    } else if (f >= 40) {
        Stretch(104, 130, 536, 350, s->image[0], BLEND_ADD, 2800 - 20 * f);
        Stretch(-4, 15, 644, 345, s->image[0], BLEND_ADD, 100);
    }
    Pool embers(s, 3000, 100, 6);  // records 500-599: (age, x, y, dx, rise, cell)
    if (f == 30) {
        for (int i = 0; i < embers.count; ++i) {
            int* r = embers.SpawnAt(i);
            // Starting ages of 1 or more spread the embers' lifetimes. Cells 10-15 (r[5]) are the
            // cut pictures made at load.
            r[0] = RandomUpTo(5) + 1;
            r[1] = RandomUpTo(120) + 260;
            r[2] = RandomUpTo(80) + 200;
            r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
            r[4] = RandomUpTo(120) + 30;
            r[5] = RandomUpTo(5) + 10;
        }
    }
    DrawEmbers(s, embers, f, {120, 16, 10, 255, 255, 255});
    if (In(f, 30, 59)) {
        for (int i = 0; i < 4; ++i)
            Rot(320, 240, 2, (45 * i + s->work[9999]) * DEG, s->image[2], BLEND_ADD, 1200 - 20 * f);
        s->work[9999] += s->work[9998];
        // The spin set at load is 10. It adds 10 at c 0, then 9, 9, 8, 8 ... 1, 1, and it reaches
        // 0 after c 18 (frame 48). From there the cross stands still at 12 + 100 = 112 degrees.
        if (c % 2 == 0 && s->work[9998] > 0) --s->work[9998];
    }
    if (In(f, 30, 49)) {
        Rot(320, 240, 1, 0, s->image[3], BLEND_ADD, 255);
        if (f < 40) Rot(320, 240, 0.05 * c + 0.2, 0, s->image[4], BLEND_ADD, 255 - 25 * c);
        // A second ring follows the first 4 frames later, and both grow 0.05 a frame.
        if (In(f, 34, 43)) Rot(320, 240, 0.05 * (f - 34) + 0.2, 0, s->image[4], BLEND_ADD, 255 - 25 * (f - 34));
    }
    Pool stars(s, 0, 32, 5);  // (age, x, y, heading in degrees, speed)
    if (f == 50) {
        for (int k = 0; k < 32; ++k) {
            int* r = stars.SpawnAt(k);
            r[1] = 320;
            r[2] = 240;
            r[3] = 45 * k;
            // Eight headings at 45-degree steps repeat for k 0-31, at speeds 12, 18, 24 and 30,
            // which gives four nested rings.
            r[4] = 12 + 6 * (k / 8);
        }
    }
    for (int i = 0; i < stars.count; ++i) {
        int* r = stars.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], r[0] * 0.04 + 1, (r[3] + 90) * DEG, s->image[5], BLEND_ADD, 255);
        ++r[0];
        Advance(r, r[3], r[4]);
    }
    // The vortex: four layers, each throwing a ring of orbs 20 frames after it appears.
    Pool rings(s, 300, 450, 6);  // records 50-499: (age, x, y, heading, speed, picture)
    static constexpr struct {
        int from;
        double scale, turn;
        int ringFrame, radius, turnOut;
    } kLayers[4] = {{50, 0.25, 0.1, 70, 50, -90}, {60, 0.5, -0.1, 80, 100, 90},
                    {70, 0.75, 0.1, 90, 150, -90}, {80, 1, -0.1, 100, 200, 90}};
    for (int l = 0; l < 4; ++l) {
        const auto& layer = kLayers[l];
        if (f >= layer.from) {
            // A layer brightens 12 a frame from its start frame, so the layer from frame 50 has
            // glow 240 at frame 70. At frame 120 glow drops to 255, and it reaches 15 by frame
            // 140.
            const int glow = f < 120 ? 12 * (f - layer.from) : 255 - 12 * (f - 120);
            Rot(320, 240, layer.scale, layer.turn * f, s->image[6], BLEND_ADD, glow);
        }
        if (f != layer.ringFrame) continue;
        // Layer l uses k = 50 + 40l to 89 + 40l and writes records 40l to 40l + 39. Positions are
        // taken at 36-degree steps of k, and headings are turned ±90 degrees from those positions.
        for (int k = 50 + 40 * l; k < 90 + 40 * l; ++k) {
            int* r = rings.SpawnAt(k - 50);
            r[1] = static_cast<int>(Cosine(36 * k * DEG) * layer.radius + 320);
            r[2] = static_cast<int>(Sine(36 * k * DEG) * layer.radius + 240);
            r[3] = 36 * k + layer.turnOut;
            // Each run of eight orbs in a layer is 5 faster than the run before, with speeds 10,
            // 15, 20, 25 and 30.
            r[4] = 10 + 5 * ((k - 50 - 40 * l) / 8);
            r[5] = 7;
        }
    }
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], r[0] * 0.12 + 0.01, r[3] * DEG, s->image[7], BLEND_ADD, 2800 - 20 * f);
        ++r[0];
        Advance(r, r[3], r[4]);
    }
    Cue(s, f, 30, {0, 1, 3});
    Cue(s, f, 50, {4, 5, 6});
    Cue(s, f, 60, {2, 5, 6, 7});
    return Done(f, 140);
}

}  // namespace scripts
