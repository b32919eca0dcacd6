// Enemy actions 361-384: sparks that speed the caster up, a violet vortex, bursts and spins
// on a member, falling cells, stars, a split screen, the summoner's call of its demon (373),
// storms of lightning, rings that empty a gauge, strafers, a net of strokes, a four-fold
// barrier, a storm that drains every SP and a prayer that lifts lowered stats.
#include <algorithm>

#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"
#include "spells/summons.h"

using namespace anim;
using namespace assets;

namespace {

// The caster's agility buff after 362: set, whatever it was.
void SetCasterAgility(CSpell* s, int value) {
    // Reads the slot of the enemy now acting. The guard below leaves the buff table untouched when
    // that index lies outside 0 to ENEMY_SLOTS − 1, so a caster outside the enemy slots gets no
    // change.
    const int k = s->battle->actingSlot;
    // Assigns rather than adds: an earlier agility buff of 50 or of −30 both become `value` (200
    // from 362), and no cap is applied here.
    if (In(k, 0, ENEMY_SLOTS - 1)) s->battle->enemyBuff[k][BUFF_AGILITY] = value;
}

// Bursts near the target member (364 and 371): records of (age, x, y) within 80 pixels
// of its panel, one on each frame 30-last divisible by `every`; each shrinks through scale
// 0, opens in rings and flashes; 371's also spin.
struct BurstPlan {
    // last is the final frame that may spawn, every is the spacing between spawns in frames, and
    // life is the last age at which a record is drawn; 364 passes 59, 8, 23 and 371 passes 89, 6,
    // 29.
    int last, every, life;
    // The white flash at an age n from 8 to 17 is flash − flashStep × n. With 364's 216 and 12
    // that is 120 at age 8, falling to 12 at age 17; with 371's 108 and 6 it is 60 down to 6.
    int flash, flashStep;
    // When set, every record of age 8 or more also draws a spin from picture slot 5, which only
    // 371 loads.
    bool spin;
};
// Returns true on the frames that try to spawn, so callers cue their sounds then. 364's plan (last
// 59, every 8) gives frames 32, 40, 48 and 56, four bursts; 371's (89, 6) gives 30, 36, … 84, ten
// bursts. Callers build the plan by position, so the field order must stay as declared.
bool TargetBursts(CSpell* s, int f, const BurstPlan& k) {
    // Twenty three-value records from the start of the spell's work area: age, x, y.
    Pool p(s, 0, 20, 3);
    const bool spawn = In(f, 30, k.last) && f % k.every == 0;
    if (spawn) {
        // The record index is fixed by the frame as (f − 30) / every, so burst k always lands in
        // record k: frames 32–56 in 364 map to records 0–3.
        if (int* r = p.SpawnAt((f - 30) / k.every)) {
            // x centres on the target's panel. For target 0 it is 322 minus a random 0–160, so
            // between 162 and 322, and each further target index moves it 114 pixels right.
            r[1] = 114 * Target(s) + 322 - RandomUpTo(160);
            // y lies between 326 and 486.
            r[2] = 486 - RandomUpTo(160);
        }
    }
    const int* img = s->image;
    // Every record is visited each frame; those still at age 0 (never spawned) or past life are
    // skipped.
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        const int n = r[0];
        if (!In(n, 1, k.life)) continue;
        const int x = r[1], y = r[2];
        if (n <= 23) {  // scales pass 0 at age 8 and are negative after
            // Two copies half a turn apart (3.14 rad) with different shrink rates; alpha drops 10
            // per age, from 230 at age 1 to 10 at age 23.
            Rot(x, y, 1.2 - 0.15 * n, 0, img[0], BLEND_ADD, 240 - 10 * n);
            Rot(x, y, 0.8 - 0.1 * n, 3.14, img[0], BLEND_ADD, 240 - 10 * n);
        }
        // The opening flare: over ages 1–7 it shrinks from scale 4.3 to 0.1 while its alpha climbs
        // 12 a frame to 84.
        if (n <= 7) Rot(x, y, 5 - 0.7 * n, 0, img[2], BLEND_ADD, 12 * n);
        // From age 8 the rings open. Their scales start at 0.4 and 1 and grow by 1 and 5 a frame;
        // alpha is 255 at age 8 and falls 20 a frame. The third layer starts at scale 1 with alpha
        // 120.
        if (n >= 8) {
            Rot(x, y, 0.4 + (n - 8), 0, img[1], BLEND_ADD, 415 - 20 * n);
            Rot(x, y, 1 + 5 * (n - 8), 0, img[1], BLEND_ADD, 415 - 20 * n);
            Rot(x, y, 1 + 0.6 * (n - 8), 0, img[4], BLEND_ADD, 184 - 8 * n);
        }
        if (In(n, 8, 17)) WhiteFlash(s, k.flash - k.flashStep * n, 0);
        // The spin's phase counts from age 8, so each burst's spin starts fresh when its rings
        // open.
        if (k.spin && n >= 8) Spin(x, y, img[5], n - 8, f, 8);
        // Only drawn records age. A record past life is skipped by the continue above, so it stops
        // ageing and stays spent.
        ++r[0];
    }
    return spawn;
}

// 365 and 372: rings widening from the screen centre (records of age and an angle taken
// as radians, on the frames 30-60 divisible by 3) under the nine-layer spin (end frame 80).
int RingsUnderSpin(CSpell* s, int f, std::initializer_list<int> sounds) {
    // Dimming lasts to frame 80, the same frame the spell ends on below.
    Dim(s, f, DimGone(80));
    CentreRings(s, f, {60, 3, 0.4, 150, 8}, s->image[0], s->image[1]);
    // The spin's phase is f − 50, so it is −20 when the spin first appears at frame 30 and reaches
    // 0 at frame 50.
    if (f >= 30) Spin(320, 240, s->image[2], f - 50, f);
    // Every sound in the list starts together at frame 30; 365 passes four and 372 three, matching
    // how many each loads.
    Cue(s, f, 30, sounds);
    return Done(f, 80);
}

// 376 and 377: a picture turning both ways over a point (added 15 more a frame from frame
// 30, fading from E − 10) under widening rings: records of (age, x, y, angle in degrees,
// size in hundredths, growth), each made in the first free record on the frames after 30
// that are `every` frames apart, with sounds 1 to lastSound.
struct SoulRingPlan {
    // end is both the dim's end frame and the base of the glow's fade; 376 uses 90 and 377 uses
    // 120.
    int end;
    Point at;
    // turnDeg is degrees per frame after frame 30, and layers is how many entries of scales are
    // drawn.
    int turnDeg, layers;
    double scales[6];
    // ringY is the y of each new ring record, every is the number of frames between spawns, size
    // and grow go into record values 4 and 5, and records sizes the pool.
    int ringY, every, size, grow, records;
    bool turnRing;  // the ring picture turns with the record's angle too
    int lastSound;
};
// Draws the turning layers, then spawns and draws the rings. It does not end the spell, so each
// caller returns Done with the same end frame it passed in. Callers build the plan positionally,
// so the field order must not change.
void SoulRings(CSpell* s, int f, const SoulRingPlan& k) {
    Dim(s, f, DimGone(k.end));
    if (f >= 30) {
        const int c = f - 30;
        // Glow rises 15 a frame from 0 at frame 30 until ten frames before the end, then restarts
        // at 255 and drops 25 a frame. For 376 (end 90) it is 735 at frame 79, 255 at frame 80 and
        // 5 at frame 90.
        const int glow = f < k.end - 10 ? 15 * c : 255 - 25 * (f - (k.end - 10));
        // The i < 6 test keeps the index inside the six-entry scales array whatever layers says.
        // Even layers turn by +turnDeg a frame and odd ones by −turnDeg.
        for (int i = 0; i < k.layers && i < 6; ++i)
            Rot(k.at.x, k.at.y, k.scales[i], (i % 2 == 0 ? k.turnDeg : -k.turnDeg) * c * DEG, s->image[0], BLEND_ADD,
                glow);
    }
    // Six-value records from the start of work: age, x, y, angle, size, growth.
    Pool p(s, 0, k.records, 6);
    // Spawns on frames 30 + every, 30 + 2·every, and so on. 376 (every 9) spawns at 39, 48, 57,
    // 66, 75 and 84, six of its ten records; 377 (every 5) spawns from 35 to 120, eighteen of its
    // thirty.
    if (f > 30 && (f - 30) % k.every == 0) {
        // Spawn takes the first free record; when none is free, that frame's ring and its sounds
        // are skipped.
        if (int* r = p.Spawn()) {
            r[1] = k.at.x;
            r[2] = k.ringY;
            r[3] = RandomUpTo(359);
            r[4] = k.size;
            r[5] = k.grow;
            // Sounds 1 to lastSound restart with each new ring, while sound 0 is cued once at
            // frame 30 below.
            for (int j = 1; j <= k.lastSound; ++j) Play(s, j);
        }
    }
    DrawBarrierSparks(p, s->image[1], s->image[2], k.turnRing, false);  // invisible from age 10, drawn all the same
    Cue(s, f, 30, {0});
}

}  // namespace

// ---------------------------------------------------------------------------
// 361: sparks crossing the target; the caster's agility rises by 30 (to 100 at most).
class CSpell361 : public CSpell {
public:
    // The indexes that Animate uses for image and sound follow the order of the lists passed to
    // LoadAll here.
    explicit CSpell361(CBattle* b) {
        Setup(b, "疾風閃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 120, .power = 100,
               .multiplier = 150, .accuracy = 9999999, .element = ELEMENT_NONE, .gaugeAfter = 4500});
        LoadAll(this,
                {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell25_Graph1.png",
                 "img/Spell_Spell46_Graph0.png"},
                {SOUND_SONIC_001, SOUND_LASER_002, SOUND_LASER_000, SOUND_METALHIT_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        Pool sparks(this, 0, 20, 4);  // (age, dx, dy, heading in degrees)
        // Spawns on frames 30, 34, … 70: eleven sparks, each in record (f − 30) / 4, so records
        // 0–10.
        const bool spawn = In(f, 30, 70) && (f - 30) % 4 == 0;
        if (spawn) {
            if (int* r = sparks.SpawnAt((f - 30) / 4)) {
                // Offsets of up to 70 pixels either way from the target panel, on each axis
                // independently.
                r[1] = NegateOnCoin(RandomUpTo(70));
                r[2] = NegateOnCoin(RandomUpTo(70));
                // Heading runs from 0 to 360 degrees.
                r[3] = RandomUpTo(360);
            }
            // All four sounds restart on each spawn frame.
            Cue(this, f, f, {0, 1, 2, 3});
        }
        // The burst turns by the heading plus 90 radians, as the move has always drawn it.
        DrawHeadingSparks(this, sparks, TargetPanel(this).x, {150, 1, 0.8, 0.07, 0.6, 0.1, 0.1, 20, 1, 0.6, 90, 0});
        // Applied only when f is 90, the end frame passed to Done, so it happens once per cast.
        if (f == 90) RaiseCasterAgility(this, 30);
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 362: sparks along the whole party row, left and right; the caster's agility buff
// becomes 200. That is above the +100 the status stage allows, and stays so: this boss
// move is meant to leave its caster far faster than any buff can.
class CSpell362 : public CSpell {
public:
    explicit CSpell362(CBattle* b) {
        Setup(b, "神速乱舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 120,
               .power = 100, .multiplier = 120, .accuracy = 9999999, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        LoadAll(this,
                {"img/Spell_Spell362_Graph0.png", "img/Spell_Spell29_Graph1.png",
                 "img/Spell_Spell69_Graph2.png", "img/Spell_Spell11_Graph5.png",
                 "img/Spell_Spell74_Graph4.png"},
                {SOUND_SONIC_001, SOUND_LASER_002, SOUND_LASER_000, SOUND_METALHIT_001, SOUND_SLASH_003});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        Pool sparks(this, 0, 20, 4);  // (age, dx, dy, heading in degrees); the count in work[9999]
        // SpawnRowStrike fills this pool and reports whether the frame spawned; all five sounds
        // are cued on those frames.
        if (SpawnRowStrike(this, f, sparks)) Cue(this, f, f, {0, 1, 2, 3, 4});
        // Unlike 361, these sparks centre on x = 320, the middle of the 640-wide screen, rather
        // than on the target panel.
        DrawHeadingSparks(this, sparks, 320, {100, 2, 0.5, 0.04, 0.6, 0.06, 0.03, 16, 2, 1.4, 0, 0.9});
        // Set rather than raised, through SetCasterAgility above, on frame 90 only.
        if (f == 90) SetCasterAgility(this, 200);
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 363: a violet vortex; its poison grows with the caster's level when it is cast.
class CSpell363 : public CSpell {
public:
    explicit CSpell363(CBattle* b) {
        // Poison is CasterLevel(b) × 120, read once when the spell object is built. A level-10
        // caster gives 1200, and nothing in Animate changes it afterwards.
        Setup(b, "紫毒の渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 50, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 3600,
               .ailment = Ailments{.poison = CasterLevel(b) * 120}});
        LoadAll(this,
                {"img/Spell_Spell49_Graph2.png", "img/Spell_Spell198_Graph2.png",
                 "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {"wav/noise15.wav", SOUND_DEATH_001});
    }
    int Animate(int f) override {
        // From frame 30 the violet wash follows the same dim curve as a DimGone(110) dim.
        if (f >= 30) TintedWash(this, BLEND_ADD, DimParam(DimGone(110), f), 100, 0, 255, 1);
        Blend(BLEND_NONE, 0);
        SetDrawTint(200, 0, 255);
        // The first vortex layer turns 0.1 rad a frame. Its alpha 8f − 240 rises from 0 at frame
        // 30 to 232 at frame 59; then 600 − 6f gives 240 at frame 60 and 0 at frame 100.
        if (f >= 30) Rot(320, 240, 1, 0.1 * f, image[1], BLEND_ADD, f < 60 ? 8 * f - 240 : 600 - 6 * f);
        // The second layer turns the other way and starts ten frames later: 0 at frame 40 and 232
        // at frame 69, then 240 at frame 70 down to 0 at frame 110, the last frame.
        if (f >= 40) Rot(320, 240, 1, -0.1 * f, image[1], BLEND_ADD, f < 70 ? 8 * f - 320 : 660 - 6 * f);
        // The tint goes back to white so that CentreRings below draws untinted.
        SetDrawTint(255, 255, 255);
        CentreRings(this, f, {90, 2, 0.5, 100, 0}, image[0]);
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 364: four bursts around the target member.
class CSpell364 : public CSpell {
public:
    explicit CSpell364(CBattle* b) {
        Setup(b, "爆砕陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 120, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1, .element = ELEMENT_NONE,
               .gaugeAfter = 5000, .ailment = Ailments{.paralysis = 200}});
        // LoadBursts must come first so the burst pictures land in slots 0–4, which TargetBursts
        // draws; the three sounds follow in sound slots 0–2.
        LoadBursts(this);
        LoadAll(this, {}, {"wav/warp01_a.wav", "wav/hit_p09.wav", SOUND_GUN_002});
    }
    // The pictures 364 and 371 share (slot 3 is never drawn).
    static void LoadBursts(CSpell* s) {
        // 371 loads one more picture right after this call, and that picture becomes the slot 5
        // its spin draws.
        LoadAll(s,
                {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell0_Graph0.png",
                 "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                 "img/Spell_Spell44_Graph1.png"},
                {});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // The plan is last frame 59, every 8, life 23, flash 216 with step 12, and no spin; all
        // three sounds restart on each of the four spawn frames.
        if (TargetBursts(this, f, {59, 8, 23, 216, 12, false})) Cue(this, f, f, {0, 1, 2});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 365: rings and the nine-layer spin at the centre.
class CSpell365 : public CSpell {
public:
    explicit CSpell365(CBattle* b) {
        Setup(b, "紅蓮輪舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 25,
               .power = 100, .multiplier = 100, .accuracy = 999999, .element = ELEMENT_HEAT,
               .gaugeAfter = 3000});
        LoadAll(this,
                {"img/Spell_Spell144_Graph1.png", "img/Spell_Spell130_Graph1.png",
                 "img/Spell_Spell9_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {"wav/warp01.wav", "wav/warp02.wav", "wav/cursor25.wav", "wav/eco00.wav"});
    }
    // The shared helper supplies the dim, the rings, the spin and the end at frame 80; 365 adds
    // only its four sounds.
    int Animate(int f) override { return RingsUnderSpin(this, f, {0, 1, 2, 3}); }
};

// ---------------------------------------------------------------------------
// 366: light from above and cells falling over the enemies; every enemy speeds up.
class CSpell366 : public CSpell {
public:
    explicit CSpell366(CBattle* b) {
        Setup(b, "天翔の加護",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 2000,
               .buff = Buffs{.agility = 60}});
        LoadPicture("img/Spell_Spell3_Graph4.png");
        LoadPicture("img/Spell_Spell133_Graph2.png");
        // With lastImage at 8, the next LoadPicture lands after slot 8, so the sheet takes slot 9
        // and its six cuts fill slots 10–15.
        lastImage = 8;  // slots 2-8 stay empty
        const int sheet = LoadPicture("img/Spell_Spell49_Graph3.png");
        // Each cut is a 40 × 40 cell taken along the sheet's top row at x = 0, 40, … 200.
        for (int k = 0; k < 6; ++k) CutPicture(sheet, 40 * k, 0, 40, 40);  // slots 10-15
        // This picture follows the six cuts, so it sits after slot 15.
        LoadPicture("img/Spell_Spell3_Graph13.png");
        LoadAll(this, {}, {"wav/00.wav", SOUND_POWER_001, "wav/power19.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        HeavenlyLight(this, f);
        FallingCells(this, f);
        Cue(this, f, 30, {0, 1});
        // Sound 2 restarts every six frames from frame 30 to 96, twelve times in all.
        if (In(f, 30, 96) && (f - 30) % 6 == 0) Cue(this, f, f, {2});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 367: stars falling all over the screen.
class CSpell367 : public CSpell {
public:
    explicit CSpell367(CBattle* b) {
        Setup(b, "流星乱舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2000});
        LoadAll(this,
                {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell18_Graph1.png",
                 "img/Spell_Spell49_Graph2.png"},
                {SOUND_METALHIT_001, SOUND_SLASH_003, "wav/chari15_b.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        // The pool has room for 200 records, though only 41 are ever spawned.
        Pool stars(this, 0, 200, 4);  // (age, x, y, angle in degrees)
        if (In(f, 30, 70)) {
            // One star a frame on frames 30–70, each in record f − 30.
            if (int* r = stars.SpawnAt(f - 30)) {
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(480);
                r[3] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < stars.count; ++i) {
            int* r = stars.Rec(i);
            const int n = r[0];
            if (!In(n, 1, 16)) continue;
            // Over ages 1–16 the star shrinks from scale 1.9 to 0.4 and keeps the random angle it
            // got at spawn.
            Rot(r[1], r[2], 2 - 0.1 * n, r[3] * DEG, image[0], BLEND_ADD, 1000 - 80 * n);
            ++r[0];
        }
        // The flash is 255 at frame 30 and falls 8 a frame to 15 at frame 60.
        if (In(f, 30, 60)) WhiteFlash(this, 495 - 8 * f, 0);
        Cue(this, f, 30, {0});
        // Sound slot 4 was never filled: its start is silent.
        if (In(f, 30, 70) && f % 2 == 0) Cue(this, f, f, {1, 2, 3, 4});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 368: a line across the party row, a sweep, then bursts on each member.
class CSpell368 : public CSpell {
public:
    explicit CSpell368(CBattle* b) {
        Setup(b, "封魔の一閃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 2500, .ailment = Ailments{.silence = 128}});
        LoadAll(this,
                {"img/Spell_Spell21_Graph4.png", "img/Spell_Spell81_Graph3.png",
                 "img/Spell_Spell49_Graph0.png", "img/Spell_Spell330_Graph2.png",
                 "img/Spell_Spell306_Graph3.png"},
                {SOUND_MIND_000, SOUND_POWER_000, SOUND_SONIC_005, SOUND_METALHIT_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        // The line fades in: alpha 15f − 450 is 0 at frame 30 and 360 at frame 54, the last frame
        // it is drawn.
        if (In(f, 30, 54)) {
            Blend(BLEND_ADD, 15 * f - 450);
            // Drawn at y = 406, the same height at which 369 splits the field from the party row.
            DrawLineSegment(0, 406, 640, 406, PackColor(255, 255, 255), 1);
        }
        if (f >= 55) {
            const int b = f - 55;
            Rot(320, 406, 5 - 0.15 * b, 0, image[0], BLEND_ADD, 500 - 15 * b);
            // The sweep runs right 120 pixels a frame from x = −100 and passes 620 at b = 6, so it
            // crosses the screen in about six frames; both layers fade 15 a frame from 500.
            Rot(120 * b - 100, 406, 1, 0, image[3], BLEND_ADD, 500 - 15 * b);
        }
        Pool motes(this, 0, 240, 7);
        // kStart staggers the four entries at frames 55, 57, 58 and 59; kFirst splits the 240
        // seven-value records into four runs of 60.
        static const int kOrder[4] = {0, 1, 2, 3}, kStart[4] = {55, 57, 58, 59}, kFirst[4] = {0, 60, 120, 180};
        SlotWave(this, f, motes, kOrder, kStart, kFirst, image[2], image[4]);
        DrawSparks(motes, image[1], 34);
        // The flash is 100 at frame 55 and falls to 4 by frame 67.
        if (f >= 55) WhiteFlash(this, 540 - 8 * f, 1);
        Cue(this, f, 30, {0});
        // Sound 0 marks the line at frame 30, and sounds 1–3 start together with the sweep.
        Cue(this, f, 55, {1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 369: the battle screen splits apart; it may strike down.
class CSpell369 : public CSpell {
public:
    explicit CSpell369(CBattle* b) {
        Setup(b, "次元断",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 50, .defenceCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 2500, .deathChance = 66});
        LoadAll(this,
                {"img/Spell_Spell8_Graph0.png", "img/Spell_Spell21_Graph0.png",
                 "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {SOUND_METALHIT_001, "wav/warp01.wav", "wav/warp02.wav"});
        // 406 + 74 = 480, so the two blank pictures together cover the full screen height, split
        // at y = 406. They take slots 4 and 5, after the four loaded pictures.
        BlankPicture(640, 406);  // the field, captured on frame 30
        BlankPicture(640, 74);   // the party row
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        // On frame 30, rows 0–406 are copied into slot 4 and rows 406–480 into slot 5, so the
        // slides below show what was on screen at that moment.
        CaptureField(this, f, 30, {{4, 0, 406}, {5, 406, 480}});
        if (f >= 30) {
            // Alpha 900 − 10f is 600 at frame 30 and 0 at frame 90. The same value drives the
            // black layer and both sliding halves.
            BlackLayer(this, BLEND_ALPHA, 900 - 10 * f, 1);
            // The field slides left 4 pixels a frame from x = 0 at frame 30, and the party row
            // slides right by the same amount, so the gap between them widens 8 pixels a frame.
            Put(120 - 4 * f, 0, image[4], 1, BLEND_ALPHA, 900 - 10 * f);
            Put(4 * f - 120, 406, image[5], 1, BLEND_ALPHA, 900 - 10 * f);
            const int c = f - 30;
            // The flare alpha 405 − 5f is 255 at frame 30 and reaches 0 at frame 81.
            Rot(320, 406, 5 - 0.1 * c, 0, image[0], BLEND_ADD, 405 - 5 * f);
            // This copy and the next leave y = 406 upward and downward at 16 pixels a frame while
            // their scale grows 0.1 a frame.
            Rot(320, 406 + 16 * c, 1 + 0.1 * c, 0, image[0], BLEND_ADD, 405 - 5 * f);
            Rot(320, 406 - 16 * c, 1 + 0.1 * c, 0, image[0], BLEND_ADD, 405 - 5 * f);
            // The flash is 200 at frame 30 and is gone by frame 55.
            WhiteFlash(this, 440 - 8 * f, 1);
        }
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 370: everything at once on one member: paralysis, silence and instant death.
class CSpell370 : public CSpell {
public:
    explicit CSpell370(CBattle* b) {
        Setup(b, "終焉の刻印",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 500,
               .defenceCoef = 50, .power = 100, .multiplier = 500, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .ailment = Ailments{.paralysis = 500, .silence = 250}, .deathChance = 100});
        LoadAll(this,
                {"img/Spell_Spell81_Graph0.png", "img/Spell_Spell26_Graph0.png",
                 "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
                 "img/Spell_Spell130_Graph1.png", "img/Spell_Spell9_Graph5.png"},
                {"wav/freeze07.wav", SOUND_SLASH_003, SOUND_POWER_001});
    }
    int Animate(int f) override {
        // The shared script draws the layered cut at the target's panel; this class adds only the
        // sounds and the end frame, 76.
        scripts::CutLayers(this, f, TargetPanel(this));
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 76);
    }
};

// ---------------------------------------------------------------------------
// 371: ten of 364's bursts, each with a spin.
class CSpell371 : public CSpell {
public:
    explicit CSpell371(CBattle* b) {
        Setup(b, "連爆旋陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 200, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1, .element = ELEMENT_NONE,
               .gaugeAfter = 3000, .ailment = Ailments{.paralysis = 200}});
        // After LoadBursts fills slots 0–4, this extra picture becomes slot 5, which TargetBursts
        // draws for the spin.
        CSpell364::LoadBursts(this);
        LoadPicture("img/Spell_Spell9_Graph5.png");
        LoadAll(this, {},
                {"wav/warp01_a.wav", "wav/hit_p09.wav", SOUND_GUN_002, "wav/バン.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // The plan is spawns to frame 89 every 6 frames (ten bursts), life 29, flash 108 with step
        // 6, and the spin on; all five sounds restart with each burst.
        if (TargetBursts(this, f, {89, 6, 29, 108, 6, true})) Cue(this, f, f, {0, 1, 2, 3, 4});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 372: 365's rings and spin in violet, without its echo.
class CSpell372 : public CSpell {
public:
    explicit CSpell372(CBattle* b) {
        Setup(b, "虚空輪舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 180, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .ailment = Ailments{.paralysis = 200, .silence = 100},
               .deathChance = 50});
        LoadAll(this,
                {"img/Spell_Spell372_Graph0.png", "img/Spell_Spell69_Graph3.png",
                 "img/Spell_Spell9_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {"wav/noise15.wav", "wav/gun11_r.wav", SOUND_DARK_02});
    }
    // 372 passes three sounds, one fewer than 365, matching the three it loads.
    int Animate(int f) override { return RingsUnderSpin(this, f, {0, 1, 2}); }
};

// ---------------------------------------------------------------------------
// 374: lightning along the party row.
class CSpell374 : public CSpell {
public:
    explicit CSpell374(CBattle* b) {
        Setup(b, "雷鳴陣",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 3000, .ailment = Ailments{.paralysis = 100},
               .buff = Buffs{.defence = -30, .spirit = -30}});
        LoadAll(this,
                {"img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png",
                 "img/Spell_Spell48_Graph0.png", "img/Spell_Spell44_Graph1.png",
                 "img/Spell_Spell56_Graph0.png", "img/Spell_Spell26_Graph1.png"},
                {SOUND_LIGHTNING_000, "wav/don06.wav", "wav/noise19.wav", "wav/don14.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // 20 records × 5 values = 100 values, which is why the sparks pool starts at 100.
        Pool bolts(this, 0, 20, 5);     // (age, x, y, angle in degrees, picture 0-1)
        Pool sparks(this, 100, 300, 7);  // (age, x, y, dx, dy, growth, fade)
        // Tries on frames 30, 33, … 90: 21 attempts for 20 records.
        if (In(f, 30, 90) && f % 3 == 0) {
            // The same free index sets both the record and the x, so bolts step right 40 pixels
            // per bolt.
            const int i = bolts.FirstFree();
            if (int* r = bolts.SpawnAt(i)) {  // none once all twenty are out
                // Bolt 0 lands at x 10–70 and bolt 5 at x 210–270.
                r[1] = 40 * i + 70 - RandomUpTo(60);
                r[2] = 466 - RandomUpTo(120);
                // Tilted between −120 and −60 degrees.
                r[3] = RandomUpTo(60) - 120;
                // 0 or 1 chooses between pictures 0 and 1 below.
                r[4] = RandomUpTo(1);
            }
        }
        for (int i = 0; i < bolts.count; ++i) {
            int* r = bolts.Rec(i);
            const int n = r[0];
            if (!In(n, 1, 40)) continue;
            Rot(r[1], r[2], 1, r[3] * DEG, image[r[4] == 1 ? 1 : 0], BLEND_ADD, 400 - 12 * n);
            Rot(r[1], r[2], 0.6 + 0.06 * n, 0, image[4], BLEND_ADD, 400 - 10 * n);
            // The flare grows 0.5 a frame, and its alpha 200 − 20n is gone by age 10.
            Rot(r[1], r[2], 1 + 0.5 * n, 0, image[5], BLEND_ADD, 200 - 20 * n);
            // Right after a bolt's first drawn frame, when its age steps to 2, it scatters 15
            // sparks from its point. Twenty bolts × 15 = 300, exactly the size of the sparks pool.
            if (++r[0] == 2)
                for (int k = 0; k < 15; ++k) SpawnScatter(sparks.Spawn(), r[1], r[2], 16, 5, 15, 20);
        }
        DrawSparks(sparks, image[3], 20);
        // The flash is 100 at frame 30 and drops to 4 by frame 42.
        if (f >= 30) WhiteFlash(this, 340 - 8 * f, 1);
        // Sounds restart on frames 30, 33, … 69, fourteen times.
        if (In(f, 30, 70) && f % 3 == 0) Cue(this, f, f, {0, 1, 2, 3});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 375: three bolts, streaks drawn in, then a burst and stars over the whole screen.
class CSpell375 : public CSpell {
public:
    explicit CSpell375(CBattle* b) {
        Setup(b, "天雷轟",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 1000, .ailment = Ailments{.paralysis = 200},
               .buff = Buffs{.agility = -50}});
        LoadAll(this,
                {"img/Spell_Spell44_Graph1.png", "img/Spell_Spell351_Graph0.png",
                 "img/Spell_Spell351_Graph1.png", "img/Spell_Spell3_Graph13.png",
                 "img/Spell_Spell31_Graph0.png"},
                {"wav/warp01.wav", "wav/warp02.wav", "wav/noise18.wav", "wav/hit_p09.wav", "wav/noise19.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        // Three bolts rise from the bottom edge (y = 480) at x = 120, 500 and 400, tilted −98, −80
        // and −92 degrees. Each fades 30 a frame over eight frames, from 255 to 45.
        if (In(f, 30, 37)) Rot(120, 480, 1.2, -98 * DEG, image[1], BLEND_ADD, 255 - 30 * (f - 30));
        if (In(f, 50, 57)) Rot(500, 480, 1.5, -80 * DEG, image[2], BLEND_ADD, 255 - 30 * (f - 50));
        if (In(f, 54, 61)) Rot(400, 480, 1, -92 * DEG, image[1], BLEND_ADD, 255 - 30 * (f - 54));
        ConvergingStreaks(this, f, image[3]);
        // Clears the whole work area on frame 70 so that the burst and star pools, which reuse it
        // from index 0, start empty.
        if (f == 70) std::fill(work, work + SPELL_WORK_SIZE, 0);
        // 100 six-value records end at index 600, which is where the star pool starts.
        Pool burst(this, 0, 100, 6);   // (age, angle in degrees, picture 1-2, glow, fade, size)
        Pool stars(this, 600, 600, 4);  // (age, x, y, size)
        // Two burst records a frame from frame 70 to 119: 50 frames × 2 = 100, exactly the size of
        // the pool.
        for (int k = 0; k < 2 && In(f, 70, 119); ++k) {
            if (int* r = burst.Spawn()) {
                r[1] = RandomUpTo(359);
                // 1 or 2 chooses picture 1 or picture 2.
                r[2] = RandomUpTo(1) + 1;
                r[3] = 300;
                // The fade is 15–30 a frame, and a size of 4–30 tenths gives a scale from 0.4 to
                // 3.0.
                r[4] = RandomUpTo(15) + 15;
                r[5] = RandomUpTo(26) + 4;
            }
        }
        // Stars spawn two a frame through frame 120: 51 frames, 102 of the 600 records.
        for (int k = 0; k < 2 && In(f, 70, 120); ++k) {
            if (int* r = stars.Spawn()) {
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(480);
                r[3] = RandomUpTo(6) + 4;
            }
        }
        if (f >= 70) {
            for (int i = 0; i < burst.count; ++i) {
                int* r = burst.Rec(i);
                if (!In(r[0], 1, 20)) continue;
                // Every burst is drawn at screen centre. Its glow r[3] drops by its own fade after
                // each draw, so with a fade of 15 it is 300 at age 1 and 15 at age 20.
                Rot(320, 240, r[5] / 10.0, r[1] * DEG, image[r[2] == 2 ? 2 : 1], BLEND_ADD, r[3]);
                ++r[0];
                r[3] -= r[4];
            }
            for (int i = 0; i < stars.count; ++i) {
                int* r = stars.Rec(i);
                const int n = r[0];
                if (!In(n, 1, 40)) continue;
                // Star alpha climbs 30 a frame to 360 at age 12; after that, 600 − 30n reaches 0
                // at age 20.
                Rot(r[1], r[2], 0.15 * n + r[3] / 10, 0, image[3], BLEND_ADD, n <= 12 ? 30 * n : 600 - 30 * n);
                Rot(r[1], r[2], 0.3 + 0.1 * n, 0, image[4], BLEND_ADD, 128 - 10 * n);
                ++r[0];
            }
            // The flash is 200 at frame 70 and falls to 0 at frame 95.
            WhiteFlash(this, 760 - 8 * f, 1);
        }
        Cue(this, f, 30, {0, 1, 2});
        // Sound 2 restarts at frames 50 and 54, together with the second and third bolts.
        Cue(this, f, 50, {2});
        Cue(this, f, 54, {2});
        if (In(f, 70, 110)) Cue(this, f, f, {3});  // restarted from the top on every frame
        Cue(this, f, 70, {4});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 376: rings on one member; its active gauge empties.
class CSpell376 : public CSpell {
public:
    explicit CSpell376(CBattle* b) {
        Setup(b, "魂縛の環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4500, .buff = Buffs{.defence = -50, .spirit = -50}});
        LoadAll(this,
                {"img/Spell_Spell376_Graph0.png", "img/Spell_Spell376_Graph1.png",
                 "img/Spell_Spell37_Graph0.png"},
                {"wav/warp01_a.wav", SOUND_POWER_000, "wav/power36.wav"});
    }
    int Animate(int f) override {
        // The 376 plan: ends at 90 at the target panel, turns 5 degrees a frame over two layers of
        // scale 1, and spawns rings at y 405 every 9 frames with size 100 and growth 10. It uses
        // ten records, does not turn the ring picture, and plays sounds 1–2.
        SoulRings(this, f, {90, TargetPanel(this), 5, 2, {1, 1}, 405, 9, 100, 10, 10, false, 2});
        // Applied once, on frame 90, to the target's index.
        if (f == 90) EmptyPartyGauge(this, Target(this));
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 377: rings at the screen centre over the whole party.
class CSpell377 : public CSpell {
public:
    explicit CSpell377(CBattle* b) {
        Setup(b, "魂砕の大環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 150, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 2000, .buff = Buffs{.defence = -100, .spirit = -100}});
        LoadAll(this,
                {"img/Spell_Spell377_Graph0.png", "img/Spell_Spell377_Graph1.png",
                 "img/Spell_Spell69_Graph2.png", "img/Spell_Spell25_Graph1.png"},
                {"wav/warp01_a.wav", SOUND_POWER_000, "wav/power36.wav", "wav/eco00.wav"});
    }
    int Animate(int f) override {
        // The 377 plan: centred on screen, turns 9 degrees a frame over six layers of scale 1.5
        // and 1.75, and spawns rings at y 240 every 5 frames with size 150 and growth 20. It uses
        // 30 records, turns the ring picture with each record's angle, and plays sounds 1–3.
        SoulRings(this, f, {120, SCREEN_CENTRE, 9, 6, {1.5, 1.5, 1.5, 1.5, 1.75, 1.75}, 240, 5, 150, 20, 30, true, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 378: twelve projectiles crossing the screen from its four sides.
class CSpell378 : public CSpell {
public:
    explicit CSpell378(CBattle* b) {
        Setup(b, "四方魂弾",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 70, .spiritCoef = 50,
               .power = 100, .multiplier = 250, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 2000, .buff = Buffs{.attack = -50, .magic = -50}});
        LoadAll(this, {"img/Spell_Spell378_Graph0.png", "img/Spell_Spell23_Graph0.png"},
                {SOUND_MAGIC_06, SOUND_POWER_001, "wav/warp01.wav", "wav/power36.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        Pool shots(this, 0, 12, 7);  // (age, x, y, vx, vy, angle in degrees, size)
        // All twelve shots spawn together on frame 30, in records 0–11.
        if (f == 30) {
            for (int i = 0; i < 12; ++i) {
                int* r = shots.SpawnAt(i);
                // Three shots per side: indexes 0–2, 3–5, 6–8 and 9–11.
                const int side = i / 3;  // from the left, below, the right, above
                // Each row holds the start x, the start y and the angle in degrees at which the
                // picture is drawn.
                static const int kFrom[4][3] = {{-200, 480, 0}, {640, 680, 270}, {840, 0, 180}, {0, -200, 90}};
                r[1] = kFrom[side][0];
                r[2] = kFrom[side][1];
                r[5] = kFrom[side][2];
                if (side == 0) {
                    // Left-side shots move only along x: shot 0 at 15–35 pixels a frame, shot 2 at
                    // up to 55. Shot 0's size value is 4–9.
                    r[3] = RandomUpTo(10) * (i + 2) + 15;
                    r[6] = RandomUpTo(5) * (i + 1) + 4;
                } else if (side == 1) {
                    // Shots from below move only upward; shot 3's speed runs from −15 to −45
                    // pixels a frame.
                    r[4] = -(i * RandomUpTo(10)) - 15;
                    r[6] = i * RandomUpTo(5) + 4;
                } else if (side == 2) {
                    // Right-side shots move leftward; shot 6's speed runs from −15 to −35.
                    r[3] = -(RandomUpTo(10) * (i - 4)) - 15;
                    r[6] = RandomUpTo(5) * (i - 3) + 4;
                } else {
                    // Shots from above move downward; shot 9's speed is 15–35 pixels a frame.
                    r[4] = RandomUpTo(10) * (i - 7) + 15;
                    r[6] = RandomUpTo(5) * (i - 6) + 4;
                }
            }
        }
        for (int i = 0; i < shots.count; ++i) {
            int* r = shots.Rec(i);
            const int n = r[0];
            if (n < 1) continue;
            // Scale is (size + age / 5) / 10, so a size of 4 starts at 0.42 and grows 0.02 a
            // frame; alpha falls 4 a frame from 255.
            Rot(r[1], r[2], (r[6] + n / 5.0) / 10, r[5] * DEG, image[0], BLEND_ADD, 255 - 4 * n);
            ++r[0];
            // Each shot steps by its velocity after it is drawn.
            r[1] += r[3];
            r[2] += r[4];
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 379: beams fired from the left across the field.
class CSpell379 : public CSpell {
public:
    explicit CSpell379(CBattle* b) {
        Setup(b, "烈風砲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 150,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
               .element = ELEMENT_WIND, .gaugeAfter = 4000});
        LoadAll(this,
                {"img/Spell_Spell330_Graph0.png", "img/Spell_Spell329_Graph0.png",
                 "img/Spell_Spell342_Graph1.png", "img/Spell_Spell25_Graph1.png",
                 "img/Spell_Spell3_Graph13.png", "img/Spell_Spell8_Graph0.png"},
                {"wav/shoot08.wav", "wav/gun11_r.wav", "wav/warp02.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        Pool beams(this, 0, 10, 3);  // (age, x, y)
        // Fires on frames 32, 36, … 60: eight beams into ten records.
        const bool fire = In(f, 30, 60) && f % 4 == 0;
        if (fire) {
            if (int* r = beams.Spawn()) {
                // The start x is 60–140 and the start y is 120–360.
                r[1] = 140 - RandomUpTo(80);
                r[2] = 360 - RandomUpTo(240);
            }
        }
        for (int i = 0; i < beams.count; ++i) {
            int* r = beams.Rec(i);
            const int n = r[0];
            if (n < 1) continue;
            const int x = r[1], y = r[2];
            // Rotated 1.57 rad, about a quarter turn. Its scale grows 0.75 a frame, and alpha 600
            // − 48n is gone by age 13.
            Rot(x, y, 0.75 * n + 0.5, 1.57, image[3], BLEND_ADD, 600 - 48 * n);
            // A flare at x 320 on the beam's row shrinks 0.3 a frame, and its alpha 600 − 60n is
            // gone by age 10.
            Rot(320, y, 4 - 0.3 * n, 0, image[5], BLEND_ADD, 600 - 60 * n);
            SetDrawTint(128, 128, 255);
            // The head moves right 120 pixels a frame, so a beam starting at x 100 reaches 580 at
            // age 4.
            Rot(x + 120 * n, y, 2.5, 0, image[2], BLEND_ADD, 255);
            // The tint goes back to white before the head's glow, so only image[2] is tinted blue.
            SetDrawTint(255, 255, 255);
            Rot(x + 120 * n, y, 5, 0, image[4], BLEND_ADD, 96);
            ++r[0];
        }
        // All three sounds restart with each beam.
        if (fire) Cue(this, f, f, {0, 1, 2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 380: three strafers streak across the left of the field again and again.
class CSpell380 : public CSpell {
public:
    explicit CSpell380(CBattle* b) {
        Setup(b, "翔影乱撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_WIND, .gaugeAfter = 2500});
        // LoadStrafers loads the pictures and sounds that Strafers draws and plays, so these two
        // calls go together.
        scripts::LoadStrafers(this);
    }
    // The shared script runs the whole animation with the screen centre as its anchor and decides
    // the end frame.
    int Animate(int f) override { return scripts::Strafers(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 381: four emitters, bright and dark, lay a net of strokes across the field.
class CSpell381 : public CSpell {
public:
    explicit CSpell381(CBattle* b) {
        Setup(b, "魂網",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 2000, .ailment = Ailments{.paralysis = 100},
               .buff = Buffs{.agility = -40}});
        // LoadStrokeNet pairs with StrokeNet below in the same way.
        scripts::LoadStrokeNet(this);
    }
    // The whole animation and its end frame come from the shared script, anchored at the screen
    // centre.
    int Animate(int f) override { return scripts::StrokeNet(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 382: a four-fold barrier of rings and pillars; every enemy's six stats rise by 50.
class CSpell382 : public CSpell {
public:
    explicit CSpell382(CBattle* b) {
        Setup(b, "四重結界",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_SOUL, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 50, .defence = 50, .magic = 50, .spirit = 50, .agility = 50,
                             .evasion = 50}});
        // LoadFourfoldBarrier pairs with FourfoldBarrier below.
        scripts::LoadFourfoldBarrier(this);
    }
    // The whole animation and its end frame come from the shared script, anchored at the screen
    // centre.
    int Animate(int f) override { return scripts::FourfoldBarrier(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 383: streaks sweep in, burst under two violet rings, and every member's SP is gone.
class CSpell383 : public CSpell {
public:
    explicit CSpell383(CBattle* b) {
        Setup(b, "魔力枯渇",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .power = 100, .multiplier = 100,
               .accuracy = 999999, .element = ELEMENT_NONE});
        LoadAll(this,
                {"img/Spell_Spell198_Graph2.png", "img/Spell_Spell125_Graph1.png",
                 "img/Spell_Spell11_Graph5.png", "img/Spell_Spell25_Graph1.png"},
                {"wav/gun11.wav", "wav/eco00.wav", "wav/warp01.wav", "wav/noise15.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        if (f >= 70) {
            SetDrawTint(200, 0, 255);
            // Alpha 9(f − 70) reaches 171 at frame 89; then 540 − 4f gives 180 at frame 90 and 0
            // at frame 135.
            Rot(320, 240, 1, 0.2 * f, image[0], BLEND_ADD, f <= 89 ? 9 * (f - 70) : 540 - 4 * f);
            // The counter-turning ring starts ten frames later: 171 at frame 99, 180 at frame 100,
            // and 20 by frame 140.
            if (f >= 80) Rot(320, 240, 1, -0.2 * f, image[0], BLEND_ADD, f <= 99 ? 9 * (f - 80) : 580 - 4 * f);
            // The tint goes back to white before the streaks are drawn.
            SetDrawTint(255, 255, 255);
        }
        ConvergingStreaks(this, f, image[1]);
        if (f == 70) std::fill(work, work + SPELL_WORK_SIZE, 0);  // the streaks end here
        // The bursts start at index 200 in work and hold 500 six-value records.
        Pool bursts(this, 200, 500, 6);  // (age, x, y, angle in degrees, speed, spin)
        // The swirl spawns over frames 70–99 using the same streak picture.
        scripts::SwirlBursts(bursts, f, 70, 99, image[1]);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2, 3});
        // Applied only on frame 140, the last.
        if (f == 140) EmptyFormationSp(this);  // reserve members too
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 384: a prayer of light on one ally: its lowered stats return to 0, then the status
// stage cures its poison and paralysis.
class CSpell384 : public CSpell {
public:
    explicit CSpell384(CBattle* b) {
        Setup(b, "浄化の祈り",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .ailment = Ailments{.poison = -1, .paralysis = -1}});
        LoadAll(this, {"img/Spell_Spell3_Graph4.png", "img/Spell_Spell133_Graph2.png"},
                {"wav/00.wav", "wav/eco00.wav", SOUND_POWER_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        HeavenlyLight(this, f);
        Cue(this, f, 30, {0});
        // Sounds 1 and 2 restart every six frames from frame 30 to 96, twelve times.
        if (In(f, 30, 100) && (f - 30) % 6 == 0) Cue(this, f, f, {1, 2});
        // The buff row is touched only when the target index lies within the enemy slots, and only
        // on frame 140.
        if (f == 140 && In(Target(this), 0, ENEMY_SLOTS - 1)) LiftDebuffs(battle->enemyBuff[Target(this)]);
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 373: the summoner of the deep calls one of its demons into slot 1, or into slot 2 when
// slot 1 is taken.
class CSpell373 : public CSpellSummon {
public:
    // The summoning base receives the name, 999999, 20 and four pictures, and calls Summon below.
    explicit CSpell373(CBattle* b)
        : CSpellSummon(b, "魔界召喚", 999999, 20,
                       {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph0.png", "img/Spell_Spell11_Graph5.png",
                        "img/Spell_Spell25_Graph1.png"}) {}

protected:
    void Summon() override {
        // Slot 1 is tested first. A summon into slot 1 goes to x 150 and one into slot 2 goes to x
        // 490, both at y 200, and both calls pass 162.
        if (battle->enemy[1]) {
            battle->SummonEnemy(2, 162, {490, 200});
        } else {
            battle->SummonEnemy(1, 162, {150, 200});
        }
    }
};

// Each REGISTER_SPELL adds one class; 373 is listed in numeric order even though its class is
// defined last.
void RegisterEnemyActions361to384(SpellRegistry& r) {
    REGISTER_SPELL(r, 361);
    REGISTER_SPELL(r, 362);
    REGISTER_SPELL(r, 363);
    REGISTER_SPELL(r, 364);
    REGISTER_SPELL(r, 365);
    REGISTER_SPELL(r, 366);
    REGISTER_SPELL(r, 367);
    REGISTER_SPELL(r, 368);
    REGISTER_SPELL(r, 369);
    REGISTER_SPELL(r, 370);
    REGISTER_SPELL(r, 371);
    REGISTER_SPELL(r, 372);
    REGISTER_SPELL(r, 373);
    REGISTER_SPELL(r, 374);
    REGISTER_SPELL(r, 375);
    REGISTER_SPELL(r, 376);
    REGISTER_SPELL(r, 377);
    REGISTER_SPELL(r, 378);
    REGISTER_SPELL(r, 379);
    REGISTER_SPELL(r, 380);
    REGISTER_SPELL(r, 381);
    REGISTER_SPELL(r, 382);
    REGISTER_SPELL(r, 383);
    REGISTER_SPELL(r, 384);
}
