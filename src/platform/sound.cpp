// Sounds: handles, voices and the mixer.
//
// One handle is one voice. The game thread loads, starts, stops and releases; the audio
// thread (or the headless driver, once per frame) mixes. The voice table is guarded by one
// mutex; file reading and the check of a new file happen outside it.
#include <map>
#include <mutex>

#include "platform/kit_internal.h"
#include "platform/sound_internal.h"

namespace kit {
namespace {

constexpr int kOutRate = 44100;
constexpr uint64_t kOne = 1ULL << 32;  // one source frame in the 32.32 play position

struct Voice {
    std::unique_ptr<sound::Source> src;
    std::string name;  // the path as the game gave it, in UTF-8 (for the log)
    int rate = kOutRate;
    uint64_t step = kOne;  // source frames per output frame, 32.32
    uint64_t frac = 0;     // position between frame a and frame b
    int16_t a[2] = {0, 0}, b[2] = {0, 0};
    bool haveA = false, haveB = false;
    bool primed = false;  // a and b hold a place in the sound (started, not run out)
    bool playing = false;
    bool loop = false;
};

std::mutex g_mutex;
std::map<int, std::unique_ptr<Voice>> g_voices;
int g_nextHandle = 1;

// Only the game thread touches the log.
bool g_logOn = false;
std::vector<std::string> g_log;

void Log(const char* what, int handle, const std::string& name, const char* tail = nullptr) {
    if (!g_logOn) return;
    std::string line = std::to_string(PresentedFrames()) + " " + what + " " + std::to_string(handle) +
                       " " + name;
    if (tail) line += std::string(" ") + tail;
    g_log.push_back(std::move(line));
}

void SetStep(Voice& v) {
    v.rate = v.src->Rate();
    v.step = (static_cast<uint64_t>(v.rate) << 32) / kOutRate;
    if (v.step == 0) v.step = 1;
}

// The next source frame; a looping voice wraps to the first frame. An empty sound gives
// nothing even when looping.
bool Pull(Voice& v, int16_t* lr) {
    bool got = v.src->Next(lr);
    if (!got && v.loop && v.src->Rewind()) got = v.src->Next(lr);
    if (got && v.src->Rate() != v.rate) SetStep(v);
    return got;
}

void Prime(Voice& v) {
    v.frac = 0;
    v.haveA = v.haveB = false;
    if (v.src->Rewind()) {
        SetStep(v);
        v.haveA = Pull(v, v.a);
        v.haveB = v.haveA && Pull(v, v.b);
    }
    v.primed = v.haveA;
}

// Adds the voice's next `frames` frames into acc (stereo); stops it at its end.
void MixVoice(Voice& v, int32_t* acc, int frames) {
    for (int i = 0; i < frames; ++i) {
        const int64_t f = static_cast<int64_t>(v.frac >> 16);  // 16-bit fraction
        for (int ch = 0; ch < 2; ++ch) {
            const int32_t a = v.a[ch];
            const int32_t b = v.haveB ? v.b[ch] : a;
            acc[i * 2 + ch] += a + static_cast<int32_t>(((b - a) * f) >> 16);
        }
        v.frac += v.step;
        while (v.frac >= kOne) {
            v.frac -= kOne;
            v.a[0] = v.b[0];
            v.a[1] = v.b[1];
            v.haveA = v.haveB;
            if (!v.haveA) {
                v.playing = v.primed = false;
                return;
            }
            v.haveB = Pull(v, v.b);
        }
    }
}

Voice* Find(int handle) {
    auto it = g_voices.find(handle);
    return it == g_voices.end() ? nullptr : it->second.get();
}

}  // namespace

int LiveSoundCount() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<int>(g_voices.size());
}

void MixAudio(int16_t* out, int frames) {
    if (!out || frames <= 0) return;
    thread_local std::vector<int32_t> acc;
    acc.assign(static_cast<size_t>(frames) * 2, 0);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto& [handle, v] : g_voices)
            if (v->playing) MixVoice(*v, acc.data(), frames);
    }
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(acc[i] > 32767 ? 32767 : acc[i] < -32768 ? -32768 : acc[i]);
}

void SetSoundLog(bool on) { g_logOn = on; }
const std::vector<std::string>& SoundLog() { return g_log; }
void ClearSoundLog() { g_log.clear(); }

void ResetSoundForTests() {
    std::map<int, std::unique_ptr<Voice>> gone;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        gone.swap(g_voices);
    }
    g_log.clear();
    g_logOn = false;
    CheckTunesAhead(false);
}

}  // namespace kit

using namespace kit;

int LoadSound(const char* path, int, int) {
    if (!path || !AssetLoadingOn()) return -1;
    const std::string name = Cp932ToUtf8(path);
    NoteFileLoaded();
    auto v = std::make_unique<Voice>();
    int cause = 0;
    v->src = sound::OpenSource(ResolvePath(path), &cause);
    if (!v->src) {
        ReportBrokenAsset(path, cause);
        Log("load", -1, name);
        return -1;
    }
    v->name = name;
    SetStep(*v);
    int handle;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        handle = g_nextHandle++;
        g_voices.emplace(handle, std::move(v));
    }
    Log("load", handle, name);
    return handle;
}

int ReleaseSound(int handle) {
    std::unique_ptr<Voice> gone;  // closed outside the lock
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_voices.find(handle);
        if (it == g_voices.end()) return -1;
        gone = std::move(it->second);
        g_voices.erase(it);
    }
    Log("release", handle, gone->name);
    return 0;
}

int StartSound(int handle, int playType, int fromTop) {
    const bool loop = playType == PLAY_LOOP;
    std::string name;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Voice* v = Find(handle);
        if (!v) return -1;
        name = v->name;
        v->loop = loop;
        if (fromTop != 0 || !v->primed) {
            Prime(*v);
        } else if (!v->haveB) {
            v->haveB = Pull(*v, v->b);  // a once voice that stopped on its last frame, now looping
        }
        v->playing = v->primed;
    }
    Log("start", handle, name, loop ? (fromTop != 0 ? "loop" : "loop resume")
                                     : (fromTop != 0 ? "once" : "once resume"));
    return 0;
}

int StopSound(int handle) {
    std::string name;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Voice* v = Find(handle);
        if (!v) return -1;
        v->playing = false;
        name = v->name;
    }
    Log("stop", handle, name);
    return 0;
}

int IsSoundPlaying(int handle) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Voice* v = Find(handle);
    if (!v) return -1;
    return v->playing ? 1 : 0;
}
