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
