// The event classes of floor 9 (ids 900-999), the great labyrinth: the arrival, the
// stairs, the relay points, the chests, the butterfly, the sake shard, Tuppa's barrier
// (907), the black cat (918), the star gates and the tiles after the clear, and the blood
// seal. Gorrisk (906) and Ostrel's scene (908) are in floor09_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_LEAVE;

namespace {

// ---------------------------------------------------------------------------------------
// 900: the arrival in the great labyrinth; someone has passed here first.
namespace ev900 {
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, ODRANA = 5, BRAMWYN = 6, QUILLANE = 7 };
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"…なんだ、この階。空気が重いぞ。"}},
    {20, KELWIN, ODRANA, R, {"壁まで殺気立ってるじゃない。"}},
    {30, VESSA, ODRANA, L, {"入り口からこれじゃ、先が思いやられるわね。", "…帰って寝ちゃだめかしら。"}},
    {40, VESSA, KELWIN, R, {"だめに決まってるだろ。"}},
    {50, ODRANA, KELWIN, L, {"当たり前でしょ。引き返すなんて許さないわよ。"}},
    {60, ODRANA, BRAMWYN, R, {"迷宮の造りも、下の階とは別物ね。"}},
    {70, QUILLANE, BRAMWYN, L, {"通路の組み方が意地悪だね。", "迷わせて、疲れさせて、仕留める気さ。"}},
    {80, QUILLANE, KELWIN, R, {"おっかないこと言うなよ。", "…でも、確かに道がねじれてるな。"}},
    {90, QUILLANE, KELWIN, R, {"さっきから同じ所を回ってる気がするぜ。", "それに、見ろよ、あの壁の傷。", "俺たちより先に、誰かが", "ここを通った跡じゃないか？"}},
    {100, QUILLANE, KELWIN, L, {"それも新しい傷だね。", "先客は、まだ近くにいるかもしれないよ。"}},
    {110, QUILLANE, BRAMWYN, R, {"剣と魔法の気配が残ってるわ。", "誰かが戦ってるのよ。慎重に進みましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent900", kPages, 10);

// The chests of floor 7 that were still shut away are armed; opened ones stay opened.
void ArmFloorSevenChests(CEvent& e) { ev::ArmLocked(e, ev::FLOOR7_CHEST_FIRST, ev::FLOOR7_CHEST_LAST); }
}  // namespace ev900

// ---------------------------------------------------------------------------------------
// 907: the barrier before Ostrel's battlefield. Without Tuppa it whitens the screen and
// puts the party back on the cell west of it; with her it lets the party through.
namespace ev907 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3, TUPPA = 4 };
enum { CHARA_TUPPA = 5 };
const TalkPage kPages[] = {
    // Sent back.
    {40, VESSA, 0, L, {"…あら？"}},
    {50, VESSA, KELWIN, R, {"おい、さっきの場所に戻ってるぞ。"}},
    {60, BRAMWYN, KELWIN, L, {"さっきの白い光…", "一歩踏み込んだ途端に、", "押し戻されたみたいね。"}},
    {70, BRAMWYN, KELWIN, L, {"空間がねじれてるのよ。", "入った者を、わざと手前に", "送り返すようにできてるわ。"}},
    {80, BRAMWYN, VESSA, R, {"つまり、通せんぼってこと？"}},
    {90, BRAMWYN, VESSA, R, {"何度やっても同じかしら。", "…面倒くさいわね。", "誰か、どうにかできないの？"}},
    {100, BRAMWYN, VESSA, L, {"私にも仕組みが読めないのよ。", "迷わせるための、ずいぶん古い術式ね。"}},
    {110, BRAMWYN, KELWIN, R, {"力ずくで破れないのか？", "…いや、やめとくか。", "刻印の二の舞はごめんだぜ。"}},
    {120, BRAMWYN, KELWIN, L, {"賢明ね。", "今は、別の道を探しましょう。"}, PAGE_LEAVE},
    // Tuppa knows the barrier.
    {200, TUPPA, 0, L, {"あっ、これ、トゥッパ知ってるの！"}},
    {210, TUPPA, VESSA, R, {"知ってるって、何を？", "この先に、何かあるの？"}},
    {220, TUPPA, VESSA, L, {"ご主人さまたちのお家の結界だよ！"}},
    {230, TUPPA, KELWIN, R, {"結界？　ただの通路にしか見えないが。", "何も起きないぞ？"}},
    {240, TUPPA, KELWIN, L, {"知らない人が入るとね、", "白く光って、入り口に", "戻されちゃうの。"}},
    {250, TUPPA, KELWIN, L, {"でも、トゥッパはお家の子だから、", "いっしょにいる人も", "通してくれるんだよ。", "ご主人さまたちが作ったんだもん。"}},
    {260, TUPPA, KELWIN, R, {"へえ、そいつは便利だな。", "ってことは、この近くに…？"}},
    {270, TUPPA, KELWIN, L, {"ご主人さまたちの匂い、", "ここだと少しだけするの…"}},
    {280, TUPPA, KELWIN, R, {"近いってことか。"}},
    {290, VESSA, KELWIN, L, {"手がかりにはなりそうね。", "トゥッパ、連れてきてよかったわ。"}},
    {300, VESSA, TUPPA, R, {"えへへ、トゥッパ、役に立ったの！"}},
    {310, KELWIN, TUPPA, L, {"ああ、大手柄だな。"}},
    {320, KELWIN, TUPPA, R, {"でもね、", "この結界、だいぶ古くなってるの。", "ところどころ、ほつれてるんだよ。"}},
    {330, KELWIN, TUPPA, R, {"ご主人さまたち、", "ずっと直してないのかな…", "…元気かな。"}},
    {340, KELWIN, TUPPA, L, {"心配すんな。", "この先を進めば、", "きっと何か分かるさ。"}},
    {350, KELWIN, TUPPA, R, {"…うん！"}},
    {360, VESSA, TUPPA, L, {"さ、行きましょ。", "結界の気が変わらないうちにね。"}},
    {370, VESSA, KELWIN, R, {"結界に気なんてあるのかよ。", "…まあ、急ぐに越したことはないか。"}},
    {380, TUPPA, KELWIN, L, {"みんな、トゥッパについてきてね！"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent907", kPages, 10);

// The move back to (18, 11) under the white flash; its fall goes on to the pages.
constexpr ev::FlashMove kSendBack = {.x = 18, .y = 11, .rise = 10, .stride = 10};

int Own(CEvent& e, const ev::PageTable&) {
    if (e.step == 0) {
        const CParty* p = e.eventList ? e.eventList->party : nullptr;
        ev::Goto(e, p && p->joined[CHARA_TUPPA] ? 200 : 10);
    } else if (ev::FlashMoveStep(e, kSendBack)) {
        ev::Goto(e, 40);
    }
    return 0;
}

// The white only while the move runs; the pages after it show none.
void Flash(CEvent& e) { ev::DrawFlashMove(e, kSendBack); }
}  // namespace ev907

// ---------------------------------------------------------------------------------------
// 918: Dovessa's darkness; from her 150th battle on, the black cat shows in it.
namespace ev918 {
enum { VESSA = 1, KELWIN = 2, DOVESSA = 3, PIRRA = 4 };
enum { CHARA_DOVESSA = 11, SIGHTING_BATTLES = 150, FADE = 375, FADE_SLOT = 1, FADE_FRAMES = 40 };
const TalkPage kPages[] = {
    // Dovessa wanders in her darkness.
    {10, DOVESSA, 0, L, {"いたっ。"}},
    {20, DOVESSA, 0, L, {"…また壁だよぉ。", "この階、壁ばっかりなのぉ。"}},
    {30, DOVESSA, 0, L, {"ねえ、誰かいるのぉ？", "真っ暗で、何にも見えないよぉ。"}},
    {40, DOVESSA, KELWIN, R, {"お前の暗闇のせいだろ。", "…って、言っても無駄か。", "ほら、こっちだ。", "手を貸してやるから。"}},
    {50, VESSA, KELWIN, L, {"まったく、世話が焼けるわね。", "少しは前を見て歩きなさいよ。", "…前が見えないんだったわね。"}},
    {60, VESSA, DOVESSA, R, {"えへへぇ、ごめんねぇ。"}},
    {80, KELWIN, 0, L, {"…なあ、今、暗闇の中で", "何か動かなかったか？", "小さい影みたいなのが。"}},
    {90, KELWIN, VESSA, R, {"気のせいじゃない？", "ドヴェッサの闇の中じゃ、", "何だって動いて見えるわよ。"}},
    {100, PIRRA, VESSA, L, {"…いえ、私も感じました。", "何かの気配が、一瞬だけ。"}},
    {110, PIRRA, VESSA, R, {"ピラまで？", "…ま、今は何もいないみたいだし、", "放っておきましょ。"}},
    {120, KELWIN, VESSA, L, {"ああ。ただの影だといいがな。"}},
    {130, KELWIN, PIRRA, R, {"念のため、警戒はしておきます。", "魂に触れるような、", "嫌な気配でしたから。"}, PAGE_LEAVE},
    // The sighting.
    {300, DOVESSA, 0, L, {"…あれぇ？　何かいるよぉ。"}},
    {310, DOVESSA, VESSA, R, {"また暗闇？　…待って、あれは何？"}},
    {320, KELWIN, VESSA, L, {"猫…か？　黒い猫だ。", "闇の中で目だけ光ってるぞ。"}},
    {330, KELWIN, VESSA, R, {"こんな所に猫？"}},
    {340, KELWIN, VESSA, L, {"それに、後ろにいるでかいのは…", "なんだ、あれ。", "人の形をした、霊か？"}},
    {350, KELWIN, DOVESSA, R, {"ねこちゃんだぁ。", "おいしそうだよぉ。"}},
    {360, VESSA, DOVESSA, L, {"ちょっと、ドヴェッサ！", "食べちゃだめよ。", "どう見たって、ただの猫じゃ", "ないでしょ、あれ。"}},
    {370, VESSA, DOVESSA, R, {"いただきまぁす…", "…あれぇ？"}, ev::PAGE_KEEP, FADE},
    {380, PIRRA, DOVESSA, L, {"…消えました。"}},
    {390, PIRRA, VESSA, R, {"白い光と一緒に、消えたわね。"}},
    {400, PIRRA, VESSA, R, {"後ろの大きな影も一緒に。", "…何だったのかしら。", "猫が魂でも運んでるみたい", "だったわね。"}},
    {410, DOVESSA, VESSA, L, {"ねこちゃん、逃げちゃったよぉ。", "お腹すいたなぁ。"}},
    {420, DOVESSA, KELWIN, R, {"食おうとするからだろ。", "…あの猫、また出てきそうな", "気がするぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent918", kPages, 10);

int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 0) {
        const CParty* p = e.eventList ? e.eventList->party : nullptr;
        const CChara* dovessa = p ? p->chara[CHARA_DOVESSA] : nullptr;
        ev::Goto(e, dovessa && dovessa->battleCount >= SIGHTING_BATTLES ? 300 : 10);
    } else if (e.step == 70) {
        ev::WaitStep(e, 60, 80);
    } else if (e.step == FADE) {
        // Page 370 stands where it stopped while the cat fades out in the white.
        int& fade = ev::WorkCounter(e, FADE_SLOT);
        if (fade > 0) --fade;
        ev::DrawHeldPage(e, *ev::FindPage(t, 370), t.lineGap);
        if (fade == 0) ev::Goto(e, 380);
    }
    return 0;
}

void Turn(CEvent& e, const TalkPage& page) {
    if (page.step == 370) ev::WorkCounter(e, FADE_SLOT) = FADE_FRAMES;
}

void Flash(CEvent& e) {
    if (e.step >= 300 && e.step <= FADE) ev::DrawWorkFlash(e, FADE_SLOT, 6);
}
}  // namespace ev918

// ---------------------------------------------------------------------------------------
// 923: the blood seal of the great labyrinth (group 66), armed after the clear.
namespace ev923 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…この壁の模様、もしかして。"}},
    {2, VESSA, 0, L, {"やっぱり。あの刻印と同じだわ。", "こんな所にまで", "散らばってたのね。"}},
    {3, VESSA, BRAMWYN, R, {"一階の刻印とつながってるわ。", "…どうする？　解いてみる？"}, ev::PAGE_OWN},
    {10, VESSA, BRAMWYN, L, {"解くわ。ここまで来て見逃せないもの。"}},
    {12, VESSA, KELWIN, R, {"出てくるぞ！　構えろ！"}},
    {15, VESSA, 0, L, {"…ふぅ。今度のも手強かったわね。", "さすが、この階の番人ってところかしら。"}},
    {16, VESSA, KELWIN, R, {"刻印は消えたぜ。", "最初の刻印の力も、また弱まったはずだ。", "…俺の尻拭いに付き合わせて悪いな。"}},
    {17, VESSA, KELWIN, L, {"今さら何言ってるのよ。"}, 0, 19},
    {19, VESSA, KELWIN, L, {"…貸しにしておくわ。"}},
    {20, VESSA, KELWIN, L, {"全部終わったら、", "高いお酒でもおごってもらおうかしら。", "それでチャラにしてあげる。"}},
    {21, VESSA, KELWIN, R, {"へいへい。安くつく相手で助かるぜ。", "…よし、行くか。", "残りの刻印も片付けようぜ。"}, PAGE_END},
    {30, VESSA, BRAMWYN, L, {"…今はやめておくわ。", "もう少し力をつけてから来ましょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent923", kPages);
}  // namespace ev923

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(900);
CEvent900::CEvent900(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV900_Graph1.png", "img/Event_EV900_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN, ev::STAND_QUILLANE});
}
int CEvent900::Update() {
    using namespace ev900;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 900, .deepest = 9},
                                             .onEnd = &ArmFloorSevenChests,
                                             .cardTop = CARD_TOP,
                                             .cardBottom = CARD_BOTTOM,
                                             .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(901, .toFloor = 8, .x = 42, .y = 31, .up = 0)
QUARROWEN_STAIRS(915, .toFloor = 10, .x = 23, .y = 26, .up = 1)
QUARROWEN_RELAY(902, 903)
QUARROWEN_RELAY(904, 905)

QUARROWEN_EVENT(907);
CEvent907::CEvent907(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::STAND_TUPPA});
}
int CEvent907::Update() {
    // Sent back, it stays armed (page 120 leaves); explained, it is done.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 907}, .own = &ev907::Own, .overlay = &ev907::Flash, .transition = 0};
    return ev::RunScript(*this, ev907::kTable, kData);
}

QUARROWEN_CHEST(909, .cy = 35, .item = 64)
QUARROWEN_CHEST(910, .cy = 35, .item = 51)
QUARROWEN_CHEST(911, .cy = 35, .item = 67)
QUARROWEN_CHEST(912, .cy = 35, .item = 45)
QUARROWEN_CHEST(913, .cy = 35, .skillPts = 3600, .caption = "SkillPts3600獲得！")
QUARROWEN_CHEST(914, .cy = 35, .skillPts = 4000, .caption = "SkillPts4000獲得！")

QUARROWEN_EVENT(917);
CEvent917::CEvent917(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent917::Update() { return ev::RunSakeShard(*this, 917); }

QUARROWEN_EVENT(918);
CEvent918::CEvent918(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_DOVESSA, ev::STAND_PIRRA});
}
int CEvent918::Update() {
    // The short scene leaves it armed (page 130); the sighting marks it done, arms the
    // follow-up once the whole black cat set is done, and gives the fade's slot back at 0.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 918, .clearWork = ev918::FADE_SLOT},
                                             .onEnd = &sets::CompleteBlackCatSet,
                                             .own = &ev918::Own,
                                             .overlay = &ev918::Flash,
                                             .transition = 0,
                                             .turn = &ev918::Turn};
    return ev::RunScript(*this, ev918::kTable, kData);
}

// The star gates, armed after the clear: two stars open each to the other.
QUARROWEN_EVENT(919);
CEvent919::CEvent919(CEventList* owner) : CEvent(owner) { lastImage = 0; }
int CEvent919::Update() { return ev::RunStarGate(*this, {.need = 2, .x = 31, .y = 18}); }

QUARROWEN_EVENT(920);
CEvent920::CEvent920(CEventList* owner) : CEvent(owner) { lastImage = 0; }
int CEvent920::Update() { return ev::RunStarGate(*this, {.need = 2, .x = 9, .y = 0}); }

using CEvent916 = sets::Butterfly<916>;
// The tile pair after the clear: 921 arms its partner while it runs.
using CEvent921 = sets::TeleportTile<24, 15, 922>;
using CEvent922 = sets::TeleportTile<24, 16>;  // back to 921's cell

QUARROWEN_EVENT(923);
CEvent923::CEvent923(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE});
}
int CEvent923::Update() {
    return ev::RunBloodSeal(*this, ev923::kTable, {.ownId = 923, .group = 66, .tune = assets::BGM_HIDDEN_BOSS_BATTLE,
                                                     .tpCheck = 1});
}

void RegisterFloor09EventsB(EventRegistry& r);  // floor09_b.cpp

void RegisterFloor09Events(EventRegistry& r) {
    REGISTER_EVENT(r, 900);
    REGISTER_EVENT(r, 901);
    REGISTER_EVENT(r, 902);
    REGISTER_EVENT(r, 903);
    REGISTER_EVENT(r, 904);
    REGISTER_EVENT(r, 905);
    REGISTER_EVENT(r, 907);
    REGISTER_EVENT(r, 909);
    REGISTER_EVENT(r, 910);
    REGISTER_EVENT(r, 911);
    REGISTER_EVENT(r, 912);
    REGISTER_EVENT(r, 913);
    REGISTER_EVENT(r, 914);
    REGISTER_EVENT(r, 915);
    REGISTER_EVENT(r, 916);
    REGISTER_EVENT(r, 917);
    REGISTER_EVENT(r, 918);
    REGISTER_EVENT(r, 919);
    REGISTER_EVENT(r, 920);
    REGISTER_EVENT(r, 921);
    REGISTER_EVENT(r, 922);
    REGISTER_EVENT(r, 923);
    RegisterFloor09EventsB(r);
}
