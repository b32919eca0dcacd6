// Enemy actions 344-352: the gauges the rally (352) fills, on its own and through the
// battle's stages, the records each script places, and where the scripts draw.
#include <string>
#include <vector>

#include "spell_fixture.h"

namespace {

int EndOf(int id) {
    for (const ActionEnd& a : kActionEnds344to352)
        if (a.id == id) return a.end;
    return -1;
}

// Enemy gauges 0-3, then the gauges of front slots 0-3.
std::vector<int> Gauges(const CBattle& b) {
    std::vector<int> v(b.enemyGauge, b.enemyGauge + ENEMY_SLOTS);
    v.insert(v.end(), b.partyGauge, b.partyGauge + 4);
    return v;
}

CEnemy* PutEnemy(CBattle* b, int slot) {
    CEnemy* e = new CEnemy(b);
    e->hp = e->maxHp = 5000;
    b->enemy[slot] = e;
    return e;
}

TEST_F(SpellTest, TheRallyReadiesTheOtherEnemiesOnItsEndFrameOnly) {
    kit::SetRasterizer(false);
    const std::vector<int> before = {1000, 1100, 1200, 1300, 500, 600, 700, 800};
    struct Case {
        std::string what;
        int id, caster;
        std::vector<int> slots;  // the filled enemy slots
        int fallen;              // a slot whose enemy is deleted before the cast (-1: none)
        std::vector<int> after;
    };
    std::vector<Case> cases = {
        {"352 cast by slot 1 with enemies in 0, 1 and 3", 352, 1, {0, 1, 3}, -1,
         {10000, 1100, 1200, 10000, 500, 600, 700, 800}},
        {"352 cast by slot 3 with every slot filled", 352, 3, {0, 1, 2, 3}, -1,
         {10000, 10000, 10000, 1300, 500, 600, 700, 800}},
        {"352 skips a slot whose enemy fell", 352, 0, {0, 1, 2, 3}, 2, {1000, 10000, 1200, 10000, 500, 600, 700, 800}},
        {"352 cast by the last enemy", 352, 2, {2}, -1, before},
    };
    for (int id = 344; id <= 351; ++id)
        cases.push_back({std::to_string(id) + " leaves every gauge", id, 1, {0, 1, 2, 3}, -1, before});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s : c.slots) PutEnemy(battle.get(), s);
        if (c.fallen >= 0) battle->DeleteEnemy(c.fallen);
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->enemyGauge[k] = before[k];
        for (int k = 0; k < 4; ++k) battle->partyGauge[k] = before[4 + k];
        battle->actingSlot = c.caster;
        battle->targetSlot = c.caster;
        const auto s = Make(c.id);
        const int end = EndOf(c.id);
        for (int f = 0; f < end; ++f) s->Animate(f);
        EXPECT_EQ(Gauges(*battle), before) << "before the end frame";
        EXPECT_EQ(s->Animate(end), 1);
        EXPECT_EQ(Gauges(*battle), c.after);
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->DeleteEnemy(k);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheWardsThroughTheBattlesStages) {
    // The battle plays the whole action, then its status stage and the caster's gauge after:
    // 352's caster waits at 1000 while the others are ready; 347 hardens every enemy to the cap.
    kit::SetRasterizer(false);
    const struct {
        int id, caster;
        std::vector<int> slots;
        int defenceBefore;
        std::vector<int> gauges, defence;  // enemy slots 0-3 after the action
    } cases[] = {
        {352, 1, {0, 1, 3}, 10, {10000, 1000, 1250, 10000}, {35, 35, 10, 35}},
        {347, 0, {0, 2}, 30, {1000, 1150, 1250, 1350}, {100, 30, 100, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int s : c.slots) PutEnemy(battle.get(), s);
        for (int k = 0; k < ENEMY_SLOTS; ++k) {
            battle->enemyGauge[k] = 1050 + 100 * k;
            battle->enemyBuff[k][BUFF_DEFENCE] = battle->enemyBuff[k][BUFF_SPIRIT] = c.defenceBefore;
        }
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = c.caster;
        battle->targetSlot = c.caster;
        PlayAction(battle.get(), Make(c.id).release());
        ASSERT_NE(battle->phase, BATTLE_ACTION);
        EXPECT_EQ(std::vector<int>(battle->enemyGauge, battle->enemyGauge + ENEMY_SLOTS), c.gauges);
        for (int k = 0; k < ENEMY_SLOTS; ++k) {
            EXPECT_EQ(battle->enemyBuff[k][BUFF_DEFENCE], c.defence[k]) << "slot " << k;
            EXPECT_EQ(battle->enemyBuff[k][BUFF_SPIRIT], c.defence[k]) << "slot " << k;
        }
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->DeleteEnemy(k);
        for (auto& row : battle->enemyBuff)
            for (int& v : row) v = 0;
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, ScattersPlaceTheirRecordsOnTheirFramesOnly) {
    // After the end frame: how many records each pool holds, and which of them come from
    // the bottom edge (349: odd records) or were filled but never drawn (344: records
    // 50-60 keep the age they were given, 10 at most).
    kit::SetRasterizer(false);
    const struct {
        int id, base, records, size, placed;
    } cases[] = {
        {346, 0, 100, 6, 31},   // every even frame 30-90
        {348, 100, 300, 7, 122},  // two on each frame 30-90
        {349, 0, 100, 6, 36},   // every even frame 30-100
        {350, 0, 20, 4, 9},     // every even frame 50-66
        {351, 0, 300, 7, 60},   // records 60-119, all at frame 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto s = Make(c.id);
        for (int f = 0; f <= EndOf(c.id); ++f) s->Animate(f);
        int placed = 0;
        for (int i = 0; i < c.records; ++i) {
            const int* r = s->work + c.base + c.size * i;
            if (r[0] == 0) continue;
            ++placed;
            if (c.id == 349) {
                EXPECT_EQ(r[2], i % 2 == 0 ? 0 : 480) << "record " << i;
            }
            if (c.id == 351) {
                EXPECT_TRUE(i >= 60 && i < 120) << "record " << i;
            }
        }
        EXPECT_EQ(placed, c.placed);
    }
    const auto streaks = Make(344);
    for (int f = 0; f <= 110; ++f) streaks->Animate(f);
    for (int i = 0; i < 61; ++i) {
        const int age = streaks->work[6 * i];
        if (i < 50) {
            EXPECT_TRUE(age == 0 || age > 10) << "record " << i;  // drawn and aged to the end
        } else {
            EXPECT_LE(age, 10) << "record " << i;  // filled on frames 80-90, never drawn
        }
        EXPECT_NE(streaks->work[6 * i + 4], 0) << "record " << i;  // every one was filled
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheGlowOfTheWardRisesOnTheTargetEnemy) {
    // 344 at frame 40: the star 40 pixels above the target's position and the rings on it;
    // the other enemy's position stays dark.
    for (int target : {2, 1}) {
        battle->targetSlot = target;
        const auto s = Make(344);
        for (int f = 0; f < 40; ++f) s->Animate(f);
        ClearDrawTarget();
        s->Animate(40);
        const BattlePoint p = battle->enemyPos[target], other = battle->enemyPos[3 - target];
        EXPECT_GT(Brightest(p.x, p.y - 40, 4), 200) << "slot " << target;
        EXPECT_GT(Brightest(p.x, p.y, 24), 150) << "slot " << target;
        EXPECT_EQ(Brightest(other.x, other.y, 24), 0) << "slot " << target;
    }
}

TEST_F(SpellTest, TheWardsDimLiftsAtFrame100) {
    // Over a grey field, far from the glow: darkened at 170 up to frame 89, fading to 17 at
    // frame 99, and the field as it is from frame 100 to the end.
    battle->targetSlot = 2;
    const auto s = Make(344);
    int shade[111] = {};
    for (int f = 0; f <= 110; ++f) {
        ClearDrawTarget();
        DrawRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, PackColor(200, 200, 200), 1);
        s->Animate(f);
        shade[f] = Brightest(20, 470, 0);
    }
    EXPECT_EQ(shade[29], 200);
    EXPECT_NEAR(shade[89], 200 - 200 * 170 / 255, 2);
    EXPECT_NEAR(shade[99], 200 - 200 * 17 / 255, 2);
    for (int f = 100; f <= 110; ++f) EXPECT_EQ(shade[f], 200) << "frame " << f;
}

TEST_F(SpellTest, TheStrikeLandsOnTheTargetsPanelEvenWhenItIsEmpty) {
    // 351 at frame 30: the slashes on the target's panel over a white flash of 100 elsewhere.
    for (int target : {3, 0}) {
        battle->targetSlot = target;
        party->formation[3] = SLOT_EMPTY;
        const auto s = Make(351);
        for (int f = 0; f < 30; ++f) s->Animate(f);
        ClearDrawTarget();
        s->Animate(30);
        const int other = target == 3 ? 1 : 2;
        EXPECT_GT(Brightest(114 * target + 242, 406, 8), 240) << "slot " << target;
        EXPECT_LE(Brightest(114 * other + 242, 406, 8), 101) << "slot " << target;
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 344-352.
TEST_F(SpellTest, EnemyActionsOf344To352StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {344, {{{30}, {0, 1}}}},
        {345, {{{30, 60}, {0}}, {{90}, {1, 2, 3}}}},
        {346, {{{30}, {0}}, {Frames(30, 90, 5), {1, 4}}, {{100}, {2, 3}}}},
        {347, {{{30}, {0, 1, 3}}, {{50, 65, 80}, {2}}}},
        {348, {{{30}, {0, 1}}, {Frames(30, 90, 5), {2}}}},
        {349, {{Frames(30, 100, 2), {0, 1, 2}}}},
        {350, {{{30}, {0, 6}}, {{50}, {1, 2, 3, 4, 5}}}},
        {351, {{{30}, {0, 1, 2, 3}}}},
        {352, {{{30}, {0}}, {Frames(30, 80, 10), {1}}}},
    });
}

}  // namespace
