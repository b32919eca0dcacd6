// The event classes of floor 9, second part: Gorrisk's stand and recruitment (906), and
// the long scene of Ostrel against Callix and Bertrava, Callix's battle and Ostrel's
// joining (908), whose end arms the town's next scene.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 906: Gorrisk, who could not keep her shape for long below, asks for a fight (group 20)
// and, steadier after it, joins (roster 19).
namespace ev906 {
// These ids fill the second and third fields of each page, and each number is that character's
// position in the picture list the constructor loads (Vessa, Kelwin, Gorrisk).
enum { VESSA = 1, KELWIN = 2, GORRISK = 3 };
// Gorrisk's roster number goes to the end data's recruit and her battle group goes to the script
// data's group in CEvent906::Update.
enum { CHARA_GORRISK = 19, GROUP_GORRISK = 20 };
// The first field of each page is its step, counting in tens. Steps 110 and 120 have no page
// because the battle is set at step 100, and talk resumes at 130 once it is over. The last page is
// at 200, and the join notice is set one step later, at 210.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"あの…", "…また、お会いしましたね…"}},
    {10, GORRISK, 0, L, {"驚かせて、すみません…", "わたし、ここで待っていたんです…"}},
    {20, GORRISK, KELWIN, R, {"お前、下の階で消えた奴じゃないか。", "今度は何の用だ？"}},
    {30, GORRISK, KELWIN, L, {"わたし、この迷宮では、", "長く形を保てないんです…"}},
    {40, GORRISK, KELWIN, L, {"皆さんの戦いに惹かれて、", "何度も姿を現したのですが…", "そのたびに、", "光に引き戻されてしまって…"}},
    {50, GORRISK, KELWIN, R, {"ああ、あの白い光か。", "それで、俺たちにどうしろって？"}},
    {60, GORRISK, KELWIN, L, {"この階には、力が満ちています…", "ここでなら、もう少しだけ", "この姿でいられるんです…"}},
    {70, GORRISK, KELWIN, L, {"ですから…その…", "わたしと、戦ってください…", "全力で、お願いします…"}},
    {80, GORRISK, KELWIN, R, {"…話が見えないが、", "腕試しってことでいいんだな？"}},
    {90, GORRISK, KELWIN, L, {"はい…強い方々とぶつかれば、", "わたしの形も、", "はっきりする気がするんです…", "…たぶん、ですけど…"}},
    {100, GORRISK, KELWIN, L, {"では…参ります…", "手加減は、なさらないでください…", "…すみません…"}},
    {130, KELWIN, 0, L, {"ふう…おとなしそうな顔して、", "とんでもない力だったな。"}},
    {140, KELWIN, GORRISK, R, {"ありがとうございました…", "おかげで、ずいぶん", "形がはっきりしました…"}},
    {150, KELWIN, GORRISK, R, {"もう、光に引き戻される感じが", "しないんです…"}},
    {160, VESSA, GORRISK, L, {"それはよかったわね。", "で、これからどうするの？", "またどこかに消えちゃうのかしら。"}},
    {170, VESSA, GORRISK, R, {"行くあてが、ないんです…", "もし、ご迷惑でなければ…"}},
    {180, KELWIN, GORRISK, L, {"一緒に来たいってことか？"}},
    {190, KELWIN, VESSA, R, {"いいんじゃない？", "これだけ強いなら大歓迎よ。"}},
    {200, GORRISK, VESSA, L, {"ありがとうございます…", "ヴェッサさん、ケルウィンさん…", "よろしくお願いします…"}},
};
// The name string is the name of the class that runs this table.
const ev::PageTable kTable = ev::Table("CEvent906", kPages, 10);

// These fields are passed next to recruit = CHARA_GORRISK in the end data. Here tp is given the
// same value as maxTp, which is 14.
constexpr ev::RecruitFields kFields = {.recoveryRate = 14,
                                       .elementResist = {75, 169, 113, 167, 104, 72},
                                       .ailmentResist = {10, 10, 10},
                                       .deathResist = 10,
                                       .debuffResist = 10,
                                       .maxTp = 14,
                                       .tp = 14};
}  // namespace ev906

// ---------------------------------------------------------------------------------------
// 908: Ostrel held at bay by Callix and Bertrava. The party steps in, Bertrava leaves,
// Callix turns on the party (group 21); after her flight Ostrel joins (roster 20).
namespace ev908 {
// As in 906, each id is the character's position in the constructor's picture list, from Vessa (1)
// to Bramwyn (8). Odrana and Bramwyn speak here even though the roster ids above only cover
// Ostrel.
enum { VESSA = 1, KELWIN = 2, TUPPA = 3, OSTREL = 4, CALLIX = 5, BERTRAVA = 6, ODRANA = 7, BRAMWYN = 8 };
// CHARA_OSTREL feeds recruit and GROUP_CALLIX feeds group in CEvent908::Update. TOWN_NEXT_SCENE is
// the only id in the end's arm list.
enum { CHARA_OSTREL = 20, GROUP_CALLIX = 21, TOWN_NEXT_SCENE = 7 };
// Steps 20 and 80 have no page; Own handles them. Page 380 is also the battle step, and the pages
// after the battle start again at 410, so 390 and 400 are skipped. The last page is 810, and the
// join notice follows at 820.
const TalkPage kPages[] = {
    // Watched from cover.
    {0, KELWIN, 0, L, {"おい、向こうで誰かが戦ってるぞ。", "金属のぶつかる音がする。"}},
    {10, KELWIN, VESSA, R, {"…物陰から様子を見ましょ。"}},
    {30, OSTREL, 0, L, {"しつこいね、君たちも。", "何度来ても、答えは同じだよ。"}},
    {40, OSTREL, CALLIX, R, {"ふふん、強がっちゃって。", "もう息が上がってるのよねぇ。"}},
    {50, BERTRAVA, CALLIX, L, {"悪いね、こっちも仕事なんだ。", "あんたをこれより上には", "行かせるなって言われてるのさ。"}},
    {60, BERTRAVA, CALLIX, R, {"大人しく引き返すなら、", "見逃してあげてもいいのよねぇ？"}},
    {70, OSTREL, CALLIX, L, {"引き返す道など、", "とうの昔に捨てたよ。"}},
    // The party steps in.
    {90, VESSA, 0, L, {"…二対一ね。", "見てて気分のいいものじゃないわ。"}},
    {100, VESSA, KELWIN, R, {"どっちが悪者かは知らないが、", "放っておくのも寝覚めが悪いな。"}},
    {110, VESSA, KELWIN, L, {"はいはい、行けばいいんでしょ。"}},
    {120, VESSA, TUPPA, R, {"トゥッパも行くの！"}},
    {130, OSTREL, TUPPA, L, {"…君たちは？", "この階まで登ってくる者がいるとはね。"}},
    {140, OSTREL, TUPPA, L, {"それに、その子は…", "…いや、今はいい。"}},
    {150, OSTREL, VESSA, R, {"通りすがりよ。", "二人がかりってのが気に入らないだけ。"}},
    {160, KELWIN, VESSA, L, {"おい、そこの二人。", "一人相手に寄ってたかって、", "ずいぶん品のない真似じゃないか。", "事情を聞かせてもらおうか。"}},
    {170, KELWIN, BERTRAVA, R, {"…参ったね、邪魔が入ったよ。", "あんたたちには関係ない話さ。", "怪我しないうちに帰りな。"}},
    {180, VESSA, BERTRAVA, L, {"そう言われて帰るくらいなら、", "最初から首を突っ込まないわ。"}},
    {190, VESSA, BERTRAVA, L, {"そっちこそ、", "何のためにこの人を狙うの？", "上に行かせないって、", "誰に頼まれたのかしら。"}},
    {200, VESSA, BERTRAVA, R, {"言えないね。", "あたしらにも事情ってもんがある。", "…なあ、カリクス。"}},
    {210, CALLIX, BERTRAVA, L, {"そうそう、言えないのよねぇ。", "でも、ちょうどいいかしらぁ。", "退屈してたところなのよ。"}},
    {220, CALLIX, VESSA, R, {"…何がちょうどいいのよ。", "嫌な笑い方するわね。", "あんた、何か企んでるでしょ。"}},
    {230, KELWIN, VESSA, L, {"気をつけろ、ヴェッサ。", "あいつの得物、何か塗ってあるぞ。", "…毒か？", "ずいぶん陰険な武器だな。"}},
    {240, KELWIN, CALLIX, R, {"あら、よく見てるのねぇ。", "じわじわ効くのよ、これ。", "あの人も、そろそろ限界かしらぁ。"}},
    {250, BERTRAVA, CALLIX, L, {"カリクス、よしな。", "あたしらの用はあの人だけだ。", "関係ない連中まで巻き込むのは、", "筋が違うよ。"}},
    {260, BERTRAVA, CALLIX, R, {"固いこと言わないの。", "どうせ邪魔するんでしょ、この人たち。", "なら、先に片付けた方が", "早いのよねぇ。"}},
    {270, BERTRAVA, CALLIX, L, {"…まったく。", "あたしは付き合わないよ。", "あの子を待たせてるんだ。"}},
    {280, BERTRAVA, OSTREL, R, {"…賢い判断だね。"}},
    {290, BERTRAVA, OSTREL, R, {"君は退きたまえ。", "私も、無駄に争う気はないんだ。", "この先で、また会うだろうけれどね。"}},
    {300, TUPPA, OSTREL, L, {"…この人、なんだか懐かしい匂いがするの。"}},
    {310, TUPPA, VESSA, R, {"トゥッパ、今は下がってなさい。", "話はあとで聞くから。"}},
    {320, CALLIX, VESSA, L, {"あらあら、", "お喋りしてる余裕があるのかしらぁ？"}},
    {330, CALLIX, ODRANA, R, {"さっきから聞いてれば、", "ずいぶん偉そうじゃない。", "この私の前で、", "よくもそんな顔ができるわね。"}},
    {340, CALLIX, ODRANA, L, {"誰かしらぁ、このお嬢さん。", "偉そうなのはどっちなのよねぇ。", "日の当たらない所で育ったみたいな", "顔色してるわよ？"}},
    {350, CALLIX, ODRANA, R, {"…今、何て言ったのかしら。", "日向は嫌いなのよ。", "それを笑ったわね？"}},
    {360, CALLIX, ODRANA, L, {"笑ったわよ、ふふん。", "いいわ、まとめて相手してあげる。", "ベルトラーヴァが帰るなら、", "わたし一人で十分なのよねぇ。"}},
    {370, CALLIX, ODRANA, R, {"上等じゃない。", "あんたたち、やるわよ！"}},
    {380, CALLIX, ODRANA, L, {"ふふん、毒の味を", "たっぷり教えてあげるわぁ。"}},
    // After Callix's defeat.
    {410, ODRANA, 0, L, {"ふん、口ほどにもないわね。", "…まあ、少しは手こずったけど。"}},
    {420, ODRANA, CALLIX, R, {"っ…痛いじゃないのよぉ…", "こんなはずじゃなかったのに。"}},
    {430, ODRANA, CALLIX, R, {"今日のところは引いてあげるわ。", "ベルトラーヴァも待ってるしねぇ。"}},
    {440, ODRANA, CALLIX, R, {"でも、覚えてなさい。", "上の階で会ったら、", "今度はこうはいかないのよねぇ。"}},
    {450, KELWIN, CALLIX, L, {"…逃げ足だけは速いな。"}},
    {460, KELWIN, VESSA, R, {"放っときなさい。追っても疲れるだけよ。"}},
    {470, KELWIN, VESSA, L, {"あの二人、上の階で待ってるってよ。"}},
    {480, KELWIN, VESSA, L, {"誰かに頼まれてるみたいだったな。", "それに『あの子を待たせてる』か。", "…まだ仲間がいるってことだぜ。"}},
    {490, KELWIN, VESSA, R, {"面倒なのが増えそうね。", "ま、会った時に考えましょ。", "それより、その人の手当てよ。"}},
    {500, BRAMWYN, VESSA, L, {"傷は浅いけど、毒が回ってるわね。", "少し休めば抜けるはずよ。", "…しばらく動かないで。"}},
    {510, BRAMWYN, KELWIN, R, {"さすが、物知りは頼りになるな。", "…で、あんた。", "名前くらい聞いてもいいか？"}},
    {520, TUPPA, KELWIN, L, {"トゥッパも知りたいの！", "ねえ、あなた、だあれ？"}},
    {530, TUPPA, OSTREL, R, {"…私はオストレル。", "助けてもらった礼を言わせてくれたまえ。"}},
    {540, TUPPA, OSTREL, R, {"君たちが来なければ、", "今ごろ毒で動けなくなっていた。", "本当に感謝しているよ。"}},
    {550, TUPPA, OSTREL, L, {"オストレル…", "ねえ、トゥッパのこと、知ってる？", "ご主人さまたちのこと、知ってる？"}},
    {560, TUPPA, OSTREL, R, {"…トゥッパ、だね。", "君が無事でよかった。", "今はまだ、多くは話せないんだ。", "許してくれたまえ。"}},
    {570, TUPPA, OSTREL, R, {"いずれ、必ず話すと約束しよう。"}},
    {580, TUPPA, OSTREL, L, {"…うん。約束なの。"}},
    {590, TUPPA, OSTREL, R, {"いい子だね。", "…それにしても、君たちは", "なぜこの迷宮を登っているのかな？"}},
    {600, VESSA, OSTREL, L, {"成り行きよ。", "頂上の扉を閉めないと、", "町に魔物があふれるんですって。"}},
    {610, VESSA, KELWIN, R, {"ギデラルって奴が言ってたんだ。", "あいつも先に登ってるはずだが、", "この階では見かけないな。"}},
    {620, OSTREL, KELWIN, L, {"ギデラル、か。", "…その名は、よく知っているよ。", "扉のことも、ね。"}},
    {630, OSTREL, VESSA, R, {"知り合いなの？", "…いいわ、深くは聞かない。", "どうせ長い話になるんでしょ。"}},
    {640, BRAMWYN, VESSA, L, {"待って、ヴェッサ。", "扉を知っているなら、", "聞いておくべきことがあるわ。"}},
    {650, BRAMWYN, OSTREL, R, {"…そうだね。話せることだけ話そう。", "頂上の扉は、開けた者の望みを", "叶えると言われている。"}},
    {660, BRAMWYN, OSTREL, R, {"けれど、望みが叶う代わりに、", "何かが失われるんだ。", "それが何かは、誰にも分からない。"}},
    {670, BRAMWYN, OSTREL, R, {"私はそれを確かめるために、", "ずっと上を目指してきた。"}},
    {680, BRAMWYN, OSTREL, R, {"あの二人は、私を止めに来たのさ。", "誰の差し金かは…", "見当はついているけれどね。"}},
    {690, BRAMWYN, OSTREL, R, {"いずれ上の階で、", "君たち自身の目で確かめるといい。", "それが一番、", "君たちのためだろう。"}},
    {700, KELWIN, OSTREL, L, {"もったいぶるなあ。", "…でも、行き先は同じってわけだ。"}},
    {710, KELWIN, OSTREL, R, {"そういうことになるね。", "一人で登るつもりだったけれど、", "今日で思い知ったよ。"}},
    {720, KELWIN, OSTREL, R, {"私一人では、", "あの二人にも手こずる有様だ。", "この先は、もっと厳しくなる。", "だから…"}},
    {730, KELWIN, OSTREL, R, {"君たちさえよければ、", "私も一緒に行かせてくれないかな。", "足手まといにはならないよ。", "仲間を支える術なら心得ている。"}},
    {740, VESSA, OSTREL, L, {"…いいんじゃない？", "人手は多いに越したことないし。", "荷物も持ってくれるなら、なおさらね。"}},
    {750, VESSA, OSTREL, R, {"ふふ、荷物持ちくらい喜んで。"}},
    {760, KELWIN, OSTREL, L, {"決まりだな。", "ただ、オドラーナの許しも要るぞ。", "うちの顔ぶれを決めてるのは", "あのお嬢様だからな。"}},
    {770, KELWIN, VESSA, R, {"町に戻ったら、", "屋敷に連れて行きましょ。"}},
    {780, KELWIN, VESSA, L, {"ついでに、一度みんなで", "話をまとめようぜ。", "扉のことも気になるしな。"}},
    {790, KELWIN, VESSA, R, {"そうね。", "…あ～あ、どんどん話が", "大きくなっていくわね。"}},
    {800, OSTREL, VESSA, L, {"すまないね、巻き込んでしまって。", "けれど、君たちなら", "きっと扉までたどり着ける。"}},
    {810, OSTREL, VESSA, L, {"改めて、よろしく頼むよ。", "私はオストレル。", "君たちの旅に加わらせてもらおう。"}},
};
// The name string is the name of the class that runs this table. It is built the same way as 906's
// table.
const ev::PageTable kTable = ev::Table("CEvent908", kPages, 10);

// These fields are passed with recruit = CHARA_OSTREL. Here tp equals maxTp, at 18.
constexpr ev::RecruitFields kFields = {.recoveryRate = 20,
                                       .elementResist = {173, 66, 165, 170, 61, 192},
                                       .ailmentResist = {24, 24, 24},
                                       .deathResist = 24,
                                       .debuffResist = 8,
                                       .maxTp = 18,
                                       .tp = 18};

// The two pauses: 60 frames of the plain view, no key.
int Own(CEvent& e, const ev::PageTable&) {
    // Only this hook acts on these two steps because no page has step 20 or 80. WaitStep is passed
    // e.step + 10, so 20 leads to 30 and 80 leads to 90, where the next pages begin.
    if (e.step == 20 || e.step == 80) ev::WaitStep(e, 60, e.step + 10);
    // The hook returns 0 for every step, so anything it does happens through WaitStep.
    return 0;
}
}  // namespace ev908

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(906);
// Loads three pictures. Their order sets the speaker ids used in ev906's pages.
CEvent906::CEvent906(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_GORRISK});
}
// kData is static constexpr, so every call reads the same data. The event's progress must
// therefore be kept in the CEvent itself, such as the step that ev908's hook reads.
int CEvent906::Update() {
    using namespace ev906;
    // No TP check after this battle: the recruitment ends the event.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 906, .recruit = CHARA_GORRISK, .fields = &kFields},
        .battleStep = 100, .group = GROUP_GORRISK, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 210, .noticeText = "Gorriskが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1};
    // Each frame is driven by RunScript over the page table and kData, and its result is passed
    // straight back to the caller.
    return ev::RunScript(*this, kTable, kData);
}

// Like 906, this event is declared through the same macro and then gets its constructor and Update
// below.
QUARROWEN_EVENT(908);
// Loads eight pictures. Their order has to match the numbers VESSA = 1 through BRAMWYN = 8,
// because the pages refer to speakers by those ids.
CEvent908::CEvent908(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_TUPPA, ev::STAND_OSTREL, ev::STAND_CALLIX,
                             ev::STAND_BERTRAVA, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
// Compared with 906, the data adds an arm list to the end and sets .own to Own, which fills the
// two silent steps between pages.
int CEvent908::Update() {
    using namespace ev908;
    // Its end arms the town's next scene (whatever its state was); no TP check follows.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 908, .arm = {TOWN_NEXT_SCENE}, .recruit = CHARA_OSTREL, .fields = &kFields},
        .battleStep = 380, .group = GROUP_CALLIX, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 820, .noticeText = "Ostrelが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .own = &Own};
    // The RunScript call is the same as in 906. Own is reached only through kData.own.
    return ev::RunScript(*this, kTable, kData);
}

// Registers both event classes of this part. This function must be called for 906 and 908 to be
// known to the registry.
void RegisterFloor09EventsB(EventRegistry& r) {
    // Registers 906, whose class is declared by QUARROWEN_EVENT(906) above.
    REGISTER_EVENT(r, 906);
    REGISTER_EVENT(r, 908);
}
