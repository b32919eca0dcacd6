// The two factories: the battle's current action from an action id, and an enemy in an
// enemy slot from an enemy id. The classes themselves are registered by their own groups
// (spells/spell_factory.h, enemies/enemy_factory.h); an id with no registered class (no
// action, no enemy) builds nothing.
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "spells/spell_factory.h"

int CBattle::IsActionId(int id) { return SpellFactory().Holds(id) ? 1 : 0; }

void CBattle::CreateSpell(int id) {
    // Only one action exists at a time; one still held here would otherwise be lost.
    delete spell;
    spell = nullptr;
    spell = SpellFactory().Build(id, this);
}

void CBattle::CreateEnemy(int id, int slot) {
    if (slot < 0 || slot >= ENEMY_SLOTS) return;  // no slot to put it in
    CEnemy* e = EnemyFactory().Build(id, this);
    if (!e) return;  // an id that names no enemy: the slot is unchanged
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
