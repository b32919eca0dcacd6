// The TP check that the dungeon and the camp menu share: the walk through the formation,
// the farewell popup and its lines.
#pragma once

class CParty;
class CKeyInput;
class CSystem;

enum { TP_CHECK_RUNNING = 0, TP_CHECK_ENDED = 1 };
enum { TP_POPUP_DUNGEON = 0, TP_POPUP_MENU = 1 };
enum { TP_LINES_MAX = 3 };

// One frame of the check on the given fields. TP_CHECK_ENDED on the frame the walk ends
// with a front member left (the caller goes back to its own state); a walk that empties
// the front row runs on in TP_STAGE_FRONT_EMPTY and starts the cover transition itself.
int StepTpCheck(int& slot, int& stage, int& counter, CParty* party, CKeyInput* keys,
                CSystem* system);

// The popup of the check's current stage.
void DrawTpPopup(int slot, int stage, int counter, int popup, CParty* party, CSystem* system);

// The farewell lines of a roster index in a popup (0-3 lines); `lines` gets pointers to
// code page 932 texts. The closing lines of the leader when the front row is empty: 2.
int TpFarewellLines(int popup, int roster, const char* lines[TP_LINES_MAX]);
int TpClosingLines(const char* lines[TP_LINES_MAX]);
