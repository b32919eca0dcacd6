// The notice window: a heading and two lines (or four rows) in the message box, fading in.
//
// Worked example: the relay point's notice, taken with Z once it has faded in.
//
//   const char* const rows[4] = {kRelayNotice[0], nullptr, kRelayNotice[1], kRelayNotice[2]};
//   if (ev::NoticeStep(e, rows)) return ev::Finish(e, {.ownId = ownId, .arm = {ownId + 1}});
//
// A notice drawn by a step of its own: ev::DrawNoticeWindow(ev::Sys(*this), c, heading,
// line1, line2) with c = 1..4.
#pragma once

#include "events/event_list.h"

namespace ev {

// Notice window at (80, 140), fading in over c = 1..4; heading at (90, 150), two lines at
// (90, 184) and (90, 201).
void DrawNoticeWindow(CSystem* s, int c, const char* heading, const char* line1, const char* line2);
// The same window with its four rows (y 150, 167, 184, 201) given one by one (null: empty).
void DrawNoticeRows(CSystem* s, int c, const char* const rows[4]);
// The same at a given opacity (0..255; larger values act as 255).
void DrawNoticeRowsAlpha(CSystem* s, int alpha, const char* const rows[4]);
// A notice step over the frame: the counter rises to 4, the window fades in; 1 on a Z
// press at counter 4.
int NoticeStep(CEvent& e, const char* const rows[4]);
// The notice window fading in over 8 frames counted in CSystem::work[slot] (32 x the count;
// full from the eighth): a notice drawn over a page whose counter belongs to the page. The
// event that uses it sets the slot back to 0 when it ends.
void DrawWorkNotice(CEvent& e, int slot, const char* const rows[4]);

}  // namespace ev
