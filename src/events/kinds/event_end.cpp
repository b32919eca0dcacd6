/*
 * Carries out an event's ending writes in EndData's order, then gives control back to the dungeon
 * or the town by clearing the event list's flag and setting the other's.
 */
#include "events/kinds/event_end.h"

#include "dungeon/dungeon.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "party/party.h"
#include "town/town.h"

namespace ev {

void ApplyEnd(CEvent& e, const EndData& end) {
    if (end.recruit >= 0) Recruit(e, end.recruit);
    // The fixed fields are written only after a recruit, and only when both are given.
    if (end.recruit >= 0 && end.fields) WriteRecruitFields(e, end.recruit, *end.fields);
    if (end.ownId >= 0) SetState(e, end.ownId, EVENT_DONE);
    // At most eight ids are armed, and the first 0 stops the list.
    for (int id : end.arm) {
        if (id == 0) break;
        SetState(e, id, EVENT_ARMED);
    }
    // The deepest floor only ever rises: a lower floor leaves it as it is.
    if (end.deepest > 0)
        if (CParty* p = Par(e))
            if (p->deepestFloor < end.deepest) p->deepestFloor = end.deepest;
    if (end.recheck)
        if (CDungeon* d = Dun(e)) d->cellChecked = 0;
    if (end.clearWork >= 0) ClearSystemWork(e, end.clearWork);
    if (end.tpCheck)
        if (CDungeon* d = Dun(e)) d->state = DUNGEON_TP_CHECK;
}

int HandBack(CEvent& e) {
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CDungeon* d = Dun(e)) d->activeFlag = 1;
    return 1;
}

int HandBackTown(CEvent& e) {
    if (e.eventList) e.eventList->activeFlag = 0;
    if (CTown* t = Twn(e)) t->activeFlag = 1;
    return 1;
}

int Finish(CEvent& e, const EndData& end) {
    ApplyEnd(e, end);
    // Both hand-backs return 1, so Update can return Finish's result directly.
    return end.toTown ? HandBackTown(e) : HandBack(e);
}

}  // namespace ev
