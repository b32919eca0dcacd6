// Enemy actions 100-112: frost, thorns, leaf storms, charges, slashes, fire winds, a war
// cry, a healing circle, a falling blade and rising shadows.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 100: frost drifting over every filled front panel; no dimming.
class CSpell100 : public CSpell {
public:
    // Hits every target on the other side with cold at accuracy 80, as 101 does; the other actions
    // here use 9999999.
    explicit CSpell100(CBattle* b) {
        Setup(b, "氷霧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 120, .spiritCoef = 60,
               .power = 100, .multiplier = 100, .accuracy = 80, .element = ELEMENT_COLD, .gaugeAfter = 3500});
        LoadPicture("img/Spell_Spell100_Graph0.png");
        LoadSoundFile("wav/freeze00.wav");
        LoadSoundFile("wav/freeze02.wav");
    }
    int Animate(int f) override {
        // Each filled front slot gets its own three frost sprites, shifted 114 pixels right per
        // slot. Empty slots draw nothing.
        for (int i = 0; i < FRONT_SLOTS; ++i) {
            if (!FrontFilled(this, i)) continue;
            // The three sprites start 5 frames apart and drift with the frame count, the middle
            // one leftward against the other two. Each alpha rises from zero at its start: the
            // first is 5 * (50 - 30) = 100 at frame 50.
            if (In(f, 31, 80)) Rot(190 + 114 * i + f, 380, 1.0, 0, image[0], BLEND_ADD, 5 * (f - 30));
            if (In(f, 36, 80)) Rot(295 + 114 * i - f, 400, 1.0, 0, image[0], BLEND_ADD, 6 * (f - 35));
            if (In(f, 41, 80)) Rot(178 + 114 * i + f, 416, 1.0, 0, image[0], BLEND_ADD, 8 * (f - 40));
            // Resets to no blending after each slot so nothing drawn later stays additive.
            Blend(BLEND_NONE, 0);
        }
        // Both freeze sounds start on frame 30, together with the first sprite.
        Cue(this, f, 30, {0, 1});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 101: thorns growing under each filled front panel; no dimming.
class CSpell101 : public CSpell {
public:
    explicit CSpell101(CBattle* b) {
        // Sets no power values; what it applies is an agility buff of -30.
        Setup(b, "いばらの縛め",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .accuracy = 80, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3500, .buff = Buffs{.agility = -30}});
        // Loads the ten growth pictures in order, so image[0..4] and image[5..9] form the two
        // five-step sets that Thorn picks by firstPicture.
        for (int k = 0; k <= 9; ++k) {
            // The static table is built once, not on each pass of the loop.
            static const char* const kFiles[10] = {
                "img/Spell_Spell101_Graph0.png", "img/Spell_Spell101_Graph1.png",
                "img/Spell_Spell101_Graph2.png", "img/Spell_Spell101_Graph3.png",
                "img/Spell_Spell101_Graph4.png", "img/Spell_Spell101_Graph5.png",
                "img/Spell_Spell101_Graph6.png", "img/Spell_Spell101_Graph7.png",
                "img/Spell_Spell101_Graph8.png", "img/Spell_Spell101_Graph9.png"};
            LoadPicture(kFiles[k]);
        }
        LoadSoundFile("wav/noise15.wav");
        LoadSoundFile("wav/fm001.wav");
        LoadSoundFile("wav/fm000.wav");
    }
    // One thorn: five growth pictures of 8 frames from `start` (the last one 9 frames).
    void Thorn(int f, int slot, int start, int firstPicture, int base, int y) {
        // Outside its 40-frame window a thorn draws nothing.
        if (!In(f, start, start + 40)) return;
        // Step counts whole 8-frame periods: at start + 17 the step is 2. Capping at 4 keeps the
        // index inside the five pictures of a set, so the last picture covers the remaining
        // frames.
        int step = (f - start) / 8;
        if (step > 4) step = 4;
        // A new random jitter on every call shakes each thorn leftward on its own, frame by frame.
        const int jitter = RandomUpTo(6);
        Rot(base + 114 * slot - jitter, y, 0.66, 0, image[firstPicture + step], BLEND_ALPHA, 255);
    }
    int Animate(int f) override {
        for (int i = 0; i < FRONT_SLOTS; ++i) {
            if (!FrontFilled(this, i)) continue;
            Blend(BLEND_ALPHA, 255);
            // Three thorns per slot, starting at frames 30, 50 and 40. The third uses the second
            // picture set and sits lowest.
            Thorn(f, i, 30, 0, 230, 391);
            Thorn(f, i, 50, 0, 262, 399);
            Thorn(f, i, 40, 5, 248, 408);
            Blend(BLEND_NONE, 0);
        }
        // The noise at 20 plays before any thorn is visible. The other two sounds start with the
        // first thorn at 30.
        Cue(this, f, 20, {0});
        Cue(this, f, 30, {1, 2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 102 and 103: leaves entering one after another, turned about their top-left corner;
// 103's leaves turn into falling blade streaks after 40 frames.
class LeafStorm : public CSpell {
protected:
    // Spawns every third frame from 30, draws every leaf (and blade when `blades`).
    void Leaves(int f, int spreadX, int y0, int spreadY, bool blades) {
        // The pool is built anew on each call, yet ages raised here are read back on later frames,
        // so its records outlive the call. It holds up to 100 records of three values: age, x and
        // y.
        Pool leaves(this, 0, 100, 3);
        // A leaf spawns on frames 30, 33, … 120, 31 in all. When Spawn returns null, nothing is
        // written.
        if (In(f, 30, 120) && (f - 30) % 3 == 0) {
            // The free index is read before Spawn takes it and sets the leaf's column. Leaf k = 5
            // lands around x 150, spread by spreadX either way.
            const int k = leaves.FirstFree();
            if (int* r = leaves.Spawn()) {
                r[1] = PlusMinus(30 * k, spreadX);
                r[2] = PlusMinus(y0, spreadY);
            }
        }
        // Before frame 30 no leaf exists, so drawing is skipped.
        if (f < 30) return;
        for (int i = 0; i < leaves.count; ++i) {
            int* r = leaves.Rec(i);
            const int age = r[0];
            // Records with age below 1 are unused and are neither drawn nor aged.
            if (age < 1) continue;
            // For its first 40 frames a leaf shrinks by 0.03, turns by 0.2 and brightens by 8 per
            // frame: at age 10 that is scale 1.0, angle 2.0, alpha 80. Afterwards, with blades, it
            // becomes a 10-pixel-wide streak whose top falls 15 and bottom 45 pixels per frame
            // below its spawn y. At age 50 it spans 150 to 450 pixels below and keeps lengthening.
            if (age < 40)
                RotAt(r[1], r[2], 0, 0, 1.3 - 0.03 * age, 0.2 * age, image[0], BLEND_ADD, 8 * age);
            else if (blades)
                Stretch(r[1] - 5, r[2] + 15 * (age - 40), r[1] + 5, r[2] + 45 * (age - 40), image[0],
                        BLEND_ADD, 8 * age);
            // Leaves past age 40 keep ageing even when not drawn, so in 102 they simply vanish
            // then.
            ++r[0];
        }
        // Restores plain drawing after the additive sprites.
        Blend(BLEND_NONE, 255);
    }
};

// Leaf storm against the other side with falloff. Its leaves never turn into blades.
class CSpell102 : public LeafStorm {
public:
    explicit CSpell102(CBattle* b) {
        Setup(b, "木の葉嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 115,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3800});
        LoadPicture("img/Spell_Spell102_Graph0.png");
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile("wav/がらがら.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // Leaves start around y 430 ± 40, low on the screen, and spread 100 pixels either side of
        // their column.
        Leaves(f, 100, 430, 40, false);
        Cue(this, f, 30, {0, 1});
        return Done(f, 120);
    }
};

// Same leaves as 102, but they are placed so the blades they become fall from the top of the
// screen.
class CSpell103 : public LeafStorm {
public:
    explicit CSpell103(CBattle* b) {
        Setup(b, "木の葉の刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3800});
        LoadPicture("img/Spell_Spell102_Graph0.png");
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile("wav/warp01.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // Spawn y of 40 ± 40 puts the leaves near the top, and the narrow spread of 40 keeps them
        // close to their columns.
        Leaves(f, 40, 40, 40, true);
        Cue(this, f, 30, {0});
        // Power and warp sounds repeat every 10 frames from 60 to 100, while blades are falling.
        for (int c : {60, 70, 80, 90, 100}) Cue(this, f, c, {1, 2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 104: a charge collapsing onto the target panel, then an impact.
class CSpell104 : public CSpell {
public:
    explicit CSpell104(CBattle* b) {
        Setup(b, "崩撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 125,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4400});
        LoadPicture("img/Spell_Spell48_Graph2.png");
        LoadPicture("img/Spell_Spell0_Graph0.png");
        LoadPicture("img/Spell_Spell21_Graph1.png");  // loaded, not drawn
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/bosu11_a.wav");
        LoadSoundFile("wav/bosu13.wav");
        LoadSoundFile(SOUND_HIT_002);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // The target panel's centre anchors every sprite of this action.
        const Point p = TargetPanel(this);
        // Charge phase: three rings shrink toward the panel and fade. The first loses 14 alpha a
        // frame and is gone near s = 18; the third fades slowest, to near zero at s = 32.
        if (In(f, 30, 69)) {
            const int s = f - 30;
            Rot(p.x, p.y, 3.8 - 0.2 * s, 0, image[0], BLEND_ADD, 255 - 14 * s);
            // A rotation of 1.0 sets this ring apart from the first, which is drawn unturned.
            Rot(p.x, p.y, 5.4 - 0.2 * s, 1.0, image[0], BLEND_ADD, 255 - 10 * s);
            Rot(p.x, p.y, 4.0 - 0.07 * s, 0, image[1], BLEND_ADD, 255 - 8 * s);
        }
        // Impact phase: two image[1] rings grow by 0.25 and 0.35 per frame and fade by 7, reaching
        // zero near u = 36, frame 106.
        if (f >= 70) {
            const int u = f - 70;
            Rot(p.x, p.y, 0.5 + 0.25 * u, 0, image[1], BLEND_ADD, 255 - 7 * u);
            Rot(p.x, p.y, 0.2 + 0.35 * u, 0, image[1], BLEND_ADD, 255 - 7 * u);
            // A white flash starts at 180 and drops 15 a frame, down to 15 at frame 81.
            if (f <= 81) WhiteLayer(this, BLEND_ALPHA, 180 - 15 * u, 0);
        }
        Cue(this, f, 30, {0, 1});
        // Three impact sounds start with the burst at 70.
        Cue(this, f, 70, {2, 3, 4});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 105: light gathering and bursting on the target panel under a blue wash.
class CSpell105 : public CSpell {
public:
    explicit CSpell105(CBattle* b) {
        Setup(b, "魂の閃光",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 80,
               .defenceCoef = 50, .power = 100, .multiplier = 300, .accuracy = 9999999,
               .element = ELEMENT_SOUL, .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell31_Graph0.png");
        LoadPicture("img/Spell_Spell31_Graph1.png");
        LoadPicture("img/Spell_Spell31_Graph2.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_LASER_002);
        LoadSoundFile(SOUND_SONIC_004);
    }
    int Animate(int f) override {
        // Its own backdrop: a dimming of 128 that gives way to a blue glow and a white wash.
        if (In(f, 30, 37)) BlackLayer(this, BLEND_ALPHA, 13 * (f - 29), 1);
        // Before this the dimming climbs 13 a frame, from 13 at frame 30 to 104 at 37. Here it
        // holds at 128.
        if (In(f, 38, 44)) BlackLayer(this, BLEND_ALPHA, 128, 1);
        const int s = f - 45;
        if (f >= 45) {
            // After 45 the black fades by 12 a frame and is gone by frame 56, while the blue wash
            // rises by 8. At f = 50 that is black 68 and blue 40.
            BlackLayer(this, BLEND_ALPHA, 128 - 12 * s, 1);
            TintedWash(this, BLEND_ADD, 8 * s, 0, 0, 255, 1);
            // From frame 80 a white wash adds 13 per frame, reaching 247 at frame 99.
            if (f >= 80) WhiteLayer(this, BLEND_ADD, 13 * (f - 80), 1);
        }
        // Resets blending before the panel sprites.
        Blend(BLEND_NONE, 0);
        const Point p = TargetPanel(this);
        if (f >= 45) {
            // The burst core grows from 0.5 by 0.08 a frame. The two image[1] copies spin in
            // opposite directions.
            const double scale = 0.5 + 0.08 * s;
            Rot(p.x, p.y, scale, 0, image[0], BLEND_ADD, 255);
            Rot(p.x, p.y, scale, 0.1 * f, image[1], BLEND_ADD, 255);
            Rot(p.x, p.y, scale, -0.1 * f, image[1], BLEND_ADD, 255);
        }
        if (f >= 30) {
            const int r = f - 30;
            // The gathering glow rises 12 a frame, from 12 at frame 30 to 120 at 39, then holds at
            // 128.
            const int glow = f <= 39 ? 12 * (f - 29) : 128;
            Rot(p.x, p.y, 0.2 + 0.05 * r, 0.3 * f, image[2], BLEND_ADD, glow);
            Rot(p.x, p.y, 0.3 + 0.05 * r, -0.4 * f, image[2], BLEND_ADD, glow);
            Rot(p.x, p.y, 0.8 + 0.05 * r, 0.4 * f, image[2], BLEND_ADD, glow);
            // Each ring is drawn twice with additive blending, which stacks its brightness. The
            // pair at +30 degrees fades by 12 a frame and the pair at -30 degrees by 20, so they
            // vanish near frames 50 and 42.
            for (int k = 0; k < 2; ++k)
                Rot(p.x, p.y, 2.0 + 0.8 * r, 30 * DEG, image[3], BLEND_ADD, 255 - 12 * (f - 29));
            for (int k = 0; k < 2; ++k)
                Rot(p.x, p.y, 2.5 + 1.2 * r, -30 * DEG, image[3], BLEND_ADD, 255 - 20 * (f - 29));
        }
        Cue(this, f, 30, {0});
        // Laser and sonic sounds mark the burst at 45.
        Cue(this, f, 45, {1, 2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 106: a spinning orb charged on the target panel, an explosion and coloured debris.
class CSpell106 : public CSpell {
public:
    explicit CSpell106(CBattle* b) {
        Setup(b, "爆裂球",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 15, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        // Pictures and sounds come from the shared orb-burst script, whose drawing half Animate
        // uses, so the two stay paired.
        scripts::LoadOrbBurst(this);
    }
    // Draws the whole animation centred on the target panel and passes on OrbBurst's result.
    int Animate(int f) override { return scripts::OrbBurst(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 107: eleven slashes crossing the target panel from random directions.
class CSpell107 : public CSpell {
public:
    explicit CSpell107(CBattle* b) {
        Setup(b, "乱れ斬り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 110,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 8500});
        LoadPicture("img/Spell_Spell26_Graph0.png");
        LoadPicture("img/Spell_Spell26_Graph1.png");
        LoadPicture("img/Spell_Spell48_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_15);  // 0 and 5 are loaded, not played
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile("wav/hit11.wav");
        LoadSoundFile("wav/hit34.wav");
        LoadSoundFile(SOUND_SONIC_001);
        LoadSoundFile(SOUND_MAGIC_13);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        const int t = Target(this);
        Pool slashes(this, 0, 20, 4);  // (age, dx, dy, angle in degrees)
        // Spawn frames are 30, 34, … 70: eleven of them, each filling record (f - 30) / 4, so
        // indices 0 to 10 of the 20.
        const bool spawnFrame = In(f, 30, 70) && (f - 30) % 4 == 0;
        if (spawnFrame) {
            if (int* r = slashes.SpawnAt((f - 30) / 4)) {
                // Offsets from RandomUpTo(70) with a random sign scatter each slash around the
                // panel centre.
                r[1] = NegateOnCoin(RandomUpTo(70));
                r[2] = NegateOnCoin(RandomUpTo(70));
                r[3] = RandomUpTo(360);
            }
        }
        for (int i = 0; i < slashes.count; ++i) {
            int* r = slashes.Rec(i);
            const int age = r[0];
            // Only ages 1 to 20 draw. Unused records and finished slashes are skipped here, so
            // they also stop ageing.
            if (!In(age, 1, 20)) continue;
            const double th = r[3] * DEG;
            // The centre of slot t is 242 plus 114 pixels per slot, plus the slash's own offset.
            const int cx = 114 * t + 242 + r[1];
            const int cy = 406 + r[2];
            // Each new slash flashes the screen white, from 120 at age 1 down to 0 at age 5.
            if (age <= 5) WhiteFlash(this, 150 - 30 * age, 1);
            if (age <= 12) {
                // The blade moves 100 pixels a frame along its angle: 500 behind the centre at age
                // 1, crossing it at age 6 and 600 past it at age 12.
                const int ox = static_cast<int>(Cosine(th) * (age - 6) * 100);
                const int oy = static_cast<int>(Sine(th) * (age - 6) * 100);
                Rot(cx + ox, cy + oy, 1.0, th, image[0], BLEND_ADD, 255);
            }
            // From age 4 two image[2] sparks spin apart and fade by 48 a frame, gone by about age
            // 9. Meanwhile image[1] widens and fades by 20.
            if (age >= 4) {
                const int n = age - 4;
                Rot(cx, cy, 0.8 + 0.07 * n, 0.1 * n, image[2], BLEND_ADD, 255 - 48 * n);
                Rot(cx, cy, 0.6 + 0.1 * n, -0.1 * n, image[2], BLEND_ADD, 255 - 48 * n);
                Rot(cx, cy, 1 + 0.6 * n, th + 90, image[1], BLEND_ADD, 255 - 20 * n);
            }
            ++r[0];
        }
        // Giving Cue the current frame as its frame plays the four hit sounds on every spawn
        // frame, one set per slash.
        if (spawnFrame) Cue(this, f, f, {1, 2, 3, 4});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 108: fire streaks and flame tongues blown across the lower screen under a red glow.
class CSpell108 : public CSpell {
public:
    explicit CSpell108(CBattle* b) {
        Setup(b, "熱風",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 6500});
        LoadPicture("img/Spell_Spell27_Graph0.png");
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_FIRE_04);
        LoadSoundFile(SOUND_FIRE_06);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // SpawnGale fills these two pools of streaks and DrawGale draws them, with the lambda
        // fixing every alpha at 255.
        Pool wide(this, 0, 200, 6);
        Pool thin(this, 3000, 600, 3);
        const Gale gale{30, 79, 280, 200, 20};
        SpawnGale(gale, f, wide, thin);
        DrawGale(gale, f, wide, thin, image[0], [](int) { return 255; });
        // Five flame tongues; n² comes from the power function, truncated.
        Blend(BLEND_ADD, 255);
        // sq(start) is (f - start) squared, so each tongue's reach grows quadratically once it
        // starts.
        const auto sq = [f](int start) { return static_cast<int>(Power(f - start, 2)); };
        // Tongues start 6 frames apart, at 30, 36, 42, 48 and 54. At f = 40 the first spans x -60
        // to 360 and y 307 to 430.
        if (f >= 30) {
            const int n2 = sq(30);
            Stretch(4 * f - 220, 340 - n2 / 3, static_cast<int>(2.5 * n2) + 110, 2 * f + 350, image[0],
                    BLEND_ADD, 255);
        }
        if (f >= 36) {
            const int n = f - 36, n2 = sq(36);
            Stretch(4 * f - 244, n2 + 350, static_cast<int>(2.5 * n2) + 110, 280 - 6 * n, image[0],
                    BLEND_ADD, 255);
        }
        if (f >= 42) {
            const int n2 = sq(42);
            Stretch(4 * f - 368, 360 - n2, static_cast<int>(3.0 * n2) - 10, 4 * f + 262, image[0],
                    BLEND_ADD, 255);
        }
        if (f >= 48) {
            const int n = f - 48, n2 = sq(48);
            Stretch(4 * f - 292, n2 / 3 + 440, static_cast<int>(2.7 * n2) + 110, 370 - 2 * n,
                    image[0], BLEND_ADD, 255);
        }
        if (f >= 54) {
            const int n = f - 54, n2 = sq(54);
            Stretch(4 * f - 316, 340 - n2, static_cast<int>(3.5 * n2) + 110, 410 + 6 * n, image[0],
                    BLEND_ADD, 255);
        }
        if (f >= 30) {
            // The red glow climbs 2 a frame to 138 at frame 99, then falls 14 a frame to 0 at 110,
            // when the action ends.
            const int glow = f <= 99 ? 2 * (f - 30) : 140 - 14 * (f - 100);
            TintedWash(this, BLEND_ADD, glow, 255, 0, 0, 0);
        }
        // Wind and both fire sounds start together with the first tongue.
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 109: red rings and rising sparks around the caster (the enemy point of the target slot).
class CSpell109 : public CSpell {
public:
    explicit CSpell109(CBattle* b) {
        // Targets only itself and raises attack by 50.
        Setup(b, "雄叫び",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 7500,
               .buff = Buffs{.attack = 50}});
        LoadPicture("img/Spell_Spell11_Graph5.png");
        LoadPicture("img/Spell_Spell29_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_02);
        LoadSoundFile(SOUND_MAGIC_03);
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_ICE_01);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        const Point e = TargetEnemy(this);
        // The red tint applies to the rings drawn before Plain.
        SetDrawTint(255, 180, 180);
        // Seven rings start every 4 frames, from 30 to 54. Each grows 0.2 and fades 20 per frame,
        // so it is gone after about 13 frames.
        for (int s0 = 30; s0 <= 54; s0 += 4) {
            if (f < s0) continue;
            const int n = f - s0;
            Rot(e.x, e.y, 0.5 + 0.2 * n, 0, image[0], BLEND_ADD, 255 - 20 * n);
        }
        // A last ring, from frame 58 to 66, fades faster: by 30 a frame.
        if (In(f, 58, 66)) Rot(e.x, e.y, 0.5 + 0.2 * (f - 58), 0, image[0], BLEND_ADD, 255 - 30 * (f - 58));
        Plain();
        Pool sparks(this, 0, 50, 6);  // (age, x, y, bottom rise, top rise, width)
        if (In(f, 30, 60)) {
            // Record f - 30 is written directly, one per frame from 30 to 60, so 31 of the 50
            // records are used, each with a random starting age.
            int* r = sparks.Rec(f - 30);
            r[0] = RandomUpTo(10);  // an age of 0 is never drawn and never ages
            const int right = RandomUpTo(30);
            const int left = RandomUpTo(60);
            // x lands between 60 pixels left and 30 pixels right of the point, leaning left.
            r[1] = e.x + right - left;
            r[2] = e.y + RandomUpTo(30);
            r[3] = 4 + RandomUpTo(4);
            r[4] = 10 + RandomUpTo(20);
            r[5] = 4 + RandomUpTo(4);
        }
        if (f >= 30) {
            for (int i = 0; i < sparks.count; ++i) {
                int* r = sparks.Rec(i);
                const int age = r[0];
                if (age < 1) continue;
                // Top and bottom rise at different rates, 10 to 29 and 4 to 7 pixels per age, so a
                // spark lengthens as it climbs. At age 5 with rates 20 and 5 it spans 100 to 25
                // pixels above its start. Alpha 255 - 15 * age is gone by age 17.
                Stretch(r[1], r[2] - r[4] * age, r[1] + r[5], r[2] - r[3] * age, image[1], BLEND_ADD,
                        255 - 15 * age);
                ++r[0];
            }
            Blend(BLEND_NONE, 0);
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 110: a spinning circle on the ground and rings appearing ever higher above it.
class CSpell110 : public CSpell {
public:
    explicit CSpell110(CBattle* b) {
        Setup(b, "再生の陣",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .attackCoef = -100,
               .magicCoef = -100, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        static const char* const kFiles[6] = {
            "img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png",
            "img/Spell_Spell33_Graph2.png", "img/Spell_Spell33_Graph3.png",
            "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png"};
        // Loads all six pictures in table order as image[0..5].
        for (const char* file : kFiles) LoadPicture(file);
        LoadSoundFile(SOUND_MAGIC_10);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/00.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(160));
        // Nine whirl entries, each read only by HealingCircle, which centres the circle at (320,
        // 290).
        static const HealingWhirl kWhirls[9] = {{260, 14, 5}, {250, 12, 4}, {220, 20, 4},
                                                {200, 16, 3}, {180, 18, 3}, {150, 24, 2},
                                                {140, 30, 2}, {132, 28, 1}, {160, 36, 1}};
        HealingCircle(this, f, 320, 290, kWhirls);
        Cue(this, f, 30, {0});
        Cue(this, f, 50, {1, 2, 3});
        // Sound 2 repeats every 10 frames from 50 to 90.
        for (int c : {60, 70, 80, 90}) Cue(this, f, c, {2});
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 111: a blade dropping onto the target panel and a slash burst.
class CSpell111 : public CSpell {
public:
    explicit CSpell111(CBattle* b) {
        Setup(b, "断頭の刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 120,
               .defenceCoef = 40, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4500});
        LoadPicture("img/Spell_Spell111_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimFade(40));
        const Point p = TargetPanel(this);
        // The blade drops 30 pixels a frame at the panel's x, from y 246 at frame 30 to 666 at
        // frame 44. Its alpha starts at 500 and drops 40 a frame.
        if (In(f, 30, 44)) Rot(p.x, 246 + 30 * (f - 30), 1.0, 0, image[0], BLEND_ADD, 500 - 40 * (f - 30));
        if (f >= 34) {
            const int n = f - 34;
            // The burst starts at 34, four frames into the drop. The two image[1] copies spin in
            // opposite directions, while image[2] grows fastest, at 0.24 a frame, and fades
            // fastest, by 60.
            Rot(p.x, p.y, 0.4 + 0.12 * n, 0.1 * n, image[1], BLEND_ADD, 600 - 40 * n);
            Rot(p.x, p.y, 0.3 + 0.15 * n, -0.1 * n, image[1], BLEND_ADD, 600 - 50 * n);
            Rot(p.x, p.y, 0.2 + 0.24 * n, 0, image[2], BLEND_ADD, 500 - 60 * n);
        }
        Cue(this, f, 30, {0});
        return Done(f, 50);
    }
};

// ---------------------------------------------------------------------------
// 112: black shadows rising under each filled front panel, with pulsing flashes.
class CSpell112 : public CSpell {
public:
    explicit CSpell112(CBattle* b) {
        // Adds paralysis 20 on top of the damage.
        Setup(b, "影縛り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 50, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3000, .ailment = Ailments{.paralysis = 20}});
        LoadPicture("img/Spell_Spell12_Graph2.png");
        LoadPicture("img/Spell_Spell26_Graph1.png");
        LoadSoundFile(SOUND_DARK_01);
        LoadSoundFile(SOUND_BOM_001);
        LoadSoundFile(SOUND_HIT_004);  // two handles of one file: the hit can overlap itself
        LoadSoundFile(SOUND_HIT_004);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        // Four records, one per front slot, each holding age and slot.
        Pool shadows(this, 0, 4, 2);  // (age, slot)
        // Shadows rise under slot 0 at frame 30, slot 1 at 40, slot 2 at 50 and slot 3 at 60.
        // Empty slots get none.
        if (f == 30 || f == 40 || f == 50 || f == 60) {
            const int i = (f - 30) / 10;
            if (FrontFilled(this, i)) {
                if (int* r = shadows.SpawnAt(i)) r[1] = i;
            }
        }
        for (int i = 0; i < shadows.count; ++i) {
            int* r = shadows.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            const int x = 114 * r[1] + 242;
            SetDrawTint(0, 0, 0);
            // Drawn tinted black. Alpha rises 8 a frame to 232 at age 29, then falls from 255 at
            // age 30 and reaches zero near age 62.
            Rot(x, 426, 1.0, 0, image[0], BLEND_ALPHA, age <= 29 ? 8 * age : 255 - 8 * (age - 30));
            // The tint goes back to white so the burst and later sprites keep their own colours.
            SetDrawTint(255, 255, 255);
            // From age 30 a burst at the shadow's foot grows 0.3 and fades 12 per frame.
            if (age >= 30)
                Rot(x, 426, 0.4 + 0.3 * (age - 30), 0, image[1], BLEND_ADD, 255 - 12 * (age - 30));
            ++r[0];
        }
        // The flash restarts at 128 every 10 frames from 60 and drops 15 a frame, pulsing four
        // times.
        if (In(f, 60, 99)) WhiteFlash(this, 128 - 15 * ((f - 60) % 10), 0);
        Cue(this, f, 30, {0});
        // The dark sound plays at 30, then the bomb and both hit handles every 10 frames from 50
        // to 80.
        for (int c : {50, 60, 70, 80}) Cue(this, f, c, {1, 2, 3});
        return Done(f, 130);
    }
};

// Adds each of the thirteen classes to the registry under its number, 100 to 112.
void RegisterEnemyActions100to112(SpellRegistry& r) {
    REGISTER_SPELL(r, 100);
    REGISTER_SPELL(r, 101);
    REGISTER_SPELL(r, 102);
    REGISTER_SPELL(r, 103);
    REGISTER_SPELL(r, 104);
    REGISTER_SPELL(r, 105);
    REGISTER_SPELL(r, 106);
    REGISTER_SPELL(r, 107);
    REGISTER_SPELL(r, 108);
    REGISTER_SPELL(r, 109);
    REGISTER_SPELL(r, 110);
    REGISTER_SPELL(r, 111);
    REGISTER_SPELL(r, 112);
}
