// Enemy actions 301-322: drifting motes, slashes, a falling blast, rising rocks, a hex, a
// guard, rainbow bolts; a war cry of bursting stars that clears the allies' lowered stats,
// a ring of fire, a storm of petals, a rainbow barrage, a spiral of shots, an icy veil and
// a pair of sweeping discs; a healing rain, a ring stack, orbiting orbs, needle bursts, a
// blast with rays, the golem's change into its true form and two sweeping waves. Id 323
// has no action.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// Sparks of the slashes and blasts: dx, dy = R(24) - 12, growth R(2), fade R(20) + 15.
constexpr SparkRoll kSlashSparks = {12, 2, 0, 20, 15};

// A glow dropping to its point by frame 70, then two flares opening there: the drop at
// y = 3f + top before frame 70 and top + 210 from frame 70, drawn `times` times.
void DropThenFlare(int f, int x, int top, int drop, int times, int flare) {
    const int y = top + 210;
    if (In(f, 30, 89))
        for (int k = 0; k < times; ++k) Rot(x, f < 70 ? 3 * f + top : y, 1.0, 0, drop, BLEND_ADD, 8 * f - 240);
    if (In(f, 70, 90)) Rot(x, y, f - 69.0, 0, flare, BLEND_ADD, 1655 - 20 * f);
    if (In(f, 75, 95)) Rot(x, y, f - 74.0, 0, flare, BLEND_ADD, 1755 - 20 * f);
}

// The rainbow tints of the barrages, by colour index 0-6.
constexpr int kRainbow[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
void Rainbow(int c) {
    const int k = In(c, 0, 6) ? c : 0;
    SetDrawTint(kRainbow[k][0], kRainbow[k][1], kRainbow[k][2]);
}

// Every lowered stat (attack to evasion) of the enemies in slots first..last becomes 0;
// raised stats and the element entries stay as they are.
void LiftEnemyDebuffs(CSpell* s, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (EnemyFilled(s, k)) LiftDebuffs(s->battle->enemyBuff[k]);
}

}  // namespace

// ---------------------------------------------------------------------------
// 301: motes of light drifting and turning all over the screen.
class CSpell301 : public CSpell {
public:
    explicit CSpell301(CBattle* b) {
        Setup(b, "星霧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 85, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 99999, .element = ELEMENT_ARCANE,
               .gaugeAfter = 4000});
        LoadAll(this, {"img/Spell_Spell301_Graph0.png", "img/Spell_Spell81_Graph3.png"},
                {"wav/warp00.wav", "wav/power05.wav", "wav/warp01.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        Pool motes(this, 0, 100, 8);  // (age, x, y, angle, speed, spin, growth, size)
        if (In(f, 30, 79)) {
            for (int i : {f - 30, f + 20}) {
                int* r = motes.SpawnAt(i);
                if (!r) continue;
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(400);
                r[3] = RandomUpTo(360);
                r[4] = RandomUpTo(10) + 10;
                r[5] = NegateOnCoin(RandomUpTo(2) + 1);
                r[6] = RandomUpTo(10) - 6;
                r[7] = RandomUpTo(60) + 30;
            }
        }
        for (int i = 0; i < motes.count; ++i) {
            int* r = motes.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const int v = a <= 20 ? 12 * a : 240 - 12 * (a - 20);
            Rot(r[1], r[2], r[7] / 50.0, r[3] * DEG, image[1], BLEND_ADD, v);
            Rot(r[1], r[2], r[7] / 50.0, r[3] * DEG, image[1], BLEND_ADD, v);
            Rot(r[1], r[2], r[7] / 100.0, r[3] * DEG, image[0], BLEND_ALPHA, v);
            ++r[0];
            r[1] += StepX(r[3], r[4]);
            r[2] += StepY(r[3], r[4]);
            r[3] += r[5];
            r[7] += r[6];
        }
        Cue(this, f, 30, {0});
        if (In(f, 30, 79)) Cue(this, f, f, {1, 2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 302: a blade dropping through one member and a spray of sparks.
class CSpell302 : public CSpell {
public:
    explicit CSpell302(CBattle* b) {
        Setup(b, "兜割り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 165,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 1000});
        LoadAll(this,
                {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell46_Graph1.png",
                 "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                {SOUND_METALHIT_001, SOUND_SLASH_003});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(76));
        const Point a = TargetPanel(this);
        if (In(f, 30, 70)) {
            const int t = f - 30;
            Rot(a.x, a.y, 2, 90 * DEG, image[1], BLEND_ADD, 200 - 12 * t);
            Rot(a.x, a.y, 0.3 * t + 5, -115 * DEG, image[1], BLEND_ADD, 200 - 12 * t);
            Rot(a.x, 150 * t + 106, t + 1.0, 90 * DEG, image[1], BLEND_ADD, 255);
            TwinSpin(a.x, a.y, t, image[2]);
        }
        Pool sparks(this, 0, 300, 7);
        if (f == 30) SparkBurst(sparks, 0, 60, a.x, 406, kSlashSparks);
        DrawSparks(sparks, image[3], 0);
        if (f >= 30) WhiteFlash(this, 320 - 8 * f, 1);
        Cue(this, f, 30, {0, 1});
        return Done(f, 76);
    }
};

// ---------------------------------------------------------------------------
// 303: a slash running down across each filled front slot.
class CSpell303 : public CSpell {
public:
    explicit CSpell303(CBattle* b) {
        Setup(b, "薙ぎ払い",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell46_Graph1.png",
                 "img/Spell_Spell3_Graph13.png"},
                {SOUND_METALHIT_001, SOUND_SLASH_003, SOUND_MAGIC_14});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(70));
        if (f >= 30) Rot(320, 406, 5 - 0.1 * (f - 30), 0, image[0], BLEND_ADD, 480 - 12 * (f - 30));
        for (int s = 0; s < FRONT_SLOTS; ++s) {
            const int u = f - (32 + 4 * s);
            if (u >= 0 && FrontFilled(this, s))
                Rot(114 * s + 42 + 30 * u, 206 + 30 * u, 5 - 0.1 * u, 45 * DEG, image[1], BLEND_ADD,
                    300 - 20 * u);
        }
        Pool sparks(this, 0, 300, 7);
        for (int s = 0; s < FRONT_SLOTS; ++s)
            if (f == 32 + 4 * s && FrontFilled(this, s))
                SparkBurst(sparks, 60 * s, 60, 114 * s + 242, 406, kSlashSparks);
        DrawSparks(sparks, image[2], 0);
        if (f >= 30) WhiteFlash(this, 320 - 8 * f, 1);
        Cue(this, f, 30, {0});
        Cue(this, f, 32, {1, 2});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 304: a glow falling onto one member and bursting into debris and rays.
class CSpell304 : public CSpell {
public:
    explicit CSpell304(CBattle* b) {
        Setup(b, "落岩破",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3800});
        LoadPicture("img/Spell_Spell304_Graph0.png");
        const int strip = LoadPicture("img/Spell_Spell304_Graph1.png");
        for (int k = 0; k < 6; ++k) CutPicture(strip, 100 * k, 0, 100, 100);
        LoadAll(this, {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell9_Graph5.png"},
                {"wav/warp02.wav", "wav/warp01.wav", SOUND_BOM_001, "wav/crash20_c.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        const Point a = TargetPanel(this);
        if (In(f, 30, 49)) {
            const int y = 24 * (f - 30) - 134;
            Rot(a.x, y, 1.4, 0, image[0], BLEND_ADD, 255);
            Rot(a.x, y, 1.9, 0, image[0], BLEND_ADD, 100);
        }
        Pool debris(this, 0, 30, 7);  // (age, x, y, dx, rise, cell, size)
        if (f == 50) {
            for (int i = 0; i < debris.count; ++i) {
                int* r = debris.Rec(i);
                r[0] = RandomUpTo(7) + 1;
                r[1] = a.x;
                r[2] = 406;
                r[3] = NegateOnCoin(RandomUpTo(16));
                r[4] = RandomUpTo(8) + 4;
                r[5] = RandomUpTo(5) + 2;
                r[6] = RandomUpTo(15) + 5;
            }
        }
        for (int i = 0; i < debris.count; ++i) {
            int* r = debris.Rec(i);
            const int age = r[0];
            if (!In(age, 1, 30)) continue;
            const int cell = In(r[5], 2, 7) ? image[r[5]] : 0;
            Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, cell, BLEND_ADD, 750 - 25 * age);
            ++r[0];
            r[1] += r[3];
            r[2] -= r[4];
            --r[4];
        }
        const int c = f - 50;
        if (In(f, 50, 59)) {
            Rot(a.x, a.y, c + 0.2, 0, image[1], BLEND_ADD, 255 - 15 * c);
            Rot(a.x, a.y, c + 1.2, -2, image[1], BLEND_ADD, 255 - 15 * c);
            Rot(a.x, a.y, 3.5 * c + 0.2, 0, image[8], BLEND_ADD, 255 - 15 * c);
            Rot(a.x, a.y, 3.5 * c + 1.2, -2, image[8], BLEND_ADD, 255 - 15 * c);
        }
        if (f >= 50) {
            Spin(a.x, a.y, image[9], c, f, 8);
            WhiteFlash(this, 100 - 10 * c, 1);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2, 3});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 305: a glow dropping to the screen centre, then nine rocks rising in turn.
class CSpell305 : public CSpell {
public:
    explicit CSpell305(CBattle* b) {
        Setup(b, "岩山隆起",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 300, .accuracy = 999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell305_Graph0.png", "img/Spell_Spell305_Graph1.png",
                 "img/Spell_Spell305_Graph2.png", "img/Spell_Spell3_Graph2.png",
                 "img/Spell_Spell3_Graph3.png", "img/Spell_Spell7_Graph2.png",
                 "img/Spell_Spell0_Graph0.png"},
                {SOUND_MIND_000, SOUND_POWER_000, "wav/バン.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        DropThenFlare(f, 320, 30, image[3], 1, image[6]);
        if (f >= 90) {
            static const struct {
                int picture, x, from, y0, y1;
            } kRocks[9] = {{0, 320, 90, 720, 280},  {1, 400, 93, 720, 320},  {2, 240, 96, 840, 440},
                           {1, 460, 99, 760, 360},  {2, 180, 102, 750, 350}, {1, 520, 105, 800, 400},
                           {2, 120, 108, 750, 370}, {1, 580, 111, 740, 340}, {2, 60, 114, 820, 420}};
            for (const auto& k : kRocks) {
                if (f < k.from) continue;
                const int y = f <= k.from + 4 ? k.y0 - 80 * (f - k.from) : k.y1;
                Rot(k.x, y, 1.0, 0, image[k.picture], BLEND_ALPHA, 1592 - 12 * f);
            }
            const int t = f - 90;
            Rot(320, 240, 0.8 * t + 0.2, 0, image[4], BLEND_ADD, 795 - 6 * f);
            Rot(320, 240, 1.2 * t + 0.2, 0, image[4], BLEND_ADD, 795 - 6 * f);
            Rot(320, 240, 5 - 0.12 * t, 90 * DEG, image[5], BLEND_ADD, 795 - 6 * f);
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 70, {1});
        if (In(f, 90, 114) && (f - 90) % 3 == 0) Cue(this, f, f, {2, 3});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 306: a glow dropping onto one member and a blast; lowers five stats.
class CSpell306 : public CSpell {
public:
    explicit CSpell306(CBattle* b) {
        Setup(b, "封魔の鉄槌",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4000,
               .buff = Buffs{.attack = -100, .defence = -100, .magic = -100, .spirit = -100, .agility = -100}});
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph4.png",
                 "img/Spell_Spell49_Graph0.png", "img/Spell_Spell306_Graph3.png"},
                {SOUND_MIND_000, SOUND_METALHIT_001, "wav/01.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point a = TargetPanel(this);
        DropThenFlare(f, a.x, 196, image[0], 2, image[0]);
        const int t = f - 90;
        if (f >= 90) {
            Rot(a.x, a.y, 5 - 0.1 * t, 90 * DEG, image[1], BLEND_ADD, 200 - 12 * t);
            TwinSpin(a.x, a.y, t, image[2]);
        }
        Pool sparks(this, 0, 300, 7);
        if (f == 90) SparkBurst(sparks, 0, 60, a.x, 406, kSlashSparks);
        DrawSparks(sparks, image[0], 0);
        if (f >= 90) {
            Rot(a.x, a.y, 0.03 * t + 1, 0, image[3], BLEND_ADD, 300 - 10 * t);
            Rot(a.x, a.y, 0.1 * t + 1, 0, image[3], BLEND_ADD, 300 - 20 * t);
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 90, {1, 2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 307: a glow and motes around the caster; raises its defence and spirit.
class CSpell307 : public CSpell {
public:
    explicit CSpell307(CBattle* b) {
        // The battle caps the two buffs at +100.
        Setup(b, "金剛の守り",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.defence = 200, .spirit = 200}});
        LoadAll(this, {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell307_Graph1.png"},
                {SOUND_POWER_001, "wav/warp01_a.wav", "wav/power36.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point p = TargetEnemy(this);
        if (f >= 30) Rot(p.x, p.y, 0.2 * (f - 30) + 1, 0, image[0], BLEND_ADD, 3 * (f - 30));
        Pool motes(this, 0, 300, 7);  // (age, x, y, unused, angle, growth, fade)
        if (In(f, 30, 76) && f % 2 == 0) {
            if (int* r = motes.SpawnAt(f - 30)) {
                r[1] = p.x + RandomUpTo(200) - 100;
                r[2] = p.y + RandomUpTo(200) - 100;
                r[4] = RandomUpTo(359);
                r[5] = RandomUpTo(13) + 2;
                r[6] = RandomUpTo(15) + 15;
            }
        }
        for (int i = 0; i < motes.count; ++i) {
            int* r = motes.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 19)) continue;
            for (int k = 0; k < 2; ++k)
                Rot(r[1], r[2], a * r[5] / 100.0 + 0.15, r[4] * DEG, image[1], BLEND_ADD, 250 - a * r[6]);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        for (int c : {30, 40, 50, 60}) Cue(this, f, c, {1, 2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 308: rainbow bolts and sparks thrown from a spinning light at the top of the screen.
class CSpell308 : public CSpell {
public:
    explicit CSpell308(CBattle* b) {
        Setup(b, "虹の雷雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 130, .accuracy = 999999, .element = ELEMENT_NONE,
               .gaugeAfter = 3200});
        LoadAll(this,
                {"img/Spell_Spell308_Graph0.png", "img/Spell_Spell9_Graph0.png",
                 "img/Spell_Spell308_Graph2.png"},
                {SOUND_LASER_002, SOUND_LASER_000, "wav/00.wav", "wav/01.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        Pool bolts(this, 0, 500, 6);     // (age, x, y, heading in degrees, speed, colour)
        Pool sparks(this, 5000, 500, 6);  // (age, x, y, dx, dy, colour)
        if (f >= 30) {
            SpawnBolt(bolts, 6, 60, -60, 40, f % 7);
            SpawnSpark(sparks, f % 7);
            SpawnBolt(bolts, -6, 120, 60, 32, (f + 3) % 7);
            SpawnSpark(sparks, f % 7);
        }
        static const int kRainbow[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100},
                                           {175, 255, 100}, {100, 255, 255}, {100, 100, 255},
                                           {255, 100, 255}};
        const auto tint = [](int c) {
            const int* t = kRainbow[In(c, 0, 6) ? c : 0];
            SetDrawTint(t[0], t[1], t[2]);
        };
        for (int i = 0; i < bolts.count; ++i) {
            int* r = bolts.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            tint(r[5]);
            Rot(r[1], r[2], 0.15 * a + 0.01, r[3] * DEG, image[0], BLEND_ADD, 255);
            Rot(r[1], r[2], 0.15 * a + 0.01, r[3] * DEG, image[0], BLEND_ADD, 255);
            ++r[0];
            r[1] += StepX(r[3], r[4]);
            r[2] += StepY(r[3], r[4]);
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            if (r[0] < 1) continue;
            tint(r[5]);
            Rot(r[1], r[2], 1.0, 0, image[2], BLEND_ADD, 255);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            ++r[4];
        }
        SetDrawTint(255, 255, 255);
        if (f >= 30) {
            Rot(320, 60, 0.006 * (f - 30) + 0.3, 0.1 * f, image[1], BLEND_ADD, 2 * f - 60);
            Rot(320, 60, 0.01 * (f - 30) + 0.3, -0.1 * f, image[1], BLEND_ADD, 2 * f - 60);
        }
        if (f >= 110) {
            const int w = f - 110;
            Rot(320, 60, 0.4 * w + 0.3, 0.1 * f, image[1], BLEND_ADD, 8 * f - 880);
            Rot(320, 60, 0.6 * w + 0.3, -0.1 * f, image[1], BLEND_ADD, 8 * f - 880);
            WhiteFlash(this, 12 * f - 1320, 1);
        }
        if (In(f, 30, 100) && f % 5 == 0) Cue(this, f, f, {0, 1});
        Cue(this, f, 30, {2});
        Cue(this, f, 110, {3});
        return Done(f, 130);
    }

private:
    // A bolt into the first free record i, on a circle of `radius` about (320, 60) at
    // `turn` x i degrees, heading turn x i + `heading` degrees.
    static void SpawnBolt(Pool& bolts, int turn, int radius, int heading, int speed, int colour) {
        const int i = bolts.FirstFree();
        int* r = bolts.SpawnAt(i);
        if (!r) return;
        r[1] = static_cast<int>(Cosine(turn * i * DEG) * radius + 320);
        r[2] = static_cast<int>(Sine(turn * i * DEG) * radius + 60);
        r[3] = turn * i + heading;
        r[4] = speed;
        r[5] = colour;
    }
    static void SpawnSpark(Pool& sparks, int colour) {
        int* r = sparks.Spawn();
        if (!r) return;
        r[1] = 420 - RandomUpTo(200);
        r[2] = 110 - RandomUpTo(100);
        r[3] = RandomUpTo(12) - 6;
        r[4] = RandomUpTo(10) - 8;
        r[5] = colour;
    }
};

// ---------------------------------------------------------------------------
// 309: stars flying out from the centre and bursting; lifts the allies' lowered stats.
class CSpell309 : public CSpell {
public:
    explicit CSpell309(CBattle* b) {
        Setup(b, "鬨の星",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 33, .defence = 33, .magic = 33, .spirit = 33, .agility = 33}});
        LoadAll(this,
                {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell10_Graph0.png",
                 "img/Spell_Spell54_Graph3.png", "img/Spell_Spell5_Graph1.png"},
                {"wav/01.wav", "wav/00.wav", SOUND_LASER_002, SOUND_LASER_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        Pool stars(this, 0, 30, 5);  // (age, x, y, speed, heading)
        if (f == 30) {
            for (int i = 0; i < stars.count; ++i) {
                int* r = stars.SpawnAt(i);
                r[1] = 320;
                r[2] = 240;
                r[3] = 18;
                r[4] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < stars.count; ++i) {
            int* r = stars.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const int glow = a >= 30 ? 30 * a : 12 * a;
            Rot(r[1], r[2], 0.5, 0, image[0], BLEND_ADD, glow);
            Rot(r[1], r[2], 0.5, 0, image[0], BLEND_ADD, glow);
            if (a >= 30) {
                Rot(r[1], r[2], 0.02 * (a - 30) + 0.3, 0.1 * a, image[1], BLEND_ADD, 6 * a - 180);
                Rot(r[1], r[2], 0.05 * (a - 30) + 0.3, (r[4] - 45) * DEG, image[2], BLEND_ADD,
                    10 * a - 300);
            }
            ++r[0];
            if (a <= 17) {
                Advance(r, r[4], r[3]);
                --r[3];
            }
        }
        if (f >= 50) {
            const int t = f - 50;
            for (double s : {0.05 * t + 0.1, 0.1 * t + 0.1, 0.15 * t + 0.1})
                Rot(320, 240, s, 0.1 * f, image[3], BLEND_ADD, 10 * t);
        }
        if (f >= 70) WhiteFlash(this, 12 * f - 840, 1);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2, 3});
        if (f == 90) LiftEnemyDebuffs(this, 0, 2);  // slots 0-2 only; the status stage follows
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 310: a ring of sparks in the upper screen, streaks and flames from two corners.
class CSpell310 : public CSpell {
public:
    explicit CSpell310(CBattle* b) {
        Setup(b, "紅蓮環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 150, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .element = ELEMENT_HEAT,
               .gaugeAfter = 3200});
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png",
                 "img/Spell_Spell308_Graph0.png"},
                {SOUND_FIRE_05, SOUND_DARK_01, SOUND_FIRE_08, "wav/gun11_r.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        const int m = 3000 - 20 * f;
        Pool sparks(this, 0, 300, 5);      // (age, x, y, heading, speed), records 0-299
        Pool streaks(this, 1500, 300, 5);  // the same, records 300-599
        Pool flames(this, 3600, 100, 6);   // (age, x, y, heading, speed, colour)
        if (f >= 30) {
            SpawnOnRing(sparks, 0, 1, -90, 0);
            SpawnOnRing(sparks, 0, -1, 270, 0);
            SpawnOnRing(streaks, 300, 1, 90, 16);
            SpawnOnRing(streaks, 300, -1, 90, 16);
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            if (In(r[0], 1, 19)) {
                Rot(r[1], r[2], 0.5, 0, image[0], BLEND_ADD, m);
                Rot(r[1], r[2], 0.5, 0, image[0], BLEND_ADD, m);
                Rot(r[1], r[2], 0.5, 0, image[1], BLEND_ALPHA, 12 * r[0]);
                ++r[0];
            }
            if (r[0] >= 20) {
                const double s = 0.02 * (r[0] - 20) + 0.5;
                Rot(r[1], r[2], s, 0, image[0], BLEND_ADD, m);
                Rot(r[1], r[2], s, 0, image[0], BLEND_ADD, m);
                ++r[0];
                r[1] += StepX(r[3], r[4]) / 2;
                r[2] += StepY(r[3], r[4]) / 2;
                ++r[4];
            }
        }
        for (int i = 0; i < streaks.count; ++i) {
            int* r = streaks.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 0.04 * r[0] + 1, 0, image[0], BLEND_ADD, m);
            ++r[0];
            r[1] += StepX(r[3], r[4]) / 2;
            r[2] += StepY(r[3], r[4]) / 2;
        }
        if (f >= 30 && f % 5 == 0) {
            SpawnFlame(flames, 60, 120 - f);
            SpawnFlame(flames, 580, f + 60);
        }
        SetDrawTint(255, 100, 100);
        for (int i = 0; i < flames.count; ++i) {
            int* r = flames.Rec(i);
            if (r[0] < 1) continue;
            for (int k = 0; k < 2; ++k)
                Rot(r[1], r[2], 0.15 * r[0] + 0.01, r[3] * DEG, image[2], BLEND_ADD, 255);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        SetDrawTint(255, 255, 255);
        if (f >= 30)
            for (int x : {60, 60, 580, 580}) Rot(x, 60, 1, 0, image[0], BLEND_ADD, m);
        Cue(this, f, 30, {0});
        if (In(f, 30, 130) && f % 5 == 0) Cue(this, f, f, {1, 2});
        if (f >= 30 && f % 5 == 0) Cue(this, f, f, {3});
        return Done(f, 150);
    }

private:
    // The first free record i (numbered from `number0`) on the circle of radius 150 about
    // (320, 60), at turn x 6 i + 90 degrees, heading turn x 6 i + heading.
    static void SpawnOnRing(Pool& p, int number0, int turn, int heading, int speed) {
        const int free = p.FirstFree();
        int* r = p.SpawnAt(free);
        if (!r) return;
        const int i = number0 + free;
        const int at = 90 + turn * 6 * i;
        r[1] = static_cast<int>(Cosine(at * DEG) * 150 + 320);
        r[2] = static_cast<int>(Sine(at * DEG) * 150 + 60);
        r[3] = turn * 6 * i + heading;
        r[4] = speed;
    }
    static void SpawnFlame(Pool& p, int x, int heading) {
        int* r = p.Spawn();
        if (!r) return;
        r[1] = x;
        r[2] = 60;
        r[3] = heading;
        r[4] = 32;
    }
};

// ---------------------------------------------------------------------------
// 311: a ring of petals at the centre and four swirls of leaves turning out of it.
class CSpell311 : public CSpell {
public:
    explicit CSpell311(CBattle* b) {
        Setup(b, "花嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 999999, .element = ELEMENT_NATURE,
               .gaugeAfter = 5000});
        LoadAll(this,
                {"img/Spell_Spell56_Graph1.png", "img/Spell_Spell56_Graph0.png",
                 "img/Spell_Spell18_Graph0.png", "img/Spell_Spell7_Graph4.png",
                 "img/Spell_Spell8_Graph1.png"},
                {SOUND_POWER_001, "wav/shoot08.wav", SOUND_MAGIC_14, SOUND_SONIC_005});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const int v = 2000 - 20 * f;
        Pool petals(this, 0, 36, 6);  // (age, x, y, heading, speed, kind)
        if (f == 30) {
            for (int i = 0; i < petals.count; ++i) {
                int* r = petals.SpawnAt(i);
                r[1] = static_cast<int>(Cosine(20 * i * DEG) * 60 + 320);
                r[2] = static_cast<int>(Sine(20 * i * DEG) * 60 + 240);
                r[5] = i < 18 ? 0 : 1;
                r[3] = r[5] == 0 ? 20 * i - 90 : 20 * i + 90;
            }
        }
        for (int i = 0; i < petals.count; ++i) {
            int* r = petals.Rec(i);
            if (r[0] < 1) continue;
            if (r[5] == 0)
                Rot(r[1], r[2], 5 - 0.1 * r[0], r[3] * DEG, image[2], BLEND_ADD, v);
            else  // passes scale 0 at age 5 and negative scales after it, as computed
                Rot(r[1], r[2], 0.5 - 0.1 * r[0], (r[3] - 90) * DEG, image[3], BLEND_ADD, v);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        Pool swirl(this, 1000, 200, 6);  // (age, x, y, heading, speed, turn)
        for (int g = 0; g < 4; ++g) {
            if (f != 30 + 10 * g) continue;
            for (int i = 50 * g; i < 50 * g + 50; ++i) {
                int* r = swirl.SpawnAt(i);
                r[1] = 320;
                r[2] = 240;
                r[3] = RandomUpTo(359);
                r[4] = 12;
                r[5] = g % 2;
            }
        }
        SetDrawTint(255, 100, 100);
        for (int i = 0; i < swirl.count; ++i) {
            int* r = swirl.Rec(i);
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 0.03 * r[0] + 0.1, 0.1 * f, image[4], BLEND_ADD, v);
            ++r[0];
            Advance(r, r[3], r[4]);
            r[3] += r[5] == 0 ? 5 : -5;
        }
        SetDrawTint(255, 255, 255);
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 312: seven rainbow orbs firing fans of bullets under a rain of coloured shards.
class CSpell312 : public CSpell {
public:
    explicit CSpell312(CBattle* b) {
        Setup(b, "七彩弾幕",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 150, .power = 100,
               .multiplier = 300, .accuracy = 999999, .element = ELEMENT_SOUL, .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell312_Graph0.png", "img/Spell_Spell0_Graph0.png",
                 "img/Spell_Spell312_Graph2.png", "img/Spell_Spell308_Graph2.png"},
                {SOUND_GUN_002, "wav/warp01.wav", "wav/warp02.wav", "wav/00.wav", "wav/gun11.wav",
                 "wav/warp01_a.wav", "wav/eco00_r.wav", SOUND_LASER_002});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        const int a = 3000 - 20 * f, b = f - 30;
        if (f >= 30) {
            for (int c = 0; c < 7; ++c) {
                Rainbow(c);
                Rot(OrbX(c), OrbY(c), 1.5, 0.1 * f, image[0], BLEND_ADD, a);
            }
            SetDrawTint(255, 255, 255);
            Rot(320, 200, 3 * b + 0.5, 0, image[1], BLEND_ADD, 255 - 25 * b);
        }
        Pool bullets(this, 0, 100, 7);  // (age, x, y, heading, speed, colour, turned)
        if (f == 50) {
            for (int i = 0; i < 63; ++i) {
                int* r = bullets.SpawnAt(i);
                const int c = i / 9;
                r[1] = OrbX(c);
                r[2] = OrbY(c);
                r[3] = (i % 9) * 30 + 150;
                r[4] = 11;
                r[5] = c;
            }
        }
        Pool rain(this, 1000, 1000, 6);  // (age, x, y, heading, speed, colour)
        if (f >= 30 && f % 2 == 0) {
            for (int n = 0; n < 6; ++n) SpawnRain(rain, f + 60 * n, (b / 2) % 7);
            for (int n = 0; n < 6; ++n) SpawnRain(rain, 60 * n - f, (b / 2) % 7);
        }
        for (int i = 0; i < rain.count; ++i) {
            int* r = rain.Rec(i);
            if (!In(r[0], 1, 50)) continue;
            Rainbow(r[5]);
            Rot(r[1], r[2], 0.03 * (f - 50) + 1, r[3] * DEG, image[3], BLEND_ADD, a);
            ++r[0];
            Advance(r, r[3], r[4]);
        }
        SetDrawTint(255, 255, 255);
        for (int i = 0; i < bullets.count; ++i) {
            int* r = bullets.Rec(i);
            if (r[0] < 1) continue;
            Rainbow(r[5]);
            Rot(r[1], r[2], 0.03 * r[0] + 1, r[3] * DEG, image[2], BLEND_ALPHA, a);
            ++r[0];
            Advance(r, r[3], r[4]);
            // Off the left, right or top edge: turns once toward the middle of the bottom.
            if (r[6] == 0 && (r[1] < -20 || r[1] > 660 || r[2] < -20)) {
                r[3] = static_cast<int>(ArcTangent2(480 - r[2], 320 - r[1]) * 180 / 3.14);
                r[6] = 1;
            }
        }
        SetDrawTint(255, 255, 255);
        Cue(this, f, 30, {0, 1, 3, 4, 7});
        Cue(this, f, 50, {2, 6});
        if (In(f, 30, 130) && f % 4 == 2) Cue(this, f, f, {5});
        return Done(f, 150);
    }

private:
    static int OrbX(int c) { return 30 * c + 230; }
    static int OrbY(int c) { return c <= 3 ? 230 - 10 * c : 10 * c + 170; }
    static void SpawnRain(Pool& p, int heading, int colour) {
        int* r = p.Spawn();
        if (!r) return;
        r[1] = 320;
        r[2] = -100;
        r[3] = heading;
        r[4] = 14;
        r[5] = colour;
    }
};

// ---------------------------------------------------------------------------
// 313: orbs spiralling out from one member, firing pairs of shots and sparks.
class CSpell313 : public CSpell {
public:
    explicit CSpell313(CBattle* b) {
        Setup(b, "螺旋魔弾",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4000});
        scripts::LoadOrbitVolleys(this);
    }
    int Animate(int f) override { return scripts::OrbitVolleys(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 314: two cold glows crossing a blue veil and a scatter of growing droplets.
class CSpell314 : public CSpell {
public:
    explicit CSpell314(CBattle* b) {
        Setup(b, "氷霧の帳",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_COLD, .gaugeAfter = 3500, .buff = Buffs{.attack = -30}});
        scripts::LoadIcyVeil(this);
    }
    int Animate(int f) override { return scripts::IcyVeil(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 315: a glow at the centre, orbs sweeping across it and spinning discs; lowers magic.
class CSpell315 : public CSpell {
public:
    explicit CSpell315(CBattle* b) {
        Setup(b, "封魔円舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3500, .buff = Buffs{.magic = -30}});
        scripts::LoadSweepingOrbs(this);
    }
    int Animate(int f) override { return scripts::SweepingOrbs(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 316: a healing rain on one enemy, with pink rings and rising streaks.
class CSpell316 : public CSpell {
public:
    explicit CSpell316(CBattle* b) {
        Setup(b, "癒しの雨",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = -1280, .power = 100,
               .multiplier = 100, .accuracy = 999999, .element = ELEMENT_NONE, .gaugeAfter = 500});
        scripts::LoadHealingRain(this);
    }
    int Animate(int f) override { return scripts::HealingRain(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 317: a stack of turning rings, a star and a fan of rays at the screen centre.
class CSpell317 : public CSpell {
public:
    explicit CSpell317(CBattle* b) {
        Setup(b, "冥光輪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 135, .power = 100,
               .multiplier = 350, .accuracy = 999999, .element = ELEMENT_SOUL, .gaugeAfter = 2000});
        scripts::LoadRingStack(this);
    }
    int Animate(int f) override { return scripts::RingStack(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 318: orbs circling out from the caster, leaving trails that speed away.
class CSpell318 : public CSpell {
public:
    explicit CSpell318(CBattle* b) {
        Setup(b, "魔弾の円舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 160, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        LoadAll(this,
                {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell29_Graph1.png",
                 "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                 "img/Spell_Spell2_Graph0.png", "img/Spell_Spell16_Graph0.png"},
                {"wav/power32.wav", "wav/warp02.wav", SOUND_MAGIC_30});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(210));
        const Point k = CasterEnemy(this);
        const int t = f - 30;
        const int c = t % 10;
        if (f >= 30) {
            Rot(k.x, k.y, 0.5 + 0.2 * c, 0, image[4], BLEND_ADD, 200 - 20 * c);
            Rot(k.x, k.y, 0.1 + 0.1 * c, 0, image[5], BLEND_ADD, 200 - 20 * c);
        }
        Pool orbs(this, 0, 100, 6);      // (age, x, y, heading in degrees, speed, picture)
        Pool trails(this, 1000, 1000, 6);  // the same fields
        if (f >= 30 && c == 0) {
            const int heading[4] = {-t, 90 + t, 180 - t, 270 + t};
            for (int i = 0; i < 4; ++i) {
                if (int* r = orbs.SpawnAt(4 * (t / 10) + i)) {
                    r[1] = k.x;
                    r[2] = k.y;
                    r[3] = heading[i];
                    r[4] = 14;
                    r[5] = i % 2;
                }
            }
        }
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            if (!In(r[0], 1, 50)) continue;
            Rot(r[1], r[2], 2.0, 0, image[In(r[5], 0, 1) ? r[5] : 0], BLEND_ADD, 255);
            ++r[0];
            r[1] += StepX(r[3], 14);
            r[2] += StepY(r[3], 14);
            if (int* tr = trails.Spawn()) {
                tr[1] = r[1];
                tr[2] = r[2];
                tr[3] = r[3] - 90;
                tr[4] = 1;
                tr[5] = r[5] + 2;
            }
        }
        for (int i = 0; i < trails.count; ++i) {
            int* r = trails.Rec(i);
            if (!In(r[0], 1, 40)) continue;
            Rot(r[1], r[2], 0.32, 0, image[In(r[5], 2, 3) ? r[5] : 2], BLEND_ADD, 255);
            ++r[0];
            r[1] += StepX(r[3], r[4]);
            r[2] += StepY(r[3], r[4]);
            ++r[4];
            if (r[1] < -10 || r[1] > 650 || r[2] < -10 || r[2] > 490) r[0] = 0;  // free again
        }
        if (f >= 30 && c == 0) Cue(this, f, f, {0, 1});
        return Done(f, 210);
    }
};

// ---------------------------------------------------------------------------
// 319: bursts of needles from the caster, each faster and larger than the last.
class CSpell319 : public CSpell {
public:
    explicit CSpell319(CBattle* b) {
        Setup(b, "千針",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4000});
        LoadAll(this, {"img/Spell_Spell68_Graph1.png", "img/Spell_Spell2_Graph0.png"},
                {"wav/cursor25.wav", "wav/chari15_a.wav", "wav/chari15_b.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(160));
        const Point k = CasterEnemy(this);
        const int t = f - 30;
        Pool needles(this, 0, 1500, 6);  // (age, x, y, heading in degrees, speed, size)
        const bool burst = In(f, 30, 158) && t % 4 == 0;
        if (burst) {
            work[9999] = RandomUpTo(359);
            for (int i = 0; i < 20; ++i) {
                if (int* r = needles.SpawnAt(20 * (t / 4) + i)) {
                    r[1] = k.x;
                    r[2] = k.y;
                    r[3] = 18 * i + work[9999];
                    r[4] = 20 + t / 4;
                    r[5] = 10 + t / 2;
                }
            }
        }
        for (int i = 0; i < needles.count; ++i) {
            int* r = needles.Rec(i);
            if (!In(r[0], 1, 30)) continue;
            Rot(r[1], r[2], r[5] / 10.0, r[3] * DEG, image[0], BLEND_ADD, 255);
            ++r[0];
            r[1] += StepX(r[3], r[4]);
            r[2] += StepY(r[3], r[4]);
        }
        if (burst) Cue(this, f, f, {0, 1, 2});
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 320: a closing glow on one member and a blast of rays and sparks.
class CSpell320 : public CSpell {
public:
    explicit CSpell320(CBattle* b) {
        Setup(b, "魔光撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 150,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png",
                 "img/Spell_Spell133_Graph2.png", "img/Spell_Spell3_Graph13.png",
                 "img/Spell_Spell46_Graph2.png"},
                {SOUND_MAGIC_14, SOUND_SLASH_003, SOUND_HIT_003});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(76));
        const Point p = TargetPanel(this);
        if (In(f, 30, 37)) {
            const int t = f - 30;
            Rot(p.x, p.y, 5.2 - 0.6 * t, 0.04 * f, image[1], BLEND_NONE, 100 + 20 * t);
            Rot(p.x, p.y, 4.2 - 0.6 * t, -0.04 * f, image[1], BLEND_NONE, 100 + 20 * t);
        }
        const int c = f - 38;
        if (f >= 38) {
            Rot(p.x, p.y, 0.4 + 0.08 * c, 0.06 * c, image[0], BLEND_ADD, 600 - 20 * c);
            Rot(p.x, p.y, 0.3 + 0.1 * c, -0.06 * c, image[0], BLEND_ADD, 600 - 25 * c);
            RayFan(p.x, p.y, image[2], scripts::kStarFan, 600, c, f);
        }
        Pool sparks(this, 100, 300, 7);
        if (f == 38) SparkBurst(sparks, 0, 60, p.x, p.y, {12, 3, 0, 20, 15});
        DrawSparks(sparks, image[3], 0);
        if (f >= 38) {
            for (int pic : {image[4], image[1]}) {
                Rot(p.x, p.y, 0.2 + 0.3 * c, 0, pic, BLEND_ADD, 559 - 8 * f);
                Rot(p.x, p.y, 0.2 + 0.5 * c, 0, pic, BLEND_ADD, 559 - 8 * f);
                Rot(p.x, p.y, 0.2 + 0.8 * c, 3.14, pic, BLEND_ADD, 559 - 8 * f);
            }
            WhiteFlash(this, 424 - 8 * f, 1);
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 38, {1, 2});
        return Done(f, 76);
    }
};

// ---------------------------------------------------------------------------
// 321: the golem's true form. A white bar opens over the whole screen; behind it the
// enemy in slot 0 (the caster, in every group that holds it) is deleted and a 109 takes
// its slot on frame 100, while the old form's black silhouette takes its colours and rises
// off the screen. The caster object is gone from frame 100 on: nothing here keeps it, and
// the battle reads slot 0 afresh for its banner, its field and the stages that follow.
class CSpell321 : public CSpell {
public:
    explicit CSpell321(CBattle* b) {
        Setup(b, "真なる覚醒",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE,
               .buff = Buffs{.attack = 50, .defence = 50, .magic = 50, .spirit = 50}});
        LoadAll(this, {"img/Spell_Spell321_Graph0.png", "img/Spell_Spell29_Graph1.png"},
                {SOUND_POWER_001, SOUND_MAGIC_14, SOUND_POWER_000, "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(kEnd));
        if (In(f, 30, kEnd - 1)) {
            // A 4-pixel line widening 40 pixels a side per frame, from frame 38 also growing
            // 10 pixels up and down: the whole screen from frame 68, clearing from frame 160.
            const int t = f - 30, grow = f >= 38 ? 10 * (f - 38) : 0;
            Blend(BLEND_ADD, f < 160 ? 10 * t : 255 - 6 * (f - 160));
            DrawRect(320 - 40 * t, 178 - grow, 320 + 40 * t, 182 + grow, PackColor(255, 255, 255), 1);
        }
        if (In(f, 70, 99)) Silhouette(0, 8 * (f - 70), kRise.y);  // black, fading in
        if (In(f, 100, 129)) Silhouette(8 * (f - 100), 255, kRise.y);  // taking its colours
        if (In(f, 130, 159)) Silhouette(255, 255, kRise.y - 10 * (f - 130));  // rising away
        if (f == 100) ChangeForm();
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 70, {2, 3});
        return Done(f, kEnd);
    }

private:
    static constexpr int kEnd = 200;
    static constexpr Point kRise = {335, 95};  // where the silhouette stands and the 109 appears

    // The old form's picture under the grey tint c and the alpha, at height y.
    void Silhouette(int c, int alpha, int y) const {
        SetDrawTint(c, c, c);
        Rot(kRise.x, y, 1.0, 0, image[0], BLEND_ALPHA, alpha);
        SetDrawTint(255, 255, 255);
    }
    // Whatever stands in slot 0 leaves without EXP, SkillPts or a drop; the 109 built in
    // its place keeps the slot's gauge, ailments and buffs.
    void ChangeForm() {
        if (!battle) return;
        battle->DeleteEnemy(0);
        battle->CreateEnemy(109, 0);
        battle->enemyPos[0] = {kRise.x, kRise.y};
    }
};

// ---------------------------------------------------------------------------
// 322: two turning lights sweeping the front row in two waves.
class CSpell322 : public CSpell {
public:
    explicit CSpell322(CBattle* b) {
        Setup(b, "双光薙ぎ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999, .element = ELEMENT_NONE,
               .gaugeAfter = 4000});
        LoadAll(this,
                {"img/Spell_Spell52_Graph5.png", "img/Spell_Spell54_Graph3.png",
                 "img/Spell_Spell18_Graph1.png", "img/Spell_Spell46_Graph0.png",
                 "img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                {SOUND_LASER_000, "wav/warp02.wav", "wav/gun11.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const int t = f - 30, h = f - 50;
        Pool sparks(this, 0, 480, 7);
        if (f >= 30) {
            work[9999] += t / 2;  // the light's turn, in degrees
            const int p = f < 45 ? 20 * t : 250 - 12 * (f - 45);
            Rot(280, 180, 1.0, -(work[9999] - 90) * DEG, image[0], BLEND_ADD, p);
            Rot(280, 180, 1.0, -(work[9999] - 90) * DEG, image[0], BLEND_ADD, p);
            Rot(280, 180, 0.4 + 0.05 * t, 0.06 * t, image[2], BLEND_ADD, 600 - 20 * t);
            Rot(280, 180, 0.3 + 0.07 * t, -0.06 * t, image[2], BLEND_ADD, 600 - 25 * t);
        }
        static const int kFirstOrder[4] = {0, 1, 2, 3}, kFirstStart[4] = {55, 57, 58, 59},
                         kFirstRecords[4] = {0, 60, 120, 180};
        SlotWave(this, f, sparks, kFirstOrder, kFirstStart, kFirstRecords, image[2]);
        if (f >= 50) {
            work[9998] += h / 2;
            Rot(360, 180, 1.0, (work[9998] - 90) * DEG, image[1], BLEND_ADD,
                f < 65 ? 20 * h : 250 - 12 * (f - 65));
            Rot(360, 180, 0.4 + 0.05 * h, 0.06 * h, image[3], BLEND_ADD, 600 - 20 * h);
            Rot(360, 180, 0.3 + 0.07 * h, -0.06 * h, image[3], BLEND_ADD, 600 - 25 * h);
        }
        static const int kSecondOrder[4] = {3, 2, 1, 0}, kSecondStart[4] = {65, 67, 69, 71},
                         kSecondRecords[4] = {240, 300, 360, 420};
        SlotWave(this, f, sparks, kSecondOrder, kSecondStart, kSecondRecords, image[3]);
        Pool firstSparks(this, 0, 240, 7);
        Pool secondSparks(this, 7 * 240, 240, 7);
        DrawSparks(firstSparks, image[4], 34);
        DrawSparks(secondSparks, image[5], 34);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2, 0});
        return Done(f, 100);
    }
};

// 323 has no action: the factory builds nothing for it.
void RegisterEnemyActions301to322(SpellRegistry& r) {
    REGISTER_SPELL(r, 301);
    REGISTER_SPELL(r, 302);
    REGISTER_SPELL(r, 303);
    REGISTER_SPELL(r, 304);
    REGISTER_SPELL(r, 305);
    REGISTER_SPELL(r, 306);
    REGISTER_SPELL(r, 307);
    REGISTER_SPELL(r, 308);
    REGISTER_SPELL(r, 309);
    REGISTER_SPELL(r, 310);
    REGISTER_SPELL(r, 311);
    REGISTER_SPELL(r, 312);
    REGISTER_SPELL(r, 313);
    REGISTER_SPELL(r, 314);
    REGISTER_SPELL(r, 315);
    REGISTER_SPELL(r, 316);
    REGISTER_SPELL(r, 317);
    REGISTER_SPELL(r, 318);
    REGISTER_SPELL(r, 319);
    REGISTER_SPELL(r, 320);
    REGISTER_SPELL(r, 321);
    REGISTER_SPELL(r, 322);
}
