// The fade to black over a held page (floor 14's long scene, Ormelda's scene on floor 16):
// the talk page of `held` stays on screen, settled, while the black rises over the whole
// screen (step `rise`: CSystem::work[slot] one higher a frame, up to 60); the bare view
// follows while it falls back to 0 (step `fall`); then step `after` with the counter at 0,
// whose page slides in. No key is read in the fade's 120 frames. The black is drawn at
// 6 x work[slot] (full from 43 on) over everything, panels included, on every frame of the
// event; at 0 it shows nothing. The page before the fade keeps its counter (PAGE_KEEP), the
// count in work[slot] starts from 0 and is back at 0 when the fade is over.
//
// Worked example: a scene whose page 10 darkens into a meeting seen from afar at page 40.
//
//   constexpr ev::BlackFade kFade = {.held = 10, .rise = 20, .fall = 30, .after = 40};
//   const TalkPage kPages[] = {
//       {0, VESSA, 0, L, {"…あれ、誰かいるわね。"}},
//       {10, VESSA, KELWIN, R, {"しっ、静かに。"}, ev::PAGE_KEEP},  // held through 20
//       {40, ORMELDA, 0, L, {"…ここにもいませんのね。"}, ev::PAGE_END},
//   };
//   ...
//   static constexpr ev::ScriptData kData = {.end = {.ownId = 999, .clearWork = kFade.slot},
//                                            .own = &ev::BlackFadeOwn<kFade>,
//                                            .overlay = &ev::BlackFadeOverlay<kFade>,
//                                            .transition = 0};
//   return ev::RunScript(*this, kTable, kData);
#pragma once

#include "events/event_list.h"
#include "events/kinds/script.h"
#include "events/kinds/talk_page.h"

namespace ev {

enum { BLACK_FADE_TOP = 60, BLACK_FADE_FACTOR = 6 };

struct BlackFade {
    int held = 10;   // the page that stays on screen while the black rises
    int rise = 20;   // the black rising over the held page
    int fall = 30;   // the black falling over the bare view
    int after = 40;  // the step once it is gone
    int slot = 0;    // the CSystem::work entry that counts it
};

// One frame of the fade on its two steps; nothing on any other step. Always 0 (the fade
// never ends the event).
int BlackFadeStep(CEvent& e, const PageTable& t, const BlackFade& f);
// The black over the whole screen at 6 x work[slot].
void DrawBlackFade(CEvent& e, int slot);

// The two as ScriptData hooks.
template <const BlackFade& kFade>
int BlackFadeOwn(CEvent& e, const PageTable& t) {
    return BlackFadeStep(e, t, kFade);
}
template <const BlackFade& kFade>
void BlackFadeOverlay(CEvent& e) {
    DrawBlackFade(e, kFade.slot);
}

}  // namespace ev
