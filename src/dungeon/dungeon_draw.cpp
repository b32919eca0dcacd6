// The dungeon seen from above at an angle, and the full-screen minimap.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_info.h"
#include "events/event_list.h"
#include "platform/kit.h"

namespace {

// The slide of every tile and symbol while a step is in progress.
void Slide(const CDungeon& d, int& sx, int& sy) {
    // At moveFrame 12 a north step has slid the view by (-48, +36), the same offset DrawMapGrid
    // gives between the old cell and the new one, so the arrival frame lines up without a jump.
    sx = 0;
    sy = 0;
    if (d.state != DUNGEON_MOVING) return;
    const int m = d.moveFrame;
    switch (d.facing) {
        case FACING_EAST: sx = -4 * m; break;
        case FACING_WEST: sx = 4 * m; break;
        case FACING_NORTH: sx = -4 * m; sy = 3 * m; break;
        case FACING_SOUTH: sx = 4 * m; sy = -3 * m; break;
        default: break;
    }
}

int TileIndex(int v) { return v >= 0 && v <= 15 ? v : 0; }

}  // namespace

void CDungeon::Draw() {
    DrawImage(0, 0, system->wallPaper, 0);
    DrawMapGrid();
    // Each row's event symbols are drawn before the next row, and the party right after the
    // symbols of its own row, so nearer rows cover farther ones.
    for (int row = 0; row < MAP_SIZE; ++row) {
        DrawEventSymbols(row);
        if (row == y) DrawPartySymbol();
    }
    DrawImage(0, 0, floorGroundImage, 1);
    DrawImage(0, 0, backGroundImage, 1);
    if (state == DUNGEON_TP_CHECK) DrawTpCheck();
    party->DrawPanelBase(0, 350);
    for (int i = 0; i < FRONT_SLOTS; ++i) party->DrawMemberPanel(i, 184 + 114 * i, 356);
    if (state != DUNGEON_TP_CHECK)
        DrawFormattedText(74, 360, 0xFFFFFF, "%.1f％", static_cast<double>(encounterGauge));
    DrawFormattedText(512, 14, 0xFFFFFF, "%dF", floor);
    if (const char* name = FloorName(floor)) DrawFormattedText(FloorNameX(floor), 31, 0xFFFFFF, "%s", name);
    if (state == DUNGEON_MINIMAP) DrawMiniMap();
}

void CDungeon::DrawMapGrid() {
    int ox, oy;
    Slide(*this, ox, oy);
    // At most 15 columns on each side and 10 rows above and below are drawn, clamped to the map;
    // the upper bounds are exclusive, so column x + 15 is never drawn.
    const int x0 = x - 15 > 0 ? x - 15 : 0, x1 = x + 15 < MAP_SIZE ? x + 15 : MAP_SIZE;
    const int y0 = y - 10 > 0 ? y - 10 : 0, y1 = y + 10 < MAP_SIZE ? y + 10 : MAP_SIZE;
    for (int cy = y0; cy < y1; ++cy) {
        for (int cx = x0; cx < x1; ++cx) {
            if (observedMap[cy][cx] != CELL_SEEN) continue;
            const int t = mapGrid[TileIndex(trueMap[cy][cx])];
            const int dx = cx - x, dy = cy - y;
            // A column step moves a tile 48 pixels right; a row step moves it 48 left and 36 down:
            // the cell one row below the party sits at (232, 210) before the slide.
            const int sx = 280 + 48 * (dx - dy) + ox, sy = 174 + 36 * dy + oy;
            // A black copy at half alpha, 10 pixels lower, is the shadow; tint and blend are
            // restored before the tile itself is drawn.
            SetDrawTint(0, 0, 0);
            SetBlendMode(BLEND_ALPHA, 128);
            DrawImage(sx, sy + 10, t, 1);
            SetBlendMode(BLEND_NONE, 0);
            SetDrawTint(255, 255, 255);
            DrawImage(sx, sy, t, 1);
        }
    }
}

void CDungeon::DrawEventSymbols(int row) {
    if (!eventList || row < 0 || row >= MAP_SIZE || floor < 1 || floor > FLOOR_COUNT) return;
    int ox, oy;
    Slide(*this, ox, oy);
    // The armed events of this row on seen cells, by column, each column in id order.
    int column[100], ids[100], n = 0;
    // Floor f owns event ids f*100..f*100+99, and a location code reads floor*10000 + x*100 + y:
    // cell (12, 7) on floor 3 is 31207.
    for (int id = floor * 100; id < floor * 100 + 100; ++id) {
        const int code = eventList->location[id];
        if (eventList->state[id] != EVENT_ARMED || code / 10000 != floor || code % 100 != row) continue;
        const int cx = code % 10000 / 100;
        // The column digits can reach 99, beyond the map's 50 columns.
        if (cx >= MAP_SIZE || observedMap[row][cx] != CELL_SEEN) continue;
        // Insertion by column; a tie does not move past an equal column, so the ids of one column
        // stay in ascending order.
        int at = n++;
        while (at > 0 && column[at - 1] > cx) {
            column[at] = column[at - 1];
            ids[at] = ids[at - 1];
            --at;
        }
        column[at] = cx;
        ids[at] = id;
    }
    for (int i = 0; i < n; ++i) {
        const int dx = column[i] - x, dy = row - y;
        const int sx = 280 + 48 * (dx - dy) + ox, sy = 174 + 36 * dy + oy;
        const int kind = eventList->symbolKind[ids[i]];
        const int image = kind >= 0 && kind < SYMBOL_KIND_COUNT ? eventList->symbolImage[kind] : 0;
        DrawImageRotated(sx, sy, 1.0, 0.0, image, 1, 0);
    }
}

void CDungeon::DrawPartySymbol() {
    int k = 0;
    // A step shows pose 1 for frames 0..3, pose 0 for 4..7 and pose 2 for 8..12; standing uses
    // pose 0. Each facing owns three images, so facing north in pose 2 is image 11.
    if (state == DUNGEON_MOVING) k = moveFrame <= 3 ? 1 : (moveFrame <= 7 ? 0 : 2);
    const int f = facing >= 0 && facing <= 3 ? facing : FACING_SOUTH;
    DrawImage(300, 146, charaSymbol[f * 3 + k], 1);
}

void CDungeon::DrawMiniMap() {
    SetBlendMode(BLEND_ALPHA, 150);
    DrawImage(0, 0, system->blackScreen, 1);
    SetBlendMode(BLEND_NONE, 0);
    // Nine pixels per cell; event and party marks sit 6 pixels left of and 5 above their cell's
    // tile.
    for (int cy = 0; cy < MAP_SIZE; ++cy)
        for (int cx = 0; cx < MAP_SIZE; ++cx)
            if (observedMap[cy][cx] == CELL_SEEN)
                DrawImage(95 + 9 * cx, 15 + 9 * cy, miniGrid[TileIndex(trueMap[cy][cx])], 1);
    if (eventList && floor >= 1 && floor <= FLOOR_COUNT) {
        for (int id = floor * 100; id < floor * 100 + 100; ++id) {
            const int code = eventList->location[id];
            if (eventList->state[id] != EVENT_ARMED || code / 10000 != floor) continue;
            const int cx = code % 10000 / 100, cy = code % 100;
            if (cx < MAP_SIZE && observedMap[cy][cx] == CELL_SEEN)
                DrawImage(89 + 9 * cx, 10 + 9 * cy, miniEventSymbol, 1);
        }
    }
    DrawImage(89 + 9 * x, 10 + 9 * y, miniCharaSymbol, 1);
}
