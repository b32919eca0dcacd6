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
        scripts::LoadRockfall(this);
    }
    int Animate(int f) override { return scripts::Rockfall(this, f, TargetPanel(this)); }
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
        scripts::LoadRisingRocks(this);
    }
    int Animate(int f) override { return scripts::RisingRocks(this, f, SCREEN_CENTRE); }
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
        scripts::LoadSealingHammer(this);
    }
    int Animate(int f) override { return scripts::SealingHammer(this, f, TargetPanel(this)); }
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
        scripts::LoadDiamondGuard(this);
    }
    int Animate(int f) override { return scripts::DiamondGuard(this, f, TargetEnemy(this)); }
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
        scripts::LoadRainbowBolts(this);
    }
    int Animate(int f) override { return scripts::RainbowBolts(this, f, SCREEN_CENTRE); }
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
        scripts::LoadStarBurst(this);
    }
    int Animate(int f) override {
        const int done = scripts::StarBurst(this, f, SCREEN_CENTRE);
        if (done) LiftEnemyDebuffs(this, 0, 2);  // slots 0-2 only; the status stage follows
        return done;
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
        scripts::LoadFlameRing(this);
    }
    int Animate(int f) override { return scripts::FlameRing(this, f, SCREEN_CENTRE); }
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
        scripts::LoadPetalStorm(this);
    }
    int Animate(int f) override { return scripts::PetalStorm(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 312: seven rainbow orbs firing fans of bullets under a rain of coloured shards.
class CSpell312 : public CSpell {
public:
    explicit CSpell312(CBattle* b) {
        Setup(b, "七彩弾幕",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 150, .power = 100,
               .multiplier = 300, .accuracy = 999999, .element = ELEMENT_SOUL, .gaugeAfter = 2000});
        scripts::LoadRainbowBarrage(this);
    }
    int Animate(int f) override { return scripts::RainbowBarrage(this, f, SCREEN_CENTRE); }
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
