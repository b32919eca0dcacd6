// Enemy actions 344-352: wards that harden the caster or its whole side (344, 345, 347) and
// one that also readies every other enemy at once (352), a field of glyphs that bursts
// under the party, a vortex that sheds dark motes and slows, thorns along the screen's edges,
// a canopy crashing down in spinning rings, and a paralysing strike on one member's panel.
#include "enemies/enemy.h"
#include "platform/asset_names.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// The gauge at which an enemy takes its turn.
enum { GAUGE_READY = 10000 };

// The row of the wards on the enemies' own side: no damage, defence and spirit raised.
SpellParams WardParams(int scope, int accuracy, int buff, int gaugeAfter) {
    return {.targetSide = TARGET_OWN_SIDE, .targetScope = scope, .accuracy = accuracy, .hasStatusStage = 1,
            .element = ELEMENT_NONE, .gaugeAfter = gaugeAfter, .buff = Buffs{.defence = buff, .spirit = buff}};
}

// The pulsing layers of 345 and 347 from frame 30: image[0] at `low` growing slowly, and
// under a glow that beats every 31 frames image[0] again at `high` and `wide` at `wideAt`.
void Pulse(const CSpell* s, int f, Point low, Point high, Point wideAt, int wide) {
    if (f < 30) return;
    const int t = f - 30;
    Rot(low.x, low.y, 1 + 0.005 * t, 0, s->image[0], BLEND_ADD, 128);
    const int beat = 186 - 6 * (t % 31);
    Rot(high.x, high.y, 1.25 + 0.006 * t, 0, s->image[0], BLEND_ADD, beat);
    Rot(wideAt.x, wideAt.y, 6 + 0.02 * t, 0, wide, BLEND_ADD, beat);
}

// ---------------------------------------------------------------------------
// 344: a glow, pink rings and streaks rising on the target enemy; the dim lifts at frame 100.
class CSpell344 : public CSpell {
public:
    explicit CSpell344(CBattle* b) {
        Setup(b, "守りの闘気", WardParams(SCOPE_SELF, 99999, 15, 8000));
        LoadAll(this, {"img/Spell_Spell25_Graph1.png", "img/Spell_Spell4_Graph5.png", "img/Spell_Spell3_Graph13.png"},
                {"wav/00.wav", "wav/power04.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));  // fades over frames 90-99; drawn at nothing up to the end
        const Point p = TargetEnemy(this);
        if (f >= 30) Rot(p.x, p.y - 40, 0.5 + 0.15 * (f - 30), 0, image[2], BLEND_ADD, 255 - 3 * (f - 30));
        PinkRings(f, p, image[0]);
        // A streak a frame over frames 30-90, record f - 30; only the first fifty ever show.
        Pool streaks(this, 0, 61, 6);
        if (In(f, 30, 90)) RiseStreak(streaks.Rec(f - 30), p.x, p.y);
        Pool shown(this, 0, 50, 6);
        if (f >= 30) DrawRiseStreaks(shown, image[1], 10);
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 345: flames pulsing over the upper middle of the screen, a last flare and a white-out.
class CSpell345 : public CSpell {
public:
    explicit CSpell345(CBattle* b) {
        Setup(b, "炎の加護", WardParams(SCOPE_SELF, 999999, 15, 5000));
        LoadAll(this, {"img/Spell_Spell340_Graph0.png", "img/Spell_Spell21_Graph0.png"},
                {SOUND_FIRE_01, SOUND_FIRE_08, "wav/01.wav", "wav/eco00.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        Pulse(this, f, {320, 80}, {320, 60}, {320, 120}, image[1]);
        if (f >= 90) Rot(320, 60, 1 + 0.08 * (f - 90), 0, image[0], BLEND_ADD, 255 - 7 * (f - 90));
        if (f >= 100) WhiteFlash(this, 8 * (f - 100), 1);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {0});
        Cue(this, f, 90, {1, 2, 3});
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 346: glyphs appear across the lower half of the screen, then burst at (320, 260) under
// two flattened spinning quads and a flash.
class CSpell346 : public CSpell {
public:
    explicit CSpell346(CBattle* b) {
        Setup(b, "大地崩し",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .defenceCoef = 50,
               .power = 100, .multiplier = 300, .accuracy = 300, .element = ELEMENT_NATURE, .gaugeAfter = 1000});
        LoadAll(this,
                {"img/Spell_Spell346_Graph0.png", "img/Spell_Spell346_Graph1.png", "img/Spell_Spell346_Graph2.png",
                 "img/Spell_Spell26_Graph1.png", "img/Spell_Spell130_Graph1.png"},
                {"wav/warp02.wav", "wav/crash20_c.wav", "wav/バン.wav", "wav/gun13_a.wav", "wav/bosu11_a.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        if (f >= 100) {
            const int t = f - 100;
            Rot(320, 260, 3 * t + 6, -90 * DEG, image[2], BLEND_ADD, 255);
            Rot(320, 260, t + 1, 0, image[3], BLEND_ADD, 255);
            Rot(320, 260, 2 * t + 1, 0, image[3], BLEND_ADD, 255);
            const float u = static_cast<float>(t);
            Quad(image[4], 120, 120, 0.1f * u, 1 + 0.05f * u, 0.25f + 0.015f * u, 320, 260, BLEND_ADD, 8 * f - 700);
            Quad(image[4], 120, 120, -0.1f * u, 1.5f + 0.075f * u, 0.4f + 0.02f * u, 320, 260, BLEND_ADD,
                 8 * f - 700);
        }
        // Glyphs (age, x, y, angle in degrees, size, image slot), one on each even frame 30-90.
        Pool glyphs(this, 0, 100, 6);
        if (In(f, 30, 90) && f % 2 == 0) {
            if (int* r = glyphs.Spawn()) {
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(120) + 200;
                r[3] = 180 * RandomUpTo(1);
                r[4] = RandomUpTo(120) + 30;
                r[5] = RandomUpTo(1);
            }
        }
        for (int i = 0; i < glyphs.count; ++i) {
            int* r = glyphs.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], r[4] / 100.0, r[3] * DEG, image[r[5]], BLEND_ADD, 5 * a);
            if (a >= 20) Rot(r[1], r[2], r[4] * a / 2000.0, -90 * DEG, image[2], BLEND_ADD, 5 * a);
            ++r[0];
        }
        if (f >= 100) WhiteFlash(this, 100 - 10 * (f - 100), 1);
        if (f >= 110) WhiteFlash(this, 12 * (f - 110), 1);
        Cue(this, f, 30, {0});
        for (int g = 30; g <= 90; g += 5) Cue(this, f, g, {1, 4});
        Cue(this, f, 100, {2, 3});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 347: pulsing layers, a great ring closing in and three rings widening at the screen
// centre; every enemy is hardened.
class CSpell347 : public CSpell {
public:
    explicit CSpell347(CBattle* b) {
        Setup(b, "金剛陣", WardParams(SCOPE_ALL, 999999, 100, 1000));
        LoadAll(this,
                {"img/Spell_Spell347_Graph0.png", "img/Spell_Spell21_Graph4.png", "img/Spell_Spell12_Graph3.png",
                 "img/Spell_Spell81_Graph3.png"},
                {SOUND_DARK_02, SOUND_POWER_000, "wav/power07.wav", SOUND_MIND_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        const Point c = SCREEN_CENTRE;
        Pulse(this, f, c, c, c, image[3]);
        // The closing ring passes scale 0 at frame 80 and goes on mirrored, by then unlit.
        if (f >= 30) Rot(c.x, c.y, 5 - 0.1 * (f - 30), 90 * DEG, image[1], BLEND_ADD, 435 - 6 * f);
        for (int g : {50, 65, 80})
            if (f >= g) Rot(c.x, c.y, 0.5 + 0.1 * (f - g), 0.1 * f, image[2], BLEND_ADD, 8 * (f - g));
        if (f >= 80) WhiteFlash(this, 8 * (f - 80), 1);
        Cue(this, f, 30, {0, 1, 3});
        for (int g : {50, 65, 80}) Cue(this, f, g, {2});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 348: counter-turning layers at the screen centre, a dark core and dark motes thrown out
// of it; the whole front row is slowed.
class CSpell348 : public CSpell {
public:
    explicit CSpell348(CBattle* b) {
        Setup(b, "虚空渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 300, .hasStatusStage = 1, .element = ELEMENT_ARCANE,
               .gaugeAfter = 2000, .buff = Buffs{.agility = -50}});
        LoadAll(this, {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell83_Graph3.png", "img/Spell_Spell3_Graph4.png"},
                {SOUND_DARK_02, "wav/noise15.wav", "wav/power26.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point c = SCREEN_CENTRE;
        if (f >= 30) {
            const int t = f - 30;
            const bool fading = f >= 90;
            const int rim = fading ? 550 - 5 * f : 100;
            Rot(c.x, c.y, 0.8 + 0.01 * t, 0.1 * f, image[1], BLEND_ADD, rim);
            Rot(c.x, c.y, 1 + 0.04 * t, -0.1 * f, image[1], BLEND_ADD, rim);
            const int core = fading ? 255 - 12 * (f - 90) : 10 * t;
            Rot(c.x, c.y, 1 + 0.02 * t, 0.1 * f, image[0], fading ? BLEND_ADD : BLEND_ALPHA, core);
            Rot(c.x, c.y, 1 + 0.04 * t, -0.1 * f, image[0], BLEND_ADD, core);
            Rot(c.x, c.y, 0.1 + 0.025 * t, 0, image[2], BLEND_INVERT, fading ? 1100 - 10 * f : 200);
        }
        // Motes (age, x, y, vx, vy, growth, fade) from work[100], two a frame over frames 30-90.
        Pool motes(this, 100, 300, 7);
        if (In(f, 30, 90))
            for (int k = 0; k < 2; ++k) SparkBurst(motes, motes.FirstFree(), 1, c.x, c.y, {30, 5, 2, 20, 15});
        DrawSparks(motes, image[2], 0, 500, 100.0, 0.15, BLEND_INVERT);
        Cue(this, f, 30, {0, 1});
        for (int g = 30; g <= 90; g += 5) Cue(this, f, g, {2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 349: thorns dropping in from the top and bottom edges by turns, each with a burst at the
// point it strikes.
class CSpell349 : public CSpell {
public:
    explicit CSpell349(CBattle* b) {
        Setup(b, "棘の雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 125, .spiritCoef = 50,
               .power = 100, .multiplier = 175, .accuracy = 300, .element = ELEMENT_NATURE, .gaugeAfter = 1000});
        LoadAll(this,
                {"img/Spell_Spell141_Graph0.png", "img/Spell_Spell6_Graph2.png", "img/Spell_Spell141_Graph2.png"},
                {"wav/eco00.wav", "wav/fm001.wav", "wav/fm000.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        // Thorns (age, x, y, angle in degrees, impact x, impact y): an even record comes
        // from the top edge, an odd one from the bottom.
        Pool thorns(this, 0, 100, 6);
        const bool throws = In(f, 30, 100) && f % 2 == 0;
        if (throws) {
            const int j = thorns.FirstFree();
            if (int* r = thorns.SpawnAt(j)) {
                const bool top = j % 2 == 0;
                r[1] = RandomUpTo(640);
                r[2] = top ? 0 : 480;
                r[3] = RandomUpTo(66) - 33;
                r[4] = r[1] + 40 - RandomUpTo(80);
                r[5] = (top ? 40 : 400) - RandomUpTo(80);
            }
        }
        for (int i = 0; i < thorns.count; ++i) {
            int* r = thorns.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], a <= 10 ? 0.3 * a : 3, r[3] * DEG, image[0], BLEND_ADD, 2600 - 20 * f);
            if (a <= 15) Spark(image[1], image[2], r[4], r[5], a);
            ++r[0];
        }
        if (throws)
            for (int k = 0; k <= 2; ++k) Play(this, k);
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 350: a shadow above the screen, then a burst at (320, 260) and nine flattened rings
// spinning out over it.
class CSpell350 : public CSpell {
public:
    explicit CSpell350(CBattle* b) {
        Setup(b, "天蓋崩落",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 80, .spiritCoef = 50,
               .power = 100, .multiplier = 300, .accuracy = 99999999, .element = ELEMENT_NATURE,
               .gaugeAfter = 1000});
        LoadAll(this,
                {"img/Spell_Spell33_Graph3.png", "img/Spell_Spell44_Graph1.png", "img/Spell_Spell346_Graph2.png",
                 "img/Spell_Spell26_Graph1.png"},
                {"wav/swing04.wav", "wav/eco00.wav", "wav/warp02.wav", "wav/warp01.wav", "wav/バン.wav",
                 SOUND_SLASH_003, SOUND_SONIC_005});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        if (In(f, 30, 49)) Rot(320, -160, 6 + 0.3 * (f - 30), 0, image[1], BLEND_ADD, 128);
        if (f >= 50) {
            const int u = f - 50;
            Rot(320, 260, 15 - 0.3 * u, -90 * DEG, image[2], BLEND_ADD, 255 - 5 * u);
            Rot(320, 260, 3 + 3 * u, 0, image[3], BLEND_ADD, 255 - 5 * u);
            Rot(320, 260, 10 + 0.3 * u, 0, image[3], BLEND_ADD, 255 - 5 * u);
        }
        // Rings (age, y, size), one on each even frame 50-66 into the next record.
        static const struct {
            int y, size;
        } kRing[9] = {{260, 14}, {250, 12}, {220, 20}, {200, 16}, {180, 18}, {150, 20}, {140, 16}, {132, 14}, {160, 12}};
        Pool rings(this, 0, 20, 4);
        if (In(f, 50, 66) && f % 2 == 0) {
            const int k = (f - 50) / 2;
            if (int* r = rings.SpawnAt(k)) {
                r[1] = kRing[k].y;
                r[2] = kRing[k].size;
            }
        }
        for (int i = 0; i < rings.count; ++i) {
            int* r = rings.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const float grown = static_cast<float>(3 * a + r[2]);
            Quad(image[0], 100, 100, -0.3f * static_cast<float>(a), grown / 10, grown / 30, 320,
                 static_cast<float>(r[1]), BLEND_ADD, 255 - 12 * a);
            ++r[0];
        }
        if (f >= 50) WhiteFlash(this, 528 - 8 * f, 1);
        Cue(this, f, 30, {0, 6});
        Cue(this, f, 50, {1, 2, 3, 4, 5});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 351: the thorn burst on the target member's panel (whoever stands there), which paralyses.
class CSpell351 : public CSpell {
public:
    explicit CSpell351(CBattle* b) {
        Setup(b, "痺れ蔦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 150, .spiritCoef = 50,
               .power = 100, .multiplier = 120, .accuracy = 99999, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 5000, .ailment = Ailments{.paralysis = 50}});
        LoadThornBurst(this);
    }
    int Animate(int f) override { return ThornBurst(this, f); }
};

// ---------------------------------------------------------------------------
// 352: the ward over the enemies; as it ends, every other enemy is ready to act at once.
class CSpell352 : public CSpell {
public:
    explicit CSpell352(CBattle* b) {
        Setup(b, "鬨の声", WardParams(SCOPE_ALL, 999999, 25, 1000));
        LoadAll(this, {"img/Spell_Spell47_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                {SOUND_POWER_001, "wav/power37.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        Ward(this, f);
        Cue(this, f, 30, {0});
        for (int g = 30; g <= 80; g += 10) Cue(this, f, g, {1});
        if (f == 100) ReadyTheOthers();
        return Done(f, 100);
    }

private:
    // The caster's own gauge is left to the battle, which sets it when the action ends.
    void ReadyTheOthers() {
        for (int k = 0; k < ENEMY_SLOTS; ++k)
            if (k != battle->actingSlot && EnemyFilled(this, k)) battle->enemyGauge[k] = GAUGE_READY;
    }
};

}  // namespace

void RegisterEnemyActions344to352(SpellRegistry& r) {
    REGISTER_SPELL(r, 344);
    REGISTER_SPELL(r, 345);
    REGISTER_SPELL(r, 346);
    REGISTER_SPELL(r, 347);
    REGISTER_SPELL(r, 348);
    REGISTER_SPELL(r, 349);
    REGISTER_SPELL(r, 350);
    REGISTER_SPELL(r, 351);
    REGISTER_SPELL(r, 352);
}
