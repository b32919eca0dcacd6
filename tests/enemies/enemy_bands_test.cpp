// The action-roll bands of the enemy AIs, every band of every enemy (the bosses in each
// of their states): each turn's roll (work[2]) must fall in the band of the action it
// cast, every roll 0-99 must be seen, and each band must aim as written (first member, a
// target roll, none, or a given enemy slot).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "platform/kit.h"

using namespace enemy_test;

namespace {

enum Aim { kFirstMember, kTargetRoll, kNone, kOnSlot };

struct Band {
    int last;  // the band runs from the previous band's last + 1 up to this
    int action;
    Aim aim;
    int slot = -1;  // kOnSlot: the enemy slot it writes into targetSlot
};

struct BandRow {
    int id;
    bool actionRoll;  // false: no action roll is drawn (work[2] is not written)
    std::vector<Band> bands;
    // The state: its own slot, its hp in percent, allies' slots, its own attack buff.
    int own = 1;
    int hpPercent = 100;
    std::vector<int> allies = {};
    int attackBuff = 0;
};

const BandRow kRows[] = {
    {1, false, {{99, 0, kTargetRoll}}},
    {2, false, {{99, 0, kTargetRoll}}},
    {3, true, {{64, 0, kFirstMember}, {99, 104, kFirstMember}}},
    {4, true, {{64, 0, kTargetRoll}, {99, 102, kNone}}},
    {5, true, {{64, 0, kTargetRoll}, {99, 101, kNone}}},
    {10, true, {{99, 0, kTargetRoll}}},
    {11, true, {{49, 0, kTargetRoll}, {99, 111, kFirstMember}}},
    {12, true, {{49, 0, kTargetRoll}, {99, 104, kFirstMember}}},
    {13, true, {{49, 0, kTargetRoll}, {99, 112, kNone}}},
    {14, true, {{49, 100, kNone}, {99, 113, kNone}}},
    {15, true, {{19, 0, kTargetRoll}, {99, 114, kTargetRoll}}},
    {16, true, {{49, 0, kTargetRoll}, {99, 104, kTargetRoll}}},
    {17, true, {{99, 114, kTargetRoll}}},
    {20, false, {{99, 0, kTargetRoll}}},
    {21, false, {{99, 0, kTargetRoll}}},
    {22, false, {{99, 0, kTargetRoll}}},
    {23, false, {{99, 0, kTargetRoll}}},
    {30, true, {{34, 0, kTargetRoll}, {64, 104, kTargetRoll}, {99, 127, kFirstMember}}},
    {31, true, {{49, 111, kTargetRoll}, {99, 128, kFirstMember}}},
    {32, true, {{64, 115, kTargetRoll}, {99, 129, kNone}}},
    {33, true, {{39, 0, kTargetRoll}, {69, 130, kOnSlot, 1}, {99, 131, kNone}}},
    {34, true, {{39, 104, kTargetRoll}, {99, 132, kNone}}},
    {35, true, {{99, 133, kTargetRoll}}},
    // Bosses, state by state.
    {6, true, {{14, 0, kTargetRoll}, {54, 108, kNone}, {99, 107, kFirstMember}}, 0},
    {6, true, {{74, 107, kTargetRoll}, {99, 108, kNone}}, 0, 50, {}, 25},  // below 6/10, buffed
    {7, true, {{39, 0, kTargetRoll}, {69, 105, kTargetRoll}, {99, 106, kTargetRoll}}, 0},
    {9, true, {{14, 0, kTargetRoll}, {35, 114, kTargetRoll}, {75, 116, kTargetRoll}, {99, 117, kNone}}, 0, 40},
    {9, true, {{19, 116, kTargetRoll}, {60, 117, kNone}, {99, 118, kNone}}, 0, 39},
    {18, true, {{49, 100, kNone}, {69, 113, kNone}, {94, 125, kTargetRoll}, {99, 126, kOnSlot, 1}}, 0, 100, {1}},
    {18, true, {{9, 100, kNone}, {59, 124, kNone}, {79, 125, kTargetRoll}, {99, 113, kNone}}, 0},
    {19, true, {{24, 119, kTargetRoll}, {49, 120, kFirstMember}, {74, 121, kNone}, {99, 122, kNone}}, 1},
    {24, true, {{29, 146, kTargetRoll}, {59, 150, kNone}, {89, 147, kNone}, {99, 148, kNone}}, 0, 100, {1}},
    {24, true, {{29, 146, kTargetRoll}, {59, 150, kNone}, {89, 147, kNone}, {99, 148, kNone}}, 0, 100, {3}},
    {24, true, {{24, 149, kTargetRoll}, {49, 150, kNone}, {74, 147, kNone}, {99, 148, kNone}}, 0},
    {26, true, {{49, 157, kTargetRoll}, {99, 158, kNone}}, 2},
    {27, true, {{39, 0, kTargetRoll}, {69, 111, kTargetRoll}, {99, 160, kTargetRoll}}, 3},
};

TEST(EnemyBands, EveryBandOfThePlainAis) {
    CastRecorder recorder;
    for (const BandRow& row : kRows) {
        SCOPED_TRACE("enemy " + std::to_string(row.id) + " in slot " + std::to_string(row.own) + " at " +
                     std::to_string(row.hpPercent) + " % hp");
        SeedRandom(static_cast<unsigned>(row.id));
        Arena arena;
        arena.SetFront(0b1111);  // every target roll finds a member: nothing is rolled again
        const int own = row.own;
        CEnemy* self = arena.Put(row.id, own);
        self->hp = static_cast<int>(static_cast<long long>(self->maxHp) * row.hpPercent / 100);
        for (int slot : row.allies) arena.PutAlly(slot, 30000);
        arena.battle.enemyBuff[own][BUFF_ATTACK] = row.attackBuff;
        std::set<int> rolls;
        std::map<size_t, std::set<int>> targets;  // by band
        for (int turn = 0; turn < 1500; ++turn) {
            Casts().clear();
            self->work[2] = -1;
            arena.Turn(own);
            ASSERT_EQ(Casts().size(), 1u);
            const CastRecord& c = Casts()[0];
            size_t band = 0;
            if (row.actionRoll) {
                const int roll = self->work[2];
                ASSERT_GE(roll, 0);
                ASSERT_LE(roll, 99);
                rolls.insert(roll);
                while (roll > row.bands[band].last) ++band;
                ASSERT_EQ(c.spell, row.bands[band].action) << "roll " << roll;
            } else {
                ASSERT_EQ(self->work[2], -1) << "no action roll is drawn";
                ASSERT_EQ(c.spell, row.bands[0].action);
            }
            switch (row.bands[band].aim) {
            case kFirstMember: ASSERT_EQ(c.target, 0) << "action " << c.spell; break;
            case kNone: ASSERT_EQ(c.target, NO_TARGET) << "action " << c.spell; break;
            case kOnSlot: ASSERT_EQ(c.targetSlot, row.bands[band].slot) << "action " << c.spell; break;
            case kTargetRoll:
                ASSERT_GE(c.target, 0) << "action " << c.spell;
                ASSERT_LT(c.target, FRONT_SLOTS) << "action " << c.spell;
                targets[band].insert(c.target);
                break;
            }
        }
        if (row.actionRoll) {
            EXPECT_EQ(rolls.size(), 100u) << "every roll is seen";
        }
        for (size_t b = 0; b < row.bands.size(); ++b)
            if (row.bands[b].aim == kTargetRoll) {
                EXPECT_EQ(targets[b].size(), 4u) << "band " << b << " rolls its target over the whole row";
            }
    }
}

}  // namespace
