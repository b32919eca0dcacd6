// Ilvette's spells 16-20: the blade storm, the thousand edges, the burst shot, the quick
// time and the accel.
#include "platform/asset_names.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 16: spinning pictures on the caster's own panel, 40 sparks flung out, 240 flecks sprayed.
class CSpell16 : public CSpell {
public:
    // The Cue calls in Animate use sounds 0 to 4 and the draws use image[0] to image[3], which
    // matches the five sounds and four pictures loaded here in order, so reordering these calls
    // changes what is drawn and heard.
    explicit CSpell16(CBattle* b) {
        Setup(b, "ブレードストーム",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 24, .attackCoef = 150,
               .magicCoef = 50, .defenceCoef = 50, .spiritCoef = 25, .power = 100, .multiplier = 125,
               .accuracy = 100, .element = ELEMENT_NONE, .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell16_Graph0.png");
        LoadPicture("img/Spell_Spell16_Graph1.png");
        LoadPicture("img/Spell_Spell16_Graph2.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/chari15_a.wav");
        LoadSoundFile("wav/chari15_b.wav");
        LoadSoundFile("wav/chari16.wav");
    }
    // Dim and Done both get 124, so a change to the spell's length has to go into both calls.
    int Animate(int f) override {
        Dim(this, f, DimGone(124));
        // With no battle the panel falls back to slot 0.
        const Point p = PanelCentre(battle ? battle->actingSlot : 0);
        // Over frames 60 to 89 the scale grows from 1 to 11.44 while the add value 735 - 8f falls
        // from 255 to 23.
        if (In(f, 60, 89)) Rot(p.x, p.y, 1 + 0.36 * (f - 60), 0, image[0], BLEND_ADD, 735 - 8 * f);
        // Frames 30 to 49 shrink image[3] from 0.7 to 0.51 as 8f - 232 rises from 8 to 160; frames
        // 50 to 59 hold scale 0.5 and carry the same ramp on to 240.
        if (In(f, 30, 49)) Rot(p.x, p.y, 0.5 + 0.01 * (50 - f), 0.2 * f, image[3], BLEND_ADD, 8 * f - 232);
        if (In(f, 50, 59)) Rot(p.x, p.y, 0.5, 0.2 * f, image[3], BLEND_ADD, 8 * f - 232);
        // All five copies start at 255 on frame 60 (735 - 480, 615 - 360, 495 - 240) and grow at
        // different rates; the first three fade to 0 near frames 92, 103 and 124, while the last
        // two stay at 255.
        if (f >= 60) {
            const int u = f - 60;
            Rot(p.x, p.y, 0.5 + 0.02 * u, 0.2 * f, image[3], BLEND_ADD, 735 - 8 * f);
            Rot(p.x, p.y, 0.5 + 0.04 * u, 0.2 * f, image[3], BLEND_ADD, 615 - 6 * f);
            Rot(p.x, p.y, 0.5 + 0.07 * u, 0.2 * f, image[3], BLEND_ADD, 495 - 4 * f);
            Rot(p.x, p.y, 0.5 + 0.1 * u, 0.2 * f, image[3], BLEND_ADD, 255);
            Rot(p.x, p.y, 0.5 + 0.14 * u, 0.2 * f, image[3], BLEND_ADD, 255);
        }
        // Sparks: age, vx, vy, life; all 40 made on frame 60.
        Pool sparks(this, 0, 40, 4);
        // The sparks are seeded only on frame 60, and later frames work from the ages kept in the
        // pool, so these records have to persist between calls. Each velocity component gets its
        // sign from NegateOnCoin, and the start age varies so the sparks do not all end together.
        if (f == 60) {
            for (int i = 0; i < sparks.count; ++i) {
                int* s = sparks.Rec(i);
                s[0] = RandomUpTo(5);
                s[1] = NegateOnCoin(RandomUpTo(8) + 1);
                s[2] = NegateOnCoin(RandomUpTo(8) + 1);
                s[3] = RandomUpTo(20) + 12;
            }
        }
        // A spark's position is its start plus velocity times age, not a running sum, and
        // vertically it starts from 406 rather than the panel centre. The add value (life - age) *
        // 24 reaches 0 when age equals life: for example, life 12 at age 0 gives 288.
        if (f >= 60) {
            for (int i = 0; i < sparks.count; ++i) {
                int* s = sparks.Rec(i);
                // Past its life a spark is skipped before its age advances, so it stays dead.
                if (s[0] > s[3]) continue;
                Put(p.x + s[1] * s[0], 406 + s[2] * s[0], image[1], 1, BLEND_ADD, (s[3] - s[0]) * 24);
                Blend(BLEND_NONE, 0);
                ++s[0];
            }
        }
        // Flecks: age, x, y, angle in degrees, speed, spin.
        Pool flecks(this, 200, 500, 6);
        // The flecks pool starts at 200, clear of the 40 four-int spark records from 0. Frames 60
        // to 89 fill eight records each at 8 * (f - 60) + k, so frame 60 uses 0 to 7 and frame 89
        // uses 232 to 239, which gives 240 flecks in a pool of 500.
        if (In(f, 60, 89)) {
            for (int k = 0; k < 8; ++k) {
                if (int* r = flecks.SpawnAt(8 * (f - 60) + k)) {
                    r[1] = p.x;
                    r[2] = p.y;
                    r[3] = RandomUpTo(360);
                    r[4] = RandomUpTo(16) + 16;
                    r[5] = NegateOnCoin(RandomUpTo(2));
                }
            }
        }
        if (f >= 60) {
            for (int i = 0; i < flecks.count; ++i) {
                int* r = flecks.Rec(i);
                // The spawn block never writes r[0], so a fleck is drawn only while the age it
                // holds lies in 1 to 40; after 40 drawn frames it is skipped for good.
                if (!In(r[0], 1, 40)) continue;
                const double a = r[3] * DEG;
                Rot(r[1], r[2], 1, a, image[2], BLEND_ADD, 255);
                ++r[0];
                // The fleck moves speed pixels a frame along its current angle, passed through Tr
                // back into the integer record, and the angle then turns by the spin in r[5].
                r[1] += Tr(r[4] * Cosine(a));
                r[2] += Tr(r[4] * Sine(a));
                r[3] += r[5];
            }
        }
        // The flash value 800 - 10f runs from 200 on frame 60 down to 10 on frame 79.
        if (In(f, 60, 79)) WhiteFlash(this, 800 - 10 * f, 1);
        Cue(this, f, 30, {0});
        // Passing f as the cue frame makes the cue fire on this frame; the modulo test limits that
        // to frames 60, 65, ..., 85, which is six volleys of sounds 1 to 4.
        if (In(f, 60, 85) && (f - 60) % 5 == 0) Cue(this, f, f, {1, 2, 3, 4});
        return Done(f, 124);
    }
};

// ---------------------------------------------------------------------------
// 17: 150 projectiles thrown up from a bottom panel hang spinning, then fly at the target.
class CSpell17 : public CSpell {
public:
    // The pictures load in a different order from spell 16: here image[0] is the picture each shot
    // draws, image[1] the ring and image[2] the spell 5 picture. Animate and its Cue and Play
    // calls (sounds 0 to 4) depend on this order.
    explicit CSpell17(CBattle* b) {
        Setup(b, "サウザンドエッジ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 48, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 550, .accuracy = 135, .element = ELEMENT_NONE,
               .gaugeAfter = 4800});
        LoadPicture("img/Spell_Spell16_Graph2.png");
        LoadPicture("img/Spell_Spell16_Graph0.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/chari16.wav");
        LoadSoundFile("wav/chari15_b.wav");
        LoadSoundFile("wav/chari15_a.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        const Point t = TargetEnemy(this);
        if (In(f, 30, 59)) {
            // Two rings of image[1] grow from scale 1 at 0.45 and 0.88 a frame, while 495 - 8f
            // fades them from 255 on frame 30 to 23 on frame 59.
            Rot(t.x, t.y, 1 + 0.45 * (f - 30), 0, image[1], BLEND_ADD, 495 - 8 * f);
            Rot(t.x, t.y, 1 + 0.88 * (f - 30), 0, image[1], BLEND_ADD, 495 - 8 * f);
        }
        // The add value 8f - 240 climbs from 0 on frame 30.
        if (In(f, 30, 89)) Rot(t.x, t.y, 0.5 + 0.005 * (f - 30), 0.12 * f, image[2], BLEND_ADD, 8 * f - 240);
        // From frame 90 two copies take over, fading by 10 a frame from 255 and reaching 0 between
        // frames 115 and 116.
        if (f >= 90) {
            Rot(t.x, t.y, 0.8 + 0.2 * (f - 90), 0.12 * f, image[2], BLEND_ADD, 1155 - 10 * f);
            Rot(t.x, t.y, 0.8 + 0.08 * (f - 90), 0.12 * f, image[2], BLEND_ADD, 1155 - 10 * f);
        }
        Pool shots(this, 0, 1000, 6);  // age, x, y, vx, vy, angle in degrees
        // Launch happens only on frame 30, into the first 150 of the 1000 records, and a record
        // with a non-zero age is left alone rather than restarted. The start x is 242 plus 114 per
        // step of Target(this), so 0 gives 242 and 2 gives 470, at y 406.
        if (f == 30) {
            for (int i = 0; i < 150; ++i) {
                int* r = shots.Rec(i);
                if (r[0] != 0) continue;
                r[0] = 1;
                r[1] = 114 * Target(this) + 242;
                r[2] = 406;
                r[3] = NegateOnCoin(RandomUpTo(20));
                r[4] = -6 - RandomUpTo(35);
                r[5] = RandomUpTo(360);
            }
        }
        // A shot's age is set to 1 on frame 30 and rises once per frame, so it equals f - 29. The
        // shot hangs until frame 88, turns at age 60 on frame 89, and flies until frame 128, just
        // before Done at 130.
        for (int i = 0; i < shots.count; ++i) {
            int* r = shots.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            // Ages 1 to 59 draw the shot turning by 0.38 per age, in the direction given by the
            // sign of vx.
            if (a <= 59) {
                const double spin = r[3] >= 0 ? 0.38 * a : -0.38 * a;
                Rot(r[1], r[2], 1, r[5] * DEG + spin, image[0], BLEND_ADD, 255);
                // Only ages 1 to 39 move, and vy gains 1 each frame: a shot launched with vy -20
                // rises for 20 frames, then falls. Ages 40 to 59 hang in place.
                if (a <= 39) {
                    r[1] += r[3];
                    r[2] += r[4];
                    r[4] += 1;
                }
            }
            // At age 60 each shot aims at the target's current point. ArcTangent2 takes dy, then
            // dx; the result goes to degrees with 180 / 3.14, and the velocity becomes 40 pixels a
            // frame along that angle. On the same frame the shot also enters the flight block
            // below.
            if (a == 60) {
                const Point e = TargetEnemy(this);
                r[5] = Tr(ArcTangent2(e.y - r[2], e.x - r[1]) * 180 / 3.14);
                r[3] = Tr(40 * Cosine(r[5] * DEG));
                r[4] = Tr(40 * Sine(r[5] * DEG));
            }
            // Forty frames of flight at 40 pixels each carry a shot up to 1600 pixels.
            if (In(a, 60, 99)) {
                Rot(r[1], r[2], 1, r[5] * DEG, image[0], BLEND_ADD, 255);
                r[1] += r[3];
                r[2] += r[4];
            }
            // The age keeps rising after 99, and from then on the record is never drawn.
            ++r[0];
        }
        // 500 - 10f gives 200 down to 10 over frames 30 to 49, and 1100 - 10f does the same over
        // frames 90 to 109.
        if (In(f, 30, 49)) WhiteFlash(this, 500 - 10 * f, 1);
        if (In(f, 90, 109)) WhiteFlash(this, 1100 - 10 * f, 1);
        Cue(this, f, 30, {0, 1});
        // Within frames 90 to 110, sound 2 plays on frames 90, 100 and 110, sound 3 on 93, 100 and
        // 107, and sound 4 every five frames from 90.
        if (In(f, 90, 110)) {
            if ((f - 30) % 10 == 0) Play(this, 2);
            if ((f - 30) % 7 == 0) Play(this, 3);
            if ((f - 30) % 5 == 0) Play(this, 4);
        }
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 18: bursts flare at random points of the screen, one every other frame.
class CSpell18 : public CSpell {
public:
    explicit CSpell18(CBattle* b) {
        Setup(b, "バーストショット",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 68, .attackCoef = 200,
               .magicCoef = 50, .defenceCoef = 50, .power = 100, .multiplier = 165, .accuracy = 99999,
               .element = ELEMENT_NONE, .gaugeAfter = 2500});
        LoadPicture("img/Spell_Spell362_Graph0.png");
        LoadPicture("img/Spell_Spell18_Graph1.png");
        LoadPicture("img/Spell_Spell49_Graph2.png");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile("wav/hit34.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        Pool bursts(this, 0, 200, 4);  // age, x, y, angle in degrees
        // Burst frames are the even offsets 30, 32, ..., 100, 36 in all; spawning at index f - 30
        // fills only the even records 0 to 70 of the pool.
        const bool burstFrame = In(f, 30, 100) && (f - 30) % 2 == 0;
        if (burstFrame) {
            if (int* r = bursts.SpawnAt(f - 30)) {
                r[1] = RandomUpTo(640);
                r[2] = RandomUpTo(480);
                r[3] = RandomUpTo(360);
            }
        }
        for (int i = 0; i < bursts.count; ++i) {
            int* r = bursts.Rec(i);
            const int a = r[0];
            // Each burst is drawn for 16 ages. Its two image[1] copies turn in opposite
            // directions, and their add values fall by 40 and 60 a frame from 560 and 540.
            if (!In(a, 1, 16)) continue;
            Rot(r[1], r[2], 0.5 + 0.07 * a, 0.066 * a, image[1], BLEND_ADD, 600 - 40 * a);
            Rot(r[1], r[2], 0.4 + 0.1 * a, -0.066 * a, image[1], BLEND_ADD, 600 - 60 * a);
            Rot(r[1], r[2], 0.2 + 0.2 * a, r[3] + 0.785, image[0], BLEND_ADD, 255 - 20 * a);
            // This copy converts the stored angle with DEG and shrinks from scale 1.9 to 0.4 while
            // the others grow.
            Rot(r[1], r[2], 2 - 0.1 * a, r[3] * DEG, image[0], BLEND_ADD, 1000 - 80 * a);
            Rot(r[1], r[2], 0.2 + 0.13 * a, 0, image[2], BLEND_ADD, 500 - 60 * a);
            ++r[0];
        }
        // 495 - 8f fades the flash from 255 on frame 30 to 15 on frame 60.
        if (In(f, 30, 60)) WhiteFlash(this, 495 - 8 * f, 0);
        Cue(this, f, 30, {0, 1});
        // Sounds 2 and 3 fire on every frame that spawns a burst.
        if (burstFrame) Cue(this, f, f, {2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 19: a clock face: twelve marks come in around a centre picture and close in on it.
class CSpell19 : public CSpell {
public:
    // SOUND_MAGIC_02 is loaded twice, as sounds 0 and 2, so each of the five sound indices used by
    // the cues has its own entry. image[13] is the centre picture and images 1 to 12 are the
    // marks.
    explicit CSpell19(CBattle* b) {
        Setup(b, "クイックタイム",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 122, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .buff = Buffs{.agility = 40}});
        static const char* const kFiles[14] = {
            "img/Spell_Spell19_Graph0.png",  "img/Spell_Spell19_Graph1.png",  "img/Spell_Spell19_Graph2.png",
            "img/Spell_Spell19_Graph3.png",  "img/Spell_Spell19_Graph4.png",  "img/Spell_Spell19_Graph5.png",
            "img/Spell_Spell19_Graph6.png",  "img/Spell_Spell19_Graph7.png",  "img/Spell_Spell19_Graph8.png",
            "img/Spell_Spell19_Graph9.png",  "img/Spell_Spell19_Graph10.png", "img/Spell_Spell19_Graph11.png",
            "img/Spell_Spell19_Graph12.png", "img/Spell_Spell19_Graph13.png"};
        for (const char* path : kFiles) LoadPicture(path);
        LoadSoundFile(SOUND_MAGIC_02);
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_MAGIC_02);
        LoadSoundFile(SOUND_COIN_000);
        LoadSoundFile(SOUND_MIND_000);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        // Frames 30 to 49 scale the centre from 0.05 up to 1.0, and frames 50 to 99 hold it at 1.
        if (In(f, 30, 49)) Rot(320, 200, 0.05 * (f - 29), 0, image[13], BLEND_ADD, 255);
        if (In(f, 50, 99)) Rot(320, 200, 1, 0, image[13], BLEND_ADD, 255);
        // From frame 100 one copy shrinks by 0.03 a frame while spinning. Another grows, and 2675
        // - 25f fades it from 175 to 0 by frame 107.
        if (f >= 100) {
            Rot(320, 200, 1 - 0.03 * (f - 99), 0.06 * f, image[13], BLEND_ADD, 255);
            Rot(320, 200, 1 + 0.08 * (f - 99), 0, image[13], BLEND_ADD, 2675 - 25 * f);
        }
        // image[0] fades in from 0 at frame 44 by 20 a frame; from frame 134 an extra copy grows
        // and fades from 255 by 25 a frame.
        if (f >= 44) Rot(320, 200, 1, 0, image[0], BLEND_ADD, 20 * f - 880);
        if (f >= 134) Rot(320, 200, 1 + 0.2 * (f - 133), 0, image[0], BLEND_ADD, 3605 - 25 * f);
        // Each row gives the picture, the home x and y, and a step per frame. The homes sit around
        // (320, 200) clockwise from the top, starting with image 12, and each step points at the
        // centre: {3, 422, 200, -8, 0} moves left.
        static const struct { int image, hx, hy, vx, vy; } kMarks[12] = {
            {12, 320, 100, 0, 8},  {1, 368, 110, -4, 7},  {2, 408, 150, -7, 4}, {3, 422, 200, -8, 0},
            {4, 408, 250, -7, -4}, {5, 370, 290, -4, -7}, {6, 320, 304, 0, -8}, {7, 270, 290, 4, -7},
            {8, 232, 250, 7, -4},  {9, 220, 200, 8, 0},   {10, 232, 152, 7, 4}, {11, 268, 116, 4, 7}};
        // Mark j fades in from frame 50 + 4j and stays home until 103 + 2j. It then moves by its
        // step each frame while 225 - 20 * (f - h - 1) fades it. For j = 0 that means frames 50 to
        // 103 at (320, 100), then 12 steps of 8 pixels that bring it to y 196 as its add value
        // drops to 5.
        for (int j = 0; j < 12; ++j) {
            const auto& m = kMarks[j];
            const int s = 50 + 4 * j, h = 103 + 2 * j;
            if (In(f, s, h))
                Rot(m.hx, m.hy, 1, 0, image[m.image], BLEND_ADD, 20 * (f - s));
            else if (f > h)
                Rot(m.hx + m.vx * (f - h), m.hy + m.vy * (f - h), 1, 0, image[m.image], BLEND_ADD,
                    225 - 20 * (f - h - 1));
        }
        // 14f - 1862 grows the closing flash from 14 on frame 134 to 294 on frame 154, the frame
        // passed to Done.
        if (f >= 134) WhiteFlash(this, 14 * f - 1862, 0);
        Cue(this, f, 25, {1});
        Cue(this, f, 30, {0, 2});
        Cue(this, f, 44, {4});
        Cue(this, f, 134, {3});
        return Done(f, 154);
    }
};

// ---------------------------------------------------------------------------
// 20: a picture fades in, five pictures tremble, then one is stretched open under a flash.
class CSpell20 : public CSpell {
public:
    explicit CSpell20(CBattle* b) {
        Setup(b, "アクセル",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 100, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 8000,
               .buff = Buffs{.agility = 100}});
        LoadPicture("img/Spell_Spell20_Graph0.png");
        LoadPicture("img/Spell_Spell20_Graph1.png");
        LoadPicture("img/Spell_Spell20_Graph2.png");
        LoadPicture("img/Spell_Spell20_Graph3.png");
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile("wav/crash20_c.wav");
        LoadSoundFile("wav/mizu10_b.wav");
        LoadSoundFile(SOUND_MIND_001);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(170));
        // The alpha blend with 5f - 145 fades image[0] in from 5 on frame 30 to 255 on frame 80.
        if (f >= 30) Rot(320, 240, 1, 0, image[0], BLEND_ALPHA, 5 * f - 145);
        if (In(f, 30, 109)) {
            static const struct { int from, x, y; } kPoints[5] = {
                {30, 100, 80}, {40, 136, 220}, {50, 260, 160}, {60, 420, 200}, {70, 540, 160}};
            // Points join at frames 30, 40, 50, 60 and 70. Each frame draws a fresh random offset
            // on both axes, which makes them tremble until frame 109.
            for (const auto& p : kPoints) {
                if (f < p.from) continue;
                const int y1 = RandomUpTo(5);
                const int y2 = RandomUpTo(10);
                const int x1 = RandomUpTo(5);
                const int x2 = RandomUpTo(10);
                Rot(p.x + x1 - x2, p.y + y1 - y2, 1, 0, image[1], BLEND_NONE, 0);
            }
        }
        // From frame 110, image[3] opens from zero width by 50 pixels a frame, reaching 450 wide
        // between y 140 and 378 on frame 119. From frame 120 Rot draws it at y 259, the middle of
        // that span.
        if (f >= 110) {
            Rot(320, 240, 1, 0, image[2], BLEND_NONE, 0);
            if (f <= 119)
                Stretch(320 - 25 * (f - 110), 140, 320 + 25 * (f - 110), 378, image[3], BLEND_NONE, 0);
            else
                Rot(320, 259, 1, 0, image[3], BLEND_NONE, 0);
            // 3555 - 30f takes the flash from 255 on frame 110 to 15 on frame 118.
            WhiteFlash(this, 3555 - 30 * f, 0);
        }
        Cue(this, f, 30, {0, 1});
        // Sound 1 plays again as each later point joins.
        for (int s : {40, 50, 60, 70}) Cue(this, f, s, {1});
        Cue(this, f, 110, {2, 3});
        return Done(f, 170);
    }
};

}  // namespace

void RegisterIlvetteSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 16);
    REGISTER_SPELL(r, 17);
    REGISTER_SPELL(r, 18);
    REGISTER_SPELL(r, 19);
    REGISTER_SPELL(r, 20);
}

}  // namespace party_spells
