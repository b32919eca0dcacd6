// The seal guardians of floors 14, 15 and 19 (1420, 1421, 1526, 1527, 1903-1906): a short
// talk, the boss battle of page 20 (30 hands over, 40 pauses), the talk after it and the
// end: the guardian done, which is its seal broken (the sealed circles test nothing else),
// with the TP check where the guardian asks for it (floors 14 and 15; floor 19's leave the
// members whose TP ran out in the formation), then the guardian's own further changes
// (floor 19's: the set of four that arms floor 20's arrival).
// Pictures: Vessa, Kelwin, Bramwyn (LoadGuardianPictures). A guardian's pages name its seal
// on pages 10 and 60 and the floor of the circles it keeps shut on page 70: GuardianPages
// gives the shared wording with those three lines.
//
// Worked example: floor 14's first guardian, group 37.
//
//   const ev::PageTable kGuardian1420 = sets::GuardianPages("CEvent1420", "蒼月の封印の力は、こいつから出ているわ。",
//                                                           ...);  // the lines of pages 60 and 70
//   using CEvent1420 = sets::SealGuardian<1420, 37, kGuardian1420>;
//   // floor 19's: no TP check, and the set test at the end
//   using CEvent1903 = sets::SealGuardian<1903, 42, kGuardian1903, 0, &CompleteGuardianSet>;
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace sets {

void LoadGuardianPictures(CEvent& e);
ev::PageTable GuardianPages(const char* owner, const char* sealOn10, const char* sealOn60, const char* floorOn70);
// tpCheck: DUNGEON_TP_CHECK at the end (EndData::tpCheck); onEnd: further changes after the
// guardian is done (ScriptData::onEnd).
int RunSealGuardian(CEvent& e, const ev::PageTable& t, int ownId, int group, int tpCheck = 1,
                    void (*onEnd)(CEvent&) = nullptr);

template <int kId, int kGroup, const ev::PageTable& kPages, int kTpCheck = 1, void (*kOnEnd)(CEvent&) = nullptr>
class SealGuardian : public CEvent {
public:
    explicit SealGuardian(CEventList* owner) : CEvent(owner) { LoadGuardianPictures(*this); }
    int Update() override { return RunSealGuardian(*this, kPages, kId, kGroup, kTpCheck, kOnEnd); }
};

}  // namespace sets
