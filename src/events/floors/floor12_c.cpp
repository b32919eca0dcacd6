// The story of floor 12 on cell (25, 16) and its neighbour: the long scene with the trio and
// Gideral (1224), then, one arrival each, Selvane (1225) and Seruvel (1231), who share the
// cell; and Isolet's explosions on (15, 12) (1232).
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
using ev::PAGE_RESET;

namespace {

// ---------------------------------------------------------------------------------------
// 1224: the trio's barrier, their fight, Gideral's arrival and change of form, and two of
// the trio joining. The scene keeps its story tune and its two overlays in CSystem::work:
// [0] the white flash level, [1] the black fade level, [2] the story tune's sound handle.
namespace ev1224 {
// Each value is the position, counting from 1, of that character's picture in the constructor's
// list (VESSA first, GIDERAL_B tenth), and the pages name speakers by these values; 0 in a page
// names none of them. Reordering one list without the other would put the wrong portrait on a
// page.
enum { VESSA = 1, KELWIN, OSTREL, BRAMWYN, ODRANA, SERUVEL, BERTRAVA, CALLIX, GIDERAL, GIDERAL_B };
// Indices handed to ev::WorkCounter. OnEnd clears three entries starting at WORK_WHITE, so these
// three must stay together as 0, 1 and 2.
enum { WORK_WHITE = 0, WORK_BLACK = 1, WORK_TUNE = 2 };
// Steps the script hooks react to. FADE_OUT (990 + 10), JOIN_CALLIX (1110 + 10) and JOIN_BERTRAVA
// (1130 + 10) each sit 10 after a PAGE_KEEP row and have no row of their own; FADE_IN is reached
// only from FADE_OUT; TUNE_TWO_STEP + 10 is 1020, the first row after the fade.
enum {
    // Handed to RunScript as battleStep; the talk after the battle picks up at row 280.
    BATTLE_PAGE = 250,
    MUTE_PAGE = 460,       // its Z stops the floor tune
    TUNE_ONE_PAGE = 500,   // its Z starts the first story tune
    FLASH_PAGE = 830,      // its Z starts the white flash
    TUNE_OFF_PAGE = 990,   // its Z stops and releases the first story tune
    FADE_OUT = 1000,       // page 990 held while the screen goes black
    FADE_IN = 1001,        // the black lifts; no page
    TUNE_TWO_STEP = 1010,  // the empty view; its Z starts the second story tune
    // Row 1110 is held under the join box; JoinBox then moves the step to 1130.
    JOIN_CALLIX = 1120,
    // Row 1130 is held under the join box; JoinBox then moves the step to 1150.
    JOIN_BERTRAVA = 1140,
};
// The white level is set to FLASH_TOP on page 830's Z and lowered by one a frame in Overlay, so
// the flash lasts 60 frames. The black level climbs to FADE_TOP in FADE_OUT and falls back to 0 in
// FADE_IN, one a frame, so the fade takes 60 frames each way. A join box waits for its counter to
// reach JOIN_WAIT before it takes Z.
enum { FLASH_TOP = 60, FADE_TOP = 60, JOIN_WAIT = 120 };

// Each row gives its step, the picture on the left and on the right, the side that speaks, its
// lines, and optionally flags and the next step. Rows 570 and 571 name their next steps (571, then
// 580); that is how step 571, off the tens, is reached and left. Own dereferences the row for 990
// directly, and JoinBox needs rows 1110 and 1130, so those steps must stay in the table.
const TalkPage kPages[] = {
    {0, BRAMWYN, 0, L, {"…この先、強い魔力が渦を巻いてるわ。"}},
    {10, BRAMWYN, OSTREL, R, {"結界だね。それも、かなり手の込んだものだ。"}},
    {20, VESSA, OSTREL, L, {"結界ねぇ…。", "あら、中に誰かいるわよ。", "寝っ転がってるのが一人。"}},
    {30, VESSA, SERUVEL, R, {"あれー？　お客さんですかー？", "こんな奥まで、珍しいですねー。", "ベルトラーヴァー、カリクスー、", "お客さんが来ましたよー。"}},
    {40, BERTRAVA, SERUVEL, L, {"大声出すんじゃないよ、セルーヴェル。", "結界から出るなって言ったろ。", "…で、あんたたちは何の用だい。"}},
    {50, BERTRAVA, KELWIN, R, {"おいおい、九階で暴れてた連中じゃないか。", "こんな奥で何してるんだ？"}},
    {60, ODRANA, KELWIN, L, {"ちょうどいいわ。", "あの時の決着、", "まだついてなかったわよね。", "今度は逃がさないわよ。"}, PAGE_KEEP},
    {70, ODRANA, KELWIN, L, {"そこで寝てる子も含めて、", "まとめて相手してあげるわ。"}},
    {80, ODRANA, VESSA, R, {"ちょっと、勝手に喧嘩売らないでよ。", "面倒事は増やさない主義なの。"}},
    {90, KELWIN, VESSA, L, {"まあ待てって。", "結界まで張って誰かを守ってるんだ。", "訳ありなのは確かだぜ。"}},
    {100, KELWIN, SERUVEL, R, {"訳ありなんですよー。", "私、ここでお留守番なんです。", "外は危ないって言われてますからー。"}},
    {110, ODRANA, SERUVEL, L, {"お留守番？　こんな迷宮の奥で？", "ずいぶんいいご身分じゃない。"}},
    {120, ODRANA, CALLIX, R, {"ふふん、相変わらずうるさいお嬢様ねぇ。", "あなたたちこそ、何しに来たのかしらぁ？", "ここから先は通行止めなのよねぇ。"}},
    {130, SERUVEL, CALLIX, L, {"カリクスー、意地悪はダメですよー。", "せっかくのお客さんなんですからー。", "私、退屈してたんですけどー。"}},
    {140, SERUVEL, CALLIX, L, {"そうだ、遊びましょうよー。", "私たち三人と、皆さんで勝負ですー。", "負けた方が、勝った方の", "言うことを聞くんですよー。"}},
    {150, SERUVEL, CALLIX, R, {"…はぁ。この子が言い出すと", "止まらないのよねぇ。", "まあいいわ。九階の借りは", "ここで返してあげるわよぉ。"}},
    {160, OSTREL, CALLIX, L, {"望むところだ。今度こそ決着をつけよう。"}},
    {170, OSTREL, KELWIN, R, {"負けたら言うことを聞く、か。", "なら、洗いざらい話してもらうぜ。"}},
    {180, VESSA, KELWIN, L, {"はぁ…結局こうなるのね。", "いいわ、さっさと終わらせましょ。", "負けたら、知ってること全部", "しゃべってもらうわよ。"}},
    {190, VESSA, KELWIN, R, {"よし来た。久々に腕が鳴るぜ。"}},
    {200, BERTRAVA, KELWIN, L, {"…まったく、勝手に決めちまって。", "しょうがない、付き合ってやるよ。", "セルーヴェル、前に出すぎるんじゃないよ。"}},
    {210, BERTRAVA, SERUVEL, R, {"はーい。", "ちゃんと結界の中から戦いますよー。", "…あ、でも、ちょっとだけなら", "外に出てもいいですよねー？"}},
    {220, CALLIX, SERUVEL, L, {"いいわけないでしょぉ。"}},
    {230, CALLIX, BERTRAVA, R, {"ほら、構えな。", "手加減はしないよ、あんたたち。"}},
    {240, SERUVEL, BERTRAVA, L, {"じゃあ、始めますよー。", "よーい…", "…あれ、合図って何でしたっけー？"}},
    {250, SERUVEL, BERTRAVA, L, {"まあいいですー。", "どーん！"}},
    // After the battle.
    {280, CALLIX, 0, L, {"くぅ…っ、なんなのよ、この連中…。", "九階の時より強くなってるじゃないの。"}},
    {290, CALLIX, SERUVEL, R, {"負けちゃいましたー。", "でも、楽しかったですよー。"}},
    {300, BERTRAVA, SERUVEL, L, {"楽しんでる場合かい。", "…負けは負けだ。約束は守るよ。"}},
    {310, BERTRAVA, KELWIN, R, {"話が早くて助かるぜ。", "で、あんたら何者なんだ？", "九階じゃオストレルとやり合って、", "今度はこんな奥で結界を張ってる。"}},
    {320, CALLIX, KELWIN, L, {"わたしたちはねぇ、雇われなのよ。", "ある人に頼まれて、", "この階の『棺』を見張ってたの。", "誰も近づけるなってねぇ。"}},
    {330, CALLIX, VESSA, R, {"棺？", "そういえば、この階の名前…", "なんとかの老人の棺、だったかしら。", "縁起でもない名前よね。"}},
    {340, CALLIX, VESSA, L, {"わたしたちも、中身は知らないのよねぇ。", "この階のどこかにある、としか。"}},
    {350, CALLIX, BERTRAVA, R, {"あたしたちの仕事は、見張りと足止めさ。"}},
    {360, CALLIX, BERTRAVA, R, {"ここを通ろうとする奴を、", "しばらく引き止めておけってね。", "その間、セルーヴェルを守るのも", "あたしらの役目なんだよ。"}},
    {370, VESSA, BERTRAVA, L, {"足止めねぇ…。", "誰に頼まれたのよ、そんなこと。"}},
    {380, VESSA, BERTRAVA, R, {"名前は出さない約束なんだけどね。", "負けたら話す約束もしちまったし…", "…まあ、すぐに分かるよ。", "あの人は、時間には正確だからね。"}},
    {390, SERUVEL, BERTRAVA, L, {"そうですよー。", "もうすぐ来る頃なんですよー。"}, PAGE_KEEP},
    {400, SERUVEL, BERTRAVA, L, {"この階のお掃除が終わったら、", "迎えに来てくれるって、", "言ってましたからー。"}},
    {410, SERUVEL, BERTRAVA, R, {"セルーヴェル、余計なことは", "しゃべるんじゃないよ。", "…とにかく、あんたたちは", "ここで少し待ってな。"}},
    {420, VESSA, BERTRAVA, L, {"待つのは得意よ。寝て待っていいならね。", "…で、来るのは誰なの？", "もったいぶらないで教えなさいよ。"}},
    {430, VESSA, KELWIN, R, {"おい、ヴェッサ。", "なんか、空気が変わってないか？", "さっきまでの魔物の気配が消えてる。"}},
    {440, CALLIX, KELWIN, L, {"ふふん、気づいたかしらぁ。", "あの人が近づくと、いつもこうなのよねぇ。", "魔物も、風の音も、", "みーんな黙っちゃうの。"}},
    {450, CALLIX, OSTREL, R, {"…この気配、覚えがある。", "まさか、彼が…？", "皆、気をつけたまえ。"}},
    {460, SERUVEL, OSTREL, L, {"あ、来ましたよー。"}},
    {470, SERUVEL, 0, R, {"…待たせたな。", "足止め、ご苦労だった。"}},
    {480, BERTRAVA, 0, L, {"…来たね。"}},
    {490, BERTRAVA, CALLIX, R, {"遅いのよねぇ、まったく。"}},
    {500, GIDERAL, CALLIX, L, {"やはり、ここまで来たか。"}},
    {510, GIDERAL, VESSA, R, {"…ギデラル。", "また、あんたなの。"}},
    {520, ODRANA, VESSA, L, {"ちょっと、どういうことよ！", "この連中に足止めさせてたのは、", "あんただったってわけ？"}},
    {530, ODRANA, CALLIX, R, {"そういうことなのよねぇ。", "報酬は、たっぷりいただいてるわよぉ。"}},
    {540, BERTRAVA, CALLIX, L, {"悪いね、ギデラル。", "足止めは、思ったより", "もたなかったよ。"}},
    {550, BERTRAVA, VESSA, R, {"悪かったわね、早くて。", "それで、私たちに何の用なのよ。"}},
    {560, KELWIN, VESSA, L, {"ここまで来て、隠し事はなしだぜ。", "あんた、この階で何をしてたんだ？"}},
    {570, KELWIN, GIDERAL, R, {"…よかろう。", "この階は、棺だ。", "永遠を渇望した、一人の老人のな。"}, 0, 571},
    {571, KELWIN, GIDERAL, R, {"その老人は、命の終わりを恐れ、", "この異空間に己を閉じ込めた。", "永遠に生き続けるためにな。"}, 0, 580},
    {580, KELWIN, GIDERAL, R, {"だが、永遠などありはせぬ。", "棺の中で老人の願いは腐り、", "迷宮を歪める淀みとなった。", "私は、それを断ちに来たのだ。"}},
    {590, VESSA, GIDERAL, L, {"ふーん。", "要するに、お掃除ってわけね。", "私たちに関係ある話なの？"}},
    {600, VESSA, GIDERAL, R, {"ある。", "この淀みが残る限り、", "頂への道は閉ざされたままだ。"}},
    {610, VESSA, GIDERAL, R, {"私が開こうとしている扉も、", "お前たちが目指す頂も、", "同じ場所にある。", "道を塞ぐものは、断たねばならぬ。"}},
    {620, VESSA, GIDERAL, R, {"ゆえに、あの三人に", "足止めを頼んだ。", "淀みを断つ間、何者にも", "邪魔をされぬようにな。"}},
    {630, VESSA, GIDERAL, R, {"…もっとも、お前たちが", "これほど早く来るとは、", "私も思っておらなんだ。", "腕を上げたようだな。"}},
    {640, BRAMWYN, GIDERAL, L, {"待って。淀みを断つって、", "その老人の魂ごと、ってこと？", "それは封じるんじゃなくて、", "消し去るってことよね。"}},
    {650, BRAMWYN, GIDERAL, R, {"そうだ。", "老人の心は、既に残っておらぬ。", "残るのは、永遠への執着だけだ。", "哀れむ理由はない。"}},
    {660, ODRANA, GIDERAL, L, {"勝手な話ね。", "人を足止めしておいて、", "自分だけ先に行くつもり？"}},
    {670, ODRANA, GIDERAL, R, {"言ったはずだ。", "扉は私が開くと。", "お前たちは、お前たちの道を行け。"}},
    {680, BRAMWYN, GIDERAL, L, {"…ひとつ聞かせて。", "あなたの魔力、", "前に会った時と比べて、", "ずいぶん抑えられているようだけど。"}},
    {690, BRAMWYN, GIDERAL, R, {"…目ざといな。", "この姿は、仮のものにすぎぬ。", "力を抑えねば、迷宮そのものが", "私を拒むのでな。"}},
    {700, SERUVEL, GIDERAL, L, {"ギデラルさーん。", "お話、長いですよー。", "早くお掃除済ませて、", "ごはんにしましょうよー。"}},
    {710, SERUVEL, BERTRAVA, R, {"セルーヴェル、黙ってな。", "…ギデラル、やるならさっさとやりな。", "この子が退屈し始めたら厄介だよ。"}},
    {720, KELWIN, BERTRAVA, L, {"やるって、何をだ？", "まさか、ここで", "その老人とやらを片付けるってのか？"}},
    {730, KELWIN, VESSA, R, {"…嫌な予感しかしないわね。"}},
    {740, GIDERAL, VESSA, L, {"案ずるな。", "お前たちに手を出すつもりはない。", "ただ、少し下がっていろ。"}},
    {750, GIDERAL, VESSA, L, {"これより、棺を開く。", "淀みは外へ溢れ出ようとするだろう。", "それを、この手で断つ。", "…仮の姿のままでは、足りぬがな。"}},
    {760, GIDERAL, SERUVEL, R, {"わー、本気出すんですねー。"}},
    {770, GIDERAL, SERUVEL, L, {"セルーヴェル、", "結界の内から出るな。", "お前には、少々眩しすぎる。"}},
    {780, GIDERAL, SERUVEL, L, {"ベルトラーヴァ、カリクス。", "その子を頼む。", "…始めるぞ。"}},
    {790, GIDERAL, CALLIX, R, {"はいはい、分かってるわよぉ。", "みんな、目を閉じた方がいいわよぉ。"}},
    {800, KELWIN, CALLIX, L, {"目を閉じろって、おい…", "何が始まるんだよ！", "ヴェッサ、下がれ！"}},
    {810, KELWIN, BRAMWYN, R, {"すごい魔力…！", "抑えていた力を、解き放つ気よ！", "みんな、伏せて！"}},
    {820, SERUVEL, BRAMWYN, L, {"わー、", "きれいですねー。", "真っ白ですよー。"}},
    {830, SERUVEL, GIDERAL, R, {"…仮初めの姿よ、去れ。", "我が真の力、ここに示さん。"}},
    // Under the white flash: Gideral in his other form.
    {840, SERUVEL, GIDERAL_B, L, {"…あれー？"}},
    {850, SERUVEL, KELWIN, R, {"…な、何だ今の光は！？"}},
    {860, OSTREL, KELWIN, L, {"姿が、変わった…。", "あれが、彼の本当の力か。"}},
    {870, OSTREL, GIDERAL_B, R, {"…ふう。やはり、この姿の方が楽だな。"}},
    {880, OSTREL, GIDERAL_B, R, {"待たせたな。", "棺は開いた。淀みも、", "既に断ち終えた。", "この階の歪みも、じきに消えよう。"}},
    {890, KELWIN, GIDERAL_B, L, {"…一瞬かよ。", "さっきの光で、全部片付けたってのか？", "とんでもないな、あんた。"}},
    {900, KELWIN, VESSA, R, {"おまけに、姿まで変わっちゃって。", "そっちが本物ってわけ？"}},
    {910, GIDERAL_B, VESSA, L, {"どちらも私だ。", "だが、この姿で迷宮を歩けば、", "迷宮そのものが私を拒む。", "長くは保てぬ。"}},
    {920, GIDERAL_B, OSTREL, R, {"君は、いったい何を望んでいるのだ。", "扉の向こうに、何がある？"}},
    {930, GIDERAL_B, OSTREL, L, {"…今は、まだ言えぬ。"}},
    {940, GIDERAL_B, OSTREL, L, {"いずれ、頂で分かる。", "それまでに、力をつけておけ。", "この先は、さらに険しいぞ。"}},
    {950, GIDERAL_B, OSTREL, R, {"…答える気はない、か。", "分かった。今は聞かずにおこう。"}},
    {960, GIDERAL_B, OSTREL, L, {"ベルトラーヴァ、カリクス。", "足止めの役目は終わりだ。", "約束の報酬は、既に渡してある。", "これより先は、好きにせよ。"}},
    {970, GIDERAL_B, OSTREL, L, {"セルーヴェルは、", "今しばらく、ここで休ませておけ。", "結界は、私が張り直しておく。"}},
    {980, GIDERAL_B, KELWIN, R, {"おい、待てよ！", "まだ聞きたいことが山ほど…"}},
    // Held while the screen goes black (the step of its own draws it again).
    {990, VESSA, KELWIN, L, {"ちょっと、足元が揺れて…"}, PAGE_KEEP},
    // After the fade.
    {1020, VESSA, 0, L, {"…ん。", "あれ、私…寝てたのかしら。", "ギデラルは、どこ行ったの？"}},
    {1030, VESSA, KELWIN, R, {"消えちまったよ。", "床が揺れて、真っ暗になって…", "気がついたら、あいつだけいなかった。", "相変わらず勝手な奴だぜ。"}},
    {1040, OSTREL, KELWIN, L, {"迷宮の歪みが消えた、揺り戻しだろう。", "この階の空気が澄んでいる。", "彼の言葉に嘘はなかったようだね。"}},
    {1050, OSTREL, KELWIN, R, {"それはいいんだけどよ。", "肝心なことは何ひとつ", "聞けなかったじゃないか。"}},
    {1060, VESSA, KELWIN, L, {"いいじゃない。", "頂まで行けば分かるって言ってたし。"}},
    {1070, VESSA, SERUVEL, R, {"皆さーん、お話終わりましたかー？", "ギデラルさんが結界を直してくれましたよー。", "これでまた、ゴロゴロできますー。"}},
    {1080, BERTRAVA, SERUVEL, L, {"…さて、と。", "足止めの仕事は終わっちまった。", "報酬ももらったし、", "あたしらも暇になったね。"}},
    {1090, BERTRAVA, CALLIX, R, {"ねぇ、ベルトラーヴァ。", "この人たちについて行くのは", "どうかしらぁ？", "頂まで行けば、面白そうじゃない。"}},
    {1100, VESSA, CALLIX, L, {"…え、ついて来るの？", "さっきまで喧嘩してた相手よ？", "ま、荷物持ちが増えるなら歓迎だけど。"}},
    {1110, VESSA, CALLIX, R, {"荷物持ちなんてお断りよぉ。", "でも、退屈しのぎにはなりそうだし、", "しばらく付き合ってあげるわぁ。"}, PAGE_KEEP},
    {1130, BERTRAVA, CALLIX, L, {"カリクスが行くなら、あたしも行くよ。", "放っとくと何しでかすか分からないしね。"}, PAGE_KEEP},
    {1150, BERTRAVA, SERUVEL, R, {"えー、", "二人とも行っちゃうんですかー？", "私も一緒に行きたいですよー。"}},
    {1160, BERTRAVA, SERUVEL, L, {"あんたはここで留守番だよ。", "ギデラルにもそう言われたろ。"}},
    {1170, BERTRAVA, SERUVEL, R, {"えー、つまらないですー。", "一人は退屈なんですよー。"}},
    {1180, VESSA, SERUVEL, L, {"…分かるわ、その気持ち。"}},
    {1190, VESSA, BERTRAVA, R, {"分からなくていいよ。"}},
    {1200, SERUVEL, BERTRAVA, L, {"じゃあ、せめて", "ときどき様子を見に来てくださいねー。", "お菓子を置いていってくれても", "いいんですよー？"}},
    {1210, SERUVEL, BERTRAVA, R, {"…まったく。", "分かったよ。近くを通ったら寄ってやる。", "だから、結界から出るんじゃないよ。"}},
    {1220, SERUVEL, BERTRAVA, L, {"はーい。", "結界の中なら、", "何があっても大丈夫ですからー。", "安心してくださいねー。"}},
    {1230, SERUVEL, BERTRAVA, R, {"その安心が一番あてにならないんだよ。", "…まあいい。行くよ、カリクス。"}},
    {1240, SERUVEL, BERTRAVA, L, {"いってらっしゃーい。"}},
    {1250, SERUVEL, BERTRAVA, R, {"…ほんとに分かってるのかね。", "この子、昔から", "言うことを聞いた試しがないんだ。"}},
    {1260, SERUVEL, BERTRAVA, L, {"聞いてますよー。", "聞いてるだけですけどー。"}},
    {1270, SERUVEL, VESSA, R, {"…いい根性してるわ、この子。", "ま、本人がいいなら放っておきましょ。", "私たちは先を急ぐわよ。"}},
    {1280, KELWIN, VESSA, L, {"急ぐなんて、お前の口から", "出る言葉とは思えないな。", "…で、新入りのお二人さん。"}},
    {1290, KELWIN, BERTRAVA, R, {"ベルトラーヴァだよ。", "傷の手当てなら、あたしに任せな。", "こう見えて、治すのは得意なんだ。"}},
    {1300, KELWIN, BERTRAVA, R, {"カリクスは…まあ、", "見ての通りの性格だけど、", "腕は確かだよ。"}},
    {1310, SERUVEL, BERTRAVA, L, {"カリクスは、毒を使うのが", "とっても上手なんですよー。"}},
    {1320, SERUVEL, VESSA, R, {"毒ねぇ…。", "味方に盛らないでよね。"}},
    {1330, BERTRAVA, VESSA, L, {"そこは、あたしが見張っとくよ。", "…それと、さっきは", "手荒な真似して悪かったね。", "仕事だったんだ、勘弁しとくれ。"}},
    {1340, BERTRAVA, SERUVEL, R, {"私は楽しかったですよー。", "また遊んでくださいねー。"}},
    {1350, OSTREL, SERUVEL, L, {"…君は、不思議な子だね。", "あれほどの光を浴びても、", "眉ひとつ動かさなかった。"}},
    {1360, OSTREL, SERUVEL, R, {"慣れてますからー。"}},
    {1370, OSTREL, SERUVEL, L, {"…慣れている、か。"}},
    {1380, OSTREL, BRAMWYN, R, {"気になるわね、その子。", "でも、詮索は後にしましょう。"}},
    {1390, KELWIN, BRAMWYN, L, {"だな。", "次の階への道を探そうぜ。"}},
    {1400, KELWIN, SERUVEL, R, {"階段なら、あっちの方ですよー。", "前に、ベルトラーヴァが言ってました。"}},
    {1410, KELWIN, SERUVEL, R, {"皆さん、", "気をつけて行ってらっしゃいねー。", "私は、ここでお昼寝してますからー。"}},
    {1420, BERTRAVA, SERUVEL, L, {"…じゃあね、セルーヴェル。", "ちゃんと結界の中にいるんだよ。", "そのうち様子を見に来るからね。"}},
    {1430, BERTRAVA, SERUVEL, R, {"はーい。", "いってらっしゃーい。"}},
    {1440, VESSA, SERUVEL, L, {"はぁ…", "また騒がしいのが増えたわね。"}, PAGE_END},
};
// ev::FindPage in Own and JoinBox looks rows up by step in this table, not in the table RunScript
// passes to the hooks.
const ev::PageTable kTable = ev::Table("CEvent1224", kPages, 10);

using ev::Dun;
using ev::Sys;

// The story tune held in work[2] stopped and released. The entry is cleared with it, so
// that no later step or event stops or releases a handle that is no longer the tune's.
void ReleaseTune(CEvent& e) {
    // WorkCounter hands back a reference, so the zeroing below writes into the shared work entry
    // itself.
    int& tune = ev::WorkCounter(e, WORK_TUNE);
    StopSound(tune);
    ReleaseSound(tune);
    tune = 0;
}

// Loads the tune into work[2] and starts it looping. The handle the entry held is overwritten, so
// a running tune must be released first. Page 990 releases the first tune before TUNE_TWO_STEP
// starts the second.
void StartTune(CEvent& e, const char* path) {
    int& tune = ev::WorkCounter(e, WORK_TUNE);
    tune = LoadSound(path, 3, -1);
    StartSound(tune, PLAY_LOOP, 1);
}

// The actions on the Z press of a page, beside turning it.
void Turn(CEvent& e, const TalkPage& page) {
    // Page steps not named here do nothing beyond the turn itself.
    switch (page.step) {
        case MUTE_PAGE:
            // The floor tune is only stopped, not released, so OnEnd can start the same handle
            // again. With no dungeon the call is skipped.
            if (CDungeon* d = Dun(e)) StopSound(d->bgm);
            break;
        case TUNE_ONE_PAGE:
            // The first story tune plays from Gideral's first line until page 990 is turned.
            StartTune(e, assets::BGM_STORY_1);
            break;
        case FLASH_PAGE:
            // Set to 60 at the Z of page 830. Overlay lowers it by one a frame from step 840 on,
            // so it reaches 0 sixty frames later.
            ev::WorkCounter(e, WORK_WHITE) = FLASH_TOP;
            // The black overlay is drawn from step 900 on: nothing another event left there
            // may darken the scene before the fade.
            ev::WorkCounter(e, WORK_BLACK) = 0;
            break;
        case TUNE_OFF_PAGE:
            // Turning page 990 leads into FADE_OUT with the first tune already stopped. work[2] is
            // left at 0 for StartTune at TUNE_TWO_STEP.
            ReleaseTune(e);
            break;
        default:
            break;
    }
}

// A join box: the page before it held at rest, the box; Z once the counter is 120.
void JoinBox(CEvent& e, int chara, const char* text) {
    // The box is drawn over the row 10 before the current step: 1110 at JOIN_CALLIX, 1130 at
    // JOIN_BERTRAVA. With no such row nothing is shown and the step does not move.
    const TalkPage* held = ev::FindPage(kTable, e.step - 10);
    // Only once RecruitNoticeStep reports the box taken, after JOIN_WAIT, is the character added
    // and the scene moved on: 1120 goes to 1130 and 1140 goes to 1150, both real rows.
    if (held && ev::RecruitNoticeStep(e, *held, text, JOIN_WAIT)) {
        ev::Recruit(e, chara);
        ev::Goto(e, e.step + 10);
    }
}

// The .own hook of kData. It drives the steps that have no row, reads kTable itself and ignores
// the table passed in. Every path returns 0.
int Own(CEvent& e, const ev::PageTable&) {
    // A reference, so each change below persists in CSystem::work from one frame to the next.
    int& black = ev::WorkCounter(e, WORK_BLACK);
    switch (e.step) {
        // Page 990 stays on screen without turning while the black level climbs by one a frame. It
        // starts from 0, the value page 830 left there.
        case FADE_OUT: {
            if (black < FADE_TOP) ++black;
            const TalkPage* page = ev::FindPage(kTable, TUNE_OFF_PAGE);
            ev::DrawHeldPage(e, *page);  // the counter stands
            if (black < FADE_TOP) break;
            ev::Goto(e, FADE_IN);
            // On the frame the level reaches 60, the step becomes FADE_IN and falls through, so
            // that same frame already lowers it to 59.
            [[fallthrough]];  // the fade back starts on the same frame
        }
        // The level drops by one a frame. At 0 the empty view of TUNE_TWO_STEP follows, about 60
        // frames after the peak.
        case FADE_IN:
            if (black > 0) --black;
            if (black == 0) ev::Goto(e, TUNE_TWO_STEP);
            break;
        case TUNE_TWO_STEP:
            // Waits for the player's decision on the empty view. The second tune then starts and
            // the talk resumes at row 1020.
            if (ev::Decided(e)) {
                StartTune(e, assets::BGM_STORY_2);
                ev::Goto(e, TUNE_TWO_STEP + 10);
            }
            break;
        case JOIN_CALLIX:
            // 21 and 22 are the roster slots that 1231 reads as CALLIX and BERTRAVA_CHARA.
            JoinBox(e, 21, "Callixが仲間に加わった！");
            break;
        case JOIN_BERTRAVA:
            JoinBox(e, 22, "Bertravaが仲間に加わった！");
            break;
        default:
            break;
    }
    return 0;
}

// Over the panels: the white flash while the step is 840-900, fading by one a frame; the
// black fade while the step is 900-1200.
void Overlay(CEvent& e) {
    // With no system, DrawOverlay gets 0 in place of the black picture.
    CSystem* s = Sys(e);
    // The flash window overlaps the fade window at step 900. Once the level hits 0 it stays there,
    // and after step 900 it is neither lowered nor drawn.
    if (e.step >= 840 && e.step <= 900) {
        int& white = ev::WorkCounter(e, WORK_WHITE);
        if (white > 0) --white;
        ev::DrawWorkFlash(e, WORK_WHITE, 4);
    }
    // The alpha is 6 times the black level. It stays 0 from page 830 until FADE_OUT, is 180 at
    // level 30, and is largest at FADE_TOP.
    if (e.step >= 900 && e.step <= 1200)
        ev::DrawOverlay(s ? s->blackScreen : 0, BLEND_ALPHA, 6 * ev::WorkCounter(e, WORK_BLACK), 1);
}

// The end: the second story tune ended, the three work entries cleared, the floor tune
// from its beginning.
void OnEnd(CEvent& e) {
    // Releases the second tune, started at TUNE_TWO_STEP. ReleaseTune already zeroes work[2], and
    // the clear below zeroes all three entries, WORK_WHITE through WORK_TUNE.
    ReleaseTune(e);
    ev::ClearSystemWork(e, WORK_WHITE, 3);
    // Restarts the floor tune stopped at MUTE_PAGE, when there is a dungeon.
    if (CDungeon* d = Dun(e)) StartSound(d->bgm, PLAY_LOOP, 1);
}
}  // namespace ev1224

}  // namespace

QUARROWEN_EVENT(1224);
CEvent1224::CEvent1224(CEventList* owner) : CEvent(owner) {
    // The picture order is the order of the speaker values in ev1224.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_OSTREL, ev::STAND_BRAMWYN,
                             ev::STAND_ODRANA, ev::STAND_SERUVEL, ev::STAND_BERTRAVA, ev::STAND_CALLIX,
                             ev::STAND_GIDERAL, ev::STAND_GIDERAL_B});
}
int CEvent1224::Update() {
    // Script data for the whole scene. Its end arms 1225, and the battle is group 22, fought at
    // row 250 under the boss tune. The four hooks add the tunes, the flash, the fade and the joins
    // to the plain talk.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1224, .arm = {1225}},
        .battleStep = ev1224::BATTLE_PAGE, .group = 22, .tune = assets::BGM_BOSS_BATTLE,
        .onEnd = &ev1224::OnEnd, .own = &ev1224::Own, .overlay = &ev1224::Overlay, .turn = &ev1224::Turn};
    return ev::RunScript(*this, ev1224::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// 1225 and 1231: the two recruitments that follow 1224 on its cell. Both test on their
// first frame whether their time has come; until then a short scene of three pages from
// step 1 that leaves them armed; then the long scene from step 300 with its battle and the
// recruitment, whose box takes Z from its first frame.
namespace cell2516 {
// The short scene's rows start at step 1 and the long scene's at 300, so step 0 is left free for
// Choose's test.
enum { SHORT_SCENE = 1, LONG_SCENE = 300 };

// Step 0: the test, read anew on every arrival; no page is drawn.
template <int (*kReady)(CEvent&)>
int Choose(CEvent& e, const ev::PageTable&) {
    // Only step 0 is tested, so kReady decides once per arrival and the chosen scene runs on; at
    // any later step the hook does nothing. For example, a true Ready sends step 0 to 300, a false
    // one to 1.
    if (e.step == 0) e.step = kReady(e) ? LONG_SCENE : SHORT_SCENE;
    return 0;
}
}  // namespace cell2516

// 1225: Selvane (roster 24), once the scene 1400 of floor 14 is done.
namespace ev1225 {
// Same order as the pictures in 1225's constructor, counting from 1.
enum { VESSA = 1, KELWIN, BERTRAVA, SERUVEL, SELVANE };
// The short scene runs 1, then 10 (row 1 names it as next), then 20, whose PAGE_LEAVE leaves the
// event armed. The long scene fights at row 600 and resumes at 630. Its last row, 670, carries no
// end flag; the notice step 680 follows it.
const TalkPage kPages[] = {
    // While 1400 is not done.
    {1, BERTRAVA, 0, L, {"セルーヴェル、いるかい？", "結界から出てないだろうね。"}, 0, 10},
    {10, BERTRAVA, SERUVEL, R, {"はーい、いますよー。", "結界の中で、", "ずーっとゴロゴロしてましたー。"}},
    {20, KELWIN, SERUVEL, L, {"…本当に一日中寝転がってるんだな。", "ある意味、ヴェッサより上手だぜ。"}, PAGE_LEAVE},
    // Once it is done.
    {300, 0, 0, L, {"あーっ！　私のお弁当ー！"}},
    {310, 0, VESSA, R, {"…今の声、セルーヴェルよね。", "何かあったのかしら。"}},
    {320, BERTRAVA, VESSA, L, {"セルーヴェル！", "どうした、何があった！"}, PAGE_KEEP},
    {330, BERTRAVA, VESSA, L, {"…って、", "誰だい、あんた。"}},
    {340, BERTRAVA, 0, R, {"んー？　…もぐもぐ。"}, PAGE_KEEP},
    {350, BERTRAVA, SERUVEL, R, {"ベルトラーヴァー、", "この人が、私のお弁当を", "全部食べちゃったんですよー。"}},
    {360, SELVANE, SERUVEL, L, {"だって、ここに置いてあったし。", "食わなきゃもったいなくね？"}},
    {370, SELVANE, SERUVEL, L, {"つーか、ヒマなんだよね、オレ。", "この迷宮、歩いても歩いても", "魔物ばっかで張り合いねーし。", "メシ食うくらいしか楽しみなくね？"}},
    {380, SELVANE, SERUVEL, R, {"私の楽しみだったんですけどー。", "返してくださいよー。"}},
    {390, SELVANE, SERUVEL, L, {"無理。もう腹の中だし。", "…あ、でも、うまかったぜ。", "ごちそーさん。"}},
    {400, SELVANE, SERUVEL, R, {"どういたしましてー。", "…じゃなくてですねー。"}},
    {410, SELVANE, SERUVEL, L, {"細かいこと気にすんなって。", "また作りゃいいじゃん。"}},
    {420, SELVANE, SERUVEL, R, {"作るのはベルトラーヴァですけどー。"}},
    {430, BERTRAVA, SERUVEL, L, {"…あたしの作った弁当かい。"}},
    {440, BERTRAVA, VESSA, R, {"ねえ、あんた。"}, PAGE_KEEP},
    {450, BERTRAVA, VESSA, R, {"こんな迷宮で何してるのよ。"}},
    {460, SELVANE, VESSA, L, {"なんもしてねーし。", "強い奴いねーかなって、ぶらついてるだけ。"}},
    {470, SELVANE, VESSA, R, {"ヒマなのね。", "だったら、私たちと来ない？", "この先、強い魔物がうじゃうじゃいるわ。", "退屈はしないと思うけど。"}},
    {480, SELVANE, VESSA, L, {"…へえ。", "強い奴、いるんだ。", "それなら、ちょっと興味あるし。", "でもさー。"}},
    {490, SELVANE, VESSA, L, {"お前らがどれくらい強いのか、", "オレ、まだ知らねーし。", "弱い奴と歩くのは、だりぃじゃん？"}},
    {500, SELVANE, VESSA, L, {"だから、まずオレと一戦な。", "オレに勝ったら、ついてってやる。", "負けたら…そうだな、", "メシおごってくれよ。"}},
    {510, SELVANE, VESSA, L, {"どうせヒマだし。", "…な、いいだろ？", "早くやろうぜ。"}},
    {520, SELVANE, SERUVEL, R, {"がんばってくださいねー。", "お弁当の仇ですよー。"}},
    {530, BERTRAVA, SERUVEL, L, {"あんたは結界の中で大人しくしてな。", "…ったく、次から次へと。"}},
    {540, BERTRAVA, SELVANE, R, {"お、そっちのも強そうじゃん。", "まとめて来いよ。", "その方が手っ取り早いし、", "腹ごなしにちょうどいいわ。"}},
    {550, VESSA, SELVANE, L, {"はぁ…。", "どうしてこう、戦わないと", "話が進まない人ばかりなのかしら。", "…いいわ、相手してあげる。"}},
    {560, VESSA, KELWIN, R, {"へへっ、いいね。", "食後の運動に付き合ってやるぜ。", "後で泣きべそかくなよ！"}},
    {570, SELVANE, KELWIN, L, {"泣くのはそっちだし。", "…よーし、", "なんかやる気出てきた。"}},
    {580, SELVANE, KELWIN, L, {"久々に、腹いっぱい", "暴れられそうじゃん。", "覚悟しろよ、お前ら。"}},
    {590, SELVANE, VESSA, R, {"…食べたばっかりで、", "よく動く気になるわね。"}},
    {600, SELVANE, VESSA, L, {"満腹の方が強いんだって。", "それじゃ、", "行くぜ！", "手加減なしな！"}},
    // After the battle.
    {630, SELVANE, 0, L, {"…っはー。", "負けた負けた。", "お前ら、マジで強えーじゃん。"}},
    {640, SELVANE, KELWIN, R, {"だろ？", "約束通り、ついて来てもらうぜ。", "メシは…まあ、みんなで食おうな。"}},
    {650, VESSA, KELWIN, L, {"作るのは屋敷の人たちでしょ。"}},
    {660, VESSA, KELWIN, R, {"細かいことはいいんだよ。", "…で、あんた名前は？"}},
    {670, SELVANE, KELWIN, L, {"セルヴァン。", "強い奴と戦えて、メシが食えるなら、", "どこへでもついてくし。"}},
};
const ev::PageTable kTable = ev::Table("CEvent1225", kPages, 10);

// True only when event 1400's state is EVENT_DONE; any other state keeps the short scene.
int Ready(CEvent& e) { return ev::StateOf(e, 1400) == EVENT_DONE; }

// The recruit's values, handed to the recruitment of roster 24 through kData.end.fields.
const ev::RecruitFields kFields = {.recoveryRate = 24,
                                   .elementResist = {176, 71, 140, 136, 89, 92},
                                   .ailmentResist = {12, 12, 4},
                                   .deathResist = 30,
                                   .debuffResist = 12,
                                   .maxTp = 18,
                                   .tp = 18};
}  // namespace ev1225

}  // namespace

QUARROWEN_EVENT(1225);
CEvent1225::CEvent1225(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BERTRAVA, ev::STAND_SERUVEL,
                             ev::STAND_SELVANE});
}
int CEvent1225::Update() {
    // The end arms 1231 and recruits roster 24 with kFields. The battle is group 34 at row 600,
    // and the notice step 680 is set to end the event.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1225, .arm = {1231}, .tpCheck = 1, .recruit = 24, .fields = &ev1225::kFields},
        .battleStep = 600, .group = 34, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 680, .noticeText = "Selvane が仲間に加わった！", .noticeLimit = 0, .noticeEnds = 1,
        .own = &cell2516::Choose<&ev1225::Ready>};
    return ev::RunScript(*this, ev1225::kTable, kData);
}

namespace {

// 1231: Seruvel (roster 27), once the scene 1600 of floor 16 is done, Orlith has joined and
// Orlith, Callix, Bertrava and Selvane have fought 1000 battles between them.
namespace ev1231 {
// Same order as the pictures in 1231's constructor, counting from 1.
enum { VESSA = 1, KELWIN, BERTRAVA, SERUVEL };
// Roster slots into CParty::joined and CParty::chara. 21, 22 and 24 are the slots recruited by
// 1224 and 1225.
enum { ORLITH = 18, CALLIX = 21, BERTRAVA_CHARA = 22, SELVANE = 24, BATTLES_NEEDED = 1000 };
// As in 1225, the short scene runs 1, 10, then 20 with PAGE_LEAVE. The long scene fights at 360,
// resumes at 390 and ends on row 530, just before the notice step 540.
const TalkPage kPages[] = {
    // While the test fails.
    {1, BERTRAVA, 0, L, {"また来たよ、セルーヴェル。", "結界の外には出てないだろうね。"}, 0, 10},
    {10, BERTRAVA, SERUVEL, R, {"出てませんよー。", "今日は横向きで", "ゴロゴロしてましたー。"}},
    {20, KELWIN, SERUVEL, L, {"寝返りしか打ってないじゃないか。", "…平和なもんだな。"}, PAGE_LEAVE},
    // Once it holds.
    {300, KELWIN, 0, L, {"おーい、セルーヴェル！"}},
    {310, KELWIN, 0, L, {"…返事がないな。", "いつもなら、寝ぼけた声が返ってくるのに。"}},
    {320, KELWIN, VESSA, R, {"ちょっと、見て。", "結界の中…何か、焦げてるわよ。"}},
    {330, KELWIN, VESSA, L, {"これは…焼け跡か？", "まさか、セルーヴェルが…"}},
    {340, KELWIN, VESSA, R, {"…待って。後ろ！"}},
    {350, KELWIN, VESSA, R, {"何か来るわ！", "構えて、ケルウィン！"}},
    {360, KELWIN, VESSA, L, {"くそっ、こいつの仕業か！", "よくもやってくれたな！"}},
    // After the battle.
    {390, KELWIN, 0, L, {"はぁ、はぁ…", "なんとか片付いたか。"}},
    {400, KELWIN, SERUVEL, R, {"皆さーん、", "何してるんですかー？"}},
    {410, VESSA, SERUVEL, L, {"…は？"}},
    {420, VESSA, KELWIN, R, {"セルーヴェル！？", "お前、無事だったのか！", "結界の中が焼け焦げてたから、", "てっきり…"}},
    {430, SERUVEL, KELWIN, L, {"あー、それですかー。", "お昼寝してたら、", "さっきの魔物さんに", "燃やされちゃいましたー。"}},
    {440, SERUVEL, KELWIN, L, {"でも、平気ですよー。", "燃えるのには慣れてますからー。", "服は焦げちゃいましたけどー。"}},
    {450, SERUVEL, VESSA, R, {"慣れてるって、あんた…。", "どういう体してるのよ。"}},
    {460, BERTRAVA, VESSA, L, {"結界の中でも燃やされるんじゃ、", "留守番させる意味がないじゃないか。"}},
    {470, BERTRAVA, SERUVEL, R, {"そうなんですよー。", "一人でお留守番なんて、危ないですよー。"}},
    {480, BERTRAVA, SERUVEL, R, {"だから、私も連れて行ってください。", "皆さんと一緒の方が、", "安全ですし、", "退屈しませんからー。"}},
    {490, BERTRAVA, SERUVEL, L, {"駄目だよ。", "外はもっと危ないんだ。"}},
    {500, BERTRAVA, SERUVEL, R, {"ここにいても燃やされますよー。", "それに、一人はつまらないんですよー。", "ベルトラーヴァもカリクスもいないし。"}},
    {510, BERTRAVA, SERUVEL, L, {"それは…", "…まあ、そうだけどさ。", "ギデラルにも、ここにいろって…"}},
    {520, BERTRAVA, SERUVEL, R, {"ギデラルさんには、", "ベルトラーヴァから謝っておいてくださいねー。", "はい、決まりですー。"}},
    {530, BERTRAVA, SERUVEL, L, {"…まったく、好きにしな。", "その代わり、あたしから離れるんじゃないよ。"}},
};
const ev::PageTable kTable = ev::Table("CEvent1231", kPages, 10);

// Event 1600 done, Orlith joined, and the four battle counts (joined or not) at 1000.
int Ready(CEvent& e) {
    // Without a party the test fails and the short scene plays.
    CParty* p = e.eventList ? e.eventList->party : nullptr;
    // Orlith's joined entry must be exactly 1; any other value fails the test.
    if (!p || ev::StateOf(e, 1600) != EVENT_DONE || p->joined[ORLITH] != 1) return 0;
    long long sum = 0;  // the counts come from the records and are compared signed
    for (int c : {ORLITH, CALLIX, BERTRAVA_CHARA, SELVANE})
        if (p->chara[c]) sum += p->chara[c]->battleCount;
    return sum >= BATTLES_NEEDED;
}

// The recruit's values for roster 27, handed over through kData.end.fields.
const ev::RecruitFields kFields = {.recoveryRate = 15,
                                   .elementResist = {149, 156, 151, 146, 158, 155},
                                   .ailmentResist = {10, 10, 17},
                                   .deathResist = 17,
                                   .debuffResist = 17,
                                   .maxTp = 12,
                                   .tp = 12};
}  // namespace ev1231

}  // namespace

QUARROWEN_EVENT(1231);
CEvent1231::CEvent1231(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BERTRAVA, ev::STAND_SERUVEL});
}
int CEvent1231::Update() {
    // Unlike 1225, this end arms nothing. The battle is group 35 at row 360, and the notice comes
    // at 540.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1231, .tpCheck = 1, .recruit = 27, .fields = &ev1231::kFields},
        .battleStep = 360, .group = 35, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 540, .noticeText = "Seruvel が仲間に加わった！", .noticeLimit = 0, .noticeEnds = 1,
        .own = &cell2516::Choose<&ev1231::Ready>};
    return ev::RunScript(*this, ev1231::kTable, kData);
}

namespace {

// ---------------------------------------------------------------------------------------
// 1232: explosions ahead; Isolet among the monsters she has blown up, Odrana's scolding,
// and Isolet off again. Pages 20 and 30 are her voice before she is seen.
namespace ev1232 {
// Same order as the pictures in 1232's constructor, counting from 1.
enum { VESSA = 1, KELWIN, ODRANA, ILVETTE, ISOLET };
// No battle and no hooks: the talk runs from row 0 to the PAGE_END on row 210.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…今の音、何？"}},
    {10, VESSA, KELWIN, R, {"爆発の音だな。", "それも、一回や二回じゃないぜ。", "この先からだ。"}},
    {20, 0, KELWIN, L, {"あははっ！　みんな、弾けちゃえー！"}},
    {30, 0, KELWIN, L, {"…あれ？　もうおしまい？", "つまんないの！"}, PAGE_KEEP},
    {40, ISOLET, KELWIN, L, {"みんな一度に弾けちゃうんだもん。", "もっと長持ちする子、いないの？", "…あ、お客さんだ！"}},
    {50, ISOLET, KELWIN, R, {"うわっ、魔物の残骸だらけだ…。"}},
    {60, VESSA, KELWIN, L, {"…あの子、確か", "オドラーナの妹よね。", "こんなところで何してるのかしら。"}},
    {70, VESSA, ODRANA, R, {"イゾレット！", "あんた、また屋敷を抜け出して！", "こんなところで何してるのよ！"}},
    {80, ISOLET, ODRANA, L, {"あ、お姉さまだ！"}},
    {90, ISOLET, ODRANA, L, {"見て見て、いっぱい壊したの！", "どーんって、みんな一緒に", "弾けちゃったんだよ！"}},
    {100, ISOLET, KELWIN, R, {"…楽しそうに言うことじゃないぜ。", "この辺り、丸焦げじゃないか。"}},
    {110, ISOLET, KELWIN, L, {"だって、魔物さんたちが", "遊ぼうって寄ってきたんだもん。", "わたし、悪くないもん。"}},
    {120, ISOLET, ODRANA, R, {"屁理屈言うんじゃないの！"}},
    {130, KELWIN, ODRANA, L, {"まあまあ。", "怪我がないなら、いいじゃないか。"}},
    {140, KELWIN, ISOLET, R, {"そうだよ、わたし元気だもん！", "…あ、そうだ！"}},
    {150, KELWIN, ISOLET, R, {"この先に、もっと大きいのがいるの！", "あっちのも、壊してくるね！", "じゃあね、お姉さま！"}},
    {160, ILVETTE, ISOLET, L, {"イゾレット様、お待ちくださ…"}},
    {170, ILVETTE, ODRANA, R, {"こら、待ちなさい！　イゾレット！", "…ああもう、また逃げられたわ！"}},
    {180, KELWIN, ODRANA, L, {"速いな、あの子。", "もう見えなくなっちまった。", "さすがオドラーナの妹だぜ。"}},
    {190, KELWIN, ODRANA, R, {"どういう意味よ、それ。"}},
    {200, KELWIN, ODRANA, R, {"帰ったら、たっぷりお説教してやるわ。", "一晩中よ。", "屋敷から一歩も出さないんだから。"}},
    {210, ILVETTE, ODRANA, L, {"お嬢様、お声が大きゅうございます。", "そのご気性、イゾレット様にそっくりかと。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1232", kPages, 10);
}  // namespace ev1232

}  // namespace

QUARROWEN_EVENT(1232);
CEvent1232::CEvent1232(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_ISOLET});
}
int CEvent1232::Update() {
    // The end arms 1333, on floor 13.
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1232, .arm = {1333}}, .transition = 0};
    return ev::RunScript(*this, ev1232::kTable, kData);
}

// Called from RegisterFloor12Events, after RegisterFloor12EventsB.
void RegisterFloor12EventsC(EventRegistry& r) {
    REGISTER_EVENT(r, 1224);
    REGISTER_EVENT(r, 1225);
    REGISTER_EVENT(r, 1231);
    REGISTER_EVENT(r, 1232);
}
