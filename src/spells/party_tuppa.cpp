// Tuppa's spells 26-29: the snap, the spin edge, the dodge stance and the all-out stance.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 26: eleven quick cuts crossing the target from random directions.
class CSpell26 : public CSpell {
public:
    explicit CSpell26(CBattle* b) {
        Setup(b, "スナップ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 18, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 125, .accuracy = 100, .element = ELEMENT_NONE,
               .gaugeAfter = 8500});
        LoadPicture("img/Spell_Spell26_Graph0.png");
        LoadPicture("img/Spell_Spell26_Graph1.png");
        LoadPicture("img/Spell_Spell48_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_15);  // loaded with the spell, never cued
        LoadSoundFile("wav/hit_s08_a.wav");
        LoadSoundFile("wav/hit11.wav");
        LoadSoundFile("wav/hit34.wav");
        LoadSoundFile(SOUND_SONIC_001);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        // 20 records of 4 ints. A cut is spawned every fourth frame from 30 to 70, which gives
        // eleven cuts at indices 0 to 10.
        Pool cuts(this, 0, 20, 4);  // counter, dx, dy, angle in degrees
        const bool cutFrame = In(f, 30, 70) && (f - 30) % 4 == 0;
        if (cutFrame) {
            if (int* r = cuts.SpawnAt((f - 30) / 4)) {
                // Each offset is up to 100 from the target, with its sign picked at random, so the
                // cut can land anywhere around it.
                r[1] = NegateOnCoin(RandomUpTo(100));
                r[2] = NegateOnCoin(RandomUpTo(100));
                r[3] = RandomUpTo(360);
            }
        }
        const Point t = TargetEnemy(this);
        for (int i = 0; i < cuts.count; ++i) {
            int* r = cuts.Rec(i);
            const int c = r[0];
            if (!In(c, 1, 20)) continue;
            const int ax = t.x + r[1], ay = t.y + r[2];
            // The stored angle is in degrees and is converted with π taken as 3.14.
            const double th = r[3] * 3.14 / 180;
            // Each cut flashes during its first five ages: 120 at c=1, falling to 0 at c=5.
            if (c <= 5) WhiteFlash(this, 150 - 30 * c, 1);
            // The blade travels along its own angle at 100 per frame and crosses the cut point at
            // c=6. At c=1 it starts 500 back, and at c=12 it ends 600 past.
            if (c <= 12)
                Rot(Tr(Cosine(th) * 100 * (c - 6)) + ax, Tr(Sine(th) * 100 * (c - 6)) + ay, 1, th, image[0],
                    BLEND_ADD, 255);
            if (c >= 4) {
                // Alpha 792-48c is 600 at c=4 and 24 at c=16.
                Rot(ax, ay, 0.8 + 0.07 * (c - 4), 0.1 * (c - 4), image[2], BLEND_ADD, 792 - 48 * c);
                Rot(ax, ay, 0.6 + 0.1 * (c - 4), -0.1 * (c - 4), image[2], BLEND_ADD, 792 - 48 * c);
                // The streak grows 0.6 per frame from scale 1. Its alpha falls from 255 at c=4 to
                // 15 at c=16.
                Rot(ax, ay, 1 + 0.6 * (c - 4), th + 90, image[1], BLEND_ADD, 335 - 20 * c);
            }
            ++r[0];
        }
        // Cue's start equals the current frame here, so the four sounds fire on every frame a cut
        // is spawned.
        if (cutFrame) Cue(this, f, f, {1, 2, 3, 4});
        return Done(f, 90);
    }
};

// ---------------------------------------------------------------------------
// 27: streaks, lines and five sweeps across the field under a red glow.
class CSpell27 : public CSpell {
public:
    explicit CSpell27(CBattle* b) {
        Setup(b, "スピンエッジ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 24,
               .attackCoef = 165, .defenceCoef = 25, .power = 100, .multiplier = 200, .accuracy = 125,
               .element = ELEMENT_NONE, .gaugeAfter = 6500});
        LoadPicture("img/Spell_Spell27_Graph0.png");
        LoadSoundFile("wav/風01.wav");
        LoadSoundFile(SOUND_FIRE_04);
        LoadSoundFile(SOUND_FIRE_06);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(110));
        // Streaks are spawned one per frame from 30 to 79, at records 0 to 49 of 200.
        Pool streaks(this, 0, 200, 6);   // counter, x, y, speed, growth, height
        // Lines start at record 3000, three per frame at 3(f-30)+i, which uses records 0 to 149.
        Pool lines(this, 3000, 600, 3);  // counter, speed, y
        if (In(f, 30, 79)) {
            if (int* r = streaks.SpawnAt(f - 30)) {
                // A streak starts at x=-100 and moves right by its speed each frame. Its length is
                // r[4] times its age, so it lengthens as it ages.
                r[1] = -100;
                r[2] = RandomUpTo(300) + 50;
                r[3] = RandomUpTo(8) + 8;
                r[4] = RandomUpTo(80) + 40;
                r[5] = RandomUpTo(24) + 6;
            }
            for (int i = 0; i < 3; ++i) {
                if (int* r = lines.SpawnAt(3 * (f - 30) + i)) {
                    r[1] = RandomUpTo(30) + 20;
                    r[2] = RandomUpTo(300) + 50;
                }
            }
        }
        if (f >= 30) {
            for (int i = 0; i < streaks.count; ++i) {
                int* r = streaks.Rec(i);
                const int c = r[0];
                if (!In(c, 1, 20)) continue;
                Stretch(r[1], r[2], r[1] + r[4] * c, r[2] + r[5], image[0], BLEND_ADD, 255);
                ++r[0];
                r[1] += r[3];
            }
            for (int i = 0; i < lines.count; ++i) {
                int* r = lines.Rec(i);
                const int c = r[0];
                if (!In(c, 1, 20)) continue;
                // Each line spans 160 pixels, from r[1]·c-140 to r[1]·c+20. It slides right r[1]
                // per frame and is 3 pixels high.
                Stretch(r[1] * c - 140, r[2], r[1] * c + 20, r[2] + 3, image[0], BLEND_ADD, 255);
                ++r[0];
            }
        }
        Blend(BLEND_ADD, 255);
        // The five sweeps start 6 frames apart. Once started, each keeps drawing on every later
        // frame.
        for (int s : {30, 36, 42, 48, 54}) {
            if (f < s) continue;
            const int t = f - s;
            // sq is t² truncated. For s=30 at f=40, t=10 and sq=100, which gives the sweep from
            // (-60, 177) to (360, 300).
            const int sq = Tr(Power(t, 2));
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            switch (s) {
                case 30: x1 = 4 * f - 220; y1 = 210 - sq / 3; x2 = Tr(2.5 * sq) + 110; y2 = 2 * f + 220; break;
                case 36: x1 = 4 * f - 244; y1 = sq + 220; x2 = Tr(2.5 * sq) + 110; y2 = 366 - 6 * f; break;
                case 42: x1 = 4 * f - 368; y1 = 230 - sq; x2 = 3 * sq - 10; y2 = 4 * f + 132; break;
                case 48: x1 = 4 * f - 292; y1 = sq / 3 + 310; x2 = Tr(2.7 * sq) + 110; y2 = 336 - 2 * f; break;
                // The default case is the sweep that starts at s=54.
                default: x1 = 4 * f - 316; y1 = 210 - sq; x2 = Tr(3.5 * sq) + 110; y2 = 6 * f - 44; break;
            }
            Stretch(x1, y1, x2, y2, image[0], BLEND_ADD, 255);
        }
        // The red wash grows 2f-60, from 0 at f=30 to 138 at f=99. The next line takes it from 140
        // at f=100 down to 0 at f=110.
        if (In(f, 30, 99)) TintedWash(this, BLEND_ADD, 2 * f - 60, 255, 0, 0, 0);
        if (In(f, 100, 110)) TintedWash(this, BLEND_ADD, 1540 - 14 * f, 255, 0, 0, 0);
        Cue(this, f, 30, {0, 1, 2});
        return Done(f, 110);
    }
};

// ---------------------------------------------------------------------------
// 28: a spinning pair shrinks into the caster's panel and opens again with three rings.
class CSpell28 : public CSpell {
public:
    explicit CSpell28(CBattle* b) {
        Setup(b, "身かわし",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 24, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 6600,
               .buff = Buffs{.evasion = 100}});
        LoadPicture("img/Spell_Spell10_Graph1.png");
        LoadPicture("img/Spell_Spell10_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_08);
        LoadSoundFile(SOUND_POWER_000);
        LoadSoundFile(SOUND_MAGIC_12);
    }
    int Animate(int f) override {
        Dim(this, f, Dim128Held());
        const Point p = TargetPanel(this);
        // Three rings start at f=96, 100 and 104. Each grows 0.06 per frame from 0.06.
        for (int s : {96, 100, 104})
            if (f >= s) Rot(p.x, p.y, 0.06 * (f - s + 1), 0, image[1], BLEND_ADD, 255);
        if (f >= 30) {
            // The scale shrinks from 2 at f=30 by 0.03 per frame to 0.05 at f=95. From f=96 it
            // grows 0.06 per frame.
            const double scale = f <= 95 ? 2 - 0.03 * (f - 30) : 0.06 * (f - 95);
            RotAt(p.x, p.y, 100, 100, scale, 0.157 * f, image[0], BLEND_ADD, 255);
            // The second copy is drawn 3.14 radians further round, opposite the first.
            RotAt(p.x, p.y, 100, 100, scale, 0.157 * f + 3.14, image[0], BLEND_ADD, 255);
        }
        Cue(this, f, 30, {0});
        // Sound 0 plays at f=30, and sounds 1 and 2 play with the rings at f=96.
        Cue(this, f, 96, {1, 2});
        return Done(f, 130);
    }
};

// ---------------------------------------------------------------------------
// 29: reddish rings pulse on the caster's panel while streaks rise from it.
class CSpell29 : public CSpell {
public:
    explicit CSpell29(CBattle* b) {
        Setup(b, "捨て身",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 48, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 9999,
               .buff = Buffs{.attack = 100, .defence = -50, .spirit = -50}});
        scripts::LoadWarCry(this);
        LoadSoundFile("wav/noise15.wav");
        LoadSoundFile(SOUND_MAGIC_13);
        LoadSoundFile(SOUND_ICE_01);
    }
    int Animate(int f) override {
        // Sound 1 is cued ten frames before sounds 0 and 2. The drawing and the end frame come
        // from WarCry.
        Cue(this, f, 20, {1});
        Cue(this, f, 30, {0, 2});
        return scripts::WarCry(this, f, TargetPanel(this));
    }
};

}  // namespace

void RegisterTuppaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 26);
    REGISTER_SPELL(r, 27);
    REGISTER_SPELL(r, 28);
    REGISTER_SPELL(r, 29);
}

}  // namespace party_spells
