// The event classes of floor 16 (ids 1600-1699), the battlefield of an unknown mind: the
// arrival, the stairs, the relay point, the four barrier tiles and the four orbs that
// release them, the chests and the six sealed circles that the seal of 1527 (floor 15)
// keeps shut. Ormelda's scene (1612) is in floor16_b.cpp.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// ---------------------------------------------------------------------------------------
// 1600: the arrival; walls that seem to breathe, the feeling of being looked into, and what
// Gideral said of this floor.
namespace ev1600 {
enum { CARD_TOP = 1, CARD_BOTTOM, VESSA, KELWIN, CALLIX, ODRANA, BERTRAVA, QUILLANE };
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"…なんだ、ここは。"}},
    {20, KELWIN, 0, L, {"壁も床も、脈打ってるみたいだぞ。", "生き物の腹の中にでもいるみたいだ。"}},
    {30, KELWIN, VESSA, R, {"気持ち悪いこと言わないでよ。", "…でも、確かに何かに見られてる気がするわ。"}},
    {40, KELWIN, VESSA, L, {"お前もか。", "階段を上がった時から、ずっとだ。", "見られてるってより、覗き込まれてる感じだな。"}},
    {50, KELWIN, CALLIX, R, {"ふふん、気味が悪いわねぇ。", "覗いてるのが何者か、知りたくもないけどぉ。"}},
    {60, BERTRAVA, CALLIX, L, {"ギデラルが言ってたのは、ここのことだね。", "理の通じないものがいる、ってさ。"}},
    {70, BERTRAVA, ODRANA, R, {"理が通じないなら、力で通じさせるまでよ。", "何が出てこようと、叩き潰してやるわ。"}},
    {80, KELWIN, ODRANA, L, {"頼もしいねぇ。", "話の通じる相手なら、もっと頼もしいんだが。"}},
    {90, KELWIN, QUILLANE, R, {"話が通じるかどうかは、", "会ってみなければ分からないさ。", "僕は少し、楽しみになってきたね。"}},
    {100, KELWIN, QUILLANE, L, {"…お前、ほんとに物好きだな。"}},
    {110, KELWIN, VESSA, R, {"どっちでもいいわ。", "見られてようが何だろうが、先に進むだけよ。"}},
    {120, CALLIX, VESSA, L, {"あらあら、頼もしいリーダーさんねぇ。", "覗き見の主に、食べられないようにねぇ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1600", kPages, 10);
}  // namespace ev1600

// ---------------------------------------------------------------------------------------
// 1608-1611: the orbs. Kelwin notices a floating orb, Vessa names it; on the third page (20)
// it bursts into white light that lasts 120 frames (30 up, 40 down, counted in
// CSystem::work[0]) with that page held, and when it clears the orb is gone. Its end marks
// the orb and its barrier tile done, and gives work[0] back at 0. Pictures: Vessa, Kelwin
// and the third speaker, if any.
namespace orb {
enum { VESSA = 1, KELWIN = 2, THIRD = 3 };
enum { FLASH_PAGE = 20, FLASH_UP = 30, FLASH_DOWN = 40, AFTER = 50 };
enum { FLASH_SLOT = 0, FLASH_TOP = 60, FLASH_FACTOR = 6 };

// The pages every orb shares: someone notices the orb, it floats, it has vanished.
constexpr const char* kNoticed = "…ん？　何か浮いてるぞ。";
constexpr const char* kFloats[] = {"光る玉…みたいね。", "ふわふわ浮いてるわ。"};
constexpr const char* kVanished[] = {"…あら、消えちゃった。", "今の、何だったのかしら。"};

const TalkPage kPirra[] = {
    {0, KELWIN, 0, L, {kNoticed}},
    {10, KELWIN, VESSA, R, {kFloats[0], kFloats[1]}},
    {20, THIRD, VESSA, L, {"お待ちください、この玉…", "何かの力が、あふれ出しています…！"}, PAGE_KEEP},
    {50, THIRD, VESSA, R, {kVanished[0], kVanished[1]}},
    {60, THIRD, VESSA, L, {"どこか遠くで、", "何かが外れたような音がしました。"}},
    {70, THIRD, KELWIN, R, {"外れた、か。", "どこかの仕掛けが動いたのかもな。", "押し戻される、あの床とかな。"}, PAGE_END},
};
const TalkPage kKelwin[] = {
    {0, KELWIN, 0, L, {kNoticed}},
    {10, KELWIN, VESSA, R, {kFloats[0], kFloats[1]}},
    {20, KELWIN, VESSA, L, {"どれ、ちょっと触ってみるか。", "…うおっ！？", "な、何だこの光は！"}, PAGE_KEEP},
    {50, KELWIN, VESSA, R, {kVanished[0], kVanished[1]}},
    {60, KELWIN, VESSA, L, {"…びっくりした。", "手が痺れてるぜ。"}},
    {70, KELWIN, VESSA, R, {"不用意に触るからよ。", "…で、何か変わった？"}},
    {80, KELWIN, VESSA, L, {"さあな。", "でも、この階のどこかで", "何かが開いた…ような気がするぜ。"}},
    {90, KELWIN, VESSA, R, {"あんたの気がするは、当てにならないのよねぇ。"}, PAGE_END},
};
const TalkPage kPraxel[] = {
    {0, KELWIN, 0, L, {kNoticed}},
    {10, KELWIN, VESSA, R, {kFloats[0], kFloats[1]}},
    {20, THIRD, VESSA, L, {"ふっふーん、光る玉なんて", "あたいにかかれば、", "一瞬で凍らせて…わわっ！？"}, PAGE_KEEP},
    {50, THIRD, VESSA, R, {kVanished[0], kVanished[1]}},
    {60, THIRD, VESSA, L, {"び、びっくりなんかしてないぞ！", "あたいは天才なんだから！"}},
    {70, THIRD, KELWIN, R, {"誰もそんなこと聞いてないぞ。"}},
    {80, VESSA, KELWIN, L, {"今の光、どこかに飛んでいったわね。", "何かのしるし…かしら。"}},
    {90, VESSA, KELWIN, R, {"飛んでった先で、", "何かが動いたのかもしれないな。", "階段のそばの光る床…", "あそこ、確かめてみる価値はありそうだぜ。"}, PAGE_END},
};
const TalkPage kBertrava[] = {
    {0, KELWIN, 0, L, {kNoticed}},
    {10, KELWIN, VESSA, R, {kFloats[0], kFloats[1]}},
    {20, THIRD, VESSA, L, {"待ちな、うかつに近づくんじゃ…", "…って、光りだしたよ！", "みんな、目を閉じな！"}, PAGE_KEEP},
    {50, THIRD, VESSA, R, {kVanished[0], kVanished[1]}},
    {60, THIRD, VESSA, L, {"…やれやれ。", "何ともないかい？", "あたしは、まだ目がちかちかするよ。"}},
    {70, THIRD, KELWIN, R, {"大丈夫だ。", "…だが、今の光で", "どこかの封じが解けた気がするな。"}, PAGE_END},
};
const ev::PageTable kPirraTable = ev::Table("CEvent1608", kPirra, 10);
const ev::PageTable kKelwinTable = ev::Table("CEvent1609", kKelwin, 10);
const ev::PageTable kPraxelTable = ev::Table("CEvent1610", kPraxel, 10);
const ev::PageTable kBertravaTable = ev::Table("CEvent1611", kBertrava, 10);

// The flash page held as it is, sliding on if the key came early, while the white rises
// (30) and falls (40); no key is read.
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step != FLASH_UP && e.step != FLASH_DOWN) return 0;
    if (const TalkPage* page = ev::FindPage(t, FLASH_PAGE)) {
        ev::Rise(e, ev::TALK_SLIDE);
        e.DrawTalk(page->left, page->right, page->speaker, e.eventList ? e.eventList->system : nullptr);
        ev::DrawLines(page->speaker, page->line, page->LineCount(), t.lineGap);
    }
    int& flash = ev::WorkCounter(e, FLASH_SLOT);
    if (e.step == FLASH_UP) {
        if (flash < FLASH_TOP) ++flash;
        if (flash >= FLASH_TOP) e.step = FLASH_DOWN;
    } else {
        if (flash > 0) --flash;
        if (flash <= 0) ev::Goto(e, AFTER);
    }
    return 0;
}

void Overlay(CEvent& e) { ev::DrawWorkFlash(e, FLASH_SLOT, FLASH_FACTOR); }

template <int kBarrier>
void Release(CEvent& e) {
    ev::SetState(e, kBarrier, EVENT_DONE);
}

// The third speaker of each orb (1609 has none).
const char* ThirdSpeaker(int id) {
    switch (id) {
        case 1608: return ev::STAND_PIRRA;
        case 1610: return ev::STAND_PRAXEL;
        case 1611: return ev::STAND_BERTRAVA;
        default: return nullptr;
    }
}

template <int kId, int kBarrier, const ev::PageTable& kPages>
class Orb : public CEvent {
public:
    explicit Orb(CEventList* owner) : CEvent(owner) {
        if (const char* third = ThirdSpeaker(kId))
            ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, third});
        else
            ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
    }
    int Update() override {
        static constexpr ev::ScriptData kData = {.end = {.ownId = kId, .clearWork = FLASH_SLOT},
                                                 .onEnd = &Release<kBarrier>,
                                                 .own = &Own,
                                                 .overlay = &Overlay,
                                                 .transition = 0};
        return ev::RunScript(*this, kPages, kData);
    }
};
}  // namespace orb

using CEvent1608 = orb::Orb<1608, 1604, orb::kPirraTable>;
using CEvent1609 = orb::Orb<1609, 1605, orb::kKelwinTable>;
using CEvent1610 = orb::Orb<1610, 1606, orb::kPraxelTable>;
using CEvent1611 = orb::Orb<1611, 1607, orb::kBertravaTable>;

// ---------------------------------------------------------------------------------------
// The chests of the floor: the box stands on row 35.
constexpr ev::ChestData kChests[] = {
    ev::ItemChest(1614, 88), ev::ItemChest(1615, 74), ev::ItemChest(1616, 86),
    ev::ItemChest(1617, 19), ev::ItemChest(1618, 35), ev::PtsChest(1619, 24000),
    ev::PtsChest(1620, 28000), ev::ItemChest(1621, 82), ev::ItemChest(1622, 11),
    ev::ItemChest(1623, 50), ev::ItemChest(1624, 84),
};

// ---------------------------------------------------------------------------------------
// The six sealed circles, three pairs, all held by the guardian 1527 of floor 15.
const ev::PageTable kClosedVoid = sets::SealedCirclePages("CEvent1625", "この魔法陣は虚空の封印で閉ざされているのよ。");
using CEvent1625 = sets::SealedCircle<1527, 14, 47, kClosedVoid>;
using CEvent1626 = sets::SealedCircle<1527, 13, 47, kClosedVoid>;
using CEvent1627 = sets::SealedCircle<1527, 49, 46, kClosedVoid>;
using CEvent1628 = sets::SealedCircle<1527, 49, 45, kClosedVoid>;
using CEvent1629 = sets::SealedCircle<1527, 28, 3, kClosedVoid>;
using CEvent1630 = sets::SealedCircle<1527, 28, 2, kClosedVoid>;

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1600);
CEvent1600::CEvent1600(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1600_Graph1.png", "img/Event_EV1600_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_CALLIX, ev::STAND_ODRANA, ev::STAND_BERTRAVA,
                             ev::STAND_QUILLANE});
}
int CEvent1600::Update() {
    using namespace ev1600;
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 1600, .deepest = 16}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(1601, .toFloor = 15, .x = 23, .y = 21, .up = 0)
QUARROWEN_STAIRS(1613, .toFloor = 17, .x = 25, .y = 25, .up = 1)

QUARROWEN_RELAY(1602, 1603)

// The barrier tiles push the party back to the cell it came from until their orb is done
// (the orb's end marks the tile done as well, so the tile no longer starts at all).
QUARROWEN_BARRIER(1604, 1608, EVENT_DONE)
QUARROWEN_BARRIER(1605, 1609, EVENT_DONE)
QUARROWEN_BARRIER(1606, 1610, EVENT_DONE)
QUARROWEN_BARRIER(1607, 1611, EVENT_DONE)

void RegisterFloor16EventsB(EventRegistry& r);  // floor16_b.cpp

void RegisterFloor16Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1600);
    REGISTER_EVENT(r, 1601);
    REGISTER_EVENT(r, 1602);
    REGISTER_EVENT(r, 1603);
    REGISTER_EVENT(r, 1604);
    REGISTER_EVENT(r, 1605);
    REGISTER_EVENT(r, 1606);
    REGISTER_EVENT(r, 1607);
    REGISTER_EVENT(r, 1608);
    REGISTER_EVENT(r, 1609);
    REGISTER_EVENT(r, 1610);
    REGISTER_EVENT(r, 1611);
    REGISTER_EVENT(r, 1613);
    REGISTER_EVENT(r, 1625);
    REGISTER_EVENT(r, 1626);
    REGISTER_EVENT(r, 1627);
    REGISTER_EVENT(r, 1628);
    REGISTER_EVENT(r, 1629);
    REGISTER_EVENT(r, 1630);
    RegisterChests<kChests>(r);
    RegisterFloor16EventsB(r);
}
