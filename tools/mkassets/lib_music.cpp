// The tune composer. A tune is a loop of whole bars: sections of eight bars (a theme, a
// second theme, the theme again, a bridge where the lead rests), each bar a chord of the
// role's progression. Every voice writes into the loop modulo its length, so a note that
// rings past the end sounds at the start and the loop has no seam.
#include "mkassets/lib_music.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "mkassets/lib_paint.h"
#include "platform/kit_internal.h"

namespace mkassets {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine table: the voices are sums of a few partials, read with linear interpolation.
struct SineTable {
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> v{};
    SineTable() {
        for (int i = 0; i <= kSize; ++i) v[i] = static_cast<float>(std::sin(2 * kPi * i / kSize));
    }
    float operator()(double cycles) const {
        double f = cycles - static_cast<double>(static_cast<long long>(cycles));
        if (f < 0) f += 1;
        f *= kSize;
        int i = static_cast<int>(f);
        float t = static_cast<float>(f - i);
        return v[i] + (v[i + 1] - v[i]) * t;
    }
};
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

enum Instr { Flute, Pluck, Bell, Organ, Strings, Brass, Chip, Piano, BassPluck, BassSynth };

enum Scale { Major, Minor, Dorian, Phrygian, Harmonic, Lydian, Mixolydian, Melodic, Hungarian, DoubleHarmonic,
             Neapolitan, PhrygianDominant };
const int kScales[12][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10}, {0, 1, 3, 5, 7, 8, 10},
    {0, 2, 3, 5, 7, 8, 11}, {0, 2, 4, 6, 7, 9, 11}, {0, 2, 4, 5, 7, 9, 10}, {0, 2, 3, 5, 7, 9, 11},
    {0, 2, 3, 6, 7, 8, 11}, {0, 1, 4, 5, 7, 8, 11}, {0, 1, 3, 5, 7, 8, 11}, {0, 1, 4, 5, 7, 8, 10},
};
// Pitch classes of the keys (C = 0).
enum Key { C, Cs, D, Eb, E, F, Fs, G, Ab, A, Bb, B };

enum Harm { Pad, Arp, Stab, Chorale };
enum Bass { Whole, Half, Waltz, Pump, Walk };
enum Drums { Soft, Light, Town, WaltzBeat, March, Battle, Boss, Fanfare, Ballad, Timpani };

// The percussion of a bar by sixteenths: kick, snare, hat (x loud, c quiet, o open).
struct DrumPattern {
    const char *kick, *snare, *hat;
};
const DrumPattern kDrums[] = {
    {"x...............", "", "........c......."},               // Soft
    {"x.......x.......", "", "..c...c...c...c."},               // Light
    {"x.......x..x....", "....c.......c...", "c.c.c.c.c.c.c.c."},  // Town
    {"x...........", "....c...c...", "c.c.c.c.c.c."},           // WaltzBeat (3/4)
    {"x...x...x...x...", "....c.......c...", "c.c.c.c.c.c.c.c."},  // March
    {"x..x..x.x..x..x.", "....x.......x..x", "xcxcxcxcxcxcxcxc"},  // Battle
    {"x.x.x.x.x.x.x.xx", "....x..x....x.xx", "xcxxxcxxxcxxxcxx"},  // Boss
    {"x.....x.x.......", "....x.......x.c.", "c.c.c.c.c.c.o..."},  // Fanfare
    {"x.........x.....", "....c.......c...", "c...c...c...c..."},  // Ballad
    {"x.......x.......", "", "c...c...c...c..."},               // Timpani (broad)
};

struct Role {
    const char* word;
    double bpm;
    int beatsPerBar;
    Scale scale;
    int tonic;  // MIDI note of the key's tonic in the lead's octave
    int progA[4], progB[4];
    Instr lead, harmInstr;
    Harm harm;
    Bass bass;
    Drums drums;
    int density;     // 0 calm, 1 flowing, 2 driving
    double drumVol;  // 0..1
};

// The roles: the first word of a tune's recipe picks one, and each tune has a role of its
// own. No two tunes share their key and mode (the notes they dwell on), tempo and voices, so
// that none sounds like another; the keys are spread so that no two share their notes
// either. Floors are derived from depth.
const Role kRoles[] = {
    {"title", 76, 4, Lydian, 62, {0, 4, 5, 3}, {3, 0, 4, 4}, Strings, Bell, Arp, Whole, Soft, 0, 0.5},
    {"town", 96, 4, Mixolydian, 66, {0, 3, 4, 0}, {5, 3, 1, 4}, Flute, Pluck, Arp, Half, Town, 1, 0.5},
    {"shrine", 66, 4, Lydian, 63, {0, 1, 0, 4}, {5, 1, 3, 4}, Bell, Organ, Chorale, Whole, Soft, 0, 0.35},
    {"library", 84, 4, Melodic, 71, {0, 3, 0, 6}, {2, 3, 6, 4}, Bell, Piano, Arp, Half, Light, 0, 0.35},
    {"mansion", 132, 3, Melodic, 65, {0, 3, 4, 0}, {5, 3, 4, 4}, Strings, Piano, Stab, Waltz, WaltzBeat, 1, 0.45},
    {"records", 104, 4, Mixolydian, 67, {0, 6, 3, 0}, {3, 4, 6, 0}, Piano, Pluck, Stab, Walk, Town, 1, 0.5},
    {"prologue", 70, 4, Melodic, 62, {0, 5, 2, 6}, {3, 0, 4, 4}, Strings, Piano, Pad, Whole, Soft, 0, 0.4},
    {"battle", 152, 4, Dorian, 66, {0, 5, 6, 0}, {0, 3, 6, 4}, Chip, Brass, Stab, Pump, Battle, 2, 0.9},
    {"deepbattle", 160, 4, PhrygianDominant, 61, {0, 1, 0, 6}, {5, 6, 1, 0}, Brass, Strings, Stab, Pump, Battle, 2,
     0.95},
    {"midboss", 158, 4, Melodic, 72, {0, 5, 3, 4}, {0, 5, 1, 4}, Strings, Brass, Stab, Pump, March, 2, 0.95},
    {"boss", 166, 4, Hungarian, 70, {0, 5, 1, 4}, {3, 5, 6, 4}, Brass, Organ, Stab, Pump, Boss, 2, 1.0},
    {"hiddenboss", 150, 3, DoubleHarmonic, 62, {0, 1, 4, 0}, {5, 1, 3, 4}, Organ, Bell, Stab, Waltz, WaltzBeat, 2,
     0.9},
    {"ormelda", 138, 4, Neapolitan, 68, {0, 3, 1, 4}, {5, 3, 6, 4}, Strings, Piano, Arp, Walk, Fanfare, 1, 0.8},
    {"gideral", 172, 4, PhrygianDominant, 63, {0, 6, 1, 0}, {3, 1, 6, 4}, Brass, Strings, Stab, Pump, Battle, 2,
     1.0},
    {"lastboss", 184, 4, PhrygianDominant, 64, {0, 1, 5, 4}, {3, 1, 6, 4}, Organ, Brass, Stab, Pump, Boss, 2, 1.0},
    {"victory", 132, 4, Major, 70, {0, 3, 4, 0}, {3, 4, 0, 0}, Brass, Strings, Stab, Walk, Fanfare, 2, 0.8},
    {"gameover", 60, 4, Melodic, 67, {0, 5, 3, 4}, {0, 3, 6, 0}, Piano, Strings, Pad, Whole, Soft, 0, 0.0},
    {"story", 72, 4, Dorian, 68, {0, 3, 5, 4}, {5, 6, 0, 4}, Strings, Piano, Arp, Whole, Ballad, 0, 0.35},
    {"storybright", 78, 4, Lydian, 61, {0, 5, 3, 4}, {3, 4, 2, 5}, Flute, Piano, Arp, Half, Ballad, 0, 0.35},
    {"endingevent", 70, 4, Lydian, 68, {3, 4, 2, 5}, {3, 4, 0, 0}, Strings, Piano, Arp, Whole, Soft, 0, 0.3},
    {"ending", 72, 4, Major, 69, {0, 4, 5, 3}, {0, 3, 4, 4}, Brass, Strings, Pad, Half, Timpani, 0, 0.55},
};

// The floors' tunes by the shallowest floor that plays each: key, mode and voices.
struct FloorTune {
    int depth;
    Key key;
    Scale scale;
    Instr lead, harmInstr;
};
const FloorTune kFloorTunes[] = {
    {1, Cs, Dorian, Flute, Pluck},          {2, B, Mixolydian, Bell, Piano},    {3, E, Dorian, Pluck, Pluck},
    {5, A, Minor, Flute, Piano},            {7, G, Phrygian, Bell, Pluck},      {8, Eb, Harmonic, Strings, Piano},
    {9, Bb, Phrygian, Pluck, Piano},        {10, Cs, Hungarian, Chip, Piano},   {14, E, Hungarian, Strings, Strings},
    {17, C, DoubleHarmonic, Organ, Strings}, {20, F, DoubleHarmonic, Chip, Strings},
};

Role FloorRole(int depth) {
    depth = std::clamp(depth, 1, 20);
    FloorTune t = kFloorTunes[0];
    for (const FloorTune& f : kFloorTunes)
        if (f.depth <= depth) t = f;
    // The tonic nearest to E above middle C, a little lower for the deeper floors.
    const int around = 64 - depth / 3, tonic = around - 6 + ((t.key - (around - 6)) % 12 + 12) % 12;
    Role r{"floor", 84 + depth * 1.3, 4, t.scale, tonic, {0, 6, 5, 6}, {0, 3, 6, 4}, t.lead, t.harmInstr, Arp, Half,
           Light, depth >= 10 ? 1 : 0, 0.35 + depth * 0.015};
    if (depth >= 14) r.harm = Pad;
    if (depth >= 17) r.progA[1] = 1, r.progB[2] = 1;  // the flat second: the deepest floors
    return r;
}

Role PickRole(const Asset& a) {
    std::string word = a.recipe.substr(0, a.recipe.find_first_of(" :"));
    if (word == "floor") return FloorRole(a.variant);
    for (const Role& r : kRoles)
        if (word == r.word) return r;
    return kRoles[0];
}

double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The loop being written: two channels of floats, every write wrapped round the end.
struct Loop {
    int n;
    std::vector<float> l, r;
    Random noise;
    explicit Loop(int frames, uint32_t seed) : n(frames), l(frames), r(frames), noise(seed) {}

    // Adds at frame k of the loop and steps k on, wrapping at the end.
    void AddLR(int& k, double vl, double vr) {
        l[k] += static_cast<float>(vl);
        r[k] += static_cast<float>(vr);
        if (++k == n) k = 0;
    }
    int Wrap(long long i) const { return static_cast<int>(((i % n) + n) % n); }

    // One note of an instrument: start and length in frames.
    void Note(Instr in, double start, double len, double midi, double vel, double pan) {
        const SineTable& S = Sine();
        const double f = MidiHz(midi), rate = kTuneRate;
        double attack = 0.01, release = 0.12, sustain = 0.7, decay = 0.3;
        switch (in) {
            case Flute: attack = 0.04, release = 0.15, sustain = 0.8; break;
            case Pluck: case BassPluck: attack = 0.003, release = 0.08, sustain = 0.0, decay = 0.5; break;
            case Bell: attack = 0.002, release = 0.6, sustain = 0.0, decay = 1.2; break;
            case Organ: attack = 0.03, release = 0.2, sustain = 0.9; break;
            case Strings: attack = 0.18, release = 0.45, sustain = 0.85; break;
            case Brass: attack = 0.03, release = 0.12, sustain = 0.75, decay = 0.25; break;
            case Chip: attack = 0.005, release = 0.05, sustain = 0.55, decay = 0.15; break;
            case Piano: attack = 0.003, release = 0.3, sustain = 0.0, decay = 0.9; break;
            case BassSynth: attack = 0.006, release = 0.06, sustain = 0.6, decay = 0.2; break;
        }
        const int total = static_cast<int>(len + release * rate);
        int at = Wrap(std::llround(start));
        const double gl = vel * std::sqrt(0.5 * (1 - pan)), gr = vel * std::sqrt(0.5 * (1 + pan));
        // Envelopes and the partials' fading are kept as running products (one multiply a frame).
        const double decayStep = std::exp(-1 / (decay * rate)), releaseStep = std::exp(-5 / (release * rate));
        const double fade3 = std::exp(-3 / rate), fade4 = std::exp(-4 / rate), fade6 = std::exp(-6 / rate);
        const int attackFrames = std::max(1, static_cast<int>(attack * rate));
        double decayed = 1, released = 1, f3 = 1, f4 = 1, f6 = 1, phase = 0;
        double saw[6];
        auto sawWeights = [&](double bright) {  // partial h+1 weighs bright^h / (h+1)
            saw[0] = 1;
            for (int h = 1; h < 6; ++h) saw[h] = saw[h - 1] * bright * h / (h + 1.0);
        };
        sawWeights(in == Brass ? 0.5 : 0.6);
        const bool vibrato = in == Flute || in == Strings;
        for (int k = 0; k < total; ++k) {
            double env;
            if (k < attackFrames) env = double(k) / attackFrames;
            else env = sustain + (1 - sustain) * decayed, decayed *= decayStep;
            if (k > len) env *= released, released *= releaseStep;
            f3 *= fade3, f4 *= fade4, f6 *= fade6;
            const double vib = vibrato && k > 0.3 * rate ? 1 + 0.004 * S(k / rate * 5.2) : 1.0;
            phase += f * vib / rate;
            double v = 0;
            switch (in) {
                case Flute: v = S(phase) + 0.25 * S(2 * phase) + 0.08 * S(3 * phase); break;
                case Pluck: case BassPluck:
                    v = S(phase) + 0.5 * f6 * S(2 * phase) + 0.3 * f6 * f6 * S(3 * phase) + 0.15 * f6 * f6 * S(4 * phase);
                    break;
                case Bell: v = S(phase + 0.6 * f3 * S(3.5 * phase)) + 0.3 * f4 * S(5.4 * phase); break;
                case Organ: v = 0.7 * S(phase) + 0.5 * S(2 * phase) + 0.25 * S(4 * phase) + 0.15 * S(3 * phase); break;
                case Strings: case Brass: {  // a soft saw: brass brighter as it opens
                    if (in == Brass && k % 256 == 0) sawWeights(std::min(1.0, 0.5 + k / rate * 4));
                    for (int h = 0; h < 6; ++h) v += saw[h] * S((h + 1) * phase);
                    v += in == Strings ? 0.5 * S(phase * 1.003 + 0.3) : 0;
                    v *= 0.7;
                    break;
                }
                case Chip: v = (S(phase) + S(3 * phase) / 3 + S(5 * phase) / 5 + S(7 * phase) / 7) * 0.8; break;
                case Piano: v = S(phase) + 0.4 * f3 * S(2 * phase) + 0.2 * f3 * S(3 * phase) + 0.1 * f3 * S(5.01 * phase); break;
                case BassSynth: v = S(phase) + 0.4 * S(2 * phase) + 0.2 * S(3 * phase); break;
            }
            AddLR(at, v * env * gl, v * env * gr);
        }
    }

    // A drum hit: 0 kick, 1 snare, 2 hat, 3 open hat, 4 timpani.
    void Drum(int kind, double start, double vel) {
        const SineTable& S = Sine();
        const double rate = kTuneRate;
        const double lens[] = {0.35, 0.22, 0.05, 0.3, 0.9};
        const int total = static_cast<int>(lens[kind] * rate);
        int at = Wrap(std::llround(start));
        double phase = 0, lp = 0, prev = 0;
        const double pan = kind == 2 || kind == 3 ? 0.35 : kind == 1 ? -0.1 : 0;
        const double gl = vel * std::sqrt(0.5 * (1 - pan)), gr = vel * std::sqrt(0.5 * (1 + pan));
        const double rates[5][2] = {{9, 35}, {18, 30}, {90, 0}, {12, 0}, {3.5, 8}};
        const double step0 = std::exp(-rates[kind][0] / rate), step1 = std::exp(-rates[kind][1] / rate);
        double e0 = 1, e1 = 1;
        for (int k = 0; k < total; ++k) {
            const double w = noise.Unit() * 2 - 1;
            double v = 0;
            switch (kind) {
                case 0: phase += (48 + 110 * e1) / rate; v = S(phase) * e0; break;
                case 1:
                    lp += (w - lp) * 0.45;
                    phase += 185 / rate;
                    v = lp * 0.8 * e0 + S(phase) * 0.5 * e1;
                    break;
                case 2: case 3: v = (w - prev) * 0.5 * e0; prev = w; break;
                case 4: phase += (70 + 12 * e1) / rate; v = (S(phase) + 0.3 * S(phase * 1.5)) * e0; break;
            }
            e0 *= step0, e1 *= step1;
            const double fade = std::min(1.0, (total - k) / (rate * 0.01));
            AddLR(at, v * fade * gl, v * fade * gr);
        }
    }
};

int Degree(int deg, Scale sc) {  // scale degree (any integer) to semitones above the tonic
    int oct = deg >= 0 ? deg / 7 : -((-deg + 6) / 7);
    return oct * 12 + kScales[sc][deg - oct * 7];
}

// Melody rhythms by eighths: x starts a note, '.' holds it, '-' rests.
const char* const kRhythms[3][2][5] = {
    {{"x...x.x.", "x.......", "x..x..x.", "x...x...", "x.x.x..."}, {"x...x.", "x.....", "x.x.x.", "x...x.", "x....."}},
    {{"x.xxx.x.", "x.x.x.x.", "xx.x..x.", "x..xx.x.", "x.x.xxx."}, {"x.xx.x", "x.x.x.", "xxx.x.", "x..xx.", "x.x..."}},
    {{"xxxxx.xx", "x.xxx.xx", "xx.xxx.x", "x.xx.xxx", "xxx.x.x."}, {"xxxx.x", "x.xxxx", "xx.xx.", "xxx.x.", "x.xx.x"}},
};

struct MelNote {
    int slot, len, deg;
};
using Motif = std::vector<MelNote>;  // two bars

// Chord tones of the chord on degree c: c, c+2, c+4.
int NearestChordTone(int deg, int chord) {
    int best = deg, bestDist = 99;
    for (int oct = -2; oct <= 2; ++oct)
        for (int k : {0, 2, 4}) {
            int d = chord + k + oct * 7;
            if (std::abs(d - deg) < bestDist) bestDist = std::abs(d - deg), best = d;
        }
    return best;
}

Motif MakeMotif(Random& rnd, const Role& role, const int chords[2], int& last, bool cadence) {
    const int slots = role.beatsPerBar * 2;
    Motif m;
    for (int bar = 0; bar < 2; ++bar) {
        const char* rh = kRhythms[role.density][role.beatsPerBar == 3][rnd.Range(0, 4)];
        if (cadence && bar == 1) rh = role.beatsPerBar == 3 ? "x....." : "x.x.....";
        for (int s = 0; s < slots; ++s) {
            if (rh[s] != 'x') continue;
            int len = 1;
            while (s + len < slots && rh[s + len] == '.') ++len;
            static const int steps[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3, 1, -1};
            int deg = last + steps[rnd.Range(0, 10)];
            if (s == 0) deg = NearestChordTone(deg, chords[bar]);
            if (cadence && bar == 1 && s + len >= slots) deg = NearestChordTone(deg, 0);
            deg = std::clamp(deg, -1, 10);
            m.push_back({bar * slots + s, len, deg});
            last = deg;
        }
    }
    return m;
}

// Evens out the loudness over the loop, as a slow hand on the fader would: each half second
// is brought most of the way to the loop's mean level, the gains blended smoothly from one
// half second to the next, round the loop's end too. Quiet passages stay a little quieter,
// and the loop's end sounds as loud as its start, so the repeat is not heard as a restart.
void LevelLoudness(Loop& loop) {
    const int block = kTuneRate / 2, blocks = std::max(1, loop.n / block);
    std::vector<double> power(blocks, 0.0);
    double total = 0;
    for (int i = 0; i < blocks * block; ++i) {
        const double p = double(loop.l[i]) * loop.l[i] + double(loop.r[i]) * loop.r[i];
        power[i / block] += p;
        total += p;
    }
    const double mean = total / (blocks * block);
    if (mean <= 0) return;
    std::vector<double> gain(blocks);
    for (int b = 0; b < blocks; ++b)
        gain[b] = std::clamp(std::pow(mean / std::max(power[b] / block, mean * 1e-4), 0.4), 0.5, 2.5);
    std::vector<double> smooth(blocks);
    for (int b = 0; b < blocks; ++b) {  // over five half seconds, round the loop
        double sum = 0;
        for (int k = -2; k <= 2; ++k) sum += gain[((b + k) % blocks + blocks) % blocks];
        smooth[b] = sum / 5;
    }
    for (int i = 0; i < loop.n; ++i) {
        // Between the middles of the two nearest half seconds; the last blends into the first.
        const double at = (i + 0.5) / block - 0.5;
        const int b0 = static_cast<int>(std::floor(at));
        const double t = at - b0;
        const double g = smooth[((b0 % blocks) + blocks) % blocks] * (1 - t) + smooth[((b0 + 1) % blocks + blocks) % blocks] * t;
        loop.l[i] = static_cast<float>(loop.l[i] * g);
        loop.r[i] = static_cast<float>(loop.r[i] * g);
    }
}

void Normalise(Loop& loop, std::vector<int16_t>* out, double peak) {
    float top = 1e-6f;
    for (int i = 0; i < loop.n; ++i) top = std::max({top, std::fabs(loop.l[i]), std::fabs(loop.r[i])});
    const double g = peak * 32767.0 / top;
    out->resize(static_cast<size_t>(loop.n) * 2);
    for (int i = 0; i < loop.n; ++i) {
        (*out)[2 * i] = static_cast<int16_t>(std::lround(loop.l[i] * g));
        (*out)[2 * i + 1] = static_cast<int16_t>(std::lround(loop.r[i] * g));
    }
}

// The loop as composed, its frame 0 the first downbeat: 16-bit interleaved stereo.
std::vector<int16_t> ComposeLoop(const Asset& a) {
    const Role role = PickRole(a);
    const int n = static_cast<int>(static_cast<long long>(a.millis) * kTuneRate / 1000);
    Loop loop(n, HashName(a.path) ^ 0x5EEDu);
    Random rnd(HashName(a.path));

    // Whole bars, eight to a section, the tempo nudged so that they fill the loop exactly.
    const int bpb = role.beatsPerBar;
    const double seconds = a.millis / 1000.0;
    int bars = std::max(8, static_cast<int>(std::lround(seconds * role.bpm / 60.0 / bpb / 8.0)) * 8);
    const double beat = double(n) / (bars * bpb), eighth = beat / 2, sixteenth = beat / 4;
    const int tonic = role.tonic;
    const Scale sc = role.scale;

    // Themes: A (progression A), B (progression B), each two motifs plus a cadence.
    auto chordOf = [&](int section, int bar) {
        const int* prog = section % 4 == 1 ? role.progB : role.progA;
        return prog[bar % 4];
    };
    int last = 2;
    Motif themes[2][3];
    for (int t = 0; t < 2; ++t) {
        const int* prog = t ? role.progB : role.progA;
        const int c01[2] = {prog[0], prog[1]}, c23[2] = {prog[2], prog[3]};
        themes[t][0] = MakeMotif(rnd, role, c01, last, false);
        themes[t][1] = MakeMotif(rnd, role, c23, last, false);
        themes[t][2] = MakeMotif(rnd, role, c23, last, true);
    }

    const double leadVol = role.lead == Chip ? 0.16 : role.lead == Bell ? 0.22 : 0.2;
    const double harmVol = role.harm == Pad || role.harm == Chorale ? 0.07 : 0.09;
    const int sections = bars / 8;
    for (int sec = 0; sec < sections; ++sec) {
        // 0 theme A, 1 theme B, 2 theme A, 3 bridge; a loop never ends in the bridge, where
        // the lead rests (the end would fade and the loop be heard restarting): the last two
        // sections then swap.
        int kind = sec % 4;
        if (sections % 4 == 0 && sec >= sections - 2) kind = sec == sections - 1 ? 2 : 3;
        const int t = kind == 1 ? 1 : 0;
        for (int b = 0; b < 8; ++b) {
            const int bar = sec * 8 + b;
            const double bar0 = bar * bpb * beat;
            const int chord = chordOf(sec, b);
            const int root = Degree(chord, sc);
            // Harmony: the triad voiced round the tonic an octave below the lead.
            int tri[3];
            for (int k = 0; k < 3; ++k) tri[k] = tonic - 12 + Degree(chord + 2 * k, sc);
            switch (role.harm) {
                case Pad: case Chorale:
                    for (int k = 0; k < 3; ++k)
                        loop.Note(role.harm == Chorale ? Organ : Strings, bar0, bpb * beat * 0.98, tri[k], harmVol,
                                  -0.4 + 0.4 * k);
                    if (role.harmInstr == Piano || role.harmInstr == Bell)  // a soft figure over the pad
                        for (int s = 0; s < bpb; ++s)
                            loop.Note(role.harmInstr, bar0 + s * beat, beat, tri[(s + b) % 3] + 12, 0.05, 0.3);
                    break;
                case Arp: {
                    const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
                    for (int s = 0; s < bpb * 2; ++s)
                        loop.Note(role.harmInstr, bar0 + s * eighth, eighth * 1.5, tri[order[s % 8]] + (s >= 4 ? 12 : 0),
                                  0.085, s % 2 ? 0.35 : -0.35);
                    for (int k = 0; k < 3; ++k) loop.Note(Strings, bar0, bpb * beat, tri[k], 0.035, 0);
                    break;
                }
                case Stab:
                    for (int s = 1; s < bpb; s += (bpb == 3 ? 1 : 2))
                        for (int k = 0; k < 3; ++k)
                            loop.Note(role.harmInstr, bar0 + s * beat, beat * 0.45, tri[k], 0.075, -0.3 + 0.3 * k);
                    for (int k = 0; k < 3; ++k) loop.Note(Strings, bar0, bpb * beat, tri[k] + 12, 0.03, 0.2 - 0.2 * k);
                    break;
            }
            // Bass.
            const double bassMidi = tonic - 24 + root - (root >= 7 ? 12 : 0);
            const Instr bassIn = role.density == 2 ? BassSynth : BassPluck;
            const double bv = 0.3;
            switch (role.bass) {
                case Whole: loop.Note(bassIn, bar0, bpb * beat * 0.95, bassMidi, bv, 0); break;
                case Half:
                    loop.Note(bassIn, bar0, 2 * beat * 0.95, bassMidi, bv, 0);
                    loop.Note(bassIn, bar0 + 2 * beat, 2 * beat * 0.95, bassMidi + 7, bv * 0.85, 0);
                    break;
                case Waltz: loop.Note(bassIn, bar0, beat * 0.95, bassMidi, bv, 0); break;
                case Pump:
                    for (int s = 0; s < bpb * 2; ++s)
                        loop.Note(bassIn, bar0 + s * eighth, eighth * 0.8, bassMidi + (s % 4 == 3 ? 12 : 0),
                                  bv * (s % 2 ? 0.75 : 1), 0);
                    break;
                case Walk: {
                    const int walk[4] = {0, 4, 7, 9};
                    for (int s = 0; s < bpb; ++s) loop.Note(bassIn, bar0 + s * beat, beat * 0.9, bassMidi + walk[s % 4], bv, 0);
                    break;
                }
            }
            // Percussion, with a fill at the end of each section.
            if (role.drumVol > 0) {
                const DrumPattern& dp = kDrums[role.drums];
                const int steps = bpb * 4;
                const double dv = role.drumVol;
                for (int s = 0; s < steps; ++s) {
                    const double at = bar0 + s * sixteenth;
                    auto hit = [&](const char* pat, int kind, double vol) {
                        if (static_cast<int>(std::strlen(pat)) <= s) return;
                        char c = pat[s];
                        if (c == 'x') loop.Drum(kind, at, vol * dv);
                        else if (c == 'c') loop.Drum(kind, at, vol * dv * 0.45);
                        else if (c == 'o') loop.Drum(3, at, vol * dv * 0.6);
                    };
                    hit(dp.kick, role.drums == Timpani ? 4 : 0, 0.55);
                    bool fill = b == 7 && s >= steps - 4 && role.density >= 1;
                    if (fill) loop.Drum(1, at, 0.35 * dv * (0.6 + 0.1 * (s - steps + 4)));
                    else hit(dp.snare, 1, 0.38);
                    hit(dp.hat, 2, 0.16);
                }
                if (role.drums == Timpani && b == 7)  // a roll into the next section
                    for (int s = 0; s < 8; ++s) loop.Drum(4, bar0 + (bpb - 1) * beat + s * beat / 8, 0.1 + 0.04 * s);
            }
        }
        // The lead: theme motifs over bars 0-1, 2-3, 4-5 (the first again), 6-7 (cadence).
        // In the bridge the lead rests and the harmony instrument answers softly an octave down.
        // The loop's last section does not close: its second motif leads on into the start,
        // where a held, fading cadence would be heard as the end.
        const double sec0 = sec * 8 * bpb * beat;
        const Motif* close = sec == sections - 1 ? &themes[t][1] : &themes[t][2];
        const Motif* seq[4] = {&themes[t][0], &themes[t][1], &themes[t][0], close};
        for (int m = 0; m < 4; ++m) {
            const double m0 = sec0 + m * 2 * bpb * beat;
            for (const MelNote& note : *seq[m]) {
                const double midi = tonic + Degree(note.deg, sc);
                if (sec == sections - 1 && m == 3 && note.slot >= 4 * bpb - 2) continue;  // the lead-in's beat
                if (kind == 3) {
                    if (m % 2 == 0) loop.Note(role.harmInstr, m0 + note.slot * eighth, note.len * eighth, midi - 12, 0.08, -0.2);
                } else {
                    loop.Note(role.lead, m0 + note.slot * eighth, note.len * eighth * 0.92, midi, leadVol, 0.1);
                }
            }
        }
    }

    // A lead-in over the loop's last beat: the lead climbs to the theme's first note and the
    // drums roll into the downbeat, so that the end runs on into the start.
    {
        const int first = themes[0][0].empty() ? 0 : themes[0][0].front().deg;
        const double at = n - beat;
        for (int k = 0; k < 2; ++k)
            loop.Note(role.lead, at + k * eighth, eighth * 0.9, tonic + Degree(first - 2 + k, sc), leadVol, 0.1);
        if (role.drumVol > 0)
            for (int k = 0; k < 4; ++k) loop.Drum(1, at + k * sixteenth, 0.3 * role.drumVol * (0.7 + 0.1 * k));
        // The harmony strikes the first bar's chord a beat early.
        for (int k = 0; k < 3; ++k)
            loop.Note(role.harmInstr == Pluck || role.harmInstr == Piano ? role.harmInstr : Piano, at, beat,
                      tonic - 12 + Degree(role.progA[0] + 2 * k, sc), 0.08, -0.3 + 0.3 * k);
    }

    // A little room: two echoes crossed between the channels (wrapped, like every voice).
    {
        const int d1 = static_cast<int>(beat * 0.75), d2 = static_cast<int>(beat * 1.5);
        std::vector<float> l = loop.l, r = loop.r;
        for (int i = 0; i < n; ++i) {
            int j1 = (i - d1 % n + n) % n, j2 = (i - d2 % n + n) % n;
            loop.l[i] += 0.22f * r[j1] + 0.1f * l[j2];
            loop.r[i] += 0.22f * l[j1] + 0.1f * r[j2];
        }
    }
    LevelLoudness(loop);
    std::vector<int16_t> out;
    Normalise(loop, &out, role.density == 0 ? 0.6 : 0.7);
    return out;
}

// Where the file may begin: frames of the last 15 ms before the downbeat, where only notes
// that ring on across it sound, so that the file's last frame runs on into its first as
// every other frame runs into the next. Best first: both channels step little and stand
// near zero there (the first frame the tune plays comes out of silence), 1.5 ms apart.
std::vector<int> LoopStarts(const std::vector<int16_t>& loop) {
    const int n = static_cast<int>(loop.size() / 2), span = std::min(n - 1, kTuneRate * 15 / 1000);
    std::vector<std::pair<double, int>> costs;
    for (int back = 1; back <= span; ++back) {
        const int i = n - back, j = i - 1;
        const double step = std::max(std::abs(loop[2 * i] - loop[2 * j]), std::abs(loop[2 * i + 1] - loop[2 * j + 1]));
        const double level = std::max(std::abs(loop[2 * i]), std::abs(loop[2 * i + 1]));
        costs.push_back({step + 0.1 * level, i});
    }
    std::sort(costs.begin(), costs.end());
    std::vector<int> starts;
    for (const auto& cost : costs) {
        const int i = cost.second;
        if (std::none_of(starts.begin(), starts.end(), [&](int s) { return std::abs(s - i) < kTuneRate * 3 / 2000; }))
            starts.push_back(i);
    }
    if (starts.empty()) starts.push_back(0);
    return starts;
}

// The loop played from frame `start`.
std::vector<int16_t> StartingAt(const std::vector<int16_t>& loop, int start) {
    std::vector<int16_t> out(loop.size());
    std::rotate_copy(loop.begin(), loop.begin() + 2 * static_cast<ptrdiff_t>(start), loop.end(), out.begin());
    return out;
}

// The first and the last frame of an Ogg Vorbis file as the decoder gives them back.
bool DecodedEnds(const std::string& path, int16_t first[2], int16_t last[2]) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    auto frame = [&](int16_t lr[2]) {
        char* at = reinterpret_cast<char*>(lr);
        for (int got = 0, section = 0; got < 4;) {
            const long n = ov_read(&vf, at + got, 4 - got, std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
            if (n <= 0) return false;
            got += static_cast<int>(n);
        }
        return true;
    };
    const vorbis_info* vi = ov_info(&vf, -1);
    const ogg_int64_t frames = ov_pcm_total(&vf, -1);
    const bool ok = vi && vi->channels == kTuneChannels && frames > 0 && frame(first) &&
                    ov_pcm_seek(&vf, frames - 1) == 0 && frame(last);
    ov_clear(&vf);
    return ok;
}

}  // namespace

std::vector<int16_t> ComposeTune(const Asset& a) {
    const std::vector<int16_t> loop = ComposeLoop(a);
    return StartingAt(loop, LoopStarts(loop).front());
}

bool WriteTune(const Asset& a, const std::string& utf8Path) {
    // The codec gives back the file's two ends a little off, each its own way: where that
    // makes the last frame step to the first by more than one and a half times the music's
    // mean step from frame to frame, the file begins at the next of the loop's starts
    // instead (the codec's error differs there).
    const std::vector<int16_t> loop = ComposeLoop(a);
    const std::vector<int> starts = LoopStarts(loop);
    double sum = 0;
    for (size_t k = 2; k < loop.size(); ++k) sum += std::abs(loop[k] - loop[k - 2]);
    const double meanStep = sum / static_cast<double>(std::max<size_t>(1, loop.size() - 2));
    auto write = [&](int start) {
        const std::vector<int16_t> s = StartingAt(loop, start);
        // At the lowest quality the codec's error at the file's ends is larger than the
        // music's own steps.
        return kit::WriteOggVorbis(utf8Path, s.data(), static_cast<int>(s.size() / kTuneChannels), kTuneChannels,
                                   kTuneRate, 0.3f);
    };
    const int tries = std::min<int>(4, static_cast<int>(starts.size()));
    int best = 0;
    double bestStep = 1e30;
    for (int t = 0; t < tries; ++t) {
        int16_t first[2], last[2];
        if (!write(starts[t]) || !DecodedEnds(utf8Path, first, last)) return false;
        const double step = std::max(std::abs(first[0] - last[0]), std::abs(first[1] - last[1]));
        if (step <= 1.5 * meanStep) return true;
        if (step < bestStep) bestStep = step, best = t;
    }
    // None met it: the start that came back best.
    return best == tries - 1 || write(starts[best]);
}

std::vector<int16_t> ComposeAmbience(const Asset& a, int rate) {
    // Mono: wind (filtered noise that swells twice per loop) over a low hum whose partials
    // complete whole cycles in the loop. The noise's tail is crossfaded into its head.
    const int n = static_cast<int>(static_cast<long long>(a.millis) * rate / 1000);
    const int fade = rate / 2;
    Random rnd(HashName(a.path));
    std::vector<double> w(n + fade);
    double lp = 0, lp2 = 0;
    for (double& v : w) {
        lp += (rnd.Unit() * 2 - 1 - lp) * 0.05;
        lp2 += (lp - lp2) * 0.2;
        v = lp2;
    }
    for (int i = 0; i < fade; ++i) {
        double t = double(i) / fade;
        w[i] = w[i] * t + w[n + i] * (1 - t);
    }
    const double secs = double(n) / rate;
    std::vector<int16_t> out(n);
    double top = 1e-9;
    std::vector<double> s(n);
    for (int i = 0; i < n; ++i) {
        const double u = double(i) / n;
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 2 * u);
        const double f1 = std::round(55 * secs) / secs, f2 = std::round(82.5 * secs) / secs;
        s[i] = w[i] * 3 * swell + 0.25 * std::sin(2 * kPi * f1 * i / rate) + 0.12 * std::sin(2 * kPi * f2 * i / rate);
        top = std::max(top, std::fabs(s[i]));
    }
    for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lround(s[i] / top * 0.3 * 32767));
    return out;
}

}  // namespace mkassets
