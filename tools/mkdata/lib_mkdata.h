// Writing the shipped data tree and drawing the floors for review.
#pragma once

#include <string>
#include <vector>

#include "mkdata/lib_mapgen.h"

namespace mkdata {

// Writes ROOT/save/data (the new-game files and the true maps DD01-DD20) and
// ROOT/save/save1..save3. With keep, a slot folder that already exists is left alone and no
// existing map file in save/data is replaced; the new-game files are written every time
// (the game never writes them, so a folder from an older build would otherwise start its
// new games with that build's party). Generates and verifies the maps first; writes nothing
// if a map fails.
bool WriteDataTree(const std::string& root, bool keep, std::string* err);

// The new-game party, item, character and event-state files (A00, B00, C00-C31,
// E00) in save/data.
bool WriteNewGameData(const std::string& dataDir, std::string* err);
// An empty slot's party, item, character and event-state files.
bool WriteEmptySlot(const std::string& slotDir, std::string* err);

// The deep-run benchmark's slots (bench/deep_run/save): the state a clear leaves, from the
// new-game data of ROOT/save/data, saved into ROOT's slot `slot` by the game's own code;
// DEEP_RUN_FINALE has the finale armed as well.
enum DeepRunSlot { DEEP_RUN_CLEAR, DEEP_RUN_FINALE };
bool WriteDeepRunSlot(const std::string& root, int slot, DeepRunSlot kind, std::string* err);

// Writes one map-sized file (2,500 bytes).
bool WriteMapFile(const std::string& path, const FloorMap& bytes, std::string* err);

// One PNG per floor, "floorNN.png", into dir.
bool DrawFloors(const std::vector<FloorMap>& maps, const std::string& dir, std::string* err);

// Generates and verifies; on failure err holds every finding.
bool BuildVerifiedMaps(std::vector<FloorMap>* maps, std::string* err);

// Development aid: for each floor, tries `count` seeds from the plan's own on and prints up
// to three whose map passes the floor's own checks, or the first failure. Returns 0.
int SearchSeeds(int count);

}  // namespace mkdata
