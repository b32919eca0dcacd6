#include "events/kinds/vanishing_talk.h"

#include "events/kinds/flash.h"
#include "events/kinds/script.h"
#include "events/kinds/steps.h"
#include "events/portraits.h"

namespace sets {

namespace vanish {
// The key press that leaves the last page with her portrait starts the flash from full,
// whatever an earlier user of the slot left in it.
void Turn(CEvent& e, const TalkPage&) {
    if (e.step == VANISH_STEP) ev::ClearSystemWork(e, 0);
}

// Counted on every frame that ends on the page of the vanishing, the key press's included.
void Flash(CEvent& e) {
    if (e.step == VANISH_STEP) ev::DrawFadingWorkFlash(e, 0);
}
}  // namespace vanish

void LoadGorriskPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_GORRISK});
}

int RunVanishingTalk(CEvent& e, const ev::PageTable& t, int ownId, int arm) {
    const ev::ScriptData d = {
        .end = {.ownId = ownId, .arm = {arm}, .clearWork = 0}, .overlay = &vanish::Flash, .turn = &vanish::Turn};
    return ev::RunScript(e, t, d);
}

}  // namespace sets
