// The event ids, their states and map symbols, and the compiled trigger table.
#pragma once

enum { EVENT_ID_COUNT = 2100, EVENT_CLASS_COUNT = 698, EVENT_FLOOR_COUNT = 20 };

// State of an event id; for an id without an event it is a story switch (0 off, 1 on).
enum { EVENT_LOCKED = 0, EVENT_ARMED = 1, EVENT_DONE = 2 };

// Location code of an id without an event.
enum { LOCATION_NONE = -1 };

// Map-symbol kinds; kind k >= 1 is drawn with "img/Event_Symbol<k>.png".
enum {
    SYMBOL_NONE = 0,
    SYMBOL_NOTICE = 1,
    SYMBOL_STAIRS_UP = 2,
    SYMBOL_STAIRS_DOWN = 3,
    SYMBOL_BOSS = 4,
    SYMBOL_RELAY = 5,
    SYMBOL_CIRCLE = 6,
    SYMBOL_RED_ON = 7,
    SYMBOL_RED_OFF = 8,
    SYMBOL_GREEN_ON = 9,
    SYMBOL_GREEN_OFF = 10,
    SYMBOL_STAR_GATE = 11,
    SYMBOL_BLUE_OFF = 12,
    SYMBOL_KIND_COUNT = 13,
};

// Story switches: ids without an event whose state the events read and write.
enum {
    SWITCH_RED = 1200,
    SWITCH_GREEN = 1201,
    SWITCH_BLUE = 1202,
    CRYSTAL_FIRST = 1311,  // 1311..1317
    BARRIER_FIRST = 2046,  // 2046..2049
};

// One row of the trigger table: an event id that has an event class, the place where it
// triggers (a dungeon cell or a town facility) and the symbol that marks it on the map.
struct EventTableRow {
    int id;
    int location;
    int symbol;
};

extern const EventTableRow kEventTable[EVENT_CLASS_COUNT];

// Parts of a dungeon location code floor * 10000 + x * 100 + y.
inline int LocationFloor(int code) { return code / 10000; }
inline int LocationX(int code) { return code % 10000 / 100; }
inline int LocationY(int code) { return code % 100; }
inline int LocationCode(int floor, int x, int y) { return floor * 10000 + x * 100 + y; }

// The place gate of the event factory: with a dungeon floor of 1..20 only that floor's ids
// (floor * 100 .. floor * 100 + 99) may be created; with any other floor value, and only
// while the dungeon is inactive, only the town's ids 0, 1, 2, 3, 5, 6 and 7. Whether the id
// has an event class is checked apart from this.
bool EventIdPassesGate(int id, int dungeonFloor, int dungeonActive);
