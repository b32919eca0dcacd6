// Enemies 156-169 and 174-182: the plain kinds' bands; the beats of the pass counters and
// the chains of 358; 168's call of 162 by how many enemies stand; Gideral's forms, pools and
// turns in a form; the last boss's phases with her allies standing, fallen or deleted; the
// allies' counted passes; the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "enemies/gideral_forms.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using namespace enemy_test;
using namespace enemy_test::band_names;

namespace {

// One turn of the enemy in `slot`: its action and the target given to Cast.
CastRecord TurnOf(Arena& arena, int slot) {
    Casts().clear();
    arena.Turn(slot);
    EXPECT_EQ(Casts().size(), 1u);
    return Casts().empty() ? CastRecord{nullptr, -1, -1, -1} : Casts()[0];
}

// ---- Plain kinds and the stages chosen by hp ----

struct Stage {
    int id;
    int hp;  // 0: full
    std::vector<Band> bands;
};

TEST(Enemies156to182, EveryPlainKindsBandsAsOneTable) {
    const Stage stages[] = {
        {156, 0, {{65, ATTACK, ROLL50}, {99, 356, WORK0}}},
        {158, 0, {{79, ATTACK, ROLL50}, {99, 354, SLOT0}}},
        {160, 0, {{49, 361, ROLL50}, {99, 360, SLOT0}}},
        {160, 80000, {{49, 361, ROLL50}, {99, 360, SLOT0}}},
        {160, 79999, {{99, 362, SLOT0}}},
        {161, 0, {{39, 168, NONE}, {74, 363, NONE}, {99, 349, NONE}}},
        {163, 0, {{24, 137, ROLL50}, {49, 132, NONE}, {74, 356, NONE}, {99, 366, NONE}}},
        {165, 0, {{19, 302, ROLL50}, {39, 127, ROLL50}, {59, 335, ROLL50}, {79, 333, SLOT0}, {99, 368, SLOT0}}},
        {165, 100000, {{19, 302, ROLL50}, {39, 127, ROLL50}, {59, 335, ROLL50}, {79, 333, SLOT0}, {99, 368, SLOT0}}},
        {165, 99999, {{19, 302, ROLL50}, {39, 367, SLOT0}, {59, 335, ROLL50}, {79, 369, SLOT0}, {99, 368, SLOT0}}},
        {166, 120000, {{32, 335, ROLL45}, {65, 302, ROLL45}, {99, 333, SLOT0}}},
        {178, 500000, {{24, ATTACK, ROLL50}, {49, 111, ROLL50}, {74, 364, ROLL50}, {99, 303, SLOT0}}},
        {178, 499999, {{24, 302, ROLL50}, {49, 371, ROLL50}, {74, 368, SLOT0}, {99, 369, SLOT0}}},
    };
    CastRecorder recorder;
    for (const Stage& s : stages) {
        ExpectBandsOfEveryTurn(s.id, HomeSlot(s.id, 1), s.hp, s.bands, static_cast<unsigned>(s.id + s.hp));
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies156to182, EveryTurnOnAThinFrontRowIsLegal) {
    CastRecorder recorder;
    for (int id : {156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 174, 175, 176, 177, 178,
                   179, 180, 181, 182}) {
        EXPECT_FALSE(SweepTurns(id, 24, 60).empty());
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies156to182, TheBerserkersResistanceRisesForGoodBelowItsMark) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(165, 0);
    SeedRandom(165);
    for (int hp : {240000, 100000}) {
        e->hp = hp;
        TurnOf(arena, 0);
        EXPECT_EQ(e->debuffResist, 15) << hp;
    }
    e->hp = 99999;
    TurnOf(arena, 0);
    EXPECT_EQ(e->debuffResist, 24);
    e->hp = 240000;  // healed: its rows are the strong ones again, the resistance stays
    for (int t = 0; t < 50; t++) {
        const int spell = TurnOf(arena, 0).spell;
        EXPECT_TRUE(spell != 367 && spell != 369) << spell;
        EXPECT_EQ(e->debuffResist, 24);
    }
}

// ---- Pass counters: the fixed beats ----

TEST(Enemies156to182, FixedBeatsOfThePassCounters) {
    // With a full front row no pass is lost, so turn n is pass n. `beat` names the action of
    // the beat passes; `offBeat` an action the others never take (-1: none checked).
    struct Case {
        const char* what;
        int id;
        int hp;  // 0: full
        bool (*isBeat)(int pass);
        int beat;
        int offBeat;
    };
    const Case cases[] = {
        {"157 opens with 112", 157, 0, [](int p) { return p == 1; }, 112, -1},
        {"159 strikes twice in three", 159, 0, [](int p) { return p % 3 != 0; }, 358, 358},
        {"164 on 1 and multiples of 7", 164, 0, [](int p) { return p == 1 || p % 7 == 0; }, 346, 346},
        {"169 from 200000: odd passes", 169, 200000, [](int p) { return p % 2 == 1; }, 358, 358},
        {"169 below 200000: two in three", 169, 199999, [](int p) { return p % 3 != 0; }, 358, 358},
        {"169 from 100000: two in three", 169, 100000, [](int p) { return p % 3 != 0; }, 358, 358},
        {"169 below 100000: three in four", 169, 99999, [](int p) { return p % 4 != 0; }, 358, 358},
        {"176 on even turns", 176, 0, [](int p) { return p % 2 == 0; }, 166, 166},
        {"177 every fifth pass", 177, 0, [](int p) { return p % 5 == 0; }, 398, 398},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena arena;
        arena.SetFront(0xF);
        const int own = HomeSlot(c.id, 1);
        CEnemy* e = arena.Put(c.id, own);
        if (c.hp) e->hp = c.hp;
        SeedRandom(static_cast<unsigned>(c.id));
        for (int pass = 1; pass <= 42; pass++) {
            const int spell = TurnOf(arena, own).spell;
            if (c.isBeat(pass)) {
                EXPECT_EQ(spell, c.beat) << "pass " << pass;
            } else {
                EXPECT_NE(spell, c.offBeat) << "pass " << pass;
            }
            if (c.id == 177 && pass % 5 == 1) {
                EXPECT_TRUE(spell == 173 || spell == 353) << pass;
            }
        }
    }
}

TEST(Enemies156to182, TheGuardiansFixedRoundOfSix) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0b0100);
    arena.Put(175, 0);
    const int round[] = {129, 124, 152, 153, 154, 155};
    for (int t = 0; t < 18; t++) {
        const CastRecord c = TurnOf(arena, 0);
        EXPECT_EQ(c.spell, round[t % 6]) << t;
        EXPECT_EQ(c.target, NO_TARGET);
    }
}

TEST(Enemies156to182, TheKnightsAgilityGrowsWithoutBoundBelowItsMark) {
    // 12 a pass below 320000, from any height; 367 on about a third of the turns below 250000.
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(178, 0);
    SeedRandom(178);
    e->hp = 320000;
    TurnOf(arena, 0);
    EXPECT_EQ(e->agility, 220);
    e->hp = 319999;
    e->agility = 1000000;
    for (int t = 1; t <= 10; t++) {
        TurnOf(arena, 0);  // a full front row: one pass a turn
        EXPECT_EQ(e->agility, 1000000 + 12 * t);
    }
    int strikes = 0;
    e->hp = 249999;
    for (int t = 0; t < 600; t++) strikes += TurnOf(arena, 0).spell == 367;
    EXPECT_NEAR(strikes / 6.0, 33, 6.0);
}

TEST(Enemies156to182, AMissedTryMovesOnInTheSamePass) {
    // With only slot 3 in front most target rolls miss. Where a missed try moves on, the turn
    // can end on the next row's action (or the next step's) with the same action roll and
    // pass count; a new pass would have drawn them anew. Each case: the turns it looks at
    // (by the final action roll and counter), the actions they may take and the one that
    // only a move on gives.
    struct Case {
        const char* what;
        int id;
        int hp;  // 0: full
        bool (*looked)(const CEnemy& e);
        std::set<int> allowed;
        int movedOn;
    };
    const Case cases[] = {
        {"164: the attack to 364", 164, 0, [](const CEnemy& e) { return e.work[2] <= 14 && e.work[3] % 7 != 0 && e.work[3] != 1; },
         {ATTACK, 364}, 364},
        {"169: 351 to 302", 169, 300000, [](const CEnemy& e) { return e.work[2] >= 33 && e.work[2] <= 49; },
         {358, 351, 302}, 302},
        {"169: 302 to 335", 169, 300000, [](const CEnemy& e) { return e.work[2] <= 24; }, {358, 302, 335}, 335},
        {"159: 358 to the rows", 159, 0, [](const CEnemy& e) { return e.work[3] % 3 != 0 && e.work[2] <= 19; },
         {358, 173}, 173},
        {"166: 370 to the rows", 166, 100000, [](const CEnemy& e) { return e.work[2] >= 66; }, {370, 333}, 333},
        {"177: 133 to 320", 177, 0, [](const CEnemy& e) { return e.work[3] % 5 > 1 && e.work[2] <= 19; },
         {133, 320}, 320},
        {"162: 364 to the chain's first", 162, 0, [](const CEnemy& e) { return e.work[2] <= 39; }, {364, 358}, 358},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena arena;
        arena.SetFront(0b1000);
        CEnemy* e = arena.Put(c.id, 0);
        SeedRandom(static_cast<unsigned>(c.id));
        int moved = 0;
        for (int t = 0; t < 1500; t++) {
            if (c.hp) e->hp = c.hp;
            e->work[3] = c.id == 162 ? 0 : e->work[3];  // 162: no chain running
            const int spell = TurnOf(arena, 0).spell;
            if (!c.looked(*e)) continue;
            EXPECT_EQ(c.allowed.count(spell), 1u) << "turn " << t << ": " << spell;
            moved += spell == c.movedOn;
        }
        EXPECT_GT(moved, 0);
    }
}

// ---- Groups and chains ----

TEST(Enemies156to182, TheChimerasGroupsFollowItsCounterAndAMissMovesItOn) {
    // Each turn's action is of the group of the counter the turn ended on; with a full front
    // row the groups come in turn, with only slot 3 filled a missed strike of the first group
    // lets the same turn take the second.
    const std::set<int> groups[3] = {{302, 127, 356}, {129, 124, 152, 153, 154, 155}, {363, 138, 150, 156}};
    CastRecorder recorder;
    for (int front : {0xF, 0b1000}) {
        Arena arena;
        arena.SetFront(front);
        CEnemy* e = arena.Put(167, 0);
        SeedRandom(167);
        int skipped = 0;
        for (int t = 0; t < 300; t++) {
            const int before = e->work[3];
            const int spell = TurnOf(arena, 0).spell;
            EXPECT_EQ(groups[e->work[3] % 3].count(spell), 1u) << "turn " << t << " " << spell;
            if (front == 0xF) {
                EXPECT_EQ(e->work[3], before + 1);
            }
            skipped += e->work[3] > before + 1;
        }
        if (front == 0xF) {
            EXPECT_EQ(skipped, 0);
        } else {
            EXPECT_GT(skipped, 20);
        }
    }
}

TEST(Enemies156to182, TheReapersChainStepsAndMisses) {
    // Only slot 2 in front. Each case: the chain's step before the turn and a seed, with the
    // action roll and the target rolls that seed draws; the action, its target and the step
    // after. A chain roll on an empty slot leaves the step and acts from the rows, whose
    // 40-59 row starts the chain again.
    struct Case {
        const char* rolls;
        int step;
        unsigned seed;
        int spell;
        int target;
        int stepAfter;
    };
    const Case cases[] = {
        {"action 54, chain roll 59: slot 2", 1, 0, 358, 2, 2},
        {"action 54, chain roll 59: slot 2", 2, 0, 351, 2, 0},
        {"no chain; action 54: the 358 row, roll 59: slot 2", 0, 0, 358, 2, 1},
        {"action 72, chain roll 17: slot 0 empty; the 60-79 row", 1, 28, 354, NO_TARGET, 1},
        {"action 89, chain roll 94: slot 3 empty; the 80-99 row", 2, 6, 365, NO_TARGET, 2},
        {"action 55, chain roll 7: slot 0 empty; the 358 row, roll 70: slot 2", 2, 3, 358, 2, 1},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rolls) + ", step " + std::to_string(c.step));
        Arena arena;
        arena.SetFront(0b0100);
        CEnemy* e = arena.Put(162, 0);
        e->work[3] = c.step;
        SeedRandom(c.seed);
        const CastRecord r = TurnOf(arena, 0);
        EXPECT_EQ(r.spell, c.spell);
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(e->work[3], c.stepAfter);
    }
}

TEST(Enemies156to182, ChainsRunOneStepATurnToTheirCloser) {
    // With a full front row every chain roll hits: 162's chain is 358, 358, 351 and 168's five
    // 358 and a 351, whatever the action rolls; then the rows again.
    struct Case {
        int id;
        std::vector<int> chain;
    };
    const Case cases[] = {{162, {358, 351}}, {168, {358, 358, 358, 358, 351}}};
    CastRecorder recorder;
    for (const Case& c : cases) {
        for (unsigned seed = 0; seed < 20; seed++) {
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* e = arena.Put(c.id, 0);
            e->work[3] = 1;  // as the starting row leaves it
            SeedRandom(seed);
            for (size_t k = 0; k < c.chain.size(); k++) {
                const CastRecord r = TurnOf(arena, 0);
                EXPECT_EQ(r.spell, c.chain[k]) << c.id << " step " << k;
                EXPECT_EQ(r.target, e->work[0]);
            }
            EXPECT_EQ(e->work[3], 0);
        }
    }
}

TEST(Enemies156to182, TheLordCallsOnlyWhileFewStandAndOnlyWhenWorn) {
    // Over many turns: with two enemies standing and its hp below 188000 it calls 162 in
    // (373 on slot 0) on some turns, with three or four never; from 188000 up neither its
    // strike on all (372) nor the call comes.
    struct Case {
        int enemies;
        int hp;
        bool calls;
        bool strikes;
    };
    const Case cases[] = {
        {2, 187999, true, true}, {3, 187999, false, true}, {4, 187999, false, true},
        {1, 188000, false, false}, {2, 188000, false, false},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemies) + " enemies at hp " + std::to_string(c.hp));
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* e = arena.Put(168, 0);
        for (int s = 1; s < c.enemies; s++) arena.PutAlly(s, 1000);
        SeedRandom(168);
        int calls = 0, strikes = 0;
        for (int t = 0; t < 400; t++) {
            e->hp = c.hp;
            const CastRecord r = TurnOf(arena, 0);
            EXPECT_EQ(e->work[4], c.enemies);
            if (r.spell == 373) {
                calls++;
                EXPECT_EQ(r.target, 0);
            }
            strikes += r.spell == 372;
        }
        EXPECT_EQ(calls > 0, c.calls) << calls;
        EXPECT_EQ(strikes > 0, c.strikes) << strikes;
        if (c.calls) {
            EXPECT_NEAR(calls / 4.0, 80 * 0.15, 5.0);
        }
    }
}

// ---- Gideral ----

using namespace gideral;

// A Gideral in `form` with `turns` turns spent in it, his element form k beaten where bit k
// of `beaten` is set.
CEnemy* PutGideral(Arena& arena, int form, int turns, int hp, int beaten = 0) {
    CEnemy* e = arena.Put(174, 0);
    Form(*e) = form;
    TurnsInForm(*e) = turns;
    e->hp = hp;
    for (int k = 0; k < ELEMENT_FORMS; k++)
        if (beaten >> k & 1) Unbeaten(*e, k) = 0;
    return e;
}

TEST(Enemies156to182, GideralsTurnsByFormHpAndTurnsInTheForm) {
    // Each case over 200 seeds with a full front row: every turn's action is one of `allowed`
    // and each of `seen` comes at least once. Form numbers: 0 the first, 1-6 the element
    // forms heat to soul, 7 the last.
    const std::set<int> firstRows = {ATTACK, 392, 364, 333, 393};
    const std::set<int> windRows = {392, 393, 351, 374, 356};
    struct Case {
        const char* what;
        int form;
        int turnsBefore;
        int hp;
        std::set<int> allowed;
        std::set<int> seen;
    };
    const Case cases[] = {
        {"first form at 1000000: its rows", FIRST_FORM, 0, 1000000, firstRows, firstRows},
        {"first form at 999999: the change", FIRST_FORM, 0, 999999, {390}, {390}},
        {"wind, its 4th turn: the special", FormOf(2), 3, 1100000, {375}, {375}},
        {"wind, its 5th turn: the rows", FormOf(2), 4, 1100000, windRows, windRows},
        {"wind, its 6th turn: a change or the rows", FormOf(2), 5, 1100000, {390, 392, 393, 351, 374, 356}, {390, 392}},
        {"wind, its 8th turn: a change or the special", FormOf(2), 7, 1100000, {390, 375}, {390, 375}},
        {"wind at 999999, its 4th turn: beaten", FormOf(2), 3, 999999, {391}, {391}},
        {"heat, its 4th turn", FormOf(0), 3, 1100000, {144}, {144}},
        {"cold, its 4th turn", FormOf(1), 3, 1100000, {394}, {394}},
        {"nature, its 4th turn", FormOf(3), 3, 1100000, {395}, {395}},
        {"arcane, its 4th turn", FormOf(4), 3, 1100000, {396}, {396}},
        {"soul, its 4th turn", FormOf(5), 3, 1100000, {353}, {353}},
        {"last form, its 4th turn", LAST_FORM, 3, 150000, {397}, {397}},
        {"last form, its 9th turn: even odds", LAST_FORM, 8, 150000, {392, 393}, {392, 393}},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen;
        for (unsigned seed = 0; seed < 200; seed++) {
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* e = PutGideral(arena, c.form, c.turnsBefore, c.hp);
            SeedRandom(seed);
            const CastRecord r = TurnOf(arena, 0);
            ASSERT_EQ(c.allowed.count(r.spell), 1u) << "seed " << seed << ": " << r.spell;
            seen.insert(r.spell);
            const bool change = r.spell == 390 || r.spell == 391;
            EXPECT_EQ(TurnsInForm(*e), change ? 0 : c.turnsBefore + 1);
            if (change || r.spell == 397) {
                EXPECT_EQ(r.target, 0);  // his own slot
            }
        }
        for (int spell : c.seen) EXPECT_EQ(seen.count(spell), 1u) << spell;
    }
}

TEST(Enemies156to182, OnlyTheOtherUnbeatenPoolsGrowAndEveryPoolIsCapped) {
    // In the cold form (k = 1), nature (k = 3) beaten: each pass adds 6000 to heat, wind,
    // arcane and soul; cold's own pool and nature's stay, and every pool is held to its start,
    // nature's too. With only slot 3 in front the missed passes grow them again.
    const int start[ELEMENT_FORMS] = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000};
    CastRecorder recorder;
    for (int front : {0xF, 0b1000}) {
        SCOPED_TRACE("front " + std::to_string(front));
        bool severalPasses = false;
        for (unsigned seed = 0; seed < 40; seed++) {
            Arena arena;
            arena.SetFront(front);
            CEnemy* e = PutGideral(arena, FormOf(1), 0, 1100000, 1 << 3);
            const int before[ELEMENT_FORMS] = {start[0] - 20000, 500000, start[2] - 3000, start[3] + 9999,
                                               start[4] - 100000, start[5]};
            for (int k = 0; k < ELEMENT_FORMS; k++) Pool(*e, k) = before[k];
            SeedRandom(seed);
            TurnOf(arena, 0);
            const int passes = (Pool(*e, 4) - before[4]) / 6000;
            ASSERT_GE(passes, 1);
            ASSERT_EQ((Pool(*e, 4) - before[4]) % 6000, 0);
            if (front == 0xF) {
                ASSERT_EQ(passes, 1);
            }
            severalPasses = severalPasses || passes > 1;
            EXPECT_EQ(Pool(*e, 0), std::min(before[0] + 6000 * passes, start[0]));
            EXPECT_EQ(Pool(*e, 1), 500000);    // his own form's
            EXPECT_EQ(Pool(*e, 2), start[2]);  // capped
            EXPECT_EQ(Pool(*e, 3), start[3]);  // beaten, capped all the same
            EXPECT_EQ(Pool(*e, 5), start[5]);
            for (int k = 0; k < ELEMENT_FORMS; k++) EXPECT_EQ(Unbeaten(*e, k), k != 3) << k;
            EXPECT_EQ(TurnsInForm(*e), 1);  // counted once a turn, however many passes
        }
        EXPECT_EQ(severalPasses, front != 0xF);
    }
    // In the first and the last form no pool moves.
    for (int form : {FIRST_FORM, LAST_FORM}) {
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* e = PutGideral(arena, form, 0, 1100000);
        Pool(*e, 0) = 1000;
        TurnOf(arena, 0);
        EXPECT_EQ(Pool(*e, 0), 1000) << form;
    }
}

TEST(Enemies156to182, GideralStartsWithEveryFormUnbeatenAtItsPool) {
    Arena arena;
    const CEnemy& e = *arena.Put(174, 0);
    const int start[ELEMENT_FORMS] = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000};
    EXPECT_EQ(Form(e), FIRST_FORM);
    EXPECT_EQ(e.work[4], 0);
    for (int k = 0; k < ELEMENT_FORMS; k++) {
        EXPECT_EQ(Unbeaten(e, k), 1) << k;
        EXPECT_EQ(e.work[6 + 2 * k], start[k]) << k;
    }
}

// ---- The last boss and her allies ----

// The last boss in slot 0 in `phase` at `hp`, her allies 180, 181 and 182 standing in the
// slots of bits 1-3 of `allies` at the hp given for slots 1 and 2 (0: full).
struct LastBossSetup {
    int phase;
    int hp;
    int allies;
    int slot1Hp = 0;
    int slot2Hp = 0;
};
CEnemy* PutLastBoss(Arena& arena, const LastBossSetup& s) {
    CEnemy* boss = arena.Put(179, 0);
    boss->work[3] = s.phase;
    boss->hp = s.hp;
    for (int slot = 1; slot <= 3; slot++)
        if (s.allies >> slot & 1) arena.Put(179 + slot, slot);
    if (s.slot1Hp && arena.battle.enemy[1]) arena.battle.enemy[1]->hp = s.slot1Hp;
    if (s.slot2Hp && arena.battle.enemy[2]) arena.battle.enemy[2]->hp = s.slot2Hp;
    return boss;
}

TEST(Enemies156to182, TheLastBossesPhaseStepsOneATurn) {
    // Each case: her state before the turn; the action and its target, her phase, hp and
    // agility after it, and the hp of the allies in slots 1 and 2 (-1: none there).
    const std::set<int> middleRows = {402, 170, 133, 334, 403, 198, 352};
    struct Case {
        const char* what;
        LastBossSetup setup;
        int spell;  // -1: one of the rows of phases 1-3
        int target;
        int phase;
        int hp;
        int agility;
        int slot1Hp, slot2Hp;
    };
    const Case cases[] = {
        {"phase 0 at 3500000", {0, 3500000, 0}, 403, 0, 0, 3500000, 100, -1, -1},
        {"phase 0 at 3000000", {0, 3000000, 0}, 403, 0, 0, 3000000, 100, -1, -1},
        {"phase 0 at 2999999", {0, 2999999, 0}, 404, 0, 1, 2999999, 200, -1, -1},
        {"phase 0 far below, allies there", {0, 1000, 0b1110}, 404, 0, 1, 1000, 200, 1600000, 1500000},
        {"phase 1, ally at its mark", {1, 2500000, 0b0010, 1300000}, -1, -1, 1, 2500000, 100, 1300000, -1},
        {"phase 1, ally below its mark", {1, 2500000, 0b0010, 1299999}, 405, 0, 2, 2500000, 100, 1600000, -1},
        {"phase 1 below 2500000", {1, 2499999, 0b0010, 1400000}, 405, 0, 2, 2499999, 100, 1600000, -1},
        {"phase 1, slot 1 empty", {1, 2600000, 0}, -1, -1, 1, 2600000, 100, -1, -1},
        {"phase 1, slot 1 empty, below 2500000", {1, 2499999, 0}, 405, 0, 2, 2499999, 100, -1, -1},
        {"phase 2, slot 2 at its mark", {2, 2100000, 0b0110, 1300000, 1250000}, -1, -1, 2, 2100000, 100, 1300000, 1250000},
        {"phase 2, slot 2 below", {2, 2100000, 0b0110, 1300000, 1249999}, 406, 0, 3, 2100000, 100, 600000, 500000},
        {"phase 2, slot 1 below", {2, 2100000, 0b0110, 1299999, 1250000}, 406, 0, 3, 2100000, 100, 600000, 500000},
        {"phase 2, both empty", {2, 2100000, 0}, -1, -1, 2, 2100000, 100, -1, -1},
        {"phase 2, both empty, below 2000000", {2, 1999999, 0b1000}, 406, 0, 3, 1999999, 100, -1, -1},
        {"phase 2, only slot 2, below 2000000", {2, 1999999, 0b0100}, 406, 0, 3, 1999999, 100, -1, 500000},
        {"phase 3, three allies", {3, 1, 0b1110}, -1, -1, 3, 2000000, 100, 1600000, 1500000},
        {"phase 3, two allies", {3, 1, 0b1100}, -1, -1, 3, 1500000, 100, -1, 1500000},
        {"phase 3, one ally", {3, 1, 0b1000}, -1, -1, 3, 1000000, 100, -1, -1},
        {"phase 3, one ally, above the floor", {3, 1200000, 0b0010}, -1, -1, 3, 1200000, 100, 1600000, -1},
        {"phase 3, none left", {3, 1, 0}, 401, 0, 4, 500000, 350, -1, -1},
    };
    CastRecorder recorder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned seed = 0; seed < 20; seed++) {
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* boss = PutLastBoss(arena, c.setup);
            boss->agility = 100;
            SeedRandom(seed);
            const CastRecord r = TurnOf(arena, 0);
            if (c.spell < 0) {
                EXPECT_EQ(middleRows.count(r.spell), 1u) << r.spell;
            } else {
                EXPECT_EQ(r.spell, c.spell);
                EXPECT_EQ(r.target, c.target);
            }
            EXPECT_EQ(boss->work[3], c.phase);
            EXPECT_EQ(boss->hp, c.hp);
            EXPECT_EQ(boss->agility, c.agility);
            const CEnemy* first = arena.battle.enemy[1];
            const CEnemy* second = arena.battle.enemy[2];
            EXPECT_EQ(first ? first->hp : -1, c.slot1Hp);
            EXPECT_EQ(second ? second->hp : -1, c.slot2Hp);
        }
    }
}

TEST(Enemies156to182, TheLastBossWithASlotOneAllyDeletedBeforeHerTurn) {
    // The ally object is freed and its slot emptied, as the battle does with the dead: her
    // turn reads the slot and never the object (the sanitizers see any read of it). Above her
    // own marks an empty slot 1 brings no phase; in phase 3 the two left hold her up.
    struct Case {
        int phase;
        int hp;
        int phaseAfter;
        int hpAfter;
    };
    CastRecorder recorder;
    for (const Case c : {Case{1, 2600000, 1, 2600000}, Case{2, 2100000, 2, 2100000}, Case{3, 1, 3, 1500000}}) {
        SCOPED_TRACE("phase " + std::to_string(c.phase));
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* boss = PutLastBoss(arena, {c.phase, c.hp, 0b1110});
        for (auto& owned : arena.owned)
            if (owned.get() == arena.battle.enemy[1]) owned.reset();
        arena.Clear(1);
        SeedRandom(7);
        const int spell = TurnOf(arena, 0).spell;
        EXPECT_TRUE(spell != 405 && spell != 406 && spell != 401) << spell;
        EXPECT_EQ(boss->work[3], c.phaseAfter);
        EXPECT_EQ(boss->work[4], 2);
        EXPECT_EQ(boss->hp, c.hpAfter);
        EXPECT_EQ(arena.battle.enemy[1], nullptr);
        EXPECT_EQ(arena.battle.enemy[2]->hp, 1500000);
    }
}

TEST(Enemies156to182, TheLastBossTakesOnHerFinalPhase) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* boss = PutLastBoss(arena, {3, 400000, 0});
    TurnOf(arena, 0);
    EXPECT_EQ(boss->work[3], 4);
    EXPECT_EQ(boss->agility, 350);
    EXPECT_EQ(boss->defence, 20000);
    EXPECT_EQ(boss->spirit, 20000);
    EXPECT_EQ(boss->ailmentResist[AILMENT_POISON], 50);
    EXPECT_EQ(boss->ailmentResist[AILMENT_PARALYSIS], 50);
    EXPECT_EQ(boss->deathResist, 50);
    EXPECT_EQ(boss->debuffResist, 50);
    EXPECT_EQ(boss->hp, 500000);
}

void PhaseOneWithHerFirstAlly(Arena& arena, CEnemy& boss, int) {
    boss.work[3] = 1;
    arena.Put(180, 1);
}
void FinalPhase(Arena&, CEnemy& boss, int) { boss.work[3] = 4; }

TEST(Enemies156to182, TheLastBossesRowsOfHerMiddleAndFinalPhases) {
    CastRecorder recorder;
    ExpectBandsOfEveryTurn(179, 0, 3400000,
                           {{19, 402, ROLL50}, {39, 170, ROLL25}, {54, 133, ROLL25}, {74, 334, SLOT0}, {89, 403, SLOT0},
                            {94, 198, SLOT0}, {99, 352, SLOT0}},
                           179, 3000, PhaseOneWithHerFirstAlly);
    if (HasFatalFailure()) return;
    ExpectBandsOfEveryTurn(179, 0, 400000,
                           {{14, 402, ROLL50}, {24, 170, ROLL25}, {31, 400, SLOT0}, {46, 403, SLOT0}, {51, 198, SLOT0},
                            {59, 399, SLOT0}, {65, 383, SLOT0}, {69, 363, SLOT0}, {74, 334, SLOT0}, {79, 374, SLOT0},
                            {84, 144, SLOT0}, {89, 394, SLOT0}, {99, 401, OWN}},
                           1790, 3000, FinalPhase);
}

TEST(Enemies156to182, TheAlliesRowsBeforeHerLastStand) {
    // With their summoner in phase 1 they count nothing and keep their agility.
    CastRecorder recorder;
    const struct {
        int id;
        std::vector<Band> bands;
    } allies[] = {
        {180, {{9, 335, FIRST}, {19, 302, ROLL50}, {39, 127, ROLL50}, {59, 111, ROLL50}, {69, 356, SLOT0},
               {79, 369, SLOT0}, {89, 367, SLOT0}, {99, 368, SLOT0}}},
        {181, {{9, 141, ROLL25}, {19, 114, ROLL25}, {29, 115, ROLL25}, {39, 301, SLOT0}, {49, 199, SLOT0},
               {59, 348, SLOT0}, {69, 177, SLOT0}, {75, 359, SLOT0}, {81, 353, SLOT0}, {87, 173, SLOT0},
               {93, 349, SLOT0}, {99, 350, SLOT0}}},
        {182, {{9, 170, ROLL25}, {19, 351, ROLL25}, {29, 374, SLOT0}, {39, 198, SLOT0}, {49, 363, SLOT0},
               {59, 150, SLOT0}, {69, 138, SLOT0}, {76, 366, SLOT0}, {83, 180, SLOT0}, {90, 347, SLOT0},
               {99, 171, SLOT0}}},
    };
    for (const auto& a : allies) {
        ExpectBandsOfEveryTurn(a.id, HomeSlot(a.id, 1), 0, a.bands, static_cast<unsigned>(a.id),
                               3000, [](Arena& arena, CEnemy&, int) { arena.Put(179, 0)->work[3] = 1; });
        if (HasFatalFailure()) return;
    }
}

TEST(Enemies156to182, TheAlliesCountTheirPassesInHerLastStand) {
    // 180 with 181 beside it: its 14th, 29th and 44th counted passes are 370 on the first
    // member, agility 240; once alone, 280 and 370 on some other passes too. Before her last
    // stand it counts nothing; once she is gone it keeps the phase it saw last. With a full
    // front row no pass is lost, so turn n is pass n.
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* boss = arena.Put(179, 0);
    CEnemy* sword = arena.Put(180, 1);
    arena.Put(181, 2);
    boss->work[3] = 2;
    SeedRandom(180);
    for (int t = 0; t < 5; t++) TurnOf(arena, 1);
    EXPECT_EQ(sword->work[3], 0);
    EXPECT_EQ(sword->work[5], 2);
    EXPECT_EQ(sword->agility, 180);

    boss->work[3] = 3;
    for (int pass = 1; pass <= 45; pass++) {
        const CastRecord r = TurnOf(arena, 1);
        if (pass == 1) arena.Clear(0);  // she is gone: it keeps the phase it read
        EXPECT_EQ(sword->work[5], 3);
        EXPECT_EQ(sword->agility, 240);
        const bool beat = pass % 15 == 14;
        EXPECT_EQ(r.spell == 370, beat) << "pass " << pass << " " << r.spell;
        if (beat) {
            EXPECT_EQ(r.target, 0);  // the first member
        }
    }
    arena.Clear(2);  // alone now
    int specials = 0;
    for (int t = 0; t < 300; t++) specials += TurnOf(arena, 1).spell == 370;
    EXPECT_EQ(sword->agility, 280);
    EXPECT_NEAR(specials / 3.0, 15 + 85.0 / 15, 6.0);
}

TEST(Enemies156to182, TheAlliesQuickenAsTheyFall) {
    struct Case {
        int id;
        int two, alone;
    };
    CastRecorder recorder;
    for (const Case c : {Case{180, 240, 280}, Case{181, 250, 300}, Case{182, 200, 244}}) {
        SCOPED_TRACE(c.id);
        Arena arena;
        arena.SetFront(0xF);
        arena.Put(c.id, c.id - 179);
        arena.Put(179, 0)->work[3] = 3;
        const int other = c.id == 182 ? 1 : 3;
        arena.PutAlly(other, 1000);
        TurnOf(arena, c.id - 179);
        EXPECT_EQ(arena.battle.enemy[c.id - 179]->agility, c.two);
        arena.Clear(other);
        TurnOf(arena, c.id - 179);
        EXPECT_EQ(arena.battle.enemy[c.id - 179]->agility, c.alone);
        arena.PutAlly(other, 1000);
        arena.PutAlly(6 - other - (c.id - 179), 1000);
        TurnOf(arena, c.id - 179);  // three again: the agility is never set back
        EXPECT_EQ(arena.battle.enemy[c.id - 179]->agility, c.alone);
    }
}

// ---- Pictures ----

TEST(Enemies156to182, PicturesByFloorAndGideralsFirstForm) {
    const std::set<std::string> files = ExpectPictures({
        {156, 159, "img/Enemy_19F_"}, {160, 160, "img/Enemy_20F_"}, {161, 163, "img/Enemy_19F_"},
        {164, 169, "img/Enemy_20F_"}, {174, 182, "img/Enemy_BOSS_"},
    });
    EXPECT_EQ(files.size(), 23u);  // no two share a file
    const std::string gideral = assets::ENEMY_PICTURE[174];
    EXPECT_EQ(gideral.substr(gideral.size() - std::string("_初期.png").size()), "_初期.png");
}

}  // namespace
