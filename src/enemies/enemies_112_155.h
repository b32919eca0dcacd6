// The boss turns of enemies 112-155 that their rematches fight again with other marks and
// rows: Nessaret (126), Tamsk (128) and Selvane (129). Each turn takes its numbers; the
// first fights' numbers live beside their classes in enemies_112_155.cpp.
#pragma once

#include "enemies/enemy_ai.h"

class CEnemy;

// Nessaret: a cycle of three passes; every third pass takes its strong rows while her hp
// is above `wornHp`, her worn rows from that hp down (126: 250000).
void EnemyTurn126(CEnemy& e, int wornHp);

// Tamsk: a cycle of nine passes; the strong rows while its hp is above `wornHp` (128:
// 200000); `lastBeat` is the action of the rows 90-99 on passes 3 and 6 (128: 150).
void EnemyTurn128(CEnemy& e, int wornHp, int lastBeat);

// Selvane: regenerates each turn, changes once below a mark (hp, resistances, her slot's
// buffs and ailments, agility), then casts 343 every turn, quicker each time.
struct SelvaneRules {
    int regen;          // hp gained at the start of each turn, up to maxHp
    int changeBelow;    // the change comes on a pass with hp below this
    int hpAfterChange;  // her hp once changed
    int weakenWhenSlow; // 1: 341 ahead of the rows while her agility buff is at most -15
    EnemyMove rows[6];  // the action-roll rows before the change
};
void EnemyTurn129(CEnemy& e, const SelvaneRules& rules);
