// Stairs: the question, the move on the 36th frame with the floor's observed map kept with
// the party, also in a game folder without a save folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "events/event_rig.h"
#include "events/event_steps.h"

namespace {

// Each test gets its own root folder with save/data, and a rig on floor 1 at (40, 17) with the
// cell already checked. The observed map is filled with a pattern, so the copy kept with the party
// can be checked cell by cell.
class StairsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the removal clears what an earlier run of
        // the same id left behind.
        root = std::filesystem::temp_directory_path() / ("quarrowen_stairs_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "save" / "data");
        SetRootDirectory(root.string());
        rig = std::make_unique<EventRig>();
        rig->dungeon.floor = 1;
        rig->dungeon.x = 40;
        rig->dungeon.y = 17;
        rig->dungeon.cellChecked = 1;
        // Pattern: a cell is 1 where (x + 2y) is a multiple of 3, else 255; (0, 0) gives 1 and (1,
        // 0) gives 255.
        for (int x = 0; x < MAP_SIZE; ++x)
            for (int y = 0; y < MAP_SIZE; ++y) rig->dungeon.observedMap[y][x] = (x + 2 * y) % 3 ? 255 : 1;
    }
    void TearDown() override {
        // The rig goes first, while the root still points at the folder that is removed next.
        rig.reset();
        SetRootDirectory(".");
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::unique_ptr<EventRig> rig;
};

}  // namespace

TEST_F(StairsTest, CancelLeavesThePartyAndTheStairsAsTheyAre) {
    ASSERT_TRUE(rig->Start(122));
    // The second flag cancels the question on the first frame: the stairs end at once and hand
    // control back to the dungeon.
    EXPECT_EQ(rig->Frame(false, true), 1);
    EXPECT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(rig->dungeon.floor, 1);
    EXPECT_EQ(rig->dungeon.activeFlag, 1);
    EXPECT_EQ(rig->list.activeFlag, 0);
    // The stairs start from EVENT_LOCKED here, so the start does not need an armed state.
    EXPECT_EQ(rig->list.state[122], EVENT_LOCKED);  // untouched
}

TEST_F(StairsTest, UpToFloorTwoWritesTheMapAndMovesOn36thFrame) {
    rig->list.state[122] = EVENT_ARMED;
    ASSERT_TRUE(rig->Start(122));
    rig->Frame(true);
    EXPECT_EQ(rig->system.transitionMode, TRANSITION_COVER);
    int frames = 0;
    while (rig->dungeon.floor == 1 && frames < 100) {
        rig->Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(rig->dungeon.floor, 2);
    EXPECT_EQ(rig->dungeon.x, 39);
    EXPECT_EQ(rig->dungeon.y, 17);
    EXPECT_EQ(rig->dungeon.cellChecked, 0);
    // Slot 0 holds floor 1's map, laid out row by row with 50 cells per row, the same order as
    // observedMap[y][x].
    const unsigned char* kept = rig->party.observedMaps[0];
    for (int y = 0; y < MAP_SIZE; ++y)
        for (int x = 0; x < MAP_SIZE; ++x) ASSERT_EQ(kept[y * 50 + x], (x + 2 * y) % 3 ? 255 : 1);  // floor 1's
    // 36 more frames under the reveal, then the stairs end without a state change.
    int rest = rig->Idle(100);
    EXPECT_EQ(rest, 36);
    EXPECT_EQ(rig->list.current, nullptr);
    EXPECT_EQ(rig->list.state[122], EVENT_ARMED);
    EXPECT_EQ(rig->dungeon.activeFlag, 1);
}

TEST_F(StairsTest, TheMapIsKeptWithoutAnyFolderToWriteInto) {
    // With save/ gone, the write still reports 1 and creates no folder, while the move to floor 2
    // goes on.
    std::filesystem::remove_all(root / "save");
    ASSERT_TRUE(rig->Start(122));
    rig->Frame(true);
    rig->Idle(36);
    EXPECT_EQ(rig->dungeon.floor, 2);
    EXPECT_EQ(ev::WriteObservedMap(rig->dungeon, 1), 1);
    EXPECT_FALSE(std::filesystem::exists(root / "save"));
    rig->Idle(100);
    EXPECT_EQ(rig->list.current, nullptr);
}
