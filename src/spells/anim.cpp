// The animation helpers of the action scripts.
#include "spells/anim.h"

#include "app/system.h"
#include "party/party.h"

namespace anim {

namespace {

const CSystem* SystemOf(const CSpell* s) {
    return s && s->battle ? s->battle->system : nullptr;
}

}  // namespace

Point EnemyAnchor(const CBattle* battle, int slot) {
    if (!battle) return {0, 0};
    const int i = slot >= 0 && slot < ENEMY_SLOTS ? slot : 0;
    return {battle->enemyPos[i].x, battle->enemyPos[i].y};
}

int Target(const CSpell* s) { return s && s->battle ? s->battle->targetSlot : 0; }

Point TargetEnemy(const CSpell* s) { return EnemyAnchor(s ? s->battle : nullptr, Target(s)); }

Point TargetPanel(const CSpell* s) { return PanelCentre(Target(s)); }

bool FrontFilled(const CSpell* s, int slot) {
    if (!s || !s->battle || !s->battle->party || slot < 0 || slot >= FRONT_SLOTS) return false;
    return s->battle->party->formation[slot] != SLOT_EMPTY;
}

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
    if (d.picture == DIM_BLUE) {
        SetDrawTint(0, 0, 255);
        DrawImage(0, 0, sys->grayScreen, d.transparent);
        SetDrawTint(255, 255, 255);
    } else {
        DrawImage(0, 0, sys->blackScreen, d.transparent);
    }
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

void TintedWash(const CSpell* s, int mode, int param, int r, int g, int b, int transparent) {
    const CSystem* sys = SystemOf(s);
    if (!sys) return;
    SetBlendMode(mode, param);
    SetDrawTint(r, g, b);
    DrawImage(0, 0, sys->grayScreen, transparent);
    SetDrawTint(255, 255, 255);
}

void Blend(int mode, int param) { SetBlendMode(mode, param); }

void Plain() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawTint(255, 255, 255);
}

void Put(int x, int y, int picture, int transparent, int mode, int param) {
    SetBlendMode(mode, param);
    DrawImage(x, y, picture, transparent);
}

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

QuadCorners QuadAt(float halfW, float halfH, float angle, float sx, float sy, float tx, float ty) {
    Matrix rotMat, scaleMat, transMat, trsMat;
    MatrixTranslation(transMat, tx, ty, 0.0f);
    MatrixRotationZ(rotMat, angle);
    MatrixScaling(scaleMat, sx, sy, 1.0f);
    MatrixIdentity(trsMat);
    MatrixMultiply(trsMat, trsMat, rotMat);
    MatrixMultiply(trsMat, trsMat, scaleMat);
    MatrixMultiply(trsMat, trsMat, transMat);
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

Pool::Pool(CSpell* s, int firstInt, int records, int intsPerRecord) {
    size = intsPerRecord > 0 ? intsPerRecord : 1;
    if (!s || !s->work || firstInt < 0 || firstInt >= SPELL_WORK_SIZE || records <= 0) return;
    base = s->work + firstInt;
    const int room = (SPELL_WORK_SIZE - firstInt) / size;
    count = records < room ? records : room;
}

int Pool::FirstFree() const {
    for (int i = 0; i < count; ++i)
        if (Rec(i)[0] == 0) return i;
    return -1;
}

int* Pool::Spawn() {
    const int i = FirstFree();
    return i < 0 ? nullptr : SpawnAt(i);
}

int* Pool::SpawnAt(int i) {
    if (i < 0 || i >= count) return nullptr;
    int* r = Rec(i);
    for (int k = 0; k < size; ++k) r[k] = 0;
    r[0] = 1;
    return r;
}

void HealingCircle(CSpell* s, int f, float x, float groundY, const HealingWhirl (&whirls)[9]) {
    if (f >= 30) {
        Quad(s->image[0], 225, 225, -0.17444445f * static_cast<float>(f), 1.0f, 0.33f, x, groundY, BLEND_ADD, 128);
        Blend(BLEND_NONE, 0);
    }
    Pool rings(s, 0, 20, 4);  // (age, y, size, picture)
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
        const int pic = In(r[3], 0, 5) ? s->image[r[3]] : 0;
        const float size = static_cast<float>(r[2]);
        Quad(pic, 100, 100, -0.3f * static_cast<float>(age), size / 10.0f, size / 30.0f, x,
             static_cast<float>(r[1]), BLEND_ADD, age <= 50 ? 12 * age : 255 - 15 * (age - 50));
        Blend(BLEND_NONE, 0);
        ++r[0];
    }
}

void SpawnGale(const Gale& g, int f, Pool& wide, Pool& thin) {
    if (!In(f, g.first, g.last)) return;
    if (int* r = wide.SpawnAt(f - g.first)) {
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

int PlusMinus(int c, int n) {
    const int coin = RandomUpTo(1);
    const int v = RandomUpTo(n);
    return coin == 1 ? c + v : c - v;
}

int NegateOnCoin(int v) { return RandomUpTo(1) == 1 ? -v : v; }

void Play(const CSpell* s, int k) {
    if (!s || k < 0 || k > s->lastSound || k >= SPELL_HANDLES) return;
    StartSound(s->sound[k], PLAY_ONCE, 1);
}

void Cue(const CSpell* s, int f, int frame, std::initializer_list<int> sounds) {
    if (f != frame) return;
    for (int k : sounds) Play(s, k);
}

int Done(int f, int endFrame) {
    Plain();
    return f == endFrame ? 1 : 0;
}

}  // namespace anim
