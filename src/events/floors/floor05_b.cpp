// The event classes of floor 5, second half: the springs, the brawler who waits for 400
// victories, the frozen frogs, the butterfly, the three teleport tiles and the rematches.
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
// The springs: a talk, SP refilled for everyone in the twelve formation slots, a blue flash
// and the notice. The notice's press ends the event on any frame.
namespace spring {

void RefillSp(CEvent& e) {
    CParty* p = e.eventList ? e.eventList->party : nullptr;
    if (!p) return;
    for (int slot : p->formation) {
        if (slot < 0 || slot >= CHARA_COUNT || !p->chara[slot]) continue;  // SLOT_EMPTY included
        p->chara[slot]->sp = p->chara[slot]->maxSp;
    }
}

// kFlash: the blue flash's step; the notice follows it.
template <int kFlash>
int Own(CEvent& e, const ev::PageTable&) {
    if (e.step == kFlash) {
        if (ev::Rise(e, 24) >= 24) ev::Goto(e, kFlash + 10);
    } else if (e.step == kFlash + 10) {
        const int c = ev::Rise(e, 4);
        ev::DrawNoticeWindow(e.eventList->system, c, "休憩地点！", "全員のＳＰが回復しました！", "");
        if (ev::Decided(e)) return 1;
    }
    return 0;
}

template <int kFlash>
void Flash(CEvent& e) {
    if (e.step == kFlash) ev::DrawBlueFlash(e.eventList->system, e.counter);
}

// The page whose press refills SP.
template <int kLastPage>
void Turn(CEvent& e, const TalkPage& page) {
    if (page.step == kLastPage) RefillSp(e);
}

void LoadPictures(CEvent& e, int withIlvette) {
    if (withIlvette)
        ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_QUILLANE, ev::STAND_PIRRA, ev::STAND_ILVETTE});
    else
        ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_QUILLANE, ev::STAND_PIRRA});
}

enum { VESSA = 1, KELWIN = 2, QUILLANE = 3, PIRRA = 4, ILVETTE = 5 };

// 509: the spring of holy water.
const TalkPage kPages509[] = {
    {0, QUILLANE, 0, L, {"おや、泉が湧いているね。", "こんな森の奥に、珍しいじゃないか。"}},
    {10, QUILLANE, VESSA, R, {"ちょうどいいわ。一休みしましょ。"}},
    {20, KELWIN, VESSA, L, {"水か。ちょうど喉が渇いてたんだ。", "飲めるのかな、これ。"}},
    {30, KELWIN, PIRRA, R, {"待ってください。", "うかつに口にしてはいけません。"}, ev::PAGE_KEEP},
    {40, KELWIN, PIRRA, R, {"…いえ、これは霊泉です。", "主様の領地にも湧いていました。", "飲めば、魔力が戻るはずです。"}},
    {50, VESSA, PIRRA, L, {"魔力が戻るなら大歓迎よ。", "みんな、遠慮しないで飲みなさい。"}},
    {60, VESSA, PIRRA, R, {"では、いただきます。", "…冷たくて、おいしい。", "体の奥まで澄んでいくようです。"}},
};
const ev::PageTable kTable509 = ev::Table("CEvent509", kPages509, 10);

// 510: the sake spring found; step 5 is the first page of 511, which goes on with the
// pages 110-130 of the discovery on every later visit.
const TalkPage kPages510[] = {
    {0, QUILLANE, 0, L, {"…妙な匂いがするね。", "甘くて、どこか鼻につく匂いさ。"}},
    {5, KELWIN, 0, L, {"お、酒の泉だ。", "せっかくだし、一杯やっていこうぜ。"}, 0, 110},
    {10, QUILLANE, KELWIN, R, {"この匂い…酒だぜ、間違いない。", "この階が酒臭いのは、ここが元か？"}},
    {20, VESSA, KELWIN, L, {"泉から湧いてるみたいね。", "まさか、泉ごとお酒なの？"}},
    {30, VESSA, PIRRA, R, {"酒の泉など、聞いたことがありません。", "罠ではないでしょうか。"}},
    {40, QUILLANE, PIRRA, L, {"罠にしては手が込みすぎさ。", "僕が調べてみようか。"}},
    {50, QUILLANE, ILVETTE, R, {"お待ちください、クィレイン様。", "毒見はわたくしの務めでございます。"}},
    {60, VESSA, ILVETTE, L, {"…で、どうなの？"}},
    {70, VESSA, KELWIN, R, {"おい、イルヴェット？"}},
    {80, PIRRA, KELWIN, L, {"顔色ひとつ変わりませんね。", "さすがはメイド長、でしょうか。", "…それとも、効いていないのか。"}},
    {90, PIRRA, ILVETTE, R, {"結構なお味でございます。", "お酒ではございますが、", "不思議と酔いは回りません。", "むしろ、力が湧いてまいります。"}},
    {100, KELWIN, ILVETTE, L, {"よし、俺も一口！"}},
    {110, KELWIN, VESSA, R, {"ちょっと、ケルウィン。", "飲みすぎないでよ。"}},
    {120, ILVETTE, VESSA, L, {"ご安心ください、ヴェッサ様。", "この泉は、魔力を満たす泉のようです。"}, ev::PAGE_KEEP},
    {130, ILVETTE, VESSA, L, {"酔うほどには飲めませんが、", "疲れた時に立ち寄れば、", "きっと助けになりましょう。"}},
    {140, ILVETTE, PIRRA, R, {"…本当に、体が軽くなりました。"}},
    {150, QUILLANE, PIRRA, L, {"なるほど、この森の酒臭さは", "この泉のせいだったわけだね。", "覚えておくとしようか。"}, ev::PAGE_KEEP},
    {160, QUILLANE, PIRRA, L, {"さあ、皆も飲んでおくといいさ。", "先はまだ長いからね。"}},
};
const ev::PageTable kTable510 = ev::Table("CEvent510", kPages510, 10);

// 511 leaves the discovery after page 130 for the refill.
void Turn511(CEvent& e, const TalkPage& page) {
    if (page.step != 130) return;
    RefillSp(e);
    ev::Goto(e, 170);
}

}  // namespace spring

}  // namespace

QUARROWEN_EVENT(509);
CEvent509::CEvent509(CEventList* owner) : CEvent(owner) { spring::LoadPictures(*this, 0); }
int CEvent509::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {}, .own = &spring::Own<70>, .overlay = &spring::Flash<70>, .turn = &spring::Turn<60>};
    return ev::RunScript(*this, spring::kTable509, kData);  // stays armed
}

QUARROWEN_EVENT(510);
CEvent510::CEvent510(CEventList* owner) : CEvent(owner) { spring::LoadPictures(*this, 1); }
int CEvent510::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 510, .arm = {511}},
        .own = &spring::Own<170>, .overlay = &spring::Flash<170>, .turn = &spring::Turn<160>};
    return ev::RunScript(*this, spring::kTable510, kData);
}

QUARROWEN_EVENT(511);
CEvent511::CEvent511(CEventList* owner) : CEvent(owner) {
    spring::LoadPictures(*this, 1);
    step = 5;  // its own first page in the discovery's table
}
int CEvent511::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {}, .own = &spring::Own<170>, .overlay = &spring::Flash<170>, .turn = &spring::Turn511};
    return ev::RunScript(*this, spring::kTable510, kData);  // stays armed
}

namespace {

// ---------------------------------------------------------------------------------------
// 512: the brawler watches until the party has won 400 battles; then she fights (group 16)
// and Brakka (roster 13) joins with 25 TP.
namespace ev512 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3, PIRRA = 4, BRAKKA = 5 };
enum { WINS_NEEDED = 400 };
const TalkPage kPages[] = {
    {10, ILVETTE, 0, L, {"…どなたか、いらっしゃいますね。"}},
    {20, ILVETTE, KELWIN, R, {"ん？　誰もいないぜ？"}},
    {30, PIRRA, KELWIN, L, {"いえ、気配はあります。", "かなりの手練れが、こちらを見ています。"}},
    {40, PIRRA, VESSA, R, {"見てるだけなら放っときましょ。", "用があるなら出てくるわよ。"}},
    {50, PIRRA, VESSA, L, {"…気配が、遠ざかりました。"}},
    {60, PIRRA, VESSA, R, {"なんだったのかしら。", "ま、いいわ。", "先を急ぎましょ。"}, PAGE_LEAVE},
    {100, ILVETTE, 0, L, {"…どなたか、いらっしゃいますね。"}},
    {110, ILVETTE, VESSA, R, {"また誰か見てるの？", "用があるなら、出てきなさいよ。"}},
    {120, BRAKKA, VESSA, L, {"ほな、お言葉に甘えて。", "あんたら、ずっと見させてもろてたで。", "ええ戦いっぷりやったわ。"}},
    {130, BRAKKA, VESSA, L, {"魔物相手に四百勝。", "なかなかできることやないで。"}},
    {140, BRAKKA, VESSA, R, {"…数えてたの？", "暇な人ね。", "で、何の用？"}},
    {150, BRAKKA, VESSA, R, {"見てただけなら、", "お礼を言う筋合いもないし、", "お茶も出ないわよ。", "…まさか、ケンカを売りに来たの？"}},
    {160, BRAKKA, VESSA, L, {"そのまさかや。", "うち、強いやつと戦うのが", "何より好きでな。", "あんたらなら、不足はないわ。"}},
    {170, BRAKKA, VESSA, L, {"うちが勝ったら、それで満足や。", "負けたら…せやな、", "あんたらについて行ったるわ。"}},
    {180, BRAKKA, VESSA, R, {"どっちに転んでも面倒ね。", "…はいはい、受けて立つわよ。"}},
    {190, KELWIN, VESSA, L, {"おっ、いいねぇ。", "こういう分かりやすいのは嫌いじゃないぜ。"}},
    {200, KELWIN, BRAKKA, R, {"話が早いやん。", "ほな、いくでぇ！"}},
    {230, BRAKKA, 0, L, {"…あー、負けた負けた！", "あんたら、ほんまにええ腕しとるやん。"}},
    {240, BRAKKA, VESSA, R, {"満足した？", "じゃ、私たちは先に行くから。"}},
    {250, BRAKKA, VESSA, L, {"ちょい待ち。約束は約束や。", "負けたら、ついて行くって", "言うたやろ？"}},
    {260, BRAKKA, VESSA, L, {"これからよろしゅうな。", "強いやつ、ぎょうさん紹介してや！"}},
};
const ev::PageTable kTable = ev::Table("CEvent512", kPages, 10);
constexpr ev::RecruitFields kFields = {.maxTp = 25, .tp = 25};

// Step 0 draws no page: the victories choose the scene.
int Own(CEvent& e, const ev::PageTable&) {
    if (e.step == 0) {
        const CParty* p = e.eventList ? e.eventList->party : nullptr;
        e.step = p && p->battlesWon >= WINS_NEEDED ? 100 : 10;
    }
    return 0;
}
}  // namespace ev512

}  // namespace

QUARROWEN_EVENT(512);
CEvent512::CEvent512(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_PIRRA,
                             ev::STAND_BRAKKA});
}
int CEvent512::Update() {
    // The recruit box takes the key from its first frame.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 512, .tpCheck = 1, .recruit = 13, .fields = &ev512::kFields},
        .battleStep = 200, .group = 16, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 270, .noticeText = "Brakkaが仲間に加わった！", .noticeLimit = 1, .noticeEnds = 1,
        .own = &ev512::Own};
    return ev::RunScript(*this, ev512::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// The frozen frogs, the butterfly, the teleport tiles (each opened by a switch on another
// floor) and the rematches of floor 5.
using CEvent516 = sets::FrogMember<516>;
using CEvent517 = sets::FrogMember<517>;
using CEvent522 = sets::Butterfly<522>;
using CEvent523 = sets::TeleportTile<33, 18>;  // from (33, 19), opened by 323 of floor 3
using CEvent524 = sets::TeleportTile<31, 17>;  // from (32, 17), opened by 427 of floor 4
using CEvent525 = sets::TeleportTile<30, 19>;  // from (30, 18), opened by 615 of floor 6
using CEvent527 = sets::Rematch<527, 57, 1>;
using CEvent528 = sets::Rematch<528, 58, 1>;
using CEvent529 = sets::Rematch<529, 59, 1>;

}  // namespace

void RegisterFloor05EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 509);
    REGISTER_EVENT(r, 510);
    REGISTER_EVENT(r, 511);
    REGISTER_EVENT(r, 512);
    REGISTER_EVENT(r, 516);
    REGISTER_EVENT(r, 517);
    REGISTER_EVENT(r, 522);
    REGISTER_EVENT(r, 523);
    REGISTER_EVENT(r, 524);
    REGISTER_EVENT(r, 525);
    REGISTER_EVENT(r, 527);
    REGISTER_EVENT(r, 528);
    REGISTER_EVENT(r, 529);
}
