// A save slot is whole or not at all: a save killed at any point, failing on a full or
// read-only disk, losing a written file or meeting another copy of the game leaves the slot
// holding exactly the old save or exactly the new one.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <string>
#include <vector>

#include "party/save_files.h"
#include "town/slot_list.h"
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
        SetSlotLockWaitForTests(-1);
        TownFixture::TearDown();
    }
    fs::path Save() const { return fs::path(folder.Path()) / "save"; }
    fs::path Slot(int slot) const { return Save() / ("save" + std::to_string(slot)); }

    // A game whose every file differs from the other one's: party, items, all characters,
    // event states and the twenty observed maps.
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
            EXPECT_TRUE(name == "data" || name == "save1" || name == "save2" || name == "save3" || name == ".lock")
                << name;
        }
        for (const auto& e : fs::directory_iterator(Slot(2)))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }

    // A second descriptor of the save folder's lock stands in for another copy of the game
    // (flock belongs to the open file description, not to the process).
    int HoldLock() {
        const int other = ::open((Save() / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(other, 0);
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        return other;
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
    for (const fs::path& p : {Slot(1) / ("A00.ngd" + dead), Slot(1) / ("B00.ngd" + alive)})
        std::ofstream(p) << "torn";

    SettleSaveFolders();  // what the game does on start
    EXPECT_FALSE(fs::exists(Slot(1) / ("A00.ngd" + dead)));
    EXPECT_TRUE(fs::exists(Slot(1) / ("B00.ngd" + alive)));  // still being written
    EXPECT_FALSE(fs::exists(Save() / "save2.new"));
    EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
}

fs::path g_staging;
int g_dropAfter = 0;

// A file the save wrote goes from the new folder before the commit (another program, or a
// second copy of the game settling the slots without the lock): the commit sees the hole.
TEST_F(SlotSaveTest, ASaveMissingAWrittenFileFailsAndLeavesTheSlot) {
    struct Case {
        int afterStep;
        const char* file;
    };
    const Case cases[] = {{1, "A00.ngd"}, {30, "C07.ngd"}, {55, "DS20.ngd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFolder(Slot(2), oldSave);
        g_staging = Save() / "save2.new" / c.file;
        g_dropAfter = c.afterStep;
        kit::SetSaveStepHookForTests([](int step) {
            if (step == g_dropAfter) fs::remove(g_staging);
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(g->town->SaveGame(2), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        kit::SetSaveStepHookForTests(nullptr);
        EXPECT_NE(said.find(std::string(c.file) + " is missing"), std::string::npos) << said;
        EXPECT_NE(said.find("the slot is as it was"), std::string::npos) << said;
        EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
        ExpectNoLeftovers();
    }
}

// Another copy of the game holds the save folder's lock (a second descriptor stands in for
// it): this one neither saves nor settles, and says why in one line.
TEST_F(SlotSaveTest, AnotherCopyHoldingTheLockStopsSavesAndSettles) {
    WriteFolder(Slot(2), oldSave);
    WriteFolder(Save() / "save2.new", {{"A00.ngd", {'x'}}});  // the other copy's save in progress
    SetSlotLockWaitForTests(20);  // the other copy keeps it past the wait
    const int other = HoldLock();

    testing::internal::CaptureStderr();
    EXPECT_EQ(g->town->SaveGame(2), 0);
    SettleSaveFolders();
    const SlotSummary summary = CParty::ReadSlotSummary(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(summary.battlesWon, 111);  // the slot reads as it is
    EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
    EXPECT_TRUE(fs::exists(Save() / "save2.new" / "A00.ngd"));  // the other copy's files stay
    EXPECT_NE(said.find("Saving into save/save2 refused: another copy of the game is using the save folder"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Reading save/save2 refused: another copy"), std::string::npos) << said;
    // The save's line, the settles' line, the list's line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;

    ::close(other);  // the other copy is done: the next settle clears what it left
    SettleSaveFolders();
    EXPECT_FALSE(fs::exists(Save() / "save2.new"));
    EXPECT_EQ(g->town->SaveGame(2), 1);
    EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
}

// Only a ready folder that holds the whole file set, each file at its size, replaces the slot.
TEST_F(SlotSaveTest, TheSettleSwapsInOnlyAWholeReadyFolder) {
    Files junk = {{"A00.ngd", {'j', 'u', 'n', 'k', '!'}}};
    Files shortFile = newSave;
    shortFile["C12.ngd"].pop_back();
    Files missing = newSave;
    missing.erase("E00.ngd");
    for (const Files* ready : {&junk, &shortFile, &missing}) {
        WriteFolder(Slot(2), oldSave);
        WriteFolder(Save() / "save2.ready", *ready);
        SettleSaveFolders();
        EXPECT_TRUE(ReadFolder(Slot(2)) == oldSave);
        ExpectNoLeftovers();
    }
    WriteFolder(Slot(2), oldSave);
    WriteFolder(Save() / "save2.ready", newSave);
    SettleSaveFolders();
    EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
    ExpectNoLeftovers();
}

// A slot whose file of a character outside the party is missing or cut short is saved whole:
// that character's file is written as the game holds it.
TEST_F(SlotSaveTest, ASaveMakesASlotWithADamagedFileWholeAgain) {
    for (int& j : g->party->joined) j = 0;
    g->party->joined[0] = 1;
    Files damaged = oldSave;
    damaged.erase("C09.ngd");
    damaged["C10.ngd"].resize(20);
    WriteFolder(Slot(2), damaged);
    EXPECT_EQ(g->town->SaveGame(2), 1);
    const Files saved = ReadFolder(Slot(2));
    for (const SlotFileSpec& f : SlotFileSet()) EXPECT_EQ(saved.at(f.name).size(), static_cast<size_t>(f.size)) << f.name;
    EXPECT_EQ(saved.at("C11.ngd"), oldSave.at("C11.ngd"));  // a whole one stays as the slot had it
}

// A second copy of the game starting or loading on the same folder between this one's load
// and its save: the save stores the maps this game holds, not the other's.
TEST_F(SlotSaveTest, ASecondCopyOnTheFolderLeavesThisGamesMapsToItsSave) {
    ASSERT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 1);  // the floors seen
    for (const char* second : {"new game", "load"}) {
        SCOPED_TRACE(second);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool load = std::string(second) == "load";
            const int ok = load ? LoadSavedGame(*g->party, *g->eventList, 3) : g->party->Load(0);
            ::_exit(ok == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(g->town->SaveGame(1), 1);
        const Files saved = ReadFolder(Slot(1));
        for (const auto& [name, bytes] : oldSave) {
            if (name.rfind("DS", 0) == 0) {
                EXPECT_EQ(saved.at(name), bytes) << name;
            }
        }
    }
}

// A slot, its swap's siblings or the save folder itself as a symbolic link to a folder
// outside the game: a save and the settles never empty that folder. A linked slot is saved
// in its target's place; a link where the swap's own folders belong is removed as a link.
TEST_F(SlotSaveTest, ALinkedSlotOrSiblingNeverEmptiesTheFolderOutside) {
    const fs::path outside = fs::path(folder.Path()).parent_path() / (fs::path(folder.Path()).filename().string() + ".outside");
    struct Case {
        const char* link;  // the link's name under save/ ("" for save/ itself)
        bool slotIsOutside;  // the saved slot lies in the folder outside
    };
    const Case cases[] = {{"save2", true}, {"save2.old", false}, {"save2.new", false}, {"save2.ready", false},
                          {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.link ? c.link : "save/");
        fs::remove_all(outside);
        WriteFolder(Slot(2), oldSave);
        fs::path slotOutside = outside / "slot";
        if (*c.link) {
            WriteFolder(slotOutside, oldSave);
            if (std::string(c.link) == "save2") fs::remove_all(Slot(2));
            fs::create_directory_symlink(slotOutside, Save() / c.link);
        } else {
            fs::create_directories(outside);
            fs::rename(Save(), outside / "save");
            fs::create_directory_symlink(outside / "save", Save());
            slotOutside = outside / "save" / "save2";
        }
        testing::internal::CaptureStderr();
        SettleSaveFolders();
        EXPECT_EQ(g->town->SaveGame(2), 1);
        SettleSaveFolders();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ReadFolder(slotOutside) == (c.slotIsOutside ? newSave : oldSave));
        EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
        if (*c.link && !c.slotIsOutside) {
            EXPECT_FALSE(fs::is_symlink(Save() / c.link));  // the stray link went, as a link
        }
        if (std::string(c.link) == "save2") {
            EXPECT_TRUE(fs::is_symlink(Slot(2)));  // still the user's link
            for (const char* sibling : {"slot.new", "slot.ready", "slot.old"}) EXPECT_FALSE(fs::exists(outside / sibling));
        }
        if (std::string(c.link) == "save2.ready") {
            EXPECT_NE(said.find("save/save2.ready is no whole save (it is a link, not a folder) and is removed"),
                      std::string::npos)
                << said;
        }
        if (!*c.link) {  // the game folder as it was
            fs::remove(Save());
            fs::rename(outside / "save", Save());
        }
        if (std::string(c.link) == "save2") {
            fs::remove(Slot(2));
            WriteFolder(Slot(2), oldSave);
        }
    }
    fs::remove_all(outside);
}

// A slot linked to no folder is refused in one line and left as it is.
TEST_F(SlotSaveTest, ASlotLinkedToNoFolderIsRefusedAndLeft) {
    fs::remove_all(Slot(2));
    fs::create_directory_symlink(Save() / "nowhere", Slot(2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->town->SaveGame(2), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Saving into save/save2 refused: save/save2 is a link to no folder"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_symlink(Slot(2)));
    EXPECT_FALSE(fs::exists(Save() / "nowhere"));
}

// Another copy holds the lock while a slot lies mid-swap on the disk (its new save ready
// beside the old one): a load waits for it and then takes one whole save, or, past the wait,
// refuses in one line and takes nothing. Never the party of one save and the events of the
// other.
TEST_F(SlotSaveTest, ALoadTakesOneWholeSaveOrNothingWhileAnotherCopyHoldsTheLock) {
    const auto midSwap = [&] {
        WriteFolder(Slot(2), oldSave);
        WriteFolder(Save() / "save2.ready", newSave);
    };
    g->party->skillPts = 5;
    g->eventList->state[203] = EVENT_LOCKED;
    g->party->observedMaps[0][0] = 7;

    midSwap();
    SetSlotLockWaitForTests(20);
    int other = HoldLock();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Reading save/save2 refused: another copy of the game is using the save folder (it holds save/.lock)"),
              std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(g->party->skillPts, 5);
    EXPECT_EQ(g->eventList->state[203], EVENT_LOCKED);
    EXPECT_EQ(g->party->observedMaps[0][0], 7);
    EXPECT_TRUE(ReadFolder(Save() / "save2.ready") == newSave);  // the other copy's swap untouched
    ::close(other);

    // The other copy lets go while this one waits: the whole new save comes in.
    midSwap();
    SetSlotLockWaitForTests(60 * 1000);
    other = HoldLock();
    std::thread release([other] {
        ::usleep(30 * 1000);
        ::close(other);
    });
    EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 1);
    release.join();
    EXPECT_EQ(g->party->skillPts, 222);
    EXPECT_EQ(g->eventList->state[203], EVENT_DONE);
    EXPECT_EQ(g->party->observedMaps[0][0], CELL_UNSEEN);
    EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);

    // The lists read a slot mid-swap as the save it becomes.
    midSwap();
    other = HoldLock();
    std::thread releaseAgain([other] {
        ::usleep(30 * 1000);
        ::close(other);
    });
    EXPECT_EQ(CParty::ReadSlotSummary(2).battlesWon, 222);
    releaseAgain.join();
}

// A character file of the slot that cannot be read (here: no permission for the game's
// user) does not block the save, which writes that file anew.
TEST_F(SlotSaveTest, AnUnreadableCharacterFileIsRewrittenBySave) {
    WriteFolder(Slot(2), oldSave);
    ::chmod((Slot(2) / "C05.ngd").c_str(), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As another user than root, for whom every file is readable; the game folder is
        // that user's.
        for (const auto& e : fs::recursive_directory_iterator(folder.Path()))
            if (::lchown(e.path().c_str(), 65534, 65534) != 0) ::_exit(3);
        if (::chown(folder.Path().c_str(), 65534, 65534) != 0) ::_exit(3);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(g->town->SaveGame(2) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
}

}  // namespace
