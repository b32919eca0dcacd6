// The fixture of the kinds' own tests: a rig whose running event a test puts in place.
#pragma once

#include <gtest/gtest.h>

#include "events/event_rig.h"

class KindTest : public ::testing::Test {
protected:
    EventRig rig;
    void Use(CEvent* e) {
        rig.list.DeleteCurrent();
        rig.list.current = e;
        rig.list.activeFlag = 1;
    }
};
