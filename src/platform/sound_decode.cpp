// Reading sound files: RIFF WAV decoded into memory, Ogg Vorbis streamed through vorbisfile.
// Everything read from a file is checked against the file's size before it is used.
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sound_internal.h"

namespace kit::sound {
namespace {

unsigned Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The size of an open file, or -1.
long long FileSize(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) return -1;
    return size;
}

// ---------------------------------------------------------------------------
// WAV: the whole sound as stereo 16-bit frames at the file's rate.
// ---------------------------------------------------------------------------
class PcmSource : public Source {
public:
    PcmSource(std::vector<int16_t> frames, int rate) : lr_(std::move(frames)), rate_(rate) {}
    bool Next(int16_t* lr) override {
        if (pos_ * 2 >= lr_.size()) return false;
        lr[0] = lr_[pos_ * 2];
        lr[1] = lr_[pos_ * 2 + 1];
        ++pos_;
        return true;
    }
    bool Rewind() override {
        pos_ = 0;
        return true;
    }
    int Rate() const override { return rate_; }

private:
    std::vector<int16_t> lr_;
    size_t pos_ = 0;
    int rate_;
};

std::unique_ptr<Source> DecodeWav(const std::vector<uint8_t>& b) {
    const size_t size = b.size();
    if (size < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    const uint64_t riffEnd = static_cast<uint64_t>(Get32(b.data() + 4)) + 8;
    if (riffEnd < 12 || riffEnd > size) return nullptr;  // truncated
    const size_t end = static_cast<size_t>(riffEnd);

    bool haveFmt = false, haveData = false;
    unsigned channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    size_t dataAt = 0, dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= end) {
        const uint8_t* h = b.data() + pos;
        const uint32_t chunk = Get32(h + 4);
        pos += 8;
        if (chunk > end - pos) return nullptr;  // a chunk reaching past the file
        const uint8_t* c = b.data() + pos;
        if (std::memcmp(h, "fmt ", 4) == 0 && !haveFmt) {
            if (chunk < 16) return nullptr;
            unsigned tag = Get16(c);
            if (tag == 0xFFFE) {  // extensible: the sub-format's first two bytes are the tag
                if (chunk < 40) return nullptr;
                tag = Get16(c + 24);
            }
            if (tag != 1) return nullptr;  // PCM only
            channels = Get16(c + 2);
            rate = Get32(c + 4);
            blockAlign = Get16(c + 12);
            bits = Get16(c + 14);
            haveFmt = true;
        } else if (std::memcmp(h, "data", 4) == 0 && !haveData) {
            dataAt = pos;
            dataSize = chunk;
            haveData = true;
        }
        pos += chunk + (chunk & 1);
    }
    if (!haveFmt || !haveData) return nullptr;
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return nullptr;
    if (rate < 1 || rate > static_cast<uint32_t>(kMaxRate)) return nullptr;
    if (blockAlign != channels * bits / 8) return nullptr;
    const size_t frames = dataSize / blockAlign;
    if (static_cast<long long>(frames) > kMaxWavFrames) return nullptr;

    std::vector<int16_t> lr(frames * 2);
    const uint8_t* d = b.data() + dataAt;
    for (size_t i = 0; i < frames; ++i) {
        int16_t s[2];
        for (unsigned ch = 0; ch < channels; ++ch) {
            const uint8_t* p = d + i * blockAlign + ch * (bits / 8);
            s[ch] = bits == 8 ? static_cast<int16_t>((p[0] - 128) * 256)
                              : static_cast<int16_t>(static_cast<uint16_t>(Get16(p)));
        }
        lr[i * 2] = s[0];
        lr[i * 2 + 1] = channels == 2 ? s[1] : s[0];
    }
    return std::make_unique<PcmSource>(std::move(lr), static_cast<int>(rate));
}

std::unique_ptr<Source> OpenWav(std::FILE* f) {
    const long long size = FileSize(f);
    if (size < 12 || size > kMaxWavBytes) return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) return nullptr;
    return DecodeWav(bytes);
}

// ---------------------------------------------------------------------------
// Ogg Vorbis: decoded a block at a time as the voice asks for frames.
// ---------------------------------------------------------------------------

// Walks every page of the file: each must pass its checksum, nothing may be left over
// and the last page must close its stream. This finds a cut or damaged file at load,
// without decoding it.
bool OggPagesSound(std::FILE* f) {
    const long long size = FileSize(f);
    if (size < 27 || size > kMaxOggBytes) return false;
    ogg_sync_state oy;
    ogg_sync_init(&oy);
    bool ok = true, lastEos = false;
    long pages = 0;
    for (;;) {
        char* buf = ogg_sync_buffer(&oy, 65536);
        const size_t n = std::fread(buf, 1, 65536, f);
        ogg_sync_wrote(&oy, static_cast<long>(n));
        ogg_page og;
        int r;
        while ((r = ogg_sync_pageout(&oy, &og)) != 0) {
            if (r < 0) {  // bytes skipped: junk or a page failing its checksum
                ok = false;
                break;
            }
            lastEos = ogg_page_eos(&og) != 0;
            ++pages;
        }
        if (!ok || n == 0) break;
    }
    const bool leftover = oy.fill > oy.returned;  // a page cut short at the end
    ogg_sync_clear(&oy);
    return ok && !leftover && pages > 0 && lastEos;
}

class OggSource : public Source {
public:
    ~OggSource() override {
        if (open_) ov_clear(&vf_);
    }
    bool Open(const std::string& path) {
        if (ov_fopen(path.c_str(), &vf_) != 0) return false;
        open_ = true;
        const vorbis_info* vi = ov_info(&vf_, -1);
        if (!ov_seekable(&vf_) || !vi || vi->channels < 1 || vi->rate < 1 || vi->rate > kMaxRate ||
            ov_pcm_total(&vf_, -1) < 0)
            return false;
        rate_ = static_cast<int>(vi->rate);
        return true;
    }
    bool Next(int16_t* lr) override {
        while (pos_ >= len_)
            if (!Fill()) return false;
        const int16_t* s = buf_ + pos_ * channels_;
        lr[0] = s[0];
        lr[1] = channels_ == 1 ? s[0] : s[right_];
        ++pos_;
        atStart_ = false;
        return true;
    }
    bool Rewind() override {
        if (atStart_) return true;
        pos_ = len_ = 0;
        if (ov_pcm_seek(&vf_, 0) != 0) return false;
        atStart_ = true;
        return true;
    }
    int Rate() const override { return rate_; }

private:
    bool Fill() {
        // A hole (a lost page) is skipped; give up after many in a row.
        for (int tries = 0; tries < 64; ++tries) {
            int section = 0;
            const long got = ov_read(&vf_, reinterpret_cast<char*>(buf_), sizeof buf_,
                                     std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) return false;
            const vorbis_info* vi = ov_info(&vf_, section);
            if (!vi || vi->channels < 1 || vi->rate < 1 || vi->rate > kMaxRate) return false;
            channels_ = vi->channels;
            // Left and right of the surround layouts (left, centre, right, ...).
            right_ = (channels_ == 3 || channels_ == 5 || channels_ == 6) ? 2 : 1;
            rate_ = static_cast<int>(vi->rate);
            pos_ = 0;
            len_ = static_cast<size_t>(got) / (2 * static_cast<size_t>(channels_));
            if (len_ > 0) return true;
        }
        return false;
    }

    OggVorbis_File vf_{};
    bool open_ = false;
    bool atStart_ = true;
    int16_t buf_[4096];
    size_t pos_ = 0, len_ = 0;
    int channels_ = 1, right_ = 1;
    int rate_ = 44100;
};

std::unique_ptr<Source> OpenOgg(std::FILE* f, const std::string& path) {
    if (!OggPagesSound(f)) return nullptr;
    auto src = std::make_unique<OggSource>();
    if (!src->Open(path)) return nullptr;
    return src;
}

}  // namespace

std::unique_ptr<Source> OpenSource(const std::string& utf8Path) {
    std::FILE* f = std::fopen(utf8Path.c_str(), "rb");
    if (!f) return nullptr;
    uint8_t head[4] = {};
    std::unique_ptr<Source> src;
    if (std::fread(head, 1, 4, f) == 4) {
        if (std::memcmp(head, "RIFF", 4) == 0)
            src = OpenWav(f);
        else if (std::memcmp(head, "OggS", 4) == 0)
            src = OpenOgg(f, utf8Path);
    }
    std::fclose(f);
    return src;
}

}  // namespace kit::sound
