// Stand-in bodies until the dungeon scene is written.
#include "dungeon/dungeon.h"

CDungeon::CDungeon() {}
// Stores the floor and both coordinates as given, with no range check; none of the empty bodies
// below reads them.
void CDungeon::SetPosition(int f, int px, int py) {
    floor = f;
    x = px;
    y = py;
}
void CDungeon::EnterFloor(int) {}
void CDungeon::UnloadFloor() {}
// Returns 1 whatever its two arguments; CanMove below returns 0 for any argument.
int CDungeon::SaveObservedMap(int, int) { return 1; }
void CDungeon::Update() {}
void CDungeon::UpdateMove() {}
int CDungeon::CanMove(int) { return 0; }
void CDungeon::ObserveCell(int, int) {}
void CDungeon::RollEncounter() {}
void CDungeon::UpdateMiniMap() {}
void CDungeon::Leave() {}
void CDungeon::UpdateTpCheck() {}
void CDungeon::Draw() {}
void CDungeon::DrawMapGrid() {}
void CDungeon::DrawEventSymbols(int) {}
void CDungeon::DrawPartySymbol() {}
void CDungeon::DrawMiniMap() {}
void CDungeon::DrawTpCheck() {}
