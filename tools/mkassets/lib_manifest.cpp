// The manifest: every picture, sound and tune the game loads, with its size and recipe.
// Sizes follow how the game draws each picture (cut sizes of strips are exact).
// Paths are written as the game writes them (code page 932 at run time) and converted
// to UTF-8 once, when the list is built.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "battle/encounter_table.h"
#include "enemies/enemy_factory.h"
#include "mkassets/lib_figures.h"
#include "mkassets/manifest.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

namespace mkassets {
namespace {

// The suffixes of Gideral's form pictures, his elements and his last form.
const char* const kGideralForms[7] = {"熱", "冷", "風", "自然", "魔", "霊", "最終"};

// Picture paths quoted by the actions (their own and borrowed pictures).
const char* const kSpellPictures[] = {
    "img/Spell_Spell0_Graph0.png", "img/Spell_Spell100_Graph0.png",
    "img/Spell_Spell101_Graph0.png", "img/Spell_Spell101_Graph1.png",
    "img/Spell_Spell101_Graph2.png", "img/Spell_Spell101_Graph3.png",
    "img/Spell_Spell101_Graph4.png", "img/Spell_Spell101_Graph5.png",
    "img/Spell_Spell101_Graph6.png", "img/Spell_Spell101_Graph7.png",
    "img/Spell_Spell101_Graph8.png", "img/Spell_Spell101_Graph9.png",
    "img/Spell_Spell102_Graph0.png", "img/Spell_Spell10_Graph0.png",
    "img/Spell_Spell10_Graph1.png", "img/Spell_Spell111_Graph0.png",
    "img/Spell_Spell113_Graph0.png", "img/Spell_Spell11_Graph0.png",
    "img/Spell_Spell11_Graph5.png", "img/Spell_Spell125_Graph0.png",
    "img/Spell_Spell125_Graph1.png", "img/Spell_Spell12_Graph0.png",
    "img/Spell_Spell12_Graph1.png", "img/Spell_Spell12_Graph2.png",
    "img/Spell_Spell12_Graph3.png", "img/Spell_Spell130_Graph0.png",
    "img/Spell_Spell130_Graph1.png", "img/Spell_Spell131_Graph0.png",
    "img/Spell_Spell133_Graph2.png", "img/Spell_Spell139_Graph0.png",
    "img/Spell_Spell140_Graph0.png", "img/Spell_Spell141_Graph0.png",
    "img/Spell_Spell141_Graph2.png", "img/Spell_Spell142_Graph0.png",
    "img/Spell_Spell143_Graph0.png", "img/Spell_Spell144_Graph1.png",
    "img/Spell_Spell150_Graph0.png", "img/Spell_Spell155_Graph0.png",
    "img/Spell_Spell160_Graph0.png", "img/Spell_Spell164_Graph0.png",
    "img/Spell_Spell16_Graph0.png", "img/Spell_Spell16_Graph1.png",
    "img/Spell_Spell16_Graph2.png", "img/Spell_Spell177_Graph0.png",
    "img/Spell_Spell177_Graph1.png", "img/Spell_Spell185_Graph0.png",
    "img/Spell_Spell185_Graph1.png", "img/Spell_Spell189_Graph0.png",
    "img/Spell_Spell18_Graph0.png", "img/Spell_Spell18_Graph1.png",
    "img/Spell_Spell192_Graph0.png", "img/Spell_Spell193_Graph0.png",
    "img/Spell_Spell193_Graph1.png", "img/Spell_Spell194_Graph0.png",
    "img/Spell_Spell194_Graph5.png", "img/Spell_Spell198_Graph2.png",
    "img/Spell_Spell19_Graph0.png", "img/Spell_Spell19_Graph1.png",
    "img/Spell_Spell19_Graph10.png", "img/Spell_Spell19_Graph11.png",
    "img/Spell_Spell19_Graph12.png", "img/Spell_Spell19_Graph13.png",
    "img/Spell_Spell19_Graph2.png", "img/Spell_Spell19_Graph3.png",
    "img/Spell_Spell19_Graph4.png", "img/Spell_Spell19_Graph5.png",
    "img/Spell_Spell19_Graph6.png", "img/Spell_Spell19_Graph7.png",
    "img/Spell_Spell19_Graph8.png", "img/Spell_Spell19_Graph9.png",
    "img/Spell_Spell1_Graph0.png", "img/Spell_Spell1_Graph1.png",
    "img/Spell_Spell201_Graph5.png", "img/Spell_Spell201_Graph6.png",
    "img/Spell_Spell203_Graph3.png", "img/Spell_Spell205_Graph0.png",
    "img/Spell_Spell205_Graph3.png", "img/Spell_Spell20_Graph0.png",
    "img/Spell_Spell20_Graph1.png", "img/Spell_Spell20_Graph2.png",
    "img/Spell_Spell20_Graph3.png", "img/Spell_Spell215_Graph3.png",
    "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png",
    "img/Spell_Spell21_Graph4.png", "img/Spell_Spell21_Graph5.png",
    "img/Spell_Spell21_Graph6.png", "img/Spell_Spell21_Graph7.png",
    "img/Spell_Spell228_Graph2.png", "img/Spell_Spell22_Graph0.png",
    "img/Spell_Spell22_Graph1.png", "img/Spell_Spell22_Graph2.png",
    "img/Spell_Spell23_Graph0.png", "img/Spell_Spell242_Graph0.png",
    "img/Spell_Spell243_Graph0.png", "img/Spell_Spell244_Graph0.png",
    "img/Spell_Spell24_Graph0.png", "img/Spell_Spell253_Graph0.png",
    "img/Spell_Spell253_Graph1.png", "img/Spell_Spell253_Graph3.png",
    "img/Spell_Spell25_Graph0.png", "img/Spell_Spell25_Graph1.png",
    "img/Spell_Spell260_Graph0.png", "img/Spell_Spell26_Graph0.png",
    "img/Spell_Spell26_Graph1.png", "img/Spell_Spell27_Graph0.png",
    "img/Spell_Spell29_Graph1.png", "img/Spell_Spell2_Graph0.png",
    "img/Spell_Spell301_Graph0.png", "img/Spell_Spell304_Graph0.png",
    "img/Spell_Spell304_Graph1.png", "img/Spell_Spell305_Graph0.png",
    "img/Spell_Spell305_Graph1.png", "img/Spell_Spell305_Graph2.png",
    "img/Spell_Spell306_Graph3.png", "img/Spell_Spell307_Graph1.png",
    "img/Spell_Spell308_Graph0.png", "img/Spell_Spell308_Graph2.png",
    "img/Spell_Spell312_Graph0.png", "img/Spell_Spell312_Graph2.png",
    "img/Spell_Spell314_Graph1.png", "img/Spell_Spell31_Graph0.png",
    "img/Spell_Spell31_Graph1.png", "img/Spell_Spell31_Graph2.png",
    "img/Spell_Spell321_Graph0.png", "img/Spell_Spell329_Graph0.png",
    "img/Spell_Spell329_Graph1.png", "img/Spell_Spell32_Graph0.png",
    "img/Spell_Spell32_Graph1.png", "img/Spell_Spell32_Graph2.png",
    "img/Spell_Spell32_Graph3.png", "img/Spell_Spell330_Graph0.png",
    "img/Spell_Spell330_Graph2.png", "img/Spell_Spell330_Graph3.png",
    "img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png",
    "img/Spell_Spell33_Graph2.png", "img/Spell_Spell33_Graph3.png",
    "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png",
    "img/Spell_Spell340_Graph0.png", "img/Spell_Spell342_Graph0.png",
    "img/Spell_Spell342_Graph1.png", "img/Spell_Spell346_Graph0.png",
    "img/Spell_Spell346_Graph1.png", "img/Spell_Spell346_Graph2.png",
    "img/Spell_Spell347_Graph0.png", "img/Spell_Spell34_Graph0.png",
    "img/Spell_Spell34_Graph1.png", "img/Spell_Spell34_Graph2.png",
    "img/Spell_Spell351_Graph0.png", "img/Spell_Spell351_Graph1.png",
    "img/Spell_Spell360_Graph0.png", "img/Spell_Spell362_Graph0.png",
    "img/Spell_Spell36_Graph0.png", "img/Spell_Spell36_Graph1.png",
    "img/Spell_Spell372_Graph0.png", "img/Spell_Spell376_Graph0.png",
    "img/Spell_Spell376_Graph1.png", "img/Spell_Spell377_Graph0.png",
    "img/Spell_Spell377_Graph1.png", "img/Spell_Spell378_Graph0.png",
    "img/Spell_Spell37_Graph0.png", "img/Spell_Spell380_Graph1.png",
    "img/Spell_Spell381_Graph2.png", "img/Spell_Spell382_Graph0.png",
    "img/Spell_Spell382_Graph1.png", "img/Spell_Spell382_Graph2.png",
    "img/Spell_Spell382_Graph3.png", "img/Spell_Spell38_Graph0.png",
    "img/Spell_Spell395_Graph0.png", "img/Spell_Spell395_Graph1.png",
    "img/Spell_Spell395_Graph2.png", "img/Spell_Spell3_Graph0.png",
    "img/Spell_Spell3_Graph1.png", "img/Spell_Spell3_Graph13.png",
    "img/Spell_Spell3_Graph14.png", "img/Spell_Spell3_Graph2.png",
    "img/Spell_Spell3_Graph3.png", "img/Spell_Spell3_Graph4.png",
    "img/Spell_Spell403_Graph0.png", "img/Spell_Spell403_Graph1.png",
    "img/Spell_Spell41_Graph0.png", "img/Spell_Spell43_Graph0.png",
    "img/Spell_Spell44_Graph1.png", "img/Spell_Spell46_Graph0.png",
    "img/Spell_Spell46_Graph1.png", "img/Spell_Spell46_Graph2.png",
    "img/Spell_Spell47_Graph1.png", "img/Spell_Spell47_Graph3.png",
    "img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph1.png",
    "img/Spell_Spell48_Graph2.png", "img/Spell_Spell49_Graph0.png",
    "img/Spell_Spell49_Graph1.png", "img/Spell_Spell49_Graph11.png",
    "img/Spell_Spell49_Graph12.png", "img/Spell_Spell49_Graph2.png",
    "img/Spell_Spell49_Graph3.png", "img/Spell_Spell4_Graph0.png",
    "img/Spell_Spell4_Graph1.png", "img/Spell_Spell4_Graph5.png",
    "img/Spell_Spell51_Graph0.png", "img/Spell_Spell51_Graph1.png",
    "img/Spell_Spell52_Graph1.png", "img/Spell_Spell52_Graph3.png",
    "img/Spell_Spell52_Graph4.png", "img/Spell_Spell52_Graph5.png",
    "img/Spell_Spell54_Graph0.png", "img/Spell_Spell54_Graph2.png",
    "img/Spell_Spell54_Graph3.png", "img/Spell_Spell56_Graph0.png",
    "img/Spell_Spell56_Graph1.png", "img/Spell_Spell57_Graph1.png",
    "img/Spell_Spell57_Graph2.png", "img/Spell_Spell5_Graph0.png",
    "img/Spell_Spell5_Graph1.png", "img/Spell_Spell5_Graph2.png",
    "img/Spell_Spell5_Graph3.png", "img/Spell_Spell63_Graph0.png",
    "img/Spell_Spell63_Graph1.png", "img/Spell_Spell67_Graph0.png",
    "img/Spell_Spell68_Graph0.png", "img/Spell_Spell68_Graph1.png",
    "img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png",
    "img/Spell_Spell69_Graph2.png", "img/Spell_Spell69_Graph3.png",
    "img/Spell_Spell6_Graph0.png", "img/Spell_Spell6_Graph1.png",
    "img/Spell_Spell6_Graph2.png", "img/Spell_Spell6_Graph3.png",
    "img/Spell_Spell71_Graph0.png", "img/Spell_Spell71_Graph1.png",
    "img/Spell_Spell72_Graph3.png", "img/Spell_Spell73_Graph0.png",
    "img/Spell_Spell74_Graph0.png", "img/Spell_Spell74_Graph2.png",
    "img/Spell_Spell74_Graph3.png", "img/Spell_Spell74_Graph4.png",
    "img/Spell_Spell76_Graph4.png", "img/Spell_Spell77_Graph3.png",
    "img/Spell_Spell77_Graph4.png", "img/Spell_Spell78_Graph0.png",
    "img/Spell_Spell79_Graph3.png", "img/Spell_Spell79_Graph4.png",
    "img/Spell_Spell7_Graph0.png", "img/Spell_Spell7_Graph1.png",
    "img/Spell_Spell7_Graph2.png", "img/Spell_Spell7_Graph3.png",
    "img/Spell_Spell7_Graph4.png", "img/Spell_Spell81_Graph0.png",
    "img/Spell_Spell81_Graph3.png", "img/Spell_Spell83_Graph0.png",
    "img/Spell_Spell83_Graph3.png", "img/Spell_Spell8_Graph0.png",
    "img/Spell_Spell8_Graph1.png", "img/Spell_Spell93_Graph0.png",
    "img/Spell_Spell9_Graph0.png", "img/Spell_Spell9_Graph1.png",
    "img/Spell_Spell9_Graph2.png", "img/Spell_Spell9_Graph4.png",
    "img/Spell_Spell9_Graph5.png", "img/Spell_Spell9_Graph6.png",
    "img/Spell_Spell9_Graph7.png", "img/Spell_Spell9_Graph8.png",
    "img2/Spell_Spell413_Graph0.png", "img2/Spell_Spell416_Graph3.png",
};

// AddSounds records every path here before the role table's files, so if the role table also names
// one of these files, the recipe kept is the one AddSounds passes for this list.
// wav/Event_EV0_0.wav must stay in this list, because AddSounds later looks that path up in the
// builder's index to turn it into a loop.
const char* const kSoundFiles[] = {
    "wav/00.wav", "wav/01.wav", "wav/02.wav", "wav/03.wav",
    "wav/Battle_EnemyDead.wav", "wav/Battle_Escape.wav", "wav/Event_EV0_0.wav", "wav/System_Cancel.wav",
    "wav/System_Decision.wav", "wav/System_Error.wav", "wav/System_Rest.wav", "wav/System_Select.wav",
    "wav/System_Warp.wav", "wav/Town_ThroviaLibrary_SkillUp.wav", "wav/bom00.wav", "wav/bom14.wav",
    "wav/bom36.wav", "wav/bosu11_a.wav", "wav/bosu13.wav", "wav/chari15_a.wav",
    "wav/chari15_b.wav", "wav/chari16.wav", "wav/crash05.wav", "wav/crash17.wav",
    "wav/crash20_c.wav", "wav/crash21.wav", "wav/crash22_a.wav", "wav/crash25r.wav",
    "wav/cursor24.wav", "wav/cursor25.wav", "wav/cursor26.wav", "wav/don06.wav",
    "wav/don14.wav", "wav/don20.wav", "wav/eco00.wav", "wav/eco00_r.wav",
    "wav/fire02.wav", "wav/fm000.wav", "wav/fm001.wav", "wav/freeze00.wav",
    "wav/freeze01.wav", "wav/freeze02.wav", "wav/freeze03.wav", "wav/freeze04.wav",
    "wav/freeze04_0.wav", "wav/freeze06.wav", "wav/freeze07.wav", "wav/gun11.wav",
    "wav/gun11_r.wav", "wav/gun13_a.wav", "wav/hit11.wav", "wav/hit34.wav",
    "wav/hit_p00_a.wav", "wav/hit_p00_b.wav", "wav/hit_p09.wav", "wav/hit_s06.wav",
    "wav/hit_s08_a.wav", "wav/mecha08.wav", "wav/mizu10_b.wav", "wav/noise02.wav",
    "wav/noise05.wav", "wav/noise11_b.wav", "wav/noise15.wav", "wav/noise17.wav",
    "wav/noise18.wav", "wav/noise19.wav", "wav/noise20.wav", "wav/noise21.wav",
    "wav/power01_b.wav", "wav/power03.wav", "wav/power04.wav", "wav/power05.wav",
    "wav/power07.wav", "wav/power09.wav", "wav/power16.wav", "wav/power19.wav",
    "wav/power26.wav", "wav/power27.wav", "wav/power32.wav", "wav/power33.wav",
    "wav/power34.wav", "wav/power36.wav", "wav/power37.wav", "wav/power39.wav",
    "wav/saku06.wav", "wav/sha04.wav", "wav/shoot03.wav", "wav/shoot08.wav",
    "wav/swing02.wav", "wav/swing04.wav", "wav/swing08.wav", "wav/swing08_e.wav",
    "wav/swing38.wav", "wav/warp00.wav", "wav/warp01.wav", "wav/warp01_a.wav",
    "wav/warp02.wav", "wav/water02.wav", "wav/water02_0.wav", "wav/がらがら.wav",
    "wav/がらがら2.wav", "wav/バン.wav", "wav/氷破壊.wav", "wav/風.wav",
    "wav/風00.wav", "wav/風01.wav", "wav/風02.wav", "wav/風04.wav",
    "wav/風_023.wav",
};

// AddEvents reads each path's number straight after "img/Event_EV" and again after "_Graph", so
// every entry must keep exactly that shape. The pair of numbers decides whether a picture becomes
// a floor title card or a scene.
const char* const kEventPictures[] = {
    "img/Event_EV0_Graph6.png", "img/Event_EV1000_Graph1.png",
    "img/Event_EV1000_Graph2.png", "img/Event_EV117_Graph4.png",
    "img/Event_EV1221_Graph1.png", "img/Event_EV129_Graph1.png",
    "img/Event_EV129_Graph2.png", "img/Event_EV1300_Graph1.png",
    "img/Event_EV1300_Graph2.png", "img/Event_EV1400_Graph1.png",
    "img/Event_EV1400_Graph2.png", "img/Event_EV1500_Graph1.png",
    "img/Event_EV1500_Graph2.png", "img/Event_EV1600_Graph1.png",
    "img/Event_EV1600_Graph2.png", "img/Event_EV1700_Graph1.png",
    "img/Event_EV1700_Graph2.png", "img/Event_EV1800_Graph1.png",
    "img/Event_EV1800_Graph2.png", "img/Event_EV1900_Graph1.png",
    "img/Event_EV1900_Graph2.png", "img/Event_EV2000_Graph1.png",
    "img/Event_EV2000_Graph2.png", "img/Event_EV200_Graph4.png",
    "img/Event_EV200_Graph5.png", "img/Event_EV2019_Graph18.png",
    "img/Event_EV2019_Graph19.png", "img/Event_EV2019_Graph20.png",
    "img/Event_EV2019_Graph21.png", "img/Event_EV205_Graph1.png",
    "img/Event_EV300_Graph1.png", "img/Event_EV300_Graph2.png",
    "img/Event_EV400_Graph1.png", "img/Event_EV400_Graph2.png",
    "img/Event_EV500_Graph1.png", "img/Event_EV500_Graph2.png",
    "img/Event_EV600_Graph1.png", "img/Event_EV600_Graph2.png",
    "img/Event_EV700_Graph1.png", "img/Event_EV700_Graph2.png",
    "img/Event_EV800_Graph1.png", "img/Event_EV800_Graph2.png",
    "img/Event_EV900_Graph1.png", "img/Event_EV900_Graph2.png",
};

// The 32 roster characters' asset words, in roster order, then the people who appear
// only standing in events.
const char* const kCharaAssets[] = {
    "Vessa",   "Kelwin",  "Odrana",  "Ilvette", "Bramwyn",  "Tuppa",    "Tibbane", "Praxel",
    "Havelle", "Pirra",   "Quillane", "Dovessa", "Nimbet",  "Brakka",   "Zelis",   "Zirrow",
    "Thaddra", "Mirrow",  "Orlith",  "Gorrisk", "Ostrel",   "Callix",   "Bertrava", "Drusk",
    "Selvane", "Isolet",  "Tamsk",   "Seruvel", "Bolvi",    "Nessaret", "Ormelda", "GideralB",
};
// These names get only a standing picture of 260 x 420, with no face pictures. "Gideral" here and
// "GideralB" in the roster therefore give two different Stand paths.
const char* const kStandOnly[] = {"Gideral", "Mavisk", "PomelineA", "PomelineB"};

// Sounds the actions name by series and number or by role: one file per file of the role
// table of asset_names.h, recorded under the first spelling that names it.
std::vector<std::pair<std::string, std::string>> RoleSounds() {
    // Holds pairs of file and spelling in the order of the role table, with at most one pair per
    // file.
    std::vector<std::pair<std::string, std::string>> out;
    // The roles are walked in table order, and the first role that names a file decides its
    // recipe.
    for (const assets::SoundRole& r : assets::SOUND_ROLES) {
        bool seen = false;
        // This is a linear scan over the pairs kept so far. A later role that names a file already
        // kept leaves seen true and is dropped.
        for (const auto& o : out) seen = seen || o.first == r.file;
        if (!seen) out.emplace_back(r.file, r.spelling);
    }
    return out;
}

// This is the 32-bit FNV-1a hash, with its standard offset basis and prime. Each byte is XORed in
// and then multiplied, with wrap-around modulo 2^32. The same path always gives the same value, so
// the sound lengths and fallback spell styles derived from it stay the same from one build to the
// next.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Collects the assets in the order they are added. `index` maps each normalized UTF-8 path to its
// position in `list`, and it is the only guard against duplicates. An Asset& handed back stays
// valid only until the next Add, because push_back may move the vector. Every caller here finishes
// setting fields before it adds anything else.
struct Builder {
    std::vector<Asset> list;
    std::map<std::string, size_t> index;

    // The first call for a path decides its kind, style, size, recipe and label. A later call with
    // the same path returns that entry unchanged. Any fields the caller sets afterwards, such as
    // Strip's cells, the lengths or .variant, still land on that first entry.
    Asset& Add(const std::string& cp932Path, Kind kind, Style style, int w, int h,
               const std::string& recipe, const std::string& label = "") {
        // The path is converted from code page 932 first and then normalized. The resulting string
        // is both the index key and a.path, so FindAsset and the index agree on spelling.
        std::string path = NormalizeAssetPath(Cp932ToUtf8(cp932Path.c_str()));
        auto it = index.find(path);
        // Here the path is a duplicate, and the arguments of this call are ignored.
        if (it != index.end()) return list[it->second];
        Asset a;
        a.path = path;
        a.kind = kind;
        a.style = style;
        a.width = w;
        a.height = h;
        a.recipe = recipe;
        a.label = label;
        // The index is recorded before push_back, so list.size() is still the position the new
        // element will take.
        index[path] = list.size();
        list.push_back(a);
        return list.back();
    }
    Asset& Pic(const std::string& p, Style s, int w, int h, const std::string& recipe,
               const std::string& label = "") {
        return Add(p, Kind::Picture, s, w, h, recipe, label);
    }
    // The whole picture is the cell grid multiplied out. For example, System_SFigure has 10 x 1
    // cells of 8 x 12, which makes 80 x 12.
    Asset& Strip(const std::string& p, Style s, int across, int down, int cw, int ch,
                 const std::string& recipe, const std::string& label = "") {
        Asset& a = Add(p, Kind::Strip, s, across * cw, down * ch, recipe, label);
        a.cellsAcross = across;
        a.cellsDown = down;
        a.cellWidth = cw;
        a.cellHeight = ch;
        return a;
    }
    // Sounds carry no pixel size. Their length comes from the hash of the normalized path: 150 +
    // (hash % 5) * 70 gives one of 150, 220, 290, 360 or 430 ms.
    void Sound(const std::string& p, const std::string& recipe) {
        Asset& a = Add(p, Kind::Sound, Style::Effect, 0, 0, recipe);
        a.millis = 150 + static_cast<int>(Hash(a.path) % 5) * 70;
    }
    // 60000 ms is only the starting value. AddTunes overwrites it with each tune's own loop
    // length.
    Asset& Tune(const std::string& p, const std::string& recipe) {
        Asset& a = Add(p, Kind::Tune, Style::Tune, 0, 0, recipe);
        a.millis = 60000;
        return a;
    }
};

// Each char is cast to unsigned char before std::toupper, because passing a negative char value to
// it is undefined. The roster words are plain ASCII.
std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The order of the Add* calls in Build decides list order, and with it which recipe wins when two
// sections name the same path. This section goes first.
void AddSystem(Builder& b) {
    // Each digit cell has the same size as the slash that follows it: small uses 8 x 12 and medium
    // uses 10 x 15. Digits and slash therefore line up on one text row.
    b.Strip("img/System_SFigure.png", Style::Digits, 10, 1, 8, 12,
            "small white digits 0-9 with a dark edge, one per 8 x 12 cell");
    b.Pic("img/System_SSlash.png", Style::Slash, 8, 12, "small white slash");
    b.Strip("img/System_MFigure.png", Style::Digits, 10, 1, 10, 15,
            "medium white digits 0-9 with a dark edge, one per 10 x 15 cell");
    b.Pic("img/System_MSlash.png", Style::Slash, 10, 15, "medium white slash");
    // The backdrops carry distinct variants: 1 to 4 across these sections and 10 to 16 for the
    // town places.
    b.Pic("img/System_WallPaper1.png", Style::Backdrop, 640, 480,
          "dark blue stone wallpaper behind the dungeon view and event screens").variant = 1;
    b.Pic("img/System_FadeBlock.png", Style::FadeBlock, 32, 32, "opaque black tile of the block wipe");
    // For Style::Solid, variant holds the fill colour as 0xRRGGBB, which matches each recipe:
    // black, mid grey and white.
    b.Pic("img/System_BlackScreen.png", Style::Solid, 640, 480, "opaque black").variant = 0x000000;
    b.Pic("img/System_GrayScreen.png", Style::Solid, 640, 480, "opaque mid grey").variant = 0x808080;
    b.Pic("img/System_WhiteScreen.png", Style::Solid, 640, 480, "opaque white").variant = 0xFFFFFF;
    // It is 4 pixels wider and taller than Party_CharaInfoFrame's 110 x 116, which leaves 2 pixels
    // on each side for the bright border.
    b.Pic("img/System_CharaInfoFrameSelect.png", Style::Overlay, 114, 120,
          "bright frame around a member panel, transparent inside");
    // All four choice plates share a height of 21 and differ only in width: 90, 120, 180 and 300.
    b.Pic("img/System_Choices.png", Style::Plate, 90, 21, "short blue plate for an answer");
    b.Pic("img/System_LChoices.png", Style::Plate, 120, 21, "blue plate for a line");
    b.Pic("img/System_LLChoices.png", Style::Plate, 180, 21, "long blue plate for a menu entry");
    b.Pic("img/System_LLLChoices.png", Style::Plate, 300, 21, "longest blue plate for a question or result");
    b.Pic("img/System_MessageBox.png", Style::Plate, 470, 110, "half-transparent notice window");
    b.Pic("img/System_Fukidashi1.png", Style::Balloon, 384, 140,
          "white speech balloon, tail at the upper left (mirrored for the right speaker)");
    // Load and save share one size and recipe, and only the label tells them apart.
    b.Pic("img/System_DataLoad1.png", Style::Plate, 600, 180, "opaque summary panel of a save slot", "LOAD");
    b.Pic("img/System_DataSave1.png", Style::Plate, 600, 180, "opaque summary panel of a save slot", "SAVE");
    b.Pic("img/System_DataLoad2.png", Style::Plate, 200, 46, "opaque plate of one save slot");
}

// Registers the panel strip, the empty slot, and three pictures for each roster word: a 106 x 112
// face, a 48 x 48 face and a 260 x 420 standing picture. With 32 words that makes 96 pictures,
// followed by the stand-only people.
void AddParty(Builder& b) {
    b.Pic("img/Party_CharaInfoBase1.png", Style::Plate, 640, 130,
          "lower layer of the panel strip (drawn multiplied)");
    b.Pic("img/Party_CharaInfoBase2.png", Style::Overlay, 640, 134, "upper layer of the panel strip");
    b.Pic("img/Party_CharaInfoFrame.png", Style::Overlay, 110, 116, "frame of one member panel, its TP, HP and SP rows named in small gold letters");
    b.Pic("img/Party_SCharaInfoBase.png", Style::Plate, 150, 56, "small roster card");
    b.Pic("img/Party_StatusInfoBase2.png", Style::Plate, 310, 170,
          "status panel: slanted rows, a word before every bare value, the recovery rate's tab below");
    // It is added before the loop with the same size as every LFace, so a free slot can use it in
    // place of a member's face.
    b.Pic("img/Chara_Empty_LFace.png", Style::Face, 106, 112, "grey empty face of a free slot", "EMPTY");
    for (const char* asset : kCharaAssets) {
        std::string a = asset;
        // The large face is labelled with the whole word in capitals, for example "Vessa" gives
        // "VESSA".
        b.Pic("img/Chara_" + a + "_LFace.png", Style::Face, 106, 112,
              "the character's face in its colours, for the member panel: the lower part a plain dark band",
              Upper(a));
        // The small face is labelled with only the first three letters in capitals, for example
        // "GideralB" gives "GID".
        b.Pic("img/Chara_" + a + "_SFace.png", Style::Face, 48, 48, "small face for the roster card",
              Upper(a.substr(0, 3)));
        b.Pic("img/Chara_" + a + "_Stand.png", Style::Portrait, 260, 420,
              "the character standing in their own look; no text");
    }
    // Stand-only people get just the standing picture, at the same 260 x 420 as the roster.
    for (const char* asset : kStandOnly) {
        std::string a = asset;
        b.Pic("img/Chara_" + a + "_Stand.png", Style::Portrait, 260, 420,
              "a person standing in their own look; no text");
    }
}

// Registers the title screen, the town backdrops and menus, the shrine's level-up pieces and the
// camp menu backdrop.
void AddTitleTownMenu(Builder& b) {
    b.Pic("img/Title_TitleBack.png", Style::Backdrop, 640, 480, "title screen: night sky over a tower",
          "QUARROWEN").variant = 2;
    b.Pic("img/Title_CicleLogo.png", Style::Banner, 230, 60, "the maker's logo", "QUARROWEN");
    b.Pic("img/Town_BackGroundBase.png", Style::Plate, 640, 480, "warm paper tone drawn multiplied");
    // Each town place gets a full-screen backdrop, a label and its own variant from 10 to 16, so
    // no two places share one.
    struct { const char* path; const char* label; int variant; } places[] = {
        {"img/Town_BackGround_Veyland.png", "VEYLAND", 10},
        {"img/Town_BackGround_DunmereShrine.png", "SHRINE", 11},
        {"img/Town_BackGround_ThroviaLibrary.png", "LIBRARY", 12},
        {"img/Town_BackGround_Vantmoor.png", "MANSION", 13},
        {"img/Town_BackGround_Dungeon.png", "DUNGEON", 14},
        {"img/Town_BackGround_DwombelHouse.png", "RECORDS", 15},
        {"img/Town_BackGround_Harrowfield.png", "HARROWFIELD", 16},
    };
    for (auto& p : places)
        b.Pic(p.path, Style::Backdrop, 640, 480, "a town place: sky, ground and buildings", p.label).variant =
            p.variant;
    // This strip is one column of five cells of 208 x 28, 208 x 140 in all. The cells follow the
    // recipe's order from top to bottom.
    b.Strip("img/Town_Veyland_Contents.png", Style::MenuStrip, 1, 5, 208, 28,
            "the town menu entries, stacked: SHRINE LIBRARY MANSION DUNGEON RECORDS");
    b.Pic("img/Town_DunmereShrine_Fukidashi.png", Style::Balloon, 544, 120, "wide speech balloon");
    b.Pic("img/Town_DunmereShrine_Solvenna.png", Style::Portrait, 260, 420, "the shrine maiden; no text");
    b.Pic("img/Town_DunmereShrine_Yajirushi.png", Style::Arrow, 64, 40, "arrow pointing right");
    // "LEVEL UP!" has 9 characters counting the space and the mark, so it needs nine 40 x 40
    // cells, 360 x 40 in all.
    b.Strip("img/Town_DunmereShrine_LevelUp.png", Style::Letters, 9, 1, 40, 40,
            "the letters of LEVEL UP! one per cell", "LEVEL UP!");
    b.Pic("img/Town_DunmereShrine_Star.png", Style::Spark, 32, 32, "small golden star");
    b.Pic("img/Town_DunmereShrine_ShockWave.png", Style::Ring, 128, 128, "expanding ring of light");
    b.Pic("img/Town_DwombelHouse_Dwombel.png", Style::Portrait, 300, 420, "the records keeper; no text");
    b.Pic("img/Town_TriangleCursor.png", Style::Cursor, 24, 24, "triangle pointing right");
    b.Pic("img/Town_Vantmoor_Fukidashi.png", Style::Balloon, 400, 120, "speech balloon of the mansion");
    b.Pic("img/Town_Vantmoor_SCharaLang.png", Style::Banner, 40, 20, "marker of a card in the party", "IN");
    b.Pic("img/Menu_BackGround.png", Style::Backdrop, 640, 480, "camp menu backdrop", "MENU").variant = 3;
}

// Registers the map tiles, the party walker, the minimap markers, the per-floor vignettes and
// battle panoramas, the event symbols, the battle frame and the result screens.
void AddDungeonBattle(Builder& b) {
    // The strip has one tile per 4-bit passage mask, 0 to 15, stacked at 36 pixels each, 96 x 576
    // in all. For example, mask 10 is N 8 plus S 2, a north-south corridor, and its tile starts at
    // y 360.
    b.Strip("img/Dungeon_MapGrid.png", Style::MapTiles, 1, 16, 96, 36,
            "oblique floor tiles; tile k shows the openings of passage mask k (N 8, E 4, S 2, W 1), "
            "walls on the closed sides, tile 0 solid rock");
    // This uses the same mask order as the large tiles, at 9 x 9 per tile, 9 x 144 in all.
    b.Strip("img/Dungeon_MiniGrid.png", Style::MiniTiles, 1, 16, 9, 9,
            "minimap tiles by passage mask: light floor with lines on the closed sides");
    // The walker strip is 3 step frames across and 4 facings down at 50 x 50 each, 150 x 200 in
    // all.
    b.Strip("img/Dungeon_CharaSymbol.png", Style::Walker, 3, 4, 50, 50,
            "the party's figure: row r facing r, column c step frame c");
    // For markers, as for solid screens, variant holds the dot's colour as 0xRRGGBB.
    b.Pic("img/Dungeon_MiniCharaSymbol.png", Style::Marker, 9, 9, "yellow dot of the party").variant = 0xFFE040;
    b.Pic("img/Dungeon_MiniEventSymbol.png", Style::Marker, 9, 9, "red dot of an event").variant = 0xFF4040;
    b.Pic("img/Dungeon_BackGround.png", Style::Overlay, 640, 480, "dungeon frame, transparent middle");
    // Each of the 20 floors gets two pictures whose variant is the floor number. For example, f =
    // 3 gives Dungeon_FloorGround_3.png and Battle_Panorama_3F.png, the latter labelled "FLOOR 3".
    for (int f = 1; f <= 20; ++f) {
        b.Pic("img/Dungeon_FloorGround_" + std::to_string(f) + ".png", Style::Vignette, 640, 480,
              "floor tint darkening towards the edges, transparent middle")
            .variant = f;
        b.Pic("img/Battle_Panorama_" + std::to_string(f) + "F.png", Style::Panorama, 600, 296,
              "the floor's battle backdrop: horizon, ground and pillars in the floor's colours",
              "FLOOR " + std::to_string(f))
            .variant = f;
    }
    // Event symbols 1 to 12 each carry their kind number as variant.
    for (int k = 1; k <= 12; ++k)
        b.Pic("img/Event_Symbol" + std::to_string(k) + ".png", Style::Symbol, 32, 32,
              "map symbol of event kind " + std::to_string(k))
            .variant = k;
    b.Pic("img/Event_TresureBox.png", Style::Chest, 200, 160, "a wooden chest with gold bands");
    b.Pic("img/Battle_BackGround.png", Style::Overlay, 640, 480, "battle frame, transparent middle");
    // The results screen opens banner 1 around y = 90 to full width, draws banner 2 as three
    // stripes behind the reward lines and banner 3 as one plate behind each member's EXP.
    b.Pic("img/Battle_BattleEnd1.png", Style::Banner, 640, 84, "result banner", "VICTORY");
    b.Pic("img/Battle_BattleEnd2.png", Style::Plate, 640, 22, "stripe behind a reward line");
    b.Pic("img/Battle_BattleEnd3.png", Style::Plate, 110, 20, "plate behind a member's EXP");
    // Game over is the last backdrop variant used in these sections, 4, after 0 to 3 above.
    b.Pic("img/Battle_GameOver.png", Style::Backdrop, 640, 480, "game over screen", "GAME OVER").variant = 4;
}

// Sorts each event picture into a floor title card, one of three special scenes, or an ordinary
// 640 x 480 scene. The sorting uses only the two numbers parsed from its path.
void AddEvents(Builder& b) {
    for (const char* p : kEventPictures) {
        std::string path = p;
        // std::atoi stops at the first non-digit. For "img/Event_EV1300_Graph2.png" it reads 1300
        // and stops at the underscore.
        int id = std::atoi(path.c_str() + std::string("img/Event_EV").size());
        // The 6 skips the length of "_Graph". For the same path atoi then reads "2.png" as 2.
        int graph = std::atoi(path.c_str() + path.find("_Graph") + 6);
        // Title cards are graphs 1 and 2 of event numbers that are multiples of 100 from 300 up,
        // for example 300, 1000 and 2000. Graphs 4 and 5 of 200 and graphs 1 and 2 of 129 are
        // cards too. EV1221 and EV2019 are not multiples of 100, so they fall through to scenes.
        bool card = (id % 100 == 0 && id >= 300 && (graph == 1 || graph == 2)) ||
                    (id == 200 && (graph == 4 || graph == 5)) || (id == 129 && (graph == 1 || graph == 2));
        if (card) {
            // Graphs 1 and 4 are the upper half, 420 x 110, labelled with the floor number. Graphs
            // 2 and 5 are the lower half, 460 x 60, with no label, because their place name comes
            // from the recipe.
            bool upper = graph == 1 || graph == 4;
            // Event numbers from 200 up give the floor in their hundreds, for example 1300 gives
            // 13 and 200 gives 2. EV129 is the only card below 200 and counts as floor 1.
            int floor = id >= 200 ? id / 100 : 1;
            Asset& a = b.Pic(path, Style::TitleCard, upper ? 420 : 460, upper ? 110 : 60,
                             upper ? "upper half of a floor's title card: the floor's number"
                                   : "lower half of a floor's title card: the floor's place name, in the game's words",
                             upper ? "FLOOR " + std::to_string(floor) : "");
            a.variant = floor;
        } else if (path == "img/Event_EV117_Graph4.png") {
            b.Pic(path, Style::Scene, 120, 160, "the blood seal: a red sigil on stone", "SEAL");
        } else if (path == "img/Event_EV205_Graph1.png") {
            b.Pic(path, Style::Scene, 200, 300, "a figure frozen in a block of ice");
        } else if (path == "img/Event_EV0_Graph6.png") {
            b.Pic(path, Style::Scene, 640, 512, "the prologue's picture: a manor by night, no text");
        } else {
            b.Pic(path, Style::Scene, 640, 480, "a scene picture of the event: the place drawn, no text");
        }
    }
}

// The enemies' pictures on the battle field. Each picture is centred on its enemy's point
// with the enemy's gauge under it, above the party's panels (from y 350). Pictures are
// sized so that every formation the battle places keeps its enemies on the field and apart:
// in a fixed group no two pictures overlap; a random formation packs its enemies closer,
// and there no picture covers another enemy's point (the two enemies that one formation
// puts on one point are let be).
constexpr int kFieldRight = 640, kFieldBottom = 342;

// A rectangle in field pixels. The overlap and covering tests below compare its edges strictly, so
// boxes that only touch count as apart.
struct FieldBox {
    int left, top, right, bottom;
};
// Centres a w x h box on (x, y). The right edge is left plus w, so the width stays exactly w even
// when w is odd. For example, x 100 and w 51 give 75 to 126.
FieldBox BoxAt(int x, int y, int w, int h) { return {x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h}; }

// The only field SizeEnemyPictures changes is h. The width always follows from the fixed aspect.
struct PictureSize {
    double aspect = 1;  // width for height, from the figure the name gives
    // Height in pixels.
    int h = 0;
    // Width is the height times the aspect, truncated and at least 1. For example, h 160 with
    // aspect 1.5 gives 240.
    int W() const { return std::max(1, static_cast<int>(h * aspect)); }
};

// `pictureOf` maps each enemy id to its normalized picture path. `size` starts at the wanted sizes
// and is returned shrunk. A picture shared by several enemies has one entry, so shrinking it for
// one formation shrinks it everywhere. That is why whole passes over every formation repeat until
// one pass shrinks nothing.
std::map<std::string, PictureSize> SizeEnemyPictures(const std::vector<std::string>& pictureOf,
                                                     std::map<std::string, PictureSize> size) {
    // The bool records whether the formation is a fixed group, which needs no overlap at all, or a
    // pool formation, which only needs each enemy's point left uncovered.
    std::vector<std::pair<const Formation*, bool>> formations;  // formation, fixed
    // Group numbers are taken from first to last inclusive.
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g)
        formations.emplace_back(FixedGroupFormation(g), true);
    // Pool indices are taken from 0 to PoolMaxIndex inclusive.
    for (int pool = 0; pool < ENCOUNTER_POOL_COUNT; ++pool)
        for (int i = 0; i <= PoolMaxIndex(pool); ++i) formations.emplace_back(PoolFormation(pool, i), false);
    // It starts true so the first pass always runs. Every call to shrink sets it again.
    bool changed = true;
    // Scales a picture down by k at least, one pixel at least.
    auto shrink = [&](PictureSize& p, double k) {
        // The new height is h times k, truncated, at most h - 1, and never below 8. The cap means
        // each call removes at least one pixel even when k is at least 1. For example, h 160 gives
        // 144 for k 0.9 and 159 for k 1.2, while h 9 with k 0.5 stops at 8.
        p.h = std::max(8, std::min(p.h - 1, static_cast<int>(p.h * k)));
        changed = true;
    };
    // A pass that shrinks anything can create new conflicts in formations already checked, so
    // passes continue until one is quiet.
    while (changed) {
        changed = false;
        for (const auto& [f, fixed] : formations) {
            // A formation pointer that is null is skipped.
            if (!f) continue;
            for (int i = 0; i < ENCOUNTER_SLOTS; ++i) {
                const EnemyPlacement& a = f->slot[i];
                // Negative ids mark empty slots, and ids with no picture entry are skipped as
                // well.
                if (a.id < 0 || a.id >= static_cast<int>(pictureOf.size())) continue;
                // std::map keeps references to its elements valid while other keys are looked up
                // or inserted, so A can be held while B is fetched below.
                PictureSize& A = size[pictureOf[static_cast<size_t>(a.id)]];
                FieldBox box = BoxAt(a.x, a.y, A.W(), A.h);
                // The box must lie inside 0 to 640 across and 0 to 342 down, above the party's
                // panels.
                if (box.left < 0 || box.right > kFieldRight || box.top < 0 || box.bottom > kFieldBottom)
                    shrink(A, std::min(2.0 * std::min(a.x, kFieldRight - a.x) / A.W(),
                                       2.0 * std::min(a.y, kFieldBottom - a.y) / A.h));
                // Starting at i + 1 checks each unordered pair of slots once per formation.
                for (int j = i + 1; j < ENCOUNTER_SLOTS; ++j) {
                    const EnemyPlacement& b = f->slot[j];
                    if (b.id < 0 || b.id >= static_cast<int>(pictureOf.size())) continue;
                    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
                    if (dx == 0 && dy == 0) continue;
                    PictureSize& B = size[pictureOf[static_cast<size_t>(b.id)]];
                    // A's box is rebuilt here because the edge check above may just have shrunk A.
                    const FieldBox ba = BoxAt(a.x, a.y, A.W(), A.h), bb = BoxAt(b.x, b.y, B.W(), B.h);
                    if (fixed) {
                        // This is the strict rectangle intersection test, so shared edges do not
                        // count as overlap.
                        if (ba.left < bb.right && bb.left < ba.right && ba.top < bb.bottom && bb.top < ba.bottom) {
                            // Both slots use one picture, so it shrinks once, just enough that
                            // either its width fits dx or its height fits dy. For example, a gap
                            // dx of 150 with W 200 gives k 0.75, making W 150 and the boxes just
                            // touch.
                            if (&A == &B) {
                                shrink(A, std::max(1.0 * dx / A.W(), 1.0 * dy / A.h));
                                continue;
                            }
                            // Side by side or one over the other, whichever keeps more. A
                            // group's leader (slot 0, stronger than all the others) gives up
                            // less: the other shrinks by k squared where the leader shrinks by k.
                            auto keep = [&](double lead, double other, double gap) {
                                // This is the positive root of other*k^2 + lead*k - gap = 0, where
                                // gap is twice the centre distance. The leader shrinks by k and
                                // the other by k^2, and their half-sizes then add up to the
                                // distance. For example, lead 200, other 200 and dx 150 give k
                                // about 0.823, so 164.6 / 2 + 135.4 / 2 = 150.
                                return (-lead + std::sqrt(lead * lead + 4 * other * gap)) / (2 * other);
                            };
                            // Only slot 0 can lead, and only if every other occupied slot has
                            // strictly lower max HP. A tie removes the advantage.
                            bool lead = i == 0;
                            for (int o = 1; o < ENCOUNTER_SLOTS && lead; ++o)
                                lead = f->slot[o].id < 0 || EnemyMaxHp(f->slot[o].id) < EnemyMaxHp(a.id);
                            const PictureSize& L = lead ? A : B;
                            const PictureSize& O = lead ? B : A;
                            // For each arrangement the code computes the factor that just
                            // separates the pair and keeps the larger, so the pair gives up as
                            // little as possible. Without a leader both share k, for example W 200
                            // and 100 at dx 120 give k 0.8, which makes them 160 and 80 with
                            // half-widths adding to 120.
                            const double k = lead ? std::max(keep(L.W(), O.W(), 2.0 * dx), keep(L.h, O.h, 2.0 * dy))
                                                  : std::max(2.0 * dx / (A.W() + B.W()), 2.0 * dy / (A.h + B.h));
                            shrink(A, k);
                            // The other picture shrinks by k squared only when A is the leader.
                            // Otherwise both take the same k.
                            shrink(B, lead ? k * k : k);
                        }
                        // Fixed groups use only the overlap rule, so the covering rule below
                        // applies only to pool formations.
                        continue;
                    }
                    // A point counts as covered only when it lies strictly inside the box, so an
                    // edge exactly on the point leaves it uncovered.
                    auto covers = [](const FieldBox& box, const EnemyPlacement& p) {
                        return box.left < p.x && p.x < box.right && box.top < p.y && p.y < box.bottom;
                    };
                    // The factor is the larger of the two axes, because clearing the point on
                    // either axis is enough. For example, dx 50 with W 160 gives 100 / 160, so W
                    // becomes 100 and its edge lands on b's point.
                    if (covers(ba, b)) shrink(A, std::max(2.0 * dx / A.W(), 2.0 * dy / A.h));
                    if (covers(bb, a)) shrink(B, std::max(2.0 * dx / B.W(), 2.0 * dy / B.h));
                }
            }
        }
    }
    return size;
}

// Computes the largest wanted size of each distinct enemy picture, shrinks them together against
// every formation, and registers one picture per path. Ormelda's and Gideral's form pictures are
// added after that.
void AddEnemies(Builder& b) {
    // The largest each picture may be: the extra bosses' are the largest.
    std::vector<std::string> pictureOf;
    std::map<std::string, PictureSize> wanted;
    for (int id = 0; id < ENEMY_ID_COUNT; ++id) {
        // The path is normalized the same way Builder::Add normalizes, so these strings match both
        // b.index keys and the keys of the size map.
        const std::string p = NormalizeAssetPath(Cp932ToUtf8(assets::ENEMY_PICTURE[id]));
        pictureOf.push_back(p);
        if (wanted.count(p)) continue;  // a rematch's picture is its first fight's
        // A path starting with "img2/" wins over one containing "BOSS". The starting heights are
        // 300, 240 and 160, and the aspect comes from the figure the display name gives.
        const bool boss = p.find("BOSS") != std::string::npos, extra = p.rfind("img2/", 0) == 0;
        wanted[p] = {LookOfMonster(EnemyDisplayName(id)).aspect, extra ? 300 : boss ? 240 : 160};
    }
    const std::map<std::string, PictureSize> size = SizeEnemyPictures(pictureOf, wanted);
    for (int id = 0; id < ENEMY_ID_COUNT; ++id) {
        // This skips paths already made, whether by an earlier section or by an earlier id sharing
        // the picture. Without it the .variant below would be rewritten by each later enemy, and
        // with it the variant stays the first id that uses the picture.
        if (b.index.count(pictureOf[static_cast<size_t>(id)])) continue;
        const PictureSize& s = size.at(pictureOf[static_cast<size_t>(id)]);
        // The raw code page 932 path is passed on, and Add converts and normalizes it to the same
        // key as above.
        b.Pic(assets::ENEMY_PICTURE[id], Style::Enemy, s.W(), s.h,
              "a monster drawn from its display name: shape and colours from the words in it, sized to "
              "stay on the field and apart from the enemies it is placed with")
            .variant = id;
    }
    // Form pictures that form changes load.
    // Ormelda's later forms keep her first picture's size: the battle centres them with it.
    const PictureSize& ormelda = size.at(pictureOf[85]);
    // Variants 300 and 301 are the ones EnemyPictureName maps back to enemy 85's display name.
    b.Pic("img/Enemy_BOSS_Ashtarn Ormelda2.png", Style::Enemy, ormelda.W(), ormelda.h, "Ormelda's second form")
        .variant = 300;
    b.Pic("img/Enemy_BOSS_Ashtarn Ormelda3.png", Style::Enemy, ormelda.W(), ormelda.h, "Ormelda's third form")
        .variant = 301;
    // Gideral's seven forms keep a fixed 440 x 362 and never go through SizeEnemyPictures. Their
    // variants are 310 to 316, one per suffix in kGideralForms order.
    for (int k = 0; k < 7; ++k)
        b.Pic(std::string("img/Enemy_BOSS_Halvick Gideral_") + kGideralForms[k] + ".png", Style::Enemy, 440, 362,
              "a form of Gideral, drawn at 440 x 362")
            .variant = 310 + k;
}

}  // namespace

// Maps an enemy picture back to the name its figure is drawn from, using its variant. Ids from 0
// up to ENEMY_ID_COUNT give that enemy's display name. Variants 300 to 309 give enemy 85's name
// with a fixed suffix, and 310 to 316 give enemy 174's name with the matching form suffix.
// Anything else, including every non-enemy asset, gives "".
std::string EnemyPictureName(const Asset& a) {
    if (a.style != Style::Enemy) return "";
    if (a.variant >= 0 && a.variant < ENEMY_ID_COUNT) return EnemyDisplayName(a.variant);
    if (a.variant >= 300 && a.variant < 310) return EnemyDisplayName(85) + "闇";  // her later, darker forms
    // The offset variant - 310 runs from 0 to 6, which stays inside the seven suffixes.
    if (a.variant >= 310 && a.variant < 317) return EnemyDisplayName(174) + kGideralForms[a.variant - 310];
    return "";
}

namespace {

// Spell pictures whose part an animation names, drawn as that part. Sizes are kept small
// where a picture is drawn many times or grown over the whole screen: a soft or round
// picture scaled up looks the same, and every texel it has is paid for on every frame.
struct SpellRole {
    // The path as the game writes it. Builder::Add converts it like every other path.
    const char* path;
    Style style;
    // The pixel size. Beams and streaks are wide and low, while rings, sparks, glows and flares
    // are square.
    int w, h;
    const char* recipe;
};
// Each entry fixes a picture's style and size by its part in an animation. AddSpells adds these
// before kSpellPictures, so these sizes win over the hashed fallback.
const SpellRole kSpellRoles[] = {
    // Two hundred puffs of mist at scale 2 drift over the lower screen at once.
    {"img/Spell_Spell113_Graph0.png", Style::Mist, 48, 48, "a soft puff of mist"},
    {"img/Spell_Spell150_Graph0.png", Style::Mist, 48, 48, "a soft puff of mist"},
    // Rings that close in on an enemy or grow into a tunnel over the whole screen.
    {"img/Spell_Spell46_Graph2.png", Style::Ring, 96, 96, "a glowing ring"},
    {"img/Spell_Spell37_Graph0.png", Style::Ring, 64, 64, "a glowing ring"},
    {"img/Spell_Spell47_Graph3.png", Style::Ring, 64, 64, "a glowing circle"},
    // The burst that opens where ice breaks: a ring of light spreading out.
    {"img/Spell_Spell10_Graph0.png", Style::Ring, 96, 96, "a burst: a ring of light spreading out"},
    // Slashes drawn across a member, grown to many times their size.
    {"img/Spell_Spell47_Graph1.png", Style::Streak, 128, 32, "a slash: a bright streak"},
    // Pictures grown over much of the screen (whirls, blasts and flares scaled 6 to 60
    // times): small ones, and mostly clear, since the renderer pays only for the pixels
    // near texels that show.
    {"img/Spell_Spell24_Graph0.png", Style::Whirl, 64, 64, "a whirl: thin arms of light"},
    {"img/Spell_Spell33_Graph4.png", Style::Whirl, 64, 64, "a whirl: thin arms of light"},
    {"img/Spell_Spell33_Graph3.png", Style::Whirl, 64, 64, "a whirl: thin arms of light"},
    {"img/Spell_Spell5_Graph3.png", Style::Flare, 24, 24, "a flare: a small core with thin rays"},
    // The star that bursts in the middle of the screen: twenty copies turned about it, grown
    // fivefold.
    {"img/Spell_Spell382_Graph3.png", Style::Flare, 64, 64, "a star burst: thin rays round a small core"},
    {"img/Spell_Spell9_Graph0.png", Style::Ring, 24, 24, "a blast: a ring of light spreading out"},
    {"img/Spell_Spell9_Graph1.png", Style::Glow, 32, 32, "a soft blast of light"},
    {"img/Spell_Spell2_Graph0.png", Style::Glow, 24, 24, "a soft burst of light"},
    // Beams and rays: stretched along a line, grown to sweep across the screen.
    {"img/Spell_Spell8_Graph0.png", Style::Beam, 96, 24, "a beam: a thin line of light"},
    {"img/Spell_Spell9_Graph8.png", Style::Beam, 96, 24, "a ray: a thin line of light"},
    // Sparks that grow as they fly, up to two hundred at once.
    {"img/Spell_Spell8_Graph1.png", Style::Beam, 64, 16, "a spark: a short thin streak"},
    {"img/Spell_Spell4_Graph5.png", Style::Beam, 64, 16, "a spark: a short thin streak"},
    {"img/Spell_Spell9_Graph2.png", Style::Beam, 64, 16, "a spark: a short thin streak"},
    {"img/Spell_Spell3_Graph13.png", Style::Spark, 48, 48, "a spark"},
    {"img/Spell_Spell3_Graph14.png", Style::Spark, 48, 48, "a spark"},
    {"img/Spell_Spell21_Graph0.png", Style::Spark, 48, 48, "a spark"},
    {"img/Spell_Spell21_Graph1.png", Style::Spark, 48, 48, "a spark"},
    {"img/Spell_Spell34_Graph0.png", Style::Spark, 48, 48, "a spark"},
    {"img/Spell_Spell34_Graph1.png", Style::Spark, 48, 48, "a spark"},
    // A splash that grows tenfold as it fades.
    {"img/Spell_Spell25_Graph1.png", Style::Ring, 64, 64, "a splash: a ring of light spreading out"},
    // Rings drawn eighty at a time: a clear middle costs nothing.
    {"img/Spell_Spell9_Graph4.png", Style::Ring, 96, 96, "a glowing ring"},
    {"img/Spell_Spell9_Graph5.png", Style::Ring, 96, 96, "a glowing ring"},
    // Rings grown up to twentyfold from the screen centre, thirty at a time, over a glow.
    {"img/Spell_Spell48_Graph2.png", Style::Ring, 32, 32, "a glowing ring"},
    {"img/Spell_Spell49_Graph2.png", Style::Ring, 32, 32, "a glowing ring"},
    {"img/Spell_Spell141_Graph2.png", Style::Ring, 32, 32, "a glowing ring"},
    {"img/Spell_Spell144_Graph1.png", Style::Ring, 32, 32, "a glowing ring"},
    {"img/Spell_Spell155_Graph0.png", Style::Ring, 32, 32, "a glowing ring"},
    // Twin rings that swell without end over the whole screen.
    {"img/Spell_Spell185_Graph0.png", Style::Ring, 96, 96, "a glowing ring"},
    {"img/Spell_Spell185_Graph1.png", Style::Ring, 96, 96, "a glowing ring"},
    // Needles shot twenty at a time, grown up to seven times their size.
    {"img/Spell_Spell68_Graph1.png", Style::Beam, 64, 12, "a needle: a thin line of light"},
    // Motes and souls drawn a hundred at a time, at up to twice their size.
    {"img/Spell_Spell81_Graph3.png", Style::Spark, 48, 48, "a spark"},
    // Waves spreading from a caster to six times their size.
    {"img/Spell_Spell5_Graph1.png", Style::Ring, 64, 64, "a wave: a ring of light spreading out"},
    // Shards thrown out at a blow, two hundred at once.
    {"img/Spell_Spell69_Graph0.png", Style::Spark, 48, 48, "a shard: a small spark"},
    {"img/Spell_Spell69_Graph1.png", Style::Spark, 48, 48, "a shard: a small spark"},
    // Pulsing rings and waves grown over the whole screen.
    {"img/Spell_Spell49_Graph11.png", Style::Ring, 96, 96, "a glowing ring"},
    {"img/Spell_Spell69_Graph3.png", Style::Ring, 96, 96, "a wave: a ring of light spreading out"},
    // Shards and bullets thrown by the hundred and grown up to four times their size.
    {"img/Spell_Spell308_Graph2.png", Style::Spark, 24, 24, "a shard: a small spark"},
    {"img/Spell_Spell312_Graph2.png", Style::Spark, 24, 24, "a bullet: a small spark"},
    // Rain streaks stretched down the whole screen, eighty at a time.
    {"img/Spell_Spell22_Graph2.png", Style::Beam, 96, 24, "a streak of rain: a thin line of light"},
    // Thorns and stalks grown threefold, thirty-six at once over the top and bottom edges.
    {"img/Spell_Spell141_Graph0.png", Style::Flare, 64, 64, "a thorn: thin rays round a small core"},
    // A burst turned upright and grown up to a hundredfold, and on each of thirty glyphs.
    {"img/Spell_Spell346_Graph2.png", Style::Beam, 64, 16, "a burst: a thin line of light"},
    // Bands swept across the whole screen, two copies at a time, at up to twice their size.
    {"img2/Spell_Spell413_Graph0.png", Style::Beam, 256, 48, "a band of light: a long soft streak"},
    // Orbs drifting along the middle of the screen while they grow up to eightfold.
    {"img2/Spell_Spell416_Graph3.png", Style::Ring, 32, 32, "a glowing orb: a ring of light"},
};

// Adds the role pictures, then every quoted spell picture. Four paths are special-cased to exact
// sheets or cut strips, and all the rest get a style and size chosen from their hash.
void AddSpells(Builder& b) {
    // First, so that the list below finds them made (a path's first entry holds).
    for (const SpellRole& r : kSpellRoles) b.Pic(r.path, r.style, r.w, r.h, r.recipe);
    for (const char* p : kSpellPictures) {
        std::string path = p;
        // These special cases sit before the fallback because their cut sizes have to be exact,
        // not hashed.
        if (path == "img/Spell_Spell36_Graph1.png") {
            b.Pic(path, Style::ShardSheet, 280, 76, "a sheet of ice shards side by side (cut by rectangles)");
        } else if (path == "img/Spell_Spell49_Graph3.png") {
            // The strip is six cells of 40 x 40, 240 x 40 in all.
            b.Strip(path, Style::CellStrip, 6, 1, 40, 40, "six rock cells of 40 x 40");
        } else if (path == "img/Spell_Spell194_Graph0.png") {
            // The strip is four cells of 120 x 200, 480 x 200 in all.
            b.Strip(path, Style::CellStrip, 4, 1, 120, 200, "four pillar cells of 120 x 200");
        } else if (path == "img/Spell_Spell304_Graph1.png") {
            // The strip is six cells of 100 x 100, 600 x 100 in all.
            b.Strip(path, Style::CellStrip, 6, 1, 100, 100, "six blast frames of 100 x 100");
        } else {
            // For a path already made by kSpellRoles, Pic returns the role's entry, so the hashed
            // style and size below have no effect.
            uint32_t h = Hash(path);
            static const Style kinds[] = {Style::Glow, Style::Ring, Style::Spark, Style::Streak};
            // The low two bits of the hash choose the style among the four kinds.
            Style s = kinds[h % 4];
            // Pictures under "img2/" are 256 pixels. Other sizes take bits 8 and up of the hash,
            // so (h >> 8) % 4 = 2 gives 64 + 64 = 128.
            int size = path.rfind("img2/", 0) == 0 ? 256 : 64 + static_cast<int>((h >> 8) % 4) * 32;
            int w = size, hgt = size;
            // A streak keeps its width and takes a quarter of it as height, for example 128 x 32.
            if (s == Style::Streak) hgt = size / 4;
            b.Pic(path, s, w, hgt, "a spell picture: glow, ring, spark or streak with alpha");
        }
    }
}

// The fixed-name list is added before the role sounds, so a file named in both keeps the
// fixed-name recipe.
void AddSounds(Builder& b) {
    // System and scene sounds with fixed names.
    for (const char* p : kSoundFiles) b.Sound(p, "a short effect that follows its name");
    // Shared effect sounds by series and number, and the role sounds.
    for (const auto& [path, recipe] : RoleSounds()) b.Sound(path, recipe);
    // Sounds that events loop for many pages: a few seconds of soft ambience.
    for (const char* p : {"wav/Event_EV0_0.wav"}) {
        // The path is ASCII and already normalized, so it matches the key that Sound stored
        // through Add.
        Asset& a = b.list[b.index[p]];
        // This replaces the hashed 150 to 430 ms length that Sound gave the file.
        a.millis = 4000;
        a.recipe = "loop: a soft ambience of wind over a low hum, looping without a seam";
    }
}

// Registers every tune with its own loop length and depth, replacing the 60000 ms that Tune sets.
void AddTunes(Builder& b) {
    using namespace assets;
    // The first word of a recipe is the role the composer follows; lengths are whole loops
    // of 45 to 90 seconds (floors: the variant is the shallowest floor that plays it).
    struct TuneEntry {
        const char* path;
        const char* recipe;
        // The length of one whole loop, from 45 to 90 in this table.
        int seconds;
        // For floor tunes this is the shallowest floor that plays the tune. Every tune that is not
        // a floor theme uses 0.
        int depth;
    };
    // The paths come from asset_names.h. Their order here only sets list order.
    const TuneEntry tunes[] = {
        {BGM_TITLE, "title: calm lydian theme, strings over a bell arpeggio", 64, 0},
        {BGM_TOWN, "town: calm bright mixolydian theme, flute over plucked strings", 72, 0},
        {BGM_SHRINE, "shrine: slow lydian chorale, bell over organ", 70, 0},
        {BGM_LIBRARY, "library: quiet melodic-minor theme, bell over piano", 68, 0},
        {BGM_MANSION, "mansion: graceful melodic-minor waltz, strings and piano", 64, 0},
        {BGM_RECORDS, "records: light mixolydian theme, piano with a walking bass", 64, 0},
        {BGM_PROLOGUE, "prologue: slow melodic-minor theme, strings and piano", 72, 0},
        {BGM_FLOOR_1, "floor: calm dorian dungeon theme", 72, 1},
        {BGM_FLOOR_2, "floor: calm mixolydian dungeon theme", 72, 2},
        {BGM_FLOOR_3_4, "floor: dorian dungeon theme", 72, 3},
        {BGM_FLOOR_5_6, "floor: minor dungeon theme", 72, 5},
        {BGM_FLOOR_7_13, "floor: phrygian dungeon theme", 70, 7},
        {BGM_FLOOR_8_16, "floor: harmonic-minor dungeon theme", 70, 8},
        {BGM_FLOOR_9_19, "floor: dark phrygian dungeon theme", 70, 9},
        {BGM_FLOOR_10_12, "floor: dark hungarian-minor dungeon theme", 68, 10},
        {BGM_FLOOR_14_15, "floor: dark hungarian-minor dungeon theme", 68, 14},
        {BGM_FLOOR_17_18, "floor: darkest double-harmonic dungeon theme", 68, 17},
        {BGM_FLOOR_20, "floor: darkest double-harmonic dungeon theme", 68, 20},
        {BGM_BATTLE_UPPER, "battle: driving dorian battle theme", 56, 0},
        {BGM_BATTLE_DEEP, "deepbattle: driving phrygian-dominant battle theme", 56, 0},
        {BGM_VICTORY, "victory: bright major fanfare", 45, 0},
        {BGM_GAME_OVER, "gameover: slow sad melodic-minor theme", 48, 0},
        {BGM_MIDBOSS_BATTLE, "midboss: fast melodic-minor march with a driving bass", 56, 0},
        {BGM_BOSS_BATTLE, "boss: intense hungarian-minor boss theme", 60, 0},
        {BGM_HIDDEN_BOSS_BATTLE, "hiddenboss: a driving waltz in double harmonic, organ over bells", 60, 0},
        {BGM_ORMELDA_BATTLE, "ormelda: a stately neapolitan-minor theme, strings over piano", 60, 0},
        {BGM_GIDERAL_BATTLE, "gideral: a fast phrygian-dominant battle, brass over strings", 60, 0},
        {BGM_LAST_BOSS_BATTLE, "lastboss: the fastest theme, phrygian dominant, organ over brass", 60, 0},
        {BGM_STORY_1, "story: slow dorian story theme", 72, 0},
        {BGM_STORY_2, "storybright: slow lydian story theme", 72, 0},
        {BGM_ENDING_EVENT, "endingevent: slow lydian theme", 72, 0},
        {BGM_ENDING, "ending: broad major ending theme, brass over strings and timpani", 90, 0},
    };
    for (const TuneEntry& t : tunes) {
        Asset& a = b.Tune(t.path, t.recipe);
        // The loop length in seconds becomes milliseconds, for example 72 gives 72000.
        a.millis = t.seconds * 1000;
        a.variant = t.depth;
    }
}

// The order of these steps matters. A path's first entry holds, so earlier sections beat later
// ones. AddEnemies checks what earlier sections made, and AddSounds looks up a file it has just
// added. The list comes back in insertion order.
std::vector<Asset> Build() {
    Builder b;
    AddSystem(b);
    AddParty(b);
    AddTitleTownMenu(b);
    AddDungeonBattle(b);
    AddEvents(b);
    AddEnemies(b);
    AddSpells(b);
    AddSounds(b);
    AddTunes(b);
    return b.list;
}

}  // namespace

// Collapses each run of slashes into one, for example "img//a.png" becomes "img/a.png". Every
// other character, case included, is kept, and an empty path gives an empty result.
std::string NormalizeAssetPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        // A slash is dropped only when the last character kept is also a slash. A leading slash is
        // therefore kept.
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

// The list is built once, on the first call, as a function-local static. C++ runs that
// initialization exactly once even when threads race. It never changes afterwards, so references
// into it stay valid for the rest of the program.
const std::vector<Asset>& Manifest() {
    static const std::vector<Asset> list = Build();
    return list;
}

const Asset* FindAsset(const std::string& utf8Path) {
    // The path-to-pointer map is built on first use from Manifest(). Its pointers aim into that
    // static vector, which is never modified, so they stay valid.
    static const std::map<std::string, const Asset*> index = [] {
        std::map<std::string, const Asset*> m;
        // Builder already dropped duplicate paths, so each key is assigned once here.
        for (const Asset& a : Manifest()) m[a.path] = &a;
        return m;
    }();
    // The caller's path must already be UTF-8, because only the slash normalization is applied
    // here. An unknown path gives nullptr.
    auto it = index.find(NormalizeAssetPath(utf8Path));
    return it == index.end() ? nullptr : it->second;
}

}  // namespace mkassets
