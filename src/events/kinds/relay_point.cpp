/*
 * Runs a relay point as a blue flash on step 0 and a notice on step 1, then finishes it and arms
 * its marker. The marker only redraws the view and hands back.
 */
#include "events/kinds/relay_point.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/notice.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"

namespace ev {

const char* const kRelayNotice[3] = {
    "中継ポイントを設置しました！",
    "これ以降の冒険では、このポイントから探索を",
    "再開することが可能になります。",
};

int RunRelayPoint(CEvent& e, int ownId) {
    DrawDungeonView(e);
    if (e.step == 0) {
        // The frame on which the flash reaches 24 draws neither it nor the notice.
        if (Rise(e, 24) >= 24) {
            Goto(e, 1);
            DrawDungeonPanels(e);
            return 0;
        }
    } else {
        // The second row stays empty, so the first line reads as a heading over the other two.
        const char* const rows[4] = {kRelayNotice[0], nullptr, kRelayNotice[1], kRelayNotice[2]};
        if (NoticeStep(e, rows)) return Finish(e, {.ownId = ownId, .arm = {ownId + 1}});
    }
    DrawDungeonPanels(e);
    if (e.step == 0) DrawBlueFlash(Sys(e), e.counter);
    return 0;
}

int RunRelayMarker(CEvent& e) {
    DrawDungeonView(e);
    DrawDungeonPanels(e);
    return HandBack(e);
}

}  // namespace ev
