// Fuzz target: an Ogg Vorbis tune. The pages' checksums are set before the load, so the
// mutations reach the Vorbis headers and packets rather than stopping at the checksums.
#include <ogg/ogg.h>

#include <cstring>

#include "fuzz/fuzz_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> b(data, data + size);
    size_t at = 0;
    while (at + 27 <= b.size() && std::memcmp(&b[at], "OggS", 4) == 0) {
        const size_t segments = b[at + 26];
        if (at + 27 + segments > b.size()) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
        const size_t header = 27 + segments;
        if (at + header + body > b.size()) break;
        ogg_page page{&b[at], static_cast<long>(header), &b[at + header], static_cast<long>(body)};
        ogg_page_checksum_set(&page);
        at += header + body;
    }
    fuzz::PlaySoundFile("tune.ogg", b.data(), b.size());
    return 0;
}
