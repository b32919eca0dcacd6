// The event classes of floor 14 (ids 1400-1499), the apartment maze: the arrival, the stairs,
// the relay point, the long scene of Ormelda and Gideral (1403), the chests and the two seal
// guardians. The story of its newcomers (1406-1413) is in floor14_b.cpp.
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// ---------------------------------------------------------------------------------------
// 1400: the arrival; doors and rooms as far as the eye can see.
namespace ev1400 {
// Numbered 1 to 6 in the order of the picture list in the CEvent1400 constructor: the two Graph
// images first, then the four stands.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, OSTREL = 5, ILVETTE = 6 };
// Every page steps by ten, starting at 10, the cardNext passed in Update, and page 70 closes the
// scene with PAGE_END.
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"…なんだこりゃ。扉だらけじゃないか。"}},
    {20, KELWIN, VESSA, R, {"部屋、部屋、また部屋…。", "どこかの集合住宅みたいね。"}},
    {30, OSTREL, VESSA, L, {"迷宮が、誰かの住まいを写し取ったのかな。", "部屋の数だけ、迷う道があるわけだ。"}},
    {40, OSTREL, KELWIN, R, {"ざっと見ただけでも、", "二百や三百じゃきかなそうだぜ。", "全部の部屋を覗いて回ってたら、", "日が暮れるどころじゃないな。"}},
    {50, OSTREL, KELWIN, L, {"全部を覗く必要はないさ。", "上へ続く道だけを探せばいい。"}},
    {60, OSTREL, ILVETTE, R, {"空き部屋ばかりなのが幸いでございます。", "家賃の取り立てに追われる心配も", "ございませんし。", "…どなたのお住まいかは存じませんが。"}},
    {70, OSTREL, ILVETTE, L, {"…住人がいないとは限らないよ。", "気をつけて進もう、君たち。"}, PAGE_END},
};
// The 10 given here matches the first page id and the cardNext value in CEvent1400::Update.
const ev::PageTable kTable = ev::Table("CEvent1400", kPages, 10);
}  // namespace ev1400

// ---------------------------------------------------------------------------------------
// 1403: somebody ahead; the screen goes black while the party creeps closer, and over the
// same view Ormelda and Gideral (in his second form) quarrel about the door at the summit.
// The fade counts in CSystem::work[0]: up to 60 over page 10 held (step 20), back to 0 over
// the bare view (step 21).
namespace ev1403 {
// Numbered 1 to 6 in the order of the stands loaded by the CEvent1403 constructor; BRAMWYN speaks
// only on the last page, 600.
enum { VESSA = 1, KELWIN, OSTREL, ORMELDA, GIDERAL_B, BRAMWYN };
// held names page 10, the page marked PAGE_KEEP. rise and fall are step numbers: kPages has no
// pages 20 or 21, which keeps them apart from page ids. after = 30 is the page where the talk
// resumes. slot is left at its default, and Update reuses it as the work entry cleared at the end.
constexpr ev::BlackFade kFade = {.held = 10, .rise = 20, .fall = 21, .after = 30};
// Page 0 opens the scene and page 10 carries PAGE_KEEP; the talk resumes at 30. Pages 390, 391 and
// 392 name their successors explicitly (391, 392, then 400); every other page steps by ten up to
// PAGE_END on 600. A right speaker of 0 leaves Ormelda alone on screen, as on pages 30, 40 and 510
// to 530.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…ちょっと待って。", "この先に、誰かいるわよ。"}},
    {10, VESSA, OSTREL, R, {"…静かに。あの声には聞き覚えがある。"}, PAGE_KEEP},
    // After the fade: the two over the same view.
    {30, ORMELDA, 0, L, {"…ここまで来れば、人目もありませんわね。", "そこにいるのは分かっていますのよ。"}},
    {40, ORMELDA, 0, L, {"わたくしの目はごまかせませんわよ。", "姿をお見せなさいな、", "ギデラル。"}},
    {50, ORMELDA, GIDERAL_B, R, {"…相変わらず、目ざとい女だ。", "わざわざこの階まで", "私を追ってきたのか、オルメルダ。"}},
    {60, ORMELDA, GIDERAL_B, L, {"ええ。あなたが棺を開けたと聞いて、", "じっとしてはいられませんでしたの。"}},
    {70, ORMELDA, GIDERAL_B, R, {"棺の淀みは断った。", "頂への道を塞ぐものは、", "もう残っておらぬ。"}},
    {80, ORMELDA, GIDERAL_B, R, {"あとは登るだけだ。", "この姿も、長くは保てぬが…", "扉の前に立つまでなら、", "十分に持つだろう。"}},
    {90, ORMELDA, GIDERAL_B, L, {"その扉のことですわ。", "あなた、本当にあれを", "開けるおつもりですの？"}},
    {100, ORMELDA, GIDERAL_B, R, {"…無論だ。"}},
    {110, ORMELDA, GIDERAL_B, L, {"愚かですわね。"}},
    {120, ORMELDA, GIDERAL_B, R, {"愚かで結構。", "扉は、開けた者の願いを一つ叶える。", "この迷宮が生まれたのも、", "扉が目を覚ましたからだ。"}},
    {130, ORMELDA, GIDERAL_B, R, {"誰かが開けねば、", "迷宮はどこまでも広がり続ける。", "魔物は溢れ、やがて町も呑まれよう。", "ならば、私が開けるまでだ。"}},
    {140, ORMELDA, GIDERAL_B, L, {"願いが叶う代わりに、", "何かを失う…それもご存じのはず。", "何を失うかは、誰にも分かりませんのよ。"}},
    {150, ORMELDA, GIDERAL_B, R, {"承知の上だ。", "失うものが何であれ、", "私は構わぬ。"}},
    {160, ORMELDA, GIDERAL_B, R, {"私には、叶えねばならぬ願いがある。", "そのためなら、この身も、", "この名も、差し出してよい。", "…お前には関わりのないことだ。"}},
    {170, ORMELDA, GIDERAL_B, R, {"それに、扉を開けることは、", "扉を閉じることでもある。", "願いを叶えた扉は、二度と開かぬ。", "迷宮も、それで消えるはずだ。"}},
    {180, ORMELDA, GIDERAL_B, L, {"…『はず』、ですの？"}},
    {190, ORMELDA, GIDERAL_B, R, {"確かめた者はおらぬ。", "だから、私が確かめるのだ。"}},
    {200, ORMELDA, GIDERAL_B, L, {"呆れた方。"}},
    {210, ORMELDA, GIDERAL_B, R, {"案ずるな、オルメルダ。", "お前の邪魔をするつもりはない。", "だが、お前に止められる", "つもりもない。"}},
    {220, ORMELDA, GIDERAL_B, R, {"十二階の三人には、", "足止めを頼んでおいた。", "棺を開ける間、", "誰にも邪魔をされぬようにな。"}},
    {230, ORMELDA, GIDERAL_B, R, {"その足止めを破って、", "私の前まで来た者たちがいる。", "なかなかの腕だった。", "いずれ、頂で顔を合わせよう。"}},
    {240, ORMELDA, GIDERAL_B, R, {"あの者たちも、扉を目指している。", "迷宮を閉じるためにな。", "…目指す場所は、皆同じというわけだ。"}},
    {250, ORMELDA, GIDERAL_B, L, {"…あの方たちが？"}},
    {260, ORMELDA, GIDERAL_B, R, {"そうだ。中に一人、", "懐かしい気配の者がいた。", "向こうも、私に覚えがあるようだったが…", "確かめる暇はなかった。"}},
    {270, ORMELDA, GIDERAL_B, R, {"…お前なら、", "心当たりがあるのではないか？", "お前の古い知り合いにも、", "よく似た気配の者がいたはずだ。"}},
    {280, ORMELDA, GIDERAL_B, L, {"…存じませんわ。", "わたくしには、もう", "関わりのないことですもの。"}},
    {290, ORMELDA, GIDERAL_B, L, {"それより、話を逸らさないで。", "わたくしが聞きたいのは、", "あなたの願いのことですわ。"}},
    {300, ORMELDA, GIDERAL_B, R, {"…言えぬ。", "言えば、お前はなおさら", "私を止めようとするだろう。", "それだけは分かる。"}},
    {310, ORMELDA, GIDERAL_B, R, {"お前とは、長い付き合いだ。", "お前の答えも、", "聞かずとも分かる。"}},
    {320, ORMELDA, GIDERAL_B, L, {"ええ。止めますわ、何度でも。", "あなたが扉に手をかける前に、", "わたくしが先に頂へ参ります。"}},
    {330, ORMELDA, GIDERAL_B, R, {"お前が先に扉を開けるか。", "それもよかろう。", "だが、お前の願いもまた、", "何かを失わせるのだぞ。"}},
    {340, ORMELDA, GIDERAL_B, R, {"その覚悟が、お前にあるのか？", "…オルメルダ。"}},
    {350, ORMELDA, GIDERAL_B, L, {"…覚悟なら、とうに。", "あなたに言われるまでもありませんわ。"}},
    {360, ORMELDA, GIDERAL_B, R, {"…そうか。", "ならば、これ以上は言うまい。", "決着は、頂でつけよう。"}},
    {370, ORMELDA, GIDERAL_B, R, {"だが、一つだけ言っておく。", "この先の階は、", "お前の知る迷宮とは違う。", "扉に近づくほど、迷宮は牙を剥く。"}},
    {380, ORMELDA, GIDERAL_B, R, {"十五階には、影が満ちている。", "十六階には、理の通じぬものがいる。", "その上は、星々の間だ。", "一人で越えるのは、骨が折れよう。"}},
    {390, ORMELDA, GIDERAL_B, R, {"お前も、誰かを頼るがいい。", "…私が言えた義理ではないがな。", "私は、あの三人すら", "置いてきたのだから。"}, 0, 391},
    {391, ORMELDA, GIDERAL_B, R, {"あの三人には、", "十分な報酬を渡してある。", "もう、私の都合に", "付き合わせることもあるまい。"}, 0, 392},
    {392, ORMELDA, GIDERAL_B, R, {"…この姿も、", "迷宮に拒まれ始めている。", "長居はできぬな。", "話は、これまでだ。"}, 0, 400},
    {400, ORMELDA, GIDERAL_B, L, {"お待ちなさいな。", "まだ話は終わっていませんわ。", "…ひとつだけ、答えなさい。"}},
    {410, ORMELDA, GIDERAL_B, L, {"あなたの願い…", "それは、あの日に", "失くしたものを取り戻すこと？", "それとも…"}},
    {420, ORMELDA, GIDERAL_B, L, {"それとも、全てを", "なかったことにするおつもり？", "…答えなさい、ギデラル。"}},
    {430, ORMELDA, GIDERAL_B, R, {"…どちらでもない。", "私が望むのは、", "もっと単純なことだ。", "お前が思うほど、大層なものではない。"}},
    {440, ORMELDA, GIDERAL_B, R, {"いずれ分かる。", "扉の前に立てば、", "お前にも、あの者たちにもな。"}},
    {450, ORMELDA, GIDERAL_B, R, {"…それ以上は聞くな。", "頼む。"}},
    {460, ORMELDA, GIDERAL_B, L, {"…ずるい方。", "そう言われたら、聞けませんわ。"}},
    {470, ORMELDA, GIDERAL_B, L, {"よろしいですわ。", "今日のところは見逃して差し上げます。", "けれど、頂で会った時は、", "容赦いたしませんことよ。"}},
    {480, ORMELDA, GIDERAL_B, R, {"望むところだ。", "お前の魔法を受けるのも、", "久方ぶりになるな。", "腕は鈍っておらぬだろうな？"}},
    {490, ORMELDA, GIDERAL_B, R, {"…では、行く。", "次に会うのは、もっと上だろう。", "それまで、息災でいろ。", "オルメルダ。"}},
    {500, ORMELDA, GIDERAL_B, R, {"それと…", "そこの物陰に隠れている者たちにも、", "よろしく伝えておいてくれ。"}},
    // Gideral gone.
    {510, ORMELDA, 0, L, {"…行ってしまいましたわね。"}},
    {520, ORMELDA, 0, L, {"…さて。", "いつまでそこで聞き耳を", "立てているおつもり？"}},
    {530, ORMELDA, 0, L, {"あなた方とも、いずれ上でお会いしましょう。", "ごきげんよう。"}},
    {540, ORMELDA, OSTREL, R, {"…待ちたまえ、オルメルダ！", "…行ってしまったか。"}},
    {550, KELWIN, OSTREL, L, {"オストレル、あの女と知り合いなのか？", "それに、ギデラルのやつとも…"}},
    {560, KELWIN, OSTREL, R, {"…昔の話だよ。いずれ話そう。"}},
    {570, VESSA, OSTREL, L, {"いずれ、いずれって…。", "あんたたち、そればっかりね。", "ギデラルも、あのお嬢様も、", "肝心なことは何も言わないし。"}},
    {580, VESSA, OSTREL, L, {"…ま、いいわ。", "どうせ頂まで行けば、", "全部分かるんでしょ。"}},
    {590, VESSA, KELWIN, R, {"扉を開けた者の願いが叶う、か。", "その代わりに、何かを失う…。", "物騒な話だぜ。"}},
    {600, BRAMWYN, KELWIN, L, {"願いと引き換えの扉…", "どこかの古い書物で読んだ気がするわ。", "帰ったら、図書館で調べてみる。", "…今は、先へ進みましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1403", kPages, 10);

}  // namespace ev1403

// ---------------------------------------------------------------------------------------
// The chests of the floor: the box stands on row 35.
constexpr ev::ChestData kChests[] = {
    {.ownId = 1414, .cy = 35, .item = 40},
    {.ownId = 1415, .cy = 35, .skillPts = 20000, .caption = "SkillPts20000獲得！"},
    {.ownId = 1416, .cy = 35, .item = 43},
    {.ownId = 1417, .cy = 35, .skillPts = 20000, .caption = "SkillPts20000獲得！"},
    {.ownId = 1418, .cy = 35, .item = 83},
    {.ownId = 1419, .cy = 35, .item = 82},
};

// ---------------------------------------------------------------------------------------
// The seal guardians of the floor: their seals keep circles of floor 15 shut.
const ev::PageTable kGuardian1420 = sets::GuardianPages("CEvent1420", "蒼月の封印の力は、こいつから出ているわ。",
                                                        "蒼月の封印の力が消えていくわ。", "ってことは、十五階の魔法陣も");
// Both guardian tables share the same third line and differ only in the seal named in their first
// two lines. Each table is handed to SealGuardian as a template argument, which needs an object
// with static storage duration, such as this namespace-scope constant.
const ev::PageTable kGuardian1421 = sets::GuardianPages("CEvent1421", "翠嵐の封印の力は、こいつから出ているわ。",
                                                        "翠嵐の封印の力が消えていくわ。", "ってことは、十五階の魔法陣も");
using CEvent1420 = sets::SealGuardian<1420, 37, kGuardian1420>;
using CEvent1421 = sets::SealGuardian<1421, 38, kGuardian1421>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1400);
CEvent1400::CEvent1400(CEventList* owner) : CEvent(owner) {
    // This order fixes ev1400's enum; CARD_TOP and CARD_BOTTOM are the two Graph images.
    ev::LoadPictures(*this, {"img/Event_EV1400_Graph1.png", "img/Event_EV1400_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_ILVETTE});
}
int CEvent1400::Update() {
    using namespace ev1400;
    // deepest is 14, this floor; cardNext 10 is the first page of ev1400::kPages.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1400, .deepest = 14}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// 1401 goes down to floor 13 and 1402 up to floor 15; on floor 13, the stairs 1332 lead up to this
// floor.
QUARROWEN_STAIRS(1401, .toFloor = 13, .x = 25, .y = 4, .up = 0)
QUARROWEN_STAIRS(1402, .toFloor = 15, .x = 42, .y = 46, .up = 1)

QUARROWEN_RELAY(1404, 1405)

QUARROWEN_EVENT(1403);
CEvent1403::CEvent1403(CEventList* owner) : CEvent(owner) {
    // This order fixes ev1403's enum, from VESSA at 1 through BRAMWYN at 6.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_ORMELDA,
                             ev::STAND_GIDERAL_B, ev::STAND_BRAMWYN});
}
int CEvent1403::Update() {
    using namespace ev1403;
    // own and overlay are the fade hooks, each instantiated with kFade as a template argument, so
    // kFade must stay constexpr. clearWork names the same slot the fade counts in, so ending the
    // scene clears that counter. transition is set to 0.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1403, .clearWork = kFade.slot},
        .own = &ev::BlackFadeOwn<kFade>,
        .overlay = &ev::BlackFadeOverlay<kFade>,
        .transition = 0};
    return ev::RunScript(*this, kTable, kData);
}

void RegisterFloor14EventsB(EventRegistry& r);  // floor14_b.cpp

// The newcomer events 1406-1413 come from RegisterFloor14EventsB, which is called last; 1413 is
// the event armed by the end of floor 13's scene 1333.
void RegisterFloor14Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1400);
    REGISTER_EVENT(r, 1401);
    REGISTER_EVENT(r, 1402);
    REGISTER_EVENT(r, 1403);
    REGISTER_EVENT(r, 1404);
    REGISTER_EVENT(r, 1405);
    // Ids 1420 and 1421 are SealGuardian aliases built from the guardian tables above.
    REGISTER_EVENT(r, 1420);
    REGISTER_EVENT(r, 1421);
    // RegisterChests takes kChests as a template argument, so the array must stay constexpr; it
    // holds ids 1414 to 1419, each with cy 35.
    RegisterChests<kChests>(r);
    RegisterFloor14EventsB(r);
}
