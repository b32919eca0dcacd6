// The fixture of the story events' tests from floor 14 on: the shipped records (a recruit
// reads its new-game record), a rig with the first five members joined and in the
// formation, events started on their own cells as the dungeon starts them, and played out
// with Z, each event battle won as it takes over and its group kept.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "events/event_rig.h"
#include "scenario/game_folder.h"

class StoryEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetRootDirectory(folder.Path());  // the shipped records
        rig = std::make_unique<EventRig>();
        rig->dungeon.SetEventList(&rig->list);
        rig->dungeon.activeFlag = 1;
        for (int k = 0; k < 5; ++k) rig->party.joined[k] = 1;
        for (int k = 0; k < 5; ++k) rig->party.formation[k] = k;
    }
    void TearDown() override {
        rig.reset();
        SetRootDirectory(".");
    }
    // Puts the party on `id`'s cell, arrived from (fromX, fromY) (the cell itself by default).
    void Place(int id, int fromX = -1, int fromY = -1) {
        const int code = rig->list.location[id];
        CDungeon& d = rig->dungeon;
        d.floor = code / 10000;
        d.x = code / 100 % 100;
        d.y = code % 100;
        d.fromX = fromX < 0 ? d.x : fromX;
        d.fromY = fromY < 0 ? d.y : fromY;
    }
    // Starts `id` on its own cell, armed, as the dungeon does on an arrival.
    void StartOnItsCell(int id, int fromX = -1, int fromY = -1) {
        Place(id, fromX, fromY);
        rig->dungeon.cellChecked = 1;
        rig->list.state[id] = EVENT_ARMED;
        ASSERT_TRUE(rig->Start(id)) << id;
    }
    // Z on every frame until the event ends; each battle is won as it takes over and its
    // group recorded.
    std::vector<int> PlayOut(int limit = 20000) {
        std::vector<int> groups;
        for (int i = 0; i < limit && rig->list.current; ++i) {
            rig->Frame(true);
            if (rig->battle.activeFlag == 1) {
                groups.push_back(rig->battle.encounterGroup);
                rig->WinBattle();
            }
        }
        EXPECT_EQ(rig->list.current, nullptr);
        return groups;
    }
    // A chest opened on its cell: done, and its content given once (item -1: skill points).
    struct Chest {
        int id, item, skillPts;
    };
    void ExpectChestGives(const Chest& c) {
        SCOPED_TRACE(c.id);
        const int count = c.item >= 0 ? rig->party.itemCount[c.item] : 0;
        const int pts = rig->party.skillPts;
        StartOnItsCell(c.id);
        PlayOut();
        EXPECT_EQ(rig->list.state[c.id], EVENT_DONE);
        if (c.item >= 0) {
            EXPECT_EQ(rig->party.itemCount[c.item], count + 1);
            EXPECT_EQ(rig->party.itemKnown[c.item], 1);
        }
        EXPECT_EQ(rig->party.skillPts, pts + c.skillPts);
    }
    std::vector<int> FixedFields(int chara) const { return RecruitFieldsOf(*rig->party.chara[chara]); }
    // Vessa at level 40 with some EXP toward the next: a party that has climbed, so that a
    // newcomer's join EXP is not 0.
    void ClimbToLevelForty() {
        CParty& p = rig->party;
        while (p.chara[0]->level < 40) {
            p.chara[0]->exp = p.ExpToNext(0);
            p.LevelUp(0);
        }
        p.chara[0]->exp = 1234;
    }
    // A newcomer as the recruit protocol leaves it: joined, the fixed fields (recovery, six
    // elements, three ailments, death, debuff, max TP, TP) over the record, the join EXP,
    // HP and SP full.
    void ExpectRecruited(int chara, const std::vector<int>& fields) const {
        const CParty& p = rig->party;
        const CChara& who = *p.chara[chara];
        EXPECT_EQ(p.joined[chara], 1);
        EXPECT_EQ(FixedFields(chara), fields);
        EXPECT_EQ(who.exp, p.JoinExp());
        EXPECT_GT(who.exp, 0);
        EXPECT_EQ(who.hp, who.maxHp);
        EXPECT_EQ(who.sp, who.maxSp);
    }

    TempGameFolder folder;
    std::unique_ptr<EventRig> rig;
};
