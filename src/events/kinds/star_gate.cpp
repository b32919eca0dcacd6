#include "events/kinds/star_gate.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/notice.h"
#include "events/kinds/push_back.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "party/party.h"

namespace ev {

int CountStars(const CEvent& e) {
    const CParty* p = Par(e);
    if (!p) return 0;
    int stars = 0;
    for (int v : p->achievement) stars += v > 0 ? 1 : 0;
    return stars;
}

const char* StarGateLine(int need) {
    static const char* const kLines[] = {"二つの星を持たぬもの、", "三つの星を持たぬもの、", "四つの星を持たぬもの、",
                                         "五つの星を持たぬもの、"};
    return need >= 2 && need <= 5 ? kLines[need - 2] : nullptr;
}

int RunStarGate(CEvent& e, const StarGateData& d) {
    DrawDungeonView(e);
    if (e.step == 0) {
        Rise(e, 4);
        if (Decided(e)) Goto(e, 10);  // the notice cannot be refused
    } else if (e.step == 20 && CountStars(e) < d.need) {
        // Back to the cell the party came from: the facing may have been turned by a key
        // on the frame the gate started, and at a gate on the map's edge it would lead off
        // the map.
        PushBack(e);
        e.step = 30;
    } else if (FlashMoveStep(e, {.x = d.x, .y = d.y, .rise = 10, .stride = 10})) {
        return Finish(e, {.clearWork = 0});  // stays armed; work[0] given back at 0
    }
    DrawDungeonPanels(e);
    if (e.step == 0) {
        const char* const rows[4] = {StarGateLine(d.need), "この先に進む事能わず……", nullptr, nullptr};
        DrawWorkNotice(e, 0, rows);
    }
    DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

}  // namespace ev
