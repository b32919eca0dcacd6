// Enemy actions 126-145: a war cry on an ally, strikes and dives, fire rings and fire
// columns, shells and guards, gusts, arcane lights and flares, paralysing clouds, silence,
// stalks and a soul drain.
#include "party/party.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 126: reddish rings pulse on the ally and streaks rise from it (party spell 29's script).
class CSpell126 : public CSpell {
public:
    explicit CSpell126(CBattle* b) {
        Setup(b, "狂化の雄叫び",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 50, .defence = -10, .spirit = -10}});
        // Rings and streaks come from the shared war-cry script; the anchor passed in is the
        // TargetEnemy point, the same one CSpell130 uses for its self-only shell.
        scripts::LoadWarCry(this);
    }
    int Animate(int f) override { return scripts::WarCry(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 127: two blades sweep past the target panel, each followed by a spark.
class CSpell127 : public CSpell {
public:
    explicit CSpell127(CBattle* b) {
        // One target on the other side, with attack weighed at 100 against defence at 50.
        Setup(b, "二段斬り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell111_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile(SOUND_METALHIT_001);
    }
    int Animate(int f) override {
        // In every action here the DimGone frame equals the frame given to Done, so change the two
        // together when an animation is lengthened.
        Dim(this, f, DimGone(70));
        const Point t = TargetPanel(this);
        // The first blade drops 30 px a frame from y = 218 at f = 30 to 638 at f = 44, 28 px left
        // of the panel. Its alpha 1700 − 40f starts at 500 and crosses zero just before f = 43.
        if (In(f, 30, 44)) Rot(t.x - 28, 30 * f - 682, 1, 0, image[0], BLEND_ADD, 1700 - 40 * f);
        // The spark's age runs from zero at f = 34, four frames after the first blade appears.
        if (f >= 34) Spark(image[1], image[2], t.x - 28, t.y - 28, f - 34);
        // The second blade rises from y = 586 at f = 40 to 166 at f = 54, 20 px right of the
        // panel. Its alpha 2100 − 40f falls from 500 at the same rate as the first blade's.
        if (In(f, 40, 54)) Rot(t.x + 20, 1786 - 30 * f, 1, 0, image[0], BLEND_ADD, 2100 - 40 * f);
        // The two extra values are 0.1·(f − 54) and its negative, so at f = 44 they are −1 and 1
        // and both reach 0 at f = 54.
        if (f >= 44) Spark(image[1], image[2], t.x + 20, t.y + 20, f - 44, 0.1 * (f - 54), 0.1 * (54 - f));
        // The braced numbers follow the order of the LoadSoundFile calls in the constructor. Here
        // sound 0 plays with the first blade, 1 with the second and 2 with the second spark.
        Cue(this, f, 30, {0});
        Cue(this, f, 40, {1});
        Cue(this, f, 44, {2});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 128: two blades fall through the target panel, then two bursts and a white flash.
class CSpell128 : public CSpell {
public:
    explicit CSpell128(CBattle* b) {
        Setup(b, "急降下斬り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 120,
               .defenceCoef = 40, .power = 100, .multiplier = 140, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell74_Graph0.png");
        LoadPicture("img/Spell_Spell74_Graph4.png");
        LoadPicture("img/Spell_Spell74_Graph3.png");
        LoadPicture("img/Spell_Spell68_Graph1.png");
        LoadSoundFile(SOUND_SONIC_001);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(60));
        const Point t = TargetPanel(this);
        if (f >= 30) {
            // The first blade falls 40 px a frame from the top from f = 30 and brightens 40 a
            // frame as it falls. The 1.57 angle is roughly a quarter turn.
            Rot(t.x, 40 * (f - 30), 1.4, 1.57, image[0], BLEND_ADD, 40 * (f - 30));
            // The second blade starts above the screen at y = −340 and moves 84 px a frame, so it
            // crosses y = 80 at f = 35 and y = 500 at f = 40.
            Rot(t.x, 84 * f - 2860, 1, 1.57, image[1], BLEND_ADD, 10 * (f - 30));
        }
        if (f >= 35) {
            // The burst's alpha 255 − 20·(f − 35) is gone after about 13 frames. The wider burst
            // below fades twice as fast, in about 6 frames.
            Rot(t.x, t.y, 0.3 * (f - 35) + 3, 0, image[2], BLEND_ADD, 255 - 20 * (f - 35));
            Rot(t.x, t.y, 0.8 * (f - 35) + 3, 1.57, image[3], BLEND_ADD, 255 - 40 * (f - 35));
            // The flash strength 400 − 8f is 120 at f = 35 and reaches zero at f = 50.
            WhiteFlash(this, 400 - 8 * f, 1);
        }
        Cue(this, f, 25, {0});
        Cue(this, f, 30, {1});
        Cue(this, f, 35, {2});
        return Done(f, 60);
    }
};

// ---------------------------------------------------------------------------
// 129: a red glow over the field and 31 rings growing from the centre.
class CSpell129 : public CSpell {
public:
    explicit CSpell129(CBattle* b) {
        Setup(b, "業火",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 130, .accuracy = 9999999, .element = ELEMENT_HEAT,
               .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell48_Graph2.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");  // loaded, not drawn
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile("wav/fire02.wav");
    }
    int Animate(int f) override {
        // The colour and ring settings go to GlowRings. CSpell144 passes the same colour with 3 as
        // the last value.
        GlowRings(this, f, {255, 0, 0, 2});
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 130: three shells shrink onto the caster.
class CSpell130 : public CSpell {
public:
    explicit CSpell130(CBattle* b) {
        // This is the only action in this group with accuracy 9999. The self-only scope gives the
        // caster defence +100.
        Setup(b, "硬化",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 6000,
               .buff = Buffs{.defence = 100}});
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
        LoadSoundFile(SOUND_COIN_000);
        LoadSoundFile("wav/power33.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        const Point t = TargetEnemy(this);
        // Shell k starts at frame 30 + 10k, so the starts are 30, 40 and 50, matching the three
        // Cue frames below.
        for (int k = 0; k < 3; ++k) {
            const int from = 30 + 10 * k;
            if (f < from) continue;
            const double rest = 1 + 0.3 * k;  // the shell's size once closed
            // While closing, a shell's scale is rest + 3 − 0.1 per frame, so it lands just above
            // rest after 29 frames and then holds at rest. For k = 1 at f = 55 that gives 1.3 + 3
            // − 1.5 = 2.8, and from f = 70 it stays at 1.3.
            Rot(t.x, t.y, f < from + 30 ? rest + 3 - 0.1 * (f - from) : rest, 0, image[0], BLEND_ADD, 255);
        }
        for (int c : {30, 40, 50}) Cue(this, f, c, {0});
        Cue(this, f, 60, {1});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 131: turning guards shrink onto every enemy, then a glow and a white flash.
class CSpell131 : public CSpell {
public:
    explicit CSpell131(CBattle* b) {
        Setup(b, "守りの陣",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.defence = 60}});
        LoadPicture("img/Spell_Spell131_Graph0.png");
        LoadPicture("img/Spell_Spell130_Graph1.png");
        LoadSoundFile("wav/power34.wav");
        LoadSoundFile(SOUND_MAGIC_08);
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile("wav/power32.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // Each slot that EnemyFilled reports empty is skipped, so the guards and glows appear only
        // over occupied enemy slots.
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            if (!EnemyFilled(this, s)) continue;
            const Point q = EnemyAnchor(battle, s);
            if (In(f, 30, 79)) {
                // The two guards turn in opposite directions at 0.2 and −0.13 radians per frame.
                // They shrink from 5.4 and 6.8 toward about 0.5 and 0.7 by f = 79.
                Rot(q.x, q.y, 5.4 - 0.1 * (f - 30), 0.2 * f, image[1], BLEND_ADD, 255);
                Rot(q.x, q.y, 6.8 - 0.125 * (f - 30), -0.13 * f, image[1], BLEND_ADD, 255);
            }
            if (In(f, 80, 109)) {
                // The alpha-blended glow starts at 2750 − 25·80 = 750 and runs out near f = 110.
                // The additive copy grows from scale 1 by 0.06 a frame while its alpha 550 − 5f
                // falls from 150.
                Rot(q.x, q.y, 1, 0, image[0], BLEND_ALPHA, 2750 - 25 * f);
                Rot(q.x, q.y, 0.06 * (f - 80) + 1, 0, image[0], BLEND_ADD, 550 - 5 * f);
            }
        }
        // The flash strength 740 − 8f is 100 at f = 80 and gone after about 12 frames.
        if (f >= 80) WhiteFlash(this, 740 - 8 * f, 1);
        Cue(this, f, 30, {0, 1, 2});
        Cue(this, f, 80, {3});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 132: three gusts sweep across the panels; hits burst on every filled front slot.
class CSpell132 : public CSpell {
public:
    explicit CSpell132(CBattle* b) {
        // The falloff scope is used by this action and by CSpell140 and CSpell142.
        Setup(b, "烈風",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 125,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_WIND, .gaugeAfter = 3800});
        LoadPicture("img/Spell_Spell74_Graph4.png");
        LoadPicture("img/Spell_Spell74_Graph2.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadSoundFile(SOUND_SONIC_001);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_HIT_000);
        LoadSoundFile(SOUND_HIT_001);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(70));
        // All three gusts enter at x = −100. The first does so at f = 30 (78·30 − 2440), the
        // second at f = 39 and the third at f = 45. The second is slower, at 60 px a frame, and
        // the three sit at heights 406, 440 and 396.
        if (f >= 30) Rot(78 * f - 2440, 406, 1, 0, image[0], BLEND_ADD, 155);
        if (f >= 39) Rot(60 * f - 2440, 440, 1, 0, image[0], BLEND_ADD, 155);
        if (f >= 45) Rot(78 * f - 3610, 396, 1, 0, image[0], BLEND_ADD, 155);
        Pool hits(this, 0, 20, 3);  // (age, x, y)
        // Only front slots that FrontFilled reports occupied get hits.
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (!FrontFilled(this, k)) continue;
            for (const int wave : {0, 1, 2}) {
                static const int kFrame[3] = {32, 42, 47};
                // Each wave's hits are one frame apart per slot. Slot 2 of the second wave spawns
                // at 42 + 2 = 44.
                if (f != kFrame[wave] + k) continue;
                // Slot k in wave w uses record 4w + k, so each wave writes its own block of
                // records. A null record is skipped.
                int* r = hits.SpawnAt(4 * wave + k);
                if (!r) continue;
                // Each draw is kept in its own statement because C++ leaves the evaluation order
                // of the operands of − unspecified. This fixes which RandomUpTo call happens
                // first. As an example, dx = 20 and a second draw of 70 put the hit 50 px left of
                // the panel centre.
                const int dx = RandomUpTo(50);
                r[1] = PanelCentre(k).x + dx - RandomUpTo(100);
                const int dy = RandomUpTo(50);
                // The vertical offset is taken around y = 406, the height the other actions here
                // also use for the panel row.
                r[2] = 406 + dy - RandomUpTo(100);
            }
        }
        for (int i = 0; i < hits.count; ++i) {
            int* r = hits.Rec(i);
            const int a = r[0];
            // Records whose age is zero or less are treated as unused and are not drawn or aged.
            if (a <= 0) continue;
            // The three layers fade at different rates. The last one (240 − 30a) is gone after 8
            // frames and the first (240 − 16a) after 15. Incrementing r[0] is what ages a hit from
            // one frame to the next.
            Rot(r[1], r[2] + 8, 0.08 * a + 0.4, 0.1 * a, image[1], BLEND_ADD, 240 - 16 * a);
            Rot(r[1], r[2] + 8, 0.1 * a + 0.3, -0.1 * a, image[1], BLEND_ADD, 300 - 20 * a);
            Rot(r[1], r[2] + 8, 0.16 * a + 0.2, 0, image[2], BLEND_ADD, 240 - 30 * a);
            ++r[0];
        }
        Cue(this, f, 25, {1});
        Cue(this, f, 30, {0});
        Cue(this, f, 32, {2});
        Cue(this, f, 42, {3});
        Cue(this, f, 47, {2});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 133: a picture closes in on the target panel, then eight turning rays and a flash.
class CSpell133 : public CSpell {
public:
    explicit CSpell133(CBattle* b) {
        Setup(b, "魔光弾",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 70, .power = 100, .multiplier = 200, .accuracy = 9999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell46_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadPicture("img/Spell_Spell133_Graph2.png");
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile(SOUND_POWER_001);
        LoadSoundFile(SOUND_BOM_027A);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/バン.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(76));
        const Point t = TargetPanel(this);
        // The picture closes from scale 5.2 to 1.0 over frames 30–37, 0.6 a frame. It is drawn
        // with BLEND_NONE and a blend value of 0.
        if (In(f, 30, 37)) Rot(t.x, t.y, 5.2 - 0.6 * (f - 30), 0, image[1], BLEND_NONE, 0);
        if (f >= 38) {
            // The burst clock b counts from the frame the picture vanishes. The two bursts fade
            // out by b = 30 and b = 24.
            const int b = f - 38;
            Rot(t.x, t.y, 0.08 * b + 0.4, 0.06 * b, image[0], BLEND_ADD, 600 - 20 * b);
            Rot(t.x, t.y, 0.1 * b + 0.3, -0.06 * b, image[0], BLEND_ADD, 600 - 25 * b);
            // The rays: fade rate, start angle (degrees), turn per frame (radians).
            static const struct {
                int fade, degrees;
                double turn;
            } kRays[8] = {{20, 120, 0.02},  {25, 300, -0.02}, {22, 180, 0.024}, {30, 40, -0.028},
                          {20, 190, -0.03}, {25, 260, -0.02}, {22, 90, 0.024},  {30, 320, 0.02}};
            for (const auto& r : kRays)
                Rot(t.x, t.y, 1, r.degrees * DEG + r.turn * f, image[2], BLEND_ADD, 600 - r.fade * b);
            // The flash strength 424 − 8f is 120 at f = 38 and zero at f = 53.
            WhiteFlash(this, 424 - 8 * f, 1);
        }
        Cue(this, f, 30, {0});
        // Sounds 1 to 4 all start on the frame the rays appear.
        Cue(this, f, 38, {1, 2, 3, 4});
        return Done(f, 76);
    }
};

// ---------------------------------------------------------------------------
// 134: two turning lights above and below the target panel, then three bursts on it.
class CSpell134 : public CSpell {
public:
    explicit CSpell134(CBattle* b) {
        Setup(b, "双極光",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 80,
               .spiritCoef = 100, .power = 100, .multiplier = 250, .accuracy = 9999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000});
        scripts::LoadTwinLights(this);
    }
    // The twin-light script is anchored on the target panel, while CSpell135 and CSpell136 anchor
    // their scripts on FieldCentre.
    int Animate(int f) override { return scripts::TwinLights(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 135: eleven flares over the field, then a flare breaks at the upper middle.
class CSpell135 : public CSpell {
public:
    explicit CSpell135(CBattle* b) {
        Setup(b, "魔光乱舞",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 80, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_ARCANE, .gaugeAfter = 3600});
        scripts::LoadFlareStorm(this);
    }
    int Animate(int f) override { return scripts::FlareStorm(this, f, scripts::FieldCentre(this)); }
};

// ---------------------------------------------------------------------------
// 136: three rings swell and shrink back at the upper middle; five buffs fall.
class CSpell136 : public CSpell {
public:
    explicit CSpell136(CBattle* b) {
        Setup(b, "衰弱の輪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 100,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = -50, .defence = -50, .magic = -50, .spirit = -50, .agility = -50}});
        scripts::LoadBreathingRings(this);
    }
    int Animate(int f) override { return scripts::BreathingRings(this, f, scripts::FieldCentre(this)); }
};

// ---------------------------------------------------------------------------
// 137: a picture dives onto the target panel, then bursts and 30 flying shards.
class CSpell137 : public CSpell {
public:
    explicit CSpell137(CBattle* b) {
        Setup(b, "急襲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 120, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 6500});
        LoadPicture("img/Spell_Spell74_Graph0.png");
        LoadPicture("img/Spell_Spell6_Graph1.png");
        LoadPicture("img/Spell_Spell74_Graph2.png");
        LoadSoundFile(SOUND_SONIC_001);
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point t = TargetPanel(this);
        // The dive moves 30 px a frame from y = −206 at f = 30 to y = 394 at f = 50. The bursts
        // and shards start at that frame, just above the 406 row.
        if (f >= 30) Rot(t.x, 30 * f - 1106, 1.3, 1.57, image[0], BLEND_ADD, 255);
        if (f >= 50) {
            const int c = f - 50;
            // Both bursts use alpha 2100 − 30f, which is 600 at f = 50 and zero at f = 70.
            Rot(t.x, t.y, 0.07 * c + 0.8, 0.1 * c, image[2], BLEND_ADD, 2100 - 30 * f);
            Rot(t.x, t.y, 0.1 * c + 0.6, -0.1 * c, image[2], BLEND_ADD, 2100 - 30 * f);
        }
        // Shards (x, vx, y, vy, size, growth, turn, life): they count their life down.
        Pool shards(this, 0, 30, 8);
        // The shards are seeded only at f = 50. Later frames just move them, which relies on the
        // pool's records keeping their values between calls to Animate.
        if (f == 50) {
            for (int i = 0; i < shards.count; ++i) {
                int* r = shards.Rec(i);
                r[0] = t.x;
                // The horizontal speed is 3 + RandomUpTo(3), with its sign left to NegateOnCoin.
                r[1] = NegateOnCoin(RandomUpTo(3) + 3);
                r[2] = 406;
                const int speed = RandomUpTo(3) + 3;
                // When RandomUpTo(1) returns 1 the factor is 0, so that shard flies level.
                // Otherwise it gets a vertical speed of the same size range as the horizontal one.
                r[3] = NegateOnCoin(speed * (RandomUpTo(1) - 1));
                // The size is stored in hundredths, so 10–20 means a starting scale of about
                // 0.1–0.2. It grows by r[5] hundredths each frame.
                r[4] = RandomUpTo(10) + 10;
                r[5] = RandomUpTo(4) + 1;
                r[6] = RandomUpTo(1) == 1 ? -1 : 1;
                r[7] = RandomUpTo(30) + 20;
            }
        }
        if (f >= 50) {
            for (int i = 0; i < shards.count; ++i) {
                int* r = shards.Rec(i);
                // Each shard turns 5° (π/36) per frame in the direction r[6], and its angle is
                // zero at f = 80. The alpha is six times the remaining life, so a shard with life
                // 30 starts at 180 and dims by 6 a frame.
                Rot(r[0], r[2], r[4] / 100.0, r[6] * 3.14 / 36 * (f - 80), image[1], BLEND_ADD, 6 * r[7]);
                r[0] += r[1];
                r[2] += r[3];
                r[4] += r[5];
                --r[7];
            }
            // The flash strength 520 − 8f is 120 at f = 50 and zero at f = 65.
            WhiteFlash(this, 520 - 8 * f, 1);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 50, {2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 138: 150 clouds drift over the lower screen among sparkles.
class CSpell138 : public CSpell {
public:
    explicit CSpell138(CBattle* b) {
        Setup(b, "痺れ霧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 50, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 120}});
        LoadCloudAssets(this, SOUND_DARK_02, SOUND_MAGIC_15);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        // The numbers are passed straight to ParalysingClouds. CSpell145 passes x0 and 60 where
        // this action passes 40 and 560.
        ParalysingClouds(this, f, {30, 79, 3, 40, 560, 60, 3}, 1000, 118, 40, 560);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 139: a turning picture shrinks on the target panel, then a growing one.
class CSpell139 : public CSpell {
public:
    explicit CSpell139(CBattle* b) {
        Setup(b, "沈黙の印",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 4500,
               .ailment = Ailments{.silence = 200}});
        LoadPicture("img/Spell_Spell139_Graph0.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_METALHIT_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point t = TargetPanel(this);
        if (In(f, 30, 59))
            Rot(t.x, t.y, 1.9 - 0.03 * (f - 30), 6.28 * (f - 30) / 30, image[0], BLEND_ADD, 3 * f - 30);
        if (In(f, 60, 89)) {
            // The growing picture widens from 1.5 by 0.1 a frame. Its alpha 2200 − 30f starts at
            // 400 and is spent by about f = 73. The fixed picture below fades from 600 to 20.
            Rot(t.x, t.y, 0.1 * (f - 60) + 1.5, 0, image[1], BLEND_ADD, 2200 - 30 * f);
            Rot(t.x, t.y, 1, 0, image[0], BLEND_ADD, 1800 - 20 * f);
        }
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 60, {2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 140: three rows of fire columns march from the left; six rings flare over the panels.
class CSpell140 : public CSpell {
public:
    explicit CSpell140(CBattle* b) {
        Setup(b, "炎柱行進",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 3500});
        LoadPicture("img/Spell_Spell140_Graph0.png");
        LoadPicture("img/Spell_Spell26_Graph1.png");
        LoadPicture("img/Spell_Spell130_Graph1.png");
        LoadSoundFile(SOUND_FIRE_05);
        LoadSoundFile("wav/fire02.wav");
        LoadSoundFile(SOUND_FIRE_08);
        LoadSoundFile("wav/bom36.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        Pool columns(this, 0, 1000, 4);  // (age, x, y, life)
        // Each seed row is {start frame, first record, y, life}. The rows start at records 0, 300
        // and 600, so each row builds its own chain inside the 1000-record pool. Every chain
        // begins at x = 60.
        static const int kSeed[3][4] = {{30, 0, 406, 12}, {40, 300, 370, 10}, {52, 600, 440, 16}};
        for (const auto& s : kSeed) {
            if (f != s[0]) continue;
            if (int* r = columns.SpawnAt(s[1])) {
                r[1] = 60;
                r[2] = s[2];
                r[3] = s[3];
            }
        }
        for (int i = 0; i < columns.count; ++i) {
            int* r = columns.Rec(i);
            const int a = r[0], x = r[1], y = r[2], life = r[3];
            // A column is drawn while its age is above zero and below life + 6. This gives five
            // extra frames after its life to fade.
            if (a <= 0 || a >= life + 6) continue;
            // The column widens by 2 px each side per frame and rises 10 px per frame above its
            // base. At a = 5 it spans 60 px across, from y − 50 to y + 5. Past its life, the alpha
            // 255 − 40·(a − life) falls to 55 on the last drawn frame.
            Stretch(x - 2 * a - 20, y - 10 * a, x + 2 * a + 20, y + a, image[0], BLEND_ADD,
                    a < life ? 255 : 255 - 40 * (a - life));
            Rot(x, y, 0.3 * a + 1.2, 0, image[1], BLEND_ADD, 240 - 20 * a);
            ++r[0];
            // When a column's age reaches 5 it starts the next record 38 px to the right, on the
            // same row with one more frame of life. Because that record has a higher index, this
            // same loop reaches it later in the pass. The count check keeps the chain inside the
            // pool.
            if (r[0] == 5 && i + 1 < columns.count) {  // the next column of the row starts
                int* n = columns.SpawnAt(i + 1);
                n[1] = x + 38;
                n[2] = y;
                n[3] = life + 1;
            }
        }
        // Rings: start, centre, base scale, and whether they fade in (30 (f − s)) or out.
        static const struct {
            int from, x, y;
            double scale;
            bool in;
        } kRings[6] = {{30, 300, 340, 3, true},   {40, 80, 420, 0.1, false}, {50, 120, 450, 3, true},
                       {60, 400, 380, 0.1, false}, {70, 340, 400, 3, true},   {80, 510, 380, 0.1, false}};
        for (const auto& g : kRings) {
            if (!In(f, g.from, g.from + 39)) continue;
            // Fade-in rings brighten by 30 a frame from zero. For the others, the 15·(from − 40)
            // term makes every fade-out ring start at 600 and lose 15 a frame. For from = 60 that
            // is 1500 − 15·60 = 600, falling to 15 by f = 99.
            const int p = g.in ? 30 * (f - g.from) : 1200 + 15 * (g.from - 40) - 15 * f;
            // The scale shrinks 0.07 a frame from the ring's base scale, so a fade-in ring goes
            // from 3 to about 0.27 over its 40 frames.
            Rot(g.x, g.y, g.scale - 0.07 * (f - g.from), 0.1 * f, image[2], BLEND_ADD, p);
        }
        Cue(this, f, 30, {0, 1, 2, 3});
        Cue(this, f, 40, {2, 3});
        Cue(this, f, 50, {3});
        Cue(this, f, 52, {2});
        for (int c : {60, 70, 80}) Cue(this, f, c, {3});
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 141: four stalks grow across the target panel and four sparks burst.
class CSpell141 : public CSpell {
public:
    explicit CSpell141(CBattle* b) {
        Setup(b, "茨の槍",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 130,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 4500});
        LoadPicture("img/Spell_Spell141_Graph0.png");
        LoadPicture("img/Spell_Spell74_Graph2.png");
        LoadPicture("img/Spell_Spell141_Graph2.png");
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile("wav/swing02.wav");
        LoadSoundFile("wav/swing04.wav");
        LoadSoundFile("wav/swing08.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point t = TargetPanel(this);
        // Each stalk is {start frame, x offset from the panel, y, angle in degrees}. A y of 0
        // grows a stalk from the top of the screen and 480 from the bottom.
        static const int kStalk[4][4] = {{30, 10, 0, 6}, {36, 40, 480, -25}, {42, 50, 0, 15}, {48, -26, 480, -4}};
        for (const auto& s : kStalk) {
            if (f < s[0]) continue;
            // A stalk's scale grows 0.2 a frame for ten frames and then holds at 2.
            const double scale = f - s[0] < 10 ? 0.2 * (f - s[0]) : 2;
            // All stalks share the alpha 900 − 10f, which is 600 at f = 30 and reaches zero on
            // frame 90, the frame Done ends on.
            Rot(t.x + s[1], s[2], scale, s[3] * DEG, image[0], BLEND_ADD, 900 - 10 * f);
        }
        Pool hits(this, 0, 10, 3);  // (age, x, y)
        static const int kHit[4] = {35, 39, 47, 51};
        for (int k = 0; k < 4; ++k) {
            if (f != kHit[k]) continue;
            // Hit k uses record k, so the four hits never share a record.
            int* r = hits.SpawnAt(k);
            const int dx = RandomUpTo(50);
            r[1] = t.x + dx - RandomUpTo(100);
            const int dy = RandomUpTo(50);
            r[2] = 406 + dy - RandomUpTo(100);
        }
        for (int i = 0; i < hits.count; ++i) {
            int* r = hits.Rec(i);
            if (r[0] <= 0) continue;
            Spark(image[1], image[2], r[1], r[2] + 8, r[0]);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        // Each hit frame starts sounds 1, 2 and 3 together.
        for (int c : kHit) Cue(this, f, c, {1, 2, 3});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 142: seven fires near the target panel, each with four rising embers.
class CSpell142 : public CSpell {
public:
    explicit CSpell142(CBattle* b) {
        Setup(b, "鬼火",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 75, .power = 100, .multiplier = 175, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 4800});
        LoadPicture("img/Spell_Spell142_Graph0.png");
        LoadPicture("img/Spell_Spell125_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_15);
        LoadSoundFile(SOUND_FIRE_06);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point t = TargetPanel(this);
        Pool fires(this, 0, 10, 3);     // (age, x, y)
        Pool embers(this, 100, 500, 4);  // (age, x, y, life)
        // A fire starts every 8 frames from f = 30 to f = 78. That gives seven fires, c = 0 to 6.
        const bool spawn = In(f, 30, 78) && (f - 30) % 8 == 0;
        if (spawn) {
            const int c = (f - 30) / 8;
            // Fire c uses fire record c and ember records 4c to 4c + 3, so the seven fires own 28
            // embers in all.
            int* a = fires.SpawnAt(c);
            // The fire is placed around the target panel by offsets of 60 − RandomUpTo(120), and
            // each ember is placed around its fire the same way.
            a[1] = t.x + 60 - RandomUpTo(120);
            a[2] = t.y + 60 - RandomUpTo(120);
            for (int k = 0; k < 4; ++k) {
                int* e = embers.SpawnAt(4 * c + k);
                e[1] = a[1] + 60 - RandomUpTo(120);
                e[2] = a[2] + 60 - RandomUpTo(120);
                // An ember lives 20 plus up to 12 frames.
                e[3] = RandomUpTo(12) + 20;
            }
        }
        for (int i = 0; i < fires.count; ++i) {
            int* r = fires.Rec(i);
            const int a = r[0];
            if (!In(a, 1, 30)) continue;
            // A fire brightens 15 a frame to 225 at age 15. It then follows 480 − 15a, which is
            // 240 at age 16 and 30 at age 30.
            const int p = a <= 15 ? 15 * a : 480 - 15 * a;
            // The flame stretches 5 px taller and 2 px wider per frame of age, with its bottom
            // edge fixed at the fire's y.
            Stretch(r[1] - a - 10, r[2] - 5 * a - 50, r[1] + a + 10, r[2], image[0], BLEND_ADD, p);
            Rot(r[1], r[2] - 2 * a - 70, 0.04 * a + 1, 0, image[0], BLEND_ADD, p);
            ++r[0];
        }
        for (int i = 0; i < embers.count; ++i) {
            int* r = embers.Rec(i);
            const int a = r[0];
            if (a <= 0 || a >= r[3]) continue;
            // An ember rises 1 px per frame of age. Its alpha climbs 6 a frame to 96 at age 16 and
            // then falls along 196 − 6a until its life ends.
            Rot(r[1], r[2] - a, 0.06 * a + 0.4, 0, image[1], BLEND_ADD, a <= 16 ? 6 * a : 196 - 6 * a);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        // Passing f as the cue frame plays sound 1 on each frame a fire starts.
        if (spawn) Cue(this, f, f, {1});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 143: two turning pictures and a large one rising off the screen; drains 60 SP.
class CSpell143 : public CSpell {
public:
    explicit CSpell143(CBattle* b) {
        Setup(b, "魂喰らい",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 5000, .ailment = Ailments{.paralysis = 30}});
        LoadPicture("img/Spell_Spell143_Graph0.png");
        LoadPicture("img/Spell_Spell69_Graph1.png");
        LoadSoundFile(SOUND_DEATH_000);
        LoadSoundFile(SOUND_POWER_001);
        LoadSoundFile(SOUND_MAGIC_12);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point t = TargetPanel(this);
        if (f >= 30) {
            // The two turning pictures both use alpha 375 − 4f, which is 255 at f = 30 and zero at
            // about f = 94.
            Rot(t.x, t.y, 0.05 * (f - 30) + 0.2, 0.1 * f, image[0], BLEND_ADD, 375 - 4 * f);
            Rot(t.x, t.y, 0.06 * (f - 30) + 0.5, -0.1 * f, image[0], BLEND_ADD, 375 - 4 * f);
        }
        // The large picture fades in from alpha 0 at f = 30 to 232 at f = 59.
        if (In(f, 30, 59)) Rot(t.x, t.y, 5, 0, image[1], BLEND_ADD, 8 * f - 240);
        // It then rises 14 px a frame from y = 406 at f = 60 to y = 6 at f = 90. Over the same
        // frames its alpha 855 − 10f falls from 255.
        if (f >= 60) Rot(t.x, 1246 - 14 * f, 5, 0, image[1], BLEND_ADD, 855 - 10 * f);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1, 2});
        // The drain runs on the same frame that Done is given as the end frame.
        if (f == 90) DrainFrontSp(this, Target(this), 60);  // before the damage stage
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 144: the red glow of 129 with 21 rings.
class CSpell144 : public CSpell {
public:
    explicit CSpell144(CBattle* b) {
        Setup(b, "火炎旋風",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 175, .accuracy = 999999, .element = ELEMENT_HEAT,
               .gaugeAfter = 3000});
        LoadPicture("img/Spell_Spell144_Graph1.png");
        LoadPicture("img/Spell_Spell144_Graph1.png");  // a second handle, never drawn
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_WATER_09);
        LoadSoundFile("wav/fire02.wav");
        LoadSoundFile("wav/mecha08.wav");
    }
    int Animate(int f) override {
        // Apart from the last GlowRings value, the sound set and the accuracy, this action matches
        // CSpell129.
        GlowRings(this, f, {255, 0, 0, 3});
        Cue(this, f, 30, {0, 1, 2, 3, 4});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 145: the clouds and sparkles of 138, smaller, around the target panel.
class CSpell145 : public CSpell {
public:
    explicit CSpell145(CBattle* b) {
        Setup(b, "痺れ粉",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 4500,
               .ailment = Ailments{.paralysis = 250}});
        LoadCloudAssets(this, SOUND_DARK_01, nullptr);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // The cloud origin is set 30 px left of the target panel's centre.
        const int x0 = TargetPanel(this).x - 30;
        ParalysingClouds(this, f, {30, 69, 1, x0, 60, 40, 5}, 300, 100, x0, 60);
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// Each REGISTER_SPELL line registers one of the twenty actions above by number. An action added to
// this file also needs its own line here.
void RegisterEnemyActions126to145(SpellRegistry& r) {
    REGISTER_SPELL(r, 126);
    REGISTER_SPELL(r, 127);
    REGISTER_SPELL(r, 128);
    REGISTER_SPELL(r, 129);
    REGISTER_SPELL(r, 130);
    REGISTER_SPELL(r, 131);
    REGISTER_SPELL(r, 132);
    REGISTER_SPELL(r, 133);
    REGISTER_SPELL(r, 134);
    REGISTER_SPELL(r, 135);
    REGISTER_SPELL(r, 136);
    REGISTER_SPELL(r, 137);
    REGISTER_SPELL(r, 138);
    REGISTER_SPELL(r, 139);
    REGISTER_SPELL(r, 140);
    REGISTER_SPELL(r, 141);
    REGISTER_SPELL(r, 142);
    REGISTER_SPELL(r, 143);
    REGISTER_SPELL(r, 144);
    REGISTER_SPELL(r, 145);
}
