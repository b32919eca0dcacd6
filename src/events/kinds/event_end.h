// The end of an event: what it changes when it ends, and the hand-back to the dungeon or the
// town.
//
// Worked example: a story's last page marks it done and arms its follow-ups; a refusal
// ends it without a write, so it stays armed.
//
//   if (ev::ShowPage(*this, kTable, &turned) == ev::PAGE_ENDING) {
//       if (turned->flags & ev::PAGE_LEAVE) return ev::HandBack(*this);
//       return ev::Finish(*this, {.ownId = 117, .arm = {128, 127, 617}});
//   }
//
// The town's events end with `.toTown = 1` (ev::HandBackTown).
#pragma once

#include "events/event_list.h"
#include "events/kinds/recruit.h"

namespace ev {

// What an event changes when it ends, in this order: the newcomer recruited (recruit >=
// 0) with its fixed fields, the own id done (ownId >= 0), the ids of `arm` armed (0 ends the
// list), the deepest floor, the cell check, the work slot, then the TP check asked for.
struct EndData {
    int ownId = -1;
    int arm[8] = {};
    // DUNGEON_TP_CHECK on the way out: the dungeon keeps it through the event's clean-up
    // and runs its TP check, as after a won random battle. Every event with a battle whose
    // story ends it asks for it.
    int tpCheck = 0;
    int recruit = -1;
    const RecruitFields* fields = nullptr;  // written after the recruit protocol
    int deepest = 0;     // CParty::deepestFloor raised to this floor when lower
    int recheck = 0;     // 1: CDungeon::cellChecked cleared, so the cell's next armed event starts
    int clearWork = -1;  // a CSystem::work slot the event counted in, set back to 0
    int toTown = 0;      // 1: the town takes over instead of the dungeon
};
void ApplyEnd(CEvent& e, const EndData& end);

// The end protocol: the event list's flag 0, the dungeon's (or the town's) flag 1; returns 1
// for Update to return.
int HandBack(CEvent& e);
int HandBackTown(CEvent& e);
// ApplyEnd, then HandBack (or HandBackTown with end.toTown).
int Finish(CEvent& e, const EndData& end);

}  // namespace ev
