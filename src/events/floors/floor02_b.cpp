// The event classes of floor 2, second half (ids 211-227): the frozen one carried off,
// the collapsed passage and the ice bridge, the swordswoman's challenge, the chests and the
// scrapbook, the darkness, the stairs up, the insect breeder's request and hunt, the
// reporter, and the butterfly.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

// Returns 1 only when the party exists, the roster index is in range and that character's joined
// flag is set. A missing event list or party gives 0. The callers pass 6 for Tibbane and 7 for
// Praxel.
int Joined(const CEvent& e, int chara) {
    const CParty* p = e.eventList ? e.eventList->party : nullptr;
    return p && chara >= 0 && chara < CHARA_COUNT && p->joined[chara] ? 1 : 0;
}

// The porter carries the frozen one off: both visits of the cell are over, and the sunny
// spot of floor 1 waits for the block instead of its own remarks.
void CarryBlock(CEvent& e) {
    // 211 and 212 are both closed, so whichever visit carries the block retires the other one too.
    // Ids 123 and 124 are closed and 125 is armed, in that order, so that floor 1's sunny spot
    // switches to the block.
    for (int id : {211, 212, 123, 124}) ev::SetState(e, id, EVENT_DONE);
    ev::SetState(e, 125, EVENT_ARMED);
}

// ---------------------------------------------------------------------------------------
// 211: the fairy owns up; with Tibbane the block is carried off, else it is left.
namespace ev211 {
// The slots follow CEvent211's LoadPictures order: the block picture at 1, TIBBANE at 6.
enum { BLOCK = 1, VESSA = 2, KELWIN = 3, PRAXEL = 4, BRAMWYN = 5, TIBBANE = 6 };
// Step 0 and step 31 have no page; Own handles both. Pages 32–35 end the carry, and pages 40–50
// are the branch without a porter. Each ends with its own PAGE_END.
const TalkPage kPages[] = {
    {1, VESSA, 0, L, {"着いたわ。例の氷漬けよ。", "…で、プラクセル。"}},
    {2, VESSA, PRAXEL, R, {"な、なんだよ。"}},
    {3, KELWIN, PRAXEL, L, {"これ、お前がやったんだよな？"}},
    {4, KELWIN, VESSA, R, {"とぼけても無駄よ。", "この階で氷を操れるのは、", "あんたくらいのものだって", "ブラムウィンも言ってたわ。"}},
    {5, PRAXEL, VESSA, L, {"…そうだよ、あたいがやった。", "ちょっと驚かそうと思っただけだ。"}},
    {6, PRAXEL, VESSA, R, {"驚かすだけで氷漬け？", "加減ってものを知らないのね。", "いいから、さっさと元に戻しなさい。"}},
    {7, PRAXEL, VESSA, R, {"あんたが凍らせたんだから、", "溶かすのもあんたの仕事でしょ。"}},
    {8, PRAXEL, VESSA, L, {"…できない。", "あたい、溶かすのは無理なんだ。"}},
    {9, PRAXEL, VESSA, R, {"はぁ？", "凍らせるだけ凍らせて、後は知らないって？"}},
    {10, PRAXEL, VESSA, L, {"し、仕方ないだろ！", "あたいは冷やすのが専門なんだ！", "あんたみたいな寝ぼすけに言われたくない！"}},
    {11, PRAXEL, VESSA, R, {"誰が寝ぼすけよ、このちびっこ。", "後先考えずに凍らせる方が、", "よっぽどたちが悪いわ。"}},
    {12, KELWIN, VESSA, L, {"おいおい、二人とも。", "…しかし参ったな。", "これじゃ打つ手なしじゃないか。"}},
    {13, KELWIN, BRAMWYN, R, {"そうでもないわ。", "落ち着きなさい、ケルウィン。"}},
    {14, KELWIN, BRAMWYN, R, {"打つ手がないと決めつけるのは、", "まだ早いわ。", "考え方を変えればいいのよ。"}},
    {15, VESSA, BRAMWYN, L, {"考え方って？"}},
    {16, VESSA, KELWIN, R, {"溶かせないなら、どうするってんだ？"}},
    {17, BRAMWYN, KELWIN, L, {"プラクセルの力はね、", "凍らせる力じゃないの。"}},
    {18, BRAMWYN, KELWIN, L, {"熱を奪う力なのよ。", "奪うことはできても、", "与えることはできないわ。", "だから、元には戻せないの。"}},
    {19, BRAMWYN, KELWIN, L, {"つまり、あの氷を溶かすには", "外から熱を与えればいいのよ。", "ただし、急に熱しすぎると", "中の人まで傷めてしまうわ。"}},
    {20, BRAMWYN, PRAXEL, R, {"じゃあ、火であぶればいいのか？", "あたい、火は大っ嫌いだけど。"}},
    {21, BRAMWYN, PRAXEL, L, {"だめよ。焦げてしまうわ。", "もっと穏やかな熱でないと。"}},
    {22, BRAMWYN, KELWIN, R, {"穏やかな熱、ねぇ…。", "日向に置いとくとかか？"}},
    {23, BRAMWYN, KELWIN, R, {"…待てよ。一階にあったよな。", "鏡みたいな葉っぱの日向が。"}},
    {24, BRAMWYN, KELWIN, L, {"ええ。あそこなら溶かせるはずよ。"}},
    {25, BRAMWYN, KELWIN, L, {"問題は、誰が運ぶかだけど…", "…ティバーネ。"}},
    {26, BRAMWYN, TIBBANE, R, {"え…？", "ま、まさか、わたしが", "運ぶんですかぁ…？"}},
    {27, BRAMWYN, TIBBANE, L, {"あなた以外に誰がいるの。", "荷物持ちでしょう？", "日向が見つかるまで、ずっとよ。"}},
    {28, BRAMWYN, TIBBANE, R, {"こ、こんな大きな氷ですよぉ！？", "冷たいし、重いし…"}},
    {29, BRAMWYN, TIBBANE, L, {"大丈夫。門番なんだから、", "体は丈夫でしょう？"}},
    {30, BRAMWYN, TIBBANE, R, {"うぅ…わかりましたぁ…", "よいしょ…っ、つ、冷たいですぅ…！"}, PAGE_KEEP},
    {32, BRAMWYN, TIBBANE, L, {"落とさないようにね。"}},
    {33, BRAMWYN, VESSA, R, {"…なんだか、かわいそうになってきたわ。", "私は絶対に運ばないけど。"}},
    {34, BRAMWYN, VESSA, L, {"それでいいのよ。", "適材適所というものだわ。"}},
    {35, BRAMWYN, TIBBANE, R, {"ひどいですぅ…"}, PAGE_END},
    {40, BRAMWYN, VESSA, R, {"でも、どうやって一階まで運ぶのよ。", "こんな大きな氷の塊。"}},
    {41, PRAXEL, VESSA, L, {"あ、あたいは無理だぞ！", "こんな重いの、持ち上がらない！"}},
    {42, PRAXEL, VESSA, L, {"あたいの腕を見ろ。", "こんなに細いんだから！"}},
    {43, PRAXEL, VESSA, L, {"だいたい、妖精は", "力仕事なんか", "しないものなんだ！"}},
    {44, PRAXEL, VESSA, R, {"いばって言うことじゃないわね。"}},
    {45, KELWIN, VESSA, L, {"ヴェッサ、お前が運べよ。"}},
    {46, KELWIN, VESSA, R, {"いやよ。あんたが運びなさい。"}},
    {47, KELWIN, VESSA, L, {"俺は魔法使いだぜ。力仕事は専門外だ。"}},
    {48, KELWIN, BRAMWYN, R, {"…困ったわね。", "私も重い物は持てないし。"}},
    {49, KELWIN, BRAMWYN, R, {"こういう時、黙って", "力仕事をしてくれる使い走りが", "いてくれると助かるんだけど。"}},
    {50, KELWIN, BRAMWYN, R, {"今は置いていくしかないわね。", "人手が見つかったら、", "また取りに来ましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent211", kPages);

// The block slides in at step 0 (counter 8 gives x = 98) and rests there through page 30. At step
// 31 it leaves to the left at 50 pixels per tick, so counter 16 gives 98 − 800 = −702. No block is
// drawn after step 31.
void Block(CEvent& e) {
    int x;
    if (e.step == 0) x = 738 - 80 * e.counter;
    else if (e.step <= 30) x = 98;
    else if (e.step == 31) x = 98 - 50 * e.counter;
    else return;
    DrawImage(x, 48, e.image[BLOCK], 0);
}

// Steps 0 and 31 have no page; every other step returns 0.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 0) {  // the block slides in; Z once it rests
        // Z is only accepted once the block has stopped at counter 8.
        if (ev::Rise(e, 8) >= 8 && ev::Decided(e)) ev::Goto(e, 1);
    } else if (e.step == 31) {  // Tibbane carries it off under page 30; no key
        // Page 30 stays drawn while the block is carried off. Its FindPage result is dereferenced,
        // so page 30 must exist.
        ev::DrawHeldPage(e, *ev::FindPage(t, 30));
        // The carry advances to page 32 on its own after 16 ticks; no key is read.
        if (ev::Rise(e, 16) >= 16) ev::Goto(e, 32);
    }
    return 0;
}

// Page 24 asks for the porter: without Tibbane the party argues instead.
void Turn(CEvent& e, const TalkPage& page) {
    // Page 24 is shown either way; only the step that follows changes. With roster 6 absent the
    // script jumps to 40, and pages 25–35, which need Tibbane, are skipped.
    if (page.step == 24 && !Joined(e, 6)) ev::Goto(e, 40);
}

// The carry path ends at page 35 and runs CarryBlock. The other ending, page 50, arms the repeat
// visit 212 so the block can be fetched later.
void End(CEvent& e) {
    if (e.step == 35) CarryBlock(e);
    else ev::SetState(e, 212, EVENT_ARMED);
}
}  // namespace ev211

// 212: the block again; Odrana makes Tibbane carry it once she is with the party.
namespace ev212 {
// BLOCK is 6 because CEvent212 loads the block picture last; the stands fill slots 1–5.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, TIBBANE = 4, BRAMWYN = 5, BLOCK = 6 };
// Pages 1–16 are the porter branch, with step 12 handled by Own. Pages 20–24 are the branch
// without her, ending in PAGE_LEAVE. Step 0 has no page and chooses between the two.
const TalkPage kPages[] = {
    {1, ODRANA, 0, L, {"例の氷漬けね。", "ちょうどいいわ。ティバーネ、来なさい。"}},
    {2, ODRANA, TIBBANE, R, {"は、はいぃ、お嬢様。", "…なんだか嫌な予感がしますぅ。"}},
    {3, ODRANA, TIBBANE, L, {"この氷、あんたが運びなさい。"}},
    {4, ODRANA, TIBBANE, R, {"ええぇっ！？", "こ、これをですかぁ！？"}},
    {5, ODRANA, TIBBANE, L, {"一階の日向までよ。"}},
    {6, ODRANA, TIBBANE, R, {"一階って…", "また階段を下りるんですかぁ…？"}},
    {7, ODRANA, TIBBANE, L, {"日向に置けば溶けるのよ。", "溶けるまでの辛抱じゃない。"}},
    {8, ODRANA, TIBBANE, L, {"いい、日向が見つかるまで、", "その氷を下ろすんじゃないわよ。", "途中で落としたりしたら、", "お給金から引くからね。"}},
    {9, ODRANA, TIBBANE, R, {"そ、そんなぁ…", "門番のお仕事に、", "氷運びは入ってないですぅ…"}},
    {10, ODRANA, TIBBANE, L, {"今、入ったわ。"}},
    {11, ODRANA, TIBBANE, R, {"うぅ…わかりましたぁ…", "よいしょ…っ、お、重いですぅ…！"}},
    {13, KELWIN, TIBBANE, L, {"…なんか、気の毒になってきたな。"}},
    {14, KELWIN, VESSA, R, {"じゃあ、あんたが代わってあげたら？"}},
    {15, KELWIN, VESSA, L, {"…ティバーネ、頑張れよ！"}},
    {16, KELWIN, TIBBANE, R, {"うわぁぁん、ひどいですぅ！"}, PAGE_END},
    {20, VESSA, 0, L, {"例の氷漬けね。", "…早く出してあげたいけど。"}},
    {21, VESSA, KELWIN, R, {"運ぶにしても、こんなでかい塊だ。", "進んで担ぎたがる奴はいないだろ。"}},
    {22, BRAMWYN, KELWIN, L, {"こういう時、文句を言わずに", "運んでくれる人がいればね。"}},
    {23, BRAMWYN, KELWIN, L, {"丈夫で、力持ちで、", "言われたことは断れない…", "そんな使い走りが。"}},
    {24, BRAMWYN, KELWIN, L, {"まあ、ないものねだりね。", "今は諦めて、先に進みましょう。", "…そのうち見つかるかもしれないし。"}, PAGE_LEAVE},
};
const ev::PageTable kTable = ev::Table("CEvent212", kPages);

// The block stands at 738 on step 0, rests at 98 for pages 1–11, and slides left at step 12
// (counter 8 gives 98 − 640 = −542). Every other step, including 20–24, draws no block.
void Block(CEvent& e) {
    int x;
    if (e.step == 0) x = 738;
    else if (e.step <= 11) x = 98;
    else if (e.step == 12) x = 98 - 80 * e.counter;
    else return;
    DrawImage(x, 48, e.image[BLOCK], 0);
}

// Step 0 lasts a single frame. The step is assigned directly, so the counter set just before it is
// kept, and the chosen first page starts its slide from 1.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step == 0) {  // one frame: is the porter with the party? The first page slides from 1.
        e.counter = 1;
        e.step = Joined(e, 6) ? 1 : 20;
    } else if (e.step == 12) {  // Tibbane walks off with the block, Odrana behind her
        // Step 12 has no page, so page 11's balloon and lines are redrawn by hand while the block
        // leaves.
        const TalkPage& held = *ev::FindPage(t, 11);
        ev::Rise(e, 8);
        e.DrawTalk(held.left, held.right, held.speaker, e.eventList->system);
        ev::DrawLines(held.speaker, held.line, held.LineCount());
        // The key is read from the first frame, so Z moves on to page 13 even if the 8-tick walk
        // has not finished.
        if (ev::Decided(e)) ev::Goto(e, 13);
    }
    return 0;
}
}  // namespace ev212

// ---------------------------------------------------------------------------------------
// 213: the collapsed passage; the fairy bridges it with ice when she is along.
namespace ev213 {
// The slots follow CEvent213's LoadPictures order; PRAXEL at 5 is used by BridgePortraits.
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, ILVETTE = 4, PRAXEL = 5 };
// Pages 1–13 play without the fairy and pages 20–27 with her. Step 0 chooses the branch, and steps
// 23–24, the bridge itself, have no page and are handled by Own.
const TalkPage kPages[] = {
    {1, KELWIN, 0, L, {"うわっ、道が崩れてるぜ。"}},
    {2, KELWIN, VESSA, R, {"…向こう岸まで、だいぶあるわね。"}},
    {3, KELWIN, VESSA, L, {"なに、飛んで越えりゃいいじゃないか。", "ひとっ飛びだろ、こんなの。"}},
    {4, KELWIN, VESSA, R, {"それができるのは、あんただけでしょ。", "却下よ、却下。"}},
    {5, KELWIN, VESSA, L, {"…誰も聞いちゃいないな。"}},
    {6, KELWIN, ODRANA, R, {"せめて足場があればね。", "氷で橋でも架けられたらいいのに。"}},
    {7, KELWIN, ODRANA, R, {"この階、これだけ凍ってるんだもの。", "氷くらい、誰か何とかしなさいよ。"}},
    {8, KELWIN, ODRANA, L, {"無茶言うなよ。"}},
    {9, KELWIN, ILVETTE, R, {"氷を自在に操る妖精でも", "いれば話は別でございますが。", "…そう都合よくはまいりませんね。"}},
    {10, KELWIN, ILVETTE, L, {"だよなぁ。"}},
    {11, KELWIN, VESSA, R, {"仕方ないわね。", "別の道を探して、また来ましょ。"}},
    {12, KELWIN, VESSA, L, {"…結局、遠回りか。"}},
    {13, KELWIN, VESSA, L, {"ま、しょうがないな。"}, PAGE_END},
    {20, VESSA, 0, L, {"あら、道が崩れてるわ。"}},
    {21, VESSA, KELWIN, R, {"こりゃ、向こうまで渡れそうにないな。"}},
    {22, PRAXEL, KELWIN, L, {"ふっふーん、ここはあたいの出番だな！", "見てろよ、氷の橋をかけてやる！"}},
    {25, PRAXEL, KELWIN, R, {"いやあ、見事な橋だったな。", "やるじゃないか、プラクセル。"}},
    {26, VESSA, KELWIN, L, {"…ねえ、後ろを見て。", "橋、もう溶けてなくなってるわ。", "これじゃ、この道からは", "戻れないわね。"}},
    {27, VESSA, KELWIN, R, {"ま、前に進むしかないってことだ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent213", kPages);

// The fairy on the left, Kelwin dimmed on the right, with no balloon.
void BridgePortraits(CEvent& e) {
    // The fairy is drawn at full brightness and Kelwin at 170 gray, and the tint is reset so later
    // drawing is unaffected.
    DrawImage(0, 30, e.image[PRAXEL], 1);
    SetDrawTint(170, 170, 170);
    DrawImage(356, 30, e.image[KELWIN], 1);
    SetDrawTint(255, 255, 255);
}

int Own(CEvent& e, const ev::PageTable&) {
    // The dungeon pointer is checked before each use, so the event still runs without a map.
    CDungeon* d = e.eventList->dungeon;
    if (e.step == 0) {
        // A bridge already in the map (the map keeps this cell at 10 otherwise): nothing to do.
        if (d && d->trueMap[10][20] == 10) return 1;
        // Roster 7 is Praxel, the recruit from event 210.
        e.step = Joined(e, 7) ? 20 : 1;
    } else if (e.step == 23) {  // the ice bridge: a blue glow, full from counter 9
        // With 30 added per tick, the glow reaches 120 at counter 4. Rise takes 60 ticks to finish
        // the step.
        const int c = ev::Rise(e, 60);
        CSystem* s = e.eventList->system;
        SetBlendMode(BLEND_ADD, 30 * c);
        SetDrawTint(100, 100, 255);
        DrawImage(0, 0, s ? s->grayScreen : 0, 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawTint(255, 255, 255);
        BridgePortraits(e);
        if (c >= 60) {
            // The party is moved only after the full 60 ticks.
            if (d) {
                d->SetPosition(2, 10, 22);
                // ObserveCell reads d->x and d->y after SetPosition, so it sees the new cell;
                // swapping the two calls would observe the old one.
                d->ObserveCell(d->x, d->y);
            }
            ev::Goto(e, 24);
        }
    } else if (e.step == 24) {
        BridgePortraits(e);
        // The portraits stay up during WaitStep's 30 ticks, after which page 25 follows.
        ev::WaitStep(e, 30, 25);
    }
    return 0;
}
}  // namespace ev213

// ---------------------------------------------------------------------------------------
// 214: the swordswoman's challenge (group 5); Pirra (roster 9) joins.
namespace ev214 {
// PIRRA is slot 1 because CEvent214 loads her stand first.
enum { PIRRA = 1, VESSA = 2, KELWIN = 3, ODRANA = 4, ILVETTE = 5 };
// Page 0 has no portraits on either side. Steps 18–19 have no page because kData's battleStep is
// 17, and the talk resumes at page 20. Page 33 is followed by the recruit notice at step 34.
const TalkPage kPages[] = {
    {0, 0, 0, R, {"そこの者たち、お待ちなさい！"}},
    {1, VESSA, 0, L, {"…誰？"}},
    {2, VESSA, PIRRA, R, {"ようやく見つけました。"}},
    {3, KELWIN, PIRRA, L, {"見つけたって、俺たちをか？"}},
    {4, KELWIN, PIRRA, L, {"悪いけど、人違いじゃないか？", "俺たち、あんたとは初対面だぜ。"}},
    {5, KELWIN, PIRRA, R, {"とぼけても無駄です。", "この迷宮が現れたのは、", "あなたたちの仕業でしょう。"}},
    {6, VESSA, PIRRA, L, {"…はぁ？", "何をどう見たら、そうなるのよ。"}},
    {7, VESSA, PIRRA, R, {"迷宮が現れる少し前、", "主様の領地が荒らされました。", "怪しい者は全て調べます。"}},
    {8, VESSA, PIRRA, R, {"迷宮をうろつく怪しい一行。", "あなたたち以外にいません。"}},
    {9, ODRANA, PIRRA, L, {"怪しいですって？", "失礼ね。私はヴァントムーア邸の主よ。"}},
    {10, ODRANA, VESSA, R, {"まあ、うろついてるのは確かね。", "否定はできないわ。"}},
    {11, KELWIN, VESSA, L, {"おいおい、認めるなよ。", "…まあ、寝ぼけた顔の奴と", "口の悪いお嬢様の一行だもんな。"}},
    {12, KELWIN, PIRRA, R, {"ふざけないでください。", "私は真剣に聞いているのです。"}},
    {13, ILVETTE, PIRRA, L, {"相変わらず生真面目でいらっしゃる。", "ピラ様。"}},
    {14, ILVETTE, PIRRA, R, {"あなたは…ヴァントムーアの", "メイド長ですね。"}},
    {15, ILVETTE, PIRRA, L, {"覚えていただき光栄です。", "ですが、わたくしどもは", "犯人ではございませんよ。"}},
    {16, ILVETTE, PIRRA, R, {"…問答は無用です。", "真実は、斬れば分かります！"}},
    {17, ILVETTE, PIRRA, R, {"剣を抜きなさい！", "手加減はしません！"}},
    {20, VESSA, 0, L, {"…ふう。", "これで少しは話を聞く気になった？"}},
    {21, VESSA, ODRANA, R, {"いい？　よく聞きなさい。", "私たちだって、この迷宮に迷惑してるのよ。"}},
    {22, VESSA, ODRANA, R, {"町に魔物があふれないよう、", "こうして頂上を目指してるの。", "犯人扱いされる筋合いはないわ。"}},
    {23, KELWIN, ODRANA, L, {"そうそう。", "それに、あんたの早とちりは", "今に始まったことじゃないよな。", "町の噂で聞いたぜ。"}},
    {24, KELWIN, PIRRA, R, {"な、何の話ですか。"}},
    {25, KELWIN, PIRRA, R, {"そ、その話は関係ないだろう！"}},
    {26, VESSA, PIRRA, L, {"あら、何の話？", "詳しく聞きたいわね。"}},
    {27, VESSA, KELWIN, R, {"怪しい奴を追いかけて、", "主人の客を斬りかけたって話さ。"}},
    {28, ILVETTE, KELWIN, L, {"その節は、うちの門番も", "たいそう怯えておりました。"}},
    {29, ILVETTE, VESSA, R, {"つまり、今日と同じことを", "前にもやったってわけね。", "懲りないわねぇ。"}},
    {30, PIRRA, VESSA, L, {"…くっ。", "今回は、私の早とちりだったと認めます。"}},
    {31, PIRRA, ODRANA, R, {"分かればいいのよ。", "どうせ行き先は同じでしょ。", "あんたも一緒に来なさい。"}},
    {32, PIRRA, ODRANA, L, {"…確かに、一人で探すより", "確実かもしれません。", "あなたたちを見張る意味でも。"}},
    {33, PIRRA, ODRANA, L, {"分かりました。", "この剣、しばらくお貸しします。"}},
};
const ev::PageTable kTable = ev::Table("CEvent214", kPages);
}  // namespace ev214

// ---------------------------------------------------------------------------------------
// 220: one of the reporter's scrapbooks.
namespace ev220 {
enum { VESSA = 1, KELWIN = 2 };
// The pages are numbered in tens, the same 10 that is passed as Table's third argument.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、何か落ちてるわ。", "…また、ノート？"}},
    {10, VESSA, KELWIN, R, {"表紙に名前がある。", "こいつもゼリスのスクラップ帳だな。"}},
    {20, VESSA, KELWIN, L, {"一冊じゃなかったのね。", "何冊も持ち歩いてるのかしら。", "そそっかしい人ね。"}},
    {30, VESSA, KELWIN, R, {"まとめて返してやろうぜ。", "それまで俺が預かっとく。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent220", kPages, 10);
}  // namespace ev220

// 221: the darkness again; Dovessa stumbles through it unseen.
namespace ev221 {
enum { VESSA = 1, KELWIN = 2, ODRANA = 3, BRAMWYN = 4 };
// Pages 0–5 name their next step explicitly, with 5 leading to 10. Pages 10–50 are the voice in
// the dark with no left portrait, ending in PAGE_KEEP. Step 60 has no page and is handled by Lift.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…また、暗くなってきたわね。"}, 0, 1},
    {1, VESSA, KELWIN, R, {"この感じ、一階の時と同じだな。"}, 0, 2},
    {2, ODRANA, KELWIN, L, {"ってことは、またあの子ね。"}, 0, 3},
    {3, ODRANA, VESSA, R, {"ドヴェッサね。どこにいるのかしら。"}, 0, 4},
    {4, KELWIN, VESSA, L, {"ブラムウィン、頼むよ。", "あいつに闇を引っ込めるよう言ってくれ。"}, 0, 5},
    {5, KELWIN, BRAMWYN, R, {"無理よ。姿も見えないのに。"}, 0, 10},
    {10, 0, BRAMWYN, L, {"あれぇ…また真っ暗だよぉ…", "ここ、どこなのぉ…？"}},
    {20, 0, BRAMWYN, L, {"いたっ。…また壁だぁ。"}},
    {30, 0, BRAMWYN, L, {"おなか、すいたなぁ…", "なにか、おいしいものないかなぁ…"}},
    {40, 0, BRAMWYN, L, {"あいたっ。…今度は柱だよぉ。"}},
    {50, 0, BRAMWYN, L, {"うぅ…あっちかなぁ…", "…こっちかなぁ…"}, PAGE_KEEP},
    {70, 0, BRAMWYN, R, {"足元に気をつけなさい、ドヴェッサ。"}},
    {80, ODRANA, BRAMWYN, L, {"ゴンゴンぶつかってたわね。", "痛そうな音がしてたわ。"}},
    {90, ODRANA, VESSA, R, {"…行っちゃったみたいね。", "ぶつかりながらでも進めるなんて、", "ある意味たくましいわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent221", kPages, 10);

// The veil deepens page by page (c: the page's counter after this frame's rise).
void Veil(CEvent& e) {
    // The darkness is 40 per page plus 10 per slide tick. For example, step 2 with c = 3 gives 80
    // + 30 = 110. Steps up to 50 are fully dark at 255, and from 60 on Lift draws it.
    const int c = e.counter < ev::TALK_SLIDE ? e.counter + 1 : e.counter;
    if (e.step <= 5) ev::DrawDarkness(e.eventList->system, 40 * e.step + 10 * c);
    else if (e.step <= 50) ev::DrawDarkness(e.eventList->system, 255);
}

// Step 60: the darkness lifts around Bramwyn; Z once it is gone.
int Lift(CEvent& e, const ev::PageTable&) {
    // Lift returns at once outside step 60, so it can be given as the own hook for every step.
    if (e.step != 60) return 0;
    const int c = ev::Rise(e, 60);
    // The darkness fades from 240 to 0 over 60 ticks: c = 30 gives 120.
    ev::DrawDarkness(e.eventList->system, 240 - 4 * c);
    SetDrawTint(170, 170, 170);
    DrawImage(356, 30, e.image[BRAMWYN], 1);
    SetDrawTint(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
    // Z is only accepted once the darkness is gone, and then the talk resumes at page 70.
    if (c >= 60 && ev::Decided(e)) ev::Goto(e, 70);
    return 0;
}
}  // namespace ev221

// ---------------------------------------------------------------------------------------
// 223: the insect breeder's request; it arms the bug set and her waiting place.
namespace ev223 {
// The slots follow CEvent223's LoadPictures order, NIMBET at 4.
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3, NIMBET = 4 };
// Every page is numbered in tens from 0 to 270, and only the last one ends the event.
const TalkPage kPages[] = {
    {0, NIMBET, 0, L, {"あっ、ヴェッサじゃん！　おーい！"}},
    {10, NIMBET, VESSA, R, {"…ニンベット。", "その声、嫌な予感しかしないわ。"}},
    {20, NIMBET, VESSA, L, {"えー、ひどいなぁ。", "久しぶりに会ったのにさ。", "ちょっと頼みがあるだけだってば。"}},
    {30, NIMBET, KELWIN, R, {"ほら来た。", "こいつの頼み事ってのは、", "たいてい面倒なんだよな。"}},
    {40, ILVETTE, KELWIN, L, {"以前お屋敷の庭で、", "毛虫が大発生した件もございました。"}},
    {50, ILVETTE, VESSA, R, {"　引き受ける", "→断る"}},
    {60, NIMBET, VESSA, L, {"ちょっと、話くらい聞いてよ！", "あたしの虫が逃げちゃったんだってば！"}},
    {70, NIMBET, ILVETTE, R, {"虫、でございますか。", "どのような虫でしょう。"}},
    {80, VESSA, ILVETTE, L, {"…聞いちゃったわね。", "もう逃げられないわよ、これ。"}},
    {90, VESSA, NIMBET, R, {"あたしが育てた、特製の虫なの！", "すっごく強くて、すっごく大きいの。", "それが四匹、迷宮に逃げちゃって。"}},
    {100, VESSA, NIMBET, L, {"　もちろん手伝う", "→寝る"}},
    {110, VESSA, NIMBET, R, {"寝ないでよ！", "ちゃんと聞いてってば！"}},
    {120, VESSA, NIMBET, L, {"はいはい。", "で、その虫をどうしろって？"}},
    {130, VESSA, KELWIN, R, {"捕まえてこいってんだろ。", "いっそ虫も仲間にしたらどうだ？", "強いんだろ？"}},
    {140, VESSA, KELWIN, L, {"嫌よ。", "虫と並んで迷宮を歩くなんて、", "考えただけでぞっとするわ。"}},
    {150, VESSA, NIMBET, R, {"えー、いい子たちなのに。", "ちょっと食いしん坊なだけだよ。"}},
    {160, VESSA, NIMBET, R, {"一匹は一階で見たって話だし、", "この階にも一匹いるはずなの。", "残りはもっと上の方かな。", "見つけたら、連れて帰ってきてよ。"}},
    {170, VESSA, NIMBET, R, {"あ、乱暴にしちゃダメだよ？", "大事に育てた子たちなんだから。"}},
    {180, KELWIN, NIMBET, L, {"大事にって言われてもなぁ。", "向こうが大人しくしてくれるかどうか。"}},
    {190, KELWIN, ILVETTE, R, {"…ヴェッサ様、いかがいたしましょう。"}},
    {200, KELWIN, ILVETTE, R, {"お断りしても、", "ついて来られそうな勢いでございます。"}},
    {210, NIMBET, ILVETTE, L, {"もちろん！", "引き受けてくれるまで、", "ずーっとついて行くからね！"}},
    {220, NIMBET, KELWIN, R, {"…だってよ、ヴェッサ。", "どうせ上に行くついでだ。", "見かけたら何とかする、", "ってことでいいんじゃないか？"}},
    {230, VESSA, KELWIN, L, {"…はぁ。仕方ないわね。"}},
    {240, VESSA, NIMBET, R, {"やったぁ！", "さすがヴェッサ、話が分かるじゃん！", "あたし、ここで待ってるからね！"}},
    {250, VESSA, NIMBET, L, {"見かけたら、よ。", "わざわざ探し回ったりは", "しないからね。"}},
    {260, VESSA, NIMBET, R, {"うんうん、それでいいってば！", "四匹そろったら教えてね。", "ずっとここで待ってるから！"}},
    {270, VESSA, NIMBET, L, {"…ずっとここにいる気なのね。", "まあ、好きにしなさい。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent223", kPages, 10);
}  // namespace ev223

// 224: one of the breeder's insects (group 12).
namespace ev224 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3 };
// Steps 70–80 have no page because kData's battleStep is 60, and the talk resumes at page 90.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…何よ、あの派手な虫。"}},
    {10, VESSA, KELWIN, R, {"でかいな…。", "それに、毒々しい模様だぜ。", "普通の虫じゃないぞ、あれ。"}},
    {20, ILVETTE, KELWIN, L, {"ニンベット様が仰っていた、", "逃げた虫ではございませんか。"}},
    {30, ILVETTE, KELWIN, R, {"ああ、四匹のうちの一匹か。", "…捕まえろって言われてもなぁ。"}},
    {40, VESSA, KELWIN, L, {"捕まえる？　あれを？", "どう見ても、私たちを", "おやつにする気でいるわよ。"}},
    {50, VESSA, ILVETTE, R, {"大人しくしていただくには、", "少々手荒な方法しかなさそうです。"}},
    {60, KELWIN, ILVETTE, L, {"よし、やるか！", "悪いな、ニンベット！", "手加減できる相手じゃなさそうだ！"}},
    {90, VESSA, 0, L, {"…ふう。害虫駆除、完了ね。"}},
    {100, VESSA, ILVETTE, R, {"これで一匹でございますね。", "残りは、あと何匹でしたでしょうか。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent224", kPages, 10);
}  // namespace ev224

// 225: the breeder waits; once the four insects are gone, Nimbet (roster 12) is taken along.
namespace ev225 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3, NIMBET = 4 };
// These are the four ids that CEvent223 arms. The 4 passed as setCount matches this array's size.
constexpr int kBugSet[] = {130, 224, 312, 416};
// Pages 10–30 play while the set is incomplete and end in PAGE_LEAVE. Pages 100–210 play once all
// four are done and lead to the notice at step 220. There is no page 0.
const TalkPage kPages[] = {
    {10, NIMBET, 0, L, {"あっ、ヴェッサ！", "あたしの虫、四匹とも見つかった？"}},
    {20, NIMBET, VESSA, R, {"…まだよ。"}},
    {30, NIMBET, 0, L, {"そっかぁ…。", "じゃあ、引き続きよろしくね！", "あたし、ずっとここで待ってるから。", "四匹そろったら、すぐ教えてよね！"}, PAGE_LEAVE},
    {100, NIMBET, 0, L, {"あっ、ヴェッサ！", "あたしの虫、四匹とも見つかった？"}},
    {110, NIMBET, VESSA, R, {"ええ、見つけたわよ。四匹とも。", "ちゃんと退治しておいたわ。"}},
    {120, NIMBET, VESSA, L, {"…たいじ？", "たいじって、退治！？"}},
    {130, NIMBET, KELWIN, R, {"ああ、四匹とも片付けたぜ。", "向こうが本気で襲ってくるんだ。", "捕まえるなんて無理な話さ。", "悪く思うなよ。"}},
    {140, NIMBET, KELWIN, L, {"捕まえてって言ったじゃん！", "あたしの子たちがぁ…！"}},
    {150, NIMBET, VESSA, R, {"見かけたら何とかする、", "って約束だったでしょ。", "ちゃんと何とかしたわよ。"}},
    {160, NIMBET, VESSA, L, {"そういう意味じゃないってば！", "ひどいよ、ヴェッサ！"}},
    {170, NIMBET, VESSA, R, {"それより、あんた。", "あの虫のおかげで、", "私たち、散々な目に遭ったのよ。", "その分は返してもらわないとね。"}},
    {180, ILVETTE, VESSA, L, {"ヴェッサ様の仰る通りでございます。", "ニンベット様。"}},
    {190, ILVETTE, VESSA, L, {"本日より、ニンベット様には", "わたくしどもと共に", "迷宮を探索していただきます。", "虫の分まで、しっかりと。"}},
    {200, ILVETTE, NIMBET, R, {"えっ、ちょっと待って！", "なんでそうなるの！？"}},
    {210, ILVETTE, NIMBET, R, {"あたし、虫の世話で忙しいの！", "ねえ、誰か止めてよ！", "た、助けてぇー！"}},
};
const ev::PageTable kTable = ev::Table("CEvent225", kPages, 10);
// Nimbet joins with 15 of 15 TP.
constexpr ev::RecruitFields kFields = {.maxTp = 15, .tp = 15};
}  // namespace ev225

// 226: the reporter; with all five scrapbooks back, Zelis (roster 14) joins.
namespace ev226 {
enum { VESSA = 1, KELWIN = 2, ZELIS = 3 };
// Five scrapbook ids, 220 among them; the 5 passed as setCount matches this array's size.
constexpr int kScrapbookSet[] = {132, 220, 315, 417, 515};
// The layout is the reverse of ev225: pages 10–120 are the complete-set branch, leading to the
// notice at step 130. Pages 200–280 are the missing branch, ending in PAGE_LEAVE.
const TalkPage kPages[] = {
    {10, ZELIS, 0, L, {"こちら、迷宮二階の現場です！", "たった今、怪しい一行を発見しました！"}},
    {20, ZELIS, 0, L, {"一行は、眠そうな女性を先頭に、", "口の悪いお嬢様、", "にぎやかな魔法使いなど、", "個性豊かな顔ぶれです！"}},
    {30, ZELIS, 0, L, {"現場からは以上です！", "…って、あら、こっち見てる？"}},
    {40, ZELIS, VESSA, R, {"あんた、いつから物書きから", "報道記者になったのよ。"}},
    {50, KELWIN, VESSA, L, {"ちょうどいい、ゼリス。", "お前の落とし物、預かってるぜ。"}},
    {60, KELWIN, ZELIS, R, {"あっ、あたしのスクラップ帳！", "全部そろってる！　返してよね！"}},
    {70, KELWIN, ZELIS, L, {"返してもいいぜ。", "ただし、お前が仲間になるならな。"}},
    {80, KELWIN, ZELIS, R, {"緊急速報です！", "怪しい一行が、大切な資料を", "人質に取って、", "同行を要求してきました！"}},
    {90, KELWIN, ZELIS, R, {"…でも、待って。", "この一行について行けば、", "迷宮の真相を一番近くで", "取材できるってことよね。"}},
    {100, KELWIN, ZELIS, R, {"独占取材なら話は別よね。", "いいわ、ついて行ってあげる。", "だからスクラップ帳、返して！"}},
    {110, VESSA, ZELIS, L, {"記者の公正さってやつは", "どこに行ったのよ。"}},
    {120, VESSA, ZELIS, R, {"記者は臨機応変なのよ。", "さ、取材開始よ！"}},
    {200, ZELIS, 0, L, {"こちら、迷宮二階の現場です。", "たった今、怪しい一行と接触しました！"}},
    {210, ZELIS, 0, L, {"一行の目的は、いまだ不明。", "迷宮の上を目指している、", "との情報もあります！"}},
    {220, ZELIS, KELWIN, R, {"おい、誰が怪しい一行だ。", "いきなり出てきて、", "失礼な奴だな。"}},
    {230, ZELIS, KELWIN, L, {"あら、ごめんなさい。", "でも、その方が記事が盛り上がるでしょ。"}},
    {240, ZELIS, KELWIN, L, {"あ、先に言っておくけど、", "あたし、あんたたちの仲間にはならないから。"}},
    {250, ZELIS, KELWIN, R, {"…誰も誘ってないぞ。"}},
    {260, ZELIS, KELWIN, L, {"記者っていうのはね、", "取材相手と距離を置くものなの。", "なれ合いは禁物なのよ。"}},
    {270, ZELIS, KELWIN, L, {"それに今、それどころじゃないの。", "迷宮を取材してる間に、", "大事なスクラップ帳を", "五冊も落としちゃったのよ。"}},
    {280, ZELIS, VESSA, R, {"…それは大変ね。", "ま、せいぜい頑張って。"}, PAGE_LEAVE},
};
const ev::PageTable kTable = ev::Table("CEvent226", kPages, 10);
// Zelis joins with 14 of 14 TP.
constexpr ev::RecruitFields kFields = {.maxTp = 14, .tp = 14};
}  // namespace ev226

// 227: one of the showwoman's butterflies (group 24).
namespace ev227 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Steps 70–80 have no page because kData's battleStep is 60, and the talk resumes at page 90.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"ん？　あの光は…", "蝶か？　妙に光ってるな。"}},
    {10, KELWIN, VESSA, R, {"あら、綺麗ね。", "こんな寒い所にも蝶がいるのね。"}},
    {20, KELWIN, VESSA, L, {"寒さなんか平気みたいだな。", "…なんか、様子が変だぜ。"}},
    {30, KELWIN, BRAMWYN, R, {"気をつけて。", "あの蝶の周りだけ、", "空間と時間が歪んでるわ。"}},
    {40, KELWIN, BRAMWYN, L, {"ってことは、あいつも", "ドラスクが放した蝶の一匹か。", "よし、魔法で吹っ飛ばしてやる。"}},
    {50, KELWIN, VESSA, R, {"待ちなさいよ。", "いきなり撃って、外れたら面倒よ。"}},
    {60, BRAMWYN, VESSA, L, {"ヴェッサの言う通りよ。", "見た目より、ずっと手強いわ。", "油断しないで。行くわよ。"}},
    {90, KELWIN, 0, L, {"どうだ、見たか！", "俺の魔法にかかれば、蝶なんて一発だぜ。"}},
    {100, KELWIN, VESSA, R, {"一発じゃなかったでしょ。", "それに、先に手を出したのはこっちよ。"}},
    {110, BRAMWYN, VESSA, L, {"蝶は全部で十匹だったはずよ。", "まだまだ先は長いわね。"}},
    {120, BRAMWYN, KELWIN, R, {"あと何匹残ってるんだ？", "数えるのも面倒になってきたぜ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent227", kPages, 10);
}  // namespace ev227

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(211);
CEvent211::CEvent211(CEventList* owner) : CEvent(owner) {
    // The block picture is loaded first to fill ev211::BLOCK's slot 1.
    ev::LoadPictures(*this, {"img/Event_EV205_Graph1.png", ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PRAXEL,
                             ev::STAND_BRAMWYN, ev::STAND_TIBBANE});
}
int CEvent211::Update() {
    // Nothing is armed here; End alone decides whether the block is carried or 212 is armed. Turn
    // handles the porter check at page 24.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 211}, .onEnd = &ev211::End, .before = &ev211::Block, .own = &ev211::Own,
        .turn = &ev211::Turn};
    return ev::RunScript(*this, ev211::kTable, kData);
}

QUARROWEN_EVENT(212);
CEvent212::CEvent212(CEventList* owner) : CEvent(owner) {
    // The block picture is loaded last to fill ev212::BLOCK's slot 6.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_TIBBANE,
                             ev::STAND_BRAMWYN, "img/Event_EV205_Graph1.png"});
}
int CEvent212::Update() {
    // Without the porter the last page leaves the event armed.
    static constexpr ev::ScriptData kData = {
        .end = {}, .onEnd = &CarryBlock, .before = &ev212::Block, .own = &ev212::Own};
    return ev::RunScript(*this, ev212::kTable, kData);
}

QUARROWEN_EVENT(213);
CEvent213::CEvent213(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_PRAXEL});
}
int CEvent213::Update() {
    // Own's step-0 return stops later visits once the map holds the bridge.
    static constexpr ev::ScriptData kData = {.end = {}, .own = &ev213::Own};  // replays: no state is written
    return ev::RunScript(*this, ev213::kTable, kData);
}

QUARROWEN_EVENT(214);
CEvent214::CEvent214(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_PIRRA, ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA,
                             ev::STAND_ILVETTE});
}
int CEvent214::Update() {
    // Ending the battle at step 17 (group 5) recruits roster 9. tpCheck is also set, and the
    // notice follows page 33.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 214, .tpCheck = 1, .recruit = 9},
        .battleStep = 17, .group = 5, .tune = assets::BGM_BOSS_BATTLE,
        .noticeStep = 34, .noticeText = "Pirra が仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1};
    return ev::RunScript(*this, ev214::kTable, kData);
}

// The four chests.
QUARROWEN_CHEST(216, .cy = 35, .item = 38)
QUARROWEN_CHEST(217, .item = 37)
QUARROWEN_CHEST(218, .skillPts = 600, .caption = "SkillPts.600獲得！")
QUARROWEN_CHEST(219, .item = 55)

QUARROWEN_EVENT(220);
CEvent220::CEvent220(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent220::Update() {
    // The scrapbook's own id is one of the five in ev226's kScrapbookSet.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 220}};
    return ev::RunScript(*this, ev220::kTable, kData);
}

QUARROWEN_EVENT(221);
CEvent221::CEvent221(CEventList* owner) : CEvent(owner) {
    // The stand order matches ev221's enum, BRAMWYN at 4, which Lift draws at step 60.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN}, 5);
}
int CEvent221::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 221, .arm = {313}}, .before = &ev221::Veil, .own = &ev221::Lift};
    return ev::RunScript(*this, ev221::kTable, kData);
}

// Stairs up to floor 3, with up = 1.
QUARROWEN_STAIRS(222, .toFloor = 3, .x = 24, .y = 2, .up = 1)

QUARROWEN_EVENT(223);
CEvent223::CEvent223(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_NIMBET});
}
int CEvent223::Update() {
    // Ending the request arms the same four ids as ev225::kBugSet, plus 225, the breeder's waiting
    // spot.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 223, .arm = {130, 224, 312, 416, 225}}};
    return ev::RunScript(*this, ev223::kTable, kData);
}

QUARROWEN_EVENT(224);
CEvent224::CEvent224(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE});
}
int CEvent224::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 224}, .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev224::kTable, kData);
}

QUARROWEN_EVENT(225);
CEvent225::CEvent225(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE, ev::STAND_NIMBET});
}
int CEvent225::Update() {
    using namespace ev225;
    // Ilvette drags the breeder off to the left under the last balloon.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 225, .recruit = 12, .fields = &kFields},
        .noticeStep = 220, .noticeText = "Nimbetが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .set = kBugSet, .setCount = 4, .setDone = 100, .setMissing = 10, .noticeSlide = 6};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(226);
CEvent226::CEvent226(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ZELIS});
}
int CEvent226::Update() {
    using namespace ev226;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 226, .recruit = 14, .fields = &kFields},
        .noticeStep = 130, .noticeText = "Zelisが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .set = kScrapbookSet, .setCount = 5, .setDone = 10, .setMissing = 200};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(227);
CEvent227::CEvent227(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent227::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 227, .tpCheck = 1}, .battleStep = 60, .group = 24, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev227::kTable, kData);
}

// Every event defined in this file is registered, the four chests and the stairs 222 included.
void RegisterFloor02EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 211);
    REGISTER_EVENT(r, 212);
    REGISTER_EVENT(r, 213);
    REGISTER_EVENT(r, 214);
    REGISTER_EVENT(r, 216);
    REGISTER_EVENT(r, 217);
    REGISTER_EVENT(r, 218);
    REGISTER_EVENT(r, 219);
    REGISTER_EVENT(r, 220);
    REGISTER_EVENT(r, 221);
    REGISTER_EVENT(r, 222);
    REGISTER_EVENT(r, 223);
    REGISTER_EVENT(r, 224);
    REGISTER_EVENT(r, 225);
    REGISTER_EVENT(r, 226);
    REGISTER_EVENT(r, 227);
}
