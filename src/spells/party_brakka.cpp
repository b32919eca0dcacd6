// Brakka's spells 66-69: the break shot, the soul bind, the gale rush and the hellfire.
// Three of them are the scripts the enemy's forms play (174, 175 and 176), drawn here at
// the target enemy.
#include "platform/asset_names.h"
#include "spells/anchored_scripts.h"
#include "spells/party_spells_66_99.h"

using namespace anim;
using namespace assets;

namespace party_spells {

namespace {

// ---------------------------------------------------------------------------
// 66: four orbs spiral out from the target leaving sparks that burst at once under a fan
// of blades.
class CSpell66 : public CSpell {
public:
    explicit CSpell66(CBattle* b) {
        Setup(b, "ブレイクショット",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 30, .attackCoef = 175,
               .defenceCoef = 50, .power = 100, .multiplier = 200, .accuracy = 100, .element = ELEMENT_NONE,
               .gaugeAfter = 1800});
        scripts::LoadCrossRunners(this);
    }
    int Animate(int f) override { return scripts::CrossRunners(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 67: a flattened ring of light turning around the target closes into a column; its
// poison grows with the caster's level.
class CSpell67 : public CSpell {
public:
    explicit CSpell67(CBattle* b) {
        const CChara* c = Caster(b);
        Setup(b, "ソウルバインド",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 32, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 100, .accuracy = 140, .hasStatusStage = 1,
               .element = ELEMENT_SOUL, .gaugeAfter = 6500,
               .ailment = Ailments{.poison = 10 * (c ? c->level : 0), .paralysis = 30}});
        scripts::LoadVenomRing(this);
    }
    int Animate(int f) override { return scripts::VenomRing(this, f, TargetEnemy(this)); }
};

// ---------------------------------------------------------------------------
// 68: particles fly in from both upper corners through falling streaks.
class CSpell68 : public CSpell {
public:
    explicit CSpell68(CBattle* b) {
        Setup(b, "ゲイルラッシュ",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 48, .attackCoef = 100,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 150, .element = ELEMENT_WIND,
               .gaugeAfter = 4000});
        LoadPicture("img/Spell_Spell68_Graph0.png");
        LoadPicture("img/Spell_Spell68_Graph1.png");
        LoadSoundFile(SOUND_MAGIC_25);
        LoadSoundFile(SOUND_MAGIC_27);
        LoadSoundFile(SOUND_SLASH_003);
    }
    int Animate(int f) override {
        Dim(this, f, DimGone(160));
        // (age, x, y, vx, vy, ax, lift, growth) and (age, x, y, speed, kind).
        Pool motes(this, 0, 360, 8);
        Pool streaks(this, 4000, 720, 5);
        if (In(f, 30, 119)) {
            for (int i = 0; i < 4; ++i) {
                int* r = motes.SpawnAt(4 * (f - 30) + i);
                const bool left = i % 2 == 0;
                r[1] = left ? RandomUpTo(300) - 200 : 840 - RandomUpTo(300);
                r[2] = -100;
                r[3] = left ? RandomUpTo(10) : -RandomUpTo(10);
                r[4] = 25 + RandomUpTo(15);
                r[5] = left ? 1 + RandomUpTo(2) : -1 - RandomUpTo(2);
                r[6] = left ? -1 - RandomUpTo(2) : 3;
                r[7] = RandomUpTo(5);
            }
            for (int i = 0; i < 8; ++i) {
                int* r = streaks.SpawnAt(8 * (f - 30) + i);
                const bool left = i % 2 == 0;
                r[1] = left ? RandomUpTo(800) - 500 : 1140 - RandomUpTo(800);
                r[2] = -100;
                r[3] = 20 + RandomUpTo(10);
                r[4] = left ? 0 : 1;
            }
        }
        for (int i = 0; i < streaks.count; ++i) {
            int* r = streaks.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            const int d = a * r[3];
            if (r[4] == 0)
                Rot(r[1] + d, r[2] + d, 1, 0.785375, image[1], BLEND_ADD, 255);
            else
                Rot(r[1] - d, r[2] + d, 1, 2.356125, image[1], BLEND_ADD, 255);
            ++r[0];
        }
        for (int i = 0; i < motes.count; ++i) {
            int* r = motes.Rec(i);
            const int a = r[0];
            if (a < 1) continue;
            Rot(r[1], r[2], r[7] / 100.0 * a + 0.5, 0, image[0], BLEND_ADD, 20 * a);
            ++r[0];
            r[1] += r[3];
            r[2] += r[4];
            r[3] += r[5];
            r[4] -= r[6];
        }
        if (In(f, 130, 159)) WhiteFlash(this, 240 - 8 * (f - 130), 0);
        Cue(this, f, 30, {0, 1});
        if (In(f, 45, 139) && (f - 30) % 3 == 0) Play(this, 2);
        return Done(f, 160);
    }
};

// ---------------------------------------------------------------------------
// 69: three blows on the target (frames 38, 68 and 128); the caster's gauge is left at 0.
class CSpell69 : public CSpell {
public:
    explicit CSpell69(CBattle* b) {
        Setup(b, "ヘルファイア",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 58, .attackCoef = 250,
               .defenceCoef = 40, .power = 100, .multiplier = 200, .accuracy = 110, .element = ELEMENT_HEAT});
        scripts::LoadThreeBlows(this);
    }
    int Animate(int f) override { return scripts::ThreeBlowsParty(this, f, TargetEnemy(this)); }
};

}  // namespace

void RegisterBrakkaSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 66);
    REGISTER_SPELL(r, 67);
    REGISTER_SPELL(r, 68);
    REGISTER_SPELL(r, 69);
}

}  // namespace party_spells
