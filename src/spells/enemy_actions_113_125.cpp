// Enemy actions 113-125: poison mist, falling ice, circling fireballs, icicles and rings,
// a freezing lattice, slash storms, a gale of blades, a rock gale, a waiting stance, a
// tunnel of rings and a column of turning blades.
#include "enemies/enemy.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

// ---------------------------------------------------------------------------
// 113: poison mist drifting over the lower screen.
class CSpell113 : public CSpell {
public:
    // The constructor sets the combat stats first and then loads one picture and two sounds. Their
    // load order fixes image[0] and the sound positions 0 and 1 that Animate cues. Because the
    // poison strength is read from the caster when the action is built, a level 4 caster gives 15
    // * 4 = 60.
    explicit CSpell113(CBattle* b) {
        // The potency follows the caster's level when the action is built.
        Setup(b, "毒霧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 50, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .ailment = Ailments{.poison = 15 * CasterLevel(b)}});
        // This becomes image[0], the sprite that DrawDrift uses for every mist puff.
        LoadPicture("img/Spell_Spell113_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_02);
        LoadSoundFile(SOUND_MAGIC_15);
    }
    // Each call draws frame f. The dimming and the scene both use 140 as their end, so the
    // backdrop returns as the last puffs finish.
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Drift drift = {30, 79, 4, 40, 560, 60, 3};  // four puffs a frame, 59 frames each
        // The pool is rebuilt on every call, but its records carry over between frames: SpawnDrift
        // and DrawDrift keep reading and advancing the ages stored in them.
        Pool mist(this, 0, 1000, 4);                       // (age, direction, x, y)
        // Spawning comes before drawing, so a puff created on this frame is already in the pool
        // when DrawDrift walks it.
        SpawnDrift(drift, f, mist);
        DrawDrift(drift, mist, image[0]);
        // Both sounds start together at frame 30, when the first puffs appear.
        Cue(this, f, 30, {0, 1});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 114: ice cells falling faster and faster onto the target panel, bursting there.
class CSpell114 : public CSpell {
public:
    // The picture load order sets the image indices that Animate relies on. image[0] is the strip,
    // image[1] to image[6] are its six cut cells, image[7] is the second picture and image[8] the
    // third. Sounds 0 to 3 follow in the order they are loaded.
    explicit CSpell114(CBattle* b) {
        Setup(b, "氷塊落とし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 110,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_COLD, .gaugeAfter = 4000});
        const int strip = LoadPicture("img/Spell_Spell36_Graph1.png");  // not drawn itself
        // Each row is x, y, width and height. The cells sit side by side in one 76-pixel-high
        // strip, and each starts one pixel past the end of the one before, for example 0 + 72 =
        // 72, so the next starts at 73.
        static const int kRect[6][4] = {{0, 0, 72, 76},  {73, 0, 39, 76},  {113, 0, 65, 76},
                                        {179, 0, 29, 76}, {209, 0, 30, 76}, {240, 0, 31, 76}};
        for (const auto& c : kRect) CutPicture(strip, c[0], c[1], c[2], c[3]);
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_WIND_02);
        LoadSoundFile("wav/氷破壊.wav");
        LoadSoundFile("wav/crash25r.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // The target index picks the screen column: x = 114 * t + 242, so target 2 falls around x
        // = 470 before jitter.
        const int t = Target(this);
        Pool ice(this, 0, 100, 4);  // (age, dx, y, cell)
        // The qualifying frames are 30, 34, ..., 68, which makes ten ice cells in all, far below
        // the pool's capacity of 100.
        const bool spawnFrame = In(f, 30, 69) && f % 4 == 0;
        if (spawnFrame) {
            // Spawn hands back null when no slot is free, and in that case the frame simply adds
            // nothing.
            if (int* r = ice.Spawn()) {
                r[1] = PlusMinus(0, 40);
                r[2] = PlusMinus(-200, 50);
                // RandomUpTo(5) gives 0 to 5 here, so the cell number runs from 1 to 6 and matches
                // the six cut cells at image[1] to image[6].
                r[3] = 1 + RandomUpTo(5);
            }
        }
        for (int i = 0; i < ice.count; ++i) {
            int* r = ice.Rec(i);
            const int age = r[0];
            // A slot whose age is still below 1 holds no ice, so it is neither drawn nor aged.
            if (age < 1) continue;
            const int x = 114 * t + 242 + r[1];
            // During ages 1 to 29 the cell falls. Its y is r[2] + 12 * age + 46, and r[2] itself
            // grows by age / 2 on each frame, so the fall speeds up. For a cell spawned at y =
            // -200, ages 1 to 9 add 20 in total, so at age 10 it is drawn at -200 + 20 + 120 + 46
            // = -14. Its alpha also rises by 12 per frame.
            if (age <= 29) {
                const int cell = r[3] >= 1 && r[3] <= 6 ? image[r[3]] : -1;
                Rot(x, r[2] + 12 * age + 46, 0.8, 0, cell, BLEND_ADD, 12 * age);
                r[2] += age / 2;
            } else if (age <= 49) {
                // n counts the frames from 0 to 19 of the burst. The burst is drawn at the r[2]
                // left over when the fall ended, so it appears where the cell stopped. Two glows
                // grow at different rates and both lose 15 alpha per frame.
                const int n = age - 30;
                Rot(x, r[2] + 406, 0.2 + 0.08 * n, 0, image[7], BLEND_ADD, 255 - 15 * n);
                Rot(x, r[2] + 406, 0.4 + 0.04 * n, 0, image[8], BLEND_ADD, 255 - 15 * n);
            }
            // Ages keep rising after 49 even though nothing is drawn, which keeps a spent cell
            // from coming back into either phase.
            ++r[0];
        }
        // Passing f as the trigger frame plays the sounds on exactly the frames that spawned a
        // cell.
        if (spawnFrame) Cue(this, f, f, {0, 1});
        // The burst sounds repeat every four frames from 60, which is 30 frames after the first
        // spawn and about when the first cells reach their burst phase.
        if (In(f, 60, 89) && f % 4 == 0) Cue(this, f, f, {2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 115: three fireballs circling the target panel, sparks and three blasts.
class CSpell115 : public CSpell {
public:
    explicit CSpell115(CBattle* b) {
        Setup(b, "火炎弾",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 120,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_HEAT, .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell21_Graph5.png");
        LoadPicture("img/Spell_Spell21_Graph0.png");
        LoadPicture("img/Spell_Spell0_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_26);
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_BOM_034);
        LoadSoundFile(SOUND_HIT_003);
    }
    // Three fireballs follow one another 20 frames apart, and each circles for 40 frames. Each one
    // stops the frame before its blast at 70, 90 or 110.
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const int t = Target(this);
        const Point p = TargetPanel(this);
        // The scale shrinks from 1.2 to 0.42 over the 40 frames, and the angle moves by 0.2 per
        // frame. The second ball starts 3.6 ahead in angle, and the third turns the other way.
        if (In(f, 30, 69)) RotAt(p.x, p.y, 160, 160, 1.2 - 0.02 * (f - 30), 0.2 * f, image[0], BLEND_ADD, 255);
        if (In(f, 50, 89))
            RotAt(p.x, p.y, -100, -100, 1.2 - 0.02 * (f - 50), 0.2 * f + 3.6, image[0], BLEND_ADD, 255);
        if (In(f, 70, 109)) RotAt(p.x, p.y, 180, 180, 1.2 - 0.02 * (f - 70), -0.2 * f, image[0], BLEND_ADD, 255);

        // Each row holds the blast frame, an x offset added to 114 * t, the spark centre y and the
        // flash y.
        static const int kBlast[3][4] = {{70, 282, 376, 366}, {90, 202, 396, 396}, {110, 272, 436, 436}};
        Pool sparks(this, 0, 100, 3);  // (age, x, y)
        for (int b = 0; b < 3; ++b) {
            if (f != kBlast[b][0]) continue;
            for (int k = 0; k < 10; ++k) {
                // Slot 10 * b + k gives blast b its own ten slots (0-9, 10-19, 20-29), so a later
                // blast never overwrites sparks that are still fading from an earlier one.
                if (int* r = sparks.SpawnAt(10 * b + k)) {
                    r[1] = PlusMinus(114 * t + kBlast[b][1], 20);
                    r[2] = PlusMinus(kBlast[b][2], 20);
                }
            }
        }
        if (f >= 30) {
            for (int i = 0; i < sparks.count; ++i) {
                int* r = sparks.Rec(i);
                const int age = r[0];
                // A spark is drawn for ages 1 to 40 and then left alone for good.
                if (!In(age, 1, 40)) continue;
                Rot(r[1], r[2], 0.5 + 0.1 * age, 0, image[1], BLEND_ADD, 255 - 10 * age);
                Rot(r[1], r[2], 0.3 + 0.12 * age, 0, image[2], BLEND_ADD, 100 - 5 * age);
                ++r[0];
            }
        }
        // Each blast flash runs for 30 frames from its blast frame, with its scale growing from
        // 2.0 to 10.7 and its alpha dropping by 10 per frame.
        for (const auto& bl : kBlast) {
            if (!In(f, bl[0], bl[0] + 29)) continue;
            const int n = f - bl[0];
            Rot(114 * t + bl[1], bl[3], 2.0 + 0.3 * n, 0, image[1], BLEND_ADD, 255 - 10 * n);
        }
        Cue(this, f, 30, {0, 1});
        // The blast sounds line up with the three blast frames in kBlast.
        for (int c : {70, 90, 110}) Cue(this, f, c, {2, 3});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 116: three icicles flying at the target panel under a blue glow, bursting into shards.
class CSpell116 : public CSpell {
public:
    // This action deals damage and lowers agility, with both handled by the stats passed to Setup.
    // The shared script handles the whole scene.
    explicit CSpell116(CBattle* b) {
        Setup(b, "氷柱撃ち",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .magicCoef = 100, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 70,
               .accuracy = 9999999, .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 5000,
               .buff = Buffs{.agility = -100}});
        scripts::LoadIceLances(this);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/water02.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    // The shared script is anchored at the target panel, while actions 117, 118, 121, 122 and 124
    // centre their scenes on the screen.
    int Animate(int f) override { return scripts::IceLances(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 117: rings spreading from the screen centre, icicles flying out and bursting.
class CSpell117 : public CSpell {
public:
    // This action spreads to the whole other side, with a paralysis chance of 40 carried by the
    // stats.
    explicit CSpell117(CBattle* b) {
        Setup(b, "氷輪",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 30, .magicCoef = 100,
               .defenceCoef = 15, .spiritCoef = 50, .power = 100, .multiplier = 75, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 5000,
               .ailment = Ailments{.paralysis = 40}});
        scripts::LoadBlizzard(this);
        LoadSoundFile("wav/風.wav");
        LoadSoundFile(SOUND_FIRE_06);
        LoadSoundFile("wav/water02.wav");
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/氷破壊.wav");
    }
    // The same script drawn around SCREEN_CENTRE covers the whole party instead of one panel.
    int Animate(int f) override { return scripts::Blizzard(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 118: a diamond lattice of crystals growing over the screen and shattering.
class CSpell118 : public CSpell {
public:
    // Setup's buff takes 40 off agility. The lattice script draws from what its loader put in
    // place.
    explicit CSpell118(CBattle* b) {
        Setup(b, "氷晶の檻",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 50, .magicCoef = 100,
               .defenceCoef = 25, .spiritCoef = 50, .power = 100, .multiplier = 80, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_COLD, .gaugeAfter = 3000,
               .buff = Buffs{.agility = -40}});
        scripts::LoadCrystalLattice(this);
        LoadSoundFile("wav/freeze04.wav");
        LoadSoundFile("wav/freeze02.wav");
        LoadSoundFile("wav/freeze01.wav");
        LoadSoundFile("wav/氷破壊.wav");
    }
    int Animate(int f) override { return scripts::CrystalLattice(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 119: a wide slash across the target panel and four impacts.
class CSpell119 : public CSpell {
public:
    // This is a physical hit. Its stats use only the attack and defence coefficients, with a
    // multiplier of 175.
    explicit CSpell119(CBattle* b) {
        Setup(b, "強撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 175, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadFlashCut(this);
        LoadSoundFile("wav//warp02.wav");
        LoadSoundFile("wav//warp01.wav");
        LoadSoundFile(SOUND_METALHIT_000);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override { return scripts::FlashCut(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 120: a circle spinning down on the target panel and a storm of slashes around it.
class CSpell120 : public CSpell {
public:
    // This action uses the same coefficients as 119 but a multiplier of 250. Its seven sounds are
    // loaded after the script's pictures.
    explicit CSpell120(CBattle* b) {
        Setup(b, "百裂斬",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 5000});
        scripts::LoadSlashStorm(this);
        LoadSoundFile(SOUND_MAGIC_26);
        LoadSoundFile(SOUND_MAGIC_15);
        LoadSoundFile("wav//hit34.wav");
        LoadSoundFile("wav//hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_METALHIT_001);
        LoadSoundFile(SOUND_METALHIT_000);
    }
    int Animate(int f) override { return scripts::SlashStorm(this, f, TargetPanel(this)); }
};

// ---------------------------------------------------------------------------
// 121: a wind of streaks and impacts over the party, then six turning blades.
class CSpell121 : public CSpell {
public:
    // This is a wind action that spreads to the whole other side with a multiplier of 200.
    explicit CSpell121(CBattle* b) {
        Setup(b, "烈風刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 9999999,
               .element = ELEMENT_WIND, .gaugeAfter = 3000});
        scripts::LoadBladeGale(this);
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_WATER_07);
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile(SOUND_METALHIT_001);
    }
    int Animate(int f) override { return scripts::BladeGale(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 122: a gale of rocks and streaks over the party with three ground bursts.
class CSpell122 : public CSpell {
public:
    // This is a nature action that spreads to the whole other side. It gets two sound handles for
    // the same slash file.
    explicit CSpell122(CBattle* b) {
        Setup(b, "岩石嵐",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NATURE, .gaugeAfter = 3000});
        scripts::LoadDebrisStorm(this);
        LoadSoundFile("wav/風00.wav");
        LoadSoundFile(SOUND_GUN_002);
        LoadSoundFile("wav/crash17.wav");
        LoadSoundFile(SOUND_SLASH_003);  // two handles of one file
        LoadSoundFile(SOUND_SLASH_003);
        LoadSoundFile("wav/freeze07.wav");
        LoadSoundFile("wav/freeze06.wav");
    }
    int Animate(int f) override { return scripts::DebrisStorm(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 123: a ring closing in on one enemy and a glow opening on it; nothing else happens.
class CSpell123 : public CSpell {
public:
    // This action targets only its own caster and has no power, coefficients or gauge value. It is
    // a stance that only plays an effect.
    explicit CSpell123(CBattle* b) {
        Setup(b, "身構える",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999999,
               .element = ELEMENT_NONE});
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_METALHIT_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point e = TargetEnemy(this);
        // The ring shrinks from scale 8.5 at frame 30 to 0.7 at frame 69, and its alpha starts at
        // 600 and drops by 15 per frame.
        if (In(f, 30, 69)) Rot(e.x, e.y, 8.5 - 0.2 * (f - 30), 0, image[0], BLEND_ADD, 600 - 15 * (f - 30));
        // The glow's formulas count from frame 50, so it appears at frame 60 with scale 0.7 and
        // alpha 195, then grows as it fades. That 0.7 is the same scale the ring reaches on its
        // last frame.
        if (In(f, 60, 99)) Rot(e.x, e.y, 0.2 + 0.05 * (f - 50), 0, image[1], BLEND_ADD, 255 - 6 * (f - 50));
        Cue(this, f, 30, {0, 1});
        // The third sound marks the glow opening at frame 60.
        Cue(this, f, 60, {2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 124: a tunnel of growing rings over a blue glow.
class CSpell124 : public CSpell {
public:
    explicit CSpell124(CBattle* b) {
        Setup(b, "氷の渦",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 130, .accuracy = 9999999, .element = ELEMENT_COLD,
               .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");  // loaded, not drawn
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_WATER_07);
    }
    int Animate(int f) override {
        // The dimming is kept so that DimParam can give the blue wash the same strength the
        // backdrop dimming has on frame f.
        const Dimming dim = DimGone(110);
        Dim(this, f, dim);
        if (f >= 30) TintedWash(this, BLEND_ADD, DimParam(dim, f), 0, 0, 255, 1);
        // The blend mode is reset after the wash, so the wash's additive mode does not carry over
        // into later drawing.
        Blend(BLEND_NONE, 0);
        Pool rings(this, 0, 50, 2);  // (age, angle: whole radians)
        // Even frames from 30 to 90 give 31 rings in slots 0 to 30. These fit within the 50 slots,
        // and no ring reuses another's slot.
        if (In(f, 30, 90) && f % 2 == 0) {
            if (int* r = rings.SpawnAt((f - 30) / 2)) r[1] = RandomUpTo(359);
        }
        for (int i = 0; i < rings.count; ++i) {
            int* r = rings.Rec(i);
            if (!In(r[0], 1, 40)) continue;
            // Every ring is centred at 320, 240. It grows by 0.5 scale and loses 8 alpha per frame
            // of age, over its 40 drawn frames.
            Rot(320, 240, 0.5 * r[0], static_cast<double>(r[1]), image[0], BLEND_ADD, 255 - 8 * r[0]);
            ++r[0];
        }
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 125: a column of sparks running down to the target panel and five turning blades.
class CSpell125 : public CSpell {
public:
    explicit CSpell125(CBattle* b) {
        Setup(b, "呪縛の刃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 100}});
        LoadPicture("img/Spell_Spell125_Graph0.png");
        LoadPicture("img/Spell_Spell125_Graph1.png");
        LoadSoundFile("wav/noise15.wav");
        LoadSoundFile(SOUND_DARK_01);
        LoadSoundFile(SOUND_SONIC_004);
    }
    // Sparks run down one column while blades appear along it. The two pools start at 0 and 1000,
    // which keeps their records separate.
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        const int t = Target(this);
        Pool sparks(this, 0, 50, 5);      // (age, x, y, size, fade)
        Pool blades(this, 1000, 10, 5);   // (age, x, y, start angle, spin), degrees
        if (In(f, 30, 59)) {
            // Each frame from 30 to 59 adds one spark in slot f - 30. Its centre y moves 10 pixels
            // further down each frame, from 106 to 396, which forms the column.
            if (int* r = sparks.SpawnAt(f - 30)) {
                r[1] = PlusMinus(114 * t + 242, 40);
                r[2] = PlusMinus(106 + 10 * (f - 30), 40);
                // The size is 3 to 10 tenths of full scale, and the fade takes 4 to 8 alpha per
                // frame.
                r[3] = 3 + RandomUpTo(7);
                r[4] = 4 + RandomUpTo(4);
            }
        }
        if (In(f, 30, 50) && f % 4 == 0) {
            // The frames 30, 34, ..., 50 give blade slots 0 to 5.
            const int b = (f - 30) / 4;
            if (int* r = blades.SpawnAt(b)) {
                r[1] = 114 * t + 242;
                // The coin picks one of two bands for y. For b = 3 these are 226 to 266, or 246 to
                // 286.
                const int coin = RandomUpTo(1);
                if (coin == 1)
                    r[2] = 106 + 40 * b + RandomUpTo(40);
                else
                    r[2] = 106 + 60 * b - RandomUpTo(40);
                r[3] = RandomUpTo(359);
                // The spin is 12 to 32 degrees per frame, added on top of a random start angle.
                r[4] = 12 + RandomUpTo(20);
            }
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            const int age = r[0];
            // Even the slowest fade, 4 per frame, has taken the alpha to 255 - 256 by age 64, so
            // no visible spark is cut off.
            if (!In(age, 1, 64)) continue;
            Rot(r[1], r[2], r[3] / 10.0, 0, image[1], BLEND_ADD, 255 - age * r[4]);
            ++r[0];
        }
        for (int i = 0; i < blades.count; ++i) {
            int* r = blades.Rec(i);
            const int age = r[0];
            if (age < 1) continue;
            // The angle is kept in degrees as start + spin * age and turned into radians only here
            // for Quad.
            const float th = static_cast<float>((r[3] + r[4] * age) * 3.14 / 180);
            const float fa = static_cast<float>(age);
            // The blade widens by 0.07 and thickens by 0.014 per frame of age, and loses 10 alpha
            // per frame.
            Quad(image[0], 80, 80, th, 1.0f + 0.07f * fa, 0.2f + 0.014f * fa, static_cast<float>(r[1]),
                 static_cast<float>(r[2]), BLEND_ADD, 255 - 10 * age);
            ++r[0];
        }
        // The first sound plays at frame 20, before any spark or blade exists.
        Cue(this, f, 20, {2});
        Cue(this, f, 30, {0, 1});
        return Done(f, 110);
    }
};

// Each of the thirteen action numbers, 113 to 125, is passed to REGISTER_SPELL with the given
// registry.
void RegisterEnemyActions113to125(SpellRegistry& r) {
    REGISTER_SPELL(r, 113);
    REGISTER_SPELL(r, 114);
    REGISTER_SPELL(r, 115);
    REGISTER_SPELL(r, 116);
    REGISTER_SPELL(r, 117);
    REGISTER_SPELL(r, 118);
    REGISTER_SPELL(r, 119);
    REGISTER_SPELL(r, 120);
    REGISTER_SPELL(r, 121);
    REGISTER_SPELL(r, 122);
    REGISTER_SPELL(r, 123);
    REGISTER_SPELL(r, 124);
    REGISTER_SPELL(r, 125);
}
