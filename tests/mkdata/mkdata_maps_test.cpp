/*
 * Tests mkdata's floor maps and data tree. Every floor is generated once and cached by Shipped(),
 * and each test that damages a map works on its own copy of that cache. The generated maps must
 * pass the verifier, come out the same on a second generation, and let the progression simulation
 * reach the finale and every event. Damaged copies must be refused with the message for their
 * fault. WriteDataTree must write the map and slot files, and with keep set it must leave existing
 * files alone. The built mkdata tool must write floor pictures and refuse bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mkdata/lib_floor_data.h"
#include "mkdata/lib_mapgen.h"
#include "mkdata/lib_mkdata.h"
#include "mkdata/lib_verify.h"

namespace fs = std::filesystem;
using namespace mkdata;

namespace {

// Generates all floors on the first call and keeps them for every later test in the process. A
// generation failure adds a test failure but still returns the vector as it stands, so the size
// check in the first test reports it too.
const std::vector<FloorMap>& Shipped() {
    static const std::vector<FloorMap> maps = [] {
        std::vector<FloorMap> m;
        std::string err;
        if (!GenerateAllFloors(&m, &err)) ADD_FAILURE() << err;
        return m;
    }();
    return maps;
}

// Row-major cell index, the same layout the map bytes have when written to disk.
int At(int x, int y) { return y * kMapSize + x; }

// Matches by substring, so a case only has to name the stable part of a verifier message.
bool HasError(const VerifyReport& r, const std::string& part) {
    for (const auto& e : r.errors)
        if (e.find(part) != std::string::npos) return true;
    return false;
}

std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The folder name joins the run's random seed and the current test's name, so each test gets its
// own folder. Leftovers are removed before use, and the destructor takes an error_code so it never
// throws.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("mkdata_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(MkdataMaps, EveryShippedMapPassesTheVerifier) {
    ASSERT_EQ(Shipped().size(), static_cast<size_t>(kFloors));
    VerifyReport r = VerifyMaps(Shipped(), FloorEvents());
    EXPECT_TRUE(r.Ok()) << r.Text();
}

TEST(MkdataMaps, GenerationIsDeterministic) {
    std::vector<FloorMap> again;
    std::string err;
    ASSERT_TRUE(GenerateAllFloors(&again, &err)) << err;
    // Compares every floor byte for byte against the cached first generation.
    EXPECT_TRUE(again == Shipped());
}

TEST(MkdataMaps, ProgressionReachesTheFinaleAndEveryEvent) {
    ProgressionResult res = SimulateProgression(Shipped(), FloorEvents(), {});
    EXPECT_TRUE(res.finaleReached);
    // Without the four guardians of floor 19 the finale cannot be reached: drop them from the table.
    EventTable noGuardians;
    for (const EventCell& e : FloorEvents())
        if (e.id < 1903 || e.id > 1906) noGuardians.push_back(e);
    EXPECT_FALSE(SimulateProgression(Shipped(), noGuardians, {}).finaleReached);
}

// Damaged copies of a shipped map are refused, each for its own reason.
TEST(MkdataMaps, DamagedMapsAreRejected) {
    // floor is 1-based (it damages maps[floor - 1]), and expect is the substring the verifier must
    // report.
    struct Case {
        const char* name;
        int floor;
        void (*damage)(FloorMap&);
        const char* expect;
    };
    const Case cases[] = {
        {"open west border", 1, [](FloorMap& m) { m[At(0, 10)] |= kWest; }, "opens off the map"},
        {"open south border", 8, [](FloorMap& m) { m[At(30, 49)] |= kSouth; }, "opens off the map"},
        {"value above 15", 14, [](FloorMap& m) { m[At(5, 5)] = 16; }, "not a passage mask"},
        {"one-way passage", 3,
         [](FloorMap& m) {
             // Takes the first cell with an east passage that is not in the last column. It clears
             // the west bit of the neighbour to its east, so the passage stays open from one side
             // only.
             for (int c = 0; c < kMapBytes; ++c)
                 if ((m[c] & kEast) && (c % kMapSize) < kMapSize - 1) {
                     m[c + 1] &= ~kWest;
                     return;
                 }
         },
         "one-way passage"},
        {"event cell closed", 1, [](FloorMap& m) {
             int c = At(36, 28);
             // Closes each open side from both cells before zeroing this one. That way the damage
             // shows up as a closed event cell, not as one-way passages.
             for (int d : kDirs)
                 if (m[c] & d) m[c + DirDx(d) + DirDy(d) * kMapSize] &= ~Opposite(d);
             m[c] = 0;
         },
         "must be open"},
        {"barrier not straight", 10, [](FloorMap& m) {
             int c = At(24, 40);  // 1007
             // Opens both sides so that only the barrier rule can object.
             m[c] |= kEast;
             m[c + 1] |= kWest;
         },
         "push-back cell"},
    };
    for (const Case& k : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        std::vector<FloorMap> maps = Shipped();
        k.damage(maps[k.floor - 1]);
        VerifyReport r = VerifyMaps(maps, FloorEvents());
        EXPECT_TRUE(HasError(r, k.expect)) << k.name << "\n" << r.Text();
    }
}

TEST(MkdataMaps, UnreachableEventCellIsRejected) {
    // Shut floor 1's chest (36,28) into a two-cell closet with one neighbour.
    std::vector<FloorMap> maps = Shipped();
    FloorMap& m = maps[0];
    int c = At(36, 28), n = At(37, 28);
    // Walls both cells off on every side, from both cells of each wall, then reopens only the wall
    // between them. The chest cell is left with one neighbour and no way in.
    for (int cell : {c, n})
        for (int d : kDirs)
            if (m[cell] & d) {
                m[cell] &= ~d;
                m[cell + DirDx(d) + DirDy(d) * kMapSize] &= ~Opposite(d);
            }
    m[c] |= kEast;
    m[n] |= kWest;
    VerifyReport r = VerifyMaps(maps, FloorEvents());
    EXPECT_TRUE(HasError(r, "DD01 (36,28): event 113 is never reached")) << r.Text();
}

TEST(MkdataMaps, WallBreachAcrossASeparationIsRejected) {
    // Open any wall between the doll circle's far side on floor 4 and the rest of the floor.
    std::vector<FloorMap> maps = Shipped();
    FloorMap& m = maps[3];
    std::vector<int> lbl = WalkRegions(m);
    int inner = lbl[At(27, 9)], outer = lbl[At(27, 3)];
    // Confirms the two sample cells lie in different regions, or no breach between them could
    // exist.
    ASSERT_NE(inner, outer);
    bool opened = false;
    // Scans east-west neighbours first, then north-south ones. It stops at the first pair that
    // joins the inner and outer regions, skipping cells with a negative label, and opens the wall
    // on both sides.
    for (int c = 0; c < kMapBytes && !opened; ++c) {
        int x = c % kMapSize;
        if (x + 1 < kMapSize && lbl[c] >= 0 && lbl[c + 1] >= 0 &&
            ((lbl[c] == inner && lbl[c + 1] == outer) || (lbl[c] == outer && lbl[c + 1] == inner))) {
            m[c] |= kEast;
            m[c + 1] |= kWest;
            opened = true;
        }
    }
    for (int c = 0; c + kMapSize < kMapBytes && !opened; ++c) {
        if (lbl[c] >= 0 && lbl[c + kMapSize] >= 0 &&
            ((lbl[c] == inner && lbl[c + kMapSize] == outer) || (lbl[c] == outer && lbl[c + kMapSize] == inner))) {
            m[c] |= kSouth;
            m[c + kMapSize] |= kNorth;
            opened = true;
        }
    }
    ASSERT_TRUE(opened);
    VerifyReport r;
    // Checks floor 4 on its own; the breach is reported as breaking the floor 5 requirement.
    VerifyFloor(4, m, FloorEvents(), &r);
    EXPECT_TRUE(HasError(r, "floor 5 needs the four dolls")) << r.Text();
}

TEST(MkdataMaps, WritesTheDataTree) {
    TempDir t;
    std::string err;
    ASSERT_TRUE(WriteDataTree(t.path.string(), false, &err)) << err;
    for (int f = 1; f <= kFloors; ++f) {
        char dd[16], ds[16];
        std::snprintf(dd, sizeof dd, "DD%02d.ngd", f);
        std::snprintf(ds, sizeof ds, "DS%02d.ngd", f);
        // Each true map in save/data must equal the generated floor. Each of the three slots gets
        // a DS file of 2500 bytes, all 255.
        auto trueMap = ReadAll(t.path / "save" / "data" / dd);
        ASSERT_EQ(trueMap.size(), 2500u) << dd;
        EXPECT_TRUE(std::equal(trueMap.begin(), trueMap.end(), Shipped()[f - 1].begin())) << dd;
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(ReadAll(t.path / "save" / ("save" + std::to_string(s)) / ds), std::vector<uint8_t>(2500, 255)) << ds;
    }
}

TEST(MkdataMaps, KeepLeavesSlotsAndMapsAloneAndWritesTheNewGameAnew) {
    TempDir t;
    fs::path slot2 = t.path / "save" / "save2";
    fs::path data = t.path / "save" / "data";
    fs::create_directories(slot2);
    fs::create_directories(data);
    { std::ofstream(slot2 / "DS01.ngd", std::ios::binary) << "player"; }
    { std::ofstream(data / "DD05.ngd", std::ios::binary) << "edited"; }
    { std::ofstream(data / "A00.ngd", std::ios::binary) << "older build"; }
    std::string err;
    ASSERT_TRUE(WriteDataTree(t.path.string(), true, &err)) << err;
    // Keep mode still rewrites A00. It leaves slot 2 and DD05 as they were, writes the missing
    // DD06, and fills slots 1 and 3, which did not exist, completely.
    EXPECT_EQ(ReadAll(data / "A00.ngd").size(), 100u);  // the new game is this build's
    EXPECT_EQ(ReadAll(slot2 / "DS01.ngd"), std::vector<uint8_t>({'p', 'l', 'a', 'y', 'e', 'r'}));
    EXPECT_FALSE(fs::exists(slot2 / "DS02.ngd"));  // nothing added to an existing slot
    EXPECT_EQ(ReadAll(data / "DD05.ngd").size(), 6u);
    EXPECT_EQ(ReadAll(data / "DD06.ngd").size(), 2500u);  // what was missing is written
    EXPECT_EQ(ReadAll(t.path / "save" / "save1" / "DS20.ngd").size(), 2500u);
    EXPECT_EQ(ReadAll(t.path / "save" / "save3" / "DS01.ngd").size(), 2500u);

    // Without --keep everything is rewritten.
    ASSERT_TRUE(WriteDataTree(t.path.string(), false, &err)) << err;
    EXPECT_EQ(ReadAll(slot2 / "DS01.ngd").size(), 2500u);
    EXPECT_EQ(ReadAll(data / "DD05.ngd").size(), 2500u);
}

TEST(MkdataMaps, ToolWritesPicturesAndRefusesBadArguments) {
    TempDir t;
    std::string tool = std::string(QUARROWEN_BINARY_DIR) + "/mkdata";
    // Runs the tool through the shell. --png must write floor01 to floor20, while an unknown
    // option and an empty command line must both end with a nonzero status.
    std::string cmd = tool + " --png " + (t.path / "png").string() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(t.path / "png" / "floor01.png"));
    EXPECT_TRUE(fs::exists(t.path / "png" / "floor20.png"));
    EXPECT_NE(std::system((tool + " --bogus > /dev/null 2>&1").c_str()), 0);
    EXPECT_NE(std::system((tool + " > /dev/null 2>&1").c_str()), 0);
}
