// A blood seal (a member of the blood seal set): image[1] Vessa, [2] Kelwin, [3] Bramwyn,
// [4] the seal. Page 0, the seal sliding in (step 1), the question with the plates (step
// 3), the white-out (11), the battle from page 12 (13 hands over, 14 pauses), the talk
// after it to the ending page 21 (done, with the TP check where the seal asks for it: not
// on floor 20), or the refusal page 30 (stays armed).
//
// Worked example: floor 6's seal with its own pages (0, 2, 3, 10, 12, 15-21, 30).
//
//   QUARROWEN_EVENT(617);
//   CEvent617::CEvent617(CEventList* owner) : CEvent(owner) {
//       ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE});
//   }
//   int CEvent617::Update() {
//       return ev::RunBloodSeal(*this, ev617::kTable, {.ownId = 617, .group = 27, .tune = assets::BGM_HIDDEN_BOSS_BATTLE,
//                                                      .tpCheck = 1});
//   }
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace ev {

constexpr const char* SEAL_PICTURE = "img/Event_EV117_Graph4.png";

struct BloodSealData {
    int ownId = -1;
    int group = 0;
    const char* tune = nullptr;
    int tpCheck = 0;           // 1: DUNGEON_TP_CHECK at the end (EndData::tpCheck)
};
int RunBloodSeal(CEvent& e, const PageTable& t, const BloodSealData& d);

}  // namespace ev
