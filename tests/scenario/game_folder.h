// A temporary game folder for scenario tests: a copy of the built game folder's save/
// (the runs write into it) with the read-only folders linked.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

class TempGameFolder {
public:
    // Made in `under` (the temporary folder by default).
    explicit TempGameFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
        namespace fs = std::filesystem;
        static std::atomic<int> serial{0};
        path_ = under /
                ("quarrowen_game_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
        const fs::path built = QUARROWEN_GAME_DIR;
        std::error_code ec;
        if (fs::exists(built / "save"))
            fs::copy(built / "save", path_ / "save", fs::copy_options::recursive, ec);
        for (const char* dir : {"img", "img2", "wav", "bgm"})
            if (fs::exists(built / dir)) fs::create_directory_symlink(built / dir, path_ / dir, ec);
    }
    ~TempGameFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
