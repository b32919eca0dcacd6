// The late boss turns that their rematches fight again with other marks and rows:
// Isolet (173; her rematch is 206).
#pragma once

#include "enemies/enemy_ai.h"

class CEnemy;

// Isolet: below `lastMark` she casts 389 every turn; below `secondMark` 389 once for sure,
// below `firstMark` 388 once for sure; then 389 and 388 each on a fresh roll under 15
// while below their marks, ahead of her action-roll rows.
struct IsoletRules {
    int lastMark;
    int secondMark;
    int firstMark;
    EnemyMove rows[6];
};
void EnemyTurn173(CEnemy& e, const IsoletRules& rules);
