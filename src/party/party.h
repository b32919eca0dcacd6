// The party database: roster, formation, items, SkillPts, counters, achievements and
// play time, with the growth rules, the party panels and the party's save files.
#pragma once

#include "party/chara.h"
#include "party/equip.h"

class CSystem;
struct PartyRecord;
struct ItemRecord;

enum { FORMATION_SLOTS = 12, FRONT_SLOTS = 4, SLOT_EMPTY = 255 };
enum { SAVE_SLOT_NEW_GAME = 0, SAVE_SLOT_COUNT = 4, EMPTY_SLOT_LEADER = 0xFFFF };
enum { FLOOR_COUNT = 20, FLOOR_CELLS = 2500, SEEN_CELL = 1, UNSEEN_CELL = 255 };
enum { PARTY_FILE_SIZE = 100, ITEM_FILE_SIZE = 200, CHARA_FILE_SIZE = 84 };
// The level of the five members of a new game (their first battles are won on it).
enum { NEW_GAME_LEVEL = 3 };
enum {
    ACHIEVEMENT_CLEAR = 0,
    ACHIEVEMENT_ALL_MEMBERS = 1,
    ACHIEVEMENT_ALL_ITEMS = 2,
    ACHIEVEMENT_REMATCH_BOSSES = 3,
    ACHIEVEMENT_SEAL = 4,
    ACHIEVEMENT_STRONG_BOSS = 5,
    ACHIEVEMENT_COUNT = 6,
};

// Bytes 66-79 of a slot's party file, as the load and save lists show them.
struct SlotSummary {
    int empty = 1;          // 1: no party file, or the empty-slot marker
    int deepestFloor = 0;   // 0-20
    int leader = 0;         // roster index 0-31
    int highestLevel = 0;
    int battlesWon = 0;
    int playSeconds = 0;
};

class CParty {
public:
    int joined[CHARA_COUNT] = {};
    CChara* chara[CHARA_COUNT] = {};
    CChara* preview = nullptr;
    CSystem* system = nullptr;
    CEquip* equip = nullptr;
    int skillPts = 0;
    int formation[FORMATION_SLOTS] = {SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY,
                                      SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY,
                                      SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY, SLOT_EMPTY};
    int deepestFloor = 0;
    int battlesWon = 0;
    int playSeconds = 0;
    int playFrames = 0;
    int achievement[ACHIEVEMENT_COUNT] = {};
    int itemCount[ITEM_COUNT] = {};
    int itemKnown[ITEM_COUNT] = {};
    // The running game's observed maps of floors 1-20 (cell 1 seen, 255 unseen): all unseen
    // at a new game, the slot's maps at a load, a floor's map kept when the party leaves it,
    // and saved into a slot from here. They are this game's own: a second copy of the game
    // on the same folder neither sees nor changes them.
    unsigned char observedMaps[FLOOR_COUNT][FLOOR_CELLS];
    int charaInfoFrame = 0;
    int charaInfoBase1 = 0;
    int charaInfoBase2 = 0;
    int emptyFace = 0;
    int sCharaInfoBase = 0;
    int statusInfoBase = 0;

    CParty();
    ~CParty();
    CParty(const CParty&) = delete;
    CParty& operator=(const CParty&) = delete;

    void SetSystem(CSystem* s) { system = s; }
    void SetEquip(CEquip* e) { equip = e; }
    void LoadImages();

    // The record of roster index 0-31, or the preview record for 32; nullptr otherwise.
    CChara* Record(int index) const;
    // 1 when the index is a joined roster index or the preview record (32).
    int IsJoined(int index) const;

    void AddSkillPts(int n) { skillPts += n; }
    // Adds n to an item's stock, keeping it within 0-255; an id out of range does nothing.
    void AddItem(int item, int n);
    // A found item: known from now on, and one more in stock (up to 255).
    void FindItem(int item);

    // Experience, level and skills.
    int ExpToNext(int index) const;
    int ExpForLevel(int index, int level) const;
    int JoinExp() const;
    void LevelUp(int index);
    void CopyToPreview(int index);
    int SkillCost(int index, int line) const;
    void SkillUp(int index, int line);

    // Equipment (item effects added to or taken from one record).
    void Equip(int index, int slot, int item);
    void Unequip(int index, int slot);

    // Drawing.
    void DrawPanelBase(int x, int y);
    void DrawMemberPanel(int slot, int x, int y);
    void DrawCharaCard(int index, int x, int y);
    void DrawStatus(int index, int x, int y);
    void DrawStatusPreview(int index, int x, int y);

    // Party files. Slot 0 is "save/data" (the new-game data), 1-3 "save/save1".."save/save3".
    // A load reads the party, item and character files and the floor maps of the slot; 0
    // when another copy of the game keeps the save folder past a short wait (said in one
    // line, nothing is taken), else 1.
    int Load(int slot);
    void LoadChara(int index, int slot);
    // 1 when the party file, the item file and every joined character's file were written
    // completely; 0 otherwise (slot 0 and slots out of range write nothing and give 0).
    int Save(int slot);
    int SaveChara(int index, int slot);
    // Reads a slot's summary (bytes 66-79 of its party file); a missing file is empty.
    static SlotSummary ReadSlotSummary(int slot);

    // The state of a new game: roster 0-4 joined, 0-3 in the front row, 4 in reserve
    // slot 4, the five at NEW_GAME_LEVEL with no EXP left over, everyone else at level 1,
    // and no one equipped.
    void MakeNewGame();
    // Writes the party file, the item file and all 32 character files of the current state
    // into a folder relative to the root ("save/data" for the new-game data). With
    // emptySlot 1 the party file carries the empty-slot marker (a slot folder's placeholder).
    // 1 on success, 0 when a file could not be written completely.
    int WriteFolder(const char* folder, int emptySlot);

    // What a load takes from the records of the slot's files (party/save_files.h).
    void TakePartyRecord(const PartyRecord& r);
    void TakeItemRecord(const ItemRecord& r);

private:
    void DrawStatusValues(const CChara& c, const CChara* against, int x, int y);
};

// Folder of a slot ("save/data", "save/save1".."save/save3"), nullptr out of range.
const char* SlotFolder(int slot);
// Brings every save slot left half-swapped by a crash back to one whole save (at start).
void SettleSaveFolders();
