// Vessa's spells 1-5: the soul disc, the soul waves, the soul orbs, the healing circle and
// the protection circle.
#include "platform/asset_names.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 1: a disc over the target slows to a stop, sparkles circle it, four bursts flare around
// it and a star opens over it under pulsing flashes.
class CSpell1 : public CSpell {
public:
    explicit CSpell1(CBattle* b) {
        Setup(b, "ソウルディスク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 20, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 175,
               .accuracy = 120, .element = ELEMENT_SOUL, .gaugeAfter = 4500});
        LoadPicture("img/Spell_Spell1_Graph0.png");
        LoadPicture("img/Spell_Spell1_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph2.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile("wav/00.wav");
        LoadSoundFile("wav/cursor24.wav");
        LoadSoundFile("wav/01.wav");
        LoadSoundFile(SOUND_DEATH_000);
        LoadSoundFile(SOUND_MAGIC_13);
    }
    int Animate(int f) override {
        // The dimming is gone by frame 220, which is also the end frame given to Done.
        Dim(this, f, DimGone(220));
        const Point t = TargetEnemy(this);
        // The disc.
        if (f >= 30) {
            // The disc's alpha grows 14 per frame from 0 at f=30.
            const int add = 14 * (f - 30);
            // The turn is (80-f)^1.7: about 770 units at f=30 and 1 at f=79, so the disc slows to
            // a stop. It holds still from 80 to 159. From 160 it grows and spins again, faster
            // each frame.
            if (f <= 79)
                Rot(t.x, t.y, 1, Power(80 - f, 1.7) * DEG, image[2], BLEND_ADD, add);
            else if (f <= 159)
                Rot(t.x, t.y, 1, 0, image[2], BLEND_ADD, add);
            else
                Rot(t.x, t.y, 1 + 0.04 * (f - 160), Power(f - 160, 1.8) * DEG, image[2], BLEND_ADD, add);
        }
        // Rings: hold, one empty frame, fade.
        static const struct { int holdFrom, holdTo, fadeFrom, fadeTo, dx, dy, h; } kRings[4] = {
            {100, 159, 161, 179, 0, -80, 160},
            {120, 164, 166, 184, 80, 0, 165},
            {140, 169, 171, 189, 0, 80, 170},
            {160, 174, 176, 194, -80, 0, 175},
        };
        // Ring 0, for example, holds at scale 0.6 from 100 to 159, draws nothing at 160, and fades
        // from 161 to 179. Its fade is measured from h, one frame before fadeFrom, so the first
        // fade frame has scale 0.7 and alpha 243.
        for (const auto& r : kRings) {
            if (In(f, r.holdFrom, r.holdTo))
                Rot(t.x + r.dx, t.y + r.dy, 0.6, 0, image[2], BLEND_ADD, 255);
            else if (In(f, r.fadeFrom, r.fadeTo))
                Rot(t.x + r.dx, t.y + r.dy, 0.6 + 0.1 * (f - r.h), 0, image[2], BLEND_ADD,
                    255 - 12 * (f - r.h));
        }
        // Sparkles turning about a far pivot.
        static const struct { int s, dx, dy; double spin; } kSparkles[4] = {
            {60, -20, -76, 0.14}, {80, 76, -20, -0.14}, {100, -20, 76, 0.14}, {120, -76, -20, -0.14}};
        // The four sparkles start 20 frames apart and last 40 frames each. Their scale falls from
        // 2 by 0.05 per frame. p, used for both of RotAt's fourth and fifth arguments, drops 5 per
        // frame from 150.
        for (const auto& k : kSparkles) {
            if (!In(f, k.s, k.s + 39)) continue;
            const int u = f - k.s;
            const int p = 150 - 5 * u;
            RotAt(t.x + k.dx, t.y + k.dy, p, p, 2 - 0.05 * u, k.spin * u, image[0], BLEND_ADD, 255);
        }
        // Bursts.
        static const struct { int s, dx, dy; } kBursts[4] = {
            {100, 0, -80}, {120, 80, 0}, {140, 0, 80}, {160, -80, 0}};
        // Bursts start at the same frames and offsets as the ring holds. The outer pair is gone by
        // u=10, and the inner pair fades from 600 to 0 by u=20.
        for (const auto& k : kBursts) {
            if (!In(f, k.s, k.s + 39)) continue;
            const int u = f - k.s;
            const int x = t.x + k.dx, y = t.y + k.dy;
            Rot(x, y, 0.6 + 0.1 * u, 0, image[2], BLEND_ADD, 255 - 25 * u);
            Rot(x, y, 0.6 + 0.25 * u, 0, image[2], BLEND_ADD, 255 - 25 * u);
            Rot(x, y, 0.4 + 0.05 * u, 0.06 * u, image[3], BLEND_ADD, 600 - 30 * u);
            Rot(x, y, 0.3 + 0.07 * u, -0.06 * u, image[3], BLEND_ADD, 600 - 30 * u);
        }
        // The star.
        if (f >= 160) {
            // The four layers of the star share a growth of 0.5 per frame from f=160, each scaled
            // by its own factor.
            const double g = 0.5 * (f - 160);
            Rot(t.x, t.y, g * 0.6, 0.12 * f, image[4], BLEND_ADD, 255);
            Rot(t.x, t.y, g * 0.13, 0.06 * f, image[1], BLEND_ADD, 128);
            Rot(t.x, t.y, g * 0.13, -0.06 * f, image[1], BLEND_ADD, 128);
            Rot(t.x, t.y, g * 0.16, 0.08 * f, image[0], BLEND_ADD, 255);
        }
        // Flashes.
        if (In(f, 100, 179)) WhiteFlash(this, 200 - 10 * ((f - 100) % 20), 0);
        // The final flash rises 13 per frame, from 0 at f=200 to 247 at f=219.
        if (f >= 200) WhiteFlash(this, 13 * (f - 200), 0);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1});
        Cue(this, f, 80, {1});
        // Sound 1 plays at 60, 80, 100 and 120, and sound 2 from 100 to 160. Sounds 3 and 4 come
        // with the star.
        Cue(this, f, 100, {1, 2});
        Cue(this, f, 120, {1, 2});
        Cue(this, f, 140, {2});
        Cue(this, f, 160, {2, 3, 4});
        return Done(f, 220);
    }
};

// ---------------------------------------------------------------------------
// 2: four waves from the screen centre, 15 frames apart.
class CSpell2 : public CSpell {
public:
    explicit CSpell2(CBattle* b) {
        Setup(b, "ソウルウェイブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 40,
               .attackCoef = 150, .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100,
               .multiplier = 200, .accuracy = 140, .hasStatusStage = 1, .element = ELEMENT_SOUL,
               .gaugeAfter = 3800, .ailment = Ailments{.paralysis = 45}});
        LoadPicture("img/Spell_Spell2_Graph0.png");
        LoadPicture("img/Spell_Spell37_Graph0.png");
        LoadPicture("img/Spell_Spell8_Graph0.png");
        LoadSoundFile("wav/freeze03.wav");
        LoadSoundFile("wav/freeze04.wav");
        LoadSoundFile("wav/power32.wav");
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/warp01.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        // The four waves start 15 frames apart.
        static const int kStart[4] = {30, 45, 60, 75};
        // kSpoke sets how fast each wave's spokes brighten, e.g. wave 3 reaches 250 at u=25.
        static const int kSpoke[4] = {6, 6, 5, 10};
        for (int j = 0; j < 4; ++j) {
            const int u = f - kStart[j];
            // Each wave opens with a ring at the centre that grows 0.35 per frame and is gone by
            // u=10.
            if (In(u, 0, 29)) Rot(320, 240, 1 + 0.35 * u, 0, image[0], BLEND_ADD, 200 - 20 * u);
        }
        for (int j = 0; j < 4; ++j) {
            const int u = f - kStart[j];
            // Wave 2 runs 85 frames and the others run 80.
            if (!In(u, 0, j == 2 ? 84 : 79)) continue;
            // The two beams move apart quadratically: d is 25 at u=10 and 400 at u=40.
            const int d = Tr(Power(u, 2)) / 4;
            const double beam = 4 + 0.75 * u;
            // Even waves split vertically and odd waves split horizontally.
            if (j % 2 == 0) {
                Rot(320, 240 - d, beam, 0, image[2], BLEND_ADD, 255);
                Rot(320, 240 + d, beam, 0, image[2], BLEND_ADD, 255);
            } else {
                Rot(320 - d, 240, beam, 1.57, image[2], BLEND_ADD, 255);
                Rot(320 + d, 240, beam, 1.57, image[2], BLEND_ADD, 255);
            }
            const int spoke = kSpoke[j] * u;
            Rot(320, 240, 0.4 * u, 0, image[1], BLEND_ADD, spoke);
            Rot(320, 240, 0.4 * u, 3.14, image[1], BLEND_ADD, spoke);
            Rot(320, 240, 0.2 * u, 0, image[1], BLEND_ADD, spoke);
            Rot(320, 240, 0.2 * u, 3.14, image[1], BLEND_ADD, spoke);
            // This last pair fades 10 per frame, unlike the spokes above it, which brighten.
            Rot(320, 240, 0.1 * u, 1.57, image[1], BLEND_ADD, 255 - 10 * u);
            Rot(320, 240, 0.1 * u, 4.71, image[1], BLEND_ADD, 255 - 10 * u);
        }
        for (int j = 0; j < 4; ++j) {
            const int u = f - kStart[j];
            // Each wave flashes from 150 down to 10 over its first 15 frames.
            if (In(u, 0, 14)) WhiteFlash(this, 150 - 10 * u, 0);
        }
        // Sounds 3 and 4 play with every wave. Waves 0 and 2 add sound 0, wave 1 adds sound 1 and
        // wave 3 adds sound 2.
        Cue(this, f, 30, {0, 3, 4});
        Cue(this, f, 45, {1, 3, 4});
        Cue(this, f, 60, {0, 3, 4});
        Cue(this, f, 75, {2, 3, 4});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 3: six orbs at random points, each shrinking while it spins, then bursting into sparks.
class CSpell3 : public CSpell {
public:
    explicit CSpell3(CBattle* b) {
        Setup(b, "ソウルオーブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .attackCoef = 200,
               .magicCoef = 200, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 160, .element = ELEMENT_SOUL, .gaugeAfter = 3000});
        // The fifteen pictures form three colour sets of five. The draw code uses image[5·set +
        // role], where role 0 is the orb, 1 and 2 the burst, and 3 and 4 the spark. The order
        // within each group of five therefore matters.
        static const char* const kFiles[15] = {
            "img/Spell_Spell3_Graph0.png",  "img/Spell_Spell3_Graph1.png",  "img/Spell_Spell18_Graph1.png",
            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell3_Graph2.png",
            "img/Spell_Spell3_Graph3.png",  "img/Spell_Spell6_Graph2.png",  "img/Spell_Spell34_Graph0.png",
            "img/Spell_Spell34_Graph1.png", "img/Spell_Spell3_Graph4.png",  "img/Spell_Spell10_Graph0.png",
            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell3_Graph14.png"};
        for (const char* path : kFiles) LoadPicture(path);
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/noise02.wav");
        LoadSoundFile("wav/don14.wav");
        LoadSoundFile("wav/bom36.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(270));
        // An orb is spawned every 20 frames from 30 to 130, six in all at indices 0 to 5. Their
        // colour sets run 0, 1, 2, 0, 1, 2.
        Pool orbs(this, 0, 10, 5);      // age, x, y, turn direction, colour set
        Pool sparks(this, 1000, 500, 5);  // life, x, y, size, colour set
        if (In(f, 30, 130) && (f - 30) % 20 == 0) {
            const int i = (f - 30) / 20;
            if (int* o = orbs.SpawnAt(i)) {
                o[1] = RandomUpTo(440) + 100;
                o[2] = RandomUpTo(240) + 80;
                // The turn direction is +1 or -1, and it flips the sign of the orb's spin.
                o[3] = RandomUpTo(1) == 1 ? 1 : -1;
                o[4] = i % 3;
            }
        }
        for (int i = 0; i < orbs.count; ++i) {
            int* o = orbs.Rec(i);
            const int a = o[0];
            if (!In(a, 1, 150)) continue;
            const int c = 5 * o[4];
            // The orb shrinks from scale 2 by 0.021 per frame, to 0.131 at age 89.
            if (a <= 89)
                RotAt(o[1], o[2], 200, 200, 2 - 0.021 * a, 0.08 * a * o[3], image[c], BLEND_ADD, 255);
            // From age 90 to 149 the orb is replaced by its burst, which fades as it widens.
            if (In(a, 90, 149)) {
                const int u = a - 90;
                Rot(o[1], o[2], 1 + 0.04 * u, 0.05 * u, image[c + 2], BLEND_ADD, 600 - 15 * u);
                Rot(o[1], o[2], 0.7 + 0.05 * u, -0.05 * u, image[c + 2], BLEND_ADD, 600 - 15 * u);
                Rot(o[1], o[2], 0.5 + 0.25 * u, 0, image[c + 1], BLEND_ADD, 255 - 5 * u);
                Rot(o[1], o[2], 0.3 + 0.08 * u, 0, image[c + 1], BLEND_ADD, 255 - 5 * u);
            }
            // Only the frame at age 90 spawns sparks, up to 30 per orb. The loop stops early when
            // the 500-record pool is full.
            if (a == 90) {
                for (int n = 0; n < 30; ++n) {
                    int* s = sparks.Spawn();
                    if (!s) break;
                    // Sparks start at a random life of at least 1, so they are drawn at once and
                    // some begin partway through their fade.
                    s[0] = RandomUpTo(8) + 1;
                    const int dx = RandomUpTo(120);
                    // The offsets are differences of two random draws, which spreads the sparks
                    // around the orb.
                    s[1] = o[1] + dx - RandomUpTo(160);
                    const int dy = RandomUpTo(120);
                    s[2] = o[2] + dy - RandomUpTo(160);
                    s[3] = RandomUpTo(6) + 4;
                    // A spark keeps its orb's colour set, so its pictures match the burst.
                    s[4] = o[4];
                }
            }
            // Each bursting orb adds its own flash, from 255 down to 27 over 20 frames.
            if (In(a, 90, 109)) WhiteFlash(this, 255 - 12 * (a - 90), 0);
            ++o[0];
        }
        for (int i = 0; i < 200 && i < sparks.count; ++i) {
            int* s = sparks.Rec(i);
            const int l = s[0];
            if (!In(l, 1, 80)) continue;
            const int c = 5 * s[4];
            // Alpha rises 20 per frame to 400 at life 20, then falls 8 per frame from 247 at life
            // 21.
            Rot(s[1], s[2], 0.05 * l + s[3] / 10, 0, image[c + 3], BLEND_ADD,
                l <= 20 ? 20 * l : 255 - 8 * (l - 20));
            Rot(s[1], s[2], 0.05 * l + 0.3, 0, image[c + 4], BLEND_ADD, 128 - 5 * l);
            ++s[0];
        }
        // The bursts' cues come before the new orbs' on the frames where both fall.
        if (In(f, 110, 210) && (f - 110) % 20 == 0) Cue(this, f, f, {2, 3});
        // Sounds 0 and 1 go with each new orb, every 20 frames from 30 to 130.
        if (In(f, 30, 130) && (f - 30) % 20 == 0) Cue(this, f, f, {0, 1});
        return Done(f, 270);
    }
};

// ---------------------------------------------------------------------------
// 4: a flattened magic circle with a flipping card, pillars and rising sparks.
class CSpell4 : public CSpell {
public:
    explicit CSpell4(CBattle* b) {
        Setup(b, "ヒールサークル",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 72, .magicCoef = -66,
               .power = 100, .multiplier = 100, .accuracy = 99999, .element = ELEMENT_NONE});
        // These work slots keep Card's state from frame to frame. Slot 9998 is rewritten before it
        // is read, so only 9999 and 9997 need starting values.
        work[9999] = 300;  // the card's signed width
        work[9997] = -1;   // shrinking first
        LoadPicture("img/Spell_Spell4_Graph0.png");
        LoadPicture("img/Spell_Spell4_Graph1.png");
        LoadPicture("img/Spell_Spell46_Graph1.png");
        LoadPicture("img/Spell_Spell22_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadPicture("img/Spell_Spell4_Graph5.png");
        LoadPicture("img/Spell_Spell5_Graph3.png");
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile("wav/eco00_r.wav");
        LoadSoundFile("wav/power04.wav");
        LoadSoundFile("wav/00.wav");
        LoadSoundFile(SOUND_MAGIC_21);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(190));
        // The magic circle is flattened to 0.5 by 0.165 at (320, 454). Its alpha rises 8 per frame
        // and, after f=169, falls as 255-8(f-170).
        if (f >= 30)
            Quad(image[4], 200, 200, static_cast<float>(0.18 * (f - 29)), 0.5f, 0.165f, 320, 454,
                 BLEND_ADD, f <= 169 ? 8 * (f - 29) : 255 - 8 * (f - 170));
        // Two rings spread from the circle over frames 32 to 51 at different speeds, each fading
        // 12 per frame.
        if (In(f, 32, 51)) {
            Rot(320, 454, 0.33 + 0.24 * (f - 32), 0, image[3], BLEND_ADD, 255 - 12 * (f - 32));
            Rot(320, 454, 0.33 + 0.12 * (f - 32), 0, image[3], BLEND_ADD, 255 - 12 * (f - 32));
        }
        if (f >= 90) {
            Rot(320, 454, 0.33 + 0.4 * (f - 90), 0, image[3], BLEND_ADD, 255 - 15 * (f - 90));
            Rot(320, 454, 0.33 + 0.08 * (f - 90), 0, image[3], BLEND_ADD, 255 - 4 * (f - 90));
        }
        // Card must run every frame from f=30, because it moves the width it keeps in work.
        if (f >= 30) Card(f);
        if (In(f, 30, 59)) Rot(320, 240, 0.7 + (f - 30), 1.57, image[2], BLEND_ADD, 255 - 8 * (f - 30));
        // A thin beam stretches 64 pixels per frame each way from y 454, brightening 20 per frame.
        if (In(f, 80, 89))
            Stretch(316, 454 + 64 * (f - 80), 324, 454 - 64 * (f - 80), image[6], BLEND_ADD, 20 * (f - 80));
        if (f >= 90) {
            const int add = f <= 169 ? 255 : 255 - 8 * (f - 170);
            // The two pillars start at x 200 and 440 and move inward 7 per frame while growing.
            Rot(200 + 7 * (f - 90), 240, 6 + (f - 90), 0, image[6], BLEND_ADD, add);
            Rot(440 - 7 * (f - 90), 240, 6 + (f - 90), 0, image[6], BLEND_ADD, add);
        }
        Sparks(f);
        if (In(f, 30, 49)) WhiteFlash(this, 255 - 12 * (f - 30), 0);
        if (In(f, 90, 109)) WhiteFlash(this, 255 - 12 * (f - 90), 0);
        // The closing flash rises 6 per frame, to 240 at f=200.
        if (In(f, 160, 200)) WhiteFlash(this, 6 * (f - 160), 0);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 80, {2, 3, 4, 5});
        return Done(f, 200);
    }

private:
    // The card is drawn at its width, then the width moves and reflects at ±300.
    void Card(int f) {
        int& w = work[9999];
        int& speed = work[9998];
        int& dir = work[9997];
        // A negative width makes h negative, which swaps the left and right edges and mirrors the
        // card. The other picture is then used for its back.
        const int h = w / 10;
        // Up to f=169 the card is drawn without blending. After that it fades by alpha, 8 per
        // frame.
        const int mode = f <= 169 ? BLEND_NONE : BLEND_ALPHA;
        const int param = f <= 169 ? 0 : 255 - 8 * (f - 170);
        Stretch(320 - h, 386, 320 + h, 454, w >= 0 ? image[0] : image[1], mode, param);
        // The speed is 100 at f=30 and falls to 2 at f=79. It stays at 2 until f=89, then rises 2
        // per frame from 0 at f=90.
        speed = f <= 79 ? 2 * (80 - f) : (f <= 89 ? 2 : 2 * (f - 90));
        if (dir < 0) {
            w -= speed;
            // An overshoot is reflected back inside the range, e.g. w=-310 becomes -290 and starts
            // growing.
            if (w < -300) {
                dir = 1;
                w = -600 - w;
            }
        } else {
            w += speed;
            if (w > 300) {
                dir = -1;
                // For example, w=320 becomes 280 and starts shrinking.
                w = 600 - w;
            }
        }
    }
    void Sparks(int f) {
        // Two sparks are spawned per frame from 90 to 167, 156 in all of the 1000 records.
        Pool sparks(this, 0, 1000, 6);  // life, x, y, vx, vy, angle in degrees
        if (In(f, 90, 167)) {
            for (int n = 0; n < 2; ++n) {
                int* s = sparks.Spawn();
                if (!s) break;
                s[1] = 320;
                s[2] = 420;
                // The horizontal speed is never zero and has a random sign. y decreases by s[4],
                // so most sparks drift upward.
                s[3] = NegateOnCoin(RandomUpTo(5) + 1);
                s[4] = RandomUpTo(10) - 2;
                s[5] = RandomUpTo(360);
            }
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* s = sparks.Rec(i);
            const int l = s[0];
            if (!In(l, 1, 50)) continue;
            // The stored angle in degrees is converted through DEG and spins 0.15 per frame. Alpha
            // 400-8l reaches 0 at life 50, the last life drawn.
            Rot(s[1], s[2], 0.4 + 0.1 * l, s[5] * DEG + 0.15 * l, image[5], BLEND_ADD, 400 - 8 * l);
            ++s[0];
            s[1] += s[3];
            s[2] -= s[4];
        }
    }
};

// ---------------------------------------------------------------------------
// 5: a flattened magic circle with four small circles, beams and four climbing rings.
class CSpell5 : public CSpell {
public:
    explicit CSpell5(CBattle* b) {
        Setup(b, "プロテクション",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .spCost = 88, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .buff = Buffs{.defence = 50, .spirit = 50}});
        LoadPicture("img/Spell_Spell5_Graph0.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph2.png");
        LoadPicture("img/Spell_Spell5_Graph3.png");
        LoadSoundFile(SOUND_MAGIC_10);
        LoadSoundFile("wav/power37.wav");
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile("wav/cursor26.wav");
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile(SOUND_LASER_000);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128FromZero());
        if (f >= 30)
            Quad(image[0], 165, 165, static_cast<float>(0.18 * (f - 29)), 1.0f, 0.33f, 408, 400,
                 BLEND_ADD, 8 * (f - 29));
        if (f >= 40) {
            // From f=90 the circle opens, widening 0.06 per frame in x and 0.02 in y.
            const bool open = f >= 90;
            const float sx = open ? static_cast<float>(1 + 0.06 * (f - 89)) : 1.0f;
            const float sy = open ? static_cast<float>(0.33 + 0.02 * (f - 89)) : 0.33f;
            // The circle rises 3 per frame from 397 at f=40 to 376 at f=47, then rests at 374.
            const float ty = f <= 47 ? static_cast<float>(400 - 3 * (f - 39)) : 374.0f;
            Quad(image[1], 200, 200, static_cast<float>(0.18 * (f - 39)), sx, sy, 408, ty, BLEND_ADD,
                 20 * (f - 39));
            Blend(BLEND_NONE, 0);
        }
        // Each small circle's x and the y it settles at. The beams and rising rings below all
        // start from these points.
        static const struct { int x, rest; } kCircles[4] = {{430, 320}, {580, 390}, {372, 436}, {236, 354}};
        if (f >= 50) {
            for (const auto& c : kCircles) {
                const bool landing = f <= 57;
                // Over frames 50 to 57 each circle grows to scale 1 by 0.33 and drops from rest+32
                // to rest+4. From f=58 it sits at rest.
                const float sx = landing ? static_cast<float>(0.125 * (f - 49)) : 1.0f;
                const float sy = landing ? static_cast<float>(0.04125 * (f - 49)) : 0.33f;
                const float ty = landing ? static_cast<float>(c.rest + 36 - 4 * (f - 49))
                                         : static_cast<float>(c.rest);
                // The angle 0.18(59-f) turns these circles against the main ones.
                Quad(image[2], 79, 79, static_cast<float>(0.18 * (59 - f)), sx, sy,
                     static_cast<float>(c.x), ty, BLEND_ADD, 20 * (f - 49));
                Blend(BLEND_NONE, 0);
            }
        }
        if (f >= 70) {
            for (const auto& c : kCircles)
                Stretch(c.x - 8, c.rest - 40 * (f - 69), c.x + 8, c.rest, image[3], BLEND_ADD, 255);
            Blend(BLEND_NONE, 0);
        }
        // The four rings start 4 frames apart, one after another.
        for (int s : {90, 94, 98, 102}) {
            if (f < s) continue;
            const int n = f - s + 1;                  // terms of 30 + 29 + 28 + ...
            // The sum is 30+29+28+... over n terms. n=1 gives 30, n=2 gives 59, and n=30 gives
            // 465, which puts the ring at about y 28.
            const int sum = 30 * n - n * (n - 1) / 2;
            const float ty = static_cast<float>(374 - 0.74482757 * sum);
            Quad(image[1], 200, 200, static_cast<float>(0.18 * n), 1.0f, 0.33f, 408, ty, BLEND_ADD,
                 20 * n);
            Blend(BLEND_NONE, 0);
        }
        if (f >= 90) {
            // The closing flash rises 9 per frame, from 9 at f=90 to 279 at f=120.
            WhiteFlash(this, 9 * (f - 89), 0);
            Blend(BLEND_NONE, 0);
        }
        // Sound 1 is cued before sound 0 at f=30. The later cues follow the circle, the small
        // circles and the beams.
        Cue(this, f, 30, {1, 0});
        Cue(this, f, 40, {2});
        Cue(this, f, 50, {3, 4});
        Cue(this, f, 70, {5});
        return Done(f, 120);
    }
};

}  // namespace

// The five spell classes in this file are registered under their numbers.
void RegisterVessaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 1);
    REGISTER_SPELL(r, 2);
    REGISTER_SPELL(r, 3);
    REGISTER_SPELL(r, 4);
    REGISTER_SPELL(r, 5);
}

}  // namespace party_spells
