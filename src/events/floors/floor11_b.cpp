// The event classes of floor 11, second half: the sake shard, the black cat sightings of
// Bramwyn and Tuppa and Isolet's appearance (which leads on to floor 12). The floor's chests
// are rows of the one chest table of floors 10 to 12 (floor10_b.cpp).
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

enum { VESSA = 1, KELWIN = 2 };

// ---------------------------------------------------------------------------------------
// 1123: Bramwyn (roster 4) senses a spirit she cannot name; once she has fought more than
// 200 battles, the black cat is seen taking it away in a white flash.
namespace ev1123 {
enum { BRAMWYN = 3, CHARA_BRAMWYN = 4 };
const TalkPage kPages[] = {
    {10, BRAMWYN, 0, L, {"…妙ね。嫌な霊の気配がするわ。"}},
    {20, BRAMWYN, VESSA, R, {"霊の気配？", "私は何も感じないけど。"}},
    {30, BRAMWYN, VESSA, L, {"私の知っているどの霊とも", "違う気配なのよ。", "つまり、正体がつかめないの。"}},
    {40, BRAMWYN, KELWIN, R, {"はは、先生にも分からないのか。"}},
    {50, VESSA, KELWIN, L, {"笑いごとじゃないでしょ。"}},
    {60, VESSA, KELWIN, R, {"悪い悪い。でも、何も見えないぜ？"}},
    {70, BRAMWYN, KELWIN, L, {"…気のせいならいいんだけど。", "どうにも、引っかかるのよね。"}, PAGE_LEAVE},

    {300, VESSA, 0, L, {"…ねえ、あそこ。何かいるわ。"}},
    {310, VESSA, KELWIN, R, {"黒い猫…だな。", "隣にいるのは、でかい霊か？", "おい、何か光って…！"}, PAGE_KEEP},
    {330, VESSA, KELWIN, L, {"…消えちゃった。"}},
    {340, VESSA, KELWIN, R, {"猫も霊も、跡形もないぜ。"}},
    {350, BRAMWYN, KELWIN, L, {"あの妙な気配も、一緒に消えたわ。"}},
    {360, BRAMWYN, VESSA, R, {"あの黒猫の仕業ってこと？"}},
    {370, BRAMWYN, VESSA, L, {"断言はできないけど。", "霊を連れ去ったように見えたわね。"}},
    {380, BRAMWYN, VESSA, R, {"変な猫ね。"}},
    {390, KELWIN, VESSA, L, {"霊をさらう黒猫か。", "迷宮には妙な奴が多いな。"}},
    {400, KELWIN, VESSA, R, {"あんたが言う？", "変なものばかり拾ってくるくせに。"}},
    {410, BRAMWYN, VESSA, L, {"…まあ、気配が消えたならいいわ。"}},
    {420, BRAMWYN, VESSA, R, {"じゃ、先に進みましょ。"}},
    {430, BRAMWYN, VESSA, L, {"ええ。", "でも、あの黒猫のことは", "覚えておいた方がいいわね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1123", kPages, 10);
}  // namespace ev1123

}  // namespace

QUARROWEN_EVENT(1123);
CEvent1123::CEvent1123(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent1123::Update() {
    return sets::RunBlackCat(*this, ev1123::kTable,
                             {.ownId = 1123, .watched = ev1123::CHARA_BRAMWYN, .flash = 1});
}

namespace {

// ---------------------------------------------------------------------------------------
// 1124: Tuppa (roster 5) crawls into a hole in the wall and comes back frightened; once she
// has fought more than 200 battles she also saw the black cat. No flash of its own.
namespace ev1124 {
enum { TUPPA = 3, CHARA_TUPPA = 5 };
const TalkPage kPages[] = {
    {10, TUPPA, 0, L, {"あっ、壁に穴があるの！", "トゥッパ、ちょっと見てくるね！"}},
    {20, TUPPA, VESSA, R, {"ちょっと、勝手に入らないの！"}},
    {30, TUPPA, VESSA, L, {"…ひゃあっ！", "な、中に何かいたよ！"}},
    {40, TUPPA, VESSA, R, {"だから言ったでしょ。", "で、何がいたのよ。", "ネズミ？"}},
    {50, KELWIN, VESSA, L, {"おいおい、大丈夫か？", "顔が真っ青だぜ。", "何を見たんだ？"}},
    {60, KELWIN, TUPPA, R, {"すっごく悪そうな魂がいたの…。"}},
    {70, KELWIN, TUPPA, L, {"魂？　気のせいじゃないのか？"}},
    {80, KELWIN, TUPPA, R, {"気のせいじゃないもん！", "ほんとにいたんだもん！"}},
    {90, VESSA, TUPPA, L, {"はいはい。", "どっちにしても、", "穴には入らないこと。"}},
    {100, VESSA, TUPPA, R, {"うぅ…。", "トゥッパ、悪くないもん…。"}},
    {110, VESSA, TUPPA, L, {"悪くなくても、危ないの。", "あんたに何かあったら、", "ご主人さまたちが泣くわよ。"}},
    {120, VESSA, TUPPA, R, {"…わかったの。", "もう入らないよ。", "…たぶん。"}},
    {130, KELWIN, TUPPA, L, {"たぶんかよ。"}, PAGE_LEAVE},

    {300, TUPPA, 0, L, {"あっ、また壁に穴があるの！", "トゥッパ、ちょっと見てくるね！"}},
    {310, TUPPA, VESSA, R, {"こら、勝手に入らないの！"}},
    {320, TUPPA, VESSA, L, {"…ひゃあっ！", "な、中に何かいたよ！"}},
    {330, TUPPA, VESSA, R, {"だから言ったでしょ。", "で、今度は何がいたのよ。", "ネズミ？"}},
    {340, KELWIN, VESSA, L, {"おいおい、大丈夫か？", "顔が真っ青だぜ。", "何を見たんだ？"}},
    {350, KELWIN, TUPPA, R, {"すっごく悪そうな魂がいたの…。"}},
    {360, KELWIN, TUPPA, L, {"魂？　気のせいじゃないのか？"}},
    {370, KELWIN, TUPPA, R, {"ほんとにいたもん！", "でもね、そしたら黒い猫が", "ぱっと出てきて、", "ぴかって光ったの！"}, PAGE_KEEP},
    {380, KELWIN, TUPPA, R, {"それで、目を開けたら", "悪い魂も、猫も、", "どっちもいなくなってたの。", "ほんとだよ？"}},
    {390, VESSA, TUPPA, L, {"黒猫ねぇ…。", "まあ、いなくなったなら", "いいじゃない。"}},
    {400, VESSA, TUPPA, R, {"うぅ…。", "信じてないでしょ…。"}},
    {410, KELWIN, TUPPA, L, {"信じる信じる。だから次は穴に入るなよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1124", kPages, 10);
}  // namespace ev1124

}  // namespace

QUARROWEN_EVENT(1124);
CEvent1124::CEvent1124(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_TUPPA});
}
int CEvent1124::Update() {
    return sets::RunBlackCat(*this, ev1124::kTable, {.ownId = 1124, .watched = ev1124::CHARA_TUPPA});
}

namespace {

// ---------------------------------------------------------------------------------------
// 1125: a great power ahead, and Isolet, who should be at home; Odrana sends her back, she
// runs off to play alone. Its end arms 1232 of floor 12, where she is found again.
namespace ev1125 {
enum { ODRANA = 3, BRAMWYN = 4, ILVETTE = 5, ISOLET = 6 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…何かしら。", "上の方から、すごい力を感じるわ。"}},
    {10, VESSA, KELWIN, R, {"ああ、俺も感じる。", "とんでもない魔力だぜ。"}},
    {20, 0, KELWIN, L, {"あはは、見～つけたっ！"}},
    {30, 0, ODRANA, R, {"…この声。", "まさか、イゾレット！？"}},
    {40, ISOLET, ODRANA, L, {"お姉さま、見つけたの！", "わたしも迷宮で遊びたいの！", "一緒に連れてって？"}},
    {50, ISOLET, ILVETTE, R, {"イゾレット様、なぜこちらに。", "お屋敷でお留守番のはずでは。"}},
    {60, KELWIN, ILVETTE, L, {"さっきの魔力、", "まさかこのちびっ子か？", "…冗談だろ？"}},
    {70, KELWIN, ODRANA, R, {"冗談じゃないわよ。", "この子が本気を出したら、", "階の一つや二つ、", "まとめて吹き飛ぶわ。"}},
    {80, ISOLET, ODRANA, L, {"ねえねえ、お姉さま。", "わたしも一緒に行くの！", "いいでしょ？"}, 0, 81},
    {81, ISOLET, ODRANA, R, {"駄目に決まってるでしょ。", "あんたを連れて歩いたら、", "迷宮より先に私たちが", "吹き飛ぶわよ。"}, 0, 90},
    {90, ISOLET, ODRANA, L, {"えー、ずるいの！", "お姉さまばっかり遊んで！"}},
    {100, ISOLET, ODRANA, R, {"遊んでるんじゃないの。帰りなさい。"}},
    {110, ISOLET, ODRANA, L, {"…むー。", "いいもん、いいもん。", "わたし、一人で遊ぶもん！"}, PAGE_KEEP},
    {120, ISOLET, ODRANA, L, {"お姉さまなんか知らないの！", "迷宮のおもちゃ、", "ぜーんぶわたしが", "壊しちゃうんだから！"}},
    {130, ISOLET, BRAMWYN, R, {"…行っちゃったわね。"}},
    {140, ODRANA, BRAMWYN, L, {"まったく、あの子は。", "言い出したら聞かないんだから。"}},
    {150, ODRANA, VESSA, R, {"放っといていいの？", "一人で迷宮をうろつくのよ？"}},
    {160, ODRANA, VESSA, L, {"あの子を心配するより、", "迷宮の方を心配すべきね。"}},
    {170, ODRANA, BRAMWYN, R, {"とはいえ、放ってもおけないわ。", "あの魔力なら、気配で追えるはずよ。", "早めに見つけましょう。"}},
    {180, KELWIN, BRAMWYN, L, {"やれやれ、迷子探しか。", "まあ、あの子の通った後なら", "すぐ分かるだろ。", "派手に壊れてるだろうしな。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1125", kPages, 10);
}  // namespace ev1125

}  // namespace

QUARROWEN_EVENT(1125);
CEvent1125::CEvent1125(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN,
                             ev::STAND_ILVETTE, ev::STAND_ISOLET});
}
int CEvent1125::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1125, .arm = {1232}}};
    return ev::RunScript(*this, ev1125::kTable, kData);
}

// The sake shard of floor 11.
QUARROWEN_EVENT(1122);
CEvent1122::CEvent1122(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent1122::Update() { return ev::RunSakeShard(*this, 1122); }

void RegisterFloor11EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 1122);
    REGISTER_EVENT(r, 1123);
    REGISTER_EVENT(r, 1124);
    REGISTER_EVENT(r, 1125);
}
