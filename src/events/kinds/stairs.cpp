/*
 * Handles stairs in three steps. Step 0 asks the question. Step 1 covers the screen and swaps the
 * floor at one counter value. Step 2 counts the counter down to the hand-back. WriteObservedMap
 * forwards to the dungeon so the floor being left keeps its observed map.
 */
#include "events/kinds/stairs.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/kinds/event_end.h"
#include "events/kinds/prompt.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "party/party.h"

namespace ev {

int WriteObservedMap(CDungeon& dungeon, int floor) {
    // The floor being left keeps its observed map with the party.
    return dungeon.WriteObservedMap(floor);
}

int RunStairs(CEvent& e, const StairsData& d) {
    static const char* const kFirst = "する…Ｚｷｰ";
    static const char* const kSecond = "しない…Ｘｷｰ";
    const char* question = d.up ? "上の階層に移動しますか？" : "下の階層に移動しますか？";
    CSystem* s = Sys(e);
    CDungeon* dun = Dun(e);
    DrawDungeonView(e);
    if (e.step == 0) {
        const int choice = QuestionStep(e, question, kFirst, kSecond);
        if (choice == CHOICE_FIRST) {
            Goto(e, 1);
            // The cover mode is set only when there is a system, on the same frame the step moves
            // to 1.
            if (s) s->transitionMode = TRANSITION_COVER;
        } else if (choice == CHOICE_SECOND) {
            // X hands back without touching the dungeon; with no choice yet, the step stays 0 and
            // the question is asked again next frame.
            return HandBack(e);
        }
    } else if (e.step == 1) {
        DrawQuestion(s, question);
        DrawPlatesFromLeft(s, kFirst, kSecond, 8);
        // The swap happens only on the frame Rise returns 36; the step then leaves 1, so it cannot
        // repeat.
        if (Rise(e, 37) == 36) {
            if (dun) {
                // The map is written before floor changes, so it is kept for the floor being left.
                WriteObservedMap(*dun, dun->floor);
                if (d.up) dun->cellChecked = 0;
                dun->floor = d.toFloor;
                dun->x = d.x;
                dun->y = d.y;
                // The position is set before the new floor is entered, and the arrival cell is
                // observed last.
                dun->UnloadFloor();
                dun->EnterFloor(d.toFloor);
                dun->ObserveCell(d.x, d.y);
            }
            // deepestFloor only ever rises, and only when raiseDeepest is set and a party exists.
            if (d.raiseDeepest)
                if (CParty* p = Par(e))
                    if (p->deepestFloor < d.toFloor) p->deepestFloor = d.toFloor;
            e.step = 2;  // the counter stays at 36
        }
    } else {
        // Counting down from 36 gives the 36-frame reveal; the counter is clamped to 0 before the
        // hand-back.
        if (--e.counter <= 0) {
            e.counter = 0;
            return HandBack(e);
        }
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

}  // namespace ev
