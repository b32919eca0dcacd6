// A teleport tile: the party moved to a cell of the same floor under the white flash
// (steps 0, 10, 20); it loads nothing and stays armed.
//
// Worked example: a tile of floor 5 (from (33, 19) to (33, 18)), one line in the floor file.
//
//   using CEvent523 = sets::TeleportTile<33, 18>;
//   // the same by hand: return ev::RunTeleport(*this, {.x = 33, .y = 18, .rise = 0, .stride = 10});
//
// A maze of such tiles (floors 7 and 17) is one table of rows and one registration loop:
//
//   constexpr ev::MazeRow kTiles[] = {{709, 40, 26}, {710, 6, 0}, ...};
//   sets::RegisterMaze<kTiles>(r);  // in the floor's registration function
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/states.h"

namespace ev {

// The flash move from step 0, the overlay on every frame below step 100; the tile stays
// armed.
int RunTeleport(CEvent& e, const FlashMove& m);

// One tile of a maze: its id and the cell it leads to.
struct MazeRow {
    int id, toX, toY;
};

}  // namespace ev

namespace sets {

// A teleport tile to (kX, kY) on its floor. An outward tile arms its return tile kArms on
// every frame of its rising flash, so the first use of the one opens the other (0: a plain
// tile).
template <int kX, int kY, int kArms = 0>
class TeleportTile : public CEvent {
public:
    explicit TeleportTile(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        if (kArms > 0 && step == 0) ev::SetState(*this, kArms, EVENT_ARMED);
        return ev::RunTeleport(*this, {.x = kX, .y = kY, .rise = 0, .stride = 10});
    }
};

// The tile of row kRow of the maze kTiles: the white flash, the move to its target, armed as
// before.
template <const auto& kTiles, int kRow>
class MazeTile : public CEvent {
public:
    explicit MazeTile(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        constexpr ev::MazeRow t = kTiles[kRow];
        return ev::RunTeleport(*this, {.x = t.toX, .y = t.toY, .rise = 0, .stride = 10});
    }
};

template <const auto& kTiles, std::size_t... kRows>
void RegisterMazeRows(EventRegistry& r, std::index_sequence<kRows...>) {
    (r.Add(kTiles[kRows].id, &MakeEvent<MazeTile<kTiles, static_cast<int>(kRows)>>), ...);
}

// Every tile of the maze kTiles, each under the id of its row.
template <const auto& kTiles>
void RegisterMaze(EventRegistry& r) {
    RegisterMazeRows<kTiles>(r, std::make_index_sequence<std::size(kTiles)>{});
}

}  // namespace sets
