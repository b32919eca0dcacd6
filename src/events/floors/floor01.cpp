// The event classes of floor 1 (ids 100-199) and their registration.
#include "events/event_factory.h"

void RegisterFloor01Events(EventRegistry& r) {
    (void)r;
}
