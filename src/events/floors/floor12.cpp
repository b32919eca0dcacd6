// The event classes of floor 12 (ids 1200-1299) and their registration.
#include "events/event_factory.h"

void RegisterFloor12Events(EventRegistry& r) {
    (void)r;
}
