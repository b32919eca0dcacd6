// The game folder's record of the files the pack wrote (see lib_record.h).
#include "mkassets/lib_record.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "events/event_steps.h"
#include "mkassets_sources.h"

namespace mkassets {
namespace {

constexpr uint64_t kFnvStart = 14695981039346656037ull, kFnvPrime = 1099511628211ull;

// Folds n bytes into h; starting from a previous h lets several fields chain into one hash.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
    return h;
}

// Adds a field with its length, so that neighbouring fields cannot run into each other.
uint64_t Add(uint64_t h, const std::string& s) {
    // The length goes in as the eight raw bytes of a uint64_t, before the characters.
    const uint64_t n = s.size();
    return Fnv(Fnv(h, &n, sizeof n), s.data(), s.size());
}
uint64_t Add(uint64_t h, int v) { return Add(h, std::to_string(v)); }

}  // namespace

std::string RecordPath(const std::string& root) { return root + "/.mkassets"; }

bool ReadRecord(const std::string& root, Record* out) {
    // Cleared first, so a folder without a record reads as an empty one.
    out->clear();
    std::ifstream in(RecordPath(root), std::ios::binary);
    if (!in) return false;
    // Lines: made-from and bytes as 16 hex digits each, then the path to the line's end.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        unsigned long long made = 0, bytes = 0;
        int used = 0;
        // %n stores how many characters the two numbers and the spaces after them used; a line
        // with fewer than two numbers, or nothing left for a path, is skipped. The path is the
        // rest of the line, spaces included, and a later line for the same path replaces an
        // earlier one.
        if (std::sscanf(line.c_str(), "%16llx %16llx %n", &made, &bytes, &used) != 2 || used <= 0 ||
            static_cast<size_t>(used) >= line.size())
            continue;
        (*out)[line.substr(static_cast<size_t>(used))] = {made, bytes};
    }
    return true;
}

bool WriteRecord(const std::string& root, const Record& record) {
    // Writes ROOT/.mkassets.part, then renames it over the record; a failed flush or rename
    // removes the part file and leaves the old record in place.
    const std::string path = RecordPath(root), temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "# The files mkassets wrote here: what each was made from, a hash of its bytes, its path.\n"
               "# mkassets --keep refreshes a file only while it still has these bytes, or when the\n"
               "# hash is 0 (a file from before the record that a run could not replace).\n";
        char head[48];
        for (const auto& [name, w] : record) {
            std::snprintf(head, sizeof head, "%016" PRIx64 " %016" PRIx64 " ", w.madeFrom, w.bytes);
            out << head << name << '\n';
        }
        if (!out.flush()) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool HashFile(const std::string& path, uint64_t* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    uint64_t h = kFnvStart;
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) h = Fnv(h, buf, static_cast<size_t>(in.gcount()));
    *out = h;
    return true;
}

uint64_t MadeFrom(const Asset& a) {
    uint64_t h = kFnvStart;
    h = Add(h, a.path);
    // Fields go in a fixed order; changing what is hashed here changes every entry's value, so a
    // --keep run sees every file the pack wrote as made from other sources.
    for (int v : {static_cast<int>(a.kind), static_cast<int>(a.style), a.width, a.height, a.cellsAcross, a.cellsDown,
                  a.cellWidth, a.cellHeight, a.variant, a.millis})
        h = Add(h, v);
    h = Add(Add(h, a.label), a.recipe);
    // The game's own words that a picture draws or is drawn from.
    if (a.style == Style::Enemy) h = Add(h, EnemyPictureName(a));
    if (a.style == Style::TitleCard) {
        const char* name = ev::EventFloorName(a.variant);
        h = Add(Add(h, name ? name : ""), ev::EventFloorNameX(a.variant));
    }
    // Sounds take in both source texts: tunes and sounds the music sources, every kind but tunes
    // the picture sources.
    if (a.kind == Kind::Tune || a.kind == Kind::Sound) h = Add(h, MKASSETS_MUSIC_SOURCES);
    if (a.kind != Kind::Tune) h = Add(h, MKASSETS_PICTURE_SOURCES);
    return h;
}

}  // namespace mkassets
