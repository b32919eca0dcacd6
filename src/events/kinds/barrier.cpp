/*
 * Runs one frame of a barrier tile. Step 0 either hands back at once or moves to step 10, and from
 * there FlashMoveStep carries the flash and the push-back until it reports done.
 */
#include "events/kinds/barrier.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"

namespace ev {

int RunBarrier(CEvent& e, const BarrierData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        // Returns before the panels or any flash are drawn.
        if (StateOf(e, d.channel) == d.passAt) return HandBack(e);  // passes: stays armed
        e.step = 10;
    } else if (FlashMoveStep(e, {.rise = 10, .stride = 10, .pushBack = 1})) {
        return HandBack(e);  // pushed back: stays armed
    }
    DrawDungeonPanels(e);
    if (e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

}  // namespace ev
