// The event classes of floor 18 (ids 1800-1899), the spiral that leads only onward: the
// arrival, the stairs, the relay point, the three one-way tiles, the chests and the rematch
// that the finale opens. Gideral's scene beside the stairs up (1816) is in floor18_b.cpp.
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1800: the arrival. The passages coil like the inside of a shell and the way back is gone
// as soon as it is passed; Ormelda and Bertrava feel Gideral somewhere ahead.
namespace ev1800 {
enum { CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, OSTREL, BERTRAVA, ORMELDA };
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"…おい、見ろよ。", "通路がぐるぐる渦を巻いてるぞ。"}},
    {20, KELWIN, 0, L, {"でっかい巻貝の中にでもいるみたいだ。"}},
    {30, KELWIN, BERTRAVA, R, {"螺旋ってやつだね。", "上ってるのか、奥に向かってるのか…"}},
    {40, OSTREL, BERTRAVA, L, {"…妙だね。", "今しがた通ってきた道が、もう見えない。", "振り返っても、同じ壁があるだけだ。"}},
    {50, OSTREL, ORMELDA, R, {"一度進んだら、二度と戻れない道…", "ということですわね。", "あの方は、この先にいますわ。"}},
    {60, BERTRAVA, ORMELDA, L, {"分かるのかい？", "…まあ、あたしにも分かるけどさ。", "あの人の魔力は、隠しようがないからね。"}},
    {70, BERTRAVA, VESSA, R, {"…嫌な予感しかしないわね。", "帰って寝たいんだけど。"}},
    {80, BERTRAVA, VESSA, L, {"戻る道がないんじゃ、", "帰るに帰れないだろ。", "諦めて進みな。"}},
    {90, BERTRAVA, KELWIN, R, {"どっちにしろ、頂はもうすぐだ。", "あと二つ上がれば、てっぺんのはずだぜ。"}},
    {100, VESSA, KELWIN, L, {"簡単に言ってくれるわね。", "階段を上がるたびに、", "面倒ごとが増えてる気がするんだけど。", "…気のせいじゃないわよね？"}},
    {110, VESSA, KELWIN, R, {"ああ、気のせいじゃないな。"}},
    {120, BERTRAVA, KELWIN, L, {"ま、ここまで来たんだ。", "面倒ごとにも、最後まで付き合うさ。"}},
    {130, BERTRAVA, VESSA, R, {"はいはい、行けばいいんでしょ。", "さっさと片付けて帰るわよ。"}},
    {140, OSTREL, VESSA, L, {"…ギデラル。", "今度こそ、君の答えを聞かせてもらうよ。", "…行こうか、君たち。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1800", kPages, 10);
}  // namespace ev1800

// ---------------------------------------------------------------------------------------
// The chests of the floor: the box stands on row 35. The two skill-point chests keep their
// own captions; an item chest's caption comes from the item table.
constexpr ev::ChestData kChests[] = {
    {.ownId = 1808, .cy = 35, .skillPts = 32000, .caption = "SkillPts.32000獲得！"},
    {.ownId = 1809, .cy = 35, .skillPts = 30000, .caption = "SkillPts.30000獲得！"},
    ev::ItemChest(1810, 75),
    ev::ItemChest(1811, 23),
    ev::ItemChest(1812, 89),
    ev::ItemChest(1813, 91),
    ev::ItemChest(1814, 15),
    ev::ItemChest(1815, 90),
};

// ---------------------------------------------------------------------------------------
// The tiles lead one way only: none of them lands on a tile.
using CEvent1805 = sets::TeleportTile<25, 0>;
using CEvent1806 = sets::TeleportTile<14, 22>;
using CEvent1807 = sets::TeleportTile<14, 22>;

// The rematch, armed by the finale; after it the members whose TP ran out keep their places.
using CEvent1817 = sets::Rematch<1817, 47, 0>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1800);
CEvent1800::CEvent1800(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1800_Graph1.png", "img/Event_EV1800_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_BERTRAVA, ev::STAND_ORMELDA});
}
int CEvent1800::Update() {
    using namespace ev1800;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1800, .deepest = 18}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(1801, .toFloor = 17, .x = 25, .y = 4, .up = 0)
QUARROWEN_STAIRS(1804, .toFloor = 19, .x = 24, .y = 47, .up = 1)

QUARROWEN_RELAY(1802, 1803)

void RegisterFloor18EventsB(EventRegistry& r);  // floor18_b.cpp

void RegisterFloor18Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1800);
    REGISTER_EVENT(r, 1801);
    REGISTER_EVENT(r, 1802);
    REGISTER_EVENT(r, 1803);
    REGISTER_EVENT(r, 1804);
    REGISTER_EVENT(r, 1805);
    REGISTER_EVENT(r, 1806);
    REGISTER_EVENT(r, 1807);
    REGISTER_EVENT(r, 1817);
    RegisterChests<kChests>(r);
    RegisterFloor18EventsB(r);
}
