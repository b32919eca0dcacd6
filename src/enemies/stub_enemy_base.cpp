// Stand-in bodies until the enemy base class is written.
#include "enemies/enemy.h"

CEnemy::CEnemy(CBattle* b) : battle(b) {}
CEnemy::~CEnemy() {}
