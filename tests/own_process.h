// A test that measures what its process has been through (the page faults its heap takes)
// runs in a process started for it alone: the test program again, with a filter that picks
// that test. Earlier tests of a whole run leave the process where such a measure means
// nothing: a fork write-protects every page the process has, so that the first write to each
// one after it takes a fault, and a heap of thousands of free blocks hands those pages to the
// next allocations.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "child_process.h"

namespace own_process {

// True in the process started for the calling test. Anywhere else: starts that process,
// waits for its end, reports how it went as the calling test's outcome, and gives false (the
// caller returns).
inline bool InOwnProcess() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    const char* mark = std::getenv("QUARROWEN_OWN_PROCESS");
    if (mark && name == mark) return true;
    // What would pick other tests or shards, repeat them or write this run's report is not
    // handed down.
    int status = -1;
    const std::string said = child_process::RunCommand(
        {"/proc/self/exe", "--gtest_filter=" + name, "--gtest_color=no", "--gtest_repeat=1"},
        {"QUARROWEN_OWN_PROCESS=" + name, "GTEST_OUTPUT", "GTEST_SHUFFLE", "GTEST_TOTAL_SHARDS",
         "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_BRIEF"},
        300, &status);
    EXPECT_TRUE(status == 0 && said.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "in a process of its own, " << name << " ended with status " << status << " and said:\n"
        << said;
    return false;
}

}  // namespace own_process
