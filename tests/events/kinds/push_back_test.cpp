// Push-back: back to the recorded arrival cell, kept on the map.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"

namespace {

class PushBackTest : public KindTest {};

}  // namespace

TEST_F(PushBackTest, PushBackUsesTheRecordedCellAndStaysOnTheMap) {
    CEvent e(&rig.list);
    struct Case {
        int fromX, fromY, x, y;
    };
    const Case cases[] = {{24, 26, 24, 26}, {-3, 60, 0, 49}, {49, 0, 49, 0}};
    for (const Case& c : cases) {
        rig.dungeon.x = 25;
        rig.dungeon.y = 27;
        rig.dungeon.facing = FACING_WEST;  // whatever the facing says
        rig.dungeon.fromX = c.fromX;
        rig.dungeon.fromY = c.fromY;
        ev::PushBack(e);
        EXPECT_EQ(rig.dungeon.x, c.x);
        EXPECT_EQ(rig.dungeon.y, c.y);
    }
}
