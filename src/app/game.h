// The ten long-lived objects, built and wired in their fixed order, and the kit's start.
#pragma once

#include <memory>
#include <string>

#include "app/frame_loop.h"
#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/menu.h"
#include "events/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "town/title.h"
#include "town/town.h"

// Steps after the window mode is known: tells the kit the mode, starts it and sets the
// font, the filter, the sound load mode and the draw target. -1 when the kit fails.
int StartKit(int windowed);
// Empty when the game folder holds its asset folders, else the message to refuse the start with.
std::string MissingAssetsMessage();

class CGame {
public:
    std::unique_ptr<CKeyInput> keyInput;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CEquip> equip;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CTitle> title;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<CBattle> battle;
    std::unique_ptr<CEventList> eventList;

    // Builds the ten objects in order and wires them; the kit must have started.
    CGame();
    ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // One frame: FRAME_NEXT, FRAME_QUIT or FRAME_END.
    int RunFrame() { return RunOneFrame(*this); }
};
