/*
 * Tests how CEventList saves and loads its event states in E00.ngd, the same layout for every
 * slot. The file is 21 blocks of 104 bytes: 100 one-byte states followed by 4 filler bytes of
 * 0xFF. The fixture points the root directory at a per-process temporary folder that holds only
 * save/data (slot 0) and save/save1 (slot 1). Slot 2 therefore has no folder, and slots -1 and 4
 * are out of range. The tests cover round trips, damaged or wrong-sized files, the new-game writer
 * and the text dump.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "events/event_list.h"
#include "platform/kit_internal.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters because a shorter write must replace an earlier, longer file completely; an
// empty vector leaves an empty file.
void WriteAll(const fs::path& p, const std::vector<unsigned char>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

class EventStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and remove_all clears anything a crashed
        // earlier run left behind.
        dir = fs::temp_directory_path() / ("qevents_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "save" / "data");
        fs::create_directories(dir / "save" / "save1");
        SetRootDirectory(dir.string());
        list = std::make_unique<CEventList>();
    }
    void TearDown() override {
        // The list is destroyed before the root is reset and the folder is removed.
        list.reset();
        SetRootDirectory(".");
        fs::remove_all(dir);
    }
    fs::path dir;
    std::unique_ptr<CEventList> list;
};

TEST_F(EventStateFile, SaveWritesBlocksWithFillerAndLoadRestoresEveryState) {
    // States cycle through 0, 1 and 2; for example, id 1 gives 7 % 3 = 1.
    for (int id = 0; id < EVENT_ID_COUNT; ++id) list->state[id] = (id * 7) % 3;
    list->state[SWITCH_RED] = 1;  // a story switch keeps its value
    list->state[CRYSTAL_FIRST + 6] = 1;
    ASSERT_EQ(list->SaveState(1), 1);

    const std::vector<unsigned char> bytes = ReadAll(dir / "save" / "save1" / "E00.ngd");
    // The size is 2184 = 21 × 104. The four filler bytes of block b sit at 104b+100 to 104b+103.
    ASSERT_EQ(bytes.size(), 2184u);
    for (int block = 0; block < 21; ++block)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[104 * block + 100 + i], 0xFF) << block;
    EXPECT_EQ(bytes[104 * 12 + 0], 1);  // id 1200 is the first of block 12

    auto other = std::make_unique<CEventList>();
    EXPECT_EQ(other->LoadState(1), 1);
    for (int id = 0; id < EVENT_ID_COUNT; ++id) ASSERT_EQ(other->state[id], list->state[id]) << id;
}

// A load from an all-zero data file changes only the states. The flag and the location and symbol
// tables keep their values.
TEST_F(EventStateFile, LoadTouchesNothingButTheStates) {
    WriteAll(dir / "save" / "data" / "E00.ngd", std::vector<unsigned char>(2184, 0));
    list->activeFlag = 1;
    EXPECT_EQ(list->LoadState(0), 1);
    EXPECT_EQ(list->activeFlag, 1);
    EXPECT_EQ(list->location[110], 11915);
    EXPECT_EQ(list->symbolKind[113], SYMBOL_BOSS);
}

TEST_F(EventStateFile, ShortOrDamagedFilesLoadWithoutHarm) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        std::vector<std::pair<int, int>> expect;  // id, state after the load
        bool named;  // a whole-sized file with states out of range: named in one line
    };
    std::vector<unsigned char> whole(2184, 1);
    std::vector<unsigned char> bad = whole;
    // Byte 5 is id 5. Byte 104*20+99 is the 100th state of block 20, which is id 2099.
    bad[5] = 3;
    bad[104 * 20 + 99] = 255;  // id 2099
    std::vector<unsigned char> shifted(2184, 0xFF);
    // The 150-byte file is cut inside block 1: bytes 104 to 149 hold ids 100 to 145, so id 146 and
    // every later id is unread.
    const Case cases[] = {
        {"empty", {}, {{0, 0}, {2099, 0}}, false},
        {"cut inside block 1", std::vector<unsigned char>(150, 2), {{0, 2}, {145, 2}, {146, 0}, {2099, 0}}, false},
        {"cut in the last filler", std::vector<unsigned char>(2182, 1), {{2099, 1}}, false},
        {"values above 2", bad, {{4, 1}, {5, 0}, {2098, 1}, {2099, 0}}, true},
        {"all filler", shifted, {{0, 0}, {1000, 0}}, true},
    };
    for (const Case& c : cases) {
        // Every state starts at EVENT_DONE, so the zeros expected afterwards show that the load
        // resets ids the file did not reach, or held out of range, to 0.
        for (int id = 0; id < EVENT_ID_COUNT; ++id) list->state[id] = EVENT_DONE;
        WriteAll(dir / "save" / "save1" / "E00.ngd", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(list->LoadState(1), 0) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        // The message appears only for whole-sized files with values above 2, never for short
        // ones.
        EXPECT_EQ(said.find("save/save1/E00.ngd holds event states out of range; they are taken as locked") !=
                      std::string::npos,
                  c.named)
            << c.what << ": " << said;
        for (auto [id, v] : c.expect) EXPECT_EQ(list->state[id], v) << c.what << " id " << id;
        for (int id = 0; id < EVENT_ID_COUNT; ++id) {
            EXPECT_GE(list->state[id], EVENT_LOCKED) << c.what;
            EXPECT_LE(list->state[id], EVENT_DONE) << c.what;
        }
    }
    // An overlong file is read but reported.
    WriteAll(dir / "save" / "save1" / "E00.ngd", std::vector<unsigned char>(2185, 2));
    EXPECT_EQ(list->LoadState(1), 0);
    EXPECT_EQ(list->state[2099], 2);
}

// A missing folder or a slot outside 0-3 returns 0 and leaves every state untouched.
TEST_F(EventStateFile, MissingFileOrBadSlotKeepsTheStates) {
    list->state[129] = EVENT_ARMED;
    EXPECT_EQ(list->LoadState(2), 0);  // no save2 folder
    EXPECT_EQ(list->LoadState(-1), 0);
    EXPECT_EQ(list->LoadState(4), 0);
    EXPECT_EQ(list->state[129], EVENT_ARMED);
}

TEST_F(EventStateFile, SaveReportsAMissingFolderOrABadSlot) {
    list->state[0] = EVENT_DONE;
    EXPECT_EQ(list->SaveState(2), 0);  // save2 does not exist
    EXPECT_FALSE(fs::exists(dir / "save" / "save2"));
    // A save to slot 0 is refused, and no file is created in save/data.
    EXPECT_EQ(list->SaveState(0), 0);  // the new-game data is never written
    EXPECT_FALSE(fs::exists(dir / "save" / "data" / "E00.ngd"));
    EXPECT_EQ(list->SaveState(4), 0);
    EXPECT_EQ(list->SaveState(-1), 0);
}

// The writer produces a full-sized file ending in filler. Loaded through slot 0, only ids 0, 1, 2,
// 3, 5 and 129 are armed. A folder that does not exist makes it return false.
TEST_F(EventStateFile, NewGameDataArmsTheOpeningEventsOnly) {
    ASSERT_TRUE(WriteNewGameEventStates((dir / "save" / "data").string()));
    const std::vector<unsigned char> bytes = ReadAll(dir / "save" / "data" / "E00.ngd");
    ASSERT_EQ(bytes.size(), 2184u);
    EXPECT_EQ(bytes[2183], 0xFF);

    ASSERT_EQ(list->LoadState(0), 1);
    std::vector<int> armed;
    for (int id = 0; id < EVENT_ID_COUNT; ++id) {
        if (list->state[id] == EVENT_ARMED) armed.push_back(id);
        EXPECT_NE(list->state[id], EVENT_DONE) << id;
    }
    EXPECT_EQ(armed, (std::vector<int>{0, 1, 2, 3, 5, 129}));
    EXPECT_EQ(list->state[764], EVENT_LOCKED);
    EXPECT_EQ(list->state[811], EVENT_LOCKED);

    EXPECT_FALSE(WriteNewGameEventStates((dir / "nowhere").string()));
}

// Only non-zero states are printed, one line each as event.state.<id>=<value>, in id order;
// SWITCH_BLUE prints as id 1202.
TEST_F(EventStateFile, DumpListsEveryNonZeroState) {
    list->state[0] = EVENT_DONE;
    list->state[129] = EVENT_ARMED;
    list->state[SWITCH_BLUE] = 1;
    std::ostringstream out;
    DumpEventStates(*list, out);
    EXPECT_EQ(out.str(), "event.state.0=2\nevent.state.129=1\nevent.state.1202=1\n");
}
