/*
 * Full-screen overlays drawn over the view. Each one sets a blend, draws a stock picture from
 * CSystem or a given handle, and resets the blend so later drawing is unaffected. The work-slot
 * variants keep their counter in CSystem::work rather than in the event's own counter.
 */
#include "events/kinds/flash.h"

#include "app/system.h"
#include "events/kinds/steps.h"
#include "platform/kit.h"

namespace ev {

void DrawDarkness(CSystem* s, int alpha) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawImage(0, 0, s ? s->blackScreen : 0, 0);
    SetBlendMode(BLEND_NONE, 255);
}

void DrawOverlay(int handle, int mode, int param, int transparent) {
    SetBlendMode(mode, param);
    DrawImage(0, 0, handle, transparent);
    SetBlendMode(BLEND_NONE, 0);
}

void DrawWhiteFlash(CSystem* s, int counter, int factor, int transparent) {
    // For example, with the default factor 7 and counter 20, the white is added at 140.
    DrawOverlay(s ? s->whiteScreen : 0, BLEND_ADD, factor * counter, transparent);
}

void DrawBlueFlash(CSystem* s, int counter) {
    SetDrawTint(0, 0, 255);
    DrawOverlay(s ? s->grayScreen : 0, BLEND_ADD, 11 * counter);
    SetDrawTint(255, 255, 255);
}

void DrawWorkFlash(CEvent& e, int slot, int factor) {
    // The strength comes from the work slot, not from e.counter, which the held page is using.
    DrawWhiteFlash(Sys(e), WorkCounter(e, slot), factor, 1);
}

void DrawFadingWorkFlash(CEvent& e, int slot, int from, int factor) {
    int& n = WorkCounter(e, slot);
    // The slot counts up one frame on every call, before the strength is worked out.
    ++n;
    // With from 255 and factor 5, the strength is 250 on the first frame and reaches 0 on the
    // 51st, after which nothing is drawn.
    const int strength = from - factor * n;
    if (strength > 0) DrawOverlay(Sys(e) ? Sys(e)->whiteScreen : 0, BLEND_ADD, strength, 1);
}

}  // namespace ev
