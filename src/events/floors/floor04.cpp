// The event classes of floor 4 (ids 400-499), the cathedral: the arrival, the stairs, the
// relay points, the doll hunt with its circles and Quillane's stand, the seal guardian of
// floor 3's circles, Zelis's scrapbook and the chests; the rest is in floor04_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 400: the arrival in the cathedral.
namespace ev400 {
// The values serve as both image slots and speaker ids. They follow, one for one, the list given
// to LoadPictures in CEvent400's constructor: the two event pictures first (1 and 2), then the
// four stand pictures. Reordering either side puts the wrong face on the pages.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, PRAXEL = 5, BRAMWYN = 6 };
// Each page starts with its step. The pages begin at 10, the step that kData gives as cardNext, so
// the card steps lead straight to the first page. The last page carries PAGE_END.
const TalkPage kPages[] = {
    {10, VESSA, 0, L, {"…ずいぶん立派な建物ね。"}},
    {20, VESSA, BRAMWYN, R, {"大聖堂ね。迷宮の中にあるなんて。"}},
    {30, KELWIN, BRAMWYN, L, {"祈る奴なんて、誰もいなさそうだがな。"}},
    {40, KELWIN, BRAMWYN, R, {"祈りの場所というより、", "何かを祀った跡に見えるわ。"}},
    {50, KELWIN, BRAMWYN, R, {"愛も死も、ここに集まる…", "入口の銘板にそう刻んであったわ。", "あの人形使いが好みそうな", "芝居がかった言葉ね。"}},
    {60, VESSA, BRAMWYN, L, {"人形はもうこりごりよ。"}},
    {70, VESSA, BRAMWYN, R, {"残念だけど、気配がするわ。", "それも、一つや二つじゃないわね。"}},
    {80, PRAXEL, BRAMWYN, L, {"人形なんか、あたいが", "片っ端からカチコチにしてやる！", "凍らせて、積み上げて、", "氷の大聖堂にしてやるんだ！"}},
    {90, PRAXEL, BRAMWYN, L, {"そしたら、ここは", "あたいの城だぞ！", "お前たち、家来にしてやっても", "いいんだからな！"}},
    {100, PRAXEL, KELWIN, R, {"はいはい、城主様。", "まずは人形を探すところからだな。", "足元に気をつけろよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent400", kPages, 10);
}  // namespace ev400

// ---------------------------------------------------------------------------------------
// 408-410: Quillane's dolls, one hunt each (groups 7, 8, 9); the talk is the same.
namespace dollHunt {
enum { VESSA = 1, KELWIN = 2 };
// The fight comes between the pages. Hunt sets battleStep to 20, the page that ends with the call
// to break the dolls, and the talk picks up again at 50. Steps 30 and 40 have no page.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、人形が動いてるぞ！"}},
    {10, KELWIN, VESSA, R, {"クィレインの人形ね。", "こっちに気づいたみたいよ。"}},
    {20, KELWIN, VESSA, L, {"四体倒せって話だったな。", "遠慮なく壊させてもらうぜ！"}},
    {50, KELWIN, 0, L, {"…止まった。", "ただの人形に戻ったみたいだな。"}},
    {60, KELWIN, VESSA, R, {"糸が切れたみたいね。", "さ、残りを探しましょ。"}, PAGE_END},
};
// The table is labelled CEvent408, but the QUARROWEN_DOLL macro shares it among 408, 409 and 410.
// A change to these pages therefore shows in all three hunts.
const ev::PageTable kTable = ev::Table("CEvent408", kPages, 10);

// Builds one hunt's script data. The id goes to end.ownId, which keeps each doll its own event,
// the same ids that 411 and 412 list in their need. group picks the enemy group: 7, 8 or 9.
// Because Hunt is constexpr, it can fill the static constexpr kData inside each Update the macro
// makes.
constexpr ev::ScriptData Hunt(int id, int group) {
    return {.end = {.ownId = id, .tpCheck = 1}, .battleStep = 20, .group = group,
            .tune = assets::BGM_MIDBOSS_BATTLE};
}
}  // namespace dollHunt

// 411, 412: the circles up the cathedral's nave, sealed until the four dolls are beaten.
namespace dollCircle {
// Only 1 and 2 are used. They match the two stand pictures, Vessa then Kelwin, that CEvent411 and
// CEvent412 load.
enum { VESSA = 1, KELWIN = 2 };
// These are the closed talk for both circles. RunSealedCircle receives them through its closed
// field, and their steps start at 100.
const TalkPage kPages[] = {
    {100, VESSA, 0, L, {"魔法陣ね。", "…でも、何も起きないわ。", "封じられてるのかしら。"}},
    {110, VESSA, KELWIN, R, {"クィレインの仕業だな。", "人形を四体倒せって言ってたろ。", "封印は人形とつながってるんだ。", "一体でも残ってりゃ開かないぜ。"}},
    {120, VESSA, KELWIN, L, {"面倒ねぇ。", "残りの人形を探しましょ。"}, PAGE_END},
};
// The table is labelled CEvent411, although CEvent412 points at it too.
const ev::PageTable kTable = ev::Table("CEvent411", kPages, 10);
}  // namespace dollCircle

// ---------------------------------------------------------------------------------------
// 413: Quillane's stand (group 10) and her recruitment.
namespace ev413 {
// Slots 1 to 7 follow the order of the seven stand pictures that CEvent413's constructor loads.
enum { VESSA = 1, KELWIN = 2, QUILLANE = 3, PIRRA = 4, ODRANA = 5, PRAXEL = 6, BRAMWYN = 7 };
// The first page names no figure on either side, for the voice heard before Quillane is shown at
// step 20. kData sets battleStep to 240, Quillane's last line before the fight, and the talk
// resumes at 270. noticeStep 490 falls in the gap between the pages at 480 and 500.
const TalkPage kPages[] = {
    {0, 0, 0, R, {"ようこそ、僕の舞台へ。"}},
    {10, VESSA, 0, L, {"…今の声、聞き覚えがあるわね。", "人形をけしかけてきた", "あの子じゃないかしら。"}},
    {20, VESSA, QUILLANE, R, {"覚えていてくれて光栄だね。", "人形は四体とも倒したんだろう？", "見事なものさ。"}},
    {30, KELWIN, QUILLANE, L, {"おかげで大聖堂中を走り回ったぜ。", "魔法陣の封印は解いてくれるんだろうな？"}},
    {40, KELWIN, QUILLANE, R, {"もちろん、約束は約束さ。"}},
    {50, KELWIN, QUILLANE, R, {"ただし、僕に勝てたらね。", "人形遊びはここからが本番だよ。"}},
    {60, KELWIN, QUILLANE, L, {"話が違うじゃないか！"}},
    {70, KELWIN, QUILLANE, R, {"違わないさ。最後の一体が残ってるだけだね。"}},
    {80, VESSA, QUILLANE, L, {"最後の一体って…", "まさか、あんた自身のこと？"}},
    {90, VESSA, QUILLANE, R, {"察しがいいね。", "僕はクィレイン。人形使いさ。", "この大聖堂で、君たちのことを", "ずっと見させてもらっていたよ。"}},
    {100, VESSA, QUILLANE, R, {"上への魔法陣を封じたのも僕だ。", "君たちがどこまで来られるのか、", "確かめたくてね。", "ここまでは合格さ。"}},
    {110, KELWIN, QUILLANE, L, {"確かめるって、何をだよ。", "俺たちは上に行きたいだけだぜ。", "試される覚えはないんだがな。"}},
    {120, KELWIN, QUILLANE, R, {"本当にそうかな？"}},
    {130, KELWIN, QUILLANE, L, {"…どういう意味だ？", "何か言いたそうだな。"}},
    {140, KELWIN, PIRRA, R, {"彼女の言いたいことは分かります。", "この迷宮が現れた時、", "近くにいたのはあなたたちですから。"}},
    {150, ODRANA, PIRRA, L, {"ちょっとピラ、", "その話はもう", "片がついたはずでしょう。", "まだ疑ってるの？"}},
    {160, ODRANA, PIRRA, L, {"私たちが迷宮を作ったなんて、", "言いがかりもいいところよ。", "作れるものなら、", "もっと日の当たらない所に作るわ。"}},
    {170, ODRANA, QUILLANE, R, {"ふふ、面白い人たちだね。", "でも、口では何とでも言えるさ。"}},
    {180, ODRANA, QUILLANE, L, {"生意気ね。", "だったら、どうすれば信じるのよ。"}},
    {190, ODRANA, QUILLANE, L, {"…なんて、聞くまでもないわね。", "あんたみたいなのは、", "叩きのめしてから話を聞くのが", "一番早いのよ。"}},
    {200, ODRANA, PIRRA, R, {"…同感です。", "私もそうやって確かめられましたから。"}},
    {210, QUILLANE, PIRRA, L, {"話が早くて助かるよ。", "僕の人形たちは、", "君たちの戦い方をよく覚えた。"}},
    {220, QUILLANE, PIRRA, L, {"あとは僕自身が確かめるだけさ。", "手加減はしないよ。", "いいね？"}},
    {230, QUILLANE, PRAXEL, R, {"難しい話はもういい！", "要するに、あいつを倒せば", "上に行けるんだろ？", "あたいに任せろ！"}},
    {240, QUILLANE, PRAXEL, L, {"威勢がいいね、妖精くん。", "さあ、幕を上げようか！"}},
    {270, BRAMWYN, 0, L, {"…なるほど、そういう仕掛けね。", "魔法陣の封印は、", "四体の人形の心臓に結んであったのよ。", "人形が倒れるたびに緩んだわけ。"}},
    {280, BRAMWYN, PIRRA, R, {"つまり、あの人形たちは", "ただの番人ではなく、", "封印の鍵でもあったのですね。", "…回りくどいことを。"}},
    {290, QUILLANE, PIRRA, L, {"回りくどいのが好きなのさ。", "人形使いだからね。"}},
    {300, QUILLANE, PIRRA, L, {"それに、簡単に解ける封印じゃ", "君たちの力は測れないだろう？", "…まあ、僕の負けだけど。"}},
    {310, QUILLANE, VESSA, R, {"あら、ずいぶん素直なのね。"}},
    {320, KELWIN, VESSA, L, {"で、結局どうなんだ。", "俺たちが迷宮を作ったって、", "まだ疑ってるのか？"}},
    {330, KELWIN, QUILLANE, R, {"いや、もう疑ってないよ。"}},
    {340, KELWIN, QUILLANE, R, {"こんなに騒がしい人たちに、", "迷宮なんて作れるはずがないさ。"}},
    {350, BRAMWYN, QUILLANE, L, {"褒められてはいないわね。", "でも、疑いが晴れたのは", "良いことだわ。"}},
    {360, BRAMWYN, QUILLANE, L, {"あなた、この迷宮について", "何か知っているんじゃない？", "人形をここまで仕込むには、", "長く留まっていたはずよ。"}},
    {370, BRAMWYN, PIRRA, R, {"…確かに。", "私より先に来ていたようですね。"}},
    {380, KELWIN, PIRRA, L, {"そういやピラも、", "最初は俺たちを犯人扱いしたよな。", "似た者同士ってわけだ。", "気が合うんじゃないか？"}},
    {390, KELWIN, VESSA, R, {"一緒にしないで、って顔してるわよ。"}},
    {400, QUILLANE, VESSA, L, {"僕は一人で上を目指すつもりだったのさ。"}},
    {410, QUILLANE, BRAMWYN, R, {"一人で？", "この先は、あなたの人形だけでは", "厳しいと思うけれど。"}},
    {420, KELWIN, BRAMWYN, L, {"だったら、一緒に来ればいいじゃないか。"}},
    {430, KELWIN, VESSA, R, {"また増えるの？", "…まあいいわ。", "人形使いなら、荷物も運べそうだし。"}},
    {440, KELWIN, VESSA, L, {"ヴェッサ、お前な…。", "人形は荷車じゃないんだぞ。"}},
    {450, KELWIN, BRAMWYN, R, {"でも、戦力としては申し分ないわ。", "あの人形たちの動き、", "見事だったもの。"}},
    {460, ODRANA, BRAMWYN, L, {"決まりね。", "封印で私たちを足止めした罰よ。", "あんた、今日から", "私たちと一緒に来なさい。"}},
    {470, ODRANA, QUILLANE, R, {"やれやれ、強引な人だね。", "…でも、嫌いじゃないよ。"}},
    {480, ODRANA, QUILLANE, R, {"…まあ、約束は約束さ。", "君たちの旅に付き合ってあげるよ。"}},
    {500, VESSA, QUILLANE, L, {"よろしくね、クィレイン。", "でも人形の手入れで", "夜中に騒がないでちょうだいね。"}},
    {510, VESSA, BRAMWYN, R, {"魔法陣の封印も解けたわ。", "これで上の階へ行けるわね。"}},
    {520, VESSA, BRAMWYN, L, {"じゃ、そろそろ行きましょうか。"}},
    {530, VESSA, BRAMWYN, R, {"階段はこの先よ。", "上の階は、湖のほとりの森ね。"}},
    {540, VESSA, BRAMWYN, R, {"…お酒の匂いがするって噂だけど。", "誰かさんが喜びそうね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent413", kPages, 10);
}  // namespace ev413

// ---------------------------------------------------------------------------------------
// 415: the guardian of the seal on floor 3's circles (group 11).
namespace ev415 {
// Slots 1 to 3 match the three stand pictures that CEvent415 loads, in the same order.
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// The pages have the same shape as the doll hunts: talk up to 20, the fight at battleStep 20, and
// the aftermath from 50 on.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…何かいるわね。", "ずいぶん大きいわ。"}},
    {10, VESSA, BRAMWYN, R, {"封印の番人よ。", "下の城塞都市の魔法陣、", "あれを封じているのはこの子ね。"}},
    {20, KELWIN, BRAMWYN, L, {"こいつを倒せば、あの魔法陣が使えるのか。", "やってやろうじゃないか！"}},
    {50, KELWIN, 0, L, {"…ふう、片付いたな。", "手強い番人だったぜ。"}},
    {60, KELWIN, BRAMWYN, R, {"封印の気配が消えたわ。", "下の魔法陣は、もう通れるはずよ。"}},
    {70, VESSA, BRAMWYN, L, {"また下まで戻るの？", "…面倒ねぇ。"}},
    {80, VESSA, BRAMWYN, R, {"近道になるかもしれないわよ。", "気が向いたら行ってみましょう。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent415", kPages, 10);
}  // namespace ev415

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(400);
// Loads the two event pictures and the four stand pictures into slots 1 to 6, in the order ev400's
// enum expects.
CEvent400::CEvent400(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV400_Graph1.png", "img/Event_EV400_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_PRAXEL, ev::STAND_BRAMWYN});
}
int CEvent400::Update() {
    using namespace ev400;
    // Unlike the fights below, kData sets no battleStep or group. end.deepest is 4, this floor's
    // number; floor 5's arrival gives 5.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 400, .deepest = 4}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// The stairs of the floor.
QUARROWEN_STAIRS(401, .toFloor = 3, .x = 24, .y = 10, .up = 0)
QUARROWEN_STAIRS(402, .toFloor = 3, .x = 22, .y = 39, .up = 0)
QUARROWEN_STAIRS(403, .toFloor = 3, .x = 26, .y = 39, .up = 0)
QUARROWEN_STAIRS(414, .toFloor = 5, .x = 24, .y = 26, .up = 1)

// The relay points and their markers.
QUARROWEN_RELAY(404, 405)
QUARROWEN_RELAY(406, 407)

// The doll hunts.
#define QUARROWEN_DOLL(N, GROUP)                                                            \
    QUARROWEN_EVENT(N);                                                               \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) {                               \
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});                       \
    }                                                                                       \
    int CEvent##N::Update() {                                                               \
        static constexpr ev::ScriptData kData = dollHunt::Hunt(N, GROUP);                   \
        return ev::RunScript(*this, dollHunt::kTable, kData);                               \
    }

QUARROWEN_DOLL(408, 7)
QUARROWEN_DOLL(409, 8)
QUARROWEN_DOLL(410, 9)

// The doll circles: up the nave to the cell beside Quillane, and back without marking the
// lower cell seen.
QUARROWEN_EVENT(411);
CEvent411::CEvent411(CEventList* owner) : CEvent(owner) {
    // Vessa and Kelwin fill slots 1 and 2, the two speakers of dollCircle's pages.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent411::Update() {
    // The need list holds four ids, 308 and the three hunts 408 to 410, one for each doll the talk
    // speaks of. Until they are beaten, the circle plays dollCircle's closed pages. The cell at x
    // 27, y 7 is the one up the nave.
    return ev::RunSealedCircle(*this, {.need = {308, 408, 409, 410}, .x = 27, .y = 7, .closed = &dollCircle::kTable});
}

QUARROWEN_EVENT(412);
// Loads the same two stand pictures as 411, because both circles share dollCircle's pages.
CEvent412::CEvent412(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
int CEvent412::Update() {
    // Its need list matches 411's, so the two circles of the pair open at the same time. Only the
    // landing cell (y 5) and the observe field differ.
    return ev::RunSealedCircle(
        *this, {.need = {308, 408, 409, 410}, .x = 27, .y = 5, .closed = &dollCircle::kTable, .observe = 0});
}

QUARROWEN_EVENT(413);
CEvent413::CEvent413(CEventList* owner) : CEvent(owner) {
    // Seven stand pictures go into slots 1 to 7, numbered as ev413's enum expects.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_QUILLANE, ev::STAND_PIRRA,
                             ev::STAND_ODRANA, ev::STAND_PRAXEL, ev::STAND_BRAMWYN});
}
// The battle with group 10 plays to the boss tune, while the other fights of this floor use the
// midboss tune. static constexpr builds the script data once, at compile time.
int CEvent413::Update() {
    // Floor 5's arrival and its stairs down are armed again, whatever they stood at.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 413, .arm = {500, 501}, .tpCheck = 1, .recruit = 10},
        .battleStep = 240, .group = 10, .tune = assets::BGM_BOSS_BATTLE,
        .noticeStep = 490, .noticeText = "Quillaneが仲間に加わった！", .noticeLimit = 120};
    return ev::RunScript(*this, ev413::kTable, kData);
}

QUARROWEN_EVENT(415);
// Three stand pictures go into slots 1 to 3, as ev415's enum expects.
CEvent415::CEvent415(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent415::Update() {
    // These are the same fields that dollHunt::Hunt builds, written out; Hunt(415, 11) would give
    // an equal value.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 415, .tpCheck = 1}, .battleStep = 20, .group = 11, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev415::kTable, kData);
}

QUARROWEN_EVENT(417);
CEvent417::CEvent417(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
// RunScrapbook takes the event's own id, 417. The constructor above gives it only Vessa's and
// Kelwin's pictures.
int CEvent417::Update() { return ev::RunScrapbook(*this, 417); }

// The chests (the box on the upper row).
QUARROWEN_CHEST(419, .cy = 35, .item = 17)
QUARROWEN_CHEST(420, .cy = 35, .item = 32)
QUARROWEN_CHEST(421, .cy = 35, .skillPts = 1200, .caption = "SkillPts1200獲得！")
QUARROWEN_CHEST(422, .cy = 35, .item = 56)
QUARROWEN_CHEST(423, .cy = 35, .skillPts = 1200, .caption = "SkillPts1200獲得！")
QUARROWEN_CHEST(424, .cy = 35, .skillPts = 1000, .caption = "SkillPts1000獲得！")
QUARROWEN_CHEST(425, .cy = 35, .item = 49)

void RegisterFloor04EventsB(EventRegistry& r);  // floor04_b.cpp

// Names each event defined in this file, in id order. It then hands r on to the second half, which
// registers 416, 418 and 426 to 428.
void RegisterFloor04Events(EventRegistry& r) {
    REGISTER_EVENT(r, 400);
    REGISTER_EVENT(r, 401);
    REGISTER_EVENT(r, 402);
    REGISTER_EVENT(r, 403);
    REGISTER_EVENT(r, 404);
    REGISTER_EVENT(r, 405);
    REGISTER_EVENT(r, 406);
    REGISTER_EVENT(r, 407);
    REGISTER_EVENT(r, 408);
    REGISTER_EVENT(r, 409);
    REGISTER_EVENT(r, 410);
    REGISTER_EVENT(r, 411);
    REGISTER_EVENT(r, 412);
    REGISTER_EVENT(r, 413);
    REGISTER_EVENT(r, 414);
    REGISTER_EVENT(r, 415);
    REGISTER_EVENT(r, 417);
    REGISTER_EVENT(r, 419);
    REGISTER_EVENT(r, 420);
    REGISTER_EVENT(r, 421);
    REGISTER_EVENT(r, 422);
    REGISTER_EVENT(r, 423);
    REGISTER_EVENT(r, 424);
    REGISTER_EVENT(r, 425);
    RegisterFloor04EventsB(r);
}
