// Kelwin's spells 6-10: three arcane bolts, the arcane flares, the arcane burst, the mana
// break that spends every SP, and the silent focus.
#include "platform/asset_names.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

// Each ten SP above or below 160 moves the multiplier one point from 100, with division truncating
// toward zero, capped at 200 and with no floor. SP 160 or 155 gives 100, 1160 gives 200, 3000 is
// held at 200 by the cap, and 0 gives 84.
int ManaBreakMultiplier(int sp) {
    const int m = 100 + (sp - 160) / 10;
    return m > 200 ? 200 : m;
}

namespace {

// ---------------------------------------------------------------------------
// 6: three pictures fly in at the target; each arrival bursts into sparks under a flash.
class CSpell6 : public CSpell {
public:
    // image[0] is each flying picture, image[1] the sparks, and images 2 and 3 the bursts; Animate
    // cues sounds 0 to 2.
    explicit CSpell6(CBattle* b) {
        Setup(b, "アルカナボルト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 16, .magicCoef = 180,
               .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 94, .element = ELEMENT_ARCANE,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell6_Graph0.png");
        LoadPicture("img/Spell_Spell6_Graph1.png");
        LoadPicture("img/Spell_Spell6_Graph2.png");
        LoadPicture("img/Spell_Spell6_Graph3.png");
        LoadSoundFile("wav/don20.wav");
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile("wav/don14.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(130));
        const Point t = TargetEnemy(this);
        // Picture A, its sparks.
        if (In(f, 30, 49))
            Rot(t.x + 4 * f - 220, t.y + 2 * f - 130, 2 - (f - 30) / 12.0, 0, image[0], BLEND_NONE, 0);
        // Picture A's formula reaches (t.x - 20, t.y - 30) at f = 50, where its 30 sparks spawn
        // into slots 0 to 29. B's and C's paths likewise meet their burst points on frames 65 and
        // 80, and each picture shrinks from scale 2 to about 0.42 on the way.
        if (f == 50) SpawnGroup(0, t.x - 20, t.y - 30);
        // From the frame after spawning, each group is drawn and advanced on every later call.
        if (f >= 51) DrawGroup(0, f);
        // Picture B.
        if (In(f, 45, 64))
            Rot(t.x - 6 * f + 410, t.y + 3 * f - 195, 2 - (f - 45) / 12.0, 0, image[0], BLEND_NONE, 0);
        if (f == 65) SpawnGroup(30, t.x + 20, t.y);
        if (f >= 66) DrawGroup(30, f);
        // Picture C.
        if (In(f, 60, 79))
            Rot(t.x + 2 * f - 170, t.y - 6 * f + 510, 2 - (f - 60) / 12.0, 0, image[0], BLEND_NONE, 0);
        if (f == 80) SpawnGroup(60, t.x - 10, t.y + 30);
        if (f >= 81) DrawGroup(60, f);
        // Bursts.
        static const struct { int s, dx, dy; } kBursts[3] = {{50, -20, -30}, {65, 20, 0}, {80, -10, 30}};
        // g counts frames since each burst's start, so the two image[2] copies fade to 0 after
        // about 12 frames and the image[3] copy after 25.
        for (const auto& k : kBursts) {
            if (f < k.s) continue;
            const int g = f - k.s;
            const int x = t.x + k.dx, y = t.y + k.dy;
            Rot(x, y, 0.04 * g + 0.6, 0.1 * g, image[2], BLEND_ADD, 400 - 32 * g);
            Rot(x, y, 0.05 * g + 0.4, -0.1 * g, image[2], BLEND_ADD, 400 - 32 * g);
            Rot(x, y, 0.35 * g + 0.5, -0.1 * g, image[3], BLEND_ADD, 400 - 16 * g);
        }
        // 200 - 15 * ((f - 50) % 15) restarts at 200 on frames 50, 65 and 80, one per burst, and
        // drops 15 a frame.
        if (In(f, 50, 94)) WhiteFlash(this, 200 - 15 * ((f - 50) % 15), 0);
        // Sounds 0 and 1 mark each picture's start, and sound 2 marks each burst.
        for (int s : {30, 45, 60}) Cue(this, f, s, {0, 1});
        for (int s : {50, 65, 80}) Cue(this, f, s, {2});
        return Done(f, 130);
    }

private:
    // Sparks: 8 ints a slot (x, vx, y, vy in tenths of a pixel; size, growth, spin, life).
    void SpawnGroup(int first, int px, int py) {
        // Three groups of 30 slots with 8 ints each use work[0] to work[719] directly. Positions
        // are kept in tenths of a pixel so that fractional speeds add up across frames.
        for (int i = first; i < first + 30; ++i) {
            int* s = work + 8 * i;
            s[0] = 10 * px;
            s[1] = NegateOnCoin(RandomUpTo(40) + 16);
            s[2] = 10 * py;
            const int speed = RandomUpTo(40) + 16;
            s[3] = NegateOnCoin(speed * (RandomUpTo(1) - 1));
            s[4] = RandomUpTo(10) + 10;
            s[5] = RandomUpTo(4) + 1;
            s[6] = RandomUpTo(1) == 1 ? -1 : 1;
            s[7] = RandomUpTo(32) + 20;
        }
    }
    // Positions are divided back to pixels and size by 100 for the scale. All groups share the
    // rotation phase (f - 80), and the add value 6 * life falls by 6 a frame.
    void DrawGroup(int first, int f) {
        for (int i = first; i < first + 30; ++i) {
            int* s = work + 8 * i;
            Rot(s[0] / 10, s[2] / 10, s[4] / 100.0, s[6] * 3.14 / 36 * (f - 80), image[1], BLEND_ADD,
                6 * s[7]);
            s[0] += s[1];
            s[2] += s[3];
            s[4] += s[5];
            s[7] -= 1;
        }
        // The blend is reset once after the whole group, not after each spark.
        Blend(BLEND_NONE, 0);
    }
};

// ---------------------------------------------------------------------------
// 7: eight flares on the left of the field, each sending a band across to the right.
class CSpell7 : public CSpell {
public:
    // warp01_a is loaded twice, as sounds 0 and 2.
    explicit CSpell7(CBattle* b) {
        Setup(b, "アルカナフレア",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 32,
               .magicCoef = 200, .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 84,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell7_Graph3.png");
        LoadPicture("img/Spell_Spell7_Graph0.png");
        LoadPicture("img/Spell_Spell7_Graph4.png");
        LoadPicture("img/Spell_Spell7_Graph1.png");
        LoadPicture("img/Spell_Spell7_Graph2.png");
        LoadSoundFile("wav/warp01_a.wav");
        LoadSoundFile("wav/gun11_r.wav");
        LoadSoundFile("wav/warp01_a.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(200));
        Pool flares(this, 0, 20, 3);  // age, x, y
        // Eight flares spawn on frames 30, 40, ..., 100 into records 0 to 7 of 20.
        if (In(f, 30, 100) && (f - 30) % 10 == 0) {
            if (int* r = flares.SpawnAt((f - 30) / 10)) {
                r[1] = RandomUpTo(140) + 20;
                r[2] = RandomUpTo(300) + 40;
            }
        }
        // Each live flare runs its own age-based sequence in Flare, so flares spawned ten frames
        // apart play the same steps ten frames apart.
        for (int i = 0; i < flares.count; ++i) {
            int* r = flares.Rec(i);
            const int a = r[0];
            if (a <= 0) continue;
            Flare(a, r[1], r[2]);
            ++r[0];
        }
        // Ten cues, on frames 60 to 150 every ten frames, each play all three sounds.
        if (In(f, 60, 150) && (f - 60) % 10 == 0) Cue(this, f, f, {0, 1, 2});
        return Done(f, 200);
    }

private:
    // The phases follow the flare's age: a turning image[0] quad for ages 1 to 30; an image[1]
    // quad from 30, shrinking to age 59 and then regrowing; burst pictures for ages 30 to 60; the
    // band for ages 60 to 100.
    void Flare(int a, int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (In(a, 1, 30)) {
            // k falls from 0.97 at age 1 to 0.1 at age 30, with the second value kept about three
            // times the first through k / 0.33, while the add value 12a rises to 360.
            const double k = 1 - 0.03 * a;
            Quad(image[0], 165, 165, static_cast<float>(0.2 * a), static_cast<float>(k),
                 static_cast<float>(k / 0.33), fx, fy, BLEND_ADD, 12 * a);
        }
        if (a >= 30 && a <= 59) {
            const double k = 1 - 0.02 * (a - 30);
            Quad(image[1], 53, 53, static_cast<float>(0.2 * a), static_cast<float>(k / 3),
                 static_cast<float>(k), fx, fy, BLEND_ADD, 255);
        } else if (a >= 60) {
            // At age 60, k restarts at 0.4, close to the 0.42 where the shrinking phase ended, and
            // grows by 0.04 a frame while 555 - 5a fades from 255.
            const double k = 0.04 * (a - 60) + 0.4;
            Quad(image[1], 53, 53, static_cast<float>(0.36 * a), static_cast<float>(k / 3),
                 static_cast<float>(k), fx, fy, BLEND_ADD, 555 - 5 * a);
        }
        // Ages 30 to 40 grow images 2 and 3 from 0.5 to 3.5 as 1005 - 25a fades them from 255 to
        // 5.
        if (In(a, 30, 40)) {
            Rot(x, y, 0.3 * (a - 30) + 0.5, 0, image[2], BLEND_ADD, 1005 - 25 * a);
            Rot(x, y, 0.3 * (a - 30) + 0.5, 0, image[3], BLEND_ADD, 1005 - 25 * a);
        }
        // Three flashes step right at x + 60, x + 120 and x + 180, starting at ages 40, 44 and 48.
        // Each lasts nine ages, shrinking from scale 2 to 0.4, with its add value starting at 255
        // and falling 32 a frame.
        if (In(a, 30, 60)) {
            if (In(a, 40, 48)) Rot(x + 60, y, 2 - 0.2 * (a - 40), 0, image[3], BLEND_ADD, 1535 - 32 * a);
            if (In(a, 44, 52)) Rot(x + 120, y, 2 - 0.2 * (a - 44), 0, image[3], BLEND_ADD, 1663 - 32 * a);
            if (In(a, 48, 56)) Rot(x + 180, y, 2 - 0.2 * (a - 48), 0, image[3], BLEND_ADD, 1791 - 32 * a);
        }
        if (In(a, 60, 100)) {
            const int h = a - 60;
            // The band runs right from the flare, 100 pixels per age, and narrows from 56 pixels
            // high at age 60 to 30 at age 100 while 1500 - 15a fades it from 600 to 0.
            Stretch(x, y + h / 3 - 28, x + 100 * h, y - h / 3 + 28, image[4], BLEND_ADD, 1500 - 15 * a);
            Rot(x - a + 120, y, 0.3 * (a - 60), 0, image[3], BLEND_ADD, 2420 - 32 * a);
            if (a >= 62) Rot(x - 2 * a + 244, y, 0.45 * (a - 62), 0, image[3], BLEND_ADD, 2484 - 32 * a);
            if (a >= 64) Rot(x - 3 * a + 372, y, 0.6 * (a - 64), 0, image[3], BLEND_ADD, 2548 - 32 * a);
        }
        // 920 - 24a gives 200 at age 30 down to 8 at age 38.
        if (In(a, 30, 38)) WhiteFlash(this, 920 - 24 * a, 0);
    }
};

// ---------------------------------------------------------------------------
// 8: a line opens across the field under shrinking rings, then a band widens over the
// screen and coloured particles fly out of the middle.
class CSpell8 : public CSpell {
public:
    explicit CSpell8(CBattle* b) {
        Setup(b, "アルカナバースト",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 56, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 150, .accuracy = 180, .element = ELEMENT_ARCANE,
               .gaugeAfter = 2500});
        LoadPicture("img/Spell_Spell8_Graph0.png");
        LoadPicture("img/Spell_Spell8_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_LASER_002);
        LoadSoundFile("wav/shoot03.wav");
        LoadSoundFile("wav/power37.wav");
    }
    int Animate(int f) override {
        Dim(this, f, Dim128FromZero());
        Blend(BLEND_ADD, 255);
        // The half-width b = 10f - 290 goes from 10 on frame 30 to 330 on frame 62, past the 320
        // on each side of the centre, for an 8-pixel-high line.
        if (In(f, 30, 62)) {
            const int b = 10 * f - 290;
            Stretch(320 - b, 186, 320 + b, 194, image[0], BLEND_ADD, 255);
        }
        // Ring k starts one frame after ring k - 1 and shrinks from 1.26 to 0 over 28 frames; each
        // ring is 50 fainter than the one before, from 255 down to 55.
        static const int kRingAdd[5] = {255, 205, 155, 105, 55};
        for (int k = 0; k < 5; ++k) {
            // The blend is set before each ring whether or not that ring is drawn.
            Blend(BLEND_ADD, kRingAdd[k]);
            if (In(f, 30 + k, 58 + k))
                Rot(320, 190, 0.045 * (58 + k - f), 0.24 * f, image[2], BLEND_ADD, kRingAdd[k]);
        }
        // From frame 63 three growing rings start, at frames 63, 73 and 83.
        if (f >= 63) {
            Rot(320, 190, 0.04 * (f - 62), 0.24 * f, image[2], BLEND_ADD, 255);
            if (f >= 73) Rot(320, 190, 0.052 * (f - 72), 0.24 * f, image[2], BLEND_ADD, 255);
            if (f >= 83) Rot(320, 190, 0.066 * (f - 82), 0.24 * f, image[2], BLEND_ADD, 255);
            Pool parts(this, 0, 200, 5);  // age, colour, vx, vy (tenths), size
            // One Spawn call per frame adds a particle with a random colour index, a velocity with
            // random signs in tenths of a pixel, and a size.
            if (int* p = parts.Spawn()) {
                p[1] = RandomUpTo(5);
                p[2] = NegateOnCoin(RandomUpTo(80) + 40);
                p[3] = NegateOnCoin(RandomUpTo(80) + 40);
                p[4] = RandomUpTo(16) + 4;
            }
            // The band's half-height b = 7f - 434 is 7 on frame 63, and the band covers 0 to 480
            // once b reaches 290 on frame 104.
            const int b = 7 * f - 434;
            Stretch(0, 182 - b, 640, 198 + b, image[0], BLEND_ADD, 255);
            static const int kTint[6][3] = {{255, 100, 100}, {0, 255, 0},     {0, 0, 255},
                                            {255, 255, 0},   {255, 128, 255}, {0, 255, 255}};
            Blend(BLEND_ADD, 255);
            for (int i = 0; i < parts.count; ++i) {
                int* p = parts.Rec(i);
                const int a = p[0];
                if (a <= 0) continue;
                // The colour index is checked against kTint's six rows, and anything outside 0 to
                // 5 uses row 0.
                const int c = In(p[1], 0, 5) ? p[1] : 0;
                // The tint goes back to white after each particle, so later draws are untinted.
                SetDrawTint(kTint[c][0], kTint[c][1], kTint[c][2]);
                // x divides vx by 10 before multiplying by age, while y multiplies first, so the
                // truncation differs: vx = vy = 45 at age 3 gives 12 across and 13 down.
                Rot((p[2] / 10) * a + 320, (p[3] * a) / 10 + 190, p[4] * a / 100.0 + 0.5, 0.08 * a,
                    image[1], BLEND_ADD, 255);
                ++p[0];
                SetDrawTint(255, 255, 255);
            }
            Blend(BLEND_ADD, 255);
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1});
        // Sounds 2 and 3 play together every five frames from 65 to 150, 18 times.
        if (In(f, 65, 150) && (f - 65) % 5 == 0) Cue(this, f, f, {2, 3});
        return Done(f, 180);
    }
};

// ---------------------------------------------------------------------------
// 9: every SP the caster has goes into one blow; the more SP, the larger the multiplier.
class CSpell9 : public CSpell {
public:
    // SP is read when the spell is built: the cost is all the SP the caster has, and
    // ManaBreakMultiplier turns the same number into the multiplier. With no caster both use 0,
    // giving cost 0 and multiplier 84. No gaugeAfter is given here.
    explicit CSpell9(CBattle* b) {
        const CChara* c = Caster(b);
        const int sp = c ? c->sp : 0;
        Setup(b, "マナブレイク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = sp, .magicCoef = 880,
               .spiritCoef = 50, .power = 100, .multiplier = ManaBreakMultiplier(sp), .accuracy = 125,
               .element = ELEMENT_ARCANE});
        // Index 3 reuses spell 19's centre picture, which Animate draws on frames 20 to 40.
        static const char* const kFiles[9] = {
            "img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png", "img/Spell_Spell9_Graph2.png",
            "img/Spell_Spell19_Graph13.png", "img/Spell_Spell9_Graph4.png", "img/Spell_Spell9_Graph5.png",
            "img/Spell_Spell9_Graph6.png", "img/Spell_Spell9_Graph7.png", "img/Spell_Spell9_Graph8.png"};
        for (const char* path : kFiles) LoadPicture(path);
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile("wav/風04.wav");
        LoadSoundFile(SOUND_SPELL_9);
        LoadSoundFile("wav/gun11.wav");
        LoadSoundFile(SOUND_MAGIC_27);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(220));  // ends during the hold
        const Point t = TargetEnemy(this);
        // d is a rotation of 0.2 per frame shared by several layers, so they turn together.
        const double d = 0.2 * f;
        // image[3] shrinks from scale 8 to 0.2 over frames 20 to 40, while 15f - 300 brings it in
        // from 0 to 300.
        if (In(f, 20, 40)) Rot(t.x, t.y, 8 - 0.39 * (f - 20), d, image[3], BLEND_ADD, 15 * f - 300);
        Pool sparks(this, 0, 200, 3);  // age, speed, angle in degrees
        // One spark spawns every third frame from 30 into record (f - 30) / 3, which reaches
        // record 43 of 200 by frame 160.
        if (f >= 30 && f % 3 == 0) {
            if (int* s = sparks.SpawnAt((f - 30) / 3)) {
                s[1] = RandomUpTo(6) + 3;
                s[2] = RandomUpTo(359);
            }
        }
        for (int i = 0; i < sparks.count; ++i) {
            int* s = sparks.Rec(i);
            const int a = s[0];
            // Each spark grows for 32 ages with scale 0.1 * speed * age and add value 24a; its
            // degrees are converted with 3.14 / 180.
            if (!In(a, 1, 32)) continue;
            Rot(t.x, t.y, 0.1 * s[1] * a, s[2] * 3.14 / 180, image[2], BLEND_ADD, 24 * a);
            ++s[0];
        }
        // Three rings start at 255, 180 and 128 on frame 40 and fade to 23, 6 and 12 by frame 69.
        if (In(f, 40, 69)) {
            Rot(t.x, t.y, 0.03 * (f - 40) + 0.3, 0, image[0], BLEND_ADD, 575 - 8 * f);
            Rot(t.x, t.y, 0.05 * (f - 40) + 0.45, 0, image[0], BLEND_ADD, 420 - 6 * f);
            Rot(t.x, t.y, 0.07 * (f - 40) + 0.6, 0, image[0], BLEND_ADD, 288 - 4 * f);
        }
        // The scale 8 - 0.12 * (f - 40) reaches 0 near frame 107.
        if (f >= 40) Rot(t.x, t.y, 8 - 0.12 * (f - 40), d, image[0], BLEND_ADD, 128);
        // These three rings start five frames apart, grow from 0.1 by 0.4 a frame, and fade in
        // from 0 by 10 a frame.
        if (In(f, 70, 139)) Rot(t.x, t.y, 0.4 * (f - 70) + 0.1, 0, image[0], BLEND_ADD, 10 * f - 700);
        if (In(f, 75, 144)) Rot(t.x, t.y, 0.4 * (f - 75) + 0.1, 0, image[0], BLEND_ADD, 10 * f - 750);
        if (In(f, 80, 149)) Rot(t.x, t.y, 0.4 * (f - 80) + 0.1, 0, image[0], BLEND_ADD, 10 * f - 800);
        if (In(f, 70, 139)) {
            Rot(t.x, t.y, 0.18 * (f - 70) + 0.2, d, image[1], BLEND_ADD, 675 - 6 * f);
            Rot(t.x, t.y, 0.12 * (f - 70) + 0.2, -0.1 * f, image[1], BLEND_ADD, 465 - 3 * f);
        }
        // The ring pool starts at 1000, past the 600 ints of the 200 three-int spark records. One
        // ring every other frame from 70 reaches record 45 of 80 by frame 160.
        Pool rings(this, 1000, 80, 4);  // age, angle in degrees, spin, kind 0-2
        if (f >= 70 && f % 2 == 0) {
            if (int* r = rings.SpawnAt((f - 70) / 2)) {
                r[1] = RandomUpTo(359);
                r[2] = NegateOnCoin(RandomUpTo(4) + 1);
                r[3] = RandomUpTo(2);
            }
        }
        for (int i = 0; i < rings.count; ++i) {
            int* r = rings.Rec(i);
            const int a = r[0];
            if (a <= 0) continue;
            // kind is checked so that it picks image 4, 5 or 6; anything else falls back to image
            // 4.
            const int kind = In(r[3], 0, 2) ? r[3] : 0;
            Rot(t.x, t.y, 1, r[1] * 3.14 / 180, image[4 + kind], BLEND_ADD, 6 * a);
            ++r[0];
            // The angle turns by the spin set at spawn, in degrees a frame, while the add value 6a
            // climbs.
            r[1] += r[2];
        }
        if (f >= 118) {
            const int g = f - 118;
            // 12f - 1336 raises the rays from 80 on frame 118 to 584 on frame 160. Each row of
            // kRays gives one ray's growth per frame and its spin rate.
            const int add = 12 * f - 1336;
            static const double kRays[7][2] = {{0.36, 0.12}, {0.24, 0.06}, {0.36, -0.2}, {0.4, -0.06},
                                               {0.48, 0.08}, {0.12, -0.1}, {0.08, 0.04}};
            for (const auto& k : kRays) Rot(t.x, t.y, k[0] * g + 0.5, k[1] * f, image[8], BLEND_ADD, add);
            Blend(BLEND_ADD, 255);
            if (f >= 134) Rot(t.x, t.y, 0.36 * (f - 134) + 0.3, 0, image[7], BLEND_ADD, 255);
        }
        // 895 - 16f gives 255 on frame 40 down to 31 on frame 54.
        if (In(f, 40, 54)) WhiteFlash(this, 895 - 16 * f, 0);
        Cue(this, f, 20, {0});
        Cue(this, f, 30, {1});
        Cue(this, f, 40, {2});
        // Sound 3 plays every 15 frames from 75 to 150.
        for (int s : {75, 90, 105, 120, 135, 150}) Cue(this, f, s, {3});
        Cue(this, f, 70, {4, 5});
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 10: the focus; two cues and no picture.
class CSpell10 : public CSpell {
public:
    explicit CSpell10(CBattle* b) {
        Setup(b, "集中",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 72, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 7000, .buff = Buffs{.magic = 40}});
        LoadSoundFile(SOUND_MAGIC_14);
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_METALHIT_000);
    }
    // There is no Dim and no picture: sounds 0 and 1 play on frame 30, sound 2 on frame 60, and
    // Done is also given 60.
    int Animate(int f) override {
        Cue(this, f, 30, {0, 1});
        Cue(this, f, 60, {2});
        return Done(f, 60);
    }
};

}  // namespace

void RegisterKelwinSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 6);
    REGISTER_SPELL(r, 7);
    REGISTER_SPELL(r, 8);
    REGISTER_SPELL(r, 9);
    REGISTER_SPELL(r, 10);
}

}  // namespace party_spells
