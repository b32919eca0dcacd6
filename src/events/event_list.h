// Stand-in: the event list and the event base class (replaced by the event system).
#pragma once

class CSystem;
class CKeyInput;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEventList;

class CEvent {
public:
    virtual ~CEvent() = default;
    virtual int Update() { return 0; }
};

class CEventList {
public:
    CSystem* system = nullptr;
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    int activeFlag = 0;
    CEvent* current = nullptr;

    void SetSystem(CSystem* p) { system = p; }
    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
};
