// The event classes of floor 14, second half: the newcomers' stories. Nessaret's test of
// strength (1406, armed by the black cat sightings), the chase of Tamsk over four cells
// (1407-1410, the last six battles in a row), Bolvi and her broken gourd (1411, then 1412
// once the six sake shards are found), and Isolet bursting in (1413).
#include <iterator>

#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

// ---------------------------------------------------------------------------------------
// 1406: Nessaret, who hunts the cat that carries off souls, tests the party's strength
// (group 29) and joins (roster 29); the chase begins.
namespace ev1406 {
// Portrait indices count up from 1 in the same order the CEvent1406 constructor passes pictures to
// LoadPictures, so reordering one list without the other swaps portraits; the pages use 0 for a
// side with nobody shown.
enum { VESSA = 1, KELWIN, PIRRA, NESSARET };
// BATTLE_PAGE is the step of the page the battle starts from, and the talk picks up again at page
// 350, 30 steps later, as every battle in these tables does. RECRUIT_PAGE is the step just past
// the last page, 400, where the join notice is shown. CHARA_NESSARET is the roster slot handed to
// the recruit record.
enum { BATTLE_PAGE = 320, RECRUIT_PAGE = 410, CHARA_NESSARET = 29 };
// Steps run in tens, and the gap from 320 to 350 is where the group 29 battle happens. Each
// entry's fields are read in this order: step, left portrait, right portrait, side of the speaker,
// lines, then optional flags and an explicit next step.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、先客がいるわね。", "こんな所で、誰かしら。"}},
    {10, VESSA, PIRRA, R, {"…！　あ、あの方は…！"}},
    {20, NESSARET, PIRRA, L, {"…騒がしいと思えば。", "あなたでしたか、ピラ。"}},
    {30, NESSARET, PIRRA, L, {"主のもとを離れて、", "このような迷宮で何をしているのです。", "説明しなさい。"}},
    {40, NESSARET, PIRRA, R, {"ネ、ネッサレット様こそ、", "なぜこのような所に…！", "私は、その…主様のお許しを得て…"}},
    {50, KELWIN, PIRRA, L, {"なんだ、ピラの知り合いか？", "ずいぶんおっかなそうな人だな。"}},
    {60, KELWIN, NESSARET, R, {"おっかない、とは心外です。", "私はネッサレット。", "盗まれた魂を取り戻す者です。"}},
    {70, KELWIN, NESSARET, L, {"魂を…取り戻す？", "また物騒な肩書きだな。"}},
    {80, KELWIN, VESSA, R, {"魂泥棒でも出たっていうの？", "迷宮には、何でもいるのねぇ。"}},
    {90, NESSARET, VESSA, L, {"ええ、出たのです。", "それも、ひどく厄介な泥棒が。"}},
    {100, NESSARET, VESSA, R, {"…聞きたくないけど、", "聞かないと先に進めない顔ね。", "どうぞ、話してちょうだい。"}},
    {110, NESSARET, VESSA, L, {"死した者の魂は、", "本来、裁きの場へと向かうもの。", "それを見届けるのが、私の務めです。", "ところが近頃、その魂が消えるのです。"}},
    {120, NESSARET, VESSA, L, {"裁きを受ける前の魂が、", "何者かにさらわれている。", "魂だけではありません。", "亡骸ごと持ち去ることもある。"}},
    {130, NESSARET, VESSA, L, {"その者は、黒い猫の姿をしています。", "光とともに現れ、", "光とともに消える。", "私はそれを追って、ここまで来ました。"}},
    {140, NESSARET, KELWIN, R, {"黒い猫…！"}},
    {150, VESSA, KELWIN, L, {"見たわよ、その猫。", "九階とか、十階とかで。", "大きな霊と一緒に、ぱっと消えたわ。"}},
    {160, VESSA, NESSARET, R, {"…やはり、この迷宮に", "潜んでいましたか。"}},
    {170, VESSA, NESSARET, R, {"あの猫の名は、タムスク。", "魂をさらっては、", "どこかへ運んでいるようです。", "その行き先は、まだ掴めていません。"}},
    {180, PIRRA, NESSARET, L, {"ですが、ネッサレット様。", "あの猫が連れ去ったのは、", "悪しき霊ばかりだったように思えます。"}},
    {190, PIRRA, NESSARET, R, {"善い魂か、悪しき魂か。", "それを決めるのは、", "あの猫ではありません。", "裁きの場です。"}},
    {200, PIRRA, NESSARET, R, {"たとえ悪しき霊であろうと、", "裁きを経ずに消えてよい魂など、", "ひとつもないのです。", "それが、私たちの掟。"}},
    {210, PIRRA, NESSARET, R, {"…ピラ、あなたも主に仕える身なら、", "分かっているはずでしょう。", "軽々しく口を挟むものでは", "ありません。"}},
    {220, KELWIN, NESSARET, L, {"なあ、あんた。俺たちと一緒に来ないか？"}},
    {230, KELWIN, VESSA, R, {"ちょっと、ケルウィン。", "勝手に決めないでよ。", "…まあ、一人で猫を追い回すよりは、", "ましだと思うけど。"}},
    {240, NESSARET, VESSA, L, {"…あなたたちと、ですか。", "ずいぶん気安く誘うものですね。"}},
    {250, NESSARET, VESSA, L, {"確かに、一人で追うより", "手が多い方が、猫を追い詰めやすい。", "ですが…"}},
    {260, NESSARET, PIRRA, R, {"ネッサレット様、この者たちの腕は、", "私が保証いたします。"}},
    {270, NESSARET, PIRRA, L, {"あなたの保証では足りません。", "自分の目で確かめるのが、", "私のやり方です。"}},
    {280, NESSARET, VESSA, R, {"…なんだか、", "嫌な流れになってきたわね。"}},
    {290, KELWIN, VESSA, L, {"ああ、この流れは知ってるぜ。", "要するに、腕試しってわけだ。"}},
    {300, KELWIN, NESSARET, R, {"話が早くて助かります。", "あなたたちの力を示しなさい。", "私に勝てぬようでは、", "あの猫には到底追いつけません。"}},
    {310, VESSA, NESSARET, L, {"はぁ…やっぱりこうなるのね。", "いいわ、さっさと済ませましょ。", "負けても恨まないでよね。"}},
    {320, VESSA, PIRRA, R, {"ネッサレット様、お覚悟を！", "…手加減は、いたしません！"}},
    // After the battle.
    {350, NESSARET, 0, L, {"…見事です。", "ピラの保証も、", "あながち嘘ではなかったようですね。"}},
    {360, NESSARET, VESSA, R, {"当然でしょ。", "で、来るの？　来ないの？"}},
    {370, PIRRA, VESSA, L, {"ネッサレット様、", "どうか、お力をお貸しください。"}},
    {380, PIRRA, NESSARET, R, {"…いいでしょう。猫を捕らえるまで、", "あなたたちに力を貸します。"}},
    {390, PIRRA, NESSARET, L, {"ありがとうございます！", "…主様にも、よい報告ができます。"}},
    {400, PIRRA, VESSA, R, {"…あんた、真面目すぎて疲れない？"}},
};
// The name is the event's class name. The same Table call with the same trailing 10 is used for
// every table in this file.
const ev::PageTable kTable = ev::Table("CEvent1406", kPages, 10);

// These are Nessaret's stats as she joins, applied through kData.end.fields when recruit names
// CHARA_NESSARET. The elementResist array has six entries and ailmentResist three. tp equals
// maxTp, so she arrives with 8 of 8.
const ev::RecruitFields kFields = {.recoveryRate = 12,
                                   .elementResist = {73, 168, 75, 151, 99, 234},
                                   .ailmentResist = {20, 20, 20},
                                   .deathResist = 50,
                                   .debuffResist = 20,
                                   .maxTp = 8,
                                   .tp = 8};
}  // namespace ev1406

// ---------------------------------------------------------------------------------------
// The chase. 1407: Tamsk met and gone in a white flash counted in CSystem::work[1]: page 80's
// Z sets it to 60, and step 90 holds page 80 with her portrait gone while it falls to 0.
namespace ev1407 {
// These indices match the four pictures the CEvent1407 constructor loads, so TAMSK is picture 4.
enum { VESSA = 1, KELWIN, NESSARET, TAMSK };
// FLASH_STEP is 10 past FLASH_PAGE, and no page sits at step 90, so only Own draws that step.
// AFTER is the page the script jumps to once the counter has run out. FLASH_SLOT is the index into
// CSystem::work that Turn, Own and Overlay all share.
enum { FLASH_PAGE = 80, FLASH_STEP = 90, AFTER = 100, FLASH_SLOT = 1, FLASH_TOP = 60, FLASH_FACTOR = 6 };
// Page 80 carries PAGE_KEEP and is followed by step 90, which has no entry of its own. Page 120's
// PAGE_END closes the scene.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、猫。"}},
    {10, VESSA, TAMSK, R, {"やっほー、お姉さん。"}},
    {20, VESSA, TAMSK, R, {"あたいのこと、ずっと見てたでしょ？", "九階でも、十階でも、十一階でも。", "気づいてないと思ったのかにゃ？", "…あたいは、ぜーんぶ知ってるよ。"}},
    {30, VESSA, TAMSK, L, {"…猫がしゃべったわ。", "まあ、今さら驚かないけど。", "あんたが、魂をさらう黒猫ね？", "ネッサレットが探してたわよ。"}},
    {40, VESSA, NESSARET, R, {"見つけましたよ、タムスク。", "今日こそ、逃がしません。"}},
    {50, TAMSK, NESSARET, L, {"げっ、ネッサレット。", "しつこいなぁ、もう。"}},
    {60, TAMSK, NESSARET, L, {"あたいは悪いことなんて、", "してないってば。", "迷ってる魂を、行くべき所へ", "連れてってあげてるだけさ。"}},
    {70, TAMSK, NESSARET, R, {"行くべき所を決めるのは、", "あなたではありません。", "さらった魂を、全て返しなさい。", "さもなくば、力ずくで連れ帰ります。"}},
    {80, TAMSK, NESSARET, L, {"やだよーだ。", "捕まえたかったら、", "追いかけてきてごらん。", "…じゃあね、お兄さんお姉さん！"}, PAGE_KEEP},
    {100, 0, KELWIN, R, {"…消えた。また光と一緒に、か。"}},
    {110, NESSARET, KELWIN, L, {"…逃がしましたか。", "ですが、まだこの階のどこかにいるはずです。"}},
    {120, NESSARET, VESSA, R, {"猫の追いかけっこなんて柄じゃないけど…", "ま、付き合ってあげるわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1407", kPages, 10);

// Only page 80 writes the counter; every other page leaves it alone. The count therefore starts
// from 60 at the moment the script leaves page 80 for step 90.
void Turn(CEvent& e, const TalkPage& page) {
    if (page.step == FLASH_PAGE) ev::WorkCounter(e, FLASH_SLOT) = FLASH_TOP;
}

// Page 80 again, Tamsk gone from the left; no key while the white falls.
int Own(CEvent& e, const ev::PageTable& t) {
    // Every step except 90 is left to the general script. Every path through this function returns
    // 0.
    if (e.step != FLASH_STEP) return 0;
    // This is a reference into the shared work slot, so the decrement below is seen by Overlay in
    // the same frame.
    int& flash = ev::WorkCounter(e, FLASH_SLOT);
    // The decrement comes before the test, so from 60 it takes 60 calls to reach 0. The 60th call
    // goes 1 to 0 and jumps in that same call. If the slot was already 0, it is not pushed
    // negative and the jump is immediate.
    if (flash > 0) --flash;
    // If page 80 cannot be found, nothing is redrawn, but the countdown and the jump still happen.
    if (const TalkPage* page = ev::FindPage(t, FLASH_PAGE)) {
        // Passing 0 as the left portrait drops Tamsk, who stood on the left in page 80. The right
        // portrait and the speaker's side are kept as they were.
        ev::DrawHeld(e, 0, page->right, page->speaker);
        // Page 80's lines stay on screen for the whole flash, so the text does not blink out while
        // the white fades.
        ev::DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
    }
    // The jump waits for the counter, not for a key, which is why no key is taken during the
    // flash.
    if (flash <= 0) ev::Goto(e, AFTER);
    return 0;
}

// The flash is drawn straight from the same work slot, so its strength follows the countdown in
// Own. It is passed the constant 6 as its factor.
void Overlay(CEvent& e) { ev::DrawWorkFlash(e, FLASH_SLOT, FLASH_FACTOR); }
}  // namespace ev1407

// 1408: the second meeting; one of her spirits (group 30).
namespace ev1408 {
// TUPPA is the fifth picture in the CEvent1408 constructor's list. KELWIN, NESSARET and TUPPA all
// appear in the pages.
enum { VESSA = 1, KELWIN, NESSARET, TAMSK, TUPPA };
// The battle starts from page 20 (battleStep 20 in CEvent1408::Update), and the talk resumes at
// page 50. Page 100 ends the scene with PAGE_END.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"いたぞ、あの黒猫だ！", "今度は逃がさないぜ。"}},
    {10, KELWIN, TAMSK, R, {"あれ、もう見つかっちゃった。", "お兄さん、なかなか鼻が利くね。", "でも、あたいと遊ぶのはまだ早いよ。"}},
    {20, KELWIN, TAMSK, R, {"代わりに、この子と遊んでてよ。", "あたいが拾ってきた魂の一つさ。", "…じゃ、がんばってね！"}},
    // After the battle.
    {50, KELWIN, 0, L, {"ふぅ…片付いたか。", "肝心の猫は、また逃げちまったな。"}},
    {60, KELWIN, NESSARET, R, {"あれは、タムスクが連れ歩く霊です。", "さらった魂を、手駒にしているのでしょう。", "…許しがたいことです。"}},
    {70, VESSA, NESSARET, L, {"手駒ってことは、", "まだまだ出てくるってことよね。", "…面倒くさいわねぇ。"}},
    {80, VESSA, TUPPA, R, {"あの猫、トゥッパより速いの…。"}},
    {90, KELWIN, TUPPA, L, {"トゥッパより速いってのは、相当だな。"}},
    {100, KELWIN, TUPPA, R, {"でも、次は負けないもん！"}, PAGE_END},
};
// This table is used from CEvent1408::Update through the namespace-qualified name.
const ev::PageTable kTable = ev::Table("CEvent1408", kPages, 10);
}  // namespace ev1408

// 1409: the third meeting; her favourite spirit (group 30).
namespace ev1409 {
// There are only three indices, matching the three pictures the CEvent1409 constructor loads.
// TAMSK is therefore 3 here, not 4.
enum { VESSA = 1, KELWIN, TAMSK };
// Same shape as 1408: the battle starts from page 20 and the talk picks up at 50.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"…また会ったな、黒猫。", "今度こそ、おとなしく捕まってもらうぜ。"}},
    {10, KELWIN, TAMSK, R, {"しつこいなぁ、お兄さん。", "そんなにあたいのことが好きなの？", "照れちゃうにゃ。"}},
    {20, KELWIN, TAMSK, R, {"でも、捕まってあげるのはまだ先。", "今日も、この子が相手だよ。", "あたいの一番のお気に入りさ。", "たっぷり遊んであげてね！"}},
    // After the battle.
    {50, KELWIN, 0, L, {"くそっ、また逃げられたか。", "あいつ、完全に遊んでやがるぜ。"}},
    {60, KELWIN, VESSA, R, {"…猫ってそういうものよ。", "追いかけるから逃げるの。", "放っておけば、向こうから来るわ。"}},
    {70, KELWIN, VESSA, L, {"放っておいたら、", "ネッサレットに何を言われるか", "分かったもんじゃないぞ。"}},
    {80, KELWIN, VESSA, R, {"…それは面倒ね。追いかけましょ。"}, PAGE_END},
};
// This table is used from CEvent1409::Update through the namespace-qualified name.
const ev::PageTable kTable = ev::Table("CEvent1409", kPages, 10);
}  // namespace ev1409

// 1410: cornered, Tamsk sends her spirits one battle after another (groups 30, 30, 31, 31,
// 32), then fights herself (33) and joins (roster 26).
namespace ev1410 {
// OSTREL is the sixth picture loaded, and appears only in page 480.
enum { VESSA = 1, KELWIN, NESSARET, TAMSK, TUPPA, OSTREL };
// HELD_PAGE is the last page, and RECRUIT_PAGE is the step 10 past it, where Own takes over.
// RECRUIT_WAIT is the value given to ev::Rise there. CHARA_TAMSK is the roster slot in the end
// record.
enum { HELD_PAGE = 480, RECRUIT_PAGE = 490, RECRUIT_WAIT = 120, CHARA_TAMSK = 26 };
// Each kBattles step is a page here (50, 90, 130, 170, 210, 330), and each battle's follow-up page
// sits 30 steps later (80, 120, 160, 200, 240, 360). Moving a battle means moving its follow-up
// page with it.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"見つけたぜ、黒猫！", "ここは行き止まりだ。もう逃げ場はないぞ。"}},
    {10, KELWIN, TAMSK, R, {"あーあ、追い詰められちゃった。", "お兄さんたち、ほんとにしつこいね。", "ここまで追ってきたのは初めてだよ。"}},
    {20, KELWIN, TAMSK, R, {"しょうがないなぁ。", "じゃあ、あたいの友達みんなで", "お相手してあげる。"}},
    {30, VESSA, TAMSK, L, {"…友達って、", "さっきまでの霊のこと？", "まだいるの、あれ。"}},
    {40, VESSA, TAMSK, R, {"いっぱいいるよー。", "みんな、あたいが拾ってきた子たちさ。", "迷子の魂は、放っておけないからね。"}},
    {50, VESSA, TAMSK, R, {"さあ、みんな出ておいで！", "このお姉さんたちが、", "遊んでくれるってさ！", "…一人ずつ、順番にね。"}},
    {80, KELWIN, 0, L, {"まずは一体目…！", "おい、休ませてくれる気は", "なさそうだな。"}},
    {90, KELWIN, TAMSK, R, {"まだまだいるよー。", "次の子も、元気いっぱいさ。", "ほら、行っておいで！"}},
    {120, VESSA, 0, L, {"…ちょっと。", "次から次へと、きりがないわね。", "私、もう帰って寝たいんだけど。", "…はいはい、やればいいんでしょ。"}},
    {130, VESSA, TAMSK, R, {"お姉さん、眠そうだね。", "じゃあ、次は二人まとめて", "相手してもらおうかな。", "その方が早く終わるでしょ？"}},
    {160, TUPPA, 0, L, {"まだ来るの…？", "トゥッパ、もうへとへとだよ…。"}},
    {170, TUPPA, TAMSK, R, {"ちっちゃいのに、がんばるね。", "でも、まだ終わりじゃないよ。", "次の二人も、なかなか強いんだから。", "…負けないでね、おちびちゃん。"}},
    {200, NESSARET, 0, L, {"タムスク、いい加減になさい。", "その者たちは、あなたの玩具ではない。", "さらった魂を、これ以上", "弄ぶのは許しません。"}},
    {210, NESSARET, TAMSK, R, {"弄んでなんかないってば。", "この子たちは、あたいの大事な友達さ。", "…わからず屋のネッサレットには、", "三人まとめてお仕置きしてもらうよ！"}},
    {240, VESSA, 0, L, {"はぁ、はぁ…。", "…これで、全部？", "もう出てこないわよね？", "出てきたら、本気で怒るわよ。"}},
    {250, VESSA, TAMSK, R, {"…すごいね、お姉さんたち。", "あたいの友達、みんなやられちゃった。", "こんなの初めてだよ。", "ちょっと見直しちゃった。"}},
    {260, KELWIN, TAMSK, L, {"見直してもらえて光栄だぜ。", "で、なんで魂なんか集めてるんだ？", "悪い霊ばかりさらってたって話も", "聞いてるぞ。"}},
    {270, KELWIN, TAMSK, R, {"…ふーん。", "そこまで知ってるんだ。"}},
    {280, KELWIN, TAMSK, R, {"あたいはね、迷子の魂を", "放っておけないんだよ。", "この迷宮ができてから、", "行き場をなくした魂が、いっぱいいるのさ。"}},
    {290, KELWIN, TAMSK, R, {"悪い霊になっちゃう前に、", "あたいが拾って、面倒を見てるの。", "裁きの場なんて待ってたら、", "みんな壊れちゃうもん。"}},
    {300, VESSA, TAMSK, L, {"…意外とまともな理由ね。", "猫のくせに。", "ネッサレット、どうなの？"}},
    {310, VESSA, NESSARET, R, {"…理由がどうあれ、掟は掟です。", "魂は、裁きの場に返すべきもの。"}},
    {320, KELWIN, NESSARET, L, {"やっぱり、決着をつけるしかないか。"}},
    {330, KELWIN, TAMSK, R, {"そうこなくっちゃ！", "友達がやられたんだもん、", "今度はあたいが相手だよ。", "本気で行くから、覚悟してね！"}},
    // After the last battle.
    {360, VESSA, 0, L, {"…終わった、わね。"}},
    {370, VESSA, TAMSK, R, {"いたた…。", "負けちゃった。", "お姉さんたち、ほんとに強いにゃ。"}},
    {380, KELWIN, TAMSK, L, {"さあ、約束…はしてないけど、", "さらった魂を返してもらうぜ。", "ネッサレットが待ってるからな。", "…で、その魂はどこにいるんだ？"}},
    {390, KELWIN, TAMSK, R, {"…みんな、あたいの中で眠ってるよ。"}},
    {400, VESSA, TAMSK, L, {"あんたの中に？", "それじゃ、あんたを連れて行けば", "魂も一緒について来るってわけね。", "ちょうどいいわ。あんたも来なさい。"}},
    {410, VESSA, TAMSK, R, {"え、あたいを連れてくの？", "…捕まえたのに、閉じ込めないの？"}},
    {420, KELWIN, TAMSK, L, {"おいおい、ヴェッサ。本気か？"}},
    {430, KELWIN, VESSA, R, {"本気よ。", "檻に入れて運ぶより、", "自分の足で歩いてもらった方が楽でしょ。"}},
    {440, KELWIN, VESSA, L, {"…お前らしい理由だな。"}},
    {450, KELWIN, TAMSK, R, {"あはは、変なお姉さん。", "…いいよ、ついてってあげる。"}},
    {460, KELWIN, TAMSK, L, {"ネッサレットには、", "俺から話しておいてやるよ。"}},
    {470, KELWIN, TAMSK, R, {"ありがと、お兄さん。", "これからよろしくね！"}},
    {480, OSTREL, TAMSK, L, {"…迷子の魂を拾う猫、か。", "頼もしい仲間が増えたね。"}},
};
// This table feeds RunScript, and Own looks pages up in it by step.
const ev::PageTable kTable = ev::Table("CEvent1410", kPages, 10);

// Her spirits one by one, two by two, three together, then Tamsk herself.
constexpr ev::ChainBattle kBattles[] = {
    {.step = 50, .group = 30, .tune = assets::BGM_MIDBOSS_BATTLE},
    {.step = 90, .group = 30, .tune = assets::BGM_MIDBOSS_BATTLE},
    {.step = 130, .group = 31, .tune = assets::BGM_MIDBOSS_BATTLE},
    {.step = 170, .group = 31, .tune = assets::BGM_MIDBOSS_BATTLE},
    {.step = 210, .group = 32, .tune = assets::BGM_MIDBOSS_BATTLE},
    {.step = 330, .group = 33, .tune = assets::BGM_MIDBOSS_BATTLE},
};

// The recruit box over page 480 held as a left speaker's page would stand, with the left
// portrait (Ostrel) dimmed and the right one (Tamsk) plain; Z from its first frame.
int Own(CEvent& e, const ev::PageTable& t) {
    // Every step except 490 falls through with 0. The step 490 has no page, so without this
    // function nothing would be drawn there.
    if (e.step != RECRUIT_PAGE) return 0;
    // Rise runs before the page lookup, so it still happens if page 480 is missing.
    ev::Rise(e, RECRUIT_WAIT);
    // Page 480 is found by step rather than by position, so adding pages before it does not break
    // the lookup.
    const TalkPage* held = ev::FindPage(t, HELD_PAGE);
    // A missing page gives 0 before anything is drawn, and Decided is not reached.
    if (!held) return 0;
    // The tint is drawing state, so it must be restored to 255 before the right portrait is drawn;
    // otherwise Tamsk would be dimmed too.
    SetDrawTint(170, 170, 170);
    DrawImage(0, 30, e.image[held->left], 1);
    SetDrawTint(255, 255, 255);
    DrawImage(356, 30, e.image[held->right], 1);
    // The balloon and lines use side L, as page 480 does, so the held text sits where it stood on
    // that page.
    ev::DrawBalloon(e, L);
    ev::DrawLines(L, held->line, held->LineCount(), t.lineGap);
    // With no event list, a null system is passed on to DrawResultBox rather than being read
    // through.
    ev::DrawResultBox(e.eventList ? e.eventList->system : nullptr, "Tamskが仲間に加わった！", ev::BOX_LOWER);
    // Only this path returns the value of ev::Decided; the early exits above return 0.
    return ev::Decided(e);
}

// These are Tamsk's stats as she joins, applied with recruit = CHARA_TAMSK. The values are laid
// out the same way as Nessaret's and Bolvi's.
const ev::RecruitFields kFields = {.recoveryRate = 16,
                                   .elementResist = {180, 52, 102, 60, 99, 160},
                                   .ailmentResist = {8, 8, 8},
                                   .deathResist = 24,
                                   .debuffResist = 12,
                                   .maxTp = 15,
                                   .tp = 15};
}  // namespace ev1410

// ---------------------------------------------------------------------------------------
// 1411: Bolvi slumped on the floor, her gourd flask broken and its shards lost below.
namespace ev1411 {
// BOLVI is the third picture in the CEvent1411 constructor's list.
enum { VESSA = 1, KELWIN, BOLVI };
// Pages 0 and 10 use 0 for the left portrait: page 0 shows no one, and page 10 shows only Vessa on
// the right. Page 150 ends with PAGE_END.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"うぅ…うぅぅ…"}},
    {10, 0, VESSA, R, {"…何、今の声。", "うめき声みたいだったけど。"}},
    {20, KELWIN, VESSA, L, {"おい、あそこ。", "誰か倒れてるぞ！"}},
    {30, KELWIN, BOLVI, R, {"…さ、酒…"}},
    {40, VESSA, BOLVI, L, {"…酒？", "行き倒れかと思ったら、", "ただの酔っ払いなの？"}},
    {50, VESSA, BOLVI, R, {"酔えたら、どんなに幸せか…。", "わしはのう、もう三日も", "一滴も飲んでおらんのじゃ…。"}},
    {60, KELWIN, BOLVI, L, {"三日も？　そりゃ一大事だな。"}},
    {70, KELWIN, BOLVI, R, {"見ておくれ、この瓢箪徳利を…。", "わしの大事な酒の器じゃ。", "それが、ほれ、この有様でのう。"}},
    {80, VESSA, BOLVI, L, {"…割れてるわね。", "見事に、半分くらいなくなってるわ。"}},
    {90, VESSA, BOLVI, R, {"迷宮に迷い込んだ時に、", "どこかでぶつけたらしくてのう。", "気づいたら、欠片が散らばっておった。"}},
    {100, VESSA, BOLVI, R, {"中の酒は、全部こぼれてしもうた。", "残ったのは、この割れた器だけ。", "酒のない徳利など、ただの空き殻じゃ。"}},
    {110, VESSA, BOLVI, R, {"酒がなければ、わしは動けん。", "動けんから、酒も探せん。", "…もう、おしまいじゃ…。"}},
    {120, KELWIN, BOLVI, L, {"割れた欠片は、どこにあるんだ？", "全部集めりゃ、", "直せるかもしれないだろ。"}},
    {130, KELWIN, BOLVI, R, {"この迷宮を登ってくる途中、", "下の階のあちこちで", "落としてきたようでのう。"}},
    {140, KELWIN, BOLVI, R, {"今から拾いに戻る元気なぞ、ないわい…。", "ああ、酒…酒が飲みたいのう…。"}},
    {150, VESSA, BOLVI, L, {"…駄目ね、これ。放っておきましょ。"}, PAGE_END},
};
// This table is used from CEvent1411::Update through the namespace-qualified name.
const ev::PageTable kTable = ev::Table("CEvent1411", kPages, 10);
}  // namespace ev1411

// 1412: Bolvi again. On its first frame it tests the sake shard set: with a shard missing,
// two pages and nothing written; with all six, Bolvi smells sake on Kelwin, the shards
// prove to be her gourd's, and she joins (roster 28) to get them back.
namespace ev1412 {
// These indices match the same three pictures 1411 loads, in the same order.
enum { VESSA = 1, KELWIN, BOLVI };
// REFUSED and RECRUIT are the start steps chosen by the shard-set test in kData: setMissing goes
// to 10, and setDone goes to 300. NOTICE is 10 past the last page, 590. NOTICE_WAIT is the
// notice's limit, where 1406 uses 0.
enum { REFUSED = 10, RECRUIT = 300, NOTICE = 600, NOTICE_WAIT = 120, CHARA_BOLVI = 28 };
// The groan that opens both branches.
constexpr const char* kGroan[] = {"うぅ…酒…。", "酒がないと、体に力が入らんのじゃ…。", "誰か、一杯恵んでおくれ…。"};
// There is no page 0, because the set test always starts the script at 10 or 300. Page 20's
// PAGE_LEAVE ends the missing-shard branch before it can run into page 300. Page 320 names 321 as
// its next step, and 321 names 330, since 321 lies off the tens the other pages follow.
const TalkPage kPages[] = {
    {10, BOLVI, 0, L, {kGroan[0], kGroan[1], kGroan[2]}},
    {20, BOLVI, VESSA, R, {"…まだ伸びてるわ、この人。"}, PAGE_LEAVE},
    // All six shards found.
    {300, BOLVI, 0, L, {kGroan[0], kGroan[1], kGroan[2]}},
    {310, BOLVI, 0, L, {"…ん？", "…くんくん。この匂いは…。"}},
    {320, BOLVI, KELWIN, R, {"な、なんだ？", "急に鼻を鳴らし始めたぞ。"}, 0, 321},
    {321, BOLVI, KELWIN, R, {"おい、こっちに這ってくるなって。", "俺は酒なんか持ってないぞ。", "…持ってない、よな？"}, 0, 330},
    {330, BOLVI, KELWIN, L, {"いいや、匂う！　匂うぞい！", "お主から、上等な酒の匂いがするのう。", "隠しても無駄じゃ、出さんか！"}},
    {340, BOLVI, VESSA, R, {"…あ。", "ケルウィン、あんた荷物の奥に", "例のかけらを入れてたでしょ。", "匂いが移ったのよ、きっと。"}},
    {350, BOLVI, VESSA, L, {"かけら、じゃと？"}},
    {360, BOLVI, VESSA, R, {"ほら、出してみなさいよ。"}},
    {370, BOLVI, VESSA, L, {"…そ、それは！", "わしの瓢箪徳利の欠片じゃ！"}},
    {380, BOLVI, KELWIN, R, {"これがか？", "下の階で、一つずつ拾ってきたんだ。", "酒臭い焼き物の破片だと思ってたが…"}},
    {390, VESSA, KELWIN, L, {"あら、本当ね。", "割れ口がぴったり合うわ。"}},
    {400, VESSA, KELWIN, R, {"三階、六階、七階、九階、", "それに十一階と十二階…", "全部で六つだ。", "よくもまあ、集めたもんだぜ。"}},
    {410, VESSA, KELWIN, R, {"持ち主が泣いてるだろうとは", "思ってたが、まさかここでな。"}},
    {420, BOLVI, KELWIN, L, {"おお…おお…！", "これで徳利が元に戻るわい！"}},
    {430, BOLVI, KELWIN, R, {"元に戻るって、", "かけらを継ぎ合わせる気か？"}},
    {440, VESSA, KELWIN, L, {"…魔法の徳利か何かかしら。", "割れても欠片が揃えば、", "元に戻るとか。"}},
    {450, VESSA, KELWIN, R, {"そういうもんなのか？", "…まあ、この迷宮じゃ", "何が起きても不思議じゃないしな。", "で、どうする、ヴェッサ？"}},
    {460, BOLVI, KELWIN, L, {"さあさあ、早う返しておくれ。", "欠片さえ揃えば、", "徳利はひとりでに酒を湧かすんじゃ。", "わしの命の泉なのじゃよ。"}},
    {470, BOLVI, VESSA, R, {"…ただで返すと思ったら、", "大間違いよ。"}},
    {480, BOLVI, VESSA, L, {"な、なんじゃと！？"}},
    {490, BOLVI, KELWIN, R, {"…始まったな、ヴェッサの商売が。"}},
    {500, VESSA, KELWIN, L, {"当たり前でしょ。", "これを拾うのに、私たちが", "どれだけ歩き回ったと思ってるの。", "三階から十二階まで、ずーっとよ。"}},
    {510, VESSA, KELWIN, R, {"歩き回ったのは、俺たち全員だけどな。", "お前は後ろで欠伸してたろ。"}},
    {520, VESSA, KELWIN, L, {"細かいことはいいの。", "いい？　このかけらを返してほしければ、", "私たちの探索を手伝いなさい。", "この先、強い魔物がいっぱいいるのよ。"}},
    {530, VESSA, KELWIN, L, {"力仕事は得意そうだし、", "お酒が戻れば元気になるんでしょ？", "悪い話じゃないと思うけど。"}},
    {540, VESSA, BOLVI, R, {"…探索の手伝い、とな。"}},
    {550, VESSA, BOLVI, L, {"嫌ならいいのよ。"}},
    {560, VESSA, BOLVI, R, {"嫌なものか！", "酒が戻るなら、手伝いでも何でもするぞい。", "わしはボルヴィじゃ、よろしく頼むのう。"}},
    {570, VESSA, BOLVI, R, {"徳利が戻れば、", "岩でも山でも投げてみせるわい。", "わっはっは！"}},
    {580, VESSA, BOLVI, R, {"それにのう、", "酒は大勢で飲むのが一番じゃ。", "お主らにも、あとで一杯振る舞おう。"}},
    {590, VESSA, BOLVI, L, {"決まりね。", "…一杯の約束、忘れないでよ。"}},
};
// This is the table shared by both branches; the start step picks which one runs.
const ev::PageTable kTable = ev::Table("CEvent1412", kPages, 10);

// These are Bolvi's stats as she joins through recruit = CHARA_BOLVI. Her tp equals maxTp at 16.
const ev::RecruitFields kFields = {.recoveryRate = 14,
                                   .elementResist = {69, 165, 159, 162, 160, 60},
                                   .ailmentResist = {24, 24, 12},
                                   .deathResist = 12,
                                   .debuffResist = 6,
                                   .maxTp = 16,
                                   .tp = 16};
}  // namespace ev1412

// ---------------------------------------------------------------------------------------
// 1413: Isolet, who has followed the party since floor 13, bursts in and is gone again; her
// challenge waits on floor 15. Page 0 is her voice alone, and her portrait stands still from
// page 10 on.
namespace ev1413 {
// ISOLET is the third picture in the CEvent1413 constructor's list. Pages 10 to 30 show her alone
// on the left.
enum { KELWIN = 1, ODRANA, ISOLET };
// Page 0 has no portraits and carries PAGE_KEEP. From page 10 on, Isolet stays on the left and the
// right side changes. Page 120 closes the scene with PAGE_END.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"見～つけたっ！", "あはは、やっぱりお姉さまだ！"}, PAGE_KEEP},
    {10, ISOLET, 0, L, {"じゃーん！"}},
    {20, ISOLET, 0, L, {"十三階でお姉さまに会ってから、", "ずーっと後ろをついてきてたんだよ。"}},
    {30, ISOLET, 0, L, {"お姉さまたち、ぜんぜん気づかないんだもん。", "つまんないから、", "出てきちゃった！"}},
    {40, ISOLET, ODRANA, R, {"イゾレット！　あんた、まだうろついてたの！"}},
    {50, KELWIN, ODRANA, L, {"十三階から、ずっとだって？", "…全然気づかなかったぜ。"}},
    {60, KELWIN, ISOLET, R, {"だって、わたし隠れるの上手だもん。", "魔物さんたちは、", "すぐ見つけて弾けさせちゃうけど。"}},
    {70, KELWIN, ISOLET, R, {"ねえねえ、ケルウィン。", "わたしも一緒に連れてってよ。", "お姉さまたちと遊びながら登る方が、", "ぜったい楽しいもん！"}},
    {80, KELWIN, ISOLET, L, {"…俺に言われてもな。"}},
    {90, KELWIN, ODRANA, R, {"駄目よ。絶対に駄目。", "あんたを連れて歩いたら、階ごと吹き飛ぶわ。"}},
    {100, KELWIN, ODRANA, L, {"…否定できないのが怖いな。"}},
    {110, KELWIN, ODRANA, R, {"いいこと、イゾレット。", "今すぐ屋敷に帰りなさい。"}},
    {120, KELWIN, ODRANA, R, {"…って、いないじゃない！", "あの子、また逃げたわね！", "ケルウィン、あんたも見てたなら", "止めなさいよ！"}, PAGE_END},
};
// This table is used from CEvent1413::Update through the namespace-qualified name.
const ev::PageTable kTable = ev::Table("CEvent1413", kPages, 10);
}  // namespace ev1413

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1406);
// The picture order here defines the ev1406 portrait indices, starting at 1.
CEvent1406::CEvent1406(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PIRRA, ev::STAND_NESSARET});
}
// All per-frame work is done by RunScript, driven by the constant kData and the page table.
int CEvent1406::Update() {
    using namespace ev1406;
    // This record is built once and points at kFields in the anonymous namespace. arm = {1407}
    // sets up the first meeting with Tamsk. The battle starts from page 320 against group 29.
    // noticeStep 410 shows the join text after page 400.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1406, .arm = {1407}, .tpCheck = 1, .recruit = CHARA_NESSARET, .fields = &kFields},
        .battleStep = BATTLE_PAGE, .group = 29, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = RECRUIT_PAGE, .noticeText = "Nessaretが仲間に加わった！", .noticeLimit = 0, .noticeEnds = 1};
    // Update's result is whatever RunScript returns for this frame.
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(1407);
// The order here fixes TAMSK = 4 for Own's DrawHeld and for the pages.
CEvent1407::CEvent1407(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_NESSARET, ev::STAND_TAMSK});
}
// This event has no battle. Its extra behaviour comes from the three hooks: Turn arms the counter,
// Own runs step 90, and Overlay draws the flash.
int CEvent1407::Update() {
    using namespace ev1407;
    // Each hook is a free function in ev1407, and all three share work slot 1 through FLASH_SLOT.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1407, .arm = {1408}}, .own = &Own, .overlay = &Overlay, .transition = 0, .turn = &Turn};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(1408);
// Five pictures are loaded, matching the five ev1408 indices.
CEvent1408::CEvent1408(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_NESSARET, ev::STAND_TAMSK,
                             ev::STAND_TUPPA});
}
// The battle step and group are written as literals here; no ev1408 constant names them.
int CEvent1408::Update() {
    // The end record arms 1409, the next meeting, so the chase runs 1407 to 1410 one step at a
    // time.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1408, .arm = {1409}, .tpCheck = 1},
                                             .battleStep = 20, .group = 30, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev1408::kTable, kData);
}

QUARROWEN_EVENT(1409);
// Three pictures are loaded, matching ev1409's three indices.
CEvent1409::CEvent1409(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_TAMSK});
}
int CEvent1409::Update() {
    // This is the same battle setup as 1408, group 30 from step 20, but it arms 1410.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1409, .arm = {1410}, .tpCheck = 1},
                                             .battleStep = 20, .group = 30, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev1409::kTable, kData);
}

QUARROWEN_EVENT(1410);
// Six pictures are loaded; OSTREL, the sixth, is the left portrait Own dims.
CEvent1410::CEvent1410(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_NESSARET, ev::STAND_TAMSK,
                             ev::STAND_TUPPA, ev::STAND_OSTREL});
}
int CEvent1410::Update() {
    using namespace ev1410;
    // There is no arm list and no noticeStep. The join notice comes from Own at step 490, and the
    // six battles come from the chain instead of battleStep.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1410, .tpCheck = 1, .recruit = CHARA_TAMSK, .fields = &kFields},
        .own = &Own, .chain = ev::Chain(kBattles)};
    return ev::RunScript(*this, kTable, kData);
}

// Bolvi's two meetings load the same pictures.
QUARROWEN_EVENT(1411);
// The picture list is identical to the CEvent1412 constructor's, so the two tables share index
// values.
CEvent1411::CEvent1411(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BOLVI});
}
// This event only talks. Finishing it arms 1412, where the shard set is tested.
int CEvent1411::Update() {
    // transition is 1 here and in 1412, but 0 in 1407 and 1413.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1411, .arm = {1412}}, .transition = 1};
    return ev::RunScript(*this, ev1411::kTable, kData);
}

QUARROWEN_EVENT(1412);
CEvent1412::CEvent1412(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BOLVI});
}
// The start step is chosen by the set test in kData, not by the first page.
int CEvent1412::Update() {
    using namespace ev1412;
    // setCount is taken with std::size, for which <iterator> is included, so the count follows
    // kSakeShardSet if it grows or shrinks. setDone leads to RECRUIT and setMissing to REFUSED.
    // noticeLimit is NOTICE_WAIT.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1412, .recruit = CHARA_BOLVI, .fields = &kFields},
        .noticeStep = NOTICE, .noticeText = "Bolviが仲間に加わった！", .noticeLimit = NOTICE_WAIT, .noticeEnds = 1,
        .transition = 1,
        .set = sets::kSakeShardSet, .setCount = static_cast<int>(std::size(sets::kSakeShardSet)),
        .setDone = RECRUIT, .setMissing = REFUSED};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(1413);
// Three pictures are loaded, matching the ev1413 indices from 1.
CEvent1413::CEvent1413(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ISOLET});
}
int CEvent1413::Update() {
    // arm = {1505} sets up Isolet's battle on floor 15, so this event is the link from this floor
    // to the next.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1413, .arm = {1505}}, .transition = 0};
    return ev::RunScript(*this, ev1413::kTable, kData);
}

// Registers each of the eight classes 1406 to 1413 once, through REGISTER_EVENT with its id.
void RegisterFloor14EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 1406);
    REGISTER_EVENT(r, 1407);
    REGISTER_EVENT(r, 1408);
    REGISTER_EVENT(r, 1409);
    REGISTER_EVENT(r, 1410);
    REGISTER_EVENT(r, 1411);
    REGISTER_EVENT(r, 1412);
    REGISTER_EVENT(r, 1413);
}
