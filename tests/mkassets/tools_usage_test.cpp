// The built tools' command lines: mkdata, mkassets and qrun each print their usage with
// --help or -h on stdout (status 0), the same usage after the reason on stderr for an option
// they do not know (status 2), and name there exactly the options the guide's Tools section
// names for them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "child_process.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // the exit status, -1 when the tool did not exit
    std::string out, err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a built tool with one argument; its stdout and stderr go through files in `scratch`.
Outcome RunTool(const fs::path& scratch, const std::string& tool, const std::string& arg) {
    const fs::path out = scratch / "out", err = scratch / "err";
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = child_process::Spawn({std::string(QUARROWEN_BINARY_DIR) + "/" + tool, arg}, {}, outFd, errFd);
    ::close(outFd);
    ::close(errFd);
    Outcome o;
    const int raw = pid > 0 ? child_process::WaitFor(pid, 60) : -1;
    if (raw != -1 && WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
    o.out = ReadText(out);
    o.err = ReadText(err);
    return o;
}

// Every long option ("--name") a text names.
std::set<std::string> LongOptions(const std::string& text) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto word = [&](char c) { return lower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; };
    std::set<std::string> found;
    for (size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 1)) {
        if ((at > 0 && word(text[at - 1])) || at + 2 >= text.size() || !lower(text[at + 2])) continue;
        size_t end = at + 2;
        while (end < text.size() && (lower(text[end]) || (text[end] >= '0' && text[end] <= '9') || text[end] == '-'))
            ++end;
        found.insert(text.substr(at, end - at));
        at = end - 1;
    }
    return found;
}

// The guide's entry for a tool: the item of its Tools section that starts "- `build/TOOL".
std::string GuideEntry(const std::string& tool) {
    const std::string guide = ReadText(fs::path(QUARROWEN_SOURCE_DIR) / "docs" / "developing.md");
    const size_t section = guide.find("\n## Tools\n");
    if (section == std::string::npos) return "";
    const size_t start = guide.find("\n- `build/" + tool + " ", section);
    const size_t next = guide.find("\n## ", section + 1);
    if (start == std::string::npos || start > next) return "";
    size_t end = guide.find("\n- ", start + 1);
    end = std::min({end, guide.find("\n\n", start + 1), next});
    return guide.substr(start, end - start);
}

class ToolUsage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        char templ[] = "/tmp/tool_usage_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        scratch = templ;
    }
    void TearDown() override { fs::remove_all(scratch); }
    fs::path scratch;
};

TEST_P(ToolUsage, HelpOnStdoutAndAWrongOptionOnStderrWithTheSameUsage) {
    const std::string tool = GetParam();
    const Outcome help = RunTool(scratch, tool, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: " + tool + " ", 0), 0u) << help.out;

    const Outcome shortHelp = RunTool(scratch, tool, "-h");
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);

    const Outcome wrong = RunTool(scratch, tool, "--no-such-option");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("--no-such-option"), std::string::npos) << wrong.err;
    ASSERT_GE(wrong.err.size(), help.out.size());
    EXPECT_EQ(wrong.err.substr(wrong.err.size() - help.out.size()), help.out);
}

TEST_P(ToolUsage, TheUsageNamesTheOptionsTheGuideNames) {
    const std::string tool = GetParam();
    const Outcome help = RunTool(scratch, tool, "--help");
    std::set<std::string> named = LongOptions(help.out);
    EXPECT_EQ(named.erase("--help"), 1u);
    EXPECT_NE(help.out.find("-h "), std::string::npos) << help.out;
    const std::string entry = GuideEntry(tool);
    ASSERT_NE(entry, "") << "no entry for " << tool << " in the guide's Tools section";
    EXPECT_EQ(named, LongOptions(entry)) << help.out << "\nthe guide:" << entry;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolUsage, ::testing::Values("mkdata", "mkassets", "qrun"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
