/*
 * Drives a page-based dungeon event one frame per call. RunScript draws the view layers and
 * optional hooks, then picks one branch for the current e.step: title card, set test, battle
 * hand-over, victory pause, chain battle, recruitment notice or an ordinary page. It finally draws
 * the panels, the overlay and, where asked, the transition. The battle steps are derived from the
 * table rather than stored. ExitSlide is a ready-made own hook.
 */
#include "events/kinds/script.h"

#include "events/kinds/event_battle.h"
#include "events/kinds/recruit.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/title_card.h"
#include "events/kinds/view.h"

namespace ev {

// Does nothing when no page has the current step; when the slide completes, it jumps to the step
// after that page. It always returns 0, so it never ends the event itself.
int ExitSlide(CEvent& e, const PageTable& t) {
    const TalkPage* page = FindPage(t, e.step);
    if (!page) return 0;
    if (ExitSlideStep(e, *page, t.lineGap)) Goto(e, StepAfter(t, *page));
    return 0;
}

int RunScript(CEvent& e, const PageTable& t, const ScriptData& d) {
    DrawDungeonGround(e);
    if (d.cardTop > 0 && e.step == 0) DrawTitleCard(e, d.cardTop, d.cardBottom);
    if (d.underFrame) d.underFrame(e);
    DrawDungeonFrame(e);
    if (d.before) d.before(e);
    // Both stay -1 without a battle page, so the hand-over and pause branches are only reached
    // with one.
    int waitStep = -1, pauseStep = -1;
    if (d.battleStep >= 0) {
        const TalkPage* battlePage = FindPage(t, d.battleStep);
        // For the hunt with battle page 60 and stride 10, this gives a wait step of 70 and a pause
        // step of 80.
        waitStep = battlePage ? StepAfter(t, *battlePage) : d.battleStep + t.stride;
        pauseStep = d.battlePause >= 0 ? d.battlePause : waitStep + t.stride;
    }
    // back alone skips ApplyEnd and onEnd; it serves PAGE_LEAVE pages, while end applies both
    // before handing back.
    auto back = [&]() { return d.end.toTown ? HandBackTown(e) : HandBack(e); };
    auto end = [&]() {
        ApplyEnd(e, d.end);
        if (d.onEnd) d.onEnd(e);
        return back();
    };
    // The title card and the set test only claim step 0, and the card is tested first, so a script
    // with both shows the card.
    if (d.cardTop > 0 && e.step == 0) {
        TitleCardStep(e, d.cardNext);
    } else if (d.set && e.step == 0) {
        // The step is written directly, so no page is drawn and the counter stays as it was on
        // this frame.
        e.step = AllDone(e, d.set, d.setCount) ? d.setDone : d.setMissing;
    } else if (e.step == waitStep) {
        BattleHandOverStep(e, pauseStep);
    } else if (e.step == pauseStep) {
        VictoryPauseStep(e, pauseStep + t.stride);
    } else if (BattleChainStep(e, d.chain, t.stride)) {
        // a hand-over or a victory pause of the chain
    } else if (e.step == d.noticeStep) {
        // The held page is the one a stride before the notice; if none exists, an empty static
        // page is passed so that a reference can always be given.
        const TalkPage* held = FindPage(t, d.noticeStep - t.stride);
        static const TalkPage kNobody{};
        if (RecruitNoticeStep(e, held ? *held : kNobody, d.noticeText, d.noticeLimit, t.lineGap, d.noticeSlide,
                              d.noticeSlideFrom)) {
            if (d.noticeEnds) return end();
            Goto(e, d.noticeStep + t.stride);
        }
    } else {
        const TalkPage* turned = nullptr;
        const ChainBattle* linked = ChainBattlePage(d.chain, e.step);
        // The battle page leaves the counter where it stands: the hand-over counts on from it.
        const int r = ShowPage(e, t, &turned, e.step == d.battleStep || linked);
        if (r == PAGE_ENDING) return (turned->flags & PAGE_LEAVE) ? back() : end();
        if (r == PAGE_TURNED && turned->step == d.battleStep) {
            // e.step has already moved on past the battle page when it is passed here.
            StartEventBattle(e, d.tune, d.group, e.step);
        } else if (r == PAGE_TURNED && linked) {
            StartEventBattle(e, linked->tune, linked->group, linked->step + t.stride);
        } else if (r == PAGE_TURNED && d.turn) {
            d.turn(e, *turned);
        }
        // own runs only on frames where no page matched the step, and its 1 ends the event with
        // the end data.
        if (r == PAGE_NONE && d.own && d.own(e, t) == 1) return end();
    }
    DrawDungeonPanels(e);
    if (d.overlay) d.overlay(e);
    // With the default -1, the transition advances only when the script has a battle step or a
    // chain.
    if (d.transition > 0 || (d.transition < 0 && (d.battleStep >= 0 || d.chain.count > 0))) RunTransition(e);
    return 0;
}

}  // namespace ev
