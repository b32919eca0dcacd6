/*
 * Turns a key script into per-frame input: each line "COUNT KEYS" appends COUNT copies of one key
 * mask, so "30 Z+UP" holds Z and Up for the next 30 frames. KeyBits maps each name to its bit, and
 * ParseKeyScript splits the names on "+" and ORs their bits together. The Escape bit is split off
 * into its own per-frame flag, and pads and escape always grow by the same count, so index i means
 * frame i in both. LoadKeyScript reads a whole file, hands its text to ParseKeyScript and puts the
 * path in front of any error.
 */
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/kit.h"
#include "qrun/qrun.h"

namespace qrun {
namespace {

// This limit caps both a single line's count and the whole script's length. Checking the count
// after each digit keeps the running value far from overflow.
constexpr long long kMaxFrames = 10'000'000;  // about 46 hours of play
constexpr int kEscape = 0x10000;               // not a pad bit: Escape

// Returns -1 for a name that is not in the table. Matching is exact and case-sensitive, so "z" and
// "Up" are unknown.
int KeyBits(const std::string& name) {
    static const struct {
        const char* name;
        int bits;
    } kKeys[] = {{"UP", PAD_UP},          {"DOWN", PAD_DOWN},       {"LEFT", PAD_LEFT},
                 {"RIGHT", PAD_RIGHT},    {"Z", PAD_BUTTON1},       {"X", PAD_BUTTON2},
                 {"C", PAD_BUTTON3},      {"A", PAD_BUTTON4},       {"S", PAD_BUTTON5},
                 {"ESC", kEscape}};
    for (const auto& k : kKeys)
        if (name == k.name) return k.bits;
    return -1;
}

}  // namespace

bool ParseKeyScript(const std::string& text, KeyScript* out, std::string* error) {
    // Lines are built into a local script, which replaces *out only after the last line has
    // parsed; on any error *out is left untouched.
    KeyScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const size_t hash = line.find('#');
        // Everything from '#' on is removed before the fields are read, so "10 Z # wait" parses as
        // "10 Z".
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string countText, keys, extra;
        if (!(fields >> countText)) continue;  // blank or comment only
        const auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (!(fields >> keys)) return fail("expected COUNT KEYS");
        if (fields >> extra) return fail("unexpected \"" + extra + "\"");
        long long count = 0;
        for (char c : countText) {
            // Only digits are accepted, so a sign or "1e3" is refused; "0" passes and adds no
            // frames.
            if (!std::isdigit(static_cast<unsigned char>(c))) return fail("bad count \"" + countText + "\"");
            count = count * 10 + (c - '0');
            if (count > kMaxFrames) return fail("count too large");
        }
        int bits = 0;
        if (keys != "-") {
            size_t start = 0;
            while (true) {
                const size_t plus = keys.find('+', start);
                // Each piece between '+' signs must name a key, so an empty piece, as in Z+ or
                // Z++X, is reported as an unknown key with an empty name.
                const std::string name = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                const int b = KeyBits(name);
                if (b < 0) return fail("unknown key \"" + name + "\"");
                bits |= b;
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
        if (static_cast<long long>(script.pads.size()) + count > kMaxFrames) return fail("script too long");
        // The Escape bit goes only into the escape vector and is masked out of the pads. Both
        // vectors grow by the same count, which keeps them aligned frame for frame.
        script.pads.insert(script.pads.end(), static_cast<size_t>(count), bits & ~kEscape);
        script.escape.insert(script.escape.end(), static_cast<size_t>(count), (bits & kEscape) != 0);
    }
    *out = std::move(script);
    return true;
}

// The file is read in binary, so its bytes reach the parser unchanged. A parse error comes back in
// the form "path: line N: why".
bool LoadKeyScript(const std::string& utf8Path, KeyScript* out, std::string* error) {
    std::ifstream file(utf8Path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + utf8Path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!ParseKeyScript(text.str(), out, error)) {
        *error = utf8Path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace qrun
