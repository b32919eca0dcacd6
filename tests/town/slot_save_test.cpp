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
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "party/save_files.h"
#include "town/slot_list.h"
#include "town/town_fixture.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<char>>;

// The regular files of a folder (a pipe there is never opened).
Files ReadFolder(const fs::path& dir) {
    Files files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!fs::is_regular_file(e.symlink_status())) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The slot's own files in a folder.
Files SlotFiles(const fs::path& dir) {
    Files files = ReadFolder(dir);
    std::set<std::string> set;
    for (const SlotFileSpec& f : SlotFileSet()) set.insert(f.name);
    for (auto it = files.begin(); it != files.end();) it = set.count(it->first) ? std::next(it) : files.erase(it);
    return files;
}

// Entries of the player's in a slot folder, which the game did not write: a folder of
// pictures with a folder inside, an empty folder, a file named like a temporary, a link, a
// pipe and a script that keeps its exec bits.
void PlantPlayersEntries(const fs::path& dir) {
    fs::create_directories(dir / "pictures" / "deep");
    std::ofstream(dir / "pictures" / "a.png") << "picture";
    std::ofstream(dir / "pictures" / "deep" / "b.txt") << "deep";
    fs::create_directory(dir / "empty");
    std::ofstream(dir / "notes.tmp3999999") << "notes";
    fs::create_symlink("pictures/a.png", dir / "link");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0640), 0);
    std::ofstream(dir / "run.sh") << "#!/bin/sh\n";
    fs::permissions(dir / "run.sh", fs::perms(0755));
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The player's entries in dir exactly as planted.
void ExpectPlayersEntries(const fs::path& dir) {
    SCOPED_TRACE("the player's entries in " + dir.string());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "pictures")));
    EXPECT_EQ(Contents(dir / "pictures" / "a.png"), "picture");
    EXPECT_EQ(Contents(dir / "pictures" / "deep" / "b.txt"), "deep");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "empty")) && fs::is_empty(dir / "empty"));
    EXPECT_EQ(Contents(dir / "notes.tmp3999999"), "notes");
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(dir / "link", ec), fs::path("pictures/a.png"));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "fifo")));
    EXPECT_EQ(fs::status(dir / "fifo").permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(Contents(dir / "run.sh"), "#!/bin/sh\n");
    EXPECT_EQ(fs::status(dir / "run.sh").permissions() & fs::perms::all, fs::perms(0755));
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
        std::error_code ec;
        fs::remove_all(Outside(), ec);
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
        std::error_code ec;  // a linked slot's folder may be missing
        for (const auto& e : fs::directory_iterator(Slot(2), ec)) {
            EXPECT_EQ(e.path().filename().string().find(".ngd.tmp"), std::string::npos) << e.path();
            EXPECT_NE(e.path().filename().string(), ".quarrowen-swap");
        }
    }

    // A second descriptor of the save folder's lock stands in for another copy of the game
    // (flock belongs to the open file description, not to the process).
    int HoldLock() {
        const int other = ::open((Save() / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(other, 0);
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        return other;
    }

    // What a start (its settles) and then the town's list of slots say, as in a new run.
    std::string StartAndList() {
        kit::ForgetReportedAssetsForTests();
        testing::internal::CaptureStderr();
        SettleSaveFolders();
        g->town->slots.read = 0;
        g->town->slots.Read();
        return testing::internal::GetCapturedStderr();
    }
    // A folder beside the game folder, outside it: where a linked slot's folder lies.
    fs::path Outside() const { return fs::path(folder.Path() + ".outside"); }
    // Slot 2 as a symbolic link to the folder Outside()/slot2 holding `files`.
    fs::path LinkSlot(const Files& files) {
        fs::remove_all(Outside());
        WriteFolder(Outside() / "slot2", files);
        fs::remove_all(Slot(2));
        fs::create_directory_symlink(Outside() / "slot2", Slot(2));
        return Outside() / "slot2";
    }
    // Nothing beside a linked slot's folder but the folders named in `kept`.
    void ExpectOnlyOutside(const std::set<std::string>& kept) {
        for (const auto& e : fs::directory_iterator(Outside()))
            EXPECT_TRUE(kept.count(e.path().filename().string())) << e.path();
    }
    // A save into slot 2 killed after its step `kill` (a crash or a power loss there).
    void KillSaveAt(int kill) {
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
    }
    // The skill points of the game that a load of the slot gives (a copy of the game loads it,
    // so this one keeps its own), or -1 when the load is refused.
    int LoadedPoints(int slot) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(LoadSavedGame(*g->party, *g->eventList, slot) == 1 ? g->party->skillPts % 250 : 255);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
        return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
    }
    // Runs `body` in a child process as a user other than root (for whom every file can be
    // read and every folder moved), the game folder and the folder outside made that user's;
    // the child's exit code.
    int AsAnotherUser(int (*body)(CGame& game)) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0) {
                for (const fs::path& top : {fs::path(folder.Path()), Outside()}) {
                    std::error_code ec;
                    if (!fs::exists(top, ec)) continue;
                    if (::chown(top.c_str(), 65534, 65534) != 0) ::_exit(3);
                    for (const auto& e : fs::recursive_directory_iterator(top))
                        if (::lchown(e.path().c_str(), 65534, 65534) != 0) ::_exit(3);
                }
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            }
            ::_exit(body(*g));
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
        return WEXITSTATUS(status);
    }

    Files oldSave, newSave;
};

class SlotSaveKillTest : public SlotSaveTest, public testing::WithParamInterface<bool> {};

// Rows: the slot's own folder in the game folder, and a slot that is a symbolic link to a
// folder outside it (its swap's folders lie beside that folder); each slot holds entries of
// the player's too. The save is killed after each of its steps: the new folder's making, the
// moves of the player's entries, the 55 files, ready, each step of the swap and of the old
// folder's removal. The next start leaves the slot exactly the old or the new save, the
// player's entries in it as they were, nothing else behind, and the slot saves again.
TEST_P(SlotSaveKillTest, AKillAtAnyPointLeavesExactlyTheOldOrTheNewSave) {
    const bool linked = GetParam();
    const int files = static_cast<int>(SlotFileSet().size());
    const auto layOld = [&] {
        const fs::path slot = linked ? LinkSlot(oldSave) : (WriteFolder(Slot(2), oldSave), Slot(2));
        PlantPlayersEntries(slot);
        return slot;
    };
    const auto expectTidy = [&](const fs::path& slot) {
        ExpectPlayersEntries(slot);
        ExpectNoLeftovers();
        if (linked) {
            EXPECT_TRUE(fs::is_symlink(Slot(2)));  // the player's link, pointing where it did
            EXPECT_EQ(fs::read_symlink(Slot(2)), slot);
            ExpectOnlyOutside({"slot2"});
        }
    };
    static int steps;
    steps = 0;
    kit::SetSaveStepHookForTests([](int step) { steps = step; });
    const fs::path slot = layOld();
    ASSERT_EQ(g->town->SaveGame(2), 1);
    kit::SetSaveStepHookForTests(nullptr);
    ASSERT_GT(steps, 2 * files);  // the old folder's removal counts its files

    bool wholeAtLast = false;
    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        layOld();
        KillSaveAt(kill);
        // The new save was whole on the disk: its folder marked ready, or already the slot.
        const Files left = SlotFiles(slot);
        const bool whole = fs::exists(slot.string() + ".ready") ||
                           (left.count("A00.ngd") && left.at("A00.ngd") == newSave.at("A00.ngd"));
        if (kill <= files) {
            EXPECT_FALSE(whole);  // not before its files are written
        }
        wholeAtLast = whole;

        SettleSaveFolders();  // the next start
        EXPECT_TRUE(SlotFiles(slot) == (whole ? newSave : oldSave));
        EXPECT_EQ(CParty::ReadSlotSummary(2).battlesWon, whole ? 222 : 111);
        EXPECT_EQ(LoadedPoints(2), whole ? 222 : 111);
        expectTidy(slot);

        EXPECT_EQ(g->town->SaveGame(2), 1);  // and the slot saves
        EXPECT_TRUE(SlotFiles(slot) == newSave);
        expectTidy(slot);
    }
    EXPECT_TRUE(wholeAtLast);
    if (linked) {
        fs::remove(Slot(2));
        fs::remove_all(Outside());
    }
    WriteFolder(Slot(2), oldSave);
}

INSTANTIATE_TEST_SUITE_P(SlotFolderAndLinkedSlot, SlotSaveKillTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) { return row.param ? "Linked" : "Folder"; });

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
    // Steps 1-3 make the new folder; the files follow from step 4 on.
    const Case cases[] = {{4, "A00.ngd"}, {33, "C07.ngd"}, {58, "DS20.ngd"}};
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

// Another copy of the game holds the save folder's lock past the wait (a second descriptor
// stands in for it), or the lock cannot be had at all (a folder where it belongs): this one
// neither saves, settles nor reads; the list keeps the summaries it last read, and the start
// and the list say why in one line.
TEST_F(SlotSaveTest, ALockOutOfReachStopsSavesSettlesAndReads) {
    for (const bool anotherCopy : {true, false}) {
        SCOPED_TRACE(anotherCopy ? "another copy holds the lock" : "the lock is a folder");
        WriteFolder(Slot(2), oldSave);
        g->town->slots.read = 0;
        g->town->slots.Read();  // the list as last read
        ASSERT_EQ(g->town->slots.battles[1], 111);
        // The other copy's save between its renames: its new folder ready, the slot aside.
        WriteFolder(Save() / "save2.ready", newSave);
        fs::rename(Slot(2), Save() / "save2.old");
        SetSlotLockWaitForTests(20);
        int other = -1;
        if (anotherCopy) {
            other = HoldLock();
        } else {
            fs::remove(Save() / ".lock");
            fs::create_directory(Save() / ".lock");
        }

        const std::string started = StartAndList();
        EXPECT_EQ(std::count(started.begin(), started.end(), '\n'), 1) << started;
        EXPECT_EQ(g->town->slots.battles[1], 111);  // not NO DATA
        EXPECT_NE(g->town->slots.leader[1], EMPTY_SLOT_LEADER);

        testing::internal::CaptureStderr();
        EXPECT_EQ(g->town->SaveGame(2), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(anotherCopy ? "Saving into save/save2 refused: another copy of the game is using the save folder"
                                        : "Saving into save/save2 refused: cannot open save/.lock"),
                  std::string::npos)
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(fs::exists(Slot(2)));  // the other copy's swap untouched
        EXPECT_TRUE(ReadFolder(Save() / "save2.ready") == newSave);
        EXPECT_TRUE(ReadFolder(Save() / "save2.old") == oldSave);

        // The lock is back: the next settle finishes the swap, and the slot saves.
        if (anotherCopy)
            ::close(other);
        else
            fs::remove(Save() / ".lock");
        SettleSaveFolders();
        EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
        ExpectNoLeftovers();
        EXPECT_EQ(g->town->SaveGame(2), 1);
    }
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
// Beside a linked slot's target, folders of the player's at the swap's names (a backup) stay
// as they are, said once, and the slot still saves and loads.
TEST_F(SlotSaveTest, ALinkedSlotOrSiblingNeverEmptiesTheFolderOutside) {
    const fs::path outside = Outside();
    struct Case {
        const char* link;  // the link's name under save/ ("" for save/ itself)
        bool slotIsOutside;  // the saved slot lies in the folder outside
        std::vector<std::string> players;  // the player's folders beside the slot's target
    };
    const Case cases[] = {{"save2", true, {}},
                          {"save2.old", false, {}},
                          {"save2.new", false, {}},
                          {"save2.ready", false, {}},
                          {"", true, {}},
                          {"save2", true, {"slot.old"}},
                          {"save2", true, {"slot.new"}},
                          {"save2", true, {"slot.ready"}},
                          {"save2", true, {"slot.old", "slot.new", "slot.ready"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(*c.link ? c.link : "save/") + " " + std::to_string(c.players.size()));
        fs::remove_all(outside);
        WriteFolder(Slot(2), oldSave);
        fs::path slotOutside = outside / "slot";
        // The player's folders: a whole save each (a copy of the slot) and a note.
        Files backup = oldSave;
        backup["note.txt"] = {'m', 'i', 'n', 'e'};
        for (const std::string& p : c.players) WriteFolder(outside / p, backup);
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
            EXPECT_EQ(LoadedPoints(2), 222);
            std::set<std::string> kept = {"slot"};
            for (const std::string& p : c.players) {
                kept.insert(p);
                EXPECT_TRUE(fs::is_directory(outside / p) && !fs::is_symlink(outside / p)) << p;
                EXPECT_TRUE(ReadFolder(outside / p) == backup) << p;  // byte for byte
            }
            ExpectOnlyOutside(kept);
            // The player's folders are named once, in one line.
            const size_t at = said.find("did not make");
            EXPECT_EQ(at != std::string::npos, !c.players.empty()) << said;
            if (at != std::string::npos) {
                EXPECT_EQ(said.find("did not make", at + 1), std::string::npos) << said;
                const size_t from = said.rfind('\n', at) + 1, to = said.find('\n', at);
                for (const std::string& p : c.players) EXPECT_NE(said.substr(from, to - from).find(p), std::string::npos) << said;
            }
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
}

// A slot linked to no folder is refused in one line and left as it is, with the player's
// folders beside the missing target: the start and the list say so once, and the list reads
// the other slots; a save or a load into it says so each time.
TEST_F(SlotSaveTest, ASlotLinkedToNoFolderIsRefusedAndLeft) {
    WriteFolder(Slot(3), newSave);
    Files backup = newSave;
    backup["note.txt"] = {'m', 'i', 'n', 'e'};
    struct Case {
        fs::path target;
        std::vector<std::string> players;  // beside the target
    };
    const Case cases[] = {{Save() / "nowhere", {}}, {Outside() / "slot2", {"slot2.ready", "slot2.old"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        fs::remove_all(Outside());
        fs::remove_all(Slot(2));
        for (const std::string& p : c.players) WriteFolder(c.target.parent_path() / p, backup);
        fs::create_directory_symlink(c.target, Slot(2));
        const std::string started = StartAndList();
        EXPECT_EQ(std::count(started.begin(), started.end(), '\n'), 1) << started;
        EXPECT_NE(started.find("save/save2 is a link to no folder"), std::string::npos) << started;
        EXPECT_EQ(g->town->slots.leader[1], EMPTY_SLOT_LEADER);
        EXPECT_EQ(g->town->slots.battles[2], 222);

        testing::internal::CaptureStderr();
        EXPECT_EQ(g->town->SaveGame(2), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Saving into save/save2 refused: save/save2 is a link to no folder"), std::string::npos) << said;
        for (int i = 0; i < 2; ++i) {  // a load, every time
            testing::internal::CaptureStderr();
            EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 0);
            const std::string loading = testing::internal::GetCapturedStderr();
            EXPECT_EQ(loading.rfind("Reading save/save2 refused: save/save2 is a link to no folder", 0), 0u) << loading;
            EXPECT_EQ(std::count(loading.begin(), loading.end(), '\n'), 1) << loading;
        }
        EXPECT_TRUE(fs::is_symlink(Slot(2)));
        EXPECT_FALSE(fs::exists(c.target));
        for (const std::string& p : c.players) EXPECT_TRUE(ReadFolder(c.target.parent_path() / p) == backup) << p;
        fs::remove(Slot(2));
    }
    WriteFolder(Slot(2), oldSave);
}

// A linked slot's save killed between its renames, and its new folder then lost: the next
// start brings the old save back to the link's target.
TEST_F(SlotSaveTest, ALinkedSlotMovedAsideComesBackAsTheOldSave) {
    int steps = 0;
    static int* counter = &steps;
    kit::SetSaveStepHookForTests([](int step) { *counter = step; });
    const fs::path slot = LinkSlot(oldSave);
    ASSERT_EQ(g->town->SaveGame(2), 1);
    kit::SetSaveStepHookForTests(nullptr);
    // The swap's last steps: the kill after which the slot's folder is away.
    const fs::path ready = slot.string() + ".ready";
    bool aside = false;
    for (int kill = steps; kill > 0 && !aside; --kill) {
        LinkSlot(oldSave);
        KillSaveAt(kill);
        aside = !fs::exists(slot) && fs::exists(ready);
    }
    ASSERT_TRUE(aside);
    fs::remove_all(ready);
    SettleSaveFolders();
    EXPECT_TRUE(ReadFolder(slot) == oldSave);
    EXPECT_TRUE(fs::is_symlink(Slot(2)));
    ExpectOnlyOutside({"slot2"});
    EXPECT_EQ(LoadedPoints(2), 111);
    fs::remove(Slot(2));
    WriteFolder(Slot(2), oldSave);
}

// A load that cannot read a file of the slot (its party, items, a character, the event states
// or an observed map: missing, a folder, a pipe, or unreadable for the game's user) takes
// nothing: the running game keeps its party, its event states and its maps, and one line says
// the load was refused and why.
TEST_F(SlotSaveTest, ALoadThatCannotReadAFileIsRefusedInOneLineAndTakesNothing) {
    struct Case {
        const char* file;
        int damage;  // 0 removed, 1 a folder, 2 a pipe, 3 no permission for the game's user
        const char* cause;
    };
    const Case cases[] = {
        {"A00.ngd", 0, "the file is missing"},
        {"B00.ngd", 1, "it is a folder, not a file"},
        {"C05.ngd", 0, "the file is missing"},
        {"E00.ngd", 0, "the file is missing"},
        {"E00.ngd", 2, "it is not a regular file (a pipe, a socket or a device)"},
        {"DS05.ngd", 1, "it is a folder, not a file"},
        {"DS05.ngd", 2, "it is not a regular file (a pipe, a socket or a device)"},
        {"DS20.ngd", 3, "permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.damage));
        WriteFolder(Slot(2), oldSave);
        const fs::path file = Slot(2) / c.file;
        fs::remove(file);
        if (c.damage == 1) fs::create_directory(file);
        if (c.damage == 2) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        }
        if (c.damage == 3) {
            std::ofstream(file, std::ios::binary).write(oldSave.at(c.file).data(), 2500);
            ::chmod(file.c_str(), 0);
        }
        g->party->skillPts = 5;
        g->party->chara[7]->level = 40;
        g->eventList->state[203] = EVENT_LOCKED;
        for (auto& map : g->party->observedMaps) map[0] = 7;
        testing::internal::CaptureStderr();
        const int code = AsAnotherUser([](CGame& game) {
            const bool unchanged = LoadSavedGame(*game.party, *game.eventList, 2) == 0 && game.party->skillPts == 5 &&
                                   game.party->chara[7]->level == 40 && game.eventList->state[203] == EVENT_LOCKED &&
                                   game.party->observedMaps[4][0] == 7 && game.party->observedMaps[19][0] == 7;
            return unchanged ? 0 : 1;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(said, std::string("Loading save/save2 refused: ") + c.file + ": " + c.cause + ".\n");
        if (c.damage != 3) {  // and as the game's own user, who may be root
            EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 0);
            EXPECT_EQ(g->party->skillPts, 5);
            EXPECT_EQ(g->party->chara[7]->level, 40);
            EXPECT_EQ(g->eventList->state[203], EVENT_LOCKED);
            EXPECT_EQ(g->party->observedMaps[4][0], 7);
        }
        std::error_code ec;
        fs::remove_all(Slot(2), ec);
    }
    WriteFolder(Slot(2), oldSave);
    EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 1);
    EXPECT_EQ(g->party->skillPts, 111);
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
    EXPECT_EQ(AsAnotherUser([](CGame& game) { return game.town->SaveGame(2) == 1 ? 0 : 1; }), 0);
    EXPECT_TRUE(ReadFolder(Slot(2)) == newSave);
}

// A file, a pipe or a link at a swap name in the save folder (save/save2.old, .new, .ready) is
// the game's there: the start clears it and the slot saves.
TEST_F(SlotSaveTest, AnEntryAtASwapNameInTheSaveFolderIsClearedAndTheSlotSaves) {
    for (const char* name : {"save2.old", "save2.new", "save2.ready"}) {
        for (const int kind : {0, 1, 2}) {  // a file, a pipe, a link to a folder outside
            SCOPED_TRACE(std::string(name) + " " + std::to_string(kind));
            WriteFolder(Slot(2), oldSave);
            const fs::path at = Save() / name;
            if (kind == 0) std::ofstream(at) << "left";
            if (kind == 1) {
                ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
            }
            if (kind == 2) {
                WriteFolder(Outside() / "kept", {{"note.txt", {'m', 'i', 'n', 'e'}}});
                fs::create_directory_symlink(Outside() / "kept", at);
            }
            testing::internal::CaptureStderr();
            SettleSaveFolders();
            EXPECT_EQ(g->town->SaveGame(2), 1);
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(SlotFiles(Slot(2)) == newSave);
            ExpectNoLeftovers();
            if (kind == 2) {
                EXPECT_TRUE(ReadFolder(Outside() / "kept") == Files({{"note.txt", {'m', 'i', 'n', 'e'}}}));
            }
            fs::remove_all(Outside());
        }
    }
}

// What an earlier save left beside a slot holding entries of the player's (the old save of a
// plain slot, the marked old save beside a linked slot's folder) gives them back to the slot
// at the next start. Where the slot holds that name already, the old folder stays, said once
// with what it holds, and a save into the plain slot names it (a linked slot saves through its
// second set of names); once the player has moved it, the rest comes back.
TEST_F(SlotSaveTest, ThePlayersEntriesLeftInAnOldSaveGoBackToTheSlot) {
    for (const bool linked : {false, true}) {
        for (const bool clash : {false, true}) {
            SCOPED_TRACE(std::string(linked ? "linked" : "plain") + (clash ? ", the slot holds the name" : ""));
            const fs::path slot = linked ? LinkSlot(oldSave) : (WriteFolder(Slot(2), oldSave), Slot(2));
            const fs::path old = slot.string() + ".old";
            WriteFolder(old, oldSave);
            if (linked) std::ofstream(old / ".quarrowen-swap") << "Quarrowen save swap folder: made by the game, removed by the game.\n";
            PlantPlayersEntries(old);
            if (clash) fs::create_directory(slot / "pictures");
            testing::internal::CaptureStderr();
            SettleSaveFolders();
            const bool saved = g->town->SaveGame(2) == 1;
            const std::string said = testing::internal::GetCapturedStderr();
            if (!clash) {
                EXPECT_TRUE(saved);
                EXPECT_FALSE(fs::exists(old));
                ExpectPlayersEntries(slot);
                EXPECT_TRUE(SlotFiles(slot) == newSave);
                continue;
            }
            const std::string shownOld = linked ? old.string() : "save/save2.old";
            EXPECT_EQ(saved, linked);
            EXPECT_NE(said.find(shownOld + " stays: it holds what the game did not make and cannot put back into"),
                      std::string::npos) << said;
            EXPECT_NE(said.find("pictures (File exists)"), std::string::npos) << said;
            EXPECT_TRUE(fs::exists(old / "pictures" / "deep" / "b.txt"));
            if (!linked) {
                EXPECT_NE(said.find("Saving into save/save2 refused: the folders of its swap are taken beside save/save2 "
                                    "(save/save2.old holds pictures)"),
                          std::string::npos) << said;
            }
            // The player moves the folder of the slot's name away: the rest comes back.
            fs::remove(slot / "pictures");
            SettleSaveFolders();
            EXPECT_EQ(g->town->SaveGame(2), 1);
            EXPECT_FALSE(fs::exists(old));
            ExpectPlayersEntries(slot);
        }
    }
    fs::remove(Slot(2));
    fs::remove_all(Outside());
    WriteFolder(Slot(2), oldSave);
}

// An entry of the player's that cannot be moved (a folder that its user may not write, as
// any user but root) refuses the save in one line that names it; the slot stays as it was.
TEST_F(SlotSaveTest, AnEntryThatCannotGoWithTheSaveRefusesItAndIsNamed) {
    WriteFolder(Slot(2), oldSave);
    PlantPlayersEntries(Slot(2));
    fs::create_directory(Slot(2) / "locked");
    std::ofstream(Slot(2) / "locked" / "x") << "x";
    fs::permissions(Slot(2) / "locked", fs::perms(0555));
    testing::internal::CaptureStderr();
    const int code = AsAnotherUser([](CGame& game) { return game.town->SaveGame(2); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(said, "Saving into save/save2 refused: locked in it cannot go with the save (Permission denied); "
                    "the slot is as it was.\n");
    EXPECT_TRUE(SlotFiles(Slot(2)) == oldSave);
    ExpectPlayersEntries(Slot(2));
    EXPECT_EQ(Contents(Slot(2) / "locked" / "x"), "x");
    ExpectNoLeftovers();
    fs::permissions(Slot(2) / "locked", fs::perms(0755));
    fs::remove_all(Slot(2));
    WriteFolder(Slot(2), oldSave);
}

}  // namespace
