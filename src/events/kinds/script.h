// The script: a dungeon event made of pages, with an optional event battle and
// recruitment notice, and hooks for the steps and pictures of a class's own. Story events,
// hunts, recruitments and floor arrivals are all scripts.
//
// Worked example: a story event of floor 1 with two speakers (its pages: talk_page.h), which
// arms one follow-up when it ends.
//
//   QUARROWEN_EVENT(132);
//   CEvent132::CEvent132(CEventList* owner) : CEvent(owner) {
//       ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
//   }
//   int CEvent132::Update() {
//       static constexpr ev::ScriptData kData = {.end = {.ownId = 132, .arm = {221}}};
//       return ev::RunScript(*this, ev132::kTable, kData);
//   }
//   // and in the floor's registration function: REGISTER_EVENT(r, 132);
//
// More ScriptData:
//
//   hunt (pages 0..60 in tens, the battle page 60; 70 hands over, 80 pauses, 90 goes on):
//     {.end = {.ownId = 130}, .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE}
//   a recruitment after it: add .noticeStep (held page = the page before it), .noticeText,
//     .noticeLimit, .noticeEnds (its Z ends the event) and .end.recruit = the roster index
//   a floor's arrival: .cardTop, .cardBottom (the title card's pictures), .cardNext and
//     .end.deepest
//   a step or a picture of the class's own in an otherwise plain script: the hooks
//     .before (a picture under the talk), .own (a step without a page: ev::ExitSlide is
//     ready-made), .overlay (a flash over the panels), .underFrame (a title card),
//     .onEnd (state changes beyond `end`), .turn (a branch on a page's Z)
#pragma once

#include "events/event_list.h"
#include "events/kinds/battle_chain.h"
#include "events/kinds/event_end.h"
#include "events/kinds/talk_page.h"

namespace ev {

struct ScriptData {
    EndData end;                // applied on the Z press of the ending page or notice
    int battleStep = -1;        // the battle page; the hand-over wait and the victory pause
                                // follow it (its `next`, then + stride)
    int group = 0;              // encounter group 1..68
    const char* tune = nullptr; // the battle tune
    int noticeStep = -1;        // the recruitment notice (held page: the page before it)
    const char* noticeText = nullptr;
    int noticeLimit = 120;
    int noticeEnds = 0;         // 1: the notice's Z press ends the event
    void (*onEnd)(CEvent&) = nullptr;  // further changes at the end (after `end`)
    // Drawn between the floor's ground picture and its frame overlay (a title card).
    void (*underFrame)(CEvent&) = nullptr;
    // Drawn after the view, before the step (a picture under the talk).
    void (*before)(CEvent&) = nullptr;
    // A step of the class's own (no page, or a PAGE_OWN page); returns 1 to end the event
    // with `end`, else 0.
    int (*own)(CEvent&, const PageTable&) = nullptr;
    // Drawn after the panels and the floor header (flashes).
    void (*overlay)(CEvent&) = nullptr;
    // A floor-entry event: step 0 is the title card of image[cardTop] (upper half) and
    // image[cardBottom] (lower half), 180 frames without a key, then step cardNext.
    int cardTop = 0;
    int cardBottom = 0;
    int cardNext = 1;
    // Whether the frame ends by advancing a running screen transition: -1 when the script
    // has a battle, 0 never, 1 always.
    int transition = -1;
    // A set test on the first frame (no page is drawn, the counter stays): step 0 goes to
    // setDone when every id of `set` is done, else to setMissing. End the branch that must
    // leave the event armed with a PAGE_LEAVE page.
    const int* set = nullptr;
    int setCount = 0;
    int setDone = 0;
    int setMissing = 0;
    // Called when a page turns (the step has moved on): a branch may move it elsewhere.
    void (*turn)(CEvent&, const TalkPage& page) = nullptr;
    // The recruitment notice's portraits led away to the left (RecruitNoticeStep).
    int noticeSlide = 0;
    int noticeSlideFrom = 0;
    // Several battles in one script (events/kinds/battle_chain.h), beside or instead of
    // battleStep.
    BattleChain chain = {};
    // The victory pause after battleStep's battle, where the hand-over is a sub-step of the
    // battle page (a page's `next`); -1: one stride after the hand-over.
    int battlePause = -1;
};
// A ready `own` step: the exit slide of the PAGE_OWN page of the current step; on its Z
// press the script goes on after it.
int ExitSlide(CEvent& e, const PageTable& t);
int RunScript(CEvent& e, const PageTable& t, const ScriptData& d);

}  // namespace ev
