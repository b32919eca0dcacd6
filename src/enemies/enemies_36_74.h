// The AIs of enemies 36-74 that later kinds share: 36's is also that of 41, 49, 72, 87, 102,
// 121 and 151; 51's that of 117; Brakka's (68) that of the rematch 193, with other rows.
// (55 fights as 31 of enemies/enemies_0_35.h.)
#pragma once

#include <span>

#include "enemies/enemy_ai.h"

class CEnemy;

void EnemyTurn36(CEnemy& e);
void EnemyTurn51(CEnemy& e);

// Brakka: the fresh rows while the hp is at least `stageHp`, the wounded rows below it. A
// wounded stage with a nonzero `woundedAgility` also rewrites agility and attack.
struct BrakkaRules {
    int stageHp;
    std::span<const EnemyMove> fresh, wounded;
    int woundedAgility = 0, woundedAttack = 0;
};
void EnemyTurn68(CEnemy& e, const BrakkaRules& rules);
