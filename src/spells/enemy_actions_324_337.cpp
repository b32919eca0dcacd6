// Enemy actions 324-337: a column of light with muzzle flashes, blasts thrown out from the
// caster or dropping through one member, butterflies, spears and shards, a pillar of
// light, sweeping cuts, blown leaves, puffs and circling motes.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// Every filled front slot's gauge is halved (truncated); reserve and enemy gauges stay.
void HalvePartyGauges(CSpell* s) {
    for (int k = 0; k < FRONT_SLOTS; ++k)
        if (FrontFilled(s, k)) s->battle->partyGauge[k] /= 2;
}

}  // namespace

// ---------------------------------------------------------------------------
// 324: two turning rings, a column of light and a rattle of muzzle flashes.
class CSpell324 : public CSpell {
public:
    explicit CSpell324(CBattle* b) {
        Setup(b, "烈風銃陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
               .element = ELEMENT_WIND, .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell130_Graph1.png", "img/Spell_Spell56_Graph0.png",
                 "img/Spell_Spell9_Graph6.png", "img/Spell_Spell44_Graph1.png"},
                {SOUND_MAGIC_08, "wav/バン.wav", "wav/shoot08.wav", "wav/gun11.wav"});
    }
    // Runs 150 frames: two rings close in over frames 30–69, then open and fade from 70 while a
    // column of glows builds and muzzle flashes spawn from 71 to 137.
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        const int t = f - 30;
        if (f >= 30) {
            // Before 70 the level rises 8 per frame, from 0 at f=30 to 312 at f=69; from 70 it
            // restarts at 800 and falls 10 per frame, reaching 0 at f=150, the length given to
            // Done.
            const int level = f < 70 ? 8 * t : 800 - 10 * (f - 70);
            // The turn rate doubles from 70 on, so with t=40 the angle at f=70 is 3.2 rather than
            // the 1.56 it was at f=69.
            const float angle = f < 70 ? static_cast<float>(t) * 0.04f : static_cast<float>(t) * 0.08f;
            // m is the distance in frames from 70, so the scales shrink toward their base values
            // before 70 and grow away from them after; the first ring is about 3.5 by 1.16 at
            // f=30, 1.5 by 0.5 at f=70 and 3.42 by 1.14 at f=150.
            const float m = f < 70 ? static_cast<float>(70 - f) : static_cast<float>(f - 70);
            const bool closing = f < 70;
            // Both rings share centre and level; the second is smaller and turns the other way
            // through -angle.
            Quad(image[0], 120, 120, angle, closing ? 1.5f + 0.05f * m : 1.5f + 0.024f * m,
                 closing ? 0.5f + 0.0166f * m : 0.5f + 0.008f * m, 320, 180, BLEND_ADD, level);
            Quad(image[0], 120, 120, -angle, closing ? 1.0f + 0.03f * m : 1.0f + 0.01f * m,
                 closing ? 0.33f + 0.01f * m : 0.33f + 0.0033f * m, 320, 180, BLEND_ADD, level);
        }
        // One more glow joins the column each frame, from y=220 at f=70 down to y=460 at f=76, all
        // fading with the rings' level.
        if (f >= 70)
            for (int k = 0; k < 7 && f >= 70 + k; ++k)
                Rot(320, 220 + 40 * k, 3, 0.1 * f, image[1], BLEND_ADD, 800 - 10 * (f - 70));
        // The loops below read r[0] to r[3] in the order listed here.
        Pool flashes(this, 0, 300, 4);  // (age, x, y, heading in degrees)
        if (In(f, 71, 137)) {
            for (int j = 0; j < 3; ++j) {
                // Three records per frame from index 3 on, so f=71 fills 3–5 and f=137 fills
                // 201–203; a null record is skipped and nothing is placed.
                int* r = flashes.SpawnAt(3 * (f - 70) + j);
                if (!r) continue;
                // One draw feeds both x and heading, so a flash placed further right also points
                // further round: a draw of 10 gives x between 225 and 265 and a heading of -155
                // degrees.
                work[9999] = RandomUpTo(45);
                r[1] = 165 + 6 * work[9999] + RandomUpTo(40);
                r[2] = 150 + RandomUpTo(60);
                r[3] = -135 - 2 * work[9999];
            }
        }
        for (int i = 0; i < flashes.count; ++i) {
            int* r = flashes.Rec(i);
            // Records still at age 0 are passed over; each drawn flash ages by one per frame, so
            // its brightness 250-25*age goes from 225 at age 1 to 0 at age 10.
            if (r[0] < 1) continue;
            Rot(r[1], r[2], 1, r[3] * DEG, image[2], BLEND_ADD, 250 - 25 * r[0]);
            Rot(r[1], r[2], 0.5, r[3] * DEG, image[3], BLEND_ADD, 250 - 25 * r[0]);
            ++r[0];
        }
        // The flash starts at 150 on frame 70 and falls 10 per frame to 0 at f=85.
        if (f >= 70) WhiteFlash(this, 850 - 10 * f, 1);
        // The numbers in braces pick sounds by their place in the constructor's sound list, as
        // image[n] picks by place in the picture list.
        Cue(this, f, 30, {0});
        Cue(this, f, 70, {1, 3});
        // Sound 2 repeats every five frames from 75 to 135, thirteen shots while the flashes
        // spawn.
        if (In(f, 75, 135) && f % 5 == 0) Cue(this, f, f, {2});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 325: blasts thrown out in every direction from the caster; the caster is ready again
// at once. 326 is the same with an ordinary wait.
class CSpell325 : public CSpell {
public:
    explicit CSpell325(CBattle* b, int gaugeAfter = 10000) {
        Setup(b, "爆炎乱舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 130, .accuracy = 999999,
               .element = ELEMENT_HEAT, .gaugeAfter = gaugeAfter});
        // Slots 0-5 and 8 are loaded with the set but never drawn.
        LoadAll(this,
                {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png",
                 "img/Spell_Spell69_Graph2.png", "img/Spell_Spell69_Graph3.png",
                 "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
                 "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                 "img/Spell_Spell9_Graph4.png"},
                {"wav/バン.wav", SOUND_GUN_002, SOUND_FIRE_01, SOUND_FIRE_08, "wav/don14.wav",
                 "wav/fire02.wav", "wav/mizu10_b.wav"});
    }
    // Lasts 100 frames: four blasts leave the caster each frame from 30 to 62, each drawn for 40
    // ages, while the white flash fades out by frame 50.
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point k = CasterEnemy(this);
        Pool blasts(this, 2000, 500, 5);  // (age, x, y, size, heading in degrees)
        if (In(f, 30, 62)) {
            for (int i = 0; i < 4; ++i) {
                // Indices run 0–131 over frames 30–62, four per frame.
                int* r = blasts.SpawnAt(4 * (f - 30) + i);
                if (!r) continue;
                r[1] = k.x;
                r[2] = k.y;
                r[3] = RandomUpTo(6) + 4;
                // The heading is a random whole degree, so blasts leave in all directions.
                r[4] = RandomUpTo(359);
            }
        }
        for (int i = 0; f >= 30 && i < blasts.count; ++i) {
            int* r = blasts.Rec(i);
            const int a = r[0];
            // Only ages 1 to 40 are drawn and aged; a record that reaches 41 stays there and is
            // not drawn again.
            if (!In(a, 1, 40)) continue;
            // The throw distance grows with the spawn frame, 130 at f=30 up to 514 at f=62, so
            // later blasts land farther out.
            if (a == 1) Advance(r, r[4], 130 + 12 * (f - 30));  // thrown out on its spawn frame
            Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0, image[6], BLEND_ADD,
                a <= 20 ? 30 * a : 255 - 20 * (a - 20));
            // This ring grows 0.18 per age and its level 128-10*age is spent after age 12.
            Rot(r[1], r[2], 0.3 + 0.18 * a, 0, image[7], BLEND_ADD, 128 - 10 * a);
            ++r[0];
        }
        // 200 on frame 30, falling to 0 at f=50.
        if (f >= 30) WhiteFlash(this, 500 - 10 * f, 1);
        Cue(this, f, 30, {0, 2, 3, 4, 5, 6});
        // Sound 1 fires on 30, 35 and so on to 60, seven times.
        if (In(f, 30, 60) && f % 5 == 0) Cue(this, f, f, {1});
        return Done(f, 100);
    }
};
// Only the gauge value handed to CSpell325's constructor differs; pictures, sounds and timing all
// come from CSpell325.
class CSpell326 : public CSpell325 {
public:
    explicit CSpell326(CBattle* b) : CSpell325(b, 5000) {}
};

// ---------------------------------------------------------------------------
// 327: a column of blasts dropping down through one member; the caster is ready again at
// once. 328 is the same with an ordinary wait.
class CSpell327 : public CSpell {
public:
    // The default 10000 is what 327 uses; 328 passes 5000 instead.
    explicit CSpell327(CBattle* b, int gaugeAfter = 10000) {
        Setup(b, "連鎖旋風",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 999999,
               .element = ELEMENT_WIND, .gaugeAfter = gaugeAfter});
        LoadAll(this,
                {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png",
                 "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {SOUND_BEAM, "wav/warp01.wav", "wav/warp02.wav", SOUND_SONIC_004});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        // Only the target panel's x is used; the height comes from the drop below.
        const int x = TargetPanel(this).x;
        Pool blasts(this, 0, 100, 3);  // (age, x, y)
        if (f >= 30) {
            // One blast per frame from f=30 in record f-30, the first at y=-40 and each new one 30
            // lower, so the column reaches y=470 by f=47 and keeps extending downward.
            if (int* r = blasts.SpawnAt(f - 30)) {
                r[1] = x;
                r[2] = 30 * (f - 30) - 40;
            }
        }
        for (int i = 0; i < blasts.count; ++i) {
            int* r = blasts.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 60)) continue;
            // Ages 1–5 grow the blast (s0 from 0.4 to 2.0), ages 6–15 shrink it (to 1.55), and
            // from 16 it holds at 1.5 and 1 while the level 600-10*age falls from 440 to 0 at age
            // 60, the last age drawn.
            double s0 = 1.5, s1 = 1;
            int p0 = 255, p1 = 200;
            if (a <= 5) {
                s0 = 0.4 * a;
                s1 = 0.3 * a;
            } else if (a <= 15) {
                s0 = 2 - 0.05 * (a - 6);
                s1 = 1.5 - 0.05 * (a - 6);
            } else {
                p0 = p1 = 600 - 10 * a;
            }
            // Two identical additive draws add the picture's light twice, brightening it.
            Rot(r[1], r[2], s0, 0.1 * a, image[0], BLEND_ADD, p0);
            Rot(r[1], r[2], s0, 0.1 * a, image[0], BLEND_ADD, p0);
            Rot(r[1], r[2], s1, 0.1 * a, image[1], BLEND_ALPHA, p1);
            // For the first ten ages two puffs sit just below the blast, fading 25 per age down to
            // 5 at age 10.
            if (a <= 10) {
                Rot(r[1], r[2] + 36, 0.5 * a, 0, image[2], BLEND_ADD, 255 - 25 * a);
                Rot(r[1], r[2] + 32, 0.8 * a, 0, image[3], BLEND_ADD, 255 - 25 * a);
            }
            ++r[0];
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 100);
    }
};
class CSpell328 : public CSpell327 {
public:
    explicit CSpell328(CBattle* b) : CSpell327(b, 5000) {}
};

// ---------------------------------------------------------------------------
// 329: butterflies scattering from one member and flying back; empties its gauge.
class CSpell329 : public CSpell {
public:
    explicit CSpell329(CBattle* b) {
        Setup(b, "胡蝶の夢",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 5000, .deathChance = 60});
        scripts::LoadScatteringMoths(this);
    }
    int Animate(int f) override {
        // The script is anchored at the target's panel, and its result is what this method
        // returns.
        const int done = scripts::ScatteringMoths(this, f, TargetPanel(this));
        // The target's gauge is emptied only on a call whose script result is nonzero, after that
        // frame's drawing.
        if (done) EmptyPartyGauge(this, Target(this));
        return done;
    }
};

// ---------------------------------------------------------------------------
// 330: a band of light at the left, spears thrown across it and showers of shards.
class CSpell330 : public CSpell {
public:
    explicit CSpell330(CBattle* b) {
        Setup(b, "冥槍投擲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 175,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 9999999,
               .element = ELEMENT_SOUL, .gaugeAfter = 3800});
        scripts::LoadSoulSpears(this);
    }
    // All drawing comes from the shared script, anchored at the screen centre.
    int Animate(int f) override { return scripts::SoulSpears(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 331: rings of butterflies turning about the centre and two bursts thrown from it;
// halves the gauges of the front members.
class CSpell331 : public CSpell {
public:
    explicit CSpell331(CBattle* b) {
        Setup(b, "幽蝶輪舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 80, .spiritCoef = 50,
               .power = 100, .multiplier = 250, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 2500, .deathChance = 60});
        scripts::LoadMothRings(this);
    }
    int Animate(int f) override {
        const int done = scripts::MothRings(this, f, SCREEN_CENTRE);
        // Halving waits for the script's nonzero result, as 329 does before emptying a gauge.
        if (done) HalvePartyGauges(this);
        return done;
    }
};

// ---------------------------------------------------------------------------
// 332: a pillar of light at the centre, rising embers, a spinning cross and rings of
// butterflies spiralling out.
class CSpell332 : public CSpell {
public:
    explicit CSpell332(CBattle* b) {
        Setup(b, "冥府の門",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 120, .spiritCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 500, .deathChance = 200});
        scripts::LoadSoulGate(this);
    }
    int Animate(int f) override { return scripts::SoulGate(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 333: a white line along the party row, a cut sweeping across it and a burst on every
// member.
class CSpell333 : public CSpell {
public:
    explicit CSpell333(CBattle* b) {
        Setup(b, "一閃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 160, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell49_Graph0.png", "img/Spell_Spell330_Graph2.png"},
                {SOUND_MIND_000, SOUND_METALHIT_001, SOUND_SONIC_005, SOUND_SLASH_003});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        if (In(f, 30, 54)) {
            // The line brightens 15 per frame, from 0 at f=30 to 360 at f=54, across the full 640
            // width at y=406.
            Blend(BLEND_ADD, 15 * (f - 30));
            DrawLineSegment(0, 406, 640, 406, PackColor(255, 255, 255), 1);
        }
        if (f >= 55) {
            const int t = f - 55;
            // t counts frames since 55; this glow shrinks 0.15 per frame from 5 and its level
            // 500-15*t is gone by f=89.
            Rot(320, 406, 5 - 0.15 * t, 0, image[0], BLEND_ADD, 500 - 15 * t);
            // The cut moves 120 per frame: x=-100 at f=55 and 620 at f=61.
            Rot(120 * t - 100, 406, 1, 0, image[3], BLEND_ADD, 500 - 15 * t);
        }
        Pool sparks(this, 0, 480, 7);
        // The three tables line up by position, four entries each, with start frames 55 to 59 and
        // record offsets 60 apart.
        static const int kOrder[4] = {0, 1, 2, 3}, kStart[4] = {55, 57, 58, 59},
                         kRecords[4] = {0, 60, 120, 180};
        SlotWave(this, f, sparks, kOrder, kStart, kRecords, image[2]);
        // Works on the same pool that was just passed to SlotWave.
        DrawSparks(sparks, image[1], 34);
        // From 100 at f=55 it falls 8 per frame and is spent after f=67.
        if (f >= 55) WhiteFlash(this, 100 - 8 * (f - 55), 1);
        Cue(this, f, 30, {0});
        // All three hit sounds start with the cut at 55.
        Cue(this, f, 55, {1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 334: leaves blown in from the left over the party row, with fast streaks.
class CSpell334 : public CSpell {
public:
    explicit CSpell334(CBattle* b) {
        Setup(b, "木枯らし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .magicCoef = 100, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100,
               .accuracy = 9999999, .element = ELEMENT_NATURE, .gaugeAfter = 2000});
        scripts::LoadBlownFlakes(this);
    }
    int Animate(int f) override { return scripts::BlownFlakes(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 335: two crossing cuts on one member and a wide third cut.
class CSpell335 : public CSpell {
public:
    explicit CSpell335(CBattle* b) {
        Setup(b, "三連斬",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 300, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                 "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                 "img/Spell_Spell46_Graph2.png"},
                {"wav/chari15_b.wav", SOUND_SLASH_003, SOUND_METALHIT_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        // Both cuts and the final burst are placed relative to the target's panel.
        const Point a = TargetPanel(this);
        // The two cuts overlap on frames 40–44, the first fading as the second starts.
        Cut(f, 30, {a.x + 50, a.y - 30}, 35);
        Cut(f, 40, {a.x - 30, a.y + 20}, 136);
        // The wide cut lasts frames 60–89, with u counting from 0.
        if (In(f, 60, 89)) {
            const int u = f - 60;
            // The large blade is turned a quarter turn and its level 600-30*u is gone at u=20.
            Rot(a.x, a.y, 4.5 + 0.2 * u, 90 * DEG, image[3], BLEND_ADD, 600 - 30 * u);
            // This pair spins in opposite directions at the same rate, their angle measured from
            // frame 40.
            Rot(a.x, a.y, 0.4 + 0.15 * u, 0.1 * (f - 40), image[2], BLEND_ADD, 600 - 32 * u);
            Rot(a.x, a.y, 0.3 + 0.2 * u, -0.1 * (f - 40), image[2], BLEND_ADD, 600 - 32 * u);
            Rot(a.x, a.y, 0.2 + 0.24 * u, 0, image[4], BLEND_ADD, 500 - 20 * u);
            WhiteFlash(this, 100 - 8 * u, 0);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 40, {0, 1});
        // Each cut has its own cue: sounds 0 and 1 at 30 and 40, then 2 and 1 for the wide cut.
        Cue(this, f, 60, {2, 1});
        return Done(f, 90);
    }

private:
    // One cut of 15 frames from `from` at c, its blade turned by `degrees`.
    void Cut(int f, int from, Point c, int degrees) {
        if (!In(f, from, from + 14)) return;
        const int t = f - from;
        // The level falls 40 per frame, from 600 at t=0 to 40 at t=14.
        Rot(c.x, c.y, 0.5 + 0.2 * t, degrees * DEG, image[3], BLEND_ADD, 600 - 40 * t);
        Spark(image[2], image[4], c.x, c.y, t);
        // Five frames of flash: 100, 80, 60, 40, 20.
        if (t <= 4) WhiteFlash(this, 100 - 20 * t, 0);
    }
};

// ---------------------------------------------------------------------------
// 336: puffs swelling and fading on one member; the caster is nearly ready again.
class CSpell336 : public CSpell {
public:
    explicit CSpell336(CBattle* b) {
        Setup(b, "疾風掌",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 125, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 9900});
        scripts::LoadSwellingPuffs(this);
    }
    int Animate(int f) override { return scripts::SwellingPuffs(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 337: eight motes circling one member, leaving puffs and darts, then a flare; poisons,
// silences and breaks the guard.
class CSpell337 : public CSpell {
public:
    // The poison figure is 20 per caster level, so a level 30 caster gives 600.
    explicit CSpell337(CBattle* b) {
        // The poison is fixed by the caster's level when the action is built.
        Setup(b, "蝕みの輪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 3000,
               .ailment = Ailments{.poison = 20 * CasterLevel(b), .silence = 100},
               .buff = Buffs{.defence = -100}});
        scripts::LoadCirclingMotes(this);
    }
    int Animate(int f) override { return scripts::CirclingMotes(this, f, TargetPanel(this)); }
};

// Registers fourteen actions, 324 through 337, one call each; 326 and 328 get their own entries
// though they draw exactly as 325 and 327.
void RegisterEnemyActions324to337(SpellRegistry& r) {
    REGISTER_SPELL(r, 324);
    REGISTER_SPELL(r, 325);
    REGISTER_SPELL(r, 326);
    REGISTER_SPELL(r, 327);
    REGISTER_SPELL(r, 328);
    REGISTER_SPELL(r, 329);
    REGISTER_SPELL(r, 330);
    REGISTER_SPELL(r, 331);
    REGISTER_SPELL(r, 332);
    REGISTER_SPELL(r, 333);
    REGISTER_SPELL(r, 334);
    REGISTER_SPELL(r, 335);
    REGISTER_SPELL(r, 336);
    REGISTER_SPELL(r, 337);
}
