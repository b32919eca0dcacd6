// Reading sound files: RIFF WAV decoded into memory, Ogg Vorbis streamed through vorbisfile.
// Everything read from a file is checked against the file's size before it is used.
#include <dirent.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/folder_workers.h"
#include "platform/kit_internal.h"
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

// Reads bits least significant first, the way Vorbis packs its headers. Reading past the
// end sets `bad` and gives 0.
class BitReader {
public:
    BitReader(const uint8_t* p, size_t n) : p_(p), bits_(n * 8) {}
    uint32_t Read(int count) {
        uint32_t v = 0;
        if (count <= 0) return 0;
        if (bits_ - pos_ < static_cast<uint64_t>(count) || pos_ > bits_) {
            bad = true;
            pos_ = bits_;
            return 0;
        }
        for (int i = 0; i < count; ++i, ++pos_)
            if (p_[pos_ >> 3] >> (pos_ & 7) & 1) v |= 1u << i;
        return v;
    }
    void Skip(uint64_t count) {
        if (bits_ - pos_ < count) {
            bad = true;
            pos_ = bits_;
        } else {
            pos_ += count;
        }
    }
    bool bad = false;

private:
    const uint8_t* p_;
    uint64_t bits_, pos_ = 0;
};

int ILog(uint32_t v) {
    int n = 0;
    for (; v; v >>= 1) ++n;
    return n;
}

// The largest r with r^dim <= entries (the value count of a lattice codebook).
uint64_t LatticeValues(uint64_t entries, int dim) {
    const auto fits = [&](uint64_t r) {
        uint64_t power = 1;
        for (int i = 0; i < dim && power <= entries; ++i) power *= r;
        return power <= entries;
    };
    uint64_t r = static_cast<uint64_t>(std::pow(static_cast<double>(entries), 1.0 / dim));
    while (r > 0 && !fits(r)) --r;
    while (fits(r + 1)) ++r;
    return r;
}

// Checks a Vorbis setup header before the decoder meets it. The decoder divides by the
// dimension of the codebooks that a residue uses and reads their value tables; a crafted
// stream with a codebook of dimension 0, or a residue book without values, makes it
// divide by zero or read nothing as a table. Such a stream is refused here.
bool VorbisSetupSound(const uint8_t* data, size_t size) {
    if (size < 7 || data[0] != 5 || std::memcmp(data + 1, "vorbis", 6) != 0) return false;
    BitReader r(data + 7, size - 7);
    struct Book {
        uint32_t dim, entries, mapType;
    };
    std::vector<Book> books(r.Read(8) + 1);
    for (Book& b : books) {
        if (r.Read(24) != 0x564342) return false;
        b.dim = r.Read(16);
        b.entries = r.Read(24);
        if (b.dim == 0 || b.entries == 0 || ILog(b.dim) + ILog(b.entries) > 24) return false;
        // The codeword lengths must make a whole Huffman tree (the decoder refuses any
        // other, and a refused book is then left empty for the next attempt to divide by).
        uint64_t kraft = 0, used = 0;  // the tree's share of each codeword, in 2^-32
        const auto addCode = [&](uint32_t length) {
            if (length > 32) return false;
            kraft += 1ull << (32 - length);
            ++used;
            return true;
        };
        if (r.Read(1) == 0) {  // lengths entry by entry, some maybe unused
            const bool sparse = r.Read(1) != 0;
            for (uint32_t i = 0; i < b.entries && !r.bad; ++i)
                if (!sparse || r.Read(1)) addCode(r.Read(5) + 1);
        } else {  // lengths in runs
            uint32_t length = r.Read(5) + 1;
            for (uint32_t at = 0; at < b.entries && !r.bad; ++length) {
                const uint32_t run = r.Read(ILog(b.entries - at));
                if (run > b.entries - at) return false;
                if (run > 0 && length > 32) return false;
                if (run > 0) kraft += static_cast<uint64_t>(run) << (32 - length);
                used += run;
                at += run;
            }
        }
        if (used > 1 && kraft != (1ull << 32)) return false;
        b.mapType = r.Read(4);
        if (b.mapType == 1 || b.mapType == 2) {
            r.Read(32);
            r.Read(32);
            const int valueBits = static_cast<int>(r.Read(4)) + 1;
            r.Read(1);
            const uint64_t values = b.mapType == 1 ? LatticeValues(b.entries, static_cast<int>(b.dim))
                                                   : static_cast<uint64_t>(b.entries) * b.dim;
            if (values == 0) return false;
            r.Skip(values * static_cast<uint64_t>(valueBits));
        } else if (b.mapType != 0) {
            return false;
        }
        if (r.bad) return false;
    }
    for (uint32_t n = r.Read(6) + 1; n > 0; --n)  // time-domain slots: always 0
        if (r.Read(16) != 0) return false;
    for (uint32_t n = r.Read(6) + 1; n > 0 && !r.bad; --n) {
        const uint32_t type = r.Read(16);
        if (type == 0) {
            r.Skip(8 + 16 + 16 + 6 + 8);
            for (uint32_t k = r.Read(4) + 1; k > 0; --k)
                if (r.Read(8) >= books.size()) return false;
        } else if (type == 1) {
            const uint32_t partitions = r.Read(5);
            std::vector<uint32_t> partClass(partitions);
            int maxClass = -1;
            for (uint32_t& c : partClass) {
                c = r.Read(4);
                maxClass = std::max(maxClass, static_cast<int>(c));
            }
            std::vector<uint32_t> classDim(static_cast<size_t>(maxClass + 1));
            for (uint32_t& dim : classDim) {
                dim = r.Read(3) + 1;
                const uint32_t subs = r.Read(2);
                if (subs && r.Read(8) >= books.size()) return false;
                for (uint32_t k = 0; k < (1u << subs); ++k)
                    if (static_cast<int>(r.Read(8)) - 1 >= static_cast<int>(books.size())) return false;
            }
            r.Read(2);
            const int rangeBits = static_cast<int>(r.Read(4));
            for (uint32_t c : partClass) r.Skip(static_cast<uint64_t>(classDim[c]) * rangeBits);
        } else {
            return false;
        }
    }
    for (uint32_t n = r.Read(6) + 1; n > 0 && !r.bad; --n) {
        if (r.Read(16) > 2) return false;
        r.Skip(24 + 24 + 24);
        const uint32_t classes = r.Read(6) + 1;
        const uint32_t classBook = r.Read(8);
        if (classBook >= books.size()) return false;
        std::vector<uint32_t> cascade(classes);
        for (uint32_t& c : cascade) {
            c = r.Read(3);
            if (r.Read(1)) c |= r.Read(5) << 3;
        }
        for (uint32_t c : cascade)
            for (int bit = 0; bit < 8; ++bit) {
                if (!(c >> bit & 1)) continue;
                const uint32_t book = r.Read(8);
                if (book >= books.size() || books[book].mapType == 0) return false;
            }
    }
    return !r.bad;
}

// Walks every page of the file: each must pass its checksum, nothing may be left over
// and the last page must close its stream. The setup header of every stream in the file
// is checked as well. This finds a cut, damaged or crafted file at load, without decoding.
bool OggPagesSound(std::FILE* f) {
    const long long size = FileSize(f);
    if (size < 27 || size > kMaxOggBytes) return false;
    ogg_sync_state oy;
    ogg_sync_init(&oy);
    struct Stream {
        ogg_stream_state os;
        int packets = 0;
    };
    std::map<int, Stream> streams;
    bool ok = true, lastEos = false;
    long pages = 0;
    for (;;) {
        char* buf = ogg_sync_buffer(&oy, 65536);
        const size_t n = std::fread(buf, 1, 65536, f);
        ogg_sync_wrote(&oy, static_cast<long>(n));
        ogg_page og;
        int r;
        while (ok && (r = ogg_sync_pageout(&oy, &og)) != 0) {
            if (r < 0) {  // bytes skipped: junk or a page failing its checksum
                ok = false;
                break;
            }
            lastEos = ogg_page_eos(&og) != 0;
            ++pages;
            // The three header packets of each stream; the third is the setup.
            const int serial = ogg_page_serialno(&og);
            auto it = streams.find(serial);
            if (it == streams.end()) {
                it = streams.emplace(serial, Stream{}).first;
                ogg_stream_init(&it->second.os, serial);
            }
            Stream& st = it->second;
            if (st.packets >= 3) continue;
            ogg_stream_pagein(&st.os, &og);
            ogg_packet op;
            while (st.packets < 3 && ogg_stream_packetout(&st.os, &op) > 0)
                if (++st.packets == 3 && !VorbisSetupSound(op.packet, static_cast<size_t>(op.bytes))) ok = false;
        }
        if (!ok || n == 0) break;
    }
    const bool leftover = oy.fill > oy.returned;  // a page cut short at the end
    ogg_sync_clear(&oy);
    for (auto& [serial, st] : streams) {
        if (st.packets < 3) ok = false;
        ogg_stream_clear(&st.os);
    }
    return ok && !leftover && pages > 0 && lastEos;
}

class OggSource : public Source {
public:
    ~OggSource() override {
        if (open_) ov_clear(&vf_);
        if (file_) std::fclose(file_);
    }
    // Takes the file, already opened and checked; it streams from it from the top.
    bool Open(std::FILE* f) {
        file_ = f;
        if (std::fseek(f, 0, SEEK_SET) != 0 || ov_open_callbacks(f, &vf_, nullptr, 0, OV_CALLBACKS_NOCLOSE) != 0)
            return false;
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
    std::FILE* file_ = nullptr;
    bool open_ = false;
    bool atStart_ = true;
    int16_t buf_[4096];
    size_t pos_ = 0, len_ = 0;
    int channels_ = 1, right_ = 1;
    int rate_ = 44100;
};

// --- tunes checked ahead ---------------------------------------------------------------------
//
// While it is on, the first tune opened from a folder sets a worker walking the pages of the
// folder's other tunes (.ogg), as opening them would; each that passes is noted with the
// stamp of its file, and so is each that an opening walked through. An opening of a tune
// noted with the stamp the open file has now skips its own walk; any other walks as ever.
std::atomic<long> g_checkedAhead{0};  // openings that skipped their walk

class Checked {
public:
    Checked() : workers_(1, TunesOf, [this](const std::string& file) { return Check(file); }) {}
    ~Checked() { Stop(); }

    void Want(const std::string& folder) { workers_.Want(folder); }
    bool Passed(const std::string& file, const FileStamp& stamp) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = passed_.find(file);
        return it != passed_.end() && it->second == stamp;
    }
    void Note(const std::string& file, const FileStamp& stamp) {
        std::lock_guard<std::mutex> lock(mutex_);
        passed_[file] = stamp;
    }
    // Waits until the worker has gone through every folder asked for.
    void Wait() { workers_.Wait(); }
    // Stops the worker and forgets everything.
    void Stop() {
        workers_.Stop();
        std::lock_guard<std::mutex> lock(mutex_);
        passed_.clear();
    }

private:
    static std::vector<std::string> TunesOf(const std::string& folder) {
        std::vector<std::string> files;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0) files.push_back(folder + "/" + name);
            }
            closedir(dir);
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // The worker's job: a walk through the pages of `file`, noted when it passes.
    bool Check(const std::string& file) {
        int cause = 0;
        if (std::FILE* f = OpenRegularFile(file, &cause)) {
            FileStamp stamp;
            if (SettledStamp(f, &stamp) && OggPagesSound(f)) Note(file, stamp);
            std::fclose(f);
        }
        return true;
    }

    std::mutex mutex_;  // guards passed_
    std::map<std::string, FileStamp> passed_;
    FolderWorkers workers_;  // last: stopped before the rest goes
};

Checked& TheChecked() {
    static Checked checked;
    return checked;
}
std::atomic<bool> g_checkAhead{false};

// Takes the file: the tune streams from it while it plays. `file` is its resolved path.
std::unique_ptr<Source> OpenOgg(std::FILE* f, const std::string& file) {
    FileStamp stamp;
    const bool stamped = g_checkAhead && SettledStamp(f, &stamp);
    if (g_checkAhead) TheChecked().Want(FolderOf(file));
    if (stamped && TheChecked().Passed(file, stamp)) {
        g_checkedAhead.fetch_add(1, std::memory_order_relaxed);
    } else if (OggPagesSound(f)) {
        if (stamped) TheChecked().Note(file, stamp);
    } else {
        std::fclose(f);
        return nullptr;
    }
    auto src = std::make_unique<OggSource>();
    if (!src->Open(f)) return nullptr;
    return src;
}

}  // namespace

std::unique_ptr<Source> OpenSource(const std::string& utf8Path, int* cause) {
    std::FILE* f = OpenRegularFile(utf8Path, cause);
    if (!f) return nullptr;
    *cause = kFileDamaged;
    uint8_t head[4] = {};
    const bool read = std::fread(head, 1, 4, f) == 4;
    const bool ogg = read && std::memcmp(head, "OggS", 4) == 0, wav = read && std::memcmp(head, "RIFF", 4) == 0;
    // A file over its kind's limit is named as too large, not as damaged.
    if ((ogg && FileSize(f) > kMaxOggBytes) || (wav && FileSize(f) > kMaxWavBytes)) {
        *cause = kFileTooLarge;
        std::fclose(f);
        return nullptr;
    }
    if (ogg) return OpenOgg(f, utf8Path);
    std::unique_ptr<Source> src;
    if (wav) src = OpenWav(f);
    std::fclose(f);
    return src;
}

}  // namespace kit::sound

namespace kit {

void CheckTunesAhead(bool on) {
    sound::g_checkAhead = on;
    if (!on) sound::TheChecked().Stop();
}
void WaitForTunesAheadForTests() { sound::TheChecked().Wait(); }
long TunesCheckedAhead() { return sound::g_checkedAhead.load(std::memory_order_relaxed); }

}  // namespace kit
