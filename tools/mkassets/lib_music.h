// The tune composer of the placeholder pack: a looping piece with melody, harmony, bass and
// percussion, its key, mode, tempo and instruments chosen by the tune's role.
#pragma once

#include <cstdint>
#include <vector>

#include "mkassets/manifest.h"

namespace mkassets {

constexpr int kTuneRate = 44100;
constexpr int kTuneChannels = 2;

// Interleaved stereo samples at kTuneRate, exactly millis long, that loop without a seam:
// notes ringing past the end continue at the start, and the two ends ease to silence (the
// start over 5 ms, the end over 10 ms and 6 ms of silence) so that the codec's error at
// each end makes no click at the loop point. Deterministic.
std::vector<int16_t> ComposeTune(const Asset& a);

// A soft ambience that an event loops for a long time (wind and a low hum), seamless.
std::vector<int16_t> ComposeAmbience(const Asset& a, int rate);

}  // namespace mkassets
