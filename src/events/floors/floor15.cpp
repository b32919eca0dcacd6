// The event classes of floor 15 (ids 1500-1599) and their registration.
#include "events/event_factory.h"

void RegisterFloor15Events(EventRegistry& r) {
    (void)r;
}
