/*
 * Runs a town event frame by frame. It draws the facility's backdrop, waits out the opening 60
 * frames, then shows pages or hands a class's own steps to `special`. An ending page starts the
 * cover transition; when RunTransition reports the covering frame, skill points are added, the own
 * id is set done and the town takes control back.
 */
#include "events/kinds/town_script.h"

#include "app/system.h"
#include "events/kinds/event_end.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "party/party.h"
#include "platform/kit.h"
#include "town/town.h"

namespace ev {

namespace {

// Any facility not listed, FACILITY_MAP among them, falls back to the map backdrop; a missing town
// gives 0.
int TownBackdrop(const CTown* t, int facility) {
    if (!t) return 0;
    switch (facility) {
        case FACILITY_SHRINE: return t->shrineBackGround;
        case FACILITY_LIBRARY: return t->libraryBackGround;
        case FACILITY_MANSION: return t->mansionBackGround;
        case FACILITY_RECORDS: return t->recordsBackGround;
        default: return t->mapBackGround;
    }
}

}  // namespace

int RunTownScript(CEvent& e, const PageTable& t, const TownData& d) {
    CTown* town = Twn(e);
    CSystem* s = Sys(e);
    DrawTownView(e, TownBackdrop(town, d.facility));
    if (e.step == 0) {
        // Rise returns 1 only on the first frame of step 0, so the tune starts once.
        if (Rise(e, 60) == 1 && town) StartSound(town->bgm, PLAY_LOOP, 1);
        // An empty table goes to step 1, which has no page, so only `special` can act there.
        if (e.counter >= 60) Goto(e, t.count > 0 ? t.page[0].step : 1);
    } else {
        const int r = ShowPage(e, t);
        if (r == PAGE_ENDING) {
            if (s) s->transitionMode = TRANSITION_COVER;
            if (town) StopSound(town->bgm);
        } else if (r == PAGE_NONE && d.special) {
            d.special(e, t);
        }
    }
    DrawTownPanels(e);
    if (d.overlay) d.overlay(e);
    // This runs after all drawing on every frame. It stays 0 until an ending page has set the
    // transition mode.
    if (RunTransition(e) == 1) {
        if (d.skillPts)
            if (CParty* p = Par(e)) p->AddSkillPts(d.skillPts);
        SetState(e, d.ownId, EVENT_DONE);
        return HandBackTown(e);
    }
    return 0;
}

}  // namespace ev
