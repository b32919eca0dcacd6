// The event classes of floor 8 (ids 800-899), the hushed night: the arrival, the stairs
// and the chests; the ghosts, Orlith, the talks, the rematch and the butterfly are in
// floor08_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 800: the arrival in the dark; Pirra senses souls.
namespace ev800 {
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, QUILLANE = 5, PIRRA = 6 };
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"…ずいぶん暗い階だな。"}},
    {20, KELWIN, VESSA, R, {"夜みたいね。眠くなってきたわ。"}},
    {30, QUILLANE, VESSA, L, {"眠るなら置いていくだけさ。", "この暗さじゃ、誰も気づかないだろうね。"}},
    {40, QUILLANE, PIRRA, R,
     {"…待ってください。", "この階には、魂の気配があります。", "それも、一つではありません。", "あなたたちも、気を抜かないでください。"},
     PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent800", kPages, 10);

// Besides its own state and the deepest floor: Dovessa in the party arms the omen of floor
// 9, the achievement flags start afresh, and the chests of floor 7 still locked are armed.
void OnEnd(CEvent& e) {
    CParty* p = e.eventList ? e.eventList->party : nullptr;
    if (!p) return;
    if (p->joined[11] == 1) ev::SetState(e, 918, EVENT_ARMED);
    for (int k = ACHIEVEMENT_CLEAR; k <= ACHIEVEMENT_STRONG_BOSS; ++k) p->achievement[k] = 0;
    ev::ArmLocked(e, ev::FLOOR7_CHEST_FIRST, ev::FLOOR7_CHEST_LAST);
}
}  // namespace ev800

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(800);
CEvent800::CEvent800(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV800_Graph1.png", "img/Event_EV800_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_QUILLANE, ev::STAND_PIRRA});
}
int CEvent800::Update() {
    using namespace ev800;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 800, .deepest = 8},
                                             .onEnd = &OnEnd,
                                             .cardTop = CARD_TOP,
                                             .cardBottom = CARD_BOTTOM,
                                             .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(801, .toFloor = 7, .x = 24, .y = 1, .up = 0)
QUARROWEN_STAIRS(802, .toFloor = 9, .x = 26, .y = 12, .up = 1)

QUARROWEN_CHEST(812, .cy = 35, .item = 51)
QUARROWEN_CHEST(813, .cy = 35, .item = 41)
QUARROWEN_CHEST(814, .cy = 35, .item = 44)

void RegisterFloor08EventsB(EventRegistry& r);  // floor08_b.cpp

void RegisterFloor08Events(EventRegistry& r) {
    REGISTER_EVENT(r, 800);
    REGISTER_EVENT(r, 801);
    REGISTER_EVENT(r, 802);
    REGISTER_EVENT(r, 812);
    REGISTER_EVENT(r, 813);
    REGISTER_EVENT(r, 814);
    RegisterFloor08EventsB(r);
}
