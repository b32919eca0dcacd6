// Lifecycle, the frame buffer hand-over to the driver, pads and the headless driver.
#include <cstdlib>

#include "platform/kit_internal.h"

namespace kit {
namespace {
std::unique_ptr<Driver> g_driver;
bool g_windowed = true;
bool g_started = false;
std::string g_caption;
int g_presented = 0;
}  // namespace

void SetDriver(std::unique_ptr<Driver> driver) { g_driver = std::move(driver); }
Driver* CurrentDriver() { return g_driver.get(); }
bool IsWindowed() { return g_windowed; }
const std::string& Caption() { return g_caption; }
int PresentedFrames() { return g_presented; }

int HeadlessDriver::Open(const std::string&, bool) { return 0; }
void HeadlessDriver::Close() {}
void HeadlessDriver::Present(const uint32_t* pixels) {
    // One frame's worth of sound (44100 / 60), so voices advance in game time.
    int16_t mix[735 * 2];
    MixAudio(mix, 735);
    if (onPresent) onPresent(frame, pixels);
    ++frame;
}
int HeadlessDriver::ProcessMessages() { return closed ? -1 : 0; }
int HeadlessDriver::PadState() {
    return frame >= 0 && frame < static_cast<int>(pads.size()) ? pads[frame] : 0;
}
// The frame loop asks for Escape after presenting, so the frame it belongs to is the one
// presented last: escape[i] is Escape during loop iteration i, like pads[i].
int HeadlessDriver::KeyDown(int scancode) {
    if (scancode != SCANCODE_ESCAPE) return 0;
    const int i = frame > 0 ? frame - 1 : 0;
    return i < static_cast<int>(escape.size()) && escape[i] ? 1 : 0;
}

void ResetCoreForTests() {
    g_started = false;
    g_presented = 0;
}

}  // namespace kit

using namespace kit;

int SetWindowCaption(const char* caption) {
    g_caption = caption ? caption : "";
    if (g_driver) g_driver->SetCaption(g_caption);
    return 0;
}
int ChangeWindowMode(int windowed) {
    g_windowed = windowed != 0;
    return 0;
}
int SetLogOutput(int) { return 0; }
int InitPlatform() {
    if (!g_driver) g_driver = std::make_unique<HeadlessDriver>();
    if (g_driver->Open(g_caption, g_windowed) != 0) return -1;
    g_started = true;
    return 0;
}
int ShutdownPlatform() {
    if (g_driver && g_started) g_driver->Close();
    g_started = false;
    return 0;
}
int SetSoundLoadMode(int) { return 0; }
int SelectDrawTarget(int) { return 0; }
int PresentFrame() {
    if (g_driver) g_driver->Present(FrameBuffer());
    ++g_presented;
    KeepReserveWarm();  // what this frame took from the written reserve, written again
    PrepareExpectedPicture();
    return 0;
}
int ProcessMessage() { return g_driver ? g_driver->ProcessMessages() : 0; }
int IsKeyDown(int scancode) { return g_driver ? g_driver->KeyDown(scancode) : 0; }
int ReadPadState(int source) {
    if (source != PAD_INPUT_KEY_PAD1 || !g_driver) return 0;
    return g_driver->PadState();
}
void ExitProgram(int code) { std::exit(code); }
