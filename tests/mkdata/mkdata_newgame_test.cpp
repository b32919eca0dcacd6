// The new-game files and empty slots that mkdata writes, and the maps' event cells
// against the game's own trigger table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "events/event_list.h"
#include "events/event_table.h"
#include "mkdata/lib_floor_data.h"
#include "mkdata/lib_mkdata.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, so the size
// checks that follow fail instead of indexing past the end.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class NewGameTree : public ::testing::Test {
protected:
    // The tree is written once for the whole suite, into a folder named by the process id.
    // remove_all first clears anything a run with the same id left behind.
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("mkdata_newgame_" + std::to_string(::getpid()));
        fs::remove_all(root);
        std::string err;
        ASSERT_TRUE(mkdata::WriteDataTree(root.string(), false, &err)) << err;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        // This overload takes an error_code, so a removal that fails in teardown is ignored and
        // nothing is thrown.
        fs::remove_all(root, ec);
    }
    static fs::path root;
};
fs::path NewGameTree::root;

}  // namespace

TEST_F(NewGameTree, FilesHaveTheirSizes) {
    // The new game and the three slots hold the same files at fixed sizes: A00, B00, E00, and one
    // record for each of C00 to C31.
    for (const char* dir : {"data", "save1", "save2", "save3"}) {
        const fs::path d = root / "save" / dir;
        EXPECT_EQ(fs::file_size(d / "A00.ngd"), 100u) << dir;
        EXPECT_EQ(fs::file_size(d / "B00.ngd"), 200u) << dir;
        EXPECT_EQ(fs::file_size(d / "E00.ngd"), 2184u) << dir;
        for (int c = 0; c < 32; ++c) {
            char name[16];
            std::snprintf(name, sizeof name, "C%02d.ngd", c);
            EXPECT_EQ(fs::file_size(d / name), 84u) << dir << "/" << name;
        }
    }
}

TEST_F(NewGameTree, EmptySlotsCarryTheEmptyLeaderAndNewGameDoesNot) {
    const auto data = ReadAll(root / "save" / "data" / "A00.ngd");
    // Bytes 68 and 69 form a big-endian leader index. 0xFFFF marks a slot as empty, and the new
    // game must hold a real leader.
    EXPECT_NE((data[68] << 8) | data[69], 0xFFFF);
    for (const char* slot : {"save1", "save2", "save3"}) {
        const auto a = ReadAll(root / "save" / slot / "A00.ngd");
        ASSERT_EQ(a.size(), 100u);
        EXPECT_EQ((a[68] << 8) | a[69], 0xFFFF) << slot;
    }
}

TEST_F(NewGameTree, EventStatesArmTheOpeningEventsOnly) {
    const auto e = ReadAll(root / "save" / "data" / "E00.ngd");
    ASSERT_EQ(e.size(), 2184u);
    std::set<int> armed;
    // E00 is 21 blocks of 104 bytes each (21 * 104 = 2184): 100 event states, then four filler
    // bytes of 255. Event n of block b is id b * 100 + n, so e[7 * 104 + 64] is event 764.
    for (int block = 0; block < 21; ++block) {
        for (int n = 0; n < 100; ++n) {
            const int v = e[block * 104 + n];
            if (v == EVENT_ARMED) armed.insert(block * 100 + n);
            EXPECT_LE(v, EVENT_DONE);
        }
        for (int k = 100; k < 104; ++k) EXPECT_EQ(e[block * 104 + k], 255) << "filler of block " << block;
    }
    EXPECT_EQ(armed, (std::set<int>{0, 1, 2, 3, 5, 129}));
    EXPECT_EQ(e[7 * 104 + 64], EVENT_LOCKED);  // 764
    EXPECT_EQ(e[8 * 104 + 11], EVENT_LOCKED);  // 811
}

// Every skill line of every character starts trainable at level 1, the dear ones (TP at
// 3,500 % and more, element lines at 1,000 % and more) included.
TEST_F(NewGameTree, EverySkillLineStartsAtLevelOne) {
    // The 15 skill levels are big-endian pairs at bytes 35 to 64 of each record.
    for (int c = 0; c < 32; ++c) {
        char name[16];
        std::snprintf(name, sizeof name, "C%02d.ngd", c);
        const auto bytes = ReadAll(root / "save" / "data" / name);
        ASSERT_EQ(bytes.size(), 84u) << name;
        for (int line = 0; line < 15; ++line)
            EXPECT_EQ((bytes[35 + 2 * line] << 8) | bytes[36 + 2 * line], 1) << name << " line " << line;
    }
}

// The maps are designed from a transcribed list of event cells; it must be exactly the
// dungeon part of the game's trigger table.
TEST(MkdataEvents, MapCellsMatchTheGamesTriggerTable) {
    std::set<std::tuple<int, int, int, int>> game, maps;
    for (const EventTableRow& row : kEventTable) {
        // Locations below 10000 are the town's and have no map cells, so they are skipped.
        if (row.location < 10000) continue;  // the town's
        game.insert({LocationFloor(row.location), row.id, LocationX(row.location), LocationY(row.location)});
    }
    for (const mkdata::EventCell& c : mkdata::FloorEvents()) maps.insert({c.floor, c.id, c.x, c.y});
    // Sets ignore order and duplicates, so both lists must name the same (floor, id, x, y) cells.
    EXPECT_EQ(game, maps);
}
