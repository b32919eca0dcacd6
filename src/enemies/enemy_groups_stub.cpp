// Groups of enemies whose classes are not written yet: they register nothing.
// A group's own file replaces its line here.
#include "enemies/enemy_factory.h"

void RegisterEnemies0to35(EnemyRegistry&) {}
void RegisterEnemies36to216(EnemyRegistry&) {}
