// Enemy actions 126-167: the battle state they write and the slots they draw on (the
// scripts they share with party spells: anchored_scripts_test.cpp).
#include <array>
#include <string>

#include "spell_fixture.h"
#include "spells/anim.h"

namespace {

// The SP of the members standing in front slots 0-3 (-1 for an empty slot).
std::array<int, 4> FrontSp(const CParty& party) {
    std::array<int, 4> sp{};
    for (int s = 0; s < 4; ++s)
        sp[s] = party.formation[s] == SLOT_EMPTY ? -1 : party.chara[party.formation[s]]->sp;
    return sp;
}

TEST_F(SpellTest, ActionsThatWriteTheBattleDoSoOnTheirEndFrame) {
    kit::SetRasterizer(false);
    constexpr int E = SLOT_EMPTY;
    const struct {
        int id, end, target;
        std::array<int, 4> formation;
        std::array<int, 4> before, after;  // front SP; -1 = empty slot
    } cases[] = {
        {143, 90, 1, {0, 1, 2, 3}, {50, 100, 50, 50}, {50, 40, 50, 50}},    // 60 SP drained
        {143, 90, 1, {0, 1, 2, 3}, {50, 40, 50, 50}, {50, 0, 50, 50}},      // never below 0
        {143, 90, 2, {0, 1, 2, 3}, {50, 50, 0, 50}, {50, 50, 0, 50}},
        {143, 90, 3, {0, 1, 2, E}, {50, 50, 50, -1}, {50, 50, 50, -1}},    // an empty slot
        {166, 140, 0, {0, 1, 2, 3}, {10, 20, 0, 99}, {0, 0, 0, 0}},        // every front member
        {166, 140, 0, {0, E, 2, E}, {10, -1, 20, -1}, {0, -1, 0, -1}},
    };
    party->formation[4] = 4;  // a reserve member keeps its SP
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.id) + " target " + std::to_string(c.target));
        for (int s = 0; s < 4; ++s) {
            party->formation[s] = c.formation[s];
            if (c.formation[s] != SLOT_EMPTY) party->chara[c.formation[s]]->sp = c.before[s];
        }
        party->chara[4]->sp = 77;
        battle->targetSlot = c.target;
        const auto s = Make(c.id);
        for (int f = 0; f < c.end; ++f) s->Animate(f);
        EXPECT_EQ(FrontSp(*party), c.before) << "before the end frame";
        EXPECT_EQ(s->Animate(c.end), 1);
        EXPECT_EQ(FrontSp(*party), c.after);
        EXPECT_EQ(party->chara[4]->sp, 77);
    }
}

TEST_F(SpellTest, GuardsAndBurstsDrawOnlyOnFilledSlots) {
    kit::SetRasterizer(false);
    // 131 guards every enemy that stands in a slot: one enemy, then two.
    battle->enemy[2] = new CEnemy(battle.get());
    std::unique_ptr<CSpell> guard(SpellFactory().Build(131, battle.get()));
    long calls = kit::DrawCallCount();
    guard->Animate(50);
    const long one = kit::DrawCallCount() - calls;
    battle->enemy[0] = new CEnemy(battle.get());
    calls = kit::DrawCallCount();
    guard->Animate(51);
    EXPECT_EQ(kit::DrawCallCount() - calls - one, one - 1);  // two draws per enemy, one dimming
    // 132 strikes the filled front slots only, and still plays every hit sound.
    party->formation[1] = party->formation[3] = SLOT_EMPTY;
    const auto gust = Make(132);
    for (int f = 0; f <= 70; ++f) gust->Animate(f);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(gust->work[3 * k] != 0, k % 4 == 0 || k % 4 == 2) << k;
    // 166 bursts on the filled slots only.
    const auto burst = Make(166);
    for (int f = 0; f <= 140; ++f) burst->Animate(f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(burst->work[7 * 60 * k] != 0, k == 0 || k == 2) << k;
}

TEST_F(SpellTest, StarsFallOntoTheEnemyPositionOfTheTargetsSlotNumber) {
    // 146 and 149 aim at a party member but draw at CBattle::enemyPos of the slot with the
    // same number, whichever enemy stands there (none does here). On frame 69 the star is
    // 2 pixels below that position; the other enemy positions stay dark.
    for (int id : {146, 149}) {
        for (int target : {1, 2}) {
            battle->targetSlot = target;
            const auto s = Make(id);
            for (int f = 0; f <= 68; ++f) s->Animate(f);
            ClearDrawTarget();
            s->Animate(69);
            const BattlePoint q = battle->enemyPos[target], other = battle->enemyPos[3 - target];
            EXPECT_GT(Brightest(q.x, q.y + 2, 6), 40) << id << " on slot " << target;
            EXPECT_EQ(Brightest(other.x, other.y + 2, 6), 0) << id << " on slot " << target;
        }
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for every action 126-167.
TEST_F(SpellTest, EnemyActionsOf126To167StartTheirSoundsOnTheirFrames) {
    ExpectCueTables(battle.get(), {
        {126, {}},
        {127, {{{30}, {0}}, {{40}, {1}}, {{44}, {2}}}},
        {128, {{{25}, {0}}, {{30}, {1}}, {{35}, {2}}}},  // 0 before the dimming begins
        {129, {{{30}, {0, 1}}}},
        {130, {{{30, 40, 50}, {0}}, {{60}, {1}}}},
        {131, {{{30}, {0, 1, 2}}, {{80}, {3}}}},
        {132, {{{25}, {1}}, {{30}, {0}}, {{32, 47}, {2}}, {{42}, {3}}}},
        {133, {{{30}, {0}}, {{38}, {1, 2, 3, 4}}}},
        {134, {{{30}, {0}}, {{85, 105, 120}, {1, 2}}, {{120}, {3}}}},
        // 135: a burst every eighth frame from 32, the collapsing flare's pair on 110.
        {135, {{{30}, {0}}, {Frames(32, 112, 8), {1, 2}}, {{110}, {3, 4}}}},
        {136, {{{30, 50, 70}, {0}}, {{30}, {1}}, {{90}, {2, 3}}}},
        {137, {{{30}, {0, 1}}, {{50}, {2}}}},
        {138, {{{30}, {0, 1, 2}}}},
        {139, {{{30}, {0, 1}}, {{60}, {2}}}},
        {140, {{{30}, {0, 1, 2, 3}}, {{40}, {2, 3}}, {{50}, {3}}, {{52}, {2}}, {{60, 70, 80}, {3}}}},
        {141, {{{30}, {0}}, {{35, 39, 47, 51}, {1, 2, 3}}}},
        {142, {{{30}, {0}}, {Frames(30, 78, 8), {1}}}},  // 1 with each fire
        {143, {{{30}, {0}}, {{60}, {1, 2}}}},
        {144, {{{30}, {0, 1, 2, 3, 4}}}},
        {145, {{{30}, {0, 1}}}},
        {146, {{{30}, {0, 1, 2}}, {{70}, {3}}}},
        {147, {{{30}, {0}}, {Frames(50, 138, 4), {1, 2}}, {Frames(50, 158, 4), {3, 4}}}},
        {148, {{Frames(30, 147, 3), {0, 1, 2, 3}}}},
        {149, {{{30}, {0, 1, 2}}, {{70}, {3, 4}}}},
        {150, {{{30}, {0, 1}}}},
        {151, {{{30}, {0, 1}}, {{40, 50}, {2}}, {{60}, {3}}}},
        {152, {{{30}, {0, 1, 2}}}},
        {153, {{{30}, {0, 1, 2}}}},
        {154, {{{30}, {0, 1, 2, 3}}}},
        {155, {{{30}, {0, 1, 2}}}},
        {156, {{{30}, {0, 1, 2}}, {{50}, {3}}}},
        {157, {{{30}, {0, 1, 2}}}},
        {158, {{{30}, {0, 1, 2}}}},
        {159, {{{30}, {0, 1}}, {{60}, {2}}}},
        {160, {{{30}, {0, 1}}, {{50}, {2}}}},
        {161, {{{30}, {0, 1}}, {{40}, {2, 3}}}},
        {162, {{{30}, {0, 1, 2}}, {{70}, {2}}}},
        {163, {{{30}, {0, 1}}, {{40}, {2}}, {{50}, {1}}}},
        {164, {{{30}, {0}}, {{65}, {1}}, {{85}, {2}}}},
        {165, {{{30}, {0}}, {{60}, {1, 2}}}},
        {166, {{{30, 50, 70, 90}, {0, 1, 2}}}},  // whether or not the slot holds a member
        {167, {{{30}, {0, 1, 2}}}},
    });
}

}  // namespace
