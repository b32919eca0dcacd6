// The prologue of a new game: Gideral at Harrowfield, the night in the mansion, the rift
// and the white-out, and the morning that sends the party into the labyrinth.
#include <cmath>
#include <iterator>

#include "app/system.h"
#include "events/event_steps.h"
#include "events/town/prologue.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"

using ev::L;
using ev::R;

namespace {

// Picture slots and speaker ids for this event, numbered from 1 in the order of kProloguePictures
// (Harrowfield backdrop first, Bramwyn last), so moving an entry in that array means renumbering
// here. HARROWFIELD and SCENE are the backdrops Backdrop reads; the rest are the speakers named in
// kPages.
enum { HARROWFIELD = 1, GIDERAL = 2, VESSA = 3, ODRANA = 4, ILVETTE = 5, SCENE = 6, KELWIN = 7, BRAMWYN = 8 };

// Each page's first number is the step it shows on. Steps without a page belong to Update's own
// cases: 0 silences the town tune, 9, 21, 32 and 54 hold the page before them under the cover, 10,
// 22, 40 and 60 wait before a scene, and 99 and 110 carry the white-out into the morning. Page 98
// is also drawn by Update, as its PAGE_OWN mark shows. Pages 73, 125 and 155 end with the number
// of the page that follows them, across the gaps 74–79, 126–139 and 156–159.
const TalkPage kPages[] = {
    // Scene 1: Harrowfield.
    {1, GIDERAL, 0, L, {"…ここが、ハロウフィールドか。", "静かなものだ。"}},
    {2, GIDERAL, 0, L, {"かつて幾多の者が、", "この地で天を目指したという。", "そして誰一人、", "戻らなかったと。"}},
    {3, GIDERAL, 0, L, {"愚かな話だと笑う者もいる。", "だが、私は知っている。", "扉は確かに存在するのだ。"}},
    {4, GIDERAL, 0, L, {"異空間の彼方に聳える", "クォロウェンの頂。", "そこに至れば、", "望むものが手に入る。"}},
    {5, GIDERAL, 0, L, {"星の巡りは揃った。", "封は緩み、", "道は間もなく開かれる。"}},
    {6, GIDERAL, 0, L, {"…時は来た。"}},
    {7, GIDERAL, 0, L, {"誰が先に辿り着こうと、", "構いはせぬ。", "最後に扉を開くのは、この私だ。"}},
    {8, GIDERAL, 0, L, {"さあ、目覚めよ。", "天へと続く迷宮よ。"}},
    // Scene 2: the mansion at night.
    {11, VESSA, 0, L, {"ふあ～あ…。"}},
    {12, VESSA, ILVETTE, R, {"お目覚めですか、ヴェッサ様。"}},
    {13, VESSA, ILVETTE, L, {"ええ、まあね。", "…って、まだ外、暗くない？"}},
    {14, VESSA, ILVETTE, R, {"はい。ただ今、真夜中でございます。", "お目覚めが少々早すぎるかと。"}},
    {15, VESSA, ILVETTE, L, {"真夜中？", "じゃあ何で起きちゃったのかしら。", "なんだか外が騒がしくて…"}},
    {16, VESSA, ILVETTE, R, {"お気づきになりましたか。"}},
    {17, VESSA, ILVETTE, L, {"気づくわよ。", "さっきから地面の底で、", "何かが唸ってるみたいな音。", "地震…ってわけでもなさそうね。"}},
    {18, VESSA, ILVETTE, R, {"お嬢様もお目覚めでございます。"}},
    {19, VESSA, ILVETTE, L, {"オドラーナが？", "…嫌な予感しかしないわね。"}},
    {20, VESSA, ILVETTE, R, {"広間でお待ちでございます。"}},
    {23, ILVETTE, 0, L, {"お嬢様、ご報告がございます。"}},
    {24, ILVETTE, ODRANA, R, {"何よ、こんな夜中に。", "つまらない話なら承知しないわよ。"}},
    {25, ILVETTE, ODRANA, L, {"町の外れ、ハロウフィールドに", "見慣れぬ塔のようなものが", "現れたとの知らせでございます。"}},
    {26, ILVETTE, ODRANA, R, {"塔？", "…何の冗談よ、それ。"}},
    {27, ILVETTE, ODRANA, R, {"あんな何もない野っ原に、", "一晩で塔が建つわけないじゃない。", "誰よ、そんな寝ぼけたこと", "言ってるのは。"}},
    {28, ILVETTE, ODRANA, R, {"…でも、この地鳴り。", "確かに、ただ事じゃないわね。", "気に食わないわ。"}},
    {29, ILVETTE, ODRANA, L, {"町の者たちも不安がっております。", "いかがなさいますか。"}},
    {30, ILVETTE, ODRANA, R, {"ヴェッサを叩き起こしてきなさい。"}},
    {31, ILVETTE, ODRANA, L, {"既に起きていらっしゃいます。"}},
    {41, ODRANA, 0, L, {"遅いわよ、ヴェッサ。"}},
    {42, ODRANA, VESSA, R, {"これでも急いだのよ。", "で、塔がどうしたって？"}},
    {43, ODRANA, VESSA, L, {"聞いてたなら話が早いわ。", "ハロウフィールドに何か出たのよ。"}},
    {44, ODRANA, VESSA, R, {"何かって、随分ざっくりね。", "見に行けってこと？"}},
    {45, ODRANA, VESSA, L, {"そうよ。"}},
    {46, ODRANA, VESSA, L, {"自分の目で確かめないと、", "気が済まないの。", "あんたも付き合いなさい。"}},
    {47, ODRANA, VESSA, L, {"…ちょっと、また揺れたわよ。", "さっきより強いじゃない。"}},
    {48, ODRANA, VESSA, R, {"揺れてるわね。", "…これ、本当に行くの？"}},
    {49, ODRANA, VESSA, L, {"当たり前でしょ。", "私の町で好き勝手させないわ。"}},
    {50, ODRANA, ILVETTE, R, {"お嬢様、日傘はこちらに。", "夜でございますが、", "念のため。"}},
    {51, VESSA, ILVETTE, L, {"…夜に日傘って。"}},
    {52, VESSA, ILVETTE, L, {"まあいいわ。", "こうなったら止めても無駄だし、", "さっさと行って、さっさと帰るわよ。"}},
    {53, VESSA, ODRANA, R, {"決まりね。", "行くわよ、あんたたち。"}},
    // Scene 3: the rift.
    {61, VESSA, 0, L, {"…なによ、これ。", "塔なんてもんじゃないわ。"}},
    {62, VESSA, ILVETTE, R, {"空の彼方まで続いております。", "あれは、建物というより", "空間そのものの裂け目かと。"}},
    {63, ODRANA, ILVETTE, L, {"裂け目ですって？"}},
    {64, ODRANA, ILVETTE, L, {"冗談じゃないわ。", "こんなもの、一晩で開くわけ…"}},
    {65, ODRANA, ILVETTE, R, {"お嬢様、お下がりください。", "裂け目の奥から、", "何かの気配がいたします。"}},
    {66, ODRANA, ILVETTE, R, {"魔物の類かと存じます。", "それも、相当な数の。"}},
    {67, VESSA, ILVETTE, L, {"…最悪。"}},
    {68, VESSA, ILVETTE, L, {"魔物の巣が町の隣に", "引っ越してきたってこと？", "面倒どころの話じゃないわね。"}},
    {69, VESSA, ODRANA, R, {"面倒だろうと何だろうと、", "放っておけるわけないでしょ。", "ここは私たちの町なのよ。"}},
    {70, VESSA, ODRANA, R, {"中に入って、元を断つわ。", "それしかないじゃない。"}},
    {71, VESSA, ODRANA, L, {"あんた、本気で言ってる？", "中がどうなってるかも知らないのに。"}},
    {72, VESSA, ILVETTE, R, {"…どなたか、いらっしゃいます。", "裂け目の前に、人影が。"}},
    {73, ODRANA, ILVETTE, L, {"人影？", "こんなところに誰が…"}, 0, 80},
    {80, ODRANA, 0, R, {"下がっていろ。"}},
    {81, VESSA, 0, L, {"…誰？", "いきなり出てきて、偉そうね。"}},
    {82, VESSA, GIDERAL, R, {"私はハルヴィック・ギデラル。", "この扉を待っていた者だ。"}},
    {83, VESSA, GIDERAL, L, {"待っていた？", "あんたがこれを開けたわけ？"}},
    {84, VESSA, GIDERAL, L, {"だとしたら、", "とっとと閉めてもらえるかしら。", "夜中に叩き起こされて迷惑なのよ。"}},
    {85, VESSA, GIDERAL, R, {"開けたのは私ではない。", "時が満ち、扉が自ら開いたのだ。"}},
    {86, ODRANA, GIDERAL, L, {"わけのわからないことを。", "あんた、何者なのよ。"}},
    {87, ODRANA, ILVETTE, R, {"お嬢様、あの方からは", "ただならぬ魔力を感じます。"}},
    {88, GIDERAL, ILVETTE, L, {"この迷宮は異空間へ通じている。", "頂まで登りつめた者は、", "望むものを手にすると伝わる。", "それが何であれ、な。"}},
    {89, GIDERAL, ILVETTE, L, {"だが、扉の奥は危険だ。", "命が惜しければ、近づかぬことだ。"}},
    {90, GIDERAL, VESSA, R, {"…言われなくても近づきたくないわ。"}},
    {91, GIDERAL, VESSA, L, {"賢明だ。", "だが、扉はもう閉じぬ。", "いずれ、この町も呑まれよう。"}},
    {92, GIDERAL, ODRANA, R, {"なんですって！？"}},
    {93, GIDERAL, ODRANA, L, {"止めたければ、登ることだ。", "頂へ至れば、扉は閉じられる。"}},
    {94, GIDERAL, ODRANA, L, {"もっとも、そこへ辿り着くのが", "私か、貴様らか…"}},
    {95, GIDERAL, ODRANA, R, {"ちょっと、待ちなさい！", "話はまだ終わって…！"}},
    {96, VESSA, ODRANA, L, {"…何、この光。", "裂け目が、光って…"}},
    {97, VESSA, ODRANA, L, {"ちょっと、まずいわよ、これ！", "みんな、目を閉じて…！"}},
    {98, VESSA, ODRANA, L, {"…っ、眩しい…！", "何も、見えない…！"}, ev::PAGE_OWN},
    // Scene 4: the mansion, the next morning.
    {111, KELWIN, 0, L, {"…おっ、気がついたか。"}},
    {112, KELWIN, 0, L, {"まったく、夜中に大騒ぎだったぜ。", "三人して倒れてるんだからな。"}},
    {113, KELWIN, VESSA, R, {"ケルウィン…？", "なんであんたがここにいるのよ。"}},
    {114, KELWIN, VESSA, L, {"ご挨拶だな。", "ハロウフィールドで倒れてたお前らを、", "ここまで運んでやったんだぜ。"}},
    {115, KELWIN, VESSA, L, {"感謝してほしいくらいだ。"}},
    {116, KELWIN, BRAMWYN, R, {"運んだのはほとんど私の魔法よ。", "あなたは見てただけじゃない。"}},
    {117, KELWIN, BRAMWYN, L, {"細かいことはいいんだよ。", "ブラムウィンも、", "あの光を見て飛んできたんだ。"}},
    {118, KELWIN, BRAMWYN, L, {"町中が大騒ぎさ。", "ハロウフィールドに、", "でっかい迷宮の入口が", "口を開けてるってな。"}},
    {119, KELWIN, ODRANA, R, {"…夢じゃなかったのね。", "最悪の目覚めだわ。"}},
    {120, VESSA, ODRANA, L, {"同感。", "でも、あのギデラルって男、", "どこに行ったのかしら。"}},
    {121, VESSA, KELWIN, R, {"ギデラル？", "ああ、あの黒ずくめの男か。", "それなら…"}},
    {122, VESSA, KELWIN, R, {"…そこにいるぜ。", "お前らが目を覚ますまで、", "ずっと待ってたんだ。", "妙に律儀な奴だよな。"}},
    {123, GIDERAL, KELWIN, L, {"目覚めたか。", "思ったより早かったな。"}},
    {124, GIDERAL, KELWIN, R, {"で、あんたは何者なんだ？", "ただの見物人には見えないぜ。"}},
    {125, GIDERAL, KELWIN, L, {"迷宮の頂を目指す者だ。", "私は一人で登る。", "貴様らに手を貸す気はない。", "だが、伝えておくべきことがある。"}, 0, 140},
    {140, GIDERAL, KELWIN, L, {"扉が開いた以上、", "迷宮の魔物は町へ溢れ出す。", "放っておけば、いずれ町は滅ぶ。"}},
    {141, GIDERAL, VESSA, R, {"…冗談でしょ。"}},
    {142, ODRANA, VESSA, L, {"冗談で済む話じゃないわよ。"}},
    {143, ODRANA, KELWIN, R, {"じゃあ、どうすりゃいいんだ？", "扉を閉める方法はあるのか？"}},
    {144, GIDERAL, KELWIN, L, {"頂に辿り着けば、", "扉を閉ざすことができる。"}},
    {145, GIDERAL, BRAMWYN, R, {"異空間の迷宮…", "古い文献で読んだことがあるわ。"}},
    {146, GIDERAL, BRAMWYN, R, {"登るほどに空間は広がり、", "階ごとに姿を変えるそうよ。"}},
    {147, VESSA, BRAMWYN, L, {"階ごとに変わるって、", "それ、どこまで続いてるのよ。"}},
    {148, VESSA, GIDERAL, R, {"二十の階を越えた先、", "クォロウェンの頂までだ。"}},
    {149, VESSA, GIDERAL, R, {"生半可な覚悟では、", "最初の階で朽ちるであろう。"}},
    {150, ILVETTE, GIDERAL, L, {"…二十階でございますか。"}},
    {151, ILVETTE, GIDERAL, L, {"お屋敷の階段でも、", "お嬢様は三階で息が上がりますのに。", "気の遠くなるお話でございます。"}},
    {152, ILVETTE, GIDERAL, R, {"案ずるな。", "迷宮の中には、", "力を貸す者も迷い込んでいよう。", "仲間を増やすことだ。"}},
    {153, ILVETTE, GIDERAL, R, {"そして、戻る場所を持て。", "町は貴様らの拠り所となる。"}},
    {154, ILVETTE, GIDERAL, R, {"神殿で力を磨き、", "図書館で技を鍛え、", "記録館に足跡を残せ。", "それが迷宮に挑む者の備えだ。"}},
    {155, BRAMWYN, GIDERAL, L, {"…随分と詳しいのね。"}, 0, 160},
    {160, BRAMWYN, GIDERAL, R, {"私も、同じ道を辿るからな。", "ただし、私は一人で行く。"}},
    {161, KELWIN, GIDERAL, L, {"愛想のない奴だな。"}},
    {162, KELWIN, VESSA, R, {"あんたに言われたくないでしょうね。", "…で、どうするの、私たち。"}},
    {163, GIDERAL, VESSA, L, {"好きにせよ。", "逃げるも、挑むも、", "貴様らの自由だ。"}},
    {164, GIDERAL, KELWIN, R, {"逃げるってのは性に合わないな。", "それに、迷宮には", "珍しいお宝も眠ってそうだし。"}},
    {165, GIDERAL, KELWIN, L, {"宝か。", "…まあ、見つかるだろう。"}},
    {166, GIDERAL, KELWIN, L, {"一つ、忠告しておく。", "迷宮の中には、", "血塗られた刻印がある。"}},
    {167, GIDERAL, KELWIN, L, {"不用意に触れるな。", "眠っているものが目を覚ます。"}},
    {168, GIDERAL, KELWIN, L, {"迷宮の魔物は、", "町の外の獣とは比べものにならぬ。", "力が尽きたら、迷わず引き返せ。", "命あっての挑戦だ。"}},
    {169, GIDERAL, KELWIN, L, {"…私から言えるのはここまでだ。", "あとは貴様ら自身で", "確かめることだ。"}},
    {170, GIDERAL, BRAMWYN, R, {"…本当に、愛想がないのね。"}},
    {171, KELWIN, BRAMWYN, L, {"まったくだ。", "で、どうする、ヴェッサ？"}},
    {172, KELWIN, VESSA, R, {"どうするって…", "なんで私に聞くのよ。"}},
    {173, ILVETTE, VESSA, L, {"ヴェッサ様が一番落ち着いて", "いらっしゃいますので。"}},
    {174, ILVETTE, GIDERAL, R, {"…決めるのは貴様らだ。", "だが、時は待たぬぞ。"}},
    {175, ILVETTE, GIDERAL, R, {"私は夜明けと共に発つ。", "貴様らが来るなら、", "迷宮の中でまた会うこともあろう。", "来ぬなら、それまでだ。"}},
    {176, BRAMWYN, GIDERAL, L, {"私は行くわ。", "異空間の迷宮なんて、", "本で読むより見た方が早いもの。"}},
    {177, BRAMWYN, ILVETTE, R, {"わたくしも、お嬢様が行かれるなら", "お供いたします。", "身の回りのお世話がございますので。"}},
    {178, KELWIN, ILVETTE, L, {"俺も行くぜ。", "面白そうだしな。"}},
    {179, KELWIN, ODRANA, R, {"当然、私も行くわよ。", "私の町を脅かす奴らを、", "放っておくわけにはいかないわ。", "…ほら、あとはあんただけよ。"}},
    {180, KELWIN, ODRANA, L, {"だってさ、ヴェッサ。"}},
    {181, KELWIN, VESSA, R, {"あ～あ、わかったわよ。", "行けばいいんでしょ、行けば。", "どうせ断っても引きずられるし。"}},
    {182, KELWIN, VESSA, R, {"その代わり、さっさと終わらせて", "帰ってきたら、", "一週間は寝かせてもらうわよ。"}},
    {183, ILVETTE, VESSA, L, {"寝具はご用意しておきます。"}},
    {184, ILVETTE, ODRANA, R, {"甘やかすんじゃないわよ。"}},
    {185, ILVETTE, ODRANA, L, {"では、お嬢様の分も", "ご用意しておきます。"}},
    {186, ILVETTE, ODRANA, R, {"…いらないわよ！"}},
    {187, ILVETTE, ODRANA, R, {"まったく、うちのメイドは。", "もういいわ、支度しなさい。"}},
    {188, VESSA, ODRANA, L, {"支度って、何を？"}},
    {189, VESSA, ODRANA, R, {"町を一回りしてきなさい。", "神殿も図書館も、使えるものは使うのよ。"}},
    {190, VESSA, ODRANA, L, {"はいはい。", "面倒だけど、回ってくるわ。"}},
    {191, VESSA, GIDERAL, R, {"…せいぜい足掻くことだ。", "頂で待っている。"}},
    {192, ODRANA, GIDERAL, L, {"待ってなくていいわよ！", "あんたより先に着いてやるんだから。"}},
    {193, ODRANA, KELWIN, R, {"おう、その意気だ。"}},
    {194, ILVETTE, KELWIN, L, {"では、今日から探索の日々でございます。"}},
    {195, ILVETTE, VESSA, R, {"…はぁ。", "長い一日になりそうね。"}, ev::PAGE_END},
};
// The table is searched by FindPage for the held pages and passed to ShowPage on every other step.
const ev::PageTable kTable = ev::Table("CEvent0", kPages);

// This is the number of the PAGE_END page. Update ends the event only when a transition completes
// on this step, so it must follow that page if the script grows.
enum { LAST_PAGE = 195 };

// Replaces the town's tune with another one and starts it looped.
void SwitchTune(CTown* town, const char* path, int start) {
    // A null town makes the call a no-op, because each caller in Update passes the town unchecked.
    if (!town) return;
    StopSound(town->bgm);
    ReleaseSound(town->bgm);
    // The old tune is stopped, released and replaced in the same field, so town->bgm holds the new
    // tune from here on.
    town->bgm = LoadSound(path, 3, -1);
    // With start 0 the tune is loaded but left silent, which is how the ending hands it back.
    if (start) StartSound(town->bgm, PLAY_LOOP, 1);
}

// The backdrop is chosen by step. Below 10 it is the Harrowfield backdrop. From 10 to 59 and from
// 110 on it is the town's mansion background, or 0 with no town. From 60 to 109 it is the scene
// picture, raised 16 pixels. For example, step 9 still shows Harrowfield while the cover after
// page 8 runs, step 54 keeps the mansion under the held page 53, and the rift appears from step
// 60.
int Backdrop(const CEvent& e, int* y) {
    *y = 0;
    const CTown* town = e.eventList->town;
    if (e.step < 10) return e.image[HARROWFIELD];
    if (e.step < 60 || e.step >= 110) return town ? town->mansionBackGround : 0;
    *y = -16;
    return e.image[SCENE];
}

}  // namespace

QUARROWEN_EVENT(0);
CEvent0::CEvent0(CEventList* owner) : CEvent(owner) {
    // All eight prologue pictures are loaded here. sound[0] is the loop started on page 46 and
    // stopped at step 99.
    ev::LoadPictures(*this, kProloguePictures, static_cast<int>(std::size(kProloguePictures)));
    sound[0] = LoadSound("wav/Event_EV0_0.wav", 3, -1);
    lastSound = 0;
}

// Each frame draws the backdrop and town view first, then does the step's own work, then draws the
// town panels, the white of steps 98–99 and the transition. The white and the cover therefore lie
// over everything drawn before them.
int CEvent0::Update() {
    CSystem* s = eventList->system;
    CTown* town = eventList->town;
    int backdropY = 0;
    const int backdrop = Backdrop(*this, &backdropY);
    ev::DrawTownView(*this, backdrop, backdropY);

    switch (step) {
        case 0:  // silence the town tune the town has just started, then wait
            // The stop happens only while the counter is still 0, so the tune the town has just
            // started is stopped once on entering the step, not on each frame of the wait.
            if (counter == 0 && town) StopSound(town->bgm);
            ev::WaitStep(*this, 60, 1);
            break;
        case 9: case 21: case 32: case 54: {  // held page while the cover runs
            static const int kHeld[] = {8, 20, 31, 53};
            static const int kNext[] = {10, 22, 40, 60};
            // The index picks matching entries of kHeld and kNext, so both arrays must keep the
            // order 9, 21, 32, 54. For example, step 21 draws kHeld[1] = 20, and once Rise reaches
            // 36 it goes to kNext[1] = 22, the wait before page 23.
            const int i = step == 9 ? 0 : step == 21 ? 1 : step == 32 ? 2 : 3;
            ev::DrawHeldPage(*this, *ev::FindPage(kTable, kHeld[i]));
            if (ev::Rise(*this, 36) >= 36) {
                ev::Goto(*this, kNext[i]);
                // The tunes change on the same frame as the Goto, so each is swapped once: the
                // mansion tune on leaving Harrowfield, the prologue tune on entering the rift.
                if (i == 0) SwitchTune(town, assets::BGM_MANSION, 1);
                if (i == 3) SwitchTune(town, assets::BGM_PROLOGUE, 1);
            }
            break;
        }
        case 10: case 22: case 40: case 60:
            // Each of these steps waits 60 frames, then goes to the first page of the next scene:
            // 10 to 11, 22 to 23, 40 to 41 and 60 to 61.
            ev::WaitStep(*this, 60, step + 1);
            break;
        case 98:  // the last page of the night under the growing white
            // The counter rises to 180 with page 98 held. The overlay below reads the counter, and
            // Z is taken only once it has reached 180.
            ev::Rise(*this, 180);
            ev::DrawHeldPage(*this, *ev::FindPage(kTable, 98));
            if (counter >= 180 && ev::Decided(*this)) {
                ev::Goto(*this, 99);
                // The cover started here runs on through step 99. Its completion does not end the
                // event, because the step is not LAST_PAGE.
                if (s) s->transitionMode = TRANSITION_COVER;
            }
            break;
        case 99:
            // Step 99 holds the white at 255 for 35 frames. Then the loop from page 46 stops and
            // the mansion tune, replaced at step 54, comes back for the morning.
            if (ev::Rise(*this, 35) >= 35) {
                ev::Goto(*this, 110);
                StopSound(sound[0]);
                SwitchTune(town, assets::BGM_MANSION, 1);
            }
            break;
        case 110:
            // A 36-frame pause comes before page 111.
            ev::WaitStep(*this, 36, 111);
            break;
        default: {
            const TalkPage* turned = nullptr;
            // ShowPage draws and advances the page steps. turned is filled only on PAGE_TURNED and
            // is read only in that branch.
            const int r = ev::ShowPage(*this, kTable, &turned);
            if (r == ev::PAGE_TURNED) {
                const int page = turned->step;
                // These are the pages the held steps 9, 21, 32 and 54 draw next, and the cover set
                // here is what those steps wait out.
                if (page == 8 || page == 20 || page == 31 || page == 53)
                    if (s) s->transitionMode = TRANSITION_COVER;
                // The loop stays on through the rift until step 99 stops it.
                if (page == 46) StartSound(sound[0], PLAY_LOOP, 1);
            } else if (r == ev::PAGE_ENDING) {
                // The town tune goes back in, stopped: the town starts it when it runs again.
                SwitchTune(town, assets::BGM_TOWN, 0);
                // This cover, begun on the PAGE_END page 195, is the one whose completion ends the
                // event below.
                if (s) s->transitionMode = TRANSITION_COVER;
            }
            break;
        }
    }

    // The panels are drawn after the step's page so they sit over it, and before the white so the
    // white-out covers them too.
    ev::DrawTownPanels(*this);
    if (step == 98 || step == 99) {
        // The white is additive. On step 98 it grows by 1.5 per frame, truncated, so counter 100
        // gives 150; step 99 uses the full 255.
        const int add = step == 98 ? static_cast<int>(std::trunc(1.5 * counter)) : 255;
        ev::DrawOverlay(s ? s->whiteScreen : 0, BLEND_ADD, add);
    }
    // Covers also complete after pages 8, 20, 31 and 53 and after step 98. The step check keeps
    // those from ending the event, so only the cover begun on page 195 hands control back.
    if (ev::RunTransition(*this) == 1 && step == LAST_PAGE) {
        // The event is marked done before the town takes over, and HandBackTown's result is
        // returned in place of 0.
        ev::SetState(*this, 0, EVENT_DONE);
        return ev::HandBackTown(*this);
    }
    return 0;
}

void RegisterPrologueEvents(EventRegistry& r) {
    // RegisterTownEvents calls this after registering the town's own events.
    REGISTER_EVENT(r, 0);
}
