#include "events/kinds/sealed_circle.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"

namespace ev {

int RunSealedCircle(CEvent& e, const CircleData& d) {
    DrawDungeonView(e);
    const FlashMove move = {.x = d.x, .y = d.y, .rise = 10, .stride = 10, .observe = d.observe};
    if (e.step == 0) {
        int n = 0;
        while (n < 8 && d.need[n] != 0) ++n;
        Goto(e, AllDone(e, d.need, n) ? 10 : 100);
    } else if (e.step < 100) {
        if (FlashMoveStep(e, move)) return HandBack(e);
    } else if (d.closed) {
        if (ShowPage(e, *d.closed) == PAGE_ENDING) return HandBack(e);
    } else {
        return HandBack(e);
    }
    DrawDungeonPanels(e);
    if (e.step > 0 && e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

}  // namespace ev
