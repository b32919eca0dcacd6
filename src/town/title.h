// The title: intro, menu, load list.
#pragma once

#include "town/slot_list.h"

class CKeyInput;
class CParty;
class CSystem;
class CEventList;

enum { TITLE_MENU = 0, TITLE_NEW_GAME = 1, TITLE_LOAD_LIST = 2 };

class CTitle {
public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CEventList* eventList = nullptr;

    int introFrame = 0;
    int menuCursor = 0;
    int stage = TITLE_MENU;
    int newGameFade = 0;
    int loadChosen = 0;
    int loadCursor = 0;
    int loadFade = 0;
    SlotList slots;  // read once, when the load list first opens
    int titleBack = 0;
    int logo = 0;
    int dataLoad1 = 0;
    int dataLoad2 = 0;
    int bgm = 0;

    CTitle();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetEventList(CEventList* p) { eventList = p; }

    int Update();  // 1 on the frame QUIT is chosen
    void UpdateLoadMenu();
    void DrawLoadMenu();
};
