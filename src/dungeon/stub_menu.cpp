// Stand-in bodies until the camp menu is written.
#include "dungeon/menu.h"

CMenu::CMenu() {}
// Update has an empty body, so it dispatches to none of the page handlers, and no field of the
// menu changes here.
void CMenu::Update() {}
void CMenu::UpdateMain() {}
void CMenu::UpdateStatus() {}
void CMenu::UpdateFormation() {}
void CMenu::UpdateEquip() {}
void CMenu::UpdateRest() {}
void CMenu::UpdateReturn() {}
void CMenu::UpdateTpCheck() {}
void CMenu::Leave() {}
void CMenu::Draw() {}
void CMenu::DrawMainPage() {}
void CMenu::DrawStatusPage() {}
void CMenu::DrawFormationPage() {}
void CMenu::DrawEquipPage() {}
void CMenu::DrawRestPage() {}
void CMenu::DrawReturnPage() {}
void CMenu::DrawTpCheck() {}
