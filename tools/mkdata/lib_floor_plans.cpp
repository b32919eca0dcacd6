// One short plan per floor: the cells with a fixed shape, the regions that must
// stay apart or together, and the floor's seed. See lib_mapgen.h for how a plan
// becomes a map. Circle pairs are always kept in different walk-regions and each
// blocker (barrier tile, star gate) always stands between two regions; the plans
// only add what is particular to a floor.
#include "mkdata/lib_mapgen.h"

namespace mkdata {
namespace {

constexpr int N = kNorth, E = kEast, S = kSouth, W = kWest;
constexpr int NS = N | S, EW = E | W, ALL = N | E | S | W;

FixedCell Door(int x, int y, int mask) { return {x, y, mask, false}; }
FixedCell Block(int x, int y, int mask) { return {x, y, mask, true}; }
Differ Apart(Cell a, Cell b) { return {a, b, SepMode::Walk, {-1, -1}}; }
Differ ApartWithout(Cell cut, Cell a, Cell b) { return {a, b, SepMode::Cut, cut}; }
Differ ApartNoBlockers(Cell a, Cell b) { return {a, b, SepMode::NoBlocker, {-1, -1}}; }

// Every pair of the listed cells in different walk-regions.
void AllApart(FloorPlan& p, const std::vector<Cell>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) p.differ.push_back(Apart(cells[i], cells[j]));
}

std::vector<FloorPlan> Build() {
    std::vector<FloorPlan> v(kFloors);
    for (int f = 1; f <= kFloors; ++f) v[f - 1].floor = f;

    // F1: an open first floor, no puzzle.
    v[0].seed = 101;

    // F2: the collapsed passage at (10,20) has no south side; the ice bridge lands in
    // a sealed pocket whose only door is far to the east, so the bridge saves a detour.
    {
        FloorPlan& p = v[1];
        p.seed = 201;
        p.leafRules = {{10, 20, N | E | W}};
        p.paint = {{{6, 21, 15, 26}, true}};
        p.opens = {{15, 26, E}};
        p.avoid10 = {{20, 10}};
        p.same = {{{39, 17}, {12, 18}, {26, 18}, {42, 40}, {9, 35}, {21, 29}}};
    }

    // F3: the sealed circle at (44,30) leads to a separate part behind (44,28).
    {
        FloorPlan& p = v[2];
        p.seed = 301;
        p.paint = {{{38, 20, 49, 28}, false}};
        p.leafRules = {{44, 30, E | S | W}, {44, 28, N | E | W}};
        p.same = {{{24, 2}, {24, 4}, {24, 7}, {24, 9}, {23, 39}, {25, 39}, {16, 27}, {44, 30}, {6, 10}}};
    }

    // F4: the doll circle at (27,5) is the only way to the stairs to floor 5.
    {
        FloorPlan& p = v[3];
        p.seed = 401;
        p.paint = {{{22, 7, 32, 13}, false}};
        p.leafRules = {{27, 5, N | E | W}, {27, 7, E | S | W}};
        p.same = {{{27, 3}, {27, 5}, {22, 49}, {27, 49}, {21, 47}, {28, 47}, {21, 20}, {5, 16}, {27, 19}, {10, 20}, {22, 26}, {6, 30}},
                  {{27, 7}, {27, 9}, {27, 10}}};
        for (Cell c : {Cell{27, 5}, Cell{27, 3}, Cell{22, 49}, Cell{27, 49}, Cell{21, 47}, Cell{28, 47}})
            p.differ.push_back(Apart({27, 7}, c));
    }

    // F5: the circles 506/507 guard the stairs 513, 504/505 guard 514; the three
    // switch tiles form a chain of sealed pockets that ends at the stairs 526.
    {
        FloorPlan& p = v[4];
        p.seed = 501;
        p.tilesApart = true;
        p.paint = {{{32, 15, 35, 18}, true}, {{28, 15, 31, 17}, true}, {{28, 18, 31, 21}, true},
                   {{14, 33, 22, 40}, false}, {{23, 37, 30, 45}, false}};
        p.leafRules = {{33, 19, E | S}, {32, 17, E}, {30, 18, N}, {16, 31, N | W}, {17, 32, S},
                       {24, 34, N | E | W}, {24, 36, E | S | W}};
        p.same = {{{24, 26}, {24, 25}, {24, 31}, {24, 34}, {16, 31}, {45, 47}, {33, 19}},
                  {{17, 32}, {17, 33}, {18, 33}},
                  {{24, 36}, {24, 43}, {24, 44}},
                  {{33, 18}, {33, 17}},
                  {{31, 17}, {30, 17}},
                  {{30, 19}, {31, 19}, {31, 20}}};
        AllApart(p, {{24, 26}, {33, 18}, {31, 17}, {30, 19}});
    }

    // F6: the trap cell (45,1) is the only way to the up-stairs 606.
    {
        FloorPlan& p = v[5];
        p.seed = 604;
        p.fixed = {Door(45, 1, EW)};
        p.same = {{{4, 33}, {4, 32}, {9, 43}, {9, 44}, {15, 10}, {6, 15}, {44, 1}},
                  {{46, 1}, {48, 9}, {48, 10}}};
        p.differ = {ApartWithout({45, 1}, {4, 33}, {48, 9})};
    }

    // F7: the teleporter maze. The stairs to floor 8 lie behind the switch circles;
    // the line of tiles at x = 6 is a corridor that cannot be walked along.
    {
        FloorPlan& p = v[6];
        p.seed = 701;
        p.tilesApart = true;
        p.fixed = {Door(24, 0, S)};
        for (int y = 22; y <= 34; ++y) p.fixed.push_back(Door(6, y, y == 29 ? ALL : NS));
        p.opens = {{24, 1, S}};
        p.leafRules = {{24, 5, N | E | W}, {24, 7, E | S | W}};
        p.same = {{{24, 5}, {24, 1}, {24, 2}}, {{28, 14}, {27, 14}, {24, 10}, {24, 7}}};
        for (Cell c : {Cell{24, 7}, Cell{24, 10}, Cell{28, 14}}) p.differ.push_back(Apart({24, 5}, c));
    }

    // F8: a plain floor.
    v[7].seed = 801;

    // F9: the barrier (19,11) stands before the stairs to floor 10; the blood seal
    // side of (24,15) is reached only by the after-clear tile.
    {
        FloorPlan& p = v[8];
        p.seed = 901;
        p.fixed = {Door(19, 11, EW), Door(9, 0, EW), Door(31, 18, NS)};
        p.paint = {{{20, 9, 24, 11}, true}, {{19, 13, 23, 16}, true}};
        p.leafRules = {{24, 15, W}, {24, 16, E | S}};
        p.same = {{{26, 12}, {25, 12}, {27, 12}, {18, 11}, {23, 17}, {24, 16}},
                  {{20, 11}, {21, 11}, {23, 11}, {24, 11}},
                  {{24, 15}, {20, 16}}};
        for (Cell c : {Cell{18, 11}, Cell{26, 12}, Cell{27, 12}})
            p.differ.push_back(ApartWithout({19, 11}, {20, 11}, c));
        p.differ.push_back(Apart({24, 15}, {24, 16}));
        p.differ.push_back(Apart({24, 15}, {20, 11}));
    }

    // F10: colour barriers.
    {
        FloorPlan& p = v[9];
        p.seed = 1001;
        p.fixed = {Block(24, 40, NS), Block(26, 40, NS), Block(35, 31, NS), Block(35, 27, NS),
                   Block(3, 39, NS),  Block(7, 45, EW),  Block(12, 49, EW)};
        p.same = {{{23, 26}, {23, 25}, {26, 24}, {26, 25}}};
    }

    // F11: colour barriers; a console room with three doors and a room with three
    // doors around (20,11).
    {
        FloorPlan& p = v[10];
        p.seed = 1101;
        p.fixed = {Block(17, 28, NS), Block(16, 29, EW), Block(18, 29, EW), Block(26, 18, NS),
                   Block(20, 3, EW),  Block(20, 9, NS),  Block(17, 11, EW), Block(23, 11, EW)};
        p.paint = {{{17, 29, 17, 30}, true}, {{18, 10, 22, 12}, true}};
        p.same = {{{26, 25}, {26, 24}, {23, 25}}};
    }

    // F12: the door (25,20) shuts off the north and the stairs to floor 13 until the
    // four consoles are done; colour barriers in the south.
    {
        FloorPlan& p = v[11];
        p.seed = 1201;
        p.fixed = {Door(25, 20, NS),    Block(44, 17, NS), Block(44, 25, NS), Block(32, 42, EW),
                   Block(28, 41, NS),   Block(28, 37, NS), Block(28, 33, NS), Block(19, 28, EW),
                   Block(4, 41, EW),    Block(5, 41, EW)};
        p.paint = {{{21, 8, 29, 19}, false}};
        p.same = {{{25, 19}, {25, 16}, {25, 9}, {25, 10}, {26, 12}, {24, 12}}, {{23, 24}, {23, 25}, {25, 21}}};
        for (Cell c : {Cell{25, 21}, Cell{23, 24}, Cell{44, 46}, Cell{44, 6}, Cell{48, 48}, Cell{13, 48},
                       Cell{32, 31}, Cell{32, 45}, Cell{0, 33}, Cell{4, 49}})
            p.differ.push_back(ApartWithout({25, 20}, {25, 19}, c));
        p.differ.push_back(ApartNoBlockers({3, 41}, {6, 41}));  // the double door
    }

    // F13: the binary teleporter. The stairs to floor 14 stand in a sealed pocket
    // reached only with the value 77; four exact values lead to chest pockets; the
    // other landings share one outer ring that walks back to the return tile.
    {
        FloorPlan& p = v[12];
        p.seed = 1306;
        p.paint = {{{23, 2, 27, 7}, true}, {{18, 10, 32, 32}, false}};
        p.leafRules = {{25, 25, S}};
        std::vector<Cell> ring = {{25, 41}, {3, 48},  {47, 48}, {10, 38}, {40, 38}, {2, 31},  {48, 31}, {18, 34},
                                  {31, 34}, {16, 22}, {34, 22}, {14, 3},  {36, 3},  {48, 30}, {36, 17}};
        p.same = {{{25, 6}, {25, 3}, {25, 4}},
                  {{25, 11}, {25, 10}, {25, 19}, {25, 26}, {30, 20}, {31, 25}, {30, 30}, {25, 31}, {20, 30}, {19, 25}, {20, 20}},
                  ring,
                  {{2, 30}, {3, 31}, {4, 32}, {5, 33}, {6, 34}},
                  {{5, 10}, {7, 10}, {7, 14}, {3, 4}},
                  {{45, 10}, {44, 11}, {47, 4}},
                  {{14, 17}}};
        AllApart(p, {{25, 6}, {25, 11}, {25, 41}, {2, 30}, {5, 10}, {45, 10}, {14, 17}});
    }

    // F14: a plain floor.
    v[13].seed = 1401;

    // F15: the way to the stairs 1504 goes through a sealed circle.
    {
        FloorPlan& p = v[14];
        p.seed = 1501;
        p.same = {{{42, 46}, {42, 45}, {45, 47}, {44, 47}, {32, 41}, {19, 27}}, {{19, 26}, {23, 22}, {23, 21}, {18, 22}}};
        for (Cell c : {Cell{42, 46}, Cell{6, 48}, Cell{6, 47}}) p.differ.push_back(Apart({23, 22}, c));
    }

    // F16: four orb barriers around (24..25, 28); sealed circles on the edges.
    {
        FloorPlan& p = v[15];
        p.seed = 1601;
        p.fixed = {Block(24, 27, ALL), Block(25, 27, ALL), Block(24, 29, NS), Block(25, 29, NS)};
        p.paint = {{{24, 28, 25, 28}, true}};
    }

    // F17: the maze of jumps.
    {
        FloorPlan& p = v[16];
        p.seed = 1701;
        p.tilesApart = true;
        p.same = {{{25, 5}, {25, 3}, {25, 4}}};
        p.differ = {Apart({25, 25}, {25, 5})};
    }

    // F18: the spiral; its one-way tiles throw the party back to cells it walks on.
    {
        FloorPlan& p = v[17];
        p.seed = 1801;
        p.same = {{{25, 6}, {25, 0}, {14, 22}, {30, 16}, {40, 26}, {1, 45}, {24, 43}, {24, 47}}};
    }

    // F19: the guardians, their outward tiles, and the return tiles in alcoves on row 43.
    {
        FloorPlan& p = v[18];
        p.seed = 1901;
        p.same = {{{24, 47}, {24, 48}, {24, 39}, {24, 40}, {1, 12}, {23, 10}, {26, 10}, {29, 8}, {1, 15}, {23, 7},
                   {26, 7}, {32, 8}, {24, 14}}};
    }

    // F20: the column of sealed circles toward the finale, the star gates and the
    // four barrier rooms.
    {
        FloorPlan& p = v[19];
        p.seed = 2003;
        for (int x : {21, 23, 25, 27}) {
            p.fixed.push_back(Block(x, 22, NS));
            p.fixed.push_back(Block(x, 23, NS));
            p.paint.push_back({{x, 24, x, 25}, true});
        }
        p.fixed.push_back(Block(24, 12, NS));
        p.fixed.push_back(Block(24, 13, NS));
        p.fixed.push_back(Block(37, 5, NS));
        p.fixed.push_back(Block(37, 6, NS));
        // The circle column: each stage opens to one side, alternating, with a core room.
        p.leafRules = {{24, 34, E | S}, {24, 33, W}, {24, 32, W}, {24, 31, E},
                       {24, 30, E},     {24, 29, W}, {24, 28, W}, {24, 27, N | E}};
        p.paint.push_back({{15, 32, 23, 33}, false});
        p.paint.push_back({{25, 29, 33, 31}, false});
        p.paint.push_back({{15, 27, 23, 29}, false});
        p.same = {{{24, 38}, {24, 39}, {24, 34}, {24, 42}},
                  {{24, 33}, {24, 32}},
                  {{24, 31}, {24, 30}},
                  {{24, 29}, {24, 28}},
                  {{24, 27}, {24, 17}, {24, 14}, {21, 21}, {23, 21}, {25, 21}, {27, 21}},
                  {{24, 11}, {24, 10}, {24, 9}, {24, 5}}};
        AllApart(p, {{24, 38}, {24, 33}, {24, 31}, {24, 29}, {24, 27}});
        p.differ.push_back(ApartNoBlockers({24, 11}, {24, 14}));
        p.differ.push_back(ApartNoBlockers({37, 4}, {37, 7}));
        for (int x : {21, 23, 25, 27}) p.differ.push_back(ApartNoBlockers({x, 21}, {x, 24}));
    }
    return v;
}

}  // namespace

const std::vector<FloorPlan>& FloorPlans() {
    static const std::vector<FloorPlan> plans = Build();
    return plans;
}

}  // namespace mkdata
