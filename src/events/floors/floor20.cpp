// The event classes of floor 20 (ids 2000-2099), Quarrowen, the summit: the arrival, the
// stairs, the eight sealed circles on column 24 held by the seal guardians of floor 19, the
// relay point, the chests, and what the clear opens: the twelve star gates, the rematches,
// the tile pair, the last blood seal and the four barrier rooms. The finale (2019) is in
// floor20_b.cpp and the boss rushes (2037, 2040) in floor20_c.cpp.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 2000: the arrival at the summit, once the four guardians of floor 19 are beaten. Gideral
// points north to the door, Mavisk smiles, Ormelda wants a straight answer, and Vessa
// wants it over with. Its end arms the finale again, clears the achievements and arms the
// chests of floor 7 that are still shut away.
namespace ev2000 {
enum {
    CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, MAVISK, OSTREL, QUILLANE, ORMELDA, GIDERAL, ODRANA, PIRRA
};
enum { FINALE = 2019 };
// Pages 40 and 160 go on from a page with the same two portraits and the same speaker, so
// they stand still from their first frame.
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…ここが、迷宮のてっぺん？", "思ってたより、ずいぶん静かな所ね。"}},
    {20, VESSA, ORMELDA, R, {"ええ。ここがクォロウェン、迷宮の頂ですわ。"}},
    {30, GIDERAL, ORMELDA, L, {"四つの封印は砕けた。", "この階の魔法陣も、もはや我らを拒まぬ。"}},
    {40, GIDERAL, ORMELDA, L, {"扉は、この階の北の果てにある。", "…あの者も、そこで待っているはずだ。"}},
    {50, GIDERAL, MAVISK, R, {"ええ、待っていますよ。", "ずっと、ずっと前からね。"}},
    {60, ORMELDA, MAVISK, L, {"マヴィスク、あなたはどちらの味方ですの？", "ここまで来て、まだ含みを残すおつもり？", "はっきりなさいな。"}},
    {70, ORMELDA, QUILLANE, R, {"まあまあ、今さら疑っても仕方ないさ。", "扉まで行けば、どのみち分かることだね。"}},
    {80, PIRRA, QUILLANE, L, {"油断は禁物です。気を引き締めましょう。"}},
    {90, PIRRA, VESSA, R, {"はいはい。", "さっさと終わらせて、帰って寝るわよ。"}},
    {100, ODRANA, VESSA, L, {"ようやくここまで来たわね。", "扉の向こうに何がいようと、", "叩き潰して帰るだけよ。"}},
    {110, ODRANA, GIDERAL, R, {"侮るな。扉の主は、この迷宮そのものだ。", "楽園を夢見た者たちの、成れの果てよ。", "…お前たち、心してかかれ。"}},
    {120, KELWIN, GIDERAL, L, {"楽園、ねぇ…。", "下の階で力尽きた殉教者ってのも、", "その楽園を夢見てたってわけか。", "…なんだか、寒気がしてきたぜ。"}},
    {130, KELWIN, VESSA, R, {"怖気づいたの？", "あんたが刻印に触ったのが始まりでしょ。", "最後まで付き合いなさいよ。", "…私も付き合ってあげるから。"}},
    {140, OSTREL, VESSA, L, {"ふふ、頼もしいね。", "ついに扉の前に立つ時が来たようだ。", "君たちとなら、きっと大丈夫だろう。"}},
    {150, OSTREL, VESSA, R, {"大げさねぇ。", "扉まで行けば、嫌でも分かるわよ。", "魔法陣を抜けて、北へまっすぐね。"}},
    {160, OSTREL, VESSA, R, {"みんな、準備はいい？", "…それじゃ、行きましょ。", "最後の一仕事よ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent2000", kPages, 10);

void OnEnd(CEvent& e) {
    ev::SetState(e, FINALE, EVENT_ARMED);
    if (CParty* p = e.eventList ? e.eventList->party : nullptr)
        for (int& earned : p->achievement) earned = 0;
    // The chests of floor 7 still shut away are armed; an armed or opened one stays so.
    ev::ArmLocked(e, ev::FLOOR7_CHEST_FIRST, ev::FLOOR7_CHEST_LAST);
}
}  // namespace ev2000

// ---------------------------------------------------------------------------------------
// The eight sealed circles, four pairs on column 24, each pair held by one seal guardian of
// floor 19: 1903 the first pair, 1905 the second, 1904 the third, 1906 the last. Bramwyn
// names the seal that holds a shut circle; the guardians name the same seals.
const ev::PageTable kClosedLily = sets::SealedCirclePages("CEvent2002", "「白百合の刻印」で閉ざされているのよ。");
const ev::PageTable kClosedCamellia = sets::SealedCirclePages("CEvent2006", "「紅椿の刻印」で閉ざされているのよ。");
const ev::PageTable kClosedAster = sets::SealedCirclePages("CEvent2004", "「紫苑の刻印」で閉ざされているのよ。");
const ev::PageTable kClosedRose = sets::SealedCirclePages("CEvent2008", "「黒薔薇の刻印」で閉ざされているのよ。");
using CEvent2002 = sets::SealedCircle<1903, 24, 33, kClosedLily>;
using CEvent2003 = sets::SealedCircle<1903, 24, 34, kClosedLily>;
using CEvent2004 = sets::SealedCircle<1905, 24, 31, kClosedAster>;
using CEvent2005 = sets::SealedCircle<1905, 24, 32, kClosedAster>;
using CEvent2006 = sets::SealedCircle<1904, 24, 29, kClosedCamellia>;
using CEvent2007 = sets::SealedCircle<1904, 24, 30, kClosedCamellia>;
using CEvent2008 = sets::SealedCircle<1906, 24, 27, kClosedRose>;
using CEvent2009 = sets::SealedCircle<1906, 24, 28, kClosedRose>;

// ---------------------------------------------------------------------------------------
// The chests of the floor: the box stands on row 35.
constexpr ev::ChestData kChests[] = {
    ev::ItemChest(2012, 95), ev::PtsChest(2013, 168000), ev::PtsChest(2014, 124000),
    ev::ItemChest(2015, 61), ev::ItemChest(2016, 77), ev::ItemChest(2017, 85),
    ev::PtsChest(2018, 555555),
};

// ---------------------------------------------------------------------------------------
// The star gates, armed by the clear: six pairs, each gate leading onto its partner's cell
// with kNeed stars or more, else back to the cell the party came from.
template <int kNeed, int kX, int kY>
class StarGate : public CEvent {
public:
    explicit StarGate(CEventList* owner) : CEvent(owner) { lastImage = 0; }
    int Update() override { return ev::RunStarGate(*this, {.need = kNeed, .x = kX, .y = kY}); }
};
using CEvent2020 = StarGate<2, 37, 6>;
using CEvent2021 = StarGate<2, 37, 5>;
using CEvent2022 = StarGate<2, 24, 13>;
using CEvent2023 = StarGate<2, 24, 12>;
using CEvent2024 = StarGate<2, 27, 23>;
using CEvent2025 = StarGate<2, 27, 22>;
using CEvent2026 = StarGate<3, 25, 23>;
using CEvent2027 = StarGate<3, 25, 22>;
using CEvent2028 = StarGate<4, 23, 23>;
using CEvent2029 = StarGate<4, 23, 22>;
using CEvent2030 = StarGate<5, 21, 23>;
using CEvent2031 = StarGate<5, 21, 22>;

// ---------------------------------------------------------------------------------------
// The rematches of the floor, members of the eighteen; the deep floors' rematches ask for
// no TP check.
using CEvent2032 = sets::Rematch<2032, 48, 0>;
using CEvent2033 = sets::Rematch<2033, 49, 0>;
using CEvent2034 = sets::Rematch<2034, 50, 0>;
using CEvent2035 = sets::Rematch<2035, 51, 0>;
using CEvent2036 = sets::Rematch<2036, 52, 0>;

// The tile pair: 2038 in the east to below the arrival, arming 2039, which leads back.
using CEvent2038 = sets::TeleportTile<24, 42, 2039>;
using CEvent2039 = sets::TeleportTile<45, 32>;

// ---------------------------------------------------------------------------------------
// 2041: the blood seal of the summit (group 65), armed by a clear once the seals have been
// explained on floor 1. No TP check follows its battle.
namespace ev2041 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
enum { GROUP = 65 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…頂上にまで、刻印があるなんてね。"}},
    {2, VESSA, 0, L, {"間違いないわ。あの血塗られた刻印よ。", "こんな所にまで刻まれてるなんて。", "…よっぽど念入りに散らばったのね。"}},
    {3, VESSA, BRAMWYN, R, {"迷宮の頂の刻印…力は桁違いよ。", "…どうする？　解いてみる？"}, ev::PAGE_OWN},
    {10, VESSA, BRAMWYN, L, {"解くわ。ここまで来て、見逃す手はないもの。"}},
    {12, VESSA, KELWIN, R, {"来るぞ！　今までで一番でかい気配だ！"}},
    {15, VESSA, 0, L, {"…はぁ、はぁ。", "さすが頂上の番人、桁が違ったわね。"}},
    {16, VESSA, KELWIN, R, {"刻印は消えたぜ。", "一階の刻印を守る力も、また一つ消えたな。"}},
    {17, VESSA, KELWIN, L, {"これで、刻印もだいぶ減ったわね。"}, 0, 19},
    {19, VESSA, KELWIN, L, {"残りを片付けたら、いよいよ一階の刻印ね。"}},
    {20, VESSA, KELWIN, L, {"散らばった刻印が消えれば、", "大元の刻印も丸裸になるはずよ。", "…面倒だけど、あと少しの辛抱ね。"}},
    {21, VESSA, KELWIN, R, {"悪いな、頂上まで尻拭いさせちまって。", "全部片付いたら、何か奢るぜ。", "…ほどほどの値段でな。"}, PAGE_END},
    {30, VESSA, BRAMWYN, L, {"…今はやめておくわ。", "こんな所で倒れたら、帰るのも面倒だもの。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent2041", kPages);
}  // namespace ev2041

// ---------------------------------------------------------------------------------------
// 2042-2045: the barrier rooms. Each holds one barrier that keeps back the power of the
// door's master; a room played through takes its barrier away (its switch 1), and played
// again, with the barrier gone, puts it back (0). Only the finale reads the switches. The
// rooms share their pages but the two of their own character (image 4): page 70, which
// takes the barrier away, and page 200, which offers to put it back.
namespace barrierRoom {
enum { VESSA = 1, KELWIN = 2, ORMELDA = 3, OWN = 4 };
enum { ASKED = 10, TAKE_AWAY = 20, TAKEN = 70, PUT_BACK = 200, PUT = 220 };

// The pages every room shares; each room adds the two of its own character.
const TalkPage kShared[] = {
    {0, KELWIN, 0, L, {"この部屋、妙な気配がするぜ。"}},
    {10, KELWIN, VESSA, R, {"結界…かしら。床に何か描いてあるわね。"}},
    {20, ORMELDA, VESSA, L, {"扉の主の力を封じている結界ですわ。", "これがある限り、あの者は", "本来の力を出しきれませんの。", "…わたくしたちには好都合ですけれど。"}},
    {30, ORMELDA, KELWIN, R, {"じゃあ、放っとくのが一番だな。"}},
    {40, VESSA, KELWIN, L, {"…でも、なんだか物足りないわね。", "手加減された相手に勝っても、", "すっきりしないじゃない。", "いっそ、外しちゃおうかしら。"}},
    {50, VESSA, ORMELDA, R, {"ふふ、物好きですこと。", "解くなら、縁のある者に任せなさいな。"}},
    {60, KELWIN, ORMELDA, L, {"縁のある者、ねぇ。…おい、頼めるか？"}},
    {210, OWN, VESSA, R, {"そうね、お願いするわ。", "手加減してもらえる方が、やっぱり楽だもの。"}},
    {220, KELWIN, VESSA, L, {"…結界が戻ったな。これで元通りだ。"}, PAGE_END},
};

const ev::PageTable kPirra = ev::Variant(
    "CEvent2042", kShared, 10, {},
    {{TAKEN, KELWIN, OWN, R, {"承知しました。結界、斬らせてもらいます！", "…はっ！　これで、結界は消えました。"}, PAGE_END},
     {PUT_BACK, OWN, VESSA, L, {"結界を、張り直しますか？"}}});
const ev::PageTable kQuillane = ev::Variant(
    "CEvent2043", kShared, 10, {},
    {{TAKEN, KELWIN, OWN, R, {"仕方ないね、僕がやるよ。", "結界の糸を一本ずつ、人形にほどかせて…", "…よし、おしまいさ。", "後悔しても知らないよ？"}, PAGE_END},
     {PUT_BACK, OWN, VESSA, L, {"おや、結界を戻したくなったのかい？", "僕なら、すぐにでも張り直せるよ。"}}});
const ev::PageTable kOstrel = ev::Variant(
    "CEvent2044", kShared, 10, {},
    {{TAKEN, KELWIN, OWN, R, {"私がやろう。こういう術には心得があるんだ。", "…ほら、解けたよ。", "扉の主も、これで少しは本気になるだろうね。"}, PAGE_END},
     {PUT_BACK, OWN, VESSA, L, {"結界を張り直したいのかな？", "君たちが望むなら、元に戻そう。"}}});
const ev::PageTable kBramwyn = ev::Variant(
    "CEvent2045", kShared, 10, {},
    {{TAKEN, KELWIN, OWN, R, {"仕方ないわね、私が解くわ。", "…はい、解けたわ。後悔しても知らないわよ。"}, PAGE_END},
     {PUT_BACK, OWN, VESSA, L, {"結界、張り直してあげましょうか？"}}});

// Page 10's Z: a barrier still standing (0) is taken away; any other value is put back.
template <int kSwitch>
void Branch(CEvent& e, const TalkPage& page) {
    if (page.step == ASKED) ev::Goto(e, ev::StateOf(e, kSwitch) != 0 ? PUT_BACK : TAKE_AWAY);
}
// The ending page's Z: the switch follows the branch played; the room itself stays armed.
template <int kSwitch>
void Toggle(CEvent& e) {
    ev::SetState(e, kSwitch, e.step == TAKEN ? 1 : 0);
}

template <int kId, int kSwitch, const ev::PageTable& kPages, const char* const* kOwn>
class Room : public CEvent {
public:
    explicit Room(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ORMELDA, *kOwn});
    }
    int Update() override {
        static constexpr ev::ScriptData kData = {
            .end = {}, .onEnd = &Toggle<kSwitch>, .transition = 0, .turn = &Branch<kSwitch>};
        return ev::RunScript(*this, kPages, kData);
    }
};
constexpr const char* kStandPirra = ev::STAND_PIRRA;
constexpr const char* kStandQuillane = ev::STAND_QUILLANE;
constexpr const char* kStandOstrel = ev::STAND_OSTREL;
constexpr const char* kStandBramwyn = ev::STAND_BRAMWYN;
}  // namespace barrierRoom

using CEvent2042 = barrierRoom::Room<2042, BARRIER_FIRST, barrierRoom::kPirra, &barrierRoom::kStandPirra>;
using CEvent2043 = barrierRoom::Room<2043, BARRIER_FIRST + 1, barrierRoom::kQuillane, &barrierRoom::kStandQuillane>;
using CEvent2044 = barrierRoom::Room<2044, BARRIER_FIRST + 2, barrierRoom::kOstrel, &barrierRoom::kStandOstrel>;
using CEvent2045 = barrierRoom::Room<2045, BARRIER_FIRST + 3, barrierRoom::kBramwyn, &barrierRoom::kStandBramwyn>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(2000);
CEvent2000::CEvent2000(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV2000_Graph1.png", "img/Event_EV2000_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_MAVISK, ev::STAND_OSTREL, ev::STAND_QUILLANE,
                             ev::STAND_ORMELDA, ev::STAND_GIDERAL, ev::STAND_ODRANA, ev::STAND_PIRRA});
}
int CEvent2000::Update() {
    using namespace ev2000;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 2000, .deepest = 20},
                                             .onEnd = &OnEnd,
                                             .cardTop = CARD_TOP,
                                             .cardBottom = CARD_BOTTOM,
                                             .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(2001, .toFloor = 19, .x = 24, .y = 40, .up = 0)

QUARROWEN_RELAY(2010, 2011)

QUARROWEN_EVENT(2041);
CEvent2041::CEvent2041(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE});
}
int CEvent2041::Update() {
    return ev::RunBloodSeal(*this, ev2041::kTable,
                            {.ownId = 2041, .group = ev2041::GROUP, .tune = assets::BGM_HIDDEN_BOSS_BATTLE, .tpCheck = 0});
}

void RegisterFloor20EventsB(EventRegistry& r);  // floor20_b.cpp
void RegisterFloor20EventsC(EventRegistry& r);  // floor20_c.cpp

void RegisterFloor20Events(EventRegistry& r) {
    REGISTER_EVENT(r, 2000);
    REGISTER_EVENT(r, 2001);
    REGISTER_EVENT(r, 2002);
    REGISTER_EVENT(r, 2003);
    REGISTER_EVENT(r, 2004);
    REGISTER_EVENT(r, 2005);
    REGISTER_EVENT(r, 2006);
    REGISTER_EVENT(r, 2007);
    REGISTER_EVENT(r, 2008);
    REGISTER_EVENT(r, 2009);
    REGISTER_EVENT(r, 2010);
    REGISTER_EVENT(r, 2011);
    RegisterChests<kChests>(r);
    REGISTER_EVENT(r, 2020);
    REGISTER_EVENT(r, 2021);
    REGISTER_EVENT(r, 2022);
    REGISTER_EVENT(r, 2023);
    REGISTER_EVENT(r, 2024);
    REGISTER_EVENT(r, 2025);
    REGISTER_EVENT(r, 2026);
    REGISTER_EVENT(r, 2027);
    REGISTER_EVENT(r, 2028);
    REGISTER_EVENT(r, 2029);
    REGISTER_EVENT(r, 2030);
    REGISTER_EVENT(r, 2031);
    REGISTER_EVENT(r, 2032);
    REGISTER_EVENT(r, 2033);
    REGISTER_EVENT(r, 2034);
    REGISTER_EVENT(r, 2035);
    REGISTER_EVENT(r, 2036);
    REGISTER_EVENT(r, 2038);
    REGISTER_EVENT(r, 2039);
    REGISTER_EVENT(r, 2041);
    REGISTER_EVENT(r, 2042);
    REGISTER_EVENT(r, 2043);
    REGISTER_EVENT(r, 2044);
    REGISTER_EVENT(r, 2045);
    RegisterFloor20EventsB(r);
    RegisterFloor20EventsC(r);
}
