// Sounds: WAV and Ogg Vorbis decoding, voices and the mixer. (stand-in; being built)
#include "platform/kit_internal.h"

namespace kit {
namespace {
std::vector<std::string> g_log;
}
int LiveSoundCount() { return 0; }
void MixAudio(int16_t* out, int frames) {
    for (int i = 0; i < frames * 2; ++i) out[i] = 0;
}
void SetSoundLog(bool) {}
const std::vector<std::string>& SoundLog() { return g_log; }
void ClearSoundLog() { g_log.clear(); }
}  // namespace kit

int LoadSound(const char*, int, int) { return -1; }
int ReleaseSound(int) { return 0; }
int StartSound(int, int, int) { return 0; }
int StopSound(int) { return 0; }
int IsSoundPlaying(int) { return 0; }
