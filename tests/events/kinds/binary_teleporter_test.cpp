// The binary teleporter of floor 13 and its return tile: the landing of every crystal value
// against the table the maps are shaped around, the teleporter run on the switches, and the
// return tile.
#include <gtest/gtest.h>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "mkdata/lib_floor_data.h"

namespace {

// The teleporter (or the return tile) run from its cell; the frames until it ended.
int RunMover(EventRig& rig, int id, int x, int y) {
    rig.dungeon.floor = 13;
    rig.dungeon.x = x;
    rig.dungeon.y = y;
    rig.list.state[id] = EVENT_ARMED;
    EXPECT_TRUE(rig.Start(id)) << id;
    int frames = 0;
    while (rig.list.current && frames < 200) {
        rig.Frame(true, true);  // no key is read
        ++frames;
    }
    return frames;
}

void SetCrystals(EventRig& rig, int value) {
    for (int k = 0; k < ev::CRYSTAL_COUNT; ++k) rig.list.state[CRYSTAL_FIRST + k] = (value >> k) & 1;
}

}  // namespace

TEST(BinaryTeleporter, EveryValueLandsWhereTheMapsExpectIt) {
    for (int v = 0; v < ev::CRYSTAL_VALUES; ++v) {
        const mkdata::Cell maps = mkdata::CrystalLanding(v);
        EXPECT_EQ(ev::CrystalLanding(v).x, maps.x) << v;
        EXPECT_EQ(ev::CrystalLanding(v).y, maps.y) << v;
    }
    // The single values win over the ranges that hold them; 11 lies in no range. Run on the
    // switches, as the party sets them.
    struct Case {
        int value, x, y;
    };
    const Case cases[] = {
        {0, 3, 48},   {77, 25, 6},  {78, 31, 34}, {87, 31, 34}, {88, 16, 22}, {11, 2, 30},
        {10, 3, 48},  {12, 47, 48}, {30, 14, 17}, {59, 5, 10},  {64, 45, 10}, {127, 36, 3},
    };
    for (const Case& c : cases) {
        EventRig rig;
        SetCrystals(rig, c.value);
        rig.dungeon.observedMap[c.y][c.x] = 255;
        CEvent probe(&rig.list);
        EXPECT_EQ(ev::CrystalValue(probe), c.value);
        // The flash rises over 40 frames, the move on the 41st, the fall ends on the 81st.
        EXPECT_EQ(RunMover(rig, 1318, 25, 25), 81) << c.value;
        EXPECT_EQ(rig.dungeon.x, c.x) << c.value;
        EXPECT_EQ(rig.dungeon.y, c.y) << c.value;
        EXPECT_EQ(rig.dungeon.floor, 13);
        EXPECT_EQ(rig.dungeon.observedMap[c.y][c.x], 1) << c.value;
        EXPECT_EQ(rig.list.state[1318], EVENT_ARMED);
        for (int k = 0; k < ev::CRYSTAL_COUNT; ++k)
            EXPECT_EQ(rig.list.state[CRYSTAL_FIRST + k], (c.value >> k) & 1);  // read, never written
    }
}

TEST(BinaryTeleporter, OnlyASwitchHoldingOneCounts) {
    EventRig rig;
    SetCrystals(rig, 77);
    rig.list.state[CRYSTAL_FIRST + 1] = 2;  // crystal 2 (weight 2) holds a foreign value
    rig.list.state[CRYSTAL_FIRST + 6] = 2;  // crystal 7 (weight 64) too
    CEvent probe(&rig.list);
    EXPECT_EQ(ev::CrystalValue(probe), 13);
    RunMover(rig, 1318, 25, 25);
    EXPECT_EQ(rig.dungeon.x, 47);  // 13: the range 12-21
    EXPECT_EQ(rig.dungeon.y, 48);
}

TEST(BinaryTeleporter, ReturnTileLandsSouthOfTheTeleporterWhateverTheCrystals) {
    for (const int value : {0, 77, 127}) {
        EventRig rig;
        SetCrystals(rig, value);
        rig.dungeon.cellChecked = 1;
        EXPECT_EQ(RunMover(rig, 1319, 25, 41), 81);
        EXPECT_EQ(rig.dungeon.x, 25);
        EXPECT_EQ(rig.dungeon.y, 26);
        EXPECT_EQ(rig.dungeon.observedMap[26][25], 1);
        EXPECT_EQ(rig.dungeon.cellChecked, 1);  // the teleporter north of it waits for a step
        EXPECT_EQ(rig.list.state[1319], EVENT_ARMED);
    }
}
