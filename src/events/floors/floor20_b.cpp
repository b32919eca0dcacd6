// The finale (2019): the last battle, the ending and what it arms for after the clear.
#include "events/event_factory.h"

void RegisterFloor20EventsB(EventRegistry& r) {
    (void)r;
}
