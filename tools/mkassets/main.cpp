// mkassets: writes the game's placeholder pictures, sounds and tunes (the usage below names
// every form and option).
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "command_line.h"
#include "mkassets/manifest.h"

namespace {

const char kUsage[] =
    "usage: mkassets [--keep] ROOT\n"
    "       mkassets --sheet FILE\n"
    "       mkassets --help\n"
    "  ROOT        writes the placeholder pictures, sounds and tunes into ROOT/img, img2,\n"
    "              wav and bgm, from the manifest\n"
    "  --keep      leaves a file that exists as it is, but for one the pack wrote and nobody\n"
    "              changed since (the folder's record .mkassets), which follows a changed pack\n"
    "  --sheet     draws into FILE the faces, standing pictures and map symbols of the\n"
    "              characters and every enemy picture, to look the pack over\n"
    "  --help, -h  prints this text\n";

// Reports why the command line is refused, under the tool's name with the usage text; its result
// is main's exit status.
int Refuse(const std::string& why) { return tools::Refuse("mkassets", why, kUsage); }

}  // namespace

int main(int argc, char** argv) {
    bool keep = false;
    std::string root;
    if (tools::AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Arguments are read left to right: --sheet acts as soon as it is met, so anything after its
    // file is ignored, while an unknown option or second ROOT before it is refused first.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0) {
            if (i + 1 >= argc) return Refuse("--sheet needs a file");
            bool ok = mkassets::WriteContactSheet(argv[i + 1]);
            std::printf("mkassets: contact sheet %s %s\n", argv[i + 1], ok ? "written" : "failed");
            return ok ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else if (argv[i][0] == '-') {
            return Refuse(std::string("unknown option ") + argv[i]);
        } else if (!root.empty()) {
            return Refuse("one ROOT only");
        } else {
            root = argv[i];
        }
    }
    if (root.empty()) return Refuse("give ROOT or --sheet FILE");
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    std::vector<const mkassets::Asset*> all;
    // Generate gets every manifest entry, in manifest order.
    for (const mkassets::Asset& a : mkassets::Manifest()) all.push_back(&a);
    mkassets::GenerateStats stats = mkassets::Generate(root, keep, all);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    // A negative nanosecond difference is absorbed by the seconds: 2 s and -0.5 s give 1.5 s.
    double seconds = double(t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9;
    std::printf("mkassets: %d written, %d refreshed, %d kept, %d failed (%.1f s)\n", stats.written, stats.refreshed,
                stats.kept, stats.failed, seconds);
    if (stats.moved)
        std::printf("mkassets: %d files from before the folder's record differed from the pack's: the old ones are "
                    "in %s/mkassets-replaced\n",
                    stats.moved, root.c_str());
    // Exit status 1 when any file failed, even if the rest were written.
    return stats.failed ? 1 : 0;
}
