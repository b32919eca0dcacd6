// The events of floor 2 run frame by frame (its relay point and marker, its chests, the set
// tests of its recruitments and its own story); and every mover and stairs of the dungeon,
// landed against mkdata's link table. The kinds' own tests are in
// tests/events/kinds/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"
#include "mkdata/lib_floor_data.h"
#include "platform/kit_internal.h"

namespace {

class Floor2Test : public ::testing::Test {
protected:
    void SetUp() override {
        rig.dungeon.floor = 2;
        rig.dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig.party.joined[k] = 1;
        for (int k = 0; k < 4; ++k) rig.party.formation[k] = k;
        rig.party.formation[4] = 4;
    }
    // Runs `id` with Z pressed on every frame until it ends; returns the frames.
    int Play(int id, int limit = 5000) {
        EXPECT_TRUE(rig.Start(id)) << id;
        int frames = 0;
        while (rig.list.current && frames < limit) {
            rig.Frame(true);
            ++frames;
            if (rig.battle.activeFlag == 1) WinBattle();
        }
        EXPECT_EQ(rig.list.current, nullptr) << id;
        return frames;
    }
    void WinBattle() {
        rig.battle.activeFlag = 0;
        rig.list.activeFlag = 1;
    }
    EventRig rig;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// The kinds as floor 2 uses them

TEST_F(Floor2Test, MagicCircleHandsOverToTheRelayPointWhichArmsItsMarker) {
    for (int id : {202, 203, 204}) rig.list.state[id] = EVENT_ARMED;
    rig.dungeon.cellChecked = 1;
    Play(202);
    EXPECT_EQ(rig.list.state[202], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.cellChecked, 0);  // the relay point starts without a step

    ASSERT_TRUE(rig.Start(203));
    for (int i = 1; i < 24; ++i) {  // the blue flash: no key
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, 0);
    }
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Frame(true), 0);  // the notice fades in
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.list.state[203], EVENT_DONE);
    EXPECT_EQ(rig.list.state[204], EVENT_ARMED);

    for (int visit = 0; visit < 2; ++visit) {  // the marker: one frame, and it stays
        ASSERT_TRUE(rig.Start(204));
        EXPECT_EQ(rig.Frame(), 1);
        EXPECT_EQ(rig.list.state[204], EVENT_ARMED);
        EXPECT_EQ(rig.dungeon.activeFlag, 1);
    }
}

TEST_F(Floor2Test, ChestDoneIsNeverOfferedAgainAndADeclinedOneStaysArmed) {
    rig.list.state[218] = EVENT_ARMED;
    const int skill = rig.party.skillPts;
    ASSERT_TRUE(rig.Start(218));
    ASSERT_TRUE(rig.PressUntilStep(5));
    rig.Frame(false, true);  // declined
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.list.state[218], EVENT_ARMED);
    EXPECT_EQ(rig.party.skillPts, skill);
    Play(218);  // opened on the next visit
    EXPECT_EQ(rig.party.skillPts, skill + 600);
    EXPECT_EQ(rig.list.state[218], EVENT_DONE);
    // The floor-1 arrival and the tutorial arm the base set again: an opened chest stays
    // opened, the others are armed.
    ev::ArmBaseEventSet(&rig.list);
    EXPECT_EQ(rig.list.state[218], EVENT_DONE);
    EXPECT_EQ(rig.list.state[216], EVENT_ARMED);

    // An item chest of the low row: one more, known, stopping at 255.
    rig.party.itemCount[38] = 255;
    Play(216);
    EXPECT_EQ(rig.party.itemCount[38], 255);
    EXPECT_EQ(rig.party.itemKnown[38], 1);
}

TEST_F(Floor2Test, SetTestsWaitForEveryIdAndRecruitWithTheirFixedTp) {
    struct Case {
        int id;
        std::vector<int> set;
        int chara, tp, recruitStep;
    };
    const Case cases[] = {{225, {130, 224, 312, 416}, 12, 15, 220}, {226, {132, 220, 315, 417, 515}, 14, 14, 130}};
    for (const Case& c : cases) {
        for (size_t missing = 0; missing < c.set.size(); ++missing) {  // any one id missing
            for (size_t k = 0; k < c.set.size(); ++k) rig.list.state[c.set[k]] = k == missing ? EVENT_ARMED : EVENT_DONE;
            rig.list.state[c.id] = EVENT_ARMED;
            Play(c.id);
            EXPECT_EQ(rig.list.state[c.id], EVENT_ARMED) << c.id << " missing " << c.set[missing];
            EXPECT_EQ(rig.party.joined[c.chara], 0);
        }
        for (int id : c.set) rig.list.state[id] = EVENT_DONE;
        rig.party.chara[c.chara]->maxTp = 99;
        ASSERT_TRUE(rig.Start(c.id));
        ASSERT_TRUE(rig.PressUntilStep(c.recruitStep));
        EXPECT_EQ(rig.Event()->counter, 0);
        for (int i = 1; i < 120; ++i) EXPECT_EQ(rig.Frame(true), 0);  // no key before its 120th frame
        EXPECT_EQ(rig.party.joined[c.chara], 0);
        EXPECT_EQ(rig.Frame(true), 1);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        ASSERT_EQ(rig.party.joined[c.chara], 1);
        EXPECT_EQ(rig.party.chara[c.chara]->maxTp, c.tp);
        EXPECT_EQ(rig.party.chara[c.chara]->tp, c.tp);
        EXPECT_EQ(rig.party.chara[c.chara]->exp, rig.party.JoinExp());
    }
}

// ---------------------------------------------------------------------------------------
// Floor 2

TEST_F(Floor2Test, ArrivalRaisesTheDeepestFloorOnlyWhenLower) {
    for (int deepest : {1, 5}) {
        rig.party.deepestFloor = deepest;
        rig.list.state[200] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(200));
        for (int i = 0; i < 180; ++i) rig.Frame(true);  // the title card takes no key
        EXPECT_EQ(rig.Event()->step, 1);
        EXPECT_EQ(rig.Event()->counter, 0);
        Play(200);
        EXPECT_EQ(rig.list.state[200], EVENT_DONE);
        EXPECT_EQ(rig.party.deepestFloor, deepest > 2 ? deepest : 2);
    }
}

TEST_F(Floor2Test, FairyTakesTwoTpFromEveryMemberAsSheFlees) {
    const int tp[] = {0, 1, 5, 30};
    for (int k = 0; k < 4; ++k) rig.party.chara[k]->tp = tp[k];
    rig.party.chara[4]->tp = 9;  // reserve
    rig.list.state[207] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(207));
    ASSERT_TRUE(rig.PressUntilStep(22));
    for (int i = 1; i < 16; ++i) rig.Frame(true);  // no key until she is gone
    EXPECT_EQ(rig.Event()->step, 22);
    EXPECT_EQ(rig.party.chara[3]->tp, 30);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 23);
    const int after[] = {0, 0, 3, 28};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rig.party.chara[k]->tp, after[k]) << k;
    EXPECT_EQ(rig.party.chara[4]->tp, 7);
    Play(207);
    EXPECT_EQ(rig.list.state[208], EVENT_ARMED);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floor2Test, FairysStandRecruitsHerAndTurnsTheFrozenCellToHerConfession) {
    rig.list.state[206] = rig.list.state[210] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(210));
    ASSERT_TRUE(rig.PressUntilStep(9));
    rig.Idle(4);
    rig.Frame(true);
    int frames = 0;
    while (rig.battle.activeFlag == 0 && frames++ < 100) rig.Frame();
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(rig.battle.encounterGroup, 4);
    WinBattle();
    ASSERT_TRUE(rig.PressUntilStep(26));
    rig.Idle(4);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 27);
    EXPECT_EQ(rig.Event()->counter, 4);  // page 26 carries on into the notice
    for (int i = 0; i < 115; ++i) rig.Frame(true);
    EXPECT_EQ(rig.party.joined[7], 0);
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.party.joined[7], 1);
    EXPECT_EQ(rig.list.state[206], EVENT_DONE);
    EXPECT_EQ(rig.list.state[210], EVENT_DONE);
    EXPECT_EQ(rig.list.state[211], EVENT_ARMED);
}

TEST_F(Floor2Test, PirrasRecruitBattlePagesBattleAndRecruitment) {
    // The pages whose Z keeps the counter, so the next page shows in place at once.
    const std::vector<int> continued = {3, 7, 16, 21, 24, 32};
    rig.party.joined[9] = 0;
    rig.list.state[214] = EVENT_ARMED;
    ASSERT_TRUE(rig.Start(214));
    for (int step = 0; step < 17; ++step) {
        SCOPED_TRACE("page " + std::to_string(step));
        ASSERT_EQ(rig.Event()->step, step);
        rig.Idle(4);  // the portraits in place
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, step + 1);
        const bool kept = std::count(continued.begin(), continued.end(), step) > 0;
        EXPECT_EQ(rig.Event()->counter, kept ? 4 : 0);
    }
    // Page 17's Z starts the battle (group 5): it takes over 56 frames later.
    rig.Idle(4);
    rig.Frame(true);
    EXPECT_EQ(rig.Event()->step, 18);
    int frames = 0;
    while (rig.battle.activeFlag == 0 && frames++ < 100) rig.Frame();
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(rig.battle.encounterGroup, 5);
    EXPECT_EQ(rig.list.state[214], EVENT_ARMED);  // nothing written before the end
    WinBattle();
    ASSERT_EQ(rig.Event()->step, 19);
    EXPECT_EQ(rig.Idle(40), 40);
    EXPECT_EQ(rig.Event()->step, 20);
    for (int step = 20; step < 34; ++step) {
        SCOPED_TRACE("page " + std::to_string(step));
        ASSERT_EQ(rig.Event()->step, step);
        rig.Idle(4);
        rig.Frame(true);
        EXPECT_EQ(rig.Event()->step, step + 1);
        const bool kept = std::count(continued.begin(), continued.end(), step) > 0;
        EXPECT_EQ(rig.Event()->counter, kept ? 4 : 0);
    }
    // The recruit step counts to 120 from 0; a Z before that is lost.
    for (int i = 0; i < 119; ++i) EXPECT_EQ(rig.Frame(true), 0) << i;
    EXPECT_EQ(rig.party.joined[9], 0);
    EXPECT_EQ(rig.Frame(true), 1);
    EXPECT_EQ(rig.party.joined[9], 1);
    EXPECT_EQ(rig.party.chara[9]->exp, rig.party.JoinExp());
    EXPECT_EQ(rig.list.state[214], EVENT_DONE);
    EXPECT_EQ(rig.dungeon.state, DUNGEON_TP_CHECK);
}

TEST_F(Floor2Test, TheFrozenOneIsCarriedOffOnlyByThePorter) {
    rig.list.state[211] = EVENT_ARMED;
    Play(211);  // no Tibbane: the block stays, the later visit waits for her
    EXPECT_EQ(rig.list.state[211], EVENT_DONE);
    EXPECT_EQ(rig.list.state[212], EVENT_ARMED);
    EXPECT_EQ(rig.list.state[125], EVENT_LOCKED);
    Play(212);
    EXPECT_EQ(rig.list.state[212], EVENT_ARMED);
    rig.party.joined[6] = 1;
    rig.list.state[123] = rig.list.state[124] = EVENT_ARMED;
    Play(212);
    for (int id : {211, 212, 123, 124}) EXPECT_EQ(rig.list.state[id], EVENT_DONE) << id;
    EXPECT_EQ(rig.list.state[125], EVENT_ARMED);
}

TEST_F(Floor2Test, CollapsedPassageBridgedOnlyWithTheFairy) {
    // The check looks at the true map at x 20, y 10, not at the event's own cell.
    rig.dungeon.x = 10;
    rig.dungeon.y = 20;
    rig.list.state[213] = EVENT_ARMED;
    rig.party.joined[7] = 1;
    rig.dungeon.trueMap[10][20] = 10;
    ASSERT_TRUE(rig.Start(213));
    EXPECT_EQ(rig.Frame(), 1);
    rig.dungeon.trueMap[10][20] = 0;
    rig.dungeon.trueMap[20][10] = 10;  // the own cell's value plays no part

    rig.party.joined[7] = 0;
    Play(213);
    EXPECT_EQ(rig.dungeon.y, 20);
    EXPECT_EQ(rig.list.state[213], EVENT_ARMED);

    rig.party.joined[7] = 1;
    rig.dungeon.facing = FACING_WEST;
    rig.dungeon.cellChecked = 1;
    ASSERT_TRUE(rig.Start(213));
    ASSERT_TRUE(rig.PressUntilStep(23));
    for (int i = 1; i < 60; ++i) rig.Frame(true);
    EXPECT_EQ(rig.dungeon.y, 20);
    rig.Frame(true);  // the 60th frame of the glow
    EXPECT_EQ(rig.dungeon.x, 10);
    EXPECT_EQ(rig.dungeon.y, 22);
    EXPECT_EQ(rig.Event()->step, 24);
    Play(213);  // the rest (it starts again from the test, with the party already over)
    EXPECT_EQ(rig.dungeon.facing, FACING_WEST);
    EXPECT_EQ(rig.dungeon.cellChecked, 1);
    EXPECT_EQ(rig.list.state[213], EVENT_ARMED);
}

TEST_F(Floor2Test, BugHuntIsDoneWithoutATpCheckAndTheButterflyWithOne) {
    struct Case {
        int id, group, tpCheck;
    };
    for (const Case& c : {Case{224, 12, 0}, Case{227, 24, 1}}) {
        rig.dungeon.state = DUNGEON_IDLE;
        rig.list.state[c.id] = EVENT_ARMED;
        Play(c.id);
        EXPECT_EQ(rig.battle.encounterGroup, c.group);
        EXPECT_EQ(rig.list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig.dungeon.state, c.tpCheck ? DUNGEON_TP_CHECK : DUNGEON_IDLE) << c.id;
    }
}

// ---------------------------------------------------------------------------------------
// Every stairs and same-floor mover of the dungeon, run once and landed against mkdata's
// table for its id (a typo in either copy shows here); the colour
// barriers at their passing value and at the other, the locked door shut and open.

namespace {

class MoverTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("quarrowen_movers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save" / "data");
        SetRootDirectory(root.string());
    }
    void TearDown() override {
        SetRootDirectory(".");
        std::filesystem::remove_all(root);
    }
    // Runs `id` from (x, y) of `floor` with Z on every frame; returns 0 when it has no class.
    bool Run(EventRig& rig, int floor, int id, int x, int y) {
        rig.dungeon.floor = floor;
        rig.dungeon.x = x;
        rig.dungeon.y = y;
        rig.dungeon.activeFlag = 1;
        rig.list.state[id] = EVENT_ARMED;
        if (!rig.Start(id)) return false;
        for (int i = 0; i < 2000 && rig.list.current; ++i) rig.Frame(true);
        EXPECT_EQ(rig.list.current, nullptr) << id;
        return true;
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(MoverTableTest, StairsAndMoversLandWhereTheMapsExpectThem) {
    int checked = 0;
    std::vector<int> ran;  // the movers run
    for (const mkdata::StairsLink& s : mkdata::FloorStairs()) {
        EventRig rig;
        if (!Run(rig, s.floor, s.id, s.x, s.y)) continue;
        EXPECT_EQ(rig.dungeon.floor, s.toFloor) << s.id;
        EXPECT_EQ(rig.dungeon.x, s.toX) << s.id;
        EXPECT_EQ(rig.dungeon.y, s.toY) << s.id;
        ++checked;
        ran.push_back(s.id);
    }
    for (const mkdata::Mover& m : mkdata::FloorMovers()) {
        if (m.kind == mkdata::MoverKind::BarrierRgb) {
            // Passing: the party stays on the tile; blocked: back on the cell it came from.
            const int fromX = m.x == 49 ? m.x - 1 : m.x + 1;
            for (const int value : {m.value, 1 - m.value}) {
                EventRig rig;
                rig.list.state[SWITCH_RED + m.channel] = value;
                rig.dungeon.fromX = fromX;
                rig.dungeon.fromY = m.y;
                if (!Run(rig, m.floor, m.id, m.x, m.y)) break;
                EXPECT_EQ(rig.dungeon.x, value == m.value ? m.x : fromX) << m.id << " at " << value;
                EXPECT_EQ(rig.dungeon.y, m.y) << m.id << " at " << value;
                EXPECT_EQ(rig.list.state[m.id], EVENT_ARMED) << m.id;
                ++checked;
            }
            ran.push_back(m.id);
            continue;
        }
        if (m.kind == mkdata::MoverKind::BarrierOrb) {
            // Back on the cell it came from while its orb is still there; the orb's end
            // marks the tile done with it, so the dungeon no longer starts it at all.
            const int fromX = m.x == 49 ? m.x - 1 : m.x + 1;
            for (const bool orbDone : {false, true}) {
                EventRig rig;
                rig.list.state[m.need[0]] = orbDone ? EVENT_DONE : EVENT_ARMED;
                rig.dungeon.fromX = fromX;
                rig.dungeon.fromY = m.y;
                if (!Run(rig, m.floor, m.id, m.x, m.y)) break;
                EXPECT_EQ(rig.dungeon.x, orbDone ? m.x : fromX) << m.id;
                EXPECT_EQ(rig.dungeon.y, m.y) << m.id;
                ++checked;
            }
            ran.push_back(m.id);
            continue;
        }
        if (m.kind == mkdata::MoverKind::Send && m.floor >= 10) {
            // The locked door sends the party back while a lock is set and lets it stand
            // once all are released (floor 6's trap is retired by its id instead).
            for (const bool open : {true, false}) {
                EventRig rig;
                for (int id : m.need) rig.list.state[id] = open ? EVENT_ARMED : EVENT_DONE;
                if (!Run(rig, m.floor, m.id, m.x, m.y)) break;
                EXPECT_EQ(rig.dungeon.x, open ? m.toX : m.x) << m.id;
                EXPECT_EQ(rig.dungeon.y, open ? m.toY : m.y) << m.id;
                ++checked;
            }
            ran.push_back(m.id);
            continue;
        }
        if (m.kind == mkdata::MoverKind::Crystal) {
            // The binary teleporter with its crystals as a new game leaves them, all
            // unpowered; every value is the teleporter's own test.
            EventRig rig;
            if (!Run(rig, m.floor, m.id, m.x, m.y)) continue;
            const mkdata::Cell to = mkdata::CrystalLanding(0);
            EXPECT_EQ(rig.dungeon.x, to.x) << m.id;
            EXPECT_EQ(rig.dungeon.y, to.y) << m.id;
            EXPECT_EQ(rig.list.state[m.id], EVENT_ARMED) << m.id;
            ++checked;
            ran.push_back(m.id);
            continue;
        }
        EventRig rig;
        // A sender sends while its ids are still open (907: until Tuppa, whom 113 recruits,
        // has joined); every other mover moves once its ids are done.
        if (m.kind != mkdata::MoverKind::Send)
            for (int id : m.need) rig.list.state[id] = EVENT_DONE;
        if (m.kind == mkdata::MoverKind::Bridge) rig.party.joined[7] = 1;  // 210 recruits the fairy
        for (int i = 0; m.kind == mkdata::MoverKind::Gate && i < m.value; ++i) rig.party.achievement[i] = 1;
        if (!Run(rig, m.floor, m.id, m.x, m.y)) continue;
        EXPECT_EQ(rig.dungeon.floor, m.floor) << m.id;
        EXPECT_EQ(rig.dungeon.x, m.toX) << m.id;
        EXPECT_EQ(rig.dungeon.y, m.toY) << m.id;
        EXPECT_EQ(rig.list.state[m.id], EVENT_ARMED) << m.id;  // a mover works every time
        ++checked;
        ran.push_back(m.id);
    }
    EXPECT_GE(checked, 3 + 7);  // floor 2: the stairs down and up, the ice bridge; floor 9's
                                // stairs, 907's send, the gates and the tile pair
    // Every stairs and mover has its class and ran (the 51 tiles of the maze among them).
    auto ranOnce = [&](int id) { EXPECT_NE(std::find(ran.begin(), ran.end(), id), ran.end()) << id; };
    for (const mkdata::StairsLink& s : mkdata::FloorStairs()) ranOnce(s.id);
    for (const mkdata::Mover& m : mkdata::FloorMovers()) ranOnce(m.id);
    // The relay points: done, their marker armed, and the restart cell that mkdata shapes
    // the map around is the one the town offers.
    for (const mkdata::Restart& r : mkdata::FloorRestarts()) {
        EventRig rig;
        rig.dungeon.floor = r.floor;
        rig.list.state[r.relayId] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(r.relayId)) << r.relayId;
        for (int i = 0; i < 200 && rig.list.current; ++i) rig.Frame(true);
        EXPECT_EQ(rig.list.state[r.relayId], EVENT_DONE);
        EXPECT_EQ(rig.list.state[r.relayId + 1], EVENT_ARMED);
        const RestartPoint* town = nullptr;
        for (const RestartPoint& p : kRestartPoints)
            if (p.eventId == r.relayId) town = &p;
        ASSERT_NE(town, nullptr) << r.relayId;
        EXPECT_EQ(town->floor, r.floor) << r.relayId;
        EXPECT_EQ(town->x, r.x) << r.relayId;
        EXPECT_EQ(town->y, r.y) << r.relayId;
    }
}

// ---------------------------------------------------------------------------------------
// Pictures where the kinds place them

namespace {

int RedAt(int x, int y) { return (kit::FrameBuffer()[y * SCREEN_WIDTH + x] >> 16) & 0xFF; }

}  // namespace

TEST_F(Floor2Test, ChestBoxStandsOnItsOwnRow) {
    const std::vector<uint32_t> red(20 * 4, 0xFFFF0000u);
    struct Case {
        int id, row;
    };
    for (const Case& c : {Case{216, 35}, Case{217, 75}}) {
        rig.list.state[c.id] = EVENT_ARMED;
        ASSERT_TRUE(rig.Start(c.id));
        rig.Event()->image[3] = kit::ImageFromPixels(20, 4, red.data());
        ASSERT_GT(rig.Event()->image[3], 0) << "the kit made no picture";
        ASSERT_TRUE(rig.PressUntilStep(2));
        ClearDrawTarget();
        rig.Frame();
        EXPECT_EQ(RedAt(225, c.row + 1), 255) << c.id;
        EXPECT_EQ(RedAt(225, c.row + 5), 0) << c.id;
        EXPECT_EQ(RedAt(225, (c.row == 35 ? 75 : 35) + 1), 0) << c.id;
        rig.list.DeleteCurrent();
    }
}
