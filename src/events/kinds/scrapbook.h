// One of Zelis's scrapbooks found on the later floors: the same four pages, Vessa
// (image[1]) and Kelwin (image[2]); only marked done.
//
// Worked example:
//
//   CEvent417::CEvent417(CEventList* owner) : CEvent(owner) {
//       ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
//   }
//   int CEvent417::Update() { return ev::RunScrapbook(*this, 417); }
#pragma once

#include "events/event_list.h"

namespace ev {

int RunScrapbook(CEvent& e, int ownId);

}  // namespace ev
