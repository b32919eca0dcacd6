#include <gtest/gtest.h>

#include <cstring>

#include "party/party.h"

namespace {

int FirstSpellId(int k) { return k < 20 ? 5 * k + 1 : 201 + 5 * (k - 20); }

TEST(CharaDefaults, BeforeTheFirstLoad) {
    CParty party;
    for (int k = 0; k < CHARA_COUNT; k++) {
        const CChara& c = *party.chara[k];
        EXPECT_EQ(c.level, 0);
        EXPECT_EQ(c.exp, 0);
        EXPECT_EQ(c.battleCount, 0);
        EXPECT_EQ(c.recoveryRate, k == 16 ? 12 : 0) << k;
        for (int v : c.statRate) EXPECT_EQ(v, 0);
        for (int v : c.elementResist) EXPECT_EQ(v, 0);
        for (int v : c.skillLevel) EXPECT_EQ(v, 0);
        // Empty until the first load (an item id of 0 would mean item 0).
        for (int v : c.equipSlot) EXPECT_EQ(v, NO_ITEM);
    }
}

TEST(CharaDefaults, TableSpotChecks) {
    CParty party;
    struct Row {
        int index;
        const char* name;
        int expRate;
        int growth[STAT_COUNT];
        int tpCost, soulCost;
    } rows[] = {
        {0, "Vessa", 90, {8, 6, 9, 9, 8, 2, 12, 20}, 5500, 300},
        {2, "Odrana", 132, {16, 10, 4, 9, 12, 6, 19, 8}, 4500, 1200},
        {16, "Thaddra", 120, {14, 3, 3, 2, 8, 1, 28, 10}, 5000, 300},
        {25, "Isolet", 128, {22, 5, 14, 1, 11, 0, 16, 16}, 7000, 900},
        {31, "Gideral", 144, {16, 10, 12, 10, 11, 3, 16, 16}, 9000, 400},
    };
    for (const Row& r : rows) {
        const CChara& c = *party.chara[r.index];
        EXPECT_STREQ(c.name, r.name);
        EXPECT_EQ(c.expRate, r.expRate);
        for (int i = 0; i < STAT_COUNT; i++) EXPECT_EQ(c.growth[i], r.growth[i]) << r.index;
        EXPECT_EQ(c.skillCostRate[SKILL_TP], r.tpCost);
        EXPECT_EQ(c.skillCostRate[SKILL_SOUL], r.soulCost);
    }
}

TEST(CharaDefaults, SpellSlots) {
    CParty party;
    const int spellCount[CHARA_COUNT] = {5, 5, 2, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3, 4, 4, 4,
                                         4, 4, 4, 4, 5, 5, 5, 4, 4, 3, 4, 5, 5, 4, 5, 5};
    int filled = 0;
    for (int k = 0; k < CHARA_COUNT; k++) {
        const CChara& c = *party.chara[k];
        for (int s = 0; s < SPELL_SLOTS; s++) {
            if (s < spellCount[k]) {
                EXPECT_EQ(c.spellId[s], FirstSpellId(k) + s) << k << "/" << s;
                EXPECT_GT(c.spellCost[s], 0);
                EXPECT_GT(std::strlen(c.spellName[s]), 0u);
                EXPECT_GT(std::strlen(c.spellText[s][0]), 0u);
                filled++;
            } else {
                EXPECT_EQ(c.spellId[s], NO_SPELL) << k << "/" << s;
            }
        }
    }
    EXPECT_EQ(filled, 134);
    struct Cost {
        int index, slot, cost;
    } costs[] = {{1, 3, 160}, {4, 0, 52}, {6, 3, 10}, {19, 3, 88}, {22, 4, 138}, {26, 0, 10},
                 {30, 3, 244}, {31, 1, 188}, {29, 3, 188}, {25, 2, 166}};
    for (const Cost& c : costs) EXPECT_EQ(party.chara[c.index]->spellCost[c.slot], c.cost);
}

TEST(EquipTable, GroupsOfSingleEffects) {
    CEquip e;
    for (int item = 0; item < 36; item++) {
        int nonZero = 0;
        for (int k = 0; k < EFFECT_COUNT; k++)
            if (e.effect[k][item]) nonZero++;
        EXPECT_EQ(nonZero, 1) << item;
        const int g = item / 4, j = item % 4;
        EXPECT_EQ(e.effect[g][item], (g == EFFECT_MAX_TP ? 2 : 10) * (j + 1)) << item;
    }
}

TEST(EquipTable, ColumnsSpotChecks) {
    CEquip e;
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
    int changed93 = 0;
    for (int k = 0; k < EFFECT_COUNT; k++)
        if (e.effect[k][93]) changed93++;
    EXPECT_EQ(changed93, 20);
    EXPECT_EQ(e.effect[EFFECT_MAX_TP][93], 0);
    EXPECT_EQ(e.effect[EFFECT_WIND_RESIST][97], 144);
    EXPECT_EQ(e.effect[EFFECT_PARALYSIS_RESIST][97], 36);
}

}  // namespace
