// Push-back: the party back on the cell it stepped from on its last arrival, observed (the
// barrier tiles, the star gates, the traps). The cell is recorded by the dungeon at every
// arrival; the facing is not used, since a key pressed on the frame the event starts can
// turn it.
//
// Worked example: a tile that sends the party back at full white (see barrier.h), or at
// once:
//
//   ev::PushBack(*this);
//   return ev::HandBack(*this);   // stays armed
#pragma once

#include "events/event_list.h"

namespace ev {

void PushBack(CEvent& e);

}  // namespace ev
