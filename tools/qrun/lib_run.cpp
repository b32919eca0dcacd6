/*
 * Drives the game frame by frame for the qrun tool. ParseArgs turns the command line into Options.
 * Run then opens a Session, whose Start installs the desktop or headless driver, starts the kit
 * and builds the game, and calls Session::Frame until the frame count is reached or the game quits
 * or exits. Around each frame the loop paces, switches painting on or off, measures the frame and
 * saves screenshots. After the loop the state is dumped while the game still exists, the Session
 * is destroyed, and only then are the profile and dump files written.
 */
#include <time.h>

#include <algorithm>
#include <cerrno>

#include <cstdio>
#include <fstream>

#include "app/game.h"
#include "app/version.h"
#include "platform/desktop.h"
#include "platform/kit_internal.h"
#include "qrun/qrun.h"

namespace qrun {

const char* Usage() {
    return "usage: qrun [--root DIR] [--keys FILE] [--frames N] [--shot F:out.png]... [--seed S]\n"
           "            [--dump state.txt] [--desktop] [--time] [--profile FILE] [--no-paint] [--paced]\n"
           "       qrun --help\n"
           "  Plays the game headless from start-up (window mode, no dialog).\n"
           "  --root    the game folder, with img/ img2/ wav/ bgm/ save/ (default: the current one)\n"
           "  --keys    lines \"COUNT KEYS\": KEYS is - or names joined by + from\n"
           "            UP DOWN LEFT RIGHT Z X C A S ESC; # starts a comment\n"
           "  --frames  frames to run (default: the key file's length)\n"
           "  --shot    save frame F (1-based) as a 640x480 PNG; repeatable\n"
           "  --seed    random seed (default 1)\n"
           "  --dump    write the state as name=value lines at the end\n"
           "  --desktop show the frames in a window, paced, with the real keyboard\n"
           "  --time    print the frames per second\n"
           "  --profile write one tab-separated line per frame (frame scene wall_ms cpu_ms\n"
           "            paint_ms loads) and print each scene's median, p99 and largest times\n"
           "  --no-paint paint only the 600 frames before each screenshot; the state and the\n"
           "            random numbers are those of a painted run\n"
           "  --paced   start each frame on a 1/60 s tick, as the game's window does, so that\n"
           "            the workers below the game's priority have the frames' idle time\n"
           "  --help, -h print this text\n";
}

namespace {
// (<chrono> does not build under the code page 932 execution charset.)
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // This is a monotonic clock in seconds, unaffected by changes to the wall-clock time, and only
    // differences between two readings are used.
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// The CPU time of the calling thread, in seconds.
double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Sleeps until the next 1/60 s tick of a schedule that starts at the first call; after a
// stall of more than four frames the schedule starts again from now (as the window's).
void PaceFrame(timespec* next) {
    // Integer division makes the period 16,666,666 ns, so this schedule runs about 40 ns per
    // second ahead of an exact 60 Hz.
    constexpr long kPeriodNs = 1'000'000'000L / 60;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ns = [](const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; };
    // A zero tv_sec marks the first call, since the caller starts with a zeroed timespec. Being
    // more than four periods late also restarts the schedule from now, with no sleep. Being late
    // by less skips the sleep but keeps the old schedule, so the following frames catch up.
    if (next->tv_sec == 0 || ns(now) > ns(*next) + 4 * kPeriodNs) {
        *next = now;
    } else if (ns(now) < ns(*next)) {
        // Because the sleep targets an absolute time, a sleep interrupted by a signal can simply
        // be retried with the same target.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, next, nullptr) == EINTR) {
        }
    }
    // The next tick is one period after the tick just reached, or one period after now on a
    // restart. A short delay is therefore made up by later frames that start without sleeping.
    const long long at = ns(*next) + kPeriodNs;
    next->tv_sec = at / 1'000'000'000LL;
    next->tv_nsec = at % 1'000'000'000LL;
}

// The scene that the frame loop runs next (the order of RunOneFrame).
const char* SceneOf(const CGame& g) {
    // The checks run in order and the first match wins, so an active battle is reported even when
    // the menu or dungeon is active too. The event scene needs both the active flag and a current
    // event.
    if (g.system->gameMode == GAME_MODE_TITLE) return "title";
    if (g.battle->GetActive() == 1) return "battle";
    if (g.menu->GetActive() == 1) return "menu";
    if (g.dungeon->GetActive() == 1) return "dungeon";
    if (g.town->GetActive() == 1) return "town";
    if (g.eventList->activeFlag == 1 && g.eventList->current) return "event";
    return "none";
}

// Under --no-paint: whether loop iteration i (0-based) paints.
bool Paints(const Options& o, int i) {
    if (!o.noPaint) return true;
    for (const Shot& shot : o.shots)
        if (i < shot.frame && i >= shot.frame - 1 - kPaintBeforeShot) return true;
    return false;
}

bool ParseInt(const std::string& text, long long max, long long* out) {
    // At most 12 digits keeps the value below 10^12, so v cannot overflow before the max check. An
    // empty text or any sign is refused.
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
    // Options collect in a local copy and reach *out only on success; on --help, *out is left as
    // it was.
    Options o;
    *help = false;
    // Flags that take no value are matched first. Any other argument takes the next one as its
    // value, so an unknown option that has something after it is reported only after that value
    // has been consumed.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            *help = true;
            return true;
        }
        if (a == "--desktop") { o.desktop = true; continue; }
        if (a == "--time") { o.timing = true; continue; }
        if (a == "--no-paint") { o.noPaint = true; continue; }
        if (a == "--paced") { o.paced = true; continue; }
        // An option at the end of the line gets "needs a value" when it is one that takes a value,
        // and "unknown option" otherwise.
        if (i + 1 >= args.size()) {
            *error = a == "--root" || a == "--keys" || a == "--frames" || a == "--shot" ||
                             a == "--seed" || a == "--dump" || a == "--profile"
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
            // The 100,000,000 limit keeps the count within int.
            if (!ParseInt(v, 100'000'000, &n)) { *error = "bad frame count " + v; return false; }
            o.frames = static_cast<int>(n);
        } else if (a == "--shot") {
            const size_t colon = v.find(':');
            // The text is split at the first colon, so "5:C:/out.png" is frame 5 with the path
            // "C:/out.png". The frame must be at least 1, and the path must not be empty.
            if (colon == std::string::npos || !ParseInt(v.substr(0, colon), 100'000'000, &n) || n < 1 ||
                colon + 1 == v.size()) {
                *error = "bad shot " + v + " (expected F:out.png, F from 1)";
                return false;
            }
            o.shots.push_back({static_cast<int>(n), v.substr(colon + 1)});
        } else if (a == "--seed") {
            // The limit is the largest 32-bit unsigned value, which matches the cast of the seed
            // to unsigned.
            if (!ParseInt(v, 0xFFFFFFFFLL, &n)) { *error = "bad seed " + v; return false; }
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--dump") {
            o.dumpFile = v;
        } else if (a == "--profile") {
            o.profileFile = v;
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    *out = o;
    return true;
}

bool Session::Start(const Options& options, const KeyScript& keys, std::string* error) {
    // The root, the seed and the driver are all set before StartKit, and the headless driver is
    // given the script's pads and escape flags.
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
        // On failure the driver is removed here, because game_ stays empty and the destructor then
        // does nothing.
        kit::SetDriver(nullptr);
        return false;
    }
    kit::DecodePicturesAhead(true);
    kit::CheckTunesAhead(true);
    game_ = std::make_unique<CGame>();
    return true;
}

Session::~Session() {
    // Only a Session whose Start succeeded cleans up. The game is destroyed first, then
    // ahead-decoding stops, the platform shuts down, and the driver is removed last.
    if (!game_) return;
    game_.reset();
    kit::DecodePicturesAhead(false);
    kit::CheckTunesAhead(false);
    ShutdownPlatform();
    kit::SetDriver(nullptr);
}

int Session::Frame(FrameCost* cost) {
    // Without cost, only the frame counter advances, so unprofiled frames take no clock or counter
    // readings.
    if (!cost) {
        ++frames_;
        return game_->RunFrame();
    }
    // The scene is taken before RunFrame, so it names the scene the frame ran, not the one the
    // frame may have switched to.
    cost->scene = SceneOf(*game_);
    const kit::KitCosts before = kit::CostsSoFar();
    const double wall0 = Now(), cpu0 = ThreadCpu();
    const int r = game_->RunFrame();
    const double cpu = ThreadCpu() - cpu0, wall = Now() - wall0;
    const kit::KitCosts after = kit::CostsSoFar();
    cost->frame = ++frames_;
    cost->wallMs = wall * 1e3;
    // CPU time is this thread's own CPU plus the worker threads' painting CPU from the kit's
    // counters, both taken as differences across this frame. Paint time and loads are differences
    // of the same counters.
    cost->cpuMs = cpu * 1e3 + (after.workerPaintCpuMs - before.workerPaintCpuMs);
    cost->paintMs = after.paintWallMs - before.paintWallMs;
    cost->loads = after.filesLoaded - before.filesLoaded;
    return r;
}

bool Run(const Options& options, const KeyScript& keys, Result* result, std::string* error) {
    *result = Result();
    // A negative frame count means the key script's length, so a script of 300 frames runs 300
    // iterations.
    const int frames = options.frames >= 0 ? options.frames : static_cast<int>(keys.pads.size());
    bool ok = true;
    {
        // The session lives in this block, so the game is destroyed and the kit is shut down
        // before the profile and dump files are written. A failed Start returns before any file is
        // touched.
        Session session;
        if (!session.Start(options, keys, error)) return false;
        const bool profiling = !options.profileFile.empty();
        const double start = Now();
        timespec tick{};
        while (result->frames < frames) {
            // Pacing applies only to headless runs; with --desktop the real window paces the
            // frames.
            if (options.paced && !options.desktop) PaceFrame(&tick);
            kit::SetRasterizer(Paints(options, result->frames));
            // The stale-draw count is read before the frame, so for a shot frame the difference
            // counts only the draws made during that frame.
            const long stale = kit::StaleCaptureDraws();
            FrameCost cost;
            const int r = session.Frame(profiling ? &cost : nullptr);
            ++result->frames;
            if (profiling) result->profile.push_back(cost);
            for (const Shot& shot : options.shots)
                if (shot.frame == result->frames) result->staleDraws += kit::StaleCaptureDraws() - stale;
            // No screenshot is saved on the frame that quits. A failed save sets the error, but
            // the loop keeps running and later shots are still tried.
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
        // The seconds cover only the frame loop, not Start.
        result->seconds = Now() - start;
        // Painting is switched back on after the loop, whatever the last frame's setting was,
        // before the state is dumped.
        kit::SetRasterizer(true);
        DumpWriter dump;
        DumpGame(session.Game(), *result, dump);
        result->dump = dump.Text();
    }

    // The output files are written only when every screenshot saved. The profile goes first, and a
    // failure there also skips the dump. Closing the file before checking the stream catches write
    // errors that appear only when the data is flushed.
    if (ok && !options.profileFile.empty()) {
        std::ofstream file(options.profileFile, std::ios::binary);
        file << ProfileText(result->profile);
        file.close();
        if (!file) {
            *error = "cannot write " + options.profileFile;
            ok = false;
        }
    }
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
