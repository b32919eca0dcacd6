// The event classes of floor 2 (ids 200-299): the arrival, the stairs down, the old magic
// circle and its relay point, the frozen figure and the chase after the ice fairy up to
// her recruitment; the rest is in floor02_b.cpp.

#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// The fairy's spell as she flees: every member of the formation loses 2 TP, down to 0.
void DrainFormationTp(CEvent& e) {
    // The party is reached through the event's list; with no list or no party the spell has no
    // effect and the function returns quietly.
    CParty* p = e.eventList ? e.eventList->party : nullptr;
    if (!p) return;
    // Each formation slot holds a roster index into p->chara rather than a character pointer, so
    // it must be range-checked before indexing.
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        const int c = p->formation[slot];
        // A slot is skipped when it is marked empty, holds an index outside 0..CHARA_COUNT-1, or
        // names a roster entry with no character object, so a half-filled formation is handled.
        if (c == SLOT_EMPTY || c < 0 || c >= CHARA_COUNT || !p->chara[c]) continue;
        CChara* m = p->chara[c];
        // Clamped subtraction keeps TP from going negative: 5 becomes 3, while 2 and 1 both become
        // 0.
        m->tp = m->tp > 2 ? m->tp - 2 : 0;
    }
}

// The flight page: the fairy runs off to the right over the lines of `held`, in a
// blue-tinted glow (drawn by SpellGlow); Z at counter 16 takes the TP and goes on.
void FleeStep(CEvent& e, const ev::PageTable& t, int heldStep) {
    // The flight reuses the lines of the page before it (steps 22 and 14 have no page of their
    // own). If that page is absent, nothing is drawn and the step never advances.
    const TalkPage* held = ev::FindPage(t, heldStep);
    // ExitSlideStep is given the table's lineGap, a 40-pixel slide and a Z-counter of 16, and is
    // true on the frame the flight is done. Only then is TP drained, and the Goto moves the step
    // past the caller's step test, so the drain happens once per flight.
    if (held && ev::ExitSlideStep(e, *held, t.lineGap, 40, 16)) {
        DrainFormationTp(e);
        ev::Goto(e, e.step + 1);
    }
}

// The glow is additive with a strength of 17 per counter tick (counter 10 gives 170), tinted blue
// and drawn mirrored from the system's gray screen. Tint and blend are reset afterwards so later
// drawing is unaffected.
void SpellGlow(CEvent& e) {
    CSystem* s = e.eventList->system;
    SetBlendMode(BLEND_ADD, 17 * e.counter);
    SetDrawTint(100, 100, 255);
    DrawImageMirrored(0, 0, s ? s->grayScreen : 0, 1);
    SetDrawTint(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
}

// The notice that reports the spell, over the scene's last page; 1 on its Z at counter 4.
int SpellNotice(CEvent& e) {
    // The last two rows are null, so the notice shows two lines. NoticeStep's return value is
    // passed straight back to the caller.
    static const char* const kRows[4] = {"Praxelのスペル攻撃！", "全員のＴＰが減少しました！", nullptr, nullptr};
    return ev::NoticeStep(e, kRows);
}

// ---------------------------------------------------------------------------------------
// 200: the arrival on floor 2.
namespace ev200 {
// The enum values are image slots and follow the order of the constructor's LoadPictures list,
// starting at 1: the three stands, then the two card pictures at 4 and 5.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, CARD_TOP = 4, CARD_BOTTOM = 5 };
// Each entry gives the step number, the left and right portraits, the balloon side and up to four
// lines, with an optional flag. There is no page for step 0; RunScript handles that step and is
// told the card slots.
const TalkPage kPages[] = {
    {1, VESSA, 0, L, {"…寒っ。何よ、この階。"}},
    {2, VESSA, KELWIN, R, {"一面、氷だらけだな。"}},
    {3, ODRANA, KELWIN, L, {"ちょっと、聞いてないわよ。", "こんなに寒いなんて。", "誰か上着を持ってきなさい。"}},
    {4, ODRANA, VESSA, R, {"持ってるわけないでしょ。", "あんた、日向は嫌いなくせに", "寒いのも嫌なのね。", "わがままねぇ。"}},
    {5, KELWIN, VESSA, L, {"見ろよ、壁まで凍ってるぜ。", "こりゃ、自然の氷じゃないな。", "誰かが魔法で凍らせたんだ。", "…いったい何のために？"}},
    {6, KELWIN, ODRANA, R, {"誰の仕業でもいいわ。", "さっさと抜けるわよ。"}},
    {7, KELWIN, ODRANA, L, {"でもよ、こういう場所には", "たいてい妙な奴が住んでるもんだ。", "氷の妖精とかな。"}},
    {8, KELWIN, ODRANA, R, {"妖精ですって？", "そんなのがいたら、", "捕まえて暖炉にくべてやるわ。"}},
    {9, KELWIN, ODRANA, L, {"溶けちまうだろ、それ。", "…まあ、会わないことを祈るぜ。", "寒いのは俺も苦手だしな。"}},
    {10, KELWIN, VESSA, R, {"はいはい、行くわよ。", "立ち止まってると凍えるわ。"}, PAGE_END},
};
// The name string passed to Table matches the class that runs this table.
const ev::PageTable kTable = ev::Table("CEvent200", kPages);
}  // namespace ev200

// ---------------------------------------------------------------------------------------
// 202: the old magic circle becomes the floor's landmark.
namespace ev202 {
// The slots follow CEvent202's LoadPictures order, VESSA at 1 through BRAMWYN at 4.
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3, BRAMWYN = 4 };
const TalkPage kPages[] = {
    {0, ILVETTE, 0, L, {"足元に、古い魔法陣がございます。"}},
    {1, ILVETTE, BRAMWYN, R, {"あら、本当ね。"}},
    {2, VESSA, BRAMWYN, L, {"また刻印じゃないでしょうね。"}},
    {3, VESSA, BRAMWYN, R, {"違うわ。これはただの魔法陣よ。", "それも、ずいぶん古いものね。"}},
    {4, VESSA, BRAMWYN, R, {"昔、誰かが転移に使っていた跡ね。", "力はほとんど残っていないわ。"}},
    {5, KELWIN, BRAMWYN, L, {"転移って、瞬間移動か？"}},
    {6, KELWIN, BRAMWYN, R, {"そう。描かれた場所と場所を", "つなぐ仕掛けよ。"}},
    {7, KELWIN, BRAMWYN, L, {"じゃあ、こいつを使えば", "町まで一瞬で帰れたりするのか？", "便利じゃないか。"}},
    {8, KELWIN, BRAMWYN, R, {"残念だけど、片方だけじゃ無理ね。"}},
    {9, KELWIN, BRAMWYN, L, {"なんだ、使えないのか。"}},
    {10, KELWIN, ILVETTE, R, {"町の側にも同じ印を置けば、", "つながるのではございませんか？", "ブラムウィン様。"}},
    {11, BRAMWYN, ILVETTE, L, {"鋭いわね、イルヴェット。", "迷宮の入口に対になる印を置けば、", "次からはここに直接来られるわ。", "書き換えは私がやるわね。"}},
    {12, BRAMWYN, KELWIN, R, {"つまり、毎回一階から", "歩き直さなくていいってことか。"}},
    {13, VESSA, KELWIN, L, {"それは助かるわ。", "毎回一階から登るなんて、", "考えただけで眠くなるもの。"}},
    {14, VESSA, BRAMWYN, R, {"少し時間をちょうだい。", "古い線をなぞって、", "目印として書き換えるから。"}},
    {15, ILVETTE, BRAMWYN, L, {"では、わたくしは見張りを。"}},
    {16, ILVETTE, VESSA, R, {"私は座って待ってるわ。", "終わったら起こしてちょうだい。", "…なんてね。"}},
    {17, KELWIN, VESSA, L, {"お前、本当に寝る気だろ。", "さっきから目が半分閉じてるぜ。", "ブラムウィンが頑張ってる間くらい、", "起きてろって。"}},
    {18, KELWIN, ILVETTE, R, {"眠気覚ましのお茶をお淹れしましょうか。"}},
    {19, VESSA, ILVETTE, L, {"…お願いするわ。"}},
    {20, VESSA, BRAMWYN, R, {"…できたわ。これでいいはずよ。"}, PAGE_END},
};
// The table runs with no hooks. Page 20 is the only PAGE_END, and that end is where the recheck in
// CEvent202::Update applies.
const ev::PageTable kTable = ev::Table("CEvent202", kPages);
}  // namespace ev202

// ---------------------------------------------------------------------------------------
// 205: the figure frozen in the ice (a black fade at steps 3 and 4 shows it).
namespace ev205 {
// FIGURE is slot 1, the frozen-figure picture listed first in CEvent205's constructor. The same
// picture is reused by 206, 211 and 212.
enum { FIGURE = 1, VESSA = 2, KELWIN = 3, ILVETTE = 4, BRAMWYN = 5 };
// Steps 3 and 4 have no page; Own fills them. Page 2 is PAGE_KEEP, so its balloon can stay drawn
// while the screen goes black.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"ん？　あれは…"}},
    {1, KELWIN, 0, L, {"氷の中に、何か見えるぜ。", "…人影じゃないか？"}},
    {2, KELWIN, VESSA, R, {"え、どこよ。", "暗くてよく見えないわ。"}, PAGE_KEEP},
    {5, KELWIN, 0, L, {"…人だ。氷漬けになってる。"}},
    {6, KELWIN, ILVETTE, R, {"なんと…。", "まだ息はおありでしょうか。"}},
    {7, KELWIN, ILVETTE, R, {"氷の中で、眠っていらっしゃる", "ようにも見えますが。"}},
    {8, VESSA, ILVETTE, L, {"ちょっと、冗談じゃないわよ。", "こんな寒い所で氷漬けなんて、", "見てるだけで凍えそう。"}},
    {9, VESSA, BRAMWYN, R, {"…生きてるわね。魔力で守られてる。"}},
    {10, KELWIN, BRAMWYN, L, {"だったら割って出してやろうぜ。", "俺の魔法でドカンと。"}},
    {11, KELWIN, VESSA, R, {"中の人ごと砕く気？", "凍らせた本人を探す方が早いわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent205", kPages);

// The figure appears only from step 4 on, so it is revealed while the black fade is still at full
// strength and fading back.
void Figure(CEvent& e) {
    if (e.step >= 4) DrawImage(98, 48, e.image[FIGURE], 0);
}

// Step 3 raises the counter to 10, redrawing page 2's balloon each frame. Step 4 lowers it back to
// 0 and then waits for the decision key, so Z is ignored while the fade is still running.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 3) {  // page 2 stays while the screen goes black
        // The dereference assumes page 2 stays in kPages; renumbering it would leave this pointer
        // null.
        const TalkPage& held = *ev::FindPage(t, 2);
        ev::Rise(e, 10);
        e.DrawTalk(held.left, held.right, held.speaker, e.eventList->system);
        ev::DrawLines(held.speaker, held.line, held.LineCount());
        // The step is assigned directly rather than through Goto, so the counter is not reset.
        // Step 4 then counts down from 10 and the fade runs backwards.
        if (e.counter >= 10) e.step = 4;  // the counter stays 10
    } else if (e.step == 4) {  // and back, over the figure
        if (e.counter > 0) --e.counter;
        // Goto(e, 5) jumps over the page-less steps to the first page that shows the figure.
        if (e.counter == 0 && ev::Decided(e)) ev::Goto(e, 5);
    }
    return 0;
}

// The black overlay follows the counter at 26 alpha per tick: counter 5 gives 130 on the way in
// and again on the way out. It is drawn only at steps 3 and 4.
void Black(CEvent& e) {
    if (e.step != 3 && e.step != 4) return;
    CSystem* s = e.eventList->system;
    ev::DrawOverlay(s ? s->blackScreen : 0, BLEND_ALPHA, 26 * e.counter, 1);
}
}  // namespace ev205

// 206: the figure again, while its maker is at large.
namespace ev206 {
// The slots match CEvent206's constructor: the figure picture at 1, then the two stands.
enum { FIGURE = 1, VESSA = 2, KELWIN = 3 };
// There is no page 0; Own drives step 0 while the figure slides in.
const TalkPage kPages[] = {
    {1, KELWIN, 0, L, {"例の氷漬けの人だ。", "相変わらず、カチコチだな。"}},
    {2, KELWIN, VESSA, R, {"凍らせた犯人を捕まえないと", "どうにもならないわね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent206", kPages);

// At step 0 the figure slides in from the right: counter 0 gives x = 738, counter 4 gives 418,
// counter 8 gives 98. From page 1 on it rests at 98, the same place CEvent205 draws it.
void Figure(CEvent& e) {
    DrawImage(e.step == 0 ? 738 - 80 * e.counter : 98, 48, e.image[FIGURE], 0);
}

int Own(CEvent& e, const ev::PageTable&) {
    // Rise runs every frame at step 0 because it comes first in the &&. The decision key is only
    // read once the counter reaches 8 and the figure is in place.
    if (e.step == 0 && ev::Rise(e, 8) >= 8 && ev::Decided(e)) ev::Goto(e, 1);
    return 0;
}
}  // namespace ev206

// ---------------------------------------------------------------------------------------
// 207: the ice fairy cornered for the first time; she flees at step 22.
namespace ev207 {
// The slots follow CEvent207's LoadPictures order, VESSA at 1 through BRAMWYN at 6.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, PRAXEL = 4, ILVETTE = 5, BRAMWYN = 6 };
// Step 22 has no page; FleeStep shows page 21's lines sliding away. Page 32 is PAGE_KEEP so that
// step 33 can keep it on screen under the spell notice.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…ちょっと、あそこに誰かいるわ。"}},
    {1, VESSA, PRAXEL, R, {"げっ、人間だ！"}},
    {2, ODRANA, PRAXEL, L, {"人の顔を見るなり、何よその態度。"}},
    {3, ODRANA, PRAXEL, R, {"ふん、ここはあたいの縄張りだぞ！", "勝手に入ってくるな！"}},
    {4, KELWIN, PRAXEL, L, {"縄張りって…お前、何者だ？", "小さいくせに、", "ずいぶん偉そうじゃないか。"}},
    {5, KELWIN, PRAXEL, R, {"小さいって言うな！"}},
    {6, KELWIN, PRAXEL, R, {"あたいはプラクセル！", "この階で一番強い、氷の妖精だ！"}},
    {7, ODRANA, PRAXEL, L, {"氷の妖精ですって？", "じゃあ、あの氷漬けもあんたの仕業ね。"}},
    {8, ODRANA, PRAXEL, R, {"氷漬け？", "…ああ、あれか。", "あたいの最高傑作だぞ！"}},
    {9, KELWIN, PRAXEL, L, {"最高傑作って、おい。", "中に人が入ってるんだぞ。"}},
    {10, KELWIN, ODRANA, R, {"話が早くて助かるわ。", "あの氷、今すぐ溶かしなさい。"}},
    {11, PRAXEL, ODRANA, L, {"やだね！", "なんであたいが、あんたたちの", "言うことを聞かなきゃいけないんだ。"}},
    {12, PRAXEL, VESSA, R, {"聞かなくてもいいけど、", "その時は力ずくになるわよ。", "面倒だから、素直に聞いてほしいわ。"}},
    {13, ILVETTE, VESSA, L, {"ヴェッサ様、相手は子供でございます。", "もう少しお手柔らかに。"}},
    {14, ILVETTE, BRAMWYN, R, {"見た目で判断しない方がいいわ。", "この階の冷気、全部あの子のものよ。"}},
    {15, KELWIN, BRAMWYN, L, {"へえ、見かけによらないもんだな。"}},
    {16, KELWIN, PRAXEL, R, {"ふっふーん、やっと分かったか！"}},
    {17, KELWIN, PRAXEL, R, {"あたいは天才なんだから！", "あんたたちなんか、全員カチコチだ！"}},
    {18, ODRANA, PRAXEL, L, {"上等じゃない。", "やれるものならやってみなさい。"}},
    {19, ODRANA, PRAXEL, R, {"…え？　本当にやるの？", "ちょ、ちょっと待て。", "そっちは何人いるんだ？"}},
    {20, ODRANA, PRAXEL, L, {"数えてる暇があったら、", "さっさと観念しなさい！"}},
    {21, ODRANA, PRAXEL, R, {"ずるいぞ、大勢で！", "今日のところは見逃してやる！"}},
    {23, ODRANA, 0, L, {"あっ、待ちなさい！"}},
    {24, ODRANA, KELWIN, R, {"…行っちまったな。", "逃げ足の速い妖精だぜ。"}},
    {25, VESSA, KELWIN, L, {"なんだか体が重いわね。", "さっきの光、何だったのかしら。"}},
    {26, VESSA, KELWIN, R, {"俺もだ。", "足が鉛みたいになってやがる。", "あいつ、何かしていきやがったな。"}},
    {27, VESSA, KELWIN, L, {"逃げるついでに嫌がらせ？", "いい性格してるわね。"}},
    {28, VESSA, KELWIN, R, {"追いかけるか？", "あの氷漬けを何とかできるのは、", "どうやらあいつだけみたいだしな。"}},
    {29, ODRANA, KELWIN, L, {"当然よ。", "このまま舐められて黙ってられないわ。"}},
    {30, ODRANA, ILVETTE, R, {"お嬢様、お言葉ですが。", "今の光で、皆様お疲れのご様子です。", "無理に追えば、", "迷宮で立ち往生しかねません。"}},
    {31, ODRANA, ILVETTE, L, {"分かってるわよ。", "でも、あの子の行き先くらいは", "突き止めておかないと。", "次は逃がさないわ。"}},
    {32, ODRANA, ILVETTE, R, {"かしこまりました。", "…お嬢様の負けず嫌いにも困ったものです。"}, PAGE_KEEP},
};
const ev::PageTable kTable = ev::Table("CEvent207", kPages);

// Only steps 22 and 33 get their own handling; every other step returns 0.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 22) {
        FleeStep(e, t, 21);
    } else if (e.step == 33) {  // page 32 stays under the notice
        // Step 33 has no page, so page 32's balloon and lines are redrawn by hand each frame
        // beneath the notice. The dereference assumes page 32 exists.
        const TalkPage& held = *ev::FindPage(t, 32);
        e.DrawTalk(held.left, held.right, held.speaker, e.eventList->system);
        ev::DrawLines(held.speaker, held.line, held.LineCount());
        // On the notice's final Z, SpellNotice returns 1, and Own passes that value back to
        // RunScript.
        return SpellNotice(e);
    }
    return 0;
}

// The blue glow is tied to the flight step, the same step in which FleeStep drains TP.
void Glow(CEvent& e) {
    if (e.step == 22) SpellGlow(e);
}
}  // namespace ev207

// 208: cornered again; she flees at step 14.
namespace ev208 {
// The slots follow CEvent208's LoadPictures order, so PRAXEL is 6 here, not 4 as in ev207.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4, BRAMWYN = 5, PRAXEL = 6 };
// Page 0 has no left portrait. Page 1's trailing 3 names its next step, jumping past the missing
// step 2. Steps 14 and 29 have no page and are handled by Own.
const TalkPage kPages[] = {
    {0, 0, PRAXEL, R, {"またあんたたちか！"}},
    {1, VESSA, PRAXEL, L, {"また会ったわね。", "今度は逃がさないわよ。"}, 0, 3},
    {3, VESSA, PRAXEL, R, {"しつこいぞ！"}},
    {4, VESSA, PRAXEL, L, {"しつこいのはどっちよ。", "あんたのせいで、ずっと体が重いの。"}},
    {5, VESSA, KELWIN, R, {"まったくだ。", "あの光のおかげで、", "すっかりへとへとだぜ。"}},
    {6, ILVETTE, KELWIN, L, {"プラクセル様。", "あの氷漬けの方を、", "元に戻していただけませんか。"}},
    {7, ILVETTE, ODRANA, R, {"様なんてつけなくていいわよ。", "ほら、さっさと溶かしなさい。", "溶かしたら、", "許してあげないこともないわ。"}},
    {8, KELWIN, ODRANA, L, {"それ、許す気ないだろ。"}},
    {9, KELWIN, VESSA, R, {"オドラーナの言い方はともかく、", "溶かしてくれれば話は早いわ。"}},
    {10, KELWIN, VESSA, L, {"なあ、プラクセル。", "お前、あの氷を溶かせるのか？"}},
    {11, KELWIN, VESSA, L, {"…おい、返事くらいしろよ。", "聞こえてるんだろ？"}},
    {12, BRAMWYN, VESSA, L, {"…黙り込んだわね。", "もしかして、できないんじゃない？"}},
    {13, BRAMWYN, PRAXEL, R, {"で、できるに決まってるだろ！", "今日は気分が乗らないだけだ！"}},
    {15, KELWIN, 0, L, {"…また逃げやがった。"}},
    {16, KELWIN, VESSA, R, {"しかも、また何かされたわね。", "ますます体が重いわ。"}},
    {17, KELWIN, VESSA, L, {"あいつ、逃げる時に", "必ず嫌がらせしていくな。"}},
    {18, KELWIN, VESSA, L, {"まあ、逃げ方は毎回同じだ。", "次こそ捕まえてやろうぜ。"}},
    {19, KELWIN, BRAMWYN, R, {"次に会う場所も、見当はつくわ。"}},
    {20, VESSA, BRAMWYN, L, {"あら、分かるの？", "さすが物知りね。"}},
    {21, VESSA, BRAMWYN, R, {"あの子の冷気をたどればいいのよ。"}},
    {22, KELWIN, BRAMWYN, L, {"この寒さの中で、冷気をたどるのか？"}},
    {23, KELWIN, VESSA, R, {"寒いのは一緒でしょ。文句言わないの。"}},
    {24, KELWIN, VESSA, L, {"へいへい。", "しかし、あいつが本当に", "氷を溶かせないとしたら厄介だぞ。"}},
    {25, KELWIN, VESSA, R, {"その時はその時よ。", "とにかく捕まえて、", "話はそれからね。"}},
    {26, ODRANA, VESSA, L, {"捕まえたら、まずはお仕置きよ。", "私を無視した罰だわ。"}},
    {27, ODRANA, VESSA, R, {"はいはい。", "お仕置きは捕まえてからにしなさい。"}},
    {28, BRAMWYN, VESSA, L, {"…それにしても、この疲れ方は妙ね。"}},
};
const ev::PageTable kTable = ev::Table("CEvent208", kPages);

int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 14) {
        FleeStep(e, t, 13);
    } else if (e.step == 29) {  // page 28 held under the notice, which fades in
        // Page 28 stays drawn under the spell notice. FindPage's result is dereferenced, so page
        // 28 must stay in the table.
        ev::DrawHeldPage(e, *ev::FindPage(t, 28));
        return SpellNotice(e);
    }
    return 0;
}

void Glow(CEvent& e) {
    if (e.step == 14) SpellGlow(e);
}
}  // namespace ev208

// 209: the third meeting; Odrana swings and misses, the fairy flees at step 4.
namespace ev209 {
// The slots follow CEvent209's LoadPictures order, VESSA at 1 through PRAXEL at 4.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, PRAXEL = 4 };
// Page 4 carries ev::PAGE_OWN instead of a plain flag; its step is the one Own's sliding exit
// serves.
const TalkPage kPages[] = {
    {0, ODRANA, 0, L, {"見つけたわよ、ちびっこ妖精！"}},
    {1, ODRANA, PRAXEL, R, {"うげっ、また出た！"}},
    {2, ODRANA, PRAXEL, R, {"で、でも、あたいは負けないぞ！", "ここはあたいの庭なんだから！"}},
    {3, ODRANA, PRAXEL, L, {"問答無用！", "覚悟しなさい、てやぁぁっ！"}},
    {4, ODRANA, PRAXEL, R, {"へっへーん、当たらないよーだ！"}, ev::PAGE_OWN},
    {5, ODRANA, 0, L, {"…逃げられたわ。"}},
    {6, ODRANA, KELWIN, R, {"おいおい、思いっきり空振りだったぞ。"}},
    {7, VESSA, KELWIN, L, {"かすりもしてなかったわね。"}},
    {8, VESSA, ODRANA, R, {"い、今のは足元が滑ったのよ！", "床が凍ってるんだから仕方ないじゃない！"}},
    {9, VESSA, ODRANA, L, {"はいはい、床のせいね。", "そういうことにしておいてあげるわ。"}},
    {10, VESSA, ODRANA, L, {"でも、あんなに大声で叫んだら、", "誰だって逃げるわよ。"}},
    {11, VESSA, KELWIN, R, {"違いない。", "てやぁぁっ、だもんな。", "あれじゃ、殴りかかる前に", "宣言してるようなもんだぜ。"}},
    {12, VESSA, KELWIN, L, {"…さ、追いかけるわよ。", "あの子の逃げ場も、もう残り少ないわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent209", kPages);

// Step 4: her own line as she runs off, 40 pixels a frame; Z once she is gone.
int Own(CEvent& e, const ev::PageTable& t) {
    // The page is looked up by the current step rather than a fixed number, and nothing is done if
    // it is absent. The slide uses 40 pixels per frame, and the Z is accepted at counter 8 instead
    // of the 16 that FleeStep uses.
    const TalkPage* page = ev::FindPage(t, e.step);
    if (page && ev::ExitSlideStep(e, *page, t.lineGap, 40, 8)) ev::Goto(e, e.step + 1);
    return 0;
}
}  // namespace ev209

// ---------------------------------------------------------------------------------------
// 210: the fairy's stand (group 4); Praxel (roster 7) is taken along.
namespace ev210 {
// PRAXEL is slot 1 because CEvent210's constructor lists her stand first.
enum { PRAXEL = 1, VESSA = 2, KELWIN = 3, ODRANA = 4 };
// Steps 10 and 11 have no page because kData's battleStep is 9, and the talk resumes at page 12.
// Page 26 is PAGE_KEEP so that step 27, the recruit notice, keeps its balloon.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"ここは、最初にあいつを見つけた場所だ。", "…おい、いるぞ。"}},
    {1, KELWIN, PRAXEL, R, {"…来たな、あんたたち。"}},
    {2, KELWIN, PRAXEL, R, {"あたい、もう逃げるのは疲れたんだ。", "ここで決着をつけてやる！"}},
    {3, KELWIN, PRAXEL, L, {"なんでまた、最初の場所に戻ったんだ？"}},
    {4, KELWIN, VESSA, R, {"逃げ回ってるうちに一周したんでしょ。"}},
    {5, PRAXEL, VESSA, L, {"ち、違う！", "ここが、あたいが一番", "強くなれる場所だからだ！"}},
    {6, PRAXEL, VESSA, L, {"あたいが勝ったら、", "二度とこの階に来るんじゃないぞ！", "分かったな！"}},
    {7, PRAXEL, ODRANA, R, {"いいわよ。負けたら言うこと聞きなさい。", "逃げるのは、もうなしよ。"}},
    {8, VESSA, ODRANA, L, {"はぁ…結局こうなるのね。", "まあいいわ。", "早く終わらせて、ひと眠りしましょ。"}},
    {9, VESSA, PRAXEL, R, {"余裕ぶってられるのも今のうちだ！", "あたいの本気の冷気、", "たっぷり味わわせてやる！"}},
    {12, 0, PRAXEL, R, {"うぅ…あたいが、負けた…？"}},
    {13, 0, PRAXEL, R, {"大勢でよってたかって…", "あんたたち、いじめっ子だ！", "ひきょうだぞ！"}},
    {14, KELWIN, PRAXEL, L, {"勝負を挑んできたのはお前だろ。", "文句を言われる筋合いはないぜ。"}},
    {15, KELWIN, PRAXEL, R, {"うるさいうるさい！"}},
    {16, ODRANA, PRAXEL, L, {"さて、約束よ。", "言うことを聞いてもらうわ。"}},
    {17, ODRANA, PRAXEL, L, {"あの氷漬けのこともあるし、", "きっちり責任を取ってもらうわよ。"}},
    {18, ODRANA, PRAXEL, L, {"決めたわ。", "あんた、私たちと一緒に来なさい。"}},
    {19, ODRANA, VESSA, R, {"…連れていくの？", "また騒がしくなりそうね。"}},
    {20, ODRANA, VESSA, R, {"でもまあ、一人で放っておくと", "また誰かを凍らせそうだし。", "目の届く所に置く方がましかしら。"}},
    {21, ODRANA, VESSA, L, {"そういうこと。", "それに、冷気の使い手なら", "戦力にもなるわ。"}},
    {22, ODRANA, KELWIN, R, {"こき使う気満々だな、おい。"}},
    {23, PRAXEL, KELWIN, L, {"な、なんであたいが、", "あんたたちの子分にならなきゃいけないんだ！"}},
    {24, PRAXEL, VESSA, R, {"子分じゃないわ。仲間よ。", "…まあ、似たようなものだけど。"}},
    {25, ODRANA, VESSA, L, {"さ、行くわよ。ほら、立ちなさい。"}},
    {26, ODRANA, PRAXEL, R, {"いやだー！　はーなーせー！"}, PAGE_KEEP},
};
// The name string passed to Table matches the class that runs this table.
const ev::PageTable kTable = ev::Table("CEvent210", kPages);

// The frozen figure's cell now waits for the fairy's confession (211), not the repeat visit.
void RetireRepeat(CEvent& e) { ev::SetState(e, 206, EVENT_DONE); }
}  // namespace ev210

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(200);
// The list order fixes the image slots used by ev200's enum: the three stands at 1–3 and the two
// card pictures at 4 and 5.
CEvent200::CEvent200(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, "img/Event_EV200_Graph4.png",
                             "img/Event_EV200_Graph5.png"});
}
int CEvent200::Update() {
    using namespace ev200;
    // The table is built once as a static constexpr; it names the event's own id and passes card
    // slots 4 and 5 as top and bottom.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 200, .deepest = 2}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM};
    return ev::RunScript(*this, kTable, kData);
}

// Stairs back to floor 1. up = 0 marks this as the way down, in contrast to 222's up = 1 to floor
// 3.
QUARROWEN_STAIRS(201, .toFloor = 1, .x = 40, .y = 18, .up = 0)

QUARROWEN_EVENT(202);
// The loading order sets ev202's slots, VESSA at 1 through BRAMWYN at 4.
CEvent202::CEvent202(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_BRAMWYN});
}
int CEvent202::Update() {
    // The cell is tested again at once: the relay point armed with it starts next.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 202, .recheck = 1}};
    // RunScript is given no hooks, so the twenty pages play in order up to page 20.
    return ev::RunScript(*this, ev202::kTable, kData);
}

QUARROWEN_EVENT(203);
// The three stands are loaded for the relay point; the only thing that makes it differ from
// another relay is the id passed to RunRelayPoint.
CEvent203::CEvent203(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA});
}
// All of the logic lives in RunRelayPoint, which is given this event's own id.
int CEvent203::Update() { return ev::RunRelayPoint(*this, 203); }

QUARROWEN_EVENT(204);
CEvent204::CEvent204(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA});
}
// RunRelayMarker takes no id, unlike RunRelayPoint in CEvent203.
int CEvent204::Update() { return ev::RunRelayMarker(*this); }

QUARROWEN_EVENT(205);
CEvent205::CEvent205(CEventList* owner) : CEvent(owner) {
    // The figure picture is listed first so that it lands in slot 1, which ev205::FIGURE uses.
    ev::LoadPictures(*this, {"img/Event_EV205_Graph1.png", ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE,
                             ev::STAND_BRAMWYN});
}
int CEvent205::Update() {
    // Ending 205 arms both the repeat visit 206 and the first meeting with the fairy 207. The
    // figure is drawn through the before hook, steps 3–4 through Own, and the fade through the
    // overlay hook.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 205, .arm = {206, 207}}, .before = &ev205::Figure, .own = &ev205::Own,
        .overlay = &ev205::Black};
    return ev::RunScript(*this, ev205::kTable, kData);
}

QUARROWEN_EVENT(206);
CEvent206::CEvent206(CEventList* owner) : CEvent(owner) {
    // The same figure picture is loaded into slot 1 so that ev206::Figure can draw it at
    // CEvent205's resting position.
    ev::LoadPictures(*this, {"img/Event_EV205_Graph1.png", ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent206::Update() {
    // The .end block is empty, so no state is written and the visit replays. Only
    // ev210::RetireRepeat marks 206 done.
    static constexpr ev::ScriptData kData = {.end = {}, .before = &ev206::Figure, .own = &ev206::Own};  // stays armed
    return ev::RunScript(*this, ev206::kTable, kData);
}

QUARROWEN_EVENT(207);
CEvent207::CEvent207(CEventList* owner) : CEvent(owner) {
    // The six pictures go into ev207's slots in order, PRAXEL at 4.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_PRAXEL,
                             ev::STAND_ILVETTE, ev::STAND_BRAMWYN});
}
int CEvent207::Update() {
    // tpCheck is set on the two meetings where the fairy drains TP (207 and 208); ending 207 arms
    // the second meeting, 208.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 207, .arm = {208}, .tpCheck = 1}, .own = &ev207::Own, .overlay = &ev207::Glow};
    return ev::RunScript(*this, ev207::kTable, kData);
}

QUARROWEN_EVENT(208);
CEvent208::CEvent208(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_BRAMWYN, ev::STAND_PRAXEL});
}
int CEvent208::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 208, .arm = {209}, .tpCheck = 1}, .own = &ev208::Own, .overlay = &ev208::Glow};
    return ev::RunScript(*this, ev208::kTable, kData);
}

QUARROWEN_EVENT(209);
CEvent209::CEvent209(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_PRAXEL});
}
int CEvent209::Update() {
    // Ending 209 arms the fairy's stand, 210; only Own is supplied, for the PAGE_OWN step.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 209, .arm = {210}}, .own = &ev209::Own};
    return ev::RunScript(*this, ev209::kTable, kData);
}

QUARROWEN_EVENT(210);
CEvent210::CEvent210(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_PRAXEL, ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA});
}
int CEvent210::Update() {
    // The notice keeps the last page's balloon while Odrana drags the fairy off to the left.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 210, .arm = {211}, .tpCheck = 1, .recruit = 7},
        .battleStep = 9, .group = 4, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 27, .noticeText = "Praxel が仲間に加えられた！", .noticeLimit = 120, .noticeEnds = 1,
        .onEnd = &ev210::RetireRepeat, .noticeSlide = 4, .noticeSlideFrom = ev::TALK_SLIDE};
    return ev::RunScript(*this, ev210::kTable, kData);
}

// The second half's registrations are called from RegisterFloor02Events, so callers need only this
// one entry point.
void RegisterFloor02EventsB(EventRegistry& r);  // floor02_b.cpp

// Ids 200–210 are registered here, including the stairs 201 made by a macro; the second half
// follows.
void RegisterFloor02Events(EventRegistry& r) {
    REGISTER_EVENT(r, 200);
    REGISTER_EVENT(r, 201);
    REGISTER_EVENT(r, 202);
    REGISTER_EVENT(r, 203);
    REGISTER_EVENT(r, 204);
    REGISTER_EVENT(r, 205);
    REGISTER_EVENT(r, 206);
    REGISTER_EVENT(r, 207);
    REGISTER_EVENT(r, 208);
    REGISTER_EVENT(r, 209);
    REGISTER_EVENT(r, 210);
    RegisterFloor02EventsB(r);
}
