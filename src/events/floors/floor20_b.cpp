// The finale (2019): the last story scene at the summit, the last battle, the ending
// pictures and the hand-over to the town, with what the clear opens afterwards (the star
// gates, the teleport pair, the boss rush, the blood seals, the rematches and the barrier
// rooms). The finale never writes its own state: it stays armed, and every further clear
// replays the scene, fights the last battle chosen anew and arms what has become due.
#include <iterator>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"

namespace {
namespace ev2019 {

using ev::L;
using ev::R;

// The portraits, then the ending backdrop and its three pictures, as the constructor loads
// them.
enum {
    VESSA = 1,
    KELWIN,
    ORMELDA,
    MAVISK,
    POMELINE_A,
    GIDERAL,
    BRAMWYN,
    BERTRAVA,
    QUILLANE,
    OSTREL,
    PRAXEL,
    PIRRA,
    CALLIX,
    TUPPA,
    ODRANA,
    ILVETTE,
    POMELINE_B,
    BACKDROP,
    PICTURE_1,
    PICTURE_2,
    PICTURE_3,
};

// The CSystem::work entries of the finale.
enum {
    WORK_TUNE = 2,      // the tune the finale plays itself
    WORK_BLACK = 9996,  // the closing black, 0-360, alpha = value
    WORK_PICTURE = 9997,  // an ending picture fading, 0-60, alpha 6 x value
    WORK_WHITE = 9998,  // the long white, 0-300, alpha = value
    WORK_FLASH = 9999,  // the white flash, 0-60, alpha 6 x value
};

// The steps that are not plain pages.
enum {
    BATTLE_PAGE = 390,
    HANDOVER = 400,
    AFTER_BATTLE = 410,
    FLASH_PAGE = 810,
    FLASH = 820,
    VANISH_PAGE = 1020,
    VANISH_IN = 1030,
    VANISH_OUT = 1040,
    LAST_PAGE = 1360,
    WHITE_IN = 1370,
    WHITE_OUT = 1380,
    PICTURE_FIRST = 1390,  // 1390, 1410, 1430 fade in; 1400, 1420, 1440 fade out
    BLACK = 1450,
};

// What the clear arms, each only while it is still locked.
enum {
    FLOOR9_STAR_GATE_FIRST = 919,  // floor 9's pair
    FLOOR9_STAR_GATE_LAST = 920,
    STAR_GATE_FIRST = 2020,        // floor 20's twelve
    STAR_GATE_LAST = 2031,
    FLOOR9_TELEPORT_TILE = 921,
    TELEPORT_PAIR = 2038,          // floor 20's outward tile, which arms its way back
    FIRST_BOSS_RUSH = 2037,        // once all 32 have joined
    SEALS_INTRODUCED = 117,        // floor 1's event that introduces the blood seals: once it
    FLOOR9_BLOOD_SEAL = 923,       // is done, the clear arms the blood seals of floors 9 and 20
    SUMMIT_BLOOD_SEAL = 2041,
    BARRIER_ROOM_FIRST = 2042,     // the four barrier rooms
    BARRIER_ROOM_LAST = 2045,
};

// The last battle: the last boss, or the stronger last boss once the four barriers are
// removed.
enum { GROUP_LAST_BOSS = 46, GROUP_STRONGER_LAST_BOSS = 68 };

// The roster indexes whose joining opens a rematch.
namespace roster {
enum {
    TUPPA = 5,
    TIBBANE = 6,
    PRAXEL = 7,
    PIRRA = 9,
    QUILLANE = 10,
    DOVESSA = 11,
    BRAKKA = 13,
    MIRROW = 17,
    GORRISK = 19,
    CALLIX = 21,
    BERTRAVA = 22,
    DRUSK = 23,
    SELVANE = 24,
    ISOLET = 25,
    TAMSK = 26,
    NESSARET = 29,
    ORMELDA = 30,
    GIDERAL = 31,
};
}  // namespace roster

const TalkPage kPages[] = {
    {0, ORMELDA, 0, L, {"…ここが、頂ですのね。"}},
    {10, ORMELDA, BRAMWYN, R, {"空気が違うわ。迷宮の外が、", "すぐそこまで来てるのね。"}},
    {20, GIDERAL, BRAMWYN, L, {"扉はこの先だ。だが…", "先客がいるようだな。", "気を抜くな、お前たち。"}},
    {30, GIDERAL, BERTRAVA, R, {"先客？こんな所に誰がいるってのさ。", "…まったく、嫌な気配だよ。", "背筋がぞわっとするね。"}},
    {40, VESSA, BERTRAVA, L, {"はいはい、さっさと済ませましょ。"}},
    {50, VESSA, QUILLANE, R, {"相変わらずだね、君は。", "でも、ここまで来たんだ。", "最後まで見届けさせてもらうさ。"}},
    {60, ORMELDA, QUILLANE, L, {"お静かになさいな。", "…来ますわ。"}},
    {70, ORMELDA, POMELINE_A, R, {"よくぞ参った、迷い子らよ。"}},
    {80, MAVISK, POMELINE_A, L, {"お待ちしておりましたよ、皆さん。"}},
    {90, MAVISK, KELWIN, R, {"マヴィスク！やっぱりお前か。", "で、そっちのお偉いさんは", "どちら様だ？"}},

    {100, OSTREL, KELWIN, L, {"…まさか。ポムリーヌ、なのかな？"}},
    {110, OSTREL, KELWIN, L, {"この迷宮の、いや、", "楽園の主だった人だよ。", "遠い昔に眠りについたはずだ。"}},
    {120, OSTREL, ORMELDA, R, {"…ええ。わたくしもよく存じておりますわ。"}},
    {130, POMELINE_A, ORMELDA, L, {"オルメルダ、久しいのう。", "そなたも扉を求めて来たか。"}},
    {140, POMELINE_A, MAVISK, R, {"ポムリーヌ様は扉の番人です。", "この楽園を守っておられるのですよ。"}},
    {150, POMELINE_A, MAVISK, L, {"扉は一度きりの願いを叶える。", "されど叶えれば、楽園は消える。", "それを許すわけにはいかぬ。"}},
    {160, POMELINE_A, MAVISK, L, {"わらわはここで永く待った。", "扉を開けんとする者を、", "退けるためにな。"}},
    {170, POMELINE_A, MAVISK, R, {"ですから、皆さんにはここで", "お引き取り願いたいのですよ。", "穏便に、ね。"}},
    {180, ORMELDA, MAVISK, L, {"穏便に、ですって？", "あなたのその笑顔、", "最初から気に入りませんでしたわ。"}},
    {190, ORMELDA, MAVISK, R, {"それは残念です。", "僕はあなたのこと、結構好きですよ。"}},

    {200, VESSA, MAVISK, L, {"ねぇ、話が長いわ。", "要するに通せんぼでしょ？"}},
    {210, VESSA, KELWIN, R, {"ヴェッサ、もう少し言い方ってもんが…", "…まあ、その通りだけどな。", "俺たちも引く気はないぜ。"}},
    {220, GIDERAL, KELWIN, L, {"ポムリーヌ。私の願いは、", "楽園を壊すためのものではない。"}},
    {230, GIDERAL, KELWIN, L, {"…だが、通さぬと言うなら", "押し通るまでだ。"}},
    {240, GIDERAL, ORMELDA, R, {"ギデラル、口が過ぎますわ。", "…と言いたいところですけれど、", "今回ばかりは同感ですの。"}},
    {250, PRAXEL, ORMELDA, L, {"ふっふーん、あたいたちに", "勝てると思ってるのか？", "あたいは天才なんだからな！"}},
    {260, PRAXEL, TUPPA, R, {"プラクセル、うるさいの。", "…あの人、なんだか", "ご主人さまたちと似た匂いがするよ。"}},
    {270, PIRRA, TUPPA, L, {"私にも感じられます。", "主様の領域と同じ、古い魂の気配です。"}},
    {280, PIRRA, CALLIX, R, {"ふふん、古かろうと何だろうと、", "邪魔するなら同じことなのよねぇ。", "さっさと片付けて、", "帰って寝たいのよねぇ。"}},
    {290, QUILLANE, CALLIX, L, {"珍しく意見が合ったね。", "遊びはここまでさ。", "本気でいかせてもらうよ。"}},

    {300, QUILLANE, BERTRAVA, R, {"よし、あんたたち。", "怪我したらすぐに言いな。", "あたしが全部治してやるよ。", "だから、誰も倒れるんじゃないよ。"}},
    {310, ODRANA, BERTRAVA, L, {"言われなくても、", "倒れるつもりなんてないわよ。", "ここまで来て負けたら、", "屋敷で笑い者じゃない。"}},
    {320, ODRANA, ILVETTE, R, {"お嬢様、ご安心くださいませ。", "笑う者がいるとすれば、", "わたくしだけでございます。", "…冗談でございます。"}},
    {330, BRAMWYN, ILVETTE, L, {"つまり、あの人を倒さないと", "扉には触れられないってことね。", "要するに、いつも通りよ。"}},
    {340, BRAMWYN, GIDERAL, R, {"そういうことだ。", "気を引き締めよ。", "あれは、この迷宮そのものだ。"}},
    {350, ORMELDA, GIDERAL, L, {"わたくしが先陣を切りますわ。", "ギデラル、遅れを取ったら", "承知しませんことよ。"}},
    {360, ORMELDA, GIDERAL, L, {"…あなた方も、", "最後まで付き合いなさいな。"}},
    {370, ORMELDA, KELWIN, R, {"言われるまでもないさ。", "なあ、ヴェッサ。", "ここで帰ったら、", "何しに来たか分からないだろ？"}},
    {380, VESSA, KELWIN, L, {"そうね。面倒だけど、", "終わらせて惰眠を貪りましょ。"}},
    {BATTLE_PAGE, VESSA, POMELINE_A, R, {"ならば来るがよい。", "わらわの楽園の力、その身で知れ！"}},

    {420, VESSA, 0, L, {"…はぁ、はぁ。やったの…かしら？"}},
    {430, VESSA, GIDERAL, R, {"いや、まだだ。", "気配が…変わった。"}},
    {440, MAVISK, GIDERAL, L, {"ええ。ここからが本番ですよ。"}},
    {450, MAVISK, POMELINE_B, R, {"…ようやく、目が覚めたぞ。"}},
    {460, MAVISK, POMELINE_B, L, {"お目覚めですか、ポムリーヌ様。", "いえ、本当のあなたに、と言うべきですね。"}},
    {470, MAVISK, POMELINE_B, R, {"マヴィスク、そなたの仕業か。"}},
    {480, MAVISK, POMELINE_B, R, {"わらわを眠らせて番人に仕立て、", "この者らに討たせるとは。"}},
    {490, MAVISK, POMELINE_B, R, {"何を企んでおる。"}},

    {500, MAVISK, POMELINE_B, L, {"企むなど、人聞きの悪い。"}},
    {510, MAVISK, POMELINE_B, L, {"僕はただ、扉を開けたいだけです。", "番人がいては開けられませんから。"}},
    {520, MAVISK, POMELINE_B, L, {"皆さんは本当によく働いてくれました。", "封印を解き、番人を退け…。", "心から感謝していますよ。"}},
    {530, MAVISK, POMELINE_B, R, {"痴れ者が。", "扉が何を奪うか、", "そなたは知っておるはずじゃ。"}},
    {540, MAVISK, POMELINE_B, R, {"願いと引き換えに、", "この楽園は消えるのじゃぞ。"}},
    {550, MAVISK, POMELINE_B, R, {"ここに眠る魂も、", "行き場をなくした者たちも、", "皆、消えてしまうのじゃ。"}},
    {560, MAVISK, POMELINE_B, R, {"わらわは、それを守るために", "殉じたのじゃ。", "楽園を夢見たまま、", "力尽きるまでな。"}},
    {570, ORMELDA, POMELINE_B, L, {"…ポムリーヌ。", "やはり、あなたでしたのね。", "あの階で力尽きた殉教者というのは。"}},
    {580, ORMELDA, POMELINE_B, R, {"オルメルダ。", "そなたは、変わらぬのう。"}},
    {590, ORMELDA, POMELINE_B, R, {"昔と同じ、", "まっすぐな目をしておる。"}},

    {600, MAVISK, POMELINE_B, L, {"思い出話は後にしていただけますか。", "扉はもう、目の前なのです。", "僕の願いのために、ね。"}},
    {610, MAVISK, ORMELDA, R, {"お黙りなさいな。", "あなたの願いなど、", "誰も聞いておりませんわ。"}},
    {620, POMELINE_B, ORMELDA, L, {"オルメルダ、聞くがよい。"}},
    {630, POMELINE_B, ORMELDA, R, {"…なんですの。", "今さら、何を話すと言うのです。"}},
    {640, POMELINE_B, ORMELDA, R, {"あなたは、わたくしたちを置いて", "一人で眠りについた。", "何も言わずに、ですわ。"}},
    {650, POMELINE_B, ORMELDA, L, {"…すまなかった。", "そなたらを巻き込みたくなかったのじゃ。"}},
    {660, POMELINE_B, ORMELDA, R, {"巻き込みたくない、ですって？", "勝手なことを仰いますのね。"}},
    {670, POMELINE_B, ORMELDA, R, {"わたくしたちは、あなたを", "探し続けましたのよ。", "長い長い時を、ずっと。", "…どれほど待ったと思って？"}},
    {680, POMELINE_B, ORMELDA, R, {"本当に、勝手な方ですわ。"}},
    {690, POMELINE_B, ORMELDA, L, {"…ああ。", "わらわは勝手な主であった。"}},

    {700, POMELINE_B, ORMELDA, R, {"認めるのが遅すぎますわ。"}},
    {710, POMELINE_B, ORMELDA, L, {"だが、オルメルダ。", "扉を開けさせてはならぬぞ。"}},
    {720, POMELINE_B, ORMELDA, R, {"分かっておりますわ。"}},
    {730, POMELINE_B, ORMELDA, R, {"わたくしがここへ来たのは、", "それを止めるためですもの。"}},
    {740, POMELINE_B, ORMELDA, L, {"ならば、わらわの残りの力、", "そなたに預けよう。"}},
    {750, POMELINE_B, ORMELDA, L, {"マヴィスクを、", "扉から遠ざけるのじゃ。"}},
    {760, POMELINE_B, ORMELDA, R, {"ええ。", "言われなくとも、そのつもりですわ。"}},
    {770, POMELINE_B, ORMELDA, L, {"頼んだぞ。"}},
    {780, POMELINE_B, ORMELDA, L, {"…わらわの、愛しい子よ。"}},
    {790, POMELINE_B, MAVISK, R, {"…やれやれ。困った方たちですね。"}},

    {800, POMELINE_B, MAVISK, R, {"ですが、もう遅いのですよ。", "扉の鍵は、とうに僕の手の中です。"}},
    // Its Z press starts the white flash over the held page.
    {FLASH_PAGE, ORMELDA, MAVISK, L, {"それは、どうかしら！"}, ev::PAGE_KEEP},
    {830, ORMELDA, MAVISK, R, {"…っ！？", "これは、ポムリーヌ様の力…！"}},
    {840, ORMELDA, MAVISK, L, {"ポムリーヌの力、確かに", "受け取りましたわ。"}},
    {850, ORMELDA, MAVISK, L, {"マヴィスク、あなたの鍵とやら、", "砕かせていただきましたの。", "扉はもう、誰にも", "開けられませんわ。"}},
    {860, ORMELDA, MAVISK, R, {"…はは。", "まさか、あなたに邪魔されるとは。"}},
    {870, ORMELDA, MAVISK, R, {"長い時間をかけて", "準備してきたのですがね。", "全部、水の泡ですか。"}},
    {880, ORMELDA, MAVISK, R, {"…本当に、困った方だ。"}},
    {890, ORMELDA, MAVISK, L, {"あなたの願いは、", "いったい何でしたの？"}},

    {900, ORMELDA, MAVISK, R, {"さあ、何だったのでしょうね。", "もう、忘れてしまいましたよ。"}, 0, 920},
    {920, VESSA, MAVISK, L, {"嘘ね。笑ってるけど、", "目が全然笑ってないわよ。"}},
    {930, VESSA, KELWIN, R, {"…おい、マヴィスク。", "お前の体、透けてきてるぞ！", "どうなってるんだ！？"}},
    {940, MAVISK, KELWIN, L, {"鍵が砕けたからですよ。"}},
    {950, MAVISK, KELWIN, R, {"鍵が…お前自身だったってのか？"}, 0, 1010},

    {1010, MAVISK, KELWIN, L, {"ええ。僕は扉の鍵として", "造られたものです。", "役目を失えば、消えるだけ。"}},
    // Its Z press keeps the page while Mavisk vanishes in the white.
    {VANISH_PAGE, MAVISK, KELWIN, L, {"…ケルウィンさん。", "あなたは面白い人でした。", "オルメルダさんも、お元気で。", "では皆さん、ごきげんよう。"},
     ev::PAGE_KEEP},
    {1050, 0, ORMELDA, R, {"…消えてしまいましたわね。"}},
    {1060, KELWIN, ORMELDA, L, {"…最後まで、食えない奴だったな。"}},
    {1070, KELWIN, GIDERAL, R, {"ああ。", "だが、あやつの願いが何だったか、", "私には少し分かる気がする。"}},
    {1080, BRAMWYN, GIDERAL, L, {"鍵として造られたものが、", "自分のための扉を欲しがった…。", "つまり、そういうことかしら。"}},
    {1090, BRAMWYN, ODRANA, R, {"難しい話はもういいわよ。", "鍵が砕けて、扉はまた眠ったんでしょ。", "迷宮は残っても、もう町までは来ない。", "それで十分じゃない。"}},

    {1100, VESSA, ODRANA, L, {"そうね。", "結局、扉は開かず仕舞い。", "骨折り損ってやつかしら。"}},
    {1110, VESSA, KELWIN, R, {"骨折り損って、お前な…。", "まあ、誰も消えずに済んだんだ。"}},
    {1120, VESSA, KELWIN, L, {"…あいつ以外はね。", "ま、いいわ。帰りましょ。"}},
    {1130, VESSA, ODRANA, R, {"ええ、帰るわよ。", "屋敷で祝杯をあげるのよ。"}},
    {1140, VESSA, ODRANA, L, {"祝杯ねぇ。", "ボルヴィが聞いたら", "飛んでくるわよ。"}},
    {1150, VESSA, ODRANA, R, {"構わないわよ。", "今日くらいは好きに飲ませてあげるわ。", "イルヴェット、準備なさい。", "…ギデラル、あんたも来るのよ。"}},
    {1160, GIDERAL, ODRANA, L, {"…私もか。"}},
    {1170, GIDERAL, ODRANA, L, {"私の願いは、叶わなかった。", "だが、不思議と", "悪い気分ではない。"}},
    {1180, GIDERAL, ODRANA, L, {"扉の向こうに求めたものは、", "案外、ここにあったのかもしれぬ。", "…馳走になろう。"}},
    {1190, GIDERAL, ORMELDA, R, {"あら、素直ですのね。"}},

    {1200, GIDERAL, ORMELDA, L, {"オルメルダ。", "長い間、すまなかった。"}},
    {1210, GIDERAL, ORMELDA, L, {"私は扉を開けて、", "あの方を眠りから", "解き放ちたかったのだ。", "…それが、私の願いだった。"}},
    {1220, GIDERAL, ORMELDA, L, {"だが、あの方は自ら眠りを選んだ。", "楽園を守るために。", "ならば、私が言うことは何もない。"}},
    {1230, GIDERAL, ORMELDA, R, {"ええ。", "あの方は今度こそ、", "穏やかに眠っておられますわ。"}},
    {1240, GIDERAL, ORMELDA, L, {"…そうだな。", "お前がいてくれて、よかった。", "礼を言う。"}},
    {1250, GIDERAL, KELWIN, R, {"おいおい、しんみりするなよ。", "祝杯だろ、祝杯！", "湿っぽいのはなしだぜ。"}},
    {1260, VESSA, KELWIN, L, {"あんたはもう少し", "空気を読みなさいよ。"}},
    {1270, VESSA, OSTREL, R, {"ふふ、いいじゃないか。", "こういう時こそ、笑うべきだよ。"}},
    {1280, ODRANA, OSTREL, L, {"オストレル、あんたも来るのよ。", "逃げたら承知しないわよ。"}},
    {1290, ODRANA, ILVETTE, R, {"かしこまりました、お嬢様。", "宴の支度は万端に整えておきます。"}},

    {1300, ORMELDA, ILVETTE, L, {"…わたくしは、遠慮いたしますわ。", "騒がしいのは苦手ですの。"}},
    {1310, ORMELDA, GIDERAL, R, {"オルメルダ。", "たまには付き合え。"}},
    {1320, ORMELDA, GIDERAL, R, {"あの方も、きっと", "それを望んでおられる。"}},
    {1330, KELWIN, GIDERAL, L, {"決まりだな。", "全員まとめて屋敷に直行だ。", "オドラーナの奢りでな！"}},
    {1340, KELWIN, GIDERAL, R, {"…やれやれ。", "賑やかな連中だ。"}},
    {1350, KELWIN, GIDERAL, L, {"だろ？", "退屈はさせないぜ。"}},
    // Its Z press starts the long white over the held page.
    {LAST_PAGE, KELWIN, VESSA, R, {"はいはい。", "さ、帰りましょ。私たちの町へ。"}, ev::PAGE_KEEP},
};
const ev::PageTable kTable = ev::Table("CEvent2019", kPages, 10);

// The rematches the clear opens, in the order they are armed, each with the roster index of
// the character whose joining opens it.
struct RematchRow {
    int id;
    int chara;
};
constexpr RematchRow kRematches[] = {
    {1817, roster::SELVANE},  {2032, roster::TIBBANE}, {2033, roster::MIRROW},   {2034, roster::NESSARET},
    {2035, roster::TAMSK},    {2036, roster::CALLIX},  {1932, roster::BERTRAVA}, {1933, roster::TUPPA},
    {1934, roster::GIDERAL},  {1935, roster::ORMELDA}, {527, roster::ISOLET},    {528, roster::PRAXEL},
    {529, roster::DOVESSA},   {816, roster::GORRISK},  {1036, roster::DRUSK},    {1241, roster::QUILLANE},
    {1242, roster::BRAKKA},   {428, roster::PIRRA},
};

// The rows name every rematch of the set once.
constexpr bool RowsCoverTheSet() {
    if (std::size(kRematches) != std::size(sets::kRematchSet)) return false;
    for (int id : sets::kRematchSet) {
        int found = 0;
        for (const RematchRow& row : kRematches) found += row.id == id;
        if (found != 1) return false;
    }
    return true;
}
static_assert(RowsCoverTheSet());

const TalkPage& PageAt(int step) {
    static const TalkPage kNobody{};
    const TalkPage* page = ev::FindPage(kTable, step);
    return page ? *page : kNobody;
}

// The four barriers removed: the stronger last boss waits.
int AllBarriersRemoved(const CEvent& e) {
    for (int k = 0; k < 4; ++k)
        if (ev::StateOf(e, BARRIER_FIRST + k) != 1) return 0;
    return 1;
}

int AllFlagsSet(const int* flags, int count) {
    for (int i = 0; i < count; ++i)
        if (flags[i] == 0) return 0;
    return 1;
}

void ArmIfLocked(CEvent& e, int id) { ev::ArmLocked(e, id, id); }

void PlayOwnTune(CEvent& e, const char* tune) {
    int& handle = ev::WorkCounter(e, WORK_TUNE);
    handle = LoadSound(tune, 3, -1);
    StartSound(handle, PLAY_LOOP, 1);
}

void StopOwnTune(CEvent& e) {
    int& handle = ev::WorkCounter(e, WORK_TUNE);
    StopSound(handle);
    ReleaseSound(handle);
    handle = 0;
}

// What the clear earns and opens.
void RecordTheClear(CEvent& e) {
    if (CParty* p = ev::Par(e)) {
        p->achievement[ACHIEVEMENT_CLEAR] = 1;
        if (AllFlagsSet(p->joined, CHARA_COUNT)) p->achievement[ACHIEVEMENT_ALL_MEMBERS] = 1;
        if (AllFlagsSet(p->itemKnown, ITEM_COUNT)) p->achievement[ACHIEVEMENT_ALL_ITEMS] = 1;
        if (AllBarriersRemoved(e)) p->achievement[ACHIEVEMENT_STRONG_BOSS] = 1;
    }
    // Only what is still locked is armed: an armed or done id keeps its state.
    ev::ArmLocked(e, FLOOR9_STAR_GATE_FIRST, FLOOR9_STAR_GATE_LAST);
    ev::ArmLocked(e, STAR_GATE_FIRST, STAR_GATE_LAST);
    ArmIfLocked(e, FLOOR9_TELEPORT_TILE);
    ArmIfLocked(e, TELEPORT_PAIR);
    CParty* p = ev::Par(e);
    if (p && p->achievement[ACHIEVEMENT_ALL_MEMBERS] == 1) ArmIfLocked(e, FIRST_BOSS_RUSH);
    if (ev::StateOf(e, SEALS_INTRODUCED) == EVENT_DONE) {
        ArmIfLocked(e, FLOOR9_BLOOD_SEAL);
        ArmIfLocked(e, SUMMIT_BLOOD_SEAL);
    }
    for (const RematchRow& row : kRematches)
        if (p && p->joined[row.chara] == 1) ArmIfLocked(e, row.id);
    ev::ArmLocked(e, BARRIER_ROOM_FIRST, BARRIER_ROOM_LAST);
}

// The hand-over, on the frame the black is complete: the map of the floor, the clear, and
// the party home in the town with the town tune and no transition.
void HandOverToTown(CEvent& e) {
    CDungeon* d = ev::Dun(e);
    if (d) ev::WriteObservedMap(*d, 20);
    RecordTheClear(e);
    if (d) d->floor = 0;
    StopOwnTune(e);
    if (d) d->UnloadFloor();
    if (CBattle* b = ev::Bat(e)) b->FreeResources();
    if (CTown* t = ev::Twn(e)) {
        t->bgm = LoadSound(assets::BGM_TOWN, 3, -1);
        t->SetActive(1);
        t->RestoreFormation();
    }
    // The reveal after the battle has long ended: this one ends at the frame's transition
    // update without drawing anything.
    if (CSystem* s = ev::Sys(e)) s->transitionMode = TRANSITION_REVEAL;
    ev::ClearSystemWork(e, WORK_BLACK, 4);
}

// A counter in a work entry that rises to `limit`; 1 on reaching it.
int RiseWork(CEvent& e, int slot, int limit) {
    int& n = ev::WorkCounter(e, slot);
    if (n < limit) ++n;
    return n >= limit;
}
// Falls to 0; 1 on reaching it.
int FallWork(CEvent& e, int slot) {
    int& n = ev::WorkCounter(e, slot);
    if (n > 0) --n;
    return n <= 0;
}

// One frame of the script; 1 on the frame of the hand-over.
int RunStep(CEvent& e) {
    // The counters of the ending start from 0 whatever another event left there.
    if (e.step == 0 && e.counter == 0) ev::ClearSystemWork(e, WORK_BLACK, 4);
    switch (e.step) {
        case HANDOVER:
            ev::BattleHandOverStep(e, AFTER_BATTLE);
            return 0;
        case AFTER_BATTLE:
            if (e.counter == 2) {
                if (CDungeon* d = ev::Dun(e)) StopSound(d->bgm);
                PlayOwnTune(e, assets::BGM_ENDING_EVENT);
            }
            ev::WaitStep(e, 40, 420);
            return 0;
        case FLASH:
            ev::DrawHeldPage(e, PageAt(FLASH_PAGE));
            if (FallWork(e, WORK_FLASH)) ev::Goto(e, 830);
            return 0;
        case VANISH_IN:
            ev::DrawHeldPage(e, PageAt(VANISH_PAGE));
            if (RiseWork(e, WORK_FLASH, 60)) e.step = VANISH_OUT;  // the counter stays
            return 0;
        case VANISH_OUT: {
            TalkPage gone = PageAt(VANISH_PAGE);
            gone.left = 0;  // Mavisk is gone from the page
            ev::DrawHeldPage(e, gone);
            if (FallWork(e, WORK_FLASH)) ev::Goto(e, 1050);
            return 0;
        }
        case WHITE_IN:
            ev::DrawHeldPage(e, PageAt(LAST_PAGE));
            if (RiseWork(e, WORK_WHITE, 300)) {
                ev::Goto(e, WHITE_OUT);
                PlayOwnTune(e, assets::BGM_ENDING);
            }
            return 0;
        case WHITE_OUT:
            if (FallWork(e, WORK_WHITE)) ev::Goto(e, PICTURE_FIRST);
            return 0;
        case PICTURE_FIRST:
        case PICTURE_FIRST + 20:
        case PICTURE_FIRST + 40:
            // A Z press before the picture is all there is not read.
            if (RiseWork(e, WORK_PICTURE, 60) && ev::Decided(e)) ev::Goto(e, e.step + 10);
            return 0;
        case PICTURE_FIRST + 10:
        case PICTURE_FIRST + 30:
        case PICTURE_FIRST + 50:
            if (FallWork(e, WORK_PICTURE)) ev::Goto(e, e.step + 10);
            return 0;
        case BLACK:
            if (!RiseWork(e, WORK_BLACK, 360)) return 0;
            HandOverToTown(e);
            return 1;
        default:
            break;
    }
    const TalkPage* turned = nullptr;
    // The battle page leaves the counter where it stands: the hand-over counts on from it.
    if (ev::ShowPage(e, kTable, &turned, e.step == BATTLE_PAGE) != ev::PAGE_TURNED) return 0;
    if (turned->step == BATTLE_PAGE) {
        const int group = AllBarriersRemoved(e) ? GROUP_STRONGER_LAST_BOSS : GROUP_LAST_BOSS;
        ev::StartEventBattle(e, assets::BGM_LAST_BOSS_BATTLE, group, HANDOVER);
    } else if (turned->step == FLASH_PAGE) {
        ev::WorkCounter(e, WORK_FLASH) = 60;
    } else if (turned->step == LAST_PAGE) {
        StopOwnTune(e);
    }
    return 0;
}

void DrawPanels(CEvent& e) {
    ev::DrawTownPanels(e);
    const CDungeon* d = ev::Dun(e);
    DrawFormattedText(512, 14, ev::kWhite, "%dF", d ? d->floor : 0);
    DrawFormattedText(410, 31, ev::kWhite, "%s", "Quarrowen");
}

// The ending backdrop and its pictures, then the white and black fades over everything.
void DrawEndingLayers(CEvent& e) {
    const int step = e.step;
    if (step >= WHITE_OUT && step <= BLACK) {
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(0, 0, ev::Img(e, BACKDROP), 1);
    }
    const int fade = 6 * ev::WorkCounter(e, WORK_PICTURE);
    for (int k = 0; k < 3; ++k)
        if (step >= PICTURE_FIRST + 20 * k && step <= PICTURE_FIRST + 20 * k + 10)
            ev::DrawOverlay(ev::Img(e, PICTURE_1 + k), BLEND_ALPHA, fade, 1);
    CSystem* s = ev::Sys(e);
    const int white = s ? s->whiteScreen : 0;
    if (ev::WorkCounter(e, WORK_FLASH) > 0) ev::DrawOverlay(white, BLEND_ALPHA, 6 * ev::WorkCounter(e, WORK_FLASH), 1);
    if (ev::WorkCounter(e, WORK_WHITE) > 0) ev::DrawOverlay(white, BLEND_ALPHA, ev::WorkCounter(e, WORK_WHITE), 1);
    if (ev::WorkCounter(e, WORK_BLACK) > 0)
        ev::DrawOverlay(s ? s->blackScreen : 0, BLEND_ALPHA, ev::WorkCounter(e, WORK_BLACK), 1);
    SetBlendMode(BLEND_NONE, 0);
}

}  // namespace ev2019
}  // namespace

QUARROWEN_EVENT(2019);
CEvent2019::CEvent2019(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ORMELDA, ev::STAND_MAVISK,
                             ev::STAND_POMELINE_A, ev::STAND_GIDERAL, ev::STAND_BRAMWYN, ev::STAND_BERTRAVA,
                             ev::STAND_QUILLANE, ev::STAND_OSTREL, ev::STAND_PRAXEL, ev::STAND_PIRRA,
                             ev::STAND_CALLIX, ev::STAND_TUPPA, ev::STAND_ODRANA, ev::STAND_ILVETTE,
                             ev::STAND_POMELINE_B, "img/Event_EV2019_Graph18.png", "img/Event_EV2019_Graph19.png",
                             "img/Event_EV2019_Graph20.png", "img/Event_EV2019_Graph21.png"});
}
int CEvent2019::Update() {
    ev::DrawDungeonView(*this);
    const int handedOver = ev2019::RunStep(*this);
    ev2019::DrawPanels(*this);
    ev2019::DrawEndingLayers(*this);
    ev::RunTransition(*this);
    // The town has taken over; the event list lets go.
    if (handedOver) return ev::Finish(*this, {.toTown = 1});
    return 0;
}

void RegisterFloor20EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 2019);
}
