// The three save slots as the title's load list and the records house's save and load lists
// show them: each slot's summary, read from its party file, and the list drawn.
#pragma once

class CParty;
class CEventList;

// Loads a slot (1-3) into the running game: the party, its observed maps and the event
// states, all read under the save folder's lock so that they come from one save. 0 when
// the slot could not be read (another copy of the game keeps the lock past a short wait, or
// the party or item file cannot be read): the game is left as it was, and the reason is on
// stderr.
int LoadSavedGame(CParty& party, CEventList& events, int slot);

struct SlotList {
    int read = 0;  // 1 once the summaries are read; set back to 0, the next list reads again
    int floor[3] = {}, leader[3] = {}, level[3] = {}, battles[3] = {}, seconds[3] = {};

    // Reads the three summaries; a slot without a readable party file counts as empty
    // (its leader is EMPTY_SLOT_LEADER).
    void Read();
    // The list over the dimmed screen: the panel `panel` (load or save), the three slot
    // plates with the one under `cursor` lit, and that slot's summary once they are read.
    void Draw(const CParty& party, int blackScreen, int panel, int plate, int cursor) const;
};
