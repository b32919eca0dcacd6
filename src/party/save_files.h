// The files of a save slot read from their bytes: the party file, the item file, the
// character files and the floor maps give records that hold what the game takes from them,
// every value within its range (the event states are read by DecodeEventStates). The game
// reads a file's bytes and applies its record; the fuzz targets hand these the bytes alone.
#pragma once

#include <vector>

#include "party/party.h"
#include "platform/kit.h"

// The event-state file (events/event_list.h) and a floor map, in bytes.
enum { EVENT_STATE_FILE_SIZE = 2184, MAP_FILE_SIZE = FLOOR_CELLS };

// The party file "A00.ngd". A byte that a short file lacks reads as 0 (a formation slot as
// empty).
struct PartyRecord {
    int joined[CHARA_COUNT] = {};          // 0 or 1
    int formation[FORMATION_SLOTS] = {};   // a roster index 0-31 or SLOT_EMPTY
    int skillPts = 0;
    int deepestFloor = 0;                  // 0-20
    int battlesWon = 0, playSeconds = 0;   // never negative
    int achievement[ACHIEVEMENT_COUNT] = {};  // 0 or 1
    SlotSummary summary;                   // what the save and load lists show
};
PartyRecord ParsePartyFile(const unsigned char* bytes, int size);

// The item file "B00.ngd": per item, known (0 or 1) and the count (0-255).
struct ItemRecord {
    int known[ITEM_COUNT] = {};
    int count[ITEM_COUNT] = {};
};
ItemRecord ParseItemFile(const unsigned char* bytes, int size);

// A character file "Cnn.ngd". No rate, resistance or maximum TP is 0 (a zero can only come
// from a damaged file, and later rules divide by what they produce); an equipment slot holds
// an item id or NO_ITEM.
struct CharaRecord {
    int level = 0, exp = 0, maxTp = 1;
    int statRate[STAT_COUNT] = {};
    int elementResist[RESIST_ELEMENTS] = {};
    int skillLevel[SKILL_COUNT] = {};
    int spellByte[SPELL_SLOTS] = {};
    int savedByte = 0;
    int battleCount = 0;
    int recoveryRate = 0;
    int ailmentResist[RESIST_AILMENTS] = {};
    int deathResist = 0, debuffResist = 0;
    int equipSlot[EQUIP_SLOTS] = {};
};
CharaRecord ParseCharaFile(const unsigned char* bytes, int size);

// The same rules for a character record in memory (also one that no file replaced).
template <class Record>
void SanitizeSavedValues(Record& c) {
    for (int& v : c.statRate)
        if (v <= 0) v = 100;
    for (int& v : c.elementResist)
        if (v <= 0) v = 100;
    if (c.maxTp <= 0) c.maxTp = 1;
    for (int& v : c.equipSlot)
        if (v < 0 || v >= ITEM_COUNT) v = NO_ITEM;
}

// A floor map file: 2,500 cells row by row into `cells`; the cells a short file lacks get
// `fill`. Returns the number of cells the file held.
int ParseMapFile(const unsigned char* bytes, int size, unsigned char* cells, unsigned char fill);

// The whole file set of a slot folder with each file's size: A00, B00, C00-C31, E00 and
// DS01-DS20. Only a folder that holds all of it becomes a slot.
const std::vector<SlotFileSpec>& SlotFileSet();
// Settles a slot folder (1-3) that a crash left half-swapped into one whole save. 0 once
// settled (or nothing to settle), -1 while another copy of the game holds the save folder.
int SettleSlot(int slot);
