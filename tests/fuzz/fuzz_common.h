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

// The game of one input, so that nothing an input did is seen by the next one: built on
// the save/ folder as built, a reset kit and the random numbers from the same seed; gone at
// the end of the input with all the kit held for it (the leak check of each input sees its
// own allocations only). What does not depend on the input is kept across inputs: the kit
// prepares each picture file once and hands it out again. Nothing is painted (draw calls
// keep their state effects), which is where the time went, input after input.
class InputGame {
public:
    InputGame() {
        namespace fs = std::filesystem;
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
        game_ = std::make_unique<CGame>();
        game_->system->gameMode = GAME_MODE_PLAY;
        game_->system->transitionMode = TRANSITION_NONE;
    }
    ~InputGame() {
        game_.reset();  // its running event goes with it
        kit::ResetForTests();
    }
    InputGame(const InputGame&) = delete;
    InputGame& operator=(const InputGame&) = delete;

    CGame& Game() { return *game_; }

private:
    std::unique_ptr<CGame> game_;
};

}  // namespace fuzz
