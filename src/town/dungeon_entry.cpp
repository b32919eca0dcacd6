// The dungeon entry: back to the map, floor 1, or a restart point whose relay event is
// done; the hand-over to the dungeon scene on the covering frame.
#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"
#include "town/town_draw.h"

using town_draw::Text;

// Each row gives a restart point's code, the relay event that unlocks it, its floor and cell, and
// its label. The list shows the unlocked rows in this table order.
const RestartPoint kRestartPoints[RESTART_POINT_COUNT] = {
    {2, 203, 2, 39, 17, "２階から再開"},    {3, 302, 3, 24, 4, "３階から再開"},
    {4, 404, 4, 21, 47, "４階西から再開"},  {5, 406, 4, 28, 47, "４階東から再開"},
    {6, 502, 5, 24, 31, "５階から再開"},    {7, 702, 7, 24, 10, "７階から再開"},
    {8, 902, 9, 27, 12, "９階東から再開"},  {9, 904, 9, 18, 11, "９階西から再開"},
    {10, 1227, 12, 32, 45, "12階から再開"}, {11, 1302, 13, 25, 19, "13階から再開"},
    {12, 1404, 14, 26, 11, "14階から再開"}, {13, 1502, 15, 45, 47, "15階から再開"},
    {14, 1602, 16, 22, 25, "16階から再開"}, {15, 1774, 17, 25, 3, "17階から再開"},
    {16, 1802, 18, 24, 43, "18階から再開"}, {17, 2010, 20, 24, 9, "20階から再開"},
};

// Linear search that returns the first row with that code, or null when no row has it.
const RestartPoint* FindRestartPoint(int code) {
    for (const RestartPoint& p : kRestartPoints)
        if (p.code == code) return &p;
    return nullptr;
}

namespace {

// The recruit whose absence brings back the floor-1 guide events 115 and 116.
constexpr int kGuideRecruit = 6;
// The cell that the floor-1 row starts on.
constexpr int kFloorOneX = 19, kFloorOneY = 19;

}  // namespace

// The floor that the entry list's row leads to (0: the row going back).
int CTown::EntryFloor(int row) const {
    // Row 1 always leads to floor 1. Rows 2..entryLast look up their stored code. Row 0, or a code
    // with no restart point, gives 0, which the callers take as no floor to prepare.
    if (row == 1) return 1;
    const RestartPoint* restart =
        row >= 2 && row <= entryLast && row < ENTRY_LIST_SIZE ? FindRestartPoint(entryList[row]) : nullptr;
    return restart ? restart->floor : 0;
}

void CTown::UpdateDungeonEntry() {
    if (keyInput->IsPressed(KEY_UP) || keyInput->IsPressed(KEY_DOWN)) {
        if (keyInput->IsPressed(KEY_UP)) {
            // Up and down wrap around. With rows 0..3, up from row 0 goes to row 3 and down from
            // row 3 goes to row 0. When both keys are pressed, up wins.
            entryCursor = entryCursor <= 0 ? entryLast : entryCursor - 1;
        } else {
            entryCursor = entryCursor >= entryLast ? 0 : entryCursor + 1;
        }
        PlayOnce(system->selectSound);
        // The pictures of the floor under the cursor are decoded while the list is read.
        if (const int floor = EntryFloor(entryCursor)) CDungeon::ExpectFloor(floor);
    } else if (keyInput->IsPressed(KEY_DECIDE)) {
        // Deciding only starts the covering transition. OnDungeonEntryTransition makes the move
        // later by reading entryCursor.
        system->transitionMode = TRANSITION_COVER;
        PlayOnce(entryCursor == 0 ? system->cancelSound : system->warpSound);
        if (const int floor = EntryFloor(entryCursor)) CDungeon::ExpectFloor(floor);
    } else if (keyInput->IsPressed(KEY_CANCEL)) {
        // Cancel sets the cursor to row 0, so the transition goes back to the map whichever row
        // was chosen.
        entryCursor = 0;
        system->transitionMode = TRANSITION_COVER;
        PlayOnce(system->cancelSound);
    }
}

void CTown::DrawDungeonEntry() {
    // The list is built once per visit. After rows 0 and 1 (ResetEntryList leaves entryLast at 1),
    // each restart point whose event is done is appended in table order while there is room.
    // Points that are not yet done, or that find no room, are skipped.
    if (entryListBuilt == 0) {
        for (const RestartPoint& p : kRestartPoints) {
            if (eventList->state[p.eventId] != EVENT_DONE || entryLast + 1 >= ENTRY_LIST_SIZE) continue;
            ++entryLast;
            entryList[entryLast] = p.code;
        }
        entryListBuilt = 1;
    }
    DrawImage(0, 0, dungeonBackGround, 1);
    if (const CChara* lead = party->Record(0)) DrawImage(0, 30, lead->standImage, 1);
    town_draw::FrontPanels(*party);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(48, 300, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);
    Text(88, 350, "あ～あ、全く！");
    Text(88, 367, "面倒な事はとっとと終わらせて、");
    Text(88, 384, "惰眠でも貪りたいところだわ。");
    for (int i = 0; i <= entryLast && i < ENTRY_LIST_SIZE; ++i) {
        // Rows are 22 pixels apart. For example, row 3 is drawn at y 114 and its label at y 116.
        const int y = 48 + 22 * i;
        DrawImage(420, y, system->llChoices, 1);
        if (i == entryCursor) town_draw::Highlight(420, y, system->llChoices, BLEND_ADD, 127);
        const char* label = "";
        if (i == 0) {
            label = "やっぱりやめとく";
        } else if (i == 1) {
            label = "ダンジョンに入る！";
        } else if (const RestartPoint* p = FindRestartPoint(entryList[i])) {
            label = p->label;
        }
        Text(436, 50 + 22 * i, label);
    }
}

// Forgets the list so that the next visit builds it again.
static void ResetEntryList(CTown& t) {
    t.entryCursor = 0;
    t.entryListBuilt = 0;
    t.entryLast = 1;
    for (int& e : t.entryList) e = 0;
}

void CTown::OnDungeonEntryTransition() {
    const int row = entryCursor;
    const RestartPoint* restart =
        row >= 2 && row <= entryLast && row < ENTRY_LIST_SIZE ? FindRestartPoint(entryList[row]) : nullptr;

    // Row 0, or a restart row whose code finds no point, goes back to the map and reloads the town
    // tune into bgm.
    if (row == 0 || (row >= 2 && !restart)) {
        // Back to the map, with the town tune again.
        facility = FACILITY_MAP;
        ResetEntryList(*this);
        bgm = LoadSound(assets::BGM_TOWN, 3, -1);
        return;
    }

    if (row == 1) {
        // The guide events are re-armed only while recruit 6 has not joined. Only a locked event
        // is changed.
        if (party->joined[kGuideRecruit] == 0) {
            for (int id : {115, 116})
                if (eventList->state[id] == EVENT_LOCKED) eventList->state[id] = EVENT_ARMED;
        }
        facility = FACILITY_MAP;
        mainCursor = 0;
        ResetEntryList(*this);
        // The formation is copied before the scene switch.
        for (int s = 0; s < FORMATION_SLOTS; ++s) savedFormation[s] = party->formation[s];
        dungeon->SetPosition(1, kFloorOneX, kFloorOneY);
        // Order of the hand-over: the town goes inactive, the dungeon goes active, the floor is
        // entered, battle resources load, and then the start cell is observed at the position set
        // above.
        SetActive(0);
        dungeon->SetActive(1);
        dungeon->EnterFloor(1);
        battle->LoadResources();
        dungeon->ObserveCell(dungeon->GetX(), dungeon->GetY());
        return;
    }

    // A restart point.
    dungeon->SetPosition(restart->floor, restart->x, restart->y);
    facility = FACILITY_MAP;
    mainCursor = 0;
    entryCursor = 0;
    for (int s = 0; s < FORMATION_SLOTS; ++s) savedFormation[s] = party->formation[s];
    SetActive(0);
    dungeon->SetActive(1);
    // The floor entered is the one the dungeon holds after SetPosition.
    dungeon->EnterFloor(dungeon->floor);
    battle->LoadResources();
    dungeon->ObserveCell(dungeon->GetX(), dungeon->GetY());
    // Clears the list last, which zeroes the cursor again and makes the next visit rebuild the
    // list.
    ResetEntryList(*this);
}
