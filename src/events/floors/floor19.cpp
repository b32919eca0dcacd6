// The event classes of floor 19 (ids 1900-1999), where a martyr who dreamed of paradise fell:
// the arrival, the two stairs, the four seal guardians whose seals keep floor 20's circles
// shut, the five pairs of teleport tiles, the chests and the four rematches on the guardians'
// cells.
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1900: the arrival. Mavisk is waiting with word of the four seals and is gone before Ostrel
// can press him; Gideral names the guardians and, grudgingly, asks for the party's help;
// Ormelda needles him; Bramwyn wonders about the martyr of the floor's name.
namespace ev1900 {
enum { CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, MAVISK, OSTREL, ORMELDA, GIDERAL, BRAMWYN };
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…また随分と入り組んだ階ね。"}},
    {20, VESSA, KELWIN, R, {"迷宮の中の迷宮って感じだな。", "上への階段はすぐそこみたいだが…"}},
    {30, VESSA, KELWIN, L, {"階段があっても、", "その先が通れるとは限らないわ。", "この階、あちこちから嫌な魔力が", "流れてきてるもの。…面倒ねぇ。"}},
    {40, VESSA, MAVISK, R, {"ご明察です。", "この階には、四つの刻印が施されています。", "頂への道を閉ざす、古い封印ですよ。"}},
    {50, OSTREL, MAVISK, L, {"ずいぶん詳しいね、マヴィスク。", "君はこの迷宮のことを、", "どこまで知っているのかな。", "…そろそろ聞かせてくれたまえ。"}},
    {60, OSTREL, ORMELDA, R, {"無駄ですわ、オストレル。", "その方なら、もう姿がありませんもの。", "…本当に掴みどころのない方ですこと。"}},
    {70, OSTREL, ORMELDA, L, {"ふふ、君がそこまで言うとはね。", "よほど手を焼いたと見える。"}},
    {80, OSTREL, ORMELDA, R, {"…何が可笑しいんですの。"}},
    {90, OSTREL, ORMELDA, L, {"いや、昔を思い出しただけだよ。"}},
    {100, OSTREL, VESSA, R, {"思い出話なら、後でゆっくりどうぞ。"}},
    {110, KELWIN, VESSA, L, {"で、その刻印ってのは", "どうすりゃ消えるんだ？"}},
    {120, KELWIN, OSTREL, R, {"それは、彼に聞くのが早いだろうね。"}},
    // Page 130 goes on into 140: the same two portraits, Gideral speaking.
    {130, GIDERAL, OSTREL, L, {"刻印には、それぞれ番人がいる。", "番人を倒せば、刻印は力を失う。", "四つ全てを破らねば、", "最上階の魔法陣は開かぬのだ。"}},
    {140, GIDERAL, OSTREL, L, {"番人どもは手強い。", "…癪だが、お前たちの力を借りるぞ。"}},
    {150, GIDERAL, BRAMWYN, R, {"要するに、番人を四体とも倒せってことね。"}},
    {160, GIDERAL, BRAMWYN, L, {"そういうことだ。"}},
    {170, GIDERAL, ORMELDA, R, {"随分と素直になりましたのね、ギデラル。", "以前のあなたなら考えられませんわ。"}},
    {180, GIDERAL, ORMELDA, L, {"…負けは負けだ。それだけのことだ。"}},
    {190, GIDERAL, ORMELDA, R, {"相変わらず、肝心なことは言わない方ですわね。"}},
    {200, GIDERAL, ORMELDA, L, {"お前こそ、なぜまだここにいる。", "私を止めるのではなかったのか。", "…まあよい、好きにせよ。"}},
    {210, GIDERAL, VESSA, R, {"はいはい、喧嘩なら刻印を破ってからにして。"}},
    {220, KELWIN, VESSA, L, {"お前が仕切ると話が早くて助かるぜ。"}},
    {230, KELWIN, GIDERAL, R, {"一つ、言っておく。", "この階は、楽園を夢見た殉教者が", "力尽きた場所だと聞く。油断するな。"}},
    {240, BRAMWYN, GIDERAL, L, {"楽園を夢見た殉教者…", "この迷宮に挑んだ誰か、かしら。", "…古い本で読んだ気がするのだけど。"}},
    {250, BRAMWYN, ORMELDA, R, {"詮索は後になさいな。", "今は番人を探すのが先ですわ。"}},
    {260, GIDERAL, ORMELDA, L, {"その通りだ。", "行くぞ。時は残されておらぬ。"}},
    {270, GIDERAL, VESSA, R, {"…なんであんたが仕切ってるのよ。"}},
    {280, KELWIN, VESSA, L, {"ま、いいじゃないか。行こうぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1900", kPages, 10);
}  // namespace ev1900

// ---------------------------------------------------------------------------------------
// The four seal guardians. Each keeps one seal, named by a flower, that holds a pair of
// floor 20's circles shut (the circles test the guardian's state themselves). The guardian
// whose victory completes the four, in whatever order they fall, arms floor 20's arrival.
// No TP check follows their battles: the members whose TP ran out stay in the formation.
constexpr int kGuardians[] = {1903, 1904, 1905, 1906};
enum { FLOOR20_ARRIVAL = 2000 };

void CompleteGuardianSet(CEvent& e) {
    // Only a locked arrival is armed: one that has already played stays done.
    if (ev::AllDone(e, kGuardians) && ev::StateOf(e, FLOOR20_ARRIVAL) == EVENT_LOCKED)
        ev::SetState(e, FLOOR20_ARRIVAL, EVENT_ARMED);
}

const ev::PageTable kGuardian1903 = sets::GuardianPages("CEvent1903", "「白百合の刻印」は、こいつが守っているのよ。",
                                                        "「白百合の刻印」の力が消えていくわ。", "ってことは、最上階の魔法陣も");
const ev::PageTable kGuardian1904 = sets::GuardianPages("CEvent1904", "「紅椿の刻印」は、こいつが守っているのよ。",
                                                        "「紅椿の刻印」の力が消えていくわ。", "ってことは、最上階の魔法陣も");
const ev::PageTable kGuardian1905 = sets::GuardianPages("CEvent1905", "「紫苑の刻印」は、こいつが守っているのよ。",
                                                        "「紫苑の刻印」の力が消えていくわ。", "ってことは、最上階の魔法陣も");
const ev::PageTable kGuardian1906 = sets::GuardianPages("CEvent1906", "「黒薔薇の刻印」は、こいつが守っているのよ。",
                                                        "「黒薔薇の刻印」の力が消えていくわ。", "ってことは、最上階の魔法陣も");
using CEvent1903 = sets::SealGuardian<1903, 42, kGuardian1903, 0, &CompleteGuardianSet>;
using CEvent1904 = sets::SealGuardian<1904, 43, kGuardian1904, 0, &CompleteGuardianSet>;
using CEvent1905 = sets::SealGuardian<1905, 44, kGuardian1905, 0, &CompleteGuardianSet>;
using CEvent1906 = sets::SealGuardian<1906, 45, kGuardian1906, 0, &CompleteGuardianSet>;

// ---------------------------------------------------------------------------------------
// The five pairs of teleport tiles: an outward tile out on the floor (four of them near a
// guardian) leads to row 43 beside the arrival and arms the return tile there, which from
// then on leads back.
using CEvent1907 = sets::TeleportTile<22, 43, 1911>;
using CEvent1908 = sets::TeleportTile<23, 43, 1912>;
using CEvent1909 = sets::TeleportTile<25, 43, 1913>;
using CEvent1910 = sets::TeleportTile<26, 43, 1914>;
using CEvent1916 = sets::TeleportTile<24, 43, 1915>;
using CEvent1911 = sets::TeleportTile<1, 15>;
using CEvent1912 = sets::TeleportTile<23, 7>;
using CEvent1913 = sets::TeleportTile<26, 7>;
using CEvent1914 = sets::TeleportTile<32, 8>;
using CEvent1915 = sets::TeleportTile<24, 14>;

// ---------------------------------------------------------------------------------------
// The chests: the box stands on row 35. 1921 writes its crown with a variant of the last
// character, and the two SkillPts chests spell their captions each its own way.
constexpr ev::ChestData kChests[] = {
    ev::ItemChest(1917, 80),
    ev::ItemChest(1918, 76),
    ev::ItemChest(1919, 68),
    ev::ItemChest(1920, 7),
    {.ownId = 1921, .cy = 35, .item = 93, .caption = "「王者の宝冦」獲得！"},
    ev::ItemChest(1922, 3),
    ev::ItemChest(1923, 79),
    ev::ItemChest(1924, 40),
    ev::ItemChest(1925, 31),
    {.ownId = 1926, .cy = 35, .skillPts = 88000, .caption = "Skillpts.88000獲得！"},
    ev::ItemChest(1927, 23),
    {.ownId = 1928, .cy = 35, .skillPts = 70000, .caption = "SkillPts.70000獲得！"},
    ev::ItemChest(1929, 15),
    ev::ItemChest(1930, 87),
    ev::ItemChest(1931, 94),
};

// ---------------------------------------------------------------------------------------
// The rematches on the guardians' cells, armed by the finale; members of the rematch set,
// with no TP check after them.
using CEvent1932 = sets::Rematch<1932, 53, 0>;
using CEvent1933 = sets::Rematch<1933, 54, 0>;
using CEvent1934 = sets::Rematch<1934, 55, 0>;
using CEvent1935 = sets::Rematch<1935, 56, 0>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1900);
CEvent1900::CEvent1900(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1900_Graph1.png", "img/Event_EV1900_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_MAVISK, ev::STAND_OSTREL, ev::STAND_ORMELDA,
                             ev::STAND_GIDERAL, ev::STAND_BRAMWYN});
}
int CEvent1900::Update() {
    using namespace ev1900;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1900, .deepest = 19}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// Down to floor 18 onto Gideral's cell, which does not start on this arrival; up to floor 20,
// whose arrival cell is tested at once.
QUARROWEN_STAIRS(1901, .toFloor = 18, .x = 24, .y = 47, .up = 0)
QUARROWEN_STAIRS(1902, .toFloor = 20, .x = 24, .y = 38, .up = 1)

void RegisterFloor19Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1900);
    REGISTER_EVENT(r, 1901);
    REGISTER_EVENT(r, 1902);
    REGISTER_EVENT(r, 1903);
    REGISTER_EVENT(r, 1904);
    REGISTER_EVENT(r, 1905);
    REGISTER_EVENT(r, 1906);
    REGISTER_EVENT(r, 1907);
    REGISTER_EVENT(r, 1908);
    REGISTER_EVENT(r, 1909);
    REGISTER_EVENT(r, 1910);
    REGISTER_EVENT(r, 1911);
    REGISTER_EVENT(r, 1912);
    REGISTER_EVENT(r, 1913);
    REGISTER_EVENT(r, 1914);
    REGISTER_EVENT(r, 1915);
    REGISTER_EVENT(r, 1916);
    RegisterChests<kChests>(r);
    REGISTER_EVENT(r, 1932);
    REGISTER_EVENT(r, 1933);
    REGISTER_EVENT(r, 1934);
    REGISTER_EVENT(r, 1935);
}
