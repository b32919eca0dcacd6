/*
 * Draws the notice window at a given opacity and drives its fade-in. NoticeStep counts the fade on
 * the event's own counter, and DrawWorkNotice counts it in a CSystem work slot.
 */
#include "events/kinds/notice.h"

#include "app/system.h"
#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

// c steps the opacity by 66, so c = 1..4 gives 66, 132, 198 and 264.
void DrawNoticeRows(CSystem* s, int c, const char* const rows[4]) { DrawNoticeRowsAlpha(s, 66 * c, rows); }

void DrawNoticeRowsAlpha(CSystem* s, int alpha, const char* const rows[4]) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImage(80, 140, s ? s->messageBox : 0, 1);
    for (int i = 0; i < 4; ++i)
        if (rows[i]) DrawFormattedText(90, 150 + 17 * i, kWhite, "%s", rows[i]);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawNoticeWindow(CSystem* s, int c, const char* heading, const char* line1, const char* line2) {
    const char* const rows[4] = {heading ? heading : "", nullptr, line1 ? line1 : "", line2 ? line2 : ""};
    DrawNoticeRows(s, c, rows);
}

int NoticeStep(CEvent& e, const char* const rows[4]) {
    const int c = Rise(e, 4);
    DrawNoticeRows(Sys(e), c, rows);
    // Z is not read until the counter has reached 4, so a press during the fade does not take the
    // notice.
    return c >= 4 && Decided(e) ? 1 : 0;
}

void DrawWorkNotice(CEvent& e, int slot, const char* const rows[4]) {
    enum { FADE_FRAMES = 8, FADE_STEP = 32 };
    int& fade = WorkCounter(e, slot);
    // The count stops at 8, which gives an alpha of 256. Nothing here resets the slot.
    if (fade < FADE_FRAMES) ++fade;
    DrawNoticeRowsAlpha(Sys(e), FADE_STEP * fade, rows);
}

}  // namespace ev
