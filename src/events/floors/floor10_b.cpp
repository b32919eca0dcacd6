// The event classes of floor 10, second half: Drusk's announcement of the ten butterflies
// and her challenge once they are all beaten, the floor's own butterfly, Pirra's black cat
// sighting and the rematch with Drusk; and the chests of floors 10 to 12, as one table.
#include <iterator>

#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

enum { VESSA = 1, KELWIN = 2 };

// Drusk, Zirrow, Vessa and Kelwin in the announcement and in the challenge.
void LoadDruskPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ZIRROW, ev::STAND_DRUSK});
}

// ---------------------------------------------------------------------------------------
// 1018: Drusk announces the ten butterflies she let loose on floors 1 to 10; its end arms
// her challenge (1019, same cell) and the ten butterflies.
namespace ev1018 {
enum { ZIRROW = 3, DRUSK = 4 };
const TalkPage kPages[] = {
    {0, 0, 0, L, {"ふははは！　よくぞここまで来た、", "挑戦者たちよ！"}},
    {10, 0, KELWIN, R, {"…誰だ？　どこから聞こえてるんだ？"}},
    {20, VESSA, KELWIN, L, {"上からね。", "…また面倒そうなのが来たわ。"}},
    {30, VESSA, DRUSK, R, {"面倒とは失礼な！", "我こそはドラスク、", "この迷宮に蝶を放った者である！"}},
    {40, VESSA, DRUSK, L, {"蝶？　ああ、あの光る蝶ね。"}},
    {50, VESSA, ZIRROW, R, {"やっぱりドラスクさんだったっす！", "あの光る蝶の持ち主っす！"}},
    {60, DRUSK, ZIRROW, L, {"ほう、我が蝶を追っておったか。", "感心である！", "その熱意に免じて、", "種明かしをしてやるのだ！"}},
    {70, DRUSK, VESSA, R, {"頼んでないけど。", "…まあいいわ、聞くだけ聞くわよ。"}},
    {80, KELWIN, VESSA, L, {"光る蝶ってのは、下の階で", "ちらちら見かけたあれのことか？"}},
    {90, KELWIN, DRUSK, R, {"いかにも！"}},
    {100, KELWIN, DRUSK, R, {"我はこれまでの階に、", "光る蝶を十匹放っておいたのだ。", "一階から、この十階まで、", "一つの階に一匹ずつである！"}},
    {110, VESSA, DRUSK, L, {"何のために、そんなことを。"}},
    {120, VESSA, KELWIN, R, {"どうせ、ろくな理由じゃないぜ。", "顔に書いてある。"}},
    {130, ZIRROW, KELWIN, L, {"ドラスクさん、", "どうして蝶を放したんすか？"}},
    {140, ZIRROW, DRUSK, R, {"決まっておろう！", "挑戦者を試すためである！", "この迷宮を登る者が", "どれほどの腕か、見てやるのだ。"}},
    {150, ZIRROW, DRUSK, R, {"十匹すべてを倒した暁には、", "この場所に戻ってくるがよい。", "我が直々に相手をしてやろう！"}},
    {160, ZIRROW, DRUSK, R, {"我が蝶は時も場所も歪める。", "侮って挑めば、", "痛い目を見るのである！"}},
    {170, ZIRROW, DRUSK, L, {"じ、自分、頑張るっす！"}},
    {180, ZIRROW, KELWIN, R, {"おいおい、ズィロウ。", "勝手に引き受けるなよ。"}},
    {190, DRUSK, KELWIN, L, {"ふははは！　威勢のいいことだ！", "では挑戦者たちよ、", "十匹の蝶を見事討ち果たせ！"}},
    {200, DRUSK, KELWIN, L, {"さらばだ！", "我はこの場所で待っておるぞ。", "くれぐれも、", "一匹たりとも見逃すでないぞ！"}},
    {210, DRUSK, KELWIN, R, {"…行っちまったよ。"}},
    {220, ZIRROW, KELWIN, L, {"すごい人だったっす…。", "あの蝶、全部あの人のだったっすね。"}},
    {230, ZIRROW, VESSA, R, {"十匹も放すなんて、暇な人ね。"}},
    {240, ZIRROW, VESSA, L, {"自分、十匹全部やっつけるっす！", "下の階も、探し直すっす！"}},
    {250, ZIRROW, KELWIN, R, {"見かけた場所なら覚えてるさ。", "一匹ずつ回ればいいだろ。"}},
    {260, VESSA, KELWIN, L, {"また下の階に戻るのね…。", "あ～あ、面倒くさいったら。"}},
    {270, VESSA, KELWIN, R, {"ま、のんびり行こうぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1018", kPages, 10);

// The ten butterflies, in order, whatever they were.
void ArmButterflies(CEvent& e) {
    for (int id : sets::kButterflySet) ev::SetState(e, id, EVENT_ARMED);
}
}  // namespace ev1018

}  // namespace

QUARROWEN_EVENT(1018);
CEvent1018::CEvent1018(CEventList* owner) : CEvent(owner) { LoadDruskPictures(*this); }
int CEvent1018::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1018, .arm = {1019}},
                                             .onEnd = &ev1018::ArmButterflies};
    return ev::RunScript(*this, ev1018::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// 1019: Drusk's challenge. While a butterfly is left she only greets the party (stays
// armed); with all ten beaten she fights (group 23) and joins (roster 23).
namespace ev1019 {
enum { ZIRROW = 3, DRUSK = 4 };
enum { CHARA_DRUSK = 23, GROUP_DRUSK = 23 };
const TalkPage kPages[] = {
    // Butterflies still loose.
    {10, DRUSK, 0, L, {"ふははは！　また会ったな、挑戦者たちよ！"}},
    {20, DRUSK, 0, L, {"…む？　だが、まだ我が蝶の気配が", "残っておるではないか。"}},
    {30, DRUSK, 0, L, {"十匹すべてを倒すまで、", "我と戦う資格はないのである！", "出直してくるがよい！"}},
    {40, DRUSK, ZIRROW, R, {"あっ、待ってほしいっす！"}},
    {50, VESSA, ZIRROW, L, {"…また消えたわね。"}},
    {60, VESSA, KELWIN, R, {"蝶がまだ残ってるってことか。", "どこかで見落としてるんだな。", "下の階も探し直そうぜ。"}},
    {70, VESSA, KELWIN, L, {"はいはい。", "全部片付けてから来ればいいんでしょ。"}},
    {80, VESSA, ZIRROW, R, {"自分も探すっす！", "一匹も見逃さないっす！"}, PAGE_LEAVE},
    // All ten beaten: the challenge, the battle and her joining.
    {100, DRUSK, 0, L, {"ふははは！　待っておったぞ、", "挑戦者たちよ！"}},
    {110, DRUSK, 0, L, {"我が放った十匹の蝶、", "見事すべて討ち果たしたようだな。", "褒めてつかわすのである！", "…だが、本番はこれからだ！"}},
    {120, DRUSK, 0, L, {"約束通り、我が直々に", "相手をしてやるのだ！"}},
    {130, DRUSK, KELWIN, R, {"やっぱりそうなるよな。", "望むところだぜ。"}},
    {140, VESSA, KELWIN, L, {"さっさと終わらせて、", "帰って寝たいわ。"}},
    {150, VESSA, DRUSK, R, {"その余裕、いつまで続くかな！", "蝶の主の力、思い知るがよい！"}},
    {160, VESSA, DRUSK, L, {"口上が長いのよ。", "ほら、かかってきなさい。"}},
    {170, VESSA, KELWIN, R, {"来るぞ！", "気を抜くなよ、ヴェッサ！"}},
    {200, VESSA, 0, L, {"…ふう。", "口ほどにもなかったわね。"}},
    {210, VESSA, DRUSK, R, {"む、むう…。", "我の負けである…。"}},
    {220, VESSA, DRUSK, R, {"見事である、挑戦者たちよ！", "これほどの腕とは、", "我も見誤っておったのだ。"}},
    {230, KELWIN, DRUSK, L, {"で、どうするんだ？", "まだ何か仕掛けてくる気か？", "蝶はもう勘弁だぜ。"}},
    {240, KELWIN, DRUSK, R, {"いや、決めたのだ！", "この先の挑戦、", "我も見届けさせてもらうぞ！"}},
    {250, KELWIN, DRUSK, R, {"我を連れて行くがよい！", "退屈はさせぬと", "約束するのである！"}},
    {260, KELWIN, DRUSK, L, {"…断っても付いてきそうだな。", "まあいいさ、よろしく頼むぜ。"}},
};
const ev::PageTable kTable = ev::Table("CEvent1019", kPages, 10);
}  // namespace ev1019

}  // namespace

QUARROWEN_EVENT(1019);
CEvent1019::CEvent1019(CEventList* owner) : CEvent(owner) { LoadDruskPictures(*this); }
int CEvent1019::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1019, .recruit = ev1019::CHARA_DRUSK},
        .battleStep = 170, .group = ev1019::GROUP_DRUSK, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 270, .noticeText = "Druskが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .set = sets::kButterflySet, .setCount = static_cast<int>(std::size(sets::kButterflySet)),
        .setDone = 100, .setMissing = 10};
    return ev::RunScript(*this, ev1019::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// 1021: Pirra (roster 9) senses the soul presence of the ghosts that raided her mistress's
// realm; once she has fought more than 200 battles, the black cat is seen taking it away.
namespace ev1021 {
enum { PIRRA = 3, CHARA_PIRRA = 9 };
const TalkPage kPages[] = {
    {10, PIRRA, 0, L, {"…この気配。", "以前にも感じたことがあります。"}},
    {20, PIRRA, VESSA, R, {"気配？　何のよ。", "私は何も感じないけど。"}},
    {30, PIRRA, VESSA, L, {"魂の気配です。", "それも、ひどく嫌な感じの。", "…まさか、とは思いますが。"}},
    {40, PIRRA, VESSA, L, {"主様の領域が荒らされたのは、", "この迷宮が現れる少し前です。", "その時に暴れたのが、", "十一体の亡霊でした。"}},
    {50, PIRRA, KELWIN, R, {"十一体の亡霊ねぇ。", "で、そいつらはどうなったんだ？", "まさか逃げられたなんて", "言わないよな？"}},
    {60, VESSA, KELWIN, L, {"ちょっと、ケルウィン。", "茶化すんじゃないわよ。", "…で、どうなったの？"}},
    {70, VESSA, PIRRA, R, {"一体残らず捕らえられました。", "主様の手で、確かに。"}},
    {80, VESSA, PIRRA, R, {"捕らえた亡霊は、", "主様の領域の奥深くに", "封じられているはずです。", "逃げ出せるはずがありません。"}},
    {90, VESSA, PIRRA, R, {"ですが、この気配は", "あの時のものによく似ている。", "…いえ、似すぎています。", "まるで同じもののように。"}},
    {100, KELWIN, PIRRA, L, {"やっぱり逃げ出したんじゃないか？", "ここは何でもありの迷宮だぜ。"}},
    {110, KELWIN, PIRRA, R, {"そ、そんなはずはない！", "主様の封印は完璧だ！", "…完璧の、はずです。"}},
    {120, VESSA, PIRRA, L, {"ま、考えても分からないわ。", "気になるなら、先に進みましょ。"}},
    {130, VESSA, PIRRA, R, {"…はい。", "ですが、どうにも", "引っかかるのです。"}, PAGE_LEAVE},

    {300, VESSA, 0, L, {"…ねえ、あれ見て。"}},
    {310, VESSA, KELWIN, R, {"黒猫…か？　あんな所に。", "それに、隣のでかいのは", "…霊か何かか？"}, PAGE_KEEP},
    {330, VESSA, KELWIN, L, {"…消えた？"}},
    {340, VESSA, KELWIN, R, {"猫も、でかいのも、両方な。"}},
    {350, PIRRA, KELWIN, L, {"あの嫌な魂の気配が、消えています。"}},
    {360, PIRRA, VESSA, R, {"さっきの光で消えたってこと？"}},
    {370, PIRRA, VESSA, L, {"おそらくは。", "あの黒猫が、何かしたのでしょうか。"}},
    {380, PIRRA, VESSA, R, {"猫が霊を退治したっていうの？"}},
    {390, KELWIN, VESSA, L, {"悪霊を狩る猫か。", "そりゃ頼もしいぜ。"}},
    {400, KELWIN, VESSA, R, {"オドラーナの屋敷に置いたら、", "ちょうどいい番猫になるわね。"}},
    {410, PIRRA, VESSA, L, {"冗談を言っている場合ですか。", "…ですが、ひとまず安心です。"}},
    {420, PIRRA, VESSA, R, {"なら、いいじゃない。"}},
    {430, KELWIN, VESSA, L, {"猫に先を越されちゃかなわないな。", "俺たちも先を急ごうぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1021", kPages, 10);
}  // namespace ev1021

}  // namespace

QUARROWEN_EVENT(1021);
CEvent1021::CEvent1021(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PIRRA});
}
int CEvent1021::Update() {
    return sets::RunBlackCat(*this, ev1021::kTable, {.ownId = 1021, .watched = ev1021::CHARA_PIRRA, .flash = 1});
}

namespace {

// ---------------------------------------------------------------------------------------
// The butterfly of floor 10 and the rematch with Drusk (group 61).
using CEvent1020 = sets::Butterfly<1020>;
using CEvent1036 = sets::Rematch<1036, 61, 1>;

}  // namespace

// The 38 chests of floors 10 to 12 (armed together by the floor-10 arrival), the box on the
// upper row. An item chest's caption names the item, a SkillPts chest's its amount.
namespace chests {
constexpr ev::ChestData kRows[] = {
    // floor 10
    ev::ItemChest(1022, 74), ev::ItemChest(1023, 2), ev::PtsChest(1024, 12000),
    ev::ItemChest(1025, 22), ev::ItemChest(1026, 14), ev::ItemChest(1027, 73),
    ev::ItemChest(1028, 18), ev::ItemChest(1029, 46), ev::ItemChest(1030, 47),
    ev::PtsChest(1031, 6000), ev::PtsChest(1032, 7200), ev::ItemChest(1033, 14),
    ev::ItemChest(1034, 26), ev::ItemChest(1035, 53),
    // floor 11
    ev::PtsChest(1126, 15000), ev::PtsChest(1127, 8000), ev::ItemChest(1128, 60),
    ev::ItemChest(1129, 56), ev::ItemChest(1130, 63), ev::PtsChest(1131, 10000),
    ev::ItemChest(1132, 59), ev::ItemChest(1133, 10), ev::ItemChest(1134, 46),
    ev::ItemChest(1135, 54), ev::ItemChest(1136, 37), ev::ItemChest(1137, 29),
    ev::PtsChest(1138, 10000), ev::PtsChest(1139, 10000), ev::ItemChest(1140, 27),
    ev::ItemChest(1141, 66),
    // floor 12
    ev::ItemChest(1233, 42), ev::PtsChest(1234, 10000), ev::PtsChest(1235, 10000),
    ev::ItemChest(1236, 61), ev::ItemChest(1237, 64), ev::ItemChest(1238, 50),
    ev::ItemChest(1239, 34), ev::ItemChest(1240, 65),
};
}  // namespace chests

void RegisterFloor10EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 1018);
    REGISTER_EVENT(r, 1019);
    REGISTER_EVENT(r, 1020);
    REGISTER_EVENT(r, 1021);
    REGISTER_EVENT(r, 1036);
    RegisterChests<chests::kRows>(r);  // floors 10 to 12
}
