// The event classes of floor 7 (ids 700-799) and their registration.
#include "events/event_factory.h"

void RegisterFloor07Events(EventRegistry& r) {
    (void)r;
}
