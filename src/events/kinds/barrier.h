// A barrier tile (floors 10-12): on its first frame it ends at once, drawing nothing more,
// when the story switch `channel` holds exactly `passAt`; else the white flash rises (step
// 10), the party goes back to the cell it arrived from at full white (20) and the flash
// falls (30): 82 frames. It never changes a state, so it tests its switch again at every
// arrival.
//
// Worked example: a blue barrier that lets the party through while the blue switch is ON.
//
//   return ev::RunBarrier(*this, {.channel = SWITCH_BLUE, .passAt = 1});
#pragma once

#include "events/event_list.h"

namespace ev {

struct BarrierData {
    int channel = 0;  // SWITCH_RED, SWITCH_GREEN or SWITCH_BLUE
    int passAt = 1;
};
int RunBarrier(CEvent& e, const BarrierData& d);

}  // namespace ev
