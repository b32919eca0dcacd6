// The states of events as the scripts read and write them: one id, a set of ids, the base
// set the floor-1 arrival arms, and a range armed again where it is still locked.
//
// Worked example: a scene that waits for its whole set, and an arrival that arms floor 7's
// shut chests again.
//
//   constexpr int kGhosts[] = {803, 804, 805, 806};
//   if (step == 0) ev::Goto(*this, ev::AllDone(*this, kGhosts) ? 10 : 200);
//   ...
//   ev::ArmLocked(*this, ev::FLOOR7_CHEST_FIRST, ev::FLOOR7_CHEST_LAST);
#pragma once

#include <cstddef>

#include "events/event_list.h"

namespace ev {

int StateOf(const CEvent& e, int id);
void SetState(CEvent& e, int id, int state);

// The set test: 1 when every id of the set is EVENT_DONE (an empty set passes).
int AllDone(const CEvent& e, const int* ids, int count);
template <std::size_t N>
int AllDone(const CEvent& e, const int (&ids)[N]) {
    return AllDone(e, ids, static_cast<int>(N));
}
// How many ids of the set are EVENT_DONE.
int CountDone(const CEvent& e, const int* ids, int count);

// The 199 ids of floors 1-10 that the floor-1 arrival and the tutorial arm.
enum { BASE_EVENT_SET_SIZE = 199 };
extern const int kBaseEventSet[BASE_EVENT_SET_SIZE];
// Arms the ids of the set that are still locked; done ids stay done (re-arming them would
// give a chest's reward twice or replay a recruitment). Returns how many it armed.
int ArmBaseEventSet(CEventList* list);

// The seven chests of floor 7. The entry events of floors 8, 9, 10 and 20 arm again those
// still locked; an armed chest stays armed and an opened one stays opened (arming it
// again would give its reward twice).
enum { FLOOR7_CHEST_FIRST = 765, FLOOR7_CHEST_LAST = 771 };
// Arms the ids first..last that are EVENT_LOCKED; returns how many it armed.
int ArmLocked(CEvent& e, int first, int last);

}  // namespace ev
