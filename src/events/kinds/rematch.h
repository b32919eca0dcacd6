// Rematches: the battle starts on the first frame (no page), hands over 60 frames later,
// and 40 frames after the victory the event is done, the TP check is asked for where the
// rematch asks for it (floors 4 to 12; the deep floors' rematches leave the members whose
// TP ran out in the formation) and, when every id of `set` is done, the achievement is
// earned. A lost rematch stays armed.
//
// The eighteen rematches of the set: winning the last of them earns
// ACHIEVEMENT_REMATCH_BOSSES; each is fought to the mid-boss tune.
//
// Worked example: floor 4's rematch, a member of the eighteen (group 64).
//
//   using CEvent428 = sets::Rematch<428, 64, 1>;
//   // by hand: return ev::RunRematch(*this, {.ownId = 428, .group = 64, .tune = assets::BGM_MIDBOSS_BATTLE, .tpCheck = 1});
#pragma once

#include "events/event_list.h"

namespace ev {

struct RematchData {
    int ownId = -1;
    int group = 0;
    const char* tune = nullptr;
    const int* set = nullptr;
    int setCount = 0;
    int achievement = -1;      // CParty::achievement index earned by the whole set
    int tpCheck = 0;           // 1: DUNGEON_TP_CHECK at the end (EndData::tpCheck)
};
int RunRematch(CEvent& e, const RematchData& d);

}  // namespace ev

namespace sets {

// The eighteen rematch battles; winning the last of them earns ACHIEVEMENT_REMATCH_BOSSES.
constexpr int kRematchSet[] = {428,  527,  528,  529,  816,  1036, 1241, 1242, 1817,
                               1932, 1933, 1934, 1935, 2032, 2033, 2034, 2035, 2036};

// A rematch of the set, fought to the mid-boss tune; `tpCheck` as the rematch asks for it.
int RunSetRematch(CEvent& e, int ownId, int group, int tpCheck);

template <int kId, int kGroup, int kTpCheck>
class Rematch : public CEvent {
public:
    explicit Rematch(CEventList* owner) : CEvent(owner) {}
    int Update() override { return RunSetRematch(*this, kId, kGroup, kTpCheck); }
};

}  // namespace sets
