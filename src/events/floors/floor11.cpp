// The event classes of floor 11 (ids 1100-1199), the road of the full-tank drink: the
// stairs that interlock with floors 10 and 12, the barrier tiles with their red switch and
// the fail-safe lock console.
#include "events/event_factory.h"
#include "events/event_steps.h"

// Each stairs line names a target floor and cell. Only the stairs up to floor 12 set raiseDeepest
// = 1, while the stairs down to floor 10 (up = 0) leave it out. For example, 1100 leads to cell
// (26, 25) on floor 10.
QUARROWEN_STAIRS(1100, .toFloor = 10, .x = 26, .y = 25, .up = 0)
QUARROWEN_STAIRS(1101, .toFloor = 10, .x = 16, .y = 40, .up = 0)
QUARROWEN_STAIRS(1102, .toFloor = 10, .x = 29, .y = 19, .up = 0)
QUARROWEN_STAIRS(1103, .toFloor = 12, .x = 23, .y = 24, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1104, .toFloor = 12, .x = 44, .y = 46, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1105, .toFloor = 12, .x = 44, .y = 6, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1106, .toFloor = 10, .x = 34, .y = 22, .up = 0)
QUARROWEN_STAIRS(1107, .toFloor = 12, .x = 48, .y = 48, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1108, .toFloor = 12, .x = 13, .y = 48, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1109, .toFloor = 10, .x = 1, .y = 49, .up = 0)
QUARROWEN_STAIRS(1110, .toFloor = 12, .x = 32, .y = 31, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1111, .toFloor = 10, .x = 32, .y = 37, .up = 0)

QUARROWEN_COLOUR_SWITCH(1112, sets::kRedSwitchPages, SWITCH_RED, ev::STAND_BRAMWYN)

QUARROWEN_BARRIER(1113, SWITCH_BLUE, 1)
QUARROWEN_BARRIER(1114, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1115, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1116, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1117, SWITCH_BLUE, 1)
QUARROWEN_BARRIER(1118, SWITCH_RED, 0)
QUARROWEN_BARRIER(1119, SWITCH_RED, 1)
QUARROWEN_BARRIER(1120, SWITCH_RED, 0)

QUARROWEN_LOCK_CONSOLE(1121)

void RegisterFloor11EventsB(EventRegistry& r);  // floor11_b.cpp

// Registers every event defined above, ids 1100 to 1121 in order: twelve stairs, one switch, eight
// barriers and the lock console. The remaining floor-11 events are registered through
// RegisterFloor11EventsB at the end.
void RegisterFloor11Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1100);
    REGISTER_EVENT(r, 1101);
    REGISTER_EVENT(r, 1102);
    REGISTER_EVENT(r, 1103);
    REGISTER_EVENT(r, 1104);
    REGISTER_EVENT(r, 1105);
    REGISTER_EVENT(r, 1106);
    REGISTER_EVENT(r, 1107);
    REGISTER_EVENT(r, 1108);
    REGISTER_EVENT(r, 1109);
    REGISTER_EVENT(r, 1110);
    REGISTER_EVENT(r, 1111);
    REGISTER_EVENT(r, 1112);
    REGISTER_EVENT(r, 1113);
    REGISTER_EVENT(r, 1114);
    REGISTER_EVENT(r, 1115);
    REGISTER_EVENT(r, 1116);
    REGISTER_EVENT(r, 1117);
    REGISTER_EVENT(r, 1118);
    REGISTER_EVENT(r, 1119);
    REGISTER_EVENT(r, 1120);
    REGISTER_EVENT(r, 1121);
    // The second part is registered last, after ids 1100 to 1121 are all in place.
    RegisterFloor11EventsB(r);
}
