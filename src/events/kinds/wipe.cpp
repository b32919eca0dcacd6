/*
 * Draws a black wipe as two full-screen black images sliding in from both edges by 10 pixels per
 * counter. WipeStep advances an event's step once the counter reaches 48 while closing, or counts
 * down to 0 while opening.
 */
#include "events/kinds/wipe.h"

#include "app/system.h"
#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

void DrawBlackWipe(CSystem* s, int counter) {
    const int black = s ? s->blackScreen : 0;
    DrawImage(10 * counter - SCREEN_WIDTH, 0, black, 1);
    DrawImage(SCREEN_WIDTH - 10 * counter, 0, black, 1);
}

int WipeStep(CEvent& e, int closing, int next) {
    enum { WIPE_SHUT = 48 };
    if (closing) {
        if (Rise(e, WIPE_SHUT) < WIPE_SHUT) return 0;
    } else {
        if (e.counter > 0) --e.counter;
        if (e.counter > 0) return 0;
    }
    e.step = next;
    return 1;
}

}  // namespace ev
