/*
 * Runs the blood seal scene one frame at a time. Page 0 shows while the seal slides in, then step
 * 3 asks to solve or leave. Solving leads to the breaking flash, the battle and the pages after
 * it. Only the ending on step 21 finishes the event.
 */
#include "events/kinds/blood_seal.h"

#include "app/system.h"
#include "events/kinds/event_battle.h"
#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/prompt.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "platform/kit.h"

namespace ev {

int RunBloodSeal(CEvent& e, const PageTable& t, const BloodSealData& d) {
    enum { SEAL = 4 };
    CSystem* s = Sys(e);
    const int white = s ? s->whiteScreen : 0;
    const int seal = Img(e, SEAL);
    DrawDungeonView(e);
    const int step = e.step;
    // On these steps the seal stands still at (260, 75); step 1 draws it sliding instead.
    if (step == 2 || step == 3 || step == 10 || step == 11 || step == 30) DrawImage(260, 75, seal, 0);
    switch (step) {
        case 1: {  // the seal slides in under page 0
            const int c = Rise(e, 10);
            const TalkPage* held = FindPage(t, 0);
            if (held) DrawHeldPortraits(e, held->left, held->right, held->speaker);
            // The seal slides from x 660 to 260: at c = 10 it reaches 660 - 400 = 260, where the
            // still image takes over.
            DrawImage(660 - 40 * c, 75, seal, 0);
            if (held) {
                DrawBalloon(e, held->speaker);
                DrawLines(held->speaker, held->line, held->LineCount(), t.lineGap);
            }
            // A press counts only once the slide is done.
            if (c >= 10 && Decided(e)) Goto(e, 2, TALK_SLIDE);
            break;
        }
        case 3: {  // the question, with the plates sliding in from the right
            const TalkPage* page = FindPage(t, 3);
            const int c = Rise(e, TALK_SLIDE);
            if (page) {
                e.DrawTalk(page->left, page->right, page->speaker, s);
                DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
            }
            DrawPlatesFromRight(s, "解く！…Ｚｷｰ", "やめる…Ｘｷｰ", 520, c);
            const int choice = ReadChoice(e);
            // Z goes to step 10 and X to step 30; with no choice the question stays on screen.
            if (choice == CHOICE_FIRST) Goto(e, 10);
            else if (choice == CHOICE_SECOND) Goto(e, 30);
            break;
        }
        case 11:  // the seal breaks in a white flash
            Rise(e, 60);
            // The additive white grows by 5 for each frame of the counter.
            DrawOverlay(white, BLEND_ADD, 5 * e.counter);
            if (const TalkPage* held = FindPage(t, 10)) DrawHeldPage(e, *held, t.lineGap);
            if (Decided(e)) Goto(e, 12);
            break;
        case 13:
            BattleHandOverStep(e, 14);
            break;
        case 14:
            VictoryPauseStep(e, 15);
            break;
        default: {
            // Step 12's page sits under full white, carrying on from the flash of step 11.
            if (step == 12) DrawOverlay(white, BLEND_ADD, 255);
            const TalkPage* turned = nullptr;
            const int r = ShowPage(e, t, &turned, step == 12);
            // Turning past page 12 starts the battle, with step 13 as the hand-over wait and step
            // 14 as the victory pause that leads to 15.
            if (r == PAGE_TURNED && turned->step == 12) StartEventBattle(e, d.tune, d.group, 13);
            if (r == PAGE_ENDING) {
                // Only an ending on step 21 writes ownId done and runs the TP check. Any other
                // ending, such as declining at step 30, hands back.
                if (step == 21) return Finish(e, {.ownId = d.ownId, .tpCheck = d.tpCheck});
                return HandBack(e);  // left alone: stays armed
            }
            break;
        }
    }
    DrawDungeonPanels(e);
    RunTransition(e);
    return 0;
}

}  // namespace ev
