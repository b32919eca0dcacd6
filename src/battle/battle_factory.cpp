// The two factories: the battle's current action from an action id, and an enemy in an
// enemy slot from an enemy id. The classes themselves are registered by their own groups
// (spells/spell_factory.h, enemies/enemy_factory.h); an id whose class has not been
// registered builds nothing.
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "spells/spell_factory.h"

int CBattle::IsActionId(int id) {
    if (id == 0) return 1;
    if (id >= 1 && id <= 99) {
        // Each roster character k owns 5k + 1 .. 5k + 5; these entries have no action
        // (the fifth spell of roster 9, id 50, is never built either).
        switch (id) {
            case 13: case 14: case 15: case 30: case 35: case 40: case 45: case 50: case 55:
            case 59: case 60: case 64: case 65: case 70: case 75: case 80: case 85: case 90:
            case 95:
                return 0;
            default: return 1;
        }
    }
    if (id >= 100 && id <= 199) return 1;
    if (id >= 201 && id <= 260) {
        switch (id) {
            case 220: case 225: case 229: case 230: case 235: case 250: return 0;
            default: return 1;
        }
    }
    if (id >= 301 && id <= 416) return id != 323 ? 1 : 0;
    return 0;
}

void CBattle::CreateSpell(int id) {
    // Only one action exists at a time; one still held here would otherwise be lost.
    delete spell;
    spell = nullptr;
    if (!IsActionId(id)) return;
    spell = SpellFactory().Build(id, this);
}

void CBattle::CreateEnemy(int id, int slot) {
    if (slot < 0 || slot >= ENEMY_SLOTS) return;  // no slot to put it in
    CEnemy* e = EnemyFactory().Build(id, this);
    if (!e) return;  // id out of range, or its class is not there: the slot is unchanged
    enemy[slot] = e;
    enemyId[slot] = id;
}

int CBattle::SummonEnemy(int slot, int id, BattlePoint pos) {
    if (slot < 0 || slot >= ENEMY_SLOTS || enemy[slot]) return 0;
    enemyPos[slot] = pos;
    CreateEnemy(id, slot);
    return enemy[slot] ? 1 : 0;
}

void CBattle::DeleteEnemy(int slot) {
    if (slot < 0 || slot >= ENEMY_SLOTS) return;
    delete enemy[slot];
    enemy[slot] = nullptr;
}
