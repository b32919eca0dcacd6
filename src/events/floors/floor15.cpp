// The event classes of floor 15 (ids 1500-1599), the cave of shadows: the arrival, the
// stairs, the relay point, the chests, the ten sealed circles with the two seal guardians of
// the floor, and the pair of teleport tiles between the south-west corner and the relay
// point. Isolet's battle (1505) is in floor15_b.cpp.
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1500: the arrival in the dark; Odrana loves it, Vessa would rather sleep, Bramwyn reads
// the shadows as something leaking in from outside the labyrinth, and Bertrava remembers
// what Gideral once let slip.
namespace ev1500 {
enum { CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, OSTREL, BRAMWYN, ODRANA, BERTRAVA };
const TalkPage kPages[] = {
    {10, BRAMWYN, 0, L, {"…暗いわね。灯りの魔法も、", "すぐに闇に呑まれてしまうわ。", "この階の闇は、ただの闇じゃないのよ。"}},
    {20, BRAMWYN, VESSA, R, {"ただの闇じゃないって、どういうこと？", "…まあ、聞いても分からない気がするけど。", "一応聞いておくわ。"}},
    {30, BRAMWYN, VESSA, L, {"影そのものが、この階を満たしているの。", "光を喰らう影…とでも言えばいいかしら。"}},
    {40, BRAMWYN, OSTREL, R, {"ギデラルが言っていたね。", "十五階には、影が満ちている、と。", "どうやら、言葉通りだったようだ。"}},
    {50, ODRANA, OSTREL, L, {"ふふん、いいじゃない。", "私は気に入ったわよ、この階。"}},
    {60, ODRANA, OSTREL, L, {"日の光も届かない、真っ暗な洞窟。", "陰気で、じめじめしてて、", "最高の散歩道だわ。"}},
    {70, ODRANA, OSTREL, L, {"十四階なんて、どの部屋にも窓があって、", "眩しいったらなかったもの。", "あんな所、二度と行くもんですか。", "…思い出しただけで目が痛いわ。"}},
    {80, ODRANA, OSTREL, L, {"この階なら、日傘もいらないわね。", "イルヴェットに持たせてる日傘、", "屋敷に置いてくればよかったわ。", "荷物が一つ減ったのに。"}},
    {90, ODRANA, OSTREL, L, {"さあ、さっさと進むわよ！"}},
    {100, ODRANA, OSTREL, R, {"…オドラーナ、足元には気をつけたまえ。", "影に紛れて、何が潜んでいるか", "分からないからね。"}},
    {110, VESSA, OSTREL, L, {"はぁ…張り切ってるのは一人だけね。", "私はもう帰って寝たいわ。", "暗いところって、眠くなるのよねぇ。", "…ここで寝たら、怒られるかしら。"}},
    {120, VESSA, KELWIN, R, {"怒られるどころか、影に食われるぞ。", "寝るなら町に帰ってからにしろよ。"}},
    {130, VESSA, KELWIN, L, {"分かってるわよ。言ってみただけ。", "…でも、ギデラルの言った通りね。"}},
    {140, VESSA, KELWIN, L, {"十五階には影、十六階には", "理の通じないもの、その上は星々の間…", "あいつ、全部知ってて登ってるのよね。"}},
    {150, VESSA, KELWIN, L, {"知ってて、私たちには何も言わない。", "聞けば聞いたで、", "『いずれ分かる』で済ませるし。", "ほんと、ああいう男って面倒だわ。"}},
    // No page 170: page 160 goes on to Bramwyn.
    {160, VESSA, KELWIN, L, {"まあいいわ。", "どうせ追いかけてれば、", "そのうち全部吐かせられるでしょ。", "とっとと頂まで行って、とっとと寝るの。"}, 0, 180},
    {180, VESSA, BRAMWYN, R, {"あなたらしい結論ね。", "でも、その前に一つだけ聞いて。", "この階の影について、分かったことがあるの。"}},
    {190, VESSA, BRAMWYN, R, {"この迷宮は異空間…", "つまり、私たちの世界の外にある場所よ。", "その『外』との壁が、この階では", "とても薄くなっているみたい。"}},
    {200, VESSA, BRAMWYN, R, {"影は、その薄くなった壁から", "滲み出してきたものだと思うわ。", "何の影なのかは、分からないけれど。"}},
    {210, VESSA, BRAMWYN, R, {"要するに、この階の影は", "迷宮の外から来たものなの。", "うかつに触れたら、何が起きるか", "分からないわ。"}},
    {220, BERTRAVA, BRAMWYN, L, {"外、ねぇ…。", "そういや、ギデラルも似たようなことを", "言ってたっけね。"}},
    {230, BERTRAVA, VESSA, R, {"ギデラルが？", "あんた、あいつから何か聞いてるの？", "知ってることがあるなら、", "今のうちに全部話しなさいよ。"}},
    {240, KELWIN, VESSA, L, {"おいおい、ヴェッサ。", "問い詰める相手が違うだろ。"}},
    {250, KELWIN, VESSA, R, {"違わないわよ。", "ギデラルに聞いても答えないんだから、", "聞ける相手に聞くしかないでしょ。"}},
    {260, BRAMWYN, VESSA, L, {"…一理あるわね。", "ベルトラーヴァ、覚えていることだけでいいわ。"}},
    {270, BRAMWYN, BERTRAVA, R, {"大したことじゃないよ。", "雇われた時に、ちらっと聞いただけさ。", "十五階から上は、迷宮の『外』に近い…ってね。"}},
    {280, VESSA, BERTRAVA, L, {"…それだけ？"}},
    {290, VESSA, KELWIN, R, {"それだけで十分だろ。", "ブラムウィンの読み通りってことだ。"}},
    {300, BERTRAVA, KELWIN, L, {"あとは、そうだね…", "『外』に近いほど、扉にも近いんだとさ。"}},
    {310, BERTRAVA, BRAMWYN, R, {"…扉に、近い？"}},
    {320, BERTRAVA, BRAMWYN, L, {"あたしに聞かないでおくれよ。", "意味までは教えてもらってないんだ。", "…あいつ、肝心なことは言わないからね。"}},
    {330, BERTRAVA, BRAMWYN, R, {"迷宮の外と、頂の扉…。", "何か、つながりがありそうね。", "…とにかく、影には気をつけて進みましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1500", kPages, 10);
}  // namespace ev1500

// ---------------------------------------------------------------------------------------
// The chests of the floor: the box stands on row 35.
constexpr ev::ChestData kChests[] = {
    ev::ItemChest(1506, 72), ev::ItemChest(1507, 69), ev::PtsChest(1508, 20000),
    ev::PtsChest(1509, 16000), ev::PtsChest(1510, 20000), ev::ItemChest(1511, 58),
    ev::ItemChest(1512, 41), ev::ItemChest(1513, 75), ev::ItemChest(1514, 30),
    ev::ItemChest(1515, 51),
};

// ---------------------------------------------------------------------------------------
// The seal guardians of the floor: 1526's seal keeps circles of this floor shut, 1527's the
// circles of floor 16.
const ev::PageTable kGuardian1526 = sets::GuardianPages("CEvent1526", "黒影の封印の力は、こいつから出ているわ。",
                                                        "黒影の封印の力が消えていくわ。", "ってことは、この階の魔法陣も");
const ev::PageTable kGuardian1527 = sets::GuardianPages("CEvent1527", "虚空の封印の力は、こいつから出ているわ。",
                                                        "虚空の封印の力が消えていくわ。", "ってことは、十六階の魔法陣も");
using CEvent1526 = sets::SealGuardian<1526, 39, kGuardian1526>;
using CEvent1527 = sets::SealGuardian<1527, 40, kGuardian1527>;

// ---------------------------------------------------------------------------------------
// The ten sealed circles, five pairs, each pair held by one guardian: 1421 (floor 14) the
// first two pairs, 1420 (floor 14) the third, 1526 the last two.
const ev::PageTable kClosedGale = sets::SealedCirclePages("CEvent1516", "この魔法陣は翠嵐の封印で閉ざされているのよ。");
const ev::PageTable kClosedMoon = sets::SealedCirclePages("CEvent1520", "この魔法陣は蒼月の封印で閉ざされているのよ。");
const ev::PageTable kClosedShadow = sets::SealedCirclePages("CEvent1522", "この魔法陣は黒影の封印で閉ざされているのよ。");
using CEvent1516 = sets::SealedCircle<1421, 48, 22, kClosedGale>;
using CEvent1517 = sets::SealedCircle<1421, 48, 23, kClosedGale>;
using CEvent1518 = sets::SealedCircle<1421, 13, 48, kClosedGale>;
using CEvent1519 = sets::SealedCircle<1421, 12, 48, kClosedGale>;
using CEvent1520 = sets::SealedCircle<1420, 27, 39, kClosedMoon>;
using CEvent1521 = sets::SealedCircle<1420, 27, 38, kClosedMoon>;
using CEvent1522 = sets::SealedCircle<1526, 19, 27, kClosedShadow>;
using CEvent1523 = sets::SealedCircle<1526, 19, 26, kClosedShadow>;
using CEvent1524 = sets::SealedCircle<1526, 15, 11, kClosedShadow>;
using CEvent1525 = sets::SealedCircle<1526, 14, 11, kClosedShadow>;

// ---------------------------------------------------------------------------------------
// The teleport pair: 1528 in the south-west corner to beside the relay point, arming 1529,
// which leads back to beside 1528.
using CEvent1528 = sets::TeleportTile<44, 47, 1529>;
using CEvent1529 = sets::TeleportTile<6, 48>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1500);
CEvent1500::CEvent1500(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1500_Graph1.png", "img/Event_EV1500_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_BRAMWYN, ev::STAND_ODRANA,
                             ev::STAND_BERTRAVA});
}
int CEvent1500::Update() {
    using namespace ev1500;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1500, .deepest = 15}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(1501, .toFloor = 14, .x = 41, .y = 45, .up = 0)
QUARROWEN_STAIRS(1504, .toFloor = 16, .x = 23, .y = 21, .up = 1)

QUARROWEN_RELAY(1502, 1503)

void RegisterFloor15EventsB(EventRegistry& r);  // floor15_b.cpp

void RegisterFloor15Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1500);
    REGISTER_EVENT(r, 1501);
    REGISTER_EVENT(r, 1502);
    REGISTER_EVENT(r, 1503);
    REGISTER_EVENT(r, 1504);
    REGISTER_EVENT(r, 1516);
    REGISTER_EVENT(r, 1517);
    REGISTER_EVENT(r, 1518);
    REGISTER_EVENT(r, 1519);
    REGISTER_EVENT(r, 1520);
    REGISTER_EVENT(r, 1521);
    REGISTER_EVENT(r, 1522);
    REGISTER_EVENT(r, 1523);
    REGISTER_EVENT(r, 1524);
    REGISTER_EVENT(r, 1525);
    REGISTER_EVENT(r, 1526);
    REGISTER_EVENT(r, 1527);
    REGISTER_EVENT(r, 1528);
    REGISTER_EVENT(r, 1529);
    RegisterChests<kChests>(r);
    RegisterFloor15EventsB(r);
}
