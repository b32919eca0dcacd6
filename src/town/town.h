// The hub town: map menu, shrine, library, mansion, dungeon entry, records house.
#pragma once

#include <cstdint>

#include "town/slot_list.h"

class CKeyInput;
class CParty;
class CSystem;
class CMenu;
class CDungeon;
class CBattle;
class CEventList;

enum {
    FACILITY_MAP = 0,
    FACILITY_SHRINE = 1,
    FACILITY_LIBRARY = 2,
    FACILITY_MANSION = 3,
    FACILITY_DUNGEON = 4,
    FACILITY_RECORDS = 5,
};
enum {
    RECORDS_MENU = 0,
    RECORDS_SAVE_LIST = 1,
    RECORDS_SAVE_CONFIRM = 2,
    RECORDS_SAVING = 3,
    RECORDS_LOAD_LIST = 4,
    RECORDS_LOAD_CONFIRM = 5,
    RECORDS_LOADING = 6,
};

enum {
    SHRINE_PICK = 0,
    SHRINE_CONFIRM = 1,
    SHRINE_LEVEL_UP = 2,
    SHRINE_BONUS = 3,
    SHRINE_BONUS_CONFIRM = 4,
};
enum { SHRINE_LEVEL_UP_FRAMES = 150, SHRINE_BONUS_ROWS = 14 };
enum {
    LIBRARY_PICK = 0,
    LIBRARY_LINE = 1,
    LIBRARY_LOCKED = 2,
    LIBRARY_NO_POINTS = 3,
};
enum {
    MANSION_SLOT = 0,
    MANSION_MEMBER = 1,
    MANSION_IN_PARTY = 2,
    MANSION_NO_FRONT = 3,
    MANSION_CONFIRM = 4,
};
// The mansion's command plates, held in formationCursor below the slots 0-11.
enum {
    FORMATION_UNEQUIP_RESERVE = -1,
    FORMATION_UNEQUIP_ALL = -2,
    FORMATION_CLEAR = -3,
};
enum { NOTICE_FRAMES = 60, LOAD_FADE_FRAMES = 60 };
enum { ENTRY_LIST_SIZE = 22, RESTART_POINT_COUNT = 16 };

// One restart point of the dungeon entry: unlocked once its relay event is done.
struct RestartPoint {
    int code;
    int eventId;
    int floor;
    int x;
    int y;
    const char* label;
};
// The restart points in list order (codes 2-17).
extern const RestartPoint kRestartPoints[RESTART_POINT_COUNT];
// The restart point of a code 2-17, or nullptr.
const RestartPoint* FindRestartPoint(int code);

class CTown {
public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;

    uint8_t activeFlag = 1;
    int facility = FACILITY_MAP;
    int mainCursor = 0;
    int menuRequest = 0;
    int shrineStage = 0, shrineCursor = 0, shrinePage = 0, levelUpFrame = 0, bonusCursor = 0;
    int libraryStage = 0, libraryCursor = 0, libraryPage = 0, skillCursor = 0,
        libraryNoticeFrame = 0;
    int mansionStage = 0, formationCursor = 0, mansionCursor = 0, mansionPage = 0,
        mansionNoticeFrame = 0;
    int pageArrow = 0;
    int entryCursor = 0, entryListBuilt = 0, entryLast = 1;
    int entryList[ENTRY_LIST_SIZE] = {};
    int savedFormation[12] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    int recordsStage = RECORDS_MENU, recordsCursor = 0, slotCursor = 0, confirmCursor = 0,
        saveDone = 0, loadCounter = 0;
    SlotList slots;  // read as a list opens, again after a save and after leaving the list
    int bgm = 0;
    int skillUpSound = 0;
    int backGroundBase = 0, mapBackGround = 0, shrineBackGround = 0, libraryBackGround = 0,
        mansionBackGround = 0, dungeonBackGround = 0, recordsBackGround = 0;
    int menuEntry[5] = {};
    int shrineBalloon = 0, shrineAttendant = 0, arrowImage = 0, libraryAttendant = 0,
        mansionAttendant = 0, inPartyMarker = 0, mansionBalloon = 0, keeperImage = 0,
        dataSave1 = 0, dataLoad1 = 0, dataLoad2 = 0;

    CTown();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int flag) { activeFlag = static_cast<uint8_t>(flag); }
    int GetActive() { return activeFlag; }

    void LoadResources();
    void Update();
    void RestoreFormation();
    void OnTransition();
    void UpdateMainMenu();
    void DrawMainMenu();
    void Draw();
    void UpdateShrine();
    void DrawShrine();
    void UpdateLibrary();
    void DrawLibrary();
    void UpdateMansion();
    void DrawMansion();
    void UpdateDungeonEntry();
    int EntryFloor(int row) const;
    void DrawDungeonEntry();
    void UpdateRecordsHouse();
    void DrawRecordsHouse();
    void UpdateSaveMenu();
    void DrawSaveMenu();
    // The records house's load list; also run by the battle's game over.
    void UpdateLoadMenu();
    void DrawLoadMenu();
    void StepBonusParameter(int step);
    // Counts a frame of a notice; true (and the count back at 0) once it has shown its
    // time or a key dismisses it.
    bool NoticeOver(int& frame);
    // The shrine's level-up animation at levelUpFrame.
    void DrawLevelUp(int index);
    // The mansion's strip of equipment back into the stock (every joined character, or
    // only those who hold no formation slot).
    void StripEquipment(int reserveOnly);
    // The dungeon entry's covering frame: back to the map or into the dungeon.
    void OnDungeonEntryTransition();

    // Starts the lowest armed town event (ids 0-99) at a location (0 the map, 1-5 a
    // facility). When the event list creates nothing the town keeps running. 1 when an
    // event was started.
    int StartTownEvent(int location);
    // The roster index under the shrine's, the library's or the mansion's cursor.
    int ShrineIndex() const { return shrinePage * 8 + shrineCursor; }
    int LibraryIndex() const { return libraryPage * 8 + libraryCursor; }
    int MansionIndex() const { return mansionPage * 8 + mansionCursor; }
    // Reads the three slot summaries of the save and load lists.
    // Writes the whole game into slot 1-3: party, event states, the 20 observed maps.
    // 1 when every part was written.
    int SaveGame(int slot);
    // Plays a sound effect once from the top.
    static void PlayOnce(int handle);
};
