/*
 * Checks the static event table and a freshly built CEventList against fixed expectations. The
 * table tests walk kEventTable directly. They check id uniqueness, where each id lies, counts per
 * place and per symbol kind, and which ids share a cell. The list tests build a CEventList and
 * read back its per-id symbolKind, location and state arrays, which must agree with the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "events/event_list.h"

namespace {

std::unique_ptr<CEventList> NewList() { return std::make_unique<CEventList>(); }

}  // namespace

TEST(EventTable, IdsAreUniqueAndLieOnTheirOwnFloor) {
    std::set<int> seen;
    for (const EventTableRow& row : kEventTable) {
        EXPECT_TRUE(seen.insert(row.id).second) << row.id;
        EXPECT_GE(row.symbol, SYMBOL_NONE);
        EXPECT_LT(row.symbol, SYMBOL_KIND_COUNT);
        // Ids below 100 belong to place 0, the town, so they skip the floor and coordinate checks.
        if (row.id < 100) continue;
        // Each dungeon id must lie on the floor given by its hundreds, so id 764 must lie on floor
        // 7.
        EXPECT_EQ(LocationFloor(row.location), row.id / 100) << row.id;
        EXPECT_LE(LocationX(row.location), 49) << row.id;
        EXPECT_LE(LocationY(row.location), 49) << row.id;
    }
    // 698 is also the sum of the per-place and per-kind counts below, and the number of located
    // ids in the last test.
    EXPECT_EQ(seen.size(), 698u);
}

TEST(EventTable, CountsPerPlace) {
    // Place 0 is the town; 1..20 the floors.
    const int expected[21] = {7,  26, 27, 25, 29, 30, 19, 75, 17, 24, 37,
                              42, 40, 41, 22, 30, 31, 76, 18, 36, 46};
    int count[21] = {};
    // The place is the id's hundreds, so id 2045 counts toward place 20. This needs every id to be
    // below 2100.
    for (const EventTableRow& row : kEventTable) ++count[row.id / 100];
    for (int place = 0; place <= 20; ++place) EXPECT_EQ(count[place], expected[place]) << place;
}

TEST(EventTable, CountsPerSymbolKind) {
    const int expected[SYMBOL_KIND_COUNT] = {19, 276, 33, 33, 76, 36, 183, 3, 5, 6, 3, 22, 3};
    int count[SYMBOL_KIND_COUNT] = {};
    // Indexing by symbol relies on the range check in the first test.
    for (const EventTableRow& row : kEventTable) ++count[row.symbol];
    for (int k = 0; k < SYMBOL_KIND_COUNT; ++k) EXPECT_EQ(count[k], expected[k]) << "kind " << k;
}

TEST(EventTable, KindsOfNamedIds) {
    struct Case {
        std::vector<int> ids;
        int kind;
    };
    // The SYMBOL_NONE group has 19 ids, matching the kind-0 count of 19, so it names every id of
    // that kind.
    const Case cases[] = {
        {{129, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1300, 1400, 1500, 1600, 1700, 1800,
          1900, 2000, 202},
         SYMBOL_NONE},
        {{0, 1, 2, 3, 5, 6, 7, 110, 764, 811, 2018}, SYMBOL_NOTICE},
        {{122, 1002, 1006, 1009, 1902}, SYMBOL_STAIRS_UP},
        {{201, 1100, 1208, 2001}, SYMBOL_STAIRS_DOWN},
        {{113, 135, 1019, 1935, 2041}, SYMBOL_BOSS},
        {{203, 204, 2042, 2045}, SYMBOL_RELAY},
        {{411, 709, 759, 1702, 1772, 2039}, SYMBOL_CIRCLE},
        {{1119, 1210, 1214}, SYMBOL_RED_ON},
        {{1010, 1118, 1120, 1213, 1220}, SYMBOL_RED_OFF},
        {{1014, 1114, 1115, 1116, 1211, 1216}, SYMBOL_GREEN_ON},
        {{1011, 1012, 1217}, SYMBOL_GREEN_OFF},
        {{919, 920, 2020, 2031, 1608, 1611, 1007, 1113, 1117, 1215}, SYMBOL_STAR_GATE},
        {{1008, 1015, 1219}, SYMBOL_BLUE_OFF},
    };
    auto list = NewList();
    for (const Case& c : cases)
        for (int id : c.ids) EXPECT_EQ(list->symbolKind[id], c.kind) << id;
}

TEST(EventTable, LocationsOfSampleIds) {
    struct Case {
        int id, code;
    };
    const Case cases[] = {
        {0, 0},      {1, 1},      {2, 2},       {3, 3},       {5, 5},       {6, 0},
        {7, 0},      {4, LOCATION_NONE},        {110, 11915}, {129, 11919}, {764, 71038},
        {811, 80241}, {1202, LOCATION_NONE},    {1317, LOCATION_NONE},      {2045, 202125},
        {2046, LOCATION_NONE},                  {2099, LOCATION_NONE},      {215, LOCATION_NONE},
        {1004, 100049}, {108, LOCATION_NONE},
    };
    auto list = NewList();
    // Ids absent from the table, such as 4 or 1202, read LOCATION_NONE. Town ids 6 and 7 read 0,
    // the same code as id 0.
    for (const Case& c : cases) EXPECT_EQ(list->location[c.id], c.code) << c.id;
}

TEST(EventTable, SharedCellsAreExactlyTheListedOnes) {
    const std::set<std::vector<int>> expected = {
        {114, 134},        {116, 135},   {117, 128},   {123, 124, 125, 126}, {202, 203, 204},
        {205, 206, 211, 212}, {207, 210}, {223, 225},  {302, 303},   {309, 310},
        {404, 405},        {406, 407},   {502, 503},   {510, 511},   {702, 703},
        {760, 761},        {902, 903},   {904, 905},   {1018, 1019}, {1224, 1225, 1231},
        {1227, 1228},      {1302, 1303}, {1404, 1405}, {1411, 1412}, {1502, 1503},
        {1602, 1603},      {1774, 1775}, {1802, 1803}, {1903, 1932}, {1904, 1933},
        {1905, 1934},      {1906, 1935}, {2010, 2011}, {2037, 2040},
    };
    std::map<int, std::vector<int>> byCell;
    // Town ids are left out because several of them share code 0. Each cell's ids keep table
    // order, and comparing vectors inside the set depends on that order.
    for (const EventTableRow& row : kEventTable)
        if (row.id >= 100) byCell[row.location].push_back(row.id);
    std::set<std::vector<int>> shared;
    for (const auto& [cell, ids] : byCell)
        if (ids.size() > 1) shared.insert(ids);
    // Every group of two or more ids must appear in expected, and no other group may.
    EXPECT_EQ(shared, expected);
}

TEST(EventList, StartsLockedWithNoPictureForKindZero) {
    auto list = NewList();
    int located = 0;
    for (int id = 0; id < EVENT_ID_COUNT; ++id) {
        // No event starts armed, so every id needs an explicit state change before it can run.
        EXPECT_EQ(list->state[id], EVENT_LOCKED);
        if (list->location[id] != LOCATION_NONE) ++located;
    }
    EXPECT_EQ(located, 698);
    EXPECT_EQ(list->activeFlag, 0);
    EXPECT_EQ(list->current, nullptr);
    // Symbol kind 0 is SYMBOL_NONE, which has no picture.
    EXPECT_EQ(list->symbolImage[0], 0);
}
