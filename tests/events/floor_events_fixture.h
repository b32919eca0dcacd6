// The fixture of the floor events' tests: a rig with the first five members joined and in
// the formation, events started on their cells and played out with Z, each event battle
// won as soon as it has been handed over.
#pragma once

#include <gtest/gtest.h>

#include "events/event_rig.h"

class FloorEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
        for (int k = 0; k < 5; ++k) rig.party.formation[k] = k;
    }
    // Starts `id` on (x, y) of `floor` with the event armed, the party arrived from (fromX,
    // fromY) (by default from the cell itself); without a cell the party stays where it is.
    void StartOn(int floor, int id, int x = -1, int y = -1, int fromX = -1, int fromY = -1) {
        rig.dungeon.floor = floor;
        if (x >= 0) {
            rig.dungeon.x = x;
            rig.dungeon.y = y;
        }
        rig.dungeon.fromX = fromX < 0 ? rig.dungeon.x : fromX;
        rig.dungeon.fromY = fromY < 0 ? rig.dungeon.y : fromY;
        rig.dungeon.cellChecked = 1;  // as the dungeon leaves it when it starts an event
        rig.list.state[id] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(id)) << id;
    }
    // Z on every frame until the event ends, battles won as they start.
    void PlayOut(int limit = 5000) {
        rig.PlayWinning(limit);
        EXPECT_EQ(rig.list.current, nullptr);
    }
    EventRig rig;
};
