// The event classes of floor 12, second half: the last sake shard of the lower floors, the
// eight chests and the rematches with Quillane (group 62) and Brakka (group 63).
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "events/floors/floor_classes.h"
#include "events/floors/floor_sets.h"

namespace {

using CEvent1241 = sets::Rematch<1241, 62>;
using CEvent1242 = sets::Rematch<1242, 63>;

}  // namespace

// The sake shard of floor 12.
QUARROWEN_FLOOR_EVENT(1230);
CEvent1230::CEvent1230(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent1230::Update() { return ev::RunSakeShard(*this, 1230); }

// The chests of floor 12.
QUARROWEN_CHEST(1233, .cy = 35, .item = 42)
QUARROWEN_CHEST(1234, .cy = 35, .skillPts = 10000)
QUARROWEN_CHEST(1235, .cy = 35, .skillPts = 10000)
QUARROWEN_CHEST(1236, .cy = 35, .item = 61)
QUARROWEN_CHEST(1237, .cy = 35, .item = 64)
QUARROWEN_CHEST(1238, .cy = 35, .item = 50)
QUARROWEN_CHEST(1239, .cy = 35, .item = 34)
QUARROWEN_CHEST(1240, .cy = 35, .item = 65)

void RegisterFloor12EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 1230);
    REGISTER_EVENT(r, 1233);
    REGISTER_EVENT(r, 1234);
    REGISTER_EVENT(r, 1235);
    REGISTER_EVENT(r, 1236);
    REGISTER_EVENT(r, 1237);
    REGISTER_EVENT(r, 1238);
    REGISTER_EVENT(r, 1239);
    REGISTER_EVENT(r, 1240);
    REGISTER_EVENT(r, 1241);
    REGISTER_EVENT(r, 1242);
}
