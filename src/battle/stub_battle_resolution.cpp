// Stand-in bodies until the battle's resolution is written.
#include "battle/battle.h"

void CBattle::EnemyTurn() {}
void CBattle::ResolveAction() {}
void CBattle::ApplyStatusEffects() {}
void CBattle::UpdateVictory() {}
void CBattle::UpdateGameOver() {}
void CBattle::DrawAction() {}
void CBattle::DrawResults() {}
void CBattle::DrawGameOver() {}
