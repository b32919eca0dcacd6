// The sound targets: the file is loaded as the game loads a sound or a tune, started
// looping and mixed for a second (past its end, so a short sound wraps).
#pragma once

#include <vector>

#include "fuzz/fuzz_common.h"

namespace fuzz {

inline void PlaySoundFile(const char* name, const uint8_t* data, size_t size) {
    StartHeadlessKit();
    const std::string path = Scratch() + "/" + name;
    WriteFile(path, data, size);
    const int h = LoadSound(path.c_str(), 3, -1);
    if (h <= 0) return;
    StartSound(h, PLAY_LOOP, 1);
    std::vector<int16_t> out(2 * 4410);
    for (int i = 0; i < 10 && IsSoundPlaying(h) == 1; ++i) kit::MixAudio(out.data(), 4410);
    StopSound(h);
    ReleaseSound(h);
}

}  // namespace fuzz
