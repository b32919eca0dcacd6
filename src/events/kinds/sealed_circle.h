// A sealed circle: step 0 tests the set `need`; all done: the flash move from step 10
// (10, 20, 30, the overlay on steps 1 to 99); else the pages from step 100 of `closed`
// (the last one PAGE_END). The circle changes no state: it works every time.
//
// Worked example: floor 3's circle, open once its guardian is beaten.
//
//   static constexpr ev::CircleData kData = {.need = {ev310::kGuardian}, .x = 44, .y = 30,
//                                            .closed = &ev310::kClosedTable};
//   return ev::RunSealedCircle(*this, kData);
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace ev {

struct CircleData {
    int need[8] = {};          // 0 ends the list
    int x = 0, y = 0;          // the other circle
    const PageTable* closed = nullptr;
    int observe = 1;           // 0: the arrival cell is not marked seen
};
int RunSealedCircle(CEvent& e, const CircleData& d);

}  // namespace ev
