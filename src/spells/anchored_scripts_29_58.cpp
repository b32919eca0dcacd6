// Scripts shared by a party spell of 29-58 and its enemy copy.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"

using namespace anim;
using namespace assets;

namespace scripts {

// ---------------------------------------------------------------------------
// War cry: pictures ring, streak; streak records (age, x, y, lower, upper, width) from work[0].
void LoadWarCry(CSpell* s) {
    // Two pictures and no sounds; WarCry cues none.
    s->LoadPicture("img/Spell_Spell11_Graph5.png");
    s->LoadPicture("img/Spell_Spell29_Graph1.png");
}

int WarCry(CSpell* s, int f, Point t) {
    Dim(s, f, Dim128Held());
    SetDrawTint(255, 180, 180);
    // Seven rings start on frames 30, 34, ... 54; each grows 0.2 a frame from 0.5 and fades 20 a
    // frame, so it is gone after about 13 frames.
    for (int start = 30; start <= 54; start += 4)
        if (f >= start) Rot(t.x, t.y, 0.5 + 0.2 * (f - start), 0, s->image[0], BLEND_ADD, 255 - 20 * (f - start));
    // A last ring on frames 58-66 fades faster, 30 a frame.
    if (In(f, 58, 66)) Rot(t.x, t.y, 0.5 + 0.2 * (f - 58), 0, s->image[0], BLEND_ADD, 255 - 30 * (f - 58));
    Plain();
    Pool streaks(s, 0, 50, 6);
    // Record f - 30 is taken each frame, so frames 30-60 fill records 0-30 of the 50.
    if (In(f, 30, 60)) RiseStreak(streaks.Rec(f - 30), t.x, t.y);
    if (f >= 30) DrawRiseStreaks(streaks, s->image[1]);
    return Done(f, 70);
}

// ---------------------------------------------------------------------------
// Orb burst: pictures beam, spare, ring, debris, orb; sounds hit 09, magic 10, magic 14,
// crash 05, bom 36; debris records (age, x, y, dx, dy, colour) from work[0].
void LoadOrbBurst(CSpell* s) {
    for (const char* p : {"img/Spell_Spell32_Graph0.png", "img/Spell_Spell32_Graph1.png",
                          "img/Spell_Spell32_Graph2.png", "img/Spell_Spell32_Graph3.png",
                          "img/Spell_Spell33_Graph0.png"})
        s->LoadPicture(p);
    s->LoadSoundFile("wav/hit_p09.wav");
    s->LoadSoundFile(SOUND_MAGIC_10);
    s->LoadSoundFile(SOUND_MAGIC_14);
    s->LoadSoundFile("wav/crash05.wav");
    s->LoadSoundFile("wav/bom36.wav");
}

namespace {
// The settings in which the enemy script and the party script differ; OrbBurstAs draws both from
// them.
struct OrbForm {
    bool charge;          // the beam and three closing rings first (frames 30-52)
    double ring[4][2];    // each burst ring's scale on frame 90 and its growth a frame
    int ringFade;         // the burst rings fade this much a frame
    int debrisFade;       // and each piece of debris this much a frame of its age
};

int OrbBurstAs(CSpell* s, int f, Point at, const OrbForm& form) {
    const int* image = s->image;
    Dim(s, f, Dim170Held());
    if (form.charge) {
        // The charge beam narrows from 60 to 40 pixels while its top climbs from 240 to 40 below
        // the anchor and its bottom from 460 to 160; its strength falls 50 a frame from 500.
        if (In(f, 30, 40))
            Stretch(at.x + f - 60, at.y + 840 - 20 * f, at.x + 60 - f, at.y + 1360 - 30 * f, image[0], BLEND_ADD,
                    500 - 50 * (f - 30));
        // Three closing rings start 180, 140 and 100 below the anchor, four frames apart,
        // shrinking and fading 8 a frame from 128.
        if (In(f, 30, 44)) Rot(at.x, at.y + 180, 7 - 0.35 * (f - 30), 0, image[2], BLEND_ADD, 128 - 8 * (f - 30));
        if (In(f, 34, 48)) Rot(at.x, at.y + 140, 6 - 0.3 * (f - 34), 0, image[2], BLEND_ADD, 128 - 8 * (f - 34));
        if (In(f, 38, 52)) Rot(at.x, at.y + 100, 5 - 0.3 * (f - 38), 0, image[2], BLEND_ADD, 128 - 8 * (f - 38));
    }
    if (In(f, 30, 89)) {
        // The orb's angle (80 - f)^1.7 degrees changes less each frame, so its spin slows: about
        // 773 degrees on frame 30, 1 on frame 79, then 0. Its strength rises 10 a frame.
        const double angle = f <= 79 ? Power(80 - f, 1.7) * DEG : 0.0;
        Rot(at.x, at.y, 0.6, angle, image[4], BLEND_ADD, 10 * (f - 30));
    }
    const int u = f - 90;
    if (f >= 90) {
        Rot(at.x, at.y, 0.6 + 0.03 * u, 0, image[4], BLEND_ADD, 60 - 4 * u);
        // Two orb layers spread from 0.6 at 0.03 and 0.1 a frame, both fading 4 a frame from 60,
        // gone on frame 105.
        Rot(at.x, at.y, 0.6 + 0.1 * u, 0, image[4], BLEND_ADD, 60 - 4 * u);
        // Four rings, the second and fourth 32 pixels above the anchor.
        static const int kRingFade[4] = {300, 330, 300, 390};
        // Ring strengths fall by the form's rate: the enemy's ring 0 (300 - 20u) is gone at u =
        // 15, the party's (300 - 12u) at u = 25.
        for (int k = 0; k < 4; ++k)
            Rot(at.x, at.y - 32 * (k % 2), form.ring[k][0] + form.ring[k][1] * u, 0, image[2], BLEND_ADD,
                kRingFade[k] - form.ringFade * u);
    }
    // Thirty pieces spawned once, on frame 90, and all drawn on every later frame.
    Pool debris(s, 0, 30, 6);
    if (f == 90) {
        for (int i = 0; i < debris.count; ++i) {
            int* r = debris.Rec(i);
            // Records are filled directly, with ages 0-6, and the draw loop skips none.
            r[0] = RandomUpTo(6);
            const int right = RandomUpTo(24);
            const int left = RandomUpTo(48);
            // x lies from 48 left to 24 right of the anchor, so the debris leans left; y from the
            // anchor to 32 below.
            r[1] = at.x + right - left;
            r[2] = at.y + RandomUpTo(32);
            // NegateOnCoin gets a size of 2-12 for the sideways step; the rise r[4] of 4-16 is
            // subtracted from y each frame.
            r[3] = NegateOnCoin(2 + RandomUpTo(10));
            r[4] = 4 + RandomUpTo(12);
            r[5] = RandomUpTo(5);
        }
    }
    if (f >= 90) {
        static const int kTint[6][3] = {{255, 180, 180}, {180, 255, 180}, {150, 150, 255},
                                        {255, 255, 150}, {255, 128, 255}, {180, 255, 255}};
        for (int i = 0; i < debris.count; ++i) {
            int* r = debris.Rec(i);
            // A colour outside 0-5 falls back to 0, keeping the kTint index in range.
            const int c = In(r[5], 0, 5) ? r[5] : 0;
            SetDrawTint(kTint[c][0], kTint[c][1], kTint[c][2]);
            // The enemy's debris fades 25 per age, gone by age 20; the party's fades 18.
            Put(r[1], r[2], image[3], 1, BLEND_ADD, 500 - form.debrisFade * r[0]);
            r[1] += r[3];
            r[2] -= r[4];
            ++r[0];
        }
        // The tint goes back to white once every piece is drawn.
        SetDrawTint(255, 255, 255);
    }
    // The burst flash is 255 on frame 90 and 5 on frame 100.
    if (In(f, 90, 100)) WhiteFlash(s, 255 - 25 * u, 1);
    Cue(s, f, 30, {0, 1, 2});
    Cue(s, f, 90, {3, 4});
    return Done(f, 120);
}
}  // namespace

int OrbBurst(CSpell* s, int f, Point at) {
    // The enemy copy has no charge, and its rings start larger, grow faster and fade faster.
    return OrbBurstAs(s, f, at, {false, {{1, 1.2}, {1, 1.8}, {1, 0.5}, {1.5, 0.6}}, 20, 25});
}
int OrbBurstParty(CSpell* s, int f, Point at) {
    return OrbBurstAs(s, f, at, {true, {{0.5, 0.7}, {0.5, 1.0}, {1, 0.4}, {1.5, 0.5}}, 12, 18});
}

// ---------------------------------------------------------------------------
// Falling star: pictures star, glow, blast, pillar, rays; sounds warp, charge, magic 14,
// blast, fire 6.
void LoadFallingStar(CSpell* s) {
    s->LoadPicture("img/Spell_Spell51_Graph0.png");
    s->LoadPicture("img/Spell_Spell51_Graph1.png");
    s->LoadPicture("img/Spell_Spell25_Graph1.png");
    s->LoadPicture("img/Spell_Spell22_Graph2.png");
    s->LoadPicture("img/Spell_Spell9_Graph4.png");
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile("wav/power36.wav");
    s->LoadSoundFile(SOUND_MAGIC_14);
    s->LoadSoundFile("wav/bom00.wav");
    s->LoadSoundFile(SOUND_FIRE_06);
}

void StarFall(CSpell* s, int f, Point q) {
    if (!In(f, 30, 69)) return;
    // The star falls faster each frame: y is q.y - 219 on frame 30, q.y - 204 on frame 50 and
    // about q.y + 3 on frame 69, while it shrinks from scale 2 to 0.44.
    const int y = static_cast<int>(Power(2, (f - 30) / 5.0) + q.y - 220);
    Rot(q.x, y, 2 - 0.04 * (f - 30), 0.14 * f, s->image[0], BLEND_NONE, 0);
}

void StarPillar(CSpell* s, Point q, int b, int rise, bool mirrored, int lowerEdge) {
    // Mirroring flips the sign of side, so the left and right x of the stretch trade places; the
    // top climbs rise pixels a frame above q.y - 320 and the bottom stays at lowerEdge.
    const int side = mirrored ? -90 : 90;
    Stretch(q.x - side, q.y - 320 - rise * b, q.x + side, lowerEdge, s->image[3], BLEND_ADD, 255 - 7 * b);
}

namespace {
int FallingStarOn(CSpell* s, int f, Point q, int lowerEdge) {
    Dim(s, f, DimGone(120));
    StarFall(s, f, q);
    if (f >= 70) {
        const int b = f - 70;
        const int* img = s->image;
        // Four blast rings 40 below q: two slow ones fading 8 and 10 a frame, and two fast ones
        // fading 50 a frame from 500, gone after ten frames.
        Rot(q.x, q.y + 40, 2 + 0.1 * b, 0, img[2], BLEND_ADD, 255 - 8 * b);
        Rot(q.x, q.y + 40, 2 + 0.2 * b, 0, img[2], BLEND_ADD, 255 - 10 * b);
        Rot(q.x, q.y + 40, 2 + 2.0 * b, 0, img[2], BLEND_ADD, 500 - 50 * b);
        Rot(q.x, q.y + 40, 2 + 2.5 * b, 0, img[2], BLEND_ADD, 500 - 50 * b);
        // Two pillars, the second mirrored.
        StarPillar(s, q, b, 40, false, lowerEdge);
        StarPillar(s, q, b, 60, true, lowerEdge);
        Rot(q.x, q.y, 0.8 + 0.03 * b, 0, img[1], BLEND_ADD, 500 - 12 * b);
        // Four ray layers whose angles drift at their own rates fade 12 a frame; the next four
        // fade 16.
        for (double a : {1 + 0.02 * b, 0.01 * b - 1, 1.4 + 0.004 * b, -1.5 - 0.003 * b})
            Rot(q.x, q.y, 1, a, img[4], BLEND_ADD, 300 - 12 * b);
        for (double a : {1.6 - 0.012 * b, -0.4 - 0.01 * b, 2 - 0.016 * b, 0.01 * b - 0.6})
            Rot(q.x, q.y, 1, a, img[4], BLEND_ADD, 300 - 16 * b);
        // The flash falls 10 a frame from 200, to 10 when b is 19.
        if (b <= 19) WhiteFlash(s, 200 - 10 * b, 0);
    }
    Cue(s, f, 30, {0, 1, 2});
    Cue(s, f, 70, {3, 4});
    return Done(f, 120);
}
}  // namespace

// The enemy's pillars end at StarPillarFootX(q), the party's 120 below q.
int FallingStar(CSpell* s, int f, Point q) { return FallingStarOn(s, f, q, StarPillarFootX(q)); }
int FallingStarParty(CSpell* s, int f, Point q) { return FallingStarOn(s, f, q, q.y + 120); }

// ---------------------------------------------------------------------------
// Corner barrage: records (age, x, y, side) from work[0].
void LoadCornerBarrage(CSpell* s) {
    s->LoadPicture("img/Spell_Spell52_Graph1.png");
    s->LoadPicture("img/Spell_Spell51_Graph0.png");
    s->LoadPicture("img/Spell_Spell10_Graph0.png");
    s->LoadPicture("img/Spell_Spell52_Graph3.png");
    s->LoadPicture("img/Spell_Spell52_Graph4.png");
    s->LoadPicture("img/Spell_Spell52_Graph5.png");
    s->LoadSoundFile(SOUND_MAGIC_24);
    s->LoadSoundFile("wav/shoot08.wav");
    s->LoadSoundFile("wav/gun11_r.wav");
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile("wav/power01_b.wav");
}

int CornerBarrage(CSpell* s, int f, Point) {
    Dim(s, f, DimGone(200));
    Pool figures(s, 0, 50, 4);
    // A figure every four frames from 30 to 86, k 0-14; even k land in the upper-left corner, odd
    // k in the upper right.
    if (In(f, 30, 89) && (f - 30) % 4 == 0) {
        const int k = (f - 30) / 4;
        if (int* r = figures.SpawnAt(k)) {
            if (k % 2 == 0) {  // the upper-left triangle
                r[1] = 40 + RandomUpTo(240);
                // y is at most 20 + (280 - x), which keeps the point inside the triangle x + y ≤
                // 300: x 240 allows y 20-60.
                r[2] = 20 + RandomUpTo(280 - r[1]);
                r[3] = 0;
            } else {  // the upper-right triangle
                r[1] = 360 + RandomUpTo(240);
                // The mirror of the left corner: y is at most 20 + (x - 360), so x 600 allows up
                // to 260.
                r[2] = 20 + RandomUpTo(r[1] - 360);
                r[3] = 1;
            }
        }
    }
    const int* img = s->image;
    for (int i = 0; i < figures.count; ++i) {
        int* r = figures.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        const int x = r[1], y = r[2], side = r[3];
        // The muzzle sits 20 toward the screen's middle and 20 below the figure.
        const int mx = side == 0 ? x + 20 : x - 20, my = y + 20;  // the muzzle
        // The figure fades in 25 a frame to 225 on age 9; after that 1800 - 20a stays at 255 or
        // more up to age 77 and is 20 on age 89, its last.
        if (a <= 89) Rot(x, y, 1, 0, side == 0 ? img[0] : img[1], BLEND_ALPHA, a <= 9 ? 25 * a : 1800 - 20 * a);
        // Ages 1-19 draw an arrival glow, 20-39 a growing charge at the muzzle, 40-73 the blast
        // from it in the side's picture.
        if (a <= 19) Rot(x, y, 0.3 + 0.06 * a, 0, img[2], BLEND_ADD, 200 - 10 * a);
        if (In(a, 20, 39)) Rot(mx, my, 0.05 * (a - 20), 0, img[3], BLEND_ADD, 255);
        if (In(a, 40, 73)) {
            Rot(mx, my, 1 + 0.4 * (a - 40), 0, side == 0 ? img[4] : img[5], BLEND_ADD, 1300 - 20 * a);
            Rot(mx, my, 1 + 0.1 * (a - 40), 0, img[3], BLEND_ADD, 1300 - 20 * a);
        }
        // Each figure's blast brings a flash of 70 on age 40, falling 8 a frame.
        if (In(a, 40, 47)) WhiteFlash(s, 390 - 8 * a, 0);
        // Ages 75-114 draw a closing glow that fades 10 a frame from 400.
        if (In(a, 75, 114)) Rot(x, y, 1 - 0.05 * (a - 75), 0, img[2], BLEND_ADD, 1150 - 10 * a);
        ++r[0];
    }
    Cue(s, f, 30, {0});
    // From frame 50, every fourth frame cues sounds 1 and 2 until 138 and sounds 3 and 4 until
    // 158.
    if (f >= 50 && (f - 30) % 4 == 0) {
        if (f < 140) Cue(s, f, f, {1, 2});
        if (f < 160) Cue(s, f, f, {3, 4});
    }
    return Done(f, 200);
}

// ---------------------------------------------------------------------------
// Spiral figures: figures (age, angle°, turn, speed, kind) from work[0], bursts
// (age, x, y, angle°) from work[1000]; burst i belongs to figure i.
void LoadSpiralFigures(CSpell* s) {
    s->LoadPicture("img/Spell_Spell52_Graph1.png");
    s->LoadPicture("img/Spell_Spell51_Graph0.png");
    s->LoadPicture("img/Spell_Spell46_Graph0.png");
    s->LoadPicture("img/Spell_Spell46_Graph1.png");
    s->LoadPicture("img/Spell_Spell46_Graph2.png");
    s->LoadSoundFile("wav/warp01.wav");
    s->LoadSoundFile(SOUND_SONIC_004);
    s->LoadSoundFile("wav/hit34.wav");
    s->LoadSoundFile("wav/hit_s08_a.wav");
}

int SpiralFigures(CSpell* s, int f, Point c) {
    Dim(s, f, DimGone(180));
    Pool figures(s, 0, 40, 5);
    // 40 figure records of 5 from work[0] end at work[199], so the bursts at work[1000] never meet
    // them.
    Pool bursts(s, 1000, 40, 4);
    // Frames 30, 33, ... 147 give figures 0-39, filling the 40 records exactly.
    const bool spawn = In(f, 30, 149) && (f - 30) % 3 == 0;
    if (spawn) {
        if (int* r = figures.SpawnAt((f - 30) / 3)) {
            r[1] = RandomUpTo(359);
            r[2] = 6 + RandomUpTo(6);
            r[3] = 2 + RandomUpTo(4);
            // A start angle of 0-359 degrees, a turn of 6-12 a frame, an outward step of 2-6
            // pixels a frame and a kind of 0 or 1.
            r[4] = RandomUpTo(1);
        }
    }
    const int* img = s->image;
    for (int i = 0; i < figures.count; ++i) {
        int* r = figures.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        const int pivot = -a * r[3];  // outside the picture: it circles c on a widening path
        // Kind 0 turns the other way from kind 1 and uses picture 0 instead of 1; at age 10 with a
        // step of 4 the pivot is -40.
        const double turn = r[4] == 0 ? -r[1] * DEG : r[1] * DEG;
        RotAt(c.x, c.y, pivot, pivot, 1 + 0.05 * a, turn, r[4] == 0 ? img[0] : img[1], BLEND_NONE, 0);
        // On age 10 figure i opens burst i at a random point, x 160-480 and y 40-320.
        if (a == 10) {
            if (int* b = bursts.SpawnAt(i)) {
                b[1] = 160 + RandomUpTo(320);
                b[2] = 40 + RandomUpTo(280);
                b[3] = RandomUpTo(359);
            }
        }
        ++r[0];
        r[1] += r[2];
    }
    for (int i = 0; i < bursts.count; ++i) {
        int* r = bursts.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 14)) continue;
        const int x = r[1], y = r[2] + 8;
        Rot(x, y, 0.5 + 0.2 * a, r[3] * DEG, img[3], BLEND_ADD, 600 - 40 * a);
        Spark(img[2], img[4], x, y, a);
        const int n = ++r[0];
        // n is at least 2 here, so each burst flashes 60, 40 and 20 on its first three frames.
        if (n < 5) WhiteFlash(s, 100 - 20 * n, 0);
    }
    // Each spawn frame also cues all four sounds.
    if (spawn) Cue(s, f, f, {0, 1, 2, 3});
    return Done(f, 180);
}

// ---------------------------------------------------------------------------
// Twin lights: work[0] sums the turn of the lights (in half degrees) over frames 60-130.
void LoadTwinLights(CSpell* s) {
    s->LoadPicture("img/Spell_Spell56_Graph0.png");
    s->LoadPicture("img/Spell_Spell56_Graph1.png");
    s->LoadPicture("img/Spell_Spell54_Graph2.png");
    s->LoadPicture("img/Spell_Spell48_Graph0.png");
    s->LoadPicture("img/Spell_Spell48_Graph2.png");
    s->LoadSoundFile(SOUND_MAGIC_27);
    s->LoadSoundFile(SOUND_LASER_000);
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile(SOUND_SONIC_004);
}

int TwinLights(CSpell* s, int f, Point t) {
    Dim(s, f, DimGone(150));
    const int* img = s->image;
    const Point lo = {t.x, t.y + 120}, hi = {t.x, t.y - 120};
    // work[0] keeps the sum between frames; the layers from frame 60 read it before this frame's
    // add.
    int& sum = s->work[0];
    if (f >= 30) {
        Rot(lo.x, lo.y, 1, 0, img[0], BLEND_ADD, 255);
        Rot(hi.x, hi.y, 1, 0, img[0], BLEND_ADD, 255);
        Rot(lo.x, lo.y, 0.5, 0.2 * f, img[2], BLEND_ADD, 3000 - 20 * f);
        Rot(hi.x, hi.y, 0.5, -0.2 * f, img[2], BLEND_ADD, 3000 - 20 * f);
    }
    if (f >= 60) {
        // This ring's scale grows with the sum: on frame 100 the sum is 0 + 1 + ... + 39 = 780,
        // scale 2.45.
        Rot(lo.x, lo.y, 0.5 + 0.0025 * sum, 0.2 * f, img[2], BLEND_ADD, 3000 - 20 * f);
        Rot(hi.x, hi.y, 0.5 + 0.0025 * sum, -0.2 * f, img[2], BLEND_ADD, 3000 - 20 * f);
    }
    if (In(f, 45, 59)) {
        // Frames 45-59 grow two beams from nothing at fixed opposite angles; from frame 60 they
        // turn with the sum.
        Rot(lo.x, lo.y, 0.07 * (f - 45), 0, img[1], BLEND_ADD, 255);
        Rot(hi.x, hi.y, 0.07 * (f - 45), 3.14, img[1], BLEND_ADD, 255);
    }
    if (In(f, 60, 130)) {
        // The sum counts half degrees: 780 on frame 100 turns the beams 780 × 3.14 / 360 ≈ 6.8
        // radians.
        const double turn = sum * (3.14 / 360);
        Rot(lo.x, lo.y, 1, turn, img[1], BLEND_ADD, 2600 - 20 * f);
        Rot(hi.x, hi.y, 1, turn + 3.14, img[1], BLEND_ADD, 2600 - 20 * f);
        // Adding f - 60 each frame makes the turn speed up; after frame 130 the sum stays at 2485,
        // holding the growing ring at about scale 6.7.
        sum += f - 60;
    }
    if (In(f, 30, 45)) {
        const int a = f - 30;
        Spark(img[3], img[4], lo.x, lo.y, a);
        Spark(img[3], img[4], hi.x, hi.y, a, -0.1 * a, 0.1 * a);
    }
    // Three bursts on the target: start frame and the growth rates of their four layers.
    static const struct {
        int start;
        double a, b, c, d;
    } kBursts[] = {{85, 0.12, 0.15, 0.24, 0.1}, {105, 0.12, 0.15, 0.24, 0.18}, {120, 0.18, 0.24, 0.32, 0.24}};
    for (const auto& k : kBursts) {
        // Each burst lasts 16 frames from its start, its first layer fading 40 a frame from 600.
        if (!In(f, k.start, k.start + 15)) continue;
        const int a = f - k.start;
        Rot(t.x, t.y, 0.4 + k.a * a, 0.1 * a, img[3], BLEND_ADD, 600 - 40 * a);
        Rot(t.x, t.y, 0.3 + k.b * a, -0.1 * a, img[3], BLEND_ADD, 600 - 50 * a);
        Rot(t.x, t.y, 0.2 + k.c * a, 0, img[4], BLEND_ADD, 500 - 60 * a);
        Rot(t.x, t.y, 0.2 + k.d * a, 0.2 * f, img[2], BLEND_ADD, 300 - 20 * a);
    }
    // A flash opens the script and one comes with each burst, the last the strongest, 255 on frame
    // 120.
    if (In(f, 30, 49)) WhiteFlash(s, 200 - 10 * (f - 30), 0);
    if (In(f, 85, 99)) WhiteFlash(s, 100 - 7 * (f - 85), 0);
    if (In(f, 105, 119)) WhiteFlash(s, 165 - 11 * (f - 105), 0);
    if (In(f, 120, 149)) WhiteFlash(s, 255 - 16 * (f - 120), 0);
    Cue(s, f, 30, {0});
    Cue(s, f, 85, {1, 2});
    Cue(s, f, 105, {1, 2});
    Cue(s, f, 120, {1, 2, 3});
    return Done(f, 150);
}

// ---------------------------------------------------------------------------
// Flare storm: flares (age, x, y) from work[0].
void LoadFlareStorm(CSpell* s) {
    s->LoadPicture("img/Spell_Spell48_Graph2.png");
    s->LoadPicture("img/Spell_Spell57_Graph1.png");
    s->LoadPicture("img/Spell_Spell57_Graph2.png");
    s->LoadPicture("img/Spell_Spell19_Graph0.png");
    s->LoadPicture("img/Spell_Spell23_Graph0.png");
    s->LoadSoundFile(SOUND_MAGIC_27);
    s->LoadSoundFile("wav/warp01.wav");
    s->LoadSoundFile("wav/hit_p09.wav");
    s->LoadSoundFile(SOUND_DARK_01);
    s->LoadSoundFile("wav/freeze04_0.wav");
}

namespace {
// A deeper dimming of its own: 11 a frame up to 220, 230 held, then ten frames of fading,
// gone at the end frame. The party's fade starts from the held 230 (230, 208, ... 32); the
// enemy's runs 22 a frame down to the end frame (220, 198, ... 22).
int FlareStormAs(CSpell* s, int f, Point c, bool partyFade) {
    if (In(f, 30, 159)) {
        // fade is worked out on every frame but used only on frames 150-159.
        const int fade = partyFade ? 230 - 22 * (f - 150) : 22 * (160 - f);
        const int p = f <= 49 ? 11 * (f - 29) : f <= 149 ? 230 : fade;
        BlackLayer(s, BLEND_ALPHA, p, 1);
        Blend(BLEND_NONE, 0);
    }
    Pool flares(s, 0, 20, 3);
    const bool spawn = In(f, 30, 119) && f % 8 == 0;
    if (spawn) {
        // Spawn frames are the multiples of 8 from 32 to 112: frame 32 uses record 0, frame 112
        // record 10.
        if (int* r = flares.SpawnAt((f - 30) / 8)) {
            r[1] = 80 + RandomUpTo(480);
            r[2] = 40 + RandomUpTo(280);
        }
    }
    const int* img = s->image;
    for (int i = 0; i < flares.count; ++i) {
        int* r = flares.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 23)) continue;
        const int x = r[1], y = r[2];
        Rot(x, y, 1.2 - 0.15 * a, 0, img[0], BLEND_ADD, 240 - 10 * a);
        Rot(x, y, 0.8 - 0.1 * a, 3.14, img[0], BLEND_ADD, 240 - 10 * a);
        // Ages 1-7 gather: picture 2 shrinks 0.7 a frame from 5 while brightening 12 a frame; from
        // age 8 the flare bursts outward.
        if (a <= 7) {
            Rot(x, y, 5 - 0.7 * a, 0, img[2], BLEND_ADD, 12 * a);
        } else {
            Rot(x, y, 0.4 + 0.8 * (a - 8), 0, img[1], BLEND_ADD, 320 - 20 * a);
            Rot(x, y, 1 + 0.6 * (a - 8), 0, img[4], BLEND_ADD, 184 - 8 * a);
        }
        // The burst flash is 120 on age 8 and 12 on age 17.
        if (In(a, 8, 17)) WhiteFlash(s, 216 - 12 * a, 0);
        ++r[0];
    }
    if (In(f, 110, 125)) {
        const int t = f - 110;
        // Frames 110-125 close four layers onto c, the largest shrinking from 16 to 1, all
        // brightening 8 a frame.
        Rot(c.x, c.y, 5 - 0.35 * t, 0, img[2], BLEND_ADD, 8 * t);
        Rot(c.x, c.y, 5 - 0.35 * t, 3.14, img[2], BLEND_ADD, 8 * t);
        Rot(c.x, c.y, 10 - 0.6 * t, 3.14, img[2], BLEND_ADD, 8 * t);
        Rot(c.x, c.y, 16 - t, 0, img[2], BLEND_ADD, 8 * t);
    }
    if (f >= 126) {
        const int t = f - 126;
        Rot(c.x, c.y, 1.2, 0, img[3], BLEND_ADD, 240 - 8 * t);
        Rot(c.x, c.y, 1.2 + 0.4 * t, 0, img[3], BLEND_ADD, 240 - 8 * t);
        Rot(c.x, c.y, 0.4 + 0.4 * t, 0, img[1], BLEND_ADD, 240 - 12 * t);
        Rot(c.x, c.y, 0.4 + 1.5 * t, 0, img[1], BLEND_ADD, 160 - 16 * t);
        // The blast at c flashes from 200, down 10 a frame for twenty frames.
        if (t <= 19) WhiteFlash(s, 200 - 10 * t, 0);
    }
    Cue(s, f, 30, {0});
    if (spawn) Cue(s, f, f, {1, 2});
    Cue(s, f, 110, {3, 4});
    return Done(f, 160);
}
}  // namespace

int FlareStorm(CSpell* s, int f, Point c) { return FlareStormAs(s, f, c, false); }
int FlareStormParty(CSpell* s, int f, Point c) { return FlareStormAs(s, f, c, true); }

// ---------------------------------------------------------------------------
// Breathing rings: work[0..3] are the scale sums of the four rings (scale = sum / 200).
void LoadBreathingRings(CSpell* s) {
    s->LoadPicture("img/Spell_Spell54_Graph2.png");
    s->LoadPicture("img/Spell_Spell7_Graph0.png");
    s->LoadSoundFile(SOUND_MAGIC_12);
    s->LoadSoundFile(SOUND_MAGIC_02);
    s->LoadSoundFile("wav/warp02.wav");
    s->LoadSoundFile("wav/warp01.wav");
}

int BreathingRings(CSpell* s, int f, Point c) {
    Dim(s, f, DimGone(150));
    int* sum = s->work;
    const int* img = s->image;
    static const struct {
        int from;
        double spin;
    } kRings[] = {{30, 0.1}, {50, -0.1}, {70, 0.1}};
    for (int k = 0; k < 3; ++k) {
        if (f < kRings[k].from) continue;
        Rot(c.x, c.y, sum[k] / 200.0, kRings[k].spin * f, img[0], BLEND_ADD, 255);
        // Ring k's sum adds 40, 39, ... so after frame from + 40 it is 820, scale 4.1, the widest.
        sum[k] += kRings[k].from + 40 - f;  // widens, stops at frame from + 40, shrinks back
    }
    if (f >= 90) {
        Rot(c.x, c.y, sum[3] / 200.0, -0.1 * f, img[1], BLEND_ADD, 255);
        // Both layers read sum[3], one at /200 and one at /300, so the second is two thirds the
        // size of the first; sum[3] grows faster each frame.
        Rot(c.x, c.y, sum[3] / 300.0, 0.14 * f, img[1], BLEND_ADD, 255);
        sum[3] += f - 90;
    }
    // 12f - 1545 is 15 on frame 130 and 243 on frame 149.
    if (In(f, 130, 149)) WhiteFlash(s, 12 * f - 1545, 0);
    Cue(s, f, 30, {0, 1});
    Cue(s, f, 50, {0});
    Cue(s, f, 70, {0});
    Cue(s, f, 90, {2, 3});
    return Done(f, 150);
}


// ---------------------------------------------------------------------------
// Ice shards and the shard sheet.
const int kIceShardRects[6][4] = {{0, 0, 73, 76},   {73, 0, 135, 76}, {111, 0, 67, 76},
                                  {178, 0, 102, 76}, {208, 0, 72, 76}, {239, 0, 33, 76}};
// Each rect is x, y, width and height as CutPicture takes them; these tile the sheet's top 76 rows
// without gaps, each cell starting where the last ended (73 + 40 = 113, ... 240 + 32 = 272).
const int kIceShieldRects[6][4] = {{0, 0, 73, 76},  {73, 0, 40, 76},  {113, 0, 66, 76},
                                   {179, 0, 30, 76}, {209, 0, 31, 76}, {240, 0, 32, 76}};

// The sheet's own index is returned and its six cells follow it in image[], so a script's cells
// are the sheet's index plus 1 to 6 (CrystalLattice: sheet 3, cells 4-9).
int LoadIceCells(CSpell* s, const int (&rects)[6][4]) {
    const int sheet = s->LoadPicture("img/Spell_Spell36_Graph1.png");
    for (const auto& c : rects) s->CutPicture(sheet, c[0], c[1], c[2], c[3]);
    return sheet;
}

void DrawIceShards(const CSpell* s, Pool& shards, double scale, double angle, bool angleByAge) {
    for (int i = 0; i < shards.count; ++i) {
        int* r = shards.Rec(i);
        const int age = r[0];
        if (!In(age, 1, 30)) continue;
        // A cell outside 0 to SPELL_HANDLES - 1 is passed to Rot as -1 rather than read out of
        // image[].
        const int cell = r[5] >= 0 && r[5] < SPELL_HANDLES ? s->image[r[5]] : -1;
        // The strength 750 - 25 * age reaches 0 on age 30, the last drawn.
        Rot(r[1], r[2], scale, angleByAge ? 0.1 * age : angle, cell, BLEND_ADD, 750 - 25 * age);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4];
        // The rise drops by one a frame: a shard given 8 climbs 8, 7, 6 ... pixels, hangs, then
        // falls faster.
        --r[4];
    }
}

void SpawnIceShards(Pool& shards, int first, int x, int y, int spreadX, int riseBase, int riseSpread,
                    int firstCell) {
    for (int i = 0; i < 6; ++i) {
        int* r = shards.SpawnAt(first + i);
        if (!r) continue;
        // Ages of 1-8 keep the six out of step; each takes its own cell, firstCell + i.
        r[0] = 1 + RandomUpTo(7);
        r[1] = x;
        r[2] = y;
        r[3] = NegateOnCoin(RandomUpTo(spreadX));
        r[4] = riseBase + RandomUpTo(riseSpread);
        r[5] = firstCell + i;
    }
}

// ---------------------------------------------------------------------------
// Crystal lattice: pictures crystal, burst ring, ring, sheet, six cuts; crystal records
// (age, x, y, angle in degrees) from work[0], shard records from work[1000].
void LoadCrystalLattice(CSpell* s) {
    s->LoadPicture("img/Spell_Spell38_Graph0.png");
    s->LoadPicture("img/Spell_Spell10_Graph0.png");
    s->LoadPicture("img/Spell_Spell37_Graph0.png");
    // The sheet becomes picture 3 and its cells 4-9, which the shards' 4 + j refers to.
    LoadIceCells(s, kIceShardRects);
}

int CrystalLattice(CSpell* s, int f, Point) {
    const int* image = s->image;
    if (f >= 50) {
        // There is no Dim here: a blue wash builds 13 a frame from frame 50 to 104 on frame 57,
        // then holds at 128.
        TintedWash(s, BLEND_ADD, f <= 57 ? 13 * (f - 49) : 128, 0, 0, 255, 1);
        Blend(BLEND_NONE, 0);
        Rot(320, 240, 1.2 + 0.25 * (f - 49), 0, image[1], BLEND_ADD, 255);
        Rot(320, 240, 0.55 * (f - 49), 0, image[1], BLEND_ADD, 255);
    }
    if (f >= 58) {
        Rot(320, 240, 0.5 * (f - 58), 0, image[2], BLEND_ADD, 255);
        Rot(320, 240, 0.25 * (f - 58), 1.0, image[2], BLEND_ADD, 255);
    }
    Pool crystals(s, 0, 100, 4);  // (age, x, y, angle in degrees)
    Pool shards(s, 1000, 1000, 6);
    if (f >= 60 && f <= 84 && (f - 60) % 4 == 0) {
        const int d = (f - 60) / 4;
        // The crystals form diamond rings 80 pixels apart: ring d has 4d points, and the 1 + 2d(d
        // - 1) points of the smaller rings come first. Ring 2 on frame 68 fills records 5-12; ring
        // 6 on frame 84 ends at record 84.
        int rec = d == 0 ? 0 : 2 * d * (d - 1) + 1;
        const auto place = [&](int i, int j) {
            if (int* r = crystals.SpawnAt(rec++)) {
                r[1] = 320 + 80 * i;
                r[2] = 240 + 80 * j;
                r[3] = RandomUpTo(360);
            }
        };
        if (d == 0) {
            place(0, 0);
        } else {
            place(-d, 0);
            place(d, 0);
            place(0, -d);
            place(0, d);
            for (int k = 1; k <= d - 1; ++k) {
                place(-k, -(d - k));
                place(k, -(d - k));
                place(-k, d - k);
                place(k, d - k);
            }
        }
    }
    for (int c = 0; c < crystals.count; ++c) {
        int* r = crystals.Rec(c);
        // Crystals live ages 1-60, brightening 20 a frame.
        if (!In(r[0], 1, 60)) continue;
        Rot(r[1], r[2], 1.0, r[3] * DEG, image[0], BLEND_ADD, 20 * r[0]);
        ++r[0];
        // On reaching 61 a crystal shatters into six shards, records 6c to 6c + 5, each with one
        // of cells 4-9; crystal 84 uses records up to 509 of the 1000.
        if (r[0] == 61) {
            for (int j = 0; j < 6; ++j) {
                int* p = shards.SpawnAt(6 * c + j);
                if (!p) continue;
                p[1] = r[1];
                p[2] = r[2];
                p[3] = NegateOnCoin(RandomUpTo(10));
                p[4] = 4 + RandomUpTo(8);
                p[5] = 4 + j;
            }
        }
    }
    DrawIceShards(s, shards, 1.25, 0, true);
    if (In(f, 58, 65)) WhiteFlash(s, 128 - 17 * (f - 58), 1);
    if (In(f, 120, 128)) WhiteFlash(s, 255 - 30 * (f - 120), 1);
    Cue(s, f, 50, {0});
    for (int c : {60, 64, 68, 72, 76}) Cue(s, f, c, {1, 2});
    for (int c : {120, 125, 130, 135}) Cue(s, f, c, {3});
    return Done(f, 180);
}


// ---------------------------------------------------------------------------
// Blade gale: streak records from work[0] and work[3000] (or work[2000]), burst records
// (age, x, y) and panel records (age, x, additive, step); the party copy keeps its records
// where the enemy copy keeps them, as neither reads another's.
namespace {
struct GaleRows {
    int galeTop, galeSpan;    // where the streaks start
    int burstTop, burstSpan;  // where the bursts open
    int sweepY;               // the row of the sweep and the panels
};

int BladeGaleAlong(CSpell* s, int f, const GaleRows& rows) {
    const int* image = s->image;
    Dim(s, f, DimGone(180));
    // The pools are kept apart: wide 0-1199, thin 2000-3799, bursts from 4000 and panels from
    // 5000.
    Pool wide(s, 0, 200, 6);
    Pool thin(s, 2000, 600, 3);
    Pool bursts(s, 4000, 50, 3);  // (age, x, y)
    Pool panels(s, 5000, 20, 4);  // (age, x, additive, its step)
    const Gale gale{30, 150, rows.galeTop, rows.galeSpan, 60};
    SpawnGale(gale, f, wide, thin);
    // The lambda gives DrawGale a strength of 600 - 10 * age, 0 at age 60.
    DrawGale(gale, f, wide, thin, image[4], [](int age) { return 600 - 10 * age; });
    const bool burstFrame = In(f, 30, 100) && (f - 30) % 6 == 0;
    if (burstFrame) {
        // Bursts on frames 30, 36, ... 96 fill records 0-11, x 100-540, y within the rows' burst
        // band.
        if (int* r = bursts.SpawnAt((f - 30) / 6)) {
            r[1] = 100 + RandomUpTo(440);
            r[2] = rows.burstTop + RandomUpTo(rows.burstSpan);
        }
    }
    for (int i = 0; i < bursts.count; ++i) {
        int* r = bursts.Rec(i);
        const int age = r[0];
        // Each burst lives 30 ages, its outer ring fading 40 a frame from 1000.
        if (!In(age, 1, 30)) continue;
        Rot(r[1], r[2], 0.6 + 0.3 * age, 0, image[1], BLEND_ADD, 1000 - 40 * age);
        Rot(r[1], r[2], 0.6 + 0.05 * age, 0.07 * age, image[0], BLEND_ADD, 600 - 24 * age);
        Rot(r[1], r[2], 0.3 + 0.08 * age, -0.07 * age, image[0], BLEND_ADD, 600 - 28 * age);
        Rot(r[1], r[2], 0.4 + 0.12 * age, 0, image[2], BLEND_ADD, 500 - 40 * age);
        ++r[0];
    }
    // From frame 140 a sweep grows at x 0 on the sweep row, fading 24 a frame from 800.
    if (f >= 140) Rot(0, rows.sweepY, 1.0 + 0.8 * (f - 140), 0, image[1], BLEND_ADD, 800 - 24 * (f - 140));
    if (In(f, 140, 150) && f % 2 == 0) {
        if (int* r = panels.SpawnAt((f - 140) / 2)) {
            // Panels on frames 140, 142, ... 150 take records 0-5 at x 60, 140, ... 460, each
            // starting at 255 and losing 12 a frame.
            r[1] = 60 + 40 * (f - 140);
            r[2] = 255;
            r[3] = 12;
        }
    }
    if (f >= 140) {
        for (int i = 0; i < panels.count; ++i) {
            int* r = panels.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            const float fa = static_cast<float>(age);
            // Each panel turns a radian per 2.4 ages and stretches faster upright, 0.24 a frame,
            // than across, 0.08.
            Quad(image[3], 100, 100, static_cast<float>(age / 2.4), 0.33f + 0.08f * fa, 1.0f + 0.24f * fa,
                 static_cast<float>(r[1]), static_cast<float>(rows.sweepY), BLEND_ADD, r[2]);
            Blend(BLEND_NONE, 0);
            ++r[0];
            r[2] -= r[3];
        }
    }
    // Through frame 104 the flash pulses every six frames: 100, 82, 64, 46, 28, 10.
    if (In(f, 30, 104)) WhiteFlash(s, 100 - 18 * ((f - 30) % 6), 0);
    if (In(f, 140, 156)) WhiteFlash(s, 255 - 15 * (f - 140), 0);
    Cue(s, f, 30, {0, 1});
    if (burstFrame) Cue(s, f, f, {2, 3});
    Cue(s, f, 100, {4});
    Cue(s, f, 140, {5, 6});
    return Done(f, 180);
}
}  // namespace

// The enemy's streaks, bursts and sweep sit lower on the screen than the party's.
int BladeGale(CSpell* s, int f, Point) { return BladeGaleAlong(s, f, {250, 230, 250, 200, 360}); }
int BladeGaleParty(CSpell* s, int f, Point) { return BladeGaleAlong(s, f, {50, 300, 120, 180, 240}); }

// ---------------------------------------------------------------------------
// Ice lances: shard records from work[0].
void LoadIceLances(CSpell* s) {
    s->LoadPicture("img/Spell_Spell36_Graph0.png");
    // The sheet is picture 1 with cells 2-7; the burst picture after it is 8.
    LoadIceCells(s, kIceShardRects);
    s->LoadPicture("img/Spell_Spell10_Graph0.png");
}

namespace {
struct LanceTimes {
    Dimming dim;
    bool blueWash;               // a blue wash over the dimming, in the dimming's param
    int spacing;                 // frames between the lances, and between their bursts
    int firstDx;                 // the first lance's x step a frame
    int flashFrames, flashStep;  // each burst's flash: 128 − step a frame over frames b to b + frames
    int end;
};

int IceLancesWith(CSpell* s, int f, Point at, const LanceTimes& t) {
    Dim(s, f, t.dim);
    if (t.blueWash) {
        // The blue wash follows the dimming's own strength each frame; the blend is reset whether
        // or not it drew.
        if (f >= 30) TintedWash(s, BLEND_ADD, DimParam(t.dim, f), 0, 0, 255, 1);
        Blend(BLEND_NONE, 0);
    }
    const int* img = s->image;
    const Point hit[3] = {{at.x - 50, at.y + 20}, {at.x, at.y - 20}, {at.x + 40, at.y + 30}};
    const Point burst[3] = {{at.x - 30, at.y + 20}, {at.x, at.y - 20}, {at.x + 30, at.y + 20}};
    for (int g = 0; g < 3; ++g) {
        // Burst g starts on 60 + spacing * g: the enemy's on 60, 70 and 80, the party's on 60, 76
        // and 92.
        const int b = 60 + t.spacing * g;
        if (f >= b) Rot(burst[g].x, burst[g].y, 0.3 * (f - b) + 0.3, 0, img[8], BLEND_ADD, 255 - 20 * (f - b));
    }
    Pool shards(s, 0, 30, 6);
    // Shards are drawn before this frame's spawning, so a lance's shards first show on the frame
    // after it lands.
    DrawIceShards(s, shards, 0.8, 0.1 * f, false);
    // Each lance flies for 30 frames and would reach its point on the frame after.
    const int dx[3] = {t.firstDx, 1, 4}, dy[3] = {-3, -3, -1};
    for (int g = 0; g < 3; ++g) {
        const int start = 30 + t.spacing * g, reach = start + 30;
        if (In(f, start, reach - 1)) {
            // n counts down from 30 to 1, so the lance closes on its point along (-dx, -dy): lance
            // 1 starts 30 right of and 90 above its hit. Lance 0 spins by f, the others by frames
            // since their start.
            const int n = reach - f;
            Rot(hit[g].x + dx[g] * n, hit[g].y + dy[g] * n, 2 - 0.04 * (f - start),
                0.3 * (g == 0 ? f : f - start), img[0], BLEND_ADD, 255);
        }
        // Each landing fills records 6g to 6g + 5 with cells 2-7.
        if (f == reach) SpawnIceShards(shards, 6 * g, hit[g].x, hit[g].y, 10, 4, 8, 2);
    }
    for (int g = 0; g < 3; ++g) {
        const int b = 60 + t.spacing * g;
        // The party's flashes fall 8 a frame from 128 over frames b to b + 15.
        if (In(f, b, b + t.flashFrames)) WhiteFlash(s, 128 - t.flashStep * (f - b), 0);
    }
    // The cue frames stay 16 apart whatever spacing the copy uses.
    for (int c : {30, 46, 62}) Cue(s, f, c, {0, 1});
    for (int c : {60, 76, 92}) Cue(s, f, c, {2});
    return Done(f, t.end);
}
}  // namespace

int IceLances(CSpell* s, int f, Point at) {
    return IceLancesWith(s, f, at, {Dim128Held(), true, 10, -1, 8, 17, 108});
}
int IceLancesParty(CSpell* s, int f, Point at) {
    return IceLancesWith(s, f, at, {DimBlueGone(120), false, 16, -2, 15, 8, 120});
}

// ---------------------------------------------------------------------------
// Blizzard: shard records from work[0], ring records (age, angle in degrees) from work[800].
void LoadBlizzard(CSpell* s) {
    s->LoadPicture("img/Spell_Spell37_Graph0.png");
    // The sheet is picture 1 with cells 2-7, then the icicle is 8 and the burst 9.
    LoadIceCells(s, kIceShardRects);
    s->LoadPicture("img/Spell_Spell36_Graph0.png");
    s->LoadPicture("img/Spell_Spell10_Graph0.png");
}

namespace {
struct BlizzardTimes {
    Dimming dim;
    int ringsBefore;  // a ring starts every 8 frames from frame 30 before this one
    int spacing;      // frames between the icicles, and between their bursts
    int flashFrames;  // how long each burst flashes (the fifth: 8 frames)
    int end;
};

int BlizzardWith(CSpell* s, int f, const BlizzardTimes& t) {
    Dim(s, f, t.dim);
    const int* img = s->image;
    Pool rings(s, 800, 20, 2);
    // With the party's ringsBefore of 120, rings start on frames 30, 38, ... 118, records 0-11.
    if (f >= 30 && f < t.ringsBefore && (f - 30) % 8 == 0)
        if (int* r = rings.SpawnAt((f - 30) / 8)) r[1] = RandomUpTo(360);
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        if (r[0] < 1) continue;
        // A ring grows 0.15 a frame and brightens 20 a frame.
        Rot(320, 240, 0.15 * r[0] + 0.1, r[1] * DEG, img[0], BLEND_ADD, 20 * r[0]);
        ++r[0];
    }
    // Icicle b flies from the centre by (dx, dy) a frame and bursts at its point 30 frames
    // after it starts; each burst grows from frame 80 + 8b whatever the spacing.
    static const struct {
        int dx, dy;
        Point burst;
    } kIcicle[5] = {{-6, 1, {140, 270}}, {-3, -3, {230, 150}}, {0, -1, {320, 270}},
                    {3, 5, {410, 390}},  {4, 2, {440, 300}}};
    for (int b = 0; b < 5; ++b) {
        const int start = 80 + t.spacing * b, grow = 80 + 8 * b;
        const Point p = kIcicle[b].burst;
        // The burst is drawn from start but scaled from grow: with the party's spacing 12, burst 2
        // starts on frame 104 against a grow of 96 and is first drawn at scale 2.7; with spacing 8
        // the two match.
        if (f >= start) Rot(p.x, p.y, 0.3 * (f - grow) + 0.3, 0, img[9], BLEND_ADD, 255 - 20 * (f - start));
    }
    // The shards' 600 ints from work[0] end before the rings at work[800].
    Pool shards(s, 0, 100, 6);
    for (int b = 0; b < 5; ++b) {
        const int start = 50 + t.spacing * b;
        if (In(f, start, start + 29)) {
            const int n = f - start;
            // An icicle flies 29 steps from the centre: icicle 0 ends at (146, 269), beside its
            // burst at (140, 270).
            Rot(320 + kIcicle[b].dx * n, 240 + kIcicle[b].dy * n, 0.2 + 0.06 * n, 0.3 * (b == 0 ? f : n), img[8],
                BLEND_ADD, 255);
        }
        const Point p = kIcicle[b].burst;
        if (f == start + 30) SpawnIceShards(shards, 6 * b, p.x, p.y, 15, 6, 12, 2);
    }
    // Drawn after the spawning, so the shards show on their landing frame.
    DrawIceShards(s, shards, 2.0, 0.1 * f, false);
    for (int b = 0; b < 5; ++b) {
        const int start = 80 + t.spacing * b;
        if (In(f, start, start + (b == 4 ? 8 : t.flashFrames))) WhiteFlash(s, 128 - 17 * (f - start), 0);
    }
    Cue(s, f, 30, {0, 1});
    // Icicle and burst cues stay 12 frames apart whatever the spacing.
    for (int c : {50, 62, 74, 86, 98}) Cue(s, f, c, {2, 3});
    for (int c : {80, 92, 104, 116, 128}) Cue(s, f, c, {4});
    return Done(f, t.end);
}
}  // namespace

int Blizzard(CSpell* s, int f, Point) { return BlizzardWith(s, f, {Dim128Held(), 190, 8, 8, 134}); }
int BlizzardParty(CSpell* s, int f, Point) { return BlizzardWith(s, f, {DimBlueGone(160), 120, 12, 12, 160}); }

// ---------------------------------------------------------------------------
// Flash cut: spark records (age, x, y) from work[0].
void LoadFlashCut(CSpell* s) {
    s->LoadPicture("img/Spell_Spell46_Graph0.png");
    s->LoadPicture("img/Spell_Spell46_Graph1.png");
    s->LoadPicture("img/Spell_Spell46_Graph2.png");
    s->LoadPicture("img/Spell_Spell10_Graph0.png");
}

int FlashCut(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(90));
    const int* img = s->image;
    Pool sparks(s, 0, 10, 3);
    if (In(f, 60, 72) && f % 4 == 0) {
        // Sparks on frames 60, 64, 68 and 72 take records 0-3, with x from at.x - 85 to at.x + 65
        // and y likewise.
        if (int* r = sparks.SpawnAt((f - 60) / 4)) {
            const int dx = RandomUpTo(50);
            r[1] = at.x + 15 + dx - RandomUpTo(100);
            const int dy = RandomUpTo(50);
            r[2] = at.y + 15 + dy - RandomUpTo(100);
        }
    }
    if (In(f, 30, 40)) {
        const int d = f - 30;
        // The slash widens 150 pixels a side each frame, from 200 wide to 3200 when d is 10, and
        // grows a pixel up and down.
        Stretch(at.x - 100 - 150 * d, at.y - 20 - d, at.x + 100 + 150 * d, at.y + 20 + d, img[1], BLEND_ADD,
                300 - 30 * d);
        Rot(at.x, at.y, 0.4 + 0.1 * d, 0, img[3], BLEND_ADD, 300 - 30 * d);
    }
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        if (r[0] < 1) continue;
        Spark(img[0], img[2], r[1], r[2] + 8, r[0]);
        ++r[0];
    }
    if (In(f, 30, 40)) WhiteFlash(s, 128 - 14 * (f - 30), 1);
    // The flash pulses every four frames: 128, 104, 80, 56.
    if (In(f, 60, 75)) WhiteFlash(s, 128 - 24 * ((f - 60) % 4), 1);
    Cue(s, f, 30, {0, 1, 2});
    for (int c : {64, 68, 72}) Cue(s, f, c, {3, 4});
    return Done(f, 90);
}

// ---------------------------------------------------------------------------
// Slash storm: slash records (age, x, y, angle in degrees) from work[0].
void LoadSlashStorm(CSpell* s) {
    s->LoadPicture("img/Spell_Spell46_Graph0.png");
    s->LoadPicture("img/Spell_Spell47_Graph1.png");
    s->LoadPicture("img/Spell_Spell46_Graph2.png");
    s->LoadPicture("img/Spell_Spell47_Graph3.png");
}

int SlashStorm(CSpell* s, int f, Point at) {
    Dim(s, f, DimGone(200));
    const int* img = s->image;
    if (In(f, 30, 169)) {
        // The centre's strength ramps 12 a frame to 108 on frame 39, holds 128 through 119, then
        // climbs 12 a frame again.
        const int param = f <= 39 ? 12 * (f - 30) : (f <= 119 ? 128 : 128 + 12 * (f - 120));
        // The spin slows to a stop on frame 150, its angle (150 - f)^1.5 degrees.
        const double angle = f < 150 ? Power(150 - f, 1.5) * DEG : 0.0;
        Rot(at.x, at.y, 1.0, angle, img[3], BLEND_ADD, param);
    } else if (f >= 170) {
        const int n = f - 170;
        Rot(at.x, at.y, 1.2 + 0.15 * n, 0, img[3], BLEND_ADD, 255 - 15 * n);
        Rot(at.x, at.y, 1.0 + 0.06 * n, 0, img[3], BLEND_ADD, 255 - 13 * n);
    }
    Pool slashes(s, 0, 200, 4);
    const bool spawn = In(f, 30, 120) && f % 4 == 0;
    if (spawn) {
        // The last four directions, newest in last[3]; a new one is none of the three before.
        int* last = s->work + 9996;
        last[0] = last[1];
        last[1] = last[2];
        last[2] = last[3];
        do {
            last[3] = RandomUpTo(7);
        } while (last[3] == last[0] || last[3] == last[1] || last[3] == last[2]);
        // Eight offsets 100 pixels out, one for each 45 degrees, each diagonal 66 along each axis;
        // a slash faces 45 × its direction degrees.
        static const int kFrom[8][2] = {{0, -100}, {66, -66}, {100, 0}, {66, 66},
                                        {0, 100},  {-66, 66}, {-100, 0}, {-66, -66}};
        // Spawn frames 32, 36, ... 120 use f / 2, the even records 16-60.
        if (int* r = slashes.SpawnAt(f / 2)) {
            r[1] = at.x + kFrom[last[3]][0];
            r[2] = at.y + kFrom[last[3]][1];
            r[3] = 45 * last[3];
        }
    }
    for (int i = 0; i < slashes.count; ++i) {
        int* r = slashes.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 20)) continue;
        const int x = r[1], y = r[2] + 8;
        Rot(x, y, 0.4 + 0.09 * a, 0.1 * a, img[0], BLEND_ADD, 600 - 33 * a);
        Rot(x, y, 0.3 + 0.12 * a, -0.1 * a, img[0], BLEND_ADD, 600 - 40 * a);
        Rot(x, y, 1.0 + a, r[3] * DEG, img[1], BLEND_ADD, 400 - 24 * a);
        Rot(x, y, 0.2 + 0.4 * a, 0, img[2], BLEND_ADD, 500 - 50 * a);
        ++r[0];
    }
    if (f >= 170) {
        const int n = f - 170;
        Rot(at.x, at.y, 2.0 + 1.2 * n, 90 * DEG, img[1], BLEND_ADD, 1000 - 38 * n);
        Rot(at.x, at.y, 1.2 + 0.14 * n, 0.07 * n, img[0], BLEND_ADD, 600 - 20 * n);
        Rot(at.x, at.y, 0.9 + 0.18 * n, -0.07 * n, img[0], BLEND_ADD, 600 - 26 * n);
    }
    // Through frame 125 the flash pulses 100, 76, 52, 28 with f % 4.
    if (In(f, 30, 125)) WhiteFlash(s, 100 - 24 * (f % 4), 1);
    if (In(f, 170, 190)) WhiteFlash(s, 255 - 18 * (f - 170), 1);
    Cue(s, f, 30, {0, 1});
    if (spawn) Cue(s, f, f, {2, 3});
    Cue(s, f, 120, {4});
    Cue(s, f, 170, {5, 6});
    return Done(f, 200);
}

// ---------------------------------------------------------------------------
// Debris storm: piece records (age, x, y, x step, rise, cell) from work[0], streak records
// (age, speed, y) from work[3000].
void LoadBladeGale(CSpell* s) {
    // BladeGaleAlong reads these five: 4 for the gale, 3 for the panels, 0-2 for the bursts.
    s->LoadPicture("img/Spell_Spell48_Graph0.png");
    s->LoadPicture("img/Spell_Spell48_Graph1.png");
    s->LoadPicture("img/Spell_Spell48_Graph2.png");
    s->LoadPicture("img/Spell_Spell33_Graph5.png");
    s->LoadPicture("img/Spell_Spell23_Graph0.png");
}

void LoadDebrisStorm(CSpell* s) {
    s->LoadPicture("img/Spell_Spell49_Graph0.png");
    s->LoadPicture("img/Spell_Spell49_Graph1.png");
    s->LoadPicture("img/Spell_Spell49_Graph2.png");
    // The strip is picture 3 and its cells 4-9; the opening ring, burst glow and streak pictures
    // then take 10, 11 and 12.
    const int strip = s->LoadPicture("img/Spell_Spell49_Graph3.png");
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 40 * k, 0, 40, 40);
    s->LoadPicture("img/Spell_Spell16_Graph0.png");
    s->LoadPicture("img/Spell_Spell49_Graph11.png");
    s->LoadPicture("img/Spell_Spell49_Graph12.png");
}

namespace {
// A point of the storm: drawn at (x, y); its cloud rises from y + 0-40 or from lowY − 0-40
// on a coin.
struct DebrisSpot {
    int x, y, lowY;
};
struct DebrisTimes {
    DebrisSpot opening;        // the opening ring and the first cloud
    DebrisSpot bursts[3];      // the bursts of frames 70 + 4k and 120 + 12k, and their clouds
    int streakTop;             // streaks race at heights streakTop + 0-300
    bool cloudsAfterStreaks;   // a burst's cloud rolls after that frame's streaks
};

// Pieces first .. first + n − 1 around a spot: the opening cloud rises high and drifts
// either way, the later ones blow to the left.
void SpawnDebris(Pool& pieces, int first, int n, const DebrisSpot& at, bool opening) {
    for (int i = first; i < first + n; ++i) {
        int* r = pieces.SpawnAt(i);
        if (!r) continue;
        // Ages of 1-6 keep the pieces out of step; the cell is 0-5.
        r[0] = 1 + RandomUpTo(5);
        r[1] = PlusMinus(at.x, 60);
        // On a coin y comes from up to 40 below at.y or up to 40 above at.lowY.
        r[2] = RandomUpTo(1) == 1 ? at.y + RandomUpTo(40) : at.lowY - RandomUpTo(40);
        if (opening) {
            // Opening pieces drift up to 4 right or 8 left and rise 30-150; the later ones drift
            // 4-14 left and rise 0-150. The rise is counted in tenths of a pixel.
            r[3] = RandomUpTo(1) == 1 ? RandomUpTo(4) : -RandomUpTo(8);
            r[4] = 30 + RandomUpTo(120);
        } else {
            r[3] = -4 - RandomUpTo(10);
            r[4] = RandomUpTo(150);
        }
        r[5] = RandomUpTo(5);
    }
}

int DebrisStormWith(CSpell* s, int f, const DebrisTimes& t) {
    Dim(s, f, DimGone(210));
    const int* img = s->image;
    if (In(f, 30, 59)) Rot(t.opening.x, t.opening.y, 1 + 0.5 * (f - 30), 0, img[10], BLEND_ADD, 600 - 10 * f);
    Pool pieces(s, 0, 250, 6);
    // Pieces 0-99 open the storm on frame 30, and the three bursts fill 100-149, 150-199 and
    // 200-249 on frames 120, 132 and 144, all 250 records; cloudsAfterStreaks only moves these
    // spawns before or after the frame's streak spawns.
    const auto clouds = [&] {
        if (f == 30) SpawnDebris(pieces, 0, 100, t.opening, true);
        for (int k = 0; k < 3; ++k)
            if (f == 120 + 12 * k) SpawnDebris(pieces, 100 + 50 * k, 50, t.bursts[k], false);
    };
    if (!t.cloudsAfterStreaks) clouds();
    Pool streaks(s, 3000, 600, 3);
    if (In(f, 64, 164)) {
        for (int i = 0; i < 3; ++i) {
            // Three streaks a frame from 64 to 164 fill records up to 302 of the 600.
            if (int* r = streaks.SpawnAt(3 * (f - 64) + i)) {
                r[1] = 20 + RandomUpTo(30);
                r[2] = t.streakTop + RandomUpTo(300);
            }
        }
    }
    if (t.cloudsAfterStreaks) clouds();
    if (f >= 64) DrawRacingStreaks(streaks, img[12], BLEND_NONE, 0);
    for (int k = 0; k < 3; ++k) {
        // The bursts open on frames 70, 74 and 78 and last 16 frames each.
        const int b = f - (70 + 4 * k);
        if (!In(b, 0, 15)) continue;
        const DebrisSpot& p = t.bursts[k];
        Rot(p.x, p.y, 0.5 + 0.6 * b, 0, img[1], BLEND_ADD, 600 - 60 * b);
        Rot(p.x, p.y, 0.3 + 0.1 * b, 0, img[11], BLEND_ADD, 300 - 12 * b);
    }
    for (int k = 0; k < 3; ++k) {
        const int c = f - (120 + 12 * k);
        // From 120 + 12k a burst's later glow has no end frame; its layers fade out by their
        // strengths, the longest, 300 - 10c, after 30 frames.
        if (c < 0) continue;
        const DebrisSpot& p = t.bursts[k];
        Rot(p.x, p.y, 0.5 + 0.3 * c, 0, img[11], BLEND_ADD, 300 - 10 * c);
        Rot(p.x, p.y, 1.2 + 0.1 * c, 0.1 * c, img[0], BLEND_ADD, 600 - 32 * c);
        Rot(p.x, p.y, 0.9 + 0.14 * c, -0.1 * c, img[0], BLEND_ADD, 600 - 40 * c);
        Rot(p.x, p.y, 0.9 + 0.14 * c, 0, img[2], BLEND_ADD, 600 - 50 * c);
        Rot(p.x, p.y, 0.5 + 0.3 * c, 0, img[1], BLEND_ADD, 600 - 24 * c);
    }
    for (int i = 0; i < pieces.count; ++i) {
        int* r = pieces.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.8, 0, img[4 + (In(r[5], 0, 5) ? r[5] : 0)], BLEND_ADD, 255);
        ++r[0];
        r[1] += r[3];
        // A piece rises r[4] tenths a frame: 150 gives 15 pixels, then 147 gives 14.
        r[2] -= r[4] / 10;
        // From frame 70 every piece is pushed one more pixel right each frame, so the leftward
        // ones turn back.
        if (f >= 70) ++r[3];
        // The rise falls 3 a frame until it is at or below -20, so pieces settle into a fall of 2
        // pixels a frame.
        if (r[4] > -20) r[4] -= 3;
        // Every fifth age the cell steps on, wrapping from 5 back to 0.
        if (r[0] % 5 == 0 && ++r[5] == 6) r[5] = 0;
    }
    if (In(f, 30, 39)) WhiteFlash(s, 128 - 12 * (f - 30), 0);
    // Flashes pulse 70, 50, 30, 10 every four frames from frame 70, and from 200 down by 25 every
    // eight frames from 120.
    if (In(f, 70, 81)) WhiteFlash(s, 70 - 20 * ((f - 70) % 4), 0);
    if (In(f, 120, 149)) WhiteFlash(s, 200 - 25 * ((f - 120) % 8), 0);
    Cue(s, f, 30, {1, 2});
    Cue(s, f, 64, {0});
    Cue(s, f, 70, {3});
    Cue(s, f, 74, {2});
    Cue(s, f, 78, {4});
    Cue(s, f, 120, {5});
    Cue(s, f, 134, {6});
    Cue(s, f, 144, {5});
    return Done(f, 210);
}
}  // namespace

// The enemy's spots sit lower, with streaks from height 150; the party's clouds spawn before its
// streaks.
int DebrisStorm(CSpell* s, int f, Point) {
    return DebrisStormWith(s, f, {{320, 340, 240}, {{320, 440, 240}, {400, 370, 170}, {200, 400, 280}}, 150, true});
}
int DebrisStormParty(CSpell* s, int f, Point) {
    return DebrisStormWith(s, f, {{320, 240, 240}, {{320, 240, 240}, {400, 170, 170}, {200, 280, 280}}, 50, false});
}

}  // namespace scripts
