// Drusk's spells 216-219: the thorn spike, the earthquake, the dispelling strike and the
// immovable stance, the scripts the enemy's forms play (304-307) drawn for the party.
// The fifth slot of his list is empty (220 has no spell).
#include "spells/anchored_scripts.h"
#include "spells/party_spells_201_260.h"

using namespace anim;

namespace party_spells {

namespace {

// 216: a weight falls on the target and bursts into debris.
class CSpell216 : public CSpell {
public:
    explicit CSpell216(CBattle* b) {
        Setup(b, "ソーンスパイク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 48, .attackCoef = 200,
               .defenceCoef = 50, .power = 100, .multiplier = 225, .accuracy = 110, .element = ELEMENT_NATURE,
               .gaugeAfter = 3000});
        scripts::LoadRockfall(this);
    }
    int Animate(int f) override { return scripts::Rockfall(this, f, TargetEnemy(this)); }
};

// 217: nine rocks rise around all enemies; the caster's gauge is left low.
class CSpell217 : public CSpell {
public:
    explicit CSpell217(CBattle* b) {
        Setup(b, "アースクエイク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_ALL, .spCost = 64, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 350, .accuracy = 150, .element = ELEMENT_NATURE,
               .gaugeAfter = 1000});
        scripts::LoadRisingRocks(this);
    }
    int Animate(int f) override { return scripts::RisingRocks(this, f, SCREEN_CENTRE); }
};

// 218: a hammer blow on one enemy that never misses and may strip its raised stats.
class CSpell218 : public CSpell {
public:
    explicit CSpell218(CBattle* b) {
        Setup(b, "ディスペルストライク",
              {.targetSide = TARGET_OTHER_SIDE, .targetScope = SCOPE_SINGLE, .spCost = 76, .attackCoef = 150,
               .defenceCoef = 50, .power = 100, .multiplier = 250, .accuracy = 999999, .element = ELEMENT_ARCANE,
               .gaugeAfter = 3000});
        scripts::LoadSealingHammer(this);
    }
    int Animate(int f) override {
        const int done = scripts::SealingHammer(this, f, TargetEnemy(this));
        if (done) StripRaisedStats();
        return done;
    }

private:
    // On the last frame, before the blow's damage is reckoned: each raised stat of the
    // target (attack to evasion, in that order) is cleared on a roll below 40 of 0-99.
    // Every stat takes its roll; lowered stats and the element entries are never touched.
    void StripRaisedStats() {
        const int t = Target(this);
        for (int k = BUFF_ATTACK; k <= BUFF_EVASION; ++k) {
            const bool cleared = RandomUpTo(99) < 40;
            if (cleared && In(t, 0, ENEMY_SLOTS - 1) && battle->enemyBuff[t][k] > 0) battle->enemyBuff[t][k] = 0;
        }
    }
};

// 219: the stance: defence and spirit up, agility and evasion down, and the caster takes
// paralysis and silence on itself.
class CSpell219 : public CSpell {
public:
    explicit CSpell219(CBattle* b) {
        Setup(b, "不動の構え",
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 128, .accuracy = 999999,
               .hasStatusStage = 1, .element = ELEMENT_NONE,
               .ailment = Ailments{.paralysis = 200, .silence = 200},
               .buff = Buffs{.defence = 100, .spirit = 100, .agility = -100, .evasion = -100}});
        scripts::LoadDiamondGuard(this);
    }
    int Animate(int f) override { return scripts::DiamondGuard(this, f, TargetPanel(this)); }
};

}  // namespace

void RegisterDruskSpells(SpellRegistry& r) {
    REGISTER_SPELL(r, 216);
    REGISTER_SPELL(r, 217);
    REGISTER_SPELL(r, 218);
    REGISTER_SPELL(r, 219);
}

}  // namespace party_spells
