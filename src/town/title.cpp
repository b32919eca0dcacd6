// The title: the maker's logo, the title picture under a white flash, the sliding menu,
// the new-game fade and the load list with the slot summaries.
#include "town/title.h"

#include <iterator>

#include "app/key_input.h"
#include "app/system.h"
#include "events/event_list.h"
#include "events/town/prologue.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

namespace {

// The intro clock stops at this frame, and the title menu takes input only once introFrame equals
// it.
constexpr int kIntroEnd = 240;
// Both fades draw black at alpha 6 per frame, so the alpha passes 255 after frame 42 and the game
// starts at frame 60.
constexpr int kFadeFrames = 60;
const unsigned kWhite = 0xFFFFFF;

}  // namespace

CTitle::CTitle() {
    titleBack = LoadImageFile("img/Title_TitleBack.png", 0);
    logo = LoadImageFile("img/Title_CicleLogo.png", 0);
    dataLoad1 = LoadImageFile("img/System_DataLoad1.png", 0);
    dataLoad2 = LoadImageFile("img/System_DataLoad2.png", 0);
    bgm = LoadSound(assets::BGM_TITLE, 3, -1);
}

// Leaves the title for the game: the chosen data comes in, the title tune goes. 0 when a
// slot could not be read: the title stays.
static int StartGame(CTitle& t, int slot) {
    // A new game skips LoadSavedGame and the two calls' results are not checked, so this path
    // always returns 1.
    if (slot == SAVE_SLOT_NEW_GAME) {
        t.party->Load(slot);
        t.eventList->LoadState(slot);
    } else if (!LoadSavedGame(*t.party, *t.eventList, slot)) {
        return 0;
    }
    // The title tune is stopped and released only once the game is entered. Setting bgm to 0 means
    // nothing here plays the released handle.
    StopSound(t.bgm);
    ReleaseSound(t.bgm);
    t.bgm = 0;
    t.system->gameMode = GAME_MODE_PLAY;
    return 1;
}

int CTitle::Update() {
    // 1. The intro clock.
    if (introFrame < kIntroEnd) {
        ++introFrame;
        // introFrame only grows until 240, so this block runs once per title.
        if (introFrame == 1) {
            StartSound(bgm, PLAY_LOOP, 1);
            // A new game's prologue is decoded while the intro plays (whatever is chosen).
            ExpectImageFiles(kProloguePictures, static_cast<int>(std::size(kProloguePictures)));
        }
    }

    // 2. Input and state.
    if (stage == TITLE_MENU) {
        if (introFrame == kIntroEnd) {
            if (keyInput->IsPressed(KEY_UP)) {
                // The three entries wrap, so up from NEW GAME goes to QUIT and down from QUIT goes
                // to NEW GAME.
                menuCursor = menuCursor == 0 ? 2 : menuCursor - 1;
            } else if (keyInput->IsPressed(KEY_DOWN)) {
                menuCursor = menuCursor == 2 ? 0 : menuCursor + 1;
            } else if (keyInput->IsPressed(KEY_DECIDE)) {
                if (menuCursor == 0) {
                    stage = TITLE_NEW_GAME;
                    newGameFade = 0;
                } else if (menuCursor == 1) {
                    stage = TITLE_LOAD_LIST;
                } else {
                    // QUIT returns before the drawing step, so nothing is drawn on that frame.
                    return 1;
                }
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                // Cancel only moves the cursor to QUIT. A decision is still needed to quit.
                menuCursor = 2;
            }
        }
    } else if (stage == TITLE_NEW_GAME) {
        ++newGameFade;
        // The game starts on the frame the fade reaches 60.
        if (newGameFade == kFadeFrames) StartGame(*this, SAVE_SLOT_NEW_GAME);
    } else if (stage == TITLE_LOAD_LIST) {
        UpdateLoadMenu();
    }

    // 3. Drawing.
    const int f = introFrame;
    if (f < 120) {
        // The logo's alpha rises by 10 per frame up to frame 70 and then drops by 10 per frame.
        // For example, frame 20 gives 200 and frame 80 gives 155.
        const int opacity = f <= 70 ? 10 * f : 255 - 10 * (f - 70);
        SetBlendMode(BLEND_ALPHA, opacity);
        DrawImage(400, 410, logo, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        DrawImage(0, 0, titleBack, 1);
        // From frame 200 the entries slide right, since x is the frame number plus an offset, and
        // fade in at alpha 2f-400: 0 at frame 200 and 80 at frame 240. The entry under the cursor
        // is drawn a second time without blending, so it stands out. For example, NEW GAME ends at
        // x 430.
        if (f >= 200) {
            static const char* const kEntries[3] = {"ＮＥＷ　ＧＡＭＥ", "ＬＯＡＤ　ＧＡＭＥ", "ＱＵＩＴ"};
            static const int kOffset[3] = {190, 170, 150};
            static const int kY[3] = {318, 336, 360};
            for (int i = 0; i < 3; ++i) {
                SetBlendMode(BLEND_ALPHA, 2 * f - 400);
                DrawFormattedText(f + kOffset[i], kY[i], kWhite, "%s", kEntries[i]);
                SetBlendMode(BLEND_NONE, 0);
                if (i == menuCursor) DrawFormattedText(f + kOffset[i], kY[i], kWhite, "%s", kEntries[i]);
            }
        }
        static const int kLineY[3] = {334, 352, 376};
        static const int kLineStart[3] = {180, 190, 200};
        // Each line grows leftward from x 640 by 16 pixels per frame, starting at frames 180, 190
        // and 200 in turn.
        for (int i = 0; i < 3; ++i)
            if (f >= kLineStart[i])
                DrawLineSegment(640, kLineY[i], 640 - 16 * (f - kLineStart[i]), kLineY[i], 0x000000, 1);
        if (f < kIntroEnd) {
            // The white flash falls by 3 per frame from 255 at frame 120 and reaches 0 at frame
            // 205.
            SetBlendMode(BLEND_ALPHA, 255 - 3 * (f - 120));
            DrawImage(0, 0, system->whiteScreen, 0);
            SetBlendMode(BLEND_NONE, 0);
        }
    }
    // These overlays are drawn over whatever the intro step drew on the same frame.
    if (stage == TITLE_NEW_GAME) {
        SetBlendMode(BLEND_ALPHA, 6 * newGameFade);
        DrawImage(0, 0, system->blackScreen, 0);
        SetBlendMode(BLEND_NONE, 0);
    } else if (stage == TITLE_LOAD_LIST) {
        DrawLoadMenu();
    }
    return 0;
}

void CTitle::UpdateLoadMenu() {
    // The summaries are read lazily on the first list frame. Setting read back to 0 forces another
    // read.
    if (slots.read == 0) slots.Read();
    if (loadChosen == 0) {
        if (keyInput->IsPressed(KEY_UP)) {
            loadCursor = loadCursor == 0 ? 2 : loadCursor - 1;
        } else if (keyInput->IsPressed(KEY_DOWN)) {
            loadCursor = loadCursor == 2 ? 0 : loadCursor + 1;
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            // An empty slot only plays the error sound, and no fade starts.
            if (slots.leader[loadCursor] == EMPTY_SLOT_LEADER)
                StartSound(system->errorSound, PLAY_ONCE, 1);
            else
                loadChosen = 1;
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            // Cancel keeps read at 1, so reopening the list shows the summaries already read.
            loadCursor = 0;
            stage = TITLE_MENU;
        }
        return;
    }
    ++loadFade;
    // The slot loads when the fade reaches 60 frames. On failure the fade is cleared and the list
    // accepts input again.
    if (loadFade == kFadeFrames && !StartGame(*this, loadCursor + 1)) {
        // Nothing was taken: back to the list, which shows what the slot holds now.
        StartSound(system->errorSound, PLAY_ONCE, 1);
        loadChosen = 0;
        loadFade = 0;
        // The next UpdateLoadMenu reads the summaries again, so the list shows the slot's current
        // state.
        slots.read = 0;
    }
}

void CTitle::DrawLoadMenu() {
    // dataLoad1 is the panel and dataLoad2 is the plate drawn for each slot.
    slots.Draw(*party, system->blackScreen, dataLoad1, dataLoad2, loadCursor);
    if (loadChosen == 1) {
        SetBlendMode(BLEND_ALPHA, 6 * loadFade);
        DrawImage(0, 0, system->blackScreen, 0);
        SetBlendMode(BLEND_NONE, 0);
    }
}
