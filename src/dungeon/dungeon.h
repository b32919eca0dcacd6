// Stand-in: the dungeon scene (replaced by the dungeon's own code).
#pragma once

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventList;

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

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetMenu(CMenu* p) { menu = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() const { return activeFlag; }

    int Update() { return 0; }
};
