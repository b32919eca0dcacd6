// Small helpers shared by the town's facilities: texts, the party panels, the roster pages.
#pragma once

#include "platform/kit.h"

class CParty;
class CKeyInput;
class CSystem;

namespace town_draw {

constexpr unsigned kWhite = 0xFFFFFF;

// A game text in white (or a colour), always drawn through "%s".
inline void Text(int x, int y, const char* text, unsigned colour = kWhite) {
    DrawFormattedText(x, y, colour, "%s", text);
}

// The panel strip and the four front members' panels.
void FrontPanels(CParty& party);

// A picture drawn once more with a blend over itself (the highlight of a cursor).
void Highlight(int x, int y, int handle, int mode, int param);

// The eight cards of a roster page, the one under the cursor highlighted.
void RosterCards(CParty& party, int page, int cursor);

// The page number and the page arrows of a roster page.
void PageMarks(int page, int arrow);

// The roster page keys shared by the shrine, the library and the mansion: up, down, right,
// left. 1 when one of them acted (the next keys of the frame are then not tried).
int RosterKeys(const CKeyInput& keys, const CSystem& system, int& cursor, int& page);

}  // namespace town_draw
