/*
 * Runs a circle that either carries the party to another cell or shows closed pages, decided on
 * the first frame from the need list. SealedCirclePages supplies the two closed pages with the
 * seal's line, and LoadSealedCirclePictures loads their portraits.
 */
#include "events/kinds/sealed_circle.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/flash_move.h"
#include "events/kinds/page_variant.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "events/portraits.h"

namespace ev {

int RunSealedCircle(CEvent& e, const CircleData& d) {
    DrawDungeonView(e);
    const FlashMove move = {.x = d.x, .y = d.y, .rise = 10, .stride = 10, .observe = d.observe};
    if (e.step == 0) {
        int n = 0;
        while (n < 8 && d.need[n] != 0) ++n;
        // 10 starts the flash move and 100 the closed pages.
        Goto(e, AllDone(e, d.need, n) ? 10 : 100);
    } else if (e.step < 100) {
        if (FlashMoveStep(e, move)) return HandBack(e);
    } else if (d.closed) {
        // Only the ending page hands back; earlier pages keep the event running.
        if (ShowPage(e, *d.closed) == PAGE_ENDING) return HandBack(e);
    } else {
        // Step 100 or above with no closed table hands back at once.
        return HandBack(e);
    }
    DrawDungeonPanels(e);
    // The white flash follows the counter only on the move steps 1 to 99.
    if (e.step > 0 && e.step < 100) DrawWhiteFlash(Sys(e), e.counter);
    return 0;
}

}  // namespace ev

namespace sets {

namespace sealedCircle {
enum { VESSA = 1, BRAMWYN = 2 };
// Page 110's first line names the seal.
const TalkPage kPages[] = {
    {100, VESSA, 0, ev::L, {"…あら？　この魔法陣、動かないわね。", "乗っても、うんともすんとも言わないわ。"}},
    {110, VESSA, BRAMWYN, ev::R, {"この魔法陣は封印で閉ざされているのよ。", "番人を倒さない限り、動かないわね。"}, ev::PAGE_END},
};
}  // namespace sealedCircle

ev::PageTable SealedCirclePages(const char* owner, const char* sealOn110) {
    // Only page 110's first line is replaced.
    return ev::Variant(owner, sealedCircle::kPages, 10, {{110, {sealOn110}}});
}

void LoadSealedCirclePictures(CEvent& e) { ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_BRAMWYN}); }

}  // namespace sets
