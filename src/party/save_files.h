// The files of a save slot read from their bytes: the party file, the item file, the
// character files and the floor maps give records that hold what the game takes from them,
// every value within its range (the event states are read by DecodeEventStates, a
// character file straight into the character's record). The game
// reads a file's bytes and applies its record; the fuzz targets hand these the bytes alone.
#pragma once

#include <string>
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

// A character file "Cnn.ngd" into the saved fields of a character record (level,
// experience, rates, resistances, skills, spell bytes, battles, equipment); the rest of the
// record (its identity, the values RecalcStats derives) stays. Afterwards no rate,
// resistance or maximum TP is 0 (a zero can only come from a damaged file, and later rules
// divide by what they produce) and an equipment slot holds an item id or NO_ITEM.
void ParseCharaFile(const unsigned char* bytes, int size, CChara& c);
// Clears what a stored record never holds: a zero rate, resistance or maximum TP, or
// equipment that is no item (ParseCharaFile ends with it).
void SanitizeCharaRecord(CChara& c);

// A floor map file: 2,500 cells row by row into `cells`; the cells a short file lacks get
// `fill`. Returns the number of cells the file held.
int ParseMapFile(const unsigned char* bytes, int size, unsigned char* cells, unsigned char fill);
// Turns the cells of an observed map that are neither seen (1) nor unseen (255) unseen;
// returns how many there were.
int ClampObservedCells(unsigned char* cells);

// The whole file set of a slot folder with each file's size: A00, B00, C00-C31, E00 and
// DS01-DS20. Only a folder that holds all of it becomes a slot.
const std::vector<SlotFileSpec>& SlotFileSet();
// Settles a slot folder (1-3) that a crash left half-swapped into one whole save. 0 once
// settled (or nothing to settle), -1 while another copy of the game holds the save folder.
int SettleSlot(int slot);
// Holds the save folder's lock while the files of slot 1-3 are read, settled first, so that
// they are all of one save (nothing to hold for the new-game data). 1, or 0 when another
// copy of the game keeps the lock past a short wait (said in one line): read nothing then.
// Every 1 is ended by EndReadingSlot; they nest.
int BeginReadingSlot(int slot);
// The same for the save and load lists: 1 held; 0 when the slot is a link to no folder
// (nothing is held; it shows empty, the other slots are read); -1 when another copy keeps
// the lock (said once while it stays so): read no slot then.
int BeginReadingSlotForList(int slot);
void EndReadingSlot(int slot);
// Says on stderr, in one line, that a load of the slot took nothing: `why` names the file
// and the cause ("C05.ngd: the file is missing").
void SayLoadRefused(int slot, const std::string& why);
