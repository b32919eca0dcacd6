// The floor's title card: its upper and lower halves sliding and fading in over 60
// frames, standing, fading out from 119 and gone from 150; the step lasts 180 frames and
// takes no key.
//
// Worked example: an arrival is a script with the card's picture entries (script.h).
//
//   static constexpr ev::ScriptData kData = {
//       .end = {.ownId = 400, .deepest = 4}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
#pragma once

#include "events/event_list.h"

namespace ev {

// The card at the counter as it stood before this frame's count.
void DrawTitleCard(CEvent& e, int top, int bottom);
// Its step: 180 frames, no key, then `next` with the counter 0.
int TitleCardStep(CEvent& e, int next);

}  // namespace ev
