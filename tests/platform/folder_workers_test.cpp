// The order in which the workers go through the files of the folders asked for.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/folder_workers.h"

namespace {

TEST(FolderWorkersTest, FilesAskedForFirstGoFirstAndClaimedOnesNever) {
    std::mutex mutex;
    std::vector<std::string> done;
    kit::FolderWorkers workers(
        1, [](const std::string& folder) {
            return std::vector<std::string>{folder + "/a", folder + "/b", folder + "/c", folder + "/d"};
        },
        [&](const std::string& file) {
            std::lock_guard<std::mutex> lock(mutex);
            done.push_back(file);
            return true;
        });
    EXPECT_TRUE(workers.Claim("img/d"));  // the game decodes it itself
    EXPECT_FALSE(workers.Claim("img/d"));
    workers.WantFirst({"img/c", "img/b"});
    workers.Wait();
    EXPECT_EQ(done, (std::vector<std::string>{"img/c", "img/b", "img/a"}));
    EXPECT_FALSE(workers.Claim("img/a"));  // a worker has had it
}

}  // namespace
