// Enemy actions 146-167: falling stars, corner barrages and spirals, silence motes, the
// elemental glows, heals and wards on allies, strikes on a panel, poison rain and the
// soul burst that empties the front row's SP.
#include "party/party.h"
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;
using namespace assets;

namespace {

// 152-155: the elemental glow; every sound starts at 30.
class CElementGlow : public CSpell {
public:
    // Every glow hits the whole other side with the same coefficients and gauge; only name,
    // element, accuracy, tint, picture and sounds differ, and the sounds are loaded in the order
    // given.
    CElementGlow(CBattle* b, const char* displayName, int element, int accuracy, const Glow& glow,
                 const char* picture, std::initializer_list<const char*> sounds)
        : glow_(glow) {
        Setup(b, displayName,
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 130, .accuracy = accuracy, .element = element,
               .gaugeAfter = 4000});
        LoadPicture(picture);
        LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
        for (const char* snd : sounds) LoadSoundFile(snd);
    }
    int Animate(int f) override {
        GlowRings(this, f, glow_);
        // At frame 30 every sound index from 0 through lastSound starts at once.
        if (f == 30)
            for (int k = 0; k <= lastSound; ++k) Play(this, k);
        // Ends at 110, the frame where the glow's dimming is gone.
        return Done(f, 110);
    }

private:
    // Held by value, so the tint and ring spacing outlive the temporary Glow passed by reference
    // to the constructor.
    Glow glow_;
};

// 156 and 157: a large picture above the anchor and 61 motes falling from `fromY`, drawn
// under `mode` at size / 10 (integer division: sizes 6-9 are drawn at scale 0).
// Records (age, x, y, speed, size) from work[0].
void FallingMotes(CSpell* s, int f, int x, int fromY, int mode) {
    // 100 records of 5 ints; spawns on frames 30-90 go to records 0-60, which gives the 61 motes.
    Pool motes(s, 0, 100, 5);
    if (In(f, 30, 90)) {
        if (int* r = motes.SpawnAt(f - 30)) {
            // Each mote starts at x − 60 + RandomUpTo(120), falls 4 + RandomUpTo(4) a frame and
            // has size 6 + RandomUpTo(12); size 15, for instance, draws at scale 1.
            r[1] = x - 60 + RandomUpTo(120);
            r[2] = fromY;
            r[3] = 4 + RandomUpTo(4);
            r[4] = 6 + RandomUpTo(12);
        }
    }
    for (int i = 0; i < motes.count; ++i) {
        int* r = motes.Rec(i);
        const int a = r[0];
        // Age 0 marks a record not yet spawned, so it neither draws nor moves.
        if (a < 1) continue;
        // The mote turns 0.1 radian per frame of age and loses 4 alpha a frame, e.g. 155 at age
        // 25.
        Rot(r[1], r[2], r[4] / 10, 0.1 * a, s->image[1], mode, 255 - 4 * a);
        ++r[0];
        // The fall is applied after drawing, so a new mote first appears at fromY.
        r[2] += r[3];
    }
}

// 164 and 165: the impact on the target panel b frames after it starts.
void PanelImpact(CSpell* s, int px, int b) {
    // The ground point is y 426 under the panel; the separate glow at y 300 grows 0.2 a frame and
    // loses 8 alpha a frame.
    const Point g = {px, 426};
    Rot(px, 300, 0.5 + 0.2 * b, 0, s->image[1], BLEND_ADD, 255 - 8 * b);
    // Both ground layers are drawn twice in the additive blend; the faster one loses 25 alpha a
    // frame, so at b = 10 it is at 5 while the slower is at 95.
    for (int k = 0; k < 2; ++k) Rot(g.x, g.y, 1 + 0.4 * b, 0, s->image[2], BLEND_ADD, 255 - 16 * b);
    for (int k = 0; k < 2; ++k) Rot(g.x, g.y, 1 + 0.8 * b, 0, s->image[2], BLEND_ADD, 255 - 25 * b);
}

// 162 and 167: poison rain from the top of the screen. Records (age, x, y, vx, vy, growth,
// fade) from work[0], two a frame on frames 30-113.
void PoisonRain(CSpell* s, int f) {
    // 300 records of 7 ints; frame f fills records 2(f − 30) and 2(f − 30) + 1, so frames 30-113
    // use records 0-167.
    Pool drops(s, 0, 300, 7);
    if (In(f, 30, 113)) {
        for (int k = 0; k < 2; ++k) {
            int* r = drops.SpawnAt(2 * (f - 30) + k);
            // A missing record skips only that drop; the loop still tries the second.
            if (!r) continue;
            // Drops start above the top edge at y −20, at x 40 + RandomUpTo(560), with vx
            // RandomUpTo(2) − 1 and vy 6 + RandomUpTo(6).
            r[1] = 40 + RandomUpTo(560);
            r[2] = -20;
            r[3] = RandomUpTo(2) - 1;
            r[4] = 6 + RandomUpTo(6);
            r[5] = RandomUpTo(1);
            r[6] = 10 + RandomUpTo(14);
        }
    }
    DrawSparks(drops, s->image[0], 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// 146: a star falls onto the enemy position of the target's slot number and bursts.
// It draws at CBattle::enemyPos of the slot whose number is the party target's slot,
// whichever enemy stands there (149 does the same).
class CSpell146 : public CSpell {
public:
    explicit CSpell146(CBattle* b) {
        Setup(b, "星落とし",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 100,
               .defenceCoef = 70, .power = 100, .multiplier = 150, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4500});
        LoadPicture("img/Spell_Spell51_Graph0.png");
        LoadPicture("img/Spell_Spell51_Graph1.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadPicture("img/Spell_Spell22_Graph2.png");
        LoadPicture("img/Spell_Spell9_Graph4.png");  // loaded, never drawn
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/power36.wav");
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile(SOUND_BOM_034);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point q = TargetEnemy(this);
        scripts::StarFall(this, f, q);
        // From frame 70 the burst runs on b, frames since impact; the two image[2] rings sit 40
        // below the point, growing 0.1 and 0.2 a frame and losing 8 and 10 alpha a frame.
        if (f >= 70) {
            const int b = f - 70;
            Rot(q.x, q.y + 40, 2 + 0.1 * b, 0, image[2], BLEND_ADD, 255 - 8 * b);
            Rot(q.x, q.y + 40, 2 + 0.2 * b, 0, image[2], BLEND_ADD, 255 - 10 * b);
            scripts::StarPillar(this, q, b, 40, false, scripts::StarPillarFootX(q));
            // The core starts at alpha 500 and stays above 255 through b = 20 (500 − 240 = 260).
            Rot(q.x, q.y, 0.8 + 0.03 * b, 0, image[1], BLEND_ADD, 500 - 12 * b);
            // The flash covers the burst's first 20 frames, starting at 100 and falling by 10 a
            // frame.
            if (b <= 19) WhiteFlash(this, 100 - 10 * b, 0);
        }
        // Sounds 0-2 start with the star at 30 and sound 3 with the burst at 70.
        Cue(this, f, 30, {0, 1, 2});
        Cue(this, f, 70, {3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 147: fifteen figures in the upper corners fire one after another (party spell 52's script).
class CSpell147 : public CSpell {
public:
    // The status stage carries a defence buff of −66 on every target of the other side.
    explicit CSpell147(CBattle* b) {
        Setup(b, "包囲砲撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 100, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_ARCANE, .gaugeAfter = 4500, .buff = Buffs{.defence = -66}});
        scripts::LoadCornerBarrage(this);
    }
    // The shared script both draws and gives the frame result, aimed at the screen centre.
    int Animate(int f) override { return scripts::CornerBarrage(this, f, SCREEN_CENTRE); }
};

// ---------------------------------------------------------------------------
// 148: forty figures circle out from (320, 180), each setting off a burst (party spell 53's).
class CSpell148 : public CSpell {
public:
    explicit CSpell148(CBattle* b) {
        Setup(b, "螺旋舞踏",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 150, .defenceCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 999999, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadSpiralFigures(this);
    }
    // The spiral is centred on the field centre rather than a fixed screen point.
    int Animate(int f) override { return scripts::SpiralFigures(this, f, scripts::FieldCentre(this)); }
};

// ---------------------------------------------------------------------------
// 149: the falling star of party spell 51, at the enemy position of the target's slot
// number (as 146).
class CSpell149 : public CSpell {
public:
    explicit CSpell149(CBattle* b) {
        Setup(b, "流星",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = 150,
               .defenceCoef = 70, .power = 100, .multiplier = 150, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 3000});
        scripts::LoadFallingStar(this);
    }
    // The star lands on TargetEnemy, the same point 146 uses.
    int Animate(int f) override { return scripts::FallingStar(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 150: 200 motes drift sideways over the lower screen.
class CSpell150 : public CSpell {
public:
    explicit CSpell150(CBattle* b) {
        // No damage coefficients are set; the status stage carries a silence ailment of 100.
        Setup(b, "静寂の霧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .ailment = Ailments{.silence = 100}});
        LoadPicture("img/Spell_Spell150_Graph0.png");
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile(SOUND_MAGIC_15);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Drift drift = {30, 79, 4, 40, 560, 60, 3};
        Pool motes(this, 0, 250, 4);  // (age, dir, x, y) in the first 1,000 ints
        SpawnDrift(drift, f, motes);
        DrawDrift(drift, motes, image[0]);
        // Both sounds start at frame 30.
        Cue(this, f, 30, {0, 1});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 151: a spirit ward at (320, 180), whichever ally it raises.
class CSpell151 : public CSpell {
public:
    explicit CSpell151(CBattle* b) {
        // One ally is targeted; the status stage raises spirit by 200 with no damage coefficients.
        Setup(b, "精神の加護",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.spirit = 200}});
        LoadPicture("img/Spell_Spell47_Graph3.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_COIN_000);
        LoadSoundFile(SOUND_MAGIC_15);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        // Sound 2 is cued twice, at 40 and 50, between the opening pair at 30 and sound 3 at 60.
        Ward(this, f);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 40, {2});
        Cue(this, f, 50, {2});
        Cue(this, f, 60, {3});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 152-155: the wind, nature, arcane and soul glows.
class CSpell152 : public CElementGlow {
public:
    // The Glow values are tint r, g, b and ring spacing 2, so rings start on even frames.
    explicit CSpell152(CBattle* b)
        : CElementGlow(b, "風塵", ELEMENT_WIND, 9999999, {255, 220, 0, 2}, "img/Spell_Spell48_Graph2.png",
                       {"wav/風04.wav", SOUND_WATER_07, "wav/noise20.wav"}) {}
};
class CSpell153 : public CElementGlow {
public:
    // As 152 but with accuracy 9999 instead of 9999999 and a green tint.
    explicit CSpell153(CBattle* b)
        : CElementGlow(b, "翠嵐", ELEMENT_NATURE, 9999, {60, 255, 0, 2}, "img/Spell_Spell141_Graph2.png",
                       {"wav/風04.wav", SOUND_MAGIC_13, SOUND_WATER_07}) {}
};
class CSpell154 : public CElementGlow {
public:
    // The only glow that loads a fourth sound.
    explicit CSpell154(CBattle* b)
        : CElementGlow(b, "紫電", ELEMENT_ARCANE, 9999999, {100, 0, 255, 2}, "img/Spell_Spell49_Graph2.png",
                       {"wav/風04.wav", SOUND_MAGIC_13, SOUND_WATER_07, SOUND_DARK_02}) {}
};
class CSpell155 : public CElementGlow {
public:
    explicit CSpell155(CBattle* b)
        : CElementGlow(b, "霊波", ELEMENT_SOUL, 9999999, {0, 255, 255, 2}, "img/Spell_Spell155_Graph0.png",
                       {"wav/風04.wav", SOUND_MAGIC_13, SOUND_WATER_07}) {}
};

// ---------------------------------------------------------------------------
// 156: heals one ally: a large picture above it and 61 falling motes.
class CSpell156 : public CSpell {
public:
    explicit CSpell156(CBattle* b) {
        // The magic coefficient is negative, −3300, on the own side, unlike the damaging actions.
        Setup(b, "癒しの光",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .magicCoef = -3300, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NONE, .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell3_Graph4.png");
        LoadPicture("img/Spell_Spell4_Graph5.png");
        LoadSoundFile(SOUND_MIND_000);
        LoadSoundFile("wav/00.wav");
        LoadSoundFile(SOUND_MAGIC_25);
        LoadSoundFile(SOUND_FIRE_04);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        const Point q = TargetEnemy(this);
        // The picture sits 400 above the point; its alpha 1400 − 10f is 1100 at frame 30, drops
        // below 255 at frame 115 and reaches 0 at 140, where the action ends.
        if (f >= 30) Rot(q.x, q.y - 400, 3.5 + 0.04 * (f - 30), 0, image[0], BLEND_ADD, 1400 - 10 * f);
        // Motes fall from 300 above the point, spread 60 either side of it.
        FallingMotes(this, f, q.x, q.y - 300, BLEND_ADD);
        Cue(this, f, 30, {0, 1, 2});
        Cue(this, f, 50, {3});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 157: lowers five buffs of a member: the motes of 156 fall on its panel, inverting.
class CSpell157 : public CSpell {
public:
    explicit CSpell157(CBattle* b) {
        Setup(b, "呪いの雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3000,
               .buff = Buffs{.attack = -100, .defence = -100, .magic = -100, .spirit = -100, .agility = -100}});
        LoadPicture("img/Spell_Spell81_Graph3.png");
        LoadPicture("img/Spell_Spell4_Graph5.png");
        LoadSoundFile("wav/noise17.wav");
        LoadSoundFile(SOUND_MIND_001);
        LoadSoundFile(SOUND_MIND_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        // Only the panel's x is used; the picture and motes start above the top edge, at y −200
        // and −100.
        const int x = TargetPanel(this).x;
        if (f >= 30) Rot(x, -200, 3.5 + 0.05 * (f - 30), 0, image[0], BLEND_ADD, 1400 - 10 * f);
        // The same motes as 156, drawn in BLEND_INVERT instead of BLEND_ADD.
        FallingMotes(this, f, x, -100, BLEND_INVERT);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 158: heals every ally: two large pictures high above and 24 turning ones.
class CSpell158 : public CSpell {
public:
    explicit CSpell158(CBattle* b) {
        // Magic coefficient −200 on every ally, against −3300 for the single target of 156.
        Setup(b, "恵みの光",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_ALL, .magicCoef = -200, .power = 100,
               .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NONE, .gaugeAfter = 3000});
        LoadPicture("img/Spell_Spell3_Graph4.png");
        LoadPicture("img/Spell_Spell133_Graph2.png");
        LoadSoundFile("wav/00.wav");
        LoadSoundFile(SOUND_MAGIC_25);
        LoadSoundFile(SOUND_SONIC_005);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        HeavenlyLight(this, f);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 159: the ward of 151, raising an ally's defence.
class CSpell159 : public CSpell {
public:
    explicit CSpell159(CBattle* b) {
        // Defence +200 instead of spirit; with one sound fewer than 151, sound 2 plays once, at
        // 60.
        Setup(b, "鉄壁の加護",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .accuracy = 9999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .buff = Buffs{.defence = 200}});
        LoadPicture("img/Spell_Spell47_Graph3.png");
        LoadPicture("img/Spell_Spell67_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_COIN_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        Ward(this, f);
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 60, {2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 160: shrinking pictures close in on the target panel, then growing ones and a flash.
class CSpell160 : public CSpell {
public:
    explicit CSpell160(CBattle* b) {
        Setup(b, "痺れ打ち",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 140, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 40}});
        LoadPicture("img/Spell_Spell160_Graph0.png");
        LoadPicture("img/Spell_Spell144_Graph1.png");
        LoadPicture("img/Spell_Spell0_Graph0.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/バン.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(90));
        const Point p = TargetPanel(this);
        // Frames 30-49: the image[1] pictures shrink from scale 6.1 and 10.1 to 0.4 and 0.6 at b =
        // 19 while their alpha rises 15 and 9 a frame.
        if (In(f, 30, 49)) {
            const int b = f - 30;
            Rot(p.x, p.y, 6.1 - 0.3 * b, 0, image[1], BLEND_ADD, 15 * b);
            Rot(p.x, p.y, 10.1 - 0.5 * b, 1, image[1], BLEND_ADD, 9 * b);
        }
        // From frame 40 image[0] closes in too, from scale 3 to 1.2 at frame 49, near the scale 1
        // the growing phase starts from.
        if (In(f, 40, 49)) Rot(p.x, p.y, 3 - 0.2 * (f - 40), 0, image[0], BLEND_ADD, 20 * (f - 40));
        if (f >= 50) {
            const int b = f - 50;
            // The two growing image[0] copies last 40 frames, to frame 89, just inside the end at
            // 90.
            if (b <= 39) {
                Rot(p.x, p.y, 1 + 0.08 * b, 0, image[0], BLEND_ADD, 255 - 8 * b);
                Rot(p.x, p.y, 1 + 0.01 * b, 0, image[0], BLEND_ADD, 255 - 7 * b);
            }
            // The image[2] rings last 20 frames, fading from 200 by 10 a frame.
            if (b <= 19) {
                Rot(p.x, p.y, 1 + 0.85 * b, 0, image[2], BLEND_ADD, 200 - 10 * b);
                Rot(p.x, p.y, 1 + 1.4 * b, 0, image[2], BLEND_ADD, 200 - 10 * b);
            }
            // The flash starts at 150 and reaches 0 at b = 10.
            WhiteFlash(this, 150 - 15 * b, 1);
        }
        Cue(this, f, 30, {0, 1});
        // Sound 2 marks the switch from closing in to growing at 50.
        Cue(this, f, 50, {2});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 161: two bursts with scattering particles on the target panel; poison by the level.
class CSpell161 : public CSpell {
public:
    explicit CSpell161(CBattle* b) {
        Setup(b, "毒牙",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4500,
               .ailment = Ailments{.poison = 20 * CasterLevel(b)}});
        LoadPicture("img/Spell_Spell49_Graph0.png");
        LoadPicture("img/Spell_Spell49_Graph2.png");
        LoadPicture("img/Spell_Spell81_Graph3.png");
        LoadSoundFile("wav/saku06.wav");
        LoadSoundFile("wav/swing38.wav");
        LoadSoundFile("wav/noise15.wav");
        LoadSoundFile("wav/warp01.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(70));
        const int px = TargetPanel(this).x;
        // Bursts use ints 0-29 and particles start at work[100], so the pools don't overlap.
        Pool bursts(this, 0, 10, 3);         // (age, x, y)
        Pool particles(this, 100, 300, 7);  // (age, x, y, vx, vy, growth, fade)
        if (f == 30 || f == 40) {
            // Frame 30 fills record 0 and frame 40 record 1.
            const int k = f == 30 ? 0 : 1;
            int* s = bursts.SpawnAt(k);
            if (k == 0) {
                // The first burst lands within 50 either side of the panel x, at y 446 minus up to
                // 80.
                s[1] = px + 50 - RandomUpTo(100);
                s[2] = 446 - RandomUpTo(80);
            } else {
                // The second burst's offsets are each a difference of two random draws, taken in
                // separate statements so their order is fixed; C++ leaves the order of two calls
                // in one expression unspecified.
                const int dx = RandomUpTo(50);
                s[1] = px + dx - RandomUpTo(100);
                const int dy = RandomUpTo(50);
                s[2] = 406 + dy - RandomUpTo(100);
            }
            // Each burst scatters 30 particles from its own centre into records 30k to 30k + 29.
            for (int i = 0; i < 30; ++i) SpawnScatter(particles.Rec(30 * k + i), s[1], s[2], 6, 2, 15, 20);
        }
        for (int i = 0; i < bursts.count; ++i) {
            int* r = bursts.Rec(i);
            // Records still at age 0, such as the second burst before frame 40, are skipped.
            if (r[0] < 1) continue;
            Spark(image[0], image[1], r[1], r[2] + 8, r[0]);
            ++r[0];
        }
        DrawSparks(particles, image[2], 0);
        Cue(this, f, 30, {0, 1});
        // Sounds 2 and 3 mark the second burst at 40.
        Cue(this, f, 40, {2, 3});
        return Done(f, 70);
    }
};

// ---------------------------------------------------------------------------
// 162: poison rain on the whole party; poison by the caster's level.
class CSpell162 : public CSpell {
public:
    explicit CSpell162(CBattle* b) {
        Setup(b, "毒の雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 50, .defenceCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 4000,
               .ailment = Ailments{.poison = 16 * CasterLevel(b)}});
        LoadPicture("img/Spell_Spell81_Graph3.png");
        LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile(SOUND_MAGIC_03);
        LoadSoundFile("wav/noise15.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        PoisonRain(this, f);
        Cue(this, f, 30, {0, 1, 2});
        // Sound 2 plays again at 70, mid-rain.
        Cue(this, f, 70, {2});
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 163: seven short bursts on the target panel.
class CSpell163 : public CSpell {
public:
    explicit CSpell163(CBattle* b) {
        Setup(b, "乱れ引っ掻き",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 20, .power = 100, .multiplier = 100, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 4500});
        LoadPicture("img/Spell_Spell78_Graph0.png");
        LoadPicture("img/Spell_Spell46_Graph2.png");
        LoadSoundFile(SOUND_DARK_01);
        LoadSoundFile("wav/swing08_e.wav");
        LoadSoundFile("wav/swing08.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        const int px = TargetPanel(this).x;
        Pool bursts(this, 0, 10, 3);  // (age, x, y)
        // Frames 30, 33, …, 48 give seven bursts; (f − 30) / 2 puts them in records 0, 1, 3, 4, 6,
        // 7 and 9, all distinct and below 10.
        if (In(f, 30, 48) && (f - 30) % 3 == 0) {
            if (int* r = bursts.SpawnAt((f - 30) / 2)) {
                r[1] = px + 50 - RandomUpTo(100);
                r[2] = 456 - RandomUpTo(100);
            }
        }
        for (int i = 0; i < bursts.count; ++i) {
            int* r = bursts.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            // Three additive layers per burst, the two image[0] ones turning opposite ways at 0.1
            // radian a frame; alphas 300 − 15a, 300 − 20a and 300 − 25a reach 0 at ages 20, 15 and
            // 12.
            Rot(r[1], r[2] + 8, 0.05 + 0.05 * a, 0.1 * a, image[0], BLEND_ADD, 300 - 15 * a);
            Rot(r[1], r[2] + 8, 0.05 + 0.07 * a, -0.1 * a, image[0], BLEND_ADD, 300 - 20 * a);
            Rot(r[1], r[2] + 8, 0.1 + 0.1 * a, 0, image[1], BLEND_ADD, 300 - 25 * a);
            ++r[0];
        }
        // Sound 1 plays at 30 and again at 50.
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 40, {2});
        Cue(this, f, 50, {1});
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 164: two turning flattened quads at the target panel, a shrinking picture, an impact.
class CSpell164 : public CSpell {
public:
    explicit CSpell164(CBattle* b) {
        Setup(b, "重圧",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 175, .accuracy = 9999999,
               .element = ELEMENT_NONE, .gaugeAfter = 3500});
        LoadPicture("img/Spell_Spell164_Graph0.png");
        LoadPicture("img/Spell_Spell5_Graph3.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadSoundFile(SOUND_MIND_000);
        LoadSoundFile(SOUND_POWER_001);
        LoadSoundFile(SOUND_LASER_000);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const Point p = TargetPanel(this);
        // Quad takes floats, so the ground point (panel x, 426) is converted once.
        const float gx = static_cast<float>(p.x), gy = 426.0f;
        if (f >= 30) {
            // The first pair turns 0.1 radian a frame from 30, then is drawn at angle 0 from 70;
            // it is drawn twice and its alpha 14(f − 30) keeps rising.
            const float turn = f < 70 ? 0.1f * (f - 30) : 0.0f;
            for (int k = 0; k < 2; ++k) Quad(image[0], 110, 110, turn, 1.0f, 0.33f, gx, gy, BLEND_ADD, 14 * (f - 30));
        }
        if (f >= 42) {
            // The second, wider pair starts at 42 and turns the other way, 0.14 a frame counted
            // from 40: at frame 42 its angle is −0.28 and its alpha 28.
            const float turn = f < 70 ? 0.14f * (40 - f) : 0.0f;
            for (int k = 0; k < 2; ++k) Quad(image[0], 110, 110, turn, 1.8f, 0.6f, gx, gy, BLEND_ADD, 14 * (f - 40));
        }
        // Frames 70-84: image[0] shrinks from scale 4.5 to 0.3 while turning 0.1 radian per frame.
        if (In(f, 70, 84)) Rot(p.x, 426, 4.5 - 0.3 * (f - 70), 0.1 * f, image[0], BLEND_ADD, 14 * (f - 70));
        // The impact runs 30 frames, b = 0 at 85 to 29 at 114, within the end at 120.
        if (In(f, 85, 114)) PanelImpact(this, p.x, f - 85);
        // The flash starts at 128 with the impact and falls by 12 a frame.
        if (f >= 85) WhiteFlash(this, 128 - 12 * (f - 85), 1);
        Cue(this, f, 30, {0});
        // Sound 1 leads the shrinking picture by five frames; sound 2 comes with the impact.
        Cue(this, f, 65, {1});
        Cue(this, f, 85, {2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 165: a black picture in the inverting blend at the target panel, then an impact.
class CSpell165 : public CSpell {
public:
    explicit CSpell165(CBattle* b) {
        Setup(b, "影縛り",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 60,
               .defenceCoef = 50, .power = 100, .multiplier = 150, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 400}});
        LoadPicture("img/Spell_Spell12_Graph2.png");
        LoadPicture("img/Spell_Spell5_Graph3.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadPicture("img/Spell_Spell11_Graph5.png");
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile(SOUND_LASER_000);
        LoadSoundFile("wav/warp01.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point p = TargetPanel(this);
        if (f >= 30) {
            // The tint is black only for image[0] and set back to white before image[3] is drawn.
            SetDrawTint(0, 0, 0);
            Rot(p.x, 426, 1.6 + 0.02 * (f - 30), 0, image[0], BLEND_INVERT, 10 * (f - 30));
            SetDrawTint(255, 255, 255);
            Rot(p.x, 426, 1.6 + 0.01 * (f - 30), 0, image[3], BLEND_INVERT, 10 * (f - 30));
        }
        // The impact starts at 60 and runs b = 0-29 through frame 89, inside the end at 100.
        if (In(f, 60, 89)) PanelImpact(this, p.x, f - 60);
        if (f >= 60) WhiteFlash(this, 120 - 8 * (f - 60), 1);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1, 2});
        return Done(f, 100);
    }
};

// ---------------------------------------------------------------------------
// 166: bursts on each filled front panel in turn; every front member's SP is emptied.
class CSpell166 : public CSpell {
public:
    explicit CSpell166(CBattle* b) {
        // No gauge or status stage is set; the SP loss is applied in Animate by DrainFrontSp.
        Setup(b, "魂砕き",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 30, .spiritCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .element = ELEMENT_NONE});
        LoadPicture("img/Spell_Spell81_Graph3.png");
        LoadPicture("img/Spell_Spell143_Graph0.png");
        LoadSoundFile(SOUND_DEATH_000);
        LoadSoundFile(SOUND_DEATH_001);
        LoadSoundFile(SOUND_POWER_001);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        Pool particles(this, 0, 300, 7);  // (age, x, y, vx, vy, growth, fade)
        // Front slot k bursts at frame 30 + 20k, only when filled; its 60 particles take records
        // 60k to 60k + 59, from the panel centre x at y 406.
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (f != 30 + 20 * k || !FrontFilled(this, k)) continue;
            for (int i = 0; i < 60; ++i)
                SpawnScatter(particles.Rec(60 * k + i), PanelCentre(k).x, 406, 12, 2, 10, 10);
        }
        DrawSparks(particles, image[0], 49);
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            // d counts frames since slot k's burst; slots not yet reached or empty draw nothing.
            const int d = f - (30 + 20 * k);
            if (d < 0 || !FrontFilled(this, k)) continue;
            const int x = PanelCentre(k).x;
            // Two image[1] rings per slot turn opposite ways with the frame and lose 5 alpha per
            // frame since the burst.
            Rot(x, 406, 0.2 + 0.05 * d, 0.1 * f, image[1], BLEND_ADD, 255 - 5 * d);
            Rot(x, 406, 0.5 + 0.06 * d, -0.1 * f, image[1], BLEND_ADD, 255 - 5 * d);
            // Each active slot calls its own flash, starting at 120 and falling by 8 a frame.
            WhiteFlash(this, 120 - 8 * d, 1);
        }
        // Every slot's sounds are cued at its burst frame whether or not it is filled.
        for (int k = 0; k < FRONT_SLOTS; ++k) Cue(this, f, 30 + 20 * k, {0, 1, 2});
        if (f == 140)  // before the damage stage, hit or miss
            for (int k = 0; k < FRONT_SLOTS; ++k) DrainFrontSp(this, k, -1);
        return Done(f, 140);
    }
};

// ---------------------------------------------------------------------------
// 167: the poison rain of 162, paralysing.
class CSpell167 : public CSpell {
public:
    explicit CSpell167(CBattle* b) {
        Setup(b, "痺れ雨",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 50, .defenceCoef = 50,
               .power = 100, .multiplier = 100, .accuracy = 9999999, .hasStatusStage = 1,
               .element = ELEMENT_NATURE, .gaugeAfter = 4000, .ailment = Ailments{.paralysis = 128}});
        LoadPicture("img/Spell_Spell56_Graph0.png");
        LoadPicture("img/Spell_Spell29_Graph1.png");  // loaded, not drawn
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile(SOUND_MAGIC_03);
        LoadSoundFile("wav/noise11_b.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        PoisonRain(this, f);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 140);
    }
};

// Adds each action from 146 through 167 to r, none skipped.
void RegisterEnemyActions146to167(SpellRegistry& r) {
    REGISTER_SPELL(r, 146);
    REGISTER_SPELL(r, 147);
    REGISTER_SPELL(r, 148);
    REGISTER_SPELL(r, 149);
    REGISTER_SPELL(r, 150);
    REGISTER_SPELL(r, 151);
    REGISTER_SPELL(r, 152);
    REGISTER_SPELL(r, 153);
    REGISTER_SPELL(r, 154);
    REGISTER_SPELL(r, 155);
    REGISTER_SPELL(r, 156);
    REGISTER_SPELL(r, 157);
    REGISTER_SPELL(r, 158);
    REGISTER_SPELL(r, 159);
    REGISTER_SPELL(r, 160);
    REGISTER_SPELL(r, 161);
    REGISTER_SPELL(r, 162);
    REGISTER_SPELL(r, 163);
    REGISTER_SPELL(r, 164);
    REGISTER_SPELL(r, 165);
    REGISTER_SPELL(r, 166);
    REGISTER_SPELL(r, 167);
}
