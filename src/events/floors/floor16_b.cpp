// The event classes of floor 16, second half: Ormelda's scene beside the stairs up (1612).
// The party sees Ormelda and Gideral ahead; the screen goes black while it creeps closer and
// comes back on Ormelda beaten at Gideral's feet. They quarrel over his wish, Bertrava asks
// him one question, he leaves; Ormelda, meeting Ostrel again, bars the party's way and
// fights it (group 25, to her own tune), loses, and is talked into coming along (roster 30).
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_KEEP;

namespace {

namespace ev1612 {
// Speaker slots 1 to 6, in the same order as the pictures the constructor loads; a 0 in a page
// leaves that side empty. A speaker added here needs its picture added at the same position in
// that list, or every later slot shows the wrong face.
enum { VESSA = 1, KELWIN, OSTREL, ORMELDA, GIDERAL_B, BERTRAVA };
// The battle starts from page 560, the group 25 fight, and the pages go on at 590. The recruit
// notice comes at step 800, one step of 10 past the last page 790, and is held for RECRUIT_WAIT
// (120). Floor 15 passes 0 for the same field. Ormelda joins as roster entry 30.
enum { BATTLE_PAGE = 560, RECRUIT_PAGE = 800, RECRUIT_WAIT = 120, CHARA_ORMELDA = 30 };
// Page 10 stays on screen while the black rises (20); the bare view while it falls (30).
constexpr ev::BlackFade kFade = {.held = 10, .rise = 20, .fall = 30, .after = 40};

// Most pages follow one another in steps of 10. Pages 640, 641, 720, 721 and 722 name their next
// page in the last field (641, 650, 721, 722, 730), because 641, 721 and 722 sit off that step.
// Page 10 carries PAGE_KEEP so it stays drawn under the rising black of the fade. Pages 0 to 30
// must stay in line with the steps in kFade.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、あそこにいるのって…", "ギデラルと、あのお嬢様じゃない？"}},
    {10, VESSA, KELWIN, R, {"しっ、隠れろ。", "…何か様子がおかしいぞ。"}, PAGE_KEEP},
    // After the fade: Ormelda beaten at Gideral's feet.
    {40, ORMELDA, 0, L, {"…くっ……", "このわたくしが、膝をつくなんて…"}},
    {50, ORMELDA, GIDERAL_B, R, {"…もうよせ、オルメルダ。", "今のお前では、私には勝てぬ。", "それは、お前が一番よく分かっているはずだ。"}},
    {60, ORMELDA, GIDERAL_B, L, {"…お黙りなさい。"}},
    {70, ORMELDA, GIDERAL_B, L, {"わたくしは、まだ終わっていませんわ。", "あなたを扉の前に立たせはしない…！"}},
    {80, ORMELDA, GIDERAL_B, L, {"あの扉は、願いの代わりに", "何かを奪う扉。", "あなたが何を失うのか…", "わたくしには、見過ごせませんのよ。"}},
    {90, ORMELDA, GIDERAL_B, R, {"…何を失おうと構わぬと、", "十四階で言ったはずだ。", "お前が案ずることではない。"}},
    {100, ORMELDA, GIDERAL_B, L, {"案じてなど、いませんわ。", "…ただ、気に入らないだけです。"}},
    {110, ORMELDA, GIDERAL_B, R, {"…相変わらずだな。"}},
    // The party comes out of hiding.
    {120, OSTREL, GIDERAL_B, L, {"…そこまでにしたまえ、ギデラル。"}},
    {130, OSTREL, KELWIN, R, {"お、おい、オストレル！", "…ったく、隠れてる意味がないじゃないか。"}},
    {140, ORMELDA, KELWIN, L, {"…あなた方。", "また、覗き見ですの？"}},
    {150, ORMELDA, GIDERAL_B, R, {"…来たか、お前たち。", "十四階では、物陰からご苦労だったな。"}},
    {160, ORMELDA, GIDERAL_B, L, {"ちょうどいいですわ。", "この方たちにも聞かせてあげなさいな。", "あなたが頂で、", "何をしようとしているのか。"}},
    {170, ORMELDA, GIDERAL_B, L, {"扉を開ければ迷宮は閉じる…", "そう言いながら、あなたは", "自分の願いのことを", "何一つ話そうとしない。"}},
    {180, ORMELDA, GIDERAL_B, R, {"話す必要がないからだ。", "迷宮は閉じる。町も救われる。", "その代わりに何かが失われるなら、", "それは私が背負えばよい。"}},
    {190, ORMELDA, GIDERAL_B, R, {"誰かが開けねばならぬ扉だ。", "ならば、私が開ける。", "それだけのことだ。"}},
    {200, ORMELDA, GIDERAL_B, R, {"お前たちも、頂を目指すなら", "好きにするがいい。", "だが、扉の前に立つのは", "私が先だ。"}},
    {210, BERTRAVA, GIDERAL_B, L, {"…ギデラル。", "一つだけ聞かせておくれ。", "あんた、最初からこうするつもりだったのかい？"}},
    {220, BERTRAVA, VESSA, R, {"ちょっと、ベルトラーヴァ。", "聞くだけ無駄よ。", "どうせ『いずれ分かる』って", "言われて終わりなんだから。"}},
    {230, ORMELDA, VESSA, L, {"…ええ、その通りですわ。", "この方は、いつもそう。"}},
    {240, ORMELDA, VESSA, L, {"一人で決めて、一人で背負って、", "一人でいなくなる…", "昔から、何一つ", "変わっていませんのね。"}},
    {250, ORMELDA, GIDERAL_B, R, {"…変わらぬのは、お前も同じだ。", "昔から、私の行く手に立ちはだかる。", "止めても無駄だと知りながら、", "それでも止めようとする。"}},
    {260, ORMELDA, GIDERAL_B, R, {"だが、今日はもう終わりだ。", "お前の魔力は尽きている。", "これ以上やれば、", "命に関わるぞ。"}},
    {270, ORMELDA, GIDERAL_B, R, {"…ベルトラーヴァ。", "お前の問いには、こう答えよう。", "…そうだ。最初からだ。"}},
    {280, ORMELDA, GIDERAL_B, R, {"お前たちには、すまぬことをした。", "カリクスとセルーヴェルにも、", "よろしく伝えてくれ。"}},
    {290, ORMELDA, GIDERAL_B, L, {"…お待ちなさい、ギデラル！"}},
    // Gideral gone.
    {300, ORMELDA, KELWIN, R, {"…消えちまった。"}},
    {310, ORMELDA, KELWIN, L, {"…行ってしまいましたわね。", "さて、あなた方。", "まさか、このままあの方を", "追いかけるおつもり？"}},
    {320, ORMELDA, VESSA, R, {"そのつもりだけど。"}},
    {330, OSTREL, VESSA, L, {"…ヴェッサ、少し待ってくれたまえ。", "彼女とは、私が話そう。"}},
    {340, OSTREL, VESSA, L, {"十四階では、話す暇もなかったからね。", "…そうだろう、オルメルダ。"}},
    {350, OSTREL, ORMELDA, R, {"…オストレル。"}},
    {360, OSTREL, ORMELDA, L, {"久しぶりだね、オルメルダ。"}},
    {370, OSTREL, ORMELDA, R, {"ええ…本当に。", "まさか、このような場所で会うなんて。"}},
    {380, OSTREL, ORMELDA, R, {"あなたまで、頂を目指していたなんて。", "…いいえ、分かっていましたわ。", "十四階で、あなたの声を聞いた時から。", "それでも、信じたくなかった。"}},
    {390, VESSA, ORMELDA, L, {"ちょっと、二人だけで盛り上がらないでよ。", "私たちにも分かるように話してくれる？"}},
    {400, VESSA, ORMELDA, L, {"あんた、ギデラルを止めたいんでしょ？", "私たちも、頂の扉に用があるの。", "目指す場所は同じじゃない。"}},
    {410, VESSA, ORMELDA, R, {"…同じ、ですって？"}},
    {420, VESSA, ORMELDA, L, {"そうよ。"}},
    {430, VESSA, ORMELDA, L, {"迷宮を閉じて、町を守って、", "さっさと家に帰って寝る。", "それが私たちの目的よ。", "…最後のが一番大事ね。"}},
    {440, VESSA, ORMELDA, R, {"…呆れた方。"}},
    {450, KELWIN, ORMELDA, L, {"なあ、オルメルダ。", "あんた一人じゃ、ギデラルには勝てない。", "さっきので、よく分かっただろ？", "なら、俺たちと一緒に来ればいい。"}},
    {460, KELWIN, ORMELDA, R, {"…一緒に、ですって？", "わたくしが、あなた方と？", "冗談は休み休みおっしゃいな。", "わたくしは、誰の手も借りませんわ。"}},
    {470, KELWIN, ORMELDA, R, {"ギデラルは、わたくしが止めます。", "あなた方の出る幕ではありませんの。", "この先は、あなた方には", "荷が重すぎますわ。"}},
    {480, KELWIN, ORMELDA, R, {"この階の奥には、", "理の通じぬものが待っています。", "あなた方では、命を落としますわよ。"}},
    {490, KELWIN, ORMELDA, R, {"悪いことは言いませんわ。", "ここで引き返しなさいな。", "それが、あなた方のためですのよ。"}},
    // Ormelda bars the way.
    {500, OSTREL, ORMELDA, L, {"…引き返すつもりはないよ、オルメルダ。"}},
    {510, OSTREL, ORMELDA, R, {"…でしょうね。", "あなたは昔から、", "言い出したら聞かない人でしたもの。"}},
    {520, OSTREL, ORMELDA, R, {"ならば、仕方ありませんわ。", "力ずくでも、ここから先へは", "行かせません。"}},
    {530, OSTREL, ORMELDA, R, {"わたくしに勝てないようでは、", "頂になど、たどり着けませんもの。"}},
    {540, KELWIN, ORMELDA, L, {"おいおい、さっきまで", "膝をついてた奴の言うことかよ。"}},
    {550, KELWIN, ORMELDA, R, {"お黙りなさい。", "手加減はいたしませんわよ。"}},
    {560, KELWIN, ORMELDA, R, {"さあ、構えなさいな。", "このオルメルダの魔法、", "その身で受けてごらんなさい！"}},
    // After the battle.
    {590, ORMELDA, 0, L, {"…まさか。"}},
    {600, ORMELDA, 0, L, {"わたくしが、一日に二度も膝をつくなんて…", "…完敗、ですわ。"}},
    {610, ORMELDA, VESSA, R, {"はぁ…疲れた。"}},
    {620, ORMELDA, VESSA, L, {"…あなた方、", "思っていたより、ずっとお強いのね。", "ギデラルが一目置くわけですわ。"}},
    {630, ORMELDA, OSTREL, R, {"言っただろう、引き返すつもりはないと。"}},
    {640, KELWIN, OSTREL, L, {"なあ、オルメルダ。", "やっぱり、俺たちと一緒に来いよ。"}, 0, 641},
    {641, KELWIN, OSTREL, L, {"あんたはギデラルを止めたい。", "俺たちは迷宮を閉じたい。", "どっちも、頂に行かなきゃ始まらない。"}, 0, 650},
    {650, KELWIN, OSTREL, L, {"一人で突っ込んで", "またギデラルに負けるより、", "みんなで行った方が", "勝ち目はあるだろ？"}},
    {660, KELWIN, OSTREL, R, {"私からも頼むよ、オルメルダ。", "…君の力が必要なんだ。"}},
    {670, ORMELDA, OSTREL, L, {"…オストレル。", "あなたに頼まれては、断りにくいですわね。"}},
    {680, ORMELDA, OSTREL, L, {"けれど、勘違いなさらないで。", "わたくしは、ギデラルを止めるために", "あなた方を利用するだけ。", "馴れ合うつもりはありませんわ。"}},
    {690, ORMELDA, OSTREL, L, {"それに、扉の前に立った時…", "わたくしが何をするかは、", "わたくしが決めますわよ。"}},
    {700, ORMELDA, VESSA, R, {"はいはい、それで十分よ。", "利用でも何でもしてちょうだい。", "その分、戦いでは", "しっかり働いてもらうから。"}},
    {710, ORMELDA, VESSA, R, {"私が楽できるようにね。"}},
    {720, ORMELDA, VESSA, L, {"…まあ。"}, 0, 721},
    {721, ORMELDA, VESSA, L, {"…本当に、呆れた方ですこと。", "でも、嫌いではありませんわ。"}, 0, 722},
    {722, ORMELDA, VESSA, R, {"じゃ、決まりね。", "よろしく、お嬢様。"}, 0, 730},
    {730, ORMELDA, VESSA, L, {"…オルメルダ、ですわ。", "お嬢様はおやめなさいな。", "わたくしにも、", "名前というものがありますのよ。"}},
    {740, ORMELDA, OSTREL, R, {"…よろしく頼むよ、オルメルダ。"}},
    {750, KELWIN, OSTREL, L, {"これで、一段とにぎやかになったな。"}},
    {760, KELWIN, ORMELDA, R, {"にぎやか、ではありませんわ。", "…華やか、とおっしゃいな。"}},
    {770, KELWIN, ORMELDA, R, {"さあ、参りますわよ。"}},
    {780, VESSA, ORMELDA, L, {"…なんで、あんたが仕切ってるのよ。"}},
    {790, VESSA, ORMELDA, R, {"あら、何か問題でも？", "ギデラルに追いつくには、", "ぐずぐずしてはいられませんのよ。", "遅れずについていらっしゃいな。"}},
};
// The table is a namespace-level constant, so every CEvent1612 object reads the same pages. Its
// name string matches the class that runs it.
const ev::PageTable kTable = ev::Table("CEvent1612", kPages, 10);

// Ormelda's stats are written when she joins through the end data's fields. These are six element
// values, three ailment values, and the death and debuff values. maxTp and tp are both 6, so she
// starts with full TP.
const ev::RecruitFields kFields = {.recoveryRate = 10,
                                   .elementResist = {87, 144, 149, 143, 89, 181},
                                   .ailmentResist = {20, 20, 20},
                                   .deathResist = 20,
                                   .debuffResist = 20,
                                   .maxTp = 6,
                                   .tp = 6};
}  // namespace ev1612

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1612);
// The order of the pictures is what the speaker enum indexes. Here slot 1 is the first picture, as
// the title cards of 1600 and 1700 use it.
CEvent1612::CEvent1612(CEventList* owner) : CEvent(owner) {
    // Gideral is loaded with his STAND_GIDERAL_B picture, matching the GIDERAL_B slot that his
    // pages use.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_ORMELDA,
                             ev::STAND_GIDERAL_B, ev::STAND_BERTRAVA});
}
// Called once a frame. All page, fade, battle and recruit handling goes through RunScript with the
// data below.
int CEvent1612::Update() {
    using namespace ev1612;
    // The fade's own and overlay hooks both take kFade. They hold page 10 while step 20 darkens
    // the screen, show the bare view at step 30, and then go on at page 40. clearWork resets the
    // fade's work slot at the end, so the black does not carry into the next event. The end also
    // checks TP and adds roster 30 with kFields. The battle takes group 25 and Ormelda's own tune
    // at step 560, and noticeEnds lets the recruit notice close the event.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1612, .tpCheck = 1, .recruit = CHARA_ORMELDA, .fields = &kFields, .clearWork = kFade.slot},
        .battleStep = BATTLE_PAGE, .group = 25, .tune = assets::BGM_ORMELDA_BATTLE,
        .noticeStep = RECRUIT_PAGE, .noticeText = "Ormeldaが仲間に加わった！", .noticeLimit = RECRUIT_WAIT,
        .noticeEnds = 1,
        .own = &ev::BlackFadeOwn<kFade>, .overlay = &ev::BlackFadeOverlay<kFade>};
    // RunScript's result is returned unchanged to the event list.
    return ev::RunScript(*this, kTable, kData);
}

// This is called from RegisterFloor16Events in floor16.cpp, after the chests, so 1612 is
// registered along with the rest of floor 16.
void RegisterFloor16EventsB(EventRegistry& r) { REGISTER_EVENT(r, 1612); }
