// The AIs of enemies 75-111 that other kinds share: 88's is also that of 120, 89's that of
// 118 and 92's that of 113; 91's is that of 95 and 103, and 107's that of 110.
#pragma once

class CEnemy;

void EnemyTurn88(CEnemy& e);
void EnemyTurn89(CEnemy& e);
void EnemyTurn91(CEnemy& e);
void EnemyTurn92(CEnemy& e);
void EnemyTurn107(CEnemy& e);
