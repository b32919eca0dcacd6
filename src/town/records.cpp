// The records house: the achievements, and the save and load lists of the three slots
// (the load list is also the way out of the battle's game over).
#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "party/save_files.h"
#include "platform/kit.h"
#include "town/town.h"
#include "town/town_draw.h"

using town_draw::Text;

namespace {

// One achievement's label position, plus the y of the full-width line drawn under it, 15 px below
// the text in every entry.
struct AchievementLine {
    const char* text;
    int x, y, lineY;
};
// Indexed like party->achievement; only entries whose flag is 1 are drawn.
const AchievementLine kAchievements[ACHIEVEMENT_COUNT] = {
    {"★ゲームクリア", 400, 180, 195},
    {"★仲間32人加入", 400, 200, 215},
    {"★アイテム100種所持", 400, 220, 235},
    {"★Ver.2ボス全撃破", 400, 240, 255},
    {"★血塗られた刻印浄化済", 400, 260, 275},
    {"★強化ラスボス撃破", 400, 280, 295},
};

// Up and down over a list of n entries, wrapping. 1 when a key moved the cursor.
int WrapKeys(const CKeyInput& keys, int& cursor, int n) {
    // A cursor at or below 0 wraps to n - 1, so a negative cursor is also pulled into range. With
    // n = 3, up from 0 gives 2 and down from 2 gives 0.
    if (keys.IsPressed(KEY_UP)) {
        cursor = cursor <= 0 ? n - 1 : cursor - 1;
        return 1;
    }
    if (keys.IsPressed(KEY_DOWN)) {
        cursor = cursor >= n - 1 ? 0 : cursor + 1;
        return 1;
    }
    return 0;
}

// Darkens the whole screen with the black picture at the given opacity, then restores the plain
// blend mode.
void Veil(int blackScreen, int opacity) {
    SetBlendMode(BLEND_ALPHA, opacity);
    DrawImage(0, 0, blackScreen, 0);
    SetBlendMode(BLEND_NONE, 0);
}

}  // namespace

int CTown::SaveGame(int slot) {
    // The slot is saved whole or not at all: its files go into a new folder that replaces
    // the slot only once everything is written.
    const char* folder = SlotFolder(slot);
    const std::vector<SlotFileSpec>& files = SlotFileSet();
    // The new-game slot and a slot without a folder are refused before anything is written. A
    // nonzero BeginSlotSave result means the save never started, so there is nothing to undo.
    if (slot == SAVE_SLOT_NEW_GAME || !folder || BeginSlotSave(folder, files.data(), static_cast<int>(files.size())) != 0)
        return 0;
    // Party first, then event state, then the observed map of each floor from 1 to FLOOR_COUNT;
    // the loop condition stops at the first failure.
    int ok = party->Save(slot) == 1 && eventList->SaveState(slot) == 1;
    for (int floor = 1; ok && floor <= FLOOR_COUNT; ++floor) ok = dungeon->SaveObservedMap(floor, slot) == 1;
    if (!ok) {
        // Any failure discards the partly written folder. The function returns 1 only when the
        // commit also reports 0.
        AbandonSlotSave();
        return 0;
    }
    return CommitSlotSave() == 0 ? 1 : 0;
}

void CTown::UpdateRecordsHouse() {
    if (recordsStage == RECORDS_MENU) {
        // Entry 0 opens the save list, entry 1 the load list, and entry 2 starts the same cover
        // transition as cancel.
        if (WrapKeys(*keyInput, recordsCursor, 3)) {
            PlayOnce(system->selectSound);
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            PlayOnce(system->decisionSound);
            if (recordsCursor == 0)
                recordsStage = RECORDS_SAVE_LIST;
            else if (recordsCursor == 1)
                recordsStage = RECORDS_LOAD_LIST;
            else
                system->transitionMode = TRANSITION_COVER;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            system->transitionMode = TRANSITION_COVER;
            PlayOnce(system->cancelSound);
        }
    } else if (recordsStage >= RECORDS_SAVE_LIST && recordsStage <= RECORDS_SAVING) {
        UpdateSaveMenu();
    } else if (recordsStage >= RECORDS_LOAD_LIST && recordsStage <= RECORDS_LOADING) {
        UpdateLoadMenu();
    } else {
        // Any stage outside both ranges falls back to the house menu.
        recordsStage = RECORDS_MENU;
    }
}

void CTown::UpdateSaveMenu() {
    // The slot summaries are read lazily. Clearing slots.read anywhere forces a fresh read on the
    // next frame, which is how the list picks up a new save.
    if (slots.read == 0) slots.Read();
    if (slotCursor < 0 || slotCursor > 2) slotCursor = 0;

    if (recordsStage == RECORDS_SAVE_LIST) {
        // The empty branch makes a cursor move consume the frame, so the same press cannot also
        // decide.
        if (WrapKeys(*keyInput, slotCursor, 3)) {
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            recordsStage = RECORDS_SAVE_CONFIRM;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            slots.read = 0;
            slotCursor = 0;
            recordsStage = RECORDS_MENU;
        }
    } else if (recordsStage == RECORDS_SAVE_CONFIRM) {
        if (WrapKeys(*keyInput, confirmCursor, 2)) {
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            // confirmCursor 1 is the accepting row in DrawPrompt; 0 returns to the list.
            recordsStage = confirmCursor == 1 ? RECORDS_SAVING : RECORDS_SAVE_LIST;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            confirmCursor = 0;
            recordsStage = RECORDS_SAVE_LIST;
        }
    }

    if (recordsStage != RECORDS_SAVING) return;
    // saveDone limits each pass through the saving stage to one attempt; after a success, the
    // notice waits for decide or cancel.
    if (saveDone == 0) {
        // Save slots are numbered from 1, the cursor from 0.
        if (SaveGame(slotCursor + 1) == 1) {
            saveDone = 1;
        } else {
            // Not everything could be written: no success notice, back to the list,
            // which shows what the slot now holds.
            PlayOnce(system->errorSound);
            slots.read = 0;
            confirmCursor = 0;
            recordsStage = RECORDS_SAVE_LIST;
        }
    } else if (keyInput->IsPressed(KEY_DECIDE) || keyInput->IsPressed(KEY_CANCEL)) {
        saveDone = 0;
        slots.read = 0;
        recordsStage = RECORDS_SAVE_LIST;
        confirmCursor = 0;
    }
}

void CTown::UpdateLoadMenu() {
    if (slots.read == 0) slots.Read();
    if (slotCursor < 0 || slotCursor > 2) slotCursor = 0;

    if (recordsStage == RECORDS_LOAD_LIST) {
        if (WrapKeys(*keyInput, slotCursor, 3)) {
        } else if (keyInput->IsPressed(KEY_DECIDE) && slots.leader[slotCursor] != EMPTY_SLOT_LEADER) {
            recordsStage = RECORDS_LOAD_CONFIRM;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            slots.read = 0;
            slotCursor = 0;
            recordsStage = RECORDS_MENU;
        }
    } else if (recordsStage == RECORDS_LOAD_CONFIRM) {
        if (WrapKeys(*keyInput, confirmCursor, 2)) {
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            recordsStage = confirmCursor == 1 ? RECORDS_LOADING : RECORDS_LOAD_LIST;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            confirmCursor = 0;
            recordsStage = RECORDS_LOAD_LIST;
        }
    }

    if (recordsStage != RECORDS_LOADING) return;
    // The veil darkens by 6 per frame while the counter runs up to LOAD_FADE_FRAMES; after 20
    // frames the opacity is 120.
    if (loadCounter < LOAD_FADE_FRAMES) {
        ++loadCounter;
    } else if (system->transitionMode == TRANSITION_NONE) {
        // Once: the cover transition that follows closes the list.
        const int slot = slotCursor + 1;
        if (!LoadSavedGame(*party, *eventList, slot)) {
            // Nothing was taken: back to the list, which shows what the slot holds now.
            PlayOnce(system->errorSound);
            loadCounter = 0;
            confirmCursor = 0;
            slots.read = 0;
            recordsStage = RECORDS_LOAD_LIST;
            return;
        }
        confirmCursor = 0;
        slotCursor = 0;
        slots.read = 0;
        recordsCursor = 0;
        // The cursors and summaries are reset before the cover transition, so the next visit
        // starts at the top.
        system->transitionMode = TRANSITION_COVER;
    }
}

void CTown::DrawRecordsHouse() {
    DrawImage(0, 0, recordsBackGround, 1);
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        if (party->achievement[i] != 1) continue;
        const AchievementLine& a = kAchievements[i];
        DrawLineSegment(0, a.lineY, 640, a.lineY, town_draw::kWhite, 1);
        Text(a.x, a.y, a.text);
    }
    DrawImage(-30, 30, keeperImage, 1);
    town_draw::FrontPanels(*party);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(48, 300, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);
    Text(88, 350, "あら、こんにちは。");
    Text(88, 367, "今日は どういったご用件で？");
    // Same entry order as recordsCursor in UpdateRecordsHouse. The plates step 24 px down from y
    // 88, and their text sits 2 px lower.
    static const char* const kEntries[3] = {"冒険の記録", "記録を読み込む", "Veylandに戻る"};
    for (int i = 0; i < 3; ++i) {
        DrawImage(440, 88 + 24 * i, system->llChoices, 1);
        if (i == recordsCursor) town_draw::Highlight(440, 88 + 24 * i, system->llChoices, BLEND_ADD, 255);
    }
    for (int i = 0; i < 3; ++i) Text(454, 90 + 24 * i, kEntries[i]);
    // The save or load list is drawn last, over the house menu.
    if (recordsStage >= RECORDS_SAVE_LIST && recordsStage <= RECORDS_SAVING)
        DrawSaveMenu();
    else if (recordsStage >= RECORDS_LOAD_LIST && recordsStage <= RECORDS_LOADING)
        DrawLoadMenu();
}

// The yes-or-no prompt over a list.
static void DrawPrompt(CTown& t, const char* question, const char* refuse, const char* accept) {
    // The highlight follows confirmCursor: row 0 at y 180 refuses and row 1 at y 204 accepts, the
    // same meaning the update functions give it.
    Veil(t.system->blackScreen, 128);
    Text(10, 158, question);
    DrawImage(40, 180, t.system->llChoices, 1);
    if (t.confirmCursor == 0) town_draw::Highlight(40, 180, t.system->llChoices, BLEND_ADD, 255);
    Text(70, 182, refuse);
    DrawImage(40, 204, t.system->llChoices, 1);
    if (t.confirmCursor == 1) town_draw::Highlight(40, 204, t.system->llChoices, BLEND_ADD, 255);
    Text(70, 206, accept);
}

void CTown::DrawSaveMenu() {
    slots.Draw(*party, system->blackScreen, dataSave1, dataLoad2, slotCursor);
    if (recordsStage == RECORDS_SAVE_CONFIRM)
        DrawPrompt(*this, "データをセーブしますか？", "セーブしない", "セーブする");
    if (recordsStage == RECORDS_SAVING) {
        Veil(system->blackScreen, 128);
        // The veil covers the list as soon as saving starts; the notice appears only once SaveGame
        // has succeeded.
        if (saveDone == 1) {
            DrawImage(110, 200, system->lllChoices, 1);
            Text(140, 202, "セーブが終了しました！");
        }
    }
}

void CTown::DrawLoadMenu() {
    slots.Draw(*party, system->blackScreen, dataLoad1, dataLoad2, slotCursor);
    if (recordsStage == RECORDS_LOAD_CONFIRM)
        DrawPrompt(*this, "データをロードしますか？", "ロードしない", "ロードする");
    // Opacity grows with loadCounter, which UpdateLoadMenu stops at LOAD_FADE_FRAMES.
    if (recordsStage == RECORDS_LOADING) Veil(system->blackScreen, 6 * loadCounter);
}
