// Event states: the base set the floor-1 arrival arms.
#include <gtest/gtest.h>

#include <vector>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"

namespace {

class StatesTest : public KindTest {};

}  // namespace

TEST_F(StatesTest, TheBaseEventSetArmsOnlyLockedIds) {
    // The set is sorted, and id / 100 is its floor (1001 gives 10). The counts per floor add up to
    // 199. The first arm returns 197: 118 is done and 205 is already armed, so those two are
    // skipped, and 113 is not in the set. A second call finds nothing left to arm and returns 0.
    std::vector<int> ids(ev::kBaseEventSet, ev::kBaseEventSet + ev::BASE_EVENT_SET_SIZE);
    EXPECT_EQ(ids.front(), 111);
    EXPECT_EQ(ids.back(), 1001);
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]);
    // Per floor: 13, 16, 19, 17, 21, 17, 71, 9, 14, 2.
    const int perFloor[] = {13, 16, 19, 17, 21, 17, 71, 9, 14, 2};
    for (int f = 1; f <= 10; ++f) {
        int n = 0;
        for (int id : ids) n += id / 100 == f ? 1 : 0;
        EXPECT_EQ(n, perFloor[f - 1]) << "floor " << f;
    }
    rig.list.state[118] = EVENT_DONE;  // an opened chest
    rig.list.state[113] = EVENT_DONE;  // not in the set
    rig.list.state[205] = EVENT_ARMED;
    EXPECT_EQ(ev::ArmBaseEventSet(&rig.list), 197);
    EXPECT_EQ(rig.list.state[118], EVENT_DONE);
    EXPECT_EQ(rig.list.state[205], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[111], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[1000], EVENT_ARMED);
    EXPECT_EQ(ev::ArmBaseEventSet(&rig.list), 0);
}
