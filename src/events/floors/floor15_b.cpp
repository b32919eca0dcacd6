// The event classes of floor 15, second half: Isolet caught up with at last (1505, armed by
// her scene on floor 14). She plays only with a party that has fought enough: on the first
// frame of every arrival the battles of Vessa, Kelwin, Odrana, Ilvette, Bramwyn and Tibbane
// are added up; below 3000 she runs off again, from 3000 on she fights (group 36) and joins.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_LEAVE;

namespace {

namespace ev1505 {
enum { VESSA = 1, KELWIN, ODRANA, ISOLET };
enum { REFUSED = 10, BATTLE = 300, BATTLE_PAGE = 380, HAND_OVER = 381, VICTORY_PAUSE = 390, RECRUIT_PAGE = 570 };
enum { BATTLES_NEEDED = 3000, CHARA_ISOLET = 25 };
// The characters whose battles count, in the order they are added.
constexpr int kCounted[] = {0, 1, 2, 4, 3, 6};

// The opening both branches share: a blast in the dark, Isolet bored, Odrana come to fetch
// her home.
constexpr const char* kBlast[] = {"どっか～ん！", "あははっ、みーんな弾けちゃったー！"};
constexpr const char* kBored[] = {"…でも、つまんないの。", "みんな一度に弾けちゃうんだもん。", "もっと長く遊べる子、いないのかなぁ。"};
constexpr const char* kSighted = "…いたぞ、あのちびっ子だ。";
constexpr const char* kFound[] = {"見つけたわよ、イゾレット！", "十四階で逃げてから、", "どれだけ探したと思ってるの！"};
constexpr const char* kCaught[] = {"今日という今日は逃がさないわ。", "首根っこ捕まえて、", "屋敷まで引きずって帰るんだから。"};
constexpr const char* kNotHome[] = {"あ、お姉さま！", "…でも、わたし帰らないもん。", "お屋敷にいても、つまんないんだもん。"};

const TalkPage kPages[] = {
    // Fewer battles than she wants: she runs off.
    {10, 0, 0, L, {kBlast[0], kBlast[1]}},
    {20, ISOLET, 0, L, {kBored[0], kBored[1], kBored[2]}},
    {30, ISOLET, KELWIN, R, {kSighted}},
    {40, ODRANA, KELWIN, L, {kFound[0], kFound[1], kFound[2]}},
    {50, ODRANA, KELWIN, L, {kCaught[0], kCaught[1], kCaught[2]}},
    {60, ODRANA, ISOLET, R, {kNotHome[0], kNotHome[1], kNotHome[2]}},
    {70, ODRANA, ISOLET, R, {"ねえねえ、お姉さまたちも", "わたしと遊んでくれる？", "…あ、やっぱりいいや。"}},
    {80, ODRANA, ISOLET, R, {"お姉さまたちも、", "すぐに弾けちゃいそうだもん。", "それじゃ、つまんないの。ばいばーい！"}},
    {90, KELWIN, ISOLET, L, {"おい、待て！　どこ行く気だ！"}},
    {100, KELWIN, ODRANA, R, {"…また逃げられたわ。"}},
    {110, KELWIN, ODRANA, L, {"すぐ弾けちゃいそう、だってよ。", "…俺たち、なめられてるな。"}},
    {120, KELWIN, ODRANA, R, {"上等じゃない。", "もっと場数を踏んで、出直すわよ。", "次は、弾けないところを見せてやるわ。"}, PAGE_LEAVE},
    // Enough: the same opening, then the battle and the recruit.
    {300, 0, 0, L, {kBlast[0], kBlast[1]}},
    {310, ISOLET, 0, L, {kBored[0], kBored[1], kBored[2]}},
    {320, ISOLET, KELWIN, R, {kSighted}},
    {330, ODRANA, KELWIN, L, {kFound[0], kFound[1], kFound[2]}},
    {340, ODRANA, KELWIN, L, {kCaught[0], kCaught[1], kCaught[2]}},
    {350, ODRANA, ISOLET, R, {kNotHome[0], kNotHome[1], kNotHome[2]}},
    {360, ODRANA, ISOLET, R, {"…あれ？　でも、お姉さまたち、", "前より、ずっと強そうになってる！", "これなら、すぐには", "弾けないかも！"}},
    {370, ODRANA, ISOLET, R, {"ねえねえ、遊ぼ？", "わたしと、思いっきり遊ぼ？", "お姉さまたちなら、", "きっと長持ちするもん！"}},
    {380, ODRANA, ISOLET, R, {"いっくよー！", "すぐに弾けちゃ、やだからね？", "思いっきり、", "どかーんって遊ぼうね！"}, 0, HAND_OVER},
    // After the battle.
    {400, ISOLET, 0, L, {"…あれれ？", "お姉さまたち、まだ弾けてない！", "すごいすごい、こんなの初めて！"}},
    {410, ISOLET, ODRANA, R, {"はぁ、はぁ…", "当たり前でしょ。", "あんたのおもちゃとは、鍛え方が違うのよ。", "さあ、気が済んだら屋敷に帰りなさい。"}},
    {420, ISOLET, ODRANA, R, {"イルヴェットに迎えに来させるわ。", "…いいわね？", "今度こそ、おとなしく待ってるのよ。"}},
    {430, VESSA, ODRANA, L, {"…ねえ、オドラーナ。", "この子、屋敷に帰して大丈夫なの？"}},
    {440, VESSA, ODRANA, R, {"どういう意味よ。", "…大丈夫に決まってるでしょ。"}},
    {450, VESSA, ODRANA, L, {"だって、退屈したら", "また抜け出してくるんでしょ？", "そのたびに何か吹き飛ばして。", "屋敷、もう半分くらい残ってないんじゃない？"}},
    {460, VESSA, ODRANA, L, {"屋敷に閉じ込めておくより、", "目の届くところに置いといた方が", "まだ安全な気がするわ。"}},
    {470, VESSA, ODRANA, R, {"………。"}},
    {480, KELWIN, ODRANA, L, {"ヴェッサの言う通りかもな。", "十三階からずっと俺たちを", "つけてきたくらいだ。", "帰したって、どうせまた来るぜ。"}},
    {490, KELWIN, VESSA, R, {"それに、あれだけの力があれば", "戦いでも頼りになるわ。", "…私が楽をできるし。", "うん、いいことずくめね。"}},
    {500, ODRANA, VESSA, L, {"…はぁ。分かったわよ。"}},
    {510, ODRANA, VESSA, L, {"イゾレット。"}},
    {520, ODRANA, ISOLET, R, {"なあに、お姉さま？"}},
    {530, ODRANA, ISOLET, L, {"あんた、私たちと一緒に来なさい。", "外の世界には、弾けさせちゃいけないものが", "たくさんあるの。それを教えてあげるわ。"}},
    {540, ODRANA, ISOLET, R, {"…ほんと？", "ほんとに、お姉さまと一緒に行っていいの？", "やったー！", "お姉さま、だーいすき！"}},
    {550, ODRANA, ISOLET, L, {"ちょ、ちょっと、くっつかないの！", "勝手に壊したら、承知しないわよ。"}},
    {560, ODRANA, VESSA, R, {"はいはい、仲良しで結構なこと。", "…ま、これで屋敷も少しは", "長持ちするでしょ。"}},
};
const ev::PageTable kTable = ev::Table("CEvent1505", kPages, 10);

const ev::RecruitFields kFields = {.recoveryRate = 10,
                                   .elementResist = {342, 28, 61, 54, 90, 46},
                                   .ailmentResist = {20, 20, 0},
                                   .deathResist = 20,
                                   .debuffResist = 0,
                                   .maxTp = 7,
                                   .tp = 7};

// Step 0, anew on every arrival, before any page: the six counts, joined or not.
int Choose(CEvent& e, const ev::PageTable&) {
    if (e.step != 0) return 0;
    CParty* p = e.eventList ? e.eventList->party : nullptr;
    long long sum = 0;  // the counts come from the records and are added without overflow
    for (int c : kCounted)
        if (p && p->chara[c]) sum += p->chara[c]->battleCount;
    e.step = sum >= BATTLES_NEEDED ? BATTLE : REFUSED;
    return 0;
}
}  // namespace ev1505

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1505);
CEvent1505::CEvent1505(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ISOLET});
}
int CEvent1505::Update() {
    using namespace ev1505;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1505, .tpCheck = 1, .recruit = CHARA_ISOLET, .fields = &kFields},
        .battleStep = BATTLE_PAGE, .group = 36, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = RECRUIT_PAGE, .noticeText = "Isoletが仲間に加わった！", .noticeLimit = 0, .noticeEnds = 1,
        .own = &Choose, .battlePause = VICTORY_PAUSE};
    return ev::RunScript(*this, kTable, kData);
}

void RegisterFloor15EventsB(EventRegistry& r) { REGISTER_EVENT(r, 1505); }
