// mkdata: writes the shipped data tree.
//   mkdata [--keep] ROOT   the floor maps and the slot folders under ROOT/save
//   mkdata --png DIR       one picture per floor for review
//   mkdata --deep-run-slot ROOT SLOT   the deep-run benchmark's slot, from ROOT's new-game data
//   mkdata --deep-run-finale-slot ROOT SLOT   the same with the finale armed
//   mkdata --search-seeds N  for each floor, up to three of N seeds whose map passes its checks
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mkdata/lib_mkdata.h"

int main(int argc, char** argv) {
    bool keep = false;
    std::string png, root;
    if (argc == 3 && std::strcmp(argv[1], "--search-seeds") == 0) return mkdata::SearchSeeds(std::atoi(argv[2]));
    const bool finale = argc == 4 && std::strcmp(argv[1], "--deep-run-finale-slot") == 0;
    if (finale || (argc == 4 && std::strcmp(argv[1], "--deep-run-slot") == 0)) {
        std::string err;
        const mkdata::DeepRunSlot kind = finale ? mkdata::DEEP_RUN_FINALE : mkdata::DEEP_RUN_CLEAR;
        if (mkdata::WriteDeepRunSlot(argv[2], std::atoi(argv[3]), kind, &err)) return 0;
        std::fprintf(stderr, "mkdata: %s\n", err.c_str());
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            png = argv[++i];
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr, "mkdata: unknown option %s\n", argv[i]);
            return 2;
        } else {
            root = argv[i];
        }
    }
    if (root.empty() && png.empty()) {
        std::fprintf(stderr, "usage: mkdata [--keep] ROOT | mkdata --png DIR\n");
        return 2;
    }
    std::string err;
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
