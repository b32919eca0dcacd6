// The dungeon's view read from the screen: which cells show their tiles, where, with their
// shadows, how the view slides under a step, and the party symbol's frames.
#include <gtest/gtest.h>

#include "dungeon/dungeon.h"
#include "screen_probe.h"

namespace {

using namespace screen_probe;

constexpr uint32_t kWall = 0x0AC80A;
// The tile of passage mask m and the party symbol's cell c, each in its own colour.
constexpr uint32_t Tile(int m) { return 0x100000u * static_cast<uint32_t>(m) | 0x0040C0u; }
constexpr uint32_t Symbol(int c) { return 0x000010u * static_cast<uint32_t>(c + 1) | 0xC00000u; }

class DungeonView : public ::testing::Test {
protected:
    void SetUp() override {
        kit::SetRasterizer(true);
        for (int m = 0; m < 16; ++m) d.mapGrid[m] = Solid(96, 36, Tile(m));
        for (int c = 0; c < 12; ++c) d.charaSymbol[c] = Solid(50, 50, Symbol(c));
    }
    // Explores a cell with passage mask `mask`.
    void See(int x, int y, int mask) {
        d.trueMap[y][x] = mask;
        d.observedMap[y][x] = 1;
    }
    void Draw(int x, int y, int state, int facing, int moveFrame) {
        d.x = x;
        d.y = y;
        d.state = state;
        d.facing = facing;
        d.moveFrame = moveFrame;
        FillScreen(kWall);
        d.DrawMapGrid();
    }
    CDungeon d;
};

// The party at (10, 10) on a tile of mask 5, with explored neighbours east (mask 6) and
// south (mask 9); north and west are unexplored. A cell's tile has its top-left corner at
// (280 + 48 (dx - dy), 174 + 36 dy); its shadow, half-black, lies 10 lower.
TEST_F(DungeonView, TilesShadowsAndTheSlide) {
    See(10, 10, 5);
    See(11, 10, 6);
    See(10, 11, 9);
    const struct {
        int state, facing, moveFrame;
        Probe probe;  // the state is the probe's number, for the message
    } cases[] = {
        {DUNGEON_IDLE, FACING_EAST, 0, {0, 300, 190, Tile(5)}},
        {DUNGEON_IDLE, FACING_EAST, 0, {1, 350, 190, Tile(6)}},  // the later tile covers
        {DUNGEON_IDLE, FACING_EAST, 0, {2, 250, 230, Tile(9)}},
        {DUNGEON_IDLE, FACING_EAST, 0, {3, 250, 250, Mix(0, kWall, 128)}},  // shadow below it
        {DUNGEON_IDLE, FACING_EAST, 0, {4, 400, 215, Mix(0, kWall, 128)}},
        {DUNGEON_IDLE, FACING_EAST, 0, {5, 400, 150, kWall}},  // north: unexplored
        {DUNGEON_IDLE, FACING_EAST, 0, {6, 260, 190, kWall}},  // west: unexplored
        {DUNGEON_IDLE, FACING_WEST, 0, {7, 285, 190, Tile(5)}},
        // Steps: east 4 left per frame; west 4 right; north 4 left and 3 down; south 4
        // right and 3 up. The still view at the same frame number does not slide.
        {DUNGEON_MOVING, FACING_EAST, 6, {8, 260, 190, Tile(5)}},
        {DUNGEON_MOVING, FACING_EAST, 6, {9, 260 + 96, 190, Tile(6)}},
        {DUNGEON_MOVING, FACING_WEST, 3, {10, 285, 190, kWall}},
        {DUNGEON_MOVING, FACING_WEST, 3, {11, 292, 190, Tile(5)}},
        {DUNGEON_MOVING, FACING_NORTH, 6, {12, 260, 200, Tile(5)}},
        {DUNGEON_MOVING, FACING_NORTH, 6, {13, 300, 176, kWall}},
        {DUNGEON_MOVING, FACING_SOUTH, 12, {14, 330, 140, Tile(5)}},
        {DUNGEON_MOVING, FACING_SOUTH, 12, {15, 300, 190, Tile(9)}},  // the next cell arrives
        {DUNGEON_IDLE, FACING_NORTH, 6, {16, 260, 200, kWall}},
    };
    for (const auto& c : cases) {
        Draw(10, 10, c.state, c.facing, c.moveFrame);
        ExpectPixel(c.probe, "probe");
    }
}

// The window of tiles reaches the map's edges: 15 columns either side of the party, 10
// rows above and below, clipped to the map.
TEST_F(DungeonView, TheTileWindowReachesTheMapsEdges) {
    See(0, 10, 3);
    See(49, 10, 4);
    See(0, 0, 7);
    See(49, 49, 8);
    const struct {
        int x, y;
        Probe probe;
    } cases[] = {
        {3, 10, {0, 136 + 10, 190, Tile(3)}},   // column 0, three to the left
        {45, 10, {1, 472 + 10, 190, Tile(4)}},  // column 49, four to the right
        {3, 2, {2, 232 + 10, 102 + 10, Tile(7)}},  // the corner cell (0, 0)
        {45, 41, {3, 88 + 10, 462 + 10, Tile(8)}},  // the corner cell (49, 49)
    };
    for (const auto& c : cases) {
        Draw(c.x, c.y, DUNGEON_IDLE, FACING_SOUTH, 0);
        ExpectPixel(c.probe, "probe");
    }
}

// The party symbol stands at (300, 146) and does not slide; its frame follows the step.
TEST_F(DungeonView, ThePartySymbolFollowsTheStep) {
    const struct {
        int state, facing, moveFrame, cell;
    } cases[] = {
        {DUNGEON_IDLE, FACING_EAST, 0, FACING_EAST * 3},      {DUNGEON_MOVING, FACING_EAST, 0, FACING_EAST * 3 + 1},
        {DUNGEON_MOVING, FACING_EAST, 3, FACING_EAST * 3 + 1}, {DUNGEON_MOVING, FACING_EAST, 4, FACING_EAST * 3},
        {DUNGEON_MOVING, FACING_EAST, 7, FACING_EAST * 3},     {DUNGEON_MOVING, FACING_EAST, 8, FACING_EAST * 3 + 2},
        {DUNGEON_MOVING, FACING_NORTH, 12, FACING_NORTH * 3 + 2}, {DUNGEON_IDLE, FACING_WEST, 9, FACING_WEST * 3},
    };
    for (const auto& c : cases) {
        Draw(10, 10, c.state, c.facing, c.moveFrame);
        d.DrawPartySymbol();
        ExpectPixel({c.moveFrame, 301, 147, Symbol(c.cell)}, "move frame");
        ExpectPixel({c.moveFrame, 349, 195, Symbol(c.cell)}, "move frame");
        ExpectPixel({c.moveFrame, 299, 147, kWall}, "move frame");
    }
}

}  // namespace
