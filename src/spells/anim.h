// The animation helpers every action script is written with.
//
// A script is one Animate(f) call per frame: the dimming first, then its layers in order,
// then the sound cues, and last `return anim::Done(f, END)`, which puts the kit back into
// BLEND_NONE 0 with a white tint and returns 1 exactly on the end frame.
//
// Every draw helper takes its blend mode and parameter and sets them itself, so a layer
// never depends on what an earlier layer left behind; parameters are passed as the
// formulas compute them (the kit clamps them to 0-255, so a fade that runs below 0 shows
// nothing and a draw at 0 paints nothing).
//
// Worked example: a ring closing in on the target enemy over a dimmed field, a glow that
// opens on it, a white flash and two sound cues; sparks kept as particle records.
//
//     #include "spells/anim.h"
//     using namespace anim;
//
//     int CSpellN::Animate(int f) {
//         Dim(this, f, DimGone(100));                      // rise 17, hold 170, 0 at frame 100
//         const Point e = TargetEnemy(this);               // CBattle::enemyPos[targetSlot]
//         if (In(f, 30, 69))
//             Rot(e.x, e.y, 8.5 - 0.2 * (f - 30), 0, image[0], BLEND_ADD, 600 - 15 * (f - 30));
//         if (In(f, 60, 99))
//             Rot(e.x, e.y, 0.2 + 0.05 * (f - 50), 0, image[1], BLEND_ADD, 255 - 6 * (f - 50));
//
//         Pool sparks(this, 0, 50, 4);                     // 50 records of (age, x, y, size) at work[0]
//         if (In(f, 30, 59)) {
//             int* r = sparks.Spawn();                     // first free record, age already 1
//             if (r) {
//                 r[1] = PlusMinus(e.x, 40);               // one random field per statement:
//                 r[2] = PlusMinus(e.y, 40);               // the draw order is part of the script
//                 r[3] = 3 + RandomUpTo(7);
//             }
//         }
//         for (int i = 0; i < sparks.count; ++i) {
//             int* r = sparks.Rec(i);
//             if (!In(r[0], 1, 40)) continue;
//             Rot(r[1], r[2], r[3] / 10.0, 0, image[1], BLEND_ADD, 255 - 6 * r[0]);
//             ++r[0];
//         }
//         if (In(f, 90, 99)) WhiteFlash(this, 128 - 12 * (f - 90), 0);
//
//         Cue(this, f, 30, {0, 1});                        // sounds 0 then 1 on frame 30
//         Cue(this, f, 60, {2});
//         return Done(f, 100);
//     }
//
// The scripts' vocabulary and its helpers:
//   frames a-b                         In(f, a, b)
//   dimming L 170, gone at Z           Dim(this, f, DimGone(Z))     (rise 17, hold 170, fade from Z-10)
//   rise 17, hold 170, fade from F     Dim(this, f, DimFade(F))
//   dimming L 170 held / L 128 held    Dim170Held() / Dim128Held()  (rise 13, hold 128)
//   blue dimming, L 128 from frame 0   DimBlueGone(Z) / Dim128FromZero()
//   own profiles, tinted glows         BlackLayer, TintedWash (grey screen under a tint), DimParam
//   white flash p (transparent t)      WhiteFlash(this, p, t); other blends: WhiteLayer
//   screen centre, enemy anchor,       SCREEN_CENTRE, EnemyAnchor(battle, s), PanelCentre(s),
//   panel centre, target               TargetEnemy(this), TargetPanel(this), Target(this)
//   a slot that holds a member         FrontFilled(this, s)
//   a slot that holds an enemy         EnemyFilled(this, s)
//   spark of img i and img j, age a    Spark(image[i], image[j], x, y, a)
//   the caster's level (potencies)     CasterLevel(battle)
//   SP of a front member falls by n    DrainFrontSp(this, slot, n) (never below 0)
//   drifting clouds, falling motes,    Drift (SpawnDrift / DrawDrift), DrawSparks
//   scattering particles
//   centred (rotated) draw             Rot(x, y, scale, angle, image[k], mode, p)
//   pivot draw                         RotAt(x, y, px, py, scale, angle, image[k], mode, p)
//   stretched draw / plain draw        Stretch(...) / Put(x, y, image[k], transparent, mode, p)
//   transformed quad (w x h)           Quad(image[k], w / 2, h / 2, angle, sx, sy, tx, ty, mode, p)
//   particle records of S ints         Pool(this, firstInt, records, S): Rec, Spawn, SpawnAt, FirstFree
//   c ± RandomUpTo(n), negated on coin PlusMinus(c, n), NegateOnCoin(v)
//   streaks blown in from the left     SpawnGale / DrawGale (wide and thin streaks)
//   turning circle, nine whirls above  HealingCircle(this, f, x, groundY, whirls)
//   frame n: sounds j, k               Cue(this, f, n, {j, k})
//   degrees to radians                 d * DEG (π = 3.14)
//   the end                            return Done(f, E);
//
// Random draws: C++ leaves the order of a function's arguments and of the operands of
// + and - open, so never write two RandomUpTo calls in one expression; give each its own
// statement (or use PlusMinus / NegateOnCoin, which draw in the conventional order).
#pragma once

#include <initializer_list>

#include "battle/battle.h"
#include "platform/kit.h"
#include "spells/spell.h"

namespace anim {

// π is 3.14 throughout: degrees × DEG are radians (0.017444444444444446).
constexpr double PI = 3.14;
constexpr double DEG = 3.14 / 180.0;

// Frame windows are inclusive: In(f, 30, 37) is 30 <= f <= 37.
constexpr bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// ---------------------------------------------------------------------------
// Anchors
// ---------------------------------------------------------------------------
struct Point {
    int x;
    int y;
};
constexpr Point SCREEN_CENTRE = {320, 240};
// The middle of front member panel s: (242 + 114 s, 406).
constexpr Point PanelCentre(int slot) { return {242 + 114 * slot, 406}; }
// CBattle::enemyPos[slot]; a slot outside 0-3 reads slot 0 (never outside the table).
Point EnemyAnchor(const CBattle* battle, int slot);
// CBattle::targetSlot, read afresh on every call.
int Target(const CSpell* s);
// The enemy anchor and the panel centre of the target slot.
Point TargetEnemy(const CSpell* s);
Point TargetPanel(const CSpell* s);
// The enemy anchor of the acting slot (the caster of an enemy action).
Point CasterEnemy(const CSpell* s);
// The level of the enemy in the acting slot (1 when the slot is empty): potencies that
// follow the caster are computed from it when the action is built.
int CasterLevel(const CBattle* battle);
// 1 when front slot 0-3 holds a member (CParty::formation entry not SLOT_EMPTY).
bool FrontFilled(const CSpell* s, int slot);

// ---------------------------------------------------------------------------
// Dimming of the battle field
// ---------------------------------------------------------------------------
// The parameter is rise × (f − 29) from `first` to `rampEnd`, `hold` after it, and
// hold − fadeStep × (f − fadeFrom) from `fadeFrom` on (no fade when fadeFrom < 0).
// The picture is drawn at (0, 0) under BLEND_ALPHA on every frame from `first`, then the
// blend goes back to BLEND_NONE 0.
enum { DIM_BLACK = 0, DIM_BLUE = 1, DIM_RED = 2 };
struct Dimming {
    int rise = 17;
    int hold = 170;
    int fadeFrom = -1;
    int fadeStep = 17;
    int first = 30;
    int rampEnd = 37;
    int transparent = 1;
    int picture = DIM_BLACK;  // DIM_BLUE / DIM_RED: the grey screen under the tint (0, 0, 255) / (255, 0, 0)
};
// "dimming L 170, gone at Z": rise 17, hold 170, fade from Z − 10 (0 at Z).
constexpr Dimming DimGone(int z) { return {17, 170, z - 10, 17, 30, 37, 1, DIM_BLACK}; }
// The same with an explicit fade frame (rise 17, hold 170, fade from F).
constexpr Dimming DimFade(int fadeFrom) { return {17, 170, fadeFrom, 17, 30, 37, 1, DIM_BLACK}; }
// "dimming L 170, held": rise 17, hold 170, no fade.
constexpr Dimming Dim170Held() { return {17, 170, -1, 17, 30, 37, 1, DIM_BLACK}; }
// "blue dimming L 170, gone at Z".
constexpr Dimming DimBlueGone(int z) { return {17, 170, z - 10, 17, 30, 37, 1, DIM_BLUE}; }
// The same under a red veil.
constexpr Dimming DimRedGone(int z) { return {17, 170, z - 10, 17, 30, 37, 1, DIM_RED}; }
// "dimming L 128, held": rise 13, hold 128, no fade.
constexpr Dimming Dim128Held() { return {13, 128, -1, 17, 30, 37, 1, DIM_BLACK}; }
// "dimming L 128 from frame 0": every frame, opaque picture, 12 × (f − 29) up to frame 39.
constexpr Dimming Dim128FromZero() { return {12, 128, -1, 17, 0, 39, 0, DIM_BLACK}; }

// The parameter of frame f (it may lie outside 0-255; the kit clamps it).
int DimParam(const Dimming& d, int f);
// Draws the dimming of frame f (nothing before d.first).
void Dim(const CSpell* s, int f, const Dimming& d);

// ---------------------------------------------------------------------------
// Full-screen layers (the system's 640 x 480 pictures, at (0, 0))
// ---------------------------------------------------------------------------
// CSystem::whiteScreen under BLEND_ADD param.
void WhiteFlash(const CSpell* s, int param, int transparent);
// The flash that summons and form changes share: 10 f - 300 over frames 30-59 (full from
// frame 56), then 855 - 10 f over frames 60-89 (gone from frame 86).
void SummonFlash(const CSpell* s, int f);
// CSystem::whiteScreen under any blend (a few scripts flash under BLEND_ALPHA).
void WhiteLayer(const CSpell* s, int mode, int param, int transparent);
// CSystem::blackScreen under any blend.
void BlackLayer(const CSpell* s, int mode, int param, int transparent);
// CSystem::grayScreen under the tint (r, g, b); the tint is white again afterwards.
void TintedWash(const CSpell* s, int mode, int param, int r, int g, int b, int transparent);

// ---------------------------------------------------------------------------
// Draws: each sets its blend first
// ---------------------------------------------------------------------------
void Blend(int mode, int param);
// SetBlendMode (BLEND_NONE, 0) and SetDrawTint (255, 255, 255).
void Plain();
// DrawImage (x, y, picture, transparent).
void Put(int x, int y, int picture, int transparent, int mode, int param);
// DrawImageRotated (x, y, scale, angle, picture, 1, 0): centred on (x, y).
void Rot(int x, int y, double scale, double angle, int picture, int mode, int param);
// DrawImageRotatedAt (x, y, px, py, scale, angle, picture, 1, 0): picture point (px, py) on (x, y).
void RotAt(int x, int y, int px, int py, double scale, double angle, int picture, int mode,
           int param);
// DrawImageStretched (x1, y1, x2, y2, picture, 1).
void Stretch(int x1, int y1, int x2, int y2, int picture, int mode, int param);

// Transformed quads: a (2 halfW) x (2 halfH) rectangle centred on the origin, corners
// (−halfW, −halfH), (halfW, −halfH), (halfW, halfH), (−halfW, halfH), turned by `angle`,
// then scaled by (sx, sy), then moved to (tx, ty), through the kit's single-precision
// matrices (identity × rotation × scaling × translation, row vectors); each corner is
// truncated toward zero and the picture drawn with DrawImageQuad (…, picture, 1).
struct QuadCorners {
    int x[4];
    int y[4];
};
QuadCorners QuadAt(float halfW, float halfH, float angle, float sx, float sy, float tx, float ty);
void Quad(int picture, float halfW, float halfH, float angle, float sx, float sy, float tx,
          float ty, int mode, int param);

// ---------------------------------------------------------------------------
// Particle records in the work area
// ---------------------------------------------------------------------------
// `count` records of `size` ints from work[base]; the first int of a record is its age
// (0 = free). A pool that would pass the end of the work area is cut to fit.
struct Pool {
    int* base = nullptr;
    int size = 1;
    int count = 0;

    Pool(CSpell* s, int firstInt, int records, int intsPerRecord);
    // Record i (0 <= i < count).
    int* Rec(int i) const { return base + size * i; }
    // Index of the free record with the lowest number, or -1.
    int FirstFree() const;
    // Takes the first free record, sets its age to 1 and returns it; null when none is free.
    int* Spawn();
    // Record i with age 1 and its other ints cleared (spawns into fixed slots); null when
    // i is outside the pool.
    int* SpawnAt(int i);
};

// Streaks blown across the screen from the left (gusts of wind, fire or water): on each
// frame `first` to `last` one wide streak (record f - first of `wide`, 6 ints) and three
// thin ones (records 3 (f - first) + k of `thin`, 3 ints) start at heights top to
// top + span; from frame `first` on, each is drawn for `life` frames with `picture`,
// added at param(age). Wide streaks stretch as they travel; thin ones race ahead.
struct Gale {
    int first, last, top, span, life;
};
void SpawnGale(const Gale& g, int f, Pool& wide, Pool& thin);
template <class Param>
void DrawGale(const Gale& g, int f, Pool& wide, Pool& thin, int picture, const Param& param) {
    if (f < g.first) return;
    for (int i = 0; i < wide.count; ++i) {  // (age, x, y, dx, length, height)
        int* r = wide.Rec(i);
        if (!In(r[0], 1, g.life)) continue;
        Stretch(r[1], r[2], r[1] + r[4] * r[0], r[2] + r[5], picture, BLEND_ADD, param(r[0]));
        ++r[0];
        r[1] += r[3];
    }
    for (int i = 0; i < thin.count; ++i) {  // (age, speed, y)
        int* r = thin.Rec(i);
        if (!In(r[0], 1, g.life)) continue;
        Stretch(r[1] * r[0] - 140, r[2], r[1] * r[0] + 20, r[2] + 3, picture, BLEND_ADD, param(r[0]));
        ++r[0];
    }
}

// Thin streaks racing across the screen: records of (age, speed, y); each of age 1 or more
// is stretched from speed × age − 140 to speed × age + 20, 3 pixels high, under (mode,
// param), then ages (they leave the screen on the right, never fading).
void DrawRacingStreaks(Pool& p, int picture, int mode, int param);

// A circle of healing: from frame 30 a flattened circle (image[0]) turns ten degrees a
// frame against the clock on (x, groundY); every five frames from frame 50 one of nine
// whirls grows above it (records of 4 ints from work[0]), turning, stretched to a third
// of its height and fading after 50 frames.
struct HealingWhirl {
    int y, size, picture;  // picture: an index into image[], 0-5
};
void HealingCircle(CSpell* s, int f, float x, float groundY, const HealingWhirl (&whirls)[9]);

// ---------------------------------------------------------------------------
// Pieces shared by many enemy actions
// ---------------------------------------------------------------------------
// Spark records of 7 ints (age, x, y, dx, dy, growth, fade). A burst fills records
// first..first + n - 1 at (x, y), rolling in this order dx = R(2 spread) - spread,
// dy likewise, growth = R(growthMax) + growthAdd, fade = R(fadeSpan) + fadeMin.
struct SparkRoll {
    int spread, growthMax, growthAdd, fadeSpan, fadeMin;
};
void SparkBurst(Pool& p, int first, int n, int x, int y, const SparkRoll& roll);
// Every record of age 1..maxAge (no upper bound when maxAge <= 0): added (or drawn under
// `mode`) at base - age x fade, the picture at scale age x growth / div + add; then age + 1
// and the record moves by (dx, dy).
void DrawSparks(Pool& p, int picture, int maxAge, int base = 500, double div = 100.0,
                double add = 0.15, int mode = BLEND_ADD);

// A fan of rays: one picture drawn at (x, y), scale 1, once per ray, added at
// base - k x c and turned by deg° + rate x f.
struct Ray {
    int k;
    double deg, rate;
};
void RayFan(int x, int y, int picture, const Ray (&rays)[8], int base, int c, int f);

// The nine-layer spin: one picture drawn nine times at one centre, scale 1, layer k added
// at 400 - kSpinRays[k].k x e and turned by its degrees + rate x f. Some scripts draw only
// the first `layers` of the nine.
extern const Ray kSpinRays[9];
void Spin(int x, int y, int picture, int e, int f, int layers = 9);

// Light pouring from above the screen: from frame 30 image[0] opens twice above the top
// (added at 1400 - 10 f), and on the frames 30-99 divisible by 3 a ray (records of age,
// spin, angle in degrees from work[0]) starts turning from (320, -200) with image[1],
// rising to 300 by age 20 and fading by age 41. A ray turns 1 or 2 degrees a frame either
// way (the amount rolled, then the way); with maxSpin 1 only the way is rolled.
void HeavenlyLight(CSpell* s, int f, int maxSpin = 2);

// Cells sinking from above the screen centre: on frame 30 a hundred records of 6 ints
// (age, x, y, drift, fall, cell) from work[3000], each drawn every frame as image[16] and,
// under a cyan tint, image[cell] (10-15, one cell further every fifth age, 15 wraps to 10);
// both fade from frame 120. Each falls 2-7 pixels a frame at the speed it was given.
void FallingCells(CSpell* s, int f);

// Streaks sweeping in over the whole screen towards the lower right: on frames 30-50 ten
// records of 6 ints (age, x, y in hundredths of a pixel, vx, vy, angle in degrees) start
// at random points from work[0], each heading for (240, 320) with a speed of a twentieth
// of its distance on either axis; before frame 70 each is drawn at ages 1-20, shrinking
// and fading, and moved on.
void ConvergingStreaks(CSpell* s, int f, int picture);
// One such streak: a random point of the screen or just off it (x rolled first), turned
// towards `head`, moving a twentieth of its distance from `from` on either axis each frame.
void SpawnStreakTowards(int* r, Point head, Point from);
// Every streak of age 1-20: at (x, y) / 100, scale 1 - 0.04 age, added at 255 - 12 age;
// then it moves and ages.
void DrawConvergingStreaks(Pool& p, int picture);

// Glows that stay where they start, records of 6 ints (age, x, y, growth, fade, angle in
// degrees): SpawnGlow rolls growth 3-8, fade 8-12 and the angle, in this order; each of
// age 1-30 is drawn added at 255 - age x fade, at scale age x growth / 100 + 0.1.
void SpawnGlow(int* r, Point at);
void DrawGlows(Pool& p, int picture);

// Fading pieces, records of 7 ints (age, x, y, dx, dy, alpha, fade): each of age 1 or more
// whose alpha is above 1 is drawn `times` times added at its alpha, at `scale` and turned
// by turnPerAge x age, then ages, moves and fades. ThrowPieces puts n into the first free
// records at (x, y), rolling dx = R(span) + add, dy = R(20) - 10 and fade = R(fadeSpan) +
// fadeAdd in this order, alpha 255; a full pool takes no more.
struct PieceRoll {
    int span, add, fadeSpan, fadeAdd;
};
void DrawFadingPieces(Pool& p, int picture, double scale, double turnPerAge, int times);
void ThrowPieces(Pool& p, int n, int x, int y, const PieceRoll& roll);

// Embers of 6 ints (age, x, y, dx, rise, cell) that leap up and fall back, cycling through
// six cells: a glow (scale 1, added at 128) under the cell (scale 0.8, added at 255, under
// the tint), both fading from frame `fadeFrom` (by 7 and 13 a frame); then x moves by dx,
// y by rise / 10 upwards, the rise drops by 3 while above -20, and every fifth age the
// cell steps on, from firstCell + 5 back to firstCell. Glow and cells are image[] indices.
struct EmberLook {
    int fadeFrom, glow, firstCell;
    int r, g, b;
};
void DrawEmbers(const CSpell* s, Pool& p, int f, const EmberLook& k);

// Rings widening from the screen centre: records of (age, angle taken as radians) from
// work[firstInt]; on the frames 30-last divisible by `every` record (f − 30) / 2 starts
// with a random angle 0-359, and each is drawn at ages 1-40, `picture` (then `second`,
// when not 0) at scale grow × age, added at base − fade × age.
struct CentreRingLook {
    int last, every;
    double grow;
    int base, fade;
};
void CentreRings(CSpell* s, int f, const CentreRingLook& k, int picture, int second = 0,
                 int firstInt = 0);

// A full-screen glow of the grey screen under a tint, with the standard dimming's
// strengths (gone at frame 110), and the rings of CentreRings (last frame 90, every
// `every` frames, growing 0.5, 255 - 8 x age) over it, with image[0].
struct Glow {
    int r, g, b, every;
};
void GlowRings(CSpell* s, int f, const Glow& glow);

// The ward over the enemies (end frame 100): image[0] turning at (320, 180) and three
// copies of image[1] shrinking (through 0 into negative scales) and turning the other way,
// from frames 30, 40 and 50; each added at 8 x (f - its start), and 1200 - 12 f from frame 80.
void Ward(CSpell* s, int f);

// Two counter-turning copies of a burst picture growing at (x, y) from t = 0.
void TwinSpin(int x, int y, int t, int picture);

// Flares thrown out from a point, records (age, x, y, size, ...): ages 1-40 are drawn,
// a core added at 30 x age up to peakAge and 255 - fadeStep x (age - peakAge) after
// it, scaled 0.1 age + size div 10, and a halo added at 128 - 10 age, scaled
// 0.3 + haloGrow x age. The caller moves age-1 records out first.
struct FlareLook {
    int peakAge, fadeStep;
    double haloGrow;
};
void DrawFlares(Pool& p, const FlareLook& look, int core, int halo);

// Risers of 6 ints (age, x, y, vx, vy, pull) that sink and then climb, each leaving a
// trail record of 4 ints (age, x, y, rise) per frame; trails fade over 19 frames and
// are freed again at age 20.
void SpawnRiser(int* r, int x, int y, int spreadX);
void DrawRisers(Pool& risers, Pool& trails, int picture);

// Pink rings widening on `ring` (eight, one every four frames from frame 30); the tint is
// white again afterwards.
void PinkRings(int f, Point ring, int picture);
// The pink rings and streaks climbing from `base` (RiseStreak records of 6 ints: age, x,
// y, rise, reach, width, one a frame on frames 30-79, an age roll of 0 never shown).
void RingsAndStreaks(int f, Point ring, Point base, Pool& streaks, int ringPicture,
                     int streakPicture);

// Sparks thrown off a barrier, records of (age, x, y, angle in degrees, size in hundredths,
// growth): the ring picture at size / 100 (turned by the angle when `turnRing`) added at
// 300 - 30 age, then the burst picture at 0.5 age + 0.5 turned by the angle, added at
// 400 - 40 age; with `shadow` both are drawn again at the same strengths, inverted and at
// 0.7 of their scales. Then age + 1 and size + growth.
void DrawBarrierSparks(Pool& p, int ring, int burst, bool turnRing, bool shadow);

// The aura of 196 and 398 (end frame 100): over the dimming gone at frame 100, the rings
// and streaks above on the target enemy (50 streaks from work[0]), sounds 0-2 on frame 30.
// The loader: the ring and the streak, then the sounds 00, power 03 and power 09.
void LoadRisingAura(CSpell* s);
int RisingAura(CSpell* s, int f);

// Bursts on the filled front slots: slot order[i] starts on frame start[i] with 60
// sparks into records first[i]... (growth R(3)) and two counter-turning copies of the
// picture on its panel centre, each slot at its own angle offset.
// With a `third` picture (not 0) each slot also shows it growing from scale 1 under the
// second copy's blend.
void SlotWave(CSpell* s, int f, Pool& sparks, const int (&order)[4], const int (&start)[4],
              const int (&first)[4], int picture, int third = 0);

// Drops falling from above the screen, records of 5 ints (age, x, y, size, speed):
// spawned at a random x 200 pixels above the top, drawn 29 frames at size / 10.
void SpawnFall(Pool& p, int i);
void DrawFall(Pool& p, int picture, int add);

// Four comets falling from above the screen, started on frames 30, 40, 50 and 60 in
// records 0-3 (5 ints from work[0]: age, x, y, speed, heading in degrees) and drawn at
// ages 1-40; while inside -100..740 x -100..580 a comet moves on and scatters two sparks a
// frame to both sides of its path (5 ints from work[150]: age, x, y, angle in degrees, kind
// = the comet's record parity), drawn at ages 1-30 where they fell. Each kind draws with
// its own blend and pictures (indices into image[]).
struct CometKind {
    int mode, glow, body, dot, spark;
};
void CometShower(CSpell* s, int f, const CometKind (&kinds)[2]);

// Motes spiralling out and up about (cx, 400) on an ellipse three times wider than high:
// on frames 30-79 `perFrame` records (age, x, y, angle in degrees, rise, spread) start in
// the first free records, each at a random angle kept in work[9999], 50 pixels out; every
// record of age 1 or more is drawn with `picture` (added at 255 - 8 age) and then moves to
// age × spread + 50 out and age × rise up, turning 5 degrees.
void SpiralMotes(CSpell* s, int f, Pool& motes, int perFrame, int cx, int picture);

// Loads the pictures, then the sounds, in the order listed.
void LoadAll(CSpell* s, std::initializer_list<const char*> pictures,
             std::initializer_list<const char*> sounds);
// One step along a heading: trunc(cos(degrees°) x distance), trunc(sin(degrees°) x distance).
int StepX(double degrees, double distance);
int StepY(double degrees, double distance);
// A record of (age, x, y, ...) moves one step of `speed` pixels along a heading in degrees.
void Advance(int* r, int heading, int speed);

// c ± RandomUpTo(n): draws RandomUpTo(1) first, then RandomUpTo(n), added on 1.
int PlusMinus(int c, int n);
// v negated when a following RandomUpTo(1) gives 1.
int NegateOnCoin(int v);

// ---------------------------------------------------------------------------
// Enemy slots, the caster and the party's SP
// ---------------------------------------------------------------------------
// 1 when enemy slot 0-3 holds an enemy.
bool EnemyFilled(const CSpell* s, int slot);
// The active gauge of front member 0-3 becomes 0 (an out-of-range slot is left alone).
void EmptyPartyGauge(const CSpell* s, int slot);
// Every lowered stat (attack to evasion) of a buff row becomes 0; raised stats and the
// element entries stay as they are.
void LiftDebuffs(int (&buffRow)[BUFF_COUNT]);
// The SP of every member of the formation (front and reserve) becomes 0.
void EmptyFormationSp(const CSpell* s);
// The SP of the member in front slot 0-3 falls by `amount` and stays at 0 or more; an
// empty or out-of-range slot is left alone. A negative amount empties it.
void DrainFrontSp(const CSpell* s, int slot, int amount);

// The caster's agility buff rises by `add` and stays at 100 at most (an empty or
// out-of-range acting slot is left alone).
void RaiseCasterAgility(const CSpell* s, int add);

// ---------------------------------------------------------------------------
// Strikes that cross a point along a heading (361, 362 and 360)
// ---------------------------------------------------------------------------
// Records of (age, dx, dy, heading in degrees), drawn at ages 1-20 about
// B = (x + dx, 406 + dy): a white flash while young, a streak crossing B along the
// heading, two counter-turning rings and a burst turned along the heading.
struct SparkLook {
    int flash;  // added at flash − flash / 5 × age over ages 1-5
    double streakScale;
    double ring1, ring1Grow, ring2, ring2Grow, ringTurn;  // scales and turn per age from age 4
    int burstFade;
    double burst, burstGrow, burstTurn;  // the burst's angle is the heading + burstTurn radians
    double crossGrow;  // a second burst (image 3) across the first, scale 1 + crossGrow × (age − 4); 0: none
};
void DrawHeadingSparks(CSpell* s, Pool& p, int x, const SparkLook& k);
// Strikes along the whole party row from alternating sides: on the frames 30-63 three
// apart record k (the count kept in work[9999]) starts with dx and dy of ±RandomUpTo(100)
// and a heading of RandomUpTo(40) − 20 degrees, turned a half turn for an odd k. True on
// the frames that start one.
bool SpawnRowStrike(CSpell* s, int f, Pool& strikes);

// ---------------------------------------------------------------------------
// The battle screen captured
// ---------------------------------------------------------------------------
// On frame `frame` only, the screen as drawn so far (the battle field under the script's
// own dimming) is copied into blank pictures the constructor made: each band of rows
// top to bottom into image[picture]. Later frames draw from the copy.
struct ScreenBand {
    int picture, top, bottom;
};
void CaptureField(const CSpell* s, int f, int frame, std::initializer_list<ScreenBand> bands);

// ---------------------------------------------------------------------------
// The thorn burst on one member's panel (351, and 358 with another parameter row)
// ---------------------------------------------------------------------------
// Its display name, its pictures and sounds, and its whole script on the target's panel:
// the dimming, three thorns and a bloom fading over the panel from frame 30, sixty sparks
// (records 60-119 of 7 ints from work[0]) thrown out on frame 30 and a white flash; 1 on
// its end frame 60.
extern const char* const THORN_BURST_NAME;
constexpr int THORN_BURST_END = 60;
void LoadThornBurst(CSpell* s);
int ThornBurst(CSpell* s, int f);

// ---------------------------------------------------------------------------
// Shared particle idioms
// ---------------------------------------------------------------------------
// The hit spark: add 600 − 40a: picture i at scale 0.12a + 0.4 turned by angle1; add
// 600 − 50a: picture i at scale 0.15a + 0.3 turned by angle2; add 500 − 60a: picture j at
// scale 0.24a + 0.2. The usual angles are 0.1a and −0.1a.
void Spark(int pictureI, int pictureJ, int x, int y, int a, double angle1, double angle2);
inline void Spark(int pictureI, int pictureJ, int x, int y, int a) {
    Spark(pictureI, pictureJ, x, y, a, 0.1 * a, -0.1 * a);
}

// Clouds drifting 2 pixels a frame left or right over the lower screen: records of
// (age, dir, x, y). On frames first-last `perFrame` records take the first free slot,
// rolled dir (1 on a coin), x = x0 + RandomUpTo(xSpan), y = 320 + RandomUpTo(140); each
// is drawn at scale 2 while 0 < age < life, added at rise × age up to half its life and
// rise × (life − age) after.
struct Drift {
    int first, last, perFrame, x0, xSpan, life, rise;
};
void SpawnDrift(const Drift& d, int f, Pool& clouds);
void DrawDrift(const Drift& d, Pool& clouds, int picture);

// Paralysing clouds: the pictures of the clouds and sparkles, then the sounds `first`,
// `second` (when given) and a crackle.
void LoadCloudAssets(CSpell* s, const char* first, const char* second);
// Clouds drifting over the lower screen (records of 4 ints from work[0], `clouds` walked)
// and sparkles (age, x, y, angle in degrees from work[5000], 200 walked) spawned on the
// frames 30-sparkLast divisible by 3 into record f − 30, at x = sparkX0 + RandomUpTo(span).
void ParalysingClouds(CSpell* s, int f, const Drift& drift, int clouds, int sparkLast, int sparkX0,
                      int sparkSpan);

// Fills one scatter record at (x, y): vx and vy from −half to +half, growth 0-growthMax,
// fade fadeMin + RandomUpTo(fadeSpan), rolled in that order.
void SpawnScatter(int* r, int x, int y, int half, int growthMax, int fadeMin, int fadeSpan);

// Streaks rising from a point (the war cry, spells 34 and 74): records of (age, x, y, rise,
// length, width). RiseStreak fills one from (px, py): age 0-10 (0 keeps it idle), x around
// px, y, rise, length and width, the random draws in this order.
void RiseStreak(int* r, int px, int py = 406);
// Every streak with an age of 1 or more, stretched upwards and fading `fade` a frame; then
// the blend is plain again.
void DrawRiseStreaks(Pool& streaks, int picture, int fade = 15);

// ---------------------------------------------------------------------------
// Sounds and the end of a frame
// ---------------------------------------------------------------------------
// StartSound (sound[k], PLAY_ONCE, 1).
void Play(const CSpell* s, int k);
// On frame `frame`, plays the listed sounds in order.
void Cue(const CSpell* s, int f, int frame, std::initializer_list<int> sounds);
// Back to BLEND_NONE 0 and a white tint; 1 when f is the end frame.
int Done(int f, int endFrame);

// The frame that the summons and the form changes share (end frame 90): the dimming gone
// at frame 90, the change on its frame (after the dimming, under the flash), the flash of
// SummonFlash, and every sound of the action on frame 30.
template <class Change>
int SummonFrame(CSpell* s, int f, int changeFrame, Change change) {
    Dim(s, f, DimGone(90));
    if (f == changeFrame) change();
    SummonFlash(s, f);
    if (f == 30)
        for (int k = 0; k <= s->lastSound; ++k) Play(s, k);
    return Done(f, 90);
}

}  // namespace anim
