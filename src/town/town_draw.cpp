/*
 * Draws the town's shared screen pieces and moves the roster cursor. A roster page shows eight
 * cards in two columns and four rows, and there are four pages. RosterKeys moves a cursor from 0
 * to 7 through that grid and keeps it and the page in step. Stepping outward past a side column
 * turns the page.
 */
#include "town/town_draw.h"

#include "app/key_input.h"
#include "app/system.h"
#include "party/party.h"

namespace town_draw {

void FrontPanels(CParty& party) {
    party.DrawPanelBase(0, 350);
    for (int i = 0; i < FRONT_SLOTS; ++i) party.DrawMemberPanel(i, 184 + 114 * i, 356);
}

void Highlight(int x, int y, int handle, int mode, int param) {
    SetBlendMode(mode, param);
    DrawImage(x, y, handle, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void RosterCards(CParty& party, int page, int cursor) {
    for (int i = 0; i < 8; ++i) {
        // Card i sits in column i % 2 and row i / 2, so i = 5 lands at x = 420, y = 180.
        const int x = 240 + 180 * (i % 2), y = 56 + 62 * (i / 2);
        party.DrawCharaCard(page * 8 + i, x, y);
        if (i == cursor) {
            SetBlendMode(BLEND_ADD, 127);
            // The cursor's card is drawn a second time with additive blend at 127, which brightens
            // it, and then blending is switched off again.
            party.DrawCharaCard(page * 8 + i, x, y);
            SetBlendMode(BLEND_NONE, 0);
        }
    }
}

void PageMarks(int page, int arrow) {
    DrawFormattedText(586, 50, kWhite, "%d/4", page + 1);
    // Arrows show only where another page exists, so page 0 has no left arrow and page 3 has no
    // right one.
    if (page < 3) DrawImage(600, 120, arrow, 1);
    if (page > 0) DrawImageMirrored(200, 120, arrow, 1);
}

int RosterKeys(const CKeyInput& keys, const CSystem& system, int& cursor, int& page) {
    // The column is read before any move, so a single press can never both step within a row and
    // turn the page.
    const bool left = cursor % 2 == 0;
    if (keys.IsPressed(KEY_UP) && cursor > 1) {
        cursor -= 2;
    } else if (keys.IsPressed(KEY_DOWN) && cursor < 6) {
        cursor += 2;
    } else if (keys.IsPressed(KEY_RIGHT)) {
        if (left) {
            ++cursor;
        } else if (page < 3) {
            // Leaving the right column lands in the next page's left column: cursor 3 on page 1
            // becomes cursor 2 on page 2.
            ++page;
            --cursor;
        }
    } else if (keys.IsPressed(KEY_LEFT)) {
        if (!left) {
            --cursor;
        } else if (page > 0) {
            --page;
            ++cursor;
        }
    } else {
        return 0;
    }
    // The sound plays only when a key was pressed, even if that press moved nothing.
    StartSound(system.selectSound, PLAY_ONCE, 1);
    return 1;
}

}  // namespace town_draw
