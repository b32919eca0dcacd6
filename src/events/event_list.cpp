/*
 * Keeps the state, location and symbol of every event id, creates and deletes the running event,
 * and stores the states in a slot's E00.ngd. Saving goes through EncodeEventStates; loading reads
 * the whole file first, then DecodeEventStates replaces every state and reports whether the file
 * was complete and valid.
 */
#include "events/event_list.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "dungeon/dungeon.h"
#include "events/event_factory.h"
#include "party/party.h"
#include "platform/kit.h"

namespace {

// Ids go in blocks of 100, each block followed by four filler bytes: id 1234 sits at byte
// 12*104+34 = 1282.
constexpr int kIdsPerBlock = 100;
constexpr int kBlockBytes = 104;  // 100 states and four filler bytes
constexpr int kSaveSlots = 3;

// Where the state of an id sits in the file.
int OffsetOf(int id) { return id / kIdsPerBlock * kBlockBytes + id % kIdsPerBlock; }

}  // namespace

CEventList::CEventList() {
    activeFlag = 0;
    for (int id = 0; id < EVENT_ID_COUNT; ++id) {
        state[id] = EVENT_LOCKED;
        location[id] = LOCATION_NONE;
        symbolKind[id] = SYMBOL_NOTICE;
    }
    // Table rows overwrite these defaults; an id without a row keeps no location and the notice
    // symbol.
    for (const EventTableRow& row : kEventTable) {
        location[row.id] = row.location;
        symbolKind[row.id] = row.symbol;
    }
    // Kind 0 has no picture: its entry stays 0 and is neither loaded nor released.
    symbolImage[0] = 0;
    static const char* const kSymbolPath[SYMBOL_KIND_COUNT] = {
        nullptr,
        "img/Event_Symbol1.png",  "img/Event_Symbol2.png",  "img/Event_Symbol3.png",
        "img/Event_Symbol4.png",  "img/Event_Symbol5.png",  "img/Event_Symbol6.png",
        "img/Event_Symbol7.png",  "img/Event_Symbol8.png",  "img/Event_Symbol9.png",
        "img/Event_Symbol10.png", "img/Event_Symbol11.png", "img/Event_Symbol12.png",
    };
    for (int k = 1; k < SYMBOL_KIND_COUNT; ++k) symbolImage[k] = LoadImageFile(kSymbolPath[k], 0);
}

CEventList::~CEventList() {
    for (int k = 1; k < SYMBOL_KIND_COUNT; ++k) ReleaseImage(symbolImage[k], 0);
}

int CEventList::CreateEvent(int id) {
    EventMaker make = nullptr;
    // The gate is checked before the maker array is indexed, so an out-of-range id never reaches
    // it; without a dungeon nothing is created.
    if (dungeon && EventIdPassesGate(id, dungeon->floor, dungeon->activeFlag))
        make = EventFactory().maker[id];
    if (!make) {
        activeFlag = 0;
        return 0;
    }
    current = make(this);
    return 1;
}

void CEventList::DeleteCurrent() {
    // current is nulled before the object is destroyed, so it never points at a deleted event.
    CEvent* finished = current;
    current = nullptr;
    delete finished;
}

std::string EventStatePath(int slot) {
    const char* folder = SlotFolder(slot);
    return folder ? std::string(folder) + "/E00.ngd" : std::string();
}

int CEventList::LoadState(int slot) {
    std::vector<unsigned char> bytes;
    return ReadStateFile(slot, &bytes) ? TakeStates(slot, bytes) : 0;
}

int CEventList::ReadStateFile(int slot, std::vector<unsigned char>* bytes, std::string* whyNot) const {
    const std::string path = EventStatePath(slot);
    // An empty path means a slot out of range; EndReadingSlot runs only after BeginReadingSlot
    // succeeded.
    if (path.empty() || !BeginReadingSlot(slot)) return 0;
    // An overlong file reads one byte more than a whole one, so it counts as damaged.
    const int read = FileReadAll(path.c_str(), bytes, EVENT_STATE_FILE_SIZE, whyNot);
    EndReadingSlot(slot);
    return read == 0 ? 1 : 0;
}

int CEventList::TakeStates(int slot, const std::vector<unsigned char>& bytes) {
    const int whole = DecodeEventStates(bytes.data(), static_cast<int>(bytes.size()), state);
    // A file of the wrong size is named by the read; one of the right size with states out
    // of range is named here.
    if (!whole && bytes.size() == EVENT_STATE_FILE_SIZE)
        std::fprintf(stderr, "%s holds event states out of range; they are taken as locked\n",
                     EventStatePath(slot).c_str());
    return whole;
}

int CEventList::SaveState(int slot) {
    // Slot 0, the new-game data, is never written here.
    if (slot < 1 || slot > kSaveSlots) return 0;
    KitFile* f = FileOpen(EventStatePath(slot).c_str(), "wb");
    if (!f) return 0;
    for (unsigned char b : EncodeEventStates(state)) FileWriteByte(b, f);
    return FileClose(f) == 0 ? 1 : 0;
}

std::vector<unsigned char> EncodeEventStates(const int* states) {
    // Filling with 0xFF sets each block's four filler bytes; the state bytes are overwritten
    // below.
    std::vector<unsigned char> bytes(EVENT_STATE_FILE_SIZE, 0xFF);
    for (int id = 0; id < EVENT_ID_COUNT; ++id)
        bytes[OffsetOf(id)] = static_cast<unsigned char>(states[id] & 0xFF);
    return bytes;
}

int DecodeEventStates(const unsigned char* bytes, int size, int* states) {
    // A file of any other length is never whole, even when every byte present is valid.
    int whole = size == EVENT_STATE_FILE_SIZE ? 1 : 0;
    for (int id = 0; id < EVENT_ID_COUNT; ++id) {
        const int at = OffsetOf(id);
        // A byte past the end of a short file reads as -1 and, like any out-of-range value, is
        // taken as EVENT_LOCKED.
        int v = at < size ? bytes[at] : -1;
        if (v < EVENT_LOCKED || v > EVENT_DONE) {
            v = EVENT_LOCKED;
            whole = 0;
        }
        states[id] = v;
    }
    return whole;
}

void NewGameEventStates(int* states) {
    for (int id = 0; id < EVENT_ID_COUNT; ++id) states[id] = EVENT_LOCKED;
    // The prologue, the first visits of the shrine, library, mansion and records house,
    // and the arrival on floor 1.
    for (int id : {0, 1, 2, 3, 5, 129}) states[id] = EVENT_ARMED;
}

bool WriteNewGameEventStates(const std::string& folder) {
    std::vector<int> states(EVENT_ID_COUNT);
    NewGameEventStates(states.data());
    const std::vector<unsigned char> bytes = EncodeEventStates(states.data());
    const std::filesystem::path path = std::filesystem::path(folder) / "E00.ngd";
    // trunc replaces any earlier file; success is judged after close, so a failed final write also
    // returns false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void DumpEventStates(const CEventList& list, std::ostream& out) {
    for (int id = 0; id < EVENT_ID_COUNT; ++id)
        if (list.state[id] != 0) out << "event.state." << id << '=' << list.state[id] << '\n';
}
