/*
 * Turns the raw bytes of a save slot's files into records whose values stay in range, and guards
 * the slot folder while it is read. A small reader gives big-endian fields at fixed offsets. Each
 * parser fills its record field by field and clamps what the game relies on later. SlotFileSet
 * builds the file names and sizes once, and the slot calls check the slot number before handing
 * that list to the folder routines.
 */
#include "party/save_files.h"

#include <cstdio>
#include <string>

namespace {

// Big-endian fields at fixed offsets; bytes past the end read as 0.
struct Bytes {
    const unsigned char* data;
    int size;
    // Raw gives -1 past the end or with no data, so a caller can tell a missing byte from a stored
    // 0.
    int Raw(int at) const { return data && at >= 0 && at < size ? data[at] : -1; }
    int Byte(int at) const { return data && at >= 0 && at < size ? data[at] : 0; }
    int U16(int at) const { return Byte(at) << 8 | Byte(at + 1); }
    int U32(int at) const {
        unsigned v = 0;
        // Bytes 01 02 03 04 give 0x01020304. A first byte of 0x80 or more turns the cast result
        // negative.
        for (int i = 0; i < 4; i++) v = v << 8 | static_cast<unsigned>(Byte(at + i));
        return static_cast<int>(v);
    }
};

int NonNegative(int v) { return v < 0 ? 0 : v; }

}  // namespace

PartyRecord ParsePartyFile(const unsigned char* bytes, int size) {
    const Bytes b{bytes, size};
    PartyRecord r;
    // Only a byte of exactly 1 counts as joined.
    for (int k = 0; k < CHARA_COUNT; k++) r.joined[k] = b.Byte(k) == 1 ? 1 : 0;
    for (int s = 0; s < FORMATION_SLOTS; s++) {
        // Raw is used here instead of Byte, so a slot that a short file lacks becomes SLOT_EMPTY
        // rather than member 0.
        const int m = b.Raw(50 + s);
        r.formation[s] = m >= 0 && m < CHARA_COUNT ? m : SLOT_EMPTY;
    }
    r.skillPts = b.U32(62);
    // Byte 66, the high byte of the deepest floor, is always 0.
    const int floor = b.Byte(67);
    r.deepestFloor = floor > FLOOR_COUNT ? FLOOR_COUNT : floor;
    const int leader = b.U16(68);
    // A stored count with its top bit set would read as negative, so it is clamped to 0.
    r.battlesWon = NonNegative(b.U32(72));
    r.playSeconds = NonNegative(b.U32(76));
    for (int a = 0; a < ACHIEVEMENT_COUNT; a++) r.achievement[a] = b.Byte(80 + a) == 1 ? 1 : 0;

    SlotSummary& s = r.summary;
    // The empty marker is tested on the raw leader, before the fallback below replaces
    // out-of-range values.
    s.empty = leader == EMPTY_SLOT_LEADER ? 1 : 0;
    // A leader that names no character shows the party's first member.
    s.leader = leader < CHARA_COUNT ? leader : 0;
    s.deepestFloor = r.deepestFloor;
    // The highest level is kept only in the summary.
    s.highestLevel = b.U16(70);
    s.battlesWon = r.battlesWon;
    s.playSeconds = r.playSeconds;
    return r;
}

ItemRecord ParseItemFile(const unsigned char* bytes, int size) {
    const Bytes b{bytes, size};
    ItemRecord r;
    for (int i = 0; i < ITEM_COUNT; i++) {
        // Item i takes bytes 2i and 2i+1, so item 3 reads known from byte 6 and count from byte 7.
        r.known[i] = b.Byte(2 * i) == 1 ? 1 : 0;
        r.count[i] = b.Byte(2 * i + 1);
    }
    return r;
}

void ParseCharaFile(const unsigned char* bytes, int size, CChara& c) {
    const Bytes b{bytes, size};
    // Each reader advances at by its width, so fields lie back to back in call order: level at
    // 0-1, exp at 2-5, maxTp at 6, statRate from 7. Reordering a line shifts every later field.
    int at = 0;
    const auto u8 = [&] { return b.Byte(at++); };
    const auto u16 = [&] {
        at += 2;
        return b.U16(at - 2);
    };
    const auto u32 = [&] {
        at += 4;
        return b.U32(at - 4);
    };
    c.level = u16();
    c.exp = u32();
    c.maxTp = u8();
    for (int& v : c.statRate) v = u16();
    for (int& v : c.elementResist) v = u16();
    for (int& v : c.skillLevel) v = u16();
    for (int& v : c.spellByte) v = u8();
    c.savedByte = u8();
    c.battleCount = u32();
    c.recoveryRate = u8();
    for (int& v : c.ailmentResist) v = u8();
    c.deathResist = u8();
    c.debuffResist = u8();
    for (int& v : c.equipSlot) v = u8();
    // Runs last, so the zeros that a short file leaves are replaced as well.
    SanitizeCharaRecord(c);
}

void SanitizeCharaRecord(CChara& c) {
    // A zero can only come from a damaged file, and later rules divide by the values they
    // produce.
    for (int& v : c.statRate)
        if (v <= 0) v = 100;
    for (int& v : c.elementResist)
        if (v <= 0) v = 100;
    if (c.maxTp <= 0) c.maxTp = 1;
    for (int& v : c.equipSlot)
        if (v < 0 || v >= ITEM_COUNT) v = NO_ITEM;
}

int ParseMapFile(const unsigned char* bytes, int size, unsigned char* cells, unsigned char fill) {
    // A null or negative input copies nothing, and a longer file is cut to one floor. For size
    // 1000, cells 0-999 are copied and the rest get fill.
    const int held = !bytes || size < 0 ? 0 : (size < FLOOR_CELLS ? size : FLOOR_CELLS);
    for (int i = 0; i < FLOOR_CELLS; ++i) cells[i] = i < held ? bytes[i] : fill;
    return held;
}

int ClampObservedCells(unsigned char* cells) {
    int odd = 0;
    for (int i = 0; i < FLOOR_CELLS; ++i) {
        if (cells[i] == SEEN_CELL || cells[i] == UNSEEN_CELL) continue;
        cells[i] = UNSEEN_CELL;
        ++odd;
    }
    return odd;
}

const std::vector<SlotFileSpec>& SlotFileSet() {
    static const std::vector<SlotFileSpec> set = [] {
        // These static strings outlive the vector, so the c_str pointers in the specs stay valid.
        // The array holds exactly one entry per add call.
        static std::string names[2 + CHARA_COUNT + 1 + FLOOR_COUNT];  // the specs point into these
        std::vector<SlotFileSpec> s;
        int n = 0;
        const auto add = [&](const std::string& name, int size) {
            names[n] = name;
            s.push_back({names[n++].c_str(), size});
        };
        add("A00.ngd", PARTY_FILE_SIZE);
        add("B00.ngd", ITEM_FILE_SIZE);
        char name[16];
        for (int k = 0; k < CHARA_COUNT; k++) {
            std::snprintf(name, sizeof name, "C%02d.ngd", k);
            add(name, CHARA_FILE_SIZE);
        }
        add("E00.ngd", EVENT_STATE_FILE_SIZE);
        for (int f = 1; f <= FLOOR_COUNT; f++) {
            std::snprintf(name, sizeof name, "DS%02d.ngd", f);
            add(name, MAP_FILE_SIZE);
        }
        return s;
    }();
    return set;
}

int SettleSlot(int slot) {
    if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return 0;
    const std::vector<SlotFileSpec>& set = SlotFileSet();
    return SettleSlotFolder(SlotFolder(slot), set.data(), static_cast<int>(set.size()));
}

int BeginReadingSlot(int slot) {
    // The new-game slot and out-of-range slots report 1 without taking the lock. EndReadingSlot
    // skips them too, so the calls stay paired.
    if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return 1;
    const std::vector<SlotFileSpec>& set = SlotFileSet();
    return BeginSlotRead(SlotFolder(slot), set.data(), static_cast<int>(set.size())) == 0 ? 1 : 0;
}

int BeginReadingSlotForList(int slot) {
    if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return 0;
    const std::vector<SlotFileSpec>& set = SlotFileSet();
    const int took = BeginSlotRead(SlotFolder(slot), set.data(), static_cast<int>(set.size()), 1);
    // Maps 0 to held (1), -2 to no folder (0), and any other result to -1.
    return took == 0 ? 1 : (took == -2 ? 0 : -1);
}

void EndReadingSlot(int slot) {
    if (slot > SAVE_SLOT_NEW_GAME && slot < SAVE_SLOT_COUNT) EndSlotRead();
}

void SayLoadRefused(int slot, const std::string& why) {
    // Nothing is printed when SlotFolder gives null.
    if (const char* folder = SlotFolder(slot))
        std::fprintf(stderr, "Loading %s refused: %s.\n", Cp932ToUtf8(folder).c_str(), why.c_str());
}
