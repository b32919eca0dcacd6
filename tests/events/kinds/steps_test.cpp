// Steps: the work entries an event counts in.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"

namespace {

class StepsTest : public KindTest {};

}  // namespace

TEST_F(StepsTest, WorkEntriesAnEventNeedsStartAtZero) {
    CEvent e(&rig.list);
    rig.system.work[0] = 17;
    rig.system.work[1] = 5;
    rig.system.work[2] = 9;
    ev::ClearSystemWork(e, 0, 2);
    EXPECT_EQ(rig.system.work[0], 0);
    EXPECT_EQ(rig.system.work[1], 0);
    EXPECT_EQ(rig.system.work[2], 9);
    ev::ClearSystemWork(e, 9999, 5);  // past the end: only what exists
    ev::ClearSystemWork(e, -2, 1);
}
