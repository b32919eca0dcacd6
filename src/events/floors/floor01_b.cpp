// The event classes of floor 1, second half (ids 122-135): the stairs to floor 2, the
// sunny spot and Havelle's thaw, the blood seal and the hidden boss, the arrival scene,
// the hunts and the smaller story points.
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
// 123: the sunny spot.
namespace ev123 {
// The values are picture slots in the same order the constructor passes stand pictures to
// LoadPictures. ev125 shows the pairing by reading e.image[ICE] for its sixth picture, so the enum
// and the picture list must be reordered together.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, BRAMWYN = 4 };
// The first field of each page is the step it belongs to; FindPage, Goto and turned->step
// elsewhere in this file all look pages up by that number.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、ここだけ妙に明るいわね。"}},
    {1, VESSA, KELWIN, R, {"迷宮の中なのに、日が差してるぜ。"}},
    {2, VESSA, KELWIN, L, {"ぽかぽかして気持ちいいわ。", "昼寝にはちょうどよさそう。"}},
    {3, VESSA, KELWIN, L, {"…ちょっと横になってもいい？", "すぐ起きるから。"}},
    {4, VESSA, KELWIN, R, {"ダメに決まってるだろ。", "お前のすぐは当てにならないからな。"}},
    {5, ODRANA, KELWIN, L, {"…眩しいわね。", "日向は嫌いなのよ。"}},
    {6, ODRANA, KELWIN, L, {"さっさと通り過ぎるわよ。", "肌が焼けちゃうじゃない。"}},
    {7, ODRANA, VESSA, R, {"えー。", "せっかく暖かいのに。", "あんた、本当に日の光が", "苦手なのね。"}},
    {8, ODRANA, VESSA, L, {"苦手なんじゃなくて、嫌いなの！", "だいたい、なんで迷宮の中に", "こんな日向があるのよ。", "おかしいじゃない。"}},
    {9, ODRANA, VESSA, R, {"そう言われると、そうね。", "ブラムウィン、どうなってるの？"}},
    {10, BRAMWYN, VESSA, L, {"周りの木を見てごらんなさい。", "葉がまるで鏡みたいでしょ。"}},
    {11, BRAMWYN, VESSA, L, {"あの葉が、どこからか届く光を", "跳ね返して、", "この場所に集めているのよ。", "だから、ここだけ日向になるの。"}},
    {12, BRAMWYN, KELWIN, R, {"へえ、便利なもんだな。", "洗濯物がよく乾きそうだ。"}},
    {13, BRAMWYN, KELWIN, L, {"洗濯物だけじゃないわ。", "これだけ光が集まれば、", "かなりの熱になるはずよ。"}},
    {14, BRAMWYN, KELWIN, L, {"例えば、凍りついたものでも", "ここに置いておけば、", "いずれ溶けるでしょうね。"}},
    {15, BRAMWYN, KELWIN, R, {"凍りついたもの、ねぇ。", "そんなもん、どこにあるんだよ。"}},
    {16, VESSA, KELWIN, L, {"さあね。", "覚えておいて損はなさそうだけど。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent123", kPages);
}  // namespace ev123

// 124: the remark on the sunny spot, again and again.
namespace ev124 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"また日向に来ちゃったわ。", "…やっぱり眠くなるわね。"}},
    {1, VESSA, KELWIN, R, {"ここで寝たら、", "お前まで溶けちまうぞ。"}},
    {2, VESSA, KELWIN, R, {"この日向、", "凍ったものを溶かすくらいしか", "使い道がないんだろ？", "昼寝には向いてないと思うぜ。"}},
    {3, VESSA, KELWIN, L, {"…溶けるほど暑くはないわよ。"}},
    {4, VESSA, KELWIN, R, {"はいはい、先行くぞ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent124", kPages);
}  // namespace ev124

// ---------------------------------------------------------------------------------------
// 125: the frozen Havelle thaws in the sunny spot and joins (roster 8).
namespace ev125 {
// ICE is not a speaker but the sixth picture, the ice block graph, which Ice reads directly.
enum { VESSA = 1, KELWIN = 2, TIBBANE = 3, PRAXEL = 4, HAVELLE = 5, ICE = 6 };
// Steps 6 and 9 to 11 have no page because Own plays them. Page 27 carries no PAGE_END, and
// CEvent125::Update sets its notice for step 28, the step right after it.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"着いたわ。例の日向よ。"}},
    {1, VESSA, KELWIN, R, {"ここなら、あの氷も", "溶けるかもしれないな。"}},
    {2, VESSA, KELWIN, L, {"ティバーネ、", "そこに下ろしてちょうだい。"}},
    {3, VESSA, KELWIN, R, {"ずっと担いできたんだ。", "さすがに疲れただろ。"}},
    {4, TIBBANE, KELWIN, L, {"うぅ…重かったですぅ…", "肩が外れるかと思いましたぁ…"}},
    {5, TIBBANE, VESSA, R, {"ご苦労さま。", "そっと置いてね。"}},
    {7, KELWIN, VESSA, L, {"さて、あとは待つだけか。"}},
    {8, KELWIN, VESSA, R, {"じゃ、私はその間に一眠り…"}},
    {12, VESSA, 0, L, {"…ふあ。よく寝たわ。", "氷はどうなったかしら？"}},
    {13, VESSA, PRAXEL, R, {"あ、あたいの氷が…", "溶けちゃってる…！"}},
    {14, HAVELLE, PRAXEL, L, {"…ふう。やっと動けますね。", "体の芯まで冷えきってしまいました。"}},
    {15, HAVELLE, PRAXEL, R, {"や、やあ、ハヴェル。", "元気そうで何よりだぞ…？"}},
    {16, KELWIN, PRAXEL, L, {"おい、顔が引きつってるぜ、", "プラクセル。"}},
    {17, KELWIN, HAVELLE, R, {"プラクセル。", "そこに座りなさい。"}},
    {18, KELWIN, HAVELLE, R, {"人を凍らせておいて、", "元に戻せないなんて、", "どういうつもりですか。"}},
    {19, KELWIN, HAVELLE, R, {"熱を奪うことしかできないなら、", "最初から凍らせちゃいけません。"}},
    {20, KELWIN, HAVELLE, L, {"おお、怒ってる怒ってる。", "プラクセルの奴、小さくなってるぜ。"}},
    {21, KELWIN, PRAXEL, R, {"うぅ…だって、", "ちょっと驚かそうと思っただけで…", "あたい、悪くないもん…"}},
    {22, VESSA, PRAXEL, L, {"悪いに決まってるでしょ。"}},
    {23, VESSA, PRAXEL, L, {"あんたのせいで、", "ティバーネが氷を担いで", "階段を上り下りしたのよ。"}},
    {24, VESSA, HAVELLE, R, {"…皆さんが運んでくださったんですね。"}},
    {25, KELWIN, HAVELLE, L, {"まあ、運んだのはティバーネだけどな。", "それより、あんた、", "これからどうするんだ？"}},
    {26, KELWIN, HAVELLE, R, {"助けてもらったお礼はしますよ。", "皆さん、迷宮の上を", "目指しているんですよね？", "わたしもお手伝いさせてください。"}},
    {27, KELWIN, HAVELLE, R, {"プラクセルの見張りも", "しなくちゃいけませんからね。"}},
};
const ev::PageTable kTable = ev::Table("CEvent125", kPages);

// During step 6 the block slides left 80 pixels per count: x is 738 at counter 0 and 98 at counter
// 8, the limit Own passes to Rise. Steps 7 to 10 then hold it at 98, and after step 10 it is not
// drawn.
void Ice(CEvent& e) {
    if (e.step == 6) DrawImage(738 - 80 * e.counter, 48, e.image[ICE], 0);
    else if (e.step >= 7 && e.step <= 10) DrawImage(98, 48, e.image[ICE], 0);
}

// Handles only the steps that have no page; every other step falls to default. Step 6 waits for
// the slide to finish and for a decision. Steps 9 to 11 fade to black, show the result box, and
// fade back in before page 12.
int Own(CEvent& e, const ev::PageTable& t) {
    CSystem* s = e.eventList->system;
    // With no system, the overlay image falls back to 0.
    const int black = s ? s->blackScreen : 0;
    switch (e.step) {
        case 6: {  // the ice block is set down
            // c counts up to 8, the same count Ice needs to move the block from 738 to 98. A
            // decision before that is ignored because both conditions must hold.
            const int c = ev::Rise(e, 8);
            // Page 5 stays drawn under the slide. FindPage's result is dereferenced without a
            // check, so pages 5 and 8 must stay in kPages.
            ev::DrawHeldPage(e, *ev::FindPage(t, 5));
            if (c >= 8 && ev::Decided(e)) ev::Goto(e, 7);
            break;
        }
        case 9:  // fade to black over page 8
            ev::Rise(e, 60);
            ev::DrawHeldPage(e, *ev::FindPage(t, 8));
            ev::DrawOverlay(black, BLEND_ALPHA, 5 * e.counter);
            // Assigning step directly leaves counter at 60 instead of going through Goto, because
            // step 10 draws the overlay from counter and step 11 counts it back down.
            if (e.counter >= 60) e.step = 10;
            break;
        case 10:
            // The overlay stays at the level step 9 reached, behind the box, until the player
            // decides.
            ev::DrawOverlay(black, BLEND_ALPHA, 5 * e.counter);
            ev::DrawResultBox(s, "数時間後……", ev::BOX_LOWER);
            if (ev::Decided(e)) e.step = 11;
            break;
        case 11:  // and back
            // Counts from 60 down to 0, one per call, lowering the alpha by 5 each time; the guard
            // keeps counter from going below 0.
            if (e.counter > 0) --e.counter;
            ev::DrawOverlay(black, BLEND_ALPHA, 5 * e.counter);
            // Page 12 opens only once the fade back is complete.
            if (e.counter <= 0) ev::Goto(e, 12);
            break;
        default:
            break;
    }
    return 0;
}
}  // namespace ev125

// 126: the remark to Praxel on the sunny spot.
namespace ev126 {
enum { VESSA = 1, PRAXEL = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"ねえ、プラクセル。", "あんた、他にも何か", "凍らせたりしてないでしょうね？"}},
    {1, VESSA, PRAXEL, R, {"し、してないぞ！", "…たぶん。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent126", kPages);
}  // namespace ev126

// ---------------------------------------------------------------------------------------
// 127: the floor's blood seal: asked, broken, fought (group 3).
namespace ev127 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3, SEAL = 4 };
// Page 3 is marked PAGE_OWN, and the steps then jump to 10 and later to 30. Page 21 ends with
// PAGE_END, so page 30, which ends on its own, is reached only by a jump and never by running on
// from 21.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、これって。"}},
    {2, VESSA, 0, L, {"あの時の刻印と同じ模様ね。", "ケルウィンが触ったせいで", "現れたっていう…"}},
    {3, VESSA, BRAMWYN, R, {"ええ。最初の刻印と繋がってるわ。", "…この封印、解いてみる？"}, ev::PAGE_OWN},
    {10, VESSA, BRAMWYN, L, {"いいわ、やっちゃいましょ。"}},
    {12, VESSA, KELWIN, R, {"何か出てくるぞ、構えろ！"}},
    {15, VESSA, 0, L, {"…ふう。何とかなったわね。"}},
    {16, VESSA, KELWIN, R, {"とんでもない奴が封じられてたな。", "刻印はどうなった？"}},
    {17, VESSA, KELWIN, L, {"消えたみたい。", "それと…なんとなくだけど、", "最初の刻印の力が、", "少し弱まった気がするわ。"}},
    {18, VESSA, KELWIN, R, {"わかるのか？"}},
    {19, VESSA, KELWIN, L, {"なんとなく、よ。"}},
    {20, VESSA, KELWIN, L, {"残りの刻印も全部解けば、", "あの最初の刻印も", "解けるんじゃないかしら。"}},
    {21, VESSA, KELWIN, R, {"よし、他の刻印も探そうぜ。", "俺が触った責任も", "あるしな。"}, PAGE_END},
    {30, VESSA, BRAMWYN, L, {"…やめとくわ。", "今はまだ、その時じゃない気がする。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent127", kPages);
}  // namespace ev127

// ---------------------------------------------------------------------------------------
// 128: the hidden boss under the first blood seal (group 67) once the set is broken.
namespace ev128 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, BRAMWYN = 4 };
// Three runs share this table. Pages 1 to 2 and 10 to 14 end with PAGE_END and hand back in
// Update. From 100 on, each page names its next step in the last field, through 140 to steps 150
// and 160 that Update runs itself, and then 170 to 200.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"最初の刻印の場所だ。", "どうなってるか見てみようぜ。"}},
    {1, KELWIN, VESSA, R, {"…何も変わってないわね。", "相変わらず嫌な感じ。"}},
    {2, KELWIN, VESSA, L, {"他の刻印を解かないと", "ダメってことか。"}, PAGE_END},
    {10, KELWIN, VESSA, R, {"少しだけ、弱まってるわね。"}},
    {11, KELWIN, VESSA, R, {"でも、まだ駄目。", "封印はしっかり残ってるわ。"}},
    {12, KELWIN, VESSA, R, {"残りの刻印も", "全部解いてからじゃないと、", "どうにもならないみたい。"}},
    {13, KELWIN, VESSA, L, {"まだ残ってるのか…"}},
    {14, KELWIN, VESSA, R, {"刻印は迷宮のあちこちよ。", "上の階にもあるはず。", "地道に探すしかないわね。", "…ほんと、面倒。"}, PAGE_END},
    {100, KELWIN, VESSA, R, {"…刻印の力が、", "ほとんど感じられないわ。"}, 0, 110},
    {110, BRAMWYN, VESSA, L, {"他の刻印が全部解けたからよ。", "今なら、この封印も解けるわ。", "ただし、中にいるのは…"}, 0, 120},
    {120, BRAMWYN, VESSA, R, {"わかってる。相当な大物でしょ。"}, 0, 130},
    {130, KELWIN, VESSA, L, {"俺が始めたことだからな。", "最後まで付き合うぜ。", "…来るぞ！"}, 0, 140},
    {140, KELWIN, VESSA, R, {"全員、構えて！", "油断したら終わりよ！"}, 0, 150},
    {170, KELWIN, 0, L, {"はぁ、はぁ…", "やった、のか…？"}, 0, 180},
    {180, KELWIN, BRAMWYN, R, {"ええ。", "封じられていた力は、", "もう消えたわ。", "刻印も、ただの模様に戻った。"}, 0, 190},
    {190, VESSA, BRAMWYN, L, {"やれやれね。", "これで、あの時の後始末もおしまい。"}, 0, 200},
    {200, VESSA, KELWIN, R, {"悪かったな、付き合わせて。", "でも、おかげで", "とんでもない大物を倒せたぜ。", "胸を張っていいよな？"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent128", kPages);

// These are the blood seals Update counts, and 127 is this file's own seal. Update compares the
// count with 4, so adding or removing an id here means changing that 4 as well.
constexpr int kSealSet[] = {127, 617, 923, 2041};
}  // namespace ev128

// ---------------------------------------------------------------------------------------
// 129: the arrival on floor 1: the title card, then the party sets off.
namespace ev129 {
// CARD_TOP and CARD_BOTTOM take slots 1 and 2, the two EV129 graphs loaded first, so speaker
// numbers start at 3.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, ILVETTE = 5, ODRANA = 6, BRAMWYN = 7 };
const TalkPage kPages[] = {
    {1, VESSA, 0, L, {"…ここが、迷宮の中？"}},
    {2, VESSA, KELWIN, R, {"なんだ、普通の林じゃないか。", "拍子抜けだな。"}},
    {3, ILVETTE, KELWIN, L, {"木々の様子は、", "町の外の林と変わりませんね。"}},
    {4, ILVETTE, ODRANA, R, {"見た目に騙されるんじゃないわよ。", "ここはもう異空間の中なんだから。"}},
    {5, ILVETTE, ODRANA, R, {"ギデラルの話が本当なら、", "この先には二十の階が", "待ってるのよ。"}},
    {6, VESSA, ODRANA, L, {"…考えただけで気が遠くなるわね。", "帰って寝ていい？"}},
    {7, VESSA, KELWIN, R, {"いいわけないだろ。"}},
    {8, ODRANA, KELWIN, L, {"行くわよ、あんたたち！"}},
    {9, ODRANA, BRAMWYN, R, {"周りをよく見ながら進みましょう。", "何か見つけたら教えてちょうだい。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent129", kPages);

void Arm(CEvent& e) {
    // Only a locked event 110 is armed; if it is already armed or done, its state is left alone.
    if (ev::StateOf(e, 110) == EVENT_LOCKED) ev::SetState(e, 110, EVENT_ARMED);
    // Called as the onEnd hook given in CEvent129::Update.
    ev::ArmBaseEventSet(e.eventList);
}
}  // namespace ev129

// ---------------------------------------------------------------------------------------
// 130, 133, 135: hunts.
namespace ev130 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3 };
// Pages are numbered in tens, like the 10 passed to Table; ev134 passes 1 and numbers its pages in
// ones. battleStep 60 in Update names the page with the battle cry, and the talk resumes at 90.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…でっかい虫ね。"}},
    {10, VESSA, KELWIN, R, {"ニンベットが言ってた虫って、", "こいつのことか？", "確かに、普通じゃない大きさだ。"}},
    {20, ILVETTE, KELWIN, L, {"四匹いると仰っていましたね。", "そのうちの一匹でしょうか。"}},
    {30, ILVETTE, KELWIN, R, {"捕まえてくれって話だったけど、", "こりゃ無理だろ。"}},
    {40, VESSA, KELWIN, L, {"捕まえるのは無理ね。", "こっちを食べる気満々だもの。", "…仕方ないわ、やっちゃいましょ。"}},
    {50, VESSA, ILVETTE, R, {"ニンベット様には、", "後ほどご説明いたしましょう。"}},
    {60, KELWIN, ILVETTE, L, {"よし、来るぞ！", "悪く思うなよ、虫！", "ニンベットには俺から謝っとく！"}},
    {90, VESSA, 0, L, {"…ふう、片付いたわ。"}},
    {100, VESSA, ILVETTE, R, {"これで何匹目でございましたか。", "残りも探しませんと。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent130", kPages, 10);
}  // namespace ev130

namespace ev133 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Same layout as ev130: pages in tens, battleStep 60, and the talk resuming at 90 and running to
// 120.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、見ろよ。", "光る蝶が飛んでるぜ。"}},
    {10, KELWIN, VESSA, R, {"綺麗ね。", "…でも、なんだか嫌な光。"}},
    {20, KELWIN, VESSA, L, {"まさか、ドラスクが言ってた", "十匹の蝶ってやつか？"}},
    {30, KELWIN, BRAMWYN, R, {"間違いないわね。", "あの蝶から、", "ドラスクの魔力を感じるもの。"}},
    {40, KELWIN, BRAMWYN, L, {"こんな下の階にまで", "放してたのかよ。", "手の込んだことするな。"}},
    {50, KELWIN, VESSA, R, {"全部倒さないと、", "あの見世物屋は満足しないんでしょ。"}},
    {60, BRAMWYN, VESSA, L, {"来るわよ。", "見た目に騙されないで。", "かなりの強さよ。"}},
    {90, KELWIN, 0, L, {"ふう。", "見た目の割に手強かったな。"}},
    {100, KELWIN, VESSA, R, {"これで一匹。", "…残りは何匹だったかしら。"}},
    {110, BRAMWYN, VESSA, L, {"数えておくわ。", "全部倒したら、ドラスクに報告ね。"}},
    {120, BRAMWYN, KELWIN, R, {"気の長い話だぜ。", "まあ、地道にいこう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent133", kPages, 10);
}  // namespace ev133

namespace ev135 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Page 40 is the battleStep here and names 70 as its next step, unlike page 60 in ev130 and ev133,
// which names none. The talk resumes at 90.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"ここって、前に", "すすり泣く声が聞こえた辺りだよな。", "…なんか寒気がするぜ。"}},
    {10, KELWIN, VESSA, R, {"やめてよ、そういうの。"}},
    {20, KELWIN, VESSA, L, {"いや、本当に…何かいるぞ！"}},
    {30, KELWIN, VESSA, R, {"な、何よ、あれ…！"}},
    {40, KELWIN, VESSA, L, {"恨めしそうな顔してやがる。", "来るぞ、ヴェッサ！"}, 0, 70},
    {90, KELWIN, 0, L, {"…消えた、か。", "何だったんだ、今の。"}},
    {100, KELWIN, VESSA, R, {"さあ。", "…でも、聞いたことがあるわ。"}},
    {110, KELWIN, VESSA, R, {"見過ごされた出来事は、", "時々、恨みになって", "残ることがあるんですって。"}},
    {120, KELWIN, VESSA, L, {"恨み？"}},
    {130, KELWIN, VESSA, L, {"ってことは、あのすすり泣きを", "ちゃんと聞いてやらなかったから、", "化けて出たってのか？", "…悪いことしたな。"}},
    {140, KELWIN, VESSA, R, {"ティバーネは見つかったんだし、", "結果的には良かったじゃない。", "あの子の泣き声が化けて出た、", "なんて言ったら泣くわよ、あの子。"}},
    {150, KELWIN, VESSA, L, {"違いない。", "黙っておこうぜ。", "…さ、先を急ごう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent135", kPages, 10);
}  // namespace ev135

// ---------------------------------------------------------------------------------------
// 131: the darkness that lifts again; Dovessa's voice.
namespace ev131 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, BRAMWYN = 4 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…なんだか暗くなってきたわね。"}},
    {1, VESSA, KELWIN, R, {"ああ。周りがよく見えないぜ。"}},
    {2, ODRANA, KELWIN, L, {"ちょっと、明かりはないの？"}},
    {3, ODRANA, VESSA, R, {"私に言われても困るわ。"}},
    {4, KELWIN, VESSA, L, {"俺の魔法で照らしてみるか…？"}},
    {5, KELWIN, BRAMWYN, R, {"やめておきなさい。", "これはただの暗闇じゃないわ。"}},
    {6, ODRANA, BRAMWYN, L, {"ただの暗闇じゃないって、", "じゃあ何なのよ。"}},
    {7, ODRANA, KELWIN, R, {"もう真っ暗だ。", "自分の手も見えないぜ。"}},
    {8, VESSA, KELWIN, L, {"…ねえ、誰かいる？", "今、何か動いた気がしたんだけど。"}},
    {9, VESSA, BRAMWYN, R, {"この闇、誰かの魔力で", "作られたものみたいね。"}},
    {10, KELWIN, BRAMWYN, L, {"誰かって、誰だよ…"}},
    {11, KELWIN, 0, R, {"いたっ。…ここ、どこぉ？"}},
    {12, VESSA, 0, L, {"…今の声、聞こえた？"}},
    {13, VESSA, 0, R, {"おなか、すいたよぉ…"}},
    {14, KELWIN, 0, L, {"この、のんびりした声は…"}},
    {15, VESSA, 0, R, {"あっちかなぁ…こっちかなぁ…"}},
    {16, VESSA, 0, L, {"…ドヴェッサね、間違いなく。"}},
    {17, VESSA, KELWIN, R, {"闇が晴れてきたな。…どうする？"}},
    {18, VESSA, KELWIN, L, {"放っておきましょ。", "あの子、自分の闇の中を", "ふらふらしてるだけだし、", "追いかけても疲れるだけよ。"}},
    {19, VESSA, KELWIN, R, {"まあ、そのうち", "また会うこともあるだろうしな。"}},
    {20, VESSA, KELWIN, L, {"そういうこと。", "今は先に進みましょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent131", kPages);

// The darkness over the map, under the page: c is the counter as the page is drawn.
int Darkness(int step, int c) {
    // Steps 0 to 5 darken as the lines go on, 40 per step plus 10 per count: step 0 at c 1 gives
    // 10, and step 5 at c 4 gives 240.
    if (step <= 5) return 10 * c + 40 * step;
    // Steps 6 to 12 are fully dark.
    if (step <= 12) return 255;
    switch (step) {
        // The darkness lifts by 10 per count through steps 13 to 15 and by 30 per count at step
        // 16. For c from 1 to 4, step 13 runs 230 down to 200, and step 16 runs 90 down to 0.
        case 13: return 240 - 10 * c;
        case 14: return 200 - 10 * c;
        case 15: return 160 - 10 * c;
        case 16: return 120 - 30 * c;
        // From step 17 on no darkness is drawn.
        default: return -1;
    }
}

void Dark(CEvent& e) {
    // c runs one ahead of counter until counter reaches TALK_SLIDE, so the first frame of a page
    // already uses c 1; from then on the two are equal.
    const int c = e.counter < ev::TALK_SLIDE ? e.counter + 1 : e.counter;  // the page's rise
    const int a = Darkness(e.step, c);
    // Negative values draw nothing, both from step 17 on and at step 16 once c passes 4.
    if (a < 0) return;
    ev::DrawDarkness(e.eventList->system, a);
}
}  // namespace ev131

// 132: one of Zelis's scrapbooks.
namespace ev132 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、何か落ちてるわ。", "…ノートかしら？"}},
    {10, VESSA, KELWIN, R, {"どれどれ。", "写真と切り抜きがびっしりだな。"}},
    {20, VESSA, KELWIN, L, {"表紙に名前が書いてあるわ。", "…ゼリス、ですって。", "誰かしら。"}},
    {30, VESSA, KELWIN, R, {"持ち主に会ったら返してやろうぜ。", "それまで俺が預かっとく。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent132", kPages, 10);
}  // namespace ev132

// 134: the voice the party walked past; lines 15 pixels apart.
namespace ev134 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4 };
const TalkPage kPages[] = {
    {0, ILVETTE, 0, L, {"…今、何か聞こえませんでしたか？"}},
    {1, ILVETTE, VESSA, R, {"何も聞こえないけど？"}},
    {2, ILVETTE, VESSA, L, {"すすり泣くような声が…"}},
    {3, ILVETTE, VESSA, R, {"気のせいでしょ。", "ティバーネならもう見つけたじゃない。"}},
    {4, KELWIN, VESSA, L, {"いや、俺にも聞こえるぜ。", "…ほら、向こうの方から。"}},
    {5, KELWIN, ODRANA, R, {"どうせ風の音よ。", "ほら、さっさと行くわよ。"}},
    {6, KELWIN, ODRANA, L, {"でもよ、", "確かに誰かが泣いてるような…"}},
    {7, KELWIN, VESSA, R, {"やめてってば。", "そういう話、苦手なんだから。"}},
    {8, ODRANA, VESSA, L, {"立ち止まってる暇はないの。", "置いていくわよ！"}},
    {9, ODRANA, KELWIN, R, {"へいへい。", "…なんか、", "後ろ髪を引かれるけどな。"}},
    {10, VESSA, KELWIN, L, {"…気のせいよ、きっと。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent134", kPages, 1, 15);
}  // namespace ev134

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_STAIRS(122, .toFloor = 2, .x = 39, .y = 17, .up = 1)

QUARROWEN_EVENT(123);
CEvent123::CEvent123(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN}, 5);
}
int CEvent123::Update() {
    // Finishing 123 arms 124, so the one-time sunny-spot talk is followed by the repeatable
    // remark.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 123, .arm = {124}}};
    return ev::RunScript(*this, ev123::kTable, kData);
}

QUARROWEN_EVENT(124);
CEvent124::CEvent124(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA}, 4);
}
int CEvent124::Update() {
    static constexpr ev::ScriptData kData = {};  // stays armed
    return ev::RunScript(*this, ev124::kTable, kData);
}

QUARROWEN_EVENT(125);
CEvent125::CEvent125(CEventList* owner) : CEvent(owner) {
    // The sixth picture is the ice block that ev125::Ice draws as image ICE.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_TIBBANE, ev::STAND_PRAXEL,
                             ev::STAND_HAVELLE, "img/Event_EV205_Graph1.png"});
}
int CEvent125::Update() {
    // Ending arms 126. The notice comes at step 28, right after page 27. Ice is the before hook,
    // and Own plays the steps that have no page.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 125, .arm = {126}, .recruit = 8},
        .noticeStep = 28, .noticeText = "Havelle が仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .before = &ev125::Ice, .own = &ev125::Own};
    return ev::RunScript(*this, ev125::kTable, kData);
}

QUARROWEN_EVENT(126);
CEvent126::CEvent126(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_PRAXEL});
}
int CEvent126::Update() {
    static constexpr ev::ScriptData kData = {};  // stays armed
    return ev::RunScript(*this, ev126::kTable, kData);
}

QUARROWEN_EVENT(127);
CEvent127::CEvent127(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE});
}
int CEvent127::Update() {
    // RunBloodSeal runs the seal's talk and the battle with group 3. 127 is also one of the ids
    // ev128 counts.
    return ev::RunBloodSeal(*this, ev127::kTable, {.ownId = 127, .group = 3, .tune = assets::BGM_HIDDEN_BOSS_BATTLE,
                                                     .tpCheck = 1});
}

QUARROWEN_EVENT(128);
CEvent128::CEvent128(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
// Runs by hand instead of through RunScript. It draws the dungeon view, then either drives battle
// steps 150 and 160 or shows the page for the current step, then draws the panels and runs the
// transition. The early returns on an ending skip those last two calls.
int CEvent128::Update() {
    using namespace ev128;
    ev::DrawDungeonView(*this);
    if (step == 150) {
        ev::BattleHandOverStep(*this, 160);
    } else if (step == 160) {
        ev::VictoryPauseStep(*this, 170);
    } else {
        // turned receives the page that was turned and is read only when r is PAGE_TURNED.
        const TalkPage* turned = nullptr;
        // The last argument is true only on page 140, the page whose turn starts the battle.
        const int r = ev::ShowPage(*this, kTable, &turned, step == 140);
        // Turning page 0 picks the branch from the number of finished seals. With 127 and 617
        // done, done is 2 and the talk goes to 10, the weakened-seal lines; with none it goes to
        // 1, and with all four to 100.
        if (r == ev::PAGE_TURNED && turned->step == 0) {
            int done = 0;
            // A seal adds 1 only when its state is exactly EVENT_DONE; armed or locked seals count
            // 0.
            for (int id : kSealSet) done += ev::StateOf(*this, id) == EVENT_DONE ? 1 : 0;
            ev::Goto(*this, done == 4 ? 100 : done > 0 ? 10 : 1);
        } else if (r == ev::PAGE_TURNED && turned->step == 140) {
            // Fights group 67 to the hidden boss tune and comes back at step 150, the same step
            // page 140 names as its next.
            ev::StartEventBattle(*this, assets::BGM_HIDDEN_BOSS_BATTLE, 67, 150);
        } else if (r == ev::PAGE_ENDING) {
            if (step != 200) return ev::HandBack(*this);  // the seal holds: stays armed
            // The achievement is set before Finish, and only when a party exists.
            if (eventList->party) eventList->party->achievement[ACHIEVEMENT_SEAL] = 1;
            return ev::Finish(*this, {.ownId = 128, .tpCheck = 1});
        }
    }
    ev::DrawDungeonPanels(*this);
    ev::RunTransition(*this);
    return 0;
}

QUARROWEN_EVENT(129);
CEvent129::CEvent129(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV129_Graph1.png", "img/Event_EV129_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
int CEvent129::Update() {
    using namespace ev129;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 129}, .onEnd = &ev129::Arm, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM};
    return ev::RunScript(*this, ev129::kTable, kData);
}

QUARROWEN_EVENT(130);
CEvent130::CEvent130(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE});
}
int CEvent130::Update() {
    // Unlike the end data of 133 and 135, this one sets no tpCheck.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 130}, .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev130::kTable, kData);
}

QUARROWEN_EVENT(131);
CEvent131::CEvent131(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
int CEvent131::Update() {
    // Ending arms 221. Dark is the before hook and draws nothing once Darkness returns a negative
    // value.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 131, .arm = {221}}, .before = &ev131::Dark};
    return ev::RunScript(*this, ev131::kTable, kData);
}

QUARROWEN_EVENT(132);
CEvent132::CEvent132(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent132::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 132}};
    return ev::RunScript(*this, ev132::kTable, kData);
}

QUARROWEN_EVENT(133);
CEvent133::CEvent133(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent133::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 133, .tpCheck = 1}, .battleStep = 60, .group = 24, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev133::kTable, kData);
}

QUARROWEN_EVENT(134);
CEvent134::CEvent134(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE});
}
int CEvent134::Update() {
    // Finishing 134 arms 135, the fight that follows this scene.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 134, .arm = {135}}};
    return ev::RunScript(*this, ev134::kTable, kData);
}

QUARROWEN_EVENT(135);
CEvent135::CEvent135(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent135::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 135, .tpCheck = 1}, .battleStep = 40, .group = 28, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev135::kTable, kData);
}

// Each id from 122 to 135 is registered once. 122 is the stairs set up by QUARROWEN_STAIRS, and
// the rest are the classes above.
void RegisterFloor01EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 122);
    REGISTER_EVENT(r, 123);
    REGISTER_EVENT(r, 124);
    REGISTER_EVENT(r, 125);
    REGISTER_EVENT(r, 126);
    REGISTER_EVENT(r, 127);
    REGISTER_EVENT(r, 128);
    REGISTER_EVENT(r, 129);
    REGISTER_EVENT(r, 130);
    REGISTER_EVENT(r, 131);
    REGISTER_EVENT(r, 132);
    REGISTER_EVENT(r, 133);
    REGISTER_EVENT(r, 134);
    REGISTER_EVENT(r, 135);
}
