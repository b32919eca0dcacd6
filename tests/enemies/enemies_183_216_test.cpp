// Enemies 183-216: the rematch and extra bosses' turns by state (marks, allies standing or
// gone, counters), the chance steps against the rolls they draw, and the last boss's
// return with her allies standing, fallen or never called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "enemies/gideral_forms.h"
#include "platform/kit.h"

using namespace enemy_test;
using namespace enemy_test::band_names;

namespace {

// The first RandomUpTo(99) and the one after it that a seed gives: the rolls a turn draws.
struct Draws {
    int first, second;
};
// Seeds, draws two rolls, then seeds again with the same value. The next turn therefore draws the
// same two rolls as its first two draws. Without the second SeedRandom, that turn would draw the
// third and fourth rolls instead.
Draws DrawsOf(unsigned seed) {
    SeedRandom(seed);
    const int a = RandomUpTo(99);
    const int b = RandomUpTo(99);
    SeedRandom(seed);
    return {a, b};
}

// Runs one turn of the enemy in `slot` and expects it to log exactly one cast. If nothing was
// cast, it returns a record with spell, target and the other fields at -1. The checks then fail on
// the values instead of reading past an empty list.
CastRecord TurnOf(Arena& arena, int slot) {
    Casts().clear();
    arena.Turn(slot);
    EXPECT_EQ(Casts().size(), 1u);
    return Casts().empty() ? CastRecord{nullptr, -1, -1, -1} : Casts()[0];
}

// ---- One turn from a set state: the action, its target and what the turn wrote ----

using Setup = void (*)(Arena&, CEnemy&);

// One row of the state table: which enemy, where it stands, how it is set up, and what its turn
// must cast and leave behind.
struct StateCase {
    const char* name;
    int id;
    int slot;
    // Zero keeps the hp that Put gave the enemy (see the `if (c.hp)` step below).
    int hp;
    Setup setup;  // may be null
    int spell;    // -1: any action but `notSpell`
    int target;
    int notSpell;
    int hpAfter;  // -1: not checked
    // Always checked. For 204, the agility is 240 when it regenerates to 499999 and 400 when it
    // reaches 500000.
    int agilityAfter;
};

// Sets 213's state counter to 3 and puts ids 214 onward into slots 1 to `allies`. For example,
// allies = 2 puts 214 in slot 1 and 215 in slot 2. The table expects 213's hp to come back as
// allies × 1000000. With no allies, it casts 401 and keeps its 1 hp.
void Boss213Phase3(Arena& a, CEnemy& e, int allies) {
    e.work[3] = 3;
    for (int s = 1; s <= allies; s++) a.Put(213 + s, s);
}

// Each row runs under seeds 1-40, so its outcome must not depend on the rolls.
TEST(Enemies183to216, TurnsByStateAsOneTable) {
    const StateCase cases[] = {
        {"204 regenerates to 499999 and changes", 204, 0, 444999, [](Arena&, CEnemy& e) { e.work[3] = 1; }, 345, 0, 0, 240000, 240},
        {"204 regenerates to 500000 and does not", 204, 0, 445000, [](Arena&, CEnemy& e) { e.work[3] = 1; }, -1, -1, 345, 500000, 400},
        {"208's first form at 1000000", 208, 0, 1000000, nullptr, -1, -1, 390, 1000000, 400},
        {"208's first form at 999999", 208, 0, 999999, nullptr, 390, 0, 0, 999999, 400},
        {"208 in its last form", 208, 0, 200000,
         [](Arena&, CEnemy& e) { gideral::Form(e) = gideral::LAST_FORM; }, -1, -1, 390, 200000, 500},
        {"213 at 5000000", 213, 0, 5000000, nullptr, 403, 0, 0, 5000000, 200},
        {"213 at 4999999", 213, 0, 4999999, nullptr, 410, 0, 0, 4999999, 266},
        {"213 in phase 3 with three allies", 213, 0, 1, [](Arena& a, CEnemy& e) { Boss213Phase3(a, e, 3); }, -1, -1, 401, 3000000, 200},
        {"213 in phase 3 with two allies", 213, 0, 1, [](Arena& a, CEnemy& e) { Boss213Phase3(a, e, 2); }, -1, -1, 401, 2000000, 200},
        {"213 in phase 3 with one ally", 213, 0, 1, [](Arena& a, CEnemy& e) { Boss213Phase3(a, e, 1); }, -1, -1, 401, 1000000, 200},
        {"213 in phase 3 with none", 213, 0, 1, [](Arena& a, CEnemy& e) { Boss213Phase3(a, e, 0); }, 401, 0, 0, 1, 520},
        {"213 in phase 1, slot 1 empty", 213, 0, 4500000, [](Arena&, CEnemy& e) { e.work[3] = 1; }, -1, -1, 411, 4500000, 200},
        {"213 in phase 1, slot 1 empty, below 4000000", 213, 0, 3999999, [](Arena&, CEnemy& e) { e.work[3] = 1; }, 411, 0, 0, 3999999, 200},
        {"213 in phase 2, slot 1 fallen, slot 2 strong", 213, 0, 3500000,
         [](Arena& a, CEnemy& e) { e.work[3] = 2; a.Put(215, 2); }, -1, -1, 412, 3500000, 200},
        {"213 in phase 2, slot 2 below its mark", 213, 0, 3500000,
         [](Arena& a, CEnemy& e) { e.work[3] = 2; a.Put(215, 2)->hp = 999999; }, 412, 0, 0, 3500000, 200},
        {"191 heals slot 0 first", 191, 2, 0,
         [](Arena& a, CEnemy&) { a.PutAlly(0, 999999); a.PutAlly(1, 1); a.PutAlly(3, 1); }, 156, 0, 0, -1, 240},
        {"191 heals slot 1 below 240000", 191, 2, 0,
         [](Arena& a, CEnemy&) { a.PutAlly(0, 1000000); a.PutAlly(1, 239999); a.PutAlly(3, 1); }, 156, 1, 0, -1, 240},
        {"191 heals slot 3 with slot 1 at its mark", 191, 2, 0,
         [](Arena& a, CEnemy&) { a.PutAlly(0, 1000000); a.PutAlly(1, 240000); a.PutAlly(3, 1); }, 156, 3, 0, -1, 240},
        {"191 with all at their marks", 191, 2, 1,
         [](Arena& a, CEnemy&) { a.PutAlly(0, 1000000); a.PutAlly(1, 240000); a.PutAlly(3, 240000); }, -1, -1, 156, 1, 240},
        {"193 at 400000", 193, 0, 400000, nullptr, -1, -1, 176, 400000, 320},
        {"193 below 400000", 193, 0, 399999, nullptr, -1, -1, SPELL_ATTACK, 399999, 400},
    };
    CastRecorder recorder;
    for (const StateCase& c : cases) {
        for (unsigned seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            Arena arena;
            // 0xF marks all four front bits. Drask's test below uses 0b1010, which leaves only
            // bits 1 and 3.
            arena.SetFront(0xF);
            CEnemy* e = arena.Put(c.id, c.slot);
            if (c.hp) e->hp = c.hp;
            if (c.setup) c.setup(arena, *e);
            // Seeding right before the turn, after any setup, makes the turn's draws start at the
            // seed's first roll.
            SeedRandom(seed);
            const CastRecord r = TurnOf(arena, c.slot);
            // When spell is -1, only the exclusion is checked. For example, 204 at 445000 may do
            // anything but 345.
            if (c.spell >= 0) {
                EXPECT_EQ(r.spell, c.spell);
                EXPECT_EQ(r.target, c.target);
            } else {
                EXPECT_NE(r.spell, c.notSpell);
            }
            if (c.hpAfter >= 0) {
                EXPECT_EQ(e->hp, c.hpAfter);
            }
            EXPECT_EQ(e->agility, c.agilityAfter);
        }
    }
}

// ---- The rows by hp and by partner ----

void KnightInSlot1(Arena& arena, CEnemy&, int) { arena.Put(186, 1); }

// Each band is {highest roll, action, target rule}. The bands rise to 99, so each band starts one
// above the previous one. For example, 185 at 528000 attacks on rolls 0-14 and casts 114 on 15-35.
TEST(Enemies183to216, BandsByHpAndPartner) {
    CastRecorder recorder;
    ExpectBandsOfEveryTurn(185, 0, 528000, {{14, ATTACK, ROLL50}, {35, 114, ROLL25}, {75, 116, ROLL25}, {99, 117, NONE}}, 185);
    // One hp lower than the row above gives 185 a different band set, so 528000 is the boundary.
    ExpectBandsOfEveryTurn(185, 0, 527999, {{19, 116, ROLL25}, {50, 117, NONE}, {80, 118, NONE}, {99, 394, NONE}}, 186);
    // Here 186 stands in slot 1. The next row has no 186, and 187's bands change with it.
    ExpectBandsOfEveryTurn(187, 0, 0, {{49, 124, NONE}, {69, 363, NONE}, {94, 125, ROLL25}, {99, 126, AIM_SLOT_1}}, 187,
                           3000, KnightInSlot1);
    ExpectBandsOfEveryTurn(187, 0, 0, {{9, 124, NONE}, {59, 394, NONE}, {79, 398, OWN}, {99, 198, NONE}}, 188);
    // After its three heals the mage only fights, however low.
    ExpectBandsOfEveryTurn(183, 0, 1,
                           {{9, ATTACK, ROLL50}, {29, 105, ROLL50}, {50, 106, ROLL40}, {70, 364, ROLL40}, {90, 355, SLOT0},
                            {99, 354, SLOT0}},
                           183, 3000, [](Arena&, CEnemy& e, int) { e.work[3] = 3; });
    // The soldier's rolls of 60-99 cast nothing: 320 and 322 never come.
    ExpectBandsOfEveryTurn(198, 1, 0, {{39, 170, ROLL25}, {59, 133, ROLL25}, {99, NEW_PASS, NONE}}, 198);
}

// ---- The chance steps, against the rolls their seeds give ----

TEST(Enemies183to216, TheMageHealsOnARollUnder15BelowAFifthAtMostThrice) {
    CastRecorder recorder;
    bool healed = false, fought = false;
    for (unsigned seed = 1; seed <= 200; seed++) {
        const Draws d = DrawsOf(seed);
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* e = arena.Put(183, 0);
        // 399999 is below the threshold; the second arena below uses 400000 to show the exact
        // boundary. A work[3] of 2 means two heals have already been spent, so one is left.
        e->hp = 399999;
        e->work[3] = 2;
        const CastRecord r = TurnOf(arena, 0);
        // The heal comes exactly when the first draw is under 15. The turn then raises work[3] to
        // 3 and targets the mage itself in slot 0.
        EXPECT_EQ(r.spell == 110, d.first < 15) << seed;
        if (r.spell == 110) {
            healed = true;
            EXPECT_EQ(e->work[3], 3);
            EXPECT_EQ(r.target, 0);
        } else {
            fought = true;
            // work[2] holds the action roll. When the heal roll is drawn first, the action roll is
            // the second draw.
            EXPECT_EQ(e->work[2], d.second);  // the heal roll came first
        }
        // At a fifth exactly no heal roll is drawn: the action roll is the first draw.
        Arena full;
        full.SetFront(0xF);
        CEnemy* f = full.Put(183, 0);
        f->hp = 400000;
        // The turn above used up draws, so the seed is set again for this arena.
        SeedRandom(seed);
        EXPECT_NE(TurnOf(full, 0).spell, 110);
        EXPECT_EQ(f->work[2], d.first);
    }
    EXPECT_TRUE(healed);
    EXPECT_TRUE(fought);
}

TEST(Enemies183to216, CallixCallsNeverWithThreeOrFourStanding) {
    CastRecorder recorder;
    for (int standing = 1; standing <= 4; standing++)
        for (unsigned seed = 1; seed <= 100; seed++) {
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* e = arena.Put(196, 0);
            e->work[3] = 1;  // past the opening call; the next pass is the second
            // `standing` counts the boss plus its allies in slots 1 to standing-1. For example,
            // standing = 3 fills slots 1 and 2.
            for (int s = 1; s < standing; s++) arena.PutAlly(s, 1000);
            const Draws d = DrawsOf(seed);
            const int spell = TurnOf(arena, 0).spell;
            if (standing >= 3) {
                EXPECT_NE(spell, 407) << standing << " seed " << seed;
            }
            if (standing == 1) {
                // With the boss alone, whether it casts 407 follows the second draw: it calls when
                // that roll is under 80.
                EXPECT_EQ(spell == 407, d.second < 80) << seed;
            }
        }
}

TEST(Enemies183to216, DraskPicksBetweenSlots1And3ByItsPickRoll) {
    CastRecorder recorder;
    std::vector<int> seen(100, 0);
    for (unsigned seed = 1; seed <= 2000; seed++) {
        const Draws d = DrawsOf(seed);
        // Only seeds whose first roll is under 70 reach the two spells. Rolls 0-39 cast 304 and
        // 40-69 cast 302.
        if (d.first >= 70) continue;
        Arena arena;
        arena.SetFront(0b1010);
        arena.Put(199, 0);
        const CastRecord r = TurnOf(arena, 0);
        EXPECT_EQ(r.spell, d.first < 40 ? 304 : 302);
        // A pick roll of 51 or more targets slot 1; 50 or less targets slot 3.
        EXPECT_EQ(r.target, d.second > 50 ? 1 : 3) << "pick roll " << d.second;
        seen[d.second]++;
    }
    // These two checks ensure the seeds actually hit both sides of the 50/51 boundary, not just
    // one.
    EXPECT_GT(seen[50], 0);
    EXPECT_GT(seen[51], 0);
}

TEST(Enemies183to216, TheTwinDropsTo1WhileThePartnerHoldsAbove10000) {
    CastRecorder recorder;
    for (int partnerHp : {10001, 10000}) {
        Arena arena;
        arena.SetFront(0xF);
        CEnemy* twin = arena.Put(211, 0);
        arena.Put(212, 1)->hp = partnerHp;
        twin->hp = 499999;
        SeedRandom(211);
        TurnOf(arena, 0);
        // A partner hp of 10001 drops the twin to 1. At 10000, the twin stays at 499999.
        EXPECT_EQ(twin->hp, partnerHp > 10000 ? 1 : 499999) << partnerHp;
    }
    // Alone, the phantom rages at once.
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* phantom = arena.Put(212, 1);
    SeedRandom(212);
    TurnOf(arena, 1);
    // Alone, the phantom's first turn sets work[6] to 1, its agility to 640 and its magic to
    // 18800.
    EXPECT_EQ(phantom->work[6], 1);
    EXPECT_EQ(phantom->agility, 640);
    EXPECT_EQ(phantom->magic, 18800);
}

TEST(Enemies183to216, TheDragonsGuardCycle) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    // The dragon's guard cycle is tested with 213 in phase 3 in slot 0.
    arena.Put(213, 0)->work[3] = 3;
    CEnemy* dragon = arena.Put(216, 3);
    // 413 on a roll of 80-99 at a count that is a multiple of 4.
    unsigned seed = 1;
    while (DrawsOf(seed).first < 80) seed++;
    // After this turn, three in-between turns plus one guard turn make each later cycle four turns
    // long. That matches the counts that are multiples of 4.
    dragon->work[3] = 3;
    EXPECT_EQ(TurnOf(arena, 3).spell, 413);
    EXPECT_EQ(dragon->defence, 20000);
    EXPECT_EQ(dragon->spirit, 20000);
    EXPECT_EQ(dragon->work[6], 1);
    struct Step {
        int spell, target, guard, debuff;
    };
    // Across the cycle, defence and spirit go 20000, then 10000, then 0, then 1000000.
    // debuffResist goes 10, then 0, then 50. 416 targets slot 0 instead of the dragon's own slot
    // 3.
    const Step steps[] = {{414, 3, 10000, 10}, {415, 3, 0, 0}, {416, 0, 1000000, 50}};
    for (const Step& s : steps) {
        // The counts between: 358 on the full front row, the guard left as it is.
        for (int between = 0; between < 3; between++) {
            const int before = dragon->defence;
            EXPECT_EQ(TurnOf(arena, 3).spell, 358);
            EXPECT_EQ(dragon->defence, before);
        }
        const CastRecord r = TurnOf(arena, 3);  // the count is a multiple of 4 again
        EXPECT_EQ(r.spell, s.spell);
        EXPECT_EQ(r.target, s.target);
        EXPECT_EQ(dragon->defence, s.guard);
        EXPECT_EQ(dragon->spirit, s.guard);
        EXPECT_EQ(dragon->debuffResist, s.debuff);
    }
    // After 416, work[6] is back to 0, the value 413 had set to 1.
    EXPECT_EQ(dragon->work[6], 0);
}

TEST(Enemies183to216, EveryTurnOnAThinFrontRowIsLegal) {
    CastRecorder recorder;
    for (int id = 183; id <= 216; id++) {
        EXPECT_FALSE(SweepTurns(id, 12, 60).empty()) << id;
        // The sweep stops at the first fatal failure, so later ids are not tested on top of a
        // failed one.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
