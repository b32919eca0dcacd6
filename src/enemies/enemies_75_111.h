// The AIs of enemies 75-111 that other kinds share: 88's is also that of 120, 89's that of
// 118 and 92's that of 113; 91's is that of 95 and 103, and 107's that of 110. 171 runs
// 107's cycle one step a pass, with beats of its own between. The bosses of groups 18-25
// and the trio of group 22 fight again in their rematches with other marks and rows: each
// of those turns takes its numbers, the first fights' numbers living beside their classes.
#pragma once

#include <span>

#include "enemies/enemy_ai.h"

class CEnemy;

void EnemyTurn88(CEnemy& e);
void EnemyTurn89(CEnemy& e);
void EnemyTurn91(CEnemy& e);
void EnemyTurn92(CEnemy& e);
void EnemyTurn107(CEnemy& e);
int EnemyCycleStep107(CEnemy& e);  // one pass of 107's cycle: 1 when it cast

// Mirrow (75): two stances of five passes, each writing its defence and spirit at every
// pass; the fifth pass of a stance takes its beat (184 on the first member, 185 on slot 0).
struct MirrowRules {
    int guardedDefence, guardedSpirit;
    int openDefence, openSpirit;
    EnemyMove guarded[4];
    EnemyMove open[4];
};
void EnemyTurn75(CEnemy& e, const MirrowRules& rules);

// Gorrisk (78): 189 on its first pass and every sixth, 190 on its second and every fifth,
// the rows between.
void EnemyTurn78(CEnemy& e, std::span<const EnemyMove> rows);

// Callix (79): `summon` on her first pass and while she stands alone or with one other,
// 193 after such a call, 196 every sixth pass, the rows between.
void EnemyTurn79(CEnemy& e, int summon, std::span<const EnemyMove> rows);

// Drask (83): one 123 for each hp band it takes a turn in (below phaseHp[0], [1], [2]),
// then 305; below `despairHp` 307 on a roll under 25; the first-or-second pick.
struct DraskRules {
    int phaseHp[3];
    int despairHp;
};
void EnemyTurn83(CEnemy& e, const DraskRules& rules);

// Ormelda (85): her two phase changes come below these two hp marks.
void EnemyTurn85(CEnemy& e, int phase1Hp, int phase2Hp);

// The trio of group 22. Seruvel (104) casts 309 from `loweredBuffs` lowered stat buffs on
// her side and guards herself below `guardBelowHp`; Bertrava (105) heals the allies of
// slots 0 and 2 below their marks; Callix (106) charges once below `chargeBelowHp`.
void EnemyTurn104(CEnemy& e, int loweredBuffs, int guardBelowHp);
struct BertravaRules {
    int slot0Mark;
    int slot2Mark;
    int slot2Chance;
    int guardBelowHp;
};
void EnemyTurn105(CEnemy& e, const BertravaRules& rules);
void EnemyTurn106(CEnemy& e, int chargeBelowHp);
