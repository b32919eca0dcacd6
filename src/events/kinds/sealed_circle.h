// A sealed circle: step 0 tests the set `need`; all done: the flash move from step 10
// (10, 20, 30, the overlay on steps 1 to 99); else the pages from step 100 of `closed`
// (the last one PAGE_END). The circle changes no state: it works every time.
//
// Worked example: floor 3's circle, open once its guardian is beaten.
//
//   static constexpr ev::CircleData kData = {.need = {ev310::kGuardian}, .x = 44, .y = 30,
//                                            .closed = &ev310::kClosedTable};
//   return ev::RunSealedCircle(*this, kData);
#pragma once

#include "events/event_list.h"
#include "events/kinds/talk_page.h"

namespace ev {

struct CircleData {
    int need[8] = {};          // 0 ends the list
    int x = 0, y = 0;          // the other circle
    const PageTable* closed = nullptr;
    int observe = 1;           // 0: the arrival cell is not marked seen
};
int RunSealedCircle(CEvent& e, const CircleData& d);

}  // namespace ev

namespace sets {

// The sealed circles of floors 15 and 16, in pairs on neighbouring cells: a circle carries
// the party onto its twin's cell (kX, kY) once its guardian kGuardian is done, else Vessa
// finds it still (page 100) and Bramwyn names the seal that holds it (page 110). It writes
// no state and works every time. Pictures: Vessa, Bramwyn. SealedCirclePages gives the two
// pages with the line of page 110 that names the seal.
ev::PageTable SealedCirclePages(const char* owner, const char* sealOn110);
void LoadSealedCirclePictures(CEvent& e);

template <int kGuardian, int kX, int kY, const ev::PageTable& kClosed>
class SealedCircle : public CEvent {
public:
    explicit SealedCircle(CEventList* owner) : CEvent(owner) { LoadSealedCirclePictures(*this); }
    int Update() override {
        return ev::RunSealedCircle(*this, {.need = {kGuardian}, .x = kX, .y = kY, .closed = &kClosed});
    }
};

}  // namespace sets
