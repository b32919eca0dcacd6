// Bolvi's spells 241-245: the thrown rock, the sandstorm's dark vortex, the reset that cures
// a member and wipes its buffs, the heavy stance and the great boulder drop. 241 and 245
// end alike: a boulder rises over the target, falls onto it and bursts.
#include "platform/asset_names.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// The boulder that rises over the target and falls onto it on frame `fall`, and the burst,
// rays, sparks, crater, debris and flash of its impact. The pictures are image[] indices;
// the sparks (7 ints), the debris (7 ints) and the boulder (y, vertical speed) live at the
// given work indices.
struct Boulder {
    int fall;
    int burst, ray, spark, crater1, crater2, boulder, firstDebris;
    int sparksAt, debrisAt, boulderAt;
};

const Ray kImpactRays[8] = {{20, 120, 0.02},  {25, 300, -0.02}, {22, 180, 0.024}, {30, 40, -0.028},
                            {20, 190, -0.03}, {25, 260, -0.02}, {22, 90, 0.024},  {30, 320, 0.02}};

// Frames fall - 50 to fall - 1: set 80 pixels above the target, it climbs, slows (its speed
// grows by 1 on even frames), stops 180 above and drops onto the target.
void BoulderRise(CSpell* s, int f, const Boulder& k) {
    const int d = f - (k.fall - 50);
    if (!In(d, 0, 49)) return;
    const Point t = TargetEnemy(s);
    int* b = s->work + k.boulderAt;  // y, vertical speed
    if (d == 0) {
        b[0] = t.y - 80;
        b[1] = -10;
    }
    Rot(t.x, b[0], 2 - 0.02 * d, 0.15 * f, s->image[k.boulder], BLEND_ADD, 20 * d);
    b[0] += b[1];
    if (f % 2 == 0) ++b[1];
}

// From frame `fall` on: the impact on the target.
void BoulderImpact(CSpell* s, int f, const Boulder& k) {
    const Point t = TargetEnemy(s);
    const int e = f - k.fall;
    const int* img = s->image;
    if (e >= 0) {
        Rot(t.x, t.y, 0.4 + 0.08 * e, 0.06 * (f - 80), img[k.burst], BLEND_ADD, 600 - 20 * e);
        Rot(t.x, t.y, 0.3 + 0.1 * e, 0.06 * (80 - f), img[k.burst], BLEND_ADD, 600 - 25 * e);
        RayFan(t.x, t.y, img[k.ray], kImpactRays, 600, e, f);
    }
    Pool sparks(s, k.sparksAt, 60, 7);  // (age, x, y, dx, dy, growth, fade)
    if (e == 0) SparkBurst(sparks, 0, 60, t.x, t.y, {12, 3, 0, 20, 15});
    DrawSparks(sparks, img[k.spark], 0);
    if (e >= 0) {
        for (int picture : {k.crater1, k.crater2}) {
            Rot(t.x, t.y, 0.2 + 0.3 * e, 0, img[picture], BLEND_ADD, 255 - 8 * e);
            Rot(t.x, t.y, 0.2 + 0.5 * e, 0, img[picture], BLEND_ADD, 255 - 8 * e);
            Rot(t.x, t.y, 0.2 + 0.8 * e, 3.14, img[picture], BLEND_ADD, 255 - 8 * e);
        }
    }
    Pool debris(s, k.debrisAt, 30, 7);  // (age, x, y, step x, rise, picture, size in tenths)
    if (e == 0) {
        for (int i = 0; i < debris.count; ++i) {
            int* r = debris.SpawnAt(i);
            r[0] = RandomUpTo(7) + 1;
            r[1] = t.x;
            r[2] = t.y;
            r[3] = NegateOnCoin(RandomUpTo(16));
            r[4] = RandomUpTo(16) + 4;
            r[5] = k.firstDebris + RandomUpTo(5);
            r[6] = RandomUpTo(15) + 5;
        }
    }
    for (int i = 0; i < debris.count; ++i) {
        int* r = debris.Rec(i);
        const int a = r[0];
        if (!In(a, 1, 30)) continue;
        const int picture = In(r[5], 0, SPELL_HANDLES - 1) ? img[r[5]] : 0;
        Rot(r[1], r[2], r[6] / 10.0, 0.1 * f, picture, BLEND_ADD, 750 - 25 * a);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4];  // up the screen, slowing, then falling back
        --r[4];
    }
    if (e >= 0) WhiteFlash(s, 120 - 8 * e, 1);
}

// The six 100 x 100 pieces of the debris strip, cut right after it.
void LoadDebrisStrip(CSpell* s) {
    const int strip = s->LoadPicture("img/Spell_Spell304_Graph1.png");
    for (int k = 0; k < 6; ++k) s->CutPicture(strip, 100 * k, 0, 100, 100);
}

// ---------------------------------------------------------------------------
// 241: a rock hurled up over the target crashes down on it.
class CSpell241 : public CSpell {
public:
    explicit CSpell241(CBattle* b) {
        Setup(b, "岩石投げ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 36, .attackCoef = 225,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 110, .element = ELEMENT_NATURE,
               .gaugeAfter = 4500});
        LoadAll(this,
                {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell23_Graph0.png", "img/Spell_Spell9_Graph5.png",
                 "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png", "img/Spell_Spell131_Graph0.png"},
                {});
        LoadDebrisStrip(this);  // slots 6-12
        LoadAll(this, {}, {"wav/warp01.wav", "wav/warp02.wav", "wav/crash20_c.wav", "wav/crash21.wav"});
    }
    int Animate(int f) override {
        static constexpr Boulder kRock = {80, 0, 2, 3, 4, 1, 5, 7, 500, 0, 9998};
        Dim(this, f, DimGone(120));
        BoulderRise(this, f, kRock);
        BoulderImpact(this, f, kRock);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 80, {2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 242: a dark vortex at the centre draws particles in from all over the screen.
class CSpell242 : public CSpell {
public:
    explicit CSpell242(CBattle* b) {
        Setup(b, "砂嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 150,
               .accuracy = 999999, .hasStatusStage = 1, .element = ELEMENT_WIND, .gaugeAfter = 2500,
               .buff = Buffs{.agility = -40}});
        LoadAll(this,
                {"img/Spell_Spell242_Graph0.png", "img/Spell_Spell83_Graph3.png", "img/Spell_Spell16_Graph1.png"},
                {SOUND_DARKNESS_EFFECT_B, "wav/warp00.wav", SOUND_SONIC_A});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        if (f >= 30) {
            const int c = f - 30;
            const int glow = f < 90 ? 100 : 550 - 5 * f;
            Rot(320, 240, 0.8 + 0.01 * c, 0.1 * f, image[1], BLEND_ADD, glow);
            Rot(320, 240, 1 + 0.04 * c, -0.1 * f, image[1], BLEND_ADD, glow);
            const int dark = f < 90 ? 10 * c : 1335 - 12 * f;
            Rot(320, 240, 1 + 0.02 * c, 0.1 * f, image[0], BLEND_INVERT, dark);
            Rot(320, 240, 1 + 0.04 * c, -0.1 * f, image[0], BLEND_INVERT, dark);
            Rot(320, 240, 0.1 + 0.025 * c, 0, image[2], BLEND_ADD, f < 90 ? 200 : 1100 - 10 * f);
        }
        // Twelve particles on frame 30, then eight a frame up to frame 90: 492 of the 500
        // records, so the vortex is fed to the end and no record is ever taken twice.
        Pool particles(this, 0, 500, 6);  // (age, x, y in hundredths, step x, step y, angle)
        if (In(f, 30, 90)) {
            const int n = f == 30 ? 12 : 8;
            for (int k = 0; k < n; ++k) SpawnStreakTowards(particles.Spawn(), SCREEN_CENTRE, SCREEN_CENTRE);
        }
        if (f >= 30) DrawConvergingStreaks(particles, image[2]);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 243: sparkles swirl up from the chosen member's panel while bubbles rise; on the end
// frame the member's raised and lowered stats are wiped, and the status stage cures it.
class CSpell243 : public CSpell {
public:
    explicit CSpell243(CBattle* b) {
        Setup(b, "リセット",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 48, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .ailment = Ailments{.poison = -1, .paralysis = -1, .silence = -1}});
        LoadAll(this, {"img/Spell_Spell243_Graph0.png", "img/Spell_Spell29_Graph1.png"},  // 1: never drawn
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_SONIC_B});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const int px = TargetPanel(this).x;
        Pool swirls(this, 0, 500, 6);  // (age, x, y, angle in degrees, rise, spread)
        if (In(f, 30, 79)) {
            for (int k = 0; k < 5; ++k) {
                int* r = swirls.Spawn();
                if (!r) break;
                const int b = work[9999] = RandomUpTo(359);
                r[1] = Tr(px + 50 * Cosine(b * DEG));
                r[2] = Tr(400 + 50 * Sine(b * DEG) / 3);
                r[3] = b;
                r[4] = RandomUpTo(8) + 4;
                r[5] = RandomUpTo(4) + 1;
            }
        }
        for (int i = 0; i < swirls.count; ++i) {  // an ellipse that widens as it rises
            int* r = swirls.Rec(i);
            if (!In(r[0], 1, 30)) continue;
            Rot(r[1], r[2], 0.8, 0, image[0], BLEND_ADD, 255 - 8 * r[0]);
            const int n = ++r[0];
            const double reach = n * r[5] + 50;
            r[1] = Tr(px + reach * Cosine(r[3] * DEG));
            r[2] = Tr((400 - n * r[4]) + reach * Sine(r[3] * DEG) / 3);
            r[3] += 5;
        }
        Pool bubbles(this, 6000, 300, 6);  // (age, x, y, step x, step y, fade)
        if (In(f, 30, 79)) {
            for (int k = 0; k < 4; ++k) {
                int* r = bubbles.Spawn();
                if (!r) break;
                r[1] = px - 40 + RandomUpTo(80);
                r[2] = 406;
                r[3] = RandomUpTo(20) - 10;
                r[4] = RandomUpTo(2) + 2;
                r[5] = RandomUpTo(4) + 8;
            }
        }
        for (int i = 0; i < bubbles.count; ++i) {
            int* r = bubbles.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 30)) continue;
            Rot(r[1], r[2], 1 + 0.1 * a, 0, image[0], BLEND_ADD, 255 - a * r[5]);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            if (r[0] % 3 == 0) --r[4];
        }
        Cue(this, f, 30, {0, 1, 2});
        const int t = Target(this);
        if (f == 120 && In(t, 0, FORMATION_SLOTS - 1))
            for (int k = BUFF_ATTACK; k <= BUFF_EVASION; ++k) battle->partyBuff[t][k] = 0;
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 244: rings pulse out from the caster's panel and streaks of light rise from it.
class CSpell244 : public CSpell {
public:
    explicit CSpell244(CBattle* b) {
        Setup(b, "重装",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 80, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 8000,
               .buff = Buffs{.attack = 75, .defence = 75, .agility = -75}});
        LoadAll(this, {"img/Spell_Spell244_Graph0.png", "img/Spell_Spell16_Graph1.png"},
                {"wav/noise20.wav", "wav/power04.wav", "wav/power19.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point p = TargetPanel(this);
        // Streaks are set on frames 30-90 into record f - 30, but only records 0-49 are drawn.
        Pool drawn(this, 0, 50, 6);  // (age, x, y, low rise, high rise, width)
        RingsAndStreaks(f, p, p, drawn, image[0], image[1]);
        Pool set(this, 0, 61, 6);
        if (In(f, 80, 90)) RiseStreak(set.Rec(f - 30), p.x, p.y);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 245: slashes and sparkles strike the target, rocks orbit it, and the boulder falls.
class CSpell245 : public CSpell {
public:
    explicit CSpell245(CBattle* b) {
        Setup(b, "大岩落とし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 88, .attackCoef = 250,
               .defenceCoef = 40, .power = 100, .multiplier = 200, .accuracy = 110, .element = ELEMENT_WIND});
        LoadAll(this, {"img/Spell_Spell72_Graph3.png", "img/Spell_Spell253_Graph3.png"}, {});
        LoadDebrisStrip(this);  // slots 2-8
        LoadAll(this,
                {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell9_Graph5.png", "img/Spell_Spell44_Graph1.png",
                 "img/Spell_Spell23_Graph0.png", "img/Spell_Spell48_Graph2.png", "img/Spell_Spell131_Graph0.png"},
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_SLASH_A, "wav/crash20_c.wav", "wav/crash21.wav"});
    }
    int Animate(int f) override {
        static constexpr Boulder kBoulder = {90, 9, 10, 11, 13, 12, 14, 3, 3000, 8000, 9996};
        Dim(this, f, DimGone(130));
        const Point t = TargetEnemy(this);
        BoulderRise(this, f, kBoulder);

        Pool slashes(this, 2000, 50, 4);  // (age, angle in degrees, spin, size in tenths)
        if (In(f, 30, 99) && (f - 30) % 5 == 0) {
            int* r = slashes.SpawnAt((f - 30) / 5);
            r[1] = RandomUpTo(359);
            r[2] = RandomUpTo(16) + 10;
            r[3] = RandomUpTo(15);
        }
        for (int i = 0; i < slashes.count; ++i) {
            int* r = slashes.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 32)) continue;
            Rot(t.x, t.y, r[3] / 10.0 + 0.1 * a, r[1] * DEG, image[0], BLEND_ADD, a < 20 ? 8 * a : 640 - 20 * a);
            ++r[0];
            r[1] += r[2];
        }

        Pool sparkles(this, 0, 50, 6);  // (age, x, y, growth, fade, angle in degrees)
        if (In(f, 30, 96) && f % 2 == 0) SpawnGlow(sparkles.Spawn(), t);
        DrawGlows(sparkles, image[1]);

        Pool rocks(this, 700, 20, 7);  // (age, x, y, angle in degrees, radius, spin, picture)
        if (f == 30) {
            for (int i = 0; i < rocks.count; ++i) {
                int* r = rocks.SpawnAt(i);
                const int angle = work[9999] = RandomUpTo(359);
                const int radius = work[9998] = RandomUpTo(50) + 50;
                r[1] = Tr(t.x + radius * Cosine(angle * DEG));
                r[2] = Tr(t.y + radius * Sine(angle * DEG));
                r[3] = angle;
                r[4] = radius;
                r[5] = RandomUpTo(16) - 8;
                r[6] = RandomUpTo(5) + 3;  // a debris piece
            }
        }
        for (int i = 0; i < rocks.count; ++i) {
            int* r = rocks.Rec(i);
            if (r[0] < 1) continue;
            const int picture = In(r[6], 0, SPELL_HANDLES - 1) ? image[r[6]] : 0;
            Rot(r[1], r[2], 0.6, 0.1 * f, picture, BLEND_ADD, 2600 - 20 * f);
            const int n = ++r[0];
            r[1] = Tr(t.x + (r[4] + n) * Cosine(r[3] * DEG));
            r[2] = Tr(t.y + (r[4] + n) * Sine(r[3] * DEG));
            r[3] += r[5];
        }

        BoulderImpact(this, f, kBoulder);
        Cue(this, f, 30, {0, 1});
        if (In(f, 30, 85) && f % 5 == 0) Cue(this, f, f, {2});
        Cue(this, f, 90, {3, 4});
        return Done(f, 130);
    }
};

}  // namespace

void RegisterBolviSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 241);
    REGISTER_SPELL(r, 242);
    REGISTER_SPELL(r, 243);
    REGISTER_SPELL(r, 244);
    REGISTER_SPELL(r, 245);
}

}  // namespace party_spells
