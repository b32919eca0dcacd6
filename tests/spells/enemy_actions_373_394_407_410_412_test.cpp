// Enemy actions 373 and 394-406, and the summons 407 and 410-412, in the battle: what each
// leaves behind once the battle has resolved it, the summons' calls, their sound cues and
// flash, 398's aura and where 402 draws.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spells/anim.h"
#include "spells/spell_fixture.h"

namespace {

// The state a test reads, as a list of ints.
using Reader = std::function<std::vector<int>(CBattle*)>;

class ResolvedActionTest : public SpellTest {
protected:
    void SetUp() override {
        SpellTest::SetUp();
        kit::SetRasterizer(false);
    }
    void TearDown() override {
        kit::SetRasterizer(true);
        SpellTest::TearDown();
    }
    // Four sturdy members who never shake a lowered stat off, gauges at 5000, no buffs, and
    // the caster alone in enemy slot 0.
    void Reset() {
        for (int s = 0; s < 4; ++s) {
            battle->DeleteEnemy(s);
            battle->enemyId[s] = -1;
            party->formation[s] = s;
            CChara* c = battle->Member(s);
            c->hp = c->maxHp = 999999;
            c->debuffResist = -1;
        }
        for (int& g : battle->partyGauge) g = 5000;
        for (int& g : battle->enemyGauge) g = 5000;
        for (auto& row : battle->partyBuff)
            for (int& v : row) v = 0;
        for (auto& row : battle->enemyBuff)
            for (int& v : row) v = 0;
        battle->enemy[0] = new CEnemy(battle.get());
        battle->enemy[0]->level = 50;
        battle->enemy[0]->magic = 100;
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = 0;
        battle->targetSlot = 1;
    }
    // Runs action `id` through the battle, frame by frame as its phase runs it, to the end of
    // the action; `atEnd` is read on the frame the animation returns 1, `after` once the
    // action is gone. Before the end frame the state must not change.
    void Resolve(int id, const Reader& read, std::vector<int>* atEnd, std::vector<int>* after) {
        const std::vector<int> start = read(battle.get());
        battle->spell = Make(id).release();
        battle->phase = BATTLE_ACTION;
        battle->actionStage = ACTION_STAGE_ANIMATION;
        battle->actionFrame = 0;
        battle->DrawAction();
        for (int n = 0; n < 1000 && battle->phase == BATTLE_ACTION; ++n) {
            battle->ResolveAction();
            if (battle->phase != BATTLE_ACTION) break;
            const int stage = battle->actionStage, frame = battle->actionFrame;
            battle->DrawAction();
            if (stage != ACTION_STAGE_ANIMATION) continue;
            if (battle->actionStage == stage)
                ASSERT_EQ(read(battle.get()), start) << "after frame " << frame;
            else
                *atEnd = read(battle.get());
        }
        EXPECT_EQ(battle->spell, nullptr);
        *after = read(battle.get());
    }
};

// Party gauges 0-3, then the caster's.
std::vector<int> Gauges(CBattle* b) {
    return {b->partyGauge[0], b->partyGauge[1], b->partyGauge[2], b->partyGauge[3], b->enemyGauge[0]};
}
// Attack, defence, magic, spirit, agility of enemy slots 0-2.
std::vector<int> EnemyStats(CBattle* b) {
    std::vector<int> v;
    for (int s = 0; s < 3; ++s)
        for (int k = BUFF_ATTACK; k <= BUFF_AGILITY; ++k) v.push_back(b->enemyBuff[s][k]);
    return v;
}
// Attack, defence, magic, spirit, agility of front members 0-3.
std::vector<int> MemberStats(CBattle* b) {
    std::vector<int> v;
    for (int s = 0; s < 4; ++s)
        for (int k = BUFF_ATTACK; k <= BUFF_AGILITY; ++k) v.push_back(b->partyBuff[s][k]);
    return v;
}
std::vector<int> Repeat(const std::vector<int>& part, int times) {
    std::vector<int> v;
    for (int i = 0; i < times; ++i) v.insert(v.end(), part.begin(), part.end());
    return v;
}

TEST_F(ResolvedActionTest, WhatEachActionLeavesInTheBattle) {
    const struct Case {
        const char* what;
        int id;
        std::function<void(CBattle*)> setup;
        Reader read;
        std::vector<int> atEnd, after;  // on the end frame, and once the battle is done with it
    } cases[] = {
        {"402 empties the target's gauge just short of full; the caster waits at 4000", 402,
         [](CBattle* b) {
             b->targetSlot = 2;
             const int g[5] = {6000, 7000, 9999, 3000, 10000};
             for (int s = 0; s < 4; ++s) b->partyGauge[s] = g[s];
             b->enemyGauge[0] = g[4];
         },
         Gauges, {6000, 7000, 0, 3000, 10000}, {6000, 7000, 0, 3000, 4000}},
        {"402 on a gauge already at 0", 402,
         [](CBattle* b) {
             b->targetSlot = 0;
             for (int s = 0; s < 4; ++s) b->partyGauge[s] = 100 * s;
             b->enemyGauge[0] = 10500;
         },
         Gauges, {0, 100, 200, 300, 10500}, {0, 100, 200, 300, 4000}},
        {"395 sends its caster back to an empty gauge", 395, [](CBattle* b) { b->enemyGauge[0] = 10800; }, Gauges,
         {5000, 5000, 5000, 5000, 10800}, {5000, 5000, 5000, 5000, 0}},
        {"397 strengthens every enemy in the status stage only", 397,
         [](CBattle* b) {
             b->enemy[2] = new CEnemy(b);
             b->enemyBuff[2][BUFF_ATTACK] = 50;
         },
         EnemyStats, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0},
         {66, 66, 66, 66, 0, 0, 0, 0, 0, 0, 100, 66, 66, 66, 0}},
        {"398 raises the magic of the ally it aims at, to the cap", 398,
         [](CBattle* b) {
             b->enemy[1] = new CEnemy(b);
             b->targetSlot = 1;
         },
         EnemyStats, std::vector<int>(15, 0), {0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {"401 raises five stats of one ally", 401,
         [](CBattle* b) {
             b->enemy[1] = new CEnemy(b);
             b->targetSlot = 1;
             b->enemyBuff[1][BUFF_SPIRIT] = -20;
         },
         EnemyStats, {0, 0, 0, 0, 0, 0, 0, 0, -20, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 50, 50, 50, 30, 50, 0, 0, 0, 0, 0}},
        {"399 tears four stats of every member down to the floor", 399, [](CBattle*) {}, MemberStats,
         std::vector<int>(20, 0), Repeat({-50, -50, -50, -50, 0}, 4)},
        {"404 raises its caster's defence and spirit", 404, [](CBattle*) {}, EnemyStats, std::vector<int>(15, 0),
         {0, 15, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"407 raises its caster's by 15, not the soldiers' it calls", 407, [](CBattle*) {}, EnemyStats,
         std::vector<int>(15, 0), {0, 15, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"410 raises its caster's by 10, to the cap", 410, [](CBattle* b) { b->enemyBuff[0][BUFF_SPIRIT] = 95; },
         EnemyStats, {0, 0, 0, 95, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 10, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setup(battle.get());
        std::vector<int> atEnd, after;
        Resolve(c.id, c.read, &atEnd, &after);
        EXPECT_EQ(atEnd, c.atEnd);
        EXPECT_EQ(after, c.after);
    }
}

// The sound slots each frame starts, read from the kit's log.
std::map<int, std::vector<int>> Cues(CBattle* battle, int id, int end) {
    std::map<int, std::vector<int>> cues;
    CSpell* s = SpellFactory().Build(id, battle);
    kit::SetSoundLog(true);
    for (int f = 0; f <= end; ++f) {
        kit::ClearSoundLog();
        s->Animate(f);
        for (const std::string& line : kit::SoundLog()) {
            const size_t at = line.find(" start ");
            if (at == std::string::npos) continue;
            const int handle = std::stoi(line.substr(at + 7));
            for (int k = 0; k <= s->lastSound; ++k)
                if (s->sound[k] == handle) cues[f].push_back(k);
        }
    }
    kit::SetSoundLog(false);
    delete s;
    return cues;
}

TEST_F(SpellTest, SoundCuesOf373And394To407And410To412) {
    kit::SetRasterizer(false);
    std::map<int, std::vector<int>> lances;  // 400: all five every fifth frame, past the last lance
    for (int f = 30; f <= 155; f += 5) lances[f] = {0, 1, 2, 3, 4};
    std::map<int, std::vector<int>> stars = {{30, {0, 1}}};  // 396
    for (int f = 80; f <= 108; f += 4) stars[f] = {2, 3, 4};
    std::map<int, std::vector<int>> barrier = {{30, {5}}};  // 399
    for (int f = 35; f <= 100; f += 5) barrier[f] = {0, 1, 2, 3, 4};
    const std::map<int, std::vector<int>> summon = {{30, {0, 1}}};
    const struct {
        int id, end;
        std::map<int, std::vector<int>> cues;
    } cases[] = {
        {373, 90, summon},
        {404, 90, summon},
        {405, 90, summon},
        {406, 90, summon},
        {407, 90, summon},
        {410, 90, summon},
        {411, 90, summon},
        {412, 90, summon},
        {394, 110, {{30, {0, 1, 2, 3}}, {50, {0}}, {70, {0}}, {90, {0}}}},
        {395, 120, {{30, {0, 2}}, {50, {3, 4, 5}}}},  // sound 1 never
        {396, 150, stars},
        {397, 120, {{30, {0, 2, 3, 4, 5}}, {40, {3, 4}}, {50, {3, 4}}, {60, {3, 4}}}},  // sound 1 never
        {398, 100, {{30, {0, 1, 2}}}},
        {399, 120, barrier},
        {400, 190, lances},
        {401, 120, {{30, {0, 1, 2, 3}}}},
        {402, 90, {{30, {0}}, {39, {1, 2, 3}}, {48, {1, 2, 3}}, {57, {1, 2, 3}}, {66, {1, 2, 3}}, {75, {1, 2, 3}},
                   {84, {1, 2, 3}}}},
        // 403: sound 10 is loaded and never started; 9 is the file of 5 on a voice of its own.
        {403, 150,
         {{30, {0, 1, 3, 4, 5}}, {66, {0, 1, 5}}, {76, {0, 1, 5}}, {86, {0, 1, 5}},
          {106, {0, 1, 2, 5, 6, 7, 11, 8, 9, 12}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Cues(battle.get(), c.id, c.end), c.cues) << "action " << c.id;
    kit::SetRasterizer(true);
}

// The first seed from which RandomUpTo(100) draws a value in each range in turn.
unsigned SeedDrawing(std::initializer_list<std::pair<int, int>> ranges) {
    for (unsigned seed = 1;; ++seed) {
        SeedRandom(seed);
        bool all = true;
        for (const auto& [lo, hi] : ranges) {
            const int d = RandomUpTo(100);
            all = all && d >= lo && d <= hi;
        }
        if (all) return seed;
    }
}

TEST_F(SpellTest, TheSummonsCallIntoTheirSlotsOnFrame60Only) {
    // Each called kind builds a plain enemy for this test (whatever its own class does).
    std::vector<EnemyMaker> kept;
    const int kinds[] = {162, 180, 181, 182, 197, 198, 214, 215, 216};
    for (int id : kinds) {
        kept.push_back(EnemyFactory().maker[id]);
        EnemyFactory().Add(id, [](CBattle* b) { return new CEnemy(b); });
    }
    struct Call {
        int slot, id, x, y;
    };
    // 407 draws the kind of each newcomer as it calls it: the sorcerer (198) on 50 or less,
    // the armoured soldier (197) above. Seeded on frame 60 to draw 50, then 51, then 0-50.
    const unsigned fiftyFiftyOneLow = SeedDrawing({{50, 50}, {51, 51}, {0, 50}});
    const unsigned fiftyOne = SeedDrawing({{51, 51}});
    const struct {
        const char* what;
        int id;
        std::vector<int> taken;  // slots that hold an enemy before the call
        std::vector<Call> calls;
        unsigned seed = 0;       // seeded just before frame 60 (0: not)
    } cases[] = {
        {"373 into slot 1", 373, {0}, {{1, 162, 150, 200}}},
        {"373 into slot 2 when 1 is taken", 373, {0, 1}, {{2, 162, 490, 200}}},
        {"373 with 1 and 2 taken", 373, {0, 1, 2}, {}},
        {"373 into slot 1 when only 2 is taken", 373, {0, 2}, {{1, 162, 150, 200}}},
        {"404", 404, {0}, {{1, 180, 458, 209}}},
        {"404 with slot 1 taken", 404, {0, 1}, {}},
        {"405", 405, {0, 1}, {{2, 181, 148, 162}}},
        {"406", 406, {0, 1, 2}, {{3, 182, 308, 67}}},
        {"406 with slot 3 taken", 406, {0, 3}, {}},
        {"407 into all three, each kind drawn on its own", 407, {0},
         {{1, 198, 200, 220}, {2, 197, 320, 220}, {3, 198, 440, 220}}, fiftyFiftyOneLow},
        {"407 with 1 and 3 taken: only slot 2, the first draw its own", 407, {0, 1, 3}, {{2, 198, 320, 220}},
         fiftyFiftyOneLow},
        {"407 drawing 51", 407, {0, 1, 3}, {{2, 197, 320, 220}}, fiftyOne},
        {"407 into slot 1 beside 2 and 3", 407, {0, 2, 3}, {{1, 197, 200, 220}}, fiftyOne},
        {"407 with every slot taken", 407, {0, 1, 2, 3}, {}, fiftyOne},
        {"407 with slot 0 empty leaves it empty", 407, {1, 2}, {{3, 197, 440, 220}}, fiftyOne},
        {"410", 410, {0}, {{1, 214, 490, 165}}},
        {"410 with slot 1 taken", 410, {0, 1}, {}},
        {"411", 411, {0, 1}, {{2, 215, 143, 165}}},
        {"411 with slot 2 taken", 411, {0, 2}, {}},
        {"412", 412, {0, 1, 2}, {{3, 216, 317, 72}}},
        {"412 with slot 3 taken", 412, {0, 3}, {}},
    };
    kit::SetRasterizer(false);
    const BattlePoint start[4] = {{320, 200}, {160, 210}, {480, 210}, {320, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEnemy* before[4] = {};
        for (int s = 0; s < 4; ++s) {
            battle->DeleteEnemy(s);
            battle->enemyId[s] = -1;
            battle->enemyPos[s] = start[s];
        }
        for (int s : c.taken) before[s] = battle->enemy[s] = new CEnemy(battle.get());
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= 90; ++f) {
            if (f == 60 && c.seed) SeedRandom(c.seed);
            s->Animate(f);
            for (int k = 0; k < 4; ++k) {
                const Call* call = nullptr;
                for (const Call& m : c.calls)
                    if (m.slot == k) call = &m;
                if (!call || f < 60) {
                    ASSERT_EQ(battle->enemy[k], before[k]) << "slot " << k << " frame " << f;
                    ASSERT_EQ(battle->enemyPos[k].x, start[k].x) << "slot " << k << " frame " << f;
                    continue;
                }
                ASSERT_NE(battle->enemy[k], nullptr);
                EXPECT_EQ(battle->enemyId[k], call->id);
                EXPECT_EQ(battle->enemyPos[k].x, call->x);
                EXPECT_EQ(battle->enemyPos[k].y, call->y);
            }
        }
    }
    kit::SetRasterizer(true);
    for (size_t i = 0; i < kept.size(); ++i) EnemyFactory().Add(kinds[i], kept[i]);
}

TEST_F(SpellTest, EverySummonsPlaysTheOneFlashOf404) {
    // The dimmed field and the white flash, frame for frame, whoever is called.
    const std::unique_ptr<CSpell> call(Make(404));
    const std::vector<uint32_t> flash = FrameHashes(call.get(), 90);
    EXPECT_NE(flash[58], flash[30]);
    for (int id : {191, 373, 405, 406, 407, 410, 411, 412}) {
        const std::unique_ptr<CSpell> s(Make(id));
        EXPECT_EQ(FrameHashes(s.get(), 90), flash) << id;
    }
}

TEST_F(SpellTest, TheAuraOf398IsTheAuraOf196FrameForFrame) {
    battle->targetSlot = 2;
    SeedRandom(41);
    const std::unique_ptr<CSpell> first(Make(196));
    const std::vector<uint32_t> aura = FrameHashes(first.get(), 100);
    SeedRandom(41);
    const std::unique_ptr<CSpell> second(Make(398));
    EXPECT_EQ(FrameHashes(second.get(), 100), aura);
    EXPECT_NE(aura[60], aura[59]);
}

TEST_F(SpellTest, TheBarrierOf402ClosesOnTheTargetMembersPanel) {
    // The rings turn on the target's panel and the sparks fly from it: the other panels
    // stay dark.
    for (int target : {0, 3}) {
        SCOPED_TRACE(target);
        battle->targetSlot = target;
        const std::unique_ptr<CSpell> s(Make(402));
        for (int f = 0; f < 60; ++f) s->Animate(f);
        ClearDrawTarget();
        s->Animate(60);
        for (int slot = 0; slot < 4; ++slot) {
            const int x = 242 + 114 * slot;
            if (slot == target)
                EXPECT_GT(Brightest(x, 406, 70), 150) << slot;  // the outer ring
            else
                EXPECT_LT(Brightest(x, 406, 30), 20) << slot;
        }
    }
}

TEST_F(SpellTest, TheBurstsOf394TurnByTheirWholeNumberAsRadians) {
    // The first burst, on frame 30, over the blue glow: drawn turned by its number taken as
    // radians, not as degrees.
    SeedRandom(5);
    const std::unique_ptr<CSpell> s(Make(394));
    for (int f = 0; f < 30; ++f) s->Animate(f);
    ClearDrawTarget();
    s->Animate(30);
    const uint32_t drawn = ScreenHash();
    const int turn = s->work[1];
    ASSERT_EQ(s->work[0], 2);  // the burst's age after its first frame
    auto byHand = [&](double angle) {
        ClearDrawTarget();
        anim::TintedWash(s.get(), BLEND_ADD, 17, 0, 0, 255, 1);
        anim::Rot(320, 240, 0.5, angle, s->image[0], BLEND_ADD, 247);
        anim::Plain();
        return ScreenHash();
    };
    EXPECT_EQ(byHand(turn), drawn);
    EXPECT_NE(byHand(turn * anim::DEG), drawn);
}

}  // namespace
