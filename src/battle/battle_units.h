// The units behind the battle's slots, for the action's stages and their display.
// A member is the record of a front or reserve formation slot, an enemy the occupant of an
// enemy slot; an empty slot (or one whose value names no record) gives null.
#pragma once

#include "battle/battle.h"
#include "enemies/enemy.h"
#include "party/party.h"
#include "spells/spell.h"

namespace battle_units {

inline CChara* Member(const CBattle& b, int slot) {
    if (!b.party || slot < 0 || slot >= FORMATION_SLOTS) return nullptr;
    const int index = b.party->formation[slot];
    if (index < 0 || index >= CHARA_COUNT) return nullptr;
    return b.party->chara[index];
}

inline CEnemy* Enemy(const CBattle& b, int slot) {
    if (slot < 0 || slot >= ENEMY_SLOTS) return nullptr;
    return b.enemy[slot];
}

// Calls fn with the unit of a side's slot (CChara& or CEnemy&); false when there is none.
template <class Fn>
bool WithUnit(const CBattle& b, int side, int slot, Fn fn) {
    if (side == SIDE_PARTY) {
        if (CChara* c = Member(b, slot)) {
            fn(*c);
            return true;
        }
    } else if (CEnemy* e = Enemy(b, slot)) {
        fn(*e);
        return true;
    }
    return false;
}

// The side the current action aims at: the actor's own side or the other one.
inline int AimedSide(const CBattle& b) {
    const int own = b.actingSide == SIDE_ENEMY ? SIDE_ENEMY : SIDE_PARTY;
    const int other = own == SIDE_PARTY ? SIDE_ENEMY : SIDE_PARTY;
    if (!b.spell) return other;
    return b.spell->targetSide == TARGET_OWN_SIDE ? own : other;
}

// The buff and ailment rows of a side's slot; null outside the side's slots.
inline int* BuffRow(CBattle& b, int side, int slot) {
    if (side == SIDE_PARTY) return slot >= 0 && slot < FORMATION_SLOTS ? b.partyBuff[slot] : nullptr;
    return slot >= 0 && slot < ENEMY_SLOTS ? b.enemyBuff[slot] : nullptr;
}
inline int* AilmentRow(CBattle& b, int side, int slot) {
    if (side == SIDE_PARTY)
        return slot >= 0 && slot < FORMATION_SLOTS ? b.partyAilment[slot] : nullptr;
    return slot >= 0 && slot < ENEMY_SLOTS ? b.enemyAilment[slot] : nullptr;
}
inline int* Gauge(CBattle& b, int side, int slot) {
    if (side == SIDE_PARTY) return slot >= 0 && slot < FORMATION_SLOTS ? &b.partyGauge[slot] : nullptr;
    return slot >= 0 && slot < ENEMY_SLOTS ? &b.enemyGauge[slot] : nullptr;
}

// The animation stage's first step: the actor pays, the targets are marked and each marked
// target's hit is rolled. Run once per action.
void BeginAction(CBattle& b);

}  // namespace battle_units
