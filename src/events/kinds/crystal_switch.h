// The crystal switch: a talk that ends in a prompt over its held page, whose first answer
// toggles one story switch between 0 (unpowered) and 1 (powered). The switch event itself
// stays armed, so it can be worked again at the next arrival.
//
// Worked example: the first of floor 13's seven crystals, which powers switch 1311.
//
//   enum { VESSA = 1, KELWIN = 2 };
//   const TalkPage kPages[] = {
//       {0, VESSA, 0, L, {"あら、黒い玉が光ってるわ。", "…何かしら、これ。"}},
//       {10, VESSA, KELWIN, R, {"こいつは黒水晶だな。", "魔力炉なんかに使われる代物だぜ。",
//                               "台座に「１」って刻んであるな。", "番号付きってわけか。"}},
//       // the state page, unpowered (0)
//       {20, VESSA, KELWIN, R, {"今は、魔力が通ってないみたいだな。", "俺の魔力を流し込めば、",
//                               "動き出すかもしれないぜ。", "どうする、ヴェッサ？"}},
//       // the state page, powered (1), shown on step 20
//       {21, VESSA, KELWIN, R, {"こいつには、魔力が通ってるな。", "俺なら、流れを止められるぜ。",
//                               "どうする、ヴェッサ？"}, 0, 30},
//       {30, VESSA, KELWIN, L, {"そうねぇ…"}},  // held under the plates (steps 40 and 50)
//       {100, VESSA, KELWIN, L, {"じゃ、お願いするわ。", "手早く済ませてちょうだい。"}},
//       {110, VESSA, KELWIN, R, {"おう、任せとけ。", "…ほいっと。これでよし。"}, ev::PAGE_END},  // toggles
//       {200, VESSA, KELWIN, L, {"やっぱりやめとくわ。", "下手に触らない方がよさそうだし。"}, ev::PAGE_LEAVE},
//   };
//   const ev::PageTable kTable = ev::Table("CEvent1304", kPages, 10);
//
//   class CEvent1304 : public CEvent {
//   public:
//       explicit CEvent1304(CEventList* owner) : CEvent(owner) {
//           ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
//       }
//       int Update() override { return ev::RunCrystalSwitch(*this, kTable, CRYSTAL_FIRST); }
//   };
//
// Step 20 shows the state page of the switch's value: page 20 while it holds 0, page 21
// while it holds 1 (both continue page 10 and go on to 30). A value that is neither (only a
// foreign state file can hold one) shows page 20's portraits and balloon without its lines,
// and the first answer leaves it as it is.
#pragma once

#include "events/event_list.h"
#include "events/kinds/script.h"
#include "events/kinds/talk_page.h"

namespace ev {

enum { CRYSTAL_STATE_OFF = 20, CRYSTAL_STATE_ON = 21 };

// The switch after the first answer: 0 becomes 1, 1 becomes 0, anything else stays.
int ToggledCrystal(int value);
int RunCrystalSwitch(CEvent& e, const PageTable& t, int switchId);

}  // namespace ev
