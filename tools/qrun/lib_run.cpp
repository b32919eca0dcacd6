#include <time.h>

#include <cstdio>
#include <fstream>

#include "app/game.h"
#include "app/version.h"
#include "platform/desktop.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"

namespace qrun {

const char* Usage() {
    return "usage: qrun --root DIR [--keys FILE] [--frames N] [--shot F:out.png]... [--seed S]\n"
           "            [--dump state.txt] [--desktop] [--time]\n"
           "  Plays the game headless from start-up (window mode, no dialog).\n"
           "  --keys    lines \"COUNT KEYS\": KEYS is - or names joined by + from\n"
           "            UP DOWN LEFT RIGHT Z X C A S ESC; # starts a comment\n"
           "  --frames  frames to run (default: the key file's length)\n"
           "  --shot    save frame F (1-based) as a 640x480 PNG; repeatable\n"
           "  --seed    random seed (default 1)\n"
           "  --dump    write the state as name=value lines at the end\n"
           "  --desktop show the frames in a window, paced, with the real keyboard\n"
           "  --time    print the frames per second\n";
}

namespace {
// (<chrono> does not build under the code page 932 execution charset.)
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

bool ParseInt(const std::string& text, long long max, long long* out) {
    if (text.empty() || text.size() > 12) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > max) return false;
    *out = v;
    return true;
}
}  // namespace

bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error, bool* help) {
    Options o;
    *help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            *help = true;
            return true;
        }
        if (a == "--desktop") { o.desktop = true; continue; }
        if (a == "--time") { o.timing = true; continue; }
        if (i + 1 >= args.size()) {
            *error = a == "--root" || a == "--keys" || a == "--frames" || a == "--shot" ||
                             a == "--seed" || a == "--dump"
                         ? a + " needs a value"
                         : "unknown option " + a;
            return false;
        }
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--root") {
            o.root = v;
        } else if (a == "--keys") {
            o.keysFile = v;
        } else if (a == "--frames") {
            if (!ParseInt(v, 100'000'000, &n)) { *error = "bad frame count " + v; return false; }
            o.frames = static_cast<int>(n);
        } else if (a == "--shot") {
            const size_t colon = v.find(':');
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), 100'000'000, &n) || n < 1 ||
                colon + 1 == v.size()) {
                *error = "bad shot " + v + " (expected F:out.png, F from 1)";
                return false;
            }
            o.shots.push_back({static_cast<int>(n), v.substr(colon + 1)});
        } else if (a == "--seed") {
            if (!ParseInt(v, 0xFFFFFFFFLL, &n)) { *error = "bad seed " + v; return false; }
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--dump") {
            o.dumpFile = v;
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    *out = o;
    return true;
}

bool Run(const Options& options, const KeyScript& keys, Result* result, std::string* error) {
    *result = Result();
    const int frames = options.frames >= 0 ? options.frames : static_cast<int>(keys.pads.size());

    SetRootDirectory(options.root);
    SeedRandom(options.seed);
    if (options.desktop) {
        kit::SetDriver(kit::CreateDesktopDriver());
    } else {
        auto driver = std::make_unique<kit::HeadlessDriver>();
        driver->pads = keys.pads;
        driver->escape = keys.escape;
        kit::SetDriver(std::move(driver));
    }
    SetWindowCaption(QUARROWEN_CAPTION);
    if (StartKit(1) == -1) {
        *error = "the kit could not start";
        return false;
    }

    bool ok = true;
    {
        CGame game;
        const double start = Now();
        while (result->frames < frames) {
            const int r = game.RunFrame();
            ++result->frames;
            if (r != FRAME_QUIT) {
                // The frame buffer still holds the frame just presented.
                for (const Shot& shot : options.shots)
                    if (shot.frame == result->frames && !kit::SaveScreenPng(shot.path)) {
                        *error = "cannot write " + shot.path;
                        ok = false;
                    }
            }
            if (r == FRAME_QUIT) { result->end = "quit"; break; }
            if (r == FRAME_END) { result->end = "exit"; break; }
        }
        result->seconds = Now() - start;
        DumpWriter dump;
        DumpGame(game, *result, dump);
        result->dump = dump.Text();
    }
    ShutdownPlatform();
    kit::SetDriver(nullptr);

    if (ok && !options.dumpFile.empty()) {
        std::ofstream file(options.dumpFile, std::ios::binary);
        file << result->dump;
        file.close();
        if (!file) {
            *error = "cannot write " + options.dumpFile;
            ok = false;
        }
    }
    return ok;
}

}  // namespace qrun
