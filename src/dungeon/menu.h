// Stand-in: the camp menu scene (replaced by the menu's own code).
#pragma once

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CDungeon;
class CBattle;

class CMenu {
public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    int activeFlag = 0;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() const { return activeFlag; }

    int Update() { return 0; }
};
