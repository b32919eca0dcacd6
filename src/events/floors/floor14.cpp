// The event classes of floor 14 (ids 1400-1499) and their registration.
#include "events/event_factory.h"

void RegisterFloor14Events(EventRegistry& r) {
    (void)r;
}
