// The action-roll bands of the plain enemy AIs, every band of every enemy: each turn's
// roll (work[2]) must fall in the band of the action it cast, every roll 0-99 must be
// seen, and each band must aim as written (first member, a target roll, none, itself).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "platform/kit.h"

using namespace enemy_test;

namespace {

enum Aim { kFirstMember, kTargetRoll, kNone, kItself };

struct Band {
    int last;  // the band runs from the previous band's last + 1 up to this
    int action;
    Aim aim;
};

struct BandRow {
    int id;
    bool actionRoll;  // false: no action roll is drawn (work[2] is not written)
    std::vector<Band> bands;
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
    {33, true, {{39, 0, kTargetRoll}, {69, 130, kItself}, {99, 131, kNone}}},
    {34, true, {{39, 104, kTargetRoll}, {99, 132, kNone}}},
    {35, true, {{99, 133, kTargetRoll}}},
};

TEST(EnemyBands, EveryBandOfThePlainAis) {
    CastRecorder recorder;
    for (const BandRow& row : kRows) {
        SCOPED_TRACE("enemy " + std::to_string(row.id));
        SeedRandom(static_cast<unsigned>(row.id));
        Arena arena;
        arena.SetFront(0b1111);  // every target roll finds a member: nothing is rolled again
        const int own = 1;
        CEnemy* self = arena.Put(row.id, own);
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
            case kItself: ASSERT_EQ(c.targetSlot, own) << "action " << c.spell; break;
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
