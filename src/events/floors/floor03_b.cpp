// The event classes of floor 3, second half (ids 312-324): the bug and butterfly hunts,
// the voice in the dark and Dovessa's recruitment, the scrapbook, six chests, the switch
// and the sake shard.
#include "app/system.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 312: one of Nimbet's runaway insects (the bug set).
namespace ev312 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…何か、羽音がしない？"}},
    {10, VESSA, KELWIN, R, {"ああ。でっかい虫がいるぜ。", "ひょっとして、こいつも", "ニンベットの虫じゃないか？"}},
    {20, ILVETTE, KELWIN, L, {"左様でございますね。", "お話に伺った姿と一致いたします。"}},
    {30, ILVETTE, KELWIN, R, {"よし、捕まえて", "ニンベットに届けてやろうぜ。"}},
    {40, VESSA, KELWIN, L, {"捕まえるって、あれを？", "どう見ても、大人しく", "捕まってくれそうにないわよ。"}},
    {50, VESSA, ILVETTE, R, {"では、少々手荒に", "大人しくしていただきましょう。"}},
    {60, KELWIN, ILVETTE, L, {"手荒にって…", "まあ、それしかないか。", "いくぜ！"}},
    {90, VESSA, 0, L, {"…ふぅ。やっと静かになったわね。"}},
    {100, VESSA, ILVETTE, R, {"少々、手荒すぎたかもしれません。", "ニンベット様には、内緒にいたしましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent312", kPages, 10);
}  // namespace ev312

// ---------------------------------------------------------------------------------------
// 313: the darkness falls, Dovessa speaks out of it and wanders off; it arms her stand
// (314). The black veil lies over the map and under the pages.
namespace ev313 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3 };
constexpr int DEEPEN_STEP = 20, LIFT_STEP = 60, HOLD = 60;
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…ねえ、急に暗くならなかった？"}},
    {10, VESSA, KELWIN, R, {"ああ。またこの暗闇か…"}},
    {30, 0, KELWIN, L, {"…あれぇ？また真っ暗だよぉ。"}},
    {40, 0, KELWIN, L, {"そこに、だれかいるのぉ？", "なんだか、いい匂いがするよぉ…"}},
    {50, 0, KELWIN, L, {"…おなか、すいたなぁ。"}},
    {70, VESSA, KELWIN, L, {"…明るくなったわね。"}},
    {80, VESSA, KELWIN, R, {"今の声、ドヴェッサだよな。"}},
    {90, ODRANA, KELWIN, L, {"南の方へ遠ざかっていったわね。", "今度こそ、とっ捕まえてやるわよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent313", kPages, 10);

// The veil's alpha on this frame, from the counter the step will show (-1: no veil).
int Veil(const CEvent& e) {
    const int limit = e.step == DEEPEN_STEP || e.step == LIFT_STEP ? HOLD : ev::TALK_SLIDE;
    const int c = e.counter < limit ? e.counter + 1 : e.counter;
    switch (e.step) {
        case 0: return 10 * c;
        case 10: return 10 * c + 40;
        case DEEPEN_STEP: return 4 * c + 40;
        case 30: case 40: case 50: return 255;
        case LIFT_STEP: return 240 - 4 * c;
        default: return -1;
    }
}

void Dark(CEvent& e) {
    const int a = Veil(e);
    if (a >= 0) ev::DrawDarkness(e.eventList->system, a);
}

// Steps 20 and 60 keep a page on screen for 60 frames while the dark deepens or lifts.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step != DEEPEN_STEP && e.step != LIFT_STEP) return 0;
    const TalkPage* held = ev::FindPage(t, e.step - 10);
    const int c = ev::Rise(e, HOLD);
    if (held) ev::DrawHeldPage(e, *held, t.lineGap);
    if (c >= HOLD && ev::Decided(e)) ev::Goto(e, e.step + 10);
    return 0;
}
}  // namespace ev313

// ---------------------------------------------------------------------------------------
// 314: Dovessa in her darkness: a battle (group 13), then she joins (roster 11) for the
// promise of a meal. Her notice takes the key from its first frame.
namespace ev314 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, DOVESSA = 4 };
enum { DOVESSA_ROSTER = 11, NOTICE_STEP = 210 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…いたわ。あそこでふらふらしてる。"}},
    {10, VESSA, DOVESSA, R, {"あ、そこのひとたちだぁ。", "ずっと、声が聞こえてたんだよぉ。"}},
    {20, KELWIN, DOVESSA, L, {"それはこっちの台詞だぜ、ドヴェッサ。", "一階からずっと、お前の声を聞かされてたんだ。"}},
    {30, KELWIN, DOVESSA, L, {"暗闇の中で、ぶつかったり、", "迷子になったり、", "腹が減ったって嘆いたり。"}},
    {40, KELWIN, DOVESSA, L, {"で、なんでお前はいつも", "暗闇を引き連れてるんだ？", "歩きにくくてかなわないぜ。"}},
    {50, KELWIN, ODRANA, R, {"そうよ。はっきり説明なさい。"}},
    {60, DOVESSA, ODRANA, L, {"暗いのはねぇ、", "わたしのせいじゃないのぉ。"}},
    {70, DOVESSA, VESSA, R, {"じゃあ、誰のせいよ。", "…まあいいわ。", "あんた、ここで何してるの？"}},
    {80, DOVESSA, VESSA, L, {"うーん、わかんない。", "気がついたら、ずっと", "暗いところを歩いてたんだよぉ。"}},
    {90, DOVESSA, VESSA, R, {"…話が通じてる気がしないわね。"}},
    {100, DOVESSA, VESSA, L, {"ねえ、そこのひと。", "ちょっとだけ、かじってもいいかなぁ？"}},
    {130, KELWIN, 0, L, {"ふう…なんとか大人しくなったな。"}},
    {140, KELWIN, VESSA, R, {"まったく、人をかじろうとするなんて。", "とんだ食いしん坊ね。"}},
    {150, DOVESSA, VESSA, L, {"うぅ…おなかすいて、力が出ないよぉ…"}},
    {160, DOVESSA, VESSA, R, {"…しょうがないわね。", "町に戻れば、ご飯くらいあるわよ。", "一緒に来る？"}},
    {170, ODRANA, VESSA, L, {"ちょっと、また拾う気？", "食費を出すのは私なのよ。"}},
    {180, ODRANA, DOVESSA, R, {"ごはん、くれるのぉ？", "それなら、わたしもついていくよぉ。"}},
    {190, VESSA, DOVESSA, L, {"決まりね。", "その代わり、暗闇を出すのは", "なるべく控えてちょうだい。"}},
    {200, VESSA, ODRANA, R, {"…はぁ。おかわりは一杯までよ。"}},
};
const ev::PageTable kTable = ev::Table("CEvent314", kPages, 10);
// She comes with a fixed TP of 14, whatever her record holds.
constexpr ev::RecruitFields kFields = {.maxTp = 14, .tp = 14};
}  // namespace ev314

// ---------------------------------------------------------------------------------------
// 315: the third of Zelis's scrapbooks.
namespace ev315 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、石畳の隙間に何か挟まってるわ。", "…また、あのノートね。"}},
    {10, VESSA, KELWIN, R, {"ゼリスのスクラップ帳だな。", "こんな所まで落としてるのかよ。"}},
    {20, VESSA, KELWIN, L, {"中身は、この町の見取り図と", "城壁の写真ばっかりね。", "取材熱心なのは結構だけど。"}},
    {30, VESSA, KELWIN, R, {"これで三冊目か。", "俺がまとめて預かっとくぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent315", kPages, 10);
}  // namespace ev315

// ---------------------------------------------------------------------------------------
// 322: one of the ten glowing butterflies (the butterfly set).
namespace ev322 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、あの光。", "また例の蝶じゃないか？"}},
    {10, KELWIN, VESSA, R, {"…ほんとね。", "こんな城塞の中まで飛んでるなんて。"}},
    {20, KELWIN, VESSA, L, {"ドラスクの奴、", "いったいどこまで放したんだか。"}},
    {30, KELWIN, BRAMWYN, R, {"迷宮のあちこちに", "散らばっているはずよ。", "十匹全部、探し出さないとね。"}},
    {40, KELWIN, BRAMWYN, L, {"十匹か…", "気が遠くなるな。", "まあ、一匹ずつ片付けるしかないか。"}},
    {50, KELWIN, VESSA, R, {"そういうこと。", "…ほら、こっちに来たわよ。"}},
    {60, BRAMWYN, VESSA, L, {"見た目は綺麗でも、", "中身はドラスクの魔力の塊よ。", "気を抜かないで。"}},
    {90, KELWIN, 0, L, {"ふう、片付いたぜ。", "城塞の中で蝶と戦うとはな。"}},
    {100, KELWIN, VESSA, R, {"これで何匹目だったかしら。", "数えるのも面倒になってきたわ。"}},
    {110, BRAMWYN, VESSA, L, {"ちゃんと数えてあるわ。", "残りも、そのうち見つかるわよ。"}},
    {120, BRAMWYN, KELWIN, R, {"頼りにしてるぜ、ブラムウィン。", "じゃ、先に進もう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent322", kPages, 10);
}  // namespace ev322

// ---------------------------------------------------------------------------------------
// 323: a stone switch in the wall; Kelwin presses it, and something far above answers
// (it arms the circle of floor 5, 523).
namespace ev323 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…壁に、妙な石が埋まってるわね。"}},
    {10, VESSA, KELWIN, R, {"お、押せそうな石だな。"}},
    {20, VESSA, KELWIN, L, {"やめなさいよ。", "一階で刻印に触って", "大騒ぎになったの、忘れたの？"}},
    {30, VESSA, KELWIN, R, {"あれは刻印だったからだろ。", "こいつはただのスイッチだって。"}},
    {40, VESSA, KELWIN, L, {"ただのスイッチかどうか、", "どうしてわかるのよ。"}},
    {50, VESSA, KELWIN, R, {"押してみればわかるさ。", "…ほいっと。"}},
    {60, VESSA, KELWIN, L, {"…何も起きないじゃない。", "ほら、やっぱりただの石よ。"}},
    {70, VESSA, KELWIN, R, {"いや、待て。", "ずっと上の方で、", "何かが動いた音がしたぜ。"}},
    {80, VESSA, KELWIN, L, {"上の方って…", "この町より、もっと上の階？", "まあ、ここで騒いでも仕方ないわ。", "行ってみればわかるでしょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent323", kPages, 10);
}  // namespace ev323

// ---------------------------------------------------------------------------------------
// 324: a shard that smells of sake (the sake shard set).
namespace ev324 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…なんだか、お酒臭くない？"}},
    {10, VESSA, KELWIN, R, {"ああ、する。", "…この欠片からだな。"}},
    {20, VESSA, KELWIN, L, {"焼き物の欠片ね。", "徳利か何かが割れたのかしら。", "ずいぶん匂いが染みついてるわ。"}},
    {30, VESSA, KELWIN, R, {"へえ、こいつは上物の酒の匂いだ。", "よっぽどの酒好きが使ってたんだな。"}},
    {40, VESSA, KELWIN, R, {"よし、こいつは俺がもらっとく。", "お守りにちょうどいいや。", "酒の神様のご利益がありそうだろ？"}},
    {50, VESSA, KELWIN, L, {"そんな神様、聞いたことないわよ。"}},
    {60, VESSA, KELWIN, R, {"ないなら作ればいいさ。", "それに、欠片があるってことは、", "残りもどこかにあるはずだぜ。"}},
    {70, VESSA, KELWIN, L, {"まさか、全部集める気？", "割れた徳利なんて集めて", "どうするのよ。"}},
    {80, VESSA, KELWIN, R, {"持ち主が見つかるかもしれないだろ。", "きっと、今頃", "泣いてるに違いないぜ。"}},
    {90, VESSA, KELWIN, L, {"…物好きね。", "まあ、好きにすれば？"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent324", kPages, 10);
}  // namespace ev324

// Floor 3 draws its chests higher than floor 1.
constexpr int kChestRow = 35;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(312);
CEvent312::CEvent312(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE});
}
int CEvent312::Update() {
    // The bug hunt leaves the dungeon's state alone.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 312},
                                             .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev312::kTable, kData);
}

QUARROWEN_EVENT(313);
CEvent313::CEvent313(CEventList* owner) : CEvent(owner) {
    // Bramwyn's portrait is loaded with the scene's others but never shown.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
int CEvent313::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 313, .arm = {314}},
                                             .before = &ev313::Dark, .own = &ev313::Own};
    return ev::RunScript(*this, ev313::kTable, kData);
}

QUARROWEN_EVENT(314);
CEvent314::CEvent314(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_DOVESSA});
}
int CEvent314::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 314, .arm = {918}, .tpCheck = 1, .recruit = ev314::DOVESSA_ROSTER,
                .fields = &ev314::kFields},
        .battleStep = 100, .group = 13, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = ev314::NOTICE_STEP, .noticeText = "Dovessaが仲間に加わった！", .noticeLimit = 0,
        .noticeEnds = 1};
    return ev::RunScript(*this, ev314::kTable, kData);
}

QUARROWEN_EVENT(315);
CEvent315::CEvent315(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent315::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 315}};
    return ev::RunScript(*this, ev315::kTable, kData);
}

// The six chests. The item chests name what the item table gives for their id.
QUARROWEN_CHEST(316, .cy = kChestRow, .skillPts = 1000, .caption = "SkillPts1000獲得！")
QUARROWEN_CHEST(317, .cy = kChestRow, .item = 53)
QUARROWEN_CHEST(318, .cy = kChestRow, .item = 63)
QUARROWEN_CHEST(319, .cy = kChestRow, .item = 4)
QUARROWEN_CHEST(320, .cy = kChestRow, .skillPts = 800, .caption = "SkillPts800獲得！")
QUARROWEN_CHEST(321, .cy = kChestRow, .item = 5)

QUARROWEN_EVENT(322);
CEvent322::CEvent322(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent322::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 322, .tpCheck = 1},
                                             .battleStep = 60, .group = 24, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev322::kTable, kData);
}

QUARROWEN_EVENT(323);
CEvent323::CEvent323(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent323::Update() {
    // The switch opens the circle of floor 5 (33, 19); nothing changes on floor 3.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 323, .arm = {523}}};
    return ev::RunScript(*this, ev323::kTable, kData);
}

QUARROWEN_EVENT(324);
CEvent324::CEvent324(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent324::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 324}};
    return ev::RunScript(*this, ev324::kTable, kData);
}

void RegisterFloor03EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 312);
    REGISTER_EVENT(r, 313);
    REGISTER_EVENT(r, 314);
    REGISTER_EVENT(r, 315);
    REGISTER_EVENT(r, 316);
    REGISTER_EVENT(r, 317);
    REGISTER_EVENT(r, 318);
    REGISTER_EVENT(r, 319);
    REGISTER_EVENT(r, 320);
    REGISTER_EVENT(r, 321);
    REGISTER_EVENT(r, 322);
    REGISTER_EVENT(r, 323);
    REGISTER_EVENT(r, 324);
}
