// A colour switch (`flips` one story switch between 0 and 1) or the master switch
// (SWITCH_ALL: all three to 1). Pages 0-30 (image[1] left, image[2] right), the answer
// plates over page 30 held (40 slides them in, 50 reads Z/X), the pressing branch 100-110
// (its ending page flips) and the refusal 200 (PAGE_LEAVE). A colour switch's table has the
// state page twice: 20 says OFF, 21 (next 30) says ON; step 20 shows 21 while the switch
// holds 1. Both endings leave the switch event armed.
//
// Worked example: a red switch of floor 10 with Bramwyn on the right (by hand:
// ev::RunColourSwitch(*this, sets::kRedSwitchPages, SWITCH_RED)).
//
//   QUARROWEN_COLOUR_SWITCH(1016, sets::kRedSwitchPages, SWITCH_RED, ev::STAND_BRAMWYN)
#pragma once

#include "events/event_factory.h"
#include "events/event_list.h"
#include "events/kinds/steps.h"
#include "events/kinds/talk_page.h"
#include "events/portraits.h"

namespace ev {

enum { SWITCH_ALL = -1 };
int RunColourSwitch(CEvent& e, const PageTable& t, int flips);
// The state page's middle line.
inline constexpr const char* kSwitchOnLine = "ON状態のようね。";
inline constexpr const char* kSwitchOffLine = "OFF状態のようね。";

}  // namespace ev

namespace sets {

// The colour switches' pages, Vessa (image[1]) and Bramwyn (image[2]): one table per colour,
// shared by the two switches of that colour.
extern const ev::PageTable kRedSwitchPages;
extern const ev::PageTable kGreenSwitchPages;
extern const ev::PageTable kBlueSwitchPages;

}  // namespace sets

// A colour switch (or the master switch, FLIPS ev::SWITCH_ALL): its pages, the story switch it
// flips and the right-hand portrait (Vessa stands on the left).
#define QUARROWEN_COLOUR_SWITCH(N, TABLE, FLIPS, RIGHT)                                                    \
    QUARROWEN_EVENT(N);                                                                              \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { ev::LoadPictures(*this, {ev::STAND_VESSA, RIGHT}); } \
    int CEvent##N::Update() { return ev::RunColourSwitch(*this, TABLE, FLIPS); }
