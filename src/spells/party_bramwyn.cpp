// Bramwyn's spells 21-25: the flame nova, the frost spire, the gale chain, the green
// spiral and the mana pillar.
#include "platform/asset_names.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// A square quad of half side h (the shape every whirl of this family uses).
void Square(int picture, float h, double angle, double sx, double sy, double x, double y, int mode,
            int param) {
    // Each double is narrowed to float for Quad, and h is passed as both half extents; every
    // caller in this file passes sy as a third of sx (0.02 t and 0.0066 t, /10 and /30, 0.6 and
    // 0.2), which is what flattens the whirls.
    Quad(picture, h, h, static_cast<float>(angle), static_cast<float>(sx), static_cast<float>(sy),
         static_cast<float>(x), static_cast<float>(y), mode, param);
}

// ---------------------------------------------------------------------------
// 21: sparks and spinning pictures at the centre under a red glow, then a widening band.
class CSpell21 : public CSpell {
public:
    explicit CSpell21(CBattle* b) {
        Setup(b, "フレイムノヴァ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 52, .magicCoef = 225,
               .spiritCoef = 50, .power = 100, .multiplier = 225, .accuracy = 9999, .element = ELEMENT_HEAT,
               .gaugeAfter = 1500});
        // Four of the eleven pictures come from other spells' sets (33, 5 and 9); the three Spell9
        // files sit at positions 8 to 10, the indices the spinners draw as image[8 + kind].
        static const char* const kFiles[11] = {
            "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell33_Graph0.png",
            "img/Spell_Spell5_Graph1.png",  "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph5.png",
            "img/Spell_Spell21_Graph6.png", "img/Spell_Spell21_Graph7.png", "img/Spell_Spell9_Graph4.png",
            "img/Spell_Spell9_Graph5.png",  "img/Spell_Spell9_Graph6.png"};
        for (const char* path : kFiles) LoadPicture(path);
        // Seven sounds are loaded here, and the Cue calls in Animate use indices 0 to 6.
        LoadSoundFile(SOUND_MAGIC_08);
        LoadSoundFile("wav/power04.wav");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_FIRE_05);
        LoadSoundFile(SOUND_FIRE_06);
        LoadSoundFile(SOUND_GUN_002);
        LoadSoundFile("wav/bom14.wav");
    }
    int Animate(int f) override {
        // The field: dimmed, then washed red and at last white.
        if (f >= 30) {
            // The black layer rises 13 per frame from 13 at f 30 to 104 at f 37, holds 128 through
            // f 84, then falls 12 per frame: 68 at f 85, 8 at f 90, and negative after that.
            const int dim = f <= 37 ? 13 * f - 377 : (f <= 84 ? 128 : 1088 - 12 * f);
            BlackLayer(this, BLEND_ALPHA, dim, 1);
            // The red wash starts at 40 at f 85 and grows 8 per frame without a cap; the white
            // layer below starts at 0 at f 160 and reaches 247 at f 179.
            if (f >= 85) TintedWash(this, BLEND_ADD, 8 * f - 640, 255, 0, 0, 1);
            if (f >= 160) WhiteLayer(this, BLEND_ADD, 13 * f - 2080, 1);
            Blend(BLEND_NONE, 0);
        }
        if (In(f, 30, 80)) {
            // The angle is (84 - f)^1.8 degrees, so it shrinks toward f 84 and the picture turns
            // more slowly each frame as the curve flattens.
            Rot(320, 240, 0.8, Power(84 - f, 1.8) * DEG, image[2], BLEND_ADD, 50);
            // The red tint covers only the three copies of image[3], and it is reset to white
            // straight after them. Their scale falls from 2.7 at f 30 to 0.2 at f 80, while the
            // strength rises 10 per frame from 0.
            SetDrawTint(255, 30, 0);
            const double a = 12 * f * DEG;
            Rot(320, 240, 0.05 * (84 - f), a, image[3], BLEND_ADD, 10 * (f - 30));
            Rot(320, 240, 0.055 * (84 - f), a, image[3], BLEND_ADD, 10 * (f - 30));
            Rot(320, 240, 0.06 * (84 - f), a, image[3], BLEND_ADD, 10 * (f - 30));
            SetDrawTint(255, 255, 255);
        }
        // The band widens 12 px per side each frame, from the centre out to x 8 to 632 at f 114.
        // From f 115 it spans the full width and instead grows 5 px up and down per frame.
        if (In(f, 88, 114)) Stretch(320 - 12 * (f - 88), 236, 320 + 12 * (f - 88), 244, image[4], BLEND_ADD, 255);
        if (f >= 115) Stretch(0, 236 - 5 * (f - 114), 640, 244 + 5 * (f - 114), image[4], BLEND_ADD, 255);
        Sparks(f);
        if (f >= 85) {
            // The scale of the centre pictures grows from 0 at f 85 by 0.075 per frame. The two
            // image[6] copies turn the same amount in opposite directions.
            const double s = 0.075 * (f - 85);
            Rot(320, 240, s, 0, image[5], BLEND_ADD, 255);
            Rot(320, 240, s, 0.13955555555555557 * f, image[6], BLEND_ADD, 255);
            Rot(320, 240, s, -0.13955555555555557 * f, image[6], BLEND_ADD, 255);
            // The strength of the image[7] layers is 12 at f 85 and rises to 120 at f 94, then
            // stays at 128.
            const int add = f <= 94 ? 12 * f - 1008 : 128;
            Rot(320, 240, 0.2 + 0.045 * (f - 85), 0.18 * f, image[7], BLEND_ADD, add);
            Rot(320, 240, 0.3 + 0.05 * (f - 85), -0.28 * f, image[7], BLEND_ADD, add);
            Rot(320, 240, 0.8 + 0.06 * (f - 85), 0.28 * f, image[7], BLEND_ADD, add);
        }
        Pool spinners(this, 2000, 60, 4);  // age, angle in degrees, spin, kind
        if (f >= 86 && f % 2 == 0) {
            // Index (f - 80) / 2 gives record 3 at f 86 and one more record every second frame, up
            // to 49 at f 178; the if skips the setup whenever SpawnAt returns null.
            if (int* r = spinners.SpawnAt((f - 80) / 2)) {
                r[1] = RandomUpTo(359);
                r[2] = NegateOnCoin(RandomUpTo(4) + 1);
                r[3] = RandomUpTo(2);
            }
        }
        for (int i = 0; i <= 24; ++i) {
            int* r = spinners.Rec(i);
            if (r[0] < 1) continue;
            // Any kind outside 0 to 2 falls back to 0, which keeps the picture index within
            // image[8] to image[10].
            const int kind = In(r[3], 0, 2) ? r[3] : 0;
            Rot(320, 240, 1, r[1] * DEG, image[8 + kind], BLEND_ADD, 6 * r[0]);
            ++r[0];
            r[1] += r[2];
        }
        // The flash goes from 255 at f 85 down to 0 at f 100.
        if (In(f, 85, 100)) WhiteFlash(this, 1700 - 17 * f, 0);
        Cue(this, f, 30, {0, 1, 2});
        Cue(this, f, 85, {3, 4, 6});
        // Passing f as the start frame makes sound 5 fire on the current frame. The condition
        // holds at f 86, 90, …, 114, which is eight plays.
        if (In(f, 86, 114) && (f - 30) % 4 == 0) Cue(this, f, f, {5});
        return Done(f, 180);
    }

private:
    // Sparks: age, x, y, size at work[1000].
    void Sparks(int f) {
        // The fill lambda scatters a spark around the centre x cx near y 240 and gives it a random
        // size. It returns early when SpawnAt hands it null.
        Pool sparks(this, 1000, 200, 4);
        auto fill = [](int* r, int cx) {
            if (!r) return;
            const int x1 = RandomUpTo(30);
            r[1] = cx + x1 - RandomUpTo(60);
            const int y1 = RandomUpTo(60);
            r[2] = 240 - y1 + RandomUpTo(30);
            r[3] = RandomUpTo(6) + 4;
        };
        // One spark every sixth frame from f 30 to 72 fills records 0 to 7.
        if (In(f, 30, 72) && (f - 30) % 6 == 0) fill(sparks.SpawnAt((f - 30) / 6), 320);
        if (In(f, 85, 115) && (f - 30) % 4 == 0) {
            // From f 86 to 114, pairs of sparks go to records 2c and 2c + 1 (28 to 43), moving 28
            // px outward per step. For example, f 90 gives c 15 and k 1, so records 30 and 31
            // centre on x 448 and 192.
            const int c = (f - 30) / 4, k = (f - 85) / 4;
            fill(sparks.SpawnAt(2 * c), 420 + 28 * k);
            fill(sparks.SpawnAt(2 * c + 1), 220 - 28 * k);
        }
        // All spawning needs f of 30 or more, so this return only skips drawing on the early
        // frames.
        if (f < 30) return;
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            const int a = r[0];
            // The continue also skips the age increment, so a spark past 40 keeps age 41 and is
            // never drawn again.
            if (!In(a, 1, 40)) continue;
            // r[3] / 10 is integer division, so it adds 1 to the scale only when the size reaches
            // 10. Strength rises 30 per frame up to 600 at age 20, then 555 - 15a gives 240 at age
            // 21 and 0 at age 37.
            Rot(r[1], r[2], 0.1 * a + r[3] / 10, 0, image[0], BLEND_ADD, a <= 20 ? 30 * a : 555 - 15 * a);
            Rot(r[1], r[2], 0.1 * a + 0.3, 0, image[1], BLEND_ADD, 128 - 10 * a);
            ++r[0];
        }
    }
};

// ---------------------------------------------------------------------------
// 22: three flattened whirls, then rising columns and thrown drops at three points.
class CSpell22 : public CSpell {
public:
    explicit CSpell22(CBattle* b) {
        Setup(b, "フロストスパイア",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 30, .magicCoef = 250,
               .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 140, .element = ELEMENT_COLD,
               .gaugeAfter = 2500});
        LoadPicture("img/Spell_Spell22_Graph0.png");
        LoadPicture("img/Spell_Spell22_Graph1.png");
        LoadPicture("img/Spell_Spell22_Graph2.png");
        LoadPicture("img/Spell_Spell10_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_23);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile(SOUND_WATER_01);
        LoadSoundFile("wav/water02.wav");
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        // Each burst at one of the three points grows 0.4 per frame in scale and fades 15 per
        // frame, from 255 at its start frame to 30 fifteen frames later.
        if (In(f, 50, 65)) Rot(170, 288, 0.4 * (f - 50), 0, image[1], BLEND_ADD, 1005 - 15 * f);
        if (In(f, 70, 85)) Rot(320, 240, 0.4 * (f - 70), 0, image[1], BLEND_ADD, 1305 - 15 * f);
        if (In(f, 90, 105)) Rot(530, 270, 0.4 * (f - 90), 0, image[1], BLEND_ADD, 1605 - 15 * f);
        // s is the frame at which the columns and drops start at that point. The whirl at the same
        // point begins 20 frames earlier, so the three whirls begin at 30, 50 and 70.
        static const struct { int x, y, s; } kPoints[3] = {{170, 280, 50}, {320, 240, 70}, {530, 270, 90}};
        for (int j = 0; j < 3; ++j) {
            const int from = kPoints[j].s - 20;
            if (f < from) continue;
            // t counts from 1 on the whirl's first frame, so its angle and both scales grow
            // linearly from there.
            const int t = f - from + 1;
            Square(image[0], 143, 0.22 * t, 0.02 * t, 0.0066 * t, kPoints[j].x, kPoints[j].y, BLEND_ADD, 255);
        }
        static const struct { int dx1, dx2, dy; } kColumns[3] = {{-90, 90, 0}, {-150, 30, 32}, {-42, 138, 22}};
        for (const auto& p : kPoints) {
            for (int k = 0; k < 3; ++k) {
                const int start = p.s + 5 * k;
                if (f < start) continue;
                const int bottom = p.y + kColumns[k].dy;
                // Each column's top climbs 60 px per frame above its bottom edge. The three
                // columns per point start 5 frames apart, with their offsets taken from
                // kColumns[k].
                Stretch(p.x + kColumns[k].dx1, bottom - 60 * (f - start + 1), p.x + kColumns[k].dx2, bottom,
                        image[2], BLEND_ADD, 255);
            }
        }
        Pool drops(this, 0, 360, 5);  // age, x, y, vx, vy
        for (int j = 0; j < 3; ++j) {
            if (f != kPoints[j].s) continue;
            // On frame s, point j overwrites its own block of 120 records (120j to 120j + 119) in
            // the 360-record pool. A drop given age 0 fails the age check below and never starts
            // aging, so it stays hidden.
            for (int i = 120 * j; i < 120 * (j + 1); ++i) {
                int* r = drops.Rec(i);
                r[0] = RandomUpTo(20);
                const int x1 = RandomUpTo(30);
                r[1] = kPoints[j].x + x1 - RandomUpTo(60);
                const int y1 = RandomUpTo(10);
                r[2] = kPoints[j].y + y1 - RandomUpTo(10);
                r[3] = NegateOnCoin(RandomUpTo(12) + 1);
                r[4] = RandomUpTo(20);
            }
        }
        if (f >= 50) {
            for (int i = 0; i < drops.count; ++i) {
                int* r = drops.Rec(i);
                if (r[0] < 1) continue;
                Rot(r[1], r[2], 1, 0, image[3], BLEND_ADD, 255 - 4 * r[0]);
                ++r[0];
                r[1] += r[3];
                // Because r[4] drops by 1 each frame, each drop first moves toward smaller y and
                // then turns back. Its strength 255 - 4 × age fades it as it goes.
                r[2] -= r[4];
                r[4] -= 1;
            }
        }
        // Each flash starts at 200 on its point's frame (50, 70 or 90) and loses 10 per frame
        // until it reaches 10.
        if (In(f, 50, 69)) WhiteFlash(this, 700 - 10 * f, 0);
        if (In(f, 70, 89)) WhiteFlash(this, 900 - 10 * f, 0);
        if (In(f, 90, 109)) WhiteFlash(this, 1100 - 10 * f, 0);
        Cue(this, f, 50, {0, 1, 2, 3});
        Cue(this, f, 70, {1, 2, 3});
        Cue(this, f, 90, {1, 2, 3});
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 23: streaks and thin lines sweep across while three rising chains of whirls form.
class CSpell23 : public CSpell {
public:
    explicit CSpell23(CBattle* b) {
        Setup(b, "ゲイルチェイン",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 30, .magicCoef = 100,
               .spiritCoef = 50, .power = 100, .multiplier = 450, .accuracy = 180, .element = ELEMENT_WIND,
               .gaugeAfter = 2500});
        LoadPicture("img/Spell_Spell23_Graph0.png");
        LoadPicture("img/Spell_Spell33_Graph5.png");
        LoadSoundFile("wav/風_023.wav");
        LoadSoundFile("wav/eco00.wav");
        LoadSoundFile("wav/power36.wav");
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        Pool streaks(this, 0, 200, 6);   // age, x, y, vx, length, height
        Pool lines(this, 3000, 600, 3);  // age, speed, y
        Pool whirls(this, 8000, 100, 4); // age, y, size, x
        if (f >= 30) {
            // One streak spawns per frame at record f - 30. Its drawn length is length × age, so
            // it lengthens as it moves right by r[3] each frame.
            if (int* r = streaks.SpawnAt(f - 30)) {
                r[1] = -100;
                r[2] = RandomUpTo(300) + 50;
                r[3] = RandomUpTo(8) + 8;
                r[4] = RandomUpTo(80) + 40;
                r[5] = RandomUpTo(24) + 6;
            }
            for (int i = 0; i < streaks.count; ++i) {
                int* r = streaks.Rec(i);
                if (r[0] < 1) continue;
                Stretch(r[1], r[2], r[1] + r[4] * r[0], r[2] + r[5], image[0], BLEND_NONE, 0);
                ++r[0];
                r[1] += r[3];
            }
            for (int j = 0; j < 3; ++j) {
                // Three lines spawn per frame, in records 3(f - 30) to 3(f - 30) + 2.
                if (int* r = lines.SpawnAt(3 * (f - 30) + j)) {
                    r[1] = RandomUpTo(30) + 20;
                    r[2] = RandomUpTo(300) + 50;
                }
            }
            DrawRacingStreaks(lines, image[0], BLEND_NONE, 0);
        }
        static const struct { int s, x, y; } kChains[3] = {{50, 150, 260}, {60, 400, 210}, {70, 500, 240}};
        for (int g = 0; g < 3; ++g) {
            const int j2 = f - kChains[g].s;
            // Each chain spawns a whirl on every second frame from its start, 13 in total (j 0 to
            // 12). For example, chain 1 places whirl j = 5 at f 70 into record 18, at y 110 with
            // size 6.
            if (j2 < 0 || j2 % 2 != 0 || j2 / 2 > 12) continue;
            const int j = j2 / 2;
            if (int* r = whirls.SpawnAt(13 * g + j)) {
                r[1] = kChains[g].y - 20 * j;
                r[2] = 4 + j / 2;
                r[3] = kChains[g].x;
            }
        }
        for (int i = 0; i < whirls.count; ++i) {
            int* r = whirls.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            // Strength rises 30 per frame to 360 at age 12, then 399 - 12a gives 243 at age 13 and
            // 3 at age 33.
            Square(image[1], 100, -0.5 * a, r[2] / 10.0 + a / 15.0, r[2] / 30.0 + a / 45.0, r[3], r[1],
                   BLEND_ADD, a <= 12 ? 30 * a : 399 - 12 * a);
            ++r[0];
        }
        Cue(this, f, 30, {0});
        for (int s : {50, 60, 70}) Cue(this, f, s, {1, 2});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 24: nine whirls grow one after another on the vertical centre line.
class CSpell24 : public CSpell {
public:
    explicit CSpell24(CBattle* b) {
        Setup(b, "グリーンスパイラル",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 30, .magicCoef = 180,
               .spiritCoef = 50, .power = 100, .multiplier = 180, .accuracy = 150, .element = ELEMENT_NATURE,
               .gaugeAfter = 2500});
        LoadPicture("img/Spell_Spell24_Graph0.png");
        LoadPicture("img/Spell_Spell33_Graph4.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_FIRE_01);
        LoadSoundFile(SOUND_FIRE_08);
        LoadSoundFile(SOUND_MAGIC_14);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        Pool whirls(this, 0, 20, 4);  // age, y, size, (unused)
        // k runs 0 to 8 for f 50, 55, …, 90, so each of the nine heights is used once.
        static const int kY[9] = {260, 250, 220, 200, 180, 150, 140, 132, 160};
        if (In(f, 50, 90) && (f - 50) % 5 == 0) {
            const int k = (f - 50) / 5;
            if (int* r = whirls.SpawnAt(k)) {
                r[1] = kY[k];
                r[2] = 4;
            }
        }
        // Strength rises to 600 at age 50, then 855 - 12a drops it to 243 at age 51 and 3 at age
        // 71.
        auto add = [](int a) { return a <= 50 ? 12 * a : 855 - 12 * a; };
        for (int i = 0; i < whirls.count; ++i) {
            int* r = whirls.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Square(image[1], 100, -0.3 * a, (r[2] + a) / 10.0, (r[2] + a) / 30.0, 320, r[1], BLEND_ADD, add(a));
            ++r[0];
        }
        // The first loop has already advanced each age, so this pass draws image[0] one frame
        // older and at a larger scale (/8 rather than /10).
        for (int i = 0; i < whirls.count; ++i) {
            int* r = whirls.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Square(image[0], 100, -0.3 * a, (r[2] + a) / 8.0, (r[2] + a) / 24.0, 320, r[1], BLEND_ADD, add(a));
        }
        if (In(f, 50, 90) && (f - 50) % 5 == 0) Play(this, 0);
        Cue(this, f, 50, {1, 2});
        Cue(this, f, 90, {3});
        return Done(f, 150);
    }
};

// ---------------------------------------------------------------------------
// 25: a flattened whirl under the target while pillars rise on two points circling it.
class CSpell25 : public CSpell {
public:
    explicit CSpell25(CBattle* b) {
        Setup(b, "マナピラー",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 52, .magicCoef = 250,
               .spiritCoef = 25, .power = 100, .multiplier = 200, .accuracy = 120, .element = ELEMENT_NONE,
               .gaugeAfter = 4000});
        // kLoop has 21 entries, and 11 is about half of them. The counter in work[9999] for table
        // A is not set here; any value outside 0 to 20 is reset to 0 before it is used.
        work[9998] = 11;  // the second point starts half a loop ahead
        LoadPicture("img/Spell_Spell25_Graph0.png");
        LoadPicture("img/Spell_Spell25_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadSoundFile("wav/warp02.wav");
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile(SOUND_WATER_06);
        LoadSoundFile(SOUND_WATER_07);
        LoadSoundFile("wav/warp01.wav");
        LoadSoundFile(SOUND_WATER_12);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        const Point t = TargetEnemy(this);
        if (f >= 30) Square(image[2], 200, 0.22 * (f - 29), 0.6, 0.2, t.x, t.y, BLEND_ADD, 255);
        static const int kLoop[21][2] = {
            {0, -26},  {-32, -24}, {-45, -20}, {-68, -12}, {-90, -4}, {-110, 0}, {-102, 14},
            {-90, 26}, {-68, 34},  {-44, 42},  {-20, 42},  {6, 42},   {32, 40},  {60, 36},
            {82, 26},  {98, 14},   {102, 2},   {88, -8},   {68, -16}, {44, -24}, {22, -24}};
        Pool all(this, 0, 3300, 3);  // age, x, y; table A from record 0, table B from 800
        // Every third frame from f 30 to 99 (e 0 to 23), each table adds one pillar at its own
        // loop point. Table A goes into records 0 to 23 and table B into 800 to 823.
        if (In(f, 30, 99) && (f - 30) % 3 == 0) {
            const int e = (f - 30) / 3;
            for (int table = 0; table < 2; ++table) {
                int& counter = work[table == 0 ? 9999 : 9998];
                if (counter < 0 || counter > 20) counter = 0;
                if (int* r = all.SpawnAt(800 * table + e)) {
                    r[1] = t.x + kLoop[counter][0];
                    r[2] = t.y + kLoop[counter][1];
                }
                // The counter steps through kLoop and wraps from 20 back to 0, so each point goes
                // round the loop every 21 spawns, which is 63 frames.
                counter = counter == 20 ? 0 : counter + 1;
            }
        }
        if (f >= 30) {
            for (int i = 0; i < all.count; ++i) {
                int* r = all.Rec(i);
                const int a = r[0];
                if (a < 1) continue;
                const int x = r[1], y = r[2];
                // For ages 1 to 10 the pillar grows 30 px taller and 10 px wider per frame,
                // reaching 300 px tall and 200 px wide. From age 11 its top sinks 15 px per frame
                // (285 px tall at age 11, flat at age 30) while its strength falls from 235.
                if (a <= 10)
                    Stretch(x - 5 * a - 50, y - 30 * a, x + 5 * a + 50, y, image[0], BLEND_ADD, 50 * a);
                else
                    Stretch(x - 100, y + 15 * a - 450, x + 100, y, image[0], BLEND_ADD, 455 - 20 * a);
                // The ring under each pillar shows for ages 1 to 16, fading 15 per frame to 15.
                if (a <= 16) Rot(x, y, 0.2 * a + 0.66, 0, image[1], BLEND_ADD, 255 - 15 * a);
                ++r[0];
            }
        }
        Cue(this, f, 20, {1});
        Cue(this, f, 30, {0, 2, 3, 4, 5});
        return Done(f, 100);
    }
};

}  // namespace

// Adds spells 21 to 25, the five classes defined above, to r with one macro call each.
void RegisterBramwynSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 21);
    REGISTER_SPELL(r, 22);
    REGISTER_SPELL(r, 23);
    REGISTER_SPELL(r, 24);
    REGISTER_SPELL(r, 25);
}

}  // namespace party_spells
