// The events of floor 9 run frame by frame: the star gates (stars counted, the way back
// kept on the map, the notice's shared counter given back), Tuppa's barrier, Gorrisk's and
// Ostrel's recruitments with their fixed fields, the black cat set, the arrival and the
// tiles after the clear.
#include <gtest/gtest.h>

#include <vector>

#include "events/event_rig.h"
#include "events/floor_events_fixture.h"
#include "events/event_steps.h"
#include "platform/kit_internal.h"

namespace {

class Floor9Test : public FloorEventsTest {
protected:
    void SetUp() override {
        FloorEventsTest::SetUp();
        rig.dungeon.floor = 9;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Star gates

TEST_F(Floor9Test, StarGatesCountAchievementsAboveZero) {
    struct Case {
        std::vector<int> achievements;  // the six entries
        bool pass;
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0}, false},   // the clear alone
        {{1, 1, 0, 0, 0, 0}, true},    // a second star
        {{1, 0, 0, 0, 0, 7}, true},    // any positive value counts
        {{1, -1, 0, 0, 0, 0}, false},  // negative values do not
        {{0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) rig.party.achievement[i] = c.achievements[i];
        // 920 from the south, 919 on row 0 from the cell below it.
        StartOn(9, 920, 31, 18, 31, 19);
        PlayOut();
        EXPECT_EQ(rig.dungeon.x, c.pass ? 9 : 31);
        EXPECT_EQ(rig.dungeon.y, c.pass ? 0 : 19);
        StartOn(9, 919, 9, 0, 9, 1);
        PlayOut();
        EXPECT_EQ(rig.dungeon.x, c.pass ? 31 : 9);
        EXPECT_EQ(rig.dungeon.y, c.pass ? 18 : 1);
        EXPECT_EQ(rig.list.state[919], EVENT_ARMED);
        EXPECT_EQ(rig.list.state[920], EVENT_ARMED);
        EXPECT_EQ(rig.dungeon.floor, 9);
    }
}

TEST_F(Floor9Test, GateOnRowZeroSendsBackToTheArrivalCellWhateverTheFacing) {
    rig.party.achievement[ACHIEVEMENT_CLEAR] = 1;
    // A step begun on the frame the gate fired turned the party south: pushed against that
    // facing it would land on row -1. It goes back where it came from, on the map.
    for (int facing : {FACING_WEST, FACING_SOUTH, FACING_EAST, FACING_NORTH}) {
        rig.dungeon.observedMap[1][9] = 255;
        StartOn(9, 919, 9, 0, 9, 1);
        rig.dungeon.facing = facing;
        PlayOut();
        EXPECT_EQ(rig.dungeon.x, 9) << facing;
        EXPECT_EQ(rig.dungeon.y, 1) << facing;
        EXPECT_EQ(rig.dungeon.observedMap[1][9], 1) << facing;
        EXPECT_EQ(rig.dungeon.facing, facing);
        EXPECT_EQ(rig.dungeon.cellChecked, 1);  // the cell it came from does not fire again
    }
    // A recorded cell off the map (never written by a step) is kept inside it.
    StartOn(9, 919, 9, 0, 9, -1);
    PlayOut();
    EXPECT_EQ(rig.dungeon.y, 0);
}

TEST_F(Floor9Test, GateTimingAndItsNoticeCounterGivenBackAtZero) {
    rig.party.achievement[0] = rig.party.achievement[1] = 1;
    rig.system.work[0] = 0;
    StartOn(9, 919, 9, 0, 9, 1);
    rig.Idle(20);  // the notice waits for its key, fading in from the shared counter
    EXPECT_EQ(rig.Event()->step, 0);
    EXPECT_EQ(rig.Event()->counter, 4);
    EXPECT_EQ(rig.system.work[0], 8);
    rig.Frame(false, true);  // the cancel key does nothing
    EXPECT_EQ(rig.Event()->step, 0);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 10);
    int frames = 0;
    while (rig.list.current && frames < 200) {
        rig.Frame();
        ++frames;
        if (rig.list.current && rig.Event()->step == 30 && rig.Event()->counter == 40) {
            EXPECT_EQ(rig.dungeon.x, 31);  // moved at full white
            EXPECT_EQ(rig.dungeon.y, 18);
        }
    }
    EXPECT_EQ(frames, 81);  // 40 up, the jump, 40 down
    // The story switches' flashes of floors 7 and 8 count in the same slot from 0.
    EXPECT_EQ(rig.system.work[0], 0);
    // Z on the first frame: the notice is never drawn and the slot stays at 0.
    StartOn(9, 920, 31, 18, 30, 18);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 10);
    EXPECT_EQ(rig.system.work[0], 0);
    PlayOut();
    EXPECT_EQ(rig.system.work[0], 0);
}

namespace {

int RedAt(int x, int y) { return (kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF; }

}  // namespace

TEST_F(Floor9Test, GateNoticeFadesInOverEightFrames) {
    const std::vector<uint32_t> red(20 * 4, 0xFFFF0000u);
    rig.system.messageBox = kit::ImageFromPixels(20, 4, red.data());
    ASSERT_GT(rig.system.messageBox, 0) << "the kit made no picture";
    StartOn(9, 919, 9, 0, 9, 1);
    for (int frame = 1; frame <= 9; ++frame) {
        ClearDrawTarget();
        rig.Frame();
        // The window's corner at (80, 140) at 32 x the shared counter, opaque from frame 8.
        EXPECT_NEAR(RedAt(81, 141), frame >= 8 ? 255 : 32 * frame, 2) << frame;
        EXPECT_EQ(RedAt(81, 139), 0);
    }
    rig.Frame(true);
    ClearDrawTarget();
    rig.Frame();
    EXPECT_EQ(RedAt(81, 141), 0);  // gone with the key
    PlayOut();
}

// ---------------------------------------------------------------------------------------
// Tuppa's barrier, the tiles after the clear

TEST_F(Floor9Test, BarrierSendsBackWithoutTuppaAndLetsHerThrough) {
    for (int facing : {FACING_EAST, FACING_NORTH}) {
        rig.party.joined[5] = 0;
        StartOn(9, 907, 19, 11, 18, 11);
        rig.dungeon.facing = facing;
        rig.Idle(41);  // the branch, then the white rising to full
        EXPECT_EQ(rig.dungeon.x, 19);
        rig.Frame();  // the jump at full white
        EXPECT_EQ(rig.dungeon.x, 18);
        EXPECT_EQ(rig.dungeon.y, 11);
        rig.Idle(40);
        EXPECT_EQ(rig.Event()->step, 40);  // then the pages, no white left
        PlayOut();
        EXPECT_EQ(rig.list.state[907], EVENT_ARMED);
        EXPECT_EQ(rig.dungeon.facing, facing);
        EXPECT_EQ(rig.dungeon.cellChecked, 1);  // the relay point there waits for a step
    }
    // Tuppa joined, resting outside the formation: the explained branch.
    rig.party.joined[5] = 1;
    rig.party.formation[5] = 255;
    StartOn(9, 907, 19, 11, 18, 11);
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 200);
    PlayOut();
    EXPECT_EQ(rig.list.state[907], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.x, 19);
}

TEST_F(Floor9Test, TileAfterTheClearArmsItsPartner) {
    rig.list.state[922] = EVENT_LOCKED;
    StartOn(9, 921, 24, 16);
    rig.Frame();
    EXPECT_EQ(rig.list.state[922], EVENT_ARMED);
    PlayOut();
    EXPECT_EQ(rig.dungeon.y, 15);
    EXPECT_EQ(rig.list.state[921], EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// Recruitments

TEST_F(Floor9Test, GorriskAndOstrelJoinWithTheirFixedFields) {
    struct Case {
        int id, x, y, chara, group;
        int recovery, resist[6], ailment, death, debuff, tp;
    };
    const Case cases[] = {
        {906, 23, 17, 19, 20, 14, {75, 169, 113, 167, 104, 72}, 10, 10, 10, 14},
        {908, 21, 11, 20, 21, 20, {173, 66, 165, 170, 61, 192}, 24, 24, 8, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rig.list.state[7] = EVENT_DONE;
        StartOn(9, c.id, c.x, c.y);
        PlayOut(20000);
        EXPECT_EQ(rig.battle.encounterGroup, c.group);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        ASSERT_EQ(rig.party.joined[c.chara], 1);
        const CChara& ch = *rig.party.chara[c.chara];
        EXPECT_EQ(ch.exp, rig.party.JoinExp());
        EXPECT_EQ(ch.recoveryRate, c.recovery);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(ch.elementResist[i], c.resist[i]) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ch.ailmentResist[i], c.ailment) << i;
        EXPECT_EQ(ch.deathResist, c.death);
        EXPECT_EQ(ch.debuffResist, c.debuff);
        EXPECT_EQ(ch.maxTp, c.tp);
        EXPECT_EQ(ch.tp, c.tp);
        EXPECT_EQ(rig.dungeon.state, DUNGEON_IDLE);  // no TP check after these battles
    }
    // Ostrel's end arms the town's next scene, even where it was done.
    EXPECT_EQ(rig.list.state[7], EVENT_ARMED);
    EXPECT_EQ(rig.eventBattles, 2);
}

TEST_F(Floor9Test, OstrelsPausesIgnoreKeys) {
    StartOn(9, 908, 21, 11);
    ASSERT_TRUE(rig.PressUntilStep(20));
    for (int i = 0; i < 59; ++i) rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 20);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 30);
    EXPECT_EQ(rig.Event()->counter, 0);
}

// ---------------------------------------------------------------------------------------
// The black cat

TEST_F(Floor9Test, BlackCatSightingNeedsDovessasBattlesAndCompletesTheSet) {
    CChara& dovessa = *rig.party.chara[11];
    rig.party.joined[11] = 0;  // not joined: the record's count is read all the same
    // Under the threshold: the short scene, no state changed, the fade slot untouched.
    dovessa.battleCount = 149;
    rig.system.work[1] = 3;
    StartOn(9, 918, 36, 18);
    rig.Frame();
    EXPECT_EQ(rig.Event()->step, 10);
    PlayOut();
    EXPECT_EQ(rig.list.state[918], EVENT_ARMED);
    EXPECT_EQ(rig.system.work[1], 3);
    rig.system.work[1] = 0;
    // At 150 the sighting; the set with one member missing leaves 1406 locked.
    dovessa.battleCount = 150;
    for (int missing : {1021, 1123, 1124, 0}) {
        for (int id : {1021, 1123, 1124}) rig.list.state[id] = id == missing ? EVENT_ARMED : EVENT_DONE;
        rig.list.state[1406] = EVENT_LOCKED;
        StartOn(9, 918, 36, 18);
        ASSERT_TRUE(rig.PressUntilStep(370));
        rig.Frame(true);  // the cat fades out: 40 frames, no key read
        for (int i = 0; i < 39; ++i) {
            rig.Frame(true);
            ASSERT_NE(rig.Event()->step, 380) << i;
        }
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 380);
        PlayOut();
        EXPECT_EQ(rig.list.state[918], EVENT_DONE);
        EXPECT_EQ(rig.list.state[1406], missing ? EVENT_LOCKED : EVENT_ARMED) << missing;
        EXPECT_EQ(rig.system.work[1], 0);
    }
}

// ---------------------------------------------------------------------------------------
// The arrival

TEST_F(Floor9Test, ArrivalRaisesTheDeepestFloorAndArmsFloorSevensShutChests) {
    for (int deepest : {8, 12}) {
        rig.party.deepestFloor = deepest;
        for (int id = 765; id <= 771; ++id) rig.list.state[id] = id % 2 ? EVENT_DONE : EVENT_LOCKED;
        StartOn(9, 900, 26, 12);
        rig.Idle(179);
        EXPECT_EQ(rig.Event()->step, 0);  // the title card takes no key
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 10);
        PlayOut();
        EXPECT_EQ(rig.list.state[900], EVENT_DONE);
        EXPECT_EQ(rig.party.deepestFloor, deepest == 8 ? 9 : 12);
        for (int id = 765; id <= 771; ++id) EXPECT_EQ(rig.list.state[id], id % 2 ? EVENT_DONE : EVENT_ARMED) << id;
    }
}
