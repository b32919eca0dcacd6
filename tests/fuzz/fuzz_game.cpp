// Fuzz target: the whole game over damaged save files: a slot's folder (party, items,
// characters, event states, observed maps) and the floors' true maps, read the way the lists
// and a load read them, then shown, a floor entered with the loaded maps and walked, and the
// game saved into another slot. The files' own records are fuzzed fast by the slot and map
// targets; this one checks the wiring.
#include <filesystem>

#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_files.h"
#include "party/save_files.h"

// A first game before the first input: the pictures are prepared then, not in an input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InputGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    fuzz::InputGame run;
    CGame& g = run.Game();
    const fs::path save = fs::path(fuzz::GameRoot()) / "save";
    fs::remove_all(save / "save1");
    fs::create_directories(save / "save1");
    for (const fuzz::SaveFile& f : fuzz::SplitFiles(data, size, fuzz::kGameFiles))
        fuzz::WriteFile(save / (f.number < fuzz::kSlotFiles ? "save1" : "data") / f.name, f.bytes.data(), f.bytes.size());

    // The lists' summaries, then the load.
    g.town->slots.read = 0;
    g.town->slots.Read();
    g.party->Load(1);
    g.eventList->LoadState(1);

    // What follows a load: the party shown, a floor entered with the loaded maps, a walk.
    g.party->DrawPanelBase(0, 350);
    for (int s = 0; s < 4; ++s) g.party->DrawMemberPanel(s, 184 + 114 * s, 356);
    for (int k = 0; k < CHARA_COUNT; ++k)
        if (g.party->joined[k] == 1) g.party->DrawStatus(k, 0, 0);
    CDungeon& d = *g.dungeon;
    const int floor = 1 + (size % FLOOR_COUNT);
    g.town->SetActive(0);
    d.SetActive(1);
    d.SetPosition(floor, static_cast<int>(size / 7 % 50), static_cast<int>(size / 3 % 50));
    d.EnterFloor(floor);
    d.ObserveCell(d.GetX(), d.GetY());
    static const int kWalk[] = {KEY_UP, KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_UP};
    for (int step = 0; step < 7 * 10; ++step) {
        for (auto& k : g.keyInput->key) k.fired = k.held = 0;
        const int key = kWalk[(step / 10) % 7];
        g.keyInput->key[key - 1].fired = g.keyInput->key[key - 1].held = 1;
        d.Update();
        if (g.eventList->current) g.eventList->DeleteCurrent();
        if (d.GetActive() != 1 || g.system->gameMode != GAME_MODE_PLAY) break;
    }
    d.UpdateMiniMap();
    d.Draw();
    d.UnloadFloor();
    d.SetActive(0);
    g.system->gameMode = GAME_MODE_PLAY;
    g.system->transitionMode = TRANSITION_NONE;

    // Saved into another slot: whatever was loaded, a save reported done is whole.
    if (g.town->SaveGame(2) == 1)
        for (const SlotFileSpec& f : SlotFileSet()) {
            std::error_code ec;
            fuzz::Require(fs::file_size(save / "save2" / f.name, ec) == static_cast<uintmax_t>(f.size));
        }
    return 0;
}
