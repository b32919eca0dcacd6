// The event classes of floor 7 (ids 700-799), the road to the globe: the arrival, the
// stairs, the relay point, the two switches and the sealed circles they open, the maze of
// 51 teleport tiles, the chests, the crimson beast before the stairs up and the sake
// shard; the frogs, the ghosts' arc, the talks and the butterfly are in floor07_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 700: the arrival among the circles.
namespace ev700 {
// The values are 1-based positions in CEvent700's picture list: the two cards, then five standing
// pictures in the same order.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, ODRANA = 5, BRAMWYN = 6, PIRRA = 7 };
const TalkPage kPages[] = {
    {10, PIRRA, 0, L, {"…床のあちこちに魔法陣がありますね。", "それも、数え切れないほどです。"}},
    {20, PIRRA, ODRANA, R, {"見れば分かるわよ。", "どれもこれも、どこかへ飛ばす陣ね。", "面倒な階に来たものだわ。"}},
    {30, VESSA, ODRANA, L, {"踏んだら飛ばされるってわけ？", "歩かなくて済むなら楽でいいじゃない。"}},
    {40, VESSA, BRAMWYN, R, {"それが、そう甘くもないのよ。"}},
    {50, VESSA, BRAMWYN, R,
     {"陣ごとに行き先がばらばらなの。", "つまり、どれを踏むかで", "着く場所がまるで違うってこと。", "闇雲に踏めば同じ所を回るだけよ。"}},
    {60, VESSA, BRAMWYN, L, {"…うわ、面倒くさ。"}},
    {70, VESSA, BRAMWYN, L, {"はいはい、覚えながら進めばいいんでしょ。", "覚えるのはブラムウィンに任せるわ。"}},
    {80, VESSA, ODRANA, R, {"あんた、少しは自分の頭を使いなさい。", "ブラムウィンだって暇じゃないのよ。", "…で、あの奥の丸いのは何かしら。"}},
    {90, BRAMWYN, ODRANA, L, {"地球儀みたいな形ね。", "この道は、あそこへ続いてるのかも。"}},
    {100, BRAMWYN, VESSA, R, {"丸くても四角くてもいいわ。", "上に行く階段さえ見つかれば、", "それで十分よ。"}},
    {110, PIRRA, VESSA, L, {"では、私が先を歩きます。", "妙な陣を踏みそうになったら、", "すぐに止めてください。"}},
    {120, PIRRA, ODRANA, R, {"踏んでから止めても遅いのよ。", "ピラ、あんたは足元をよく見なさい。"}},
    {130, BRAMWYN, ODRANA, L, {"踏んだ陣の印は地図にも残るわ。", "行き先は、ちゃんと覚えておきましょ。"}, PAGE_END},
};
// The 10 matches the tens from 10 to 130.
const ev::PageTable kTable = ev::Table("CEvent700", kPages, 10);
}  // namespace ev700

// ---------------------------------------------------------------------------------------
// 704, 705: the two wall switches. The one pressed second finds its partner done and
// notices the reaction; the circles read both states themselves.
namespace floorSwitch {
// Only the first two of the three loaded pictures are used by the pages.
enum { VESSA = 1, KELWIN = 2 };
// Both switches share this table. Steps 0-70 are the first press, and 100-120 are the reaction
// when the partner is already done. Only Turn leads to step 100.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"あら、壁に何かあるわね。"}},
    {10, VESSA, KELWIN, R, {"スイッチだな。", "いかにも押してくれって顔してるぜ。"}},
    {20, VESSA, KELWIN, L, {"押してくれって顔って何よ。", "…まあいいわ、押してみましょ。"}},
    {30, VESSA, KELWIN, L, {"とりゃ。", "…カチッて言ったわね。"}},
    {40, VESSA, KELWIN, R, {"…何も起きないな。", "どこか別の所で何か動いたのか？"}},
    {50, VESSA, KELWIN, L, {"さあ？", "見える所じゃ、何も変わってないわね。"}},
    {60, VESSA, KELWIN, L, {"音もしないし、光りもしない。", "押し損ってやつかしら。", "…ま、いいわ。"}},
    {70, VESSA, KELWIN, R, {"こういうのは大抵、", "もう一つ対になってるもんだぜ。", "どこかにあるかもな。"}, PAGE_END},
    {100, VESSA, KELWIN, R, {"…ん？　今、どこかで音がしたぞ。"}},
    {110, VESSA, KELWIN, L, {"ええ、遠くで何か動いたわね。", "さっきのスイッチと合わせて、ってこと？"}},
    {120, VESSA, KELWIN, R, {"たぶんな。二つ揃って開く仕掛けだ。", "どこかの陣が使えるようになったかもな。"}, PAGE_END},
};
// The table is named after 704, but 705 runs it too.
const ev::PageTable kTable = ev::Table("CEvent704", kPages, 10);

// The press at step 30 reads the partner once: done, the reaction pages from 100.
template <int kPartner>
void Turn(CEvent& e, const TalkPage& page) {
    // Trace: 704 has ended and 705 is pressed. At page 30, StateOf(704) is EVENT_DONE, so the talk
    // jumps to 100 instead of going on to 40. If the partner is not done, pages 40-70 run instead.
    if (page.step == 30 && ev::StateOf(e, kPartner) == EVENT_DONE) ev::Goto(e, 100);
}

// kOwn is the id this switch ends as, and kPartner is the id read at page 30. 704 and 705 are
// instantiated with the two ids swapped.
template <int kOwn, int kPartner>
class Switch : public CEvent {
public:
    explicit Switch(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
    }
    int Update() override {
        // A static constexpr inside a template member exists once per instantiation. So 704 and
        // 705 each keep their own ownId and their own Turn<kPartner>.
        static constexpr ev::ScriptData kData = {.end = {.ownId = kOwn}, .turn = &Turn<kPartner>};
        return ev::RunScript(*this, kTable, kData);
    }
};
}  // namespace floorSwitch

// 706, 707: the sealed circles two cells apart, open once both switches are pressed.
namespace sealedCircle {
enum { VESSA = 1, BRAMWYN = 3 };
// The pages start at 100 and hold only the talk of a circle that is still closed.
const TalkPage kPages[] = {
    {100, VESSA, 0, L, {"…この魔法陣、動かないわね。"}},
    {110, VESSA, BRAMWYN, R, {"封印されてるのよ。", "他の陣とは作りが違うわ。"}},
    {120, VESSA, BRAMWYN, R,
     {"封印の糸が、この階のどこかに", "つながってるみたい。", "つまり、この階の仕掛けを動かせば", "解けるはずよ。"}},
    {130, VESSA, BRAMWYN, L, {"仕掛けねぇ。", "探すのも面倒だけど、行くしかないか。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent706", kPages, 10);

// kX and kY are the circle's cell. kObserve goes on as observe: 1 for 706 and 0 for 707.
template <int kX, int kY, int kObserve>
class Circle : public CEvent {
public:
    explicit Circle(CEventList* owner) : CEvent(owner) {
        ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
    }
    int Update() override {
        // need lists both switch ids, so a circle stays closed, with kTable as its pages, until
        // both switches are done.
        return ev::RunSealedCircle(*this, {.need = {704, 705}, .x = kX, .y = kY, .closed = &kTable, .observe = kObserve});
    }
};
}  // namespace sealedCircle

// ---------------------------------------------------------------------------------------
// 709-759: the maze. Every tile is the same teleport tile; only its target differs. The
// cells are in the trigger table; twelve pairs lead to each other's cell, the other 27
// tiles to cells that hold no event.
namespace maze {
// Each row holds an event id and the two numbers of its target cell. Several tiles share a target:
// 733 and 734 lead to (24, 16), 739, 740 and 742 lead to (35, 15), and 719, 737 and 748-759 lead
// to (13, 15).
constexpr ev::MazeRow kTiles[] = {
    {709, 40, 26}, {710, 6, 0},   {711, 8, 25},  {712, 4, 2},   {713, 23, 45}, {714, 29, 19},
    {715, 14, 8},  {716, 8, 7},   {717, 49, 0},  {718, 2, 15},  {719, 13, 15}, {720, 29, 42},
    {721, 40, 10}, {722, 18, 10}, {723, 34, 23}, {724, 16, 13}, {725, 40, 24}, {726, 12, 21},
    {727, 17, 45}, {728, 19, 33}, {729, 44, 29}, {730, 14, 25}, {731, 36, 21}, {732, 13, 38},
    {733, 24, 16}, {734, 24, 16}, {735, 34, 8},  {736, 40, 0},  {737, 13, 15}, {738, 20, 48},
    {739, 35, 15}, {740, 35, 15}, {741, 29, 33}, {742, 35, 15}, {743, 40, 33}, {744, 41, 4},
    {745, 43, 8},  {746, 32, 13}, {747, 19, 19}, {748, 13, 15}, {749, 13, 15}, {750, 13, 15},
    {751, 13, 15}, {752, 13, 15}, {753, 13, 15}, {754, 13, 15}, {755, 13, 15}, {756, 13, 15},
    {757, 13, 15}, {758, 13, 15}, {759, 13, 15},
};
// kCount is taken from the array's size. Adding or removing a row makes the static_assert fail
// until its 51 and the id range 709-759 are changed to match.
constexpr int kCount = static_cast<int>(sizeof(kTiles) / sizeof(kTiles[0]));
static_assert(kCount == 51, "the maze has 51 tiles");
}  // namespace maze

// ---------------------------------------------------------------------------------------
// 773: the crimson beast before the stairs up (group 26).
namespace ev773 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おい、階段の前に何かいるぞ。"}},
    {10, KELWIN, BRAMWYN, R,
     {"紅い毛並みの獣ね。", "上へ行く者を通さないように、", "番をしているみたい。", "つまり、倒さないと上へは行けないわ。"}},
    {20, VESSA, BRAMWYN, L, {"…避けて通れないの？"}},
    {30, VESSA, BRAMWYN, R, {"階段の真ん前よ。無理ね。"}},
    {40, VESSA, BRAMWYN, L, {"あ～あ、全く。", "とっとと片付けて上に行くわよ。"}},
    {50, VESSA, KELWIN, R, {"おう、任せとけ。", "燃えてる奴には冷や水だぜ！"}},
    {60, VESSA, KELWIN, L, {"来るわよ！"}},
    {90, KELWIN, 0, L, {"…ふう、なんとか倒したぜ。", "熱いのなんのって、", "髪が焦げるかと思ったぞ。"}},
    {100, KELWIN, VESSA, R, {"焦げても大して変わらないわよ。", "それより、これで先に進めるわね。"}},
    {110, BRAMWYN, VESSA, L, {"待って。少し休んでからにしましょ。"}},
    {120, BRAMWYN, VESSA, R, {"はいはい。", "…ここまで来ると、", "さすがに体がきついわね。"}},
    {130, KELWIN, VESSA, L, {"上にはもっと手強いのがいるだろうな。", "気合い入れていこうぜ。"}},
    {140, KELWIN, VESSA, R, {"その気合い、私の分まで頼むわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent773", kPages, 10);
}  // namespace ev773

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(700);
CEvent700::CEvent700(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV700_Graph1.png", "img/Event_EV700_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN, ev::STAND_PIRRA});
}
int CEvent700::Update() {
    using namespace ev700;
    // cardNext 10 is the table's first step, as on floor 6. deepest 7 is this floor's number.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 700, .deepest = 7}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// 701 leads down to floor 6, and 708 leads up to floor 8 with up set to 1.
QUARROWEN_STAIRS(701, .toFloor = 6, .x = 48, .y = 10, .up = 0)
QUARROWEN_STAIRS(708, .toFloor = 8, .x = 24, .y = 1, .up = 1)

QUARROWEN_RELAY(702, 703)

using CEvent704 = floorSwitch::Switch<704, 705>;
using CEvent705 = floorSwitch::Switch<705, 704>;
using CEvent706 = sealedCircle::Circle<24, 5, 1>;
using CEvent707 = sealedCircle::Circle<24, 7, 0>;

// 770 and 771 both give 3600 skill points. Their captions repeat the amount.
QUARROWEN_CHEST(765, .cy = 35, .item = 66)
QUARROWEN_CHEST(766, .cy = 35, .item = 70)
QUARROWEN_CHEST(767, .cy = 35, .item = 60)
QUARROWEN_CHEST(768, .cy = 35, .item = 42)
QUARROWEN_CHEST(769, .cy = 35, .item = 13)
QUARROWEN_CHEST(770, .cy = 35, .skillPts = 3600, .caption = "SkillPts3600獲得！")
QUARROWEN_CHEST(771, .cy = 35, .skillPts = 3600, .caption = "SkillPts3600獲得！")

QUARROWEN_EVENT(773);
CEvent773::CEvent773(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent773::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 773, .tpCheck = 1}, .battleStep = 60, .group = 26, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev773::kTable, kData);
}

QUARROWEN_EVENT(774);
CEvent774::CEvent774(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
// This follows the same form as 618 on floor 6: the scene is all in ev::RunSakeShard under this
// id.
int CEvent774::Update() { return ev::RunSakeShard(*this, 774); }

void RegisterFloor07EventsB(EventRegistry& r);  // floor07_b.cpp

// 702 and 703 both come from the one QUARROWEN_RELAY. 704-707 are the aliases of the switch and
// circle templates.
void RegisterFloor07Events(EventRegistry& r) {
    REGISTER_EVENT(r, 700);
    REGISTER_EVENT(r, 701);
    REGISTER_EVENT(r, 702);
    REGISTER_EVENT(r, 703);
    REGISTER_EVENT(r, 704);
    REGISTER_EVENT(r, 705);
    REGISTER_EVENT(r, 706);
    REGISTER_EVENT(r, 707);
    REGISTER_EVENT(r, 708);
    // The maze ids 709-759 are not listed one by one. RegisterMaze takes the whole kTiles array as
    // its template argument.
    sets::RegisterMaze<maze::kTiles>(r);
    REGISTER_EVENT(r, 765);
    REGISTER_EVENT(r, 766);
    REGISTER_EVENT(r, 767);
    REGISTER_EVENT(r, 768);
    REGISTER_EVENT(r, 769);
    REGISTER_EVENT(r, 770);
    REGISTER_EVENT(r, 771);
    REGISTER_EVENT(r, 773);
    REGISTER_EVENT(r, 774);
    // This runs last and adds 760-764 and 772 from floor07_b.cpp.
    RegisterFloor07EventsB(r);
}
