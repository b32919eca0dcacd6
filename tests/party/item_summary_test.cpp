// The summary an item's description ends with ("炎耐性＋128") against the effects the item
// really has: every figure the four lines quote, read with the name before it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "party/equip.h"
#include "quoted_figures.h"

namespace {

using quoted::Utf8;

// What a quoted name raises, by the labels of the effect columns. A name in a list that
// ends with "耐性" ("毒・麻痺・沈黙耐性") is read with "耐性" added.
struct Word {
    const char32_t* name;
    std::vector<int> columns;
};
const std::vector<Word> kWords = {
    {U"ＨＰ", {EFFECT_HP_RATE}},
    {U"ＳＰ", {EFFECT_SP_RATE}},
    {U"ＴＰ", {EFFECT_MAX_TP}},
    {U"攻撃", {EFFECT_ATTACK_RATE}},
    {U"防御", {EFFECT_DEFENCE_RATE}},
    {U"魔力", {EFFECT_MAGIC_RATE}},
    {U"精神", {EFFECT_SPIRIT_RATE}},
    {U"敏捷", {EFFECT_AGILITY_RATE}},
    {U"回避", {EFFECT_EVASION_RATE}},
    {U"全能力",  // attack to evasion
     {EFFECT_ATTACK_RATE, EFFECT_DEFENCE_RATE, EFFECT_MAGIC_RATE, EFFECT_SPIRIT_RATE,
      EFFECT_AGILITY_RATE, EFFECT_EVASION_RATE}},
    {U"炎耐性", {EFFECT_HEAT_RESIST}},
    {U"氷耐性", {EFFECT_COLD_RESIST}},
    {U"風耐性", {EFFECT_WIND_RESIST}},
    {U"自然耐性", {EFFECT_NATURE_RESIST}},
    {U"秘術耐性", {EFFECT_ARCANE_RESIST}},
    {U"魂耐性", {EFFECT_SOUL_RESIST}},
    {U"全属性耐性",  // the six elements
     {EFFECT_HEAT_RESIST, EFFECT_COLD_RESIST, EFFECT_WIND_RESIST, EFFECT_NATURE_RESIST,
      EFFECT_ARCANE_RESIST, EFFECT_SOUL_RESIST}},
    {U"毒耐性", {EFFECT_POISON_RESIST}},
    {U"麻痺耐性", {EFFECT_PARALYSIS_RESIST}},
    {U"沈黙耐性", {EFFECT_SILENCE_RESIST}},
    {U"状態異常耐性",  // the three ailments
     {EFFECT_POISON_RESIST, EFFECT_PARALYSIS_RESIST, EFFECT_SILENCE_RESIST}},
    {U"即死耐性", {EFFECT_DEATH_RESIST}},
    {U"弱体耐性", {EFFECT_DEBUFF_RESIST}},
    {U"回復率", {EFFECT_RECOVERY_RATE}},
};

const Word* FindWord(const std::u32string& name) {
    for (const Word& w : kWords)
        if (name == w.name) return &w;
    return nullptr;
}

// The names of the list that ends just before text[i]; with "耐性" on the last of them, the
// others are read with it too.
std::vector<std::u32string> NamesBefore(const std::u32string& text, size_t i) {
    std::vector<std::u32string> names = quoted::SplitNames(quoted::PhraseBefore(text, i));
    const std::u32string resist = U"耐性";
    if (quoted::EndsWith(names.back(), resist))
        for (std::u32string& n : names)
            if (!quoted::EndsWith(n, resist)) n += resist;
    return names;
}

// The figures an item's four lines quote, by effect column. A figure is a sign and digits
// after a name list; every other digit, and every name the table does not know, fails.
std::map<int, int> QuotedEffects(const CEquip& equip, int item) {
    std::u32string text;
    for (int l = 0; l < ITEM_TEXT_LINES; l++) text += quoted::Decode(equip.text[l][item]) + U' ';
    std::map<int, int> quotes;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text[i];
        if (quoted::DigitOf(c) >= 0) {
            ADD_FAILURE() << "item " << item << ": a figure without a sign in " << Utf8(text);
            quoted::ReadNumber(text, i);
            continue;
        }
        const bool sign = c == U'＋' || c == U'－';
        if (!sign || i + 1 >= text.size() || quoted::DigitOf(text[i + 1]) < 0) {
            ++i;
            continue;
        }
        const std::vector<std::u32string> names = NamesBefore(text, i);
        size_t end = i + 1;
        const int value = (c == U'－' ? -1 : 1) * quoted::ReadNumber(text, end);
        for (const std::u32string& name : names) {
            const Word* w = FindWord(name);
            if (!w) {
                ADD_FAILURE() << "item " << item << ": \"" << Utf8(name) << "\" before a figure in "
                              << Utf8(text);
                continue;
            }
            for (int column : w->columns) {
                const auto [at, fresh] = quotes.emplace(column, value);
                if (!fresh && at->second != value)
                    ADD_FAILURE() << "item " << item << ": column " << column << " quoted twice in "
                                  << Utf8(text);
            }
        }
        i = end;
    }
    return quotes;
}

}  // namespace

TEST(EquipTable, EverySummaryQuotesTheItemsEffects) {
    const CEquip equip;
    for (int item = 0; item < ITEM_COUNT; item++) {
        const std::map<int, int> quotes = QuotedEffects(equip, item);
        if (quotes.empty()) continue;  // a description without a summary
        for (int k = 0; k < EFFECT_COUNT; k++) {
            const auto q = quotes.find(k);
            EXPECT_EQ(equip.effect[k][item], q == quotes.end() ? 0 : q->second)
                << "item " << item << ", column " << k;
        }
    }
}
