// The placeholder assets: every asset path in the game's sources is in the manifest, and
// mkassets writes every manifest entry as a valid file of its size, the same bytes each run.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "mkassets/manifest.h"
#include "platform/asset_names.h"
#include "platform/kit_internal.h"

namespace {

using mkassets::Asset;
using mkassets::Kind;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ListFiles(const std::string& dir, std::vector<std::string>* out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string path = dir + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            ListFiles(path, out);
        else
            out->push_back(path);
    }
    closedir(d);
}

void RemoveTree(const std::string& dir) {
    std::vector<std::string> files;
    ListFiles(dir, &files);
    for (const auto& f : files) std::remove(f.c_str());
    for (const char* sub : {"/img", "/img2", "/wav", "/bgm", "/mkassets-replaced/img", "/mkassets-replaced/img2",
                            "/mkassets-replaced", ""})
        rmdir((dir + sub).c_str());
}

std::string MakeTempDir() {
    char templ[] = "/tmp/mkassets_test_XXXXXX";
    const char* d = mkdtemp(templ);
    return d ? d : "";
}

// A small square of one colour: an entry the record tests write quickly.
Asset SolidSquare(const std::string& path, int colour) {
    Asset a;
    a.path = path;
    a.style = mkassets::Style::Solid;
    a.width = a.height = 4;
    a.variant = colour;
    a.recipe = "a test square";
    return a;
}

// String literals of a C++ source (comments skipped), with their line numbers.
std::vector<std::pair<int, std::string>> StringLiterals(const std::string& src) {
    std::vector<std::pair<int, std::string>> out;
    int line = 1;
    for (size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            ++line;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            std::string lit;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) {
                    lit += src[i];
                    ++i;
                }
                lit += src[i];
            }
            out.push_back({line, lit});
        }
    }
    return out;
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Points moved so that their bounding box starts at (0, 0).
std::set<std::pair<int, int>> Normalised(const std::vector<std::pair<int, int>>& at) {
    int x0 = INT_MAX, y0 = INT_MAX;
    for (const auto& [x, y] : at) x0 = std::min(x0, x), y0 = std::min(y0, y);
    std::set<std::pair<int, int>> out;
    for (const auto& [x, y] : at) out.insert({x - x0, y - y0});
    return out;
}

bool IsAssetLiteral(const std::string& s) {
    return StartsWith(s, "img/") || StartsWith(s, "img2/") || StartsWith(s, "wav/") || StartsWith(s, "bgm/");
}

// A prefix that the game completes at run time (documented in asset_names.h).
bool IsPatternPrefix(const std::string& s) {
    for (const char* p : assets::ASSET_PATTERN_PREFIXES)
        if (s == p) return true;
    return false;
}

TEST(MkassetsManifest, EntriesAreWellFormed) {
    std::set<std::string> seen;
    for (const Asset& a : mkassets::Manifest()) {
        SCOPED_TRACE(a.path);
        EXPECT_TRUE(seen.insert(a.path).second) << "listed twice";
        EXPECT_EQ(a.path, mkassets::NormalizeAssetPath(a.path));
        EXPECT_EQ(mkassets::FindAsset(a.path), &a);
        switch (a.kind) {
            case Kind::Picture:
            case Kind::Strip:
                EXPECT_TRUE(StartsWith(a.path, "img/") || StartsWith(a.path, "img2/"));
                EXPECT_EQ(a.path.substr(a.path.size() - 4), ".png");
                EXPECT_GT(a.width, 0);
                EXPECT_GT(a.height, 0);
                if (a.kind == Kind::Strip) {
                    EXPECT_EQ(a.width, a.cellsAcross * a.cellWidth);
                    EXPECT_EQ(a.height, a.cellsDown * a.cellHeight);
                }
                break;
            case Kind::Sound:
                EXPECT_TRUE(StartsWith(a.path, "wav/"));
                EXPECT_EQ(a.path.substr(a.path.size() - 4), ".wav");
                EXPECT_GT(a.millis, 0);
                break;
            case Kind::Tune:
                EXPECT_TRUE(StartsWith(a.path, "bgm/"));
                EXPECT_EQ(a.path.substr(a.path.size() - 4), ".ogg");
                EXPECT_GT(a.millis, 0);
                break;
        }
        EXPECT_FALSE(a.recipe.empty());
    }
}

TEST(MkassetsManifest, SizesTheGameCutsBy) {
    struct Case {
        std::string path;
        int w, h, across, down;
    } cases[] = {
        {"img/Dungeon_MapGrid.png", 96, 36 * 16, 1, 16},
        {"img/Dungeon_MiniGrid.png", 9, 9 * 16, 1, 16},
        {"img/Dungeon_CharaSymbol.png", 150, 200, 3, 4},
        {"img/System_SFigure.png", 80, 12, 10, 1},
        {"img/System_MFigure.png", 100, 15, 10, 1},
        {"img/System_FadeBlock.png", 32, 32, 1, 1},
        {"img/System_BlackScreen.png", 640, 480, 1, 1},
        {"img/System_WallPaper1.png", 640, 480, 1, 1},
        {"img/Town_Veyland_Contents.png", 208, 140, 1, 5},
        {"img/Town_DunmereShrine_LevelUp.png", 360, 40, 9, 1},
        {"img/Spell_Spell36_Graph1.png", 280, 76, 1, 1},
        {"img/Spell_Spell49_Graph3.png", 240, 40, 6, 1},
        {"img/Spell_Spell194_Graph0.png", 480, 200, 4, 1},
        {"img/Spell_Spell304_Graph1.png", 600, 100, 6, 1},
        {Cp932ToUtf8("img/Enemy_BOSS_Halvick Gideral_熱.png"), 440, 362, 1, 1},
        {Cp932ToUtf8("img/Enemy_BOSS_Halvick Gideral_最終.png"), 440, 362, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Asset* a = mkassets::FindAsset(c.path);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->width, c.w);
        EXPECT_EQ(a->height, c.h);
        EXPECT_EQ(a->cellsAcross, c.across);
        EXPECT_EQ(a->cellsDown, c.down);
    }
    // A path the game writes with a doubled slash is the same file.
    EXPECT_EQ(mkassets::FindAsset("wav//hit34.wav"), mkassets::FindAsset("wav/hit34.wav"));
    EXPECT_NE(mkassets::FindAsset("wav/hit34.wav"), nullptr);
}

// The names the game uses at run time (code page 932) are all in the manifest.
TEST(MkassetsManifest, RoleNamesAndPatternsAreListed) {
    for (int id = 0; id < 217; ++id)
        EXPECT_NE(mkassets::FindAsset(Cp932ToUtf8(assets::ENEMY_PICTURE[id])), nullptr) << "enemy " << id;
    for (int floor = 1; floor <= 20; ++floor) {
        ASSERT_NE(assets::FloorTunePath(floor), nullptr);
        EXPECT_NE(mkassets::FindAsset(assets::FloorTunePath(floor)), nullptr) << "floor " << floor;
        EXPECT_NE(mkassets::FindAsset("img/Dungeon_FloorGround_" + std::to_string(floor) + ".png"), nullptr);
        EXPECT_NE(mkassets::FindAsset("img/Battle_Panorama_" + std::to_string(floor) + "F.png"), nullptr);
    }
    EXPECT_EQ(assets::FloorTunePath(0), nullptr);
    EXPECT_EQ(assets::FloorTunePath(21), nullptr);
    for (int k = 1; k <= 12; ++k)
        EXPECT_NE(mkassets::FindAsset("img/Event_Symbol" + std::to_string(k) + ".png"), nullptr);
    for (const char* asset : {"Vessa", "Kelwin", "Ormelda", "GideralB"})
        for (const char* part : {"_LFace.png", "_SFace.png", "_Stand.png"})
            EXPECT_NE(mkassets::FindAsset(std::string("img/Chara_") + asset + part), nullptr) << asset << part;
    // Japanese names go through the code page conversion the game uses for its paths.
    EXPECT_NE(mkassets::FindAsset(Cp932ToUtf8("wav/氷破壊.wav")), nullptr);
    EXPECT_NE(mkassets::FindAsset(Cp932ToUtf8("img/Enemy_BOSS_Halvick Gideral_自然.png")), nullptr);
    // Ormelda's later pictures are centred with her first one's size: they are drawn at it.
    const mkassets::Asset* first = mkassets::FindAsset(assets::ENEMY_PICTURE[85]);
    ASSERT_NE(first, nullptr);
    for (const char* later : {"img/Enemy_BOSS_Ashtarn Ormelda2.png", "img/Enemy_BOSS_Ashtarn Ormelda3.png"}) {
        const mkassets::Asset* form = mkassets::FindAsset(later);
        ASSERT_NE(form, nullptr) << later;
        EXPECT_EQ(form->width, first->width) << later;
        EXPECT_EQ(form->height, first->height) << later;
    }
}

// The series and number a numbered role spelling names, with the series' other words
// folded onto one ("metallic hit sound 1", "effect sound metalhit 001" -> "metalhit 1");
// empty for a spelling without a number.
std::string SeriesAndNumber(std::string s) {
    for (const char* prefix : {"material sound ", "effect sound ", "magic set: ", "action set: "})
        if (s.rfind(prefix, 0) == 0) s = s.substr(std::strlen(prefix));
    const size_t word = s.find(" sound ");
    std::string series, number;
    if (word != std::string::npos) {
        series = s.substr(0, word);
        number = s.substr(word + 7);
    } else {
        const size_t sp = s.rfind(' ');
        if (sp == std::string::npos) return "";
        series = s.substr(0, sp);
        number = s.substr(sp + 1);
    }
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) return "";
    const std::map<std::string, std::string> same = {
        {"darkness", "dark"},       {"metal hit", "metalhit"}, {"metallic hit", "metalhit"},
        {"whoosh", "sonic"},        {"explosion", "bom"},      {"gunshot", "gun"}};
    if (same.count(series)) series = same.at(series);
    while (number.size() > 1 && number[0] == '0') number.erase(0, 1);
    return series + " " + number;
}

TEST(MkassetsManifest, EverySoundRoleSpellingIsOneManifestFile) {
    std::map<std::string, std::string> fileOf;      // spelling -> file
    std::map<std::string, std::string> seriesFile;  // series and number -> file
    for (const assets::SoundRole& r : assets::SOUND_ROLES) {
        SCOPED_TRACE(r.spelling);
        EXPECT_TRUE(fileOf.emplace(r.spelling, r.file).second) << "listed twice";
        EXPECT_NE(mkassets::FindAsset(r.file), nullptr);
        EXPECT_STREQ(assets::SoundRoleFile(r.spelling), r.file);
        const std::string key = SeriesAndNumber(r.spelling);
        if (key.empty()) continue;
        const auto [it, fresh] = seriesFile.emplace(key, r.file);
        EXPECT_EQ(it->second, r.file) << "another spelling of " << key << " plays another file";
    }
    EXPECT_EQ(SeriesAndNumber("metallic hit sound 1"), "metalhit 1");
    EXPECT_EQ(SeriesAndNumber("action set: bom 34"), "bom 34");
    EXPECT_EQ(SeriesAndNumber("laser sound A"), "");
    EXPECT_EQ(assets::SoundRoleFile("no such sound 9"), nullptr);
    EXPECT_EQ(assets::SoundRoleFile(nullptr), nullptr);
    // A party spell and its enemy copy name their sounds differently; both play one file.
    const std::pair<const char*, const char*> copies[] = {
        {"laser sound A", "laser sound 0"},          {"laser sound B", "laser sound 2"},
        {"gun sound A", "gunshot sound 2"},          {"explosion sound A", "explosion sound 1"},
        {"metal-hit sound A", "metallic hit sound 0"}, {"metal-hit sound B", "metallic hit sound 1"},
        {"power-up sound A", "power sound 1"},       {"power-up sound B", "power sound 0"},
        {"darkness effect sound A", "darkness sound 1"}, {"darkness effect sound B", "darkness sound 2"},
        {"fire effect sound A", "fire sound 8"},     {"fire effect sound B", "fire sound 5"},
        {"fire effect sound C", "fire sound 1"},     {"fire effect sound D", "fire sound 6"},
        {"magic effect sound A", "magic sound 15"},  {"magic effect sound B", "magic sound 13"},
        {"magic effect sound C", "magic sound 14"},  {"magic effect sound D", "magic sound 10"},
        {"magic effect sound E", "magic sound 11"},  {"mind sound A", "mind sound 0"},
        {"mind sound B", "mind sound 1"},            {"slash sound A", "slash sound 3"},
        {"sonic sound A", "sonic sound 5"},          {"sonic sound B", "sonic sound 4"},
        {"sonic sound C", "sonic sound 1"},          {"water effect sound A", "water sound 4"},
        {"water effect sound B", "water sound 13"},  {"effect sound laser 000", "laser sound 0"},
        {"effect sound sonic 004", "whoosh sound 4"}, {"material sound dark 01", "dark sound 1"},
    };
    for (const auto& [party, enemy] : copies) {
        ASSERT_NE(assets::SoundRoleFile(party), nullptr) << party;
        EXPECT_STREQ(assets::SoundRoleFile(party), assets::SoundRoleFile(enemy)) << party << " / " << enemy;
    }
}

// Every "img/", "img2/", "wav/" and "bgm/" literal under src/ names a manifest file (or is
// one of the documented prefixes the game completes at run time).
TEST(MkassetsManifest, EverySourceLiteralIsInTheManifest) {
    std::vector<std::string> files;
    ListFiles(std::string(QUARROWEN_SOURCE_DIR) + "/src", &files);
    ASSERT_FALSE(files.empty());
    int checked = 0;
    std::vector<std::string> missing;
    for (const std::string& f : files) {
        if (!(f.size() > 4 && (f.substr(f.size() - 4) == ".cpp" || f.substr(f.size() - 2) == ".h"))) continue;
        for (const auto& [line, lit] : StringLiterals(ReadFile(f))) {
            if (!IsAssetLiteral(lit)) continue;
            ++checked;
            if (mkassets::FindAsset(lit)) continue;
            if (IsPatternPrefix(lit)) continue;
            missing.push_back(f + ":" + std::to_string(line) + ": \"" + lit + "\"");
        }
    }
    EXPECT_GT(checked, 0);
    std::string list;
    for (const auto& m : missing) list += m + "\n";
    EXPECT_TRUE(missing.empty()) << "paths not in tools/mkassets/lib_manifest.cpp:\n" << list;
    // Each documented prefix completes to listed files.
    for (const char* p : assets::ASSET_PATTERN_PREFIXES) {
        int n = 0;
        for (const Asset& a : mkassets::Manifest()) n += StartsWith(a.path, p);
        EXPECT_GT(n, 0) << p;
    }
}

TEST(MkassetsManifest, LiteralScannerSkipsCommentsAndEscapes) {
    auto lits = StringLiterals("// \"img/a.png\"\n/* \"wav/b.wav\" */ f(\"bgm/c\\\"d.ogg\", 'x', \"img2/e.png\");\n");
    ASSERT_EQ(lits.size(), 2u);
    EXPECT_EQ(lits[0].first, 2);
    EXPECT_EQ(lits[0].second, "bgm/c\\\"d.ogg");
    EXPECT_EQ(lits[1].second, "img2/e.png");
}

// Checks one written file against its entry; an empty string when it is fine.
std::string CheckFile(const Asset& a, const std::string& path) {
    switch (a.kind) {
        case Kind::Picture:
        case Kind::Strip: {
            int w = 0, h = 0;
            kit::Pixels px;
            if (!kit::LoadPngPixels(path, &w, &h, &px)) return "not a PNG";
            if (w != a.width || h != a.height)
                return "size " + std::to_string(w) + "x" + std::to_string(h) + ", want " + std::to_string(a.width) +
                       "x" + std::to_string(a.height);
            bool any = false;
            for (uint32_t p : px) any |= (p >> 24) != 0;
            return any ? "" : "fully transparent";
        }
        case Kind::Sound: {
            std::string d = ReadFile(path);
            if (d.size() < 44 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 8, "WAVEfmt ") != 0) return "not a WAV";
            auto u16 = [&](size_t o) { return unsigned(uint8_t(d[o])) | unsigned(uint8_t(d[o + 1])) << 8; };
            auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
            unsigned rate = u32(24), bits = u16(34), dataSize = u32(40);
            if (u16(20) != 1 || bits != 16 || (rate != 22050 && rate != 44100)) return "not 16-bit PCM at 22/44 kHz";
            if (d.compare(36, 4, "data") != 0 || dataSize == 0 || dataSize + 44 != d.size()) return "bad data chunk";
            return "";
        }
        case Kind::Tune: {
            // Stereo at 44.1 kHz, exactly the length the manifest chose, and no sample at
            // full scale (the composer leaves headroom for the encoder's overshoot).
            OggVorbis_File vf;
            if (ov_fopen(path.c_str(), &vf) != 0) return "not Ogg Vorbis";
            vorbis_info* vi = ov_info(&vf, -1);
            const long long frames = ov_pcm_total(&vf, -1), want = static_cast<long long>(a.millis) * 44100 / 1000;
            std::string problem;
            if (!vi || vi->channels != 2 || vi->rate != 44100) problem = "not stereo at 44.1 kHz";
            else if (frames != want) problem = "length " + std::to_string(frames) + " frames, want " + std::to_string(want);
            char buf[8192];
            int section = 0, peak = 0;
            for (long got; problem.empty() && (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;)
                for (long i = 0; i + 1 < got; i += 2) {
                    int v = static_cast<int16_t>(static_cast<uint8_t>(buf[i]) | static_cast<uint8_t>(buf[i + 1]) << 8);
                    peak = std::max(peak, std::abs(v));
                }
            if (problem.empty() && peak >= 32767) problem = "clipped";
            if (problem.empty() && peak < 3000) problem = "nearly silent";
            ov_clear(&vf);
            return problem;
        }
    }
    return "unknown kind";
}

// One full run (it takes a few seconds): every entry is written and valid; a second run
// with --keep leaves every file alone and writes only what is missing.
TEST(MkassetsGenerate, WritesEveryEntryValidly) {
    std::string root = MakeTempDir();
    ASSERT_FALSE(root.empty());
    std::vector<const Asset*> all;
    for (const Asset& a : mkassets::Manifest()) all.push_back(&a);
    mkassets::GenerateStats stats = mkassets::Generate(root, false, all);
    EXPECT_EQ(stats.failed, 0);
    EXPECT_EQ(stats.written, static_cast<int>(all.size()));
    std::map<std::string, int> byFolder;
    for (const Asset* a : all) {
        std::string problem = CheckFile(*a, root + "/" + a->path);
        EXPECT_EQ(problem, "") << a->path;
        ++byFolder[a->path.substr(0, a->path.find('/'))];
    }
    EXPECT_GT(byFolder["img"], 0);
    EXPECT_GT(byFolder["img2"], 0);
    EXPECT_GT(byFolder["wav"], 0);
    EXPECT_GT(byFolder["bgm"], 0);
    std::vector<std::string> files;
    ListFiles(root, &files);
    EXPECT_EQ(files.size(), all.size() + 1) << "the files and the record: no stray files (temporaries) are left";

    // --keep: an existing file stays as it is (even a player's own), a missing one is written.
    const std::string kept = root + "/img/System_FadeBlock.png", lost = root + "/wav/System_Select.wav";
    { std::ofstream(kept, std::ios::binary) << "mine"; }
    std::remove(lost.c_str());
    stats = mkassets::Generate(root, true, all);
    EXPECT_EQ(stats.written, 1);
    EXPECT_EQ(stats.kept, static_cast<int>(all.size()) - 1);
    EXPECT_EQ(ReadFile(kept), "mine");
    EXPECT_EQ(CheckFile(*mkassets::FindAsset("wav/System_Select.wav"), lost), "");
    RemoveTree(root);
}

// The same entry gives the same bytes: one entry of every style, sound and tune.
TEST(MkassetsGenerate, RunsAreIdentical) {
    std::vector<const Asset*> sample;
    std::set<int> styles;
    for (const Asset& a : mkassets::Manifest())
        if (styles.insert(static_cast<int>(a.style)).second || a.path == "wav/Material_Magic13.wav" ||
            a.path == "wav/Event_EV0_0.wav")
            sample.push_back(&a);
    std::string r1 = MakeTempDir(), r2 = MakeTempDir();
    ASSERT_FALSE(r1.empty());
    ASSERT_FALSE(r2.empty());
    EXPECT_EQ(mkassets::Generate(r1, false, sample).failed, 0);
    EXPECT_EQ(mkassets::Generate(r2, false, sample).failed, 0);
    for (const Asset* a : sample) {
        std::string b1 = ReadFile(r1 + "/" + a->path), b2 = ReadFile(r2 + "/" + a->path);
        EXPECT_FALSE(b1.empty()) << a->path;
        EXPECT_TRUE(b1 == b2) << a->path << " differs between runs";
    }
    RemoveTree(r1);
    RemoveTree(r2);
}

// Pictures read where the game puts them: standing pictures carry no name plate at their
// feet (the talk scenes set them beside the party panel), and the digit 1 stands in the
// middle of its cell, not as a bar along the right edge.
TEST(MkassetsGenerate, StandingPicturesAndDigitsRead) {
    std::string root = MakeTempDir();
    ASSERT_FALSE(root.empty());
    auto paint = [&](const char* path, int* w, int* h, kit::Pixels* px) {
        const Asset* a = mkassets::FindAsset(path);
        EXPECT_NE(a, nullptr) << path;
        const std::string file = root + "/one.png";
        return a && mkassets::GenerateOne(*a, file) && kit::LoadPngPixels(file, w, h, px);
    };
    int w = 0, h = 0;
    kit::Pixels px;
    for (const char* stand : {"img/Chara_Vessa_Stand.png", "img/Chara_Zelis_Stand.png", "img/Chara_GideralB_Stand.png",
                              "img/Town_DunmereShrine_Solvenna.png"}) {
        ASSERT_TRUE(paint(stand, &w, &h, &px)) << stand;
        // Where the plate was: a band 8 pixels in from each side, 6 to 28 above the bottom.
        for (int y = h - 28; y < h - 6; ++y)
            for (int x : {10, 20, w - 21, w - 11}) EXPECT_EQ(px[y * w + x] >> 24, 0u) << stand << " at " << x << "," << y;
    }
    for (const char* digits : {"img/System_SFigure.png", "img/System_MFigure.png"}) {
        ASSERT_TRUE(paint(digits, &w, &h, &px));
        const int cell = w / 10;
        double sum = 0, weight = 0;
        for (int y = 0; y < h; ++y)
            for (int x = cell; x < 2 * cell; ++x) {
                uint32_t p = px[y * w + x];
                double ink = ((p >> 24) / 255.0) * ((p & 255) / 255.0);  // the white part
                sum += ink * (x - cell + 0.5), weight += ink;
            }
        ASSERT_GT(weight, 0) << digits;
        EXPECT_NEAR(sum / weight, cell / 2.0, cell * 0.15) << digits << ": the 1 stands in its cell's middle";
    }
    RemoveTree(root);
}

}  // namespace

namespace {

// The pixels of a line of the game's own text at one font size that it covers fully, as
// the kit draws it, from the top-left of their bounding box.
std::set<std::pair<int, int>> FullyCovered(const char* text, int size) {
    kit::SetRasterizer(true);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawTint(255, 255, 255);
    SetDefaultFontStyle(2);
    SetDefaultFontSize(size);
    ClearDrawTarget();
    DrawFormattedText(0, 0, PackColor(255, 255, 255), "%s", text);
    const uint32_t* fb = kit::FrameBuffer();
    std::vector<std::pair<int, int>> at;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if ((fb[y * SCREEN_WIDTH + x] & 0xFFFFFF) == 0xFFFFFF) at.push_back({x, y});
    SetDefaultFontSize(15);
    SetDefaultFontStyle(3);
    ClearDrawTarget();
    return Normalised(at);
}

}  // namespace

// Each floor's title card: the upper half shows the floor's number, kept clear of where
// the game writes the place name over it (the corner of the dungeon view, from the floor's
// column at y 31: floor 19's long name starts at x 320); the lower half shows the place name
// as the game's events name it (the very text of the game's font, at some size) and nothing
// else: no word of its own.
TEST(MkassetsGenerate, TitleCardsShowTheNumberAndTheNameApart) {
    std::string root = MakeTempDir();
    ASSERT_FALSE(root.empty());
    std::map<int, const Asset*> upper, lower;
    for (const Asset& a : mkassets::Manifest())
        if (a.style == mkassets::Style::TitleCard) (a.height > 80 ? upper : lower)[a.variant] = &a;
    EXPECT_GE(upper.size(), 18u);
    const std::string file = root + "/card.png";
    auto load = [&](const Asset& a, int* w, int* h, kit::Pixels* px) {
        ASSERT_TRUE(mkassets::GenerateOne(a, file));
        ASSERT_TRUE(kit::LoadPngPixels(file, w, h, px));
    };
    for (const auto& [floor, card] : upper) {
        SCOPED_TRACE(floor);
        ASSERT_TRUE(lower.count(floor));
        EXPECT_EQ(card->label, "FLOOR " + std::to_string(floor));
        int w = 0, h = 0;
        kit::Pixels px;
        load(*card, &w, &h, &px);
        if (HasFatalFailure()) break;
        // The card's plain fill, inside its border; the number somewhere left of the name.
        const uint32_t plain = px[8 * w + 8];
        const int nameX = ev::EventFloorNameX(floor);
        int inked = 0, underName = 0;
        for (int y = 8; y < h - 8; ++y)
            for (int x = 8; x < w - 8; ++x) {
                if (px[y * w + x] == plain) continue;
                ++inked;
                underName += x >= nameX - 2 && y >= 28 && y < 52;
                EXPECT_NE(px[y * w + x], 0xFFFFFFFFu) << "a name on the upper half at " << x << "," << y;
            }
        EXPECT_GT(inked, 300) << "the number";
        EXPECT_EQ(underName, 0) << "the card shows under the place name the game writes from x " << nameX;

        load(*lower.at(floor), &w, &h, &px);
        if (HasFatalFailure()) break;
        // The name is drawn in white; nothing else on the card is.
        std::vector<std::pair<int, int>> white;
        int left = w, right = 0, top = h, bottom = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[y * w + x] == 0xFFFFFFFFu) {
                    white.push_back({x, y});
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_FALSE(white.empty());
        bool named = false;
        for (int size = 8; size <= 32 && !named; ++size) named = FullyCovered(ev::EventFloorName(floor), size) == Normalised(white);
        EXPECT_TRUE(named) << "the card shows " << Cp932ToUtf8(ev::EventFloorName(floor));
        const uint32_t fill = px[6 * w + 6];
        int elsewhere = 0;
        for (int y = 6; y < h - 6; ++y)
            for (int x = 6; x < w - 6; ++x)
                elsewhere += (x < left - 3 || x > right + 3 || y < top - 3 || y > bottom + 3) && px[y * w + x] != fill;
        EXPECT_EQ(elsewhere, 0) << "the lower half shows more than the name";
    }
    std::remove(file.c_str());
    RemoveTree(root);
}

// Every picture drawn over the whole screen as a backdrop (title, town places, menu, game
// over, the plain screens, the event scenes: the ending's backdrop and pictures among them)
// is opaque to its last row, so nothing drawn before it shows through: neither the
// dungeon view nor the party's panels. The frames and tints laid over the view are not
// backdrops.
TEST(MkassetsGenerate, FullScreenBackdropsAreOpaque) {
    std::string root = MakeTempDir();
    ASSERT_FALSE(root.empty());
    const std::string file = root + "/backdrop.png";
    std::set<std::string> checked;
    for (const Asset& a : mkassets::Manifest()) {
        if (a.kind != mkassets::Kind::Picture || a.width < 640 || a.height < 480 || a.style == mkassets::Style::Overlay ||
            a.style == mkassets::Style::Vignette)
            continue;
        SCOPED_TRACE(a.path);
        ASSERT_TRUE(mkassets::GenerateOne(a, file));
        int w = 0, h = 0;
        kit::Pixels px;
        ASSERT_TRUE(kit::LoadPngPixels(file, &w, &h, &px));
        int clear = 0, firstRow = -1;
        for (int i = 0; i < w * h; ++i)
            if ((px[i] >> 24) != 255 && clear++ == 0) firstRow = i / w;
        EXPECT_EQ(clear, 0) << "pixels not opaque, the first on row " << firstRow;
        checked.insert(a.path);
    }
    for (const char* p : {"img/Event_EV2019_Graph18.png", "img/Event_EV2019_Graph21.png", "img/System_WallPaper1.png",
                          "img/Title_TitleBack.png", "img/Event_EV0_Graph6.png"})
        EXPECT_TRUE(checked.count(p)) << p;
    std::remove(file.c_str());
    RemoveTree(root);
}

namespace {

// The picture an entry of the manifest gives, read back from its file.
bool PaintEntry(const char* path, int* w, int* h, kit::Pixels* px) {
    const Asset* a = mkassets::FindAsset(path);
    EXPECT_NE(a, nullptr) << path;
    const std::string root = MakeTempDir(), file = root + "/one.png";
    const bool ok = a && mkassets::GenerateOne(*a, file) && kit::LoadPngPixels(file, w, h, px);
    std::remove(file.c_str());
    rmdir(root.c_str());
    return ok;
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

// The largest difference of a channel (alpha included) between the pixels of a box.
int Spread(const kit::Pixels& px, int w, int x0, int y0, int bw, int bh) {
    int spread = 0;
    for (int shift : {24, 16, 8, 0}) {
        int lo = 255, hi = 0;
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = x0; x < x0 + bw; ++x) {
                const int v = Channel(px[y * w + x], shift);
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
        spread = std::max(spread, hi - lo);
    }
    return spread;
}

}  // namespace

// The status panel's picture, drawn one pixel up and left of the panel's corner: before
// every value the game writes bare (the resistances and the recovery rate) a word, on the
// value's line; under the value itself plain plate, room for three digits; and the plate
// reaching under the recovery rate's whole line.
TEST(MkassetsGenerate, StatusPanelNamesEveryBareValue) {
    constexpr int kFont = 15, kDigit = 8;  // the game's default font: its size, a digit's width
    const struct {
        const char* what;
        int x, y;  // the value's place, from the panel's corner
    } places[] = {
        {"heat", 190, 88},    {"cold", 266, 88},     {"wind", 195, 108},   {"nature", 271, 108},
        {"arcane", 200, 128}, {"soul", 276, 128},    {"poison", 52, 88},   {"paralysis", 112, 88},
        {"silence", 58, 108}, {"death", 118, 108},   {"weakening", 122, 128}, {"recovery", 120, 151},
    };
    int w = 0, h = 0;
    kit::Pixels px;
    ASSERT_TRUE(PaintEntry("img/Party_StatusInfoBase2.png", &w, &h, &px));
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        const int x = p.x + 1, y = p.y + 1;  // in the picture
        ASSERT_LE(x + 4 * kDigit, w) << "room for four digits";
        ASSERT_LE(y + kFont, h);
        // The value's place: plain, opaque enough to read on, for three digits and a gap.
        EXPECT_LE(Spread(px, w, x, y, 3 * kDigit + 2, kFont), 2) << "marks under the value";
        EXPECT_GE(Channel(px[(y + kFont / 2) * w + x], 24), 200) << "the plate under the value";
        // The word: in the 22 pixels before the value, on its line, in light ink.
        int ink = 0;
        for (int yy = y; yy < y + kFont; ++yy)
            for (int xx = x - 24; xx < x - 2; ++xx) {
                const uint32_t q = px[yy * w + xx];
                ink += Channel(q, 16) > 160 && Channel(q, 8) > 130 && Channel(q, 24) > 200;
            }
        EXPECT_GT(ink, 12) << "no word before the value";
    }
    // The recovery rate's line lies on the picture to its last row: the plate goes on below.
    for (int x = 121; x < 121 + 3 * kDigit; ++x) EXPECT_GE(Channel(px[(152 + kFont) * w + x], 24), 200) << x;
}

// The member panel's frame names its rows. CParty::DrawMemberPanel writes on it the TP as up
// to two places of 10 x 15 pixels at x 88 and 94 of row 72, and the HP and SP lines on rows
// 88 and 102, right-aligned to x 104, a place every 8 pixels leftwards. At their widest (TP
// 99, HP and SP 99999/99999: eleven places, from x 14) no word touches a place: there the
// frame is what it is upside down, its plain top. Each word shows in light gold where its row
// leaves room, and all of them keep to the face's plain band (the face is drawn one row down:
// its band starts on the frame's row 67).
TEST(MkassetsGenerate, MemberPanelFrameNamesItsRowsClearOfTheDigits) {
    int w = 0, h = 0;
    kit::Pixels px;
    ASSERT_TRUE(PaintEntry("img/Party_CharaInfoFrame.png", &w, &h, &px));
    ASSERT_EQ(w, 110);
    ASSERT_EQ(h, 116);
    auto added = [&](int x, int y) { return px[y * w + x] != px[(h - 1 - y) * w + x]; };
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> places = {{88, 72, 10, 15}, {94, 72, 10, 15}};
    for (int row : {88, 102})
        for (int p = 0; p < 11; ++p) places.push_back({94 - 8 * p, row, 10, 15});
    for (const Box& p : places) {
        int marks = 0;
        for (int y = p.y; y < std::min(p.y + p.h, h); ++y)
            for (int x = p.x; x < p.x + p.w; ++x) marks += added(x, y);
        EXPECT_EQ(marks, 0) << "a word in the place at " << p.x << ", " << p.y;
    }
    int aboveBand = 0;
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) aboveBand += added(x, h - 1 - y) && h - 1 - y < 67;
    EXPECT_EQ(aboveBand, 0) << "a word on the face above its plain band";
    const struct {
        const char* word;
        Box box;
    } words[] = {{"TP", {60, 72, 28, 15}}, {"HP", {0, 88, 14, 14}}, {"SP", {0, 102, 14, 14}}};
    for (const auto& word : words) {
        int ink = 0;
        for (int y = word.box.y; y < word.box.y + word.box.h; ++y)
            for (int x = word.box.x; x < word.box.x + word.box.w; ++x) {
                const uint32_t q = px[y * w + x];
                ink += Channel(q, 24) == 255 && Channel(q, 16) > 200 && Channel(q, 8) > 170 && Channel(q, 0) < 170;
            }
        EXPECT_GT(ink, 20) << "no word " << word.word;
    }
}

// The save slots' plates and their summary panel lie over the records house's menu and the
// title's: opaque to the last pixel, corners included.
TEST(MkassetsGenerate, SaveSlotPlatesAreOpaque) {
    for (const char* path : {"img/System_DataLoad2.png", "img/System_DataLoad1.png", "img/System_DataSave1.png"}) {
        SCOPED_TRACE(path);
        int w = 0, h = 0;
        kit::Pixels px;
        ASSERT_TRUE(PaintEntry(path, &w, &h, &px));
        int clear = 0, first = -1;
        for (int i = 0; i < w * h; ++i)
            if (Channel(px[i], 24) != 255 && clear++ == 0) first = i;
        EXPECT_EQ(clear, 0) << "pixels let through, the first at " << first % w << ", " << first / w;
    }
}

// The member panel writes the TP, HP and SP on the lower part of the face picture, drawn at
// (2, 1) in the panel: the TP from row 72, the HP and SP lines right-aligned to x 104, up
// to nine places of 8 pixels (a four-digit current and maximum, and the slash). There
// every face of the pack is dark and plain, and above it the faces differ.
TEST(MkassetsGenerate, MemberPanelFacesLeaveTheDigitsOnPlainDark) {
    const int left = 94 - 8 * 8 - 2, right = 104 - 2, top = 72 - 1;  // in the face picture
    std::set<std::vector<uint32_t>> heads;
    int faces = 0;
    for (const Asset& a : mkassets::Manifest()) {
        if (a.path.size() < 10 || a.path.compare(a.path.size() - 10, 10, "_LFace.png") != 0) continue;
        SCOPED_TRACE(a.path);
        ++faces;
        int w = 0, h = 0;
        kit::Pixels px;
        ASSERT_TRUE(PaintEntry(a.path.c_str(), &w, &h, &px));
        const int bottom = std::min(h - 6, 102 + 15);  // inside the rim and its round corners
        EXPECT_LE(Spread(px, w, left, top, right - left, bottom - top), 2) << "marks where the digits go";
        const uint32_t p = px[top * w + left];
        EXPECT_LT(Channel(p, 16) * 3 + Channel(p, 8) * 6 + Channel(p, 0), 60 * 10) << "too light: " << std::hex << p;
        std::vector<uint32_t> head;
        for (int y = 4; y < top - 8; ++y) head.insert(head.end(), px.begin() + y * w, px.begin() + (y + 1) * w);
        heads.insert(head);
    }
    EXPECT_EQ(faces, 33);
    EXPECT_EQ(heads.size(), 33u) << "two faces look the same above the band";
}

// A game folder laid out with --keep follows the pack: a file the pack wrote and nobody
// changed is written anew when its entry changes; a file changed by hand stays; in a
// folder laid out before the record, what differs from the pack's is written anew and the
// old file put aside.
TEST(MkassetsGenerate, KeepRefreshesOnlyWhatThePackWrote) {
    const std::string root = MakeTempDir();
    ASSERT_FALSE(root.empty());
    Asset mine = SolidSquare("img/Mine.png", 0x102030), theirs = SolidSquare("img/Theirs.png", 0x405060),
          later = SolidSquare("img/Later.png", 0x708090);
    auto colourOf = [&](const Asset& a) -> uint32_t {
        int w = 0, h = 0;
        kit::Pixels px;
        return kit::LoadPngPixels(root + "/" + a.path, &w, &h, &px) ? px[0] & 0xFFFFFFu : 0xDEADu;
    };
    mkassets::GenerateStats st = mkassets::Generate(root, true, {&mine, &theirs});
    EXPECT_EQ(st.written, 2);
    { std::ofstream(root + "/" + mine.path, std::ios::binary) << "mine"; }
    { std::ofstream(root + "/" + later.path, std::ios::binary) << "mine too"; }  // before the pack has it
    mine.variant = 0x111111, theirs.variant = 0x222222;                         // the pack changes
    st = mkassets::Generate(root, true, {&mine, &theirs, &later});
    EXPECT_EQ(st.refreshed, 1);
    EXPECT_EQ(st.kept, 2);
    EXPECT_EQ(st.written + st.failed + st.moved, 0);
    EXPECT_EQ(ReadFile(root + "/" + mine.path), "mine");
    EXPECT_EQ(ReadFile(root + "/" + later.path), "mine too");
    EXPECT_EQ(colourOf(theirs), 0x222222u);
    // Nothing changed: nothing is written.
    st = mkassets::Generate(root, true, {&mine, &theirs, &later});
    EXPECT_EQ(st.kept, 3);
    EXPECT_EQ(st.written + st.refreshed, 0);
    // A file that the player changed back to the pack's bytes is the pack's again.
    const std::string pack = ReadFile(root + "/" + theirs.path);
    { std::ofstream(root + "/" + theirs.path, std::ios::binary) << "mine"; }
    theirs.variant = 0x333333;
    EXPECT_EQ(mkassets::Generate(root, true, {&theirs}).refreshed, 0);
    EXPECT_EQ(ReadFile(root + "/" + theirs.path), "mine");
    { std::ofstream(root + "/" + theirs.path, std::ios::binary) << pack; }
    theirs.variant = 0x444444;
    EXPECT_EQ(mkassets::Generate(root, true, {&theirs}).refreshed, 1);
    EXPECT_EQ(colourOf(theirs), 0x444444u);

    // A folder from before the record: the pack's own bytes stay where they are; the rest is
    // written anew, the old files moved aside.
    ASSERT_EQ(std::remove((root + "/.mkassets").c_str()), 0);
    later.variant = 0x708090;
    st = mkassets::Generate(root, true, {&mine, &theirs, &later});
    EXPECT_EQ(st.refreshed, 2);
    EXPECT_EQ(st.moved, 2);
    EXPECT_EQ(st.kept, 1);
    EXPECT_EQ(colourOf(mine), 0x111111u);
    EXPECT_EQ(colourOf(later), 0x708090u);
    EXPECT_EQ(ReadFile(root + "/mkassets-replaced/" + mine.path), "mine");
    EXPECT_EQ(ReadFile(root + "/mkassets-replaced/" + later.path), "mine too");
    // and the record follows: the next change refreshes all three.
    mine.variant = later.variant = theirs.variant = 0x555555;
    EXPECT_EQ(mkassets::Generate(root, true, {&mine, &theirs, &later}).refreshed, 3);
    std::vector<std::string> files;
    ListFiles(root, &files);
    for (const std::string& f : files) EXPECT_EQ(f.find(".part"), std::string::npos) << f;
    RemoveTree(root);
}

// A folder from before the record, every file in it different from the pack's: the workers
// move the old files aside at once, into folders they make as they go. However the workers
// meet at those folders, every file is written anew and its old one put aside.
TEST(MkassetsGenerate, WorkersPuttingOldFilesAsideAllSucceed) {
    std::vector<Asset> made;
    for (int k = 0; k < 64; ++k)
        made.push_back(SolidSquare(std::string(k % 2 ? "img2/" : "img/") + "Old" + std::to_string(k) + ".png",
                                   0x010203 * (k + 1)));
    std::vector<const Asset*> entries;
    for (const Asset& a : made) entries.push_back(&a);
    const std::string pack = MakeTempDir();
    ASSERT_FALSE(pack.empty());
    ASSERT_EQ(mkassets::Generate(pack, false, entries).failed, 0);
    struct Hook {
        explicit Hook(void (*h)(const std::string&)) { mkassets::SetMakeDirsHookForTests(h); }
        ~Hook() { mkassets::SetMakeDirsHookForTests(nullptr); }
    };
    const struct {
        const char* name;
        void (*hook)(const std::string& folder);
        int runs;
    } cases[] = {
        {"another worker makes the folder between the look and the mkdir",
         [](const std::string& folder) { mkdir(folder.c_str(), 0755); }, 20},
        {"workers wait between the look and the mkdir", [](const std::string&) { usleep(2000); }, 20},
        {"workers as they come", nullptr, 40},
    };
    for (const auto& c : cases) {
        Hook hook(c.hook);
        for (int run = 0; run < c.runs; ++run) {
            const std::string root = MakeTempDir();
            ASSERT_FALSE(root.empty());
            mkdir((root + "/img").c_str(), 0755);
            mkdir((root + "/img2").c_str(), 0755);
            for (const Asset& a : made) std::ofstream(root + "/" + a.path, std::ios::binary) << "old " << a.path;
            const mkassets::GenerateStats st = mkassets::Generate(root, true, entries);
            EXPECT_EQ(st.failed, 0) << c.name << ", run " << run;
            EXPECT_EQ(st.refreshed, 64) << c.name << ", run " << run;
            EXPECT_EQ(st.moved, 64) << c.name << ", run " << run;
            for (const Asset& a : made) {
                EXPECT_TRUE(ReadFile(root + "/" + a.path) == ReadFile(pack + "/" + a.path)) << c.name << ": " << a.path;
                EXPECT_EQ(ReadFile(root + "/mkassets-replaced/" + a.path), "old " + a.path) << c.name;
            }
            RemoveTree(root);
            if (::testing::Test::HasFailure()) break;
        }
    }
    RemoveTree(pack);
}

// A file from before the record that a run cannot replace is not the player's own: the run
// fails, and the next one (the cause gone) writes it anew and puts the old one aside.
TEST(MkassetsGenerate, AFileThatCouldNotBeReplacedIsReplacedNextRun) {
    const Asset stuck = SolidSquare("img/Stuck.png", 0x102030), free = SolidSquare("img2/Free.png", 0x405060);
    const struct {
        const char* name;
        const char* blocker;  // under the game folder
        bool folder;          // a folder there (with a file in it), else a file
    } cases[] = {
        {"the old file cannot be moved aside", "mkassets-replaced/img", false},
        {"the new file cannot be written", "img/Stuck.png.part", true},
    };
    for (const auto& c : cases) {
        const std::string root = MakeTempDir(), pack = MakeTempDir();
        ASSERT_FALSE(root.empty() || pack.empty());
        ASSERT_EQ(mkassets::Generate(pack, false, {&stuck, &free}).failed, 0);
        ASSERT_EQ(mkdir((root + "/img").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/img2").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/mkassets-replaced").c_str(), 0755), 0);
        for (const Asset* a : {&stuck, &free}) std::ofstream(root + "/" + a->path, std::ios::binary) << "old";
        const std::string blocker = root + "/" + c.blocker;
        if (c.folder) {
            ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
        }
        std::ofstream(c.folder ? blocker + "/in" : blocker, std::ios::binary) << "in the way";
        mkassets::GenerateStats st = mkassets::Generate(root, true, {&stuck, &free});
        EXPECT_EQ(st.failed, 1) << c.name;
        EXPECT_EQ(st.refreshed, 1) << c.name;
        EXPECT_EQ(ReadFile(root + "/" + stuck.path), "old") << c.name;
        if (c.folder) {
            ASSERT_EQ(std::remove((blocker + "/in").c_str()), 0);
        }
        ASSERT_EQ(std::remove(blocker.c_str()), 0);

        st = mkassets::Generate(root, true, {&stuck, &free});
        EXPECT_EQ(st.failed, 0) << c.name;
        EXPECT_EQ(st.refreshed, 1) << c.name;
        EXPECT_EQ(st.moved, 1) << c.name;
        EXPECT_EQ(st.kept, 1) << c.name;
        EXPECT_TRUE(ReadFile(root + "/" + stuck.path) == ReadFile(pack + "/" + stuck.path)) << c.name;
        EXPECT_EQ(ReadFile(root + "/mkassets-replaced/" + stuck.path), "old") << c.name;
        // and the record follows: nothing is left to do.
        st = mkassets::Generate(root, true, {&stuck, &free});
        EXPECT_EQ(st.kept, 2) << c.name;
        EXPECT_EQ(st.written + st.refreshed + st.failed, 0) << c.name;
        RemoveTree(root);
        RemoveTree(pack);
    }
}
