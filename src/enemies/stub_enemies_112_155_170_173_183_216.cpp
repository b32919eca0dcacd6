// Stand-in: this group of enemies has no classes yet; its own file replaces this one.
#include "enemies/enemy_factory.h"

void RegisterEnemies112to216(EnemyRegistry&) {}
