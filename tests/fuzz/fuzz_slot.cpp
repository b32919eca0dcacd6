// Fuzz target: a save slot's folder (party, items, characters, event states, observed
// maps), read the way the lists and a load read it, then shown and played on with.
#include <filesystem>

#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_slot.h"

// A first game before the first input: the pictures are prepared then, not in an input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InputGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    fuzz::InputGame run;
    CGame& g = run.Game();
    const fs::path slot = fs::path(fuzz::GameRoot()) / "save" / "save1";
    fs::remove_all(slot);
    fs::create_directories(slot);
    for (const fuzz::SlotFile& f : fuzz::SplitSlot(data, size))
        fuzz::WriteFile(slot / f.name, f.bytes.data(), f.bytes.size());

    // The lists' summaries, then the load.
    g.town->slots.Read();
    g.party->Load(1);
    g.eventList->LoadState(1);

    // What follows a load: the party shown, a floor entered with the loaded maps, a walk.
    g.party->DrawPanelBase(0, 350);
    for (int s = 0; s < 4; ++s) g.party->DrawMemberPanel(s, 184 + 114 * s, 356);
    for (int k = 0; k < CHARA_COUNT; ++k)
        if (g.party->joined[k] == 1) g.party->DrawStatus(k, 0, 0);
    const int floor = 1 + (size % FLOOR_COUNT);
    g.town->SetActive(0);
    g.dungeon->SetActive(1);
    g.dungeon->SetPosition(floor, 25, 25);
    g.dungeon->EnterFloor(floor);
    g.dungeon->UpdateMiniMap();
    g.dungeon->Draw();
    g.dungeon->UnloadFloor();
    g.dungeon->SetActive(0);
    return 0;
}
