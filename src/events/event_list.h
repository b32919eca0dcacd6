// The event list (the register of the 2,100 scripted event ids, the running event and its
// flag) and the event base class.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "events/event_table.h"
#include "party/save_files.h"

class CSystem;
class CKeyInput;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEventList;

enum { EVENT_IMAGE_COUNT = 32, EVENT_SOUND_COUNT = 32 };

// Base of every event class CEvent<N> (N = the event id). An event object exists only while
// its event runs; it is always deleted through this class, so the clean-up here is the only
// one that runs.
class CEvent {
public:
    CEventList* eventList = nullptr;  // the owner; every other object is reached through it
    int step = 0;                      // script position
    int counter = 0;                   // frames spent in the current step
    int image[EVENT_IMAGE_COUNT] = {};  // entry 0 stays 0 (no portrait); pictures from 1 on
    int sound[EVENT_SOUND_COUNT] = {};
    int lastImage = 0;   // last picture entry to release (0..31)
    int lastSound = -1;  // last sound entry to release; -1 = none

    CEvent() = default;
    explicit CEvent(CEventList* owner) : eventList(owner) {}
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // Releases the pictures and sounds, then leaves the dungeon idle (a TP check that the
    // event asked for as its last act stays) with its step animation at frame 0.
    virtual ~CEvent();

    // One frame of the event: draws the whole screen and returns 1 on the frame it ends.
    virtual int Update() { return 0; }

    // The two portraits (entries of `image`, 0 = none) and the speech balloon of a talk
    // page; speaker 0 = the left portrait speaks, 1 = the right one; others draw nothing.
    void DrawTalk(int leftImage, int rightImage, int speaker, CSystem* system) const;
};

class CEventList {
public:
    CSystem* system = nullptr;
    CKeyInput* keyInput = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    // The event created last; null when there is none or it has been deleted.
    CEvent* current = nullptr;
    // 1 = the frame loop runs `current` (when no scene flag is set).
    int activeFlag = 0;
    int location[EVENT_ID_COUNT];
    int state[EVENT_ID_COUNT];
    int symbolKind[EVENT_ID_COUNT];
    int symbolImage[SYMBOL_KIND_COUNT];

    // Builds the trigger table (every state locked) and loads the twelve symbol pictures.
    CEventList();
    // Releases the symbol pictures. The running event, if any, belongs to the frame loop.
    ~CEventList();
    CEventList(const CEventList&) = delete;
    CEventList& operator=(const CEventList&) = delete;

    void SetSystem(CSystem* p) { system = p; }
    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }

    // Creates the event class of `id` with this list as its owner and makes it `current`;
    // returns 1. An id refused by the place gate (see EventIdPassesGate) or without a class
    // creates nothing, clears `activeFlag` and returns 0: the starter then keeps its own
    // scene running instead of handing over to an event.
    int CreateEvent(int id);

    // Deletes the running event through the base class and sets `current` to null. The
    // frame loop calls it when the event's Update returns 1; the battle's game over too.
    void DeleteCurrent();

    // Reads the slot's "E00.ngd" (slot 0 = the new-game data, 1..3 = the save slots) and
    // replaces every state. Returns 1 when the whole file was read and valid. A file that
    // cannot be opened (or a bad slot) changes nothing and returns 0; a short or damaged
    // file still replaces every state, a missing byte or a value above 2 reading as locked,
    // and returns 0.
    int LoadState(int slot);
    // The two halves of LoadState, for a load that reads every file of a slot before it
    // takes any: the file's bytes (0 when it cannot be opened, or a bad slot), and the
    // states taken from them (1 when they were whole and valid). With whyNot, a file that
    // cannot be opened is not said: the cause goes there for the caller to say.
    int ReadStateFile(int slot, std::vector<unsigned char>* bytes, std::string* whyNot = nullptr) const;
    int TakeStates(int slot, const std::vector<unsigned char>& bytes);

    // Writes every state into the slot's "E00.ngd" (slots 1..3 only). Returns 1 on
    // success, 0 when the slot is not 1..3 or the file could not be written (for example
    // the slot's folder is missing); the old file then stays as it was.
    int SaveState(int slot);
};

// The path of the event-state file of a slot (0 = new-game data, 1..3) in its folder
// (SlotFolder), or "" out of range.
std::string EventStatePath(int slot);

// The 2,184 bytes (EVENT_STATE_FILE_SIZE) of an event-state file: per hundred ids their 100
// state bytes (the low byte of each state) and four bytes 0xFF.
std::vector<unsigned char> EncodeEventStates(const int* states);
// Reads `size` bytes of an event-state file into states[0..2099]. Every state is replaced:
// a byte missing from a short file or a value above 2 reads as EVENT_LOCKED. Returns 1
// when the bytes were a complete, valid file, else 0.
int DecodeEventStates(const unsigned char* bytes, int size, int* states);

// The states of a new game: the prologue (0), the town's first-visit events of the
// shrine, library, mansion and records house (1, 2, 3, 5) and the floor-1 arrival (129)
// armed; everything else locked.
void NewGameEventStates(int* states);

// Writes the new-game "E00.ngd" into `folder` (a UTF-8 file-system path, e.g.
// ROOT/save/data). Returns true on success.
bool WriteNewGameEventStates(const std::string& folder);

// For the state dump: one line "event.state.ID=V" per id whose state is not 0, in id order.
void DumpEventStates(const CEventList& list, std::ostream& out);
