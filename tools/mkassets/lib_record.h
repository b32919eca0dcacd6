// What mkassets wrote into a game folder: for each file, what it was made from and a hash
// of its bytes, kept in the folder's record file. A --keep run rewrites a file only while
// it is still exactly what the pack wrote: a player's own pictures stay, and the pack's own
// files follow a changed pack.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "mkassets/manifest.h"

namespace mkassets {

// Bytes 0: the pack has not written the file; the one there (a run could not replace it)
// is written anew, as in a folder laid out before the record.
struct Written {
    uint64_t madeFrom = 0;  // MadeFrom of the entry when it wrote the file
    uint64_t bytes = 0;     // HashFile of the file as it was written
};
// By path under the game folder (UTF-8, as in the manifest).
using Record = std::map<std::string, Written>;

// The record file of a game folder: ROOT/.mkassets.
std::string RecordPath(const std::string& root);
// Reads the record of a game folder; false when it has none (a new folder, or one laid out
// before the pack kept a record). Lines that do not read are skipped.
bool ReadRecord(const std::string& root, Record* out);
// Writes the record beside its place and renames it there, so that it is whole or absent.
bool WriteRecord(const std::string& root, const Record& record);
// A 64-bit hash (FNV-1a) of a file's bytes; false when it cannot be read.
bool HashFile(const std::string& path, uint64_t* out);
// What an entry's file is made from: its manifest fields, the game's words it draws and
// the generator's own sources for its kind (the tunes' composer, or the rest of the pack).
uint64_t MadeFrom(const Asset& a);

}  // namespace mkassets
