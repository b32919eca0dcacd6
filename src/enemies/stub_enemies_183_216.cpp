// Stand-in: the rematch and extra bosses 183-216 have no classes yet; their own files
// replace this one.
#include "enemies/enemy_factory.h"

void RegisterEnemies183to216(EnemyRegistry&) {}
