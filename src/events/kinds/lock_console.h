// The fail-safe locks (floors 10 to 12) that keep floor 12's door shut: four consoles and
// the door's screen. A lock is released exactly when its console is done; nothing else
// records it.
//
// A console: the black wipe closes (step 0) and opens on the console screen (10), which
// shows the lock working until Z (20), then being released until Z (30); the wipe closes
// (40) and opens on the dungeon (50), and on its last frame the console is done. The
// consoles and the door draw the floor's name at x 424 on every floor.
//
// Worked example: floor 11's console (by hand: ev::LoadPictures(*this, {sets::CONSOLE_SCREEN})
// and sets::RunLockConsole(*this, 1121)).
//
//   QUARROWEN_LOCK_CONSOLE(1121)
#pragma once

#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/kinds/steps.h"

namespace sets {

// The four lock consoles in the order of the door's screen (locks 1 to 4).
constexpr int kLockConsoles[] = {1121, 1222, 1223, 1017};
// The console screen, image[1] of the consoles and of the door.
constexpr const char* CONSOLE_SCREEN = "img/Event_EV1221_Graph1.png";
// The consoles and the door draw the floor's name at this x on every floor.
enum { LOCK_NAME_X = 424 };

int RunLockConsole(CEvent& e, int ownId);
// The console screen at (0, 0) with a console's texts (released 0: working, 1: released).
void DrawConsoleScreen(CEvent& e, int released);
// The door's console screen: the four locks ("ON" when released) and the access lines.
void DrawDoorScreen(CEvent& e);
// 1 when all four locks are released.
int LocksReleased(const CEvent& e);

}  // namespace sets

// A fail-safe lock console.
#define QUARROWEN_LOCK_CONSOLE(N)                                                                    \
    QUARROWEN_EVENT(N);                                                                        \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {sets::CONSOLE_SCREEN}); } \
    int CEvent##N::Update() { return sets::RunLockConsole(*this, N); }
