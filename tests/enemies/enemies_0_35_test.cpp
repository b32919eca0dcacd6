// Enemies 0-35: every AI makes exactly one legal action per turn, and the bosses' rules.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "enemies/enemy_test_kit.h"
#include "platform/kit_internal.h"

using namespace enemy_test;

namespace {

// The loop stops at the first fatal failure, so one broken AI does not flood the output.
TEST(Enemies0to35, EveryTurnCreatesOneLegalActionWithALegalTarget) {
    CastRecorder recorder;
    for (int id = 0; id < 36; id++) {
        EXPECT_FALSE(SweepTurns(id).empty());
        if (HasFatalFailure()) return;
    }
}

// Counts the actions of `turns` turns of the enemy in `slot`.
std::map<int, int> Tally(Arena& arena, int slot, int turns) {
    // Each turn's cast list is cleared first, and only its first cast is counted, keyed by spell
    // id. If a turn casts nothing, at() throws and the test fails.
    std::map<int, int> count;
    for (int t = 0; t < turns; t++) {
        Casts().clear();
        arena.Turn(slot);
        count[Casts().at(0).spell]++;
    }
    return count;
}

// With slot 0 empty, enemy 0 either attacks slot 1, the first filled front slot, or casts 100.
// Picking that target takes no roll.
TEST(Enemies0to35, FirstMemberTargetsNeedNoRoll) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0b1110);  // slot 0 empty
    arena.Put(0, 0);
    SeedRandom(1);
    for (int t = 0; t < 200; t++) {
        Casts().clear();
        arena.Turn(0);
        const CastRecord& c = Casts().at(0);
        if (c.spell == SPELL_ATTACK) {
            EXPECT_EQ(c.target, 1);
        } else {
            EXPECT_EQ(c.spell, 100);
        }
    }
    EXPECT_EQ(arena.battle.enemy[0]->work[1], 0);  // no target roll was drawn
}

// With only slot 2 filled, each of these six AIs must always attack slot 2: a roll that misses the
// filled slot redraws just the target, never the action.
TEST(Enemies0to35, TargetOnlyRerollsKeepTheAction) {
    CastRecorder recorder;
    for (int id : {1, 2, 20, 21, 22, 23}) {
        Arena arena;
        arena.SetFront(0b0100);  // only slot 2
        arena.Put(id, 0);
        SeedRandom(static_cast<unsigned>(id));
        for (int t = 0; t < 100; t++) {
            Casts().clear();
            arena.Turn(0);
            EXPECT_EQ(Casts().at(0).spell, SPELL_ATTACK);
            EXPECT_EQ(Casts().at(0).target, 2);
        }
    }
}

TEST(Enemies0to35, ActionAndTargetRerollsFavourActionsWithoutATarget) {
    // Enemy 4 alone against slot 3: the attack's roll hits 3 times in 100, so 102 comes
    // in about 0.35 / (0.35 + 0.65 x 0.03) = 95% of the turns.
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0b1000);
    arena.Put(4, 0);
    SeedRandom(44);
    // Over 4000 turns the share of 102 must stay between 92% and 98%, that is, above 3680 and
    // below 3920.
    const std::map<int, int> count = Tally(arena, 0, 4000);
    const int sweeps = count.count(102) ? count.at(102) : 0;
    EXPECT_GT(sweeps, 4000 * 92 / 100);
    EXPECT_LT(sweeps, 4000 * 98 / 100);
}

// With maxHp 4005 the boundary is 2400, which is the tenth cut to 400 and then times 6. At 2400
// the AI keeps its first table, with 108 and never 109. At 2399 it casts 109 on every turn while
// its attack buff is below 25; at 25 it uses only 107 and 108.
TEST(Enemies0to35, Enemy6RaisesItsAttackBelowSixTenths) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(6, 0);
    e->maxHp = 4005;
    SeedRandom(6);
    e->hp = 2400;  // exactly six tenths: the first table
    std::map<int, int> count = Tally(arena, 0, 500);
    EXPECT_EQ(count.count(109), 0u);
    EXPECT_GT(count[108], 0);
    e->hp = 2399;
    count = Tally(arena, 0, 50);
    EXPECT_EQ(count[109], 50);  // every turn while its attack buff stays below 25
    EXPECT_EQ(arena.battle.targetSlot, 0);
    arena.battle.enemyBuff[0][BUFF_ATTACK] = 25;
    count = Tally(arena, 0, 500);
    EXPECT_EQ(count.count(109), 0u);
    EXPECT_EQ(count[107] + count[108], 500);
}

// Below a third of its maxHp, enemy 7 casts 110. After that, even when it is wounded again to 10
// hp, 300 turns never bring 110 back.
TEST(Enemies0to35, Enemy7HealsItselfOnce) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(7, 0);
    SeedRandom(7);
    e->hp = e->maxHp / 3 - 1;
    std::map<int, int> count = Tally(arena, 0, 1);
    EXPECT_EQ(count[110], 1);
    e->hp = e->maxHp;  // healed, then wounded again
    e->hp = 10;
    count = Tally(arena, 0, 300);
    EXPECT_EQ(count.count(110), 0u);
}

// Below 150000 hp, enemy 8 opens with 319 and then casts 318 on every turn. At exactly 150000 it
// never casts 318 and uses 133, 320, 319 and 140.
TEST(Enemies0to35, Enemy8OpensWith319ThenCasts318WhileBelow150000) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(8, 0);
    SeedRandom(8);
    e->hp = 100;
    EXPECT_EQ(Tally(arena, 0, 1)[319], 1);
    EXPECT_EQ(Tally(arena, 0, 40)[318], 40);
    e->hp = 150000;
    const std::map<int, int> count = Tally(arena, 0, 400);
    EXPECT_EQ(count.count(318), 0u);
    for (int spell : {133, 320, 319, 140}) EXPECT_GT(count.count(spell), 0u) << spell;
}

// Enemy 19 sits in slot 1, with an ally in slot 0. While its charge flag work[10] is set, the next
// cast is 121. Otherwise an attack or 119 hits slot 1 when the roll in work[1] is above 50 and
// slot 3 when not, leaving work[3] at 2.
TEST(Enemies0to35, Enemy19StrikesTheFirstOrSecondMemberAndChargesWhileTheSorcererStands) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0b1010);  // slots 1 and 3
    arena.PutAlly(0, 8800);
    CEnemy* e = arena.Put(19, 1);
    SeedRandom(19);
    int charges = 0;
    for (int t = 0; t < 2000; t++) {
        const int wasCharged = e->work[10];
        Casts().clear();
        arena.Turn(1);
        const CastRecord& c = Casts().at(0);
        if (wasCharged) {
            EXPECT_EQ(c.spell, 121);
            continue;
        }
        if (c.spell == 123) charges++;
        if (c.spell == SPELL_ATTACK || c.spell == 119) {
            EXPECT_EQ(c.target, e->work[1] > 50 ? 1 : 3) << "roll " << e->work[1];
            EXPECT_EQ(e->work[3], 2);
        }
    }
    EXPECT_GT(charges, 0);
    // With one member left, that member.
    arena.SetFront(0b0100);
    for (int t = 0; t < 200; t++) {
        Casts().clear();
        arena.Turn(1);
        const CastRecord& c = Casts().at(0);
        if (c.spell == SPELL_ATTACK || c.spell == 119) {
            EXPECT_EQ(c.target, 2);
        }
    }
    // Once the sorcerer has fallen, the charge flag is no longer read.
    e->work[10] = 1;
    arena.Clear(0);
    arena.SetFront(0xF);
    const std::map<int, int> count = Tally(arena, 1, 400);
    EXPECT_LT(count.count(121) ? count.at(121) : 0, 400);
    EXPECT_EQ(e->work[10], 1);
    EXPECT_GT(count.count(120), 0u);
}

// Enemy 24's table depends on which doll slots are filled. A doll in slot 2 gives 139 and 145,
// whatever else stands. Dolls only in slots 1 or 3 give 146, 150, 147 and 148, and no doll at all
// swaps 146 for 149. With the slot-2 doll, 139 and 145 must each exceed 420 of 1000 turns.
TEST(Enemies0to35, Enemy24ChangesItsTableAsItsDollsFall) {
    struct Case {
        int allies;  // bit mask of enemy slots 1-3 that hold a doll
        std::set<int> actions;
    };
    const Case cases[] = {
        {0b0100 | 0b0010 | 0b1000, {139, 145}},
        {0b0100, {139, 145}},
        {0b1010, {146, 150, 147, 148}},
        {0b0010, {146, 150, 147, 148}},
        {0, {149, 150, 147, 148}},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        Arena arena;
        arena.SetFront(0xF);
        arena.Put(24, 0);
        for (int s = 1; s < 4; s++)
            if (c.allies >> s & 1) arena.PutAlly(s, 12800);
        SeedRandom(24);
        const std::map<int, int> count = Tally(arena, 0, 1000);
        std::set<int> seen;
        for (const auto& [spell, n] : count) seen.insert(spell);
        EXPECT_EQ(seen, c.actions) << "allies " << c.allies;
        if (c.allies & 0b0100) {  // 139 and 145 one half each
            EXPECT_GT(count.at(139), 420);
            EXPECT_GT(count.at(145), 420);
        }
    }
}

// Enemy 25 in slot 1 picks among six songs, each more than 120 of 1200 turns. Once an ally stands
// in slot 2 with a spirit buff below 50, every turn casts 151 at slot 2; at a buff of 50 the six
// songs return.
TEST(Enemies0to35, Enemy25SingsOrGuardsTheHealer) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    arena.Put(25, 1);
    SeedRandom(25);
    std::map<int, int> count = Tally(arena, 1, 1200);
    ASSERT_EQ(count.size(), 6u);  // slot 2 empty: one of six songs
    for (const auto& [spell, n] : count) EXPECT_GT(n, 120) << spell;
    arena.PutAlly(2, 12800);
    arena.battle.enemyBuff[2][BUFF_SPIRIT] = 49;
    count = Tally(arena, 1, 50);
    EXPECT_EQ(count[151], 50);
    EXPECT_EQ(arena.battle.targetSlot, 2);
    arena.battle.enemyBuff[2][BUFF_SPIRIT] = 50;
    count = Tally(arena, 1, 600);
    EXPECT_EQ(count.size(), 6u);
    EXPECT_EQ(count.count(151), 0u);
}

// Enemy 26 heals the ally in slot 0 with 156 at 17999 of 32000 hp; at 18000 it turns to slot 1, at
// 100 of 12800. With slot 0 cleared and slot 1 at 6000, 300 turns cast no 156.
TEST(Enemies0to35, Enemy26HealsItsMistressFirst) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    arena.Put(26, 2);
    CEnemy* mistress = arena.PutAlly(0, 32000);
    CEnemy* left = arena.PutAlly(1, 12800);
    SeedRandom(26);
    mistress->hp = 17999;
    left->hp = 100;
    Tally(arena, 2, 1);
    EXPECT_EQ(Casts().at(0).spell, 156);
    EXPECT_EQ(Casts().at(0).target, 0);
    mistress->hp = 18000;
    Tally(arena, 2, 1);
    EXPECT_EQ(Casts().at(0).target, 1);
    left->hp = 6000;
    arena.Clear(0);
    const std::map<int, int> count = Tally(arena, 2, 300);
    EXPECT_EQ(count.count(156), 0u);  // nobody low enough; slot 0 empty is not read
}

// Enemy 28 casts 144, 104 and 115 in a fixed cycle, with work[3] holding the index of the next
// step.
TEST(Enemies0to35, Enemy28CyclesAndMovesOnWhenItsTargetIsGone) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(28, 0);
    SeedRandom(28);
    const int cycle[] = {144, 104, 115, 144, 104, 115};
    for (int spell : cycle) EXPECT_EQ(Tally(arena, 0, 1).count(spell), 1u);
    // With most rolls missing, every turn still leaves the cycle at the step after its cast.
    arena.SetFront(0b1000);
    for (int t = 0; t < 500; t++) {
        Casts().clear();
        arena.Turn(0);
        const int spell = Casts().at(0).spell;
        const int next = spell == 144 ? 1 : spell == 104 ? 2 : 0;
        EXPECT_EQ(e->work[3], next) << spell;
    }
}

// One generator seed serves all 50 battles. Each battle's first turn is 104; after that, 132 comes
// only while the slot in work[0] holds a member.
TEST(Enemies0to35, Enemy34SweepsOnlyWhileItsLastTargetStands) {
    CastRecorder recorder;
    SeedRandom(34);
    for (int battleNo = 0; battleNo < 50; battleNo++) {
        Arena arena;
        arena.SetFront(0b0110);  // slot 0, its remembered slot at first, is empty
        CEnemy* e = arena.Put(34, 0);
        Casts().clear();
        arena.Turn(0);
        EXPECT_EQ(Casts().at(0).spell, 104);
        for (int t = 0; t < 20; t++) {
            Casts().clear();
            arena.Turn(0);
            if (Casts().at(0).spell == 132) {
                EXPECT_NE(arena.party.formation[e->work[0]], SLOT_EMPTY);
            }
        }
    }
}

// Whenever enemy 33 in slot 3 casts 130, its target is slot 3 itself.
TEST(Enemies0to35, Enemy33GuardsItselfInItsOwnSlot) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    arena.Put(33, 3);
    SeedRandom(33);
    for (int t = 0; t < 200; t++) {
        Casts().clear();
        arena.Turn(3);
        if (Casts().at(0).spell == 130) {
            EXPECT_EQ(Casts().at(0).target, 3);
        }
    }
}

}  // namespace
