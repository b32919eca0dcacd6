// Sound sources: what a voice reads its frames from (WAV held in memory, Ogg Vorbis
// decoded from its file as it plays). Shared by sound.cpp and sound_decode.cpp only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kit::sound {

class Source {
public:
    virtual ~Source() = default;
    // The next frame as left and right; false at the end of the sound.
    virtual bool Next(int16_t* lr) = 0;
    // Back to the first frame; false when the source cannot go back.
    virtual bool Rewind() = 0;
    // Frames per second of the frames Next gives now.
    virtual int Rate() const = 0;
};

// Opens a WAV (PCM, 8-bit unsigned or 16-bit signed, mono or stereo) or an Ogg Vorbis
// file, told apart by their first bytes. Null for a missing, truncated, corrupt or
// unsupported file, with the cause (see OpenRegularFile).
std::unique_ptr<Source> OpenSource(const std::string& utf8Path, int* cause);

// Largest files the kit takes.
constexpr long long kMaxWavBytes = 256LL << 20;
constexpr long long kMaxWavFrames = 1LL << 25;  // about 12 minutes at 44.1 kHz
constexpr long long kMaxOggBytes = 512LL << 20;
constexpr int kMaxRate = 384000;

}  // namespace kit::sound
