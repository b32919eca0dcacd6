// A save slot is whole or not at all: a save killed at any point, or failing on a full or
// read-only disk, leaves the slot holding exactly the old save or exactly the new one.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "town/town_fixture.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<char>>;

Files ReadFolder(const fs::path& dir) {
    Files files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

void WriteFolder(const fs::path& dir, const Files& files) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, bytes] : files)
        std::ofstream(dir / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int g_killAt = 0;

class SlotSaveTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        InTown();
        g->party->Load(0);
        g->eventList->LoadState(0);
        for (int& j : g->party->joined) j = 1;  // every character file is written: 55 files
        Play(111, 3, CELL_SEEN);
        EXPECT_EQ(g->town->SaveGame(2), 1);
        oldSave = ReadFolder(Slot(2));
        Play(222, 9, CELL_UNSEEN);
        EXPECT_EQ(g->town->SaveGame(3), 1);
        newSave = ReadFolder(Slot(3));
        ASSERT_EQ(oldSave.size(), 55u);
        ASSERT_EQ(newSave.size(), 55u);
        for (const auto& [name, bytes] : oldSave) ASSERT_NE(bytes, newSave[name]) << name;
    }
    void TearDown() override {
        kit::SetFileFaultForTests(kit::FileFault::None);
        kit::SetSaveStepHookForTests(nullptr);
        TownFixture::TearDown();
    }
    fs::path Save() const { return fs::path(folder.Path()) / "save"; }
    fs::path Slot(int slot) const { return Save() / ("save" + std::to_string(slot)); }

    // A game whose every file differs from the other one's: party, items, all characters,
    // event states and the twenty working maps.
    void Play(int points, int level, int cell) {
        CParty& p = *g->party;
        p.skillPts = points;
        p.battlesWon = points;
        p.itemCount[3] = level;
        for (CChara* c : p.chara) c->level = level;
        g->eventList->state[203] = level == 3 ? EVENT_ARMED : EVENT_DONE;
        for (auto& row : g->dungeon->observedMap)
            for (int& v : row) v = cell;
        for (int floor = 1; floor <= FLOOR_COUNT; ++floor) ASSERT_EQ(g->dungeon->WriteObservedMap(floor), 1);
    }
    // Nothing but the slots and the data: no half-written folder or temporary is left.
    void ExpectNoLeftovers() {
        for (const auto& e : fs::directory_iterator(Save())) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "data" || name == "save1" || name == "save2" || name == "save3") << name;
        }
        for (const auto& e : fs::directory_iterator(Slot(2)))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }

    Files oldSave, newSave;
};

TEST_F(SlotSaveTest, AKillAtAnyPointLeavesExactlyTheOldOrTheNewSave) {
    // The save's steps: the 55 files, then the new folder marked whole, the old slot moved
    // aside, the new folder made the slot, the old one removed.
    int steps = 0;
    static int* counter = &steps;
    kit::SetSaveStepHookForTests([](int step) { *counter = step; });
    WriteFolder(Slot(2), oldSave);
    ASSERT_EQ(g->town->SaveGame(2), 1);
    kit::SetSaveStepHookForTests(nullptr);
    ASSERT_EQ(steps, 59);

    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        WriteFolder(Slot(2), oldSave);
        g_killAt = kill;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            kit::SetSaveStepHookForTests([](int step) {
                if (step == g_killAt) ::_exit(0);
            });
            g->town->SaveGame(2);
            ::_exit(1);  // the kill point was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // The list settles the slot before it reads; the whole folder is one save.
        const SlotSummary summary = CParty::ReadSlotSummary(2);
        const bool complete = kill > 55;  // the new folder was whole from step 56
        EXPECT_EQ(ReadFolder(Slot(2)) == (complete ? newSave : oldSave), true);
        EXPECT_EQ(summary.battlesWon, complete ? 222 : 111);
        ExpectNoLeftovers();
    }
    g->party->Load(2);
    EXPECT_EQ(g->party->skillPts, 222);
    EXPECT_EQ(g->party->chara[31]->level, 9);
}

TEST_F(SlotSaveTest, AFailingDiskLeavesTheSlotAsItWasAndSaysSo) {
    struct Case {
        kit::FileFault fault;
        int afterFiles;
        const char* reason;
    };
    const Case cases[] = {
        {kit::FileFault::NoSpace, 0, "No space left on device"},   // the party file
        {kit::FileFault::NoSpace, 20, "No space left on device"},  // a character file
        {kit::FileFault::NoSpace, 54, "No space left on device"},  // the last map
        {kit::FileFault::ReadOnly, 0, "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterFiles);
        WriteFolder(Slot(2), oldSave);
        kit::SetFileFaultForTests(c.fault, c.afterFiles);
        testing::internal::CaptureStderr();
        EXPECT_EQ(g->town->SaveGame(2), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        kit::SetFileFaultForTests(kit::FileFault::None);
        EXPECT_NE(said.find("Saving into"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("the slot is as it was"), std::string::npos) << said;
        EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
        ExpectNoLeftovers();
    }
}

TEST_F(SlotSaveTest, StaleTemporariesAndHalfWrittenFoldersGoOnStart) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".tmp" + std::to_string(gone), alive = ".tmp" + std::to_string(::getppid());
    WriteFolder(Save() / "save2.new", {{"A00.ngd", {'x'}}});
    for (const fs::path& p : {Slot(1) / ("A00.ngd" + dead), Save() / "data" / ("DT01.ngd" + dead),
                              Save() / "data" / ("DT02.ngd" + alive)})
        std::ofstream(p) << "torn";

    SettleSaveFolders();  // what the game does on start, then it writes its working maps
    g->party->Load(0);
    EXPECT_FALSE(fs::exists(Slot(1) / ("A00.ngd" + dead)));
    EXPECT_FALSE(fs::exists(Save() / "data" / ("DT01.ngd" + dead)));
    EXPECT_TRUE(fs::exists(Save() / "data" / ("DT02.ngd" + alive)));  // still being written
    EXPECT_FALSE(fs::exists(Save() / "save2.new"));
    EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
}

}  // namespace
