/*
 * Reads the seven crystal switches as a number, picks the landing from the ordered table and
 * teleports the party there under the white flash. The return tile skips the lookup and uses
 * kCrystalReturn.
 */
#include "events/kinds/binary_teleporter.h"

#include "events/event_steps.h"

#include "events/event_table.h"

namespace ev {

namespace {

// A row matches values from low to high inclusive; a single value has low equal to high.
struct LandingRow {
    int low, high;  // the values of the row
    Landing to;
};
// In the order they are tested: the single values, then the ranges.
constexpr LandingRow kLandings[] = {
    {11, 11, {2, 30}},     {30, 30, {14, 17}},    {59, 59, {5, 10}},     {64, 64, {45, 10}},
    {77, 77, {25, 6}},     {101, 101, {48, 30}},  {121, 121, {36, 17}},  {0, 10, {3, 48}},
    {12, 21, {47, 48}},    {22, 32, {10, 38}},    {33, 43, {40, 38}},    {44, 54, {2, 31}},
    {55, 65, {48, 31}},    {66, 76, {18, 34}},    {77, 87, {31, 34}},    {88, 97, {16, 22}},
    {98, 107, {34, 22}},   {108, 117, {14, 3}},   {118, 127, {36, 3}},
};
static_assert(sizeof(kLandings) / sizeof(kLandings[0]) == 19, "seven single values and twelve ranges");

int RunCrystalTeleport(CEvent& e, Landing to) {
    return RunTeleport(e, {.x = to.x, .y = to.y, .rise = 0, .stride = 10});
}

}  // namespace

int CrystalValue(const CEvent& e) {
    int value = 0;
    for (int k = 0; k < CRYSTAL_COUNT; ++k)
        if (StateOf(e, CRYSTAL_FIRST + k) == 1) value += 1 << k;
    return value;
}

Landing CrystalLanding(int value) {
    for (const LandingRow& row : kLandings)
        if (value >= row.low && value <= row.high) return row.to;
    // The rows cover 0..127 without a gap, so this is reached only from outside that range. It
    // lands as 0 does, on (3, 48), and the recursion stops because 0 matches the range 0-10.
    return CrystalLanding(0);
}

int RunBinaryTeleporter(CEvent& e) { return RunCrystalTeleport(e, CrystalLanding(CrystalValue(e))); }

int RunBinaryReturn(CEvent& e) { return RunCrystalTeleport(e, kCrystalReturn); }

}  // namespace ev
