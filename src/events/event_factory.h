// The event factory: which class each event id creates.
//
// Each place (the town and every floor) has one registration function in its own file
// under src/events/town/ or src/events/floors/. Adding an event class is one line there,
// after the class:
//
//     void RegisterFloor01Events(EventRegistry& r) {
//         REGISTER_EVENT(r, 110);  // creates CEvent110
//     }
//
// The registry is built on first use by calling every place's function. Only ids that
// have a row in the trigger table can be registered.
#pragma once

#include "events/event_list.h"

using EventMaker = CEvent* (*)(CEventList* owner);

template <class T>
CEvent* MakeEvent(CEventList* owner) {
    return new T(owner);
}

class EventRegistry {
public:
    EventMaker maker[EVENT_ID_COUNT] = {};
    // Records the maker of an id; returns 1, or 0 (and records nothing) for an id that is
    // outside 0..2099 or has no row in the trigger table.
    int Add(int id, EventMaker make);
};

// The declaration of an event class: CEvent<N> on CEvent with its constructor and Update,
// defined after it in the same file.
#define QUARROWEN_FLOOR_EVENT(N)               \
    class CEvent##N : public CEvent {          \
    public:                                    \
        explicit CEvent##N(CEventList* owner); \
        int Update() override;                 \
    }

#define REGISTER_EVENT(registry, N) (registry).Add((N), &MakeEvent<CEvent##N>)

// The registry of every place, built on first use.
EventRegistry& EventFactory();

// One registration function per place.
void RegisterTownEvents(EventRegistry& r);
void RegisterFloor01Events(EventRegistry& r);
void RegisterFloor02Events(EventRegistry& r);
void RegisterFloor03Events(EventRegistry& r);
void RegisterFloor04Events(EventRegistry& r);
void RegisterFloor05Events(EventRegistry& r);
void RegisterFloor06Events(EventRegistry& r);
// The second halves of floors 4 to 6.
void RegisterFloor04EventsB(EventRegistry& r);
void RegisterFloor05EventsB(EventRegistry& r);
void RegisterFloor06EventsB(EventRegistry& r);
// Floor 12's story on the trio's cell (1224, 1225, 1231) and Isolet's scene (1232).
void RegisterFloor12EventsC(EventRegistry& r);
void RegisterFloor07EventsB(EventRegistry& r);
void RegisterFloor08EventsB(EventRegistry& r);
// The second halves of floors 10 to 12.
void RegisterFloor10EventsB(EventRegistry& r);
void RegisterFloor11EventsB(EventRegistry& r);
void RegisterFloor12EventsB(EventRegistry& r);
void RegisterFloor07Events(EventRegistry& r);
void RegisterFloor08Events(EventRegistry& r);
void RegisterFloor09Events(EventRegistry& r);
void RegisterFloor09EventsB(EventRegistry& r);
void RegisterFloor10Events(EventRegistry& r);
void RegisterFloor11Events(EventRegistry& r);
void RegisterFloor12Events(EventRegistry& r);
void RegisterFloor13Events(EventRegistry& r);
void RegisterFloor14Events(EventRegistry& r);
void RegisterFloor15Events(EventRegistry& r);
void RegisterFloor16Events(EventRegistry& r);
void RegisterFloor17Events(EventRegistry& r);
void RegisterFloor18Events(EventRegistry& r);
void RegisterFloor19Events(EventRegistry& r);
void RegisterFloor20Events(EventRegistry& r);
