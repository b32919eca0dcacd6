// Stand-in: the battle scene (replaced by the battle's own code).
#pragma once

class CKeyInput;
class CSystem;
class CTown;
class CParty;
class CDungeon;
class CEventList;

class CBattle {
public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;
    int activeFlag = 0;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetTown(CTown* p) { town = p; }
    void SetParty(CParty* p) { party = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() const { return activeFlag; }

    int Update() { return 0; }
};
