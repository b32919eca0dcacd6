// Sealed circles and teleport tiles, on probes written as a later floor writes them: the
// closed pages, the move at full white once the set is done, and the plain tile's move.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/floor_events_fixture.h"

namespace {

class SealedCircleTest : public FloorEventsTest {};

namespace probe {
const TalkPage kClosed[] = {
    {100, 1, 0, ev::L, {"閉じてるわね。"}},
    {110, 1, 2, ev::R, {"封印が生きてるわ。"}, ev::PAGE_END},
};
const ev::PageTable kClosedTable = ev::Table("circle probe", kClosed, 10);
}  // namespace probe

class CEventCircleProbe : public CEvent {
public:
    explicit CEventCircleProbe(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        return ev::RunSealedCircle(*this, {.need = {415, 416}, .x = 44, .y = 28, .closed = &probe::kClosedTable});
    }
};

class CEventTileProbe : public CEvent {
public:
    explicit CEventTileProbe(CEventList* owner) : CEvent(owner) {}
    int Update() override { return ev::RunTeleport(*this, {.x = 5, .y = 6}); }
};

}  // namespace

TEST_F(SealedCircleTest, SealedCircleTalksWhileClosedAndMovesAtFullWhiteOnceOpen) {
    rig.dungeon.floor = 3;
    rig.dungeon.x = 44;
    rig.dungeon.y = 30;
    rig.list.state[415] = EVENT_DONE;  // 416 is not: still closed
    rig.list.current = new CEventCircleProbe(&rig.list);
    rig.list.activeFlag = 1;
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 100);
    rig.Frame(true);
    rig.Frame(true);
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(rig.dungeon.x, 44);
    EXPECT_EQ(rig.dungeon.y, 30);

    rig.list.state[416] = EVENT_DONE;
    rig.list.current = new CEventCircleProbe(&rig.list);
    rig.list.activeFlag = 1;
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 10);
    for (int i = 0; i < 40; ++i) rig.Frame(true);  // keys do nothing
    EXPECT_EQ(rig.Event()->step, 20);
    EXPECT_EQ(rig.dungeon.y, 30);
    rig.Frame();  // the move, at full white
    EXPECT_EQ(rig.dungeon.x, 44);
    EXPECT_EQ(rig.dungeon.y, 28);
    EXPECT_EQ(rig.dungeon.observedMap[28][44], 1);
    EXPECT_EQ(rig.Event()->counter, 40);
    EXPECT_EQ(rig.Idle(100), 40);
    EXPECT_EQ(rig.list.current, nullptr);
    EXPECT_EQ(rig.dungeon.activeFlag, 1);

    // A plain tile: the same move from step 0, 81 frames in all.
    rig.list.current = new CEventTileProbe(&rig.list);
    rig.list.activeFlag = 1;
    EXPECT_EQ(rig.Idle(200), 81);
    EXPECT_EQ(rig.dungeon.x, 5);
    EXPECT_EQ(rig.dungeon.y, 6);
}
