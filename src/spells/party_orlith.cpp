// Orlith's spells 91-94: the soul flare, the blade stream, the holy cure and the all boost.
#include "battle/battle_rules.h"
#include "platform/asset_names.h"
#include "spells/party_spells_66_99.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// Records of 5 ints (age, x, y, heading in degrees, speed) flying straight on: drawn with
// `picture` turned along the heading, then moved.
template <class Look>
void FlyStraight(Pool& p, const Look& look) {
    // Each live record is drawn first, then aged, then moved by StepX and StepY of its heading and
    // speed. So look sees the position from before this frame's step.
    for (int i = 0; i < p.count; ++i) {
        int* r = p.Rec(i);
        if (r[0] < 1) continue;
        look(r);
        ++r[0];
        r[1] += StepX(r[3], r[4]);
        r[2] += StepY(r[3], r[4]);
    }
}

// ---------------------------------------------------------------------------
// 91: two glow clusters in the upper corners flare, then burst into rings of flecks.
class CSpell91 : public CSpell {
public:
    explicit CSpell91(CBattle* b) {
        Setup(b, "ソウルフレア",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 46, .magicCoef = 180,
               .spiritCoef = 50, .power = 100, .multiplier = 180, .accuracy = 180, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 3500, .buff = Buffs{.evasion = -50}});
        // Pictures and sounds are indexed by their order here; image[3] is the fleck. Sound 0
        // plays at frame 30, and sounds 1-3 play at frame 60.
        LoadAll(this,
                {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell8_Graph0.png", "img/Spell_Spell10_Graph0.png",
                 "img/Spell_Spell360_Graph0.png"},
                {SOUND_POWER_000, SOUND_LASER_000, "wav/warp02.wav", "wav/warp01.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        // Both clusters sit at y 80, at x 160 and 480, and each layer below is drawn once for each
        // of them.
        static const int kX[2] = {160, 480};
        if (f >= 30) {
            const bool late = f >= 60;
            // Until frame 60 the clusters hold scale 0.6 at full alpha. After that they grow 0.1
            // and fade 8 a frame, and are gone by about frame 92.
            const double scale = late ? 0.6 + 0.1 * (f - 60) : 0.6;
            const int p = late ? 255 - 8 * (f - 60) : 255;
            for (int side = 0; side < 2; ++side) {
                // sign mirrors the spin, so the right cluster turns opposite to the left. The
                // three layers turn at 0.06, 0.08 and −0.07 per frame.
                const double sign = side == 0 ? 1 : -1;
                for (double rate : {0.06, 0.08, -0.07}) Rot(kX[side], 80, scale, sign * rate * f, image[0], BLEND_ADD, p);
            }
        }
        if (In(f, 30, 49)) {
            for (int x : kX) Rot(x, 240, 5 - 0.2 * (f - 30), 1.57, image[1], BLEND_ADD, 255 - 12 * (f - 30));
            for (int x : kX) Rot(x, 80, 0.4 + 0.1 * (f - 30), 0, image[2], BLEND_ADD, 255 - 15 * (f - 30));
        }
        if (f >= 30)
            for (int x : kX) Rot(x, 80, 18.2 - 0.6 * (f - 30), 0, image[2], BLEND_ADD, 8 * (f - 30));
        Pool flecks(this, 0, 144, 5);  // (age, x, y, heading in degrees, speed)
        if (f == 60) {
            // 72 flecks, 36 per cluster, start on a 50 px circle at 10-degree spacing, so only
            // half of the 144 slots are used.
            for (int i = 0; i < 72; ++i) {
                int* r = flecks.SpawnAt(i);
                const int cx = i < 36 ? 160 : 480;
                r[1] = static_cast<int>(50 * Cosine(10 * i * DEG) + cx);
                r[2] = static_cast<int>(50 * Sine(10 * i * DEG) + 80);
                // Headings run along the circle: 90 degrees past the radius for the left cluster
                // and 90 before it for the right, so the two rings swirl in opposite senses.
                // Example: i = 0 sits right of the left centre with heading 90, and i = 36 sits
                // right of the right centre with heading 270.
                r[3] = i < 36 ? 10 * i + 90 : 10 * i - 90;
                r[4] = 26;
            }
        }
        FlyStraight(flecks, [this](const int* r) {
            Rot(r[1], r[2], 0.03 * r[0] + 0.25, r[3] * DEG, image[3], BLEND_ADD, 255);
        });
        if (In(f, 30, 49)) WhiteFlash(this, 100 - 5 * (f - 30), 1);
        Cue(this, f, 30, {0});
        Cue(this, f, 60, {1, 2, 3});
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 92: blades sweep diagonally across the screen in two crossing streams.
class CSpell92 : public CSpell {
public:
    explicit CSpell92(CBattle* b) {
        Setup(b, "ブレードストリーム",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL_FALLOFF, .spCost = 66,
               .magicCoef = 200, .spiritCoef = 50, .power = 100, .multiplier = 200, .accuracy = 180,
               .element = ELEMENT_NONE, .gaugeAfter = 4500});
        LoadAll(this, {"img/Spell_Spell360_Graph0.png", "img/Spell_Spell8_Graph0.png"},
                {SOUND_LASER_002, "wav/warp02.wav", "wav/warp01.wav", SOUND_LASER_000});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(80));
        Pool blades(this, 0, 100, 5);  // (age, x, y, heading in degrees, speed)
        // Every blade gets speed 60. When Spawn returns null, no blade is started.
        const auto start = [&blades](int x, int y, int heading) {
            if (int* r = blades.Spawn()) {
                r[1] = x;
                r[2] = y;
                r[3] = heading;
                r[4] = 60;
            }
        };
        // Rising blades start every other frame from frame 30, at y 600 with heading −35. Falling
        // blades start from frame 38, at y −240 with heading 35. Each new start is 60 px right of
        // the one before: frame 30 starts at x −500 and frame 32 at −440.
        const bool rising = f >= 30 && (f - 30) % 2 == 0;
        const bool falling = f >= 38 && (f - 38) % 2 == 0;
        if (rising) start(30 * (f - 30) - 500, 600, -35);
        if (falling) start(30 * (f - 38) - 500, -240, 35);
        FlyStraight(blades, [this](const int* r) {
            Rot(r[1], r[2], 1, r[3] * DEG, image[0], BLEND_ADD, 255);
            // The trail layer shrinks 0.4 and fades 25 per age, gone after about ten frames.
            Rot(r[1], r[2], 5 - 0.4 * r[0], r[3] * DEG, image[1], BLEND_ADD, 255 - 25 * r[0]);
        });
        // Sounds follow the starts only until frame 60. Cue is given f as its own frame, so it
        // fires on this call.
        if (f <= 60) {
            if (rising) Cue(this, f, f, {0, 1, 2});
            if (falling) Cue(this, f, f, {1, 2, 3});
        }
        return Done(f, 80);
    }
};

// ---------------------------------------------------------------------------
// 93: two turning plates and a rising spiral at the member's panel; at the end the
// member's lowered buffs come back to 0.
class CSpell93 : public CSpell {
public:
    explicit CSpell93(CBattle* b) {
        Setup(b, "ホーリーキュア",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 48, .magicCoef = -100,
               .power = 100, .multiplier = 100, .accuracy = 99999, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .gaugeAfter = 2500,
               .ailment = Ailments{.poison = -1, .paralysis = -1, .silence = -1}});
        LoadAll(this,
                {"img/Spell_Spell93_Graph0.png", "img/Spell_Spell34_Graph0.png", "img/Spell_Spell8_Graph0.png"},
                {"wav/00.wav", SOUND_POWER_001, SOUND_MAGIC_14, SOUND_FIRE_03});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(120));
        const int t = Target(this);
        // px is the x under the member's slot, 114 px per slot, and the plates sit at y 430 and
        // 400.
        const int px = 242 + 114 * t;
        if (f >= 30) {
            // Alpha rises 10 a frame from frame 30, then from frame 100 falls 12 a frame from 255.
            const int p = f < 100 ? 10 * (f - 30) : 255 - 12 * (f - 100);
            const float ff = static_cast<float>(f), fx = static_cast<float>(px);
            Quad(image[0], 140, 140, 0.12f * ff, 1.0f, 0.3f, fx, 430, BLEND_ADD, p);
            Quad(image[0], 140, 140, -0.12f * ff, 1.5f, 0.5f, fx, 400, BLEND_ADD, p);
            Rot(px, 240, 1 + 0.1 * (f - 30), 1.57, image[2], BLEND_ADD, f < 80 ? 10 * (f - 30) : 255 - 8 * (f - 80));
        }
        Pool motes(this, 0, 500, 6);
        SpiralMotes(this, f, motes, 2, px, image[1]);
        Cue(this, f, 30, {0, 1, 2, 3});
        // The restore runs once, on frame 120, the frame Done ends on. It runs only for party
        // slots 0-3, which keeps the partyBuff index in range.
        if (f == 120 && t >= 0 && t < 4) {
            // Lowered buffs (not the element entries) rise back to 0.
            for (int k = BUFF_ATTACK; k <= BUFF_EVASION; ++k) {
                int& v = battle->partyBuff[t][k];
                // Only negative entries are touched, so raised buffs stay as they are. Each one is
                // raised by its own size, so −25 is raised by 25.
                if (v < 0) v = battle_rules::RaiseBuff(v, -v);
            }
        }
        return Done(f, 120);
    }
};

// ---------------------------------------------------------------------------
// 94: a glow gathers on the member's panel and bursts into coloured sparks.
class CSpell94 : public CSpell {
public:
    explicit CSpell94(CBattle* b) {
        Setup(b, "オールブースト",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 68, .accuracy = 9999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 3500,
               .buff = Buffs{.attack = 35, .defence = 35, .magic = 35, .spirit = 35, .agility = 35,
                             .evasion = 35}});
        LoadAll(this, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell308_Graph2.png"},
                {"wav/warp01.wav", "wav/warp02.wav", "wav/01.wav", "wav/00.wav"});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(100));
        const Point c = TargetPanel(this);
        // The glow gathers: scale shrinks 0.04 a frame from 1.6 to 0.44 at frame 59, while alpha
        // rises 5 a frame.
        if (In(f, 30, 59)) Rot(c.x, c.y, 1.6 - 0.04 * (f - 30), 0, image[0], BLEND_ADD, 5 * (f - 30));
        if (f >= 60) {
            Rot(c.x, c.y, 0.4, 0, image[0], BLEND_ADD, 255);
            Rot(c.x, c.y, 0.4 + 0.02 * (f - 60), 0, image[0], BLEND_ADD, 255 - 10 * (f - 60));
        }
        Pool sparks(this, 5000, 150, 6);  // (age, x, y, dx, dy, colour)
        if (f == 60) {
            // On frame 60 each free slot (age 0) of the 150 gets a spark, and any slot already
            // live is left alone.
            for (int i = 0; i < sparks.count; ++i) {
                if (sparks.Rec(i)[0] != 0) continue;
                int* r = sparks.SpawnAt(i);
                r[1] = c.x;
                r[2] = c.y;
                // dx and dy come from RandomUpTo(24) − 12, and the colour from RandomUpTo(6)
                // indexes the seven-row tint table.
                r[3] = RandomUpTo(24) - 12;
                r[4] = RandomUpTo(24) - 12;
                r[5] = RandomUpTo(6);
            }
        }
        static const int kTint[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                        {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
        for (int i = 0; i < sparks.count; ++i) {
            int* r = sparks.Rec(i);
            if (r[0] < 1) continue;
            // A colour outside 0-6 falls back to row 0, so the lookup stays inside the table.
            const int* tint = kTint[r[5] >= 0 && r[5] < 7 ? r[5] : 0];
            SetDrawTint(tint[0], tint[1], tint[2]);
            // Alpha falls 5 per age and reaches 0 at age 51.
            Rot(r[1], r[2], 1, 0, image[1], BLEND_ADD, 255 - 5 * r[0]);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
        }
        // The tint is reset so later drawing is not coloured.
        SetDrawTint(255, 255, 255);
        Cue(this, f, 30, {0, 1, 3});
        Cue(this, f, 60, {2});
        return Done(f, 100);
    }
};

}  // namespace

void RegisterOrlithSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 91);
    REGISTER_SPELL(r, 92);
    REGISTER_SPELL(r, 93);
    REGISTER_SPELL(r, 94);
}

}  // namespace party_spells
