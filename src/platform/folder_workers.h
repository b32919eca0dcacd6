// Workers going through the files of folders in the background, below the game's priority:
// the pictures decoded ahead and the tunes checked ahead. A folder asked for is listed once
// (by `list`, in the order to go through it); each of its files is handed to `job` on one
// worker. A job that returns false drops the files not handed out yet. Files asked for first
// (the next scene's) go before the rest; no file is handed out twice.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kit {

// The folder of a file's path ("." for a bare name).
inline std::string FolderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

class FolderWorkers {
public:
    using Lister = std::function<std::vector<std::string>(const std::string& folder)>;
    using Job = std::function<bool(const std::string& file)>;

    FolderWorkers(int workers, Lister list, Job job);
    ~FolderWorkers() { Stop(); }
    FolderWorkers(const FolderWorkers&) = delete;
    FolderWorkers& operator=(const FolderWorkers&) = delete;

    // Asks for a folder's files (once: a folder asked for again is not gone through again);
    // the workers start with the first.
    void Want(const std::string& folder);
    // Asks for these files before any other not handed out yet (in this order), and for
    // their folders.
    void WantFirst(const std::vector<std::string>& files);
    // Takes a file off the workers' hands: true when none has had it (and none will), false
    // when one has or is on it.
    bool Claim(const std::string& file);
    // Whether a worker has had the file (or it was claimed).
    bool Handed(const std::string& file);
    // Waits until every folder asked for has been gone through.
    void Wait();
    // Stops the workers (a job under way ends first) and forgets the folders asked for.
    void Stop();

private:
    void Run();

    const int workers_;
    const Lister list_;
    const Job job_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
    int busy_ = 0;                     // workers listing a folder or running a job
    std::deque<std::string> folders_;  // asked for, not listed yet
    std::deque<std::string> files_;    // listed or asked for first, not handed out yet
    std::set<std::string> wanted_;     // folders
    std::set<std::string> handed_;     // files handed out or claimed
};

}  // namespace kit
