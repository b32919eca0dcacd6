// Who joins the party, and by which event: the new game's five, and every recruiting event
// of the floors, each played out on its own cell with what it waits for in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/story_events_fixture.h"

namespace {

constexpr int kNewGame = -1;  // no event: the new game's party file

// The sets that a recruit waits for, each as the story places it.
const std::vector<int> kBugs = {130, 224, 312, 416};
const std::vector<int> kScrapbooks = {132, 220, 315, 417, 515};
const std::vector<int> kGhosts = {803, 804, 805, 806};
const std::vector<int> kFrogs = {516, 517, 607, 762, 807, 808, 809};
const std::vector<int> kButterflies = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};
const std::vector<int> kShards = {324, 618, 774, 917, 1122, 1230};

std::vector<int> FrogsBut(int member) {
    std::vector<int> others;
    for (int id : kFrogs)
        if (id != member) others.push_back(id);
    return others;
}

class RecruitsTest : public StoryEventsTest {};

}  // namespace

TEST_F(RecruitsTest, EveryRecruitJoinsByItsEvent) {
    struct Row {
        int event;               // the recruiting event, or kNewGame
        std::vector<int> joins;  // roster indexes
        std::vector<int> done;   // events it waits for
        void (*ready)(CParty&);  // what it waits for in the party, or null
    };
    const Row rows[] = {
        {kNewGame, {0, 1, 2, 3, 4}, {}, nullptr},
        {113, {5}, {}, nullptr},
        {116, {6}, {}, nullptr},
        {210, {7}, {}, nullptr},
        {125, {8}, {}, nullptr},
        {214, {9}, {}, nullptr},
        {413, {10}, {}, nullptr},
        {314, {11}, {}, nullptr},
        {225, {12}, kBugs, nullptr},
        {512, {13}, {}, [](CParty& p) { p.battlesWon = 400; }},
        {226, {14}, kScrapbooks, nullptr},
        {604, {15}, {}, nullptr},
        {761, {16}, kGhosts, nullptr},
        {516, {17}, FrogsBut(516), nullptr},
        {517, {17}, FrogsBut(517), nullptr},
        {607, {17}, FrogsBut(607), nullptr},
        {762, {17}, FrogsBut(762), nullptr},
        {807, {17}, FrogsBut(807), nullptr},
        {808, {17}, FrogsBut(808), nullptr},
        {809, {17}, FrogsBut(809), nullptr},
        {810, {18}, {}, [](CParty& p) {  // twenty joined: 0-17, 19 and 20
             for (int k = 5; k <= 20; ++k) p.joined[k] = k == 18 ? 0 : 1;
         }},
        {906, {19}, {}, nullptr},
        {908, {20}, {}, nullptr},
        {1224, {21, 22}, {}, nullptr},
        {1019, {23}, kButterflies, nullptr},
        {1225, {24}, {1400}, nullptr},
        {1505, {25}, {}, [](CParty& p) { p.chara[6]->battleCount = 3000; }},
        {1410, {26}, {}, nullptr},
        {1231, {27}, {1600}, [](CParty& p) {
             p.joined[18] = 1;
             p.chara[24]->battleCount = 1000;
         }},
        {1412, {28}, kShards, nullptr},
        {1406, {29}, {}, nullptr},
        {1612, {30}, {}, nullptr},
        {1816, {31}, {}, nullptr},
    };
    std::set<int> everyone;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.event == kNewGame ? std::string("new game") : "event " + std::to_string(r.event));
        SetUp();  // a fresh party and event list
        CParty& p = rig->party;
        std::vector<int> before(p.joined, p.joined + CHARA_COUNT);
        if (r.event == kNewGame) {
            std::fill(before.begin(), before.end(), 0);
            p.Load(0);
        } else {
            for (int id : r.done) rig->list.state[id] = EVENT_DONE;
            if (r.ready) r.ready(p);
            before.assign(p.joined, p.joined + CHARA_COUNT);
            StartOnItsCell(r.event);
            PlayOut();
            EXPECT_EQ(rig->list.state[r.event], EVENT_DONE);
        }
        for (int k = 0; k < CHARA_COUNT; ++k) {
            const bool joins = std::count(r.joins.begin(), r.joins.end(), k) > 0;
            if (joins) {
                EXPECT_EQ(before[k], 0) << k;
            }
            EXPECT_EQ(p.joined[k], joins ? 1 : before[k]) << "roster index " << k;
        }
        everyone.insert(r.joins.begin(), r.joins.end());
    }
    EXPECT_EQ(everyone.size(), static_cast<size_t>(CHARA_COUNT));  // every roster index has its row
}
