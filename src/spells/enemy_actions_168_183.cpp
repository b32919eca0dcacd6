// Enemy actions 168-183: orbiting leaves, gusts, a draining curse, hexes, blade bursts,
// inflowing light, the enemy forms of Brakka's and Mirrow's techniques, falling ice, a
// light along the front row, rising souls, a miasma at the caster and a rock gale.
#include "party/chara.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 168: leaves orbiting the screen centre on pivots of their own, shrinking through nothing.
class CSpell168 : public CSpell {
public:
    // Setup stores the action's name and battle figures; nothing in Animate reads them back.
    explicit CSpell168(CBattle* b) {
        Setup(b, "木の葉廻し",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 115,
               .spiritCoef = 50, .power = 100, .multiplier = 125, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 4000});
        // Pictures and sounds are loaded in list order, so image[0] and image[1] below are the two
        // pictures and the numbers passed to Cue index the four sounds.
        LoadAll(this, {"img/Spell_Spell102_Graph0.png", "img/Spell_Spell5_Graph1.png"},
                {"wav/00.wav", "wav/01.wav", "wav/02.wav", "wav/03.wav"});
    }
    // Called with the frame number f. The result comes from Done(f, 152), and DimGone gets the
    // same 152, so the dimming is timed to that same end frame.
    int Animate(int f) override {
        Dim(this, f, DimGone(152));
        // Each record is five ints. r[0] is the age that the loop below advances, so each leaf
        // keeps its own clock from the frame it was spawned, apart from f.
        Pool leaves(this, 0, 100, 5);  // (age, pivot x, pivot y, spare, spin)
        if (In(f, 30, 112)) {
            if (int* r = leaves.Spawn()) {
                // Pivot offsets are at least 50 px from the centre on each axis, with the sign
                // flipped on a coin toss, so no leaf circles the exact centre.
                r[1] = NegateOnCoin(50 + RandomUpTo(50));
                r[2] = NegateOnCoin(50 + RandomUpTo(50));
                r[3] = 20 + RandomUpTo(20);
                // The spin r[4] is at least 4 degrees per frame of age, in either direction. The
                // draw below multiplies it by the age to get the angle.
                r[4] = NegateOnCoin(4 + RandomUpTo(4));
            }
        }
        for (int i = 0; i < leaves.count; ++i) {
            int* r = leaves.Rec(i);
            const int a = r[0];
            // Records outside ages 1-80 are neither drawn nor aged, so a leaf freezes at age 81
            // and from then on costs only this test.
            if (!In(a, 1, 80)) continue;
            // Scale 1 - 0.05a reaches 0 at age 20 and goes negative after that, so the leaf
            // shrinks to nothing and grows back mirrored. The fade 800 - 10a is 790 at age 1 and 0
            // at age 80, so a leaf fades out exactly as its age range ends.
            RotAt(320, 240, r[1], r[2], 1 - 0.05 * a, r[4] * a * DEG, image[0], BLEND_ADD, 800 - 10 * a);
            ++r[0];
        }
        // Sound 0 starts at frame 30, sound 1 at 60, and sounds 2 and 3 together at 130.
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1});
        Cue(this, f, 130, {2, 3});
        return Done(f, 152);
    }
};

// ---------------------------------------------------------------------------
// 169: three gusts bursting around one member, with sparks and flecks.
class CSpell169 : public CSpell {
public:
    explicit CSpell169(CBattle* b) {
        Setup(b, "旋風撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 115, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 5000, .ailment = Ailments{.paralysis = 300}});
        // image[0] is the gust, image[1] the sparks and image[2] the flecks; Cue's numbers index
        // the three sounds in order.
        LoadAll(this,
                {"img/Spell_Spell0_Graph0.png", "img/Spell_Spell3_Graph13.png",
                 "img/Spell_Spell77_Graph3.png"},
                {"wav/noise05.wav", "wav/hit_p00_a.wav", "wav/hit_p00_b.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        const Point t = TargetPanel(this);
        // Each gust starts at frame from and sits at (dx, dy) from the target panel. Its fade is
        // fade - 10f, which crosses 0 near frames 55, 65 and 75, about 25 frames after each start.
        // The later gusts get a larger fade so that each lasts as long.
        static const struct {
            int from, dx, dy, fade;
        } kGusts[3] = {{30, -30, 0, 555}, {40, 24, -30, 655}, {50, -6, 20, 755}};
        // A gust's scale grows 0.4 per frame from 1, counted from its own start frame.
        for (const auto& g : kGusts)
            if (f >= g.from)
                Rot(t.x + g.dx, t.y + g.dy, 1 + 0.4 * (f - g.from), 0, image[0], BLEND_ADD, g.fade - 10 * f);
        Pool sparks(this, 100, 100, 7);
        // Start indices 0, 30 and 60, with 30 sparks each, keep the three bursts in separate
        // ranges of the 100-record pool.
        for (int k = 0; k < 3; ++k)
            if (f == kGusts[k].from)
                SparkBurst(sparks, 30 * k, 30, t.x + kGusts[k].dx, t.y + kGusts[k].dy, {6, 4, 0, 20, 15});
        DrawSparks(sparks, image[1], 0);
        Pool flecks(this, 5000, 200, 4);  // (age, x, y, angle in degrees)
        // One fleck every other frame from 30 to 60, at index f - 30. The flecks use the even
        // indices 0 to 30, sixteen records in all.
        if (In(f, 30, 60) && f % 2 == 0) {
            if (int* r = flecks.SpawnAt(f - 30)) {
                // x lies within 30 px either side of the target, but y is 320-460, low on the
                // screen rather than at the panel's own height.
                r[1] = t.x - 30 + RandomUpTo(60);
                r[2] = 320 + RandomUpTo(140);
                r[3] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < flecks.count; ++i) {
            int* r = flecks.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 10)) continue;
            // Over ages 1-10 the scale goes from 0.16 to 0.7 while the fade drops from 470 to 200.
            Rot(r[1], r[2], 0.06 * a + 0.1, r[3] * DEG, image[2], BLEND_ADD, 500 - 30 * a);
            // Blend goes back to none after each fleck so its additive setting does not reach the
            // next drawing.
            Blend(BLEND_NONE, 0);
            ++r[0];
        }
        // One sound starts with each gust: sound 1 at frames 30 and 50, sound 2 at 40.
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 40, {2});
        Cue(this, f, 50, {1});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 170: a curse on one member that empties its SP on the last frame.
class CSpell170 : public CSpell {
public:
    explicit CSpell170(CBattle* b) {
        Setup(b, "魔力枯らし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 115, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000, .ailment = Ailments{.paralysis = 60}});
        // image[0] is drawn by the sparks and image[1] by the two rings.
        LoadAll(this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell143_Graph0.png"},
                {SOUND_DEATH_000, SOUND_POWER_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        const Point t = TargetPanel(this);
        Pool sparks(this, 0, 300, 7);
        // A single burst of 60 sparks from index 0, on frame 30 only. Later frames only draw and
        // age what this burst left.
        if (f == 30) SparkBurst(sparks, 0, 60, t.x, t.y, {12, 2, 0, 10, 10});
        DrawSparks(sparks, image[0], 49);
        if (f >= 30) {
            // The two rings turn opposite ways at 0.1 rad per frame. Both fade as 405 - 5f, which
            // is 255 at frame 30 and 5 at frame 80.
            Rot(t.x, t.y, 0.05 * (f - 30) + 0.2, 0.1 * f, image[1], BLEND_ADD, 405 - 5 * f);
            Rot(t.x, t.y, 0.06 * (f - 30) + 0.5, -0.1 * f, image[1], BLEND_ADD, 405 - 5 * f);
            // The flash is 360 - 8f: 120 at frame 30 and 0 by frame 45.
            WhiteFlash(this, 360 - 8 * f, 1);
        }
        Cue(this, f, 30, {0, 1});
        // SP is touched only on the frame where Done returns nonzero, and only when the target
        // index is one of the front slots.
        const int done = Done(f, 80);
        // The target's SP is emptied before the damage and status stages run. SP 0 is the
        // floor the battle's own rules keep.
        if (done && In(Target(this), 0, FRONT_SLOTS - 1)) {
            // If Member returns null, SP is left as it was.
            if (CChara* c = battle->Member(Target(this))) c->sp = 0;
        }
        return done;
    }
};

// ---------------------------------------------------------------------------
// 171: two rings closing over the field, then a white glare; weakens the whole party.
class CSpell171 : public CSpell {
public:
    explicit CSpell171(CBattle* b) {
        Setup(b, "衰弱の環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 120, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 2000,
               .buff = Buffs{.attack = -50, .defence = -50, .magic = -50, .spirit = -50}});
        LoadAll(this, {"img/Spell_Spell83_Graph3.png", "img/Spell_Spell29_Graph1.png"},
                {SOUND_MAGIC_15, SOUND_WATER_14, "wav/power37.wav"});
    }
    int Animate(int f) override {
        // The dimming falls below 0 at frame 80: the glare stands on an undimmed field.
        if (f >= 30) {
            // The layer ramps up 17 per frame, from 17 at frame 30 to 136 at 37. It holds at 170
            // from frame 38 to 79, and then 930 - 17f gives -430 at frame 80.
            BlackLayer(this, BLEND_ALPHA, f <= 37 ? 17 * f - 493 : f < 80 ? 170 : 930 - 17 * f, 1);
            Blend(BLEND_NONE, 0);
        }
        if (In(f, 30, 80)) {
            // The first ring grows from 0 to 5 over frames 30-80. The second starts at 2 and
            // shrinks 0.08 per frame, passing 0 near frame 55 and ending at -2. Both use the fade
            // 10f - 300, which is 0 at frame 30 and 500 at 80.
            Rot(320, 180, 0.1 * (f - 30), 0.05 * f, image[0], BLEND_ADD, 10 * f - 300);
            Rot(320, 180, 2 - 0.08 * (f - 30), 0.1 * f, image[0], BLEND_ADD, 10 * f - 300);
        }
        // The glare is 200 at frame 80 and reaches 0 at 90, the frame Done ends on.
        if (f >= 80) WhiteFlash(this, 1800 - 20 * f, 1);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1, 2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 172: a blade dropping through one member and a ring of flares thrown out from it.
class CSpell172 : public CSpell {
public:
    explicit CSpell172(CBattle* b) {
        Setup(b, "炎刃落とし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 20, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 5000});
        LoadAll(this,
                {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell49_Graph1.png",
                 "img/Spell_Spell49_Graph0.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png"},
                {"wav/hit_s06.wav", SOUND_SLASH_003, SOUND_BOM_005});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(76));
        const Point t = TargetPanel(this);
        // b counts frames from 30, the frame when the blade strokes and the first sounds start.
        const int b = f - 30;
        if (In(f, 30, 70)) {
            // These strokes fade as 200 - 12b, down to 8 by b = 16 (frame 46), although they are
            // drawn until frame 70.
            Rot(t.x, t.y, 2, 1.57, image[1], BLEND_ADD, 200 - 12 * b);
            Rot(t.x, t.y, 0.3 * b + 5, -115 * DEG, image[1], BLEND_ADD, 200 - 12 * b);
            Rot(t.x, t.y, 0.3 * b + 5, -115 * DEG, image[1], BLEND_ADD, 200 - 12 * b);
            // The falling blade moves 150 px down per frame from y 106 and its scale grows by 1
            // per frame. By b = 3 it is at y 556, past the bottom of a 480-high screen.
            Rot(t.x, 106 + 150 * b, b + 1, 1.57, image[1], BLEND_ADD, 255);
            TwinSpin(t.x, t.y, b, image[2]);
        }
        Pool sparks(this, 2000, 500, 5);
        // Frames 30-36 spawn flares starting at index 4b, that is at 0, 4, ... 24.
        if (In(f, 30, 36)) scripts::SpawnFlareSparks(sparks, 4 * b, t);
        if (f >= 30) {
            // The throwing argument grows 12 per frame from 130 at frame 30.
            scripts::ThrowFlareSparks(sparks, 130 + 12 * b);
            DrawFlares(sparks, {20, 20, 0.18}, image[4], image[5]);
            // 368 - 8f gives 128 at frame 30 and 0 at frame 46.
            WhiteFlash(this, 368 - 8 * f, 1);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 37, {2});
        return Done(f, 76);
    }
};

// ---------------------------------------------------------------------------
// 173: light pouring in from the whole screen onto one point, then bursting outward.
class CSpell173 : public CSpell {
public:
    explicit CSpell173(CBattle* b) {
        Setup(b, "星屑の奔流",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 200, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_ARCANE,
               .gaugeAfter = 2000});
        // image[0] draws the inflowing and outbursting specks; image[1] and image[2] draw the
        // central rings.
        LoadAll(this,
                {"img/Spell_Spell34_Graph0.png", "img/Spell_Spell6_Graph0.png",
                 "img/Spell_Spell6_Graph3.png"},
                {"wav/warp00.wav", SOUND_SONIC_004, SOUND_BOM_034, SOUND_FIRE_03});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const int b = f - 30;
        if (In(f, 30, 80)) {
            // Over frames 30-80 one ring grows from 0.5 while the other shrinks from 11 to 1. Both
            // fade in as 10b, going from 0 to 500.
            Rot(320, 220, 0.05 * b + 0.5, 0, image[1], BLEND_ADD, 10 * b);
            Rot(320, 220, 11 - 0.2 * b, 0, image[2], BLEND_ADD, 10 * b);
        }
        // From frame 30 on, a third ring at (290, 210) grows from 11 by 0.2 per frame.
        if (f >= 30) Rot(290, 210, 0.2 * b + 11, 0, image[2], BLEND_ADD, 10 * b);
        if (f >= 80) {
            // From frame 80, two more rings at a full 255 grow by 1 and 1.4 per frame.
            Rot(290, 210, (f - 80) + 1.0, 0, image[2], BLEND_ADD, 255);
            Rot(290, 210, 1.4 * (f - 80) + 1, 0, image[2], BLEND_ADD, 255);
        }
        Pool inflow(this, 0, 300, 6);  // (age, x, y, dx, dy, angle in degrees)
        if (In(f, 30, 50)) {
            // Ten specks per frame over frames 30-50, at index 10b + k, reaching up to index 209
            // of the 300-record pool.
            for (int k = 0; k < 10; ++k) {
                int* r = inflow.SpawnAt(10 * b + k);
                if (!r) continue;
                // Start points reach about 100 px past the left and right edges and 50 px past the
                // top and bottom.
                r[1] = RandomUpTo(840) - 100;
                r[2] = RandomUpTo(580) - 50;
                // r[5] is the heading in degrees: the two-argument arc tangent scaled by 180 /
                // 3.14.
                r[5] = static_cast<int>(ArcTangent2(320 - r[2], 180 - r[1]) * 180 / 3.14);
                // Each step length is a twentieth of the distance on its axis, to match the
                // 20-frame life. For example, a speck starting at x 20 gets |20 - 320| / 20 = 15.
                r[3] = StepX(r[5], std::abs(r[1] - 320) / 20);
                r[4] = StepY(r[5], std::abs(r[2] - 180) / 20);
            }
        }
        for (int i = 0; i < inflow.count; ++i) {
            int* r = inflow.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 20)) continue;
            // Over ages 1-20 the scale falls from 0.96 to 0.2 and the fade from 243 to 15.
            Rot(r[1], r[2], 1 - 0.04 * a, r[5] * DEG, image[0], BLEND_ADD, 255 - 12 * a);
            r[1] += r[3];
            r[2] += r[4];
            ++r[0];
        }
        Pool outburst(this, 3000, 500, 7);  // (age, x, y, dx, dy, size, fade)
        if (In(f, 80, 100)) {
            for (int k = 0; k < 20; ++k) {
                // Twenty specks per frame over frames 80-100, reaching up to index 419 of the
                // 500-record pool. All start at (320, 220).
                int* r = outburst.SpawnAt(20 * (f - 80) + k);
                if (!r) continue;
                r[1] = 320;
                r[2] = 220;
                // Speed is up to 30 px per frame on each axis, with a separate random sign for
                // each axis.
                r[3] = NegateOnCoin(RandomUpTo(30));
                r[4] = NegateOnCoin(RandomUpTo(30));
                r[5] = 6 + RandomUpTo(10);
                r[6] = 6 + RandomUpTo(16);
            }
        }
        for (int i = 0; i < outburst.count; ++i) {
            int* r = outburst.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 40)) continue;
            // r[5] / 10 is integer division, so sizes 6-9 add nothing and sizes 10-16 add 1 to
            // 0.1a. The fade 255 - a * r[6] empties faster for a larger r[6]; for example, r[6] =
            // 21 leaves 3 at age 12.
            Rot(r[1], r[2], r[5] / 10 + 0.1 * a, 0, image[0], BLEND_ADD, 255 - a * r[6]);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
        }
        // 1000 - 10f is 200 at frame 80 and 0 at frame 100.
        if (f >= 80) WhiteFlash(this, 1000 - 10 * f, 1);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 80, {2, 3});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 174-176: the enemy forms of Brakka's techniques, drawn on the target member's panel.
class CSpell174 : public CSpell {
public:
    explicit CSpell174(CBattle* b) {
        Setup(b, "剛撃十字",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 125,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 3000});
        scripts::LoadCrossRunners(this);
    }
    // The drawing, sound cues and end frame all come from scripts::CrossRunners, anchored on the
    // target's panel. LoadCrossRunners in the constructor supplies the assets it draws with.
    int Animate(int f) override { return scripts::CrossRunners(this, f, TargetPanel(this)); }
};

class CSpell175 : public CSpell {
public:
    explicit CSpell175(CBattle* b) {
        Setup(b, "毒蛇の環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000,
               .ailment = Ailments{.poison = 400, .paralysis = 400},
               .buff = Buffs{.agility = -100, .evasion = -100}});
        scripts::LoadVenomRing(this);
    }
    // As above, but scripts::VenomRing does the drawing and its load call supplies the assets.
    int Animate(int f) override { return scripts::VenomRing(this, f, TargetPanel(this)); }
};

class CSpell176 : public CSpell {
public:
    explicit CSpell176(CBattle* b) {
        Setup(b, "三連崩撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 250,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2000});
        scripts::LoadThreeBlows(this);
    }
    // scripts::ThreeBlows does all the drawing and timing on the target's panel.
    int Animate(int f) override { return scripts::ThreeBlows(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 177: ice veils, twirls and shards falling from the top of the screen.
class CSpell177 : public CSpell {
public:
    explicit CSpell177(CBattle* b) {
        Setup(b, "氷柱の雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 135, .accuracy = 9999999, .element = ELEMENT_COLD,
               .gaugeAfter = 3000});
        // These three pictures come first, as image[0] to image[2], and the ice cells loaded next
        // follow them.
        LoadPicture("img/Spell_Spell177_Graph0.png");
        LoadPicture("img/Spell_Spell177_Graph1.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        scripts::LoadIceCells(this, scripts::kIceShardRects);
        // The empty picture list means this call adds only the three sounds.
        LoadAll(this, {}, {"wav/風01.wav", SOUND_WATER_05, "wav/がらがら2.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        const int e = f - 30;
        // A full-width sheet that lengthens 10 px per frame. Its fade is 128 up to frame 99, then
        // 1328 - 12f, which is 128 at frame 100 and 8 at frame 110.
        if (f >= 30) Stretch(0, 0, 640, 480 + 10 * e, image[0], BLEND_ADD, f <= 99 ? 128 : 1328 - 12 * f);
        // Veils, twirls and fallers all spawn on frames 30-89, one of each per frame, at index e =
        // f - 30.
        const bool spawn = In(f, 30, 89);
        Pool veils(this, 0, 100, 5);
        if (spawn) SpawnFall(veils, e);
        DrawFall(veils, image[1], 32);
        Pool twirls(this, 1000, 100, 4);  // (age, x, y, size)
        if (spawn) {
            if (int* r = twirls.SpawnAt(e)) {
                r[1] = 40 + RandomUpTo(560);
                r[2] = 300 + RandomUpTo(140);
                r[3] = 5 + RandomUpTo(5);
            }
        }
        for (int i = 0; i < twirls.count; ++i) {
            int* r = twirls.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 29)) continue;
            // The two twirl layers turn opposite ways by 0.1 rad per age. The first fades 40 per
            // age and reaches 0 at age 15; the second fades 50 per age and reaches 0 at age 12,
            // although ages run to 29.
            Rot(r[1], r[2] + 8, 0.12 * a * r[3] / 10 + 0.4, 0.1 * a, image[2], BLEND_ADD, 600 - 40 * a);
            Rot(r[1], r[2] + 8, 0.15 * a * r[3] / 10 + 0.3, -0.1 * a, image[2], BLEND_ADD, 600 - 50 * a);
            ++r[0];
        }
        Pool fallers(this, 2000, 100, 6);  // (age, x, y, size, speed, picture)
        if (spawn) {
            if (int* r = fallers.SpawnAt(e)) {
                r[1] = RandomUpTo(640);
                // Fallers start 200 px above the screen and drop r[4] px per frame, at least 30.
                r[2] = -200;
                r[3] = 5 + RandomUpTo(15);
                r[4] = 30 + RandomUpTo(70);
                r[5] = 4 + RandomUpTo(5);
            }
        }
        for (int i = 0; i < fallers.count; ++i) {
            int* r = fallers.Rec(i);
            if (!In(r[0], 1, 29)) continue;
            // r[5] picks the shard picture by image index; any value outside 4-9 draws picture 0.
            const int pic = In(r[5], 4, 9) ? image[r[5]] : 0;
            Rot(r[1], r[2], r[3] / 10.0, 0, pic, BLEND_ADD, 255);
            ++r[0];
            // Even at the slowest speed of 30, a faller covers 870 px in its 29 ages, enough to
            // cross from -200 past the bottom of the screen.
            r[2] += r[4];
        }
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 178: a light growing from the left edge and bursts along the filled front slots.
class CSpell178 : public CSpell {
public:
    explicit CSpell178(CBattle* b) {
        Setup(b, "閃光の列",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 120, .accuracy = 9999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3500});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell3_Graph13.png",
                 "img/Spell_Spell46_Graph0.png"},
                {"wav/power34.wav", SOUND_SHOT_003, SOUND_LASER_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        // c counts frames from 55, when the front-row bursts and the centre light begin.
        const int c = f - 55;
        // The light sits 40 px left of the screen and its scale grows 0.25 per frame from 1. Its
        // fade is 255 through frame 55, then 480 - 12c, which reaches 0 at frame 95.
        if (f >= 30) Rot(-40, 406, 0.25 * (f - 30) + 1, 0, image[1], BLEND_ADD, f <= 55 ? 255 : 480 - 12 * c);
        // The centre light shrinks from 5 to 1 over c = 0-40, with the same fade as the edge
        // light.
        if (f >= 55) Rot(320, 406, 5 - 0.1 * c, 0, image[0], BLEND_ADD, 480 - 12 * c);
        Pool sparks(this, 0, 480, 7);
        // One entry per front slot: kOrder picks the slot, kStart the frame its burst begins
        // (55-59), and kFirst its first spark index. The first indices are 60 apart within the
        // 480-record pool.
        static const int kOrder[4] = {0, 1, 2, 3}, kStart[4] = {55, 57, 58, 59},
                         kFirst[4] = {0, 60, 120, 180};
        SlotWave(this, f, sparks, kOrder, kStart, kFirst, image[2]);
        DrawSparks(sparks, image[1], 34);
        // A short flash falling from 100 to 10 over frames 55-64.
        if (In(f, 55, 64)) WhiteFlash(this, 100 - 10 * c, 0);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 55, {2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 179: souls rising from one member with fading trails.
class CSpell179 : public CSpell {
public:
    explicit CSpell179(CBattle* b) {
        Setup(b, "魂抜き",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 3500, .deathChance = 300});
        LoadAll(this, {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png"},
                {SOUND_POWER_001, SOUND_SONIC_005});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point t = TargetPanel(this);
        Pool risers(this, 0, 10, 6);
        Pool trails(this, 1000, 2000, 4);
        // One riser per frame for frames 30-39, at indices 0-9, which exactly fills the 10-record
        // pool.
        if (In(f, 30, 39)) SpawnRiser(risers.SpawnAt(f - 30), t.x, t.y, 2);
        DrawRisers(risers, trails, image[0]);
        Cue(this, f, 30, {0, 1});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 180: three dark waves spreading from the caster; poisons, paralyses and silences.
class CSpell180 : public CSpell {
public:
    explicit CSpell180(CBattle* b) {
        // The poison follows the caster's level.
        Setup(b, "瘴気の波",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 80, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3500,
               .ailment = Ailments{.poison = 12 * CasterLevel(b), .paralysis = 200, .silence = 100}});
        LoadAll(this, {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell69_Graph3.png"}, {SOUND_DARK_01});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(70));
        // The waves are anchored on the caster, not on a target.
        const Point c = CasterEnemy(this);
        // The start and end frame of each wave. The waves begin 8 frames apart and overlap, and
        // the last one ends on frame 70, the same frame Done uses.
        static const int kWave[3][2] = {{30, 52}, {38, 60}, {46, 70}};
        for (const auto& w : kWave) {
            if (!In(f, w[0], w[1])) continue;
            const int p = f - w[0];
            // The three inverted layers grow at 0.16, 0.2 and 0.24 per frame at fixed angles; at p
            // = 22 the slowest has reached 3.82. The additive layers below grow about three times
            // as fast, at strength 100.
            Rot(c.x, c.y, 0.16 * p + 0.3, 1.2, image[0], BLEND_INVERT, 255);
            Rot(c.x, c.y, 0.2 * p + 0.3, 3.2, image[0], BLEND_INVERT, 255);
            Rot(c.x, c.y, 0.24 * p + 0.3, 0, image[0], BLEND_INVERT, 255);
            Rot(c.x, c.y, 0.5 * p + 0.3, 1.2, image[1], BLEND_ADD, 100);
            Rot(c.x, c.y, 0.6 * p + 0.3, 3.2, image[1], BLEND_ADD, 100);
            Rot(c.x, c.y, 0.7 * p + 0.3, 0, image[1], BLEND_ADD, 100);
        }
        // Sound 0 plays at each wave's start.
        for (int w : {30, 38, 46}) Cue(this, f, w, {0});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 181: rocks tumbling in from the left along the front row, with streaks.
class CSpell181 : public CSpell {
public:
    explicit CSpell181(CBattle* b) {
        Setup(b, "岩礫の嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .magicCoef = 100, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100,
               .accuracy = 9999999, .element = ELEMENT_NATURE, .gaugeAfter = 4000});
        scripts::LoadBlownFlakes(this);
    }
    // Anchored on the screen centre rather than on a panel; scripts::BlownFlakes supplies the
    // drawing, the cues and the end frame.
    int Animate(int f) override { return scripts::BlownFlakes(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 182, 183: the enemy forms of Mirrow's blades and ice rain.
class CSpell182 : public CSpell {
public:
    explicit CSpell182(CBattle* b) {
        Setup(b, "六花の刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 75,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4500, .ailment = Ailments{.paralysis = 70}});
        scripts::LoadTurningBlades(this);
    }
    // scripts::TurningBlades does all the drawing and timing on the target's panel.
    int Animate(int f) override { return scripts::TurningBlades(this, f, TargetPanel(this)); }
};

class CSpell183 : public CSpell {
public:
    explicit CSpell183(CBattle* b) {
        Setup(b, "蒼氷雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 70, .spiritCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 9999999, .element = ELEMENT_COLD,
               .gaugeAfter = 3500});
        scripts::LoadBlueRain(this);
    }
    // scripts::BlueRain draws from the screen centre, since the action hits the whole party.
    int Animate(int f) override { return scripts::BlueRain(this, f, SCREEN_CENTRE); }
};

// Adds the sixteen actions 168-183 to r, with one REGISTER_SPELL per number.
void RegisterEnemyActions168to183(SpellRegistry& r) {
    REGISTER_SPELL(r, 168);
    REGISTER_SPELL(r, 169);
    REGISTER_SPELL(r, 170);
    REGISTER_SPELL(r, 171);
    REGISTER_SPELL(r, 172);
    REGISTER_SPELL(r, 173);
    REGISTER_SPELL(r, 174);
    REGISTER_SPELL(r, 175);
    REGISTER_SPELL(r, 176);
    REGISTER_SPELL(r, 177);
    REGISTER_SPELL(r, 178);
    REGISTER_SPELL(r, 179);
    REGISTER_SPELL(r, 180);
    REGISTER_SPELL(r, 181);
    REGISTER_SPELL(r, 182);
    REGISTER_SPELL(r, 183);
}
