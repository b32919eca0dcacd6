// The hub town: map menu, shrine, library, mansion, dungeon entry, records house.
#pragma once

#include <cstdint>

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
    int entryList[22] = {};
    int savedFormation[12] = {};
    int recordsStage = RECORDS_MENU, recordsCursor = 0, slotSummaryRead = 0, slotCursor = 0,
        confirmCursor = 0, saveDone = 0, loadCounter = 0;
    int slotFloor[3] = {}, slotLeader[3] = {}, slotLevel[3] = {}, slotBattles[3] = {},
        slotSeconds[3] = {};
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
    void DrawDungeonEntry();
    void UpdateRecordsHouse();
    void DrawRecordsHouse();
    void UpdateSaveMenu();
    void DrawSaveMenu();
    // The records house's load list; also run by the battle's game over.
    void UpdateLoadMenu();
    void DrawLoadMenu();
    void StepBonusParameter(int step);
};
