// Enemy actions 408, 409 and 413-416: the orbs that free their records off screen, what the
// battle writes after each, where the ring and the bands are drawn, and the streaks' table.
#include <string>
#include <vector>

#include "spell_fixture.h"

namespace {

int EndOf(int id) {
    for (const ActionEnd& a : kActionEnds408to416)
        if (a.id == id) return a.end;
    return -1;
}

TEST_F(SpellTest, SpiralOrbsFreeTheirRecordsOffScreenForLaterOrbs) {
    // Cast from the middle and from the right edge: after every frame each live orb of both
    // spirals lies within 20 pixels of the screen, and some record is taken again after it
    // was freed.
    kit::SetRasterizer(false);
    for (const int casterX : {480, 630}) {
        for (const int id : {408, 409}) {
            SCOPED_TRACE(std::to_string(id) + " from x " + std::to_string(casterX));
            battle->enemyPos[2] = {casterX, 210};
            battle->actingSlot = 2;
            const auto s = Make(id);
            std::vector<int> freedAt(900, -1);
            bool reused = false;
            for (int f = 0; f <= EndOf(id); ++f) {
                s->Animate(f);
                for (int i = 0; i < 900; ++i) {
                    const int* r = s->work + (i < 500 ? 6 * i : 3600 + 6 * (i - 500));
                    if (r[0] == 0) {
                        if (freedAt[i] < 0 && f >= 30) freedAt[i] = f;
                        continue;
                    }
                    if (freedAt[i] >= 0 && r[0] < f - freedAt[i] + 2) reused = true;
                    ASSERT_TRUE(r[1] >= -20 && r[1] <= 660 && r[2] >= -20 && r[2] <= 500)
                        << "record " << i << " at (" << r[1] << ", " << r[2] << ") on frame " << f;
                }
            }
            EXPECT_TRUE(reused);
        }
    }
    kit::SetRasterizer(true);
}

// Enemy gauges 0-3, the magic and spirit buffs of enemy slots 0-1, front gauges 0-3.
std::vector<int> Written(const CBattle& b) {
    std::vector<int> v(b.enemyGauge, b.enemyGauge + ENEMY_SLOTS);
    for (int k = 0; k < 2; ++k) {
        v.push_back(b.enemyBuff[k][BUFF_MAGIC]);
        v.push_back(b.enemyBuff[k][BUFF_SPIRIT]);
    }
    v.insert(v.end(), b.partyGauge, b.partyGauge + 4);
    return v;
}

TEST_F(SpellTest, TheBattleWritesAfterEachAction) {
    // Cast by slot 1 beside an enemy in slot 0: the animation alone writes nothing, not even
    // on its end frame; then the battle's stages raise the caster's magic and spirit (413-415,
    // up to +100) and set the caster's gauge to the action's gauge after (416: back to 0).
    kit::SetRasterizer(false);
    const struct {
        int id, buffBefore;
        std::vector<int> after;
    } cases[] = {
        {413, 10, {1000, 4000, 1200, 1300, 10, 10, 35, 35, 500, 600, 700, 800}},
        {414, 10, {1000, 4000, 1200, 1300, 10, 10, 35, 35, 500, 600, 700, 800}},
        {415, 90, {1000, 4000, 1200, 1300, 90, 90, 100, 100, 500, 600, 700, 800}},
        {408, 10, {1000, 5000, 1200, 1300, 10, 10, 10, 10, 500, 600, 700, 800}},
        {409, 10, {1000, 2000, 1200, 1300, 10, 10, 10, 10, 500, 600, 700, 800}},
        {416, 10, {1000, 0, 1200, 1300, 10, 10, 10, 10, 500, 600, 700, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int k = 0; k < 2; ++k) {
            battle->enemy[k] = new CEnemy(battle.get());
            battle->enemy[k]->hp = battle->enemy[k]->maxHp = 5000;
            battle->enemyBuff[k][BUFF_MAGIC] = battle->enemyBuff[k][BUFF_SPIRIT] = c.buffBefore;
        }
        for (int k = 0; k < 4; ++k) party->chara[k]->hp = party->chara[k]->maxHp = 999999;  // all live through it
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->enemyGauge[k] = 1000 + 100 * k;
        for (int k = 0; k < 4; ++k) battle->partyGauge[k] = 500 + 100 * k;
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = 1;
        battle->targetSlot = 0;
        const std::vector<int> before = Written(*battle);
        {
            const auto s = Make(c.id);
            for (int f = 0; f <= EndOf(c.id); ++f) s->Animate(f);
            EXPECT_EQ(Written(*battle), before) << "by the animation";
        }
        PlayAction(battle.get(), Make(c.id).release());
        ASSERT_NE(battle->phase, BATTLE_ACTION);
        EXPECT_EQ(Written(*battle), c.after);
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->DeleteEnemy(k);
        for (auto& row : battle->enemyBuff)
            for (int& v : row) v = 0;
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheRingCirclesTheCaster) {
    // Frame 31: the first of the ten orbs still 100 pixels right of the caster, where it
    // started (the spirals' first orbs have moved on); none there when the caster stands
    // elsewhere.
    for (const int id : {408, 409}) {
        for (const int caster : {2, 1}) {
            battle->actingSlot = caster;
            const auto s = Make(id);
            for (int f = 0; f <= 30; ++f) s->Animate(f);
            ClearDrawTarget();
            s->Animate(31);
            const BattlePoint c = battle->enemyPos[caster], other = battle->enemyPos[3 - caster];
            EXPECT_GT(Brightest(c.x + 100, c.y, 3), 200) << id << " from slot " << caster;
            EXPECT_EQ(Brightest(other.x + 100, other.y, 3), 0) << id << " from slot " << caster;
        }
    }
}

TEST_F(SpellTest, EachBandSweepsItsOwnPath) {
    // Band 1 on frame 50 at (440, 280); band 2 (414 and 415) on frame 50 at (490, 420); band
    // 3 (415 only) on frame 60 at (350, 80).
    const struct {
        int frame, x, y;
        bool in413, in414, in415;
    } probes[] = {
        {50, 440, 280, true, true, true},
        {50, 490, 420, false, true, true},
        {60, 350, 80, false, false, true},
    };
    for (const auto& p : probes) {
        for (const int id : {413, 414, 415}) {
            const auto s = Make(id);
            for (int f = 0; f < p.frame; ++f) s->Animate(f);
            ClearDrawTarget();
            s->Animate(p.frame);
            const bool in = id == 413 ? p.in413 : id == 414 ? p.in414 : p.in415;
            if (in) {
                EXPECT_GT(Brightest(p.x, p.y, 2), 100) << id << " at (" << p.x << ", " << p.y << ")";
            } else {
                EXPECT_EQ(Brightest(p.x, p.y, 2), 0) << id << " at (" << p.x << ", " << p.y << ")";
            }
        }
    }
}

TEST_F(SpellTest, TheVeilClosesWithAWhiteFlash) {
    // Far up in the corners, where nothing else shows by then: the flash rises 12 a frame
    // from frame 120 to 228 on frame 139, drops to 120 on frame 140 and fades to 12.
    const auto s = Make(416);
    const std::vector<std::pair<int, int>> expected = {{119, 0}, {130, 120}, {139, 228}, {140, 120}, {149, 12}};
    size_t next = 0;
    for (int f = 0; f <= 150 && next < expected.size(); ++f) {
        ClearDrawTarget();
        s->Animate(f);
        if (f != expected[next].first) continue;
        for (const int x : {4, 635}) EXPECT_NEAR(Brightest(x, 4, 0), expected[next].second, 2) << "frame " << f << " x " << x;
        ++next;
    }
}

TEST_F(SpellTest, TheVeilsStreaksStayInTheirFiveHundredRecords) {
    // The streaks may fill their table in the last frames of placement; nothing is written
    // past its last record, and the table holds at most 500.
    kit::SetRasterizer(false);
    for (const unsigned seed : {12345u, 7u, 99u}) {
        SeedRandom(seed);
        const auto s = Make(416);
        for (int f = 0; f <= 150; ++f) s->Animate(f);
        int taken = 0;
        for (int i = 0; i < 500; ++i) taken += s->work[4900 + 7 * i] > 0;
        EXPECT_GT(taken, 400) << seed;
        for (int k = 4900 + 7 * 500; k < SPELL_WORK_SIZE; ++k) ASSERT_EQ(s->work[k], 0) << "work " << k;
    }
    kit::SetRasterizer(true);
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 408-416 that is not a summons.
TEST_F(SpellTest, EnemyActionsOf408To416StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {408, {{{30}, {0, 1}}, {Frames(30, 98, 4), {2, 3}}}},
        {409, {{{30}, {0, 1}}, {Frames(30, 98, 4), {2, 3, 4}}}},
        {413, {{{30}, {0, 1}}}},
        {414, {{{30}, {0, 1, 2}}}},
        {415, {{{30}, {0, 1, 2, 3}}}},
        {416, {{{30}, {0, 1, 2, 3, 4, 5, 6, 8}}, {Frames(30, 99, 3), {7}}}},  // 7 with each ray
    });
}

}  // namespace
