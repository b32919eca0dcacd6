// The black cat sightings (floors 9 to 11): each ends done once its watched character has
// fought enough battles; whichever of the four ends last arms the chase of floor 14.
//
// A sighting of floors 10 and 11 (RunBlackCat). Step 0 reads the watched character's battle count (whether or not she has
// joined): above 200 the long scene from page 300, else the short scene from page 10, which
// ends on a PAGE_LEAVE page and changes nothing. With `flash`, page 310 (marked PAGE_KEEP)
// starts the 40-frame white fade counted in CSystem::work[1]: page 310 stays on screen and
// takes no key until the fade is over, then page 330 follows. The long scene's ending page
// marks the sighting done, arms kBlackCatFollowUp once all four are done and leaves work[1]
// at 0. The fade is drawn over everything on every frame.
//
// Worked example: floor 10's sighting, watching Pirra, with the fade.
//
//   return sets::RunBlackCat(*this, ev1021::kTable, {.ownId = 1021, .watched = ev1021::CHARA_PIRRA, .flash = 1});
//
// A sighting written as a script of its own calls sets::CompleteBlackCatSet at its end,
// after marking itself done (918).
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace sets {

constexpr int kBlackCatSet[] = {918, 1021, 1123, 1124};
constexpr int kBlackCatFollowUp = 1406;
// At a sighting's end (its own id already done): arms the follow-up when the set is done.
void CompleteBlackCatSet(CEvent& e);

// The sightings of floors 10 and 11 show their long scene once the watched character has
// fought more than this many battles.
enum { BLACK_CAT_BATTLES = 200 };

struct BlackCatData {
    int ownId = -1;
    int watched = 0;   // roster index whose battles are counted
    int flash = 0;
};
int RunBlackCat(CEvent& e, const ev::PageTable& t, const BlackCatData& d);

}  // namespace sets
