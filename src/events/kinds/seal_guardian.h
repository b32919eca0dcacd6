// The seal guardians of floors 14 and 15 (1420, 1421, 1526, 1527): a short talk, the boss
// battle of page 20 (30 hands over, 40 pauses), the talk after it and the end: the guardian
// done, which is its seal broken (the sealed circles test nothing else), with the TP check.
// Pictures: Vessa, Kelwin, Bramwyn (LoadGuardianPictures). A guardian's pages name its seal
// on pages 10 and 60 and the floor of the circles it keeps shut on page 70: GuardianPages
// gives the shared wording with those three lines.
//
// Worked example: floor 14's first guardian, group 37.
//
//   const ev::PageTable kGuardian1420 = sets::GuardianPages("CEvent1420", "蒼月の封印の力は、こいつから出ているわ。",
//                                                           ...);  // the lines of pages 60 and 70
//   using CEvent1420 = sets::SealGuardian<1420, 37, kGuardian1420>;
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace sets {

void LoadGuardianPictures(CEvent& e);
ev::PageTable GuardianPages(const char* owner, const char* sealOn10, const char* sealOn60, const char* floorOn70);
int RunSealGuardian(CEvent& e, const ev::PageTable& t, int ownId, int group);

template <int kId, int kGroup, const ev::PageTable& kPages>
class SealGuardian : public CEvent {
public:
    explicit SealGuardian(CEventList* owner) : CEvent(owner) { LoadGuardianPictures(*this); }
    int Update() override { return RunSealGuardian(*this, kPages, kId, kGroup); }
};

}  // namespace sets
