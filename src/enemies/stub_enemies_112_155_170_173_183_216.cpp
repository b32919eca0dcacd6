// Stand-in: these enemies have no classes yet; their own files replace this one.
#include "enemies/enemy_factory.h"

void RegisterEnemies112to155And170to173And183to216(EnemyRegistry&) {}
