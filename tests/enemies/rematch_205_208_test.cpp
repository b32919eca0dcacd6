// The rematches of the twins' scar (205) and of Gideral (208) as tables: 205's rows by its
// pass counter and its hp mark, 208's rows in each of its eight forms, and the numbers of
// 208's pools (regeneration, cap, start) and of its last form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_test_kit.h"
#include "enemies/gideral_forms.h"
#include "platform/kit.h"

using namespace enemy_test;
using namespace enemy_test::band_names;

namespace {

using Prepare = void (*)(CEnemy& self, int param);

// Turns of enemy `id` in slot 0 with the whole front row filled, each from the same state
// (hp, then `prepare` with `param`): every turn casts the action of the band its action
// roll (work[2]) falls in, aimed as the band says, and every roll 0-99 comes.
void ExpectBandsFromState(int id, int hp, Prepare prepare, int param, const std::vector<Band>& bands) {
    ExpectBandsOfEveryTurn(id, 0, hp, bands, static_cast<unsigned>(id * 100 + param), 2000, nullptr,
                           [&](CEnemy& e) {
                               e.hp = hp;
                               prepare(e, param);
                           });
}

// ---- 205: a cycle of nine passes ----

struct Rows205 {
    int r;   // the pass counter mod 9 on the turn's pass
    int hp;
    std::vector<Band> bands;
};

TEST(Rematch205, RowsByPassCounterAndHpMark) {
    const std::vector<Band> strike = {{99, 336, ROLL50}};
    const std::vector<Band> highR3 = {{29, 140, SLOT0}, {59, 142, SLOT0}, {89, 129, SLOT0}, {99, 180, SLOT0}};
    const std::vector<Band> lowR3 = {{29, 199, SLOT0}, {59, 198, SLOT0}, {89, 144, SLOT0}, {99, 180, SLOT0}};
    const std::vector<Band> highR0 = {{49, 337, SLOT0}, {99, 338, SLOT0}};
    const std::vector<Band> lowR0 = {{24, 337, SLOT0}, {49, 338, SLOT0}, {99, 339, SLOT0}};
    const Rows205 rows[] = {
        {1, 1600000, strike}, {2, 600000, strike}, {4, 1600000, strike}, {5, 1, strike},
        {7, 600001, strike},  {8, 600000, strike},
        {3, 600001, highR3},  {6, 1600000, highR3}, {3, 600000, lowR3}, {6, 1, lowR3},
        {0, 600001, highR0},  {0, 1600000, highR0}, {0, 600000, lowR0}, {0, 1, lowR0},
    };
    CastRecorder recorder;
    for (const Rows205& row : rows) {
        SCOPED_TRACE("r " + std::to_string(row.r) + " at hp " + std::to_string(row.hp));
        // The counter goes up by one before it is read; 9 + r - 1 keeps it off 0.
        ExpectBandsFromState(205, row.hp, [](CEnemy& e, int r) { e.work[3] = 8 + r; }, row.r, row.bands);
    }
}

// ---- 208: Gideral's eight forms ----

// Form `form`, its first turn in it (no special: the count becomes 1), every element form
// alive with a full pool, and hp above the mark of 1000000.
void InForm(CEnemy& e, int form) {
    gideral::Form(e) = form;
    gideral::TurnsInForm(e) = 0;
    for (int k = 0; k < gideral::ELEMENT_FORMS; k++) {
        gideral::Unbeaten(e, k) = form == gideral::LAST_FORM ? 0 : 1;
        gideral::Pool(e, k) = 1520000;
    }
}

TEST(Rematch208, RowsOfEachForm) {
    const std::vector<Band> forms[8] = {
        {{19, ATTACK, ROLL50}, {39, 392, ROLL50}, {59, 364, ROLL50}, {79, 333, SLOT0}, {99, 393, SLOT0}},
        {{14, 392, ROLL50}, {29, 393, SLOT0}, {54, 172, ROLL50}, {79, 115, ROLL25}, {99, 140, SLOT0}},
        {{24, 392, ROLL50}, {39, 393, SLOT0}, {59, 177, SLOT0}, {84, 368, SLOT0}, {99, 124, SLOT0}},
        {{19, 392, ROLL50}, {29, 393, SLOT0}, {59, 351, ROLL25}, {84, 374, SLOT0}, {99, 356, SLOT0}},
        {{19, 392, ROLL50}, {29, 393, SLOT0}, {59, 141, ROLL25}, {84, 363, SLOT0}, {99, 349, SLOT0}},
        {{19, 392, ROLL50}, {29, 393, SLOT0}, {59, 170, ROLL25}, {79, 348, SLOT0}, {99, 171, SLOT0}},
        {{24, 392, ROLL50}, {39, 393, SLOT0}, {64, 368, SLOT0}, {94, 155, SLOT0}, {99, 198, SLOT0}},
        {{49, 392, ROLL50}, {99, 393, SLOT0}},
    };
    CastRecorder recorder;
    for (int form = 0; form < 8; form++) {
        SCOPED_TRACE("form " + std::to_string(form));
        ExpectBandsFromState(208, 1000000, &InForm, form, forms[form]);
    }
}

TEST(Rematch208, SpecialOfEachFormOnEveryFourthTurn) {
    // form, the special, its target (-1: the boss's own slot)
    const int specials[][3] = {{1, 144, 0}, {2, 394, 0}, {3, 375, 0}, {4, 395, 0},
                               {5, 396, 0}, {6, 353, 0}, {7, 397, -1}};
    CastRecorder recorder;
    for (const auto& s : specials) {
        for (int before : {3, 7, 0, 1, 2}) {  // the count after the turn's +1: 4, 8, 1, 2, 3
            SCOPED_TRACE("form " + std::to_string(s[0]) + " after " + std::to_string(before) + " turns");
            Arena arena;
            arena.SetFront(0xF);
            CEnemy* e = arena.Put(208, 0);
            InForm(*e, s[0]);
            gideral::TurnsInForm(*e) = before;
            e->hp = 1000000;
            SeedRandom(7);
            // Only the rolls below 50 of the change at six or more turns could interfere;
            // a count of 8 is past it, so look for the special only where no change came.
            Casts().clear();
            arena.Turn(0);
            ASSERT_EQ(Casts().size(), 1u);
            const CastRecord& c = Casts()[0];
            if (c.spell == 390) {
                EXPECT_GE(before + 1, 6);
                continue;
            }
            if ((before + 1) % 4 == 0) {
                EXPECT_EQ(c.spell, s[1]);
                EXPECT_EQ(c.target, s[2] < 0 ? 0 : s[2]);
            } else {
                EXPECT_NE(c.spell, s[1]);
            }
        }
    }
}

TEST(Rematch208, PoolsRegenerateByTwentyThousandUpToTheirCap) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(208, 0);
    // The constructor's preset: every element form alive with 1520000.
    for (int k = 0; k < gideral::ELEMENT_FORMS; k++) {
        EXPECT_EQ(gideral::Unbeaten(*e, k), 1) << k;
        EXPECT_EQ(gideral::Pool(*e, k), 1520000) << k;
    }
    gideral::Form(*e) = gideral::FormOf(0);
    gideral::TurnsInForm(*e) = 0;
    e->hp = 1200000;
    // element form: alive flag, pool before, pool after one turn (one pass)
    const int pools[6][3] = {
        {1, 700000, 700000},     // the current form: no regeneration
        {1, 1000000, 1020000},   // alive: +20000
        {1, 1500000, 1520000},   // reaches the cap exactly
        {1, 1510000, 1520000},   // capped
        {0, 1000000, 1000000},   // beaten: no regeneration
        {0, 1600000, 1520000},   // beaten, but the cap holds for every pool
    };
    for (int k = 0; k < 6; k++) {
        gideral::Unbeaten(*e, k) = pools[k][0];
        gideral::Pool(*e, k) = pools[k][1];
    }
    SeedRandom(3);
    arena.Turn(0);
    for (int k = 0; k < 6; k++) EXPECT_EQ(gideral::Pool(*e, k), pools[k][2]) << "form " << k;
    EXPECT_EQ(e->hp, 1200000);
}

TEST(Rematch208, TheLastFormRewritesItsStatsEveryTurn) {
    CastRecorder recorder;
    Arena arena;
    arena.SetFront(0xF);
    CEnemy* e = arena.Put(208, 0);
    InForm(*e, gideral::LAST_FORM);
    e->hp = 200000;
    e->defence = e->spirit = e->agility = 1;
    SeedRandom(5);
    arena.Turn(0);
    EXPECT_EQ(e->defence, 32000);
    EXPECT_EQ(e->spirit, 24000);
    EXPECT_EQ(e->agility, 500);
    // No other form does.
    InForm(*e, gideral::FormOf(2));
    e->hp = 1200000;
    e->defence = e->spirit = e->agility = 1;
    arena.Turn(0);
    EXPECT_EQ(e->defence, 1);
    EXPECT_EQ(e->spirit, 1);
    EXPECT_EQ(e->agility, 1);
}

}  // namespace
