// The memo: a short talk in which a note found on the floor is read out. While the step is
// MEMO_STEP (20, the page that continues the reader's page 10) the memo's text stands in
// the notice window over the whole screen, fading in over 8 frames counted in
// CSystem::work[MEMO_SLOT] (the page's own counter belongs to the page); the window is not
// drawn on the frame whose Z leaves the step. The last page of the table ends the memo: no
// state is written (it can be read again at the next arrival) and work[MEMO_SLOT] is given
// back at 0.
//
// Worked example: memo 1320, with one page of its own after the common four.
//
//   enum { VESSA = 1, KELWIN = 2 };
//   const TalkPage kPages[] = {
//       {0, VESSA, 0, L, {"あら、メモが落ちてるわ。"}},
//       {10, VESSA, KELWIN, R, {"どれどれ、俺が読んでやるよ。", "えーと…"}},
//       {20, VESSA, KELWIN, R, {"どれどれ、俺が読んでやるよ。", "えーと…"}},  // under the memo
//       {30, VESSA, KELWIN, L, {"…って書いてあるのね。"}},
//       {40, VESSA, KELWIN, R, {"うへぇ、面倒くさい装置だな。", "七つも水晶を回って、",
//                               "いちいち切り替えろってのかよ。"}},             // its Z ends the memo
//   };
//   const ev::PageTable kTable = ev::Table("CEvent1320", kPages, 10);
//   const char* const kText[4] = {"中央の転移装置の行き先は、", "周囲に置かれた七つの黒水晶のうち、",
//                                 "どれが起動しているかによって決まる。"};
//
//   class CEvent1320 : public CEvent {
//   public:
//       explicit CEvent1320(CEventList* owner) : CEvent(owner) {
//           ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
//       }
//       int Update() override { return ev::RunMemo(*this, kTable, kText); }
//   };
#pragma once

#include "events/event_list.h"
#include "events/kinds/script.h"
#include "events/kinds/talk_page.h"

namespace ev {

enum { MEMO_STEP = 20, MEMO_SLOT = 0 };

// The memo window (the notice window at (80, 140), four rows from y 150) at the fade's
// next frame.
void DrawMemoWindow(CEvent& e, const char* const text[4]);
int RunMemo(CEvent& e, const PageTable& t, const char* const text[4]);

}  // namespace ev
