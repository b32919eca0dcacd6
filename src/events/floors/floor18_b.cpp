// The event classes of floor 18, second half: Gideral's scene beside the stairs up (1816).
// Gideral bars the way to the summit alone: whoever opens the door loses something, and he
// means it to be him. Fought at full strength (group 41, to his own tune) and beaten, he
// starts to tell who first told him of the door, when that very one, Mavisk, the keeper of
// the door, steps in: the labyrinth is the dream of someone who dreamed of paradise, the
// door lies at its heart, and the four seals of the floor above keep the way. Kelwin asks
// Gideral along, Ormelda sets her condition, and he joins (roster 31).
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;

namespace {

namespace ev1816 {
// Portrait numbers for the pages, counted from 1 in the order the constructor loads the pictures.
// A page's two portrait slots take these names, and the 0 some pages put in the second slot
// matches none of them.
enum { VESSA = 1, KELWIN, GIDERAL, ORMELDA, MAVISK, OSTREL, ODRANA, BERTRAVA, QUILLANE, PIRRA };
// The page at step 230 ends the talk before the battle, and the pages after it resume at 260. No
// page has step 1060: the last page, 1050, is the one held under the notice. 120 goes to the
// notice as its limit, and 31 is the roster number Gideral joins as.
enum { BATTLE_PAGE = 230, RECRUIT_PAGE = 1060, RECRUIT_WAIT = 120, CHARA_GIDERAL = 31 };

// Steps mostly rise by 10. Pages 261, 511, 512 and 541 are off that grid and are reached only
// through the next-step field (the last value) of the page before them. Each of them names its own
// next step back onto the grid, for example 260 → 261 → 270. No page carries PAGE_END; unlike
// 1800's table, this one closes through the notice that kData sets up.
const TalkPage kPages[] = {
    {0, GIDERAL, 0, L, {"…来たか。"}},
    {10, GIDERAL, 0, L, {"この螺旋の果てで、", "お前たちを待っていた。"}},
    {20, GIDERAL, VESSA, R, {"待ち伏せなんて、趣味が悪いわねぇ。"}},
    {30, KELWIN, VESSA, L, {"十六階じゃ、先に行くって言ってたよな。", "なのに、なんで階段の前で", "通せんぼなんかしてるんだ？"}},
    {40, KELWIN, VESSA, R, {"どうせ、ろくな理由じゃないわよ。", "顔にそう書いてあるもの。"}},
    {50, GIDERAL, VESSA, L, {"…この階は、一度進めば戻れぬ螺旋だ。", "そして次の階を越えれば、", "頂の扉は目の前になる。"}},
    {60, GIDERAL, VESSA, L, {"貴様らを、これより先へは行かせぬ。", "ここで引き返せ。"}},
    {70, GIDERAL, ORMELDA, R, {"…やはり、そういうことでしたのね。"}},
    {80, GIDERAL, ORMELDA, R, {"扉の代償を、誰にも背負わせないおつもり？"}},
    {90, VESSA, ORMELDA, L, {"代償って、あの『何かを奪う』ってやつ？"}},
    {100, VESSA, KELWIN, R, {"俺たちを巻き込まないため…ってことか？"}},
    {110, GIDERAL, KELWIN, L, {"…買いかぶるな。", "私は、私の願いのために扉を開けるのだ。"}},
    {120, GIDERAL, KELWIN, L, {"貴様らが先に扉へたどり着けば、", "私の願いは叶わぬ。", "邪魔をされては困る。それだけだ。"}},
    {130, GIDERAL, ORMELDA, R, {"…相変わらず、嘘の下手な方ですこと。"}},
    {140, GIDERAL, ORMELDA, L, {"何とでも言え。", "…オルメルダ、お前もだ。"}},
    {150, GIDERAL, ORMELDA, L, {"十六階で、力の差は見せたはずだ。", "この者たちと共に来たところで、", "結末は変わらぬ。"}},
    {160, GIDERAL, ORMELDA, L, {"それでも通るというのなら、", "力ずくで来るがいい。", "私一人を越えられぬ者に、", "あの扉の前に立つ資格はない。"}},
    {170, GIDERAL, ODRANA, R, {"ふん、上等じゃない。", "通せんぼされて、おとなしく帰るほど", "私たちはお行儀よくないのよ。"}},
    {180, BERTRAVA, ODRANA, L, {"…ギデラル。", "あんたには、雇ってもらった恩もあるけどさ。", "今日ばかりは、手加減できないよ。"}},
    {190, BERTRAVA, ODRANA, L, {"恨みっこなしで頼むよ。"}},
    {200, BERTRAVA, ORMELDA, R, {"わたくしも、今度は負けませんわ。", "…一人では、ありませんもの。"}},
    {210, GIDERAL, ORMELDA, L, {"…よかろう。", "ここは頂に近い。迷宮の外にも近い。", "今の私を縛るものは、何もない。"}},
    {220, GIDERAL, ORMELDA, L, {"十二階で見せた姿など、", "我が力の、ほんの一端に過ぎぬ。", "…手加減はせぬぞ。"}},
    {230, GIDERAL, ORMELDA, L, {"構えよ、貴様ら。", "扉を開く者の力を、", "その身に刻むがいい！", "…参る！"}},
    // After the battle: Gideral beaten.
    {260, GIDERAL, 0, L, {"…ぐっ……", "…見事だ。"}, 0, 261},
    {261, GIDERAL, 0, L, {"全力の私を、退けるとはな。", "…私の負けだ。"}, 0, 270},
    {270, GIDERAL, ORMELDA, R, {"…ようやく、膝をつきましたわね。", "十六階のお返しですわ。"}},
    {280, GIDERAL, ORMELDA, R, {"さあ、今度こそ聞かせていただきますわ。", "あなたの願いというものを。"}},
    {290, OSTREL, ORMELDA, L, {"…私からも頼むよ、ギデラル。"}},
    {300, OSTREL, ODRANA, R, {"負けたんだから、洗いざらい話しなさい。"}},
    {310, GIDERAL, ODRANA, L, {"…手厳しいな。", "よかろう。もはや隠す理由もない。"}},
    {320, GIDERAL, ODRANA, L, {"扉のことを、私に教えた者がいる。", "迷宮が現れる、ずっと前のことだ。", "…私は、その言葉を信じてここまで来た。"}},
    {330, GIDERAL, ORMELDA, R, {"教えた者…？", "わたくしの知らない方ですの？"}},
    {340, GIDERAL, ORMELDA, R, {"あなたとは長い付き合いですけれど、", "そんな話、一度も聞いていませんわ。"}},
    {350, GIDERAL, ORMELDA, R, {"いったい、誰ですの。", "あなたに、あの扉のことを吹き込んだのは。"}},
    {360, GIDERAL, ORMELDA, L, {"…話さなかったのは、すまぬと思っている。"}},
    {370, GIDERAL, ORMELDA, L, {"その者は、扉の番をしている…と言った。", "扉を開いた者の願いは、必ず叶う。", "ただし、代わりに一つだけ奪われる、と。"}},
    {380, GIDERAL, ORMELDA, L, {"私の願いは、ただ一つ。", "それは――"}},
    // Mavisk steps in.
    {390, GIDERAL, MAVISK, R, {"――そこから先は、頂でどうぞ。"}},
    {400, VESSA, MAVISK, L, {"…誰よ、あんた。", "いつからそこにいたの？"}},
    {410, VESSA, MAVISK, L, {"気配なんて、全然しなかったわよ。"}},
    {420, VESSA, KELWIN, R, {"おいおい、どこから湧いて出たんだ。", "足音もしなかったぞ。"}},
    {430, VESSA, KELWIN, R, {"…ヴェッサ、気をつけろ。", "こいつ、まともな奴じゃないぜ。", "笑ってるのに、目がちっとも笑ってない。"}},
    {440, QUILLANE, KELWIN, L, {"…妙だね。", "人形使いの僕には、分かるのさ。", "あの立ち姿、まるで糸で吊られた人形だ。", "君、いったい何者なんだい？"}},
    {450, QUILLANE, ORMELDA, R, {"…ギデラル、この方はどなたですの？"}},
    {460, MAVISK, ORMELDA, L, {"これは失礼。申し遅れました。", "僕はマヴィスク。扉の番をする者です。"}},
    {470, MAVISK, GIDERAL, R, {"…マヴィスク。", "扉のことを私に告げたのは、この者だ。", "なぜ、ここにいる。", "頂で待つと言っていたはずだ。"}},
    {480, OSTREL, GIDERAL, L, {"扉の番…だって？", "そんな者がいるなんて、初めて聞いたよ。"}},
    {490, OSTREL, ODRANA, R, {"胡散臭いわね。", "あんた、何が目的なの？"}},
    {500, MAVISK, ODRANA, L, {"目的、ですか。", "僕はただ、見届けに来ただけですよ。"}},
    {510, MAVISK, GIDERAL, R, {"見届ける、だと。", "…貴様は、いつもそうだ。", "肝心なことは、何一つ語らぬ。"}, 0, 511},
    {511, BERTRAVA, GIDERAL, L, {"…あんたが言えた義理かい、ギデラル。"}, 0, 512},
    {512, BERTRAVA, ORMELDA, R, {"まったくですわ。"}, 0, 520},
    {520, VESSA, ORMELDA, L, {"で、その扉の番さんが何の用よ。", "見届けるって、何を？", "私たちが扉にたどり着くところ？"}},
    {530, VESSA, MAVISK, R, {"ええ、その通りです。", "扉は、開く者を待っています。", "ずっと、ずっと昔から。"}},
    {540, VESSA, MAVISK, R, {"ですが、その前に一つだけ。", "次の階には、四つの封印があります。"}, 0, 541},
    {541, VESSA, MAVISK, R, {"四つの封印を守る番人を、すべて倒すこと。", "それが、頂への道を開く条件です。", "ギデラルさんお一人では、", "少々骨が折れるでしょうね。"}, 0, 550},
    {550, PIRRA, MAVISK, L, {"…お待ちなさい。", "あなたからは、魂の気配がまったくしません。"}},
    {560, PIRRA, MAVISK, R, {"おや、鋭いですね。", "さすがは、魂を裁く方にお仕えする", "剣士さんだ。", "よくお分かりになりましたね。"}},
    {570, PIRRA, MAVISK, R, {"魂、ですか。", "さあ、どこに置いてきたのでしょうね。", "もう、ずいぶん昔のことですから。"}},
    {580, PIRRA, MAVISK, R, {"ご心配なく。", "あなた方に害をなすつもりはありません。", "僕はただの番人。", "扉を開く力など、持っていませんから。"}},
    {590, OSTREL, MAVISK, L, {"…どうにも、信用できないね。", "君がギデラルに扉のことを教えたなら、", "彼をここまで導いたのも、君だろう？"}},
    {600, OSTREL, BERTRAVA, R, {"…そういえば、思い出したよ。", "ギデラルがあたしたちを雇った時、", "後ろで笑って見てた奴がいた。", "あんただったんだね。"}},
    {610, GIDERAL, BERTRAVA, L, {"…そうだ。", "十二階の淀みのことも、", "この者から聞いたのだ。"}},
    {620, GIDERAL, BERTRAVA, L, {"…すまぬ。黙っていた。"}},
    {630, GIDERAL, MAVISK, R, {"責めないであげてください。", "ギデラルさんは、ただ約束を", "守っていただけなのですから。", "頂に着くまで、僕のことは話さない…とね。"}},
    {640, GIDERAL, MAVISK, R, {"さて、皆さん。", "せっかくですから、一つ教えてあげましょう。", "この迷宮が、何なのかを。"}},
    {650, GIDERAL, MAVISK, R, {"この迷宮は、ある方の夢なのですよ。", "楽園を夢見た方の、", "覚めることのない夢。", "扉は、その夢の一番奥にあります。"}},
    {660, GIDERAL, MAVISK, R, {"夢の奥の扉を開けば、願いは叶います。", "そして、夢は覚める。", "迷宮は消え、皆さんは元の場所へ。", "…そういう仕組みです。"}},
    {670, GIDERAL, MAVISK, R, {"何が奪われるかは、開けてのお楽しみ。", "それを知って、なお開けるかどうか。", "僕が見届けたいのは、そこなのですよ。"}},
    {680, GIDERAL, MAVISK, L, {"…相変わらず、嫌な言い方をする。", "だが、構わぬ。", "何を奪われようと、私は扉を開ける。", "そのために、ここまで来たのだ。"}},
    {690, GIDERAL, QUILLANE, R, {"一人で背負い込むのは勝手だけどね。", "一人きりの君は、僕たちに負けたんだよ。", "封印を四つ、一人で破れるのかい？"}},
    {700, GIDERAL, QUILLANE, L, {"……。", "…痛いところを突く。", "確かに、今の私では心もとない。"}},
    {710, GIDERAL, QUILLANE, L, {"…だが。"}},
    {720, GIDERAL, QUILLANE, L, {"扉の前に立てば、何かを奪われる。", "それが何であれ、", "誰かに背負わせるわけにはいかぬ。", "…だから、一人で来たのだ。"}},
    {730, GIDERAL, QUILLANE, L, {"この迷宮に巻き込まれた者は多い。", "町の者も、お前たちもだ。", "始まりに関わった私が、", "その始末をつけねばならぬ。"}},
    {740, GIDERAL, ORMELDA, R, {"…ようやく、本音をおっしゃいましたわね。"}},
    // Kelwin asks him along.
    {750, KELWIN, ORMELDA, L, {"なあ、ギデラル。", "だったら話は早いじゃないか。", "俺たちと一緒に来いよ。"}},
    {760, KELWIN, ORMELDA, R, {"…まあ。わたくしの時と同じ台詞ですわね。"}},
    {770, GIDERAL, ORMELDA, L, {"…何だと？", "私は、お前たちの敵だったのだぞ。"}},
    {780, GIDERAL, KELWIN, R, {"敵だったのは、さっきまでの話だろ。", "負けは負けって、あんたが言ったんだぜ。"}},
    {790, GIDERAL, KELWIN, R, {"それに、封印は四つもあるんだ。", "あんた一人じゃ骨が折れるって、", "あの胡散臭い奴も言ってただろ。", "俺たちなら、手分けもできる。"}},
    {800, GIDERAL, KELWIN, R, {"扉の前で何を奪われるのか…", "それは、着いてから考えりゃいい。", "少なくとも、一人で抱え込むより", "ずっとましだと思うぜ。"}},
    {810, BERTRAVA, KELWIN, L, {"あたしは構わないよ。元雇い主だしね。"}},
    {820, BERTRAVA, ORMELDA, R, {"見張り役なら、わたくしが務めますわ。"}},
    {830, GIDERAL, ORMELDA, L, {"…お前たちは、どうかしている。", "負かした相手を、仲間に誘うなど。"}},
    {840, GIDERAL, ORMELDA, L, {"私が扉の前で、お前たちを裏切るとは", "考えぬのか。", "私には、どうしても叶えたい", "願いがあるのだぞ。"}},
    {850, GIDERAL, VESSA, R, {"ごちゃごちゃ、うるさいわねぇ。", "来るの？来ないの？"}},
    {860, GIDERAL, VESSA, L, {"…お前は、相変わらずだな。"}},
    {870, GIDERAL, KELWIN, R, {"ヴェッサは、面倒なのが嫌いなんだよ。", "考えるのも含めてな。"}},
    {880, VESSA, KELWIN, L, {"失礼ね。", "考えるのが面倒なんじゃなくて、", "考えても分からないことを", "考えるのが面倒なのよ。"}},
    {890, VESSA, GIDERAL, R, {"…なるほど、道理だ。", "扉の向こうのことは、", "扉を開けるまで分からぬ。", "考えるだけ無駄…ということか。"}},
    {900, VESSA, GIDERAL, L, {"そういうこと。"}},
    {910, VESSA, KELWIN, R, {"裏切るなら、その時はその時だな。"}},
    {920, GIDERAL, KELWIN, L, {"…呆れた者たちだ。", "オルメルダが手を焼くわけだ。"}},
    {930, GIDERAL, VESSA, R, {"で、結局どうするの？", "早く決めてくれないと、", "ここで昼寝を始めるわよ。"}},
    {940, KELWIN, VESSA, L, {"こんな所で寝るなよ…。", "ほら、ギデラル。返事は？"}},
    {950, KELWIN, GIDERAL, R, {"……。", "…少し、考えさせてくれ。", "いや…もう答えは出ているか。"}},
    {960, OSTREL, GIDERAL, L, {"ギデラル。", "私も、君と一緒に行きたいと思っているよ。"}},
    {970, OSTREL, PIRRA, R, {"…私も異存はありません。", "ですが、あの番人とやらは", "信用なりません。"}},
    {980, MAVISK, PIRRA, L, {"おや、嫌われてしまいましたね。", "では、僕は一足先に頂でお待ちしています。"}},
    {990, MAVISK, ODRANA, R, {"…消えたわよ。", "ほんと、いけ好かない奴じゃない。"}},
    {1000, ORMELDA, ODRANA, L, {"…ギデラル。", "一つだけ、約束なさいな。"}},
    {1010, ORMELDA, ODRANA, L, {"扉の前で、何を奪われるとしても", "一人で勝手に決めないこと。", "…それが、同行の条件ですわ。"}},
    {1020, ORMELDA, GIDERAL, R, {"…オルメルダ。"}},
    {1030, ORMELDA, GIDERAL, R, {"お前には、昔から", "心配ばかりかけてきたな。", "…分かった。約束しよう。"}},
    {1040, ORMELDA, GIDERAL, R, {"お前たちもだ。", "私に勝った者の言葉だ。", "聞かぬわけにはいくまい。", "…負けは負けだ。"}},
    // Held under the recruitment notice (1060).
    {1050, ORMELDA, GIDERAL, R, {"我が力、お前たちに貸そう。", "頂の扉の前まで、", "共に行かせてもらうぞ。"}},
};
// The 10 matches the spacing of the page steps, as in the tables of 1800, 1900 and 2000 that also
// pass it. 2041's table, whose steps are irregular, leaves it out.
const ev::PageTable kTable = ev::Table("CEvent1816", kPages, 10);

// The values the recruitment at the end of the scene gives Gideral, reached through the pointer in
// kData. kData is constexpr, so it may hold this address only because kFields is a namespace-scope
// object with static storage. maxTp and tp are equal, so he joins with his TP full.
const ev::RecruitFields kFields = {.recoveryRate = 6,
                                   .elementResist = {163, 169, 165, 166, 167, 69},
                                   .ailmentResist = {15, 15, 15},
                                   .deathResist = 15,
                                   .debuffResist = 15,
                                   .maxTp = 2,
                                   .tp = 2};
}  // namespace ev1816

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1816);
// Only standing portraits are loaded, with no card pictures as in 1800. For the same reason kData
// sets no cardTop, cardBottom or cardNext.
CEvent1816::CEvent1816(CEventList* owner) : CEvent(owner) {
    // This order must stay in step with the enum above: VESSA is picture 1 and PIRRA picture 10.
    // Moving an entry here without moving its name there puts the wrong face beside the words.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_GIDERAL, ev::STAND_ORMELDA,
                             ev::STAND_MAVISK, ev::STAND_OSTREL, ev::STAND_ODRANA, ev::STAND_BERTRAVA,
                             ev::STAND_QUILLANE, ev::STAND_PIRRA});
}
// The end data names no deepest floor, unlike the arrivals of 1800 and 1900. The end data joins
// roster 31 with kFields. The battle data starts group 41 after step 230 with Gideral's own tune.
// The notice data shows the joining text at step 1060, with noticeEnds set.
int CEvent1816::Update() {
    using namespace ev1816;
    // No TP check after this battle: the members whose TP ran out in it keep their places.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1816, .recruit = CHARA_GIDERAL, .fields = &kFields},
        .battleStep = BATTLE_PAGE, .group = 41, .tune = assets::BGM_GIDERAL_BATTLE,
        .noticeStep = RECRUIT_PAGE, .noticeText = "Gideralが仲間に加わった！", .noticeLimit = RECRUIT_WAIT,
        .noticeEnds = 1};
    // Update only forwards RunScript's result. The page stepping, the battle, the recruitment and
    // the notice all run inside it, driven by kTable and kData.
    return ev::RunScript(*this, kTable, kData);
}

// Called last in RegisterFloor18Events, so 1816 is registered together with the rest of floor 18's
// events.
void RegisterFloor18EventsB(EventRegistry& r) { REGISTER_EVENT(r, 1816); }
