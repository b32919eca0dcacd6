// The desktop driver: SDL2 window, keyboard, joypad 1, audio and the frame pacing.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/desktop.h"

namespace kit {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1000000000LL / 60);

// Stick positions past half-way count as pushed.
constexpr int kStickThreshold = 16384;

void AudioCallback(void*, Uint8* stream, int len) {
    MixAudio(reinterpret_cast<int16_t*>(stream), len / 4);  // stereo 16-bit frames
}

// ALSA prints every failed step of its search for a card to stderr; the game says once
// that it plays silent instead. The library is opened (and kept) only to hand it a quiet
// error handler before SDL's audio looks for it.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Setter = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    if (auto set = reinterpret_cast<Setter>(dlsym(alsa, "snd_lib_error_set_handler"))) set(QuietAlsa);
}

// The key that each pad bit reads, keypad digits standing for the arrows.
struct PadKey {
    SDL_Scancode code;
    int bit;
};
constexpr PadKey kPadKeys[] = {
    {SDL_SCANCODE_DOWN, PAD_DOWN},   {SDL_SCANCODE_KP_2, PAD_DOWN},  {SDL_SCANCODE_LEFT, PAD_LEFT},
    {SDL_SCANCODE_KP_4, PAD_LEFT},   {SDL_SCANCODE_RIGHT, PAD_RIGHT}, {SDL_SCANCODE_KP_6, PAD_RIGHT},
    {SDL_SCANCODE_UP, PAD_UP},       {SDL_SCANCODE_KP_8, PAD_UP},    {SDL_SCANCODE_Z, PAD_BUTTON1},
    {SDL_SCANCODE_X, PAD_BUTTON2},   {SDL_SCANCODE_C, PAD_BUTTON3},  {SDL_SCANCODE_A, PAD_BUTTON4},
    {SDL_SCANCODE_S, PAD_BUTTON5},
};
constexpr int kPadButtons[5] = {PAD_BUTTON1, PAD_BUTTON2, PAD_BUTTON3, PAD_BUTTON4, PAD_BUTTON5};

int PadBitOfKey(SDL_Scancode code) {
    for (const PadKey& k : kPadKeys)
        if (k.code == code) return k.bit;
    return 0;
}

int PadBitsOfHat(Uint8 hat) {
    int pad = 0;
    if (hat & SDL_HAT_DOWN) pad |= PAD_DOWN;
    if (hat & SDL_HAT_LEFT) pad |= PAD_LEFT;
    if (hat & SDL_HAT_RIGHT) pad |= PAD_RIGHT;
    if (hat & SDL_HAT_UP) pad |= PAD_UP;
    return pad;
}

class SdlDriver : public Driver {
public:
    // The driver is closed by ShutdownPlatform, never from here: when the program ends
    // through exit() (a lost display among others) SDL must not be called again.
    ~SdlDriver() override = default;

    int Open(const std::string& caption, bool windowed) override {
        if (!StartSdlVideo()) {
            std::fprintf(stderr, "quarrowen: no display to open a window on: %s\n", SDL_GetError());
            return -1;
        }
        videoUp_ = true;
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(Cp932ToUtf8(caption.c_str()).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH, SCREEN_HEIGHT, flags);
        if (!window_) return Fail("cannot open the window");
        // No vsync: the clock paces the loop whatever the monitor's rate.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return Fail("cannot draw into the window");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer_, SCREEN_WIDTH, SCREEN_HEIGHT);  // aspect kept
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
        if (!texture_) return Fail("cannot make the screen texture");
        if (!windowed) SDL_ShowCursor(SDL_DISABLE);
        OpenJoystick();
        OpenAudio();
        next_ = Clock::now() + kFramePeriod;
        return 0;
    }

    void Close() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioUp_ = false;
        if (joystick_) SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
        videoUp_ = false;
    }

    void Present(const uint32_t* pixels) override {
        if (renderer_ && texture_) {
            SDL_UpdateTexture(texture_, nullptr, pixels, SCREEN_WIDTH * 4);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
        }
        Pace();
    }

    // A frame's taps are those that went down since the frame before: the latches hold
    // through the frame, however many times it reads the pad.
    int ProcessMessages() override {
        latchedPad_ = 0;
        latchedEscape_ = false;
        Pump();
        // Nothing runs while the window is minimised.
        while (!closed_ && window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 100)) Handle(e);
            Pump();
            next_ = Clock::now();
        }
        return closed_ ? -1 : 0;
    }

    // What is held now, plus whatever went down before this frame's messages were taken: a
    // tap that begins and ends between two frames counts as held for one frame, at every
    // read of that frame.
    int PadState() override {
        int pad = latchedPad_;
        const Uint8* k = SDL_GetKeyboardState(nullptr);
        for (const PadKey& key : kPadKeys)
            if (k[key.code]) pad |= key.bit;
        if (joystick_) {
            const int x = SDL_JoystickNumAxes(joystick_) > 0 ? SDL_JoystickGetAxis(joystick_, 0) : 0;
            const int y = SDL_JoystickNumAxes(joystick_) > 1 ? SDL_JoystickGetAxis(joystick_, 1) : 0;
            if (SDL_JoystickNumHats(joystick_) > 0) pad |= PadBitsOfHat(SDL_JoystickGetHat(joystick_, 0));
            if (y > kStickThreshold) pad |= PAD_DOWN;
            if (x < -kStickThreshold) pad |= PAD_LEFT;
            if (x > kStickThreshold) pad |= PAD_RIGHT;
            if (y < -kStickThreshold) pad |= PAD_UP;
            const int buttons = SDL_JoystickNumButtons(joystick_);
            for (int i = 0; i < 5 && i < buttons; ++i)
                if (SDL_JoystickGetButton(joystick_, i)) pad |= kPadButtons[i];
        }
        return pad;
    }

    int KeyDown(int scancode) override {
        if (scancode != SCANCODE_ESCAPE) return 0;
        return latchedEscape_ || SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] ? 1 : 0;
    }

    void SetCaption(const std::string& caption) override {
        if (window_) SDL_SetWindowTitle(window_, Cp932ToUtf8(caption.c_str()).c_str());
    }

private:
    int Fail(const char* what) {
        std::fprintf(stderr, "quarrowen: %s: %s\n", what, SDL_GetError());
        Close();
        return -1;
    }

    void OpenJoystick() {
        if (joystick_ || SDL_NumJoysticks() < 1) return;
        joystick_ = SDL_JoystickOpen(0);
    }

    // Sound is optional: without an audio device the game runs silent and says so once.
    void OpenAudio() {
        SilenceAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "no audio device: playing without sound\n");
            return;
        }
        audioUp_ = true;
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = AudioCallback;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // exactly this format
        if (audio_)
            SDL_PauseAudioDevice(audio_, 0);
        else
            std::fprintf(stderr, "no audio device: playing without sound\n");
    }

    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            break;
        case SDL_KEYDOWN:
            latchedPad_ |= PadBitOfKey(e.key.keysym.scancode);
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) latchedEscape_ = true;
            break;
        case SDL_JOYBUTTONDOWN:
            if (joystick_ && e.jbutton.which == SDL_JoystickInstanceID(joystick_) && e.jbutton.button < 5)
                latchedPad_ |= kPadButtons[e.jbutton.button];
            break;
        case SDL_JOYHATMOTION:
            if (joystick_ && e.jhat.which == SDL_JoystickInstanceID(joystick_) && e.jhat.hat == 0)
                latchedPad_ |= PadBitsOfHat(e.jhat.value);
            break;
        case SDL_JOYDEVICEADDED:
            OpenJoystick();
            break;
        case SDL_JOYDEVICEREMOVED:
            if (joystick_ && SDL_JoystickInstanceID(joystick_) == e.jdevice.which) {
                SDL_JoystickClose(joystick_);
                joystick_ = nullptr;
                OpenJoystick();
            }
            break;
        default:
            break;
        }
    }

    // Waits for the next frame's moment; deadlines advance by a fixed period, so sleeping
    // late does not add up. After a long stall the schedule starts again from now.
    void Pace() {
        const auto now = Clock::now();
        if (now > next_ + 4 * kFramePeriod) next_ = now;
        else if (now < next_) std::this_thread::sleep_until(next_);
        next_ += kFramePeriod;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    bool videoUp_ = false;
    bool audioUp_ = false;
    bool closed_ = false;
    int latchedPad_ = 0;          // pad bits that went down in the messages of this frame
    bool latchedEscape_ = false;  // Escape went down in the messages of this frame
    Clock::time_point next_{};
};

}  // namespace

std::unique_ptr<Driver> CreateDesktopDriver() { return std::make_unique<SdlDriver>(); }

}  // namespace kit

namespace {

// Xlib's answer to a broken display connection is exit(), after which the exit handlers
// would run with SDL still holding the dead connection. The game ends at once instead,
// with one line, and runs no exit handler.
int DisplayLost(void*) {
    static const char kLine[] = "quarrowen: the display went away; the game ends\n";
    const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)written;
    _exit(1);
}

void EndOnLostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0) return;
    // The library SDL has loaded; it is not kept loaded beyond SDL's own use (a later
    // start of SDL's video loads it afresh and comes here again).
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;
    using Handler = int (*)(void*);
    using Setter = Handler (*)(Handler);
    if (auto set = reinterpret_cast<Setter>(dlsym(x11, "XSetIOErrorHandler"))) set(DisplayLost);
    dlclose(x11);
}

}  // namespace

bool StartSdlVideo() {
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // With only an X display named, SDL goes to it alone: a moment's refusal (a busy
    // server) is then asked again, not passed on to Wayland (which complains on stderr)
    // or to an invisible driver.
    if (!chosen && SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    for (int attempt = 0;; ++attempt) {
        const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0;
        if (up) {
            const char* driver = SDL_GetCurrentVideoDriver();
            const bool invisible =
                driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
            if (!invisible || chosen) break;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
        }
        // A display that refuses for two seconds is not there.
        if (!displayNamed || attempt == 20) {
            if (up || !displayNamed) SDL_SetError("no X11 or Wayland display");
            return false;
        }
        SDL_Delay(100);
    }
    EndOnLostDisplay();
    return true;
}

void UseDesktopDriver() {
    // A write to a connection whose other end has gone (the X server's, an audio server's)
    // fails and is dealt with where it was made (a lost display ends the game with its
    // line) instead of ending the program by a signal.
    signal(SIGPIPE, SIG_IGN);
    kit::SetDriver(kit::CreateDesktopDriver());
}

std::string ExecutableDirectory() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
