// The summons: a white flash over the dimmed field that calls allies into the caster's
// empty enemy slots on frame 60 (CBattle::SummonEnemy), then raises the caster's own
// defence and spirit (end frame 90). A summons is its parameters, its pictures (none of
// them drawn) and whom it calls where:
//
//     class CSpell404 : public CSpellSummon {
//     public:
//         explicit CSpell404(CBattle* b) : CSpellSummon(b, "黒曜招来", 999999, 15, kCallPictures) {}
//         void Summon() override { battle->SummonEnemy(1, 180, {458, 209}); }
//     };
#pragma once

#include <initializer_list>

#include "spells/anim.h"

// The pictures most summons load: a glow and a streak.
inline constexpr std::initializer_list<const char*> kCallPictures = {"img/Spell_Spell11_Graph5.png",
                                                                    "img/Spell_Spell29_Graph1.png"};

// A troop leader's call: each of the slots 1, 2 and 3 that is empty, in this order, gets a
// newcomer on the row at (200, 220), (320, 220) or (440, 220); each draws RandomUpTo(100)
// for its kind, `atMost50` on a draw of 50 or less (51 chances in 101), else `above50`.
// Occupied slots are left alone and draw nothing.
inline void CallTroop(CBattle* battle, int atMost50, int above50) {
    static constexpr int kX[ENEMY_SLOTS] = {0, 200, 320, 440};
    for (int s = 1; s < ENEMY_SLOTS; ++s) {
        if (battle->enemy[s]) continue;
        battle->SummonEnemy(s, RandomUpTo(100) <= 50 ? atMost50 : above50, {kX[s], 220});
    }
}

class CSpellSummon : public CSpell {
public:
    // On the caster's own side, no damage; defence and spirit +buff in the status stage;
    // the caster's gauge back to 0 afterwards. The sounds: power 03 and power 09.
    CSpellSummon(CBattle* b, const char* displayName, int accuracy, int buff,
                 std::initializer_list<const char*> pictures) {
        Setup(b, displayName,
              {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = accuracy, .hasStatusStage = 1,
               .element = ELEMENT_NONE, .buff = Buffs{.defence = buff, .spirit = buff}});
        anim::LoadAll(this, pictures, {"wav/power03.wav", "wav/power09.wav"});
    }
    int Animate(int f) override {
        return anim::SummonFrame(this, f, 60, [this] {
            if (battle) Summon();
        });
    }

protected:
    // Frame 60: the calls into the slots (each through CBattle::SummonEnemy).
    virtual void Summon() = 0;
};
