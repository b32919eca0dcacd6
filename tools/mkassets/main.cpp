// mkassets [--keep] ROOT: writes the placeholder pictures, sounds and tunes of the game
// into ROOT/img, img2, wav and bgm. With --keep, files that exist are left alone, but for
// those the pack wrote and nobody changed since: these follow a changed pack.
// mkassets --sheet FILE: writes a contact sheet of the characters and enemies to look at.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "mkassets/manifest.h"

int main(int argc, char** argv) {
    bool keep = false;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            bool ok = mkassets::WriteContactSheet(argv[i + 1]);
            std::printf("mkassets: contact sheet %s %s\n", argv[i + 1], ok ? "written" : "failed");
            return ok ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else if (argv[i][0] == '-' || !root.empty()) {
            std::fprintf(stderr, "usage: mkassets [--keep] ROOT | mkassets --sheet FILE\n");
            return 2;
        } else {
            root = argv[i];
        }
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: mkassets [--keep] ROOT | mkassets --sheet FILE\n");
        return 2;
    }
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    std::vector<const mkassets::Asset*> all;
    for (const mkassets::Asset& a : mkassets::Manifest()) all.push_back(&a);
    mkassets::GenerateStats stats = mkassets::Generate(root, keep, all);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    double seconds = double(t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9;
    std::printf("mkassets: %d written, %d refreshed, %d kept, %d failed (%.1f s)\n", stats.written, stats.refreshed,
                stats.kept, stats.failed, seconds);
    if (stats.moved)
        std::printf("mkassets: %d files from before the folder's record differed from the pack's: the old ones are "
                    "in %s/mkassets-replaced\n",
                    stats.moved, root.c_str());
    return stats.failed ? 1 : 0;
}
