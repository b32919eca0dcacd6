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
