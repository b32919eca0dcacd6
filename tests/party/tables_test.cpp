/*
 * Pins the built-in data tables: the character records that a fresh CParty holds before any load,
 * and the effect table of CEquip. Character defaults are checked field by field against kCharaRows
 * and against the spell-id rule in FirstSpellId. Item effects are checked by group for items 0 to
 * 35, and for items 36 to 99 by parsing a text list of labelled effects. Tests construct CParty or
 * CEquip directly and never call MakeNewGame, so they see only the data set by the constructors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>

#include "party/party.h"

namespace {

// Spell ids run on consecutively within a record. Records below 20 start at 5k + 1 (record 2 at
// 11); later records start at 201 + 5(k - 20) (record 20 at 201, record 31 at 256). Ids 101 to 200
// stay unused.
int FirstSpellId(int k) { return k < 20 ? 5 * k + 1 : 201 + 5 * (k - 20); }

TEST(CharaDefaults, BeforeTheFirstLoad) {
    // A bare CParty, before any load: every level, experience, rate, resistance and skill level is
    // 0.
    CParty party;
    for (int k = 0; k < CHARA_COUNT; k++) {
        const CChara& c = *party.chara[k];
        EXPECT_EQ(c.level, 0);
        EXPECT_EQ(c.exp, 0);
        EXPECT_EQ(c.battleCount, 0);
        // Record 16 is the only one with a non-zero recovery rate at construction.
        EXPECT_EQ(c.recoveryRate, k == 16 ? 12 : 0) << k;
        for (int v : c.statRate) EXPECT_EQ(v, 0);
        for (int v : c.elementResist) EXPECT_EQ(v, 0);
        for (int v : c.skillLevel) EXPECT_EQ(v, 0);
        // Empty until the first load (an item id of 0 would mean item 0).
        for (int v : c.equipSlot) EXPECT_EQ(v, NO_ITEM);
    }
}

// The character table whole: name, EXP rate, growth values (attack, defence, magic,
// spirit, agility, evasion, HP, SP), the fifteen skill cost rates (HP, SP, TP, attack ...
// soul) and the five spell slots as id / listed SP cost.
struct CharaRow {
    // The record index in party.chara, used instead of the row's position, so the order of rows
    // does not matter.
    int index;
    const char* name;
    int expRate;
    // Growth values in the order given by the comment above, which differs from the effect order
    // of CEquip, where HP, SP and TP come first.
    int growth[STAT_COUNT];
    int skillCostRate[SKILL_COUNT];
    // Spell id and listed SP cost per slot; empty slots hold NO_SPELL and a cost of 0.
    struct {
        int id, cost;
    } slot[SPELL_SLOTS];
};
// One row per record, 32 rows in all.
const CharaRow kCharaRows[CHARA_COUNT] = {
        {0, "Vessa", 90, {8, 6, 9, 9, 8, 2, 12, 20}, {120, 100, 5500, 110, 200, 110, 95, 200, 200, 450, 450, 450, 450, 1200, 300}, {{1, 20}, {2, 40}, {3, 60}, {4, 72}, {5, 88}}},
        {1, "Kelwin", 110, {3, 5, 13, 12, 11, 7, 9, 26}, {180, 100, 5100, 240, 220, 80, 110, 150, 100, 500, 500, 500, 500, 380, 1000}, {{6, 16}, {7, 32}, {8, 56}, {9, 160}, {10, 72}}},
        {2, "Odrana", 132, {16, 10, 4, 9, 12, 6, 19, 8}, {120, 150, 4500, 78, 110, 180, 180, 200, 240, 400, 400, 400, 400, 1000, 1200}, {{11, 24}, {12, 66}, {NO_SPELL, 0}, {NO_SPELL, 0}, {NO_SPELL, 0}}},
        {3, "Ilvette", 104, {11, 8, 5, 7, 10, 4, 15, 14}, {104, 104, 4000, 104, 180, 104, 180, 200, 132, 600, 600, 600, 600, 600, 600}, {{16, 24}, {17, 48}, {18, 68}, {19, 122}, {20, 100}}},
        {4, "Bramwyn", 128, {2, 2, 16, 17, 5, 1, 6, 30}, {280, 80, 6600, 360, 300, 80, 80, 288, 288, 380, 380, 380, 380, 380, 380}, {{21, 52}, {22, 30}, {23, 30}, {24, 30}, {25, 52}}},
        {5, "Tuppa", 70, {8, 4, 4, 4, 13, 8, 8, 5}, {128, 80, 3500, 98, 140, 300, 240, 60, 60, 700, 700, 700, 700, 550, 550}, {{26, 18}, {27, 24}, {28, 24}, {29, 48}, {NO_SPELL, 0}}},
        {6, "Tibbane", 94, {7, 9, 4, 6, 7, 5, 17, 6}, {88, 240, 3500, 100, 90, 300, 100, 260, 140, 450, 450, 450, 450, 450, 450}, {{31, 20}, {32, 20}, {33, 44}, {34, 10}, {NO_SPELL, 0}}},
        {7, "Praxel", 84, {8, 5, 8, 4, 9, 7, 11, 15}, {120, 120, 4000, 120, 120, 120, 120, 120, 120, 900, 280, 380, 380, 700, 700}, {{36, 20}, {37, 40}, {38, 52}, {39, 36}, {NO_SPELL, 0}}},
        {8, "Havelle", 88, {3, 3, 8, 9, 7, 2, 10, 16}, {140, 100, 4500, 300, 100, 100, 100, 300, 300, 800, 1000, 320, 280, 380, 380}, {{41, 20}, {42, 38}, {43, 12}, {44, 18}, {NO_SPELL, 0}}},
        {9, "Pirra", 105, {12, 9, 2, 2, 7, 4, 16, 5}, {90, 120, 6000, 100, 100, 260, 300, 180, 240, 550, 550, 550, 550, 400, 400}, {{46, 40}, {47, 88}, {48, 110}, {49, 88}, {NO_SPELL, 0}}},
        {10, "Quillane", 106, {6, 7, 12, 10, 8, 3, 12, 22}, {120, 100, 4500, 150, 230, 100, 100, 200, 200, 500, 500, 500, 500, 500, 500}, {{51, 36}, {52, 48}, {53, 60}, {54, 48}, {NO_SPELL, 0}}},
        {11, "Dovessa", 86, {4, 5, 9, 7, 6, 7, 9, 16}, {200, 150, 4000, 200, 230, 110, 110, 300, 160, 550, 550, 550, 550, 280, 1000}, {{56, 32}, {57, 40}, {58, 36}, {NO_SPELL, 0}, {NO_SPELL, 0}}},
        {12, "Nimbet", 94, {10, 7, 6, 7, 8, 4, 14, 16}, {120, 160, 4800, 150, 150, 150, 150, 150, 150, 900, 900, 380, 380, 500, 500}, {{61, 28}, {62, 50}, {63, 68}, {NO_SPELL, 0}, {NO_SPELL, 0}}},
        {13, "Brakka", 115, {17, 12, 1, 3, 7, 0, 16, 7}, {90, 200, 5500, 90, 90, 300, 200, 200, 200, 400, 800, 400, 800, 400, 800}, {{66, 30}, {67, 32}, {68, 48}, {69, 58}, {NO_SPELL, 0}}},
        {14, "Zelis", 108, {13, 7, 6, 6, 14, 6, 12, 16}, {160, 120, 5000, 90, 200, 180, 160, 120, 150, 500, 500, 300, 500, 750, 750}, {{71, 32}, {72, 50}, {73, 28}, {74, 70}, {NO_SPELL, 0}}},
        {15, "Zirrow", 104, {6, 6, 11, 11, 7, 4, 13, 16}, {150, 150, 6000, 180, 200, 120, 100, 180, 180, 550, 550, 300, 500, 550, 550}, {{76, 25}, {77, 48}, {78, 40}, {79, 60}, {NO_SPELL, 0}}},
        {16, "Thaddra", 120, {14, 3, 3, 2, 8, 1, 28, 10}, {100, 200, 5000, 110, 120, 200, 120, 200, 200, 600, 600, 600, 600, 400, 300}, {{81, 32}, {82, 48}, {83, 60}, {84, 54}, {NO_SPELL, 0}}},
        {17, "Mirrow", 128, {14, 6, 14, 6, 9, 6, 9, 11}, {140, 120, 5600, 110, 180, 110, 132, 200, 200, 700, 300, 600, 300, 450, 450}, {{86, 30}, {87, 65}, {88, 50}, {89, 55}, {NO_SPELL, 0}}},
        {18, "Orlith", 102, {4, 5, 12, 8, 7, 6, 10, 21}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}, {{91, 46}, {92, 66}, {93, 48}, {94, 68}, {NO_SPELL, 0}}},
        {19, "Gorrisk", 98, {10, 5, 4, 7, 8, 2, 11, 15}, {160, 110, 6200, 120, 240, 200, 112, 140, 20, 650, 300, 420, 300, 450, 450}, {{96, 48}, {97, 50}, {98, 64}, {99, 88}, {NO_SPELL, 0}}},
        {20, "Ostrel", 116, {10, 8, 13, 10, 10, 3, 14, 18}, {136, 120, 4000, 120, 144, 90, 120, 130, 144, 420, 420, 420, 420, 700, 280}, {{201, 60}, {202, 60}, {203, 48}, {204, 112}, {205, 112}}},
        {21, "Callix", 108, {4, 6, 10, 4, 9, 1, 12, 16}, {128, 128, 5000, 200, 180, 120, 100, 120, 120, 400, 400, 550, 550, 300, 800}, {{206, 56}, {207, 56}, {208, 48}, {209, 48}, {210, 72}}},
        {22, "Bertrava", 136, {9, 9, 13, 10, 8, 2, 15, 19}, {160, 120, 6600, 200, 120, 120, 120, 160, 300, 420, 420, 420, 420, 480, 380}, {{211, 40}, {212, 60}, {213, 60}, {214, 88}, {215, 138}}},
        {23, "Drusk", 110, {10, 12, 6, 12, 6, 0, 11, 14}, {100, 140, 5500, 114, 88, 160, 98, 180, 300, 450, 480, 800, 280, 400, 360}, {{216, 48}, {217, 64}, {218, 76}, {219, 128}, {NO_SPELL, 0}}},
        {24, "Selvane", 112, {4, 7, 12, 7, 9, 4, 14, 14}, {144, 144, 5500, 240, 156, 112, 156, 132, 132, 280, 880, 740, 400, 400, 400}, {{221, 60}, {222, 60}, {223, 60}, {224, 118}, {NO_SPELL, 0}}},
        {25, "Isolet", 128, {22, 5, 14, 1, 11, 0, 16, 16}, {90, 220, 7000, 100, 220, 100, 200, 120, 140, 200, 1280, 900, 900, 900, 900}, {{226, 66}, {227, 100}, {228, 166}, {NO_SPELL, 0}, {NO_SPELL, 0}}},
        {26, "Tamsk", 106, {11, 5, 9, 10, 11, 5, 10, 17}, {200, 100, 6200, 110, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}, {{231, 10}, {232, 60}, {233, 72}, {234, 84}, {NO_SPELL, 0}}},
        {27, "Seruvel", 118, {4, 6, 14, 11, 7, 1, 7, 20}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}, {{236, 64}, {237, 132}, {238, 64}, {239, 64}, {240, 158}}},
        {28, "Bolvi", 130, {16, 6, 6, 10, 9, 1, 16, 10}, {140, 168, 6200, 100, 168, 300, 128, 150, 300, 800, 400, 400, 400, 400, 800}, {{241, 36}, {242, 60}, {243, 48}, {244, 80}, {245, 88}}},
        {29, "Nessaret", 136, {4, 5, 12, 13, 6, 4, 14, 17}, {200, 100, 6200, 300, 240, 100, 128, 160, 300, 400, 400, 400, 400, 400, 400}, {{246, 64}, {247, 64}, {248, 96}, {249, 188}, {NO_SPELL, 0}}},
        {30, "Ormelda", 140, {6, 9, 13, 12, 7, 1, 14, 21}, {200, 100, 6200, 300, 240, 100, 128, 250, 300, 400, 400, 400, 400, 400, 400}, {{251, 64}, {252, 64}, {253, 100}, {254, 244}, {255, 88}}},
        {31, "Gideral", 144, {16, 10, 12, 10, 11, 3, 16, 16}, {100, 100, 9000, 100, 100, 100, 100, 100, 300, 400, 400, 400, 400, 400, 400}, {{256, 52}, {257, 188}, {258, 88}, {259, 88}, {260, 132}}},
};

TEST(CharaDefaults, EveryRowOfTheCharacterTable) {
    CParty party;
    for (const CharaRow& r : kCharaRows) {
        const CChara& c = *party.chara[r.index];
        // Adds the name to every failure inside this loop iteration.
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(c.name, r.name);
        EXPECT_EQ(c.expRate, r.expRate);
        for (int i = 0; i < STAT_COUNT; i++) EXPECT_EQ(c.growth[i], r.growth[i]) << "growth " << i;
        for (int l = 0; l < SKILL_COUNT; l++) EXPECT_EQ(c.skillCostRate[l], r.skillCostRate[l]) << "skill line " << l;
        for (int s = 0; s < SPELL_SLOTS; s++) {
            EXPECT_EQ(c.spellId[s], r.slot[s].id) << "slot " << s;
            // Costs are compared only for filled slots; the 0 written for empty slots is never
            // checked.
            if (r.slot[s].id != NO_SPELL) {
                EXPECT_EQ(c.spellCost[s], r.slot[s].cost) << "slot " << s;
            }
        }
    }
}

TEST(CharaDefaults, SpellSlots) {
    CParty party;
    // How many leading slots of each record hold spells; this must agree with the entries that are
    // not NO_SPELL in kCharaRows.
    const int spellCount[CHARA_COUNT] = {5, 5, 2, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3, 4, 4, 4,
                                         4, 4, 4, 4, 5, 5, 5, 4, 4, 3, 4, 5, 5, 4, 5, 5};
    int filled = 0;
    for (int k = 0; k < CHARA_COUNT; k++) {
        const CChara& c = *party.chara[k];
        for (int s = 0; s < SPELL_SLOTS; s++) {
            // Filled slots form a prefix: after the first empty slot, all slots are NO_SPELL.
            if (s < spellCount[k]) {
                // Slot s holds FirstSpellId(k) + s; for example, record 2's slots 0 and 1 hold 11
                // and 12.
                EXPECT_EQ(c.spellId[s], FirstSpellId(k) + s) << k << "/" << s;
                EXPECT_GT(c.spellCost[s], 0);
                EXPECT_GT(std::strlen(c.spellName[s]), 0u);
                EXPECT_GT(std::strlen(c.spellText[s][0]), 0u);
                // The first text line must be non-empty, while later lines are only required to be
                // non-null.
                for (int l = 1; l < SPELL_TEXT_LINES; l++) EXPECT_NE(c.spellText[s][l], nullptr) << k << "/" << s;
                filled++;
            } else {
                EXPECT_EQ(c.spellId[s], NO_SPELL) << k << "/" << s;
            }
        }
    }
    // The sum of spellCount: 64 for records 0 to 15 and 70 for records 16 to 31.
    EXPECT_EQ(filled, 134);
}

TEST(EquipTable, GroupsOfSingleEffects) {
    CEquip e;
    // Items 0 to 35 form nine groups of four, and each item changes exactly one effect.
    for (int item = 0; item < 36; item++) {
        int nonZero = 0;
        for (int k = 0; k < EFFECT_COUNT; k++)
            if (e.effect[k][item]) nonZero++;
        EXPECT_EQ(nonZero, 1) << item;
        const int g = item / 4, j = item % 4;
        // Group g = item / 4 sets effect g to 10, 20, 30 or 40 for j = item % 4; a max-TP group
        // sets 2, 4, 6 or 8. Item 13: g = 3, j = 1, so 20; item 10: g = 2, j = 2, so 2 * 3 = 6.
        EXPECT_EQ(e.effect[g][item], (g == EFFECT_MAX_TP ? 2 : 10) * (j + 1)) << item;
    }
}

// Items 36-99 whole, every non-zero effect by its label; all other columns are 0.
const struct {
    // Item number; the rows run from 36 to 99 in order.
    int id;
    // Comma-separated "label +value" pairs using the labels of kLabel.
    const char* effects;
} kItemRows[] = {
    {36, "spirit +8, nature +36"},
    {37, "nature +48, recovery +4"},
    {38, "defence +6, cold +48"},
    {39, "attack +10, magic +10, heat +48"},
    {40, "heat +80, cold +80"},
    {41, "heat +128"},
    {42, "wind +128"},
    {43, "cold +128"},
    {44, "nature +100, recovery +8"},
    {45, "arcane +128"},
    {46, "soul +128"},
    {47, "poison +20"},
    {48, "paralysis +20"},
    {49, "silence +20"},
    {50, "death +20"},
    {51, "debuff +20"},
    {52, "recovery +4"},
    {53, "agility +12, evasion +12, wind +48, silence +12"},
    {54, "SP +12, attack +24, recovery +2"},
    {55, "HP +12, defence +12, spirit +12, recovery +4"},
    {56, "HP +16, SP +16, TP +3, magic +16, debuff +10"},
    {57, "TP +4, spirit +24, recovery +6"},
    {58, "magic +16, spirit +16, agility +16, evasion +16, arcane +48"},
    {59, "SP +16, spirit +16, soul +48, death +16"},
    {60, "HP +24, poison +6, paralysis +6, silence +6, recovery +4"},
    {61, "attack +30, defence +30, magic +30, spirit +30, agility +30, evasion +30"},
    {62, "attack +16, magic +24, agility +10, evasion +10, recovery +4"},
    {63, "HP +12, SP +12, magic +12, spirit +12, poison +12, debuff +12"},
    {64, "attack +16, defence +16, magic +16, spirit +16, agility +16, evasion +16, poison +6, paralysis +6, silence +6, death +6, debuff +6"},
    {65, "HP +12, defence +32, wind +66, recovery +2"},
    {66, "attack +30, cold +50, wind +50, silence +16"},
    {67, "agility +24, evasion +20, heat +32, cold +32, wind +32, nature +32, arcane +32, soul +32"},
    {68, "heat +48, cold +48, wind +48, nature +48, arcane +48, soul +48, poison +12, paralysis +12, silence +12, death +12, debuff +12"},
    {69, "HP +30, spirit +30, wind +50, nature +50, soul +50, poison +16, recovery +6"},
    {70, "magic +30, arcane +60, silence +16, death +16, recovery +4"},
    {71, "SP +16, attack +36, heat +32, cold +32, wind +32, nature +32, arcane +32, soul +32, recovery +4"},
    {72, "attack +36, cold +60, debuff +14"},
    {73, "SP +20, defence +20, spirit +20, heat +48, cold +60, soul +60"},
    {74, "TP +4, attack +20, defence +20, magic +20, spirit +20, agility +20, evasion +20, poison +8, paralysis +8, silence +8, death +8, debuff +8"},
    {75, "attack +38, magic +38"},
    {76, "recovery +16"},
    {77, "SP +10, spirit +60, arcane +72, soul +72, recovery +10"},
    {78, "SP +16, defence +50, spirit +50"},
    {79, "HP +40, TP +2, attack +40, spirit +40, agility +40, recovery +4"},
    {80, "attack +64"},
    {81, "poison +24, paralysis +24, silence +24, death +24, debuff +24"},
    {82, "attack +28, magic +28, heat +44, cold +44, wind +44, nature +44"},
    {83, "HP +24, defence +48, heat +60, debuff +12"},
    {84, "attack +48, defence +48, agility +40, paralysis +15, death +15"},
    {85, "attack +120, magic +120"},
    {86, "defence +50, spirit +40, heat +72, cold +72, wind +72, nature +72, arcane +72, soul +72"},
    {87, "HP +40, attack +48, defence +48, agility +30, evasion +30, poison +15, paralysis +15, recovery +6"},
    {88, "defence +36, spirit +36, poison +20, paralysis +20, silence +20, death +20, debuff +20"},
    {89, "HP +60, defence +60, spirit +60, recovery +6"},
    {90, "attack +68, agility +88, cold +128, paralysis +24"},
    {91, "SP +24, magic +60, arcane +80, soul +80, recovery +12"},
    {92, "attack +96, magic +72"},
    {93, "HP +30, SP +30, attack +40, defence +40, magic +40, spirit +40, agility +40, evasion +40, heat +48, cold +48, wind +48, nature +48, arcane +48, soul +48, poison +12, paralysis +12, silence +12, death +12, debuff +12, recovery +6"},
    {94, "TP +10, heat +100, cold +100, wind +100, nature +100, arcane +100, soul +100, recovery +10"},
    {95, "SP +50, magic +50, spirit +50, heat +80, cold +80, wind +80, nature +80, silence +20"},
    {96, "attack +72, defence +72, spirit +72, agility +72"},
    {97, "TP +12, attack +50, wind +144, paralysis +36"},
    {98, "defence +88, spirit +88, recovery +6"},
    {99, "attack +100, defence +100, magic +100, spirit +100, agility +100, evasion +100"},
};

TEST(EquipTable, EveryEffectOfItems36To99) {
    // A label's position serves as its effect index, so this order must match the effect columns
    // of CEquip.
    static const char* const kLabel[EFFECT_COUNT] = {
        "HP",   "SP",     "TP",     "attack", "defence", "magic",     "spirit",  "agility", "evasion", "heat",    "cold",
        "wind", "nature", "arcane", "soul",   "poison",  "paralysis", "silence", "death",   "debuff",  "recovery"};
    CEquip e;
    // 64 rows, one for each item from 36 to 99.
    ASSERT_EQ(std::size(kItemRows), 64u);
    for (const auto& row : kItemRows) {
        // Starts at zero, so any effect the row does not list is expected to be 0.
        int expected[EFFECT_COUNT] = {};
        std::istringstream in(row.effects);
        std::string part;
        // Each comma-separated piece is one effect; " agility +12" splits at '+' into " agility "
        // and "12".
        while (std::getline(in, part, ',')) {
            const size_t plus = part.find('+');
            // A piece without '+' ends the test at once, because ASSERT returns from the test
            // body.
            ASSERT_NE(plus, std::string::npos) << row.effects;
            std::string label = part.substr(0, plus);
            // Trims spaces on both sides; a label made only of spaces becomes empty and fails the
            // lookup below.
            label.erase(0, label.find_first_not_of(' '));
            label.erase(label.find_last_not_of(' ') + 1);
            // The label's position gives the effect index; "agility" is at 7.
            const auto* at = std::find(std::begin(kLabel), std::end(kLabel), label);
            ASSERT_NE(at, std::end(kLabel)) << label;
            // stoi reads the number after '+'; a label listed twice overwrites the earlier value.
            expected[at - kLabel] = std::stoi(part.substr(plus + 1));
        }
        // Every column of the item is compared, so an extra non-zero effect in CEquip also fails.
        for (int k = 0; k < EFFECT_COUNT; k++) EXPECT_EQ(e.effect[k][row.id], expected[k]) << "item " << row.id << " " << kLabel[k];
    }
}

// Over all items, no effect may be negative, every name must be non-empty and every text line must
// be non-null.
TEST(EquipTable, ColumnsSpotChecks) {
    CEquip e;
    // Counts the items that have a non-zero value in the max-TP and recovery columns.
    int tpItems = 0, recoveryItems = 0;
    for (int item = 0; item < ITEM_COUNT; item++) {
        if (e.effect[EFFECT_MAX_TP][item]) tpItems++;
        if (e.effect[EFFECT_RECOVERY_RATE][item]) recoveryItems++;
        for (int k = 0; k < EFFECT_COUNT; k++) EXPECT_GE(e.effect[k][item], 0);
        EXPECT_GT(std::strlen(e.name[item]), 0u) << item;
        for (int l = 0; l < ITEM_TEXT_LINES; l++) EXPECT_NE(e.text[l][item], nullptr);
    }
    EXPECT_EQ(tpItems, 10);  // 8-11, 56, 57, 74, 79, 94, 97
    EXPECT_EQ(recoveryItems, 21);  // 37, 44, 52, 54, 55, 57, 60, 62, 65, 69-71, 76, 77, 79, 87, 89, 91, 93, 94, 98
    // Item 93 changes 20 effects, all except max TP, matching its row in kItemRows.
    int changed93 = 0;
    for (int k = 0; k < EFFECT_COUNT; k++)
        if (e.effect[k][93]) changed93++;
    EXPECT_EQ(changed93, 20);
    EXPECT_EQ(e.effect[EFFECT_MAX_TP][93], 0);
    // Item 97's wind value of 144 and paralysis value of 36, as listed in kItemRows.
    EXPECT_EQ(e.effect[EFFECT_WIND_RESIST][97], 144);
    EXPECT_EQ(e.effect[EFFECT_PARALYSIS_RESIST][97], 36);
}

}  // namespace
