// The desktop side of the kit: the SDL2 driver and where the executable lives.
#pragma once

#include <memory>
#include <string>

#include "platform/kit_internal.h"

namespace kit {
// The SDL2 driver: a 640 x 480 window (or full screen scaled with the aspect kept), paced
// to 60 frames per second by the clock, keyboard and joypad 1, audio at 44.1 kHz.
std::unique_ptr<Driver> CreateDesktopDriver();
}  // namespace kit


// Starts SDL2's video; false when there is no display to show a window on (SDL's
// invisible drivers count only when asked for through SDL_VIDEODRIVER; a named display
// that refuses is asked again for two seconds). Once started, a lost X display ends the
// program at once with one line on stderr and exit code 1.
bool StartSdlVideo();

// Makes the desktop driver the one InitPlatform opens, and has a write to a closed pipe or
// socket fail rather than raise SIGPIPE.
void UseDesktopDriver();
// The folder that holds the running executable (UTF-8), or "." if it cannot be told.
std::string ExecutableDirectory();
