/*
 * Runs each fail-safe lock console as a black-wipe sequence and draws the console and door
 * screens. RunLockConsole moves e.step through 0, 10, 20, 30 and 40, then on to 50. Each frame it
 * draws the dungeon view first, then the panels, then the console screen for steps 10 to 40, and
 * the black wipe last. Whether a lock is released is read only from the consoles' own states,
 * through ev::StateOf and ev::AllDone over kLockConsoles.
 */
#include "events/kinds/lock_console.h"

#include "events/kinds/event_end.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "events/kinds/wipe.h"
#include "platform/kit.h"

namespace sets {

namespace {

using ev::kWhite;

// Rows stand 30 pixels apart from y 160. A null row is skipped and leaves its space blank.
void DrawScreenLines(const char* const (&lines)[3]) {
    for (int i = 0; i < 3; ++i)
        if (lines[i]) DrawFormattedText(180, 160 + 30 * i, kWhite, "%s", lines[i]);
}

}  // namespace

void DrawConsoleScreen(CEvent& e, int released) {
    static const char* const kWorking[3] = {"フェイル　セイフ　ロック　ハ", "セイジョウ　サドウチュウ　デス", nullptr};
    static const char* const kReleasing[3] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
    DrawImage(0, 0, e.image[1], 1);
    // The working console shows a zero, not the letter O.
    DrawFormattedText(310, 80, kWhite, "%s", released ? "ON" : "0FF");
    DrawScreenLines(released ? kReleasing : kWorking);
}

int LocksReleased(const CEvent& e) { return ev::AllDone(e, kLockConsoles); }

void DrawDoorScreen(CEvent& e) {
    static const char* const kOpen[3] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
    static const char* const kShut[3] = {"フェイル　セイフ　ロック　ガ", "スベテ　カイジョ　サレルマデ", "アクセス　デキマセン！"};
    DrawImage(0, 0, e.image[1], 1);
    DrawFormattedText(160, 60, kWhite, "%s", "１　　　　２　　　　３　　　　４");
    for (int lock = 0; lock < 4; ++lock) {
        // The lock index 0..3 follows kLockConsoles, so the columns are drawn at x 160, 250, 340
        // and 430.
        const int released = ev::StateOf(e, kLockConsoles[lock]) == EVENT_DONE;
        DrawFormattedText(160 + 90 * lock, 80, kWhite, "%s", released ? "ON" : "OFF");
    }
    DrawScreenLines(LocksReleased(e) ? kOpen : kShut);
}

int RunLockConsole(CEvent& e, int ownId) {
    ev::DrawDungeonView(e);
    switch (e.step) {
        case 0: ev::WipeStep(e, 1, 10); break;
        case 10: ev::WipeStep(e, 0, 20); break;
        case 20: if (ev::Decided(e)) ev::Goto(e, 30); break;
        case 30: if (ev::Decided(e)) ev::Goto(e, 40); break;
        case 40: ev::WipeStep(e, 1, 50); break;
        default:
            if (ev::WipeStep(e, 0, 50)) return ev::Finish(e, {.ownId = ownId});
            break;
    }
    ev::DrawDungeonPanelsAt(e, LOCK_NAME_X);
    // From step 30 the released texts show, so step 40 keeps them on screen while the wipe closes.
    if (e.step >= 10 && e.step <= 40) DrawConsoleScreen(e, e.step >= 30);
    ev::DrawBlackWipe(e.eventList ? e.eventList->system : nullptr, e.counter);
    return 0;
}

}  // namespace sets
