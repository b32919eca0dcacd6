// qrun's key scripts, command line, and a run with a screenshot and a dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/kit_internal.h"
#include "qrun/qrun.h"
#include "scenario/game_folder.h"

namespace {

// The first script fails only on its seventh line, "2 down+x", because key names must be upper
// case. The second script swaps that line for a valid one, so every other line is accepted by
// both.
TEST(QrunKeys, ParsesRunsOfFramesWithCommentsAndCombinations) {
    qrun::KeyScript s;
    std::string error;
    ASSERT_TRUE(qrun::ParseKeyScript("# start\n2 -\n\n1 UP+Z   # both\n1 ESC\n0 X\n2 down+x\n", &s,
                                     &error) == false);
    EXPECT_NE(error.find("line 7"), std::string::npos) << error;  // names are upper case

    // The pads trace as follows. "2 -" gives two empty frames and "1 UP+Z" one frame of
    // PAD_UP|PAD_BUTTON1. "1 ESC" gives one frame with pad 0 and escape set. "0 X" adds no frame.
    // "1 C+A+S+LEFT+RIGHT+DOWN" gives one combined frame. Comments, blank lines and spaces before
    // "#" are skipped.
    ASSERT_TRUE(qrun::ParseKeyScript("# start\n2 -\n\n1 UP+Z   # both\n1 ESC\n0 X\n1 C+A+S+LEFT+RIGHT+DOWN\n",
                                     &s, &error))
        << error;
    EXPECT_EQ(s.pads, (std::vector<int>{0, 0, PAD_UP | PAD_BUTTON1, 0,
                                        PAD_BUTTON3 | PAD_BUTTON4 | PAD_BUTTON5 | PAD_LEFT |
                                            PAD_RIGHT | PAD_DOWN}));
    // Escape is kept per frame beside pads, so both vectors are five long and only the fourth
    // frame (the ESC line) is true.
    EXPECT_EQ(s.escape, (std::vector<bool>{false, false, false, true, false}));
}

TEST(QrunKeys, RejectsMalformedLines) {
    const char* bad[] = {"Z\n", "3\n", "-1 Z\n", "2 Z extra\n", "2 Q\n", "2 Z+\n", "x2 Z\n",
                         "99999999999 Z\n"};
    for (const char* text : bad) {
        qrun::KeyScript s;
        std::string error;
        EXPECT_FALSE(qrun::ParseKeyScript(text, &s, &error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << text << ": " << error;
    }
}

// Each option takes a value, and --shot repeats as frame:path entries kept in order.
TEST(QrunArgs, ReadsEveryOptionAndRefusesBadOnes) {
    qrun::Options o;
    std::string error;
    bool help = false;
    ASSERT_TRUE(qrun::ParseArgs({"--root", "g", "--keys", "k.txt", "--frames", "90", "--shot",
                                 "10:a.png", "--shot", "20:b.png", "--seed", "7", "--dump", "d.txt",
                                 "--profile", "p.tsv", "--no-paint"},
                                &o, &error, &help))
        << error;
    EXPECT_EQ(o.profileFile, "p.tsv");
    EXPECT_TRUE(o.noPaint);
    EXPECT_EQ(o.root, "g");
    EXPECT_EQ(o.keysFile, "k.txt");
    EXPECT_EQ(o.frames, 90);
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[1].frame, 20);
    EXPECT_EQ(o.shots[1].path, "b.png");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dumpFile, "d.txt");
    // These cases are rejected: an option with no value, a negative frame count, a shot at frame
    // 0, a shot missing its frame or its path, a non-numeric seed and an unknown option. The same
    // Options object is reused, so a failed parse only has to return false.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--frames"}, {"--profile"}, {"--frames", "-3"}, {"--shot", "0:a.png"},
          {"--shot", "a.png"}, {"--shot", "3:"}, {"--seed", "x"}, {"--bogus", "1"}}) {
        EXPECT_FALSE(qrun::ParseArgs(bad, &o, &error, &help)) << bad[0];
    }
}

// Splits each line at its first '=' into key and value, so values may contain '='. Lines without
// '=' are skipped, and a repeated key keeps its last value.
std::map<std::string, std::string> ParseDump(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return fields;
}

// A folder for the run's screenshots, dump and profile.
std::filesystem::path OutFolder(const TempGameFolder& folder) {
    // The folder lies inside the temporary game folder, so it is removed with it.
    const std::filesystem::path out = std::filesystem::path(folder.Path()) / "out";
    std::filesystem::create_directories(out);
    return out;
}

TEST(QrunRun, PlaysTheKeysTakesTheShotAndDumpsTheState) {
    TempGameFolder folder;
    namespace fs = std::filesystem;
    const fs::path out = OutFolder(folder);

    qrun::KeyScript keys;
    std::string error;
    // Z on the title's menu once its intro has run, then the new game's fade.
    ASSERT_TRUE(qrun::ParseKeyScript("239 -\n1 Z\n71 -\n", &keys, &error)) << error;
    qrun::Options o;
    o.root = folder.Path();
    o.frames = 311;
    o.shots.push_back({311, (out / "shot.png").string()});
    o.dumpFile = (out / "state.txt").string();
    qrun::Result result;
    ASSERT_TRUE(qrun::Run(o, keys, &result, &error)) << error;
    EXPECT_EQ(result.frames, 311);
    EXPECT_EQ(result.end, "frames");

    int w = 0, h = 0;
    kit::Pixels px;
    ASSERT_TRUE(kit::LoadPngPixels((out / "shot.png").string(), &w, &h, &px));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    std::ifstream file(out / "state.txt");
    std::stringstream text;
    text << file.rdbuf();
    // The file written for --dump must match the dump returned in the result byte for byte.
    EXPECT_EQ(text.str(), result.dump);
    auto d = ParseDump(result.dump);
    EXPECT_EQ(d["run.frames"], "311");
    EXPECT_EQ(d["system.gameMode"], "1");
    EXPECT_EQ(d["event.active"], "1");  // the prologue has begun
    EXPECT_EQ(d["event.state.0"], "1");
    // The title may take some frames to hand over; the play time is what ran since.
    const int played = std::stoi(d["party.playSeconds"]) * 60 + std::stoi(d["party.playFrames"]);
    EXPECT_GT(played, 0);
    EXPECT_LE(played, 70);
    EXPECT_EQ(d["title.stage"], "1");  // the new game's fade has run
    EXPECT_EQ(d["town.facility"], "0");
    // These fields need only be present; their values depend on timing and are not checked.
    for (const char* name : {"system.transitionMode", "system.transitionCounter", "title.menuCursor",
                             "title.loadCursor", "town.mainCursor", "town.savedFormation",
                             "town.recordsStage", "town.slotCursor"})
        EXPECT_EQ(d.count(name), 1u) << name;
}

// --no-paint paints only the frames before a screenshot, and the game runs as it does painted:
// the same state, the same random numbers after, the same screenshot. The profile has a
// line per frame, and shows which frames were painted.
TEST(QrunRun, SkipsPaintingWithoutChangingTheGameAndProfilesEachFrame) {
    TempGameFolder folder;
    namespace fs = std::filesystem;
    const fs::path out = OutFolder(folder);
    qrun::KeyScript keys;
    std::string error;
    // NEW GAME once the title's intro has run; the prologue's first pages.
    ASSERT_TRUE(qrun::ParseKeyScript("239 -\n1 Z\n100 -\n1 Z\n40 -\n1 Z\n318 -\n", &keys, &error)) << error;
    constexpr int kFrames = 700;
    struct Run {
        qrun::Result result;
        unsigned nextRandom;
        kit::Pixels shot;
    } runs[2];
    // Both runs use the same keys and root. The first paints every frame, and the second sets
    // noPaint.
    for (int noPaint = 0; noPaint < 2; ++noPaint) {
        qrun::Options o;
        o.root = folder.Path();
        o.frames = kFrames;
        o.noPaint = noPaint == 1;
        const fs::path shot = out / ("shot" + std::to_string(noPaint) + ".png");
        o.shots.push_back({kFrames, shot.string()});
        o.profileFile = (out / ("profile" + std::to_string(noPaint) + ".tsv")).string();
        Run& run = runs[noPaint];
        ASSERT_TRUE(qrun::Run(o, keys, &run.result, &error)) << error;
        // The next random number drawn after each run shows whether skipping paint changed the
        // random sequence.
        run.nextRandom = static_cast<unsigned>(RandomUpTo(1 << 30));
        int w = 0, h = 0;
        ASSERT_TRUE(kit::LoadPngPixels(shot.string(), &w, &h, &run.shot));
        EXPECT_EQ(run.result.staleDraws, 0);
        // The run writes into save/, so the built saves are copied back to let the second run
        // start from the same files.
        fs::remove_all(fs::path(folder.Path()) / "save");
        fs::copy(fs::path(QUARROWEN_GAME_DIR) / "save", fs::path(folder.Path()) / "save",
                 fs::copy_options::recursive);

        // The profile: a header, then a line per frame.
        std::ifstream file(o.profileFile);
        std::string header, line;
        std::getline(file, header);
        EXPECT_EQ(header, "frame\tscene\twall_ms\tcpu_ms\tpaint_ms\tloads");
        int lines = 0;
        while (std::getline(file, line)) ++lines;
        EXPECT_EQ(lines, kFrames);
        ASSERT_EQ(run.result.profile.size(), static_cast<size_t>(kFrames));
    }
    EXPECT_EQ(runs[1].result.dump, runs[0].result.dump);
    EXPECT_EQ(runs[1].nextRandom, runs[0].nextRandom);
    EXPECT_EQ(runs[1].shot, runs[0].shot);
    const auto& painted = runs[0].result.profile;
    const auto& skipped = runs[1].result.profile;
    EXPECT_EQ(painted[0].scene, "title");
    EXPECT_GT(painted[49].paintMs, 0);
    // Frame 49 is far before the screenshot at frame 700, so the unpainted run spends no paint
    // time there. Its last frame is painted for the shot.
    EXPECT_EQ(skipped[49].paintMs, 0);  // long before the screenshot
    EXPECT_GT(skipped[kFrames - 1].paintMs, 0);
    // The new game's fade hands over to the prologue, which reads its pictures then.
    long loads = 0;
    // Loads are summed over frames outside the title scene, so the check covers the prologue's
    // reads after the hand-over.
    for (const qrun::FrameCost& f : painted) loads += f.scene != "title" ? f.loads : 0;
    EXPECT_GT(loads, 0);
    EXPECT_EQ(painted[kFrames - 1].scene, "event");
    // The summary must have a line starting with the event scene's name.
    EXPECT_NE(qrun::ProfileSummary(painted).find("\nevent "), std::string::npos);
}

TEST(QrunRun, StopsOnEscapeAndReportsAnUnwritableShot) {
    TempGameFolder folder;
    qrun::KeyScript keys;
    std::string error;
    // Three idle frames, then ESC on the fourth, so the run ends with "exit" after 4 frames rather
    // than the 50 allowed.
    ASSERT_TRUE(qrun::ParseKeyScript("3 -\n1 ESC\n", &keys, &error));
    qrun::Options o;
    o.root = folder.Path();
    o.frames = 50;
    // The directory does not exist, so writing the frame-2 shot fails. Run returns false and names
    // the file, yet result.frames shows the run still went on to frame 4.
    o.shots.push_back({2, folder.Path() + "/missing/dir/shot.png"});
    qrun::Result result;
    EXPECT_FALSE(qrun::Run(o, keys, &result, &error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
    EXPECT_EQ(result.frames, 4);
    EXPECT_EQ(result.end, "exit");
}

}  // namespace
