// Stand-in: these enemies have no classes yet; their own files replace this one.
#include "enemies/enemy_factory.h"

void RegisterEnemies156to169And174to216(EnemyRegistry&) {}
