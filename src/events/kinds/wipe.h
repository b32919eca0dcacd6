// The black wipe: two black screens closing in from the left and right edges, 10 pixels a
// counter (the screen covered from 32 on), and opening again.
//
// Worked example: close (step 0), open on a screen of the class's own (10), drawn last.
//
//   if (step == 0) ev::WipeStep(*this, 1, 10);        // closing: the counter up to 48
//   else if (step == 10) ev::WipeStep(*this, 0, 20);  // opening: down to 0
//   ...
//   ev::DrawBlackWipe(ev::Sys(*this), counter);
#pragma once

#include "events/event_list.h"

namespace ev {

void DrawBlackWipe(CSystem* s, int counter);
// One frame of a wipe step: closing (the counter up to 48) or opening (down to 0); on the
// frame it completes the step moves to `next` with the counter as it stands. 1 then.
int WipeStep(CEvent& e, int closing, int next);

}  // namespace ev
