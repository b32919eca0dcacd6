// Relay points: the blue flash (24 frames), then the notice; its Z at counter 4 marks the
// point done and arms its marker (ownId + 1), which stays armed (the map keeps the relay
// symbol) and ends on its first frame.
//
// Worked example: floor 4's relay point 404 with its marker 405 (by hand: ev::RunRelayPoint(
// *this, 404) and ev::RunRelayMarker(*this)).
//
//   QUARROWEN_RELAY(404, 405)
#pragma once

#include "events/event_factory.h"
#include "events/event_list.h"

namespace ev {

int RunRelayPoint(CEvent& e, int ownId);
int RunRelayMarker(CEvent& e);

// The relay notice's texts.
extern const char* const kRelayNotice[3];

}  // namespace ev

// A relay point N and its marker M (N + 1) on the same cell.
#define QUARROWEN_RELAY(N, M)                                                   \
    QUARROWEN_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunRelayPoint(*this, N); }            \
    QUARROWEN_EVENT(M);                                                   \
    CEvent##M::CEvent##M(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##M::Update() { return ev::RunRelayMarker(*this); }
