// The figures a party spell's description quotes ("魔力を40上げる") against the buffs the
// built action really gives.
#include <map>
#include <string>
#include <vector>

#include "party/chara.h"
#include "quoted_figures.h"
#include "spell_fixture.h"

namespace {

using quoted::Utf8;

// The stats a description names, as buff entries.
struct Word {
    const char32_t* name;
    std::vector<int> buffs;
};
const std::vector<Word> kWords = {
    {U"攻撃", {BUFF_ATTACK}},
    {U"防御", {BUFF_DEFENCE}},
    {U"魔力", {BUFF_MAGIC}},
    {U"精神", {BUFF_SPIRIT}},
    {U"敏捷", {BUFF_AGILITY}},
    {U"回避", {BUFF_EVASION}},
    {U"六つの能力",  // attack to evasion
     {BUFF_ATTACK, BUFF_DEFENCE, BUFF_MAGIC, BUFF_SPIRIT, BUFF_AGILITY, BUFF_EVASION}},
};
// What may stand between the names and the figure.
const char32_t* const kParticles[] = {U"をすべて", U"を", U"が", U"も"};
// What follows the figure: raised or lowered.
struct Verb {
    const char32_t* text;
    int sign;
};
const Verb kVerbs[] = {{U"上げ", 1}, {U"上が", 1}, {U"下げ", -1}, {U"下が", -1}};
// Names after this are the caster's own, raised by the action's animation.
const std::u32string kOwn = U"自分の";

// What a description quotes: the changes to the targets' buffs, and to the caster's own.
struct Quotes {
    std::map<int, int> target, own;
};

// Every figure of the lines after the first (which names the target and the element), read
// as [自分の] names particle figure verb. A figure in any other form fails.
Quotes QuotedBuffs(const CChara& c, int slot) {
    std::u32string text;
    for (int l = 1; l < SPELL_TEXT_LINES; l++) text += quoted::Decode(c.spellText[slot][l]);
    Quotes quotes;
    const std::string where = "spell " + std::to_string(c.spellId[slot]) + ": ";
    for (size_t i = 0; i < text.size();) {
        if (quoted::DigitOf(text[i]) < 0) {
            ++i;
            continue;
        }
        std::u32string phrase = quoted::PhraseBefore(text, i);
        size_t end = i;
        const int figure = quoted::ReadNumber(text, end);
        i = end;
        const std::u32string after = text.substr(end, 2);
        int sign = 0;
        for (const Verb& v : kVerbs)
            if (after == v.text) sign = v.sign;
        bool particle = false;
        for (const char32_t* p : kParticles)
            if (!particle && quoted::EndsWith(phrase, p)) {
                phrase.resize(phrase.size() - std::u32string(p).size());
                particle = true;
            }
        if (sign == 0 || !particle) {
            ADD_FAILURE() << where << "a figure in a form not read: " << Utf8(text);
            continue;
        }
        const bool own = quoted::StartsWith(phrase, kOwn);
        if (own) phrase.erase(0, kOwn.size());
        std::map<int, int>& into = own ? quotes.own : quotes.target;
        for (const std::u32string& name : quoted::SplitNames(phrase)) {
            const Word* w = nullptr;
            for (const Word& x : kWords)
                if (name == x.name) w = &x;
            if (!w) {
                ADD_FAILURE() << where << "\"" << Utf8(name) << "\" before a figure: " << Utf8(text);
                continue;
            }
            for (int b : w->buffs) into[b] = sign * figure;
        }
    }
    return quotes;
}

int Quoted(const std::map<int, int>& quotes, int buff) {
    const auto q = quotes.find(buff);
    return q == quotes.end() ? 0 : q->second;
}

}  // namespace

TEST_F(SpellTest, EveryDescriptionQuotesTheSpellsBuffs) {
    battle->actingSide = SIDE_PARTY;
    battle->actingSlot = 0;
    battle->targetSlot = 1;
    for (int k = 0; k < CHARA_COUNT; k++) {
        CChara& owner = *party->chara[k];
        for (int slot = 0; slot < SPELL_SLOTS; slot++) {
            const int id = owner.spellId[slot];
            if (id == NO_SPELL) continue;
            const Quotes quotes = QuotedBuffs(owner, slot);
            if (quotes.target.empty() && quotes.own.empty()) continue;  // names no figure
            SCOPED_TRACE("spell " + std::to_string(id) + ": " +
                         Utf8(quoted::Decode(owner.spellText[slot][1])) + " / " +
                         Utf8(quoted::Decode(owner.spellText[slot][2])) + " / " +
                         Utf8(quoted::Decode(owner.spellText[slot][3])));

            // The owner casts from front slot 0, with TP and SP to spare, as in a fight.
            for (int i = 0; i < 4; i++) party->formation[i] = (k + i) % CHARA_COUNT;
            owner.tp = owner.maxTp = 10;
            owner.sp = owner.maxSp = 999;
            for (int& b : battle->partyBuff[0]) b = 0;
            const std::unique_ptr<CSpell> s(Make(id));
            ASSERT_NE(s, nullptr);

            if (!quotes.target.empty()) {
                for (int b = 0; b < BUFF_COUNT; b++)
                    EXPECT_EQ(s->buff[b], Quoted(quotes.target, b)) << "buff " << b;
            }
            if (!quotes.own.empty()) {
                int f = 0;
                while (f < 1000 && s->Animate(f) == 0) f++;
                for (int b = 0; b < BUFF_COUNT; b++)
                    EXPECT_EQ(battle->partyBuff[0][b], Quoted(quotes.own, b)) << "caster's buff " << b;
            }
        }
    }
}
