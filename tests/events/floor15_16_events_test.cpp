// Floors 15 and 16 run frame by frame: every mover landed against mkdata's link with the
// guardian that opens each sealed circle, the barriers against their orbs, the push-back by
// the arrival cell, the teleport tile that arms its partner, Isolet's count of battles, the
// guardians and arrivals, the chests, the fixed fields of the two recruits, and the pictures
// where these events put them: the orbs' white, Ormelda's black fade and her recruit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_links.h"
#include "events/story_events_fixture.h"
#include "mkdata/lib_floor_data.h"
#include "screen_probe.h"

namespace {

enum { ISOLET = 25, ORMELDA = 30 };
// The seal guardians of floors 14 and 15.
constexpr int kGuardians[] = {1420, 1421, 1526, 1527};

class Floor15And16Test : public StoryEventsTest {
protected:
    // The battle counts of the roster indexes 0 to 6, joined or not.
    void SetBattles(const std::vector<int>& counts) {
        for (int c = 0; c < 7; ++c) rig->party.chara[c]->battleCount = c < static_cast<int>(counts.size()) ? counts[c] : 0;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Movers

TEST_F(Floor15And16Test, MoversLandOnTheirLinksAndEachCircleOpensWithItsGuardianAlone) {
    struct Row {
        int id;
        int guardian;  // the seal guardian that opens it, 0: none
    };
    const Row rows[] = {
        {1516, 1421}, {1517, 1421}, {1518, 1421}, {1519, 1421}, {1520, 1420}, {1521, 1420},
        {1522, 1526}, {1523, 1526}, {1524, 1526}, {1525, 1526}, {1625, 1527}, {1626, 1527},
        {1627, 1527}, {1628, 1527}, {1629, 1527}, {1630, 1527}, {1528, 0},    {1529, 0},
        {1501, 0},    {1504, 0},    {1601, 0},    {1613, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const Link to = LinkOf(r.id);
        ASSERT_GT(to.floor, 0) << "no link in mkdata";
        if (to.mover) {
            EXPECT_EQ(to.mover->need, r.guardian ? std::vector<int>{r.guardian} : std::vector<int>{});
        }
        const int floor = rig->list.location[r.id] / 10000;
        const int x = rig->list.location[r.id] / 100 % 100, y = rig->list.location[r.id] % 100;
        // Its own guardian beaten (the others not): the move.
        for (int g : kGuardians) rig->list.state[g] = g == r.guardian ? EVENT_DONE : EVENT_ARMED;
        StartOnItsCell(r.id);
        PlayOut();
        EXPECT_EQ(rig->dungeon.floor, to.floor);
        EXPECT_EQ(rig->dungeon.x, to.x);
        EXPECT_EQ(rig->dungeon.y, to.y);
        EXPECT_EQ(rig->list.state[r.id], EVENT_ARMED);  // every mover works again
        if (r.guardian == 0) continue;
        // Every other guardian beaten, its own not: two pages and no move.
        for (int g : kGuardians) rig->list.state[g] = g == r.guardian ? EVENT_ARMED : EVENT_DONE;
        StartOnItsCell(r.id);
        rig->Frame();
        EXPECT_EQ(rig->list.current->step, 100);
        PlayOut();
        EXPECT_EQ(rig->dungeon.floor, floor);
        EXPECT_EQ(rig->dungeon.x, x);
        EXPECT_EQ(rig->dungeon.y, y);
    }
}

TEST_F(Floor15And16Test, TheOutwardTileArmsItsPartnerOnItsFirstUse) {
    struct Case {
        int tile, partner;
        int landX, landY;  // beside the partner's cell, or on it (floor 9's pair)
    };
    for (const Case& c : {Case{1528, 1529, 44, 47}, Case{921, 922, 24, 15}}) {
        SCOPED_TRACE(c.tile);
        rig->list.state[c.partner] = EVENT_LOCKED;
        Place(c.partner);
        EXPECT_EQ(rig->dungeon.FindCellEvent(), -1);  // the partner cannot be the first
        StartOnItsCell(c.tile);
        rig->Frame();
        EXPECT_EQ(rig->list.state[c.partner], EVENT_ARMED);  // from the rising flash on
        PlayOut();
        EXPECT_EQ(rig->dungeon.x, c.landX);
        EXPECT_EQ(rig->dungeon.y, c.landY);
        EXPECT_EQ(rig->list.state[c.tile], EVENT_ARMED);
        Place(c.partner);
        EXPECT_EQ(rig->dungeon.FindCellEvent(), c.partner);
    }
}

// ---------------------------------------------------------------------------------------
// Barriers and orbs

TEST_F(Floor15And16Test, EachOrbReleasesItsOwnBarrierOnly) {
    struct Pair {
        int orb, barrier;
    };
    const Pair pairs[] = {{1608, 1604}, {1609, 1605}, {1610, 1606}, {1611, 1607}};
    for (const Pair& played : pairs) {
        SCOPED_TRACE(played.orb);
        for (const Pair& p : pairs) rig->list.state[p.orb] = rig->list.state[p.barrier] = EVENT_ARMED;
        StartOnItsCell(played.orb);
        PlayOut();
        EXPECT_EQ(rig->list.state[played.orb], EVENT_DONE);
        EXPECT_EQ(rig->system.work[0], 0);  // the flash's count given back
        for (const Pair& p : pairs) {
            SCOPED_TRACE(p.barrier);
            const bool released = p.barrier == played.barrier;
            EXPECT_EQ(rig->list.state[p.barrier], released ? EVENT_DONE : EVENT_ARMED);
            // Stepping onto the tile from the cell north of it.
            const int code = rig->list.location[p.barrier];
            Place(p.barrier, code / 100 % 100, code % 100 - 1);
            ASSERT_EQ(rig->dungeon.FindCellEvent(), released ? -1 : p.barrier);
            if (released) continue;
            StartOnItsCell(p.barrier, rig->dungeon.fromX, rig->dungeon.fromY);
            PlayOut();
            EXPECT_EQ(rig->dungeon.y, code % 100 - 1);  // back where it came from
        }
    }
}

TEST_F(Floor15And16Test, BarrierSendsThePartyBackToTheCellItCameFromWhateverItsFacing) {
    // 1607 stands on (25, 27).
    struct Case {
        int fromX, fromY, facing;  // the facing as the trigger frame leaves it
    };
    const Case cases[] = {
        {25, 26, FACING_SOUTH},  // from the north
        {26, 27, FACING_WEST},   // from the east
        {25, 26, FACING_WEST},   // from the north, a key turning the party west on the trigger frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromX << "," << c.fromY << " facing " << c.facing);
        rig->list.state[1611] = EVENT_ARMED;
        StartOnItsCell(1607, c.fromX, c.fromY);
        rig->dungeon.facing = c.facing;
        int frames = 0;
        while (rig->list.current && frames < 200) {
            rig->Frame(true);
            ++frames;
        }
        EXPECT_EQ(frames, 82);
        EXPECT_EQ(rig->dungeon.x, c.fromX);
        EXPECT_EQ(rig->dungeon.y, c.fromY);
        EXPECT_EQ(rig->dungeon.facing, c.facing);
        EXPECT_EQ(rig->list.state[1607], EVENT_ARMED);
    }
}

TEST_F(Floor15And16Test, AnOrbsFlashTakesAHundredAndTwentyFramesWithItsPageHeld) {
    for (int orb : {1608, 1609, 1610, 1611}) {
        SCOPED_TRACE(orb);
        StartOnItsCell(orb);
        ASSERT_TRUE(rig->PressUntilStep(20));
        rig->Frame(true);
        EXPECT_EQ(rig->list.current->step, 30);
        int frames = 0, peak = 0;
        while (rig->list.current->step != 50 && frames < 500) {
            rig->Frame(true);  // no key counts
            peak = std::max(peak, rig->system.work[0]);
            ++frames;
        }
        EXPECT_EQ(frames, 120);
        EXPECT_EQ(peak, 60);
        EXPECT_EQ(rig->system.work[0], 0);
        EXPECT_EQ(rig->list.current->counter, 0);  // page 50 slides in
        rig->list.DeleteCurrent();
    }
    // A count left above the top (by an event that failed to give it back) turns at once and
    // falls: the flash cannot hang.
    StartOnItsCell(1608);
    ASSERT_TRUE(rig->PressUntilStep(20));
    rig->system.work[0] = 75;
    rig->Frame(true);
    EXPECT_TRUE(rig->PressUntilStep(50, 200));
    EXPECT_EQ(rig->system.work[0], 0);
}

// ---------------------------------------------------------------------------------------
// Isolet

TEST_F(Floor15And16Test, IsoletCountsTheBattlesOfSixCharactersOnly) {
    struct Case {
        std::string what;
        std::vector<int> counts;  // roster indexes 0 to 6
        bool fights;
    };
    const Case cases[] = {
        {"2999", {500, 500, 500, 500, 500, 0, 499}, false},
        {"3000", {500, 500, 500, 500, 500, 0, 500}, true},
        {"2999 and Tuppa's", {500, 500, 500, 500, 500, 100000, 499}, false},
        {"Tibbane alone, not joined", {0, 0, 0, 0, 0, 0, 3000}, true},
        {"two records at the largest count", {INT_MAX, INT_MAX, 0, 0, 0, 0, 0}, true},  // no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBattles(c.counts);
        rig->party.joined[ISOLET] = 0;
        rig->dungeon.state = DUNGEON_IDLE;
        const std::vector<int> before(std::begin(rig->list.state), std::end(rig->list.state));
        StartOnItsCell(1505);
        rig->Frame();
        EXPECT_EQ(rig->list.current->step, c.fights ? 300 : 10);
        const std::vector<int> groups = PlayOut();
        EXPECT_EQ(groups, c.fights ? std::vector<int>{36} : std::vector<int>{});
        EXPECT_EQ(rig->party.joined[ISOLET], c.fights ? 1 : 0);
        EXPECT_EQ(rig->list.state[1505], c.fights ? EVENT_DONE : EVENT_ARMED);
        EXPECT_EQ(rig->dungeon.state, c.fights ? DUNGEON_TP_CHECK : DUNGEON_IDLE);
        if (!c.fights) {  // a refusal writes nothing
            std::vector<int> after(std::begin(rig->list.state), std::end(rig->list.state));
            after[1505] = before[1505];
            EXPECT_EQ(after, before);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Guardians, arrivals, chests, recruits

TEST_F(Floor15And16Test, GuardiansAndArrivalsLeaveTheirWrites) {
    struct Case {
        int id;
        std::vector<int> groups;
        int deepest;  // the deepest floor after it (from 14)
    };
    const Case cases[] = {{1500, {}, 15}, {1526, {39}, 15}, {1527, {40}, 15}, {1600, {}, 16}};
    rig->party.deepestFloor = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        rig->dungeon.state = DUNGEON_IDLE;
        StartOnItsCell(c.id);
        EXPECT_EQ(PlayOut(), c.groups);
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        EXPECT_EQ(rig->dungeon.state, c.groups.empty() ? DUNGEON_IDLE : DUNGEON_TP_CHECK);
        EXPECT_EQ(rig->party.deepestFloor, c.deepest);
    }
}

TEST_F(Floor15And16Test, EveryChestGivesItsContentOnce) {
    const Chest chests[] = {
        {1506, 72, 0},     {1507, 69, 0},     {1508, -1, 20000}, {1509, -1, 16000}, {1510, -1, 20000},
        {1511, 58, 0},     {1512, 41, 0},     {1513, 75, 0},     {1514, 30, 0},     {1515, 51, 0},
        {1614, 88, 0},     {1615, 74, 0},     {1616, 86, 0},     {1617, 19, 0},     {1618, 35, 0},
        {1619, -1, 24000}, {1620, -1, 28000}, {1621, 82, 0},     {1622, 11, 0},     {1623, 50, 0},
        {1624, 84, 0},
    };
    for (const Chest& c : chests) ExpectChestGives(c);
}

TEST_F(Floor15And16Test, RecruitsWriteTheirFixedFieldsOverTheirRecords) {
    ClimbToLevelForty();
    SetBattles({3000});
    struct Case {
        int id, chara;
        std::vector<int> fields;  // recovery, six elements, three ailments, death, debuff, max TP, TP
    };
    const Case cases[] = {
        {1505, ISOLET, {10, 342, 28, 61, 54, 90, 46, 20, 20, 0, 20, 0, 7, 7}},
        {1612, ORMELDA, {10, 87, 144, 149, 143, 89, 181, 20, 20, 20, 20, 20, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartOnItsCell(c.id);
        PlayOut();
        ExpectRecruited(c.chara, c.fields);
    }
    EXPECT_EQ(rig->system.work[0], 0);  // Ormelda's fade given back
}

// ---------------------------------------------------------------------------------------
// Pictures

TEST_F(Floor15And16Test, RecruitBoxesShowTheirCaptionOrmeldasDeafToZForItsFirst119Frames) {
    const int box = screen_probe::Solid(20, 4, 0xFF0000u);
    ASSERT_GT(box, 0) << "the kit made no picture";
    rig->system.lllChoices = box;
    SetBattles({3000});
    struct Case {
        int id, page;
        int frames;  // the frame, counted from the page's first, on which a held Z recruits
    };
    for (const Case& c : {Case{1612, 800, 120}, Case{1505, 570, 1}}) {
        SCOPED_TRACE(c.id);
        StartOnItsCell(c.id);
        for (int i = 0; i < 20000 && rig->list.current && rig->list.current->step != c.page; ++i) {
            rig->Frame(true);
            if (rig->battle.activeFlag == 1) rig->WinBattle();
        }
        ASSERT_NE(rig->list.current, nullptr);
        ClearDrawTarget();
        rig->Frame(false);
        kit::FinishDrawing();
        EXPECT_EQ(screen_probe::At(161, 181), 0xFF0000u);  // the box at (160, 180)
        EXPECT_NE(screen_probe::At(161, 161), 0xFF0000u);  // not the chests' (160, 160)
        int frames = 2;
        while (rig->Frame(true) == 0) ++frames;
        EXPECT_EQ(frames, std::max(c.frames, 2));
    }
    rig->system.lllChoices = 0;
    ReleaseImage(box, 0);
}

TEST_F(Floor15And16Test, OrmeldasFadeAndTheOrbsWhiteCoverTheScreenAtTheirStrength) {
    // A grey wallpaper under white and black pictures: a corner the pages leave alone shows
    // the overlay's strength.
    CSystem& s = rig->system;
    s.wallPaper = screen_probe::Solid(SCREEN_WIDTH, SCREEN_HEIGHT, 0x808080u);
    s.whiteScreen = screen_probe::Solid(SCREEN_WIDTH, SCREEN_HEIGHT, 0xFFFFFFu);
    s.blackScreen = screen_probe::Solid(SCREEN_WIDTH, SCREEN_HEIGHT, 0x000000u);
    ASSERT_GT(s.wallPaper, 0) << "the kit made no picture";
    struct Case {
        int id, step, work;  // work[0] before the frame
        uint32_t colour;     // at (620, 10) after it
    };
    const Case cases[] = {
        {1612, 10, 0, 0x808080u},                                      // nothing before the fade
        {1612, 20, 9, screen_probe::Mix(0x000000u, 0x808080u, 60)},    // rising: 6 x 10
        {1612, 20, 42, 0x000000u},                                     // 6 x 43: black
        {1612, 30, 21, screen_probe::Mix(0x000000u, 0x808080u, 120)},  // falling: 6 x 20
        {1608, 30, 9, 0x808080u + 0x3C3C3Cu},                          // the white rising: 6 x 10 added
        {1608, 40, 50, 0xFFFFFFu},
        {1608, 50, 0, 0x808080u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.step << " " << c.work);
        StartOnItsCell(c.id);
        rig->list.current->step = c.step;
        rig->list.current->counter = 4;
        s.work[0] = c.work;
        ClearDrawTarget();
        rig->Frame();
        kit::FinishDrawing();
        screen_probe::ExpectPixel({c.step, 620, 10, c.colour});
        rig->list.DeleteCurrent();
        s.work[0] = 0;
    }
}
