/*
 * Tests sound playback: each test gets a fresh temporary root folder and a reset sound system,
 * writes WAV or Ogg Vorbis files into it, loads them into handles, and drives the mixer by hand
 * through MixAudio. Output is interleaved left/right 16-bit frames, so positions and end points
 * are checked sample by sample. The byte helpers build WAV headers field by field, which lets the
 * damaged-file test corrupt one field at a time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/kit_internal.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
// Little-endian, low byte first: 0x1234 appends 0x34 then 0x12.
void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x00010002 becomes bytes 02 00 01 00.
void Put32(std::string& s, unsigned v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// A PCM WAV made by hand: any tag, channel count and sample width, raw sample bytes.
std::string MakeWav(const std::string& data, int channels, int rate, int bits, int tag = 1) {
    // Builds the 44-byte canonical header. The RIFF size is the file length minus 8, the size
    // field sits at offset 4, the fmt size at 16 and the data size at 40, which the damaged-file
    // cases overwrite. For 44100 Hz 16-bit stereo, the byte rate is 176400 and the block align is
    // 4.
    std::string s = "RIFF";
    Put32(s, 36 + static_cast<unsigned>(data.size()));
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, tag);
    Put16(s, channels);
    Put32(s, rate);
    Put32(s, rate * channels * bits / 8);
    Put16(s, channels * bits / 8);
    Put16(s, bits);
    s += "data";
    Put32(s, static_cast<unsigned>(data.size()));
    return s + data;
}

// The buffer is prefilled with 12345, so any sample the mixer leaves unwritten shows up instead of
// passing as silence.
std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    kit::MixAudio(out.data(), frames);
    return out;
}
// An empty vector counts as silent.
bool Silent(const std::vector<int16_t>& v) {
    for (int16_t s : v)
        if (s != 0) return false;
    return true;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps parallel test runs from sharing a folder.
        dir = fs::temp_directory_path() / ("qsound_" + std::to_string(::getpid()));
        fs::create_directories(dir / "wav");
        // Relative paths given to LoadSound resolve against this folder, so "wav/t.wav" here is
        // dir/wav/t.wav.
        SetRootDirectory(dir.string());
        // Starts each test with no handles or voices, so LiveSoundCount is counted from zero.
        kit::ResetSoundForTests();
    }
    void TearDown() override {
        // Sounds are reset before their folder is deleted.
        kit::ResetSoundForTests();
        SetRootDirectory(".");
        fs::remove_all(dir);
    }
    // A 16-bit WAV at 44.1 kHz whose frame i is f(i) on both channels.
    void Wav(const std::string& name, int frames, const std::function<int16_t(int)>& f, int channels = 1,
             int rate = 44100) {
        // Samples are stored frame by frame, each channel of a frame holding the same value.
        std::vector<int16_t> s;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) s.push_back(f(i));
        ASSERT_TRUE(kit::WriteWav((dir / name).string(), s.data(), frames, channels, rate));
    }
    // A sine of `frames` frames as Ogg Vorbis; with noise, many pages long.
    void Ogg(const std::string& name, int frames, int channels, int rate, bool noise = false) {
        std::vector<int16_t> s;
        uint32_t seed = 1;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) {
                // A linear congruential step; seed >> 20 lies in 0..4095, so n is in -2048..2047
                // and adds up to about ±8192 on top of the 12000 sine.
                seed = seed * 1664525u + 1013904223u;
                const int n = noise ? static_cast<int>(seed >> 20) - 2048 : 0;
                s.push_back(static_cast<int16_t>(12000 * std::sin(i * 2 * 3.14159265 * 441 / rate) + n * 4));
            }
        ASSERT_TRUE(kit::WriteOggVorbis((dir / name).string(), s.data(), frames, channels, rate));
    }
    fs::path dir;
};

// Every sample format plays at 44.1 kHz stereo and ends after its length in mixed frames.
TEST_F(SoundTest, WavFormatsPlayAsStereoAt44100) {
    // Every case spans n source frames.
    const int n = 8;
    auto bytes16 = [](std::function<int(int, int)> f, int channels) {
        std::string d;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) Put16(d, static_cast<uint16_t>(f(i, c)));
        return d;
    };
    auto bytes8 = [](std::function<int(int, int)> f, int channels) {
        std::string d;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) d += static_cast<char>(f(i, c));
        return d;
    };
    struct Case {
        const char* what;
        std::string file;
        std::vector<int> left, right;  // expected output, frame by frame
    };
    // Eight-bit samples are unsigned around 128 and scaled by 256: byte 158 at i=3 gives
    // (158-128)*256 = 7680.
    std::vector<int> ramp, negRamp, ramp8, neg8, half, doubled;
    for (int i = 0; i < n; ++i) {
        ramp.push_back(i * 1000);
        negRamp.push_back(-i * 1000);
        ramp8.push_back(i * 10 * 256);
        neg8.push_back(-i * 256);
    }
    // At 22050 Hz each source frame spans two output frames, linearly interpolated 500 apart. The
    // last output frame, k=15, is clamped to the final sample 7000 rather than 7500.
    for (int k = 0; k < 2 * n; ++k) half.push_back(std::min(k * 500, (n - 1) * 1000));
    // At 88200 Hz every other source frame is taken: 0, 2000, 4000, 6000.
    for (int k = 0; k < n / 2; ++k) doubled.push_back(k * 2000);
    std::vector<int> ramp8r;
    for (int i = 0; i < n; ++i) ramp8r.push_back(i * 256);
    const Case cases[] = {
        {"16-bit mono", MakeWav(bytes16([](int i, int) { return i * 1000; }, 1), 1, 44100, 16), ramp, ramp},
        {"16-bit stereo",
         MakeWav(bytes16([](int i, int c) { return c ? -i * 1000 : i * 1000; }, 2), 2, 44100, 16), ramp,
         negRamp},
        {"8-bit mono", MakeWav(bytes8([](int i, int) { return 128 + i * 10; }, 1), 1, 44100, 8), ramp8,
         ramp8},
        {"8-bit stereo", MakeWav(bytes8([](int i, int c) { return c ? 128 - i : 128 + i; }, 2), 2, 44100, 8),
         ramp8r, neg8},
        {"22050 Hz", MakeWav(bytes16([](int i, int) { return i * 1000; }, 1), 1, 22050, 16), half, half},
        {"88200 Hz", MakeWav(bytes16([](int i, int) { return i * 1000; }, 1), 1, 88200, 16), doubled,
         doubled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir / "wav/t.wav", c.file);
        const int h = LoadSound("wav/t.wav");
        ASSERT_GT(h, 0);
        // A zero result from StartSound means success.
        ASSERT_EQ(StartSound(h, PLAY_ONCE, 1), 0);
        const int len = static_cast<int>(c.left.size());
        // Mixing one frame short of the length must leave the sound playing, and the next single
        // frame must end it, so the end falls exactly on the length.
        std::vector<int16_t> out = Mix(len - 1);
        EXPECT_EQ(IsSoundPlaying(h), 1);
        const std::vector<int16_t> last = Mix(1);
        out.insert(out.end(), last.begin(), last.end());
        EXPECT_EQ(IsSoundPlaying(h), 0);
        for (int k = 0; k < len; ++k) {
            EXPECT_EQ(out[k * 2], c.left[k]) << "frame " << k;
            EXPECT_EQ(out[k * 2 + 1], c.right[k]) << "frame " << k;
        }
        // After the end, the mixer writes zeros over the prefill.
        EXPECT_TRUE(Silent(Mix(4)));
        ReleaseSound(h);
    }
}

TEST_F(SoundTest, StartRestartsAndResumes) {
    // Sample i holds i, so each mixed value shows the play position.
    Wav("wav/ramp.wav", 1000, [](int i) { return static_cast<int16_t>(i); });
    const int h = LoadSound("wav/ramp.wav");
    ASSERT_GT(h, 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    StartSound(h, PLAY_ONCE, 0);  // never played: from the beginning
    EXPECT_EQ(Mix(100)[0], 0);
    StartSound(h, PLAY_ONCE, 1);  // playing: back to the beginning
    // The restart resets the position, so the right channel of frame 49 (index 99) holds 49, not
    // 149.
    EXPECT_EQ(Mix(50)[99], 49);
    EXPECT_EQ(StopSound(h), 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    // While stopped, mixing does not advance the position, which is why resuming reads 50.
    EXPECT_TRUE(Silent(Mix(30)));
    StartSound(h, PLAY_ONCE, 0);  // continues where it stopped
    EXPECT_EQ(Mix(1)[0], 50);
    StartSound(h, PLAY_ONCE, 0);  // playing, not from the top: goes on
    EXPECT_EQ(Mix(1)[0], 51);
    // More than the 948 frames left, so the once-mode sound ends.
    Mix(2000);  // runs out
    EXPECT_EQ(IsSoundPlaying(h), 0);
    StartSound(h, PLAY_ONCE, 0);  // ended: starts again from the beginning
    EXPECT_EQ(IsSoundPlaying(h), 1);
    EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(SoundTest, LoopWrapsAndSwitchingToLoopAtTheLastFrame) {
    Wav("wav/ramp.wav", 50, [](int i) { return static_cast<int16_t>(i * 10); });
    const int h = LoadSound("wav/ramp.wav");
    StartSound(h, PLAY_LOOP, 1);
    const std::vector<int16_t> out = Mix(170);
    // The loop wraps every 50 frames: output frame 120 holds (120 % 50) * 10 = 200.
    for (int k = 0; k < 170; ++k) ASSERT_EQ(out[k * 2], (k % 50) * 10) << k;
    EXPECT_EQ(IsSoundPlaying(h), 1);

    // Once, stopped on its last frame, then resumed as a loop: it wraps instead of ending.
    StartSound(h, PLAY_ONCE, 1);
    // Leaves the position on frame 49, the last one (value 490).
    Mix(49);
    StopSound(h);
    StartSound(h, PLAY_LOOP, 0);
    const std::vector<int16_t> wrap = Mix(3);
    // Frame 0 left is the last sample, then frames 1 and 2 hold source frames 0 and 1 after the
    // wrap.
    EXPECT_EQ(wrap[0], 490);
    EXPECT_EQ(wrap[2], 0);
    EXPECT_EQ(wrap[4], 10);
}

TEST_F(SoundTest, TwoHandlesOfOneFilePlayTogetherAndSaturate) {
    Wav("wav/up.wav", 100, [](int) { return 20000; });
    Wav("wav/down.wav", 100, [](int) { return -20000; });
    Wav("wav/small.wav", 100, [](int) { return 1000; });
    // Loading one file twice gives two independent handles.
    const int up1 = LoadSound("wav/up.wav"), up2 = LoadSound("wav/up.wav");
    const int down1 = LoadSound("wav/down.wav"), down2 = LoadSound("wav/down.wav");
    const int small1 = LoadSound("wav/small.wav"), small2 = LoadSound("wav/small.wav");
    ASSERT_NE(up1, up2);
    EXPECT_EQ(kit::LiveSoundCount(), 6);

    StartSound(small1, PLAY_ONCE, 1);
    StartSound(small2, PLAY_ONCE, 1);
    // Two voices add: 1000 + 1000.
    EXPECT_EQ(Mix(1)[0], 2000);
    StartSound(up1, PLAY_ONCE, 1);
    StartSound(up2, PLAY_ONCE, 1);
    // 20000 + 20000 + 2000 = 42000 saturates at 32767 instead of wrapping.
    EXPECT_EQ(Mix(1)[0], 32767);
    StopSound(up1);
    StopSound(up2);
    StartSound(down1, PLAY_ONCE, 1);
    StartSound(down2, PLAY_ONCE, 1);
    // -40000 + 2000 saturates at -32768; index 1 is the right channel.
    EXPECT_EQ(Mix(1)[1], -32768);

    // Releasing a playing sound stops it; the other handle of the file plays on.
    EXPECT_EQ(ReleaseSound(down1), 0);
    // A released handle reports -1, unlike a stopped one, which reports 0.
    EXPECT_EQ(IsSoundPlaying(down1), -1);
    EXPECT_EQ(kit::LiveSoundCount(), 5);
    // down2 plus the two small voices still playing.
    EXPECT_EQ(Mix(1)[0], -20000 + 2000);
    EXPECT_EQ(IsSoundPlaying(down2), 1);
}

TEST_F(SoundTest, OggStreamsEndsAndLoops) {
    const int n = 4410;
    Ogg("tune.ogg", n, 2, 44100);
    Ogg("mono.ogg", n, 1, 22050);
    const int h = LoadSound("tune.ogg");
    ASSERT_GT(h, 0);
    StartSound(h, PLAY_ONCE, 1);
    const std::vector<int16_t> once = Mix(n - 1);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    Mix(1);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    int peak = 0;
    for (int16_t s : once) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The sine amplitude is 12000; the bounds leave room for lossy coding.
    EXPECT_GT(peak, 9000);
    EXPECT_LT(peak, 15000);

    // A loop seeks back to the start of the file and sounds the same on each pass.
    StartSound(h, PLAY_LOOP, 1);
    const std::vector<int16_t> looped = Mix(3 * n);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    // Skips 100 frames at each end and steps by 97 to sample many phases. Left is checked on the
    // first pass and right on the third, within 64 of the single play.
    for (int k = 100; k < n - 100; k += 97) {
        EXPECT_NEAR(looped[k * 2], once[k * 2], 64) << k;
        EXPECT_NEAR(looped[(2 * n + k) * 2 + 1], once[k * 2 + 1], 64) << k;
    }

    // Mono at half the rate: twice as many output frames, on both sides.
    StopSound(h);
    const int m = LoadSound("mono.ogg");
    ASSERT_GT(m, 0);
    StartSound(m, PLAY_ONCE, 1);
    // n frames at 22050 Hz last 2n output frames and end exactly there.
    const std::vector<int16_t> mono = Mix(2 * n - 1);
    EXPECT_EQ(IsSoundPlaying(m), 1);
    Mix(1);
    EXPECT_EQ(IsSoundPlaying(m), 0);
    // Mono is copied to both sides, and frame 1001 is inside the tone.
    EXPECT_EQ(mono[1001 * 2], mono[1001 * 2 + 1]);
    EXPECT_NE(mono[1001 * 2], 0);
}

TEST_F(SoundTest, DamagedFilesGiveMinusOne) {
    // 2000 mono 16-bit frames: 4000 data bytes after the 44-byte header.
    Wav("good.wav", 2000, [](int i) { return static_cast<int16_t>(i); });
    Ogg("good.ogg", 60000, 2, 44100, true);
    const std::string wav = ReadBytes(dir / "good.wav");
    const std::string ogg = ReadBytes(dir / "good.ogg");
    // The noise keeps the encoder from compressing the file to a few pages.
    ASSERT_GT(ogg.size(), 20000u);  // several pages of sound
    // Overwrites the four bytes at `at` with v in little-endian.
    auto with32 = [](std::string s, size_t at, unsigned v) {
        std::string b;
        Put32(b, v);
        s.replace(at, 4, b);
        return s;
    };
    auto flipped = [](std::string s, size_t at) {
        // XOR with a nonzero mask always changes the byte.
        s[at] = static_cast<char>(s[at] ^ 0x5A);
        return s;
    };
    // Zeroed samples keep these cases valid except for the one header field under test.
    std::string pcm(200, '\0');
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"junk", "hello, this is not a sound at all"},
        {"wav header only", wav.substr(0, 44)},
        {"wav cut in its data", wav.substr(0, wav.size() / 2)},
        {"wav data size beyond the file", with32(wav, 40, 0x7FFFFFF0)},
        {"wav riff size beyond the file", with32(wav, 4, 0xFFFFFFF0)},
        {"wav fmt size beyond the file", with32(wav, 16, 0x80000000)},
        {"wav 24-bit", MakeWav(pcm, 1, 44100, 24)},
        {"wav no channels", MakeWav(pcm, 0, 44100, 16)},
        {"wav six channels", MakeWav(pcm, 6, 44100, 16)},
        {"wav rate 0", MakeWav(pcm, 1, 0, 16)},
        {"wav float", MakeWav(pcm, 1, 44100, 16, 3)},
        {"wav without data", wav.substr(0, 36).replace(4, 4, std::string("\x1c\0\0\0", 4))},
        {"ogg cut in half", ogg.substr(0, ogg.size() / 2)},
        {"ogg short of its last byte", ogg.substr(0, ogg.size() - 1)},
        {"ogg short of its last page", ogg.substr(0, ogg.rfind("OggS"))},
        {"ogg header only", ogg.substr(0, 60)},
        {"ogg damaged in its middle", flipped(ogg, ogg.size() / 2)},
        {"ogg damaged in its headers", flipped(ogg, 100)},
        {"ogg with junk before it", "junk" + ogg},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Every case is named .wav; the loader must reject the Ogg cases too, since the format is
        // not taken from the name.
        WriteBytes(dir / "bad.wav", bytes);
        EXPECT_EQ(LoadSound("bad.wav"), -1);
    }
    EXPECT_EQ(LoadSound("missing.wav"), -1);
    EXPECT_EQ(LoadSound("missing.ogg"), -1);
    EXPECT_EQ(LoadSound(nullptr), -1);
    // A path naming a folder, not a file.
    EXPECT_EQ(LoadSound("wav"), -1);  // a folder
    // Failed loads leave no sound behind.
    EXPECT_EQ(kit::LiveSoundCount(), 0);
    // The undamaged files load, whatever their names say.
    WriteBytes(dir / "really_ogg.wav", ogg);
    EXPECT_GT(LoadSound("good.wav"), 0);
    EXPECT_GT(LoadSound("really_ogg.wav"), 0);
}

// With tunes checked ahead, the first tune opened sets the worker on its folder: a tune it
// found sound opens without walking its pages again and plays; a damaged one is still
// refused, and so is a sound one damaged after its check.
TEST_F(SoundTest, TunesCheckedAheadSkipTheirWalkUntilTheirFilesChange) {
    // Set back to -1 at the test's end so later tests are unaffected.
    kit::SetSettledSecondsForTests(0);
    Ogg("first.ogg", 20000, 2, 44100, true);
    Ogg("second.ogg", 20000, 2, 44100, true);
    const std::string good = ReadBytes(dir / "second.ogg");
    std::string damaged = good;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5A);
    WriteBytes(dir / "bad.ogg", damaged);
    kit::CheckTunesAhead(true);
    ASSERT_GT(LoadSound("first.ogg"), 0);
    // Waits for the worker so its checks are done before the counter is read.
    kit::WaitForTunesAheadForTests();

    const long before = kit::TunesCheckedAhead();
    const int second = LoadSound("second.ogg");
    ASSERT_GT(second, 0);
    // Exactly one load used an advance check.
    EXPECT_EQ(kit::TunesCheckedAhead() - before, 1);
    StartSound(second, PLAY_ONCE, 1);
    EXPECT_FALSE(Silent(Mix(2000)));
    EXPECT_EQ(LoadSound("bad.ogg"), -1);
    EXPECT_GT(LoadSound("first.ogg"), 0);  // its own opening noted it
    EXPECT_EQ(kit::TunesCheckedAhead() - before, 2);

    // Rewriting the file changes it after its check; the load must walk it again, find the damage
    // and leave the counter unchanged.
    WriteBytes(dir / "second.ogg", damaged);
    EXPECT_EQ(LoadSound("second.ogg"), -1);
    EXPECT_EQ(kit::TunesCheckedAhead() - before, 2);
    // Turns checking off so no worker runs in later tests.
    kit::CheckTunesAhead(false);
    kit::SetSettledSecondsForTests(-1);
}

TEST_F(SoundTest, BadAndReleasedHandlesAreQuietAndNeverReused) {
    Wav("wav/a.wav", 100, [](int) { return 5000; });
    const int h = LoadSound("wav/a.wav");
    // Released while looping, to show release also silences it.
    StartSound(h, PLAY_LOOP, 1);
    EXPECT_EQ(ReleaseSound(h), 0);
    kit::SetSoundLog(true);
    for (int bad : {0, -1, h, 999999}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(StartSound(bad, PLAY_ONCE, 1), -1);
        EXPECT_EQ(StopSound(bad), -1);
        EXPECT_EQ(IsSoundPlaying(bad), -1);
        EXPECT_EQ(ReleaseSound(bad), -1);
    }
    // Calls on bad handles write nothing to the log.
    EXPECT_TRUE(kit::SoundLog().empty());
    EXPECT_TRUE(Silent(Mix(10)));
    const int again = LoadSound("wav/a.wav");
    // Handle numbers keep rising; a released number is not handed out again.
    EXPECT_GT(again, h);
}

TEST_F(SoundTest, LogNamesTheFrameTheHandleAndThePathAsGiven) {
    const int16_t ones[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A non-ASCII path checks that names pass through unchanged.
    ASSERT_TRUE(kit::WriteWav((dir / fs::path(u8"wav/決定.wav")).string(), ones, 10, 1, 44100));
    kit::SetSoundLog(true);
    const int f = kit::PresentedFrames();
    const int h = LoadSound("wav/決定.wav");
    ASSERT_GT(h, 0);
    StartSound(h, PLAY_ONCE, 1);
    // Advances the frame counter by one, which the later log entries carry.
    PresentFrame();
    StartSound(h, PLAY_LOOP, 0);
    StopSound(h);
    ReleaseSound(h);
    LoadSound("wav/none.wav");
    // u8 literals are char8_t arrays in C++20, hence the cast.
    const std::string name = reinterpret_cast<const char*>(u8"wav/決定.wav");
    const std::string hs = std::to_string(h);
    // Each entry is frame, action, handle and path, plus the mode for starts. A failed load logs
    // -1 and the path as given.
    const std::vector<std::string> expected = {
        std::to_string(f) + " load " + hs + " " + name,
        std::to_string(f) + " start " + hs + " " + name + " once",
        std::to_string(f + 1) + " start " + hs + " " + name + " loop resume",
        std::to_string(f + 1) + " stop " + hs + " " + name,
        std::to_string(f + 1) + " release " + hs + " " + name,
        std::to_string(f + 1) + " load -1 wav/none.wav",
    };
    EXPECT_EQ(kit::SoundLog(), expected);
    kit::ClearSoundLog();
    EXPECT_TRUE(kit::SoundLog().empty());
}

// The audio thread mixes while the game thread loads, starts, stops and releases.
TEST_F(SoundTest, MixingOnAnotherThreadWhileTheGameChangesVoices) {
    Wav("wav/a.wav", 300, [](int i) { return static_cast<int16_t>(i * 50); });
    Ogg("b.ogg", 2000, 2, 44100);
    std::atomic<bool> done{false};
    // Mixes 512-frame blocks as fast as possible until the game loop finishes.
    std::thread audio([&] {
        std::vector<int16_t> buf(512 * 2);
        while (!done) kit::MixAudio(buf.data(), 512);
    });
    for (int i = 0; i < 60; ++i) {
        const int a = LoadSound("wav/a.wav");
        const int b = LoadSound("b.ogg");
        // Alternates loop and once modes across iterations.
        StartSound(a, i % 2 ? PLAY_LOOP : PLAY_ONCE, 1);
        StartSound(b, PLAY_LOOP, 1);
        StartSound(a, PLAY_ONCE, 0);
        StopSound(b);
        StartSound(b, PLAY_ONCE, 0);
        ReleaseSound(a);
        ReleaseSound(b);
    }
    done = true;
    audio.join();
    // Every handle was released despite the concurrent mixing.
    EXPECT_EQ(kit::LiveSoundCount(), 0);
}

}  // namespace
