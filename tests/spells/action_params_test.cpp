// Every action's constructor against its parameter table.
#include <memory>
#include <string>

#include "spell_fixture.h"

namespace {

// One expected parameter set for an action, filled by position. The initializer order in every
// table must match the field order here, or values land in the wrong column and the comparison in
// CheckRow fails. Ailment and buff groups written as {} are zero-filled. A row may stop after
// lastSound, leaving death at its default.
struct Row {
    int id;
    // The values here are compared, in this order, with targetSide, targetScope, spCost, the four
    // coefficients, power, multiplier, accuracy and hasStatusStage. status holds only 0 or 1 in
    // every table.
    int side, scope, sp, atk, mag, def, spi, power, mult, acc, status;
    // The entries are poison, paralysis and silence, in that order, and are compared with the
    // spell's three ailment slots. Values are checked exactly, including the -1 entries in rows
    // such as 93, 243 and 384. Level-scaled poison values are the ones expected for the caster
    // level that each test sets up.
    int ailment[3];
    // Six signed entries, compared with the first six of the spell's twelve buff slots. CheckRow
    // requires slots 6-11 to be zero. For example, {0, 0, 0, 0, -50, 0} expects buff[4] == -50 and
    // every other slot 0.
    int buff[6];
    // gauge is compared with gaugeAfter. Rows with 0 here, such as 48 and 184, expect exactly 0,
    // not an unset value.
    int element, gauge;
    // Both are the highest used handle index, not a count. A lastImage of 8 means slots 0-8 must
    // be loaded and slots 9 and up must be empty. A lastSound of -1, as in row 126, means no sound
    // slot may be set.
    int lastImage, lastSound;
    // This is compared with deathChance. Only rows that give a 19th value, such as 179 (300) or 81
    // (40), expect a non-zero chance.
    int death = 0;
};

// Short names for the two target sides, so rows fit on one line. O is used for actions aimed at
// the other side and W for actions on the caster's own side.
constexpr int O = TARGET_OTHER_SIDE, W = TARGET_OWN_SIDE;
// An accuracy value spelled once by name. The tables also use the literals 9999, 99999, 999999 and
// 99999999, and accuracy is compared exactly. These values are not interchangeable: a row must
// carry the exact number the constructor stores.
constexpr int ALWAYS = 9999999;

// id, side, scope, sp, atk, mag, def, spi, power, mult, accuracy, status,
// {poison, paralysis, silence}, {attack .. evasion}, element, gauge after, last image, last sound
const Row kRows[] = {
    {36, O, SCOPE_SINGLE, 20, 150, 150, 50, 50, 130, 130, 115, 1, {}, {0, 0, 0, 0, -50, 0}, ELEMENT_COLD, 5000, 8, 2},
    {37, O, SCOPE_ALL, 40, 200, 0, 50, 0, 100, 165, 135, 1, {0, 35, 0}, {}, ELEMENT_COLD, 4000, 9, 4},
    {38, O, SCOPE_ALL, 52, 200, 200, 50, 50, 100, 135, 130, 1, {}, {0, 0, 0, 0, -30, 0}, ELEMENT_COLD, 2500, 9, 3},
    {39, W, SCOPE_SELF, 36, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {0, 50, 0, 50, 0, 0}, ELEMENT_NONE, 5000, 7, 3},
    {41, O, SCOPE_SINGLE, 20, 0, 225, 0, 10, 100, 150, 110, 0, {}, {}, ELEMENT_NATURE, 5000, 1, 3},
    {42, O, SCOPE_ALL, 38, 0, 200, 0, 30, 100, 150, 150, 0, {}, {}, ELEMENT_NATURE, 5000, 1, 2},
    {43, W, SCOPE_SINGLE, 12, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {0, 50, 0, 50, 0, 0}, ELEMENT_NONE, 6500, 1, 3},
    {44, W, SCOPE_SINGLE, 18, 0, -180, 0, 0, 100, 100, 9999, 0, {}, {}, ELEMENT_NONE, 5000, 2, 3},
    {46, O, SCOPE_SINGLE, 40, 200, 0, 50, 0, 100, 200, 120, 0, {}, {}, ELEMENT_NONE, 4000, 3, 4},
    {47, O, SCOPE_SINGLE, 88, 250, 0, 50, 0, 100, 300, 150, 0, {}, {}, ELEMENT_NONE, 1000, 3, 6},
    {48, O, SCOPE_ALL, 110, 250, 0, 50, 0, 100, 250, 110, 0, {}, {}, ELEMENT_WIND, 0, 4, 6},
    {49, O, SCOPE_ALL, 88, 200, 0, 25, 0, 100, 200, 125, 0, {}, {}, ELEMENT_NATURE, 5000, 12, 6},
    {51, O, SCOPE_SINGLE, 36, 0, 250, 50, 0, 100, 200, 105, 1, {}, {-18, 0, 0, 0, 0, 0}, ELEMENT_HEAT, 4000, 4, 4},
    {52, O, SCOPE_ALL, 48, 0, 150, 0, 50, 100, 275, 160, 1, {}, {0, 0, -18, 0, 0, 0}, ELEMENT_NONE, 4000, 5, 4},
    {53, O, SCOPE_ALL, 60, 0, 200, 50, 0, 100, 200, 125, 1, {}, {0, -25, 0, 0, 0, 0}, ELEMENT_NONE, 3000, 4, 3},
    {54, O, SCOPE_ALL, 48, 0, 100, 0, 50, 100, 500, 160, 1, {}, {0, 0, 0, -25, 0, 0}, ELEMENT_ARCANE, 3000, 3, 3},
    {56, O, SCOPE_SINGLE, 32, 0, 250, 0, 50, 100, 265, 140, 0, {}, {}, ELEMENT_ARCANE, 4000, 4, 3},
    {57, O, SCOPE_ALL, 40, 0, 200, 0, 0, 100, 100, 150, 0, {}, {}, ELEMENT_ARCANE, 3800, 4, 4},
    {58, W, SCOPE_ALL, 36, 0, -25, 0, 0, 100, 100, 9999, 0, {}, {}, ELEMENT_NONE, 3000, 1, 3},
    // 61 and 62 poison by their caster's level (10 here, the member in slot 2).
    {61, O, SCOPE_SINGLE, 28, 150, 0, 50, 0, 100, 200, 125, 1, {1200, 0, 0}, {}, ELEMENT_NATURE, 4500, 3, 3},
    {62, O, SCOPE_ALL, 50, 125, 0, 50, 0, 100, 200, 110, 1, {840, 0, 0}, {}, ELEMENT_NATURE, 3600, 3, 3},
    {63, O, SCOPE_ALL, 68, 200, 0, 50, 0, 100, 225, 140, 0, {}, {}, ELEMENT_NATURE, 3200, 3, 3},
    {0, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 100, 100, 0, {}, {}, ELEMENT_NONE, 5000, 0, 0},
    {100, O, SCOPE_ALL, 0, 0, 120, 0, 60, 100, 100, 80, 0, {}, {}, ELEMENT_COLD, 3500, 0, 1},
    {101, O, SCOPE_ALL, 0, 0, 0, 0, 0, 0, 0, 80, 1, {}, {0, 0, 0, 0, -30, 0}, ELEMENT_NONE, 3500, 9, 2},
    {102, O, SCOPE_ALL_FALLOFF, 0, 0, 115, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NATURE, 3800, 0, 1},
    {103, O, SCOPE_ALL_FALLOFF, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NATURE, 3800, 0, 2},
    {104, O, SCOPE_SINGLE, 0, 125, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 4400, 2, 4},
    {105, O, SCOPE_SINGLE, 0, 80, 0, 50, 0, 100, 300, ALWAYS, 0, {}, {}, ELEMENT_SOUL, 5000, 3, 2},
    {106, O, SCOPE_SINGLE, 0, 100, 0, 15, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 5000, 4, 4},
    {107, O, SCOPE_SINGLE, 0, 110, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 8500, 2, 5},
    {108, O, SCOPE_ALL_FALLOFF, 0, 100, 0, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_HEAT, 6500, 0, 2},
    {109, W, SCOPE_SELF, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {50, 0, 0, 0, 0, 0}, ELEMENT_NONE, 7500, 1, 3},
    {110, W, SCOPE_SELF, 0, -100, -100, 0, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 5000, 5, 3},
    {111, O, SCOPE_SINGLE, 0, 120, 0, 40, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 4500, 2, 0},
    {112, O, SCOPE_ALL, 0, 0, 50, 0, 50, 100, 100, ALWAYS, 1, {0, 20, 0}, {}, ELEMENT_NONE, 3000, 1, 3},
    {113, O, SCOPE_ALL, 0, 0, 50, 0, 50, 100, 100, ALWAYS, 1, {450, 0, 0}, {}, ELEMENT_NONE, 3000, 0, 1},
    {114, O, SCOPE_SINGLE, 0, 0, 110, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_COLD, 4000, 8, 3},
    {115, O, SCOPE_SINGLE, 0, 0, 120, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_HEAT, 4000, 2, 3},
    {116, O, SCOPE_SINGLE, 0, 100, 100, 50, 50, 100, 70, ALWAYS, 1, {}, {0, 0, 0, 0, -100, 0}, ELEMENT_COLD, 5000, 8, 2},
    {117, O, SCOPE_ALL, 0, 30, 100, 15, 50, 100, 75, ALWAYS, 1, {0, 40, 0}, {}, ELEMENT_COLD, 5000, 9, 4},
    {118, O, SCOPE_ALL, 0, 50, 100, 25, 50, 100, 80, ALWAYS, 1, {}, {0, 0, 0, 0, -40, 0}, ELEMENT_COLD, 3000, 9, 3},
    {119, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 175, ALWAYS, 0, {}, {}, ELEMENT_NONE, 5000, 3, 4},
    {120, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 250, ALWAYS, 0, {}, {}, ELEMENT_NONE, 5000, 3, 6},
    {121, O, SCOPE_ALL, 0, 100, 0, 50, 0, 100, 200, ALWAYS, 0, {}, {}, ELEMENT_WIND, 3000, 4, 6},
    {122, O, SCOPE_ALL, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NATURE, 3000, 12, 6},
    {123, W, SCOPE_SELF, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 0, {}, {}, ELEMENT_NONE, 0, 1, 2},
    {124, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, ALWAYS, 0, {}, {}, ELEMENT_COLD, 4000, 1, 1},
    {125, O, SCOPE_SINGLE, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 1, {0, 100, 0}, {}, ELEMENT_SOUL, 4000, 1, 2},
    {126, W, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {50, -10, 0, -10, 0, 0}, ELEMENT_NONE, 5000, 1, -1},
    {127, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 200, ALWAYS, 0, {}, {}, ELEMENT_NONE, 4000, 2, 2},
    {128, O, SCOPE_SINGLE, 0, 120, 0, 40, 0, 100, 140, ALWAYS, 0, {}, {}, ELEMENT_NONE, 4000, 3, 2},
    {129, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, ALWAYS, 0, {}, {}, ELEMENT_HEAT, 4000, 1, 1},
    {130, W, SCOPE_SELF, 0, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {0, 100, 0, 0, 0, 0}, ELEMENT_NONE, 6000, 1, 1},
    {131, W, SCOPE_ALL, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {0, 60, 0, 0, 0, 0}, ELEMENT_NONE, 5000, 1, 3},
    {132, O, SCOPE_ALL_FALLOFF, 0, 125, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_WIND, 3800, 2, 3},
    {133, O, SCOPE_SINGLE, 0, 0, 100, 0, 70, 100, 200, ALWAYS, 0, {}, {}, ELEMENT_ARCANE, 5000, 2, 4},
    {134, O, SCOPE_SINGLE, 0, 0, 80, 0, 100, 100, 250, ALWAYS, 0, {}, {}, ELEMENT_ARCANE, 5000, 4, 3},
    {135, O, SCOPE_ALL, 0, 0, 80, 0, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_ARCANE, 3600, 4, 4},
    {136, O, SCOPE_ALL, 0, 0, 100, 0, 100, 100, 100, ALWAYS, 1, {}, {-50, -50, -50, -50, -50, 0}, ELEMENT_ARCANE, 5000, 1, 3},
    {137, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 120, ALWAYS, 0, {}, {}, ELEMENT_NONE, 6500, 2, 2},
    {138, O, SCOPE_ALL, 0, 0, 50, 0, 50, 100, 100, ALWAYS, 1, {0, 120, 0}, {}, ELEMENT_NONE, 4000, 1, 2},
    {139, O, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {0, 0, 200}, {}, ELEMENT_NONE, 4500, 1, 2},
    {140, O, SCOPE_ALL_FALLOFF, 0, 0, 100, 0, 50, 100, 150, ALWAYS, 0, {}, {}, ELEMENT_HEAT, 3500, 2, 3},
    {141, O, SCOPE_SINGLE, 0, 0, 130, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NATURE, 4500, 2, 3},
    {142, O, SCOPE_ALL_FALLOFF, 0, 0, 100, 0, 75, 100, 175, ALWAYS, 0, {}, {}, ELEMENT_HEAT, 4800, 1, 1},
    {143, O, SCOPE_SINGLE, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 1, {0, 30, 0}, {}, ELEMENT_SOUL, 5000, 1, 2},
    {144, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 175, 999999, 0, {}, {}, ELEMENT_HEAT, 3000, 1, 4},
    {145, O, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {0, 250, 0}, {}, ELEMENT_NONE, 4500, 1, 1},
    {146, O, SCOPE_SINGLE, 0, 0, 100, 70, 0, 100, 150, 999999, 0, {}, {}, ELEMENT_NONE, 4500, 4, 3},
    {147, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 100, 999999, 1, {}, {0, -66, 0, 0, 0, 0}, ELEMENT_ARCANE, 4500, 5, 4},
    {148, O, SCOPE_ALL, 0, 0, 150, 50, 0, 100, 100, 999999, 0, {}, {}, ELEMENT_NONE, 3000, 4, 3},
    {149, O, SCOPE_SINGLE, 0, 0, 150, 70, 0, 100, 150, 999999, 0, {}, {}, ELEMENT_NONE, 3000, 4, 4},
    {150, O, SCOPE_ALL, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {0, 0, 100}, {}, ELEMENT_NONE, 3000, 0, 1},
    {151, W, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {0, 0, 0, 200, 0, 0}, ELEMENT_NONE, 5000, 1, 3},
    {152, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, ALWAYS, 0, {}, {}, ELEMENT_WIND, 4000, 1, 2},
    {153, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, 9999, 0, {}, {}, ELEMENT_NATURE, 4000, 1, 2},
    {154, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, ALWAYS, 0, {}, {}, ELEMENT_ARCANE, 4000, 1, 3},
    {155, O, SCOPE_ALL, 0, 0, 100, 0, 50, 100, 130, ALWAYS, 0, {}, {}, ELEMENT_SOUL, 4000, 1, 2},
    {156, W, SCOPE_SINGLE, 0, 0, -3300, 0, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 5000, 1, 3},
    {157, O, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {-100, -100, -100, -100, -100, 0}, ELEMENT_NONE, 3000, 1, 2},
    {158, W, SCOPE_ALL, 0, 0, -200, 0, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 3000, 1, 2},
    {159, W, SCOPE_SINGLE, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {0, 200, 0, 0, 0, 0}, ELEMENT_NONE, 5000, 1, 2},
    {160, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 140, ALWAYS, 1, {0, 40, 0}, {}, ELEMENT_NONE, 4000, 2, 2},
    {161, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 1, {600, 0, 0}, {}, ELEMENT_NONE, 4500, 2, 3},
    {162, O, SCOPE_ALL, 0, 50, 0, 50, 0, 100, 100, ALWAYS, 1, {480, 0, 0}, {}, ELEMENT_NATURE, 4000, 1, 2},
    {163, O, SCOPE_SINGLE, 0, 100, 0, 20, 0, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 4500, 1, 2},
    {164, O, SCOPE_SINGLE, 0, 100, 0, 50, 0, 100, 175, ALWAYS, 0, {}, {}, ELEMENT_NONE, 3500, 2, 2},
    {165, O, SCOPE_SINGLE, 0, 60, 0, 50, 0, 100, 150, ALWAYS, 1, {0, 400, 0}, {}, ELEMENT_NONE, 4000, 3, 2},
    {166, O, SCOPE_ALL, 0, 0, 30, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ELEMENT_NONE, 0, 1, 2},
    {167, O, SCOPE_ALL, 0, 50, 0, 50, 0, 100, 100, ALWAYS, 1, {0, 128, 0}, {}, ELEMENT_NATURE, 4000, 1, 2},
};

// Aliases with the same values as the SCOPE_ constants. Rows written with them compare equal to
// rows spelled out in full, as in kRows.
constexpr int ALLF = SCOPE_ALL_FALLOFF, ALL = SCOPE_ALL, ONE = SCOPE_SINGLE, SELF = SCOPE_SELF;
// Element aliases. Each has the value of its ELEMENT_ constant, so the later tables compare
// exactly as the long-named first table does.
constexpr int NO = ELEMENT_NONE, HEAT = ELEMENT_HEAT, COLD = ELEMENT_COLD, WIND = ELEMENT_WIND,
              NAT = ELEMENT_NATURE, ARC = ELEMENT_ARCANE, SOUL = ELEMENT_SOUL;

// The enemy actions 168-199 and 301-322 (180 with a level-30 caster); the last column is
// the instant-death potency.
const Row kRows168to322[] = {
    {168, O, ALLF, 0, 0, 115, 0, 50, 100, 125, ALWAYS, 0, {}, {}, NAT, 4000, 1, 3},
    {169, O, ONE, 0, 100, 0, 50, 0, 100, 115, ALWAYS, 1, {0, 300, 0}, {}, WIND, 5000, 2, 2},
    {170, O, ONE, 0, 0, 100, 0, 50, 100, 115, 999999, 1, {0, 60, 0}, {}, ARC, 5000, 1, 1},
    {171, O, ALL, 0, 0, 100, 0, 50, 100, 120, ALWAYS, 1, {}, {-50, -50, -50, -50, 0, 0}, ARC, 2000, 1, 2},
    {172, O, ONE, 0, 100, 0, 20, 0, 100, 100, ALWAYS, 0, {}, {}, HEAT, 5000, 5, 2},
    {173, O, ALL, 0, 0, 200, 0, 50, 100, 100, ALWAYS, 0, {}, {}, ARC, 2000, 2, 3},
    {174, O, ONE, 0, 125, 0, 50, 0, 100, 150, ALWAYS, 0, {}, {}, NO, 3000, 4, 4},
    {175, O, ONE, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 1, {400, 400, 0}, {0, 0, 0, 0, -100, -100}, NO, 4000, 0, 2},
    {176, O, ONE, 0, 250, 0, 50, 0, 100, 200, ALWAYS, 0, {}, {}, NO, 2000, 8, 4},
    {177, O, ALL, 0, 0, 100, 0, 50, 100, 135, ALWAYS, 0, {}, {}, COLD, 3000, 9, 2},
    {178, O, ALLF, 0, 0, 100, 0, 50, 100, 120, ALWAYS, 0, {}, {}, ARC, 3500, 2, 2},
    {179, O, ONE, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 1, {}, {}, SOUL, 3500, 1, 1, 300},
    {180, O, ALL, 0, 0, 80, 0, 50, 100, 100, ALWAYS, 1, {360, 200, 100}, {}, NO, 3500, 1, 0},
    {181, O, ALLF, 0, 100, 100, 50, 50, 100, 100, ALWAYS, 0, {}, {}, NAT, 4000, 12, 0},
    {182, O, ONE, 0, 75, 0, 50, 0, 100, 250, ALWAYS, 1, {0, 70, 0}, {}, ARC, 4500, 1, 3},
    {183, O, ALL, 0, 0, 70, 0, 50, 100, 200, ALWAYS, 0, {}, {}, COLD, 3500, 1, 1},
    {184, O, ONE, 0, 125, 0, 50, 0, 100, 250, ALWAYS, 0, {}, {}, NAT, 0, 5, 2},
    {185, O, ALL, 0, 0, 100, 0, 50, 100, 175, ALWAYS, 0, {}, {}, NAT, 0, 2, 5},
    {186, O, ONE, 0, 100, 0, 50, 0, 100, 200, ALWAYS, 0, {}, {}, HEAT, 5000, 1, 1},
    {187, O, ALLF, 0, 100, 0, 50, 0, 100, 150, ALWAYS, 0, {}, {}, COLD, 3000, 2, 2},
    {188, O, ALL, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, NAT, 3000, 1, 1},
    {189, W, SELF, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {0, 100, 0, 100, 50, 100}, NO, 5000, 1, 3},
    {190, O, ONE, 0, 300, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, HEAT, 1000, 7, 4},
    {191, W, SELF, 0, 0, 0, 0, 0, 0, 0, 99999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 0, 1, 1},
    {192, O, ALL, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 1, {}, {0, -25, 0, -25, 0, 0}, ARC, 3500, 2, 2},
    {193, O, ALL, 0, 0, 100, 0, 50, 100, 200, ALWAYS, 1, {}, {-50, -50, -50, -50, -50, 0}, ARC, 3000, 2, 3},
    {194, O, ONE, 0, 0, 150, 0, 50, 100, 100, ALWAYS, 1, {}, {-100, -100, -100, -100, -100, 0}, ARC, 4000, 8, 2},
    {195, O, ALL, 0, 0, 75, 0, 50, 100, 100, ALWAYS, 1, {600, 0, 0}, {}, NAT, 3500, 1, 1},
    {196, W, SELF, 0, 0, 0, 0, 0, 0, 0, ALWAYS, 1, {}, {40, 40, 40, 40, 40, 0}, NO, 5000, 1, 2},
    {197, O, ONE, 0, 0, 100, 0, 50, 100, 125, ALWAYS, 1, {}, {}, SOUL, 4000, 2, 3, 100},
    {198, O, ALL, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 1, {}, {}, SOUL, 2500, 2, 3, 50},
    {199, O, ALLF, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 0, {}, {}, HEAT, 4000, 2, 4},
    {301, O, ALL, 0, 0, 85, 0, 50, 100, 150, 99999, 0, {}, {}, ARC, 4000, 1, 3},
    {302, O, ONE, 0, 165, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, NO, 1000, 3, 1},
    {303, O, ALLF, 0, 100, 0, 50, 0, 100, 150, 999999, 0, {}, {}, NO, 3000, 2, 2},
    {304, O, ONE, 0, 150, 0, 50, 0, 100, 200, 999999, 0, {}, {}, NAT, 3800, 9, 3},
    {305, O, ALL, 0, 150, 0, 50, 0, 100, 300, 999999, 0, {}, {}, NAT, 3000, 6, 3},
    {306, O, ONE, 0, 100, 0, 50, 0, 100, 200, 999999, 1, {}, {-100, -100, -100, -100, -100, 0}, ARC, 4000, 3, 2},
    {307, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 200, 0, 200, 0, 0}, NO, 5000, 1, 2},
    {308, O, ALL, 0, 0, 100, 0, 50, 100, 130, 999999, 0, {}, {}, NO, 3200, 2, 3},
    {309, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {33, 33, 33, 33, 33, 0}, NO, 5000, 3, 3},
    {310, O, ALL, 0, 0, 150, 0, 50, 100, 100, 999999, 0, {}, {}, HEAT, 3200, 2, 3},
    {311, O, ALL, 0, 0, 100, 0, 50, 100, 150, 999999, 0, {}, {}, NAT, 5000, 4, 3},
    {312, O, ALL, 0, 0, 150, 0, 0, 100, 300, 999999, 0, {}, {}, SOUL, 2000, 3, 7},
    {313, O, ONE, 0, 0, 150, 50, 0, 100, 150, 999999, 0, {}, {}, ARC, 4000, 2, 5},
    {314, O, ALL, 0, 0, 100, 0, 50, 100, 100, 999999, 1, {}, {-30, 0, 0, 0, 0, 0}, COLD, 3500, 1, 2},
    {315, O, ALL, 0, 0, 100, 0, 50, 100, 100, 999999, 1, {}, {0, 0, -30, 0, 0, 0}, NO, 3500, 3, 9},
    {316, W, ONE, 0, 0, -1280, 0, 0, 100, 100, 999999, 0, {}, {}, NO, 500, 3, 2},
    {317, O, ALL, 0, 0, 135, 0, 0, 100, 350, 999999, 0, {}, {}, SOUL, 2000, 4, 3},
    {318, O, ALL, 0, 100, 100, 50, 50, 100, 160, 999999, 0, {}, {}, NO, 5000, 5, 2},
    {319, O, ALL, 0, 100, 0, 50, 0, 100, 200, 999999, 0, {}, {}, NO, 4000, 1, 2},
    {320, O, ONE, 0, 0, 150, 0, 50, 100, 200, 999999, 0, {}, {}, ARC, 3000, 4, 2},
    {321, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {50, 50, 50, 50, 0, 0}, NO, 0, 1, 3},
    {322, O, ALLF, 0, 0, 100, 0, 50, 100, 200, 999999, 0, {}, {}, NO, 4000, 5, 2},
};

// The party spells of roster 13-19; 67 and 83 poison by the level of the caster, a level-30
// member in front slot 2.
const Row kRows66to99[] = {
    {66, O, ONE, 30, 175, 0, 50, 0, 100, 200, 100, 0, {}, {}, NO, 1800, 4, 4},
    {67, O, ONE, 32, 150, 0, 50, 0, 100, 100, 140, 1, {300, 30, 0}, {}, SOUL, 6500, 0, 2},
    {68, O, ALL, 48, 100, 0, 50, 0, 100, 250, 150, 0, {}, {}, WIND, 4000, 1, 2},
    {69, O, ONE, 58, 250, 0, 40, 0, 100, 200, 110, 0, {}, {}, HEAT, 0, 8, 4},
    {71, O, ONE, 32, 165, 0, 50, 0, 100, 200, 115, 0, {}, {}, WIND, 6500, 5, 3},
    {72, O, ALL, 50, 115, 0, 50, 0, 100, 250, 140, 0, {}, {}, WIND, 6000, 3, 3},
    {73, W, ONE, 28, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {0, 0, 0, 0, 50, 0}, NO, 7500, 1, 1},
    {74, O, ONE, 70, 150, 0, 50, 0, 100, 250, 140, 0, {}, {}, WIND, 7000, 4, 3},
    {76, O, ONE, 25, 0, 200, 0, 50, 100, 200, 140, 1, {}, {0, -50, 0, 0, 0, 0}, WIND, 4500, 4, 4},
    {77, O, ALL, 48, 0, 200, 0, 50, 100, 190, 160, 1, {}, {0, -40, 0, 0, 0, 0}, WIND, 3800, 6, 4},
    {78, W, ONE, 40, 0, 0, 0, 0, 0, 0, 9999, 1, {0, 300, 0}, {50, 0, 50, 0, 0, 0}, NO, 6000, 1, 2},
    {79, O, ALL, 60, 0, 250, 0, 50, 100, 175, 150, 0, {}, {}, WIND, 2800, 4, 4},
    {81, O, ONE, 32, 165, 0, 50, 0, 100, 165, 110, 1, {}, {}, NO, 4500, 3, 5, 40},
    {82, O, ALLF, 48, 150, 0, 50, 0, 100, 165, 125, 1, {}, {}, COLD, 4000, 3, 2, 40},
    {83, O, ALL, 60, 50, 0, 50, 0, 100, 100, 150, 1, {750, 30, 0}, {0, -20, 0, -20, -20, -150}, SOUL, 5000, 3, 3, 30},
    {84, O, ONE, 54, 200, 0, 50, 0, 100, 250, 125, 1, {}, {}, SOUL, 4000, 3, 5, 70},
    {86, O, ONE, 30, 200, 0, 50, 0, 100, 250, 140, 1, {0, 80, 0}, {}, ARC, 4500, 0, 3},
    {87, O, ALL, 65, 0, 200, 0, 50, 100, 225, 180, 1, {}, {0, 0, 0, -25, 0, 0}, COLD, 2800, 1, 1},
    {88, O, ONE, 50, 300, 0, 50, 0, 100, 265, 140, 0, {}, {}, NAT, 2000, 5, 2},
    {89, O, ALL, 55, 0, 200, 0, 50, 100, 225, 160, 1, {}, {0, -15, 0, 0, 0, 0}, NAT, 2800, 2, 5},
    {91, O, ALL, 46, 0, 180, 0, 50, 100, 180, 180, 1, {}, {0, 0, 0, 0, 0, -50}, SOUL, 3500, 3, 3},
    {92, O, ALLF, 66, 0, 200, 0, 50, 100, 200, 180, 0, {}, {}, NO, 4500, 1, 3},
    {93, W, ONE, 48, 0, -100, 0, 0, 100, 100, 99999, 1, {-1, -1, -1}, {}, NO, 2500, 2, 3},
    {94, W, ONE, 68, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {35, 35, 35, 35, 35, 35}, NO, 3500, 1, 3},
    {96, O, ALL, 48, 100, 0, 50, 0, 100, 450, 180, 0, {}, {}, COLD, 4000, 2, 2},
    {97, O, ALL, 50, 200, 0, 50, 0, 100, 200, 180, 0, {}, {}, NAT, 3600, 1, 1},
    {98, W, SELF, 64, 0, 0, 0, 0, 0, 0, 9999, 1, {}, {0, 35, 0, 35, 30, 66}, NAT, 3600, 0, 3},
    {99, O, ONE, 88, 500, 0, 50, 0, 100, 125, 110, 0, {}, {}, HEAT, 0, 7, 4},
};

// One action built through the factory against its row.
void CheckRow(CBattle* battle, const Row& r) {
    // CheckRow runs inside loops over whole tables, so every failure report below is tagged with
    // the row's id. Without this, a failing column could not be traced to its action.
    SCOPED_TRACE("action " + std::to_string(r.id));
    // The factory is given the battle so that level-dependent values can read the caster during
    // construction. The unique_ptr deletes the spell when CheckRow returns, so each row builds and
    // frees its own instance.
    const std::unique_ptr<CSpell> s(SpellFactory().Build(r.id, battle));
    // A fatal assertion in a void helper returns from CheckRow only. A null build reports this one
    // id and the test's loop moves on to the next row, instead of dereferencing null below.
    ASSERT_NE(s, nullptr);
    // The spell must keep the exact battle pointer it was built with.
    EXPECT_EQ(s->battle, battle);
    // The name must be non-null before it is turned into a std::string on the next line.
    ASSERT_NE(s->name, nullptr);
    // An empty name counts as a failure, so every action must carry some text.
    EXPECT_GT(std::string(s->name).size(), 0u);
    // These fifteen scalar fields are gathered so that one loop can check them. Their positions
    // must line up one-to-one with want below. statusSpare is the last position and is expected to
    // be 0 for every action.
    const int got[] = {s->targetSide, s->targetScope, s->spCost, s->attackCoef, s->magicCoef,
                       s->defenceCoef, s->spiritCoef, s->power, s->multiplier, s->accuracy,
                       s->hasStatusStage, s->element, s->gaugeAfter, s->deathChance, s->statusSpare};
    // This mirrors got position by position. deathChance is compared with r.death, which defaults
    // to 0, and statusSpare with a literal 0.
    const int want[] = {r.side, r.scope, r.sp, r.atk, r.mag, r.def, r.spi, r.power, r.mult, r.acc,
                        r.status, r.element, r.gauge, r.death, 0};
    // The reported column number is the position in got and want. For example, column 9 is
    // accuracy and column 13 is deathChance.
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    // All three ailment slots are checked, including zeros, so an action that sets an ailment its
    // row leaves empty also fails.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->ailment[i], r.ailment[i]) << "ailment " << i;
    // The spell has twelve buff slots but a row carries six. Slots 0-5 must equal the row, and
    // slots 6-11 must stay zero for every action.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s->buff[i], i < 6 ? r.buff[i] : 0) << "buff " << i;
    EXPECT_EQ(s->lastImage, r.lastImage);
    EXPECT_EQ(s->lastSound, r.lastSound);
    // Every picture (cut cells included) and sound is found in the game folder.
    // 366 leaves its picture slots 2-8 empty, 416 its slots 6-8.
    for (int k = 0; k <= s->lastImage; ++k) {
        // These are the only two ids allowed gaps inside their used range. For 366, slots 0, 1 and
        // 9-16 must be loaded while 2-8 stay zero. For 416, only 6-8 may stay zero.
        if ((r.id == 366 && k >= 2 && k <= 8) || (r.id == 416 && k >= 6 && k <= 8))
            EXPECT_EQ(s->image[k], 0) << "image " << k;
        else
            EXPECT_GT(s->image[k], 0) << "image " << k;
    }
    // Every sound up to lastSound must be loaded. For 126, lastSound is -1, so this loop runs zero
    // times and the loop below requires every sound slot to be zero.
    for (int k = 0; k <= s->lastSound; ++k) EXPECT_GT(s->sound[k], 0) << "sound " << k;
    // Image slots past the last used index must be left unset, so lastImage cannot understate what
    // the constructor loads.
    for (int k = s->lastImage + 1; k < SPELL_HANDLES; ++k) EXPECT_EQ(s->image[k], 0);
    // Sound slots past lastSound must likewise be zero. This loop starts at 0 when lastSound is
    // -1.
    for (int k = s->lastSound + 1; k < SPELL_HANDLES; ++k) EXPECT_EQ(s->sound[k], 0);
    // The work area starts cleared; 332 and 249 preset their spin (speed 10, angle 12) at the top.
    for (int k = 0; k < SPELL_WORK_SIZE; ++k) {
        // The ternary binds as (not 332 and not 249) ? 0 : (...). Every other id expects the whole
        // area to be zero. For 332 or 249, work[9998] must be 10, work[9999] must be 12, and the
        // rest zero.
        const int preset = r.id != 332 && r.id != 249 ? 0 : k == 9998 ? 10 : k == 9999 ? 12 : 0;
        // This is fatal so that one wrong cell stops CheckRow at once, rather than producing up to
        // SPELL_WORK_SIZE failures. It is the last check, so nothing else is skipped for this row.
        ASSERT_EQ(s->work[k], preset) << "work " << k;
    }
}

// The caster slot is filled on both sides: a level-10 party member (rows 61 and 62) and a level-30
// enemy (rows 113, 161 and 162) both sit at index 2. Each level-scaled row then sees the caster
// its expected poison assumes. Poison 450 for 113 and 1200 for 61 both come from this setup.
TEST_F(SpellTest, EveryActionMatchesItsParameterTableAndLoadsEveryHandle) {
    // Actions 113, 161 and 162 poison by their caster's level: a level-30 enemy acts from slot 2.
    battle->actingSlot = 2;
    // The enemy must exist before any row is built. Level-dependent values are read during
    // construction, not later.
    battle->enemy[2] = new CEnemy(battle.get());
    battle->enemy[2]->level = 30;
    // This changes the level of whichever character formation slot 2 maps to. Rows 61 and 62, with
    // poison 1200 and 840, assume level 10.
    party->chara[party->formation[2]]->level = 10;
    // Only the counts are compared, so a row missing from the table, or one too many, is caught.
    // That each listed id builds at all is checked in the factory test below.
    ASSERT_EQ(std::size(kRows), std::size(kActionEnds));
    // Each row is checked independently. A failure in one row does not stop the rest, because
    // CheckRow's fatal assertions return only from CheckRow.
    for (const Row& r : kRows) CheckRow(battle.get(), r);
}

// The enemy actions 324-337 (337 with a level-30 caster: poison 600).
const Row kRows324to337[] = {
    {324, O, ALL, 0, 200, 0, 50, 0, 100, 100, 999999, 0, {}, {}, WIND, 2000, 3, 3},
    {325, O, ALL, 0, 100, 0, 50, 0, 100, 130, 999999, 0, {}, {}, HEAT, 10000, 8, 6},
    {326, O, ALL, 0, 100, 0, 50, 0, 100, 130, 999999, 0, {}, {}, HEAT, 5000, 8, 6},
    {327, O, ONE, 0, 150, 0, 50, 0, 100, 150, 999999, 0, {}, {}, WIND, 10000, 3, 3},
    {328, O, ONE, 0, 150, 0, 50, 0, 100, 150, 999999, 0, {}, {}, WIND, 5000, 3, 3},
    {329, O, ONE, 0, 0, 100, 0, 50, 100, 175, 999999, 1, {}, {}, NO, 5000, 3, 2, 60},
    {330, O, ALLF, 0, 0, 175, 0, 50, 100, 175, ALWAYS, 0, {}, {}, SOUL, 3800, 5, 2},
    {331, O, ALL, 0, 0, 80, 0, 50, 100, 250, ALWAYS, 1, {}, {}, SOUL, 2500, 2, 5, 60},
    {332, O, ALL, 0, 0, 120, 0, 50, 100, 200, ALWAYS, 1, {}, {}, SOUL, 500, 16, 7, 200},
    {333, O, ALLF, 0, 100, 0, 50, 0, 100, 160, ALWAYS, 0, {}, {}, NO, 3000, 3, 3},
    {334, O, ALLF, 0, 100, 100, 50, 50, 100, 100, ALWAYS, 0, {}, {}, NAT, 2000, 12, 0},
    {335, O, ONE, 0, 100, 0, 50, 0, 100, 300, ALWAYS, 0, {}, {}, NO, 2000, 4, 2},
    {336, O, ONE, 0, 100, 0, 50, 0, 100, 125, ALWAYS, 0, {}, {}, NO, 9900, 1, 3},
    {337, O, ALLF, 0, 100, 0, 50, 0, 100, 200, ALWAYS, 1, {600, 0, 100}, {0, -100, 0, 0, 0, 0}, SOUL, 3000, 3, 5},
};

// The enemy actions 361-384 (363 with a level-30 caster: poison 3600).
const Row kRows361to384[] = {
    {361, O, ONE, 0, 120, 0, 0, 0, 100, 150, ALWAYS, 0, {}, {}, NO, 4500, 2, 3},
    {362, O, ALLF, 0, 120, 0, 0, 0, 100, 120, ALWAYS, 0, {}, {}, NO, 5000, 4, 4},
    {363, O, ALL, 0, 0, 50, 0, 50, 100, 100, ALWAYS, 1, {3600, 0, 0}, {}, NAT, 3600, 3, 1},
    {364, O, ONE, 0, 120, 0, 0, 0, 100, 100, ALWAYS, 1, {0, 200, 0}, {}, NO, 5000, 4, 2},
    {365, O, ALL, 0, 0, 100, 0, 25, 100, 100, 999999, 0, {}, {}, HEAT, 3000, 3, 3},
    {366, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 0, 0, 0, 60, 0}, NO, 2000, 16, 2},
    {367, O, ALLF, 0, 100, 0, 50, 0, 100, 250, 999999, 0, {}, {}, NO, 2000, 2, 3},
    {368, O, ALLF, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 1, {0, 0, 128}, {}, NO, 2500, 4, 3},
    {369, O, ALL, 0, 50, 0, 50, 0, 100, 100, ALWAYS, 1, {}, {}, NO, 2500, 5, 2, 66},
    {370, O, ONE, 0, 500, 0, 50, 0, 100, 500, ALWAYS, 1, {0, 500, 250}, {}, NO, 3000, 5, 2, 100},
    {371, O, ONE, 0, 200, 0, 0, 0, 100, 100, ALWAYS, 1, {0, 200, 0}, {}, NO, 3000, 5, 4},
    {372, O, ALL, 0, 0, 100, 0, 50, 100, 180, 999999, 1, {0, 200, 100}, {}, ARC, 0, 3, 2, 50},
    {374, O, ALLF, 0, 0, 100, 0, 50, 100, 200, ALWAYS, 1, {0, 100, 0}, {0, -30, 0, -30, 0, 0}, WIND, 3000, 5, 3},
    {375, O, ALL, 0, 0, 100, 0, 50, 100, 200, ALWAYS, 1, {0, 200, 0}, {0, 0, 0, 0, -50, 0}, WIND, 1000, 4, 4},
    {376, O, ONE, 0, 0, 100, 0, 50, 100, 150, 999999, 1, {}, {0, -50, 0, -50, 0, 0}, SOUL, 4500, 2, 2},
    {377, O, ALL, 0, 0, 100, 0, 50, 100, 150, ALWAYS, 1, {}, {0, -100, 0, -100, 0, 0}, SOUL, 2000, 3, 3},
    {378, O, ALL, 0, 0, 70, 0, 50, 100, 250, ALWAYS, 1, {}, {-50, 0, -50, 0, 0, 0}, SOUL, 2000, 1, 3},
    {379, O, ALLF, 0, 0, 150, 0, 50, 100, 150, ALWAYS, 0, {}, {}, WIND, 4000, 5, 2},
    {380, O, ALLF, 0, 0, 250, 0, 50, 100, 100, ALWAYS, 0, {}, {}, WIND, 2500, 2, 3},
    {381, O, ALLF, 0, 0, 100, 0, 50, 100, 200, ALWAYS, 1, {0, 100, 0}, {0, 0, 0, 0, -40, 0}, SOUL, 2000, 3, 3},
    {382, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {50, 50, 50, 50, 50, 50}, SOUL, 5000, 3, 2},
    {383, O, ALL, 0, 0, 0, 0, 0, 100, 100, 999999, 0, {}, {}, NO, 0, 3, 3},
    {384, W, ONE, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {-1, -1, 0}, {}, NO, 5000, 1, 2},
};

// The enemy actions 353-360. Accuracy is 99999999 for 353 and ALWAYS for the rest, each compared
// exactly.
const Row kRows353to360[] = {
    {353, O, ALLF, 0, 0, 100, 0, 50, 100, 250, 99999999, 1, {0, 50, 0}, {}, SOUL, 1000, 5, 2},
    {354, O, ALL, 0, 100, 0, 50, 0, 100, 135, ALWAYS, 0, {}, {}, NAT, 2000, 3, 2},
    {355, O, ALL, 0, 100, 0, 50, 0, 100, 100, ALWAYS, 0, {}, {}, NO, 3000, 3, 2},
    {356, O, ALLF, 0, 100, 0, 50, 0, 100, 175, ALWAYS, 0, {}, {}, WIND, 3000, 1, 2},
    {357, O, ALL, 0, 100, 100, 50, 50, 100, 100, ALWAYS, 1, {0, 50, 100}, {-50, -50, -50, -50, 0, 0}, ARC, 0, 3, 3, 50},
    {358, O, ONE, 0, 0, 100, 0, 50, 100, 100, ALWAYS, 0, {}, {}, NAT, 10200, 4, 3},
    {359, O, ALL, 0, 0, 110, 0, 50, 100, 200, ALWAYS, 0, {}, {}, HEAT, 2000, 3, 5},
    {360, O, ALLF, 0, 120, 0, 0, 0, 100, 120, ALWAYS, 0, {}, {}, NO, 3000, 4, 3},
};

// This uses the same level-30 enemy in slot 2 as the other enemy tables, so these rows are built
// with a caster present.
TEST_F(SpellTest, EnemyActions353To360MatchTheirTable) {
    battle->actingSlot = 2;
    battle->enemy[2] = new CEnemy(battle.get());
    battle->enemy[2]->level = 30;
    // The row count must equal the entries in kActionEnds353to360. Adding an action there without
    // a row here fails this test.
    ASSERT_EQ(std::size(kRows353to360), std::size(kActionEnds353to360));
    // Each row is built and compared on its own, as in the other table tests.
    for (const Row& r : kRows353to360) CheckRow(battle.get(), r);
}

// The enemy actions 373 and 394-406.
const Row kRows373to406[] = {
    {373, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 20, 0, 20, 0, 0}, NO, 0, 3, 1},
    {394, O, ALL, 0, 0, 100, 0, 50, 100, 175, ALWAYS, 0, {}, {}, COLD, 3000, 1, 3},
    {395, O, ALL, 0, 100, 100, 50, 50, 100, 150, ALWAYS, 0, {}, {}, NAT, 0, 11, 5},
    {396, O, ALLF, 0, 0, 100, 0, 50, 100, 300, ALWAYS, 0, {}, {}, ARC, 2000, 3, 4},
    {397, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {66, 66, 66, 66, 0, 0}, NO, 5000, 1, 5},
    {398, W, ONE, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 0, 200, 0, 0, 0}, NO, 2500, 1, 2},
    {399, O, ALL, 0, 0, 100, 0, 50, 100, 150, 999999, 1, {}, {-100, -100, -100, -100, 0, 0}, SOUL, 2500, 3, 5},
    {400, O, ALLF, 0, 0, 300, 0, 50, 100, 100, 999999, 0, {}, {}, WIND, 2500, 2, 4},
    {401, W, ONE, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {50, 50, 50, 50, 50, 0}, NO, 5000, 2, 3},
    {402, O, ONE, 0, 0, 100, 0, 50, 100, 150, 999999, 1, {}, {-100, -100, -100, -100, -100, 0}, SOUL, 4000, 2, 3},
    {403, O, ALL, 0, 100, 100, 50, 50, 100, 100, 999999, 0, {}, {}, ARC, 4000, 7, 12},
    {404, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 0, 1, 1},
    {405, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 0, 1, 1},
    {406, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 0, 1, 1},
};

// No caster is set up here. None of this table's rows carries an ailment, so nothing depends on a
// caster's level.
TEST_F(SpellTest, EnemyActions373And394To406MatchTheirTable) {
    // The row count must match kActionEnds373to406. This covers 373 and 394-406 together, even
    // though they are not contiguous.
    ASSERT_EQ(std::size(kRows373to406), std::size(kActionEnds373to406));
    // Rows 404-406 expect identical values. Each is still built and checked separately.
    for (const Row& r : kRows373to406) CheckRow(battle.get(), r);
}

// The enemy actions 344-352. Accuracy takes four distinct values here (99999, 999999, 300 and
// 99999999), and each must match exactly.
const Row kRows344to352[] = {
    {344, W, SELF, 0, 0, 0, 0, 0, 0, 0, 99999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 8000, 2, 1},
    {345, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 5000, 1, 3},
    {346, O, ALL, 0, 100, 0, 50, 0, 100, 300, 300, 0, {}, {}, NAT, 1000, 4, 4},
    {347, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 100, 0, 100, 0, 0}, NO, 1000, 3, 3},
    {348, O, ALL, 0, 0, 100, 0, 50, 100, 150, 300, 1, {}, {0, 0, 0, 0, -50, 0}, ARC, 2000, 2, 2},
    {349, O, ALL, 0, 0, 125, 0, 50, 100, 175, 300, 0, {}, {}, NAT, 1000, 2, 2},
    {350, O, ALL, 0, 0, 80, 0, 50, 100, 300, 99999999, 0, {}, {}, NAT, 1000, 3, 6},
    {351, O, ONE, 0, 0, 150, 0, 50, 100, 120, 99999, 1, {0, 50, 0}, {}, NAT, 5000, 4, 3},
    {352, W, ALL, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 25, 0, 25, 0, 0}, NO, 1000, 1, 1},
};

// No caster is set up. The only ailment in this table is a flat paralysis of 50 on 351, which this
// row expects with no caster present.
TEST_F(SpellTest, EnemyActions344To352MatchTheirTable) {
    // The row count must equal kActionEnds344to352, so each action listed there needs a row.
    ASSERT_EQ(std::size(kRows344to352), std::size(kActionEnds344to352));
    // Each row is built and checked through CheckRow.
    for (const Row& r : kRows344to352) CheckRow(battle.get(), r);
}

// The enemy actions 408, 409 and 413-416.
const Row kRows408to416[] = {
    {408, O, ALL, 0, 100, 100, 50, 50, 100, 200, 999999, 0, {}, {}, ARC, 5000, 2, 3},
    {409, O, ALL, 0, 200, 200, 50, 50, 100, 100, 999999, 0, {}, {}, NO, 2000, 2, 4},
    {413, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 0, 25, 25, 0, 0}, NO, 4000, 1, 1},
    {414, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 0, 25, 25, 0, 0}, NO, 4000, 1, 2},
    {415, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 0, 25, 25, 0, 0}, NO, 4000, 1, 3},
    {416, O, ALL, 0, 0, 140, 0, 50, 100, 600, 999999, 0, {}, {}, SOUL, 0, 16, 8},
};

// The summons 407 and 410-412.
const Row kRows407And410to412[] = {
    {407, W, SELF, 0, 0, 0, 0, 0, 0, 0, 99999, 1, {}, {0, 15, 0, 15, 0, 0}, NO, 0, 1, 1},
    {410, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 10, 0, 10, 0, 0}, NO, 0, 1, 1},
    {411, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 10, 0, 10, 0, 0}, NO, 0, 1, 1},
    {412, W, SELF, 0, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 10, 0, 10, 0, 0}, NO, 0, 1, 1},
};

// No caster is set up. The summons' rows carry no ailments.
TEST_F(SpellTest, TheSummons407And410To412MatchTheirTable) {
    // The row count must match the summons' entries in kActionEnds407And410to412.
    ASSERT_EQ(std::size(kRows407And410to412), std::size(kActionEnds407And410to412));
    // Rows 410-412 expect identical values but are each built and checked.
    for (const Row& r : kRows407And410to412) CheckRow(battle.get(), r);
}

// No caster is set up. This table has no ailments; 416's gaps in image slots 6-8 are accepted
// inside CheckRow.
TEST_F(SpellTest, EnemyActions408To416MatchTheirTable) {
    // The row count must match kActionEnds408to416.
    ASSERT_EQ(std::size(kRows408to416), std::size(kActionEnds408to416));
    // Each row is checked before the name comparison below.
    for (const Row& r : kRows408to416) CheckRow(battle.get(), r);
    // The veil's four moves go by one name.
    for (int id : {414, 415, 416}) EXPECT_STREQ(Make(id)->name, Make(413)->name) << id;
}

// This is the level-30 enemy in slot 2 that 363 assumes for its poison of 3600 in the table.
TEST_F(SpellTest, EnemyActions361To384MatchTheirTable) {
    battle->actingSlot = 2;
    battle->enemy[2] = new CEnemy(battle.get());
    battle->enemy[2]->level = 30;
    // The row count must equal kActionEnds361to384. The table skips 373, which is checked with
    // 394-406.
    ASSERT_EQ(std::size(kRows361to384), std::size(kActionEnds361to384));
    // 366's picture gaps and 384's -1 ailments are expected exactly as the rows state.
    for (const Row& r : kRows361to384) CheckRow(battle.get(), r);
}

// This checks that the factory reads the acting slot rather than a fixed slot 2. The caster here
// sits in slot 1.
TEST_F(SpellTest, TheVioletVortexPoisonsByItsCastersLevelWhenBuilt) {
    battle->actingSlot = 1;
    battle->enemy[1] = new CEnemy(battle.get());
    // At level 35 the expected poison is 4200. Together with 3600 at level 30 in the table, this
    // fits 120 per level.
    battle->enemy[1]->level = 35;
    // The poison value is fixed when Make builds the spell. The level change two lines down must
    // not affect the already-built instance.
    const auto s = Make(363);
    EXPECT_EQ(s->ailment[AILMENT_POISON], 4200);
    // After this change the spell still reports 4200. The constructor stored the value, and the
    // spell does not look up the caster again.
    battle->enemy[1]->level = 60;  // read when built, not later
    EXPECT_EQ(s->ailment[AILMENT_POISON], 4200);
}

// Rows 180 (poison 360) and 195 (poison 600) in this table assume this level-30 caster in slot 2.
TEST_F(SpellTest, EnemyActions168To322MatchTheirTable) {
    battle->actingSlot = 2;
    battle->enemy[2] = new CEnemy(battle.get());
    battle->enemy[2]->level = 30;
    // The row count must match kActionEnds168to322. That list covers two id blocks, 168-199 and
    // 301-322.
    ASSERT_EQ(std::size(kRows168to322), std::size(kActionEnds168to322));
    // Rows with a 19th value (179, 197 and 198) also check deathChance here.
    for (const Row& r : kRows168to322) CheckRow(battle.get(), r);
}

// Row 337 expects poison 600 from this level-30 enemy in slot 2.
TEST_F(SpellTest, EnemyActions324To337MatchTheirTable) {
    battle->actingSlot = 2;
    battle->enemy[2] = new CEnemy(battle.get());
    battle->enemy[2]->level = 30;
    // The row count must equal kActionEnds324to337.
    ASSERT_EQ(std::size(kRows324to337), std::size(kActionEnds324to337));
    // Rows 332 and 249 are the only ones whose work area is preset. 332 is checked here, and 249
    // with the party spells.
    for (const Row& r : kRows324to337) CheckRow(battle.get(), r);
}

// The party side is selected so that these spells take their caster from the formation. 67 (poison
// 300) and 83 (poison 750) assume a level of 30.
TEST_F(SpellTest, PartySpells66To99MatchTheirTable) {
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    // This sets the level of the character that formation slot 2 points to, the one the acting
    // slot selects.
    party->chara[party->formation[2]]->level = 30;
    // The row count must match kActionEnds66to99. The table skips ids that fall between the
    // characters' blocks.
    ASSERT_EQ(std::size(kRows66to99), std::size(kActionEnds66to99));
    // Rows 81, 82, 83 and 84 also check a non-zero deathChance.
    for (const Row& r : kRows66to99) CheckRow(battle.get(), r);
    // The ids between the characters' blocks build nothing.
    for (int id : {65, 70, 75, 80, 85, 90, 95}) EXPECT_EQ(Make(id), nullptr) << id;
}

// Action 113 is built at two levels. Level 1 gives 15 and level 20 gives 300, and with 450 at
// level 30 in the main table, the three points fit 15 per level.
TEST_F(SpellTest, PoisonMistFollowsTheCastersLevelWhenBuilt) {
    battle->actingSlot = 1;
    battle->enemy[1] = new CEnemy(battle.get());
    // Each pair is a caster level and the poison expected from it.
    for (const auto& c : {std::pair{1, 15}, std::pair{20, 300}}) {
        battle->enemy[1]->level = c.first;
        // A fresh spell is built for each level. s is not reused across iterations.
        const auto s = Make(113);
        EXPECT_EQ(s->ailment[AILMENT_POISON], c.second);
        // The level is changed after building, and the stored poison must not move.
        battle->enemy[1]->level = 99;  // read when built, not later
        EXPECT_EQ(s->ailment[AILMENT_POISON], c.second);
    }
    // No caster in the acting slot (or a slot out of range) counts as level 1.
    for (int slot : {3, -1, 9}) {
        // Slot 3 holds no enemy in this fixture, and -1 and 9 lie outside the slots. The factory
        // must fall back to level 1, so poison is 15, and not dereference a missing caster.
        battle->actingSlot = slot;
        // The caster from slot 1 still exists, so this only passes if the factory reads the acting
        // slot and nothing else.
        EXPECT_EQ(Make(113)->ailment[AILMENT_POISON], 15) << slot;
    }
}

// Every id named in any of the nine kActionEnds lists must build a spell. This is the check that
// counts alone in the table tests do not make.
TEST_F(SpellTest, TheFactoryBuildsThisGroupsIdsAndNothingOutsideTheTable) {
    for (const ActionEnd& a : kActionEnds) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds168to322) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds324to337) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds361to384) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds353to360) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds373to406) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds344to352) EXPECT_NE(Make(a.id), nullptr) << a.id;
    for (const ActionEnd& a : kActionEnds408to416) EXPECT_NE(Make(a.id), nullptr) << a.id;
    // The summons' list is included, so 407 and 410-412 are covered by the same registry check.
    for (const ActionEnd& a : kActionEnds407And410to412) EXPECT_NE(Make(a.id), nullptr) << a.id;
    // 323 has no action, neither in the registry nor in the battle's list of action ids.
    EXPECT_EQ(Make(323), nullptr);
    // The battle's own list of action ids also excludes 323, so both lookups agree on it.
    EXPECT_EQ(CBattle::IsActionId(323), 0);
    // Creating a spell for an id with no action must leave battle->spell null instead of
    // installing an object.
    battle->CreateSpell(323);
    EXPECT_EQ(battle->spell, nullptr);
    // Both ends of the id range are rejected. -1 is below it, SPELL_ID_COUNT is one past the last
    // valid id, and 100000 is far above it.
    for (int id : {-1, static_cast<int>(SPELL_ID_COUNT), 100000}) EXPECT_EQ(Make(id), nullptr) << id;
}

// The enemy actions 338-343 (338 and 339 store seven nines, the others eight) and Selvane's
// spells 221-224.
const Row kRows338to343[] = {
    {338, O, ALLF, 0, 150, 0, 50, 0, 100, 150, ALWAYS, 0, {}, {}, NO, 3000, 4, 3},
    {339, O, ALL, 0, 100, 100, 50, 50, 100, 160, ALWAYS, 0, {}, {}, HEAT, 1500, 6, 3},
    {340, O, ONE, 0, 140, 0, 50, 0, 100, 200, 99999999, 0, {}, {}, HEAT, 4000, 3, 6},
    {341, O, ALL, 0, 100, 100, 50, 50, 100, 100, 99999999, 1, {}, {-100, 0, -100, 0, 0, 0}, WIND, 4000, 3, 3},
    {342, O, ALLF, 0, 100, 0, 50, 0, 100, 200, 99999999, 0, {}, {}, NAT, 3000, 3, 4},
    {343, O, ALL, 0, 150, 0, 50, 0, 100, 300, 99999999, 0, {}, {}, HEAT, 0, 4, 5},
};
// Selvane's spells are checked twice: as rows in the test below, and counted as one of the five
// class lists the party-spell test totals.
const Row kRows221to224[] = {
    {221, O, ONE, 60, 0, 200, 0, 50, 100, 200, 125, 0, {}, {}, HEAT, 4000, 3, 6},
    {222, O, ALL, 60, 0, 135, 0, 50, 100, 250, 160, 1, {}, {-12, 0, -12, 0, 0, 0}, WIND, 3000, 3, 3},
    {223, O, ALLF, 60, 0, 125, 0, 50, 100, 350, 135, 0, {}, {}, NO, 3000, 3, 4},
    {224, O, ALL, 118, 0, 200, 0, 50, 100, 275, 160, 0, {}, {}, HEAT, 500, 4, 5},
};

// No caster is set up. Neither of the two tables carries an ailment.
TEST_F(SpellTest, EnemyActions338To343AndSelvanesSpellsMatchTheirTables) {
    // The row count must match kActionEnds338to343. Rows 338 and 339 use ALWAYS, while 340-343
    // spell out 99999999.
    ASSERT_EQ(std::size(kRows338to343), std::size(kActionEnds338to343));
    for (const Row& r : kRows338to343) CheckRow(battle.get(), r);
    // Rows 221-224 are listed in kActionEnds221to224, so that list's size must equal this table's.
    ASSERT_EQ(std::size(kRows221to224), std::size(kActionEnds221to224));
    for (const Row& r : kRows221to224) CheckRow(battle.get(), r);
}

// The party spells 201-260 (221-224 are above; 220, 225, 229, 230, 235 and 250 have no
// class), cast by a level-10 member with TP from front slot 2: 209 and 232 poison 540, 253
// finds neither of its partners in the formation (magic and multiplier 150), 257 gives its
// four buffs and its status stage.
const Row kRows201to260[] = {
    {201, O, ALL, 60, 0, 250, 0, 50, 100, 150, 174, 0, {}, {}, SOUL, 4000, 7, 2},
    {202, O, ALL, 60, 0, 150, 0, 50, 100, 350, 174, 0, {}, {}, ARC, 4000, 8, 3},
    {203, O, ALLF, 48, 175, 175, 50, 50, 100, 200, 120, 0, {}, {}, NO, 7000, 3, 3},
    {204, W, ALL, 112, 0, 0, 0, 0, 0, 0, 99999, 1, {}, {0, 20, 0, 20, 0, 0}, NO, 4000, 3, 3},
    {205, W, ALL, 112, 0, 0, 0, 0, 0, 0, 99999, 1, {}, {20, 0, 20, 0, 0, 0}, NO, 3500, 3, 3},
    {206, O, ALL, 56, 0, 155, 0, 50, 100, 250, 160, 1, {}, {0, 0, 0, -35, 0, 0}, ARC, 3500, 2, 2},
    {207, O, ALL, 56, 0, 135, 0, 50, 100, 350, 132, 0, {}, {}, ARC, 3500, 2, 3},
    {208, O, ONE, 48, 0, 200, 0, 50, 100, 200, 116, 1, {}, {-15, -15, -15, -15, -15, -15}, HEAT, 3000, 8, 2},
    {209, O, ALL, 48, 0, 100, 0, 50, 100, 200, 180, 1, {540, 0, 0}, {}, NAT, 3000, 1, 1},
    {210, W, SELF, 72, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {40, 40, 40, 40, 40, 40}, NO, 8400, 1, 2},
    {211, O, ONE, 40, 0, 250, 0, 50, 100, 150, 132, 0, {}, {}, NO, 4000, 2, 5},
    {212, O, ALL, 60, 0, 175, 0, 50, 100, 175, 180, 1, {}, {-18, 0, 0, 0, 0, 0}, COLD, 3000, 1, 2},
    {213, O, ALL, 60, 0, 175, 0, 50, 100, 175, 180, 1, {}, {0, 0, -18, 0, 0, 0}, ARC, 3000, 3, 9},
    {214, W, ONE, 88, 0, 0, 0, 0, 0, 0, 9999999, 0, {}, {}, NO, 2500, 3, 2},
    {215, O, ALL, 138, 0, 200, 0, 50, 100, 300, 200, 0, {}, {}, SOUL, 0, 4, 3},
    {216, O, ONE, 48, 200, 0, 50, 0, 100, 225, 110, 0, {}, {}, NAT, 3000, 9, 3},
    {217, O, ALL, 64, 150, 0, 50, 0, 100, 350, 150, 0, {}, {}, NAT, 1000, 6, 3},
    {218, O, ONE, 76, 150, 0, 50, 0, 100, 250, 999999, 0, {}, {}, ARC, 3000, 3, 2},
    {219, W, SELF, 128, 0, 0, 0, 0, 0, 0, 999999, 1, {0, 200, 200}, {0, 100, 0, 100, -100, -100}, NO, 0, 1, 2},
    {226, O, ONE, 66, 200, 0, 50, 0, 100, 225, 125, 0, {}, {}, NO, 5000, 3, 3},
    {227, O, ALL, 100, 200, 200, 50, 50, 100, 200, 180, 0, {}, {}, ARC, 5000, 5, 4},
    {228, O, ALL, 166, 300, 300, 50, 50, 100, 200, 200, 0, {}, {}, HEAT, 5000, 6, 5},
    {231, O, ONE, 10, 100, 0, 50, 0, 100, 125, 110, 0, {}, {}, NO, 9000, 1, 3},
    {232, O, ONE, 60, 150, 150, 50, 50, 100, 175, 140, 1, {540, 0, 0}, {0, -50, 0, 0, 0, 0}, SOUL, 3200, 3, 5},
    {233, O, ALL, 72, 320, 0, 50, 0, 100, 100, 180, 0, {}, {}, NO, 3000, 4, 3},
    {234, O, ALL, 84, 200, 200, 50, 50, 100, 200, 180, 0, {}, {}, HEAT, 3500, 6, 3},
    {236, O, ALL, 64, 0, 175, 0, 50, 100, 175, 200, 0, {}, {}, NO, 3000, 2, 3},
    {237, W, ONE, 132, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {25, 25, 25, 25, 25, 25}, NO, 5000, 3, 3},
    {238, O, ALL, 64, 0, 250, 0, 0, 100, 100, 150, 0, {}, {}, HEAT, 4000, 2, 3},
    {239, O, ALL, 64, 0, 125, 0, 0, 100, 250, 160, 0, {}, {}, NAT, 4000, 4, 3},
    {240, O, ALL, 158, 0, 250, 0, 0, 100, 250, 200, 0, {}, {}, SOUL, 0, 3, 7},
    {241, O, ONE, 36, 225, 0, 50, 0, 100, 100, 110, 0, {}, {}, NAT, 4500, 12, 3},
    {242, O, ALL, 60, 150, 150, 50, 50, 100, 150, 999999, 1, {}, {0, 0, 0, 0, -40, 0}, WIND, 2500, 2, 2},
    {243, W, ONE, 48, 0, 0, 0, 0, 0, 0, 999999, 1, {-1, -1, -1}, {}, NO, 5000, 1, 2},
    {244, W, SELF, 80, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {75, 75, 0, 0, -75, 0}, NO, 8000, 1, 2},
    {245, O, ONE, 88, 250, 0, 40, 0, 100, 200, 110, 0, {}, {}, WIND, 0, 14, 4},
    {246, O, ONE, 64, 0, 175, 0, 50, 100, 175, 999999, 1, {}, {}, SOUL, 3800, 3, 2, 75},
    {247, O, ALLF, 64, 0, 300, 0, 50, 100, 125, 125, 0, {}, {}, SOUL, 3000, 5, 2},
    {248, O, ALL, 96, 0, 200, 0, 50, 100, 200, 999999, 1, {}, {}, SOUL, 1000, 2, 5, 66},
    {249, O, ALL, 188, 0, 300, 0, 50, 100, 300, 180, 1, {}, {}, SOUL, 4000, 16, 7, 100},
    {251, O, ALL, 64, 0, 125, 0, 50, 100, 300, 180, 1, {0, 35, 0}, {0, 0, 0, 0, -15, 0}, SOUL, 4000, 3, 3},
    {252, O, ALLF, 64, 0, 250, 50, 0, 100, 150, 130, 0, {}, {}, WIND, 4000, 2, 3},
    {253, O, ONE, 100, 0, 150, 50, 0, 100, 150, 140, 0, {}, {}, NO, 5000, 5, 3},
    {254, W, ALL, 244, 0, 0, 0, 0, 100, 100, 999999, 0, {}, {}, NO, 0, 3, 3},
    {255, W, ALL, 88, 0, 0, 0, 0, 0, 0, 999999, 1, {}, {0, 50, 0, 50, 0, 0}, NO, 3000, 3, 2},
    {256, O, ONE, 52, 200, 0, 25, 0, 100, 175, 125, 0, {}, {}, NO, 4800, 5, 3},
    {257, W, ALL, 188, 0, 0, 0, 0, 100, 100, 9999999, 1, {}, {100, 100, 100, 100, 0, 0}, NO, 0, 1, 5},
    {258, O, ALL, 88, 200, 0, 50, 0, 100, 200, 200, 0, {}, {}, NAT, 3000, 11, 5},
    {259, O, ALLF, 88, 150, 150, 50, 50, 100, 250, 200, 0, {}, {}, ARC, 3000, 3, 4},
    {260, O, ALL, 132, 150, 150, 50, 50, 100, 200, 300, 0, {}, {}, NO, 2000, 6, 6},
};

// The enemy actions 387-389, 392 and 393.
const Row kRows387to393[] = {
    {387, O, ONE, 0, 100, 0, 50, 0, 100, 250, 9999999, 0, {}, {}, NO, 5000, 3, 3},
    {388, O, ALL, 0, 100, 100, 50, 50, 100, 180, 9999999, 0, {}, {}, ARC, 1000, 5, 4},
    {389, O, ALL, 0, 100, 100, 50, 50, 100, 225, 9999999, 0, {}, {}, HEAT, 0, 6, 5},
    {392, O, ONE, 0, 100, 100, 50, 50, 100, 100, 9999999, 0, {}, {}, NO, 5000, 5, 3},
    {393, O, ALL, 0, 70, 70, 50, 50, 100, 135, 9999999, 0, {}, {}, NO, 2500, 6, 6},
};

// The party casts from front slot 2 at level 10, with non-zero TP. 209 and 232 both expect poison
// 540 from this level.
TEST_F(SpellTest, PartySpells201To260MatchTheirTable) {
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 2;
    // All formation slots from FRONT_SLOTS on are emptied before any row is built. This way 253
    // finds neither of its partners, so it expects magic and multiplier of 150.
    for (int s = FRONT_SLOTS; s < FORMATION_SLOTS; ++s) party->formation[s] = SLOT_EMPTY;
    // The caster is looked up after the back slots are cleared. Slot 2 is a front slot and keeps
    // its member.
    CChara* caster = party->chara[party->formation[2]];
    caster->level = 10;
    // TP is set to 1, so the rows are the values a member holding TP gets.
    caster->tp = 1;
    // The five lists are the per-class action lists whose ids together cover 201-260. Their
    // combined size is the number of classes that should exist in this range.
    const size_t classes = std::size(kActionEnds201to215) + std::size(kActionEnds216to240) +
                           std::size(kActionEnds221to224) + std::size(kActionEnds226to256) +
                           std::size(kActionEnds241to260);
    // The rows for 221-224 live in their own table, so both tables are added. The total must equal
    // the five lists, and a class without a row fails.
    ASSERT_EQ(std::size(kRows201to260) + std::size(kRows221to224), classes);
    // 249's preset work cells and 257's four buffs with status stage 1 are checked here.
    for (const Row& r : kRows201to260) CheckRow(battle.get(), r);
    // These ids have no class, so the factory must return null for each.
    for (int id : {220, 225, 229, 230, 235, 250}) EXPECT_EQ(Make(id), nullptr) << id;
}

// No caster is set up. None of these rows carries an ailment.
TEST_F(SpellTest, EnemyActions387To393MatchTheirTable) {
    // The row count must match kActionEnds387to393. That list skips 390 and 391.
    ASSERT_EQ(std::size(kRows387to393), std::size(kActionEnds387to393));
    // Each row's accuracy of 9999999 equals ALWAYS but is written out as a literal. It is compared
    // exactly all the same.
    for (const Row& r : kRows387to393) CheckRow(battle.get(), r);
}

}  // namespace
