/*
 * Draws the floor's title card from the event's counter and times its step with WaitStep.
 */
#include "events/kinds/title_card.h"

#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

// At counter 30 the top half sits at x -60 and the bottom at x 90 with alpha 120. At 60 both reach
// x 0, where the second branch draws them; alpha 1200 - 8c reaches 0 at 150.
void DrawTitleCard(CEvent& e, int top, int bottom) {
    const int c = e.counter;
    if (c < 60) {
        SetBlendMode(BLEND_ALPHA, 4 * c);
        DrawImage(2 * c - 120, 0, Img(e, top), 1);
        DrawImage(180 - 3 * c, 218, Img(e, bottom), 1);
    } else {
        SetBlendMode(BLEND_ALPHA, 1200 - 8 * c);
        DrawImage(0, 0, Img(e, top), 1);
        DrawImage(0, 218, Img(e, bottom), 1);
    }
    SetBlendMode(BLEND_NONE, 0);
}

int TitleCardStep(CEvent& e, int next) { return WaitStep(e, 180, next); }

}  // namespace ev
