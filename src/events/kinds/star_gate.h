// Star gates (floor 9's pair and floor 20's twelve): pass with enough stars, else go back.
//
// A star gate: the two-line notice over the view (fading in over 8 frames, counted in
// CSystem::work[0]), a Z press, the white flash up, then at full white the party passes to
// (x, y) when it holds at least `need` stars (achievements above 0), or goes back to the
// cell it arrived from; the flash falls and the gate ends, still armed. The gate gives
// work[0] back at 0 when it ends: other events count their flashes from it.
//
// Worked example: a gate of floor 9 that needs two stars.
//
//   int CEvent919::Update() { return ev::RunStarGate(*this, {.need = 2, .x = 31, .y = 18}); }
#pragma once

#include "events/event_list.h"

namespace ev {

struct StarGateData {
    int need = 2;      // stars needed, 2 to 5 (the notice's first line names it)
    int x = 0, y = 0;  // the destination on the same floor
};
// The achievements the party holds (entries above 0).
int CountStars(const CEvent& e);
// The notice's first line for `need` stars ("二つの星を持たぬもの、" for 2), null outside 2..5.
const char* StarGateLine(int need);
int RunStarGate(CEvent& e, const StarGateData& d);

}  // namespace ev
