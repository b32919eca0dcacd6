// The real program under a virtual X server: the chooser opens, Enter starts a 640 x 480
// window with the caption, Escape ends the program with code 0; when the server goes away
// the program ends at once with one line.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

using child_process::Now;
using child_process::RunCommand;
using child_process::SleepMs;
using child_process::Spawn;
using child_process::WaitFor;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string candidate = dirs.substr(start, colon - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = colon + 1;
    }
    return "";
}

struct Window {
    std::string id;
    int width = 0, height = 0;
};

// The visible windows whose title is exactly the caption, with their sizes.
std::vector<Window> FindWindows(const std::vector<std::string>& env) {
    std::vector<Window> windows;
    const std::string ids =
        RunCommand({"xdotool", "search", "--onlyvisible", "--name", "^Quarrowen ver1\\.13$"}, env);
    size_t start = 0;
    while (start < ids.size()) {
        size_t nl = ids.find('\n', start);
        if (nl == std::string::npos) nl = ids.size();
        Window w;
        w.id = ids.substr(start, nl - start);
        start = nl + 1;
        if (w.id.empty()) continue;
        const std::string geometry = RunCommand({"xdotool", "getwindowgeometry", w.id}, env);
        const size_t at = geometry.find("Geometry: ");
        if (at == std::string::npos ||
            std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &w.width, &w.height) != 2)
            continue;
        windows.push_back(w);
    }
    return windows;
}

// Whether the window shows anything but black, read through xwd (an XWD file: a header of
// big-endian 32-bit fields, the colour map, then the pixels).
bool ShowsAPicture(const std::vector<std::string>& env, const Window& w) {
    const std::string xwd = RunCommand({"xwd", "-silent", "-id", w.id}, env);
    auto field = [&](size_t i) -> uint32_t {
        if (xwd.size() < 4 * (i + 1)) return 0;
        const auto* b = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
        return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
    };
    const size_t pixels = size_t{field(0)} + size_t{field(19)} * 12;  // header, colour map
    if (xwd.size() < 100 || pixels >= xwd.size()) return false;
    const uint32_t mask = field(14) | field(15) | field(16);  // the colour bits of a pixel
    const size_t bytesPerPixel = field(11) / 8;
    if (bytesPerPixel != 4 || mask == 0) return xwd.find_first_not_of('\0', pixels) != std::string::npos;
    const bool msb = field(7) != 0;
    for (size_t at = pixels; at + 4 <= xwd.size(); at += 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(xwd.data()) + at;
        const uint32_t px = msb ? (uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3])
                                : (uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0]);
        if (px & mask) return true;
    }
    return false;
}

// Polls until the window shows a picture (at most `seconds`).
bool WaitForPicture(const std::vector<std::string>& env, const Window& w, double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) {
        if (ShowsAPicture(env, w)) return true;
        SleepMs(200);
    }
    return false;
}

// Polls until a window satisfying `match` shows (at most `seconds`).
bool WaitForWindow(const std::vector<std::string>& env, double seconds, bool (*match)(const Window&),
                   Window* found) {
    const double end = Now() + seconds;
    while (Now() < end) {
        for (const Window& w : FindWindows(env))
            if (match(w)) {
                *found = w;
                return true;
            }
        SleepMs(200);
    }
    return false;
}

class DesktopEndToEnd : public ::testing::Test {
protected:
    // The programs the tests drive: a machine without them cannot run these tests.
    void SetUp() override {
        std::string missing;
        for (const char* program : {"Xvfb", "xdotool", "xwd"})
            if (FindProgram(program).empty()) missing += std::string(missing.empty() ? "" : ", ") + program;
        if (!missing.empty())
            GTEST_SKIP() << "not installed: " << missing << " (scripts/setup xvfb xdotool x11-apps installs them)";
    }
    void TearDown() override {
        for (pid_t pid : {game, xserver})
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
    }
    // Starts Xvfb on a display it picks itself; false if it does not come up.
    bool StartServer() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        xserver = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                         "-nolisten", "tcp"},
                        {});
        close(fds[1]);
        std::string number;
        const double end = Now() + 15;
        char c;
        while (xserver > 0 && Now() < end) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return false;
        display = ":" + number;
        return true;
    }
    // Starts the game and takes it through the chooser; false with a message if the game
    // window does not open.
    ::testing::AssertionResult OpenGame(const std::vector<std::string>& env, Window* main, int errFd = -1) {
        const std::string program = std::string(QUARROWEN_GAME_DIR) + "/quarrowen";
        if (access(program.c_str(), X_OK) != 0) return ::testing::AssertionFailure() << "no " << program;
        game = Spawn({program}, env, -1, errFd);
        if (game <= 0) return ::testing::AssertionFailure() << "cannot start " << program;
        Window chooser;
        if (!WaitForWindow(env, 20, [](const Window& w) { return w.width < 640; }, &chooser))
            return ::testing::AssertionFailure() << "the chooser did not open";
        // The chooser may not take keys the moment it shows (a loaded machine): press Enter
        // again until the game's window is there.
        for (int tries = 0; tries < 10; ++tries) {
            Press(env, chooser, "Return");
            if (WaitForWindow(env, 4, [](const Window& w) { return w.width == 640 && w.height == 480; }, main))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the game window did not open";
    }
    void Press(const std::vector<std::string>& env, const Window& w, const char* key) {
        RunCommand({"xdotool", "windowfocus", "--sync", w.id}, env);
        RunCommand({"xdotool", "keydown", key}, env);
        SleepMs(250);  // held across several frames
        RunCommand({"xdotool", "keyup", key}, env);
    }

    pid_t xserver = -1, game = -1;
    std::string display;
};

TEST_F(DesktopEndToEnd, ChooserThenWindowThenEscape) {
    ASSERT_TRUE(StartServer()) << "Xvfb did not start";
    const std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    Window main;
    ASSERT_TRUE(OpenGame(env, &main));
    EXPECT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended early";

    // The window shows before the game has built its objects; on a loaded machine that
    // takes a while, so Escape is pressed again until the program has ended.
    int status = -1;
    for (int tries = 0; tries < 15 && status == -1; ++tries) {
        Press(env, main, "Escape");
        int st = 0;
        const double end = Now() + 1.0;
        while (Now() < end) {
            if (waitpid(game, &st, WNOHANG) == game) {
                status = st;
                break;
            }
            SleepMs(20);
        }
    }
    if (status == -1) status = WaitFor(game, 1);
    game = -1;
    ASSERT_NE(status, -1) << "the game did not end on Escape";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The server ends under a running game: the game ends at once, non-zero, with one line
// for it. Its sound is sent to an ALSA without a configuration, which must cost one line
// too, not ALSA's own complaints.
TEST_F(DesktopEndToEnd, ALostDisplayEndsTheGameWithOneLine) {
    ASSERT_TRUE(StartServer()) << "Xvfb did not start";
    const std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=alsa",
                                          "ALSA_CONFIG_PATH=/nonexistent/alsa.conf",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    Window main;
    const ::testing::AssertionResult opened = OpenGame(env, &main, err[1]);
    close(err[1]);
    ASSERT_TRUE(opened);
    // The window shows before the sound is opened: the display goes once the game has
    // said that it plays silent (a loaded machine may take a while to get there).
    const std::string silent = "no audio device: playing without sound\n";
    std::string text;
    char buf[512];
    const double end = Now() + 30;
    while (text.find(silent) == std::string::npos && Now() < end) {
        pollfd p{err[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ASSERT_EQ(text, silent) << "the game did not say that it plays silent";
    // The display goes once the title is on the window: the game is in its frames then, and
    // a busy machine's slow start (the objects built, the memory warmed) is behind it.
    ASSERT_TRUE(WaitForPicture(env, main, 60)) << "the title never showed";
    SleepMs(500);  // a few frames into the title
    ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended early";

    kill(xserver, SIGTERM);
    waitpid(xserver, nullptr, 0);
    xserver = -1;
    const int status = WaitFor(game, 10);
    game = -1;
    ssize_t n;
    while ((n = read(err[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(err[0]);
    ASSERT_NE(status, -1) << "the game did not end when the display went away";
    ASSERT_TRUE(WIFEXITED(status)) << "the game ended by signal " << WTERMSIG(status) << " ("
                                   << strsignal(WTERMSIG(status)) << "); it said: " << text;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(text, silent + "quarrowen: the display went away; the game ends\n");
}

}  // namespace
