// The AIs of enemies 36-74 that later kinds share: 36's is also that of 41, 49, 72, 87, 102,
// 121 and 151; 51's that of 117. (55 fights as 31 of enemies/enemies_0_35.h.)
#pragma once

class CEnemy;

void EnemyTurn36(CEnemy& e);
void EnemyTurn51(CEnemy& e);
