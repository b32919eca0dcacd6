/*
 * Each frame draws the dungeon and runs the flash move, handing back when the move ends; otherwise
 * it draws the panels and, below step 100, the flash.
 */
#include "events/kinds/teleport.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"

namespace ev {

int RunTeleport(CEvent& e, const FlashMove& m) {
    DrawDungeonView(e);
    if (FlashMoveStep(e, m)) return HandBack(e);  // stays armed
    DrawDungeonPanels(e);
    if (e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

}  // namespace ev
