// The event classes of floor 2 (ids 200-299) and their registration.
#include "events/event_factory.h"

void RegisterFloor02Events(EventRegistry& r) {
    (void)r;
}
