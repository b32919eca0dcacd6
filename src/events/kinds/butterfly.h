// The butterflies: ten of them on floors 1 to 10, armed by the announcement and tested by
// their boss. Those of the middle floors share one hunt (group 24, the TP check at its end);
// pictures Vessa, Kelwin, Bramwyn.
//
// Worked example: floor 4's butterfly, one line in the floor file.
//
//   using CEvent426 = sets::Butterfly<426>;
#pragma once

#include "events/event_list.h"
#include "events/kinds/steps.h"
#include "events/portraits.h"

namespace sets {

// The ten butterflies of floors 1 to 10, in the order the announcement arms them.
constexpr int kButterflySet[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};

int RunButterfly(CEvent& e, int ownId);

template <int kId>
class Butterfly : public CEvent {
public:
    explicit Butterfly(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
    }
    int Update() override { return RunButterfly(*this, kId); }
};

}  // namespace sets
