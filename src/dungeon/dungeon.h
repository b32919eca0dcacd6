// The dungeon scene: floors and their maps, movement, the encounter gauge, events, views.
#pragma once

#include <vector>

#include "party/party.h"  // floors and cells

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventList;

enum { DUNGEON_IDLE = 0, DUNGEON_MOVING = 1, DUNGEON_TP_CHECK = 3, DUNGEON_MINIMAP = 4 };
enum { FACING_WEST = 0, FACING_SOUTH = 1, FACING_EAST = 2, FACING_NORTH = 3 };
enum { PASS_NORTH = 8, PASS_EAST = 4, PASS_SOUTH = 2, PASS_WEST = 1 };
enum { MAP_SIZE = 50 };
enum { CELL_SEEN = 1, CELL_UNSEEN = 255 };
enum { TP_STAGE_SCAN = 0, TP_STAGE_SHOW = 1, TP_STAGE_HIDE = 2, TP_STAGE_FRONT_EMPTY = 3 };

class CDungeon {
public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;

    int activeFlag = 0;
    int state = DUNGEON_IDLE;
    int floor = 0;
    int trueMap[MAP_SIZE][MAP_SIZE] = {};      // [y][x]: passage mask 0-15
    int observedMap[MAP_SIZE][MAP_SIZE] = {};  // [y][x]: 1 seen, else unseen
    int x = 0, y = 0;
    float encounterGauge = 0.0f;
    float encounterFactor = 0.0f;
    int moveFrame = 0;
    int facing = FACING_SOUTH;
    int tpSlot = 0, tpStage = 0, tpCounter = 0;
    int cellChecked = 0;
    int mapGrid[16] = {};
    int miniGrid[16] = {};
    int miniCharaSymbol = 0;
    int miniEventSymbol = 0;
    int backGroundImage = 0;
    int floorGroundImage = 0;
    int charaSymbol[12] = {};
    int bgm = 0;
    // The cell the party stepped from on its last arrival (its own cell after EnterFloor
    // or SetPosition): where a push-back event puts the party back.
    int fromX = 0, fromY = 0;

    CDungeon();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }

    void SetPosition(int floor, int x, int y);
    void EnterFloor(int floor);
    // Asks for the pictures that entering the floor loads (EnterFloor's and the battle's) to
    // be decoded ahead before others; 0: those that every floor loads.
    static void ExpectFloor(int floor);
    void UnloadFloor();
    int GetFloor() { return floor; }
    int GetX() { return x; }
    int GetY() { return y; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() { return activeFlag; }
    void SetState(int s) { state = s; }
    // The floor's maps from the bytes of its true map file "DDnn.ngd" and of its observed
    // map (the party's), as EnterFloor takes them; returns how many true-map cells held no
    // passage mask (taken as rock).
    int TakeMaps(const std::vector<unsigned char>& trueFile, const std::vector<unsigned char>& observed);
    // Writes the party's observed map of the floor into the slot's folder ("DSnn.ngd"). 1
    // when the whole map was written, 0 otherwise (bad arguments, no party, a write that
    // failed): a failed save is never reported as a success.
    int SaveObservedMap(int floor, int slot);
    // Keeps observedMap as the party's observed map of the floor (the floor being left). 1
    // on success, 0 when the floor is not 1-20 or there is no party.
    int WriteObservedMap(int floor);
    // The lowest armed event id of the current floor located on the party's cell; -1 when
    // there is none.
    int FindCellEvent() const;
    // 1 when (x, y) lies on the 50 x 50 map.
    static int InMap(int x, int y) { return x >= 0 && x < MAP_SIZE && y >= 0 && y < MAP_SIZE; }

    void Update();
    void UpdateMove();
    int CanMove(int direction);
    void ObserveCell(int x, int y);
    void RollEncounter();
    void UpdateMiniMap();
    void Leave();
    void UpdateTpCheck();

    void Draw();
    void DrawMapGrid();
    void DrawEventSymbols(int row);
    void DrawPartySymbol();
    void DrawMiniMap();
    void DrawTpCheck();
};
