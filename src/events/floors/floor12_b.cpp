// The event classes of floor 12, second half: the last sake shard of the lower floors and the
// rematches with Quillane (group 62) and Brakka (group 63). The floor's chests are rows of the
// one chest table of floors 10 to 12 (floor10_b.cpp).
#include "events/event_factory.h"
#include "events/event_steps.h"

namespace {

using CEvent1241 = sets::Rematch<1241, 62, 1>;
using CEvent1242 = sets::Rematch<1242, 63, 1>;

}  // namespace

// The sake shard of floor 12.
QUARROWEN_EVENT(1230);
CEvent1230::CEvent1230(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent1230::Update() { return ev::RunSakeShard(*this, 1230); }

void RegisterFloor12EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 1230);
    REGISTER_EVENT(r, 1241);
    REGISTER_EVENT(r, 1242);
}
