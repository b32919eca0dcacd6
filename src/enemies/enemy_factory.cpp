/*
 * Keeps one maker per enemy id (0..216) and builds enemies through it; the registry is filled
 * once, by every group's registration function, on the first call of EnemyFactory.
 */
#include "enemies/enemy_factory.h"

int EnemyRegistry::Add(int id, EnemyMaker make) {
    if (id < 0 || id >= ENEMY_ID_COUNT) return 0;
    maker[id] = make;
    return 1;
}

CEnemy* EnemyRegistry::Build(int id, CBattle* battle) const {
    // An unregistered id has a null maker, so it builds nothing.
    if (id < 0 || id >= ENEMY_ID_COUNT || !maker[id]) return nullptr;
    return maker[id](battle);
}

EnemyRegistry& EnemyFactory() {
    static EnemyRegistry* registry = [] {
        auto* r = new EnemyRegistry;
        RegisterEnemies0to35(*r);
        RegisterEnemies36to74(*r);
        RegisterEnemies75to111(*r);
        RegisterEnemies112to155(*r);
        RegisterEnemies156to169(*r);
        RegisterEnemies170to173(*r);
        RegisterEnemies174to182(*r);
        RegisterEnemies183to199(*r);
        RegisterEnemies200to216(*r);
        return r;
    }();
    return *registry;
}
