// The fixture of the floor events' tests: a rig with the first five members joined and in
// the formation, events started on their cells and played out with Z, each event battle
// won as soon as it has been handed over.
#pragma once

#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "screen_probe.h"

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
    // Starts `id` on its own cell of its own floor (the trigger table's), armed, as the
    // dungeon does on an arrival.
    void StartOnItsCell(int id) {
        const int code = rig.list.location[id];
        StartOn(code / 10000, id, code / 100 % 100, code % 100);
    }
    // A floor's arrival just started: its title card (pictures 1 and 2, the top and bottom
    // halves) stands over the map at full strength and is gone by counter 150, before the
    // talk.
    void ExpectTitleCardOverTheMap() {
        const int top = screen_probe::Solid(40, 4, 0xFF0000u);
        const int bottom = screen_probe::Solid(40, 4, 0x00FF00u);
        ASSERT_GT(top, 0) << "the kit made no picture";
        ReleaseImage(rig.Event()->image[1], 0);
        ReleaseImage(rig.Event()->image[2], 0);
        rig.Event()->image[1] = top;
        rig.Event()->image[2] = bottom;
        struct Case {
            int counter;  // the card's counter for the frame drawn
            bool shown;   // both halves at full strength in their resting places
        };
        for (const Case& c : {Case{60, true}, Case{118, true}, Case{150, false}}) {
            rig.Idle(c.counter - rig.Event()->counter);
            ClearDrawTarget();
            rig.Frame();
            kit::FinishDrawing();
            EXPECT_EQ(screen_probe::At(1, 1) == 0xFF0000u, c.shown) << c.counter;
            EXPECT_EQ(screen_probe::At(1, 219) == 0x00FF00u, c.shown) << c.counter;
        }
    }
    // Z on every frame until the event ends, battles won as they start.
    void PlayOut(int limit = 5000) {
        rig.PlayWinning(limit);
        EXPECT_EQ(rig.list.current, nullptr);
    }
    EventRig rig;
};
