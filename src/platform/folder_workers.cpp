/*
 * Runs a lazily started pool of worker threads that lists queued folders and hands each listed
 * file to a job at most once. Run empties the file queue before listing the next folder, and the
 * shared handed_ set lets callers Claim files so workers skip them. Wait blocks until both queues
 * are empty and no worker is busy; Stop joins the threads and resets all state for reuse.
 */
#include "platform/folder_workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <iterator>
#include <utility>

namespace kit {

FolderWorkers::FolderWorkers(int workers, Lister list, Job job)
    : workers_(workers), list_(std::move(list)), job_(std::move(job)) {}

void FolderWorkers::Want(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A folder wanted before, even one already listed, is ignored until Stop clears wanted_.
    if (!wanted_.insert(folder).second) return;
    folders_.push_back(folder);
    // Threads start on the first wanted folder, not in the constructor.
    if (threads_.empty())
        for (int i = 0; i < workers_; ++i) threads_.emplace_back(&FolderWorkers::Run, this);
    wake_.notify_all();
}

void FolderWorkers::WantFirst(const std::vector<std::string>& files) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Pushing to the front in reverse keeps the given order, so files a, b end up as a, b
        // ahead of anything already queued.
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            if (!handed_.count(*it)) files_.push_front(*it);
    }
    for (const std::string& file : files) Want(FolderOf(file));
    std::lock_guard<std::mutex> lock(mutex_);
    wake_.notify_all();
}

bool FolderWorkers::Claim(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    return handed_.insert(file).second;
}

bool FolderWorkers::Handed(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    return handed_.count(file) != 0;
}

void FolderWorkers::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // busy_ matters because a worker pops its item before running it unlocked.
    done_.wait(lock, [this] { return folders_.empty() && files_.empty() && busy_ == 0; });
}

void FolderWorkers::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    // Clearing stop_ lets a later Want start fresh threads.
    stop_ = false;
    busy_ = 0;
    folders_.clear();
    files_.clear();
    wanted_.clear();
    handed_.clear();
}

void FolderWorkers::Run() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);  // this thread only
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !files_.empty() || !folders_.empty(); });
        if (stop_) return;
        ++busy_;
        // Queued files win over listing another folder, so files asked for first run early.
        if (files_.empty()) {
            const std::string folder = std::move(folders_.front());
            folders_.pop_front();
            lock.unlock();
            std::vector<std::string> files = list_(folder);
            lock.lock();
            files_.insert(files_.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
            wake_.notify_all();
        } else {
            const std::string file = std::move(files_.front());
            files_.pop_front();
            if (handed_.insert(file).second) {  // else asked for first then listed, or claimed
                lock.unlock();
                const bool more = job_(file);
                lock.lock();
                // A false result drops every queued file, but queued folders are still listed.
                if (!more) files_.clear();
            }
        }
        --busy_;
        done_.notify_all();
    }
}

}  // namespace kit
