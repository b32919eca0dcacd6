// The three save slots as the title's load list and the records house's save and load lists
// show them: each slot's summary, read from its party file, and the list drawn.
#pragma once

#include "party/party.h"

class CEventList;

// Loads a slot (1-3) into the running game: the party, its observed maps and the event
// states, all read under the save folder's lock so that they come from one save. 0 when
// the slot could not be read (another copy of the game keeps the lock past a short wait, or
// its party, item, character or event-state file cannot be read): the game is left as it
// was, and the reason is on stderr.
int LoadSavedGame(CParty& party, CEventList& events, int slot);

struct SlotList {
    int read = 0;   // 1 once the list has read (or tried to); set back to 0, the next list reads again
    int known = 0;  // 1 once the summaries have been read from the slots
    // Until then every slot counts as empty (EMPTY_SLOT_LEADER): nothing is loaded from a
    // slot that was never read.
    int floor[3] = {}, leader[3] = {EMPTY_SLOT_LEADER, EMPTY_SLOT_LEADER, EMPTY_SLOT_LEADER};
    int level[3] = {}, battles[3] = {}, seconds[3] = {};

    // Reads the three summaries under one hold of the save folder's lock; a slot without a
    // readable party file counts as empty (its leader is EMPTY_SLOT_LEADER). While another
    // copy of the game keeps the lock, the list keeps the summaries it last read.
    void Read();
    // The list over the dimmed screen: the panel `panel` (load or save), the three slot
    // plates with the one under `cursor` lit, and that slot's summary once it is known.
    void Draw(const CParty& party, int blackScreen, int panel, int plate, int cursor) const;
};
