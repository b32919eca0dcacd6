// Odrana's spells 11-12: the triple strike and the blood rage.
#include "platform/asset_names.h"
#include "spells/party_spells_1_34.h"

using namespace anim;
using namespace assets;

namespace party_spells {

// level × 35 is scaled by (1 + level / 50) in floating point before Tr, so the poison grows faster
// than the level. Example: level 10 gives 350 × 1.2 = 420, level 50 gives 1750 × 2.0 = 3500, and
// level 0 gives 0.
int BloodRagePoison(int level) {
    int v = level * 35;
    v = Tr(v * (level / 50.0 + 1.0));
    return v;
}

namespace {

// ---------------------------------------------------------------------------
// 11: three bolts strike the target under a red glow, each with a burst and a flash.
class CSpell11 : public CSpell {
public:
    explicit CSpell11(CBattle* b) {
        Setup(b, "トリプルストライク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 24, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 160, .accuracy = 130, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        // The order of these loads fixes the indices: image[0] the bolt, image[1]-image[3] the
        // burst layers, image[4] the glow and image[5] the shock ring. Sounds 0-5 follow the same
        // order.
        LoadPicture("img/Spell_Spell11_Graph0.png");
        LoadPicture("img/Spell_Spell49_Graph0.png");
        LoadPicture("img/Spell_Spell49_Graph2.png");
        LoadPicture("img/Spell_Spell49_Graph1.png");
        LoadPicture("img/Spell_Spell5_Graph1.png");
        LoadPicture("img/Spell_Spell11_Graph5.png");
        LoadSoundFile("wav/crash17.wav");
        LoadSoundFile("wav/sha04.wav");
        LoadSoundFile(SOUND_DARK_01);
        LoadSoundFile(SOUND_SONIC_005);
        LoadSoundFile("wav/crash22_a.wav");
        LoadSoundFile("wav/don06.wav");
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(196));
        const Point t = TargetEnemy(this);
        // The red glow.
        SetDrawTint(255, 50, 20);
        // Only the glow layers drawn before the tint reset come out red. The main glow's alpha
        // rises 20 a frame from frame 30 to 123, then falls 12 a frame from 255 at frame 124.
        if (f >= 30) {
            const int add = f <= 123 ? 20 * (f - 30) : 255 - 12 * (f - 124);
            // Scale holds at 0.36 until frame 69, then grows 0.01 a frame to reach 0.9 at frame
            // 123.
            const double scale = f <= 69 ? 0.36 : (f <= 123 ? 0.36 + 0.01 * (f - 69) : 0.9 + 0.06 * (f - 94));
            Rot(t.x - 5, t.y, scale, 0.3 * f, image[4], BLEND_ADD, add);
        }
        // Each of the first two strikes, at frames 34 and 62, adds a glow ring that widens 0.12
        // and fades 20 a frame.
        if (f >= 34) Rot(t.x - 5, t.y, 0.36 + 0.12 * (f - 34), 0, image[4], BLEND_ADD, 255 - 20 * (f - 34));
        if (f >= 62) Rot(t.x - 5, t.y, 0.36 + 0.12 * (f - 62), 0, image[4], BLEND_ADD, 255 - 20 * (f - 62));
        SetDrawTint(255, 255, 255);
        // Bolts: the approach, then held on the target.
        if (In(f, 30, 33)) Rot(t.x - 80 * (34 - f), t.y - 80 * (34 - f), 1.4, 5.495, image[0], BLEND_ADD, 255);
        // A held bolt stays at alpha 255 until a set frame, then fades 15 a frame.
        if (f >= 34) Rot(t.x, t.y, 1.4, 5.495, image[0], BLEND_ADD, f <= 159 ? 255 : 255 - 15 * (f - 160));
        if (In(f, 58, 61)) Rot(t.x + 80 * (62 - f), t.y - 80 * (62 - f), 1.4, 0.785, image[0], BLEND_ADD, 255);
        if (f >= 62) Rot(t.x, t.y, 1.4, 0.785, image[0], BLEND_ADD, f <= 169 ? 255 : 255 - 15 * (f - 170));
        if (In(f, 120, 123)) Rot(t.x, t.y - 120 * (123 - f), 2, 0, image[0], BLEND_ADD, 255);
        if (f >= 124) Rot(t.x, t.y, 2, 0, image[0], BLEND_ADD, f <= 163 ? 255 : 255 - 15 * (f - 180));
        // Shock rings.
        if (f >= 34) Rot(t.x, t.y, 4 + 0.4 * (f - 34), 5.495, image[5], BLEND_ADD, 255 - 16 * (f - 34));
        if (f >= 62) Rot(t.x, t.y, 4 + 0.4 * (f - 62), 0.785, image[5], BLEND_ADD, 255 - 16 * (f - 62));
        if (f >= 124) Rot(t.x, t.y, 5 + 0.7 * (f - 124), 0, image[5], BLEND_ADD, 255 - 12 * (f - 124));
        // Bursts.
        if (In(f, 34, 59)) {
            const int u = f - 34, add = 400 - 20 * u;
            Rot(t.x, t.y, 1.2 + 0.07 * u, 0.07 * f, image[1], BLEND_ADD, add);
            Rot(t.x, t.y, 0.9 + 0.09 * u, -0.07 * f, image[1], BLEND_ADD, add);
            Rot(t.x, t.y, 0.9 + 0.1 * u, 0, image[2], BLEND_ADD, add);
            Rot(t.x, t.y, 5 - 0.1 * u, 0.785, image[3], BLEND_ADD, add);
        } else if (In(f, 62, 87)) {
            const int u = f - 62, add = 400 - 20 * u;
            Rot(t.x, t.y, 1.2 + 0.07 * u, 0.07 * f, image[1], BLEND_ADD, add);
            Rot(t.x, t.y, 0.9 + 0.09 * u, -0.07 * f, image[1], BLEND_ADD, add);
            // These two layers count from frame 64. So at frame 62 one starts 0.2 smaller and the
            // other 0.2 larger than in the first burst.
            Rot(t.x, t.y, 0.9 + 0.1 * (f - 64), 0, image[2], BLEND_ADD, add);
            Rot(t.x, t.y, 5 - 0.1 * (f - 64), 5.495, image[3], BLEND_ADD, add);
        } else if (In(f, 124, 179)) {
            const int u = f - 124, add = 400 - 12 * u;
            Rot(t.x, t.y, 1.2 + 0.05 * u, 0.05 * f, image[1], BLEND_ADD, add);
            Rot(t.x, t.y, 0.9 + 0.06 * u, -0.05 * f, image[1], BLEND_ADD, add);
            Rot(t.x, t.y, 0.9 + 0.06 * u, 0, image[2], BLEND_ADD, add);
            Rot(t.x, t.y, 7.5 - 0.06 * u, 1.57, image[3], BLEND_ADD, add);
        }
        // Flashes.
        if (f >= 34) WhiteFlash(this, 128 - 20 * (f - 34), 1);
        if (f >= 62) WhiteFlash(this, 128 - 20 * (f - 62), 1);
        if (f >= 124) WhiteFlash(this, 255 - 12 * (f - 124), 1);
        // Sound 0 marks the first two approaches and sound 4 the third. Sounds 1 and 2 mark each
        // strike, and sound 5 plays only on the last.
        Cue(this, f, 30, {0});
        Cue(this, f, 34, {1, 2});
        Cue(this, f, 58, {0});
        Cue(this, f, 60, {3});
        Cue(this, f, 62, {1, 2});
        Cue(this, f, 120, {4});
        Cue(this, f, 124, {1, 2, 5});
        return Done(f, 196);
    }
};

// ---------------------------------------------------------------------------
// 12: three shapes drop onto the caster's panel, flare, darken and fade while shedding
// dark sparks, over two turning flattened circles.
class CSpell12 : public CSpell {
public:
    explicit CSpell12(CBattle* b) {
        // Without a caster the level is taken as 0, so the poison is 0.
        const CChara* c = Caster(b);
        Setup(b, "ブラッドレイジ",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 66, .accuracy = 99999,
               .hasStatusStage = 1, .element = ELEMENT_NONE, .gaugeAfter = 5000,
               .ailment = Ailments{.poison = BloodRagePoison(c ? c->level : 0), .paralysis = 500},
               .buff = Buffs{.attack = 60, .defence = 60, .magic = 60, .spirit = 60}});
        LoadPicture("img/Spell_Spell12_Graph0.png");
        LoadPicture("img/Spell_Spell12_Graph1.png");
        LoadPicture("img/Spell_Spell12_Graph2.png");
        LoadPicture("img/Spell_Spell12_Graph3.png");
        LoadPicture("img/Spell_Spell11_Graph5.png");
        LoadPicture("img/Spell_Spell21_Graph0.png");
        LoadSoundFile(SOUND_MAGIC_02);
        LoadSoundFile(SOUND_DARK_02);
        LoadSoundFile(SOUND_ICE_01);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(180));
        const int t = Target(this);
        Pool shapes(this, 0, 10, 3);       // age, x, y
        Pool sparks(this, 1000, 1000, 5);  // life, x, y, vx, vy
        // Three shapes drop at frames 30, 40 and 50 into slots 0-2. x is offset 114 per target
        // slot, so target 0 gives 212, 248 and 272.
        static const struct { int frame, dx; } kDrops[3] = {{30, 212}, {40, 248}, {50, 272}};
        for (int i = 0; i < 3; ++i) {
            if (f != kDrops[i].frame) continue;
            if (int* s = shapes.SpawnAt(i)) {
                s[1] = 114 * t + kDrops[i].dx;
                s[2] = PlusMinus(406, 20);
            }
        }
        if (f >= 60) {
            // cx = 242 + 114 × t places the circles under the target's slot. The first circle's
            // alpha climbs 5 a frame from frame 60, then from frame 160 falls 12 a frame from 255.
            const float cx = static_cast<float>(242 + 114 * t);
            Quad(image[3], 117, 117, static_cast<float>(0.1 * (f - 29)), 1.0f, 0.33f, cx, 406,
                 BLEND_ADD, f <= 159 ? 5 * (f - 60) : 255 - 12 * (f - 160));
            // g grows 0.02 a frame, from 0 at frame 60 to 2 at frame 160, and the height is a
            // third of the width.
            const float g = static_cast<float>(0.02 * (f - 60));
            Quad(image[0], 100, 100, static_cast<float>(0.16 * (f - 29)), g, g / 3, cx, 406, BLEND_ADD,
                 f <= 139 ? 5 * (f - 60) : 255 - 6 * (f - 140));
        }
        for (int i = 0; i < shapes.count; ++i) {
            int* s = shapes.Rec(i);
            const int a = s[0];
            if (a < 1) continue;
            const int x = s[1], y = s[2];
            // While falling, the shape eases in toward its rest point from 180 px above. At a = 1
            // it is about 180 above. At a = 29, 841 / 5 puts it about 12 above. At age 30 it sits
            // at y.
            if (In(a, 1, 29)) Rot(x, Tr(Power(a, 2) / 5 + (y - 180)), 0.8, 0, image[1], BLEND_ADD, 12 * a);
            if (In(a, 30, 39)) Rot(x, y, 0.5 + 0.3 * (a - 30), 0, image[4], BLEND_INVERT, 255 - 25 * (a - 30));
            // Over ages 30-49 the shape is drawn opaque while its tint falls 9 a step, from 255 to
            // 84, which darkens it. The tint is then reset so later draws are untouched.
            if (In(a, 30, 49)) {
                const int k = 255 - 9 * (a - 30);
                Blend(BLEND_NONE, 255);
                SetDrawTint(k, k, k);
                Rot(x, y, 0.8, 0, image[2], BLEND_NONE, 255);
                SetDrawTint(255, 255, 255);
            }
            if (In(a, 50, 109)) {
                SetDrawTint(64, 64, 64);
                // From age 50 the grey shape swells and fades, its alpha falling from 480 by 8 a
                // step to 0 at age 110.
                Rot(x, y, 0.8 + 0.018 * (a - 50), 0, image[2], BLEND_ALPHA, 480 - 8 * (a - 50));
                SetDrawTint(255, 255, 255);
            }
            // Each shape sheds one spark per frame over ages 50-89, 40 sparks per shape.
            if (In(a, 50, 89)) {
                if (int* p = sparks.Spawn()) {
                    // Sparks start at a life of 1-6, so they die at staggered times. vy is 0 or
                    // negative, so they drift upward.
                    p[0] = RandomUpTo(5) + 1;
                    p[1] = PlusMinus(x, 32);
                    p[2] = y - RandomUpTo(48);
                    p[3] = PlusMinus(0, 3);
                    p[4] = -RandomUpTo(6);
                }
            }
            ++s[0];
        }
        for (int i = 0; i < 500; ++i) {
            int* p = sparks.Rec(i);
            const int l = p[0];
            if (!In(l, 1, 30)) continue;
            // Alpha climbs 10 a step to 140 at life 14. Then 300 − 10 × life takes it from 150 at
            // life 15 to 0 at life 30, the last live step.
            Rot(p[1], p[2], 0.8, 0, image[5], BLEND_INVERT, l <= 14 ? 10 * l : 300 - 10 * l);
            ++p[0];
            p[1] += p[3];
            p[2] += p[4];
        }
        Cue(this, f, 30, {0, 2});
        Cue(this, f, 40, {2});
        Cue(this, f, 50, {1, 2});
        return Done(f, 180);
    }
};

}  // namespace

void RegisterOdranaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 11);
    REGISTER_SPELL(r, 12);
}

}  // namespace party_spells
