// The town's event classes (ids 0-3, 5-7) and their registration.
#include "events/event_factory.h"

void RegisterTownEvents(EventRegistry& r) {
    (void)r;
}
