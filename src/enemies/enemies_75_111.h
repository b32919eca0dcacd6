// The AIs of enemies 75-111 that other kinds share: 88's is also that of 120, 89's that of
// 118 and 92's that of 113; 91's is that of 95 and 103, and 107's that of 110. 171 runs
// 107's cycle one step a pass, with beats of its own between.
#pragma once

class CEnemy;

void EnemyTurn88(CEnemy& e);
void EnemyTurn89(CEnemy& e);
void EnemyTurn91(CEnemy& e);
void EnemyTurn92(CEnemy& e);
void EnemyTurn107(CEnemy& e);
int EnemyCycleStep107(CEnemy& e);  // one pass of 107's cycle: 1 when it cast
