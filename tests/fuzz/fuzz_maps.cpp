// Fuzz target: a floor's map files: the true map ("DDnn.ngd") and the working observed
// map ("DTnn.ngd"); the floor is entered, walked and drawn with its minimap.
#include <algorithm>
#include <filesystem>

#include "dungeon/floor_info.h"
#include "fuzz/fuzz_common.h"

// A first game before the first input: the pictures are prepared then, not in an input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InputGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    fuzz::InputGame run;
    CGame& g = run.Game();
    CDungeon& d = *g.dungeon;
    const int floor = 1 + data[0] % FLOOR_COUNT;
    const int x = data[1] % 60 - 5, y = data[2] % 60 - 5;  // also outside the map
    data += 3;
    size -= 3;
    // The first 2,500 bytes (or fewer) are the true map, the rest the working map.
    const size_t split = std::min<size_t>(size, FLOOR_CELLS);
    const std::filesystem::path root = fuzz::GameRoot();
    fuzz::WriteFile(root / MapFilePath(MAP_FILE_TRUE, floor), data, split);
    fuzz::WriteFile(root / MapFilePath(MAP_FILE_WORKING, floor), data + split, size - split);

    g.town->SetActive(0);
    d.SetActive(1);
    d.SetPosition(floor, x, y);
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
    d.SaveObservedMap(floor, 1);
    d.UnloadFloor();
    d.SetActive(0);
    g.system->gameMode = GAME_MODE_PLAY;
    g.system->transitionMode = TRANSITION_NONE;
    return 0;
}
