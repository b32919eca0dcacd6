// The event classes of floor 20 (ids 2000-2099) and their registration.
#include "events/event_factory.h"

void RegisterFloor20Events(EventRegistry& r) {
    (void)r;
}
