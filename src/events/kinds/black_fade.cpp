/*
 * Steps a black fade up and down in a shared work counter and draws the black from that same
 * counter on every frame.
 */
#include "events/kinds/black_fade.h"

#include "events/event_steps.h"

#include "app/system.h"
#include "platform/kit.h"

namespace ev {

int BlackFadeStep(CEvent& e, const PageTable& t, const BlackFade& f) {
    int& fade = WorkCounter(e, f.slot);
    if (e.step == f.rise) {
        if (fade < BLACK_FADE_TOP) ++fade;
        if (const TalkPage* page = FindPage(t, f.held)) DrawHeldPage(e, *page, t.lineGap);
        // Starting from 0, the count reaches 60 on the 60th frame of the rise step, which then
        // turns to the fall step.
        if (fade >= BLACK_FADE_TOP) Goto(e, f.fall);
    } else if (e.step == f.fall) {
        if (fade > 0) --fade;
        if (fade <= 0) Goto(e, f.after);
    }
    return 0;
}

void DrawBlackFade(CEvent& e, int slot) {
    CSystem* s = e.eventList ? e.eventList->system : nullptr;
    DrawOverlay(s ? s->blackScreen : 0, BLEND_ALPHA, BLACK_FADE_FACTOR * WorkCounter(e, slot), 1);
}

}  // namespace ev
