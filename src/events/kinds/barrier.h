// A barrier tile (floors 10-12): on its first frame it ends at once, drawing nothing more,
// when the story switch `channel` holds exactly `passAt`; else the white flash rises (step
// 10), the party goes back to the cell it arrived from at full white (20) and the flash
// falls (30): 82 frames. It never changes a state, so it tests its switch again at every
// arrival.
//
// Worked example: a blue barrier that lets the party through while the blue switch is ON.
//
//   QUARROWEN_BARRIER(1007, SWITCH_BLUE, 1)
//   // by hand: return ev::RunBarrier(*this, {.channel = SWITCH_BLUE, .passAt = 1});
#pragma once

#include "events/event_factory.h"
#include "events/event_list.h"

namespace ev {

struct BarrierData {
    int channel = 0;  // SWITCH_RED, SWITCH_GREEN or SWITCH_BLUE
    int passAt = 1;
};
int RunBarrier(CEvent& e, const BarrierData& d);

}  // namespace ev

// A barrier tile: the story switch it reads and the value at which the party may stand on it.
#define QUARROWEN_BARRIER(N, CHANNEL, PASS_AT)                                  \
    QUARROWEN_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunBarrier(*this, {.channel = CHANNEL, .passAt = PASS_AT}); }
