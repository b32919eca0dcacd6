// The AIs of enemies 0-35 that later kinds share: the rematch bosses fight like the
// bosses they repeat (184 as 6, 186 as 19, 188 as 29, 189 as 24, 190 as 25), and the bats
// of floors 7 and 15 fight as 31 (55, 114).
#pragma once

class CEnemy;

void EnemyTurn6(CEnemy& e);
void EnemyTurn19(CEnemy& e);
void EnemyTurn24(CEnemy& e);
void EnemyTurn25(CEnemy& e);
void EnemyTurn29(CEnemy& e);
void EnemyTurn31(CEnemy& e);
