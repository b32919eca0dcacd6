// Tibbane's spells 31-34: the soul slash, the full-force blow, the self cure and first aid.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 31: a soul-blue cut through the target that ends in a white wash.
class CSpell31 : public CSpell {
public:
    explicit CSpell31(CBattle* b) {
        Setup(b, "ソウルスラッシュ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 20, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 300, .accuracy = 150, .element = ELEMENT_SOUL,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell31_Graph0.png");
        LoadPicture("img/Spell_Spell31_Graph1.png");
        LoadPicture("img/Spell_Spell31_Graph2.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_LASER_002);
        LoadSoundFile(SOUND_SONIC_004);
    }
    int Animate(int f) override {
        if (f >= 30) {
            // The black layer rises 13 per frame from 13 at f=30 to 104 at f=37. It holds 128 from
            // f=38 to f=44, then falls 12 per frame and is down to 8 at f=55.
            const int dim = f <= 37 ? 13 * (f - 29) : (f <= 44 ? 128 : 128 - 12 * (f - 45));
            BlackLayer(this, BLEND_ALPHA, dim, 1);
            Blend(BLEND_NONE, 0);
        }
        if (f >= 45) {
            // The blue wash grows 8 per frame from f=45. From f=80 a white layer is added on top,
            // growing 13 per frame.
            TintedWash(this, BLEND_ADD, 8 * (f - 45), 0, 0, 255, 1);
            if (f >= 80) WhiteLayer(this, BLEND_ADD, 13 * (f - 80), 1);
            Blend(BLEND_NONE, 0);
        }
        const Point e = TargetEnemy(this);
        if (f >= 45) {
            // One scale, growing 0.08 per frame from 0.5, is shared by the cut and by two copies
            // of image[1] that turn in opposite directions.
            const double s = 0.5 + 0.08 * (f - 45);
            Rot(e.x, e.y, s, 0, image[0], BLEND_ADD, 255);
            Rot(e.x, e.y, s, 0.06 * f, image[1], BLEND_ADD, 255);
            Rot(e.x, e.y, s, -0.06 * f, image[1], BLEND_ADD, 255);
        }
        if (f >= 30) {
            // The alpha ramps up 12 per frame to 120 at f=39, then holds at 128.
            const int add = f <= 39 ? 12 * (f - 29) : 128;
            Rot(e.x, e.y, 0.2 + 0.05 * (f - 30), 0.18 * f, image[2], BLEND_ADD, add);
            Rot(e.x, e.y, 0.3 + 0.05 * (f - 30), -0.28 * f, image[2], BLEND_ADD, add);
            Rot(e.x, e.y, 0.8 + 0.05 * (f - 30), 0.28 * f, image[2], BLEND_ADD, add);
            // Each arc is drawn twice in the same place, which doubles it under additive blending.
            // The first pair fades 12 per frame and the second pair, which grows faster, fades 20
            // per frame.
            for (int k = 0; k < 2; ++k)
                Rot(e.x, e.y, 2 + 0.8 * (f - 30), 0.5233333333333334, image[3], BLEND_ADD, 255 - 12 * (f - 29));
            for (int k = 0; k < 2; ++k)
                Rot(e.x, e.y, 2.5 + 1.2 * (f - 30), -0.5233333333333334, image[3], BLEND_ADD,
                    255 - 20 * (f - 29));
        }
        // Sound 0 plays at f=30, and sounds 1 and 2 play at f=45.
        Cue(this, f, 30, {0});
        Cue(this, f, 45, {1, 2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 32: a beam drops onto the target, rings close in, a core spins down and bursts into
// coloured sparks.
class CSpell32 : public CSpell {
public:
    explicit CSpell32(CBattle* b) {
        Setup(b, "渾身の一撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 20, .attackCoef = 450,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 95, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        // LoadOrbBurst loads the assets that OrbBurstParty draws and plays, so these two calls go
        // together.
        scripts::LoadOrbBurst(this);
    }
    // The whole animation, including its end frame, comes from OrbBurstParty, centred on the
    // target enemy.
    int Animate(int f) override { return scripts::OrbBurstParty(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 33: a turning circle under the caster's panel and nine whirls rising over it.
class CSpell33 : public CSpell {
public:
    explicit CSpell33(CBattle* b) {
        Setup(b, "セルフキュア",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 44, .attackCoef = -120,
               .magicCoef = -120, .power = 100, .multiplier = 100, .accuracy = 9999, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        // The six pictures are loaded in this order and become image[0] to image[5] for
        // HealingCircle.
        static const char* const kFiles[6] = {
            "img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png", "img/Spell_Spell33_Graph2.png",
            "img/Spell_Spell33_Graph3.png", "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png"};
        for (const char* path : kFiles) LoadPicture(path);
        LoadSoundFile(SOUND_MAGIC_10);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/00.wav");
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        const Point p = TargetPanel(this);
        // HealingCircle gets the caster's panel x and a fixed y of 406. Spell 34 also places its
        // rings around y 406.
        static const HealingWhirl kWhirls[9] = {{376, 14, 5}, {366, 12, 4}, {336, 20, 4},
                                                {316, 16, 3}, {296, 18, 3}, {266, 24, 2},
                                                {256, 30, 2}, {246, 28, 1}, {276, 36, 1}};
        HealingCircle(this, f, static_cast<float>(p.x), 406, kWhirls);
        Cue(this, f, 30, {0});
        Cue(this, f, 50, {1, 2, 3});
        // After its first cue at f=50, sound 2 repeats at 60, 70, 80 and 90.
        for (int s : {60, 70, 80, 90}) Cue(this, f, s, {2});
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 34: rings and rising streaks on the chosen member's panel.
class CSpell34 : public CSpell {
public:
    explicit CSpell34(CBattle* b) {
        Setup(b, "応急手当",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 10, .attackCoef = -33,
               .magicCoef = -33, .power = 100, .multiplier = 100, .accuracy = 99999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .ailment = Ailments{.poison = -1, .paralysis = -1, .silence = -1}});
        LoadPicture("img/Spell_Spell34_Graph0.png");
        LoadPicture("img/Spell_Spell34_Graph1.png");
        LoadPicture("img/Spell_Spell34_Graph2.png");
        LoadSoundFile("wav/power04.wav");
        LoadSoundFile("wav/power34.wav");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/eco00_r.wav");
        LoadSoundFile(SOUND_POWER_001);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(96));
        const Point p = TargetPanel(this);
        // Rings start at record 1000 and take 20 records. One is spawned every 8 frames from 30 to
        // 70, at indices 0 to 5.
        Pool rings(this, 1000, 20, 4);  // counter, x, y, size
        if (In(f, 30, 70) && (f - 30) % 8 == 0) {
            if (int* r = rings.SpawnAt((f - 30) / 8)) {
                const int x1 = RandomUpTo(30);
                // The x offset is the difference of two random draws, so a ring can land on either
                // side of the panel. The y on the next lines is made the same way around 406.
                r[1] = p.x + x1 - RandomUpTo(60);
                const int y60 = RandomUpTo(60);
                const int y30 = RandomUpTo(30);
                r[2] = 406 + y30 - y60;
                r[3] = RandomUpTo(6) + 4;
            }
        }
        if (f >= 30) {
            for (int i = 0; i < rings.count; ++i) {
                int* r = rings.Rec(i);
                const int c = r[0];
                if (c < 1) continue;
                // Alpha rises 30 per frame to 600 at c=20. It then follows 555-15c, which gives
                // 240 at c=21 and 0 at c=37.
                Rot(r[1], r[2], 0.1 * c + r[3] / 10, 0, image[0], BLEND_ADD, c <= 20 ? 30 * c : 555 - 15 * c);
                // The inner ring fades 10 per frame and is gone after c=12.
                Rot(r[1], r[2], 0.1 * c + 0.3, 0, image[1], BLEND_ADD, 128 - 10 * c);
                ++r[0];
            }
        }
        Pool streaks(this, 0, 50, 6);  // counter, x, y, rise, length, width
        // Frame f fills streak record f-30, so frames 30 to 78 use records 0 to 48 of the 50.
        if (In(f, 30, 78)) RiseStreak(streaks.Rec(f - 30), p.x);
        if (f >= 30) DrawRiseStreaks(streaks, image[2]);
        // All five sounds start together on frame 30.
        Cue(this, f, 30, {0, 1, 2, 3, 4});
        return Done(f, 96);
    }
};

}  // namespace

void RegisterTibbaneSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 31);
    REGISTER_SPELL(r, 32);
    REGISTER_SPELL(r, 33);
    REGISTER_SPELL(r, 34);
}

}  // namespace party_spells
