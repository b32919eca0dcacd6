// The dungeon scene's floors: construction, entering and leaving a floor, the map files.
#include "dungeon/dungeon.h"

#include <iterator>

#include "battle/battle.h"
#include "dungeon/floor_info.h"
#include "party/save_files.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

// The observed map starts all unseen while trueMap stays at its zero default, a map with no
// passages, until EnterFloor reads a floor; x and y keep their zero defaults until SetPosition.
CDungeon::CDungeon() {
    activeFlag = 0;
    state = DUNGEON_IDLE;
    floor = 0;
    encounterGauge = 0.0f;
    moveFrame = 0;
    facing = FACING_SOUTH;
    tpSlot = tpStage = tpCounter = 0;
    cellChecked = 0;
    for (int yy = 0; yy < MAP_SIZE; ++yy)
        for (int xx = 0; xx < MAP_SIZE; ++xx) observedMap[yy][xx] = CELL_UNSEEN;
}

// The from-cell is set to the new cell itself, so a push-back right after placement leaves the
// party where it is.
void CDungeon::SetPosition(int f, int px, int py) {
    floor = f;
    x = px;
    y = py;
    fromX = px;
    fromY = py;
}

namespace {
// The pictures that every floor loads, in the order EnterFloor loads them.
enum { MAP_GRID, MINI_GRID, MINI_CHARA, MINI_EVENT, BACKGROUND, CHARA_SYMBOL, FLOOR_PICTURE_COUNT };
constexpr const char* kFloorPictures[FLOOR_PICTURE_COUNT] = {
    "img/Dungeon_MapGrid.png",         "img/Dungeon_MiniGrid.png", "img/Dungeon_MiniCharaSymbol.png",
    "img/Dungeon_MiniEventSymbol.png", "img/Dungeon_BackGround.png", "img/Dungeon_CharaSymbol.png"};
}  // namespace

void CDungeon::ExpectFloor(int n) {
    constexpr int kBattle = static_cast<int>(std::size(CBattle::kResourcePictures));
    // The floor's ground and panorama pictures come first, then the six shared floor pictures,
    // then the battle's list; the array size is the sum of the three.
    const char* next[2 + FLOOR_PICTURE_COUNT + kBattle] = {FloorGroundPath(n), FloorPanoramaPath(n)};
    for (int i = 0; i < FLOOR_PICTURE_COUNT; ++i) next[2 + i] = kFloorPictures[i];
    for (int i = 0; i < kBattle; ++i) next[2 + FLOOR_PICTURE_COUNT + i] = CBattle::kResourcePictures[i];
    ExpectImageFiles(next, static_cast<int>(std::size(next)));
}

void CDungeon::EnterFloor(int n) {
    // A floor outside 1..FLOOR_COUNT keeps the factor of the previous floor.
    if (n >= 1 && n <= FLOOR_COUNT) encounterFactor = FloorEncounterFactor(n);
    facing = FACING_SOUTH;
    LoadImageStrip(kFloorPictures[MAP_GRID], 16, 1, 16, 96, 36, mapGrid, 0);
    LoadImageStrip(kFloorPictures[MINI_GRID], 16, 1, 16, 9, 9, miniGrid, 0);
    miniCharaSymbol = LoadImageFile(kFloorPictures[MINI_CHARA], 0);
    miniEventSymbol = LoadImageFile(kFloorPictures[MINI_EVENT], 0);
    backGroundImage = LoadImageFile(kFloorPictures[BACKGROUND], 0);
    LoadImageStrip(kFloorPictures[CHARA_SYMBOL], 12, 3, 4, 50, 50, charaSymbol, 0);
    const char* ground = FloorGroundPath(n);
    // A floor with no ground or panorama path gets handle 0 instead of a load.
    floorGroundImage = ground ? LoadImageFile(ground, 0) : 0;
    if (battle) {
        const char* panorama = FloorPanoramaPath(n);
        battle->panoramaImage = panorama ? LoadImageFile(panorama, 0) : 0;
    }

    // The true map from the game's data, the observed map from the running game's own.
    std::vector<unsigned char> trueFile, observed;
    const std::string truePath = MapFilePath(MAP_FILE_TRUE, n);
    FileReadAll(truePath.c_str(), &trueFile, MAP_FILE_SIZE);
    // Without a party or with a floor out of range the observed bytes stay empty, and TakeMaps
    // then fills the whole observed map as unseen.
    if (party && n >= 1 && n <= FLOOR_COUNT)
        observed.assign(party->observedMaps[n - 1], party->observedMaps[n - 1] + FLOOR_CELLS);
    if (const int rock = TakeMaps(trueFile, observed))
        std::fprintf(stderr, "%s: cells with no passage mask (%d) are taken as rock\n", truePath.c_str(), rock);

    const char* tune = assets::FloorTunePath(n);
    bgm = tune ? LoadSound(tune, 3, -1) : 0;
    // EnterFloor does not move the party, so the from-cell becomes the cell set before it.
    fromX = x;
    fromY = y;
}

int CDungeon::TakeMaps(const std::vector<unsigned char>& trueFile, const std::vector<unsigned char>& observed) {
    // A missing or short map leaves the rest of the floor closed and unseen; a value that
    // is no passage mask reads as rock.
    unsigned char cells[FLOOR_CELLS];
    int rock = 0;
    ParseMapFile(trueFile.data(), static_cast<int>(trueFile.size()), cells, 0);
    for (int i = 0; i < FLOOR_CELLS; ++i) {
        // A value above 15 is counted and stored as 0, which opens no direction: a cell holding 20
        // becomes a closed cell.
        rock += cells[i] > 15;
        // Cell i is row i / 50, column i % 50: i = 123 lands at y 2, x 23.
        trueMap[i / MAP_SIZE][i % MAP_SIZE] = cells[i] <= 15 ? cells[i] : 0;
    }
    ParseMapFile(observed.data(), static_cast<int>(observed.size()), cells, CELL_UNSEEN);
    // Observed bytes are kept as they are; the drawing code treats every value except CELL_SEEN as
    // unseen.
    for (int i = 0; i < FLOOR_CELLS; ++i) observedMap[i / MAP_SIZE][i % MAP_SIZE] = cells[i];
    return rock;
}

void CDungeon::UnloadFloor() {
    for (int& h : mapGrid) {
        ReleaseImage(h, 0);
        h = 0;
    }
    for (int& h : miniGrid) {
        ReleaseImage(h, 0);
        h = 0;
    }
    ReleaseImage(miniCharaSymbol, 0);
    ReleaseImage(miniEventSymbol, 0);
    for (int& h : charaSymbol) {
        ReleaseImage(h, 0);
        h = 0;
    }
    ReleaseImage(backGroundImage, 0);
    ReleaseImage(floorGroundImage, 0);
    miniCharaSymbol = miniEventSymbol = backGroundImage = floorGroundImage = 0;
    if (battle) {
        ReleaseImage(battle->panoramaImage, 0);
        battle->panoramaImage = 0;
    }
    ReleaseSound(bgm);
    bgm = 0;
    // The gauge and facing are reset so the next floor starts from an empty gauge, facing south.
    encounterGauge = 0.0f;
    facing = FACING_SOUTH;
}

int CDungeon::WriteObservedMap(int f) {
    if (!party || f < 1 || f > FLOOR_COUNT) return 0;
    for (int i = 0; i < FLOOR_CELLS; ++i)
        party->observedMaps[f - 1][i] = static_cast<unsigned char>(observedMap[i / MAP_SIZE][i % MAP_SIZE]);
    return 1;
}

int CDungeon::SaveObservedMap(int f, int slot) {
    const std::string to = MapFilePath(MAP_FILE_SLOT, f, slot);
    // An empty path or no party gives 0 before the party's map is read; otherwise WriteMapBytes'
    // result is passed on unchanged.
    if (!party || to.empty()) return 0;
    return WriteMapBytes(to.c_str(), party->observedMaps[f - 1]);
}
