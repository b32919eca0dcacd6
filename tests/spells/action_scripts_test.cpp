// Details of single scripts: where the plain attack sparks, and how the particle scripts
// number and fill their records.
#include "spell_fixture.h"

namespace {

// Runs frames 0..last of a fresh action; the caller owns the result.
std::unique_ptr<CSpell> RunTo(CBattle* battle, int id, int last) {
    std::unique_ptr<CSpell> s(SpellFactory().Build(id, battle));
    for (int f = 0; f <= last; ++f) s->Animate(f);
    return s;
}

// Records of `size` ints from work[base] whose first int is not 0.
int UsedRecords(const CSpell& s, int base, int count, int size) {
    int used = 0;
    for (int i = 0; i < count; ++i) used += s.work[base + size * i] != 0;
    return used;
}

TEST_F(SpellTest, PlainAttackSparksOnTheTargetPanelOrOnTheTargetEnemy) {
    const struct {
        int side, target, frame;
        int x, y;        // where a spark must show
        bool visible;
    } cases[] = {
        {SIDE_ENEMY, 3, 30, 594, 396, true},    // first spark already at 1/15
        {SIDE_ENEMY, 3, 44, 594, 396, true},
        {SIDE_ENEMY, 3, 29, 594, 396, false},
        {SIDE_ENEMY, 0, 55, 252, 396, false},   // all three gone from frame 55
        {SIDE_PARTY, 2, 30, 490, 200, false},   // scale 0 on its first frame
        {SIDE_PARTY, 2, 31, 490, 200, true},    // enemy slot 2 at (480, 210): spark at (+10, −10)
        {SIDE_PARTY, 2, 59, 462, 212, true},    // the third spark's last frame
        {SIDE_PARTY, 2, 60, 462, 212, false},
    };
    for (const auto& c : cases) {
        battle->actingSide = c.side;
        battle->targetSlot = c.target;
        std::unique_ptr<CSpell> s(SpellFactory().Build(0, battle.get()));
        for (int f = 0; f <= c.frame; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        const int bright = Brightest(c.x, c.y, 6);
        if (c.visible)
            EXPECT_GT(bright, 40) << c.side << "/" << c.target << " frame " << c.frame;
        else
            EXPECT_EQ(Brightest(320, 240, 400), 0) << c.side << "/" << c.target << " frame " << c.frame;
    }
    // Any other actor side draws nothing.
    battle->actingSide = 5;
    std::unique_ptr<CSpell> s(SpellFactory().Build(0, battle.get()));
    ClearDrawTarget();
    for (int f = 0; f <= 70; ++f) s->Animate(f);
    EXPECT_EQ(Brightest(320, 240, 400), 0);
}

TEST_F(SpellTest, FrostThornsAndShadowsAppearOnlyUnderFilledSlots) {
    kit::SetRasterizer(false);
    party->formation[0] = party->formation[1] = party->formation[3] = SLOT_EMPTY;  // slot 2 alone
    for (int id : {100, 101}) {
        std::unique_ptr<CSpell> s(SpellFactory().Build(id, battle.get()));
        long calls = kit::DrawCallCount();
        s->Animate(45);
        const long one = kit::DrawCallCount() - calls;
        party->formation[0] = 0;
        calls = kit::DrawCallCount();
        s->Animate(46);
        EXPECT_EQ(kit::DrawCallCount() - calls, 2 * one) << id;
        party->formation[0] = SLOT_EMPTY;
    }
    const auto shadows = RunTo(battle.get(), 112, 130);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shadows->work[2 * i] != 0, i == 2) << i;
    EXPECT_EQ(shadows->work[5], 2);
}

TEST_F(SpellTest, CrystalLatticeNumbersItsRingsAndShardsByRecord) {
    kit::SetRasterizer(false);
    const auto s = RunTo(battle.get(), 118, 84);
    EXPECT_EQ(UsedRecords(*s, 0, 100, 4), 85);
    for (int c = 85; c < 100; ++c) EXPECT_EQ(s->work[4 * c], 0);
    // Ring 0 is record 0 at the centre; ring d starts at record 2d(d − 1) + 1 with (−d, 0),
    // (d, 0), (0, −d), (0, d); ring 2 then continues with (−1, −1).
    const struct {
        int record, x, y;
    } spots[] = {{0, 320, 240}, {1, 240, 240}, {4, 320, 320}, {5, 160, 240},
                 {9, 240, 160}, {12, 400, 320}, {61, -160, 240}, {62, 800, 240}, {84, 720, 320}};
    for (const auto& p : spots) {
        EXPECT_EQ(s->work[4 * p.record + 1], p.x) << p.record;
        EXPECT_EQ(s->work[4 * p.record + 2], p.y) << p.record;
    }
    // Crystal c shatters into shard records 6c..6c + 5 (from 1000); the last on frame 143.
    for (int f = 85; f <= 143; ++f) s->Animate(f);
    EXPECT_EQ(UsedRecords(*s, 1000, 1000, 6), 510);
    EXPECT_EQ(s->work[1000 + 6 * (6 * 84 + 5) + 5], 9);  // the sixth shard's cell
}

TEST_F(SpellTest, SlashStormNeverRepeatsADirectionWithinFourSlashes) {
    kit::SetRasterizer(false);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        const auto s = RunTo(battle.get(), 120, 120);
        std::vector<int> dirs;
        for (int f = 32; f <= 120; f += 4) dirs.push_back(s->work[4 * (f / 2) + 3] / 45);
        ASSERT_EQ(dirs.size(), 23u);
        EXPECT_NE(dirs[0], 0) << seed;
        for (size_t i = 1; i < dirs.size(); ++i)
            for (size_t back = 1; back <= 3 && back <= i; ++back)
                EXPECT_NE(dirs[i], dirs[i - back]) << "seed " << seed << " slash " << i;
    }
}

TEST_F(SpellTest, ParticleScriptsFillTheRecordsTheyAreMeantTo) {
    kit::SetRasterizer(false);
    const struct {
        int id, lastFrame, base, count, size, used;
    } cases[] = {
        {102, 120, 0, 100, 3, 31},    // a leaf every third frame 30-120
        {113, 140, 0, 1000, 4, 200},  // four puffs a frame over 30-79
        {114, 120, 0, 100, 4, 10},    // ice on 32, 36, ..., 68
        {121, 180, 2000, 600, 3, 363},
        {121, 180, 5000, 20, 4, 6},   // six blades
        {122, 210, 0, 250, 6, 250},   // 100 rocks and three bursts of 50
        {124, 110, 0, 50, 2, 31},
        {125, 110, 1000, 10, 5, 5},
        {129, 110, 0, 50, 2, 31},     // even frames 30-90
        {132, 70, 0, 20, 3, 12},      // three hits on each of four filled slots
        {135, 160, 0, 20, 3, 11},     // flares on 32, 40, ..., 112
        {138, 140, 0, 1000, 4, 150},  // three clouds a frame over 30-79
        {138, 140, 5000, 200, 4, 30},
        {140, 130, 0, 300, 4, 34},    // the three rows of columns by the end frame
        {140, 130, 1200, 300, 4, 31},
        {140, 130, 2400, 400, 4, 27},
        {142, 100, 0, 10, 3, 7},
        {142, 100, 100, 500, 4, 28},
        {144, 110, 0, 50, 2, 21},     // frames divisible by 3 into record (f - 30) / 2
        {145, 110, 0, 300, 4, 40},
        {145, 110, 5000, 200, 4, 24},
        {147, 200, 0, 50, 4, 15},
        {148, 180, 0, 40, 5, 40},
        {148, 180, 1000, 40, 4, 40},  // the last figure's burst starts at frame 156
        {150, 140, 0, 250, 4, 200},
        {156, 140, 0, 100, 5, 61},
        {158, 140, 0, 100, 3, 24},
        {161, 70, 100, 300, 7, 60},
        {162, 140, 0, 300, 7, 168},
        {163, 80, 0, 10, 3, 7},       // records 0, 1, 3, 4, 6, 7 and 9
        {166, 140, 0, 300, 7, 240},
        {397, 120, 0, 100, 6, 67},     // a ring a frame 30-96
        {397, 120, 1200, 100, 6, 71},  // a puff a frame 30-100, after the rings' 600 ints
    };
    for (const auto& c : cases) {
        const auto s = RunTo(battle.get(), c.id, c.lastFrame);
        EXPECT_EQ(UsedRecords(*s, c.base, c.count, c.size), c.used) << c.id << " at " << c.base;
    }
}

}  // namespace
