// The tune composer of the placeholder pack: a looping piece with melody, harmony, bass and
// percussion, its key, mode, tempo and instruments chosen by the tune's role.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mkassets/manifest.h"

namespace mkassets {

constexpr int kTuneRate = 44100;
constexpr int kTuneChannels = 2;

// Interleaved stereo samples at kTuneRate, exactly millis long, that loop without a seam:
// notes ringing past the end continue at the start, and the samples begin a few
// milliseconds before the loop's first downbeat, where the music runs on smoothly.
// Deterministic.
std::vector<int16_t> ComposeTune(const Asset& a);

// The tune written as an Ogg Vorbis file whose last frame, as decoded, steps to its first
// by no more than one and a half times the music's mean step from frame to frame (or as
// little as the best of the first four starts allows). False when it cannot be written.
bool WriteTune(const Asset& a, const std::string& utf8Path);

// A soft ambience that an event loops for a long time (wind and a low hum), seamless.
std::vector<int16_t> ComposeAmbience(const Asset& a, int rate);

}  // namespace mkassets
