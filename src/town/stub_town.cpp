// Stand-in bodies until the title and the town are written.
#include "town/title.h"
#include "town/town.h"

CTitle::CTitle() {}
int CTitle::Update() { return 0; }
void CTitle::UpdateLoadMenu() {}
void CTitle::DrawLoadMenu() {}

CTown::CTown() {}
void CTown::LoadResources() {}
void CTown::Update() {}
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
