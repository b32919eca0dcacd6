// The tools that lay out the game folder build game objects for their data only: run from
// any current folder they load no picture or sound, so they name no file as missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What a command run in `folder` writes on stderr.
std::string ErrorsOf(const std::string& folder, const std::string& command) {
    const std::string line = "cd '" + folder + "' && " + command + " 2>&1 >/dev/null";
    std::FILE* p = popen(line.c_str(), "r");
    if (!p) return "cannot run " + command;
    std::string out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    if (status != 0) out += "[" + command + " failed]";
    return out;
}

}  // namespace

TEST(ToolsQuiet, NoFileIsNamedMissingFromAnyFolder) {
    char templ[] = "/tmp/tools_quiet_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string elsewhere = templ, bin = QUARROWEN_BINARY_DIR;
    // A new data tree (the new party's portraits are not there), and the pack over the
    // built game folder (the enemies' pictures are not in the current folder).
    EXPECT_EQ(ErrorsOf(elsewhere, "'" + bin + "/mkdata' '" + elsewhere + "/root'"), "");
    EXPECT_EQ(ErrorsOf(elsewhere, "'" + bin + "/mkassets' --keep '" + QUARROWEN_GAME_DIR + "'"), "");
    EXPECT_EQ(std::system(("rm -rf '" + elsewhere + "'").c_str()), 0);
}
