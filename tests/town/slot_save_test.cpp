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
        for (const auto& e : fs::directory_iterator(Slot(2), ec))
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

    Files oldSave, newSave;
};

TEST_F(SlotSaveTest, AKillAtAnyPointLeavesExactlyTheOldOrTheNewSave) {
    // Rows: the slot's own folder in the game folder, and a slot that is a symbolic link to a
    // folder outside it (its swap's folders lie beside that folder).
    const int files = static_cast<int>(SlotFileSet().size());
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked slot" : "the slot's own folder");
        const auto layOld = [&] { return linked ? LinkSlot(oldSave) : (WriteFolder(Slot(2), oldSave), Slot(2)); };
        static int steps;
        steps = 0;
        kit::SetSaveStepHookForTests([](int step) { steps = step; });
        const fs::path slot = layOld();
        ASSERT_EQ(g->town->SaveGame(2), 1);
        kit::SetSaveStepHookForTests(nullptr);
        ASSERT_GT(steps, files);

        bool wholeAtLast = false;
        for (int kill = 1; kill <= steps; ++kill) {
            SCOPED_TRACE("killed after step " + std::to_string(kill));
            layOld();
            KillSaveAt(kill);
            // The new save was whole on the disk: its folder marked ready, or already the slot.
            const Files left = ReadFolder(slot);
            const bool whole = fs::exists(slot.string() + ".ready") ||
                               (left.count("A00.ngd") && left.at("A00.ngd") == newSave.at("A00.ngd"));
            if (kill <= files) {
                EXPECT_FALSE(whole);  // not before its files are written
            }
            wholeAtLast = whole;

            SettleSaveFolders();  // the next start
            EXPECT_TRUE(ReadFolder(slot) == (whole ? newSave : oldSave));
            EXPECT_EQ(CParty::ReadSlotSummary(2).battlesWon, whole ? 222 : 111);
            EXPECT_EQ(LoadedPoints(2), whole ? 222 : 111);
            ExpectNoLeftovers();
            if (linked) {
                EXPECT_TRUE(fs::is_symlink(Slot(2)));  // the player's link, pointing where it did
                EXPECT_EQ(fs::read_symlink(Slot(2)), slot);
                ExpectOnlyOutside({"slot2"});
            }
        }
        EXPECT_TRUE(wholeAtLast);
    }
    fs::remove(Slot(2));
    fs::remove_all(Outside());
    WriteFolder(Slot(2), oldSave);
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
// the other slots.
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

// A load whose event states cannot be read takes nothing of the slot: the running game keeps
// its party, its event states and its maps.
TEST_F(SlotSaveTest, ALoadWithoutItsEventStatesTakesNothing) {
    WriteFolder(Slot(2), oldSave);
    fs::remove(Slot(2) / "E00.ngd");
    g->party->skillPts = 5;
    g->party->chara[7]->level = 40;
    g->eventList->state[203] = EVENT_LOCKED;
    g->party->observedMaps[0][0] = 7;
    EXPECT_EQ(LoadSavedGame(*g->party, *g->eventList, 2), 0);
    EXPECT_EQ(g->party->skillPts, 5);
    EXPECT_EQ(g->party->chara[7]->level, 40);
    EXPECT_EQ(g->eventList->state[203], EVENT_LOCKED);
    EXPECT_EQ(g->party->observedMaps[0][0], 7);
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
