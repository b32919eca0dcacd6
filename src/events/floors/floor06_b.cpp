// The event classes of floor 6, second half: the trap tile that sends the party back to
// the floor's entrance, the eager helper who joins, the frozen frog, the butterfly and the
// switch that opens a tile of floor 5.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;
using ev::PAGE_KEEP;

namespace {

// ---------------------------------------------------------------------------------------
// 603: the trap tile. A slow white-out (60 frames up, 60 down, at 6 x counter), the party
// put back on the entrance cell (4, 33) at full white, then a short talk. It writes no
// state: only the switch 418 of floor 4 ends it.
namespace ev603 {
enum { VESSA = 1, KELWIN = 2, QUILLANE = 3 };
enum { BACK_X = 4, BACK_Y = 33, FLASH_TOP = 60 };
const TalkPage kPages[] = {
    {20, VESSA, 0, L, {"…あれ？"}, PAGE_KEEP},
    {30, VESSA, 0, L, {"ここ、この階の入口じゃない。"}},
    {40, VESSA, QUILLANE, R, {"どうやら、罠だったようだね。"}, PAGE_KEEP},
    {50, VESSA, QUILLANE, R, {"あの床を踏むと、", "入口まで送り返される仕掛けさ。"}, PAGE_KEEP},
    {60, VESSA, QUILLANE, R, {"どこかに仕掛けを止める", "手立てがあるはずだけど、", "この階には見当たらないね。", "探すなら、別の階かもしれないさ。"}},
    {70, VESSA, QUILLANE, L, {"はぁ…また歩き直しなの？", "面倒くさいわね。", "次にあの床を見かけたら、", "絶対に避けて通るわよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent603", kPages, 10);

// The move is not observed and leaves the cell test alone: the entrance's own event does
// not start on this arrival.
int Own(CEvent& e, const ev::PageTable&) {
    if (e.step == 0) {
        if (ev::Rise(e, FLASH_TOP) >= FLASH_TOP) {
            e.step = 10;  // the counter stays at the top
            if (CDungeon* d = e.eventList->dungeon) {
                d->x = BACK_X;
                d->y = BACK_Y;
            }
        }
    } else if (e.step == 10) {
        if (e.counter > 0) --e.counter;
        if (e.counter <= 0) ev::Goto(e, 20);
    }
    return 0;
}

void Flash(CEvent& e) {
    if (e.step < 20) ev::DrawWhiteFlash(e.eventList->system, e.counter, 6, 1);
}
}  // namespace ev603

}  // namespace

QUARROWEN_EVENT(603);
CEvent603::CEvent603(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_QUILLANE});
}
int CEvent603::Update() {
    static constexpr ev::ScriptData kData = {.end = {}, .own = &ev603::Own, .overlay = &ev603::Flash};
    return ev::RunScript(*this, ev603::kTable, kData);  // stays armed
}

namespace {

// ---------------------------------------------------------------------------------------
// 604: Zirrow (roster 15) asks to come along, with no fight; her scene arms 1018 of floor 10.
namespace ev604 {
enum { VESSA = 1, KELWIN = 2, ZIRROW = 3 };
const TalkPage kPages[] = {
    {0, ZIRROW, 0, L, {"あのー！　そこの皆さーん！"}},
    {10, ZIRROW, VESSA, R, {"…誰？", "ずいぶん元気な声ね。", "私たちに何か用？"}},
    {20, ZIRROW, VESSA, L, {"自分、ズィロウっていうっす！", "皆さん、迷宮の上を目指してるんすよね？"}, PAGE_KEEP},
    {30, ZIRROW, VESSA, L, {"ずっと見てたっす。", "強いし、頼りになりそうだし…", "自分、何でも手伝うっす！", "だから、連れてってほしいっす！"}},
    {40, ZIRROW, KELWIN, R, {"何でもって言われてもなぁ。", "あんた、戦えるのか？"}},
    {50, ZIRROW, KELWIN, L, {"もちろんっす！", "荷物持ちでも、見張りでも、", "戦いでも、何でもござれっす！"}},
    {60, ZIRROW, VESSA, R, {"…押しが強いわね。", "で、なんで私たちなの？"}},
    {70, ZIRROW, KELWIN, L, {"実は、探してる蝶がいるっす。", "光る羽の、不思議な蝶っす。", "この迷宮のどこかに、", "いるはずなんすよ。"}, PAGE_KEEP},
    {80, ZIRROW, KELWIN, L, {"上の階に行けば、", "きっと手がかりがあるっす。"}},
    {90, ZIRROW, VESSA, R, {"蝶探し、ねぇ…。", "ま、人手は多い方が楽でいいわ。", "好きについて来なさい。"}},
    {100, ZIRROW, VESSA, L, {"やったっす！", "ありがとうございますっす、ヴェッサさん！", "精一杯、頑張るっす！", "よろしくお願いしますっす！"}},
};
const ev::PageTable kTable = ev::Table("CEvent604", kPages, 10);
}  // namespace ev604

}  // namespace

QUARROWEN_EVENT(604);
CEvent604::CEvent604(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ZIRROW});
}
int CEvent604::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 604, .arm = {1018}, .recruit = 15},
        .noticeStep = 110, .noticeText = "Zirrowが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1};
    return ev::RunScript(*this, ev604::kTable, kData);
}

namespace {

// The frozen frog, the butterfly and the switch that arms the teleport tile 525 of floor 5.
using CEvent607 = sets::FrogMember<607>;
using CEvent614 = sets::Butterfly<614>;
using CEvent615 = sets::Switch<615, 525, EVENT_ARMED, 1>;

}  // namespace

void RegisterFloor06EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 603);
    REGISTER_EVENT(r, 604);
    REGISTER_EVENT(r, 607);
    REGISTER_EVENT(r, 614);
    REGISTER_EVENT(r, 615);
}
