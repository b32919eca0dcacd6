// The event classes of floor 4 (ids 400-499) and their registration.
#include "events/event_factory.h"

void RegisterFloor04Events(EventRegistry& r) {
    (void)r;
}
