// The event classes of floor 5 (ids 500-599) and their registration.
#include "events/event_factory.h"

void RegisterFloor05Events(EventRegistry& r) {
    (void)r;
}
