// The pictures and sounds each action loads, in its constructor's order: each picture slot
// holds the file named for it, and the sound loads come in the order named (through the
// kit's sound log). A sound named by its role is the same file wherever the role stands, in
// every table of this kind.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spell_fixture.h"

// Pictures "N/k" are img/Spell_SpellN_Graphk.png, a path ending in .png that file (those of
// img2/), "" a cell cut from a strip loaded before it or a slot no file fills, "=" the file of
// the slot before loaded again. Sounds "name" are wav/name.wav, "role: ..."
// a file chosen once for that role.
struct Loads {
    int id;
    std::vector<std::string> pictures, sounds;
};

// Sound files with Japanese names; the log holds paths in UTF-8.
#define UTF8_BAN "\xE3\x83\x90\xE3\x83\xB3"                             // バン
#define UTF8_WIND "\xE9\xA2\xA8"                                           // 風
#define UTF8_WIND04 UTF8_WIND "04"                                          // 風04
#define UTF8_ICE_BREAK "\xE6\xB0\xB7\xE7\xA0\xB4\xE5\xA3\x8A"                // 氷破壊
#define UTF8_GARAGARA "\xE3\x81\x8C\xE3\x82\x89\xE3\x81\x8C\xE3\x82\x89"  // がらがら

class ActionLoadsTest : public SpellTest {
protected:
    // Builds each row's action and checks its picture slots and its sound loads.
    template <size_t N>
    void ExpectLoads(const Loads (&rows)[N]) {
        kit::SetSoundLog(true);
        for (const Loads& row : rows) ExpectRow(row);
        kit::ClearSoundLog();
        kit::SetSoundLog(false);
    }

private:
    static std::string PicturePath(const std::string& entry) {
        if (entry.size() > 4 && entry.compare(entry.size() - 4, 4, ".png") == 0) return entry;
        const size_t slash = entry.find('/');
        return "img/Spell_Spell" + entry.substr(0, slash) + "_Graph" + entry.substr(slash + 1) +
               ".png";
    }

    // The paths of the sound loads the log holds ("frame load handle path"), in order.
    static std::vector<std::string> SoundLoads() {
        std::vector<std::string> paths;
        for (const std::string& line : kit::SoundLog()) {
            const size_t at = line.find(" load ");
            if (at == std::string::npos) continue;
            paths.push_back(line.substr(line.find(' ', at + 6) + 1));
        }
        return paths;
    }

    static bool SamePixels(int a, int b) {
        int aw = 0, ah = 0, bw = 0, bh = 0;
        const uint32_t* pa = kit::ImagePixels(a, &aw, &ah);
        const uint32_t* pb = kit::ImagePixels(b, &bw, &bh);
        return pa && pb && aw == bw && ah == bh &&
               std::memcmp(pa, pb, sizeof(uint32_t) * aw * ah) == 0;
    }

    // The file each role stands for, as first met (shared by every table in the run).
    static std::map<std::string, std::string>& Roles() {
        static std::map<std::string, std::string> roles;
        return roles;
    }

    void ExpectRow(const Loads& row) {
        SCOPED_TRACE("action " + std::to_string(row.id));
        kit::ClearSoundLog();
        const std::unique_ptr<CSpell> s(Make(row.id));
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->lastImage + 1, static_cast<int>(row.pictures.size()));
        std::string path;
        for (size_t k = 0; k < row.pictures.size(); ++k) {
            if (row.pictures[k].empty()) continue;  // a cut cell
            if (row.pictures[k] != "=") path = PicturePath(row.pictures[k]);
            const int file = LoadImageFile(path.c_str(), 0);
            EXPECT_TRUE(SamePixels(s->image[k], file)) << "picture " << k << " is not " << path;
            ReleaseImage(file);
        }
        const std::vector<std::string> loaded = SoundLoads();
        ASSERT_EQ(loaded.size(), row.sounds.size());
        for (size_t k = 0; k < loaded.size(); ++k) {
            const std::string& want = row.sounds[k];
            if (want.rfind("role: ", 0) == 0) {
                const std::string& file = Roles().emplace(want, loaded[k]).first->second;
                EXPECT_EQ(loaded[k], file) << "sound " << k << " (" << want << ")";
            } else {
                EXPECT_EQ(loaded[k], "wav/" + want + ".wav") << "sound " << k;
            }
        }
    }
};
