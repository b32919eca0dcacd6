#include "town/slot_list.h"

#include "events/event_list.h"
#include "party/party.h"
#include "party/save_files.h"
#include "platform/kit.h"
#include "town/town_draw.h"

using town_draw::kWhite;

int LoadSavedGame(CParty& party, CEventList& events, int slot) {
    if (!BeginReadingSlot(slot)) return 0;
    const int loaded = party.Load(slot);
    if (loaded) events.LoadState(slot);
    EndReadingSlot(slot);
    return loaded;
}

void SlotList::Read() {
    read = 1;
    for (int i = 0; i < 3; ++i) {
        const SlotSummary s = CParty::ReadSlotSummary(i + 1);
        floor[i] = s.deepestFloor;
        leader[i] = s.empty ? static_cast<int>(EMPTY_SLOT_LEADER) : s.leader;
        level[i] = s.highestLevel;
        battles[i] = s.battlesWon;
        seconds[i] = s.playSeconds;
    }
}

void SlotList::Draw(const CParty& party, int blackScreen, int panel, int plate, int cursor) const {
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
    if (read != 1) return;
    if (leader[c] == EMPTY_SLOT_LEADER) {
        town_draw::Text(60, 220, "ＮＯ　ＤＡＴＡ");
        return;
    }
    if (const CChara* l = party.Record(leader[c])) DrawImage(0, 0, l->standImage, 1);
    DrawFormattedText(416, 274, kWhite, "Lv%d", level[c]);
    DrawFormattedText(440, 310, kWhite, "%d階", floor[c]);
    DrawFormattedText(310, 240, kWhite, "総戦闘回数　　%d回", battles[c]);
    const int s = seconds[c];
    DrawFormattedText(310, 222, kWhite, "プレイ時間　　%4d:%2d:%2d", s / 3600, s % 3600 / 60, s % 60);
}
