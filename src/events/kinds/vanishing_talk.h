// The talks after Gorrisk's rare battles (764 on floor 7, 811 on floor 8). Pictures: Vessa,
// Kelwin, Gorrisk. The page of step 120 keeps its counter into the page of step 130, which
// shows the same lines with her portrait gone; from the frame of that key press a white
// flash fades out over the page, counted in CSystem::work[0] (set to 0 as the flash starts
// and when the talk ends).
//
// Worked example: floor 8's talk, which arms 906 of floor 9 (floor 7's arms nothing: 0).
//
//   CEvent811::CEvent811(CEventList* owner) : CEvent(owner) { sets::LoadGorriskPictures(*this); }
//   int CEvent811::Update() { return sets::RunVanishingTalk(*this, ev811::kTable, 811, 906); }
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace sets {

enum { VANISH_STEP = 130 };
void LoadGorriskPictures(CEvent& e);
int RunVanishingTalk(CEvent& e, const ev::PageTable& t, int ownId, int arm);

}  // namespace sets
