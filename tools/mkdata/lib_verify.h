// The checks every shipped floor map must pass: format, closed borders, symmetric
// passages, open and reachable event cells, the push-back shape of blocking
// tiles, the separations that give each puzzle its meaning, and a simulation of
// the whole game's movement from the town to the finale and beyond.
//
// The event cells come in as a table, so the same checks can run against the
// game's own trigger table as well as against mkdata's transcription.
#pragma once

#include <string>
#include <vector>

#include "mkdata/lib_floor_data.h"
#include "mkdata/lib_mapgen.h"

namespace mkdata {

struct VerifyReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool Ok() const { return errors.empty(); }
    std::string Text() const;  // one line per finding
};

// Checks one floor on its own (format to separations).
void VerifyFloor(int floor, const FloorMap& map, const EventTable& events, VerifyReport* report);

struct ProgressionOptions {
    bool bridgeNeverMoves = false;  // floor 2's bridge never carries the party
    bool floor15CirclesSealed = false;
};

struct ProgressionResult {
    std::vector<bool> entered;  // floor-1 * 2500 + cell: entered by a completed step
    bool finaleReached = false;
};

// Simulates play before the clear (and, with afterClear, after it with six stars).
ProgressionResult SimulateProgression(const std::vector<FloorMap>& maps, const EventTable& events,
                                      const ProgressionOptions& opt);

// Every check, all floors. `maps` holds floors 1-20 in order.
VerifyReport VerifyMaps(const std::vector<FloorMap>& maps, const EventTable& events);

// Walk-regions: a label per cell (-1 for rock or removed cells), walking only.
std::vector<int> WalkRegions(const FloorMap& map, const std::vector<int>& removed = {});

}  // namespace mkdata
