// Fuzz target: the files of a save slot read from their bytes, as a load and the lists read
// them (party, items, characters, event states, observed maps): every record holds values
// within its range, and a party that takes them computes its characters' values.
#include <algorithm>

#include "events/event_list.h"
#include "fuzz/fuzz_files.h"
#include "party/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    // Built once and never freed: each input's records land on what the inputs before it left in
    // the party.
    static CParty& party = *new CParty;  // the 32 characters' classes, no pictures
    static int states[EVENT_ID_COUNT];
    // Numbers are taken modulo 55, so a file may come twice; each record is parsed and checked in
    // input order.
    for (const fuzz::SaveFile& f : fuzz::SplitFiles(data, size, fuzz::kSlotFiles)) {
        const unsigned char* b = f.bytes.data();
        const int n = static_cast<int>(f.bytes.size());
        if (f.number == 0) {
            const PartyRecord r = ParsePartyFile(b, n);
            for (int j : r.joined) Require(j == 0 || j == 1);
            for (int m : r.formation) Require((m >= 0 && m < CHARA_COUNT) || m == SLOT_EMPTY);
            for (int a : r.achievement) Require(a == 0 || a == 1);
            Require(r.deepestFloor >= 0 && r.deepestFloor <= FLOOR_COUNT);
            Require(r.battlesWon >= 0 && r.playSeconds >= 0);
            const SlotSummary& s = r.summary;
            Require(s.leader >= 0 && s.leader < CHARA_COUNT && (s.empty == 0 || s.empty == 1));
            // The summary must repeat the record's own deepest floor.
            Require(s.deepestFloor == r.deepestFloor && s.highestLevel >= 0 && s.highestLevel <= 0xFFFF);
            party.TakePartyRecord(r);
        } else if (f.number == 1) {
            const ItemRecord r = ParseItemFile(b, n);
            for (int i = 0; i < ITEM_COUNT; ++i)
                Require((r.known[i] == 0 || r.known[i] == 1) && r.count[i] >= 0 && r.count[i] <= 255);
            party.TakeItemRecord(r);
        } else if (f.number < 34) {
            // Numbers 2 to 33 are the 32 characters, indices 0 to 31.
            CChara& c = *party.chara[f.number - 2];
            ParseCharaFile(b, n, c);
            for (int v : c.statRate) Require(v > 0 && v <= 0xFFFF);
            for (int v : c.elementResist) Require(v > 0 && v <= 0xFFFF);
            for (int v : c.equipSlot) Require((v >= 0 && v < ITEM_COUNT) || v == NO_ITEM);
            Require(c.maxTp > 0 && c.maxTp <= 255 && c.level >= 0 && c.level <= 0xFFFF);
            // A recalculation from the parsed values must leave TP and HP at their maximums.
            c.RecalcStats(0);
            Require(c.tp == c.maxTp && c.hp == c.maxHp);
        } else if (f.number == 34) {
            const int whole = DecodeEventStates(b, n, states);
            // A decode reported whole must have read exactly a full file; a partial one passes at
            // any length, yet every state, including any left by earlier inputs, must stay in
            // range.
            Require(whole == 0 || n == EVENT_STATE_FILE_SIZE);
            for (int v : states) Require(v >= EVENT_LOCKED && v <= EVENT_DONE);
        } else {
            unsigned char cells[FLOOR_CELLS];
            // Numbers 35 to 54 are the observed maps: a 100-byte file holds 100 cells, and every
            // cell from 100 up must read as unseen.
            const int held = ParseMapFile(b, n, cells, UNSEEN_CELL);
            Require(held == std::min(n, static_cast<int>(FLOOR_CELLS)));
            for (int i = held; i < FLOOR_CELLS; ++i) Require(cells[i] == UNSEEN_CELL);
        }
    }
    return 0;
}
