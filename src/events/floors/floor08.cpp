// The event classes of floor 8 (ids 800-899) and their registration.
#include "events/event_factory.h"

void RegisterFloor08Events(EventRegistry& r) {
    (void)r;
}
