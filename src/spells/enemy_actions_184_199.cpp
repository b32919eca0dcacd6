// Enemy actions 184-199: the enemy forms of Mirrow's and Gorrisk's techniques, twin
// flares, the summons of underlings, a red veil, sowing flyers, shards, clouds, a war
// glow, rising souls and bursting fireballs.
#include <cstdlib>

#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/summons.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 184, 185: the enemy forms of Mirrow's spark spirals and swelling rings.
class CSpell184 : public CSpell {
public:
    explicit CSpell184(CBattle* b) {
        Setup(b, "螺旋火花",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 125,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 9999999,
               .element = ELEMENT_NATURE});
        scripts::LoadSparkSpirals(this);
    }
    // scripts::SparkSpirals does the drawing, cues and end frame on the target's panel.
    int Animate(int f) override { return scripts::SparkSpirals(this, f, TargetPanel(this)); }
};

class CSpell185 : public CSpell {
public:
    explicit CSpell185(CBattle* b) {
        Setup(b, "大地の環",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 175, .accuracy = 9999999, .element = ELEMENT_NATURE});
        scripts::LoadSwellingRings(this);
    }
    // Anchored on the screen centre because the action's scope is the whole party.
    int Animate(int f) override { return scripts::SwellingRings(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 186: two flares spinning in on one member, each followed by a spray of sparks.
class CSpell186 : public CSpell {
public:
    explicit CSpell186(CBattle* b) {
        Setup(b, "双炎閃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 5000});
        // image[0] is the spinning flare and image[1] the spark. Sound 0 plays at frame 30, and
        // sound 1 at frames 50, 60 and 70.
        LoadAll(this, {"img/Spell_Spell3_Graph14.png", "img/Spell_Spell3_Graph13.png"},
                {"wav/warp01.wav", "wav/バン.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(85));
        const Point t = TargetPanel(this);
        // The first flare spins about a pivot 100 px away. Its scale shrinks from 1.25 to 0.3 over
        // frames 30-49 while its fade climbs 20 per frame to 380.
        if (In(f, 30, 49))
            RotAt(t.x - 30, t.y, 100, 0, 1.25 - 0.05 * (f - 30), 0.22 * (f - 30), image[0], BLEND_ADD,
                  20 * (f - 30));
        // The second flare runs ten frames later and turns at 0.157 rad per frame. Its fade still
        // counts from frame 30, so it starts at 200 and ends at 580.
        if (In(f, 40, 59))
            RotAt(t.x + 30, t.y - 40, 100, 0, 1.25 - 0.05 * (f - 40), 0.157 * (f - 40), image[0],
                  BLEND_ADD, 20 * (f - 30));
        Pool sparks(this, 2000, 500, 5);  // (age, x, y, size, heading in degrees)
        if (In(f, 50, 69)) {
            // Frames 50-59 spray sparks from just left of the target, and frames 60-69 from above
            // and to the right of it. Four sparks are spawned per frame, at indices 0-79.
            const Point from = f < 60 ? Point{t.x - 42, t.y} : Point{t.x + 42, t.y - 40};
            for (int j = 0; j < 4; ++j) {
                if (int* r = sparks.SpawnAt(4 * (f - 50) + j)) {
                    r[1] = from.x;
                    r[2] = from.y;
                    r[3] = RandomUpTo(6) + 4;
                    r[4] = RandomUpTo(359);
                }
            }
        }
        if (f >= 50) {
            for (int i = 0; i < sparks.count; ++i) {  // each new spark jumps out by its own rolls
                int* r = sparks.Rec(i);
                // Only sparks at age 1 move, so each spark jumps exactly once. X and Y roll their
                // distances separately, in steps of 12 from 40, so a jump can stray slightly from
                // the heading.
                if (r[0] != 1) continue;
                r[1] += StepX(r[4], 40 + 12 * RandomUpTo(5));
                r[2] += StepY(r[4], 40 + 12 * RandomUpTo(5));
            }
            DrawFlares(sparks, {10, 20, 0.18}, image[1], image[0]);
        }
        Cue(this, f, 30, {0});
        for (int c : {50, 60, 70}) Cue(this, f, c, {1});
        return Done(f, 85);
    }
};

// ---------------------------------------------------------------------------
// 187-190: the enemy forms of Gorrisk's techniques.
class CSpell187 : public CSpell {
public:
    explicit CSpell187(CBattle* b) {
        Setup(b, "氷雨の帳",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999,
               .element = ELEMENT_COLD, .gaugeAfter = 3000});
        scripts::LoadColdDownpour(this);
    }
    // scripts::ColdDownpour draws from the screen centre.
    int Animate(int f) override { return scripts::ColdDownpour(this, f, SCREEN_CENTRE); }
};

class CSpell188 : public CSpell {
public:
    explicit CSpell188(CBattle* b) {
        Setup(b, "千本棘",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3000});
        scripts::LoadDartRings(this);
    }
    // scripts::DartRings draws from the screen centre.
    int Animate(int f) override { return scripts::DartRings(this, f, SCREEN_CENTRE); }
};

class CSpell189 : public CSpell {
public:
    explicit CSpell189(CBattle* b) {
        Setup(b, "鉄壁の構え",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.defence = 100, .spirit = 100, .agility = 50, .evasion = 100}});
        scripts::LoadGuardGlow(this);
    }
    // A buff on the caster alone, so the glow is anchored on the caster.
    int Animate(int f) override { return scripts::GuardGlow(this, f, CasterEnemy(this)); }
};

class CSpell190 : public CSpell {
public:
    explicit CSpell190(CBattle* b) {
        Setup(b, "狙撃の焔",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 300,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 1000});
        scripts::LoadLockOnShot(this);
    }
    // scripts::LockOnShot draws on the target's panel.
    int Animate(int f) override { return scripts::LockOnShot(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 191: a white flash that calls underlings into the empty enemy slots 1-3.
class CSpell191 : public CSpellSummon {
public:
    explicit CSpell191(CBattle* b) : CSpellSummon(b, "眷属招来", 99999, 15, kCallPictures) {}

protected:
    // Each empty slot 1-3 rolls its own underling (an occupied slot rolls nothing).
    void Summon() override { CallTroop(battle, 81, 80); }
};

// ---------------------------------------------------------------------------
// 192: pulsing rings and flares under a red veil; lowers defence and spirit.
class CSpell192 : public CSpell {
public:
    explicit CSpell192(CBattle* b) {
        Setup(b, "紅の帳",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3500, .buff = Buffs{.defence = -25, .spirit = -25}});
        scripts::LoadRedVeil(this);
    }
    // scripts::RedVeil draws from the screen centre.
    int Animate(int f) override { return scripts::RedVeil(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 193: six flyers leaving the screen centre, sowing blossoms and sparks.
class CSpell193 : public CSpell {
public:
    explicit CSpell193(CBattle* b) {
        Setup(b, "花嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 200, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 3000,
               .buff = Buffs{.attack = -50, .defence = -50, .magic = -50, .spirit = -50, .agility = -50}});
        scripts::LoadSowingFlyers(this);
    }
    // scripts::SowingFlyers sends its flyers out from the screen centre.
    int Animate(int f) override { return scripts::SowingFlyers(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 194: spinning shards, rays and sparks on one member; lowers five stats.
class CSpell194 : public CSpell {
public:
    explicit CSpell194(CBattle* b) {
        Setup(b, "砕星",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 150,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4000,
               .buff = Buffs{.attack = -100, .defence = -100, .magic = -100, .spirit = -100, .agility = -100}});
        scripts::LoadShatteringVeils(this);
    }
    // scripts::ShatteringVeils draws on the target's panel.
    int Animate(int f) override { return scripts::ShatteringVeils(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 195: poisonous clouds drifting over the whole screen. Every call ends with the blend
// back to none and the tint white, like every other script, so the clouds' additive
// setting never reaches what the battle draws next.
class CSpell195 : public CSpell {
public:
    explicit CSpell195(CBattle* b) {
        Setup(b, "毒雲",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 75, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 3500, .ailment = Ailments{.poison = 600}});
        scripts::LoadDriftingGas(this);
    }
    int Animate(int f) override { return scripts::DriftingGas(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 196: pink rings and rising streaks on the caster, raising five of its stats.
class CSpell196 : public CSpell {
public:
    explicit CSpell196(CBattle* b) {
        Setup(b, "闘気解放",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.attack = 40, .defence = 40, .magic = 40, .spirit = 40, .agility = 40}});
        LoadRisingAura(this);
    }
    // RisingAura takes no anchor point of its own.
    int Animate(int f) override { return RisingAura(this, f); }
};

// ---------------------------------------------------------------------------
// 197: spinning disks beneath one member and souls climbing from it with trails.
class CSpell197 : public CSpell {
public:
    explicit CSpell197(CBattle* b) {
        Setup(b, "冥府の渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 125, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .deathChance = 100});
        // image[2] draws the disks, image[1] the rings and image[0] the risers; all four sounds
        // start at frame 30.
        LoadAll(this,
                {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                 "img/Spell_Spell33_Graph1.png"},
                {SOUND_POWER_001, SOUND_SONIC_005, SOUND_DEATH_000, SOUND_DEATH_001});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point t = TargetPanel(this);
        // Quad takes floats, so the frame and the target's x are converted once here.
        const float ff = static_cast<float>(f), x = static_cast<float>(t.x);
        if (In(f, 30, 70)) {
            // The first disk, at y 406, turns 0.2 rad per frame. Its fade 255 - 10(f - 30) reaches
            // 0 near frame 55, well before the drawing stops at frame 70.
            Quad(image[2], 100, 100, 0.2f * ff, 1 + 0.05f * (ff - 30), 0.25f + 0.015f * (ff - 30), x,
                 406, BLEND_ADD, 255 - 10 * (f - 30));
            Blend(BLEND_NONE, 0);
        }
        if (In(f, 40, 80)) {
            // The two later disks, at y 380 and 390, start at frame 40. The first one's sizes
            // still count from frame 30, so it enters at 1.95 by 0.53 instead of 1.3 by 0.33.
            Quad(image[2], 100, 100, 0.16f * ff, 1.3f + 0.065f * (ff - 30), 0.33f + 0.02f * (ff - 30),
                 x, 380, BLEND_ADD, 255 - 10 * (f - 40));
            Blend(BLEND_NONE, 0);
            Quad(image[2], 100, 100, 0.22f * ff, 1.5f + 0.072f * (ff - 40), 0.4f + 0.025f * (ff - 40),
                 x, 390, BLEND_ADD, 255 - 12 * (f - 40));
            Blend(BLEND_NONE, 0);
        }
        if (f >= 30) {
            const int d = f - 30;
            // Two rings on the target grow from 2, at 0.5 and 0.12 per frame. Their fade 255 - 12d
            // is down to 3 at d = 21, frame 51.
            Rot(t.x, t.y, 2 + 0.5 * d, 0, image[1], BLEND_ADD, 255 - 12 * d);
            Rot(t.x, t.y, 2 + 0.12 * d, 0, image[1], BLEND_ADD, 255 - 12 * d);
        }
        Pool risers(this, 0, 20, 6);
        Pool trails(this, 1000, 2000, 4);
        // Twenty risers, one per frame over frames 30-49 at indices 0-19, fill the 20-record pool.
        if (In(f, 30, 49)) SpawnRiser(risers.SpawnAt(f - 30), t.x, t.y, 4);
        DrawRisers(risers, trails, image[0]);
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 198: souls climbing from every filled front slot under a violet double ring.
class CSpell198 : public CSpell {
public:
    explicit CSpell198(CBattle* b) {
        Setup(b, "魂喰らい",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 2500, .deathChance = 50});
        LoadAll(this,
                {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell16_Graph0.png",
                 "img/Spell_Spell198_Graph2.png"},
                {SOUND_DARK_02, SOUND_POWER_001, SOUND_SONIC_005, SOUND_MAGIC_27});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // The violet tint covers only the two rings. It is set back to white before the risers are
        // drawn.
        SetDrawTint(200, 0, 255);
        // The fade rises 6 per frame to 180 at frame 60; from there 420 - 4f carries on from 180
        // down to 0 at frame 105. The second ring does the same ten frames later and reaches 0 at
        // frame 115.
        if (f >= 30) Rot(320, 240, 1.0, 0.1 * f, image[2], BLEND_ADD, f < 60 ? 6 * (f - 30) : 420 - 4 * f);
        if (f >= 40) Rot(320, 240, 1.0, -0.1 * f, image[2], BLEND_ADD, f < 70 ? 6 * (f - 40) : 460 - 4 * f);
        SetDrawTint(255, 255, 255);
        Pool risers(this, 0, 50, 6);
        Pool trails(this, 1000, 2000, 4);
        for (int s = 0; s < FRONT_SLOTS; ++s) {
            // Slot s starts 5s frames after frame 30 and spawns ten risers at indices 10s to 10s +
            // 9. For example, slot 2 spawns over frames 40-49 into indices 20-29.
            const int k = f - 30 - 5 * s;
            // An empty front slot spawns nothing, but its index range stays reserved.
            if (!In(k, 0, 9) || !FrontFilled(this, s)) continue;
            const Point p = PanelCentre(s);
            SpawnRiser(risers.SpawnAt(10 * s + k), p.x, p.y, 2);
        }
        DrawRisers(risers, trails, image[0]);
        Cue(this, f, 30, {0, 1, 2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 199: three fireballs thrown up that burst into spreading flames.
class CSpell199 : public CSpell {
public:
    explicit CSpell199(CBattle* b) {
        Setup(b, "爆炎弾",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 4000});
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
                 "img/Spell_Spell21_Graph4.png"},
                {"wav/warp01.wav", "wav/warp02.wav", SOUND_FIRE_01, SOUND_FIRE_04, "wav/バン.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(150));
        // The three balls use indices 0-2; the flames are taken from the pool without a fixed
        // index.
        Pool balls(this, 0, 5, 5);       // (age, x, y, vx, vy)
        Pool flames(this, 1000, 500, 4);  // (age, x, y, size)
        if (f == 30 || f == 40 || f == 50) {
            if (int* r = balls.SpawnAt((f - 30) / 10)) {
                r[1] = RandomUpTo(280) + 120;
                r[2] = RandomUpTo(160) + 160;
                // Throw speed is -8 to -16, upward; x starts from 120 and y from 160.
                r[4] = -8 - RandomUpTo(8);
            }
        }
        for (int i = 0; i < balls.count; ++i) {
            int* r = balls.Rec(i);
            const int a = r[0];
            if (In(a, 1, 29)) {
                Rot(r[1], r[2], 2 - 0.05 * a, 0, image[0], BLEND_ADD, 255);
                Rot(r[1], r[2], 2 - 0.05 * a, 0, image[0], BLEND_ADD, 255);
                ++r[0];
                r[1] += r[3];
                r[2] += r[4];
                // Each frame adds 1 to the vertical speed, so a ball thrown at -8 peaks after 8
                // frames and spends the rest of its 29 frames falling.
                ++r[4];
            } else if (In(a, 30, 49)) {
                const int d = a - 30;
                WhiteFlash(this, 100 - 10 * d, 1);
                Rot(r[1], r[2], 5 - 0.2 * d, 0, image[2], BLEND_ADD, 255);
                for (int side : {1, -1}) {
                    // At most 3 balls x 20 ages x 2 sides = 120 flames are requested, well within
                    // the 500 records.
                    if (int* fl = flames.Spawn()) {
                        fl[1] = r[1] + side * 25 * d;
                        fl[2] = r[2] + 40 - RandomUpTo(80);
                        // Flame size grows with the age: about 4-10 at age 30 and 23-29 at age 49.
                        fl[3] = RandomUpTo(6) - 26 + a;
                    }
                }
                ++r[0];
            }
        }
        if (f >= 30) DrawFlares(flames, {20, 15, 0.1}, image[0], image[1]);
        for (int c : {30, 40}) Cue(this, f, c, {0, 1});
        Cue(this, f, 50, {0, 1, 2, 3});
        // Sound 4 repeats every 5 frames from frame 50 to 130, 17 plays in all.
        if (In(f, 50, 130) && f % 5 == 0) Play(this, 4);
        return Done(f, 150);
    }
};

// Adds the sixteen actions 184-199 to r, with one REGISTER_SPELL per number.
void RegisterEnemyActions184to199(SpellRegistry& r) {
    REGISTER_SPELL(r, 184);
    REGISTER_SPELL(r, 185);
    REGISTER_SPELL(r, 186);
    REGISTER_SPELL(r, 187);
    REGISTER_SPELL(r, 188);
    REGISTER_SPELL(r, 189);
    REGISTER_SPELL(r, 190);
    REGISTER_SPELL(r, 191);
    REGISTER_SPELL(r, 192);
    REGISTER_SPELL(r, 193);
    REGISTER_SPELL(r, 194);
    REGISTER_SPELL(r, 195);
    REGISTER_SPELL(r, 196);
    REGISTER_SPELL(r, 197);
    REGISTER_SPELL(r, 198);
    REGISTER_SPELL(r, 199);
}
