// Stand-in: the title scene (replaced by the title's own code).
#pragma once

#include "app/key_input.h"
#include "app/system.h"

class CParty;
class CEventList;

class CTitle {
public:
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CSystem* system = nullptr;
    CEventList* eventList = nullptr;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetEventList(CEventList* p) { eventList = p; }

    // Z starts the game at once. Returns 1 when QUIT is chosen (never here).
    int Update() {
        if (keyInput->IsPressed(KEY_DECIDE)) system->gameMode = GAME_MODE_PLAY;
        return 0;
    }
};
