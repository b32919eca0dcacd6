// Programs started from a test: with entries of the environment set or taken away, their
// output read, waited for within a bound.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace child_process {

inline double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

inline void SleepMs(int ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

// Starts a program with this process's environment changed by `env`: "NAME=value" sets NAME,
// a bare "NAME" takes it away. Its stdout goes to outFd and its stderr to errFd when given.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   int outFd = -1, int errFd = -1) {
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        bool changed = false;
        for (const std::string& x : env) {
            const size_t name = std::min(x.find('='), x.size());
            if (std::strncmp(*e, x.c_str(), name) == 0 && (*e)[name] == '=') changed = true;
        }
        if (!changed) envStore.push_back(*e);
    }
    for (const std::string& x : env)
        if (x.find('=') != std::string::npos) envStore.push_back(x);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to `seconds` for a child; its wait status, or -1 after killing it on timeout.
inline int WaitFor(pid_t pid, double seconds) {
    const double end = Now() + seconds;
    while (true) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0) return -1;
        if (Now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        SleepMs(20);
    }
}

// Runs a command to its end (it is killed after `seconds`) and returns what it printed; its
// wait status (-1 when it did not start or end) goes to `status` when given.
inline std::string RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                              double seconds = 10, int* status = nullptr) {
    if (status) *status = -1;
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t pid = Spawn(argv, env, fds[1]);
    close(fds[1]);
    std::string out;
    const double end = Now() + seconds;
    char buf[512];
    while (pid > 0 && Now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (pid > 0) {
        const int ended = WaitFor(pid, 2);
        if (status) *status = ended;
    }
    return out;
}

}  // namespace child_process
