// What the fuzz targets share: a scratch folder of the run, and the whole game on the
// headless driver in a temporary game folder, built anew for each input.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/version.h"
#include "platform/kit_internal.h"
#include "scenario/game_folder.h"

namespace fuzz {

// A folder of this run for the files a target writes; removed at exit.
inline const std::string& Scratch() {
    static const std::string* dir = [] {
        const auto p = std::filesystem::temp_directory_path() / ("quarrowen_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return new std::string(p.string());  // kept to the end: the exit handler reads it
    }();
    return *dir;
}

inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The kit alone on the headless driver (pictures and sounds).
inline void StartHeadlessKit() {
    static const bool started = [] {
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        return InitPlatform() == 0;
    }();
    (void)started;
}

// The game folder of the run: a copy of the built one's save/ folder (the inputs write
// into it), the asset folders linked. In memory where the machine has /dev/shm: every input
// copies the save/ folder anew and the game's saves wait for the disk.
inline TempGameFolder& Folder() {
    static TempGameFolder* folder = [] {
        std::error_code ec;
        auto* f = std::filesystem::is_directory("/dev/shm", ec) ? new TempGameFolder("/dev/shm")
                                                                : new TempGameFolder();
        std::atexit([] { delete &Folder(); });
        return f;
    }();
    return *folder;
}

inline std::string GameRoot() { return Folder().Path(); }

// A new game for each input, so that nothing an input did is seen by the next one: the
// save/ folder as built, the kit reset, the random numbers from the same seed, the ten
// objects built anew. What does not depend on the input is kept across inputs: the kit
// prepares each picture file once and hands out copies. Nothing is painted (draw calls
// keep their state effects), which is where the game's time went, input after input.
inline CGame& FreshGame() {
    namespace fs = std::filesystem;
    static CGame* game = nullptr;
    static const bool once = [] {
        Folder();  // made first, so it is removed after the last game is gone
        std::atexit([] {
            delete game;
            game = nullptr;
        });
        return true;
    }();
    (void)once;
    delete game;  // its running event goes with it
    game = nullptr;
    kit::ResetForTests();
    kit::SetPictureReuse(true);
    kit::SetRasterizer(false);
    const fs::path save = fs::path(Folder().Path()) / "save";
    std::error_code ec;
    fs::remove_all(save, ec);
    fs::copy(fs::path(QUARROWEN_GAME_DIR) / "save", save, fs::copy_options::recursive, ec);
    SetRootDirectory(Folder().Path());
    SeedRandom(1);
    kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
    SetWindowCaption(QUARROWEN_CAPTION);
    StartKit(1);
    game = new CGame();
    game->system->gameMode = GAME_MODE_PLAY;
    game->system->transitionMode = TRANSITION_NONE;
    return *game;
}

}  // namespace fuzz
