// The facts about the twenty floors that the maps must serve: where every event
// stands, the stairs, the same-floor movers with their conditions, the switches,
// the entry points. The map generator shapes the floors around them and the
// verifier checks the maps against them.
#pragma once

#include <cstdint>
#include <vector>

namespace mkdata {

constexpr int kFloors = 20;
constexpr int kMapSize = 50;
constexpr int kMapBytes = kMapSize * kMapSize;

// Passage bits of a cell.
constexpr int kNorth = 8, kEast = 4, kSouth = 2, kWest = 1;

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

struct EventCell {
    int floor, id, x, y;
};

struct StairsLink {
    int floor, id, x, y;
    bool up;
    int toFloor, toX, toY;
};

struct FloorCell {
    int floor, x, y;
};

enum class MoverKind {
    Tile,        // moves to its destination while armed
    Circle,      // moves when every id in `need` is done, else the party stands on it
    Gate,        // star gate (after the clear): moves when stars >= value, else pushes back
    BarrierRgb,  // colour barrier: passes when switch `channel` holds `value`, else pushes back
    BarrierOrb,  // pushes back until its orb (need[0]) is done
    Send,        // sends the party to the destination until every id in `need` is done
    Bridge,      // floor 2's ice bridge: moves once need[0] is done (and DD02(20,10) != 10)
    Crystal,     // floor 13's binary teleporter: moves by the crystal value
};

struct Mover {
    int floor, id, x, y;
    MoverKind kind;
    int toX = -1, toY = -1;
    int armedBy = 0;          // 0: armed from the start; else armed once that id is done
    bool afterClear = false;  // armed only after the finale
    std::vector<int> need;    // see MoverKind
    int channel = 0;          // BarrierRgb: 0 red, 1 green, 2 blue
    int value = 0;            // BarrierRgb: passing value; Gate: stars needed
};

enum class SwitchKind { ToggleR, ToggleG, ToggleB, Master, Crystal };

struct Switch {
    int floor, id, x, y;
    SwitchKind kind;
    int bit = 0;  // Crystal: crystal number 1-7
};

struct Restart {
    int floor, x, y, relayId;
};

// A list of the event cells that the maps must serve. The verifier takes one as
// input, so it can be checked against the game's own trigger table too.
using EventTable = std::vector<EventCell>;

const EventTable& FloorEvents();               // every dungeon event with its cell
const std::vector<StairsLink>& FloorStairs();  // 66 stairs
const std::vector<FloorCell>& OtherOpenCells();
const std::vector<Mover>& FloorMovers();
const std::vector<Switch>& FloorSwitches();
const std::vector<Restart>& FloorRestarts();

constexpr int kTownEntryFloor = 1;
constexpr Cell kTownEntry{19, 19};
constexpr int kFinaleId = 2019;

// Events that exist only after the finale has been played.
bool IsAfterClearEvent(int id);

// Floor 13's teleporter: the landing for a crystal value 0-127.
Cell CrystalLanding(int value);

}  // namespace mkdata
