// The event classes of floor 16 (ids 1600-1699) and their registration.
#include "events/event_factory.h"

void RegisterFloor16Events(EventRegistry& r) {
    (void)r;
}
