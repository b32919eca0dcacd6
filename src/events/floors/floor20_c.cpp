// The boss rushes of floor 20 (2037, 2040), both on (24, 17) after the clear: the labyrinth's
// memory of the battles fought in it, replayed back to back. 2037 replays 29 story battles
// with a few pages after each; its end arms 2040, which replays the 18 rematch bosses with no
// page between them. Each ends with the same reward: a white flash over the held page, the
// gift box and one more of item 99.
#include <cstdio>

#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// ---------------------------------------------------------------------------------------
// The reward both rushes end with. The page at kHeld is held through three steps of its
// own: the flash up (CSystem::work[9999] to 60, one a frame), the flash down (back to 0) and
// the gift box, which takes Z once the counter has risen to 120 and gives one more of item
// 99 (up to 255). The white is added at 4 x work[9999] over everything, a running transition
// included; the entry is set to 0 when a rush starts and again when it ends.
namespace rush {
enum { REWARD_ITEM = 99, FLASH_SLOT = 9999, FLASH_TOP = 60, FLASH_FACTOR = 4, BOX_WAIT = 120 };

// The held page as the talk draws it at the counter it has.
void DrawPageAt(CEvent& e, const TalkPage& p, int gap) {
    e.DrawTalk(p.left, p.right, p.speaker, ev::Sys(e));
    ev::DrawLines(p.speaker, p.line, p.LineCount(), gap);
}

template <int kHeld>
int Reward(CEvent& e, const ev::PageTable& t) {
    const TalkPage* held = ev::FindPage(t, kHeld);
    if (!held) return 0;
    const int up = kHeld + t.stride, down = up + t.stride, box = down + t.stride;
    int& flash = ev::WorkCounter(e, FLASH_SLOT);
    if (e.step == up) {
        DrawPageAt(e, *held, t.lineGap);
        if (flash < FLASH_TOP) ++flash;
        if (flash >= FLASH_TOP) ev::Goto(e, down, e.counter);
    } else if (e.step == down) {
        DrawPageAt(e, *held, t.lineGap);
        if (flash > 0) --flash;
        if (flash <= 0) ev::Goto(e, box, e.counter);
    } else if (e.step == box) {
        const int c = ev::Rise(e, BOX_WAIT);
        ev::DrawHeld(e, held->left, held->right, held->speaker);
        ev::DrawLines(held->speaker, held->line, held->LineCount(), t.lineGap);
        CParty* p = ev::Par(e);
        const char* name = p && p->equip ? p->equip->name[REWARD_ITEM] : nullptr;
        char caption[96];
        std::snprintf(caption, sizeof caption, "「%s」獲得！", name ? name : "");
        ev::DrawResultBox(ev::Sys(e), caption, ev::BOX_LOWER);
        if (c >= BOX_WAIT && ev::Decided(e)) {
            if (p) p->FindItem(REWARD_ITEM);  // known, and one more up to 255
            ev::Goto(e, box + t.stride);
        }
    }
    return 0;
}

// After the panels: the transition, then the reward's white over all of it.
void Overlay(CEvent& e) {
    ev::RunTransition(e);
    if (ev::WorkCounter(e, FLASH_SLOT) != 0) ev::DrawWorkFlash(e, FLASH_SLOT, FLASH_FACTOR);
}

// The entry starts from 0 whatever the last user left there.
void OnStart(CEvent& e) {
    if (e.step == 0 && e.counter == 0) ev::ClearSystemWork(e, FLASH_SLOT);
}
}  // namespace rush

// ---------------------------------------------------------------------------------------
// 2037: the story's battles replayed from the gatekeeper of floor 1 to the last foe, the
// members who once stood on the other side watching their own echoes.
namespace ev2037 {
enum {
    VESSA = 1, KELWIN, BRAMWYN, TUPPA, PRAXEL, PIRRA, DOVESSA, QUILLANE, MIRROW, GORRISK, DRUSK,
    BERTRAVA, GIDERAL, NESSARET, TAMSK, ISOLET, ORMELDA
};
enum { HELD_PAGE = 1540, NEXT_RUSH = 2040 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"…おい、ここだけ空気が違うぞ。", "何かが渦を巻いてるみたいだ。"}},
    {10, KELWIN, VESSA, R, {"…嫌な予感しかしないわね。"}},
    {20, BRAMWYN, VESSA, L, {"迷宮の記憶が、ここに溜まってるのよ。", "この異空間で戦った者たちの力が、", "消えずに残ってるみたい。"}},
    {30, BRAMWYN, VESSA, L, {"要するに、私たちが今まで戦ってきた", "相手の残響ってところね。"}},
    {40, BRAMWYN, VESSA, R, {"残響って…まさか、全部もう一回", "戦えってこと？"}},
    {50, KELWIN, VESSA, L, {"一階から最上階まで、全部か。", "こいつは骨が折れそうだぜ。"}},
    {60, KELWIN, BRAMWYN, R, {"残響は、戦った順に現れるはずよ。", "途中で休む暇はないと思いなさい。", "つまり、一度でも負けたら", "最初からやり直しってことね。"}},
    {70, VESSA, BRAMWYN, L, {"あ～あ、全く。面倒な事は", "とっとと終わらせるわよ。"}},
    // The gatekeeper of floor 1 (group 2).
    {100, KELWIN, 0, L, {"最初は門番のティバーネか。", "懐かしいな、泣きながら向かってきたっけ。"}},
    {110, KELWIN, VESSA, R, {"本人が見たら、また泣くわね。", "…次の気配がするわ。", "小さくて、すばしっこいのが。"}},
    {120, BRAMWYN, VESSA, L, {"一階で戦ったトゥッパの残響ね。", "来るわよ。"}},
    // The runaway (group 1).
    {150, KELWIN, 0, L, {"ふう…。本物より手強かったんじゃないか？", "なあ、トゥッパ。"}},
    {160, KELWIN, TUPPA, R, {"トゥッパ、あんなに怖い顔してないもん！", "あれは偽物なの！"}},
    {170, VESSA, TUPPA, L, {"はいはい、偽物偽物。"}},
    {180, VESSA, KELWIN, R, {"…おっと、今度は冷えてきたぞ。"}},
    {190, TUPPA, KELWIN, L, {"この冷たいの、プラクセルの匂いだよ！", "みんな、気をつけて！"}},
    // The fairy of floor 2 (group 4).
    {220, VESSA, 0, L, {"二階の氷の妖精ね。", "相変わらず、寒いったらないわ。"}},
    {230, VESSA, PRAXEL, R, {"ふっふーん、見たか！", "残響になっても、あたいは最強なんだから！", "…負けたけど。"}},
    {240, KELWIN, PRAXEL, L, {"次は剣の気配だ。ピラの時のやつだな！"}},
    // The swordswoman (group 5).
    {270, VESSA, 0, L, {"真実は斬れば分かる、だったかしら。", "物騒な残響だったわね。"}},
    {280, VESSA, KELWIN, R, {"本人も後ろで真っ赤になってるぜ。"}},
    {290, PIRRA, KELWIN, L, {"か、過去の話だ！　…それより、", "辺りが暗くなってきました。ご用心を！"}},
    // Dovessa in her darkness (group 13).
    {320, DOVESSA, 0, L, {"わたしの残響、お腹すいてたねぇ。", "わたしもお腹すいたなぁ…。"}},
    {330, DOVESSA, KELWIN, R, {"今は我慢してくれ、ドヴェッサ。", "次は…四階にいた封印の番人か。"}},
    {340, VESSA, KELWIN, L, {"番人だろうと何だろうと、片付けるわよ。"}},
    // The guardian of floor 4 (group 11).
    {370, KELWIN, 0, L, {"次の気配は…人形の群れだな。", "ってことは、あいつか。"}},
    {380, KELWIN, VESSA, R, {"大聖堂の人形使いね。さっさと来なさい。"}},
    // Quillane (group 10).
    {410, VESSA, 0, L, {"人形使いの残響、なかなかしぶとかったわね。", "本人に似て、負けず嫌いだわ。"}},
    {420, VESSA, KELWIN, R, {"おい、クィレイン。", "自分の残響と戦う気分はどうだ？", "…って、もう次が来てるな。", "六階の封印の番人だ。"}},
    {430, QUILLANE, KELWIN, L, {"…悪くない気分さ。さあ、次だね。"}},
    // The guardian of floor 6 (group 15).
    {460, KELWIN, 0, L, {"息つく暇もないな。次は…", "拳の気配だ。ブラッカの時のやつだな！"}},
    // Brakka (group 16).
    {490, BRAMWYN, 0, L, {"殴り合いは私の仕事じゃないのよ…。", "次の残響は、ずいぶん小さいわね。", "…カエル？"}},
    {500, BRAMWYN, VESSA, R, {"凍ったカエルの持ち主ね。来るわよ。"}},
    // Mirrow and her frogs (group 18).
    {530, MIRROW, 0, L, {"あはは、今のボクの残響だよね！", "カエルを取り返しに来た時の", "ボクにそっくりだったよね。"}},
    {540, MIRROW, PRAXEL, R, {"カエルを凍らせたのはあたいなんだからな！"}},
    {550, MIRROW, PRAXEL, L, {"じゃ、次も勝負しよっか！"}},
    {560, MIRROW, PRAXEL, R, {"望むところだ！　…で、次は誰だ？"}},
    {570, MIRROW, PRAXEL, L, {"この白い光…ゴリスクの時のだよね！"}},
    // Gorrisk (group 20).
    {600, KELWIN, 0, L, {"九階で戦った時のゴリスクか。", "本気でやってくれって頼まれたっけな。", "…あの時は、本当に", "手加減なしだったよな。"}},
    {610, KELWIN, GORRISK, R, {"す、すみません…次は、毒の気配です…。"}},
    // Callix on floor 9 (group 21).
    {640, KELWIN, 0, L, {"カリクスの毒、残響でもじわじわ効くな…。"}},
    {650, KELWIN, VESSA, R, {"次は…何よ、このきらきらした蝶の群れ。"}},
    {660, KELWIN, VESSA, L, {"十匹の蝶を放った張本人だな。", "ドラスクの挑戦、もう一度受けてやるぜ！"}},
    // Drusk (group 23).
    {690, DRUSK, 0, L, {"ふははは！　見事である！", "我が残響を破るとは、さすが挑戦者たちよ！"}},
    {700, DRUSK, KELWIN, R, {"自分の残響が負けて喜ぶなよ…。", "次は十二階の、あの三人組か。"}},
    {710, VESSA, KELWIN, L, {"結界の中でのんびりしてた子と、", "その保護者たちね。"}},
    {720, VESSA, KELWIN, R, {"本人たちに聞かれたら怒られるぞ。", "…来るぞ！"}},
    {730, DRUSK, KELWIN, L, {"挑戦者たちよ、次なる試練に挑むがよい！"}},
    // The trio of floor 12 (group 22).
    {760, BERTRAVA, 0, L, {"あたしたちの残響、なかなかやるじゃないか。", "…まったく、見てて恥ずかしいよ。", "セルーヴェルの奴、", "残響になっても遊んでるんだから。"}},
    {770, BERTRAVA, GIDERAL, R, {"お前たちを雇ったのは私だ。", "…すまぬことをしたな。"}},
    {780, VESSA, GIDERAL, L, {"昔話は後にして。", "次は十四階の封印の番人よ。"}},
    // The guardian of the blue moon seal (group 37).
    {810, KELWIN, 0, L, {"蒼月の番人、片付いたな。"}},
    {820, KELWIN, VESSA, R, {"次は翠嵐の番人ね。", "はいはい、順番にいくわよ。"}},
    // The guardian of the green storm seal (group 38).
    {850, KELWIN, 0, L, {"十四階の番人は、これで二体とも片付いたな。", "次は…妙に厳しい気配がするぞ。"}},
    {860, KELWIN, BRAMWYN, R, {"ネッサレットが腕試しをした時の残響ね。", "手加減はしてくれないわよ。"}},
    // Nessaret (group 29).
    {890, NESSARET, 0, L, {"…なるほど。", "私の残響は、あのように見えるのですね。", "少し、厳しすぎたかもしれません。", "ですが、掟は掟です。"}},
    {900, NESSARET, VESSA, R, {"反省は後でいいわ。次の残響が来てる。", "…お腹を空かせた顔をしてるわね。"}},
    // Selvane (group 34).
    {930, KELWIN, 0, L, {"セルヴァンの残響、腹ぺこのくせに", "しぶとかったな。"}},
    {940, KELWIN, BRAMWYN, R, {"次は十四階の…黒猫の気配ね。", "友達を連れていないのが救いだわ。"}},
    {950, VESSA, BRAMWYN, L, {"追いかけっこの続きってわけ？", "今度は逃げも隠れもしないのね。", "いいわ、相手になってあげる。", "とっとと終わらせるわよ。"}},
    // Tamsk herself (group 33); her victory pause leads here.
    {1000, VESSA, 0, L, {"…ふう。", "猫一匹に、ずいぶん手こずったわね。", "本物より速かったんじゃない？"}},
    {1010, VESSA, TAMSK, R, {"あたいの方が速いにゃ！…次、来るよ！"}},
    // The guardian of the black shadow seal (group 39).
    {1040, KELWIN, 0, L, {"十五階の影の番人か。", "暗いのは残響になっても変わらないな。"}},
    {1050, KELWIN, VESSA, R, {"次は虚空の番人よ。気を抜かないで。"}},
    // The guardian of the void seal (group 40).
    {1080, KELWIN, 0, L, {"封印の番人は、これで四体とも片付いたか。", "…なんだ、この気配。", "どこかで何かが弾けたような…。"}},
    {1090, KELWIN, GIDERAL, R, {"イゾレットの残響だ。", "あれは加減というものを知らぬ。", "油断するな。"}},
    // Isolet (group 36).
    {1120, ISOLET, 0, L, {"あはは、わたしの残響、すごかったね！", "誰も弾けなかったの、えらいえらい！", "次はね、オルメルダの番なの！"}},
    {1130, ISOLET, KELWIN, R, {"はしゃぐなって。", "オルメルダと十六階で戦った時のやつか。", "一日に二度負けたとか", "言ってたっけな。"}},
    // Ormelda (group 25).
    {1160, ORMELDA, 0, L, {"…わたくしの残響を倒したくらいで、", "いい気にならないでくださいな。", "本物のわたくしは、", "あの程度ではありませんことよ。"}},
    {1170, ORMELDA, BRAMWYN, R, {"負け惜しみは後で聞くわ。", "次は十八階、ギデラルと戦った時の残響よ。", "…強敵ね。"}},
    // Gideral on floor 18 (group 41).
    {1200, VESSA, 0, L, {"…ふう。", "残響でも、ギデラルは手強かったわね。"}},
    {1210, VESSA, KELWIN, R, {"ギデラル本人も、", "複雑な顔して見てたぜ。", "次は十九階だ。", "封印の番人が四体、続けて来るぞ。"}},
    {1220, GIDERAL, KELWIN, L, {"己の残響を見せられるとは、妙な気分だ。", "…来るぞ。構えよ。"}},
    // The four guardians of floor 19 (groups 42 to 45).
    {1250, ORMELDA, 0, L, {"十九階の番人、一体目は片付きましたわね。", "まだ三体も残っていますの？"}},
    {1260, ORMELDA, KELWIN, R, {"ああ、あと三体だ。", "へばってる暇はないぜ。"}},
    {1270, VESSA, KELWIN, L, {"へばってるのは私の方よ。", "…はいはい、次いくわよ。"}},
    {1300, VESSA, 0, L, {"あと二体…。", "さすがに眠くなってきたわ。"}},
    {1310, VESSA, KELWIN, R, {"寝るなよ、ヴェッサ。", "ここで寝たら、最初からだぞ。"}},
    {1320, VESSA, KELWIN, R, {"俺がお前を担いで、", "全部やり直すなんてごめんだからな。"}},
    {1330, VESSA, KELWIN, L, {"分かってるわよ。…起きてるってば。"}},
    {1360, VESSA, 0, L, {"…これで三体目。", "次が最後の番人ね。"}},
    {1370, VESSA, KELWIN, R, {"ああ。それが終わったら、", "残るのは…あいつだけか。", "頂上で戦った、あいつの残響だ。"}},
    {1380, GIDERAL, KELWIN, L, {"最後の番人を越えれば、", "ポムリーヌの残響が待っている。"}},
    {1390, GIDERAL, KELWIN, R, {"なら、一気にいくぜ！"}},
    // The last foe (group 46).
    {1420, GIDERAL, 0, L, {"…来たか。", "楽園の主の残響だ。"}},
    {1430, GIDERAL, VESSA, R, {"頂上で倒した、あの子ね。", "残響でも、偉そうな顔してるわ。"}},
    {1440, KELWIN, VESSA, L, {"これが最後の一戦だ。", "全部まとめて、ここで終わらせようぜ。"}},
    {1450, KELWIN, BRAMWYN, R, {"残響とはいえ、力は本物と変わらないわ。", "気を抜いたら、一瞬で終わりよ。"}},
    {1460, VESSA, BRAMWYN, L, {"分かってるわよ。", "ここまで来て、最初からなんて", "冗談じゃないわ。"}},
    {1470, VESSA, BRAMWYN, R, {"それじゃ、いくわよ。", "…これが、最後の残響。"}},
    {1480, VESSA, BRAMWYN, R, {"この迷宮で戦ってきた全てに、", "決着をつけるのよ。"}},
    // The end: the whirl gone, something shining where it stood.
    {1510, VESSA, 0, L, {"…終わった、わね。"}},
    {1520, VESSA, BRAMWYN, R, {"ええ。渦も、もう消えたみたい。"}},
    {1530, KELWIN, BRAMWYN, L, {"ん？　渦があった所に、", "何か光ってるぞ。"}},
    {HELD_PAGE, KELWIN, VESSA, R, {"…何かしら、あれ。"}, PAGE_KEEP},
    // 1550 and 1560: the white flash over page 1540; 1570: the gift box.
    {1580, KELWIN, VESSA, L, {"綺麗な宝玉だな。こいつはいい拾い物だぜ。"}},
    {1590, KELWIN, VESSA, R, {"戦った全員の力が、", "そこに固まったのかもしれないわね。"}},
    {1600, KELWIN, VESSA, L, {"だとしたら、みんなで勝ち取った", "ご褒美ってわけだ。"}},
    {1610, KELWIN, VESSA, R, {"はいはい、大事にしまっておきなさい。", "…さて、帰りましょ。", "今日はもう、", "一週間くらい寝ていたい気分だわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent2037", kPages, 10);

constexpr const char* T = assets::BGM_MIDBOSS_BATTLE;
// The story's battles in the order they were fought; after Tamsk (the 19th) the pages go
// on at 1000.
constexpr ev::ChainBattle kBattles[] = {
    {.step = 70, .group = 2, .tune = T},    {.step = 120, .group = 1, .tune = T},
    {.step = 190, .group = 4, .tune = T},   {.step = 240, .group = 5, .tune = T},
    {.step = 290, .group = 13, .tune = T},  {.step = 340, .group = 11, .tune = T},
    {.step = 380, .group = 10, .tune = T},  {.step = 430, .group = 15, .tune = T},
    {.step = 460, .group = 16, .tune = T},  {.step = 500, .group = 18, .tune = T},
    {.step = 570, .group = 20, .tune = T},  {.step = 610, .group = 21, .tune = T},
    {.step = 660, .group = 23, .tune = T},  {.step = 730, .group = 22, .tune = T},
    {.step = 780, .group = 37, .tune = T},  {.step = 820, .group = 38, .tune = T},
    {.step = 860, .group = 29, .tune = T},  {.step = 900, .group = 34, .tune = T},
    {.step = 950, .group = 33, .tune = T, .resume = 1000},
    {.step = 1010, .group = 39, .tune = T}, {.step = 1050, .group = 40, .tune = T},
    {.step = 1090, .group = 36, .tune = T}, {.step = 1130, .group = 25, .tune = T},
    {.step = 1170, .group = 41, .tune = T}, {.step = 1220, .group = 42, .tune = T},
    {.step = 1270, .group = 43, .tune = T}, {.step = 1330, .group = 44, .tune = T},
    {.step = 1390, .group = 45, .tune = T}, {.step = 1480, .group = 46, .tune = T},
};
static_assert(sizeof(kBattles) / sizeof(kBattles[0]) == 29, "the story's 29 battles");

// The second rush is armed once the first is done (never again once it has been played).
void ArmNextRush(CEvent& e) { ev::ArmLocked(e, NEXT_RUSH, NEXT_RUSH); }
}  // namespace ev2037

// ---------------------------------------------------------------------------------------
// 2040: the 18 rematch bosses without a page between them, each 40 frames after the party
// is back from the one before; Ormelda's and Gideral's tunes for their own two.
namespace ev2040 {
enum { VESSA = 1, KELWIN, BRAMWYN };
enum { HELD_PAGE = 470 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、また渦ができてるぞ。", "前のとは、気配が違うみたいだが。"}},
    {10, KELWIN, VESSA, R, {"…まだ何か残ってるの？"}},
    {20, BRAMWYN, VESSA, L, {"今度の残響は、もう一度戦った", "相手たちのものね。", "各階で再び挑んできた、", "手強い連中よ。"}},
    {30, BRAMWYN, VESSA, L, {"しかも今度は、話す暇もなく", "次から次へと来るわ。", "要するに、休みなしの連戦ね。"}},
    {40, BRAMWYN, VESSA, R, {"休みなしって…。", "私の一番嫌いな言葉じゃない。", "…はぁ。"}},
    {50, KELWIN, VESSA, L, {"ここまで来たら、とことん付き合おうぜ。"}},
    {60, KELWIN, BRAMWYN, R, {"十八の残響が、続けて来るはずよ。", "途中で倒れたら、また最初から。", "覚悟はいいわね？"}},
    {70, VESSA, BRAMWYN, L, {"よくないけど、やるしかないでしょ。", "…さっさと来なさい。"}},
    // After the eighteenth.
    {440, VESSA, 0, L, {"…はぁ、はぁ…。", "もう、来ないわよね？"}},
    {450, VESSA, BRAMWYN, R, {"ええ。今ので最後みたいね。"}},
    {460, KELWIN, BRAMWYN, L, {"見ろよ。", "また、渦の跡に何か光ってるぜ。"}},
    {HELD_PAGE, KELWIN, VESSA, R, {"…また、あの宝玉？"}, PAGE_KEEP},
    // 480 and 490: the white flash over page 470; 500: the gift box.
    {510, KELWIN, VESSA, L, {"二つ目だな。こいつは縁起がいいぜ。"}},
    {520, KELWIN, VESSA, R, {"縁起なんてどうでもいいわ。", "私はもう、一歩も動きたくないの。"}},
    {530, KELWIN, VESSA, L, {"はは、よく頑張ったな。", "帰ったら、ゆっくり休もうぜ。"}},
    {540, KELWIN, VESSA, R, {"ゆっくり、じゃないわよ。", "一週間は寝かせてもらうわ。", "…起こしたら、承知しないからね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent2040", kPages, 10);

constexpr const char* T = assets::BGM_MIDBOSS_BATTLE;
// The first on the Z of page 70, the others on the victory pause of the one before.
constexpr ev::ChainBattle kBattles[] = {
    {.step = 70, .group = 48, .tune = T},
    {.step = 90, .group = 54, .tune = T, .silent = 1},
    {.step = 110, .group = 58, .tune = T, .silent = 1},
    {.step = 130, .group = 64, .tune = T, .silent = 1},
    {.step = 150, .group = 59, .tune = T, .silent = 1},
    {.step = 170, .group = 62, .tune = T, .silent = 1},
    {.step = 190, .group = 63, .tune = T, .silent = 1},
    {.step = 210, .group = 49, .tune = T, .silent = 1},
    {.step = 230, .group = 60, .tune = T, .silent = 1},
    {.step = 250, .group = 52, .tune = T, .silent = 1},
    {.step = 270, .group = 61, .tune = T, .silent = 1},
    {.step = 290, .group = 53, .tune = T, .silent = 1},
    {.step = 310, .group = 50, .tune = T, .silent = 1},
    {.step = 330, .group = 47, .tune = T, .silent = 1},
    {.step = 350, .group = 51, .tune = T, .silent = 1},
    {.step = 370, .group = 57, .tune = T, .silent = 1},
    {.step = 390, .group = 56, .tune = assets::BGM_ORMELDA_BATTLE, .silent = 1},
    {.step = 410, .group = 55, .tune = assets::BGM_GIDERAL_BATTLE, .silent = 1},
};
static_assert(sizeof(kBattles) / sizeof(kBattles[0]) == 18, "the 18 rematch bosses");
}  // namespace ev2040

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(2037);
CEvent2037::CEvent2037(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN, ev::STAND_TUPPA,
                             ev::STAND_PRAXEL, ev::STAND_PIRRA, ev::STAND_DOVESSA, ev::STAND_QUILLANE,
                             ev::STAND_MIRROW, ev::STAND_GORRISK, ev::STAND_DRUSK, ev::STAND_BERTRAVA,
                             ev::STAND_GIDERAL, ev::STAND_NESSARET, ev::STAND_TAMSK, ev::STAND_ISOLET,
                             ev::STAND_ORMELDA});
}
int CEvent2037::Update() {
    using namespace ev2037;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 2037, .clearWork = rush::FLASH_SLOT},
                                             .onEnd = &ArmNextRush,
                                             .own = &rush::Reward<HELD_PAGE>,
                                             .overlay = &rush::Overlay,
                                             .transition = 0,
                                             .chain = ev::Chain(kBattles)};
    rush::OnStart(*this);
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_EVENT(2040);
CEvent2040::CEvent2040(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent2040::Update() {
    using namespace ev2040;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 2040, .clearWork = rush::FLASH_SLOT},
                                             .own = &rush::Reward<HELD_PAGE>,
                                             .overlay = &rush::Overlay,
                                             .transition = 0,
                                             .chain = ev::Chain(kBattles)};
    rush::OnStart(*this);
    return ev::RunScript(*this, kTable, kData);
}

void RegisterFloor20EventsC(EventRegistry& r) {
    REGISTER_EVENT(r, 2037);
    REGISTER_EVENT(r, 2040);
}
