// Flashes and veils over the view: the white flash of the moves, the blue relay flash, the
// darkness veil, a full-screen picture under a blend, and white flashes counted in a
// CSystem::work entry (under a held page, whose counter belongs to the page).
//
// Worked example: a white flash rising with the counter, drawn after the panels.
//
//   ev::DrawDungeonPanels(*this);
//   if (step == 20) ev::DrawWhiteFlash(ev::Sys(*this), counter);        // additive at 7 x counter
//
// Under a held page: count in a work entry (ev::WorkCounter(*this, 1) = 40 as it starts,
// one less a frame) and draw ev::DrawWorkFlash(*this, 1, 6); EndData::clearWork gives the
// entry back at 0 when the event ends.
#pragma once

#include "events/event_list.h"

namespace ev {

// The darkness veil over the map (black at alpha a, under the talk and the panels).
void DrawDarkness(CSystem* s, int alpha);

// A full-screen picture at (0, 0) under a blend, then the blend reset.
void DrawOverlay(int handle, int mode, int param, int transparent = 0);
// Teleport flash: additive white at factor x counter; the white picture drawn opaque, or
// with its own alpha (transparent 1).
void DrawWhiteFlash(CSystem* s, int counter, int factor = 7, int transparent = 0);
// Relay flash: grey tinted blue, additive at 11 x counter; the tint is reset after it.
void DrawBlueFlash(CSystem* s, int counter);

// A white flash counted in a CSystem::work slot (under a held page, whose counter belongs
// to the page): additive at factor x work[slot], the white picture with its alpha.
void DrawWorkFlash(CEvent& e, int slot, int factor = 6);
// The vanishing flash: one frame more counted in CSystem::work[slot], then the white
// picture (with its alpha) added at from - factor x work[slot]; nothing once that is 0 or
// less. Set the slot to 0 when the flash starts and again when the event ends.
void DrawFadingWorkFlash(CEvent& e, int slot, int from = 255, int factor = 5);

}  // namespace ev
