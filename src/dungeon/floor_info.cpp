/*
 * Maps a floor number from 1 to FLOOR_COUNT onto one fixed table row holding its encounter factor,
 * display name, name x position and two image paths, and builds the paths of its map files. Every
 * accessor goes through Row, which turns an out-of-range floor into null, so each accessor returns
 * its own fallback instead: 0, null or x 410. MapFilePath picks a folder and a file prefix by map
 * kind and writes the floor as two digits. WriteMapBytes dumps one floor's cells to such a path.
 */
#include "dungeon/floor_info.h"

#include <cstdio>

#include "dungeon/dungeon.h"
#include "party/party.h"
#include "party/save_files.h"
#include "platform/kit.h"

namespace {

// One floor's entry. The strings are string literals with static storage, so the pointers the
// accessors hand out stay valid for the whole run.
struct FloorRow {
    float factor;
    const char* name;
    // Most rows use 410, the same x that FloorNameX returns for a floor outside the table.
    int nameX;
    const char* ground;
    const char* panorama;
};

// Index = floor - 1.
const FloorRow kFloors[FLOOR_COUNT] = {
    {3.0f, "大自然の支配に挑んだ路", 424, "img/Dungeon_FloorGround_1.png", "img/Battle_Panorama_1F.png"},
    {1.8f, "氷の妖精が迷い戸惑う通路", 410, "img/Dungeon_FloorGround_2.png", "img/Battle_Panorama_2F.png"},
    {2.4f, "城塞都市Castrigan", 410, "img/Dungeon_FloorGround_3.png", "img/Battle_Panorama_3F.png"},
    {1.7f, "全ての愛と死が集う大聖堂", 410, "img/Dungeon_FloorGround_4.png", "img/Battle_Panorama_4F.png"},
    {2.2f, "酒臭い湖畔の森の陰から", 410, "img/Dungeon_FloorGround_5.png", "img/Battle_Panorama_5F.png"},
    {2.4f, "豊穣に輝く落葉の秋", 410, "img/Dungeon_FloorGround_6.png", "img/Battle_Panorama_6F.png"},
    {1.8f, "地球儀へと至る道", 410, "img/Dungeon_FloorGround_7.png", "img/Battle_Panorama_7F.png"},
    {3.0f, "暗く静まる夜の帳", 410, "img/Dungeon_FloorGround_8.png", "img/Battle_Panorama_8F.png"},
    {1.5f, "死ぬがよい大迷宮", 410, "img/Dungeon_FloorGround_9.png", "img/Battle_Panorama_9F.png"},
    {1.5f, "希望を見失った鉄の迷宮", 410, "img/Dungeon_FloorGround_10.png", "img/Battle_Panorama_10F.png"},
    {1.5f, "満たんドリンクに絶望を覚えた路", 360, "img/Dungeon_FloorGround_11.png", "img/Battle_Panorama_11F.png"},
    {1.5f, "永遠を渇望した老人の棺", 410, "img/Dungeon_FloorGround_12.png", "img/Battle_Panorama_12F.png"},
    {2.4f, "二進の値に惑う転移の間", 410, "img/Dungeon_FloorGround_13.png", "img/Battle_Panorama_13F.png"},
    {2.4f, "挑戦迷宮19日目　256LDK", 410, "img/Dungeon_FloorGround_14.png", "img/Battle_Panorama_14F.png"},
    {2.2f, "底暗い影が満ちた異空窟", 410, "img/Dungeon_FloorGround_15.png", "img/Battle_Panorama_15F.png"},
    {2.0f, "未知の知性体と接触した不可知戦域", 340, "img/Dungeon_FloorGround_16.png", "img/Battle_Panorama_16F.png"},
    {1.8f, "神に連なる星々の間", 410, "img/Dungeon_FloorGround_17.png", "img/Battle_Panorama_17F.png"},
    {1.2f, "不可逆の螺旋軌道", 410, "img/Dungeon_FloorGround_18.png", "img/Battle_Panorama_18F.png"},
    {1.6f, "楽園を夢見た殉教者が力尽きた大迷宮", 320, "img/Dungeon_FloorGround_19.png", "img/Battle_Panorama_19F.png"},
    {1.6f, "Quarrowen", 410, "img/Dungeon_FloorGround_20.png", "img/Battle_Panorama_20F.png"},
};

// Floor 1 maps to kFloors[0] and FLOOR_COUNT to the last row. Zero, negative and larger floors
// give null, which keeps every accessor from indexing outside the table.
const FloorRow* Row(int floor) {
    return floor >= 1 && floor <= FLOOR_COUNT ? &kFloors[floor - 1] : nullptr;
}

}  // namespace

float FloorEncounterFactor(int floor) {
    const FloorRow* r = Row(floor);
    return r ? r->factor : 0.0f;
}

const char* FloorName(int floor) {
    const FloorRow* r = Row(floor);
    return r ? r->name : nullptr;
}

int FloorNameX(int floor) {
    const FloorRow* r = Row(floor);
    // Unlike the other accessors, the fallback here is a usable position: the x most rows hold.
    return r ? r->nameX : 410;
}

const char* FloorGroundPath(int floor) {
    const FloorRow* r = Row(floor);
    return r ? r->ground : nullptr;
}

const char* FloorPanoramaPath(int floor) {
    const FloorRow* r = Row(floor);
    return r ? r->panorama : nullptr;
}

std::string MapFilePath(int kind, int floor, int slot) {
    // The floor is checked first, so an invalid floor gives an empty string whatever the kind.
    if (floor < 1 || floor > FLOOR_COUNT) return std::string();
    // The true maps lie with the new-game data, the observed ones in their slot's folder.
    const char* folder = nullptr;
    const char* prefix = nullptr;
    switch (kind) {
        case MAP_FILE_TRUE:
            folder = SlotFolder(SAVE_SLOT_NEW_GAME);
            prefix = "DD";
            break;
        case MAP_FILE_SLOT:
            // Only slots strictly between SAVE_SLOT_NEW_GAME and SAVE_SLOT_COUNT hold observed
            // maps. The new-game slot is refused because its folder holds the true maps.
            if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return std::string();
            folder = SlotFolder(slot);
            prefix = "DS";
            break;
        default: return std::string();
    }
    char name[16];
    // For a two-digit floor the longest name, such as "/DS03.ngd" for floor 3 of a slot map, is 9
    // characters plus the terminator, well inside 16. The leading slash joins the name to the
    // folder.
    std::snprintf(name, sizeof name, "/%s%02d.ngd", prefix, floor);
    return std::string(folder) + name;
}

int WriteMapBytes(const char* path, const unsigned char* cells) {
    // A null or empty path is refused before any open. cells must hold at least FLOOR_CELLS bytes.
    KitFile* f = path && *path ? FileOpen(path, "wb") : nullptr;
    if (!f) return 0;
    int ok = 1;
    for (int i = 0; i < FLOOR_CELLS; ++i)
        if (FileWriteByte(cells[i], f) < 0) ok = 0;
    // A failing close also counts, since buffered bytes can be lost there.
    if (FileClose(f) != 0) ok = 0;
    return ok;
}
