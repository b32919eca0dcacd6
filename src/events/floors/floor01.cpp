// The event classes of floor 1 (ids 100-199): the tutorial, the runaway's chain, the
// sobbing gatekeeper, the first blood seal and four chests; the rest is in floor01_b.cpp.

#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// ---------------------------------------------------------------------------------------
// 110: the tutorial on the map's notice marks.
namespace ev110 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3, BRAMWYN = 4 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、地図に何か印があるわね。", "何かしら、これ。"}},
    {1, VESSA, KELWIN, R, {"本当だ。", "すぐ先の通路に、", "妙な印が浮かんでるぜ。"}},
    {2, ILVETTE, KELWIN, L, {"迷宮に入った時には、", "見えなかった印でございますね。", "何を示しているのでしょう。"}},
    {3, ILVETTE, VESSA, R, {"罠じゃないでしょうね。", "踏んだら爆発するとか。"}},
    {4, KELWIN, VESSA, L, {"おいおい、物騒なこと言うなよ。"}},
    {5, KELWIN, VESSA, L, {"ブラムウィン、", "あんたなら何か知ってるだろ？"}},
    {6, KELWIN, VESSA, R, {"そうね、物知りの出番だわ。", "説明してちょうだい。"}},
    {7, BRAMWYN, VESSA, L, {"あれは、この迷宮で", "何かが起きている場所の印よ。", "誰かがいたり、物が落ちていたりね。"}},
    {8, BRAMWYN, VESSA, L, {"普段は、歩いて確かめた場所の", "一歩先までしか見えないの。", "まだ行っていない場所の印は、", "近づかないとわからないわ。"}},
    {9, BRAMWYN, VESSA, L, {"ただし、一度通った場所でも、", "新しく何かが起きた時には、", "また印が浮かぶことがあるわ。", "見逃さないようにしなさい。"}},
    {10, BRAMWYN, VESSA, R, {"要するに、", "印があったら行ってみろってことね。"}},
    {11, KELWIN, VESSA, L, {"そういうことだな。", "お宝の印かもしれないし、", "片っ端から調べてやろうぜ。"}, PAGE_END},
};
// Built once from kPages under the name of the class that runs it; CEvent110::Update hands it to
// ev::RunScript on every frame.
const ev::PageTable kTable = ev::Table("CEvent110", kPages);
// The arrival scene is done as well; the set is armed where it is still locked, so that
// done events (opened chests, recruitments) stay done.
void ArmSet(CEvent& e) {
    // Called through onEnd when CEvent110 finishes. With 129 set to done, the arming below does
    // not touch it, because only ids that are still locked get armed.
    ev::SetState(e, 129, EVENT_DONE);
    ev::ArmBaseEventSet(e.eventList);
}
}  // namespace ev110

// ---------------------------------------------------------------------------------------
// 111: the runaway, first meeting; she runs off (step 25).
namespace ev111 {
// Tuppa is picture 3 here but 5 in ev112 and 6 in ev113. Each namespace numbers its portraits
// after its own class's LoadPictures list, counted from 1, as CEvent117 shows when it draws
// e.image[KELWIN] and e.image[SEAL].
enum { VESSA = 1, KELWIN = 2, TUPPA = 3, ODRANA = 4 };
// Each page starts with the step it is shown at. Page 25, the runaway's exit, carries
// ev::PAGE_OWN, and CEvent111 pairs this table with ev::ExitSlide as its own hook. Page 20 of
// ev112 does the same.
const TalkPage kPages[] = {
    {0, 0, TUPPA, R, {"…だれ？"}},
    {1, VESSA, TUPPA, L, {"あら、子供？"}},
    {2, VESSA, TUPPA, R, {"子供じゃないもん！"}},
    {3, ODRANA, TUPPA, L, {"こんな所で何してるのよ、あんた。"}},
    {4, ODRANA, KELWIN, R, {"迷子か？", "迷宮の中に一人でいるなんて", "危ないぜ。"}},
    {5, TUPPA, KELWIN, L, {"迷子じゃないもん。", "トゥッパは、", "ご主人さまたちを探してるの。"}},
    {6, TUPPA, KELWIN, R, {"ご主人さま？"}},
    {7, TUPPA, KELWIN, R, {"お前、誰かに仕えてるのか。", "そのご主人さまたちは", "どこにいるんだ？"}},
    {8, TUPPA, KELWIN, L, {"…わかんない。", "ある日、急にいなくなっちゃったの。", "お屋敷ごと、みんな。"}},
    {9, TUPPA, KELWIN, L, {"ずっと探してるのに、", "どこにもいないの…"}},
    {10, TUPPA, VESSA, R, {"…それは、気の毒ね。"}},
    {11, KELWIN, VESSA, L, {"町で探した方が早いんじゃないか？"}},
    {12, KELWIN, ODRANA, R, {"そうよ。こんな危ない所に", "子供一人でいるもんじゃないわ。", "一緒に町まで来なさい。"}},
    {13, TUPPA, ODRANA, L, {"…やだ。"}},
    {14, TUPPA, VESSA, R, {"やだって…", "ここにいたって見つからないわよ。"}},
    {15, TUPPA, VESSA, L, {"見つかるもん！", "ご主人さまたちの匂い、", "この迷宮からするんだもん。"}},
    {16, TUPPA, VESSA, R, {"匂いねぇ…", "犬じゃあるまいし。"}},
    {17, TUPPA, VESSA, L, {"犬じゃないもん！", "トゥッパ、バカにされるの嫌い！"}},
    {18, TUPPA, ODRANA, R, {"いいから大人しくついて来なさい。"}},
    {19, VESSA, ODRANA, L, {"無理やり連れてく気？"}},
    {20, VESSA, KELWIN, R, {"おい、なんか睨まれてるぞ。"}},
    {21, TUPPA, KELWIN, L, {"…お前たち、怪しい。"}},
    {22, TUPPA, VESSA, R, {"怪しいって、", "あんたに言われたくないわね。"}},
    {23, ODRANA, VESSA, L, {"いいから、こっちに来なさい！"}},
    {24, ODRANA, TUPPA, R, {"やだ！", "トゥッパ、捕まらないもん！"}},
    {25, ODRANA, TUPPA, R, {"べーっだ！", "ご主人さまたちは、トゥッパが探すの！"}, ev::PAGE_OWN},
    {26, VESSA, 0, L, {"…行っちゃったわね。"}},
    {27, VESSA, ODRANA, R, {"逃げ足だけは速いわね、あの子。"}},
    {28, KELWIN, ODRANA, L, {"オドラーナが脅かすからだろ。", "完全に警戒されてたぜ。"}},
    {29, KELWIN, VESSA, R, {"そうね。", "あれじゃ誰だって逃げるわ。", "もう少し優しく言えないの？"}},
    {30, ODRANA, VESSA, L, {"私はいつだって優しいわよ！"}},
    {31, ODRANA, KELWIN, R, {"…どの口が言うんだか。", "まあ、この先にいるなら", "また会うこともあるだろ。"}},
    {32, VESSA, KELWIN, L, {"そうね。", "放っておくわけにもいかないし。"}},
    {33, VESSA, KELWIN, R, {"子供一人じゃ危ないしな。"}},
    {34, ODRANA, KELWIN, L, {"次に会ったら、", "首根っこ捕まえてやるわ。"}},
    {35, ODRANA, VESSA, R, {"だから、それがダメなんだって。", "…まあいいわ、先に進みましょ。"}},
    {36, KELWIN, VESSA, L, {"おう。", "あの子の主人ってのも気になるな。", "どんな奴らなんだか。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent111", kPages);
}  // namespace ev111

// ---------------------------------------------------------------------------------------
// 112: the runaway's sleeping place; she runs off again (step 20).
namespace ev112 {
// Six speakers, so CEvent112 loads six pictures with a trailing count of 7. Across this file that
// count is always one more than the number of pictures listed.
enum { VESSA = 1, ODRANA = 2, ILVETTE = 3, BRAMWYN = 4, TUPPA = 5, KELWIN = 6 };
// The steps run 0..31 with no gaps: the whole scene is pages, apart from the exit page marked
// ev::PAGE_OWN.
const TalkPage kPages[] = {
    {0, 0, TUPPA, R, {"すぅ…すぅ…"}},
    {1, ILVETTE, TUPPA, L, {"…眠っていらっしゃいますね。"}},
    {2, ILVETTE, BRAMWYN, R, {"ここが、あの子の寝床みたいね。"}},
    {3, TUPPA, BRAMWYN, L, {"むにゃ…ご主人さまぁ…", "トゥッパ、がんばってるよ…"}},
    {4, TUPPA, ODRANA, R, {"のんきに寝てるわね。", "今のうちに捕まえちゃいましょ。"}},
    {5, ILVETTE, ODRANA, L, {"お嬢様、お静かに。"}},
    {6, ILVETTE, ODRANA, R, {"何よ、私に指図する気？", "メイドのくせに生意気ね。"}},
    {7, ILVETTE, ODRANA, L, {"滅相もございません。", "ただ、お嬢様のお声は", "少々よく通りますので、", "起こしてしまうかと存じます。"}},
    {8, ILVETTE, ODRANA, R, {"私の声がうるさいって言いたいの？", "聞き捨てならないわね。"}},
    {9, ILVETTE, ODRANA, L, {"うるさいとは申しておりません。", "よく通る、と申し上げました。", "お嬢様のお声は、", "屋敷中に響き渡りますので。"}},
    {10, ILVETTE, ODRANA, R, {"それをうるさいって言うのよ！", "あんたねぇ…！"}},
    {11, BRAMWYN, ODRANA, L, {"…二人とも。", "声、大きいわよ。"}},
    {12, BRAMWYN, ODRANA, L, {"ほら、起きちゃったじゃない。", "だから言ったのに。"}},
    {13, BRAMWYN, TUPPA, R, {"…うるさい。", "トゥッパのお昼寝、", "じゃましないで。"}},
    {14, BRAMWYN, TUPPA, L, {"ごめんなさいね。", "少し話を聞かせてもらえるかしら。"}},
    {15, BRAMWYN, ILVETTE, R, {"ご主人様方のことを、", "お聞かせ願えませんか。"}},
    {16, ODRANA, ILVETTE, L, {"そうよ。", "あんたの主人がどこの誰なのか、", "はっきり言いなさい。", "町で探してあげるから。"}},
    {17, ODRANA, ILVETTE, R, {"お嬢様、", "もう少し穏やかにお願いいたします。"}},
    {18, ODRANA, ILVETTE, L, {"十分穏やかじゃない！", "これ以上どうしろって言うのよ。", "だいたいあんたはいつも…"}},
    {19, ODRANA, TUPPA, R, {"…けんか、ばっかり。"}},
    {20, ODRANA, TUPPA, R, {"トゥッパ、こんな人たちについてかない！"}, ev::PAGE_OWN},
    {21, VESSA, 0, L, {"…また逃げられたわね。"}},
    {22, VESSA, ODRANA, R, {"な、何よ。私のせいだって言うの？"}},
    {23, VESSA, ODRANA, L, {"他に誰のせいだって言うのよ。"}},
    {24, VESSA, ODRANA, R, {"…イルヴェットが余計なこと言うからよ。"}},
    {25, ILVETTE, ODRANA, L, {"わたくしは事実を申し上げたまでです。"}},
    {26, ILVETTE, BRAMWYN, R, {"はいはい、そこまで。"}},
    {27, VESSA, BRAMWYN, L, {"あの子、どこに逃げたのかしら。"}},
    {28, VESSA, ODRANA, R, {"次こそ捕まえてやるわ。"}},
    {29, ILVETTE, ODRANA, L, {"あちらの奥から、", "強い気配が感じられます。"}},
    {30, ILVETTE, BRAMWYN, R, {"あの子の力が強まる場所かもね。"}},
    {31, KELWIN, BRAMWYN, L, {"よし、追いかけようぜ。", "今度は静かにな。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent112", kPages);
}  // namespace ev112

// ---------------------------------------------------------------------------------------
// 113: the runaway's stand: a battle (group 1), then Tuppa (roster 5) joins.
namespace ev113 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4, BRAMWYN = 5, TUPPA = 6 };
// There are no pages 11, 12 or 31. CEvent113 sets battleStep 10 and noticeStep 31, so the steps
// after page 10 go to the battle with group 1, and step 31 shows the recruit notice before the
// closing page 32.
const TalkPage kPages[] = {
    {0, 0, TUPPA, R, {"…来たな。"}},
    {1, KELWIN, TUPPA, L, {"やっと見つけたぜ。", "もう逃げるなよ。"}},
    {2, KELWIN, TUPPA, R, {"逃げないもん。", "ここなら、トゥッパは強いんだから。"}},
    {3, ODRANA, TUPPA, L, {"強いですって？", "子供が何言ってるのよ。", "いい加減、観念しなさい。"}},
    {4, ODRANA, TUPPA, R, {"子供じゃない！", "トゥッパは、ご主人さまたちの", "大事なお手伝いなの！"}},
    {5, BRAMWYN, TUPPA, L, {"…確かに、この場所は", "あの子の魔力を強めているわね。"}},
    {6, BRAMWYN, TUPPA, R, {"お前たち、しつこい。", "ご主人さまたちを探すの、", "じゃましてばっかり。"}},
    {7, BRAMWYN, TUPPA, R, {"だから、トゥッパが", "ここでやっつけて、", "追い返してやるの！"}},
    {8, ODRANA, TUPPA, L, {"上等じゃない。", "お尻ぺんぺんしてあげるわ。"}},
    {9, ODRANA, TUPPA, R, {"ぺんぺんされるのは、", "そっちだもん！"}},
    {10, ODRANA, TUPPA, R, {"いくよ！", "トゥッパの本気、見せてあげる！"}},
    {13, 0, TUPPA, R, {"うぅ…", "負けちゃった…"}},
    {14, VESSA, TUPPA, L, {"ふぅ。", "手こずらせてくれたわね。", "もう気が済んだでしょ？"}},
    {15, VESSA, BRAMWYN, R, {"ずいぶん強かったわね。", "ただの子供じゃないみたい。"}},
    {16, TUPPA, BRAMWYN, L, {"…だから、子供じゃないってば。"}},
    {17, TUPPA, ILVETTE, R, {"トゥッパ様。", "よろしければ、ご主人様方のことを", "詳しくお聞かせ願えませんか。"}},
    {18, ODRANA, ILVETTE, L, {"そうよ。", "事情くらい話しなさい。"}},
    {19, ODRANA, TUPPA, R, {"…ご主人さまたちは、", "とっても偉い人たちなの。"}},
    {20, ODRANA, TUPPA, R, {"トゥッパは、お屋敷で", "ずっとお手伝いしてたの。", "でも、この迷宮が出てきた夜、", "みんないなくなっちゃった。"}},
    {21, ODRANA, TUPPA, R, {"ご主人さまたちの匂いが、", "迷宮の上の方からするの。", "だからトゥッパ、", "一人で探しに来たんだよ。"}},
    {22, KELWIN, TUPPA, L, {"なるほどな。", "それで迷宮にこもってたのか。"}},
    {23, KELWIN, ILVETTE, R, {"お一人では、", "さぞ心細かったことでしょう。"}},
    {24, ODRANA, ILVETTE, L, {"…まったく、世話が焼けるわね。"}},
    {25, ODRANA, KELWIN, R, {"なあ、ヴェッサ。どうする？"}},
    {26, VESSA, KELWIN, L, {"どうするって…", "決まってるでしょ。"}},
    {27, VESSA, KELWIN, L, {"私たちも、どうせ", "迷宮の上を目指してるのよ。", "行き先が同じなら、", "一緒に来ればいいじゃない。"}},
    {28, VESSA, KELWIN, L, {"一人でうろうろされる方が、", "よっぽど面倒だもの。", "あんたの主人探し、", "ついでに手伝ってあげるわ。"}},
    {29, VESSA, TUPPA, R, {"…ほんと？", "ご主人さまたち、", "一緒に探してくれるの？", "トゥッパのこと、いじめない？"}},
    {30, VESSA, TUPPA, L, {"いじめないわよ。", "…オドラーナ以外はね。"}},
    {32, VESSA, TUPPA, R, {"えへへ。", "トゥッパ、がんばるね！"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent113", kPages);
}  // namespace ev113

// ---------------------------------------------------------------------------------------
// 114: the sobbing voice; lines 15 pixels apart.
namespace ev114 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4 };
// Three pairs of speakers and a closing line; reaching page 10 ends the script, and CEvent114 then
// sets only its own id.
const TalkPage kPages[] = {
    {0, ILVETTE, 0, L, {"…今、何か聞こえませんでしたか？"}},
    {1, ILVETTE, VESSA, R, {"何かって、何よ。"}},
    {2, ILVETTE, VESSA, L, {"すすり泣くような声が…"}},
    {3, ILVETTE, VESSA, R, {"やめてよ、そういうの。", "私、そういう話は苦手なんだから。"}},
    {4, KELWIN, VESSA, L, {"へえ、意外だな。", "ヴェッサにも怖いものがあるのか。"}},
    {5, KELWIN, ODRANA, R, {"くだらないこと言ってないで、", "さっさと行くわよ。"}},
    {6, KELWIN, ODRANA, L, {"でも、確かに聞こえるぜ。", "…ほら、また。"}},
    {7, KELWIN, ILVETTE, R, {"この声…", "どこかで聞いたことがあるような…"}},
    {8, ODRANA, ILVETTE, L, {"気のせいよ、気のせい。", "迷宮の風の音でしょ。"}},
    {9, ODRANA, KELWIN, R, {"風の音ねぇ。", "それにしちゃ、", "えらく悲しそうな声だけどな。"}},
    {10, ILVETTE, KELWIN, L, {"…気のせい、でございましょうか。"}, PAGE_END},
};
// This is the only table in the file that passes extra arguments. The other tables give just the
// class name and the pages.
const ev::PageTable kTable = ev::Table("CEvent114", kPages, 1, 15);
}  // namespace ev114

// ---------------------------------------------------------------------------------------
// 115: the voice again; Odrana and Ilvette know it.
namespace ev115 {
enum { VESSA = 1, ODRANA = 2, ILVETTE = 3 };
// Pages 0 and 1 use 0 for both portraits, which is no number in this enum: the speaker of these
// lines has no picture in CEvent115's list.
const TalkPage kPages[] = {
    {0, 0, 0, R, {"うぅ…ぐすっ…"}},
    {1, 0, 0, R, {"お嬢様ぁ…どこですかぁ…", "わたし、もう帰りたいですぅ…"}},
    {2, VESSA, 0, L, {"…また聞こえたわね。"}},
    {3, VESSA, ILVETTE, R, {"今の声は、もしや…"}},
    {4, ODRANA, ILVETTE, L, {"お嬢様、って言ったわね。", "…まさか。"}},
    {5, ODRANA, ILVETTE, R, {"はい。間違いございません。", "お屋敷の門番、", "ティバーネの声でございます。"}},
    {6, ODRANA, ILVETTE, L, {"ティバーネ！？", "あの子、門番の仕事はどうしたのよ。"}},
    {7, ODRANA, VESSA, R, {"門番が迷宮で迷子になってるの？", "…どういう状況よ、それ。"}},
    {8, ILVETTE, VESSA, L, {"そういえば、あの夜以来、"}},
    {9, ILVETTE, VESSA, L, {"ティバーネの姿を", "見かけておりませんでした。", "てっきり実家に帰ったものと", "思っておりましたが。"}},
    {10, ILVETTE, VESSA, R, {"…誰か気づいてあげなさいよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent115", kPages);
}  // namespace ev115

// ---------------------------------------------------------------------------------------
// 116: the gatekeeper: a battle (group 2), then Tibbane (roster 6) joins.
namespace ev116 {
enum { VESSA = 1, ODRANA = 2, ILVETTE = 3, BRAMWYN = 4, TIBBANE = 5, KELWIN = 6 };
// The steps jump from 8 to 11 because CEvent116 sets battleStep 8 for group 2's battle. The last
// page carries PAGE_KEEP instead of PAGE_END, and noticeStep 31 with noticeEnds set makes the
// notice the event's final step.
const TalkPage kPages[] = {
    {0, 0, 0, R, {"ひぃっ…！", "だ、誰か来ますぅ…！"}},
    {1, 0, 0, R, {"お、お化けですかぁ！？", "来ないでくださいぃ！"}},
    {2, ILVETTE, 0, L, {"ティバーネ。わたくしです。"}},
    {3, ILVETTE, TIBBANE, R, {"ひぃぃっ！", "お化けが、イルヴェットさんの声で…！"}},
    {4, ILVETTE, TIBBANE, R, {"だ、騙されませんよぉ！", "イルヴェットさんが", "こんな所にいるわけないですぅ！"}},
    {5, ODRANA, TIBBANE, L, {"ティバーネ！", "私よ、落ち着きなさい！"}},
    {6, ODRANA, VESSA, R, {"…聞いてないわね、あれ。"}},
    {7, TIBBANE, VESSA, L, {"お嬢様の声まで真似するなんて…", "ひどいお化けですぅ…！"}},
    {8, TIBBANE, VESSA, L, {"こ、こうなったら、", "やっつけるしかないですぅ！"}},
    {11, ODRANA, 0, L, {"まったく…", "手間かけさせるんじゃないわよ。"}},
    {12, ODRANA, TIBBANE, R, {"うぅ…いたいですぅ…", "…あれ？", "お、お嬢様…？", "本物の、お嬢様ですかぁ…？"}},
    {13, ILVETTE, TIBBANE, L, {"最初からそう申し上げております。", "ティバーネ。"}},
    {14, ILVETTE, TIBBANE, R, {"イルヴェットさんもぉ…", "うわぁぁん、怖かったですぅ！"}},
    {15, KELWIN, TIBBANE, L, {"泣くなって。", "しかし、なんでまた", "門番が迷宮の中にいるんだ？"}},
    {16, KELWIN, BRAMWYN, R, {"あの夜、屋敷の近くにも", "裂け目が開いたのかもしれないわ。", "巻き込まれて、飛ばされたとか。"}},
    {17, KELWIN, BRAMWYN, L, {"なるほどな。", "それでずっと迷ってたってわけか。"}},
    {18, KELWIN, TIBBANE, R, {"はいぃ…"}},
    {19, KELWIN, TIBBANE, R, {"何日も、何日も、", "一人で泣いてましたぁ…"}},
    {20, ODRANA, TIBBANE, L, {"泣いてる暇があったら、", "出口くらい探しなさいよ。", "まったく。"}},
    {21, ODRANA, TIBBANE, L, {"…でも、まあ、", "無事で良かったわ。", "門番がいないと屋敷が困るもの。"}},
    {22, ODRANA, TIBBANE, R, {"お嬢様ぁ…！"}},
    {23, ILVETTE, TIBBANE, L, {"では、ティバーネ。", "このまま町へ戻りますか？"}},
    {24, ILVETTE, TIBBANE, R, {"は、はいっ、すぐに帰りますぅ！"}},
    {25, ODRANA, TIBBANE, L, {"何言ってるの。", "あんたも一緒に来るのよ。"}},
    {26, ODRANA, ILVETTE, R, {"迷宮の探索には、", "丈夫な荷物持ちが", "欠かせませんので。"}},
    {27, TIBBANE, ILVETTE, L, {"え…ええぇ～っ！？"}},
    {28, TIBBANE, ODRANA, R, {"文句ある？", "門番なんだから、体は丈夫でしょ。", "それに、一人で帰したら", "また迷子になるじゃない。"}},
    {29, TIBBANE, ODRANA, L, {"うぅ…わかりましたぁ…"}},
    {30, TIBBANE, ODRANA, R, {"決まりね。"}, PAGE_KEEP},
};
const ev::PageTable kTable = ev::Table("CEvent116", kPages);

// 114 heard no more: the same cell gets the grudge of the bypassed voice instead.
void RetireVoice(CEvent& e) {
    // Runs through onEnd of CEvent116. The swap happens only while 114 is armed, that is, while
    // the sobbing voice was never heard. If 114 is already done or still locked, neither id
    // changes.
    if (ev::StateOf(e, 114) != EVENT_ARMED) return;
    // 114 is closed first and 134 is armed after it, so the cell never holds both the voice and
    // the grudge in the armed state.
    ev::SetState(e, 114, EVENT_DONE);
    ev::SetState(e, 134, EVENT_ARMED);
}
}  // namespace ev116

// ---------------------------------------------------------------------------------------
// 117: the first blood seal; Kelwin touches it (flash at step 21).
namespace ev117 {
// SEAL is a picture, not a speaker. It is the fourth entry of CEvent117's list, drawn by Seal and
// Own but never named on a page.
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3, SEAL = 4 };
// There is no page 3 and no page 21. Own draws those two steps itself: the seal sliding in over
// page 2, and the flash.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…ん？", "足元に、何か描いてあるわね。"}},
    {1, VESSA, KELWIN, R, {"なんだこりゃ。", "赤い…模様か？"}},
    {2, VESSA, KELWIN, L, {"なんだか、嫌な感じ。", "じっと見てると、", "引き込まれそうな…"}},
    {4, VESSA, KELWIN, R, {"うわ、何か浮かび上がってきたぞ。", "…すげえ力を感じるぜ。", "こいつは只事じゃないな。"}},
    {5, BRAMWYN, KELWIN, L, {"これは…", "血塗られた刻印ね。"}},
    {6, BRAMWYN, VESSA, R, {"血塗られた刻印？"}},
    {7, KELWIN, VESSA, L, {"物騒な名前だな。"}},
    {8, KELWIN, BRAMWYN, R, {"古い封印の一種よ。", "強い何かを、", "この下に閉じ込めているの。"}},
    {9, KELWIN, BRAMWYN, L, {"強い何か、ねぇ。", "お宝だったりしないか？", "開けてみようぜ。"}},
    {10, KELWIN, VESSA, R, {"やめなさいよ。", "面倒事の匂いしかしないわ。"}},
    {11, BRAMWYN, VESSA, L, {"ヴェッサの言う通りよ。", "これは、触れていいものじゃないわ。"}},
    {12, BRAMWYN, VESSA, L, {"封じられているものは、", "私たちの手に負えるような", "相手じゃないはずよ。"}},
    {13, BRAMWYN, KELWIN, R, {"…ちょっと触るだけなら平気だろ。"}},
    {14, BRAMWYN, KELWIN, L, {"平気じゃないわよ。", "封印っていうのはね、", "外から触れた者の力に", "反応するようにできてるの。"}},
    {15, BRAMWYN, VESSA, R, {"つまり、触ったら", "何か起きるってことね。"}},
    {16, BRAMWYN, VESSA, L, {"そういうこと。"}},
    {17, BRAMWYN, VESSA, L, {"最悪の場合、", "封印が解けるかもしれないし、", "もっと厄介なことに", "なるかもしれないわ。"}},
    {18, BRAMWYN, VESSA, R, {"聞いた、ケルウィン？", "絶対に触っちゃダメよ。", "…って、あんた、何してるの。"}},
    {19, KELWIN, VESSA, L, {"え？", "いや、もう触っちゃったけど…"}},
    {20, KELWIN, BRAMWYN, R, {"ちょっと…！"}},
    {22, KELWIN, BRAMWYN, L, {"うおっ、まぶしっ！"}},
    {23, KELWIN, BRAMWYN, R, {"…今の光。", "刻印の力が、迷宮中に散ったわ。"}},
    {24, KELWIN, BRAMWYN, L, {"散ったって、どこへ？"}},
    {25, KELWIN, BRAMWYN, R, {"…迷宮のあちこちに、よ。"}},
    {26, VESSA, BRAMWYN, L, {"…それって、まずいんじゃないの？"}},
    {27, VESSA, BRAMWYN, R, {"ええ。とてもまずいわ。"}},
    {28, VESSA, BRAMWYN, L, {"はぁ…", "だから言ったのに。", "余計な仕事を増やしてくれたわね、", "ケルウィン。"}},
    {29, VESSA, BRAMWYN, R, {"迷宮のどこかに、", "似たような刻印が現れたはずよ。", "この刻印と繋がっているわ。"}},
    {30, VESSA, BRAMWYN, L, {"それを全部どうにかしないと、", "この刻印も解けないってこと？", "…面倒くさいわね。"}},
    {31, VESSA, KELWIN, R, {"わ、悪かったって。", "その代わり、刻印探しは", "俺が先頭に立ってやるからさ。"}},
    {32, BRAMWYN, KELWIN, L, {"当然よ。", "…でも、この刻印の下にいるもの。", "いつか相手をすることになりそうね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent117", kPages);

void Seal(CEvent& e) {
    // The before hook draws the seal still at x = 260 from step 4 on. That is where Own's slide
    // leaves it at c = 10 (660 - 40 * 10), so the picture does not jump when the step changes.
    if (e.step >= 4) DrawImage(260, 75, e.image[SEAL], 0);
}

// The own hook of CEvent117. It receives the event and its page table, draws only steps 3 and 21,
// and returns 0 for every step.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 3) {  // the seal slides in over page 2
        // Rise gives the climbing frame count for this step, which is compared against 10. The
        // seal's x goes from 660 at c = 0 to 460 at c = 5 and reaches 260 at c = 10, moving 40
        // pixels per frame.
        const int c = ev::Rise(e, 10);
        // Page 2 is in kPages, so the pointer is used without a check. Renumbering or removing
        // page 2 would break step 3.
        const TalkPage& held = *ev::FindPage(t, 2);
        ev::DrawHeldPortraits(e, held.left, held.right, held.speaker);
        // Drawn after the portraits but before the balloon and the lines, so the seal passes over
        // the portraits while the text stays readable on top.
        DrawImage(660 - 40 * c, 75, e.image[SEAL], 0);
        ev::DrawBalloon(e, held.speaker);
        ev::DrawLines(held.speaker, held.line, held.LineCount());
        // The step advances only once the slide is complete and the player has decided. A press
        // during the slide is not enough.
        if (c >= 10 && ev::Decided(e)) ev::Goto(e, 4);
    } else if (e.step == 21) {  // the flash: Kelwin and Bramwyn, no balloon
        const int c = ev::Rise(e, 10);
        // Kelwin is drawn dimmed to 170 grey. The tint goes back to 255 before Bramwyn, because
        // otherwise she and everything drawn after her in the frame would stay dimmed too.
        SetDrawTint(170, 170, 170);
        DrawImage(-16, 30, e.image[KELWIN], 1);
        SetDrawTint(255, 255, 255);
        DrawImage(340, 30, e.image[BRAMWYN], 1);
        // As at step 3, the step waits for c to reach 10 and for a decision, then goes to page 22.
        if (c >= 10 && ev::Decided(e)) ev::Goto(e, 22);
    }
    return 0;
}

void Flash(CEvent& e) {
    // The overlay hook draws only during the first 9 frames of step 21, at counter 0..8. From
    // counter 9 on, the page shows without the white.
    if (e.step != 21 || e.counter >= 9) return;
    CSystem* s = e.eventList->system;
    // Alpha climbs by 35 per frame: 0 at counter 0, 70 at counter 2, 175 at counter 5. If the list
    // has no system, 0 is passed as the picture.
    ev::DrawOverlay(s ? s->whiteScreen : 0, BLEND_ALPHA, 35 * e.counter);
}
}  // namespace ev117

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(110);
CEvent110::CEvent110(CEventList* owner) : CEvent(owner) {
    // Picture order fixes the ev110 enum: Vessa 1, Kelwin 2, Ilvette 3, Bramwyn 4. The trailing 5
    // is the list's count plus one.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_BRAMWYN}, 5);
}
int CEvent110::Update() {
    // Built once at compile time and reused on every frame. The tutorial sets only its own id,
    // 110, at the end, and ev110::ArmSet then arms the floor's base set.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 110}, .onEnd = &ev110::ArmSet};
    return ev::RunScript(*this, ev110::kTable, kData);
}

QUARROWEN_EVENT(111);
CEvent111::CEvent111(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_TUPPA, ev::STAND_ODRANA}, 5);
}
int CEvent111::Update() {
    // Ending the first meeting arms 112, the sleeping place, and the exit page runs through
    // ev::ExitSlide.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 111, .arm = {112}}, .own = &ev::ExitSlide};
    return ev::RunScript(*this, ev111::kTable, kData);
}

QUARROWEN_EVENT(112);
CEvent112::CEvent112(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_ODRANA, ev::STAND_ILVETTE, ev::STAND_BRAMWYN,
                             ev::STAND_TUPPA, ev::STAND_KELWIN}, 7);
}
int CEvent112::Update() {
    // Ending the sleeping place arms 113, the stand, which completes the three-event chain 111,
    // 112, 113. Each event arms only the next one.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 112, .arm = {113}}, .own = &ev::ExitSlide};
    return ev::RunScript(*this, ev112::kTable, kData);
}

QUARROWEN_EVENT(113);
CEvent113::CEvent113(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_BRAMWYN, ev::STAND_TUPPA}, 7);
}
int CEvent113::Update() {
    // The battle starts after page 10 with group 1 and the midboss tune. Step 31 shows the notice
    // for at most the given limit, and the end data recruits roster slot 5 with tpCheck set.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 113, .tpCheck = 1, .recruit = 5},
        .battleStep = 10, .group = 1, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 31, .noticeText = "Tuppaが仲間に加わった！", .noticeLimit = 120};
    return ev::RunScript(*this, ev113::kTable, kData);
}

QUARROWEN_EVENT(114);
CEvent114::CEvent114(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE});
}
int CEvent114::Update() {
    // A plain talk: no battle, no hooks and no ids armed, so nothing beyond 114's own state
    // changes when it ends.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 114}};
    return ev::RunScript(*this, ev114::kTable, kData);
}

QUARROWEN_EVENT(115);
CEvent115::CEvent115(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_ODRANA, ev::STAND_ILVETTE}, 4);
}
int CEvent115::Update() {
    static constexpr ev::ScriptData kData = {.end = {.ownId = 115}};
    return ev::RunScript(*this, ev115::kTable, kData);
}

QUARROWEN_EVENT(116);
CEvent116::CEvent116(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_ODRANA, ev::STAND_ILVETTE, ev::STAND_BRAMWYN,
                             ev::STAND_TIBBANE, ev::STAND_KELWIN}, 7);
}
int CEvent116::Update() {
    // Unlike CEvent113, this battle comes after page 8 and the notice also ends the event
    // (noticeEnds). The recruit is roster slot 6, and RetireVoice runs last to replace 114 with
    // 134 where 114 is still armed.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 116, .tpCheck = 1, .recruit = 6},
        .battleStep = 8, .group = 2, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 31, .noticeText = "Tibbane が仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .onEnd = &ev116::RetireVoice};
    return ev::RunScript(*this, ev116::kTable, kData);
}

QUARROWEN_EVENT(117);
CEvent117::CEvent117(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::SEAL_PICTURE}, 5);
}
int CEvent117::Update() {
    // Touching the seal arms 128 and 127 on this floor and 617. By the factory's place gate, 617
    // falls in floor 6's range (600..699), so this event sets up work on another floor as well.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 117, .arm = {128, 127, 617}}, .before = &ev117::Seal, .own = &ev117::Own,
        .overlay = &ev117::Flash};
    return ev::RunScript(*this, ev117::kTable, kData);
}

// The four chests of the set.
QUARROWEN_CHEST(118, .item = 8, .verb = "入手！")
QUARROWEN_CHEST(119, .item = 52)
QUARROWEN_CHEST(120, .skillPts = 300, .caption = "SkillPts300獲得！")
QUARROWEN_CHEST(121, .item = 20)

void RegisterFloor01EventsB(EventRegistry& r);  // floor01_b.cpp

// Each id registered here must have its class defined above through QUARROWEN_EVENT or
// QUARROWEN_CHEST. The factory still admits an id only while its floor passes EventIdPassesGate.
void RegisterFloor01Events(EventRegistry& r) {
    REGISTER_EVENT(r, 110);
    REGISTER_EVENT(r, 111);
    REGISTER_EVENT(r, 112);
    REGISTER_EVENT(r, 113);
    REGISTER_EVENT(r, 114);
    REGISTER_EVENT(r, 115);
    REGISTER_EVENT(r, 116);
    REGISTER_EVENT(r, 117);
    REGISTER_EVENT(r, 118);
    REGISTER_EVENT(r, 119);
    REGISTER_EVENT(r, 120);
    REGISTER_EVENT(r, 121);
    // The rest of floor 1's ids, within 100..199, are registered by floor01_b.cpp through this
    // call.
    RegisterFloor01EventsB(r);
}
