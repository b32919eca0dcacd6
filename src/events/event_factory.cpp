/*
 * Fills the event registry once, on first use, through each place's registration function in turn;
 * Add accepts a maker only for an id with a row in the event table, and EventIdPassesGate decides
 * whether an id may start at the current place.
 */
#include "events/event_factory.h"

#include <bitset>

namespace {

// Whether the event table has a row for id (0 <= id < EVENT_ID_COUNT).
bool HasTableRow(int id) {
    // The set of table ids is built once, on the first call; rows with an id outside the range are
    // skipped.
    static const std::bitset<EVENT_ID_COUNT> rows = [] {
        std::bitset<EVENT_ID_COUNT> found;
        for (const EventTableRow& row : kEventTable)
            if (row.id >= 0 && row.id < EVENT_ID_COUNT) found.set(static_cast<size_t>(row.id));
        return found;
    }();
    return rows.test(static_cast<size_t>(id));
}

void RegisterAll(EventRegistry& r) {
    RegisterTownEvents(r);
    RegisterFloor01Events(r);
    RegisterFloor02Events(r);
    RegisterFloor03Events(r);
    RegisterFloor04Events(r);
    RegisterFloor05Events(r);
    RegisterFloor06Events(r);
    RegisterFloor07Events(r);
    RegisterFloor08Events(r);
    RegisterFloor09Events(r);
    RegisterFloor10Events(r);
    RegisterFloor11Events(r);
    RegisterFloor12Events(r);
    RegisterFloor13Events(r);
    RegisterFloor14Events(r);
    RegisterFloor15Events(r);
    RegisterFloor16Events(r);
    RegisterFloor17Events(r);
    RegisterFloor18Events(r);
    RegisterFloor19Events(r);
    RegisterFloor20Events(r);
}

}  // namespace

int EventRegistry::Add(int id, EventMaker make) {
    if (id < 0 || id >= EVENT_ID_COUNT || !HasTableRow(id)) return 0;
    maker[id] = make;
    return 1;
}

EventRegistry& EventFactory() {
    static EventRegistry* registry = [] {
        auto* r = new EventRegistry;
        RegisterAll(*r);
        return r;
    }();
    return *registry;
}

bool EventIdPassesGate(int id, int dungeonFloor, int dungeonActive) {
    if (id < 0 || id >= EVENT_ID_COUNT) return false;
    // On a floor only that floor's hundred passes: on floor 13, ids 1300..1399.
    if (dungeonFloor >= 1 && dungeonFloor <= EVENT_FLOOR_COUNT) return id / 100 == dungeonFloor;
    // Off the floors, nothing passes while the dungeon is active; otherwise only the listed town
    // ids do.
    if (dungeonActive != 0) return false;
    switch (id) {
        case 0: case 1: case 2: case 3: case 5: case 6: case 7: return true;
        default: return false;
    }
}
