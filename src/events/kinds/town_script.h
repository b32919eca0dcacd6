// Town events: step 0 starts CTown::bgm and waits 60 frames, then the pages; the ending
// page's Z press stops the tune and starts the cover, on whose covering frame the event
// ends (own id done, town active).
//
// Worked example: the library's first visit, which gives 100 skill points on its covering
// frame and shows the gift in a step of its own.
//
//   static constexpr ev::TownData kData = {
//       .ownId = 2, .facility = FACILITY_LIBRARY, .skillPts = 100, .special = &ev2::Gift};
//   return ev::RunTownScript(*this, ev2::kTable, kData);
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace ev {

struct TownData {
    int ownId = -1;
    int facility = 0;         // whose backdrop: FACILITY_MAP, _SHRINE, _LIBRARY, _MANSION, _RECORDS
    int skillPts = 0;         // added on the covering frame (the library's gift)
    // A step of the class's own, drawn where the page would be; returns nothing.
    void (*special)(CEvent&, const PageTable&) = nullptr;
    // Drawn after the panels (flashes).
    void (*overlay)(CEvent&) = nullptr;
};
int RunTownScript(CEvent& e, const PageTable& t, const TownData& d);

}  // namespace ev
