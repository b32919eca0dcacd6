// qrun: plays the game headless from a key script, takes screenshots and dumps state.
#pragma once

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
};

// false with a message on a bad command line; *help set for --help.
bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error, bool* help);
const char* Usage();

// How a run ended.
struct Result {
    int frames = 0;             // loop iterations run
    std::string end = "frames";  // "frames", "quit" (the title's QUIT) or "exit" (Escape/closed)
    double seconds = 0;
    std::string dump;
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
