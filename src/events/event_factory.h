// The event factory: which class each event id creates.
//
// Each place (the town and every floor) has one registration function, called by the
// factory; each file of a place registers the classes it defines, and the place's function
// calls the function of each of its other files. The one way to write and register an event
// class, here for floor 13 with a second file:
//
//   // src/events/floors/floor13.cpp
//   QUARROWEN_EVENT(1300);                                 // declares CEvent1300
//   CEvent1300::CEvent1300(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {...}); }
//   int CEvent1300::Update() { return ev::RunScript(*this, ev1300::kTable, kData); }
//   QUARROWEN_STAIRS(1301, .toFloor = 14, .x = 24, .y = 26)  // a one-line kind declares its own
//   using CEvent1302 = sets::TeleportTile<30, 12>;         // a member of a kind's template
//
//   void RegisterFloor13EventsB(EventRegistry& r);  // floor13_b.cpp
//
//   void RegisterFloor13Events(EventRegistry& r) {
//       REGISTER_EVENT(r, 1300);
//       REGISTER_EVENT(r, 1301);
//       REGISTER_EVENT(r, 1302);
//       RegisterFloor13EventsB(r);
//   }
//
//   // src/events/floors/floor13_b.cpp: its classes the same way, and at its end
//   void RegisterFloor13EventsB(EventRegistry& r) {
//       REGISTER_EVENT(r, 1350);
//   }
//
// The registry is built on first use. Only ids that have a row in the trigger table can be
// registered.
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
// both defined right after it in the same file.
#define QUARROWEN_EVENT(N)                     \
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
void RegisterFloor07Events(EventRegistry& r);
void RegisterFloor08Events(EventRegistry& r);
void RegisterFloor09Events(EventRegistry& r);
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
