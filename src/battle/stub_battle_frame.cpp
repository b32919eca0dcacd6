// Stand-in bodies until the battle scene is written.
#include "battle/battle.h"

// Every member in this group has an empty body and leaves its parameters unread, so a call returns
// at once and changes no battle state.
CBattle::CBattle() {}
void CBattle::LoadResources() {}
void CBattle::FreeResources() {}
void CBattle::Update() {}
void CBattle::EndBattle() {}
void CBattle::ApplyFatigue() {}
void CBattle::CreateSpell(int) {}
void CBattle::CreateEnemy(int, int) {}
void CBattle::SetupEncounter() {}
void CBattle::TickGauges() {}
void CBattle::PickActor() {}
void CBattle::CommandInput() {}
void CBattle::SwapSlots(int, int) {}
void CBattle::Draw() {}
void CBattle::DrawField() {}
void CBattle::DrawGauge(int, int, int, int) {}
void CBattle::DrawCommand() {}
