// Fuzz target: a WAV sound, loaded, started looping and mixed for a second.
#include "fuzz/fuzz_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PlaySoundFile("sound.wav", data, size);
    return 0;
}
