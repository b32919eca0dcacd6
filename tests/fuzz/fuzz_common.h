// What the fuzz targets share: a scratch folder of the run, and the whole game on the
// headless driver in a temporary game folder, built once per run.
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

// The whole game in a game folder of its own (a copy of the built one's save/ folder).
inline CGame& Game() {
    static TempGameFolder* folder = new TempGameFolder();
    static CGame* game = [] {
        SetRootDirectory(folder->Path());
        SeedRandom(1);
        kit::SetDriver(std::make_unique<kit::HeadlessDriver>());
        SetWindowCaption(QUARROWEN_CAPTION);
        StartKit(1);
        auto* g = new CGame();
        // The fonts load with the first text, before any input (fontconfig keeps a block).
        DrawFormattedText(0, 0, 0xFFFFFF, "%s", "Quarrowen");
        g->system->gameMode = GAME_MODE_PLAY;
        g->system->transitionMode = TRANSITION_NONE;
        std::atexit([] { delete folder; });
        return g;
    }();
    return *game;
}

inline std::string GameRoot() {
    Game();
    return GetRootDirectory();
}

}  // namespace fuzz
