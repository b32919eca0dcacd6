// The slot folder as one fuzz input: records of (file number, 16-bit little-endian length,
// bytes) for the 55 files of a slot, in any order; a file without a record is missing.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace fuzz {

// File number n: 0 "A00.ngd", 1 "B00.ngd", 2-33 "C00.ngd".."C31.ngd", 34 "E00.ngd",
// 35-54 "DS01.ngd".."DS20.ngd".
inline std::string SlotFileName(int n) {
    char name[16];
    if (n == 0) return "A00.ngd";
    if (n == 1) return "B00.ngd";
    if (n < 34) std::snprintf(name, sizeof name, "C%02d.ngd", n - 2);
    else if (n == 34) return "E00.ngd";
    else std::snprintf(name, sizeof name, "DS%02d.ngd", n - 34);
    return name;
}
constexpr int kSlotFiles = 55;

struct SlotFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

inline std::vector<SlotFile> SplitSlot(const uint8_t* data, size_t size) {
    std::vector<SlotFile> files;
    size_t at = 0;
    while (at + 3 <= size) {
        const int n = data[at] % kSlotFiles;
        size_t len = data[at + 1] | (data[at + 2] << 8);
        at += 3;
        if (len > size - at) len = size - at;
        files.push_back({SlotFileName(n), std::vector<uint8_t>(data + at, data + at + len)});
        at += len;
    }
    return files;
}

}  // namespace fuzz
