// The stairs and movers of the floors as mkdata writes them, looked up by event id: what a
// floor's stairs and circles must land on.
#pragma once

#include "mkdata/lib_floor_data.h"

// The stairs link of `id`, null where `id` is no stairs.
inline const mkdata::StairsLink* StairsOf(int id) {
    for (const mkdata::StairsLink& s : mkdata::FloorStairs())
        if (s.id == id) return &s;
    return nullptr;
}

// The mover of `id`, null where `id` is no mover.
inline const mkdata::Mover* MoverOf(int id) {
    for (const mkdata::Mover& m : mkdata::FloorMovers())
        if (m.id == id) return &m;
    return nullptr;
}

// Where `id` sends the party: its stairs link, else its mover's destination (`mover` then
// names it); floor 0 where `id` is neither.
struct Link {
    int floor = 0, x = -1, y = -1;
    bool up = false;  // stairs up
    const mkdata::Mover* mover = nullptr;
};
inline Link LinkOf(int id) {
    if (const mkdata::StairsLink* s = StairsOf(id)) return {s->toFloor, s->toX, s->toY, s->up, nullptr};
    if (const mkdata::Mover* m = MoverOf(id)) return {m->floor, m->toX, m->toY, false, m};
    return {};
}
