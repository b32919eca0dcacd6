/*
 * Checks that the asset folders exist, starts the platform kit with the game's display and sound
 * settings, and builds and wires the ten long-lived objects. CGame owns each object through a
 * unique pointer and hands raw pointers to the others through their setters. Objects built later
 * are handed back to those built earlier, so the build order fixes what each object can reach
 * while it is being set up.
 */
#include "app/game.h"

#include "platform/kit.h"

// The four folders are checked in order, and only the first missing one is named; the root
// directory is read only when a folder is missing.
std::string MissingAssetsMessage() {
    for (const char* folder : {"img", "img2", "wav", "bgm"}) {
        if (FolderExists(folder)) continue;
        const std::string root = GetRootDirectory();
        return "Quarrowen cannot start: the game folder " + root + " has no " + folder +
               "/ folder (the pictures, sounds and tunes). Build and start the game with scripts/play, "
               "or make the assets with: mkassets " + root;
    }
    return {};
}

int StartKit(int windowed) {
    ChangeWindowMode(windowed);
    SetLogOutput(0);
    if (InitPlatform() == -1) return -1;
    SetDefaultFontStyle(3);  // antialiased with an edge
    SetDefaultFontWeight(4);
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    SetFilterMode(1);
    SetSoundLoadMode(3);
    SelectDrawTarget(SCREEN_BACK);
    return 0;
}

CGame::CGame() {
    SettleSaveFolders();  // a save cut short by a crash leaves each slot one whole save
    keyInput = std::make_unique<CKeyInput>();
    keyInput->Clear();

    system = std::make_unique<CSystem>();

    equip = std::make_unique<CEquip>();

    // The new game's party exists before the title is shown; the load runs before the
    // party has its pointers.
    party = std::make_unique<CParty>();
    party->LoadImages();
    party->Load(0);
    party->SetSystem(system.get());
    party->SetEquip(equip.get());

    title = std::make_unique<CTitle>();
    title->SetSystem(system.get());
    title->SetKeyInput(keyInput.get());
    title->SetParty(party.get());

    town = std::make_unique<CTown>();
    town->SetKeyInput(keyInput.get());
    town->SetParty(party.get());
    town->SetSystem(system.get());
    // The town loads its resources before the dungeon, menu, battle and event list are built, so
    // those pointers are still unset during that load.
    town->LoadResources();

    dungeon = std::make_unique<CDungeon>();
    dungeon->SetKeyInput(keyInput.get());
    dungeon->SetParty(party.get());
    dungeon->SetSystem(system.get());
    dungeon->SetTown(town.get());
    town->SetDungeon(dungeon.get());

    menu = std::make_unique<CMenu>();
    menu->SetKeyInput(keyInput.get());
    menu->SetSystem(system.get());
    menu->SetParty(party.get());
    menu->SetTown(town.get());
    menu->SetDungeon(dungeon.get());
    dungeon->SetMenu(menu.get());
    town->SetMenu(menu.get());

    battle = std::make_unique<CBattle>();
    battle->SetKeyInput(keyInput.get());
    battle->SetSystem(system.get());
    battle->SetParty(party.get());
    battle->SetTown(town.get());
    battle->SetDungeon(dungeon.get());
    town->SetBattle(battle.get());
    dungeon->SetBattle(battle.get());
    menu->SetBattle(battle.get());

    eventList = std::make_unique<CEventList>();
    eventList->SetSystem(system.get());
    eventList->SetKeyInput(keyInput.get());
    eventList->SetParty(party.get());
    eventList->SetTown(town.get());
    eventList->SetDungeon(dungeon.get());
    eventList->SetBattle(battle.get());
    title->SetEventList(eventList.get());
    town->SetEventList(eventList.get());
    dungeon->SetEventList(eventList.get());
    battle->SetEventList(eventList.get());
}

// The game itself never destroys its objects; tests and tools do, and a running event
// goes with them.
CGame::~CGame() {
    // The event goes before any member. The unique pointers then destroy the objects in reverse
    // declaration order, the event list first and the key input last.
    if (eventList) eventList->DeleteCurrent();
}
