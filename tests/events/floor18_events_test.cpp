// Floor 18 run frame by frame: the stairs and the one-way tiles landed against mkdata's
// links (a landing by anything but the up-stairs starts nothing there, Gideral's cell under
// floor 19's stairs down included), the arrival, the relay point, the chests and their
// limits, Gideral's scene won and lost with his fixed fields and recruit box, and the
// battles of 1816 and 1817 that leave a member with no TP in the formation.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "events/event_steps.h"
#include "events/floor_links.h"
#include "events/story_events_fixture.h"
#include "mkdata/lib_floor_data.h"
#include "screen_probe.h"

namespace {

enum { GIDERAL = 31 };

class Floor18Test : public StoryEventsTest {
protected:
    // The dungeon wired as the game wires it, so that its own frames can run.
    void WireDungeon() {
        rig->WireDungeon();
        rig->dungeon.encounterFactor = 0.0f;  // no random battle on the way
    }
    // One frame of the dungeon with `key` firing (0: none).
    void DungeonFrame(int key = 0) {
        if (key) rig->keys.key[key - 1].fired = 1;
        rig->dungeon.Update();
        if (key) rig->keys.key[key - 1].fired = 0;
    }
    // A step toward `facing` taken by the dungeon itself, up to the frame it has ended.
    void Walk(int key) {
        DungeonFrame(key);
        for (int i = 0; i < 20 && rig->dungeon.state == DUNGEON_MOVING; ++i) DungeonFrame();
    }
};

// Floor 19's stairs down as its floor writes them: to floor 18, onto Gideral's cell.
class DownFromFloor19 : public CEvent {
public:
    explicit DownFromFloor19(CEventList* owner) : CEvent(owner) {}
    int Update() override {
        const mkdata::StairsLink* s = StairsOf(1901);
        return ev::RunStairs(*this, {.toFloor = s->toFloor, .x = s->toX, .y = s->toY, .up = 0});
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Movers

TEST_F(Floor18Test, MoversLandOnTheirLinksAndOnlyTheUpStairsTestTheLanding) {
    for (int id : {1801, 1804, 1805, 1806, 1807}) {
        SCOPED_TRACE(id);
        const Link to = LinkOf(id);
        ASSERT_GT(to.floor, 0) << "no link in mkdata";
        StartOnItsCell(id);
        PlayOut();
        EXPECT_EQ(rig->dungeon.floor, to.floor);
        EXPECT_EQ(rig->dungeon.x, to.x);
        EXPECT_EQ(rig->dungeon.y, to.y);
        EXPECT_EQ(rig->list.state[id], EVENT_ARMED);  // every mover works again
        // Only the up-stairs leave the landing to be tested: the dungeon starts the event
        // there at once (floor 19's arrival); after the others it waits for a step.
        EXPECT_EQ(rig->dungeon.cellChecked, to.up ? 0 : 1);
    }
    // No tile lands on a tile: nothing of the floor stands on the tiles' landings.
    for (int id : {1805, 1806, 1807}) {
        const mkdata::Mover* m = MoverOf(id);
        ASSERT_NE(m, nullptr);
        for (int k = 1800; k < 1900; ++k)
            EXPECT_NE(rig->list.location[k], 18 * 10000 + m->toX * 100 + m->toY) << id << " lands on " << k;
    }
}

TEST_F(Floor18Test, GideralWaitsForAStepAfterFloor19sStairsDownPutThePartyOnHisCell) {
    WireDungeon();
    rig->list.state[1816] = EVENT_ARMED;
    rig->dungeon.floor = 19;
    rig->dungeon.x = 24;
    rig->dungeon.y = 48;
    rig->dungeon.cellChecked = 1;  // as the scan that started the stairs leaves it
    rig->list.activeFlag = 1;
    rig->list.current = new DownFromFloor19(&rig->list);
    PlayOut();
    ASSERT_EQ(rig->dungeon.floor, 18);
    ASSERT_EQ(rig->dungeon.FindCellEvent(), 1816);  // his cell, and he is armed
    rig->dungeon.state = DUNGEON_IDLE;
    for (int f = 0; f < 10; ++f) DungeonFrame();
    ASSERT_EQ(rig->list.current, nullptr);
    // A step off and a step back: he starts.
    int away = 0, back = 0;
    const int keys[4][2] = {{KEY_UP, KEY_DOWN}, {KEY_DOWN, KEY_UP}, {KEY_LEFT, KEY_RIGHT}, {KEY_RIGHT, KEY_LEFT}};
    const int facings[4] = {FACING_NORTH, FACING_SOUTH, FACING_WEST, FACING_EAST};
    for (int k = 0; k < 4 && !away; ++k)
        if (rig->dungeon.CanMove(facings[k])) away = keys[k][0], back = keys[k][1];
    ASSERT_NE(away, 0);
    Walk(away);
    EXPECT_EQ(rig->list.current, nullptr);
    Walk(back);
    DungeonFrame();
    ASSERT_NE(rig->list.current, nullptr);
    EXPECT_EQ(dynamic_cast<DownFromFloor19*>(rig->list.current), nullptr);
    EXPECT_EQ(rig->dungeon.FindCellEvent(), 1816);
    rig->list.DeleteCurrent();
}

TEST_F(Floor18Test, RelayPointArmsItsMarkerOnce) {
    StartOnItsCell(1802);
    PlayOut();
    EXPECT_EQ(rig->list.state[1802], EVENT_DONE);
    EXPECT_EQ(rig->list.state[1803], EVENT_ARMED);
    Place(1803);
    EXPECT_EQ(rig->dungeon.FindCellEvent(), 1803);
    StartOnItsCell(1803);
    EXPECT_EQ(rig->Frame(), 1);  // the marker ends on its first frame
    EXPECT_EQ(rig->list.state[1803], EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// The arrival and the chests

TEST_F(Floor18Test, ArrivalRaisesTheDeepestFloorOnlyWhenLower) {
    for (const auto& [before, after] : {std::pair{17, 18}, std::pair{18, 18}, std::pair{20, 20}}) {
        SCOPED_TRACE(before);
        rig->party.deepestFloor = before;
        StartOnItsCell(1800);
        EXPECT_EQ(PlayOut(), std::vector<int>{});
        EXPECT_EQ(rig->list.state[1800], EVENT_DONE);
        EXPECT_EQ(rig->party.deepestFloor, after);
    }
}

TEST_F(Floor18Test, EveryChestGivesItsContentOnce) {
    const Chest chests[] = {
        {1808, -1, 32000}, {1809, -1, 30000}, {1810, 75, 0}, {1811, 23, 0},
        {1812, 89, 0},     {1813, 91, 0},     {1814, 15, 0}, {1815, 90, 0},
    };
    for (const Chest& c : chests) ExpectChestGives(c);
}

TEST_F(Floor18Test, ItemChestsStopAt255AndSkillPointsHaveNoCeiling) {
    struct Case {
        int id, item;
        int before, after;  // the item's count, or the party's SkillPts
    };
    const Case cases[] = {
        {1810, 75, 254, 255},
        {1810, 75, 255, 255},
        {1808, -1, 999000, 1031000},
        {1809, -1, 2000000, 2030000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
        if (c.item >= 0) {
            rig->party.itemCount[c.item] = c.before;
            rig->party.itemKnown[c.item] = 0;
        } else {
            rig->party.skillPts = c.before;
        }
        StartOnItsCell(c.id);
        PlayOut();
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        if (c.item >= 0) {
            EXPECT_EQ(rig->party.itemCount[c.item], c.after);
            EXPECT_EQ(rig->party.itemKnown[c.item], 1);
        } else {
            EXPECT_EQ(rig->party.skillPts, c.after);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Gideral

TEST_F(Floor18Test, GideralBeatenJoinsWithHisFixedFieldsAndTheFormationAsItWas) {
    ClimbToLevelForty();
    const int box = screen_probe::Solid(20, 4, 0xFF0000u);
    rig->system.lllChoices = box;
    int formation[FORMATION_SLOTS];
    std::copy(std::begin(rig->party.formation), std::end(rig->party.formation), formation);
    StartOnItsCell(1816);
    std::vector<int> groups;
    for (int i = 0; i < 20000 && rig->list.current && rig->list.current->step != 1060; ++i) {
        rig->Frame(true);
        if (rig->battle.activeFlag == 1) {
            groups.push_back(rig->battle.encounterGroup);
            rig->WinBattle();
        }
    }
    ASSERT_NE(rig->list.current, nullptr);
    EXPECT_EQ(groups, std::vector<int>{41});
    EXPECT_EQ(rig->party.joined[GIDERAL], 0);  // not before the notice's Z
    // The recruit box stands at (160, 180) and takes Z from its 120th frame on.
    if (box > 0) {
        ClearDrawTarget();
        rig->Frame(true);
        kit::FinishDrawing();
        EXPECT_EQ(screen_probe::At(161, 181), 0xFF0000u);
        EXPECT_NE(screen_probe::At(161, 161), 0xFF0000u);
    } else {
        rig->Frame(true);
    }
    int frames = 2;
    while (rig->Frame(true) == 0) ++frames;
    EXPECT_EQ(frames, 120);
    ExpectRecruited(GIDERAL, {6, 163, 169, 165, 166, 167, 69, 15, 15, 15, 15, 15, 2, 2});
    EXPECT_EQ(rig->list.state[1816], EVENT_DONE);
    EXPECT_TRUE(std::equal(std::begin(formation), std::end(formation), rig->party.formation));
    rig->system.lllChoices = 0;
    if (box > 0) ReleaseImage(box, 0);
}

TEST_F(Floor18Test, GideralLostWritesNothingAndTheNextArrivalPlaysTheSceneAgain) {
    ClimbToLevelForty();
    const std::vector<int> record = FixedFields(GIDERAL);
    const int exp = rig->party.chara[GIDERAL]->exp;
    StartOnItsCell(1816);
    for (int i = 0; i < 5000 && rig->battle.activeFlag != 1; ++i) rig->Frame(true);
    ASSERT_EQ(rig->battle.activeFlag, 1);
    EXPECT_EQ(rig->battle.encounterGroup, 41);
    rig->LoseBattle();
    EXPECT_EQ(rig->list.state[1816], EVENT_ARMED);
    EXPECT_EQ(rig->party.joined[GIDERAL], 0);
    EXPECT_EQ(FixedFields(GIDERAL), record);
    EXPECT_EQ(rig->party.chara[GIDERAL]->exp, exp);
    // From its first page again.
    Place(1816);
    EXPECT_EQ(rig->dungeon.FindCellEvent(), 1816);
    StartOnItsCell(1816);
    EXPECT_EQ(rig->list.current->step, 0);
    rig->list.DeleteCurrent();
}

// ---------------------------------------------------------------------------------------
// After the battles of 1816 and 1817: no TP check

TEST_F(Floor18Test, AfterGideralAndTheRematchAMemberWithNoTpKeepsItsPlace) {
    WireDungeon();
    struct Case {
        int id, group;
    };
    for (const Case& c : {Case{1816, 41}, Case{1817, 47}}) {
        SCOPED_TRACE(c.id);
        rig->party.chara[rig->party.formation[2]]->tp = 0;  // run out in the battle
        int formation[FORMATION_SLOTS];
        std::copy(std::begin(rig->party.formation), std::end(rig->party.formation), formation);
        rig->dungeon.state = DUNGEON_IDLE;
        StartOnItsCell(c.id);
        EXPECT_EQ(PlayOut(), std::vector<int>{c.group});
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        ASSERT_EQ(rig->dungeon.state, DUNGEON_IDLE);  // no TP check asked for
        for (int f = 0; f < 200; ++f) DungeonFrame(KEY_DECIDE);
        EXPECT_TRUE(std::equal(std::begin(formation), std::end(formation), rig->party.formation));
    }
}

TEST_F(Floor18Test, TheRematchCompletesTheSetWhenItIsTheLastOfTheEighteen) {
    for (bool othersDone : {false, true}) {
        SCOPED_TRACE(othersDone);
        rig->party.achievement[ACHIEVEMENT_REMATCH_BOSSES] = 0;
        for (int id : sets::kRematchSet) rig->list.state[id] = othersDone ? EVENT_DONE : EVENT_ARMED;
        StartOnItsCell(1817);
        EXPECT_EQ(PlayOut(), std::vector<int>{47});
        EXPECT_EQ(rig->list.state[1817], EVENT_DONE);
        EXPECT_EQ(rig->party.achievement[ACHIEVEMENT_REMATCH_BOSSES], othersDone ? 1 : 0);
    }
}
