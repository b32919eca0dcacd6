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

// Which sound each action starts on which frame, by its slot. {frame, {slots}} in order.
struct CueRow {
    int frame;
    std::vector<int> slots;
};
std::vector<SoundCue> Expand(const std::vector<CueRow>& rows) {
    std::vector<SoundCue> out;
    for (const CueRow& r : rows)
        for (int k : r.slots) out.push_back({r.frame, k});
    return out;
}

TEST_F(SpellTest, EnemyActionsOf135And146To167StartTheirSoundsOnTheirFrames) {
    kit::SetRasterizer(false);
    std::vector<CueRow> flares = {{30, {0}}};  // 135: a burst every eighth frame from 32
    for (int f = 32; f <= 112; f += 8) {
        if (f == 112) flares.push_back({110, {3, 4}});
        flares.push_back({f, {1, 2}});
    }
    const struct {
        int id;
        std::vector<CueRow> cues;
    } cases[] = {
        {135, flares},
        {146, {{30, {0, 1, 2}}, {70, {3}}}},
        {149, {{30, {0, 1, 2}}, {70, {3, 4}}}},
        {150, {{30, {0, 1}}}},
        {151, {{30, {0, 1}}, {40, {2}}, {50, {2}}, {60, {3}}}},
        {152, {{30, {0, 1, 2}}}},
        {154, {{30, {0, 1, 2, 3}}}},
        {156, {{30, {0, 1, 2}}, {50, {3}}}},
        {157, {{30, {0, 1, 2}}}},
        {158, {{30, {0, 1, 2}}}},
        {159, {{30, {0, 1}}, {60, {2}}}},
        {160, {{30, {0, 1}}, {50, {2}}}},
        {161, {{30, {0, 1}}, {40, {2, 3}}}},
        {162, {{30, {0, 1, 2}}, {70, {2}}}},
        {163, {{30, {0, 1}}, {40, {2}}, {50, {1}}}},
        {164, {{30, {0}}, {65, {1}}, {85, {2}}}},
        {167, {{30, {0, 1, 2}}}},
    };
    for (const auto& c : cases) {
        int end = 0;
        for (const ActionEnd& a : kActionEnds)
            if (a.id == c.id) end = a.end;
        const auto s = Make(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(StartedCues(s.get(), end), Expand(c.cues)) << "action " << c.id;
    }
    kit::SetRasterizer(true);
}

}  // namespace
