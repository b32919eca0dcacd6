// The event classes of floor 6 (ids 600-699), the autumn fields: the arrival, the stairs,
// the guardian of the lake's upper seal, the chests, the blood seal and the sake shard; the
// rest is in floor06_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 600: the arrival in the autumn fields; talk of food, then Ilvette's orders.
namespace ev600 {
// The values are 1-based positions in the picture list that CEvent600's constructor loads: the two
// card images first, then the standing pictures in the same order. A page field of 0 names no
// picture. Reordering the enum or the list without the other puts the wrong picture on the pages.
enum {
    CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, QUILLANE = 5, PRAXEL = 6, PIRRA = 7, ILVETTE = 8,
    ODRANA = 9
};
// Each page gives its step, the left and right pictures, the speaking side and its lines. The
// steps run from 10 to 170 in tens, so nothing in the table stands at step 0.
const TalkPage kPages[] = {
    {10, QUILLANE, 0, L, {"へえ、一面の落ち葉だね。"}},
    {20, QUILLANE, PRAXEL, R, {"なんだここ、あったかいぞ！", "氷がすぐ溶けちゃうじゃないか！"}},
    {30, QUILLANE, PRAXEL, R, {"…でも、いい匂いがする。", "甘い匂いだ。", "なあ、これ食べられるのか？"}},
    {40, PIRRA, PRAXEL, L, {"栗の実ですね。", "焼けば食べられますよ。"}},
    {50, PIRRA, KELWIN, R, {"秋といえば味覚の秋だな。", "栗に芋に茸に…", "迷宮の中で焼き芋ができるとは", "思わなかったぜ。"}},
    {60, VESSA, KELWIN, L, {"焼き芋、いいわね。", "落ち葉ならいくらでもあるし。", "ここで一休みしましょうよ。"}},
    {70, VESSA, PRAXEL, R, {"あたいは冷たい方がいい！", "焼かないで凍らせて食べる！"}},
    {80, ILVETTE, PRAXEL, L, {"凍った芋は、歯が欠けますよ。"}},
    {90, ILVETTE, QUILLANE, R, {"茸は気をつけた方がいいね。", "迷宮の茸なんて、何が起きるか。"}},
    {100, KELWIN, QUILLANE, L, {"笑い茸くらいなら平気だろ。", "むしろ旅が賑やかになるぜ。"}},
    {110, KELWIN, ILVETTE, R, {"これ以上賑やかになっては困ります。"}},
    {120, KELWIN, ILVETTE, R, {"お嬢様、いかがいたしましょう。", "皆様、すっかり食べる気でございます。"}},
    {130, ODRANA, ILVETTE, L, {"仕方ないわね。", "食べるのは探索が済んでからよ。"}},
    {140, ODRANA, ILVETTE, L, {"見つけた物は全部持ち帰りなさい。", "屋敷で料理させるわ。"}},
    {150, ODRANA, PRAXEL, R, {"えー、今食べたいぞ！", "腹が減っては戦はできないんだ！"}},
    {160, KELWIN, PRAXEL, L, {"どこで覚えたんだ、そんな言葉。", "…まあいい、急ごうぜ。", "先に進めば、それだけ早く食えるさ。"}},
    {170, KELWIN, ILVETTE, R, {"では皆様、参りましょう。", "拾い食いは厳禁でございます。"}, PAGE_END},
};
// The 10 matches the tens that the pages step by. The name is the class of the event that runs the
// table.
const ev::PageTable kTable = ev::Table("CEvent600", kPages, 10);
}  // namespace ev600

// 605: the guardian of the upper seal on the lake's circles (group 15).
namespace ev605 {
// The values are 1-based positions in CEvent605's picture list.
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Steps 30 and 40 have no page. The talk before the battle ends at 20, and it picks up again at
// 50.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…落ち葉の中に、何か潜んでるわ。", "気配が大きいわね。"}},
    {10, VESSA, BRAMWYN, R, {"封印の番人よ。", "下の湖の魔法陣、", "もう一つの封印はこの子の仕業ね。"}},
    {20, KELWIN, BRAMWYN, L, {"下の階の封印を上から掛けるとはな。", "手の込んだ奴だぜ。いくぞ！"}},
    {50, KELWIN, 0, L, {"…よし、倒したぞ。", "落ち葉まみれだけどな。"}},
    {60, KELWIN, BRAMWYN, R, {"封印が解けたわ。", "湖の魔法陣も、これで通れるはずよ。"}},
    {70, VESSA, BRAMWYN, L, {"また下まで戻るのね。", "…焼き芋を食べてからにしない？"}},
    {80, VESSA, BRAMWYN, R, {"それは探索が済んでからよ。", "オドラーナに叱られるわ。"}, PAGE_END},
};
// The 10 matches the spacing of the pages before the battle. The gap from 20 to 50 lies outside
// that spacing.
const ev::PageTable kTable = ev::Table("CEvent605", kPages, 10);
}  // namespace ev605

// ---------------------------------------------------------------------------------------
// 617: the blood seal of the autumn fields (group 27).
namespace ev617 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Page 3 is the only one marked PAGE_OWN. Pages 10-21 follow the seal being taken on, and page 30
// is the answer that leaves it for later. Both paths end on a PAGE_END page.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、この模様は。"}},
    {2, VESSA, 0, L, {"一階で見た刻印と同じね。", "ケルウィンが触って", "あちこちに散ったっていう…"}},
    {3, VESSA, BRAMWYN, R, {"ええ、最初の刻印とつながってるわ。", "…この封印、解いてみる？"}, ev::PAGE_OWN},
    {10, VESSA, BRAMWYN, L, {"やりましょ。放っておけないもの。"}},
    {12, VESSA, KELWIN, R, {"来るぞ、構えろ！"}},
    {15, VESSA, 0, L, {"…はぁ、はぁ。", "とんでもないのが出てきたわね。"}},
    {16, VESSA, KELWIN, R, {"刻印の主ってやつか。", "刻印は消えたみたいだな。"}},
    {17, VESSA, KELWIN, L, {"ええ。最初の刻印の力が、", "また少し弱まった気がするわ。"}, 0, 19},
    {19, VESSA, KELWIN, L, {"…なんとなく、だけど。"}},
    {20, VESSA, KELWIN, L, {"残りの刻印も、", "この上のどこかにあるはずよ。", "全部解けば、きっと…"}},
    {21, VESSA, KELWIN, R, {"最初の刻印も解けるってわけだ。", "俺が触っちまった責任だ、", "最後まで付き合うぜ。"}, PAGE_END},
    {30, VESSA, BRAMWYN, L, {"…今はやめておくわ。", "もう少し準備をしてからね。"}, PAGE_END},
};
// This table is built without the step argument that the other tables pass. Its steps are unevenly
// spaced (0, 2, 3, 10, 12, 15, 16, 17, 19…), and page 17 names 19 as its next step explicitly.
const ev::PageTable kTable = ev::Table("CEvent617", kPages);
}  // namespace ev617

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(600);
CEvent600::CEvent600(CEventList* owner) : CEvent(owner) {
    // Two card images come first, then seven standing pictures. This order is what the ev600 enum
    // numbers 1 to 9.
    ev::LoadPictures(*this, {"img/Event_EV600_Graph1.png", "img/Event_EV600_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_QUILLANE, ev::STAND_PRAXEL, ev::STAND_PIRRA,
                             ev::STAND_ILVETTE, ev::STAND_ODRANA});
}
int CEvent600::Update() {
    using namespace ev600;
    // cardNext is 10, the step of the table's first page, so the talk begins where the two cards
    // hand over. deepest is 6, this floor's number.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 600, .deepest = 6}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// 601, 602 and 616 lead down to floor 5, and 606 leads up to floor 7. up is 1 only for the stairs
// to the higher floor. x and y give a cell on the target floor.
QUARROWEN_STAIRS(601, .toFloor = 5, .x = 17, .y = 33, .up = 0)
QUARROWEN_STAIRS(602, .toFloor = 5, .x = 24, .y = 44, .up = 0)
QUARROWEN_STAIRS(606, .toFloor = 7, .x = 28, .y = 14, .up = 1)
QUARROWEN_STAIRS(616, .toFloor = 5, .x = 31, .y = 19, .up = 0)

QUARROWEN_EVENT(605);
CEvent605::CEvent605(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent605::Update() {
    // battleStep 20 is the last page before the fight against group 15. The pages from 50 come
    // after it.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 605, .tpCheck = 1}, .battleStep = 20, .group = 15, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev605::kTable, kData);
}

// All six chests share cy = 35. Each gives either an item number or skill points. The skill
// caption spells out the amount, so a change to skillPts needs the caption changed too.
QUARROWEN_CHEST(608, .cy = 35, .item = 9)
QUARROWEN_CHEST(609, .cy = 35, .item = 59)
QUARROWEN_CHEST(610, .cy = 35, .skillPts = 2400, .caption = "SkillPts2400獲得！")
QUARROWEN_CHEST(611, .cy = 35, .item = 62)
QUARROWEN_CHEST(612, .cy = 35, .skillPts = 3000, .caption = "SkillPts3000獲得！")
QUARROWEN_CHEST(613, .cy = 35, .item = 26)

QUARROWEN_EVENT(617);
CEvent617::CEvent617(CEventList* owner) : CEvent(owner) {
    // SEAL_PICTURE sits at position 4, after the three standing pictures that the ev617 enum
    // numbers.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE});
}
int CEvent617::Update() {
    // The seal's own runner gets the table and its settings directly, with no ScriptData.
    return ev::RunBloodSeal(*this, ev617::kTable, {.ownId = 617, .group = 27, .tune = assets::BGM_HIDDEN_BOSS_BATTLE,
                                                     .tpCheck = 1});
}

QUARROWEN_EVENT(618);
CEvent618::CEvent618(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
// The whole scene lives in ev::RunSakeShard, given this event's id. The constructor only loads the
// two pictures.
int CEvent618::Update() { return ev::RunSakeShard(*this, 618); }

// This is defined in floor06_b.cpp and holds 603, 604, 607, 614 and 615.
void RegisterFloor06EventsB(EventRegistry& r);  // floor06_b.cpp

// Each id defined in this file is registered here: the arrival, the four stairs, the guardian, six
// chests, the seal and the shard.
void RegisterFloor06Events(EventRegistry& r) {
    REGISTER_EVENT(r, 600);
    REGISTER_EVENT(r, 601);
    REGISTER_EVENT(r, 602);
    REGISTER_EVENT(r, 605);
    REGISTER_EVENT(r, 606);
    REGISTER_EVENT(r, 608);
    REGISTER_EVENT(r, 609);
    REGISTER_EVENT(r, 610);
    REGISTER_EVENT(r, 611);
    REGISTER_EVENT(r, 612);
    REGISTER_EVENT(r, 613);
    REGISTER_EVENT(r, 616);
    REGISTER_EVENT(r, 617);
    REGISTER_EVENT(r, 618);
    // This is called after this file's ids, so the second half's ids are added last.
    RegisterFloor06EventsB(r);
}
