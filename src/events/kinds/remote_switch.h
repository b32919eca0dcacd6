// The switches that act on another floor: nine pages of Vessa and Kelwin, the same for
// every switch (the talk never tells what the switch did); the end marks the switch done and
// writes `target`'s state, whatever it was. `longLast`: the last page has four lines
// instead of three.
//
// Worked example: 418 disarms the trap tile 603 of floor 6, 427 arms the teleport tile 524
// of floor 5 (and ends on the long page).
//
//   using CEvent418 = sets::Switch<418, 603, EVENT_DONE, 0>;
//   using CEvent427 = sets::Switch<427, 524, EVENT_ARMED, 1>;
#pragma once

#include "events/event_list.h"
#include "events/kinds/steps.h"
#include "events/portraits.h"

namespace sets {

int RunSwitch(CEvent& e, int ownId, int target, int targetState, int longLast);

template <int kId, int kTarget, int kTargetState, int kLongLast>
class Switch : public CEvent {
public:
    explicit Switch(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
    }
    int Update() override { return RunSwitch(*this, kId, kTarget, kTargetState, kLongLast); }
};

}  // namespace sets
