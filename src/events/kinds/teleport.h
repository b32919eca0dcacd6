// A teleport tile: the party moved to a cell of the same floor under the white flash
// (steps 0, 10, 20); it loads nothing and stays armed.
//
// Worked example: a tile of floor 5 (from (33, 19) to (33, 18)), one line in the floor file.
//
//   using CEvent523 = sets::TeleportTile<33, 18>;
//   // the same by hand: return ev::RunTeleport(*this, {.x = 33, .y = 18, .rise = 0, .stride = 10});
#pragma once

#include "events/event_list.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/states.h"

namespace ev {

// The flash move from step 0, the overlay on every frame below step 100; the tile stays
// armed.
int RunTeleport(CEvent& e, const FlashMove& m);

}  // namespace ev

namespace sets {

// A teleport tile to (kX, kY) on its floor. An outward tile arms its return tile kArms on
// every frame of its rising flash, so the first use of the one opens the other (0: a plain
// tile).
template <int kX, int kY, int kArms = 0>
class TeleportTile : public CEvent {
public:
    explicit TeleportTile(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        if (kArms > 0 && step == 0) ev::SetState(*this, kArms, EVENT_ARMED);
        return ev::RunTeleport(*this, {.x = kX, .y = kY, .rise = 0, .stride = 10});
    }
};

}  // namespace sets
