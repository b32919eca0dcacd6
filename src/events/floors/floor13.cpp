// The event classes of floor 13 (ids 1300-1399) and their registration.
#include "events/event_factory.h"

void RegisterFloor13Events(EventRegistry& r) {
    (void)r;
}
