// The event classes of floor 6 (ids 600-699) and their registration.
#include "events/event_factory.h"

void RegisterFloor06Events(EventRegistry& r) {
    (void)r;
}
