/*
 * Runs a black cat sighting. Step 0 picks the long or the short scene, and the pages then run
 * through ShowPage. With flash set, turning onto page 310 loads the fade, which step 320 counts
 * down before going on to page 330.
 */
#include "events/kinds/black_cat.h"

#include "events/kinds/event_end.h"
#include "events/kinds/flash.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "party/party.h"

namespace sets {

void CompleteBlackCatSet(CEvent& e) {
    // Each call tests the whole set, so whichever sighting finishes last is the one that arms the
    // follow-up.
    if (ev::AllDone(e, kBlackCatSet)) ev::SetState(e, kBlackCatFollowUp, EVENT_ARMED);
}

namespace blackcat {
enum { FADE_SLOT = 1, FADE_TOP = 40, FADE_FACTOR = 6, SHORT_FIRST = 10, LONG_FIRST = 300 };
enum { FLASH_PAGE = 310, FLASH_STEP = 320, AFTER_FLASH = 330 };
}  // namespace blackcat

int RunBlackCat(CEvent& e, const ev::PageTable& t, const BlackCatData& d) {
    using namespace blackcat;
    ev::DrawDungeonView(e);
    int& fade = ev::WorkCounter(e, FADE_SLOT);
    if (e.step == 0) {
        const CParty* p = e.eventList ? e.eventList->party : nullptr;
        // With no party, or an index outside 0..CHARA_COUNT-1, there is no character, so the short
        // scene plays.
        const CChara* c = p && d.watched >= 0 && d.watched < CHARA_COUNT ? p->chara[d.watched] : nullptr;
        // The test is strictly above, so at exactly 200 battles the short scene still plays.
        e.step = c && c->battleCount > BLACK_CAT_BATTLES ? LONG_FIRST : SHORT_FIRST;
    } else if (d.flash && e.step == FLASH_STEP) {
        // Page 310 held where it stood, its counter not raised; no key until the white is gone.
        if (fade > 0) --fade;
        if (const TalkPage* page = ev::FindPage(t, FLASH_PAGE)) ev::DrawHeldPage(e, *page, t.lineGap);
        if (fade <= 0) ev::Goto(e, AFTER_FLASH);
    } else {
        const TalkPage* turned = nullptr;
        const int r = ev::ShowPage(e, t, &turned);
        if (r == ev::PAGE_ENDING) {
            if (turned->flags & ev::PAGE_LEAVE) return ev::HandBack(e);  // the short scene
            ev::SetState(e, d.ownId, EVENT_DONE);
            CompleteBlackCatSet(e);
            // Leaves the shared work[1] counter at 0 when the long scene ends.
            fade = 0;
            return ev::HandBack(e);
        }
        if (r == ev::PAGE_TURNED && d.flash && turned->step == FLASH_PAGE) fade = FADE_TOP;
    }
    ev::DrawDungeonPanels(e);
    ev::DrawWorkFlash(e, FADE_SLOT, FADE_FACTOR);
    return 0;
}

}  // namespace sets
