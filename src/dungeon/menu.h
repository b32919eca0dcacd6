// The camp menu: status, formation, equipment, rest, return to town.
#pragma once

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CDungeon;
class CBattle;

enum { MENU_MODE_TOWN = 0, MENU_MODE_DUNGEON = 1 };
enum {
    MENU_PAGE_MAIN = 0,
    MENU_PAGE_STATUS = 1,
    MENU_PAGE_FORMATION = 2,
    MENU_PAGE_EQUIP = 3,
    MENU_PAGE_REST = 4,
    MENU_PAGE_RETURN = 5,
};

class CMenu {
public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;

    int activeFlag = 0;
    int page = MENU_PAGE_MAIN;
    int mode = MENU_MODE_TOWN;
    int mainCursor = 0;
    int statusStage = 0, statusSlot = 0, statusSpell = 0;
    int formationStage = 0, formationFirst = 0, formationSecond = 0;
    int equipStage = 0, equipMember = 0, equipSlot = 0, itemRow = 0, itemPage = 0;
    int restStage = 0, restChoice = 0, restCounter = 0;
    int tpSlot = 0, tpStage = 0, tpCounter = 0;
    int returnStage = 0, returnChoice = 0;
    int backGroundImage = 0;

    CMenu();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() { return activeFlag; }

    void Update();
    void UpdateMain();
    void UpdateStatus();
    void UpdateFormation();
    void UpdateEquip();
    void UpdateRest();
    void UpdateReturn();
    void UpdateTpCheck();
    void Leave();

    // Helpers of the page updates.
    void Sound(int handle);
    // Grid movement of a slot cursor; 1 when a key moved it.
    int GridMove(int& slot);
    // Member stepping with the left and right keys; 1 when the key was consumed, *moved
    // set when the cursor found a member.
    int StepMember(int& slot, int* moved);
    // The preview record with the item under the item cursor in the chosen slot.
    void BuildPreview();

    void Draw();
    void DrawMainPage();
    void DrawStatusPage();
    void DrawFormationPage();
    void DrawEquipPage();
    void DrawRestPage();
    void DrawReturnPage();
    void DrawTpCheck();

    // Drawing shared by several pages.
    void DrawMainList();
    void DrawFrontPanels();
    void DrawReservePanels();
    void DrawSlotFrame(int slot);
    void DrawQuestion(const char* question, const char* choice0, const char* choice1, int chosen);
};

// The rest: every member of the formation with more than 2 TP recovers HP and SP by its
// recovery rate and loses 2 TP.
void RestParty(CParty* party);
