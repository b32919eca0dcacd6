// The event classes of floor 19 (ids 1900-1999) and their registration.
#include "events/event_factory.h"

void RegisterFloor19Events(EventRegistry& r) {
    (void)r;
}
