// mkdata: writes the shipped data tree (the usage below names every form and option).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command_line.h"
#include "mkdata/lib_mkdata.h"

namespace {

// Printed in full for --help and passed to tools::Refuse each time a command line is rejected.
const char kUsage[] =
    "usage: mkdata [--keep] ROOT [--png DIR]\n"
    "       mkdata --png DIR\n"
    "       mkdata --search-seeds N\n"
    "       mkdata --deep-run-slot ROOT SLOT\n"
    "       mkdata --deep-run-finale-slot ROOT SLOT\n"
    "       mkdata --help\n"
    "  ROOT        writes ROOT/save: the new-game data, the three empty slots and the 20\n"
    "              floor maps, each checked by the map verifier\n"
    "  --keep      leaves a slot folder or floor map that exists as it is (the new-game\n"
    "              files are written anew every time)\n"
    "  --png       draws one picture of each floor into DIR\n"
    "  --search-seeds  tries N seeds for each floor's map from its plan's own on and prints\n"
    "              up to three whose map passes the floor's checks, or the first failure\n"
    "  --deep-run-slot  writes the deep-run benchmark's slot SLOT into ROOT from ROOT's\n"
    "              new-game data: every character joined at level 99, every floor reached,\n"
    "              the clear recorded\n"
    "  --deep-run-finale-slot  the same with the finale armed\n"
    "  --help, -h  prints this text\n";

// main returns this as the exit status for every rejected command line.
int Refuse(const std::string& why) { return tools::Refuse("mkdata", why, kUsage); }

// The arguments of a form that takes the whole command line, or null.
const char* AloneArguments(const char* arg) {
    // main reaches this only after the exact-count forms above failed to match, so a non-null
    // result means one of these options came with the wrong number of arguments or beside other
    // words. The string names what the option needs, for the refusal message.
    if (std::strcmp(arg, "--search-seeds") == 0) return "N";
    if (std::strcmp(arg, "--deep-run-slot") == 0 || std::strcmp(arg, "--deep-run-finale-slot") == 0)
        return "ROOT SLOT";
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    bool keep = false;
    std::string png, root;
    // Only exactly "--search-seeds N" matches. Something like "mkdata --search-seeds 5 --keep"
    // falls through to the loop and is refused. A non-numeric N reaches SearchSeeds as 0 through
    // atoi.
    if (argc == 3 && std::strcmp(argv[1], "--search-seeds") == 0) return mkdata::SearchSeeds(std::atoi(argv[2]));
    const bool finale = argc == 4 && std::strcmp(argv[1], "--deep-run-finale-slot") == 0;
    // Both deep-run forms need exactly ROOT and SLOT. Judging SLOT, which atoi turns to 0 if it is
    // not a number, is left to WriteDeepRunSlot and its error text.
    if (finale || (argc == 4 && std::strcmp(argv[1], "--deep-run-slot") == 0)) {
        std::string err;
        const mkdata::DeepRunSlot kind = finale ? mkdata::DEEP_RUN_FINALE : mkdata::DEEP_RUN_CLEAR;
        if (mkdata::WriteDeepRunSlot(argv[2], std::atoi(argv[3]), kind, &err)) return 0;
        std::fprintf(stderr, "mkdata: %s\n", err.c_str());
        return 1;
    }
    // --keep and --png may come in any order around ROOT. If several bare words are given, the
    // last one becomes ROOT.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else if (std::strcmp(argv[i], "--png") == 0) {
            if (i + 1 >= argc) return Refuse("--png needs a folder");
            png = argv[++i];
        } else if (const char* args = AloneArguments(argv[i])) {
            return Refuse(std::string(argv[i]) + " is given alone, with " + args);
        } else if (argv[i][0] == '-') {
            return Refuse(std::string("unknown option ") + argv[i]);
        } else {
            root = argv[i];
        }
    }
    // "mkdata --keep" alone sets neither value and is refused here.
    if (root.empty() && png.empty()) return Refuse("give ROOT or --png DIR");
    std::string err;
    // Maps are built and drawn before the data tree. A failure here returns 1, so ROOT is not
    // written.
    if (!png.empty()) {
        std::vector<mkdata::FloorMap> maps;
        bool ok = mkdata::BuildVerifiedMaps(&maps, &err);
        if (!ok) {
            std::fprintf(stderr, "mkdata: %s\n", err.c_str());
            // Still draw what was generated, so the failure can be looked at.
            if (maps.size() == mkdata::kFloors) mkdata::DrawFloors(maps, png, &err);
            return 1;
        }
        if (!mkdata::DrawFloors(maps, png, &err)) {
            std::fprintf(stderr, "mkdata: %s\n", err.c_str());
            return 1;
        }
    }
    if (!root.empty() && !mkdata::WriteDataTree(root, keep, &err)) {
        std::fprintf(stderr, "mkdata: %s\n", err.c_str());
        return 1;
    }
    return 0;
}
