// The seven frozen frogs (floors 5 to 8): each member tests the whole set, and the one that
// completes it goes on to the fight and the recruitment.
//
// Pictures: Vessa, Kelwin, Praxel, Mirrow (LoadFrogPictures). Pages 0-60 are the finding
// (the item box at 30 gives one frozen frog, up to 255); page 60's press marks the member
// done and ends the event unless the whole set is done, in which case the completion scene
// follows from 100: the battle of page 200 (group 18) and Mirrow's recruitment in the box at
// 320.
//
// Worked example: a member with the shared pages, and one that words a line its own way.
//
//   using CEvent516 = sets::FrogMember<516>;
//   const ev::PageTable kFrog808 = sets::FrogVariant("CEvent808", {{200, {"それなら、勝負で決めよっか！"}}});
//   using CEvent808 = sets::FrogMember<808, kFrog808>;
#pragma once

#include <initializer_list>

#include "events/event_list.h"
#include "events/kinds/page_variant.h"
#include "events/kinds/talk_page.h"

namespace sets {

constexpr int kFrogSet[] = {516, 517, 607, 762, 807, 808, 809};

void LoadFrogPictures(CEvent& e);
int RunFrog(CEvent& e, int ownId, const ev::PageTable& t);
extern const ev::PageTable kFrogPages;
// The frog pages with a member's own wording of some lines.
ev::PageTable FrogVariant(const char* owner, std::initializer_list<ev::PageLines> lines);

// A member, made from its id. kPages: the member's own wording of a few lines (FrogVariant),
// else the shared pages.
template <int kId, const ev::PageTable& kPages = kFrogPages>
class FrogMember : public CEvent {
public:
    explicit FrogMember(CEventList* owner) : CEvent(owner) { LoadFrogPictures(*this); }
    int Update() override { return RunFrog(*this, kId, kPages); }
};

}  // namespace sets
