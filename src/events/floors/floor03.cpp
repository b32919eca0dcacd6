// The event classes of floor 3 (ids 300-399) and their registration.
#include "events/event_factory.h"

void RegisterFloor03Events(EventRegistry& r) {
    (void)r;
}
