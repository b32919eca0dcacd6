/*
 * Loads one save slot into the running game, and reads and draws the three slots' summaries for
 * the load and save lists. LoadSavedGame reads the event states first, then the party, and takes
 * the states only when both reads succeed; it then releases its hold on the slot. Read takes one
 * hold per slot that answers and releases them all once the summaries are copied. Draw shows a
 * summary only after a Read that was not refused has set both read and known to 1.
 */
#include "town/slot_list.h"

#include <string>
#include <vector>

#include "events/event_list.h"
#include "party/party.h"
#include "party/save_files.h"
#include "platform/kit.h"
#include "town/town_draw.h"

using town_draw::kWhite;

int LoadSavedGame(CParty& party, CEventList& events, int slot) {
    if (!BeginReadingSlot(slot)) return 0;
    // The event states are read before the party takes anything: a slot whose event-state
    // file cannot be read is not loaded.
    std::vector<unsigned char> states;
    std::string why;
    const bool statesRead = events.ReadStateFile(slot, &states, &why);
    if (!statesRead && !why.empty()) SayLoadRefused(slot, "E00.ngd: " + why);
    // The && short-circuits, so party.Load is never called when the state file failed. The result
    // is 0 or 1.
    const int loaded = statesRead && party.Load(slot);
    // The states reach the event list only after the party loaded, so a failed party load leaves
    // the event states as they were.
    if (loaded) events.TakeStates(slot, states);
    // This is reached on every path after a successful BeginReadingSlot, so each hold taken here
    // is released.
    EndReadingSlot(slot);
    return loaded;
}

void SlotList::Read() {
    read = 1;
    SlotSummary s[3];
    int held = 0, refused = 0;
    // Reading stops at the first slot whose begin call returns a negative value, and no later slot
    // is tried.
    for (int i = 0; i < 3 && !refused; ++i) {
        const int took = BeginReadingSlotForList(i + 1);
        if (took == 1) {
            ++held;
            s[i] = CParty::ReadSlotSummary(i + 1);
        }
        refused = took < 0;
    }
    // There is one release for each begin call that returned 1.
    for (; held > 0; --held) EndReadingSlot(1);
    if (refused) return;  // what it showed stays
    // known is set only when no slot refused, so a refused read keeps the summaries drawn before.
    known = 1;
    for (int i = 0; i < 3; ++i) {
        floor[i] = s[i].deepestFloor;
        // An empty slot's leader becomes EMPTY_SLOT_LEADER. Draw shows it as no data, and the
        // title's load list refuses to pick it.
        leader[i] = s[i].empty ? static_cast<int>(EMPTY_SLOT_LEADER) : s[i].leader;
        level[i] = s[i].highestLevel;
        battles[i] = s[i].battlesWon;
        seconds[i] = s[i].playSeconds;
    }
}

void SlotList::Draw(const CParty& party, int blackScreen, int panel, int plate, int cursor) const {
    // A cursor outside 0-2 lights slot 0's plate and shows its summary.
    const int c = cursor >= 0 && cursor <= 2 ? cursor : 0;
    SetBlendMode(BLEND_ALPHA, 178);
    DrawImage(0, 0, blackScreen, 0);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, 210, panel, 1);
    DrawFormattedText(500, 342, kWhite, "ＤＡＴＡ%d", c + 1);
    for (int i = 0; i < 3; ++i) {
        DrawImage(430, 32 + 50 * i, plate, 1);
        if (i == c) town_draw::Highlight(430, 32 + 50 * i, plate, BLEND_ADD, 255);
        DrawFormattedText(550, 48 + 50 * i, kWhite, "ＤＡＴＡ%d", i + 1);
    }
    // Until a Read that was not refused, only the dimmed screen, the panel and the plates appear.
    if (read != 1 || known != 1) return;
    if (leader[c] == EMPTY_SLOT_LEADER) {
        town_draw::Text(60, 220, "ＮＯ　ＤＡＴＡ");
        return;
    }
    if (const CChara* l = party.Record(leader[c])) DrawImage(0, 0, l->standImage, 1);
    DrawFormattedText(416, 274, kWhite, "Lv%d", level[c]);
    DrawFormattedText(440, 310, kWhite, "%d階", floor[c]);
    DrawFormattedText(310, 240, kWhite, "総戦闘回数　　%d回", battles[c]);
    const int s = seconds[c];
    // The seconds are split into hours, minutes and seconds. For example, 3725 gives 1:2:5, padded
    // with spaces rather than zeros, to widths 4, 2 and 2.
    DrawFormattedText(310, 222, kWhite, "プレイ時間　　%4d:%2d:%2d", s / 3600, s % 3600 / 60, s % 60);
}
