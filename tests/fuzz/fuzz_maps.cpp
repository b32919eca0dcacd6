// Fuzz target: a floor's maps read from their bytes as a floor is entered (the true map
// "DDnn.ngd", then the observed map that a slot's "DSnn.ngd" holds), and the floor explored
// from a cell the input names, also off the map: every step the dungeon allows stays on the
// map, and every cell it arrives at is seen.
#include <algorithm>
#include <vector>

#include "dungeon/dungeon.h"
#include "fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    if (size < 3) return 0;
    static CDungeon& d = *new CDungeon;  // the maps and the steps; no scene around it
    const int floor = 1 + data[0] % FLOOR_COUNT;
    const int x0 = data[1] % 60 - 5, y0 = data[2] % 60 - 5;
    data += 3;
    size -= 3;
    // The first 2,500 bytes (or fewer) are the true map, the rest the observed map.
    const size_t split = std::min<size_t>(size, FLOOR_CELLS);
    d.TakeMaps(std::vector<unsigned char>(data, data + split), std::vector<unsigned char>(data + split, data + size));
    for (const auto& row : d.trueMap)
        for (int v : row) Require(v >= 0 && v <= 15);

    // Every cell reachable from the start, the way the party walks: a step only where the
    // dungeon allows it, the cell observed on arrival.
    static const int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, 1, 0, -1};  // west, south, east, north
    bool reached[MAP_SIZE][MAP_SIZE] = {};
    std::vector<std::pair<int, int>> open;
    d.SetPosition(floor, x0, y0);
    d.ObserveCell(x0, y0);
    if (CDungeon::InMap(x0, y0)) {
        reached[y0][x0] = true;
        open.emplace_back(x0, y0);
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        d.SetPosition(floor, x, y);
        for (int dir = 0; dir < 4; ++dir) {
            if (!d.CanMove(dir)) continue;
            const int nx = x + kDx[dir], ny = y + kDy[dir];
            Require(CDungeon::InMap(nx, ny));
            d.ObserveCell(nx, ny);
            Require(d.observedMap[ny][nx] == CELL_SEEN);
            if (!reached[ny][nx]) {
                reached[ny][nx] = true;
                open.emplace_back(nx, ny);
            }
        }
    }
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) Require(!reached[y][x] || d.observedMap[y][x] == CELL_SEEN);
    return 0;
}
