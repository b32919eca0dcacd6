// The floor generator: shapes each floor around its events from a short plan.
//
// How a floor is made:
//  1. Cells with a fixed shape (barrier tiles, crossing cells) get their mask as
//     given. Every mover cell without a fixed shape becomes a "leaf": a dead end
//     opened toward one walkable neighbour, so that teleporters and circles sit
//     in alcoves and never stand on a corridor.
//  2. The rest of the floor is cut into blobs of ~25 cells by a randomized flood
//     fill from scattered seeds (plus any painted blobs of the plan). Some blobs
//     that hold nothing become rock.
//  3. Blobs are joined into regions: first along paths for each "same" group of
//     the plan, then greedily in random order, refusing any join that would put
//     two cells of a "differ" pair into one walk-region. So every region is as
//     large as the separations allow, and the separations hold by construction.
//  4. Each blob is carved as a maze (growing tree, mostly depth-first), joined
//     blobs get one or two doors, and rooms and extra loops are opened inside
//     blobs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mkdata/lib_floor_data.h"

namespace mkdata {

using FloorMap = std::array<uint8_t, kMapBytes>;

struct Rect {
    int x0, y0, x1, y1;  // inclusive
};

struct FixedCell {
    int x, y, mask;
    bool blocker;  // pushes the party back (barrier, star gate): a door between regions
};

struct Wall {
    int x, y, dir;  // dir: kNorth, kEast, kSouth or kWest
};

enum class SepMode {
    Walk,      // walk-regions of the finished map
    NoBlocker, // with every blocker cell removed
    Cut,       // with the cell `cut` removed
};

struct Differ {
    Cell a, b;
    SepMode mode = SepMode::Walk;
    Cell cut{-1, -1};
};

struct Paint {
    Rect r;
    bool sealed;  // never joined to its neighbours except by an explicit opening
};

struct LeafRule {
    int x, y, dirs;  // the sides a leaf may open toward
};

struct FloorPlan {
    int floor = 0;
    uint32_t seed = 1;
    std::vector<FixedCell> fixed;
    std::vector<LeafRule> leafRules;
    std::vector<Rect> rock;
    std::vector<Paint> paint;
    std::vector<Wall> opens;    // walls opened on purpose
    std::vector<Wall> closed;   // walls that stay shut
    std::vector<std::vector<Cell>> same;  // cells that share a region
    std::vector<Differ> differ;
    bool tilesApart = false;    // every tile's cell and destination in different walk-regions
    std::vector<Cell> avoid10;  // cells whose mask must not be exactly N|S
    int seeds = 110;            // number of blobs
    double rockShare = 0.22;    // share of blobs left as rock where nothing needs them
    double loopChance = 0.06;   // extra openings inside a blob
    int rooms = 18;
};

const std::vector<FloorPlan>& FloorPlans();  // floors 1-20 in order

// Generates one floor. On failure returns false and says why in `err`.
bool GenerateFloor(const FloorPlan& plan, FloorMap* out, std::string* err);

// Generates all twenty floors; false with a message on the first failure.
bool GenerateAllFloors(std::vector<FloorMap>* maps, std::string* err);

inline int DirDx(int d) { return d == kEast ? 1 : d == kWest ? -1 : 0; }
inline int DirDy(int d) { return d == kSouth ? 1 : d == kNorth ? -1 : 0; }
inline int Opposite(int d) {
    return d == kNorth ? kSouth : d == kSouth ? kNorth : d == kEast ? kWest : kEast;
}
constexpr int kDirs[4] = {kNorth, kEast, kSouth, kWest};

}  // namespace mkdata
