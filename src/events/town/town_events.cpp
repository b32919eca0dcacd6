// The town's first-visit scenes (shrine, library, mansion, records house) and the two
// town-map scenes with Gideral, and the registration of every town event.

#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/kit.h"
#include "town/town.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// These are the same paths as ev::STAND_VESSA and the other stand portraits in portraits.h,
// repeated here rather than taken from that header, so a renamed picture must change in both
// places.
constexpr const char* kVessa = "img/Chara_Vessa_Stand.png";
constexpr const char* kKelwin = "img/Chara_Kelwin_Stand.png";
constexpr const char* kOdrana = "img/Chara_Odrana_Stand.png";
constexpr const char* kIlvette = "img/Chara_Ilvette_Stand.png";
constexpr const char* kBramwyn = "img/Chara_Bramwyn_Stand.png";
constexpr const char* kGideral = "img/Chara_Gideral_Stand.png";

// ---------------------------------------------------------------------------------------
// 1: Dunmere Shrine, first visit. Solvenna appears in a flash (step 11).
namespace ev1 {
// Speaker ids are numbered from 1 in the order of the picture list in CEvent1's constructor:
// Vessa, Kelwin, then the Solvenna picture. Each event's enum below follows its own constructor's
// list the same way.
enum { VESSA = 1, KELWIN = 2, SOLVENNA = 3 };
// There is no page 11. After page 10, step 11 belongs to Flash and FlashOverlay, and Flash leaves
// it for page 12, where Solvenna first speaks.
const TalkPage kPages[] = {
    {1, VESSA, 0, L, {"ここがダンメア神殿ね。", "…静かすぎて眠くなりそう。"}},
    {2, VESSA, KELWIN, R, {"来て早々寝るなよ。"}},
    {3, VESSA, KELWIN, L, {"だって誰もいないじゃない。", "神殿っていうから、もっとこう、", "ありがたい感じかと思ったわ。"}},
    {4, VESSA, KELWIN, L, {"祭壇はあるけど、", "お供え物ひとつ置いてないし。", "本当にここで合ってるの？"}},
    {5, VESSA, KELWIN, R, {"オドラーナの話じゃ、ここだぜ。"}},
    {6, VESSA, KELWIN, L, {"あの子の話、当てになるのかしら。"}},
    {7, VESSA, KELWIN, R, {"…それを言っちゃおしまいだろ。"}},
    {8, VESSA, KELWIN, L, {"ちょっと、誰かいないのー？"}},
    {9, VESSA, KELWIN, R, {"おい、大声出すなって。", "罰が当たっても知らないぜ。"}},
    {10, VESSA, KELWIN, L, {"罰が当たるなら、", "とっくに当たってるわよ。"}},
    {12, VESSA, SOLVENNA, R, {"お待ちしておりました。"}},
    {13, VESSA, SOLVENNA, L, {"…うわ。どこから出てきたのよ。"}},
    {14, VESSA, SOLVENNA, L, {"今、気配もなかったわよ。", "心臓に悪いわねぇ。"}},
    {15, VESSA, KELWIN, R, {"光ったと思ったら、もういたな。", "神殿の人ってのは皆こうなのか？"}},
    {16, VESSA, KELWIN, R, {"まあ、罰じゃなくて良かったぜ。", "俺はケルウィン、こっちはヴェッサだ。"}},
    {17, VESSA, KELWIN, L, {"勝手に紹介しないでくれる？"}},
    {18, VESSA, SOLVENNA, R, {"ヴェッサ様、ケルウィン様ですね。"}},
    {19, KELWIN, SOLVENNA, L, {"様なんて柄じゃないけどな。", "で、あんたがここの", "神官さんってわけか？"}},
    {20, KELWIN, VESSA, R, {"見ればわかるでしょ。", "それより、用件を済ませましょ。"}},
    {21, KELWIN, VESSA, L, {"へいへい。"}},
    {22, KELWIN, SOLVENNA, R, {"私はソルヴェンナと申します。", "このダンメア神殿で、", "皆様のお手伝いをしております。"}},
    {23, VESSA, SOLVENNA, L, {"お手伝いって、何をしてくれるの？", "お祈りなら間に合ってるわよ。"}},
    {24, VESSA, SOLVENNA, R, {"迷宮で積まれた経験を、", "確かな力に変えるお手伝いです。", "レベルアップ、と申します。"}},
    {25, VESSA, SOLVENNA, L, {"へえ。戦って帰ってくれば、", "ここで強くしてもらえるってこと？", "楽でいいわね、それ。", "寝てる間に済ませてくれない？"}},
    {26, VESSA, SOLVENNA, R, {"そ、それはできかねます…", "ご本人がいらしてくださいませ。"}},
    {27, VESSA, SOLVENNA, R, {"それに、経験が足りないうちは", "レベルアップはできません。", "迷宮で十分に経験を積まれてから、", "またお越しくださいね。"}},
    {28, KELWIN, SOLVENNA, L, {"なるほど、地道にやれってことか。"}},
    {29, KELWIN, VESSA, R, {"…地道って言葉、嫌いなのよね。"}},
    {30, SOLVENNA, VESSA, L, {"ふふ。ですが、ヴェッサ様。", "異空間の迷宮は、日ごとに", "深くなっていると聞きます。"}},
    {31, SOLVENNA, VESSA, R, {"知ってるわよ。", "だから面倒だって言ってるの。"}},
    {32, SOLVENNA, VESSA, L, {"どうかご無理はなさらずに。", "皆様のご無事を祈っております。"}},
    {33, SOLVENNA, KELWIN, R, {"ありがとな。", "祈ってもらえるなら心強いぜ。"}},
    {34, VESSA, KELWIN, L, {"祈るだけならタダだものね。", "…ま、ありがたく受け取っとくわ。"}},
    {35, VESSA, SOLVENNA, R, {"いつでもお待ちしております。", "お気をつけて、ヴェッサ様。"}},
    {36, KELWIN, SOLVENNA, L, {"よし、これで神殿の場所は", "覚えたな。次はどこに行く？", "図書館か、それとも屋敷か？"}},
    {37, KELWIN, VESSA, R, {"どこでもいいわよ。", "どうせ全部回らされるんでしょ。", "さっさと済ませましょ。"}},
    {38, KELWIN, VESSA, L, {"へいへい、仰せのままに。", "じゃあな、ソルヴェンナ。"}, PAGE_END},
};
// RunTownScript runs the event from this table, and the special hooks look up their held pages in
// it.
const ev::PageTable kTable = ev::Table("CEvent1", kPages);

// Step 11: page 10 held while a white flash fades over 26 frames; Z counts at 30.
void Flash(CEvent& e, const ev::PageTable& t) {
    // Rise's result decides when Z is taken, while FlashOverlay reads e.counter directly for the
    // fade.
    const int c = ev::Rise(e, 30);
    // Page 10 stays drawn under the flash, so Vessa's last line remains on screen until page 12.
    ev::DrawHeldPage(e, *ev::FindPage(t, 10));
    if (c >= 30 && ev::Decided(e)) ev::Goto(e, 12);
}
void FlashOverlay(CEvent& e) {
    // The hook returns at once on any step but 11, so the white appears only on the flash step.
    if (e.step != 11) return;
    CSystem* s = e.eventList->system;
    // The alpha falls by 10 a frame from 255: counter 0 is solid white, 10 gives 155 and 25 gives
    // 5.
    ev::DrawOverlay(s ? s->whiteScreen : 0, BLEND_ALPHA, 255 - 10 * e.counter);
}
}  // namespace ev1

// ---------------------------------------------------------------------------------------
// 2: Throvia Library, first visit. Bramwyn gives 100 SkillPts (notice at step 18).
namespace ev2 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// There is no page 18. Step 18 is Gift's, which holds page 17 under the notice and then goes to
// page 19.
const TalkPage kPages[] = {
    {1, KELWIN, 0, L, {"スロヴィア図書館か。", "相変わらず埃っぽいな。"}},
    {2, KELWIN, BRAMWYN, R, {"埃っぽいとは失礼ね。", "これは歴史の香りと言うのよ。", "…いらっしゃい。"}},
    {3, VESSA, BRAMWYN, L, {"久しぶりね、ブラムウィン。", "また本に埋もれてたの？"}},
    {4, VESSA, KELWIN, R, {"埋もれてるっていうか、", "本と同化してるよな。"}},
    {5, VESSA, KELWIN, L, {"ま、いいわ。", "迷宮に入ることになったのよ。", "で、ここで何か", "役に立つことができるんでしょ？"}},
    {6, VESSA, BRAMWYN, R, {"話はオドラーナから聞いてるわ。", "ここではSkillPtsを使って、", "能力を鍛えることができるの。"}},
    {7, KELWIN, BRAMWYN, L, {"SkillPts？", "聞き慣れない言葉だな。", "どうやって手に入れるんだ？"}},
    {8, KELWIN, BRAMWYN, L, {"まさか金で買えってのか？"}},
    {9, KELWIN, VESSA, R, {"あんたの財布じゃ無理ね。"}},
    {10, KELWIN, VESSA, L, {"うるさいな。", "俺だって少しは持ってるぜ。"}},
    {11, KELWIN, BRAMWYN, R, {"お金は要らないわ。"}},
    {12, KELWIN, BRAMWYN, R, {"迷宮で魔物と戦えば、", "経験と一緒に自然と貯まるものよ。", "つまり、戦った分だけ強くなれるの。"}},
    {13, KELWIN, BRAMWYN, L, {"なるほどな。", "じゃあ、今の俺たちには無いわけか。"}},
    {14, KELWIN, BRAMWYN, R, {"そうね。"}},
    {15, KELWIN, BRAMWYN, R, {"でも、手ぶらで行かせるのも", "気が引けるし、", "少しだけなら", "私から分けてあげてもいいわ。"}},
    {16, KELWIN, BRAMWYN, R, {"鍛える能力は自分で選びなさい。", "攻撃でも魔力でも、", "得意を伸ばすのが近道よ。"}},
    {17, KELWIN, BRAMWYN, R, {"SkillPtsが貯まったら、", "いつでも来なさい。", "私はたいていここにいるから。"}},
    {19, VESSA, BRAMWYN, L, {"あら、気前がいいじゃない。"}},
    {20, VESSA, BRAMWYN, R, {"先行投資よ。", "迷宮の話を聞かせてもらう代わり。", "珍しい本でも見つけたら、", "必ず持って帰ってきてね。"}},
    {21, VESSA, BRAMWYN, R, {"それと、無茶はしないこと。", "死んだら本も読めないんだから。", "…行ってらっしゃい。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent2", kPages);

// Step 18: page 17 held under the gift notice; Z counts at 60.
void Gift(CEvent& e, const ev::PageTable& t) {
    const int c = ev::Rise(e, 60);
    ev::DrawHeldPage(e, *ev::FindPage(t, 17));
    // The 100 in this text is written out by hand, apart from .skillPts = 100 in CEvent2's data,
    // so the two must be kept equal.
    ev::DrawResultBox(e.eventList->system, "SkillPtsを100もらった！", ev::BOX_LOWER);
    // Z is ignored until the counter reaches 60, which keeps the notice up for at least that long.
    if (c >= 60 && ev::Decided(e)) ev::Goto(e, 19);
}
}  // namespace ev2

// ---------------------------------------------------------------------------------------
// 3: Vantmoor mansion, first visit.
namespace ev3 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4 };
// Pages 1 to 22 run straight through with no held step, so CEvent3's data sets no special hook.
const TalkPage kPages[] = {
    {1, ODRANA, 0, L, {"あら、やっと来たのね。", "遅いわよ、あんたたち。", "どこで道草食ってたの？"}},
    {2, ODRANA, VESSA, R, {"道草なんか食ってないわよ。", "あちこち回らされてたの。", "誰かさんのせいでね。"}},
    {3, KELWIN, VESSA, L, {"まあまあ。", "ここに来るのも久しぶりだな。"}},
    {4, KELWIN, ILVETTE, R, {"ヴァントムーア邸へようこそ、", "ケルウィン様。"}},
    {5, VESSA, ILVETTE, L, {"イルヴェットも元気そうね。", "相変わらず無表情だけど。"}},
    {6, VESSA, ODRANA, R, {"余計なお世話よ。", "うちのメイドに文句ある？"}},
    {7, VESSA, ODRANA, L, {"別に。", "で、ここでは何ができるの？"}},
    {8, VESSA, KELWIN, R, {"お茶でも出してくれるのか？"}},
    {9, ODRANA, KELWIN, L, {"出すわけないでしょ。", "…頭にウジでも湧いたのかしら？"}},
    {10, ODRANA, VESSA, R, {"はいはい。", "じゃあ何のために呼んだのよ。", "わざわざ来てあげたんだから、", "それなりの用があるんでしょうね？"}},
    {11, ODRANA, VESSA, L, {"迷宮に連れて行く面子は、", "ここで決めなさい。"}},
    {12, ODRANA, VESSA, R, {"面子って、私とケルウィンと、", "あんたとイルヴェットと、", "ブラムウィンでしょ？", "今さら何を決めるのよ。"}},
    {13, ODRANA, VESSA, R, {"それに、前に出て戦えるのは", "せいぜい四人までよ。", "残りは後ろで見物ってわけ？"}},
    {14, ODRANA, VESSA, R, {"…まあ、いいわ。", "誰を前に出すかは、", "その時々で変えればいいのね。", "装備も、ここで付け替えるの？"}},
    {15, ODRANA, VESSA, L, {"そういうこと。", "話が早くて助かるわ。"}},
    {16, ODRANA, VESSA, R, {"でも、あんたまで来るとはね。", "お屋敷のお嬢様が、", "迷宮なんて行って平気なの？", "日に当たると溶けるんでしょ？"}},
    {17, ODRANA, VESSA, R, {"…冗談よ。睨まないで。", "迷宮の中なら日も差さないし、", "案外あんたには", "向いてるのかもしれないわね。"}},
    {18, ILVETTE, VESSA, L, {"お嬢様が日向を嫌われるのは、", "事実でございます。"}},
    {19, ILVETTE, ODRANA, R, {"イルヴェット！", "余計なことは言わなくていいの！"}},
    {20, ILVETTE, ODRANA, R, {"とにかく、", "出かける前には", "ここで支度を整えなさい。"}},
    {21, VESSA, ODRANA, L, {"はいはい、わかったわよ。", "誰を連れて行くかと、", "何を持たせるかはここで決める。", "覚えておくわ。"}},
    {22, VESSA, KELWIN, R, {"頼りにしてるぜ、お嬢様。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent3", kPages);
}  // namespace ev3

// ---------------------------------------------------------------------------------------
// 5: Dwombel's records house, first visit.
namespace ev5 {
enum { VESSA = 1, KELWIN = 2, DWOMBEL = 3 };
// Like ev3, this is a straight run of pages 1 to 18 with no hook, ending on PAGE_END at page 18.
const TalkPage kPages[] = {
    {1, KELWIN, 0, L, {"ここが記録館か。"}},
    {2, KELWIN, DWOMBEL, R, {"あら、こんにちは。"}},
    {3, VESSA, DWOMBEL, L, {"あんたがここの主？", "ずいぶんのんびりしてるのね。"}},
    {4, VESSA, DWOMBEL, R, {"ええ、ドゥオンベルと申します。", "記録を預かるのが私の仕事です。"}},
    {5, VESSA, DWOMBEL, L, {"記録って、何の記録よ。", "日記でも書いてくれるの？"}},
    {6, VESSA, DWOMBEL, R, {"似たようなものですね。", "皆さんの冒険を書き留めるんです。"}},
    {7, VESSA, DWOMBEL, R, {"ここで記録を残しておけば、", "もしものことがあっても、", "その時の続きから", "やり直すことができますよ。"}},
    {8, KELWIN, DWOMBEL, L, {"もしものこと、ね。", "縁起でもないけど、", "迷宮じゃ何があるかわからないしな。"}},
    {9, KELWIN, DWOMBEL, R, {"ええ。ですから、", "迷宮から戻られたら、", "こまめに立ち寄ってくださいね。", "記録は三つまでお預かりできます。"}},
    {10, KELWIN, DWOMBEL, L, {"三つもあるのか。", "じゃあ一つは俺の活躍専用に", "取っておいてもらおうかな。"}},
    {11, KELWIN, DWOMBEL, R, {"ふふ、どうぞお好きに。", "それから、皆さんが成し遂げたことも", "ここに記しておきます。", "いつでも見にいらしてください。"}},
    {12, VESSA, DWOMBEL, L, {"成し遂げたこと、ねぇ。", "そんな大層なもの、あるかしら。"}},
    {13, VESSA, DWOMBEL, R, {"これから作るんですよ。", "迷宮の奥に何があるのか、", "まだ誰も知りませんから。", "最初の一頁は、皆さんのものです。"}},
    {14, VESSA, DWOMBEL, R, {"それに、記録館には", "古い記録もたくさんあります。", "何か知りたいことがあれば、", "遠慮なく聞いてくださいね。"}},
    {15, VESSA, DWOMBEL, L, {"…考えとくわ。", "面倒じゃなければね。"}},
    {16, VESSA, DWOMBEL, R, {"ええ、お待ちしています。", "記録は大切にお預かりしますね。"}},
    {17, KELWIN, DWOMBEL, L, {"世話になるぜ、ドゥオンベル。", "次に来る時は、", "でかい土産話を持ってくるからな。"}},
    {18, KELWIN, VESSA, R, {"土産話より、", "私は早く帰って寝たいわ。", "行くわよ、ケルウィン。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent5", kPages);
}  // namespace ev5

// ---------------------------------------------------------------------------------------
// 6: Gideral stops the party on the town map.
namespace ev6 {
enum { VESSA = 1, KELWIN = 2, GIDERAL = 3, BRAMWYN = 4 };
// Pages step by tens, and the table below is built with 10, where the tables of events 1 to 5
// number their pages 1, 2, 3 and leave that argument out. Page 10 has 0 in both speaker slots.
const TalkPage kPages[] = {
    {10, 0, 0, R, {"待て。"}},
    {20, VESSA, 0, L, {"…また、あんたなの？"}},
    {30, VESSA, GIDERAL, R, {"迷宮に入る前に、", "一つ言っておくことがある。"}},
    {40, VESSA, GIDERAL, L, {"手短にお願いね。"}},
    {50, VESSA, KELWIN, R, {"おい、ヴェッサ。", "せめて最後まで聞いてやれよ。"}},
    {60, GIDERAL, KELWIN, L, {"私はギデラル。", "ハルヴィック・ギデラルだ。"}},
    {70, GIDERAL, KELWIN, L, {"あの迷宮は、", "ただの洞穴ではない。", "異空間が口を開けたものだ。"}},
    {80, GIDERAL, KELWIN, L, {"登るほどに空間は歪み、", "理の外の者どもが待ち受ける。", "生半可な覚悟では戻れぬ。"}},
    {90, GIDERAL, KELWIN, L, {"それでも行くというなら、", "止めはせぬ。", "だが、覚えておけ。", "頂で待つものは、一つではない。"}},
    {100, GIDERAL, VESSA, R, {"…ご丁寧にどうも。"}},
    {110, KELWIN, VESSA, L, {"わざわざ忠告しに来てくれたのか？", "案外いい奴なのかもな。"}},
    {120, KELWIN, GIDERAL, R, {"勘違いするな。", "貴様らが途中で倒れれば、", "迷宮が騒がしくなるだけだ。"}},
    {130, KELWIN, GIDERAL, R, {"迷宮は、弱き者を待ってはくれぬ。", "せいぜい足元に気をつけることだ。", "次に会う時まで、", "…生きていればな。"}, PAGE_END},
};
// The 10 matches the page spacing of kPages above, so a page added between two others takes a
// number in the gap, such as 25.
const ev::PageTable kTable = ev::Table("CEvent6", kPages, 10);
}  // namespace ev6

// ---------------------------------------------------------------------------------------
// 7: Gideral again, after the ninth floor, with Bramwyn and Odrana.
namespace ev7 {
enum { VESSA = 1, KELWIN = 2, GIDERAL = 3, BRAMWYN = 4, ODRANA = 5 };
// Steps 10 to 290 are the talk with the party. Step 300 has no page and belongs to Beat. Steps 310
// to 340 are Gideral alone, with 0 in the second speaker slot.
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…あんた、前にも会ったわね。", "確か、ギデラルだったかしら。"}},
    {20, VESSA, GIDERAL, R, {"覚えていたか。", "九つの階を越えたそうだな。"}},
    {30, VESSA, GIDERAL, L, {"越えたくて越えたわけじゃないわ。", "気がついたら登ってたのよ。", "で、今日は何の用？", "褒めに来てくれたのかしら。"}},
    {40, VESSA, GIDERAL, R, {"褒めはせぬ。", "だが、認めよう。", "貴様らは思ったより、しぶとい。"}},
    {50, KELWIN, GIDERAL, L, {"そいつはどうも。", "で、わざわざそれを", "言いに来たってわけじゃないだろ？"}},
    {60, KELWIN, VESSA, R, {"待って、ケルウィン。", "この人、前に会った時より", "ずっと疲れた顔してるわ。", "何かあったんじゃないの？"}},
    {70, KELWIN, VESSA, R, {"迷宮の上で何が起きてるのか、", "あんた、知ってるんでしょ。", "知ってて黙ってるなら、", "それはそれで腹が立つのよね。"}},
    {80, KELWIN, VESSA, L, {"…珍しく鋭いな、ヴェッサ。", "確かに、こいつは", "何か隠してる顔だぜ。"}},
    {90, KELWIN, GIDERAL, R, {"隠しているのではない。", "まだ語る時ではないのだ。"}},
    {100, KELWIN, GIDERAL, R, {"十の階から上は、", "これまでとは別の理が支配する。"}},
    {110, VESSA, GIDERAL, L, {"別の理って言われても、", "さっぱりわからないわ。"}},
    {120, VESSA, KELWIN, R, {"要するに、", "もっと面倒になるって", "ことだろ？"}},
    {130, GIDERAL, KELWIN, L, {"そうだ。", "鉄と仕掛けの迷宮が待っている。"}},
    {140, GIDERAL, KELWIN, L, {"色の異なる三つの仕掛けが、", "道を開き、また閉ざす。", "力だけでは抜けられぬぞ。", "頭も使うことだ。"}},
    {150, GIDERAL, KELWIN, L, {"そして、その先には", "永遠を求めた者の棺がある。", "私はそこに用がある。", "…貴様らとは、また道が交わろう。"}},
    {160, GIDERAL, VESSA, R, {"勝手に話を進めないでくれる？", "あんたの用事なんて、", "私たちには関係ないわ。", "…関係ない、わよね？"}},
    {170, KELWIN, VESSA, L, {"俺に聞くなよ。", "…まあ、関係ありそうだけどな。"}},
    {180, KELWIN, GIDERAL, R, {"関係はある。", "迷宮の頂を目指す限り、", "誰もがあの場所へ導かれる。", "それがこの異空間の在り方だ。"}},
    {190, KELWIN, GIDERAL, R, {"無論、引き返すのも自由だ。", "町で平穏に暮らすのも、", "一つの選択であろう。", "だが、貴様らは登るのだろうな。"}},
    {200, BRAMWYN, GIDERAL, L, {"ちょっと、いいかしら。"}},
    {210, BRAMWYN, ODRANA, R, {"ブラムウィン？", "あんたが口を挟むなんて珍しいわね。"}},
    {220, GIDERAL, ODRANA, L, {"…図書館の主に、屋敷の主か。", "随分と賑やかなことだ。"}},
    {230, GIDERAL, ODRANA, L, {"言っておくが、", "私は貴様らの敵ではない。", "少なくとも、今はまだな。", "警戒するのは勝手だが。"}},
    {240, GIDERAL, VESSA, R, {"今はまだ、ね。", "含みのある言い方ばかり。", "もういいわ、聞くだけ疲れる。", "用が済んだなら帰ってくれる？"}},
    {250, GIDERAL, VESSA, L, {"…よかろう。", "今日はここまでにしておこう。"}},
    {260, GIDERAL, KELWIN, R, {"おいおい、もう行くのか？", "せっかちな奴だな。"}},
    {270, VESSA, KELWIN, L, {"いいのよ、行かせておけば。", "どうせまた勝手に現れて、", "勝手なこと言って、", "勝手に消えるんだから。"}},
    {280, VESSA, KELWIN, L, {"それより、", "十の階から上の話が気になるわ。", "ブラムウィンに調べてもらおうかな。"}},
    {290, VESSA, KELWIN, R, {"ああ。仕掛けの迷宮なら", "俺の魔法の出番かもな。"}},
    {310, GIDERAL, 0, L, {"…九つの階を越えたか。", "思ったより早い。"}},
    {320, GIDERAL, 0, L, {"あの者たちなら、", "あるいは届くやもしれぬ。"}},
    {330, GIDERAL, 0, L, {"だが、急がねばならぬ。", "時は、もう残り少ない。"}},
    {340, GIDERAL, 0, L, {"永遠の棺は、", "誰にも渡さぬ。", "頂へ至る扉を開くのは、", "この私だ。"}, PAGE_END},
};
// The table is built with 10 like ev6's, matching the tens of these pages.
const ev::PageTable kTable = ev::Table("CEvent7", kPages, 10);

// Step 300: an empty beat; the view only, Z goes on to Gideral's pages.
void Beat(CEvent& e, const ev::PageTable&) {
    // Beat draws nothing itself and waits only on Decided. Its table parameter is unnamed because
    // the hook's signature, shared with ev1::Flash and ev2::Gift, passes one.
    if (ev::Decided(e)) ev::Goto(e, 310);
}
}  // namespace ev7

}  // namespace

QUARROWEN_EVENT(1);
CEvent1::CEvent1(CEventList* owner) : CEvent(owner) {
    // Pictures load in ev1's id order: Vessa, Kelwin, then Solvenna's own picture as speaker 3.
    ev::LoadPictures(*this, {kVessa, kKelwin, "img/Town_DunmereShrine_Solvenna.png"});
}
int CEvent1::Update() {
    // The data is built once as a constant. ownId repeats the number given to QUARROWEN_EVENT, and
    // .special and .overlay point at ev1's hooks for step 11.
    static constexpr ev::TownData kData = {
        .ownId = 1, .facility = FACILITY_SHRINE, .special = &ev1::Flash, .overlay = &ev1::FlashOverlay};
    return ev::RunTownScript(*this, ev1::kTable, kData);
}

QUARROWEN_EVENT(2);
CEvent2::CEvent2(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {kVessa, kKelwin, kBramwyn});
}
int CEvent2::Update() {
    static constexpr ev::TownData kData = {
        .ownId = 2, .facility = FACILITY_LIBRARY, .skillPts = 100, .special = &ev2::Gift};
    return ev::RunTownScript(*this, ev2::kTable, kData);
}

QUARROWEN_EVENT(3);
CEvent3::CEvent3(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {kVessa, kKelwin, kOdrana, kIlvette});
}
int CEvent3::Update() {
    // Designated initializers must name TownData's fields in declaration order. Those left out,
    // here .skillPts and both hooks, take their defaults.
    static constexpr ev::TownData kData = {.ownId = 3, .facility = FACILITY_MANSION};
    return ev::RunTownScript(*this, ev3::kTable, kData);
}

QUARROWEN_EVENT(5);
CEvent5::CEvent5(CEventList* owner) : CEvent(owner) {
    // Dwombel's picture comes from its own file and serves as speaker 3.
    ev::LoadPictures(*this, {kVessa, kKelwin, "img/Town_DwombelHouse_Dwombel.png"});
}
int CEvent5::Update() {
    static constexpr ev::TownData kData = {.ownId = 5, .facility = FACILITY_RECORDS};
    return ev::RunTownScript(*this, ev5::kTable, kData);
}

QUARROWEN_EVENT(6);
CEvent6::CEvent6(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {kVessa, kKelwin, kGideral, kBramwyn});
}
int CEvent6::Update() {
    static constexpr ev::TownData kData = {.ownId = 6, .facility = FACILITY_MAP};
    return ev::RunTownScript(*this, ev6::kTable, kData);
}

QUARROWEN_EVENT(7);
CEvent7::CEvent7(CEventList* owner) : CEvent(owner) {
    // There are five pictures, so ODRANA is id 5 in ev7's enum.
    ev::LoadPictures(*this, {kVessa, kKelwin, kGideral, kBramwyn, kOdrana});
}
int CEvent7::Update() {
    // .special is set so that Beat takes step 300, between the party's talk and Gideral's pages.
    static constexpr ev::TownData kData = {.ownId = 7, .facility = FACILITY_MAP, .special = &ev7::Beat};
    return ev::RunTownScript(*this, ev7::kTable, kData);
}

void RegisterPrologueEvents(EventRegistry& r);  // prologue.cpp

// Each town event is registered by number, then event 0 through the prologue's function, so this
// one call makes every town event known to the registry.
void RegisterTownEvents(EventRegistry& r) {
    REGISTER_EVENT(r, 1);
    REGISTER_EVENT(r, 2);
    REGISTER_EVENT(r, 3);
    REGISTER_EVENT(r, 5);
    REGISTER_EVENT(r, 6);
    REGISTER_EVENT(r, 7);
    RegisterPrologueEvents(r);
}
