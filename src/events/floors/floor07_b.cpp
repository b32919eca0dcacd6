// The event classes of floor 7, second half: the ghost hunter's request and her
// recruitment, the frozen frog, the news talk, the first talk after Gorrisk's rare battle
// and the butterfly.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "events/floors/floor_sets.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;
using ev::PAGE_LEAVE;

namespace {

// ---------------------------------------------------------------------------------------
// 760: Thaddra keeps watch over a rift on (8, 11) and asks the party to beat the four
// ghosts that slipped through to floor 8; its end arms them and her recruitment 761 on the
// same cell (which starts on the party's next arrival).
namespace ev760 {
// The values are 1-based positions in CEvent760's picture list.
enum { VESSA = 1, KELWIN = 2, THADDRA = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら、誰か座り込んでるわね。"}},
    {10, VESSA, THADDRA, R, {"おお、人でござるか。", "よいところに参られた。"}},
    {20, VESSA, THADDRA, L, {"よいところって何よ。", "あんた、こんな所で何してるの？"}},
    {30, VESSA, THADDRA, R, {"拙者、タドラと申す。", "幽霊を狩って回っておる者でござる。", "ここで番をしておるのでござるよ。"}},
    {40, KELWIN, THADDRA, L, {"幽霊狩り？", "番って、この何もない床のか？", "見張るようなもんには見えないぜ。"}},
    {50, KELWIN, THADDRA, R, {"この床には、あの世との", "裂け目が開いておるのでござる。", "幽霊どもはここから這い出して、", "迷宮をうろつくのでござるよ。"}, PAGE_KEEP},
    {60, KELWIN, THADDRA, R, {"拙者がここに座って以来、", "一匹たりとも通しては…", "…いや、四匹ほど通してしもうた。", "面目ないでござる。"}},
    {70, KELWIN, THADDRA, L, {"しっかり通してるじゃないか。", "で、その四匹は", "どこに行ったんだ？"}},
    {80, KELWIN, THADDRA, R, {"上の階でござる。", "夜のように暗い、あの階層に。"}},
    {90, VESSA, THADDRA, L, {"…なんだか、嫌な予感がするわ。"}},
    {100, VESSA, THADDRA, R, {"察しがよいでござるな。", "拙者はこの裂け目を離れられぬ。", "そこで、ご一行に", "四匹の退治を頼み申したい。"}},
    {110, VESSA, THADDRA, L, {"やっぱり。", "面倒ごとは押しつけられる運命なのね。"}},
    {120, VESSA, KELWIN, R, {"まあいいじゃないか。", "どうせ上には行くんだ。", "ついでに幽霊の四匹くらい、", "片付けてやろうぜ。"}},
    {130, THADDRA, KELWIN, L, {"かたじけない！", "さすがは見込んだご一行でござる。"}, PAGE_KEEP},
    {140, THADDRA, KELWIN, L, {"四匹とも退治した暁には、", "裂け目も自ずと閉じるはず。", "そうなれば拙者も自由の身。", "改めて、ここでお待ち申す。"}},
    {150, THADDRA, KELWIN, R, {"任せとけって。"}, PAGE_KEEP},
    {160, THADDRA, KELWIN, R, {"暗い階の幽霊退治か…。", "ちょっと面白くなってきたぜ。", "行こうぜ、ヴェッサ。"}, PAGE_END},
};
// The pages run from 0 to 160 in tens.
const ev::PageTable kTable = ev::Table("CEvent760", kPages, 10);
}  // namespace ev760

// Unlike the macro-made classes of the other files, this class is written out in full inside the
// anonymous namespace.
class CEvent760 : public CEvent {
public:
    explicit CEvent760(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_THADDRA});
    }
    int Update() override {
        // Ending arms 761, on the same cell, together with the four ghosts 803-806 of floor 8. 761
        // checks the same four ids through its kGhosts array.
        static constexpr ev::ScriptData kData = {.end = {.ownId = 760, .arm = {761, 803, 804, 805, 806}}};
        return ev::RunScript(*this, ev760::kTable, kData);
    }
};

// ---------------------------------------------------------------------------------------
// 761: back on the rift. With the four ghosts of floor 8 beaten Thaddra (roster 16) joins
// once her box has stood 120 frames; else a reminder, and the event stays armed.
namespace ev761 {
enum { VESSA = 1, KELWIN = 2, THADDRA = 3 };
// setCount = 4 in CEvent761's data must match this array's length.
constexpr int kGhosts[] = {803, 804, 805, 806};
// There is no page at step 0. The set check sends the talk to 10 when all four ghosts are done,
// and to 200 otherwise. Page 130 would go on to 140 with the table's step of 10, so 130, 131 and
// 132 name their next steps explicitly: 131, then 132, then back to 140.
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"戻ったわよ、タドラ。"}},
    {20, VESSA, THADDRA, R, {"おお、ご一行！"}},
    {30, VESSA, THADDRA, L, {"上の幽霊、四匹とも", "きっちり片付けてきたわ。"}},
    {40, VESSA, THADDRA, R, {"うむ、分かるでござる。", "裂け目が静かになり申した。"}, PAGE_KEEP},
    {50, VESSA, THADDRA, R, {"見よ、床の裂け目も", "すっかり閉じておる。", "これで拙者の番も", "お役御免でござるな。"}},
    {60, KELWIN, THADDRA, L, {"そりゃよかった。", "で、あんたはこれからどうするんだ？"}},
    {70, KELWIN, THADDRA, R, {"それでござるが…", "拙者、ひとつ頼みがある。"}, PAGE_KEEP},
    {80, KELWIN, THADDRA, R, {"ご一行の旅に、", "拙者も加えてはもらえぬか。"}},
    {90, VESSA, THADDRA, L, {"私たちに？", "幽霊狩りはもういいの？"}},
    {100, VESSA, THADDRA, R, {"迷宮の上にも、幽霊は出るでござる。"}},
    {110, VESSA, THADDRA, L, {"つまり、ついでに狩りたいと。", "…まあ、頑丈そうだし、", "盾くらいにはなるかしらね。"}},
    {120, VESSA, KELWIN, R, {"盾って、お前な…。", "もうちょっと言い方があるだろ。"}},
    {130, THADDRA, KELWIN, L, {"いや、まことにその通り。", "拙者、打たれ強さだけは", "誰にも負けぬ自信がござる。"}, 0, 131},
    {131, THADDRA, KELWIN, R, {"…自分で言うのか。"}, 0, 132},
    {132, THADDRA, KELWIN, L, {"この程度、傷のうちに入らぬ。", "それが拙者の口癖でござってな。", "前に立つのは慣れておる。"}, PAGE_KEEP, 140},
    {140, THADDRA, KELWIN, L, {"ご一行の前に立ち、", "どんな攻めも受け止めてみせよう。", "よろしく頼み申す。"}},
    {150, THADDRA, KELWIN, R, {"頼もしいな。よろしくな、タドラ。"}},
    {160, THADDRA, KELWIN, L, {"かたじけない。", "では、参ろうか。", "幽霊どもが待っておる。"}},
    {170, THADDRA, VESSA, R, {"幽霊が待ってるかは知らないけど。", "…はいはい、行きましょ。"}},
    // The reminder while a ghost is still out.
    {200, THADDRA, 0, L, {"おお、ご一行。", "幽霊どもの様子はいかがでござる？"}},
    {210, THADDRA, VESSA, R, {"まだ全部は片付いてないわ。"}},
    {220, THADDRA, VESSA, L, {"裂け目がまだざわついておる。", "上の暗い階に、残りがおるはず。", "四匹とも退治するまで、", "拙者はここで待ち申す。"}, PAGE_LEAVE},
};
// The 10 covers the tens. Only the pages at 130-132 name their own next step.
const ev::PageTable kTable = ev::Table("CEvent761", kPages, 10);
}  // namespace ev761

class CEvent761 : public CEvent {
public:
    explicit CEvent761(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_THADDRA});
    }
    int Update() override {
        // setDone 10 and setMissing 200 are the first pages of the two branches. The notice at 180
        // follows page 170, and its box stands 120 frames. The end data has no arm list, so the
        // reminder path leaves nothing new armed.
        static constexpr ev::ScriptData kData = {
            .end = {.ownId = 761, .recruit = 16},
            .noticeStep = 180, .noticeText = "Thaddraが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
            .transition = 1,
            .set = ev761::kGhosts, .setCount = 4, .setDone = 10, .setMissing = 200};
        return ev::RunScript(*this, ev761::kTable, kData);
    }
};

// ---------------------------------------------------------------------------------------
// 762: the frozen frog of floor 7; Mirrow words her answer at step 170 her own way.
const ev::PageTable kFrog762 =
    sets::FrogVariant("CEvent762", {{170, {"うん、プラクセルにお願いして", "カチコチにしてもらったんだよね。"}}});
using CEvent762 = sets::FrogMember<762, kFrog762>;

// ---------------------------------------------------------------------------------------
// 763: Orlith brings news from the floors above and will not come along yet; her end arms
// the recruitment 810 of floor 8.
namespace ev763 {
// The values are 1-based positions in CEvent763's picture list.
enum { VESSA = 1, KELWIN = 2, PIRRA = 3, QUILLANE = 4, ORLITH = 5 };
// Pages 0 and 10 use picture 0 where Orlith's picture would go. The opening line has no picture
// until page 20.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"ねえねえ、そこのあんたたち！"}},
    {10, 0, VESSA, R, {"…今度は誰よ。"}},
    {20, ORLITH, VESSA, L, {"あたし、オーリス。", "迷宮の噂を集めて回ってるんだ。"}},
    {30, ORLITH, VESSA, R, {"噂集め？", "こんな所で、ずいぶん", "物好きな趣味ね。"}},
    {40, ORLITH, VESSA, L, {"物好きで結構。", "噂はお金にも命綱にもなるんだよ。"}, PAGE_KEEP},
    {50, ORLITH, VESSA, L, {"で、あんたたちに耳寄りな話。", "上の階、だいぶ騒がしいらしいよ。", "三人組が誰かとやり合ってるってさ。"}},
    {60, ORLITH, KELWIN, R, {"三人組？", "何者なんだ、そいつら。"}},
    {70, PIRRA, KELWIN, L, {"迷宮で争う三人組…気になりますね。"}},
    {80, PIRRA, QUILLANE, R, {"僕たちの他にも、", "上を目指す連中がいるってことさ。"}},
    {90, ORLITH, QUILLANE, L, {"そこから先は、あたしも知らないよ。"}},
    {100, ORLITH, KELWIN, R, {"噂屋のくせに頼りないな。", "肝心なとこが抜けてるじゃないか。"}},
    {110, ORLITH, KELWIN, L, {"失礼だなぁ。", "噂は噂、確かめるのは", "あんたたちの仕事でしょ。"}},
    {120, ORLITH, KELWIN, R, {"ちゃっかりしてるぜ…。", "他には何かないのか？"}},
    {130, VESSA, KELWIN, L, {"どうせなら、一緒に来て", "自分で確かめたら？"}},
    {140, VESSA, ORLITH, R, {"んー、どうしよっかな。", "あたし、勝ちそうな方にしか", "つかないことにしてるんだ。", "あんたたち、まだ頼りないしね。"}},
    {150, KELWIN, ORLITH, L, {"ずいぶんな言い草だな。", "これでも結構やるんだぜ？"}},
    {160, KELWIN, VESSA, R, {"いいわよ、別に。", "無理に来てもらう", "理由もないし。"}},
    {170, ORLITH, VESSA, L, {"まあまあ、怒らないでよ。", "見込みがないとは言ってないし。"}},
    {180, ORLITH, VESSA, R, {"…で、どうすれば", "見込みありになるのよ。"}},
    {190, KELWIN, VESSA, L, {"そりゃあ、あれだろ。", "仲間をもっと増やして、", "誰が見ても強そうな", "大所帯になれってことさ。"}},
    {200, KELWIN, ORLITH, R, {"そういうこと！", "あんたたちがもっと大所帯に", "なったら、考えてあげる。", "あたし、次の階で待ってるからさ。"}, PAGE_KEEP},
    {210, KELWIN, ORLITH, R, {"上の暗い階にいるからね。", "じゃ、頑張って仲間集めてよ！"}},
    {220, VESSA, ORLITH, L, {"言いたいことだけ言って…", "勝手な子ね。"}},
    {230, VESSA, ORLITH, R, {"噂屋ってのは、そういうもんだよ。", "またね！"}},
    {240, VESSA, ORLITH, L, {"はいはい、またね。"}},
    {250, VESSA, KELWIN, R, {"騒がしい奴だったな。", "三人組の話、覚えておこうぜ。"}},
    {260, VESSA, KELWIN, L, {"そうね。", "上に行けば、嫌でも", "顔を合わせることになりそうだし。", "面倒なことにならないといいけど。"}, PAGE_END},
};
// The pages run from 0 to 260 in tens.
const ev::PageTable kTable = ev::Table("CEvent763", kPages, 10);
}  // namespace ev763

class CEvent763 : public CEvent {
public:
    explicit CEvent763(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PIRRA, ev::STAND_QUILLANE,
                                 ev::STAND_ORLITH});
    }
    int Update() override {
        // Ending arms only 810 of floor 8.
        static constexpr ev::ScriptData kData = {.end = {.ownId = 763, .arm = {810}}};
        return ev::RunScript(*this, ev763::kTable, kData);
    }
};

// ---------------------------------------------------------------------------------------
// 764: Gorrisk after her first rare battle (armed by the battle's setup): she apologises,
// says she is only half here and vanishes under the fading flash of page 130.
namespace ev764 {
enum { VESSA = 1, KELWIN = 2, GORRISK = 3 };
// Page 130 repeats the lines of page 120 with the right picture set to 0, so the words stay on
// screen while her picture goes. Pages 150 and 160 speak from the right with no picture at all.
const TalkPage kPages[] = {
    {0, 0, 0, L, {"あ、あの…", "さっきは、すみません…"}},
    {10, GORRISK, 0, L, {"わたし、ゴリスクといいます…", "驚かせてしまいましたよね…"}},
    {20, GORRISK, KELWIN, R, {"さっきの幽霊みたいなのは、あんたか？"}},
    {30, GORRISK, KELWIN, L, {"はい…たぶん、わたしです…"}, PAGE_KEEP},
    {40, GORRISK, KELWIN, L, {"気がつくと、体が勝手に", "戦ってしまうんです…", "自分でも、止められなくて…"}},
    {50, GORRISK, VESSA, R, {"迷惑な体質ね。"}},
    {60, GORRISK, VESSA, L, {"ごめんなさい…", "わたし、半分だけここにいるんです…"}, PAGE_KEEP},
    {70, GORRISK, VESSA, L, {"残りの半分は、どこか", "別のところにあるみたいで…", "こうして話せるのも、", "ほんの少しの間なんです…"}},
    {80, GORRISK, KELWIN, R, {"半分だけって…", "器用なんだか不器用なんだか。"}},
    {90, VESSA, KELWIN, L, {"で、私たちに何か用？", "謝りに来ただけじゃないんでしょ。"}},
    {100, VESSA, GORRISK, R, {"…あの、もしよかったら…", "また、会ってもらえますか…？", "上の階で、また…"}},
    {110, KELWIN, GORRISK, L, {"ああ、構わないぜ。", "次は普通に話そうな。"}},
    {120, KELWIN, GORRISK, R, {"ありがとうございます…", "あ…もう、時間が…", "それでは、また…"}, PAGE_KEEP},
    {130, KELWIN, 0, R, {"ありがとうございます…", "あ…もう、時間が…", "それでは、また…"}},
    {140, KELWIN, 0, L, {"…消えちまった。", "本当に、半分だけだったんだな。"}},
    {150, KELWIN, 0, R, {"…あの、言い忘れました…", "さっきの戦い、お強かったです…"}, PAGE_KEEP},
    {160, KELWIN, 0, R, {"今度会う時は、", "もう少しだけ、長く", "ここにいられるといいな…"}},
    {170, KELWIN, 0, L, {"声だけ残していきやがった…。", "律儀な奴だな。"}},
    {180, KELWIN, VESSA, R, {"変な子だったわね。", "でも、悪い子じゃなさそう。"}, PAGE_KEEP},
    {190, KELWIN, VESSA, R, {"また会いたいって言ってたし、", "上の階で、そのうち", "顔を出すんじゃないかしら。"}},
    {200, KELWIN, VESSA, L, {"次は戦わずに済むといいけどな。", "あの体質じゃ、怪しいもんだ。"}},
    {210, KELWIN, VESSA, R, {"その時はその時よ。"}, PAGE_END},
};
// The pages run from 0 to 210 in tens.
const ev::PageTable kTable = ev::Table("CEvent764", kPages, 10);
}  // namespace ev764

class CEvent764 : public CEvent {
public:
    // The pictures come from sets::LoadGorriskPictures instead of an explicit list, so the ev764
    // enum's positions depend on that helper's order.
    explicit CEvent764(CEventList* owner) : CEvent(owner) { sets::LoadGorriskPictures(*this); }
    // The scene runs through sets::RunVanishingTalk with this event's id and 0, not through
    // ev::RunScript.
    int Update() override { return sets::RunVanishingTalk(*this, ev764::kTable, 764, 0); }
};

// ---------------------------------------------------------------------------------------
// The butterfly of floor 7 (armed by 1018 of floor 10).
using CEvent772 = sets::Butterfly<772>;

}  // namespace

// Each class of this file is registered here. 762 and 772 are aliases of the shared sets
// templates.
void RegisterFloor07EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 760);
    REGISTER_EVENT(r, 761);
    REGISTER_EVENT(r, 762);
    REGISTER_EVENT(r, 763);
    REGISTER_EVENT(r, 764);
    REGISTER_EVENT(r, 772);
}
