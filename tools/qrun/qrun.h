// qrun: plays the game headless from a key script, takes screenshots and dumps state.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CGame;

namespace qrun {

// Pads and Escape per frame (frame i = loop iteration i, from 0).
struct KeyScript {
    std::vector<int> pads;
    std::vector<bool> escape;
};

// Parses lines "COUNT KEYS" (KEYS = "-" or names joined by "+" from UP DOWN LEFT RIGHT Z X
// C A S ESC; "#" starts a comment). false with a message naming the line on error.
bool ParseKeyScript(const std::string& text, KeyScript* out, std::string* error);
bool LoadKeyScript(const std::string& utf8Path, KeyScript* out, std::string* error);

struct Shot {
    int frame;         // 1-based: the frame as presented by loop iteration frame - 1
    std::string path;  // UTF-8
};

struct Options {
    std::string root = ".";
    std::string keysFile;
    int frames = -1;  // -1: as long as the key script
    std::vector<Shot> shots;
    unsigned seed = 1;
    std::string dumpFile;
    bool desktop = false;  // a real window (paced, real keys) instead of the headless driver
    bool timing = false;   // print frames per second
    std::string profileFile;  // one line per frame of what it cost; empty: none
    bool noPaint = false;     // paint only the frames that screenshots need
    bool paced = false;       // each frame starts on a 1/60 s tick, as the game's window paces them
};

// Painting stays on for this many frames before each screenshot under --no-paint: the
// pictures that the game captures from the screen are drawn again within that time.
constexpr int kPaintBeforeShot = 600;

// What one frame cost.
struct FrameCost {
    int frame = 0;        // 1-based, as the screenshots count
    std::string scene;    // what ran: title, battle, menu, dungeon, town, event or none
    double wallMs = 0;    // the frame on the clock
    double cpuMs = 0;     // the game's thread's CPU time and the other threads' painting
    double paintMs = 0;   // the game's thread's time painting or waiting for the workers
    long loads = 0;       // picture and sound files read
};
// The profile file: a header line, then one tab-separated line per frame.
std::string ProfileText(const std::vector<FrameCost>& frames);
// Median, 99th percentile and largest wall and CPU times of the frames of each scene and
// of all of them, as a table.
std::string ProfileSummary(const std::vector<FrameCost>& frames);

// false with a message on a bad command line; *help set for --help.
bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error, bool* help);
const char* Usage();

// How a run ended.
struct Result {
    int frames = 0;             // loop iterations run
    std::string end = "frames";  // "frames", "quit" (the title's QUIT) or "exit" (Escape/closed)
    double seconds = 0;
    std::string dump;
    std::vector<FrameCost> profile;  // when profiling
    long staleDraws = 0;  // draws in screenshot frames of pictures whose capture was not painted
};

// The game started as Run starts it, run frame by frame.
class Session {
public:
    // Sets the root, the seed and the driver (the keys feed the headless one), starts the
    // kit and builds the game; false with a message when the kit cannot start.
    bool Start(const Options& options, const KeyScript& keys, std::string* error);
    ~Session();  // the game goes and the kit shuts down
    // Runs one frame (RunFrame's result); with `cost`, measures what it cost.
    int Frame(FrameCost* cost = nullptr);
    CGame& Game() { return *game_; }

private:
    std::unique_ptr<CGame> game_;
    int frames_ = 0;
};

// Runs the real frame loop from start-up (window mode, no dialog) for the options' frames.
// false with a message when the kit cannot start or a screenshot cannot be written.
bool Run(const Options& options, const KeyScript& keys, Result* result, std::string* error);

// The state dump: one name=value line per field, names prefixed by their object.
class DumpWriter {
public:
    void Put(const std::string& name, long long value);
    void Put(const std::string& name, const std::string& value);
    void PutArray(const std::string& name, const int* values, int count);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
void DumpGame(const CGame& game, const Result& run, DumpWriter& out);

// Each scene's own part of the dump, in tools/qrun/lib_dump_<scene>.cpp.
void DumpTitleAndTown(const CGame& game, DumpWriter& out);
void DumpDungeonAndMenu(const CGame& game, DumpWriter& out);
void DumpBattle(const CGame& game, DumpWriter& out);

}  // namespace qrun
