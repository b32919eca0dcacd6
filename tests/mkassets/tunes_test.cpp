// The tunes of the pack, as the composer writes them: every loop ends as loud as it begins
// (its repeat is not heard as a restart) and runs from its last frame into its first with
// neither a click nor a gap, and no two tunes are near-copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mkassets/lib_music.h"
#include "mkassets/manifest.h"
#include "platform/sound_internal.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The loudness (dB of full scale: the RMS of both channels) of `frames` stereo frames.
double LoudnessDb(const std::vector<int16_t>& s, size_t from, size_t frames) {
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * (from + frames); ++i) sum += double(s[i]) * s[i];
    return 10 * std::log10(std::max(1e-12, sum / (2.0 * frames)) / (32768.0 * 32768.0));
}

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w(std::cos(-2 * kPi / len), std::sin(-2 * kPi / len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1);
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

using Chroma = std::array<double, 12>;  // energy per pitch class (C = 0), unit length

void Unit(Chroma& c) {
    double len = 0;
    for (double v : c) len += v * v;
    len = std::sqrt(std::max(len, 1e-30));
    for (double& v : c) v /= len;
}

double Cosine(const Chroma& a, const Chroma& b) {
    double dot = 0;
    for (int k = 0; k < 12; ++k) dot += a[k] * b[k];
    return dot;
}

// What a tune's notes are: the pitch classes of the whole tune (110 Hz - 2.5 kHz: the
// melody, the chords and their overtones), and those of its accompaniment (55 - 185 Hz:
// the bass and the chords) in each stretch of 0.74 seconds.
struct Notes {
    Chroma whole{};
    std::vector<Chroma> accompaniment;
};

Notes NotesOf(const std::vector<int16_t>& s) {
    constexpr int kDown = 4, kN = 8192;  // mono at 11025 Hz, 1.35 Hz per bin
    const double rate = double(mkassets::kTuneRate) / kDown;
    std::vector<double> mono;
    for (size_t i = 0; i + 2 * kDown <= s.size(); i += 2 * kDown) {
        double v = 0;
        for (int k = 0; k < 2 * kDown; ++k) v += s[i + k];
        mono.push_back(v / (2 * kDown));
    }
    std::vector<int> wholeClass(kN / 2, -1), lowClass(kN / 2, -1);
    for (int k = 1; k < kN / 2; ++k) {
        const double f = k * rate / kN;
        const int pc = static_cast<int>(((std::lround(69 + 12 * std::log2(f / 440)) % 12) + 12) % 12);
        if (f >= 110 && f <= 2500) wholeClass[k] = pc;
        if (f >= 55 && f <= 185) lowClass[k] = pc;
    }
    Notes out;
    std::vector<std::complex<double>> a(kN);
    for (size_t at = 0; at + kN <= mono.size(); at += kN) {
        for (int i = 0; i < kN; ++i) a[i] = mono[at + i] * (0.5 - 0.5 * std::cos(2 * kPi * i / kN));
        Fft(a);
        Chroma low{};
        for (int k = 1; k < kN / 2; ++k) {
            const double e = std::norm(a[k]);
            if (wholeClass[k] >= 0) out.whole[wholeClass[k]] += e;
            if (lowClass[k] >= 0) low[lowClass[k]] += e;
        }
        Unit(low);
        out.accompaniment.push_back(low);
    }
    Unit(out.whole);
    return out;
}

// How far two tunes play the same chords at the same moments: the mean cosine of their
// accompaniment's stretches, side by side from the start.
double SameChords(const Notes& a, const Notes& b) {
    const size_t n = std::min(a.accompaniment.size(), b.accompaniment.size());
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += Cosine(a.accompaniment[i], b.accompaniment[i]);
    return n ? sum / n : 0;
}

// The quietest 2 ms (mean square of both channels) among the windows that start at frames
// [from, to) of a loop read round its end.
double QuietestTwoMs(const std::vector<int16_t>& s, long long from, long long to) {
    const long long n = static_cast<long long>(s.size() / 2), w = mkassets::kTuneRate / 500;
    auto power = [&](long long i) {
        const size_t k = static_cast<size_t>(((i % n) + n) % n);
        return static_cast<long long>(s[2 * k]) * s[2 * k] + static_cast<long long>(s[2 * k + 1]) * s[2 * k + 1];
    };
    long long sum = 0;
    for (long long i = from; i < from + w; ++i) sum += power(i);
    long long least = sum;
    for (long long i = from + 1; i < to; ++i) {
        sum += power(i + w - 1) - power(i - 1);
        least = std::min(least, sum);
    }
    return static_cast<double>(least) / (2.0 * w);
}

}  // namespace

// Every tune, composed (a few at a time): its first and last seconds within 3 dB of each
// other, and no pair of tunes near-copies. Two tunes are near-copies when they dwell on
// the same notes (cosine of the whole tunes' pitch classes 0.95 or more: different tunes
// in neighbouring keys reach 0.92 here, while the two battle tunes that once shared one
// recipe and one key reached 0.99), or when they play the same chords at the same moments
// (0.8 or more: a tune's recipe composed again under another name, a new melody over the
// same key, chords, tempo and voices, scores 0.92 to 1.0; different tunes stay under 0.65).
// The check is tried on such a copy too.
TEST(MkassetsTunes, LoopsEndAsLoudAsTheyBeginAndNoTwoAreNearCopies) {
    std::vector<mkassets::Asset> tunes;
    for (const mkassets::Asset& a : mkassets::Manifest())
        if (a.kind == mkassets::Kind::Tune) tunes.push_back(a);
    ASSERT_GE(tunes.size(), 30u);
    tunes.push_back(tunes.front());
    tunes.back().path += " (composed again)";  // another seed for the same recipe
    const size_t count = tunes.size();
    std::vector<Notes> notes(count);
    std::vector<double> first(count), last(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < count;) {
            const std::vector<int16_t> s = mkassets::ComposeTune(tunes[i]);
            const size_t frames = s.size() / 2, second = mkassets::kTuneRate;
            first[i] = LoudnessDb(s, 0, second);
            last[i] = LoudnessDb(s, frames - second, second);
            notes[i] = NotesOf(s);
        }
    };
    std::vector<std::thread> workers;
    for (int k = 0; k < 4; ++k) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();

    const size_t copy = count - 1;
    EXPECT_GE(SameChords(notes[0], notes[copy]), 0.8) << "a tune composed again is a near-copy";
    for (size_t i = 0; i < copy; ++i) {
        EXPECT_NEAR(last[i], first[i], 3.0) << tunes[i].path << ": the last second against the first (dB)";
        for (size_t j = i + 1; j < copy; ++j) {
            SCOPED_TRACE(tunes[i].path + " and " + tunes[j].path);
            EXPECT_LT(Cosine(notes[i].whole, notes[j].whole), 0.95);
            EXPECT_LT(SameChords(notes[i], notes[j]), 0.8);
        }
    }
}


// Every tune as the game plays it, written as the pack writes it and read back through
// the kit's decoder. Where the loop runs from its last frame into its first, the step is
// no larger than twice the tune's mean step, so the repeat is not heard as a click; and
// the music goes on there: the quietest 2 ms within 15 ms of that point (the end and the
// start read as one) are no more than 6 dB below the quietest 2 ms anywhere else in the
// tune, so the repeat is not heard as a gap either.
TEST(MkassetsTunes, LoopsRunFromTheirLastFrameIntoTheirFirstWithoutAClickOrAGap) {
    std::vector<const mkassets::Asset*> tunes;
    for (const mkassets::Asset& a : mkassets::Manifest())
        if (a.kind == mkassets::Kind::Tune) tunes.push_back(&a);
    ASSERT_GE(tunes.size(), 30u);
    std::string root = "/tmp/tune_seams_XXXXXX";
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    std::vector<double> seam(tunes.size(), -1), mean(tunes.size(), 0), nearSeam(tunes.size(), 0),
        elsewhere(tunes.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < tunes.size();) {
            const std::string file = root + "/" + std::to_string(i) + ".ogg";
            if (!mkassets::GenerateOne(*tunes[i], file)) continue;
            int cause = 0;
            std::unique_ptr<kit::sound::Source> src = kit::sound::OpenSource(file, &cause);
            std::remove(file.c_str());
            if (!src) continue;
            std::vector<int16_t> s;
            for (int16_t lr[2]; src->Next(lr);) s.insert(s.end(), lr, lr + 2);
            const long long frames = static_cast<long long>(s.size() / 2);
            const long long near = mkassets::kTuneRate * 15 / 1000, w = mkassets::kTuneRate / 500;
            if (frames < 4 * near) continue;
            double sum = 0;
            for (size_t k = 2; k < s.size(); ++k) sum += std::abs(s[k] - s[k - 2]);
            mean[i] = sum / (s.size() - 2);
            seam[i] = std::max(std::abs(s[0] - s[2 * frames - 2]), std::abs(s[1] - s[2 * frames - 1]));
            nearSeam[i] = QuietestTwoMs(s, -near, near - w + 1);
            elsewhere[i] = QuietestTwoMs(s, near, frames - near - w + 1);
        }
    };
    std::vector<std::thread> workers;
    for (int k = 0; k < 4; ++k) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();
    rmdir(root.c_str());
    for (size_t i = 0; i < tunes.size(); ++i) {
        SCOPED_TRACE(tunes[i]->path);
        ASSERT_GE(seam[i], 0) << "written and read back";
        EXPECT_LE(seam[i], 2 * mean[i]) << "the step at the loop point against the mean step " << mean[i];
        const double db = 10 * std::log10(std::max(nearSeam[i], 1e-9) / std::max(elsewhere[i], 1e-9));
        EXPECT_GE(db, -6.0) << "the quietest 2 ms at the loop point against the quietest elsewhere (dB)";
    }
}
