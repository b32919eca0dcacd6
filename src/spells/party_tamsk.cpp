// Tamsk's spells 231-234: the jab, the soul fang, the rampage and the flame rush. The first
// three are the scripts of the enemies' forms (336-338) drawn for the party; the flame rush
// is her own. The fifth slot of her list is empty (235 has no spell).
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_poison.h"
#include "spells/party_spells_201_260.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// 231: flames burst on the target; she is ready to act again almost at once.
class CSpell231 : public CSpell {
public:
    explicit CSpell231(CBattle* b) {
        Setup(b, "ジャブ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 10, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 125, .accuracy = 110, .element = ELEMENT_NONE,
               .gaugeAfter = 9000});
        scripts::LoadSwellingPuffs(this);
    }
    int Animate(int f) override { return scripts::SwellingPuffs(this, f, TargetEnemy(this)); }
};

// 232: a ring of flames circles the target and a seal flashes on it; poisons it by the
// caster's level and lowers its defence.
class CSpell232 : public CSpell {
public:
    explicit CSpell232(CBattle* b) {
        const CChara* c = Caster(b);
        Setup(b, "ソウルファング",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 60, .attackCoef = 150,
               .magicCoef = 150, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 175,
               .accuracy = 140, .hasStatusStage = 1, .element = ELEMENT_SOUL, .gaugeAfter = 3200,
               .ailment = Ailments{.poison = PartyPoisonPotency(c ? c->level : 0)},
               .buff = Buffs{.defence = -50}});
        scripts::LoadCirclingMotes(this);
    }
    int Animate(int f) override { return scripts::CirclingMotes(this, f, TargetEnemy(this)); }
};

// 233: six rings of flames spiral out from the centre while bursts of needles fly.
class CSpell233 : public CSpell {
public:
    explicit CSpell233(CBattle* b) {
        Setup(b, "ランページ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 72, .attackCoef = 320,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 180, .element = ELEMENT_NONE,
               .gaugeAfter = 3000});
        scripts::LoadSpiralRings(this);
    }
    int Animate(int f) override { return scripts::SpiralRings(this, f, SCREEN_CENTRE); }
};

// 234: wheels of fire turn at the screen centre while two arcs of flames run around a
// circle of radius 150 from its lowest point, in opposite directions, and fly outward.
// Enemy action 339 draws nearly the same; its odd flames take other pictures.
class CSpell234 : public CSpell {
public:
    explicit CSpell234(CBattle* b) {
        Setup(b, "フレイムラッシュ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 84, .attackCoef = 200,
               .magicCoef = 200, .defenceCoef = 50, .spiritCoef = 50, .power = 100, .multiplier = 200,
               .accuracy = 180, .element = ELEMENT_HEAT, .gaugeAfter = 3500});
        // The picture in slot 3 is never drawn.
        LoadAll(this,
                {"img/Spell_Spell21_Graph0.png", "img/Spell_Spell3_Graph0.png", "img/Spell_Spell3_Graph4.png",
                 "img/Spell_Spell3_Graph13.png", "img/Spell_Spell21_Graph6.png", "img/Spell_Spell31_Graph1.png",
                 "img/Spell_Spell21_Graph5.png"},
                {SOUND_FIRE_EFFECT_B, "wav/warp02.wav", SOUND_FIRE_EFFECT_A, SOUND_DARKNESS_EFFECT_A});
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(140));
        if (f >= 30) {
            const int wheels = f < 110 ? 10 * (f - 30) : 255 - 10 * (f - 110);
            Rot(320, 240, 1.2, 0.05 * f, image[4], BLEND_ADD, wheels);
            Rot(320, 240, 3.0, 0.07 * f, image[4], BLEND_ADD, wheels);
            Rot(320, 240, 1.7, -0.06 * f, image[5], BLEND_ADD, wheels);
            Rot(320, 240, 2.4, -0.04 * f, image[5], BLEND_ADD, wheels);
            const int core = f < 120 ? 10 * (f - 30) : 255 - 25 * (f - 120);
            Rot(320, 240, 1 + 0.03 * (f - 30), -0.08 * f, image[6], BLEND_ADD, core);
        }
        Pool flames(this, 0, 300, 5);  // (age, x, y, heading in degrees, speed)
        if (f >= 30) {
            SpawnFlame(flames, 1);
            SpawnFlame(flames, -1);
        }
        const int a = 3000 - 20 * f;
        for (int i = 0; i < flames.count; ++i) {
            int* r = flames.Rec(i);
            const int p = i % 2;  // even flames: pictures 0 and 1; odd ones: 1 and 2
            work[9999] = p;
            if (In(r[0], 1, 19)) {
                Rot(r[1], r[2], 0.5, 0, image[p], BLEND_ADD, a);
                Rot(r[1], r[2], 0.5, 0, image[p], BLEND_ADD, a);
                Rot(r[1], r[2], 0.5, 0, image[p + 1], BLEND_ALPHA, 12 * r[0]);
                ++r[0];
            }
            if (r[0] >= 20) {  // also on the frame it reaches 20
                const double scale = 0.5 + 0.05 * (r[0] - 20);
                Rot(r[1], r[2], scale, 0, image[p], BLEND_ADD, a);
                Rot(r[1], r[2], scale, 0, image[p], BLEND_ADD, a);
                ++r[0];
                r[1] += StepX(r[3], r[4]) / 2;
                r[2] += StepY(r[3], r[4]) / 2;
                r[4] += 2;
            }
        }
        Cue(this, f, 30, {0, 1});
        if (In(f, 40, 120) && (f - 40) % 7 == 0) Cue(this, f, f, {2, 3});
        return Done(f, 140);
    }

private:
    // The first free flame i on the circle: turn +1 at 6 i + 90 degrees heading 6 i - 270,
    // turn -1 at 90 - 6 i heading 90 - 6 i; both start at rest.
    static void SpawnFlame(Pool& flames, int turn) {
        const int i = flames.FirstFree();
        int* r = flames.SpawnAt(i);
        if (!r) return;
        const int at = 90 + turn * 6 * i;
        r[1] = static_cast<int>(Cosine(at * DEG) * 150 + 320);
        r[2] = static_cast<int>(Sine(at * DEG) * 150 + 240);
        r[3] = turn > 0 ? 6 * i - 270 : 90 - 6 * i;
    }
};

}  // namespace

void RegisterTamskSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 231);
    REGISTER_SPELL(r, 232);
    REGISTER_SPELL(r, 233);
    REGISTER_SPELL(r, 234);
}

}  // namespace party_spells
