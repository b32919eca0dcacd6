// The animation helpers of the action scripts.
#include "spells/anim.h"

#include <cstdlib>

#include "app/system.h"
#include "enemies/enemy.h"
#include "party/chara.h"
#include "party/party.h"

namespace anim {

namespace {

// Every full-screen layer below goes through this, so with no spell, battle or system those layers
// draw nothing.
const CSystem* SystemOf(const CSpell* s) {
    return s && s->battle ? s->battle->system : nullptr;
}

}  // namespace

Point EnemyAnchor(const CBattle* battle, int slot) {
    if (!battle) return {0, 0};
    // A slot outside 0 to ENEMY_SLOTS - 1 falls back to slot 0. With no battle the anchor is (0,
    // 0).
    const int i = slot >= 0 && slot < ENEMY_SLOTS ? slot : 0;
    return {battle->enemyPos[i].x, battle->enemyPos[i].y};
}

// Returns slot 0 when there is no spell or battle.
int Target(const CSpell* s) { return s && s->battle ? s->battle->targetSlot : 0; }

// Goes through EnemyAnchor, so a bad target slot gives slot 0's position.
Point TargetEnemy(const CSpell* s) { return EnemyAnchor(s ? s->battle : nullptr, Target(s)); }

Point TargetPanel(const CSpell* s) { return PanelCentre(Target(s)); }

Point CasterEnemy(const CSpell* s) {
    return s && s->battle ? EnemyAnchor(s->battle, s->battle->actingSlot) : Point{0, 0};
}

// Returns level 1 when the acting slot is out of range or holds no enemy.
int CasterLevel(const CBattle* b) {
    if (b && b->actingSlot >= 0 && b->actingSlot < ENEMY_SLOTS && b->enemy[b->actingSlot])
        return b->enemy[b->actingSlot]->level;
    return 1;
}

// Returns false for a missing spell, battle or party, and for a slot outside the front row, so
// callers may pass any slot.
bool FrontFilled(const CSpell* s, int slot) {
    if (!s || !s->battle || !s->battle->party || slot < 0 || slot >= FRONT_SLOTS) return false;
    return s->battle->party->formation[slot] != SLOT_EMPTY;
}

// The strength ramps by rise per frame from frame 30 (rise * 1 at frame 30) until rampEnd, then
// holds. A non-negative fadeFrom overrides both from that frame, giving hold minus fadeStep per
// frame. With rise 10, rampEnd 40, hold 100, fadeFrom 90 and step 5, frame 35 gives 60, frame 60
// gives 100 and frame 94 gives 80.
int DimParam(const Dimming& d, int f) {
    int p = f <= d.rampEnd ? d.rise * (f - 29) : d.hold;
    if (d.fadeFrom >= 0 && f >= d.fadeFrom) p = d.hold - d.fadeStep * (f - d.fadeFrom);
    return p;
}

void Dim(const CSpell* s, int f, const Dimming& d) {
    if (f < d.first) return;
    const CSystem* sys = SystemOf(s);
    if (!sys) return;
    SetBlendMode(BLEND_ALPHA, DimParam(d, f));
    // Blue and red dims tint the grey screen and then reset the tint to white. Any other picture
    // value uses the black screen untinted.
    if (d.picture == DIM_BLUE || d.picture == DIM_RED) {
        if (d.picture == DIM_BLUE)
            SetDrawTint(0, 0, 255);
        else
            SetDrawTint(255, 0, 0);
        DrawImage(0, 0, sys->grayScreen, d.transparent);
        SetDrawTint(255, 255, 255);
    } else {
        DrawImage(0, 0, sys->blackScreen, d.transparent);
    }
    // Blending is turned off afterwards, so the spell's own draws start from a known state.
    SetBlendMode(BLEND_NONE, 0);
}

void WhiteLayer(const CSpell* s, int mode, int param, int transparent) {
    const CSystem* sys = SystemOf(s);
    if (!sys) return;
    SetBlendMode(mode, param);
    DrawImage(0, 0, sys->whiteScreen, transparent);
}

void WhiteFlash(const CSpell* s, int param, int transparent) {
    WhiteLayer(s, BLEND_ADD, param, transparent);
}

// Rises 10 a frame from 0 at frame 30 to 290 at frame 59. On frame 60 it restarts at 255 and then
// falls 10 a frame.
void SummonFlash(const CSpell* s, int f) {
    if (In(f, 30, 59)) WhiteFlash(s, 10 * f - 300, 1);
    if (In(f, 60, 89)) WhiteFlash(s, 855 - 10 * f, 1);
}

void BlackLayer(const CSpell* s, int mode, int param, int transparent) {
    const CSystem* sys = SystemOf(s);
    if (!sys) return;
    SetBlendMode(mode, param);
    DrawImage(0, 0, sys->blackScreen, transparent);
}

// The tint applies only to this one grey layer and is reset to white before returning.
void TintedWash(const CSpell* s, int mode, int param, int r, int g, int b, int transparent) {
    const CSystem* sys = SystemOf(s);
    if (!sys) return;
    SetBlendMode(mode, param);
    SetDrawTint(r, g, b);
    DrawImage(0, 0, sys->grayScreen, transparent);
    SetDrawTint(255, 255, 255);
}

void Blend(int mode, int param) { SetBlendMode(mode, param); }

// Clears both blend and tint. Done calls it every frame, so no script leaves either set for
// whatever draws next.
void Plain() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawTint(255, 255, 255);
}

void Put(int x, int y, int picture, int transparent, int mode, int param) {
    SetBlendMode(mode, param);
    DrawImage(x, y, picture, transparent);
}

// Sets the blend before each draw, so every call carries its own mode and fade. The mode stays set
// afterwards until something resets it.
void Rot(int x, int y, double scale, double angle, int picture, int mode, int param) {
    SetBlendMode(mode, param);
    DrawImageRotated(x, y, scale, angle, picture, 1, 0);
}

void RotAt(int x, int y, int px, int py, double scale, double angle, int picture, int mode,
           int param) {
    SetBlendMode(mode, param);
    DrawImageRotatedAt(x, y, px, py, scale, angle, picture, 1, 0);
}

void Stretch(int x1, int y1, int x2, int y2, int picture, int mode, int param) {
    SetBlendMode(mode, param);
    DrawImageStretched(x1, y1, x2, y2, picture, 1);
}

// Corners start at plus and minus halfW and halfH around the origin. They are carried through one
// matrix, built as rotation times scaling times translation, and then truncated to whole pixels.
// With angle 0, scale 1, translation (100, 50) and both halves 120, the corners run from (-20,
// -70) to (220, 170).
QuadCorners QuadAt(float halfW, float halfH, float angle, float sx, float sy, float tx, float ty) {
    Matrix rotMat, scaleMat, transMat, trsMat;
    MatrixTranslation(transMat, tx, ty, 0.0f);
    MatrixRotationZ(rotMat, angle);
    MatrixScaling(scaleMat, sx, sy, 1.0f);
    MatrixIdentity(trsMat);
    MatrixMultiply(trsMat, trsMat, rotMat);
    MatrixMultiply(trsMat, trsMat, scaleMat);
    MatrixMultiply(trsMat, trsMat, transMat);
    // The corners go round as (-,-), (+,-), (+,+), (-,+), the order in which DrawImageQuad
    // receives them.
    const Vector pos[4] = {
        {-halfW, -halfH, 0.0f}, {halfW, -halfH, 0.0f}, {halfW, halfH, 0.0f}, {-halfW, halfH, 0.0f}};
    QuadCorners q{};
    for (int i = 0; i < 4; ++i) {
        Vector v;
        TransformPoint(v, pos[i], trsMat);
        q.x[i] = static_cast<int>(v.x);
        q.y[i] = static_cast<int>(v.y);
    }
    return q;
}

void Quad(int picture, float halfW, float halfH, float angle, float sx, float sy, float tx,
          float ty, int mode, int param) {
    const QuadCorners q = QuadAt(halfW, halfH, angle, sx, sy, tx, ty);
    SetBlendMode(mode, param);
    DrawImageQuad(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.x[3], q.y[3], picture, 1);
}

// A pool is a view of s->work starting at firstInt. It is rebuilt each frame over ints that
// persist, so records keep their state between calls. The record size is at least 1. If the spell
// or work array is missing, the start is outside the array, or no records are asked for, base and
// count keep their initial values.
Pool::Pool(CSpell* s, int firstInt, int records, int intsPerRecord) {
    size = intsPerRecord > 0 ? intsPerRecord : 1;
    if (!s || !s->work || firstInt < 0 || firstInt >= SPELL_WORK_SIZE || records <= 0) return;
    base = s->work + firstInt;
    // count is clipped so that the last record ends inside the array. For example, 1500 records of
    // 6 ints from int 100 need 9000 ints after the start.
    const int room = (SPELL_WORK_SIZE - firstInt) / size;
    count = records < room ? records : room;
}

// Age 0 marks a free record; returns -1 when every record is in use.
int Pool::FirstFree() const {
    for (int i = 0; i < count; ++i)
        if (Rec(i)[0] == 0) return i;
    return -1;
}

int* Pool::Spawn() {
    const int i = FirstFree();
    return i < 0 ? nullptr : SpawnAt(i);
}

// The record is zeroed before its age is set to 1, so callers write only the fields they need and
// the rest read 0. An index outside the pool gives nullptr.
int* Pool::SpawnAt(int i) {
    if (i < 0 || i >= count) return nullptr;
    int* r = Rec(i);
    for (int k = 0; k < size; ++k) r[k] = 0;
    r[0] = 1;
    return r;
}

// From frame 30 the ground circle is a flattened quad, a third as high as it is wide, turning by a
// fixed step each frame.
void HealingCircle(CSpell* s, int f, float x, float groundY, const HealingWhirl (&whirls)[9]) {
    if (f >= 30) {
        Quad(s->image[0], 225, 225, -0.17444445f * static_cast<float>(f), 1.0f, 0.33f, x, groundY, BLEND_ADD, 128);
        Blend(BLEND_NONE, 0);
    }
    Pool rings(s, 0, 20, 4);  // (age, y, size, picture)
    // Frames 50, 55 and so on through 90 each start one ring, k = 0 to 8, matching the nine
    // whirls.
    if (In(f, 50, 90) && (f - 50) % 5 == 0) {
        const int k = (f - 50) / 5;
        if (int* r = rings.SpawnAt(k)) {
            r[1] = whirls[k].y;
            r[2] = whirls[k].size;
            r[3] = whirls[k].picture;
        }
    }
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        const int age = r[0];
        if (age < 1) continue;
        // A picture index outside 0-5 draws handle 0.
        const int pic = In(r[3], 0, 5) ? s->image[r[3]] : 0;
        const float size = static_cast<float>(r[2]);
        // Rings are size / 10 wide and size / 30 high. Their fade rises 12 per age to 600 at age
        // 50, then restarts from 255 and falls 15 per age.
        Quad(pic, 100, 100, -0.3f * static_cast<float>(age), size / 10.0f, size / 30.0f, x,
             static_cast<float>(r[1]), BLEND_ADD, age <= 50 ? 12 * age : 255 - 15 * (age - 50));
        Blend(BLEND_NONE, 0);
        ++r[0];
    }
}

// Only frames first to last spawn. The wide gust takes record f - first and the three thin ones
// take 3 * (f - first) onward, so records from different frames never collide.
void SpawnGale(const Gale& g, int f, Pool& wide, Pool& thin) {
    if (!In(f, g.first, g.last)) return;
    if (int* r = wide.SpawnAt(f - g.first)) {
        // Wide gusts start 100 pixels left of the screen.
        r[1] = -100;
        r[2] = g.top + RandomUpTo(g.span);
        r[3] = 8 + RandomUpTo(8);
        r[4] = 40 + RandomUpTo(80);
        r[5] = 6 + RandomUpTo(24);
    }
    for (int k = 0; k < 3; ++k) {
        if (int* r = thin.SpawnAt(3 * (f - g.first) + k)) {
            r[1] = 20 + RandomUpTo(30);
            r[2] = g.top + RandomUpTo(g.span);
        }
    }
}

bool EnemyFilled(const CSpell* s, int slot) {
    if (!s || !s->battle || slot < 0 || slot >= ENEMY_SLOTS) return false;
    return s->battle->enemy[slot] != nullptr;
}

void EmptyPartyGauge(const CSpell* s, int slot) {
    if (s && s->battle && In(slot, 0, FRONT_SLOTS - 1)) s->battle->partyGauge[slot] = 0;
}

// Only negative entries from BUFF_ATTACK through BUFF_EVASION are cleared; raised stats stay.
void LiftDebuffs(int (&buffRow)[BUFF_COUNT]) {
    for (int b = BUFF_ATTACK; b <= BUFF_EVASION; ++b)
        if (buffRow[b] < 0) buffRow[b] = 0;
}

// Every formation slot whose index names an existing character has its SP set to 0. Empty or
// out-of-range slots are skipped.
void EmptyFormationSp(const CSpell* s) {
    if (!s || !s->battle || !s->battle->party) return;
    const CParty* party = s->battle->party;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        const int k = party->formation[slot];
        if (k == SLOT_EMPTY || k < 0 || k >= CHARA_COUNT || !party->chara[k]) continue;
        party->chara[k]->sp = 0;
    }
}

void DrainFrontSp(const CSpell* s, int slot, int amount) {
    if (!FrontFilled(s, slot)) return;
    const int k = s->battle->party->formation[slot];
    if (k < 0 || k >= CHARA_COUNT || !s->battle->party->chara[k]) return;
    CChara* c = s->battle->party->chara[k];
    // A negative amount, or one at least as large as the current SP, empties SP. For example, 30
    // SP less 50 gives 0, while 80 less 50 gives 30.
    if (amount < 0 || c->sp <= amount) {
        c->sp = 0;
        return;
    }
    c->sp -= amount;
}

// Draws three layers around one point, with a as the age. At a = 5 the fades are 400, 350 and 200.
void Spark(int pictureI, int pictureJ, int x, int y, int a, double angle1, double angle2) {
    Rot(x, y, 0.12 * a + 0.4, angle1, pictureI, BLEND_ADD, 600 - 40 * a);
    Rot(x, y, 0.15 * a + 0.3, angle2, pictureI, BLEND_ADD, 600 - 50 * a);
    Rot(x, y, 0.24 * a + 0.2, 0, pictureJ, BLEND_ADD, 500 - 60 * a);
}

// Spawns perFrame clouds on each frame from first to last into the first free records, stopping
// once the pool is full. r[1] picks the drift direction.
void SpawnDrift(const Drift& d, int f, Pool& clouds) {
    if (!In(f, d.first, d.last)) return;
    for (int k = 0; k < d.perFrame; ++k) {
        int* r = clouds.Spawn();
        if (!r) return;
        r[1] = RandomUpTo(1) == 1 ? 1 : 0;
        r[2] = d.x0 + RandomUpTo(d.xSpan);
        r[3] = 320 + RandomUpTo(140);
    }
}

void DrawDrift(const Drift& d, Pool& clouds, int picture) {
    for (int i = 0; i < clouds.count; ++i) {
        int* r = clouds.Rec(i);
        const int age = r[0];
        if (age <= 0 || age >= d.life) continue;
        // The fade is symmetric about half the life: with life 40 and rise 10, ages 10 and 30 both
        // give 100. Records that reach life stop ageing and are skipped, and since their age is
        // not 0, Spawn never reuses them.
        const int p = 2 * age < d.life ? d.rise * age : d.rise * (d.life - age);
        Rot(r[2], r[3], 2.0, 0, picture, BLEND_ADD, p);
        // Direction 0 drifts 2 pixels right a frame; direction 1 drifts 2 pixels left.
        r[2] += r[1] == 0 ? 2 : -2;
        ++r[0];
    }
}

// Fills n records from first, all at the same point. Velocity parts are spread on both sides of 0,
// and growth and fade add their minimums to a roll. Indices beyond the pool are skipped.
void SparkBurst(Pool& p, int first, int n, int x, int y, const SparkRoll& roll) {
    for (int i = first; i < first + n; ++i) {
        int* r = p.SpawnAt(i);
        if (!r) continue;
        r[1] = x;
        r[2] = y;
        r[3] = RandomUpTo(2 * roll.spread) - roll.spread;
        r[4] = RandomUpTo(2 * roll.spread) - roll.spread;
        r[5] = RandomUpTo(roll.growthMax) + roll.growthAdd;
        r[6] = RandomUpTo(roll.fadeSpan) + roll.fadeMin;
    }
}

void DrawRacingStreaks(Pool& p, int picture, int mode, int param) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        // x is r[1] times the age, so r[1] acts as a speed. The streak is 160 pixels long and 3
        // high, ending 20 pixels past its head.
        Stretch(r[1] * a - 140, r[2], r[1] * a + 20, r[2] + 3, picture, mode, param);
        ++r[0];
    }
}

// Serves pools of (age, x, y, dx, dy, growth, fade). The scale is age * growth / div + add and the
// fade is base - age * fade. A maxAge of 0 or less means no age limit. Position moves after
// drawing.
void DrawSparks(Pool& p, int picture, int maxAge, int base, double div, double add, int mode) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        if (a < 1 || (maxAge > 0 && a > maxAge)) continue;
        Rot(r[1], r[2], a * r[5] / div + add, 0, picture, mode, base - a * r[6]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
    }
}

// Writes the record in place, age 1 included, without clearing its other fields. A null record is
// ignored.
void SpawnScatter(int* r, int x, int y, int half, int growthMax, int fadeMin, int fadeSpan) {
    if (!r) return;
    r[0] = 1;
    r[1] = x;
    r[2] = y;
    r[3] = RandomUpTo(2 * half) - half;
    r[4] = RandomUpTo(2 * half) - half;
    r[5] = RandomUpTo(growthMax);
    r[6] = fadeMin + RandomUpTo(fadeSpan);
}

// The age starts at a random value instead of 1, which staggers streaks written on the same frame.
void RiseStreak(int* r, int px, int py) {
    r[0] = RandomUpTo(10);
    const int x1 = RandomUpTo(30);
    r[1] = px + x1 - RandomUpTo(60);
    r[2] = py + RandomUpTo(30);
    r[3] = RandomUpTo(4) + 4;
    r[4] = RandomUpTo(20) + 10;
    r[5] = RandomUpTo(4) + 4;
}

void DrawRiseStreaks(Pool& streaks, int picture, int fade) {
    for (int i = 0; i < streaks.count; ++i) {
        int* r = streaks.Rec(i);
        const int c = r[0];
        if (c < 1) continue;
        // The top edge rises r[4] per age and the bottom edge r[3], so the streak lengthens as it
        // climbs. Blending is switched off once all streaks are drawn.
        Stretch(r[1], r[2] - r[4] * c, r[1] + r[5], r[2] - r[3] * c, picture, BLEND_ADD, 255 - fade * c);
        ++r[0];
    }
    Blend(BLEND_NONE, 0);
}

void RayFan(int x, int y, int picture, const Ray (&rays)[8], int base, int c, int f) {
    // A ray's angle is its degrees plus its rate times the frame, in radians. Its fade is base
    // less its own step times c.
    for (const Ray& r : rays) Rot(x, y, 1.0, r.deg * DEG + r.rate * f, picture, BLEND_ADD, base - r.k * c);
}

const Ray kSpinRays[9] = {{20, 120, 0.01},  {25, 300, -0.01}, {22, 180, 0.014},
                          {30, 40, -0.018}, {20, 190, -0.01}, {25, 260, -0.01},
                          {22, 90, 0.014},  {30, 320, 0.01},  {30, 0, 0.01}};

// Draws at most nine layers, the size of kSpinRays, whatever layers asks for.
void Spin(int x, int y, int picture, int e, int f, int layers) {
    for (int k = 0; k < layers && k < 9; ++k) {
        const Ray& r = kSpinRays[k];
        Rot(x, y, 1.0, r.deg * DEG + r.rate * f, picture, BLEND_ADD, 400 - r.k * e);
    }
}

void HeavenlyLight(CSpell* s, int f, int maxSpin) {
    if (f >= 30) {
        // Both glows sit above the screen top and share the fade 1400 - 10 * f, which is 250 at
        // frame 115.
        Rot(320, -140, 3.5 + 0.04 * (f - 30), 0, s->image[0], BLEND_ADD, 1400 - 10 * f);
        Rot(320, -800, 10 + 0.3 * (f - 30), 0, s->image[0], BLEND_ADD, 1400 - 10 * f);
    }
    Pool rays(s, 0, 100, 3);  // (age, spin, angle in degrees)
    // One ray starts on every third frame of 30-99, in records 0-23. It spins 1 degree per age, or
    // 1-2 degrees when maxSpin exceeds 1, with a random sign.
    if (In(f, 30, 99) && (f - 30) % 3 == 0) {
        if (int* r = rays.SpawnAt((f - 30) / 3)) {
            r[1] = NegateOnCoin(maxSpin > 1 ? 1 + RandomUpTo(1) : 1);
            r[2] = RandomUpTo(359);
        }
    }
    for (int i = 0; i < rays.count; ++i) {
        int* r = rays.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 40)) continue;
        // The fade rises 15 per age to 300 at age 20, then follows 495 - 12 * age, from 243 at age
        // 21 down to 15 at age 40.
        Rot(320, -200, 1.4, (r[2] + r[1] * a) * DEG, s->image[1], BLEND_ADD, a <= 20 ? 15 * a : 495 - 12 * a);
        ++r[0];
    }
}

void FallingCells(CSpell* s, int f) {
    Pool cells(s, 3000, 100, 6);  // (age, x, y, drift, fall, cell picture 10-15)
    // Frame 30 fills every record with a random starting age, so the cells' picture cycles run out
    // of step.
    if (f == 30) {
        for (int i = 0; i < cells.count; ++i) {
            int* r = cells.SpawnAt(i);
            r[0] = RandomUpTo(5) + 1;
            r[1] = RandomUpTo(120) + 260;
            r[2] = RandomUpTo(80) - 140;
            r[3] = PlusMinus(0, 2);
            r[4] = -RandomUpTo(50) - 20;
            r[5] = RandomUpTo(5) + 10;
        }
    }
    for (int i = 0; i < cells.count; ++i) {
        int* r = cells.Rec(i);
        if (r[0] <= 0) continue;
        // From frame 120 both layers fade from the values they held before: 968 - 7 * 120 = 128
        // and 1815 - 13 * 120 = 255.
        Rot(r[1], r[2], 1, 0, s->image[16], BLEND_ADD, f >= 120 ? 968 - 7 * f : 128);
        SetDrawTint(100, 255, 255);
        Rot(r[1], r[2], 0.8, 0, s->image[In(r[5], 10, 15) ? r[5] : 10], BLEND_ADD, f >= 120 ? 1815 - 13 * f : 255);
        SetDrawTint(255, 255, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;  // falls 2-7 pixels a frame
        // Every fifth age the cell picture advances, wrapping from 15 back to 10.
        if (r[0] % 5 == 0) ++r[5];
        if (r[5] == 16) r[5] = 10;
    }
}

void ConvergingStreaks(CSpell* s, int f, int picture) {
    Pool streaks(s, 0, 300, 6);  // (age, x, y in hundredths, vx, vy, angle in degrees)
    // Ten streaks a frame for frames 30-50 fill records 0-209. They are drawn only before frame
    // 70.
    if (In(f, 30, 50)) {
        for (int i = 0; i < 10; ++i) {
            int* r = streaks.SpawnAt(10 * (f - 30) + i);
            if (!r) continue;
            SpawnStreakTowards(r, {240, 320}, {320, 240});
        }
    }
    if (f < 70) DrawConvergingStreaks(streaks, picture);
}

// Positions are kept in hundredths of a pixel. The heading points at head, converted to degrees
// with 3.14 as pi. Each velocity part is a twentieth of that axis's distance from from, so a
// streak covers that distance in about the 20 ages it is drawn.
void SpawnStreakTowards(int* r, Point head, Point from) {
    if (!r) return;
    r[1] = (RandomUpTo(840) - 100) * 100;
    r[2] = (RandomUpTo(580) - 50) * 100;
    r[5] = static_cast<int>(ArcTangent2(head.y * 100 - r[2], head.x * 100 - r[1]) * 180 / 3.14);
    r[3] = StepX(r[5], std::abs(r[1] - from.x * 100) / 20);
    r[4] = StepY(r[5], std::abs(r[2] - from.y * 100) / 20);
}

void DrawConvergingStreaks(Pool& p, int picture) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 20)) continue;
        // Positions are divided back to pixels; the scale shrinks 0.04 and the fade 12 per age.
        Rot(r[1] / 100, r[2] / 100, 1 - 0.04 * a, r[5] * DEG, picture, BLEND_ADD, 255 - 12 * a);
        r[1] += r[3];
        r[2] += r[4];
        ++r[0];
    }
}

// The age is left to the caller.
void SpawnGlow(int* r, Point at) {
    if (!r) return;
    r[1] = at.x;
    r[2] = at.y;
    r[3] = RandomUpTo(5) + 3;
    r[4] = RandomUpTo(4) + 8;
    r[5] = RandomUpTo(359);
}

void DrawGlows(Pool& p, int picture) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        // A glow lives 30 ages, with scale age * r[3] / 100 + 0.1: at age 10 with r[3] of 6 that
        // is 0.7.
        if (!In(a, 1, 30)) continue;
        Rot(r[1], r[2], a * r[3] / 100.0 + 0.1, r[5] * DEG, picture, BLEND_ADD, 255 - a * r[4]);
        ++r[0];
    }
}

void DrawFadingPieces(Pool& p, int picture, double scale, double turnPerAge, int times) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        // r[5] is the remaining fade, lowered by r[6] each frame; once it is 1 or less the piece
        // is skipped. Drawing a piece times times stacks the additive blend.
        if (r[0] < 1 || r[5] <= 1) continue;
        for (int k = 0; k < times; ++k) Rot(r[1], r[2], scale, turnPerAge * r[0], picture, BLEND_ADD, r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[5] -= r[6];
    }
}

// Pieces go into the first free records and start at fade 255. The loop stops once the pool is
// full.
void ThrowPieces(Pool& p, int n, int x, int y, const PieceRoll& roll) {
    for (int k = 0; k < n; ++k) {
        int* r = p.Spawn();
        if (!r) return;
        r[1] = x;
        r[2] = y;
        r[3] = RandomUpTo(roll.span) + roll.add;
        r[4] = RandomUpTo(20) - 10;
        r[5] = 255;
        r[6] = RandomUpTo(roll.fadeSpan) + roll.fadeAdd;
    }
}

void DrawEmbers(const CSpell* s, Pool& p, int f, const EmberLook& k) {
    // Before fadeFrom the glow and cell hold fades of 128 and 255. After it they lose 7 and 13 a
    // frame.
    const int fade = f - k.fadeFrom;
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 1, 0, s->image[k.glow], BLEND_ADD, fade < 0 ? 128 : 128 - 7 * fade);
        SetDrawTint(k.r, k.g, k.b);
        // A cell index outside the handle range falls back to firstCell. Every fifth age the index
        // advances, wrapping after firstCell + 5.
        const int cell = In(r[5], 0, SPELL_HANDLES - 1) ? r[5] : k.firstCell;
        Rot(r[1], r[2], 0.8, 0, s->image[cell], BLEND_ADD, fade < 0 ? 255 : 255 - 13 * fade);
        SetDrawTint(255, 255, 255);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        // r[4] is the upward speed in tenths of a pixel. It drops 3 a frame until it passes -20,
        // so an ember rises, slows and then falls about 2 pixels a frame.
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0 && ++r[5] == k.firstCell + 6) r[5] = k.firstCell;
    }
}

void CentreRings(CSpell* s, int f, const CentreRingLook& k, int picture, int second, int firstInt) {
    Pool rings(s, firstInt, 50, 2);  // (age, angle)
    // A ring starts on frames from 30 to k.last that are multiples of k.every, in record (f - 30)
    // / 2. It lives 40 ages, growing k.grow and fading k.fade per age from k.base.
    if (In(f, 30, k.last) && f % k.every == 0) {
        if (int* r = rings.SpawnAt((f - 30) / 2)) r[1] = RandomUpTo(359);
    }
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 40)) continue;
        Rot(320, 240, k.grow * a, r[1], picture, BLEND_ADD, k.base - k.fade * a);
        if (second != 0) Rot(320, 240, k.grow * a, r[1], second, BLEND_ADD, k.base - k.fade * a);
        ++r[0];
    }
}

void GlowRings(CSpell* s, int f, const Glow& glow) {
    // The wash strength is DimParam for a dimming that ends at frame 110.
    if (f >= 30) TintedWash(s, BLEND_ADD, DimParam(DimGone(110), f), glow.r, glow.g, glow.b, 1);
    Blend(BLEND_NONE, 0);
    CentreRings(s, f, {90, glow.every, 0.5, 255, 8}, s->image[0]);
}

void LoadCloudAssets(CSpell* s, const char* first, const char* second) {
    s->LoadPicture("img/Spell_Spell113_Graph0.png");
    s->LoadPicture("img/Spell_Spell77_Graph3.png");
    s->LoadSoundFile(first);
    // second may be null. That skips it and moves noise19 down to sound index 1.
    if (second) s->LoadSoundFile(second);
    s->LoadSoundFile("wav/noise19.wav");
}

void ParalysingClouds(CSpell* s, int f, const Drift& drift, int clouds, int sparkLast, int sparkX0,
                      int sparkSpan) {
    Pool cloud(s, 0, clouds, 4);
    SpawnDrift(drift, f, cloud);
    DrawDrift(drift, cloud, s->image[0]);
    Pool sparkles(s, 5000, 200, 4);
    // On every third frame from 30 to sparkLast a sparkle takes record f - 30. It lives 10 ages
    // and fades 20 per age.
    if (In(f, 30, sparkLast) && f % 3 == 0) {
        if (int* r = sparkles.SpawnAt(f - 30)) {
            r[1] = sparkX0 + RandomUpTo(sparkSpan);
            r[2] = RandomUpTo(140) + 320;
            r[3] = RandomUpTo(359);
        }
    }
    for (int i = 0; i < sparkles.count; ++i) {
        int* r = sparkles.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 10)) continue;
        Rot(r[1], r[2], 0.05 * a + 0.1, r[3] * DEG, s->image[1], BLEND_ADD, 255 - 20 * a);
        ++r[0];
    }
    Blend(BLEND_NONE, 0);
}

void Ward(CSpell* s, int f) {
    // Each layer's fade rises 8 a frame from its start until frame 80. From there all layers share
    // 12 * (100 - f), 240 at frame 80 and 0 at frame 100. A layer starting at frame 50 peaks at
    // 232 on frame 79.
    auto w = [f](int start) { return f < 80 ? 8 * (f - start) : 12 * (100 - f); };
    const Point c = {320, 180};
    if (f >= 30) Rot(c.x, c.y, 1, 0.12 * f, s->image[0], BLEND_ADD, w(30));
    // The three outer layers start at frames 30, 40 and 50 and shrink from scale 3 by 0.1 a frame.
    for (int start : {30, 40, 50})
        if (f >= start) Rot(c.x, c.y, 3 - 0.1 * (f - start), -0.12 * f, s->image[1], BLEND_ADD, w(start));
}

void TwinSpin(int x, int y, int t, int picture) {
    // Draws two counter-rotating layers, with t as frames since the start and a fade of 300 less
    // 12 per frame.
    Rot(x, y, 0.14 * t + 0.8, 0.07 * t, picture, BLEND_ADD, 300 - 12 * t);
    Rot(x, y, 0.15 * t + 1, -0.07 * t, picture, BLEND_ADD, 300 - 12 * t);
}

void DrawFlares(Pool& p, const FlareLook& look, int core, int halo) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 40)) continue;
        // The glow rises 30 per age up to peakAge, then falls fadeStep per age from 255. Each
        // spark lives 40 ages.
        const int glow = a <= look.peakAge ? 30 * a : 255 - look.fadeStep * (a - look.peakAge);
        Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0, core, BLEND_ADD, glow);
        Rot(r[1], r[2], 0.3 + look.haloGrow * a, 0, halo, BLEND_ADD, 128 - 10 * a);
        ++r[0];
    }
}

void SpawnRiser(int* r, int x, int y, int spreadX) {
    if (!r) return;
    r[1] = x;
    r[2] = y;
    // Sets a random sideways speed within spreadX each way and a downward start speed of at least
    // 6. The negative r[5] is added to that speed each frame, so risers dip and then climb.
    r[3] = RandomUpTo(2 * spreadX) - spreadX;
    r[4] = RandomUpTo(12) + 6;
    r[5] = -1 - RandomUpTo(2);
}

void DrawRisers(Pool& risers, Pool& trails, int picture) {
    for (int i = 0; i < risers.count; ++i) {
        int* r = risers.Rec(i);
        if (r[0] < 1) continue;
        // Each riser is drawn twice at full fade to double its additive brightness. Risers never
        // expire.
        Rot(r[1], r[2], 1.0, 0, picture, BLEND_ADD, 255);
        Rot(r[1], r[2], 1.0, 0, picture, BLEND_ADD, 255);
        ++r[0];
        r[1] += r[3];
        r[2] += r[4];
        r[4] += r[5];
        // Every live riser drops a trail into the first free trail record each frame.
        if (int* t = trails.Spawn()) {
            t[1] = r[1];
            t[2] = r[2];
            t[3] = RandomUpTo(6) + 2;
        }
    }
    for (int i = 0; i < trails.count; ++i) {
        int* t = trails.Rec(i);
        const int a = t[0];
        if (!In(a, 1, 19)) continue;
        Rot(t[1], t[2] - a * t[3], 0.35, 0, picture, BLEND_ADD, 255 - 15 * a);
        // At age 20 a trail is cleared to zeros so that Spawn can reuse it.
        if (++t[0] >= 20) t[0] = t[1] = t[2] = t[3] = 0;
    }
}

void PinkRings(int f, Point ring, int picture) {
    SetDrawTint(255, 180, 180);
    // Eight rings start 4 frames apart from frame 30. Later rings grow faster, ring k by 0.10 +
    // 0.03 * k per frame, and each fades 10 a frame from 255.
    for (int k = 0; k < 8; ++k) {
        const int d = f - (30 + 4 * k);
        if (d < 0) continue;
        Rot(ring.x, ring.y, 0.5 + (0.10 + 0.03 * k) * d, 0, picture, BLEND_ADD, 255 - 10 * d);
    }
    Plain();
}

void RingsAndStreaks(int f, Point ring, Point base, Pool& streaks, int ringPicture,
                     int streakPicture) {
    PinkRings(f, ring, ringPicture);
    // One streak per frame for frames 30-79 goes directly into record f - 30, without SpawnAt,
    // because RiseStreak sets the age itself. The count check keeps the index inside the pool.
    if (In(f, 30, 79) && f - 30 < streaks.count) RiseStreak(streaks.Rec(f - 30), base.x, base.y);
    if (f < 30) return;
    DrawRiseStreaks(streaks, streakPicture, 10);
}

void DrawBarrierSparks(Pool& p, int ring, int burst, bool turnRing, bool shadow) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int a = r[0];
        if (a < 1) continue;
        const double angle = r[3] * DEG;
        // The ring scale is r[4] in hundredths and grows by r[5] each age; the burst grows 0.5 per
        // age.
        const double ringScale = r[4] / 100.0, burstScale = 0.5 * a + 0.5;
        Rot(r[1], r[2], ringScale, turnRing ? angle : 0, ring, BLEND_ADD, 300 - 30 * a);
        Rot(r[1], r[2], burstScale, angle, burst, BLEND_ADD, 400 - 40 * a);
        // The shadow adds inverted copies at 0.7 of each scale.
        if (shadow) {
            Rot(r[1], r[2], 0.7 * ringScale, turnRing ? angle : 0, ring, BLEND_INVERT, 300 - 30 * a);
            Rot(r[1], r[2], 0.7 * burstScale, angle, burst, BLEND_INVERT, 400 - 40 * a);
        }
        ++r[0];
        r[4] += r[5];
    }
}

void LoadRisingAura(CSpell* s) {
    LoadAll(s, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"},
            {"wav/00.wav", "wav/power03.wav", "wav/power09.wav"});
}

int RisingAura(CSpell* s, int f) {
    Dim(s, f, DimGone(100));
    const Point t = TargetEnemy(s);
    // The streaks rise from the target enemy's position, the same point the rings centre on.
    Pool streaks(s, 0, 50, 6);
    RingsAndStreaks(f, t, t, streaks, s->image[0], s->image[1]);
    Cue(s, f, 30, {0, 1, 2});
    return Done(f, 100);
}

void SlotWave(CSpell* s, int f, Pool& sparks, const int (&order)[4], const int (&start)[4],
              const int (&first)[4], int picture, int third) {
    // Rows of kTurn are chosen by slot, not by position in order, giving each panel its own start
    // angles.
    static const double kTurn[4][2] = {{0, 0}, {3, 2}, {1, 0}, {4, 2}};
    for (int i = 0; i < 4; ++i) {
        const int slot = order[i];
        // A slot that is empty or has not started yet is skipped. g counts frames since that
        // slot's start, and the burst fires at g = 0 at height 406.
        if (f < start[i] || !FrontFilled(s, slot)) continue;
        const int g = f - start[i];
        const int x = PanelCentre(slot).x;
        if (g == 0) SparkBurst(sparks, first[i], 60, x, 406, {12, 3, 0, 20, 15});
        Rot(x, 406, 0.12 * g + 0.4, kTurn[slot][0] + 0.1 * g, picture, BLEND_ADD, 600 - 40 * g);
        Rot(x, 406, 0.15 * g + 0.3, kTurn[slot][1] - 0.1 * g, picture, BLEND_ADD, 600 - 50 * g);
        if (third != 0) Rot(x, 406, 1 + 0.05 * g, 0, third, BLEND_ADD, 600 - 50 * g);
    }
}

void SpawnFall(Pool& p, int i) {
    int* r = p.SpawnAt(i);
    if (!r) return;
    r[1] = RandomUpTo(640);
    // Falls begin 200 pixels above the screen top. DrawFall then moves each one r[4] pixels down
    // per age for 29 ages.
    r[2] = -200;
    r[3] = 5 + RandomUpTo(5);
    r[4] = 40 + RandomUpTo(40);
}

void DrawFall(Pool& p, int picture, int add) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (!In(r[0], 1, 29)) continue;
        Rot(r[1], r[2], r[3] / 10.0, 0, picture, BLEND_ADD, add);
        ++r[0];
        r[2] += r[4];
    }
}

void CometShower(CSpell* s, int f, const CometKind (&kinds)[2]) {
    Pool comets(s, 0, 10, 5);
    Pool sparks(s, 150, 100, 5);
    // Each row holds a start frame, a start x and a heading in degrees. Every comet starts 60
    // pixels above the screen at speed 80.
    static const int kStart[4][3] = {{30, 400, 128}, {40, 240, 45}, {50, 360, 106}, {60, 270, 40}};
    for (int i = 0; i < 4; ++i) {
        if (f != kStart[i][0]) continue;
        int* r = comets.SpawnAt(i);
        r[1] = kStart[i][1];
        r[2] = -60;
        r[3] = 80;
        r[4] = kStart[i][2];
    }
    for (int i = 0; i < comets.count; ++i) {
        int* r = comets.Rec(i);
        const int age = r[0];
        if (!In(age, 1, 40)) continue;
        // Even comets use kinds[0] and odd ones kinds[1]; their sparks carry the same choice in
        // r[4].
        const CometKind& k = kinds[i % 2];
        for (int n = 0; n < 2; ++n) Rot(r[1], r[2], 9 - 0.2 * age, r[4] * DEG, s->image[k.glow], k.mode, 400 - 10 * age);
        Rot(r[1], r[2], 2.5, r[4] * DEG, s->image[k.body], k.mode, 400 - 10 * age);
        ++r[0];
        if (!(r[1] > -100 && r[1] < 740 && r[2] > -100 && r[2] < 580)) continue;  // gone: it stops
        r[1] += StepX(r[4], r[3]);
        r[2] += StepY(r[4], r[3]);
        // Each moving comet throws two sparks a frame into the first free records. Their headings
        // are offset from the comet's by 70 and -110 degrees, plus a roll.
        for (int side : {70, -110}) {
            int* p = sparks.Spawn();
            if (!p) break;
            p[1] = r[1];
            p[2] = r[2];
            p[3] = r[4] + RandomUpTo(40) + side;
            p[4] = i % 2;
        }
    }
    for (int i = 0; i < sparks.count; ++i) {
        int* r = sparks.Rec(i);
        const int age = r[0];
        if (!In(age, 1, 30)) continue;
        const CometKind& k = kinds[r[4] == 1 ? 1 : 0];
        Rot(r[1], r[2], 2, 0, s->image[k.dot], k.mode, 300 - 10 * age);
        Rot(r[1], r[2], 4 - 0.1 * age, r[3] * DEG, s->image[k.spark], k.mode, 300 - 10 * age);
        ++r[0];
    }
}

void SpiralMotes(CSpell* s, int f, Pool& motes, int perFrame, int cx, int picture) {
    if (In(f, 30, 79)) {
        for (int k = 0; k < perFrame; ++k) {
            s->work[9999] = RandomUpTo(359);
            const int a = s->work[9999];
            int* r = motes.Spawn();
            if (!r) break;
            // Motes start on an ellipse of radius 50, a third as tall as it is wide, around (cx,
            // 400).
            r[1] = static_cast<int>(50 * Cosine(a * DEG) + cx);
            r[2] = static_cast<int>(50 * Sine(a * DEG) / 3 + 400);
            r[3] = a;
            r[4] = RandomUpTo(8) + 4;
            r[5] = RandomUpTo(8) + 2;
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        if (r[0] < 1) continue;
        Rot(r[1], r[2], 0.8, 0, picture, BLEND_ADD, 255 - 8 * r[0]);
        const int age = ++r[0];
        // After each draw the radius grows r[5] per age, the height rises r[4] per age and the
        // angle turns 5 degrees, so motes spiral up and out.
        const double reach = age * r[5] + 50;
        r[1] = static_cast<int>(reach * Cosine(r[3] * DEG) + cx);
        r[2] = static_cast<int>(reach * Sine(r[3] * DEG) / 3 + (400 - age * r[4]));
        r[3] += 5;
    }
}

void LoadAll(CSpell* s, std::initializer_list<const char*> pictures,
             std::initializer_list<const char*> sounds) {
    for (const char* p : pictures) s->LoadPicture(p);
    for (const char* p : sounds) s->LoadSoundFile(p);
}

// Adds to the acting enemy's agility buff, capped at 100. A slot outside the enemy range changes
// nothing.
void RaiseCasterAgility(const CSpell* s, int add) {
    if (!s || !s->battle) return;
    const int k = s->battle->actingSlot;
    if (!In(k, 0, ENEMY_SLOTS - 1)) return;
    int& agility = s->battle->enemyBuff[k][BUFF_AGILITY];
    agility += add;
    if (agility > 100) agility = 100;
}

void DrawHeadingSparks(CSpell* s, Pool& p, int x, const SparkLook& k) {
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int n = r[0];
        if (!In(n, 1, 20)) continue;
        const int bx = x + r[1], by = 406 + r[2];
        const double heading = r[3] * DEG;
        // The first five ages flash white, losing flash / 5 per age.
        if (n <= 5) WhiteFlash(s, k.flash - k.flash / 5 * n, 1);
        // For ages 1-12 the streak travels along the heading at 100 pixels per age, from 500
        // pixels behind the spark at age 1 to 600 past it at age 12.
        if (n <= 12)
            Rot(bx + StepX(r[3], (n - 6) * 100), by + StepY(r[3], (n - 6) * 100), k.streakScale, heading,
                s->image[0], BLEND_ADD, 255);
        // From age 4 the two counter-turning rings and the burst grow. The rings fade 48 per age
        // from 600.
        if (n >= 4) {
            const int d = n - 4;
            Rot(bx, by, k.ring1 + k.ring1Grow * d, k.ringTurn * d, s->image[2], BLEND_ADD, 600 - 48 * d);
            Rot(bx, by, k.ring2 + k.ring2Grow * d, -k.ringTurn * d, s->image[2], BLEND_ADD, 600 - 48 * d);
            const int glow = 255 - k.burstFade * d;
            Rot(bx, by, k.burst + k.burstGrow * d, heading + k.burstTurn, s->image[1], BLEND_ADD, glow);
            if (k.crossGrow != 0) Rot(bx, by, 1 + k.crossGrow * d, heading + 1.57, s->image[3], BLEND_ADD, glow);
        }
        ++r[0];
    }
}

bool SpawnRowStrike(CSpell* s, int f, Pool& strikes) {
    // Spawn frames are every third frame from 30 to 63, twelve in all.
    if (!s || !In(f, 30, 63) || (f - 30) % 3 != 0) return false;
    // work[9999] counts strikes across frames. Each spawn frame takes the next record and returns
    // true, even when that record lies outside the pool.
    const int k = s->work[9999]++;
    if (int* r = strikes.SpawnAt(k)) {
        r[1] = NegateOnCoin(RandomUpTo(100));
        r[2] = NegateOnCoin(RandomUpTo(100));
        r[3] = RandomUpTo(40) + 180 * (k % 2) - 20;  // even records right, odd ones left
    }
    return true;
}

// Runs only on frame frame. Each band is copied into its picture when the index lies within 0 to
// lastImage.
void CaptureField(const CSpell* s, int f, int frame, std::initializer_list<ScreenBand> bands) {
    if (!s || f != frame) return;
    for (const ScreenBand& b : bands)
        if (In(b.picture, 0, s->lastImage))
            CaptureScreenToImage(0, b.top, SCREEN_WIDTH, b.bottom, s->image[b.picture], 1);
}

const char* const THORN_BURST_NAME = "茨の炸裂";

void LoadThornBurst(CSpell* s) {
    LoadAll(s,
            {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png", "img/Spell_Spell48_Graph0.png",
             "img/Spell_Spell44_Graph1.png", "img/Spell_Spell56_Graph0.png"},
            {"wav/mizu10_b.wav", "wav/hit_p09.wav", "wav/don06.wav", "wav/noise18.wav"});
}

int ThornBurst(CSpell* s, int f) {
    Dim(s, f, DimGone(THORN_BURST_END));
    const Point a = TargetPanel(s);  // drawn whether or not the slot holds a member
    const int* img = s->image;
    if (f >= 30) {
        // Three fixed-angle layers and one widening layer fade from frame 30, at 10, 15, 12 and 15
        // a frame.
        Rot(a.x, a.y, 1, -135 * DEG, img[0], BLEND_ADD, 700 - 10 * f);
        Rot(a.x, a.y, 1, -96 * DEG, img[1], BLEND_ADD, 850 - 15 * f);
        Rot(a.x, a.y, 1, -70 * DEG, img[0], BLEND_ADD, 760 - 12 * f);
        Rot(a.x, a.y, 0.6 + 0.06 * (f - 30), 0, img[4], BLEND_ADD, 850 - 15 * f);
    }
    Pool sparks(s, 0, 300, 7);  // (age, x, y, dx, dy, growth, fade)
    // Sixty sparks burst once, at frame 30, into records 60-119.
    if (f == 30) SparkBurst(sparks, 60, 60, a.x, a.y, {24, 5, 0, 20, 15});
    DrawSparks(sparks, img[3], 0);
    // The flash is 100 at frame 30 and falls 8 a frame.
    if (f >= 30) WhiteFlash(s, 340 - 8 * f, 1);
    Cue(s, f, 30, {0, 1, 2, 3});
    return Done(f, THORN_BURST_END);
}

// Degrees are turned to radians through DEG, and the product is truncated toward zero: StepX(0,
// 30) gives 30 and StepY(45, 10) gives 7.
int StepX(double degrees, double distance) { return static_cast<int>(Cosine(degrees * DEG) * distance); }
int StepY(double degrees, double distance) { return static_cast<int>(Sine(degrees * DEG) * distance); }

void Advance(int* r, int heading, int speed) {
    r[1] += StepX(heading, speed);
    r[2] += StepY(heading, speed);
}

// Returns c plus or minus a roll of up to n; the coin is rolled before the amount.
int PlusMinus(int c, int n) {
    const int coin = RandomUpTo(1);
    const int v = RandomUpTo(n);
    return coin == 1 ? c + v : c - v;
}

int NegateOnCoin(int v) { return RandomUpTo(1) == 1 ? -v : v; }

// Ignores indices past the last loaded sound or the handle array, so a cue for an unloaded sound
// is silent.
void Play(const CSpell* s, int k) {
    if (!s || k < 0 || k > s->lastSound || k >= SPELL_HANDLES) return;
    StartSound(s->sound[k], PLAY_ONCE, 1);
}

// Fires only on the exact frame, so a frame the caller skips never plays its sounds.
void Cue(const CSpell* s, int f, int frame, std::initializer_list<int> sounds) {
    if (f != frame) return;
    for (int k : sounds) Play(s, k);
}

// Resets blend and tint every frame. Returns 1 on endFrame only, not on later frames.
int Done(int f, int endFrame) {
    Plain();
    return f == endFrame ? 1 : 0;
}

}  // namespace anim
