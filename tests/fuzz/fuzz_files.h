// Save files as one fuzz input: records of (file number, 16-bit little-endian length, bytes),
// in any order; a file without a record is missing. Numbers 0-54 are the 55 files of a slot,
// 55-74 (for the whole-game target) the floors' true maps of the new-game data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

constexpr int kSlotFiles = 55;
constexpr int kGameFiles = kSlotFiles + 20;

// File number n: 0 "A00.ngd", 1 "B00.ngd", 2-33 "C00.ngd".."C31.ngd", 34 "E00.ngd",
// 35-54 "DS01.ngd".."DS20.ngd", 55-74 "DD01.ngd".."DD20.ngd".
inline std::string FileName(int n) {
    char name[16];
    if (n == 0) return "A00.ngd";
    if (n == 1) return "B00.ngd";
    if (n < 34) std::snprintf(name, sizeof name, "C%02d.ngd", n - 2);
    else if (n == 34) return "E00.ngd";
    else if (n < kSlotFiles) std::snprintf(name, sizeof name, "DS%02d.ngd", n - 34);
    else std::snprintf(name, sizeof name, "DD%02d.ngd", n - kSlotFiles + 1);
    return name;
}

struct SaveFile {
    int number;
    std::string name;
    std::vector<uint8_t> bytes;
};

// The files of one input, numbered modulo `count`.
inline std::vector<SaveFile> SplitFiles(const uint8_t* data, size_t size, int count) {
    std::vector<SaveFile> files;
    size_t at = 0;
    while (at + 3 <= size) {
        const int n = data[at] % count;
        size_t len = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        if (len > size - at) len = size - at;
        files.push_back({n, FileName(n), std::vector<uint8_t>(data + at, data + at + len)});
        at += len;
    }
    return files;
}

// A finding: a value outside what its record promises.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
