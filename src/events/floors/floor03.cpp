// The event classes of floor 3 (ids 300-399), first half: the arrival in the fortress
// city, the stairs, the relay point, the rival's challenge and her doll, the sealed
// circles. The hunts, the darkness, Dovessa's recruitment, the chests, the finds and the
// switch are in floor03_b.cpp.

#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 300: the arrival: the title card, then the walls of the empty city. Page 10 ends the
// scene unless Tibbane has joined; with her, the gatekeeper has a word on the open gate.
namespace ev300 {
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, ODRANA = 4, BRAMWYN = 5, KELWIN = 6, TIBBANE = 7 };
// TIBBANE_ROSTER is the slot read from party->joined. BRANCH_PAGE is the step whose page turn ends
// the scene when she has not joined, so pages 11 to 17 only play with her in the party.
enum { TIBBANE_ROSTER = 6, BRANCH_PAGE = 10 };
// The first field of each page is its step, which is what Update compares against BRANCH_PAGE.
// Steps here run 1 to 17 one by one, and only page 17 carries PAGE_END.
const TalkPage kPages[] = {
    {1, VESSA, 0, L, {"…何よ、ここ。町じゃない。"}},
    {2, VESSA, KELWIN, R, {"城壁に塔まであるぜ。迷宮の中なのにな。"}},
    {3, VESSA, KELWIN, L, {"上に行くほど、訳がわからなくなるわね。"}},
    {4, VESSA, ODRANA, R, {"ふん、なかなか立派な城塞じゃない。", "うちの屋敷ほどじゃないけど。", "…それにしても静かすぎるわね。"}},
    {5, VESSA, ODRANA, R, {"石畳はきれいに掃いてあるのに、", "人っ子一人いないなんて。", "住人はどこに消えたのよ。"}},
    {6, BRAMWYN, ODRANA, L, {"迷宮が、どこかの町を丸ごと", "写し取ったのかもしれないわね。"}},
    {7, BRAMWYN, VESSA, R, {"写し取ったって…そんなことできるの？"}},
    {8, KELWIN, VESSA, L, {"できるんだろうな、この迷宮なら。", "林も氷の通路も出てきたんだ。"}},
    {9, KELWIN, VESSA, L, {"それより、城塞都市だぜ。", "どこかにお宝をため込んだ", "蔵の一つや二つ、あるんじゃないか？"}},
    {10, KELWIN, ODRANA, R, {"宝探しは後になさい。行くわよ。"}},
    {11, TIBBANE, ODRANA, L, {"あ、あのぅ、お嬢様ぁ…", "あそこの城門、見てくださいぃ。", "開けっ放しですよぉ。"}},
    {12, TIBBANE, ODRANA, L, {"門番さんも見当たりませんし…", "こんなの、不用心にも", "ほどがありますぅ。"}},
    {13, TIBBANE, VESSA, R, {"あんた、こんな所でも門番なのね。"}},
    {14, KELWIN, VESSA, L, {"職業病ってやつだな。"}},
    {15, KELWIN, BRAMWYN, R, {"でも、いいところに気づいたわ。", "門が開いているのは、誰かが", "先に通ったからかもしれないわね。"}},
    {16, KELWIN, BRAMWYN, L, {"先に通ったって…", "ギデラルの奴か？"}},
    {17, KELWIN, BRAMWYN, R, {"さあね。用心するに越したことはないわ。"}, PAGE_END},
};
// Unlike every other table in this file, it is built without the trailing 10. That matches steps
// that count by one rather than in tens.
const ev::PageTable kTable = ev::Table("CEvent300", kPages);
// Both exits in Update pass this same end data, so the early ending at page 10 and the full ending
// at page 17 record the same ownId and deepest floor.
constexpr ev::EndData kEnd = {.ownId = 300, .deepest = 3};
}  // namespace ev300

// ---------------------------------------------------------------------------------------
// 304: Quillane stops the party: she has sealed the circle on the way to floor 5 and
// sends them after her four dolls. She leaves by the exit slide of step 260.
namespace ev304 {
enum { VESSA = 1, KELWIN = 2, QUILLANE = 3, PIRRA = 4 };
// No page has step 260; Own handles that step alone. The speed of 12 and the 30 frames go straight
// to ExitSlideStep.
enum { EXIT_STEP = 260, EXIT_SPEED = 12, EXIT_FRAMES = 30 };
// The last field of pages 10, 11 and 12 holds the step of the page after each (11, 12 and 20). The
// table then jumps from 250 to 270, leaving 260 to the exit slide.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"やあ。ずいぶん待たせてくれたね。"}},
    {10, 0, VESSA, R, {"…誰？"}, 0, 11},
    {11, PIRRA, VESSA, L, {"何者です！姿を見せなさい！"}, 0, 12},
    {12, PIRRA, VESSA, R, {"落ち着きなさいよ、ピラ。", "剣を抜く前に、", "相手の顔くらい確かめたら？"}, 0, 20},
    {20, KELWIN, VESSA, L, {"おい、あそこだ。", "城壁の上に誰か座ってるぜ。"}},
    {30, KELWIN, QUILLANE, R, {"ご名答。", "僕はクィレイン。しがない人形遣いさ。"}},
    {40, KELWIN, QUILLANE, L, {"人形遣いが、俺たちに何の用だ？"}},
    {50, KELWIN, QUILLANE, R, {"用があるのは君たちの方だろう？", "この先へ行きたいんじゃないのかい？"}},
    {60, VESSA, QUILLANE, L, {"そりゃ行きたいわよ。", "…いえ、本当は行きたくないけど、", "行かなきゃ終わらないのよ。"}},
    {70, VESSA, KELWIN, R, {"こいつのやる気のなさは", "気にしないでくれ。", "で、この先に何があるって？", "もったいぶらずに教えてくれよ。"}},
    {80, QUILLANE, KELWIN, L, {"上の階の魔法陣を、封印しておいたよ。"}},
    {90, QUILLANE, VESSA, R, {"…はあ？", "封印って、何してくれてるのよ。", "通れないじゃない。"}},
    {100, KELWIN, VESSA, L, {"その魔法陣ってのは、", "さらに上へ続く道なんだろ？"}},
    {110, KELWIN, VESSA, R, {"何のつもりよ、あんた。"}},
    {120, QUILLANE, VESSA, L, {"ちょっとした遊びさ。"}},
    {130, QUILLANE, VESSA, R, {"遊び？", "こっちは遊びで来てるんじゃないのよ。"}},
    {140, QUILLANE, VESSA, R, {"さっさと封印を解きなさい。", "今なら、痛い目を見ずに済むわよ。", "…私、面倒なのは嫌いなの。"}},
    {150, QUILLANE, VESSA, L, {"解いてあげてもいいよ。", "ただし、条件がある。", "この階と上の階に、", "僕の人形を四体放っておいた。"}},
    {160, QUILLANE, PIRRA, R, {"人形…ですか。", "それを倒せばよい、ということですね。"}},
    {170, VESSA, PIRRA, L, {"人形遊びに付き合えってこと？"}},
    {180, VESSA, QUILLANE, R, {"その通り。", "四体すべてを倒せば、", "魔法陣の封印は解ける。", "そういう仕掛けにしてあるのさ。"}},
    {190, VESSA, QUILLANE, R, {"人形たちは、なかなか強いよ。", "僕が手塩にかけて作ったからね。", "簡単だとは思わないことだ。", "君たちに、倒せるかい？"}},
    {200, VESSA, QUILLANE, L, {"…面倒くさいわね。", "あんたを今ここで懲らしめた方が", "早いんじゃない？"}},
    {210, VESSA, QUILLANE, R, {"それはやめた方がいい。", "封印は、人形と結んであるんだ。"}},
    {220, VESSA, QUILLANE, R, {"僕を倒したところで、", "人形が一体でも残っている限り、", "封印は解けないよ。"}},
    {230, VESSA, QUILLANE, R, {"それに、今の君たちじゃ", "僕の相手にはならないさ。", "まずは人形で腕を磨くといい。"}},
    {240, VESSA, QUILLANE, R, {"人形を全部倒したら、", "上の階で僕が待っている。", "その時は、相手をしてあげるよ。"}},
    {250, VESSA, QUILLANE, R, {"それじゃあ、楽しみにしているよ。"}},
    {270, VESSA, 0, L, {"…行っちゃったわ。"}},
    {280, VESSA, 0, L, {"まったく、どうしてこの迷宮は", "話を聞かない奴ばっかりなのかしら。"}},
    {290, VESSA, KELWIN, R, {"人形が四体か。", "この階と、上の階だったな。", "片っ端から探し出して、", "ぶっ壊してやろうぜ。"}},
    {300, PIRRA, KELWIN, L, {"あの者、ただの人形遣いではありません。", "油断はなりません。"}},
    {310, PIRRA, VESSA, R, {"わかってるわよ。", "…はぁ、また寄り道ね。"}},
    {320, PIRRA, VESSA, R, {"さっさと人形を片付けて、", "あの子の鼻を明かしてやりましょ。", "それが済んだら、帰って寝るのよ。"}, PAGE_END},
};
// The gap of 10 is also the lineGap that Own passes to ExitSlideStep.
const ev::PageTable kTable = ev::Table("CEvent304", kPages, 10);

// Quillane leaves: her portrait runs off to the right over 30 frames under the line of
// page 250; a key counts only once she is gone.
int Own(CEvent& e, const ev::PageTable& t) {
    // Every other step is left to RunScript. Own returns 0 on every path, so it never supplies the
    // script's result itself.
    if (e.step != EXIT_STEP) return 0;
    // The departing portrait stays under page 250, found by its step as 260 - 10. If that page
    // were missing, no slide would run and the step would stay at 260.
    const TalkPage* last = ev::FindPage(t, EXIT_STEP - 10);
    // Only once the slide reports done does the scene move on to page 270, so input during the
    // slide cannot skip it.
    if (last && ev::ExitSlideStep(e, *last, t.lineGap, EXIT_SPEED, EXIT_FRAMES)) ev::Goto(e, EXIT_STEP + 10);
    return 0;
}
}  // namespace ev304

// ---------------------------------------------------------------------------------------
// 308: the floor-3 doll (the first of the doll set).
namespace ev308 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、あれを見ろよ。"}},
    {10, KELWIN, VESSA, R, {"…人形ね。", "あの子が言ってた四体のうちの一体よ。"}},
    {20, KELWIN, VESSA, L, {"こっちに気づいたぜ。", "来るぞ、ヴェッサ！"}},
    {50, KELWIN, 0, L, {"ふう、まずは一体目だな。", "残りは上の階に三体か。"}},
    {60, KELWIN, VESSA, R, {"先は長いわね…", "さっさと片付けて、帰って寝たいわ。"}, PAGE_END},
};
// Built with the same gap of 10 as the other tables that count in tens.
const ev::PageTable kTable = ev::Table("CEvent308", kPages, 10);
}  // namespace ev308

// ---------------------------------------------------------------------------------------
// 309: the first visit to the sealed circle: Bramwyn reads the seal and points to its
// guardian on the floor above (415).
namespace ev309 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、床に魔法陣があるわ。"}},
    {10, VESSA, KELWIN, R, {"二階で見た魔法陣と", "同じようなもんか？"}},
    {20, BRAMWYN, KELWIN, L, {"…いいえ、あれとは少し違うわね。"}},
    {30, BRAMWYN, KELWIN, R, {"違うって、何がだよ。"}},
    {40, VESSA, KELWIN, L, {"乗ってみたけど、何も起きないわよ。"}},
    {50, VESSA, KELWIN, R, {"壊れてるんじゃないか？"}},
    {60, VESSA, KELWIN, L, {"そう。じゃあ用はないわね。", "先に行きましょ。"}},
    {70, VESSA, KELWIN, R, {"待てって。", "どこかに繋がってる魔法陣なら、", "近道になるかもしれないだろ。"}},
    {80, VESSA, KELWIN, L, {"…で、ブラムウィン。", "この魔法陣、どうなってるの？"}},
    {90, VESSA, BRAMWYN, R, {"これは転移の魔法陣よ。", "すぐ北にある、もう一つの魔法陣と", "対になっているみたいね。"}},
    {100, VESSA, BRAMWYN, L, {"対になってる？", "じゃあ、乗れば向こうに", "飛べるってこと？"}},
    {110, VESSA, BRAMWYN, R, {"本来ならね。", "でも今は、封印されているのよ。", "魔法陣の力が、外から", "押さえつけられているわ。"}},
    {120, VESSA, BRAMWYN, R, {"封印の要は、どこか別の場所に", "刻まれているはずよ。", "そして、その要を守っている", "番人がいるわね。"}},
    {130, KELWIN, BRAMWYN, L, {"番人？", "そいつを倒せば、", "封印が解けるってわけか。"}},
    {140, KELWIN, VESSA, R, {"また番人探し？", "…どこまで面倒なのよ、この迷宮。"}},
    {150, KELWIN, VESSA, L, {"まあそう言うなって。", "で、その番人ってのは", "どこにいるんだ？"}},
    {160, KELWIN, VESSA, R, {"この階にいるなら、", "とっくに出くわしてるはずよね。", "…ブラムウィン、", "あんたならわかるんでしょ？"}},
    {170, KELWIN, VESSA, L, {"おいおい、全部ブラムウィン任せかよ。", "少しは自分で考えろって。"}},
    {180, KELWIN, VESSA, R, {"考えるのは得意な人に任せるの。", "適材適所ってやつよ。", "私は歩くだけで精一杯なんだから。"}},
    {190, BRAMWYN, VESSA, L, {"…封印の力は、上から流れてきているわ。", "たぶん、一つ上の階ね。", "番人はそこにいるはずよ。"}},
    {200, BRAMWYN, VESSA, L, {"番人を倒せば、この魔法陣と", "北の魔法陣の間を、", "自由に行き来できるように", "なるはずよ。"}},
    {210, BRAMWYN, KELWIN, R, {"上の階か。", "どのみち通る道だ。", "見つけたら、ついでに片付けようぜ。"}},
    {220, BRAMWYN, KELWIN, L, {"ええ。", "それまでは、ここは通れないわ。"}},
    {230, BRAMWYN, KELWIN, R, {"了解。覚えとくぜ。"}, PAGE_END},
};
// Built with a gap of 10, matching the ten-step spacing of its pages.
const ev::PageTable kTable = ev::Table("CEvent309", kPages, 10);
}  // namespace ev309

// ---------------------------------------------------------------------------------------
// 310 and 311: the sealed circles; the seal breaks with the guardian of floor 4 (415).
namespace ev310 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// The pages start at step 100 and are shared by events 310 and 311. Changing them changes what
// both circles say.
const TalkPage kClosed[] = {
    {100, VESSA, 0, L, {"魔法陣は、まだ封印されたままね。", "うんともすんとも言わないわ。"}},
    {110, VESSA, BRAMWYN, R, {"上の階の番人を倒さない限り、", "この封印は解けないわよ。"}, PAGE_END},
};
// One table serves both circles, yet it is named only "CEvent310".
const ev::PageTable kClosedTable = ev::Table("CEvent310", kClosed, 10);
// Armed by 309's ending and required by both circles, so this id ties all three events together.
constexpr int kGuardian = 415;
}  // namespace ev310

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(300);
// The picture order here fixes the values of the ev300 enum, so any reordering must be matched
// there.
CEvent300::CEvent300(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV300_Graph1.png", "img/Event_EV300_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_ODRANA, ev::STAND_BRAMWYN, ev::STAND_KELWIN, ev::STAND_TIBBANE});
}
// Each frame draws the ground, then the title card on step 0 only, then resets blending before
// drawing the frame and the pages.
int CEvent300::Update() {
    using namespace ev300;
    ev::DrawDungeonGround(*this);
    if (step == 0) ev::DrawTitleCard(*this, CARD_TOP, CARD_BOTTOM);
    SetBlendMode(BLEND_NONE, 0);
    ev::DrawDungeonFrame(*this);
    if (step == 0) {
        // Passed 1, the step of the first page.
        ev::TitleCardStep(*this, 1);
    } else {
        // ShowPage sets this only when a page turns, and alone reads it only after checking r for
        // PAGE_TURNED.
        const TalkPage* turned = nullptr;
        const int r = ev::ShowPage(*this, kTable, &turned);
        // A null party counts as Tibbane not having joined, so the scene also ends at page 10 in
        // that case.
        const bool alone = r == ev::PAGE_TURNED && turned->step == BRANCH_PAGE &&
                           !(eventList->party && eventList->party->joined[TIBBANE_ROSTER]);
        // Returning here skips DrawDungeonPanels on the finishing frame.
        if (r == ev::PAGE_ENDING || alone) return ev::Finish(*this, kEnd);
    }
    // Drawn last on every other frame, including the title-card frames.
    ev::DrawDungeonPanels(*this);
    return 0;
}

// The stairs: down to floor 2, up to floor 4 (three of them).
QUARROWEN_STAIRS(301, .toFloor = 2, .x = 12, .y = 18, .up = 0)
QUARROWEN_STAIRS(305, .toFloor = 4, .x = 27, .y = 3, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(306, .toFloor = 4, .x = 22, .y = 49, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(307, .toFloor = 4, .x = 27, .y = 49, .up = 1, .raiseDeepest = 1)

// The relay point of (24, 4) and its marker.
QUARROWEN_RELAY(302, 303)

QUARROWEN_EVENT(304);
CEvent304::CEvent304(CEventList* owner) : CEvent(owner) {
    // The portrait order must match the ev304 enum.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, "img/Chara_Quillane_Stand.png", ev::STAND_PIRRA});
}
int CEvent304::Update() {
    // The floor-3 doll, the three of floor 4, floor 4's two sealed circles and its 413.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 304, .arm = {308, 408, 409, 410, 411, 412, 413}},
                                             .own = &ev304::Own};
    // The script runs ev304::Own each frame. Own only takes over at step 260.
    return ev::RunScript(*this, ev304::kTable, kData);
}

QUARROWEN_EVENT(308);
// Loads only the two portraits the doll's pages use.
CEvent308::CEvent308(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent308::Update() {
    // The battle comes at step 20, the last page before the gap, and uses enemy group 6 and the
    // midboss tune.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 308, .tpCheck = 1},
                                             .battleStep = 20, .group = 6, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev308::kTable, kData);
}

QUARROWEN_EVENT(309);
CEvent309::CEvent309(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent309::Update() {
    // Finishing this first visit arms the guardian event that both sealed circles require.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 309, .arm = {ev310::kGuardian}}};
    return ev::RunScript(*this, ev309::kTable, kData);
}

QUARROWEN_EVENT(310);
CEvent310::CEvent310(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
// Circle at (44, 28). The kClosed pages are passed as its closed table.
int CEvent310::Update() {
    // need lists only event 415.
    static constexpr ev::CircleData kData = {.need = {ev310::kGuardian}, .x = 44, .y = 28,
                                             .closed = &ev310::kClosedTable};
    return ev::RunSealedCircle(*this, kData);
}

QUARROWEN_EVENT(311);
CEvent311::CEvent311(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent311::Update() {
    // Same requirement and pages as 310, one tile further down at (44, 30).
    static constexpr ev::CircleData kData = {.need = {ev310::kGuardian}, .x = 44, .y = 30,
                                             .closed = &ev310::kClosedTable};
    return ev::RunSealedCircle(*this, kData);
}

void RegisterFloor03EventsB(EventRegistry& r);  // floor03_b.cpp

// Registers ids 300 to 311 in order, then hands the same registry to the second half for 312 to
// 324.
void RegisterFloor03Events(EventRegistry& r) {
    REGISTER_EVENT(r, 300);
    REGISTER_EVENT(r, 301);
    REGISTER_EVENT(r, 302);
    REGISTER_EVENT(r, 303);
    REGISTER_EVENT(r, 304);
    REGISTER_EVENT(r, 305);
    REGISTER_EVENT(r, 306);
    REGISTER_EVENT(r, 307);
    REGISTER_EVENT(r, 308);
    REGISTER_EVENT(r, 309);
    REGISTER_EVENT(r, 310);
    REGISTER_EVENT(r, 311);
    // Called last, after every id in this file has been registered.
    RegisterFloor03EventsB(r);
}
