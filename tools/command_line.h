// What every tool's command line answers alike: --help or -h anywhere asks for the usage (on
// stdout, status 0); a wrong command line gets the reason and the same usage on stderr.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace tools {

inline bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

// Says why the command line is wrong, then the usage, on stderr; the status to end with (2).
inline int Refuse(const char* tool, const std::string& why, const char* usage) {
    std::fprintf(stderr, "%s: %s\n%s", tool, why.c_str(), usage);
    return 2;
}

}  // namespace tools
