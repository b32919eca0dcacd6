// Talk pages: dialogue is data, a table of pages, each page one step of the script.
//
//   TalkPage = {step, left, right, speaker, {line, line, ...}, flags, next}
//     step     the step that shows the page
//     left     entry of CEvent::image shown on the left (0 = nobody)
//     right    entry shown on the right (0 = nobody)
//     speaker  L (the left portrait speaks: balloon on the right, text at x 208)
//              R (the right portrait speaks: mirrored balloon, text at x 128)
//     lines    one to four lines (each at most 22 full-width characters; 44 bytes)
//     flags    PAGE_END: its Z press ends the event (the step stays where it is)
//              PAGE_LEAVE: its Z press ends the event without the end's writes (a refusal,
//                        a closed branch: the event stays armed)
//              PAGE_KEEP: leave the counter as it is on the Z press, whatever follows
//              PAGE_RESET: reset the counter even where the run rule would keep it
//              PAGE_OWN: a step the class draws itself (an exit slide, a page under a
//                        white-out); the table only keeps its lines. ShowPage leaves it
//                        alone and the run rule treats it as "not a page".
//     next     the step after the Z press; 0 = step + the table's stride
//
//   The run rule: on a Z press the counter goes back to 0 (the next page slides its
//   portraits in over four frames) unless the next step is a page of the same table with
//   the same two portraits and the same speaker; then the counter stays at 4 and the next
//   page stands still from its first frame (a continued page). Steps that are not pages
//   (waits, held pages, flashes) always start from counter 0 unless PAGE_KEEP says so.
//
//   ev::Table("CEvent132", kPages, stride, lineGap) wraps an array of pages. The texts of
//   every table made this way are checked by the tests (line width, no empty pages).
//
// Worked example: the pages of a story event of floor 1 with two speakers, counted in tens
// (ev::RunScript in script.h plays them).
//
//   namespace ev132 {
//   enum { VESSA = 1, KELWIN = 2 };              // image entries, as the constructor loads them
//   using ev::L; using ev::R;
//   const TalkPage kPages[] = {
//       {0, VESSA, 0, L, {"あら、何か落ちてるわ。", "ノートかしら？"}},
//       {10, VESSA, KELWIN, R, {"どれどれ…。"}},
//       {20, VESSA, KELWIN, R, {"こいつはゼリスの", "スクラップ帳じゃないか。"}},   // continued from 10
//       {30, VESSA, KELWIN, L, {"じゃ、あんたが持ってて。"}, ev::PAGE_END},
//   };
//   const ev::PageTable kTable = ev::Table("CEvent132", kPages, 10);
//   }  // namespace ev132
//
// A page kept on screen by a step of the class's own: ev::DrawHeldPage(e, page). Every
// text is drawn through "%s"; a game text is never used as a format.
#pragma once

#include <cstddef>
#include <vector>

#include "events/event_list.h"

namespace ev {

// Speaking side of a talk page.
enum { L = 0, R = 1 };

// Page flags.
enum { PAGE_END = 1, PAGE_KEEP = 2, PAGE_RESET = 4, PAGE_OWN = 8, PAGE_LEAVE = 16 };

enum { TALK_LINES = 4, LINE_GAP = 17, TALK_SLIDE = 4 };
// One balloon line: at most 22 full-width characters (44 bytes of code page 932).
enum { LINE_MAX_BYTES = 44 };

struct TalkPage {
    int step = 0;
    int left = 0;
    int right = 0;
    int speaker = L;
    const char* line[TALK_LINES] = {};
    int flags = 0;
    int next = 0;  // 0 = step + stride

    int LineCount() const;
};

struct PageTable {
    const char* owner = "";      // the class, for the text checks
    const TalkPage* page = nullptr;
    int count = 0;
    int stride = 1;              // 1 or 10
    int lineGap = LINE_GAP;      // 17 pixels, 15 in a few classes
};

// Wraps an array of pages and records it for the text checks.
PageTable MakeTable(const char* owner, const TalkPage* pages, int count, int stride, int lineGap);
template <std::size_t N>
PageTable Table(const char* owner, const TalkPage (&pages)[N], int stride = 1, int lineGap = LINE_GAP) {
    return MakeTable(owner, pages, static_cast<int>(N), stride, lineGap);
}
// Every table made with Table() so far (the texts of all events).
const std::vector<PageTable>& AllTables();

// Lines at x 208 (left speaks) or 128 (right speaks) from y 230, `gap` pixels apart.
void DrawLines(int speaker, const char* const* lines, int count, int gap = LINE_GAP);
// The settled layout of a talk page (what DrawTalk shows at counter 4) without its lines.
void DrawHeld(CEvent& e, int left, int right, int speaker);
// Its two halves: the settled portraits (the listener dimmed), then the balloon at alpha 200
// (plain at (168, 200) for the left speaker, mirrored at (88, 200) for the right one).
void DrawHeldPortraits(CEvent& e, int left, int right, int speaker, int dx = 0);
void DrawBalloon(CEvent& e, int speaker);
// The settled layout with the page's lines: a page kept on screen by a step of its own.
void DrawHeldPage(CEvent& e, const TalkPage& page, int gap = LINE_GAP);

const TalkPage* FindPage(const PageTable& t, int step);

// Exit slide: the right-hand speaker runs off to the right. The counter rises to `limit`;
// the left portrait dimmed at (-16, 30), the right one at (340 + speed x counter, 30), the
// mirrored balloon and the page's lines. 1 on a Z press once the counter is `limit` (a
// flight: speed 40, limit 8 or 16).
int ExitSlideStep(CEvent& e, const TalkPage& page, int gap = LINE_GAP, int speed = 30, int limit = 12);

enum { PAGE_NONE = -1, PAGE_WAITING = 0, PAGE_TURNED = 1, PAGE_ENDING = 2 };
// One frame of the page of the current step: the counter rises to 4, the portraits, the
// balloon and the lines are drawn, and a Z press turns the page (run rule above).
// Returns PAGE_NONE when no page has the current step (a step of the class's own),
// PAGE_WAITING, PAGE_TURNED (the step has moved on; *turned = the page) or PAGE_ENDING (Z on
// a PAGE_END or PAGE_LEAVE page; the step stays, the caller ends the event).
// With keepCounter 1 the counter stays as it is whatever the run rule says (battle pages).
int ShowPage(CEvent& e, const PageTable& t, const TalkPage** turned = nullptr, int keepCounter = 0);
// The counter a page leaves for the step after it (the run rule and the page's flags).
int CounterAfter(const PageTable& t, const TalkPage& page, int nextStep, int counter);
// The step after a page.
int StepAfter(const PageTable& t, const TalkPage& page);

}  // namespace ev

using ev::TalkPage;
