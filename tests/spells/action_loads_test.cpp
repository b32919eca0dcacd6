// The pictures and sounds each action loads, in its constructor's order: each picture slot
// holds the file named for it, and the sound loads come in the order named (through the
// kit's sound log). A sound named by its role is the same file wherever the role stands.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spell_fixture.h"

namespace {

// Pictures "N/k" are img/Spell_SpellN_Graphk.png, "" a cell cut from a strip loaded before
// it, "=" the file of the slot before loaded again. Sounds "name" are wav/name.wav, "role: ..."
// a file chosen once for that role.
struct Loads {
    // The action number handed to Make. Rows run 201-260 with gaps, then 387, 388, 389, 392 and
    // 393.
    int id;
    // pictures has one entry per image slot, so its length must equal lastImage + 1. sounds lists
    // every load in the order the constructor issues it.
    std::vector<std::string> pictures, sounds;
};

// Two sound files have Japanese names; the log holds paths in UTF-8.
#define UTF8_BAN "\xE3\x83\x90\xE3\x83\xB3"  // バン
// "04" is a separate literal joined after the escapes. Written inside the same literal, \xA8 would
// take in the hex digits 0 and 4 as part of one escape.
#define UTF8_WIND04 "\xE9\xA2\xA8" "04"        // 風04

// Role names in rows 201-260 use letters (sound A, B, ...), while rows 387-393 use numbers (sound
// 0, 1, ...). Each spelling is its own key in the test's roles map, so the two schemes are never
// checked against each other. The later rows repeat earlier pictures: 387 matches 226, 388 matches
// 227, 389 matches 228, 392 matches 256 and 393 matches 260.
const Loads kLoads[] = {
    {201,
     {"8/0", "380/1", "381/2", "10/1", "21/4", "201/5", "201/6", "29/1"},
     {"cursor25", "gun11", "power36"}},
    {202,
     {"49/3", "", "", "", "", "", "", "69/1", "382/3"},
     {"role: magic effect sound C", "role: gun sound A", "role: laser sound A", "shoot08"}},
    {203,
     {"382/3", "330/2", "81/3", "16/1"},
     {"warp01", "warp02", "role: slash sound A", "role: sonic sound C"}},
    {204,
     {"5/0", "3/13", "8/0", "67/0"},
     {"01", "00", "role: power-up sound A", "power04"}},
    {205,
     {"205/0", "21/0", "21/4", "205/3"},
     {"01", "role: fire effect sound C", "role: power-up sound A", "role: fire effect sound A"}},
    {206,
     {"192/0", "49/11", "49/2"},
     {"noise15", "role: darkness effect sound B", "role: darkness effect sound A"}},
    {207,
     {"193/0", "193/1", "21/0"},
     {"role: fire effect sound A", "warp00", "power39", "don14"}},
    {208,
     {"194/0", "", "", "", "", "194/5", "49/11", "69/0", "21/0"},
     {"warp01_a", "crash22_a", "freeze07"}},
    {209,
     {"34/0", "29/1"},
     {"role: magic effect sound A", "noise15"}},
    {210,
     {"11/5", "29/1"},
     {"00", "power03", "power09"}},
    {211,
     {"312/0", "312/2", "308/2"},
     {"role: power-up sound A", "role: sonic sound B", "hit_p09", UTF8_BAN, "warp01", "warp02"}},
    {212,
     {"177/0", "314/1"},
     {"role: magic effect sound A", "role: water effect sound A", "role: water effect sound B"}},
    {213,
     {"8/0", "5/0", "3/13", "67/0"},
     {"role: power-up sound A", "power04", "01", "00", "power04", "role: darkness effect sound B",
      "warp01", "warp02", "eco00_r", "role: fire effect sound B"}},
    {214,
     {"3/4", "4/5", "73/0", "10/1"},
     {"00", "warp01", "warp02"}},
    {215,
     {"31/0", "31/1", "215/3", "67/0", "133/2"},
     {"role: power-up sound B", "role: magic effect sound C", "role: laser sound A", "cursor25"}},
    {216,
     {"304/0", "304/1", "", "", "", "", "", "", "0/0", "9/5"},
     {"warp02", "warp01", "role: explosion sound A", "crash20_c"}},
    {217,
     {"305/0", "305/1", "305/2", "3/2", "3/3", "7/2", "0/0"},
     {"role: mind sound A", "role: power-up sound B", UTF8_BAN, "warp02"}},
    {218,
     {"21/0", "21/4", "49/0", "306/3"},
     {"role: mind sound A", "role: metal-hit sound B", "01"}},
    {219,
     {"21/0", "307/1"},
     {"role: power-up sound A", "warp01_a", "power36"}},
    {221,
     {"340/0", "21/4", "21/0", "21/1"},
     {"role: sonic sound C", "role: fire effect sound D", "role: slash sound A",
      "role: fire effect sound A", "fire02", "role: fire effect sound B", UTF8_BAN}},
    {222,
     {"340/0", "312/2", "16/2", "25/1"},
     {UTF8_WIND04, "role: fire effect sound D", "gun11", "chari15_b"}},
    {223,
     {"342/0", "342/1", "312/2", "25/1"},
     {"warp01", "warp02", "cursor25", "power09", "power27"}},
    {224,
     {"340/0", "21/0", "0/0", "144/1", "48/2"},
     {"role: sonic sound C", "warp01_a", UTF8_BAN, "role: slash sound A", "warp02", "don14"}},
    {226,
     {"342/0", "308/2", "342/1", "21/0"},
     {"role: power-up sound A", "role: laser sound A", "role: laser sound B", "warp01"}},
    {227,
     {"21/4", "8/0", "21/0", "3/13", "205/3", "67/0"},
     {"warp01", "eco00_r", "role: laser sound A", "role: laser sound B", "warp02"}},
    {228,
     {"21/0", "21/1", "203/3", "205/3", "56/0", "228/2", "144/1"},
     {"warp01", "warp02", "role: fire effect sound C", "fire02", "don06",
      "role: fire effect sound D"}},
    {231,
     {"0/0", "21/0"},
     {"fm001", "fm000", "hit_p09", "warp01_a"}},
    {232,
     {"21/0", "312/2", "21/5", "21/6"},
     {"role: magic effect sound A", "role: magic effect sound B", "don14", "fire02",
      "role: fire effect sound A", "don20"}},
    {233,
     {"21/0", "=", "21/5", "21/6", "68/1"},
     {"role: laser sound A", "warp01", "role: fire effect sound A",
      "role: darkness effect sound A"}},
    {234,
     {"21/0", "3/0", "3/4", "3/13", "21/6", "31/1", "21/5"},
     {"role: fire effect sound B", "warp02", "role: fire effect sound A",
      "role: darkness effect sound A"}},
    {236,
     {"308/0", "9/0", "308/2"},
     {"role: laser sound B", "role: laser sound A", "00", "01"}},
    {237,
     {"3/13", "10/0", "54/3", "5/1"},
     {"01", "00", "role: laser sound B", "role: laser sound A"}},
    {238,
     {"21/0", "3/0", "308/0"},
     {"role: fire effect sound B", "role: darkness effect sound A", "role: fire effect sound A",
      "gun11_r"}},
    {239,
     {"56/1", "56/0", "18/0", "7/4", "8/1"},
     {"role: power-up sound A", "shoot08", "role: magic effect sound C", "role: sonic sound A"}},
    {240,
     {"312/0", "0/0", "312/2", "308/2"},
     {"role: gun sound A", "warp01", "warp02", "00", "gun11", "warp01_a", "eco00_r",
      "role: laser sound B"}},
    {241,
     {"48/0", "23/0", "9/5", "44/1", "48/2", "131/0", "304/1", "", "", "", "", "", ""},
     {"warp01", "warp02", "crash20_c", "crash21"}},
    {242,
     {"242/0", "83/3", "16/1"},
     {"role: darkness effect sound B", "warp00", "role: sonic sound A"}},
    {243,
     {"243/0", "29/1"},
     {"warp01", "warp02", "role: sonic sound B"}},
    {244,
     {"244/0", "16/1"},
     {"noise20", "power04", "power19"}},
    {245,
     {"72/3", "253/3", "304/1", "", "", "", "", "", "", "48/0", "9/5", "44/1", "23/0", "48/2",
      "131/0"},
     {"warp01", "warp02", "role: slash sound A", "crash20_c", "crash21"}},
    {246,
     {"329/0", "329/1", "0/0", "81/3"},
     {"don14", "warp01", "role: magic effect sound C"}},
    {247,
     {"330/0", "329/0", "330/2", "330/3", "81/3", "21/4"},
     {"role: power-up sound A", "role: darkness effect sound B", "power36"}},
    {248,
     {"329/0", "329/1", "308/2"},
     {"role: power-up sound B", "role: magic effect sound C", "00", "warp01", "noise15",
      "role: darkness effect sound B"}},
    {249,
     {"330/0", "0/0", "21/4", "52/3", "3/1", "63/0", "83/3", "329/0", "329/1", "49/3", "", "", "",
      "", "", "", "81/3"},
     {"don14", "role: laser sound A", "role: magic effect sound B", "role: slash sound A",
      "warp01", "role: darkness effect sound A", "warp02", "role: fire effect sound C"}},
    {251,
     {"8/0", "380/1", "381/2", "10/1"},
     {"role: laser sound A", "role: laser sound B", "noise21", "role: darkness effect sound A"}},
    {252,
     {"8/0", "380/1", "3/13"},
     {"warp01", "warp02", "role: laser sound A", "role: laser sound B"}},
    {253,
     {"253/0", "253/1", "376/1", "253/3", "48/0", "26/1"},
     {"warp01_a", "hit_p09", "bosu11_a", "warp02"}},
    {254,
     {"198/2", "125/1", "11/5", "25/1"},
     {"role: mind sound A", "role: mind sound B", "noise15", "role: magic effect sound B"}},
    {255,
     {"382/0", "382/1", "382/2", "382/3"},
     {"role: metal-hit sound A", "role: metal-hit sound B", "00"}},
    {256,
     {"81/0", "26/0", "48/0", "44/1", "130/1", "9/5"},
     {"role: metal-hit sound A", "role: magic effect sound C", "role: slash sound A", "warp02"}},
    {257,
     {"253/3", "10/1"},
     {"role: magic effect sound D", "role: magic effect sound E", "role: magic effect sound B",
      "role: sonic sound B", "role: power-up sound B", "eco00_r"}},
    {258,
     {"395/0", "395/1", "395/2", "49/3", "", "", "", "", "", "", "34/0", "24/0"},
     {"01", "power34", "role: power-up sound B", "00", "warp01", "warp02"}},
    {259,
     {"382/3", "49/0", "81/3", "16/1"},
     {"role: laser sound A", "role: laser sound B", "shoot08", "warp02", "warp01"}},
    {260,
     {"203/3", "16/1", "81/3", "260/0", "346/0", "346/1", "346/2"},
     {"01", "role: magic effect sound A", "role: sonic sound B", "role: mind sound B", "power07",
      "00", "role: magic effect sound B"}},
    {387,
     {"342/0", "308/2", "342/1", "21/0"},
     {"role: power sound 1", "role: laser sound 0", "role: laser sound 2", "warp01"}},
    {388,
     {"21/4", "8/0", "21/0", "3/13", "205/3", "67/0"},
     {"warp01", "eco00_r", "role: laser sound 0", "role: laser sound 2", "warp02"}},
    {389,
     {"21/0", "21/1", "203/3", "205/3", "56/0", "228/2", "144/1"},
     {"warp01", "warp02", "role: fire sound 1", "fire02", "don06", "role: fire sound 6"}},
    {392,
     {"81/0", "26/0", "48/0", "44/1", "130/1", "9/5"},
     {"role: metallic hit sound 0", "role: magic sound 14", "role: slash sound 3", "warp02"}},
    {393,
     {"203/3", "16/1", "81/3", "260/0", "346/0", "346/1", "346/2"},
     {"01", "role: magic sound 15", "role: sonic sound 4", "role: mind sound 1", "power07", "00",
      "role: magic sound 13"}},
};

#undef UTF8_BAN
#undef UTF8_WIND04

// Only "N/k" entries reach this, because the caller skips "" and handles "=" itself. For example,
// "381/2" splits at index 3 into "381" and "2", giving img/Spell_Spell381_Graph2.png.
std::string PicturePath(const std::string& entry) {
    const size_t slash = entry.find('/');
    return "img/Spell_Spell" + entry.substr(0, slash) + "_Graph" + entry.substr(slash + 1) + ".png";
}

// The paths of the sound loads the log holds ("frame load handle path"), in order.
std::vector<std::string> SoundLoads() {
    std::vector<std::string> paths;
    // Each load line reads "frame load handle path". Lines for other events lack " load " and are
    // skipped.
    for (const std::string& line : kit::SoundLog()) {
        const size_t at = line.find(" load ");
        if (at == std::string::npos) continue;
        // The path starts after the first space that follows the handle. For "12 load 5
        // wav/00.wav", at is 2, the search starts at 8 on the handle, finds the space at 9, and
        // keeps "wav/00.wav". Everything to the end of the line is kept, so a path containing
        // spaces stays whole.
        paths.push_back(line.substr(line.find(' ', at + 6) + 1));
    }
    return paths;
}

// Compares two image handles by size and raw pixel bytes rather than by handle value, because the
// action's handle and the freshly loaded reference are different handles.
bool SamePixels(int a, int b) {
    int aw = 0, ah = 0, bw = 0, bh = 0;
    const uint32_t* pa = kit::ImagePixels(a, &aw, &ah);
    const uint32_t* pb = kit::ImagePixels(b, &bw, &bh);
    // The && chain stops at a null pointer or a size mismatch before memcmp runs. memcmp therefore
    // reads aw*ah pixels only when both images are present and the same size.
    return pa && pb && aw == bw && ah == bh && std::memcmp(pa, pb, sizeof(uint32_t) * aw * ah) == 0;
}

}  // namespace

// Builds each kLoads row's action with the sound log on. It then checks every named picture slot
// against its file, and every logged sound load against its plain name or its role.
TEST_F(SpellTest, ActionsLoadTheirPicturesAndSoundsInOrder) {
    // Logging must be on before the first Make, so the constructors' loads are recorded.
    kit::SetSoundLog(true);
    // Maps each role name to the path first loaded for it, and persists across rows. For example,
    // the path 202 loads as its third sound becomes the required path for "role: laser sound A" in
    // 215, 226 and later rows.
    std::map<std::string, std::string> roles;
    for (const Loads& row : kLoads) {
        SCOPED_TRACE("action " + std::to_string(row.id));
        // Cleared for each row, so the log holds only this action's loads and sound index k lines
        // up with the row's list.
        kit::ClearSoundLog();
        const std::unique_ptr<CSpell> s(Make(row.id));
        // A failed ASSERT returns from the whole test body, so later rows are not checked.
        ASSERT_NE(s, nullptr);
        // lastImage is the highest filled slot, so 241's thirteen entries require lastImage 12.
        ASSERT_EQ(s->lastImage + 1, static_cast<int>(row.pictures.size()));
        // Declared outside the slot loop so an "=" entry reuses the previous slot's path. In 233,
        // slot 1 is compared with img/Spell_Spell21_Graph0.png again.
        std::string path;
        for (size_t k = 0; k < row.pictures.size(); ++k) {
            // Blank entries check nothing and leave path as it was. Their pixels come from a strip
            // loaded into an earlier slot.
            if (row.pictures[k].empty()) continue;  // a cut cell
            if (row.pictures[k] != "=") path = PicturePath(row.pictures[k]);
            // A second, separate load of the file serves as the reference. It is released right
            // after the comparison, so handles do not pile up across rows.
            const int file = LoadImageFile(path.c_str(), 0);
            EXPECT_TRUE(SamePixels(s->image[k], file)) << "picture " << k << " is not " << path;
            ReleaseImage(file);
        }
        const std::vector<std::string> loaded = SoundLoads();
        // The count must match exactly, so an extra or missing load fails before any name is
        // compared.
        ASSERT_EQ(loaded.size(), row.sounds.size());
        for (size_t k = 0; k < loaded.size(); ++k) {
            const std::string& want = row.sounds[k];
            // rfind starting at position 0 matches only when the entry begins with "role: ".
            if (want.rfind("role: ", 0) == 0) {
                // emplace inserts only when the role is new; otherwise it returns the stored
                // entry. The first sighting of a role therefore always passes, and every later
                // sighting must load the same path.
                const std::string& file = roles.emplace(want, loaded[k]).first->second;
                EXPECT_EQ(loaded[k], file) << "sound " << k << " (" << want << ")";
            } else {
                // Plain names map to wav/<name>.wav; for example, "eco00_r" becomes
                // wav/eco00_r.wav. The UTF-8 macros supply file names with non-ASCII bytes.
                EXPECT_EQ(loaded[k], "wav/" + want + ".wav") << "sound " << k;
            }
        }
    }
    // Clearing the log and switching it off leaves no recorded loads or active logging behind for
    // later tests.
    kit::ClearSoundLog();
    kit::SetSoundLog(false);
}
