// The same-floor move under a white flash: three steps (rise to 40, the move on one frame
// at full white, fall to 0). The steps and the strength factor are the mover's.
//
// Worked example: a class's own move from step 10 (10 rises, 20 moves, 30 falls), the
// overlay drawn after the panels.
//
//   static constexpr ev::FlashMove kMove = {.x = 24, .y = 8, .rise = 10, .stride = 10};
//   if (ev::FlashMoveStep(*this, kMove)) return ev::HandBack(*this);
//   ev::DrawDungeonPanels(*this);
//   ev::DrawFlashMove(*this, kMove);
#pragma once

#include "events/event_list.h"

namespace ev {

struct FlashMove {
    int x = 0, y = 0;          // the destination on the same floor
    int rise = 0;              // the rising step; the move is rise + stride, the fall + 2 x stride
    int stride = 1;            // 1 (steps 0, 1, 2) or 10 (10, 20, 30)
    int observe = 1;           // ObserveCell on the destination
    int pushBack = 0;          // 1: back to the recorded arrival cell (PushBack), not (x, y)
};
// One frame of the move's steps; 1 on the frame the fall ends (the caller ends the event).
// Steps outside the three return 0 and do nothing.
int FlashMoveStep(CEvent& e, const FlashMove& m);
// The overlay of the move (additive white at 7 x counter) while the step is one of its
// three.
void DrawFlashMove(CEvent& e, const FlashMove& m);

}  // namespace ev
