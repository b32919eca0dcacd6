// What the dungeon and the camp menu know about each floor: the encounter factor, the
// display name and where it stands, the pictures and the map files.
#pragma once

#include <string>

enum { MAP_FILE_TRUE = 0, MAP_FILE_SLOT = 2 };

// The floor's factor for the encounter gauge's rise; 0 for a floor outside 1-20.
float FloorEncounterFactor(int floor);
// The floor's display name (code page 932); null for a floor outside 1-20.
const char* FloorName(int floor);
// The x of the name's left edge (the name's top edge is at y 31).
int FloorNameX(int floor);
// "img/Dungeon_FloorGround_N.png" and "img/Battle_Panorama_NF.png"; null outside 1-20.
const char* FloorGroundPath(int floor);
const char* FloorPanoramaPath(int floor);
// "save/data/DDnn.ngd" or "save/saveS/DSnn.ngd"; empty for a floor
// outside 1-20, a slot outside 1-3 (slot maps) or an unknown kind.
std::string MapFilePath(int kind, int floor, int slot = 0);

// Writes 2,500 bytes; 1 when the whole file was written, else 0.
int WriteMapBytes(const char* path, const unsigned char* cells);
