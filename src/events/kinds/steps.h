// The step and the counter of an event, its pictures and its work entries: the pieces
// every other kind is made of.
//
// An event class CEvent<N> loads its pictures in its constructor and runs one frame per
// Update() call. `step` is the script position, `counter` the frames spent in the current
// step.
//
// Worked example: a step of a class's own that holds 24 frames, then goes on to step 10.
//
//   CEvent905::CEvent905(CEventList* owner) : CEvent(owner) {
//       ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});  // image[1], image[2]
//   }
//   ...
//       if (step == 5) ev::WaitStep(*this, 24, 10);   // or: if (ev::Rise(*this, 24) >= 24) ev::Goto(*this, 10);
//       else if (step == 10 && ev::Decided(*this)) ...
#pragma once

#include <initializer_list>

#include "events/event_list.h"

namespace ev {

// The colour of every event text.
inline constexpr unsigned kWhite = 0xFFFFFF;

// The objects an event reaches through its list (null without one).
inline CSystem* Sys(const CEvent& e) { return e.eventList ? e.eventList->system : nullptr; }
inline CDungeon* Dun(const CEvent& e) { return e.eventList ? e.eventList->dungeon : nullptr; }
inline CParty* Par(const CEvent& e) { return e.eventList ? e.eventList->party : nullptr; }
inline CTown* Twn(const CEvent& e) { return e.eventList ? e.eventList->town : nullptr; }
inline CBattle* Bat(const CEvent& e) { return e.eventList ? e.eventList->battle : nullptr; }
// The picture of an image entry (0 outside the entries).
inline int Img(const CEvent& e, int entry) {
    return entry >= 0 && entry < EVENT_IMAGE_COUNT ? e.image[entry] : 0;
}

// Loads the pictures into image[1], image[2], ... and sets lastImage to the last of them,
// or to `lastImage` when that is given (an extra entry that holds 0).
void LoadPictures(CEvent& e, std::initializer_list<const char*> paths, int lastImage = -1);
void LoadPictures(CEvent& e, const char* const* paths, int count, int lastImage = -1);
// Sets CSystem::work[first .. first + count - 1] to 0: an event that counts in a shared
// work entry starts from 0 whatever the last user left there.
void ClearSystemWork(CEvent& e, int first, int count = 1);
// CSystem::work[slot], or a scratch entry holding 0 when there is no such slot.
int& WorkCounter(CEvent& e, int slot);

// Raises the counter by one while it is below `limit`; returns the counter.
int Rise(CEvent& e, int limit);
// Moves to `step` with the given counter.
void Goto(CEvent& e, int step, int counter = 0);
// 1 on a frame on which KEY_DECIDE fires.
int Decided(const CEvent& e);
int Cancelled(const CEvent& e);
// Counts the counter up to `limit`; on reaching it goes to `nextStep` with the counter 0
// and returns 1.
int WaitStep(CEvent& e, int limit, int nextStep);

}  // namespace ev
