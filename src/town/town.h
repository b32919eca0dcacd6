// Stand-in: the town scene (replaced by the town's own code).
#pragma once

#include "app/key_input.h"
#include "app/system.h"

class CParty;
class CMenu;
class CDungeon;
class CBattle;
class CEventList;

class CTown {
public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;
    unsigned char activeFlag = 1;  // the town runs first

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int flag) { activeFlag = static_cast<unsigned char>(flag); }
    int GetActive() const { return activeFlag; }

    void LoadResources() {}
    int Update() {
        if (system->transitionMode != TRANSITION_NONE) system->UpdateTransition();
        return 0;
    }
};
