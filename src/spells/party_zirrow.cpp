// Zirrow's spells 76-79: the air break, the storm fall, the berserk song and the tempest.
#include "platform/asset_names.h"
#include "spells/party_spells_66_99.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// Widening rings of 7 ints (age, x, y, fade, size in hundredths, growth, angle in
// degrees): added at 300 - fade x age, scaled size / 100 and turned by their angle; the
// size grows every frame.
void DrawWideningRings(Pool& rings, int picture) {
    for (int i = 0; i < rings.count; ++i) {
        int* r = rings.Rec(i);
        const int age = r[0];
        // No age limit applies here, so only the opacity formula ends a ring.
        if (age < 1) continue;
        // With fade 20 the opacity is 280 at age 1 and zero at age 15. A size of 30 with growth 14
        // gives scale 0.3 at first and 1.7 ten frames later.
        Rot(r[1], r[2], r[4] / 100.0, r[6] * DEG, picture, BLEND_ADD, 300 - r[3] * age);
        ++r[0];
        r[4] += r[5];
    }
}

// The glow of 78 and 79: rising over frames 30-119, fading over 120-149.
void SwellingGlow(int f, Point at, int picture) {
    if (!In(f, 30, 149)) return;
    // The scale grows from 0.8 at frame 30 to 6.75 at frame 149. Opacity climbs to 890 at frame
    // 119, then restarts at 300 at frame 120 and falls to 10 at frame 149.
    Rot(at.x, at.y, 0.05 * (f - 30) + 0.8, 0, picture, BLEND_ADD, f <= 119 ? 10 * (f - 30) : 300 - 10 * (f - 120));
}

// ---------------------------------------------------------------------------
// 76: a shrinking, turning picture over the target, then six orbs spiral out from it and
// burst into sparks.
class CSpell76 : public CSpell {
public:
    explicit CSpell76(CBattle* b) {
        // Unlike 71-74, damage scales by magic and spirit. The spell also carries a defence buff
        // of -50 with hasStatusStage set.
        Setup(b, "エアブレイク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 25, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 140, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 4500, .buff = Buffs{.defence = -50}});
        LoadAll(this,
                {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell3_Graph4.png", "img/Spell_Spell3_Graph13.png",
                 "img/Spell_Spell10_Graph0.png", "img/Spell_Spell76_Graph4.png"},
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_GUN_002, "wav/noise20.wav", "wav/バン.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point a = TargetEnemy(this);
        // The picture shrinks from scale 5 to 0.36 while it turns and brightens from 0 to 377.
        if (In(f, 30, 59)) Rot(a.x, a.y, 5 - 0.16 * (f - 30), 0.16 * f, image[0], BLEND_ADD, 13 * (f - 30));
        Pool orbs(this, 0, 6, 6);       // (age, x, y, heading in degrees, speed, turn)
        // The 48 sparks are eight per orb: orb i bursts into slots 8i to 8i + 7.
        Pool sparks(this, 1000, 48, 7);  // (age, x, y, vx, vy, size, fade)
        if (f == 60) {
            for (int i = 0; i < 6; ++i) {
                int* r = orbs.SpawnAt(i);
                r[1] = a.x;
                r[2] = a.y;
                // Headings sit 60 degrees apart. With a turn of 6 degrees per frame, each orb
                // curls through about 240 degrees of flight.
                r[3] = 60 * i;
                r[4] = 14;
                r[5] = 6;
            }
        }
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            // An orb moves while its age is 1 to 39. The frame that lifts it to 40 also runs the
            // burst check and the first burst draw below.
            if (In(r[0], 1, 40)) {
                Rot(r[1], r[2], 1, r[3] * DEG, image[1], BLEND_ADD, 255);
                ++r[0];
                r[1] += StepX(r[3], r[4]);
                r[2] += StepY(r[3], r[4]);
                r[3] += r[5];
            }
            // Age passes through 40 within a single frame, so each orb picks its burst angle and
            // spawns its eight sparks exactly once.
            if (r[0] == 40) {
                r[3] = RandomUpTo(359);
                SparkBurst(sparks, 8 * i, 8, r[1], r[2], {8, 5, 0, 6, 6});
            }
            const int age = r[0];
            // At age 40 the burst layers open at opacities 80, 300 and 300. The first and third
            // are gone by age 60, the second by about age 83.
            if (age >= 40) {
                Rot(r[1], r[2], 0.35 * (age - 40) + 0.3, 0, image[3], BLEND_ADD, 240 - 4 * age);
                Rot(r[1], r[2], 0.07 * (age - 40) + 0.4, 0, image[2], BLEND_ADD, 580 - 7 * age);
                Rot(r[1], r[2], 0.4 * (age - 40) + 0.5, r[3] * DEG, image[4], BLEND_ADD, 900 - 15 * age);
                ++r[0];
            }
        }
        DrawSparks(sparks, image[2], 0, 255, 100.0, 0.3);
        // There are two flashes, each falling from 200 to 10, over frames 60-79 and 100-119.
        if (In(f, 60, 79)) WhiteFlash(this, 800 - 10 * f, 0);
        if (In(f, 100, 119)) WhiteFlash(this, 1200 - 10 * f, 0);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 60, {2, 3});
        Cue(this, f, 100, {4});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 77: pictures gather at the top of the screen, large layers spread from above it and
// three volleys of turned bursts strike from the top centre.
class CSpell77 : public CSpell {
public:
    explicit CSpell77(CBattle* b) {
        Setup(b, "ストームフォール",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .magicCoef = 200,
               .spiritCoef = 50, .power = 100, .multiplier = 190, .accuracy = 160, .hasStatusStage = 1,
               .element = ELEMENT_WIND, .gaugeAfter = 3800, .buff = Buffs{.defence = -40}});
        LoadAll(this,
                {"img/Spell_Spell5_Graph1.png", "img/Spell_Spell5_Graph3.png", "img/Spell_Spell3_Graph4.png",
                 "img/Spell_Spell77_Graph3.png", "img/Spell_Spell77_Graph4.png", "img/Spell_Spell31_Graph1.png",
                 "img/Spell_Spell10_Graph0.png"},
                {SOUND_MAGIC_14, SOUND_LIGHTNING_000, SOUND_BOM_034, "wav/noise18.wav", SOUND_MAGIC_27});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        if (In(f, 30, 59)) {
            const int d = f - 30;
            // During frames 30-59 the turning picture shrinks from 4.6 to 0.25 at (320, 24), while
            // the other two layers grow from 0.
            Rot(320, 24, 4.6 - 0.15 * d, 0.16 * f, image[0], BLEND_ADD, 12 * d);
            Rot(320, 24, 0.1 * d, 1.57, image[1], BLEND_ADD, 255);
            Rot(320, 24, 0.05 * d, 0, image[2], BLEND_ADD, 255);
        }
        if (f >= 60) {
            // From frame 60, three layers at y = -240 grow 0.05 per frame from an extra 1.5. The
            // two image[5] layers both open at 255, spin opposite ways and fade out near frames
            // 124 and 145.
            const double grow = 0.05 * (f - 30);
            Rot(260, -240, grow + 7, 0, image[2], BLEND_ADD, 255);
            Rot(320, -240, grow + 3, 0.03 * f, image[5], BLEND_ADD, 495 - 4 * f);
            Rot(320, -240, grow + 3, -0.03 * f, image[5], BLEND_ADD, 435 - 3 * f);
        }
        struct Burst {
            double scale, angle;
        };
        // n is how many of the five b slots a volley uses.
        static const struct {
            int from, base;
            int n;
            Burst b[5];
        } kVolleys[3] = {
            {60, 1350, 4, {{12, 2.1}, {8, 2.4}, {6, 1.7}, {10, 0.9}}},
            {80, 1650, 5, {{6, 2.2}, {8, 2.6}, {10, 1.4}, {14, 0.8}, {8, 1.1}}},
            {100, 1950, 4, {{8, 2.2}, {5, 1.1}, {14, 1.7}, {10, 1.9}}},
        };
        // Each volley lasts 30 frames. Its base is set so that base - 15 × f runs from 450 on its
        // first frame to 15 on its last.
        for (const auto& v : kVolleys) {
            if (!In(f, v.from, v.from + 29)) continue;
            for (int k = 0; k < v.n; ++k) Rot(320, 0, v.b[k].scale, v.b[k].angle, image[3], BLEND_ADD, v.base - 15 * f);
        }
        if (In(f, 60, 79)) WhiteFlash(this, 800 - 10 * f, 0);
        if (In(f, 80, 89)) WhiteFlash(this, 900 - 10 * f, 0);
        if (In(f, 100, 109)) WhiteFlash(this, 1100 - 10 * f, 0);
        // This last flash rises instead, from 0 at frame 130 to 228 at frame 149.
        if (In(f, 130, 149)) WhiteFlash(this, 12 * f - 1560, 0);
        Cue(this, f, 30, {0});
        // Sound 3 repeats with each volley, at frames 60, 80 and 100.
        Cue(this, f, 60, {1, 3});
        Cue(this, f, 80, {3, 4});
        Cue(this, f, 100, {2, 3});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 78: a glow, sparks and widening rings on the member's panel.
class CSpell78 : public CSpell {
public:
    explicit CSpell78(CBattle* b) {
        // This is an own-side single target with accuracy 9999. It carries attack and magic buffs
        // of 50 along with a paralysis value of 300.
        Setup(b, "バーサクソング",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 40, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 6000,
               .ailment = Ailments{.paralysis = 300}, .buff = Buffs{.attack = 50, .magic = 50}});
        LoadAll(this, {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png"},
                {"wav/noise21.wav", "wav/noise19.wav", SOUND_MAGIC_13});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        const Point p = TargetPanel(this);
        SwellingGlow(f, p, image[1]);
        // Each frame from 30 to 119 spawns into slot f - 30 and slot 200 + (f - 30). The two
        // streams use 0-89 and 200-289 and never share a slot, and 289 is the last of the 290
        // records.
        Pool sparks(this, 1000, 290, 7);  // (age, x, y, vx, vy, size, fade)
        if (In(f, 30, 119)) {
            SparkBurst(sparks, f - 30, 1, p.x, p.y, {8, 1, 0, 20, 20});
            SparkBurst(sparks, 200 + f - 30, 1, p.x, p.y, {8, 1, 0, 20, 20});
        }
        DrawSparks(sparks, image[1], 0);
        Pool rings(this, 0, 30, 7);
        // Spawns every third frame from 30 to 117 give indices 0 to 29. For example, fade 30
        // starts a ring at opacity 270 and ends it after age 10.
        if (In(f, 30, 117) && (f - 30) % 3 == 0) {
            int* r = rings.SpawnAt((f - 30) / 3);
            r[1] = p.x;
            r[2] = p.y;
            r[3] = RandomUpTo(20) + 20;
            r[4] = RandomUpTo(20) + 20;
            r[5] = RandomUpTo(5) + 12;
            r[6] = RandomUpTo(359);
        }
        DrawWideningRings(rings, image[0]);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 79: from the screen centre a glow, sparks and widening rings, and sixteen orbs in four
// waves that spiral out leaving trails.
class CSpell79 : public CSpell {
public:
    explicit CSpell79(CBattle* b) {
        Setup(b, "テンペスト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 60, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 175, .accuracy = 150, .element = ELEMENT_WIND,
               .gaugeAfter = 2800});
        LoadAll(this,
                {"img/Spell_Spell78_Graph0.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell3_Graph4.png",
                 "img/Spell_Spell79_Graph3.png", "img/Spell_Spell79_Graph4.png"},
                {SOUND_WATER_10, SOUND_GUN_002, "wav/warp01.wav", SOUND_WATER_06, "wav/noise19.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        SwellingGlow(f, SCREEN_CENTRE, image[1]);
        Pool sparks(this, 1000, 90, 7);  // (age, x, y, vx, vy, size, fade)
        if (In(f, 30, 119)) {
            // One spark per frame from 30 to 119 fills all 90 records. Each starts at (320, 240)
            // with a random velocity centred near zero.
            int* r = sparks.SpawnAt(f - 30);
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(16) - 8;
            r[4] = RandomUpTo(16) - 8;
            r[5] = RandomUpTo(7) + 3;
            // The fade is one random amount minus a second random amount.
            const int fade = RandomUpTo(20) + 15;
            r[6] = fade - RandomUpTo(15);
        }
        DrawSparks(sparks, image[1], 0);
        Pool rings(this, 0, 30, 7);
        if (In(f, 30, 117) && (f - 30) % 3 == 0) {
            int* r = rings.SpawnAt((f - 30) / 3);
            r[1] = 320;
            r[2] = 240;
            r[3] = RandomUpTo(15) + 10;
            r[4] = RandomUpTo(20) + 20;
            // The growth gains (f - 30) / 10, so a ring spawned at frame 117 grows 8 more per
            // frame than one spawned at frame 30.
            r[5] = (f - 30) / 10 + RandomUpTo(5) + 12;
            r[6] = RandomUpTo(359);
        }
        DrawWideningRings(rings, image[0]);
        Pool orbs(this, 2000, 16, 6);   // (age, x, y, heading in degrees, speed, turn)
        // Each orb drops a mark at ages 3, 6, … 39, thirteen in all, into slot i + 16 × (age / 3).
        // Orb 15's last mark lands in slot 223, which is why there are 224 records.
        Pool marks(this, 4000, 224, 4);  // (age, x, y, angle in degrees)
        static const struct {
            int frame, first, offset, speed, turn;
        } kWaves[4] = {{30, 0, 0, 16, 3}, {50, 4, 0, 24, -5}, {70, 8, 45, 16, 4}, {90, 12, 45, 20, -5}};
        for (const auto& w : kWaves) {
            if (f != w.frame) continue;
            for (int i = 0; i < 4; ++i) {
                int* r = orbs.SpawnAt(w.first + i);
                r[1] = 320;
                r[2] = 240;
                r[3] = 90 * i + w.offset;
                r[4] = w.speed;
                r[5] = w.turn;
            }
        }
        for (int i = 0; i < marks.count; ++i) {
            int* r = marks.Rec(i);
            const int age = r[0];
            // Marks show for ages 1 to 29, with opacity falling from 290 to 10.
            if (!In(age, 1, 29)) continue;
            Rot(r[1], r[2], 0.7, r[3] * DEG, image[3], BLEND_ADD, 300 - 10 * age);
            Rot(r[1], r[2], 1.4, r[3] * DEG, image[4], BLEND_ADD, 300 - 10 * age);
            Rot(r[1], r[2], 1.4, 0, image[1], BLEND_ADD, 300 - 10 * age);
            ++r[0];
        }
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            if (!In(r[0], 1, 40)) continue;
            Rot(r[1], r[2], 1.8, r[3] * DEG, image[2], BLEND_ADD, 255);
            ++r[0];
            r[1] += StepX(r[3], r[4]);
            r[2] += StepY(r[3], r[4]);
            r[3] += r[5];
            if (r[0] % 3 == 0) {
                if (int* m = marks.SpawnAt(i + 16 * (r[0] / 3))) {
                    m[1] = r[1];
                    m[2] = r[2];
                    // The mark takes the orb's heading after this frame's turn.
                    m[3] = r[3] + 180 * RandomUpTo(1);
                }
            }
        }
        // Each wave gets its own flash. For wave k, 500 + 200k - 10f gives 200 on the wave's spawn
        // frame and 10 nineteen frames later.
        for (int k = 0; k < 4; ++k)
            if (In(f, 30 + 20 * k, 49 + 20 * k)) WhiteFlash(this, 500 + 200 * k - 10 * f, 0);
        Cue(this, f, 30, {0, 1, 2, 3, 4});
        // The later waves repeat every sound except sound 0.
        for (int c : {50, 70, 90}) Cue(this, f, c, {1, 2, 3, 4});
        return Done(f, 150);
    }
};

}  // namespace

void RegisterZirrowSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 76);
    REGISTER_SPELL(r, 77);
    REGISTER_SPELL(r, 78);
    REGISTER_SPELL(r, 79);
}

}  // namespace party_spells
