// Enemy actions 338-343: the gauges the battle leaves after them (343 through Selvane's own
// turn), their particle pools and where they draw. Their scripts shared with Selvane's spells
// 221-224: anchored_scripts_test.cpp.
#include <functional>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "party/chara.h"
#include "spell_fixture.h"

namespace {

class ActionsOf338Test : public SpellTest {
protected:
    void SetUp() override {
        SpellTest::SetUp();
        kit::SetRasterizer(false);
        // Front members that outlast any blow, so that every action ends normally.
        for (int s = 0; s < 4; ++s) {
            CChara* m = battle->Member(s);
            m->maxHp = m->hp = 99999999;
            m->level = 50;
        }
        for (int k = 0; k < ENEMY_SLOTS; ++k) battle->enemyGauge[k] = 6000 + k;
        for (int s = 0; s < 12; ++s) battle->partyGauge[s] = 100 * s;
    }
    void TearDown() override {
        kit::SetRasterizer(true);
        SpellTest::TearDown();
    }

public:
    CEnemy* Put(int id, int slot) {
        battle->enemy[slot] = EnemyFactory().Build(id, battle.get());
        battle->enemyId[slot] = id;
        return battle->enemy[slot];
    }
    // The acting enemy's turn as the battle runs it: the turn, then the action drawn from
    // frame 0 and resolved through its damage and status stages to its end.
    void PlayEnemyTurn(int slot) {
        battle->actingSide = SIDE_ENEMY;
        battle->actingSlot = slot;
        battle->phase = BATTLE_ENEMY_TURN;
        battle->actionStage = ACTION_STAGE_ANIMATION;
        battle->actionFrame = 0;
        battle->EnemyTurn();
        ASSERT_EQ(battle->phase, BATTLE_ACTION);
        FinishAction(battle.get());
        EXPECT_NE(battle->phase, BATTLE_ACTION);
    }
};

// An enemy whose turn is one action on front slot 1.
class OneActionEnemy : public CEnemy {
public:
    OneActionEnemy(CBattle* b, int spell) : CEnemy(b), spell_(spell) {
        level = 40;
        hp = maxHp = 5000;
        attack = 300;
    }
    void TakeTurn() override {
        battle->CreateSpell(spell_);
        battle->targetSlot = 1;
    }

private:
    int spell_;
};

// The enemy gauges, the front row's gauges and the caster's agility after a whole turn.
struct Gauges {
    int enemy[ENEMY_SLOTS];
    int front[4];
    int agility;
    bool operator==(const Gauges&) const = default;
};
void PrintTo(const Gauges& g, std::ostream* os) {
    *os << "enemy " << g.enemy[0] << " " << g.enemy[1] << " " << g.enemy[2] << " " << g.enemy[3] << ", front "
        << g.front[0] << " " << g.front[1] << " " << g.front[2] << " " << g.front[3] << ", agility " << g.agility;
}

TEST_F(ActionsOf338Test, TheCastersGaugeAfterTheWholeTurn) {
    struct Case {
        const char* what;
        int slot;  // the caster's
        std::function<CEnemy*(ActionsOf338Test*, CBattle*)> setup;
        int turns;
        Gauges after;
    };
    // Selvane after her change: every turn is 343, her gauge back to 0 and her agility 24
    // higher; nobody else's gauge moves.
    const auto changedSelvane = [](ActionsOf338Test* t, CBattle* b) {
        CEnemy* e = t->Put(129, 0);
        e->work[3] = 7;
        e->work[4] = 1;
        e->agility = 240;
        b->enemyGauge[0] = 10000;
        return e;
    };
    const auto castsFromSlot2 = [](int spell) {
        return [spell](ActionsOf338Test*, CBattle* b) {
            b->enemy[0] = new OneActionEnemy(b, 0);
            b->enemy[2] = new OneActionEnemy(b, spell);
            b->enemyGauge[2] = 12000;
            return b->enemy[2];
        };
    };
    const Case cases[] = {
        {"343 by Selvane", 0, changedSelvane, 1, {{0, 6001, 6002, 6003}, {0, 100, 200, 300}, 264}},
        {"343 by Selvane, twice", 0, changedSelvane, 2, {{0, 6001, 6002, 6003}, {0, 100, 200, 300}, 288}},
        {"343 from slot 2", 2, castsFromSlot2(343), 1, {{6000, 6001, 0, 6003}, {0, 100, 200, 300}, 0}},
        {"338 from slot 2", 2, castsFromSlot2(338), 1, {{6000, 6001, 3000, 6003}, {0, 100, 200, 300}, 0}},
        {"339 from slot 2", 2, castsFromSlot2(339), 1, {{6000, 6001, 1500, 6003}, {0, 100, 200, 300}, 0}},
        {"340 from slot 2", 2, castsFromSlot2(340), 1, {{6000, 6001, 4000, 6003}, {0, 100, 200, 300}, 0}},
        {"341 from slot 2", 2, castsFromSlot2(341), 1, {{6000, 6001, 4000, 6003}, {0, 100, 200, 300}, 0}},
        {"342 from slot 2", 2, castsFromSlot2(342), 1, {{6000, 6001, 3000, 6003}, {0, 100, 200, 300}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {  // a fresh battle for each case
            TearDown();
            SetUp();
        }
        CEnemy* caster = c.setup(this, battle.get());
        for (int n = 0; n < c.turns; ++n) {
            if (n > 0) battle->enemyGauge[c.slot] = 10000;
            PlayEnemyTurn(c.slot);
        }
        Gauges got{};
        for (int k = 0; k < ENEMY_SLOTS; ++k) got.enemy[k] = battle->enemyGauge[k];
        for (int s = 0; s < 4; ++s) got.front[s] = battle->partyGauge[s];
        got.agility = c.slot == 0 ? caster->agility : 0;
        EXPECT_EQ(got, c.after);
    }
}

TEST_F(ActionsOf338Test, ParticlePoolsFillAsFarAsTheirPlacementsGo) {
    // Records of a pool ever started (age above 0) after frame `frame`.
    const struct {
        const char* what;
        int id, frame, base, records, size, made;
    } cases[] = {
        {"338: trail puffs with room left", 338, 88, 600, 800, 3, 792},
        {"338: every trail record in use from frame 89", 338, 89, 600, 800, 3, 800},
        {"338: forty-eight ring glows", 338, 120, 0, 64, 8, 48},
        {"338: eighteen bursts of twenty spokes", 338, 120, 3000, 1000, 6, 360},
        {"339: two sparks a frame, none dropped", 339, 140, 0, 300, 5, 222},
        {"340: a spark a frame from frame 38", 340, 90, 1000, 200, 4, 53},
        {"341: the green spiral's bursts end on frame 126", 341, 150, 0, 500, 6, 200},
        {"341: so do the second spiral's", 341, 150, 5000, 500, 6, 200},
        {"342: twenty-four sparks a streak", 342, 110, 100, 1000, 6, 120},
        {"343: five bursts fill the debris exactly", 343, 150, 70, 250, 7, 250},
        {"343: twenty-one rings", 343, 150, 5000, 50, 2, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CSpell> s(Make(c.id));
        for (int f = 0; f <= c.frame; ++f) s->Animate(f);
        int made = 0;
        for (int i = 0; i < c.records; ++i) made += s->work[c.base + c.size * i] > 0;
        EXPECT_EQ(made, c.made);
    }
}

TEST_F(ActionsOf338Test, AFullTrailPoolDropsTheLaterPuffsAndKeepsTheLiveOnes) {
    // The oldest puffs keep their records to the end: a placement into the full pool would
    // have reset a record's age to 1.
    const std::unique_ptr<CSpell> s(Make(338));
    for (int f = 0; f <= 89; ++f) s->Animate(f);
    std::vector<int> ages;
    for (int i = 0; i < 800; ++i) ages.push_back(s->work[600 + 3 * i]);
    for (int f = 90; f <= 120; ++f) s->Animate(f);
    for (int i = 0; i < 800; ++i) ASSERT_EQ(s->work[600 + 3 * i], ages[i] + 31) << "record " << i;
}

TEST_F(ActionsOf338Test, TheTwoTrailsStartAtTheCirclesLowestPointAndMeetAtItsTop) {
    // 339 on frame 30: the first two sparks stand on the circle's lowest point (320, 390),
    // nothing on its top (320, 90); fifteen frames on, the two trails meet at the top.
    kit::SetRasterizer(true);
    const std::unique_ptr<CSpell> s(Make(339));
    for (int f = 0; f <= 45; ++f) {
        ClearDrawTarget();
        s->Animate(f);
        if (f == 30) {
            EXPECT_GT(Brightest(320, 390, 6), 150);
            EXPECT_LT(Brightest(320, 90, 10), 30);
        }
    }
    EXPECT_GT(Brightest(320, 90, 10), 150);
}

TEST_F(ActionsOf338Test, TheSwoopingHeadFollowsTheTargetMembersPanel) {
    // On frame 60 the head has turned and climbed back to y 256 over the target's panel x;
    // the panel two slots away stays dim.
    kit::SetRasterizer(true);
    for (const auto& [slot, other] : {std::pair{3, 1}, std::pair{0, 2}}) {
        SCOPED_TRACE(slot);
        battle->targetSlot = slot;
        const std::unique_ptr<CSpell> s(Make(340));
        for (int f = 0; f <= 60; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        EXPECT_GT(Brightest(242 + 114 * slot, 256, 6), 150);
        EXPECT_LT(Brightest(242 + 114 * other, 256, 6), 60);
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 338-343.
TEST_F(SpellTest, EnemyActionsOf338To343StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {338, {{Frames(30, 100, 5), {0, 1}}, {Frames(30, 80, 10), {2, 3}}}},
        {339, {{{30}, {0, 1}}, {Frames(40, 117, 7), {2, 3}}}},
        {340, {{{30}, {0, 1, 2, 3, 4, 5}}, {{40}, {6}}}},
        {341, {{{30}, {0, 1}}, {Frames(30, 126, 4), {2, 3}}}},
        {342, {{{30, 38, 46, 54, 62}, {0, 1, 2}}, {Frames(30, 100, 5), {3, 4}}}},
        {343, {{{30}, {0, 1}}, {{38, 46, 54, 62}, {1}}, {{70, 78, 86, 94, 102}, {2, 3, 5}}, {{120}, {4}}}},
    });
}

}  // namespace
