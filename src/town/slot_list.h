// The three save slots as the title's load list and the records house's save and load lists
// show them: each slot's summary, read from its party file, and the list drawn.
#pragma once

class CParty;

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
