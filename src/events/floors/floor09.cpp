// The event classes of floor 9 (ids 900-999) and their registration.
#include "events/event_factory.h"

void RegisterFloor09Events(EventRegistry& r) {
    (void)r;
}
