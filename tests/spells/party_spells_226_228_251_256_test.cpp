// The party spells of Isolet (226-228), Ormelda (251-255) and Gideral's 256: the battle state
// they write on their last frames and when they are built (their copies of enemy actions:
// anchored_scripts_test.cpp).
#include <vector>

#include "party/chara.h"
#include "spell_fixture.h"

namespace {

// Runs the spell to its last frame; `state` reads the same until that frame's call.
template <class State>
void RunToEnd(CSpell* s, int end, State state) {
    const auto before = state();
    for (int f = 0; f < end; ++f) ASSERT_EQ(s->Animate(f), 0);
    ASSERT_EQ(state(), before) << "written before the last frame";
    ASSERT_EQ(s->Animate(end), 1);
}

TEST_F(SpellTest, TheOtherFrontGaugesAreHalvedEmptiedOrFilledOnTheLastFrame) {
    constexpr int E = SLOT_EMPTY;
    const struct {
        const char* what;
        int id, end, caster;
        std::vector<int> front;   // formation of slots 0-3
        std::vector<int> gauges, after;  // slots 0-4 before and after
    } cases[] = {
        {"227 with the caster in slot 2", 227, 120, 2, {0, 1, 2, E}, {7001, 1, 9000, 4001, 6000},
         {3500, 0, 9000, 2000, 6000}},
        {"228 with the caster in slot 0", 228, 120, 0, {0, 1, 2, E}, {9999, 5000, 1, 12000, 6000},
         {9999, 0, 0, 0, 6000}},
        {"254 cast by slot 1 with slot 3 empty", 254, 100, 1, {0, 1, 2, E}, {100, 200, 300, 400, 6000},
         {10000, 200, 10000, 400, 6000}},
        {"254 on a full front row", 254, 100, 3, {0, 1, 2, 3}, {12000, 0, 9999, 50, 6000},
         {10000, 10000, 10000, 50, 6000}},
    };
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < FRONT_SLOTS; ++s) party->formation[s] = c.front[s];
        for (int s = 0; s < 5; ++s) battle->partyGauge[s] = c.gauges[s];
        battle->actingSlot = c.caster;
        battle->targetSlot = c.caster;
        const std::unique_ptr<CSpell> s(Make(c.id));
        RunToEnd(s.get(), c.end, [&] { return std::vector<int>(battle->partyGauge, battle->partyGauge + 5); });
        EXPECT_EQ(std::vector<int>(battle->partyGauge, battle->partyGauge + 5), c.after);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheBloodEdgeCostsIsoletHpButNeverHerLast) {
    // Recoil: (attack / 10 × 4 − defence / 2, not below 0) / 10 × 4.
    const struct {
        const char* what;
        int attack, defence, hp, after;
    } cases[] = {
        {"recoil 32 on 30 HP", 250, 40, 30, 1},
        {"recoil 32 on 32 HP", 250, 40, 32, 1},
        {"recoil 32 on 33 HP", 250, 40, 33, 1},
        {"recoil 32 on 34 HP", 250, 40, 34, 2},
        {"attack 100, defence 40: recoil 8", 100, 40, 100, 92},
        {"a d below 10 costs nothing", 20, 0, 30, 30},
        {"a defence above the attack heals nothing", 10, 100, 50, 50},
    };
    kit::SetRasterizer(false);
    battle->actingSide = SIDE_PARTY;
    party->formation[2] = 25;  // Isolet casts from slot 2
    battle->actingSlot = 2;
    battle->targetSlot = 1;
    CChara* isolet = party->chara[25];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        isolet->attack = c.attack;
        isolet->defence = c.defence;
        isolet->hp = c.hp;
        party->chara[2]->hp = 500;  // the one whose slot she took keeps his
        const std::unique_ptr<CSpell> s(Make(226));
        RunToEnd(s.get(), 130, [&] { return isolet->hp; });
        EXPECT_EQ(isolet->hp, c.after);
        EXPECT_EQ(party->chara[2]->hp, 500);
    }
    kit::SetRasterizer(true);
}

TEST_F(SpellTest, TheBondStrikeReadsTheFormationWhenItIsChosen) {
    // (slot of Tuppa, slot of Ostrel; -1 for neither) -> (magic coefficient, multiplier).
    const struct {
        int tuppa, ostrel, magic, multiplier;
    } cases[] = {
        {2, 9, 250, 200},  {0, 3, 300, 300},   {-1, 6, 150, 200}, {-1, -1, 150, 150},
        {5, 1, 200, 250},  {7, 11, 200, 200},  {1, -1, 250, 150},
    };
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tuppa in " << c.tuppa << ", Ostrel in " << c.ostrel);
        for (int& slot : party->formation) slot = SLOT_EMPTY;
        party->formation[3] = 30;  // Ormelda
        if (c.tuppa >= 0) party->formation[c.tuppa] = 5;
        if (c.ostrel >= 0) party->formation[c.ostrel] = 20;
        const std::unique_ptr<CSpell> s(Make(253));
        EXPECT_EQ(s->magicCoef, c.magic);
        EXPECT_EQ(s->multiplier, c.multiplier);
        EXPECT_EQ(s->attackCoef, 0);
        EXPECT_EQ(s->hasStatusStage, 0);
        // A change of formation afterwards counts from the next cast.
        for (int& slot : party->formation) slot = SLOT_EMPTY;
        s->Animate(0);
        EXPECT_EQ(s->magicCoef, c.magic);
        EXPECT_EQ(s->multiplier, c.multiplier);
    }
}

}  // namespace

namespace {

TEST_F(SpellTest, TheBondStrikesOrbFliesInOnTheTargetEnemy) {
    // Frame 45: the orb, some 50 pixels wide, is 125 pixels right of and 75 above the
    // target's slot position.
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 0;
    for (const auto& [target, other] : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(target);
        battle->targetSlot = target;
        const std::unique_ptr<CSpell> s(Make(253));
        for (int f = 0; f <= 45; ++f) {
            ClearDrawTarget();
            s->Animate(f);
        }
        const BattlePoint t = battle->enemyPos[target], o = battle->enemyPos[other];
        EXPECT_GT(Brightest(t.x + 110, t.y - 75, 0), 200);
        EXPECT_GT(Brightest(t.x + 140, t.y - 75, 0), 200);
        EXPECT_LT(Brightest(t.x + 170, t.y - 75, 0), 5);
        EXPECT_LT(Brightest(t.x + 125, t.y - 120, 0), 5);
        EXPECT_LT(Brightest(o.x + 125, o.y - 75, 3), 5);
    }
}

}  // namespace

namespace {

// Which sound slot starts on which frame, for the spells of Isolet, Ormelda and Gideral's 256.
TEST_F(SpellTest, PartySpellsOf226To256StartTheirSoundsOnTheirFrames) {
    battle->actingSide = SIDE_PARTY;
    ExpectCueTables(battle.get(), {
        // 226: sound 3 on all nine rocket frames, also the two that find no free record.
        {226, {{{30}, {0}}, {Frames(70, 100, 2), {1, 2}}, {Frames(30, 70, 5), {3}}}},
        {227, {{{30}, {0, 1, 2, 3, 4}}}},
        {228, {{{30}, {0, 1}}, {{80}, {2, 3, 4, 5}}}},
        {251, {{{30, 50}, {0, 1}}, {{40, 60}, {2, 3}}}},
        {252, {{Frames(30, 126, 6), {0, 1, 2, 3}}}},
        {253, {{{30}, {0}}, {Frames(30, 80, 10), {1}}, {Frames(51, 90, 3), {2}}, {{90}, {3}}}},
        {254, {{{20}, {1}}, {{25}, {0}}, {{30}, {2}}, {{40}, {3}}}},  // the first two before the dim
        // 255: each ring's sound 1 before sound 0, the pillars' sound 0 before 1 and 2.
        {255, {{{30}, {0}}, {{40, 50}, {1, 0}}, {{70}, {0, 1, 2}}}},
        {256, {{{30}, {0, 1, 2, 3}}}},
    });
}

}  // namespace
