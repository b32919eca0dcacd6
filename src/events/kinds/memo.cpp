/*
 * Runs a memo talk. Pages are shown over the dungeon view, and on MEMO_STEP only the memo's text
 * window fades in, counted in the work slot.
 */
#include "events/kinds/memo.h"

#include "events/event_steps.h"

namespace ev {

void DrawMemoWindow(CEvent& e, const char* const text[4]) { DrawWorkNotice(e, MEMO_SLOT, text); }

int RunMemo(CEvent& e, const PageTable& t, const char* const text[4]) {
    DrawDungeonView(e);
    const int r = ShowPage(e, t);
    // An ending page, or a turn to a step with no page in the table, ends the memo.
    if (r == PAGE_ENDING || (r == PAGE_TURNED && !FindPage(t, e.step)))
        return Finish(e, {.clearWork = MEMO_SLOT});  // stays armed
    DrawDungeonPanels(e);
    if (e.step == MEMO_STEP) DrawMemoWindow(e, text);
    return 0;
}

}  // namespace ev
