// Program entry: the window mode, the kit, the ten objects and the frame loop.
#include <cstdio>
#include <string>

#include "app/game.h"
#include "app/version.h"
#include "app/window_mode.h"
#include "platform/desktop.h"
#include "platform/kit.h"

int main() {
    UseDesktopDriver();
    SetRootDirectory(ExecutableDirectory());  // img/, wav/, save/ ... lie beside the program
    const std::string missing = MissingAssetsMessage();
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }

    SetWindowCaption(QUARROWEN_CAPTION);
    const int windowed = AskWindowMode(QUARROWEN_CAPTION, 1);
    if (StartKit(windowed) == -1) return -1;
    kit::DecodePicturesAhead(true);  // the pictures of later scenes are ready when they come
    kit::CheckTunesAhead(true);      // and their tunes checked
    kit::KeepMemoryWarm(kit::kWarmBytes);  // scene changes do not fault in fresh pages

    // The objects live for the whole run and are never destroyed.
    static CGame* game = new CGame();
    while (game->RunFrame() == FRAME_NEXT) {
    }
    ShutdownPlatform();
    return 0;
}
