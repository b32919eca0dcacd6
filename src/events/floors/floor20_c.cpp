// The boss rushes of floor 20 (2037, 2040).
#include "events/event_factory.h"

void RegisterFloor20EventsC(EventRegistry& r) {
    (void)r;
}
