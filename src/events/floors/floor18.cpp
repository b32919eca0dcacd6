// The event classes of floor 18 (ids 1800-1899) and their registration.
#include "events/event_factory.h"

void RegisterFloor18Events(EventRegistry& r) {
    (void)r;
}
