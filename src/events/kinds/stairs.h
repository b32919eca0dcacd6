// Stairs between floors: the question with its plates; Z covers the screen, and on the
// 36th frame the observed map is written, the party stands on (x, y) of the other floor
// and the reveal runs 36 frames; X leaves everything as it was. The stairs stay armed.
//
// Worked example: floor 4's stairs down to floor 3 and up to floor 5, one line each.
//
//   QUARROWEN_STAIRS(401, .toFloor = 3, .x = 24, .y = 10, .up = 0)
//   QUARROWEN_STAIRS(414, .toFloor = 5, .x = 24, .y = 26, .up = 1)
//   // by hand: return ev::RunStairs(*this, {.toFloor = 5, .x = 24, .y = 26, .up = 1});
#pragma once

#include "events/event_factory.h"
#include "events/event_list.h"

class CDungeon;

namespace ev {

struct StairsData {
    int toFloor = 2;
    int x = 0, y = 0;
    int up = 1;            // up-stairs clear CDungeon::cellChecked (the arrival cell is tested)
    int raiseDeepest = 0;  // 1: CParty::deepestFloor raised to toFloor when lower
};
int RunStairs(CEvent& e, const StairsData& d);
// Keeps the observed map of the floor being left with the party (what a save stores). 1
// when kept; 0 without a party or for a floor outside 1-20.
int WriteObservedMap(CDungeon& dungeon, int floor);

}  // namespace ev

// Stairs: the StairsData fields (.toFloor, .x, .y, .up).
#define QUARROWEN_STAIRS(N, ...)                                                \
    QUARROWEN_EVENT(N);                                                   \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { lastImage = 0; } \
    int CEvent##N::Update() { return ev::RunStairs(*this, {__VA_ARGS__}); }
