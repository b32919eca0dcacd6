// The plain attack: three sparks popping up on the target, one hit sound each.
#include "spells/anim.h"
#include "spells/spell_factory.h"

using namespace anim;

class CSpell0 : public CSpell {
public:
    explicit CSpell0(CBattle* b) {
        Setup(b, "攻撃",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 100, .element = ELEMENT_NONE,
               .gaugeAfter = 5000});
        LoadPicture("img/Spell_Spell0_Graph0.png");
        LoadSoundFile("wav/hit_p00_b.wav");
    }

    int Animate(int f) override {
        const int t = Target(this);
        const int side = battle ? battle->actingSide : -1;
        if (side == SIDE_ENEMY) {
            // On the target member's panel; each spark grows from 1/15 to full size.
            if (In(f, 30, 44)) Rot(114 * t + 252, 396, (f - 29) / 15.0, 0, image[0], BLEND_ADD, 255);
            if (In(f, 35, 49)) Rot(114 * t + 240, 414, (f - 34) / 15.0, 0, image[0], BLEND_ADD, 255);
            if (In(f, 40, 54)) Rot(114 * t + 224, 408, (f - 39) / 15.0, 0, image[0], BLEND_ADD, 255);
        } else if (side == SIDE_PARTY) {
            // On the target enemy; each spark grows from 0 to 19/15 over 20 frames.
            const Point e = TargetEnemy(this);
            if (In(f, 30, 49)) Rot(e.x + 10, e.y - 10, (f - 30) / 15.0, 0, image[0], BLEND_ADD, 255);
            if (In(f, 35, 54)) Rot(e.x + 2, e.y + 8, (f - 35) / 15.0, 0, image[0], BLEND_ADD, 255);
            if (In(f, 40, 59)) Rot(e.x - 18, e.y + 2, (f - 40) / 15.0, 0, image[0], BLEND_ADD, 255);
        }
        Cue(this, f, 30, {0});
        Cue(this, f, 35, {0});
        Cue(this, f, 40, {0});
        return Done(f, 70);
    }
};

void RegisterPlainAttack(SpellRegistry& r) { REGISTER_SPELL(r, 0); }
