// The event classes of floor 17 (ids 1700-1799) and their registration.
#include "events/event_factory.h"

void RegisterFloor17Events(EventRegistry& r) {
    (void)r;
}
