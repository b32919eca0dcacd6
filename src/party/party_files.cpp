// The party's files: "A00.ngd" (party), "B00.ngd" (items), "C00.ngd".."C31.ngd"
// (characters), all numbers big-endian; and the slot's floor maps a load takes.
#include <cstdio>
#include <string>

#include "party/party.h"
#include "party/save_files.h"
#include "platform/kit.h"

namespace {

const char* const kSlotFolders[SAVE_SLOT_COUNT] = {"save/data", "save/save1", "save/save2",
                                                   "save/save3"};

std::string PathIn(const char* folder, const char* file) {
    return std::string(folder) + "/" + file;
}

std::string CharaFileName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "C%02d.ngd", index);
    return name;
}

std::string MapFileName(const char* prefix, int floor) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d.ngd", prefix, floor);
    return name;
}

// Collects the bytes of a file, clamping each value to the width of its field.
struct ByteWriter {
    unsigned char data[PARTY_FILE_SIZE + ITEM_FILE_SIZE] = {};
    int size = 0;
    void Byte(int v) { data[size++] = static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
    void U16(int v) {
        if (v < 0) v = 0;
        if (v > 0xFFFF) v = 0xFFFF;
        data[size++] = static_cast<unsigned char>(v >> 8);
        data[size++] = static_cast<unsigned char>(v);
    }
    void U32(int v) {
        unsigned u = static_cast<unsigned>(v);
        for (int shift = 24; shift >= 0; shift -= 8) data[size++] = static_cast<unsigned char>(u >> shift);
    }
    void Zeros(int n) {
        for (int i = 0; i < n; i++) data[size++] = 0;
    }
};

// Writes a whole file; 1 when it was opened and completed.
int WriteWholeFile(const std::string& path, const unsigned char* data, int size) {
    KitFile* f = FileOpen(path.c_str(), "wb");
    if (!f) return 0;
    for (int i = 0; i < size; i++) FileWriteByte(data[i], f);
    return FileClose(f) == 0 ? 1 : 0;
}

// A character file's bytes; false when it cannot be read (said once by the read).
bool ReadCharaFile(const char* folder, int index, std::vector<unsigned char>* bytes) {
    return FileReadAll(PathIn(folder, CharaFileName(index).c_str()).c_str(), bytes, CHARA_FILE_SIZE) == 0;
}

// Puts a character file's bytes into the record; without them the record stays, cleared of
// what a stored record never holds.
void TakeChara(CChara& c, bool read, const std::vector<unsigned char>& bytes) {
    if (read)
        ParseCharaFile(bytes.data(), static_cast<int>(bytes.size()), c);
    else
        SanitizeCharaRecord(c);
}

void BuildCharaBytes(const CChara& c, ByteWriter& w) {
    w.U16(c.level);
    w.U32(c.exp);
    w.Byte(c.maxTp);
    for (int v : c.statRate) w.U16(v);
    for (int v : c.elementResist) w.U16(v);
    for (int v : c.skillLevel) w.U16(v);
    for (int v : c.spellByte) w.Byte(v);
    w.Byte(c.savedByte);
    w.U32(c.battleCount);
    w.Byte(c.recoveryRate);
    for (int v : c.ailmentResist) w.Byte(v);
    w.Byte(c.deathResist);
    w.Byte(c.debuffResist);
    for (int v : c.equipSlot) w.Byte(v);
}

}  // namespace

void SettleSaveFolders() {
    for (int slot = SAVE_SLOT_NEW_GAME + 1; slot < SAVE_SLOT_COUNT; slot++) SettleSlot(slot);
}

const char* SlotFolder(int slot) {
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) return nullptr;
    return kSlotFolders[slot];
}

void CParty::TakePartyRecord(const PartyRecord& r) {
    for (int k = 0; k < CHARA_COUNT; k++) joined[k] = r.joined[k];
    for (int s = 0; s < FORMATION_SLOTS; s++) formation[s] = r.formation[s];
    skillPts = r.skillPts;
    deepestFloor = r.deepestFloor;
    battlesWon = r.battlesWon;
    playSeconds = r.playSeconds;
    for (int a = 0; a < ACHIEVEMENT_COUNT; a++) achievement[a] = r.achievement[a];
}

void CParty::TakeItemRecord(const ItemRecord& r) {
    for (int i = 0; i < ITEM_COUNT; i++) {
        itemKnown[i] = r.known[i];
        itemCount[i] = r.count[i];
    }
}

void CParty::LoadChara(int index, int slot) {
    const char* folder = SlotFolder(slot);
    CChara* c = (index >= 0 && index < CHARA_COUNT) ? chara[index] : nullptr;
    if (!folder || !c) return;
    std::vector<unsigned char> bytes;
    TakeChara(*c, ReadCharaFile(folder, index, &bytes), bytes);
}

int CParty::Load(int slot) {
    const char* folder = SlotFolder(slot);
    if (!folder || !BeginReadingSlot(slot)) return 0;
    // Every file is read before anything is taken: a slot whose party, item, character or
    // map file cannot be read is refused whole, said in one line, and the running game stays
    // as it was. (The new game's data keeps a character it lacks as the record holds it, and
    // holds no maps.)
    std::string refused;  // the first file that cannot be read, with the cause
    const auto read = [&](const std::string& name, std::vector<unsigned char>* bytes, int size) {
        std::string why;
        if (!refused.empty()) return false;
        if (FileReadAll(PathIn(folder, name.c_str()).c_str(), bytes, size, &why) == 0) return true;
        refused = name + ": " + why;
        return false;
    };
    std::vector<unsigned char> party, items, charas[CHARA_COUNT], maps[FLOOR_COUNT];
    read("A00.ngd", &party, PARTY_FILE_SIZE);
    read("B00.ngd", &items, ITEM_FILE_SIZE);
    bool charaRead[CHARA_COUNT] = {};
    for (int k = 0; k < CHARA_COUNT && refused.empty(); k++) {
        charaRead[k] = slot == SAVE_SLOT_NEW_GAME ? ReadCharaFile(folder, k, &charas[k])
                                                  : read(CharaFileName(k), &charas[k], CHARA_FILE_SIZE);
    }
    for (int floor = 1; floor <= FLOOR_COUNT && slot != SAVE_SLOT_NEW_GAME; floor++)
        read(MapFileName("DS", floor), &maps[floor - 1], MAP_FILE_SIZE);
    if (!refused.empty()) {
        SayLoadRefused(slot, refused);
        EndReadingSlot(slot);
        return 0;
    }
    TakePartyRecord(ParsePartyFile(party.data(), static_cast<int>(party.size())));
    TakeItemRecord(ParseItemFile(items.data(), static_cast<int>(items.size())));

    for (int k = 0; k < CHARA_COUNT; k++) {
        if (!chara[k]) continue;
        TakeChara(*chara[k], charaRead[k], charas[k]);
        chara[k]->RecalcStats(0);
    }

    // The observed maps: unseen at a new game, the slot's maps at a load (a short map leaves
    // the rest unseen, a value that is neither seen nor unseen reads as unseen).
    for (int floor = 1; floor <= FLOOR_COUNT; floor++) {
        const std::vector<unsigned char>& bytes = maps[floor - 1];
        const std::string path = PathIn(folder, MapFileName("DS", floor).c_str());
        unsigned char* cells = observedMaps[floor - 1];
        ParseMapFile(bytes.data(), static_cast<int>(bytes.size()), cells, UNSEEN_CELL);
        if (const int odd = ClampObservedCells(cells))
            std::fprintf(stderr, "%s: cells that are neither seen nor unseen (%d) are taken as unseen\n", path.c_str(), odd);
    }
    EndReadingSlot(slot);
    return 1;
}

int CParty::SaveChara(int index, int slot) {
    if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return 0;
    if (index < 0 || index >= CHARA_COUNT || !chara[index]) return 0;
    ByteWriter w;
    BuildCharaBytes(*chara[index], w);
    return WriteWholeFile(PathIn(SlotFolder(slot), CharaFileName(index).c_str()), w.data, w.size);
}

namespace {

void BuildPartyBytes(const CParty& p, int leader, ByteWriter& w) {
    int highest = 0;
    for (int i = 0; i < CHARA_COUNT; i++)
        if (p.joined[i] == 1 && p.chara[i] && p.chara[i]->level > highest) highest = p.chara[i]->level;
    for (int j : p.joined) w.Byte(j == 1 ? 1 : 0);
    w.Zeros(18);
    for (int m : p.formation) w.Byte(m);
    w.U32(p.skillPts);
    w.Byte(0);
    w.Byte(p.deepestFloor);
    if (leader == EMPTY_SLOT_LEADER) {
        w.U16(EMPTY_SLOT_LEADER);
    } else {
        w.Byte(0);
        w.Byte(leader);
    }
    w.U16(highest);
    w.U32(p.battlesWon);
    w.U32(p.playSeconds);
    for (int a : p.achievement) w.Byte(a);
    w.Zeros(14);
}

void BuildItemBytes(const CParty& p, ByteWriter& w) {
    for (int i = 0; i < ITEM_COUNT; i++) {
        w.Byte(p.itemKnown[i]);
        w.Byte(p.itemCount[i]);  // counts above 255 are kept at 255
    }
}

// The joined character with the most battles (the lowest index among equals), else 0.
int SummaryLeader(const CParty& p) {
    int best = 0, leader = 0;
    for (int i = 0; i < CHARA_COUNT; i++) {
        if (p.joined[i] != 1 || !p.chara[i]) continue;
        if (p.chara[i]->battleCount > best) {
            best = p.chara[i]->battleCount;
            leader = i;
        }
    }
    return leader;
}

}  // namespace

int CParty::Save(int slot) {
    if (slot <= SAVE_SLOT_NEW_GAME || slot >= SAVE_SLOT_COUNT) return 0;
    const char* folder = SlotFolder(slot);

    ByteWriter a;
    BuildPartyBytes(*this, SummaryLeader(*this), a);
    if (!WriteWholeFile(PathIn(folder, "A00.ngd"), a.data, a.size)) return 0;

    ByteWriter b;
    BuildItemBytes(*this, b);
    if (!WriteWholeFile(PathIn(folder, "B00.ngd"), b.data, b.size)) return 0;

    // A character outside the party keeps the slot's file; one that the slot lacks, or holds
    // damaged, is written as it stands, so that the slot is whole again.
    int ok = 1;
    std::vector<unsigned char> held;
    for (int k = 0; k < CHARA_COUNT; k++) {
        const bool write = joined[k] == 1 ||
                           FileReadAll(PathIn(folder, CharaFileName(k).c_str()).c_str(), &held, CHARA_FILE_SIZE) != 0 ||
                           held.size() != CHARA_FILE_SIZE;
        if (write && !SaveChara(k, slot)) ok = 0;
    }
    return ok;
}

int CParty::WriteFolder(const char* folder, int emptySlot) {
    if (!folder) return 0;
    int ok = 1;
    ByteWriter a;
    BuildPartyBytes(*this, emptySlot ? static_cast<int>(EMPTY_SLOT_LEADER) : SummaryLeader(*this), a);
    ok &= WriteWholeFile(PathIn(folder, "A00.ngd"), a.data, a.size);
    ByteWriter b;
    BuildItemBytes(*this, b);
    ok &= WriteWholeFile(PathIn(folder, "B00.ngd"), b.data, b.size);
    for (int k = 0; k < CHARA_COUNT; k++) {
        if (!chara[k]) continue;
        ByteWriter c;
        BuildCharaBytes(*chara[k], c);
        ok &= WriteWholeFile(PathIn(folder, CharaFileName(k).c_str()), c.data, c.size);
    }
    return ok;
}

SlotSummary CParty::ReadSlotSummary(int slot) {
    const char* folder = SlotFolder(slot);
    if (!folder) return SlotSummary{};
    // Under the lock: a slot in the middle of another copy's swap is read once it is whole,
    // and one that cannot be had is not read at all.
    if (!BeginReadingSlot(slot)) return SlotSummary{};
    std::vector<unsigned char> bytes;
    const bool read = FileReadAll(PathIn(folder, "A00.ngd").c_str(), &bytes, PARTY_FILE_SIZE) == 0;
    EndReadingSlot(slot);
    return read ? ParsePartyFile(bytes.data(), static_cast<int>(bytes.size())).summary : SlotSummary{};
}

void CParty::MakeNewGame() {
    for (int k = 0; k < CHARA_COUNT; k++) joined[k] = k <= 4 ? 1 : 0;
    for (int s = 0; s < FORMATION_SLOTS; s++) formation[s] = s <= 4 ? s : SLOT_EMPTY;
    skillPts = 0;
    deepestFloor = 0;
    battlesWon = 0;
    playSeconds = 0;
    playFrames = 0;
    for (int& a : achievement) a = 0;
    for (int i = 0; i < ITEM_COUNT; i++) {
        itemCount[i] = 0;
        itemKnown[i] = 0;
    }
    for (int k = 0; k < CHARA_COUNT; k++) {
        CChara* c = chara[k];
        if (!c) continue;
        c->level = 1;
        c->exp = 0;
        c->maxTp = 20;
        for (int& v : c->statRate) v = 100;
        for (int& v : c->elementResist) v = 100;
        for (int& v : c->ailmentResist) v = 0;
        c->deathResist = 0;
        c->debuffResist = 0;
        // Every line starts at level 1: a cost rate is a price, however dear (TP costs
        // 3,500 % and more), never a lock. A line at level 0 in a stored file stays locked.
        for (int& v : c->skillLevel) v = 1;
        for (int& v : c->spellByte) v = 0;
        c->savedByte = 0;
        c->battleCount = 0;
        c->recoveryRate = k == 16 ? 12 : 10;
        for (int& v : c->equipSlot) v = NO_ITEM;
        c->RecalcStats(0);
    }
    // The five who start have trained up to NEW_GAME_LEVEL by the shrine's rule, each level's
    // EXP spent. At level 1 two of the front row cannot scratch floor 1's ice mouse and the
    // party lost about half of its first battles fought with plain attacks (docs/new-game.md).
    for (int k = 0; k < CHARA_COUNT; k++) {
        while (joined[k] && chara[k] && chara[k]->level < NEW_GAME_LEVEL) {
            chara[k]->exp = ExpToNext(k);
            LevelUp(k);
        }
    }
}
