// Stand-in bodies until the title and the town are written.
#include "app/key_input.h"
#include "app/system.h"
#include "town/title.h"
#include "town/town.h"

CTitle::CTitle() {}
// Z starts the game at once; QUIT is never chosen here.
int CTitle::Update() {
    // Play mode is entered without loading any slot or new-game data into the party or the event
    // list. Update returns 0 on every frame.
    if (keyInput->IsPressed(KEY_DECIDE)) system->gameMode = GAME_MODE_PLAY;
    return 0;
}
// Nothing here updates or draws the load list, so the title never reads the slot summaries.
void CTitle::UpdateLoadMenu() {}
void CTitle::DrawLoadMenu() {}

// The members keep their in-class initial values, such as activeFlag 1 and facility FACILITY_MAP.
CTown::CTown() {}
void CTown::LoadResources() {}
void CTown::Update() {
    // Only a running transition is advanced. Its result is ignored, so no facility change or camp
    // menu follows it.
    if (system->transitionMode != TRANSITION_NONE) system->UpdateTransition();
}
void CTown::RestoreFormation() {}
void CTown::OnTransition() {}
void CTown::UpdateMainMenu() {}
void CTown::DrawMainMenu() {}
void CTown::Draw() {}
void CTown::UpdateShrine() {}
void CTown::DrawShrine() {}
void CTown::UpdateLibrary() {}
void CTown::DrawLibrary() {}
void CTown::UpdateMansion() {}
void CTown::DrawMansion() {}
void CTown::UpdateDungeonEntry() {}
void CTown::DrawDungeonEntry() {}
void CTown::UpdateRecordsHouse() {}
void CTown::DrawRecordsHouse() {}
void CTown::UpdateSaveMenu() {}
void CTown::DrawSaveMenu() {}
void CTown::UpdateLoadMenu() {}
void CTown::DrawLoadMenu() {}
void CTown::StepBonusParameter(int) {}
