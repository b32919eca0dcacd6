// The event classes of floor 10 (ids 1000-1099) and their registration.
#include "events/event_factory.h"

void RegisterFloor10Events(EventRegistry& r) {
    (void)r;
}
