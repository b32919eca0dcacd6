// The enemies' placeholder pictures: every enemy's figure comes from the words of its name
// (none falls back to a shape picked at random), a boss who is a person of the story wears
// that person's look, and every formation keeps its enemies on the field and apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/encounter_table.h"
#include "enemies/enemy_factory.h"
#include "mkassets/lib_figures.h"
#include "mkassets/lib_paint.h"
#include "mkassets/manifest.h"
#include "platform/asset_names.h"
#include "platform/kit_internal.h"

namespace {

// Whether enemy `id` has a class, and its display name (its class's). Nothing is loaded.
bool EnemyName(int id, std::string* name) {
    kit::SetAssetLoading(false);
    std::unique_ptr<CEnemy> e(EnemyFactory().Build(id, nullptr));
    kit::SetAssetLoading(true);
    if (e && e->name) *name = e->name;
    else name->clear();
    return e != nullptr;
}

std::u32string Utf8Points(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// The people of the cast guide who have a look of their own: their names in the game's
// texts (katakana) and in Latin letters, from its two tables.
std::vector<std::pair<std::u32string, std::string>> CastNames() {
    std::ifstream in(std::string(QUARROWEN_SOURCE_DIR) + "/docs/cast.md");
    std::vector<std::pair<std::u32string, std::string>> out;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        }
        // "| 0 | Vessa | ヴェッサ | ..." (the roster) and "| Solvenna | ソルヴェンナ | ..." (others)
        const bool roster = cells.size() > 3 && !cells[1].empty() && isdigit(static_cast<unsigned char>(cells[1][0]));
        const size_t latin = roster ? 2 : 1;
        if (cells.size() <= latin + 1 || cells[latin].empty() || !isupper(static_cast<unsigned char>(cells[latin][0])))
            continue;
        const std::u32string kana = Utf8Points(cells[latin + 1]);
        if (!kana.empty() && kana[0] >= 0x30A1 && kana[0] <= 0x30FA) out.emplace_back(kana, cells[latin]);
    }
    return out;
}

bool Katakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FA; }

// The person of the cast whose name stands on its own in an enemy's name, or "".
std::string CastPersonIn(const std::string& cp932Name,
                         const std::vector<std::pair<std::u32string, std::string>>& cast) {
    const std::u32string name = Cp932ToCodePoints(cp932Name.c_str());
    for (const auto& [kana, latin] : cast)
        for (size_t at = name.find(kana); at != std::u32string::npos; at = name.find(kana, at + 1)) {
            const size_t end = at + kana.size();
            if ((at == 0 || !Katakana(name[at - 1])) && (end == name.size() || !Katakana(name[end]))) return latin;
        }
    return "";
}

const mkassets::Asset* PictureOf(int id) { return mkassets::FindAsset(Cp932ToUtf8(assets::ENEMY_PICTURE[id])); }

}  // namespace

// Every enemy 0-216 (its class's name) is drawn from a word of its name or as the person it
// names; the list names every enemy that would get a random shape.
TEST(EnemyLooks, EveryNameChoosesItsFigure) {
    std::string unmatched;
    for (int id = 0; id < ENEMY_ID_COUNT; ++id) {
        std::string name;
        EXPECT_TRUE(EnemyName(id, &name)) << "enemy " << id << " has no class";
        const mkassets::MonsterLook look = mkassets::LookOfMonster(name);
        if (name.empty() || (!look.person && look.shape < 0))
            unmatched.append(" ").append(std::to_string(id)).append(" ").append(Cp932ToUtf8(name.c_str())).append(";");
    }
    EXPECT_TRUE(unmatched.empty()) << "names without a word of tools/mkassets/lib_figures.cpp:" << unmatched;
    // A few names by the word that ends last, the head of the compound.
    const std::pair<const char*, const char*> heads[] = {
        {"ゴーストナイト", "knight"},   {"ナイトメアバット", "bat"},     {"ジャイアントマンティス", "insect"},
        {"ヒルジャイアント", "brute"}, {"ウィスプメイジ", "mage"},      {"ナイトシェイド", "ghost"},
        {"術兵", "mage"},             {"黒猫の使い魔", "beast"},      {"リッチ", "mage"},
        {"魔導砲台", "turret"},
    };
    for (const auto& [name, shape] : heads)
        EXPECT_STREQ(mkassets::MonsterShapeName(mkassets::LookOfMonster(name).shape), shape) << Cp932ToUtf8(name);
}

// A boss whose name is that of a person of the cast (docs/cast.md) wears the person's
// look: its picture shows the person's hair and clothes in their own colours.
TEST(EnemyLooks, BossesWhoArePeopleWearTheirLook) {
    const auto cast = CastNames();
    ASSERT_GE(cast.size(), 34u);
    std::string root = "/tmp/enemy_pictures_XXXXXX";
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    std::map<std::string, std::string> personOfPicture;
    for (int id = 0; id < ENEMY_ID_COUNT; ++id) {
        std::string name;
        EnemyName(id, &name);
        const std::string person = CastPersonIn(name, cast);
        const mkassets::MonsterLook look = mkassets::LookOfMonster(name);
        const std::string worn = look.person ? look.person : "";
        SCOPED_TRACE(std::to_string(id) + " " + Cp932ToUtf8(name.c_str()));
        // The cast guide's "Pomeline" has two looks; the boss wears her second.
        EXPECT_EQ(worn.substr(0, person.size()), person);
        if (!person.empty()) personOfPicture[PictureOf(id)->path] = worn;
    }
    EXPECT_GE(personOfPicture.size(), 15u);
    for (const auto& [path, who] : personOfPicture) {
        SCOPED_TRACE(path);
        const mkassets::Asset* a = mkassets::FindAsset(path);
        const std::string file = root + "/boss.png";
        ASSERT_TRUE(mkassets::GenerateOne(*a, file));
        int w = 0, h = 0;
        kit::Pixels px;
        ASSERT_TRUE(kit::LoadPngPixels(file, &w, &h, &px));
        mkassets::Rgb hair, cloth, trim;
        mkassets::PersonColours(who, &hair, &cloth, &trim);
        auto count = [&](mkassets::Rgb c) {
            const uint32_t want = 0xFF000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 |
                                  static_cast<uint32_t>(c.b);
            int n = 0;
            for (uint32_t p : px) n += p == want;
            return n;
        };
        EXPECT_GE(count(hair), 20) << who << "'s hair";
        EXPECT_GE(count(cloth), 20) << who << "'s clothes";
        std::remove(file.c_str());
    }
    rmdir(root.c_str());
}

namespace {

// The picture of an enemy placed on the field: centred on its point, its gauge under it,
// above the party's panels (from y 350; the gauge is 8 rows high).
struct Box {
    int left, top, right, bottom;
};
Box PlacedBox(const EnemyPlacement& p) {
    const mkassets::Asset* a = PictureOf(p.id);
    const int left = p.x - a->width / 2, top = p.y - a->height / 2;
    return {left, top, left + a->width, top + a->height};
}

}  // namespace

// Every formation the battle places: each picture lies on the field; in a fixed group no
// two pictures overlap; in a random formation (packed closer) no picture covers another
// enemy's point, but where the formation puts two enemies on one point.
TEST(EnemyLooks, EveryFormationKeepsItsEnemiesOnTheFieldAndApart) {
    std::string problems;
    int placed = 0;
    auto check = [&](const Formation* f, bool fixed, const std::string& which) {
        ASSERT_NE(f, nullptr) << which;
        for (int i = 0; i < ENCOUNTER_SLOTS; ++i) {
            const EnemyPlacement& a = f->slot[i];
            if (a.id < 0) continue;
            ++placed;
            const Box ba = PlacedBox(a);
            if (ba.left < 0 || ba.top < 0 || ba.right > 640 || ba.bottom + 8 > 350)
                problems += which + ": enemy " + std::to_string(a.id) + " leaves the field\n";
            for (int j = 0; j < ENCOUNTER_SLOTS; ++j) {
                const EnemyPlacement& b = f->slot[j];
                if (j == i || b.id < 0 || (a.x == b.x && a.y == b.y)) continue;
                const Box bb = PlacedBox(b);
                const bool apart = fixed ? ba.right <= bb.left || bb.right <= ba.left || ba.bottom <= bb.top ||
                                               bb.bottom <= ba.top
                                         : !(ba.left < b.x && b.x < ba.right && ba.top < b.y && b.y < ba.bottom);
                if (!apart)
                    problems += which + ": enemy " + std::to_string(a.id) + " over enemy " + std::to_string(b.id) + "\n";
            }
        }
    };
    for (int g = ENCOUNTER_GROUP_FIRST; g <= ENCOUNTER_GROUP_LAST; ++g)
        check(FixedGroupFormation(g), true, "group " + std::to_string(g));
    for (int pool = 0; pool < ENCOUNTER_POOL_COUNT; ++pool)
        for (int i = 0; i <= PoolMaxIndex(pool); ++i)
            check(PoolFormation(pool, i), false, std::string("pool ") + PoolName(pool) + " #" + std::to_string(i));
    EXPECT_GT(placed, 300);
    EXPECT_TRUE(problems.empty()) << problems;
}

namespace {

// The outline of a picture: a grid of 40 x 40 cells laid over the whole picture, a cell set
// where most of its pixels are opaque (the glow and the ring behind a boss are not).
std::vector<bool> Outline(const mkassets::Asset& a, const std::string& file) {
    std::vector<bool> cells;
    int w = 0, h = 0;
    kit::Pixels px;
    if (!mkassets::GenerateOne(a, file) || !kit::LoadPngPixels(file, &w, &h, &px)) return cells;
    std::remove(file.c_str());
    constexpr int kGrid = 40;
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx) {
            int opaque = 0, all = 0;
            for (int y = gy * h / kGrid; y < (gy + 1) * h / kGrid; ++y)
                for (int x = gx * w / kGrid; x < (gx + 1) * w / kGrid; ++x, ++all) opaque += (px[y * w + x] >> 24) >= 240;
            cells.push_back(2 * opaque > all);
        }
    return cells;
}

// How far two outlines are one: the cells set in both over the cells set in either.
double SameOutline(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
    return either ? double(both) / either : 1;
}

}  // namespace

// Enemies that are met together or one after another and share a word of their names are
// told apart by their outline, not only by their colours: floor 19's four guardians, and
// Gideral's first picture and his seven forms. No two of a group cover more than two
// thirds of the same cells (two pictures that differ only in colour cover all of them).
TEST(EnemyLooks, GuardiansAndFormsEachHaveAnOutlineOfTheirOwn) {
    std::string root = "/tmp/enemy_outlines_XXXXXX";
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    std::string file = root;
    file.append("/enemy.png");
    struct Group {
        const char* what;
        std::vector<const mkassets::Asset*> pictures;
    };
    std::vector<Group> groups = {{"floor 19's guardians", {}}, {"Gideral's forms", {PictureOf(174)}}};
    for (int id : {175, 176, 177, 178}) groups[0].pictures.push_back(PictureOf(id));
    for (const mkassets::Asset& a : mkassets::Manifest())
        if (a.style == mkassets::Style::Enemy && a.variant >= 310 && a.variant < 317) groups[1].pictures.push_back(&a);
    ASSERT_EQ(groups[1].pictures.size(), 8u);
    for (const Group& g : groups) {
        SCOPED_TRACE(g.what);
        std::vector<std::vector<bool>> outlines;
        for (const mkassets::Asset* a : g.pictures) {
            ASSERT_NE(a, nullptr);
            outlines.push_back(Outline(*a, file));
            ASSERT_FALSE(outlines.back().empty()) << a->path;
        }
        for (size_t i = 0; i < outlines.size(); ++i)
            for (size_t j = i + 1; j < outlines.size(); ++j)
                EXPECT_LT(SameOutline(outlines[i], outlines[j]), 2.0 / 3)
                    << g.pictures[i]->path << " and " << g.pictures[j]->path;
    }
    rmdir(root.c_str());
}
