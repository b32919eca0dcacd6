// Enemy actions 407-416: two spirals of orbs winding out of the caster while a
// ring circles it (408, and 409 whose orbs swell as it goes on); bands of light sweeping the
// screen in one, two or three passes that strengthen the caster's magic and spirit
// (413-415); and the veil's strike (416), a dark mass over streaks rising from the ground,
// rays, orbs, sinking cells and the three bands again, closed by a white flash. Beside them
// the summons 407 and 410-412.
#include <initializer_list>

#include "platform/asset_names.h"
#include "spells/anim.h"
#include "spells/spell_factory.h"
#include "spells/summons.h"

using namespace anim;
using namespace assets;

namespace {

// The point 100 pixels from c along a heading in degrees, each coordinate truncated after
// the caster's own is added.
Point Around(Point c, int degrees) {
    return {static_cast<int>(Cosine(degrees * DEG) * 100 + c.x), static_cast<int>(Sine(degrees * DEG) * 100 + c.y)};
}

// ---------------------------------------------------------------------------
// 408 and 409
// ---------------------------------------------------------------------------
enum { SPIRAL_END = 110 };

// One spiral of orbs: records of (age, x, y, heading in degrees, speed, turn). On the even
// frames 30-88 twenty orbs start 100 pixels out from the caster, 18 degrees apart from
// `startDeg` + f, each in the first free record (none free: that orb is dropped). Each orb
// runs 24 pixels a frame along its heading, which turns `turn` degrees a frame; an orb that
// passes more than 20 pixels beyond an edge of the screen frees its record for later orbs.
struct Spiral {
    int base, records, startDeg, turn;
};
void WindSpiral(CSpell* s, int f, const Spiral& k, double scale) {
    Pool orbs(s, k.base, k.records, 6);
    if (In(f, 30, 88) && f % 2 == 0) {
        const Point c = CasterEnemy(s);
        for (int i = 0; i < 20; ++i) {
            int* r = orbs.Spawn();
            if (!r) break;
            const int heading = k.startDeg + 18 * i + f;
            const Point at = Around(c, heading);
            r[1] = at.x;
            r[2] = at.y;
            r[3] = heading;
            r[4] = 24;
            r[5] = k.turn;
        }
    }
    for (int i = 0; i < orbs.count; ++i) {
        int* r = orbs.Rec(i);
        if (r[0] <= 0) continue;
        Rot(r[1], r[2], scale, 0, s->image[0], BLEND_ADD, 255);
        Rot(r[1], r[2], scale, 0, s->image[0], BLEND_ADD, 255);
        ++r[0];
        Advance(r, r[3], r[4]);
        r[3] += r[5];
        if (r[1] < -20 || r[1] > SCREEN_WIDTH + 20 || r[2] < -20 || r[2] > SCREEN_HEIGHT + 20) r[0] = 0;
    }
}

// Ten orbs circling the caster 100 pixels out, 9 degrees a frame, from frame 30: records of
// (age, x, y, heading in degrees). An orb moves to its heading's point before the heading
// turns, so it shows at its first point on frames 30 and 31.
void CircleCaster(CSpell* s, int f) {
    Pool ring(s, 3200, 10, 4);
    if (f == 30) {
        for (int j = 0; j < ring.count; ++j) {
            int* r = ring.SpawnAt(j);
            r[3] = 36 * j;
            const Point at = Around(CasterEnemy(s), r[3]);
            r[1] = at.x;
            r[2] = at.y;
        }
    }
    for (int j = 0; j < ring.count; ++j) {
        int* r = ring.Rec(j);
        if (r[0] <= 0) continue;
        for (int copy = 0; copy < 2; ++copy)
            Rot(r[1], r[2], 0.7, 0.1 * f, s->image[0], BLEND_ADD, 2200 - 20 * f);  // full to 97, 0 at 110
        ++r[0];
        const Point at = Around(CasterEnemy(s), r[3]);
        r[1] = at.x;
        r[2] = at.y;
        r[3] += 9;
    }
}

// The script both share: the outward spiral (500 records from work[0]) at scale 0.35, the
// counter spiral (400 records from work[3600], turning the other way from -10800 degrees,
// which at π = 3.14 is not a whole number of turns) at 0.5, both growing 0.01 a frame from
// frame 30 when `growing`, then the ring; sounds 0 and 1 on frame 30, and every fourth frame
// 30-98 the rest of the sounds.
class CSpellOrbSpirals : public CSpell {
public:
    explicit CSpellOrbSpirals(bool growing) : growing_(growing) {}
    int Animate(int f) override {
        Dim(this, f, DimGone(SPIRAL_END));
        const double grow = growing_ ? 0.01 * (f - 30) : 0;
        WindSpiral(this, f, {0, 500, 0, 4}, 0.35 + grow);
        WindSpiral(this, f, {3600, 400, -10800, -4}, 0.5 + grow);
        CircleCaster(this, f);
        Cue(this, f, 30, {0, 1});
        if (In(f, 30, 100) && (f - 30) % 4 == 0)
            for (int k = 2; k <= lastSound; ++k) Play(this, k);
        return Done(f, SPIRAL_END);
    }

private:
    bool growing_;
};

// ---------------------------------------------------------------------------
// 413-416
// ---------------------------------------------------------------------------
// The veil's moves share one name.
constexpr const char* kVeilName = "冥府の帳";

// The bands of light: each draws its picture twice a frame from its start frame on, the
// second copy a fixed gap behind the first along the band's path; it rises 15 a frame to
// full strength, holds until 40 frames after its start, then fades 10 a frame.
struct Band {
    int start;
    int x0, vx, y0, vy;  // the first copy at (x0 + vx f, y0 + vy f)
    int gapX, gapY;      // the second copy's offset from the first
    double scale, angleDeg;
};
constexpr Band kBands[3] = {
    {30, -60, 10, 330, -1, -800, 0, 1, 0},     // across from the left, rising slowly
    {40, 540, -1, -180, 12, 0, -1200, 1.5, 90},  // upright, down from the top
    {50, -550, 15, -40, 2, -1600, 0, 2, 0},    // twice as large, racing from the left
};
void SweepBands(int f, int bands, int picture) {
    for (int b = 0; b < bands && b < 3; ++b) {
        const Band& k = kBands[b];
        if (f < k.start) continue;
        const int glow = f < k.start + 40 ? 15 * (f - k.start) : 255 - 10 * (f - k.start - 40);
        const int x = k.x0 + k.vx * f, y = k.y0 + k.vy * f;
        Rot(x, y, k.scale, k.angleDeg * DEG, picture, BLEND_ADD, glow);
        Rot(x + k.gapX, y + k.gapY, k.scale, k.angleDeg * DEG, picture, BLEND_ADD, glow);
    }
}

// 413, 414 and 415: one, two or three bands; every sound plays on frame 30; the caster's
// magic and spirit rise by 25.
class CSpellBands : public CSpell {
public:
    CSpellBands(CBattle* b, int bands, int end, std::initializer_list<const char*> sounds)
        : bands_(bands), end_(end) {
        Setup(b, kVeilName,
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 999999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 4000, .buff = Buffs{.magic = 25, .spirit = 25}});
        LoadAll(this, {"img2/Spell_Spell413_Graph0.png", "img/Spell_Spell29_Graph1.png"}, sounds);  // 1: never drawn
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(end_));
        SweepBands(f, bands_, image[0]);
        if (f == 30)
            for (int k = 0; k <= lastSound; ++k) Play(this, k);
        return Done(f, end_);
    }

private:
    int bands_, end_;
};

}  // namespace

// 408: arcane orbs at a fixed size.
class CSpell408 : public CSpellOrbSpirals {
public:
    explicit CSpell408(CBattle* b) : CSpellOrbSpirals(false) {
        Setup(b, "螺旋魔星",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 100, .magicCoef = 100,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 999999,
               .element = ELEMENT_ARCANE, .gaugeAfter = 5000});
        LoadAll(this,  // the last two pictures are never drawn
                {"img/Spell_Spell81_Graph3.png", "img/Spell_Spell81_Graph0.png", "img/Spell_Spell382_Graph3.png"},
                {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", SOUND_BOM_001});
    }
};

// 409: sparks that swell with every frame, a heavier blow and one more sound.
class CSpell409 : public CSpellOrbSpirals {
public:
    explicit CSpell409(CBattle* b) : CSpellOrbSpirals(true) {
        Setup(b, "螺旋星爆",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .attackCoef = 200, .magicCoef = 200,
               .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 100, .accuracy = 999999,
               .element = ELEMENT_NONE, .gaugeAfter = 2000});
        LoadAll(this,  // the last two pictures are never drawn
                {"img/Spell_Spell3_Graph13.png", "img/Spell_Spell81_Graph3.png", "img/Spell_Spell382_Graph3.png"},
                {"wav/warp01.wav", "wav/warp02.wav", "wav/warp01_a.wav", SOUND_BOM_001, "wav/don14.wav"});
    }
};

class CSpell413 : public CSpellBands {
public:
    explicit CSpell413(CBattle* b) : CSpellBands(b, 1, 90, {SOUND_DARK_02, SOUND_MAGIC_15}) {}
};
class CSpell414 : public CSpellBands {
public:
    explicit CSpell414(CBattle* b) : CSpellBands(b, 2, 100, {SOUND_DARK_02, SOUND_MAGIC_15, "wav/eco00_r.wav"}) {}
};
class CSpell415 : public CSpellBands {
public:
    explicit CSpell415(CBattle* b)
        : CSpellBands(b, 3, 110, {SOUND_DARK_02, SOUND_MAGIC_15, "wav/eco00_r.wav", SOUND_POWER_000}) {}
};

// 416: the veil's strike on every member. Streaks rise from the ground (records of age,
// x, y, base speed, top speed, width, kind from work[4900]), light pours from above with
// rays turning one degree a frame either way, orbs drift across the middle (records of
// age, x, dx, size in tenths from work[500]), cells sink from above, the three bands sweep
// the screen and a white flash closes it. The caster's gauge starts again from 0.
class CSpell416 : public CSpell {
public:
    explicit CSpell416(CBattle* b) {
        Setup(b, kVeilName,
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .magicCoef = 140, .spiritCoef = 50,
               .power = 100, .multiplier = 600, .accuracy = 999999, .element = ELEMENT_SOUL, .gaugeAfter = 0});
        LoadAll(this,  // 5 is never drawn
                {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell9_Graph5.png", "img2/Spell_Spell413_Graph0.png",
                 "img2/Spell_Spell416_Graph3.png", "img/Spell_Spell3_Graph13.png", "img/Spell_Spell16_Graph1.png"},
                {});
        lastImage = 8;  // slots 6-8 stay empty
        const int sheet = LoadPicture("img/Spell_Spell49_Graph3.png");
        for (int k = 0; k < 6; ++k) CutPicture(sheet, 40 * k, 0, 40, 40);  // slots 10-15
        LoadPicture("img/Spell_Spell44_Graph1.png");
        LoadAll(this, {},
                {SOUND_DARK_02, "wav/power04.wav", "wav/eco00_r.wav", SOUND_POWER_000, SOUND_FIRE_06,
                 SOUND_MAGIC_13, "wav/風04.wav", SOUND_LASER_000, "wav/00.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(END));
        RisingStreaks(f);
        HeavenlyLight(this, f, 1);
        DriftingOrbs(f);
        FallingCells(this, f);
        SweepBands(f, 3, image[2]);
        if (In(f, 120, 139)) WhiteFlash(this, 12 * f - 1440, 1);
        if (In(f, 140, 149)) WhiteFlash(this, 1800 - 12 * f, 1);
        Cue(this, f, 30, {0, 1, 2, 3, 4, 5, 6, 8});
        if (In(f, 30, 99) && (f - 30) % 3 == 0) Play(this, 7);  // with each ray
        return Done(f, END);
    }

private:
    enum { END = 150 };

    // Six streaks a frame over frames 30-120, each into the first free record; one whose
    // age roll is 0 leaves that record free for the next. Once all 500 are taken the rest
    // are dropped. Each is stretched upwards from its foot, its top racing ahead.
    void RisingStreaks(int f) {
        Pool streaks(this, 4900, 500, 7);
        if (In(f, 30, 120)) {
            for (int i = 0; i < 6; ++i) {
                const int k = streaks.FirstFree();
                if (k < 0) break;
                int* r = streaks.Rec(k);
                r[0] = RandomUpTo(10);
                r[1] = 3 * f + 320 - RandomUpTo(6 * f);
                r[2] = 480 - RandomUpTo(200);
                r[3] = RandomUpTo(8) + 8;
                r[4] = RandomUpTo(10) + 17;
                r[5] = RandomUpTo(4) + 4;
                r[6] = RandomUpTo(7) == 0 ? 3 : RandomUpTo(1) + 1;
            }
        }
        if (!In(f, 30, 149)) return;
        for (int i = 0; i < streaks.count; ++i) {
            int* r = streaks.Rec(i);
            const int age = r[0];
            if (age <= 0) continue;
            const int w = r[6] == 3 ? 50 : r[5];
            Stretch(r[1], r[2] - r[4] * age, r[1] + w, r[2] - r[3] * age, image[4], BLEND_ADD, 255 - 10 * age);
            ++r[0];
        }
        Blend(BLEND_NONE, 0);
    }

    // An orb every fifth frame 30-100 drifting sideways along the middle of the screen,
    // growing, until frame 140.
    void DriftingOrbs(int f) {
        Pool orbs(this, 500, 20, 5);
        if (In(f, 30, 100) && f % 5 == 0) {
            if (int* r = orbs.Spawn()) {
                r[1] = RandomUpTo(320) + 160;
                const int right = RandomUpTo(1);
                const int step = RandomUpTo(2) + 1;
                r[2] = right == 1 ? step : -step;
                r[3] = RandomUpTo(22) + 8;
            }
        }
        if (f >= 140) return;
        for (int i = 0; i < orbs.count; ++i) {
            int* r = orbs.Rec(i);
            if (r[0] <= 0) continue;
            Rot(r[1], 240, r[3] / 10.0 + 0.05 * r[0], 0, image[3], BLEND_ADD, 15 * r[0]);
            ++r[0];
            r[1] += r[2];
        }
    }
};

// ---------------------------------------------------------------------------
// The summons: Callix's return calls her elite soldiers into every free place of her row
// (407); the last boss's return calls her three true allies, one at each change of her
// phase (410: the knight into slot 1, 411: the sage into slot 2, 412: the dragon into
// slot 3).

class CSpell407 : public CSpellSummon {
public:
    explicit CSpell407(CBattle* b) : CSpellSummon(b, "精鋭招集", 99999, 15, kCallPictures) {}

protected:
    // The sorcerer (198) on a draw of 50 or less, else the armoured soldier (197).
    void Summon() override { CallTroop(battle, 198, 197); }
};

class CSpell410 : public CSpellSummon {
public:
    explicit CSpell410(CBattle* b) : CSpellSummon(b, "黒曜招来・真", 999999, 10, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(1, 214, {490, 165}); }
};

class CSpell411 : public CSpellSummon {
public:
    explicit CSpell411(CBattle* b) : CSpellSummon(b, "白銀招来・真", 999999, 10, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(2, 215, {143, 165}); }
};

class CSpell412 : public CSpellSummon {
public:
    explicit CSpell412(CBattle* b) : CSpellSummon(b, "紅玉招来・真", 999999, 10, kCallPictures) {}

protected:
    void Summon() override { battle->SummonEnemy(3, 216, {317, 72}); }
};

void RegisterEnemyActions407to416(SpellRegistry& r) {
    REGISTER_SPELL(r, 407);
    REGISTER_SPELL(r, 408);
    REGISTER_SPELL(r, 409);
    REGISTER_SPELL(r, 410);
    REGISTER_SPELL(r, 411);
    REGISTER_SPELL(r, 412);
    REGISTER_SPELL(r, 413);
    REGISTER_SPELL(r, 414);
    REGISTER_SPELL(r, 415);
    REGISTER_SPELL(r, 416);
}
