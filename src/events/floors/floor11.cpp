// The event classes of floor 11 (ids 1100-1199) and their registration.
#include "events/event_factory.h"

void RegisterFloor11Events(EventRegistry& r) {
    (void)r;
}
