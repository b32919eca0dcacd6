// The event classes of floor 20 (ids 2000-2099) and their registration. The finale (2019) is
// in floor20_b.cpp and the boss rushes (2037, 2040) in floor20_c.cpp.
#include "events/event_factory.h"

void RegisterFloor20EventsB(EventRegistry& r);  // floor20_b.cpp
void RegisterFloor20EventsC(EventRegistry& r);  // floor20_c.cpp

void RegisterFloor20Events(EventRegistry& r) {
    RegisterFloor20EventsB(r);
    RegisterFloor20EventsC(r);
}
