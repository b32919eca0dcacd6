// Relay points: the blue flash (24 frames), then the notice; its Z at counter 4 marks the
// point done and arms its marker (ownId + 1), which stays armed (the map keeps the relay
// symbol) and ends on its first frame.
//
// Worked example: floor 4's relay point 404 with its marker 405 (by hand: ev::RunRelayPoint(
// *this, 404) and ev::RunRelayMarker(*this)).
//
//   QUARROWEN_RELAY(404, 405)
#pragma once

#include "events/event_list.h"

namespace ev {

int RunRelayPoint(CEvent& e, int ownId);
int RunRelayMarker(CEvent& e);

// The relay notice's texts.
extern const char* const kRelayNotice[3];

}  // namespace ev
