// The enemy factory's registry: which class each enemy id builds.
//
// Each group of enemies has one registration function in its own file; adding an enemy
// class is one line there, after the class: REGISTER_ENEMY(r, 12);  // builds CEnemy12
// The registry is built on first use. An id without a class builds nothing.
#pragma once

#include "enemies/enemy.h"

enum { ENEMY_ID_COUNT = 217 };

using EnemyMaker = CEnemy* (*)(CBattle* battle);

template <class T>
CEnemy* MakeEnemy(CBattle* battle) {
    return new T(battle);
}

class EnemyRegistry {
public:
    EnemyMaker maker[ENEMY_ID_COUNT] = {};
    int Add(int id, EnemyMaker make);  // 0 for an id outside 0..216
    CEnemy* Build(int id, CBattle* battle) const;  // null when the id has no class
};

#define REGISTER_ENEMY(registry, N) (registry).Add((N), &MakeEnemy<CEnemy##N>)

EnemyRegistry& EnemyFactory();

void RegisterEnemies0to35(EnemyRegistry& r);
void RegisterEnemies36to74(EnemyRegistry& r);
void RegisterEnemies75to111(EnemyRegistry& r);
void RegisterEnemies112to155(EnemyRegistry& r);
void RegisterEnemies156to169(EnemyRegistry& r);
void RegisterEnemies170to173(EnemyRegistry& r);
void RegisterEnemies174to182(EnemyRegistry& r);
void RegisterEnemies183to199(EnemyRegistry& r);
void RegisterEnemies200to216(EnemyRegistry& r);
