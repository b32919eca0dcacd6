// The event classes of floor 10 (ids 1000-1099), the iron maze: the arrival, which arms
// the events of floors 10 to 20, the stairs, the barrier tiles with their colour switches
// and the fail-safe lock console.
#include "app/system.h"
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "party/party.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1000: the arrival in the iron maze; the coloured walls, then on up.
namespace ev1000 {
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, ODRANA = 5, ILVETTE = 6, BRAMWYN = 7 };
const TalkPage kPages[] = {
    {10, ILVETTE, 0, L, {"…これはまた、", "殺風景な場所でございますね。", "壁も床も、一面の鉄でございます。"}},
    {20, ILVETTE, KELWIN, R, {"鉄の迷宮か。", "叩くといい音がするぜ。", "…おっ、あっちに色付きの壁があるな。"}},
    {30, BRAMWYN, KELWIN, L, {"あれは仕切りの壁ね。", "赤、緑、青…色ごとに", "どこかのスイッチと繋がっているはずよ。"}},
    {40, BRAMWYN, VESSA, R, {"スイッチで壁が開いたり", "閉じたりするってこと？", "…面倒な仕掛けねぇ。"}},
    {50, BRAMWYN, VESSA, R, {"押したり戻したり、", "行ったり来たりになりそうだわ。"}},
    {60, ODRANA, VESSA, L, {"文句を言わずに押して回りなさい。", "日が差さないだけ、ここはマシよ。"}},
    {70, ODRANA, ILVETTE, R, {"お嬢様、鉄は冷えますので、ひざ掛けを。"}},
    {80, KELWIN, ILVETTE, L, {"そういえば、上の方から", "妙な気配がするんだよな。", "この階、ただの迷路じゃなさそうだぜ。"}},
    {90, KELWIN, VESSA, R, {"あんたの勘は当たらないけど、", "嫌な予感だけはよく当たるのよね。"}},
    {100, BRAMWYN, VESSA, L, {"階段も、上下の階と入り組んでいるわ。"}},
    {110, BRAMWYN, ODRANA, R, {"なら、迷わないように地図を付けなさい。"}},
    {120, VESSA, ODRANA, L, {"はいはい。さ、行きましょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1000", kPages, 10);

// The base events of floors 10 to 20, armed whatever their state; the ids it leaves alone
// are armed by the events before them.
constexpr int kArmed[][2] = {
    {1002, 1017}, {1021, 1035}, {1100, 1141}, {1203, 1224}, {1226, 1227}, {1229, 1230}, {1233, 1240},
    {1300, 1302}, {1304, 1310}, {1318, 1332}, {1334, 1347}, {1400, 1404}, {1411, 1411}, {1414, 1421},
    {1500, 1502}, {1504, 1504}, {1506, 1528}, {1600, 1602}, {1604, 1630}, {1700, 1774}, {1800, 1802},
    {1804, 1816}, {1900, 1910}, {1916, 1931}, {2001, 2010}, {2012, 2019},
};
constexpr int ArmedCount() {
    int n = 0;
    for (const auto& r : kArmed) n += r[1] - r[0] + 1;
    return n;
}
static_assert(ArmedCount() == 353, "the arrival on floor 10 arms 353 events");

void OnEnd(CEvent& e) {
    for (const auto& r : kArmed)
        for (int id = r[0]; id <= r[1]; ++id) ev::SetState(e, id, EVENT_ARMED);
    if (CParty* p = e.eventList ? e.eventList->party : nullptr)
        for (int& earned : p->achievement) earned = 0;
    // The chests of floor 7, armed once the party has come this far unless already found.
    ev::ArmLocked(e, ev::FLOOR7_CHEST_FIRST, ev::FLOOR7_CHEST_LAST);
}
}  // namespace ev1000

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(1000);
CEvent1000::CEvent1000(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV1000_Graph1.png", "img/Event_EV1000_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_ILVETTE, ev::STAND_BRAMWYN});
}
int CEvent1000::Update() {
    using namespace ev1000;
    static constexpr ev::ScriptData kData = {.end = {.ownId = 1000, .deepest = 10},
                                             .onEnd = OnEnd,
                                             .cardTop = CARD_TOP,
                                             .cardBottom = CARD_BOTTOM,
                                             .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

QUARROWEN_STAIRS(1001, .toFloor = 9, .x = 23, .y = 11, .up = 0)
QUARROWEN_STAIRS(1002, .toFloor = 11, .x = 26, .y = 25, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1003, .toFloor = 11, .x = 17, .y = 41, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1004, .toFloor = 11, .x = 1, .y = 49, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1005, .toFloor = 11, .x = 32, .y = 36, .up = 1, .raiseDeepest = 1)
QUARROWEN_STAIRS(1006, .toFloor = 11, .x = 29, .y = 19, .up = 1, .raiseDeepest = 1)
// The one up-stairs of the floor that leaves the deepest floor as it is.
QUARROWEN_STAIRS(1009, .toFloor = 11, .x = 34, .y = 24, .up = 1)

QUARROWEN_BARRIER(1007, SWITCH_BLUE, 1)
QUARROWEN_BARRIER(1008, SWITCH_BLUE, 0)
QUARROWEN_BARRIER(1010, SWITCH_RED, 0)
QUARROWEN_BARRIER(1011, SWITCH_GREEN, 0)
QUARROWEN_BARRIER(1012, SWITCH_GREEN, 0)
QUARROWEN_BARRIER(1014, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1015, SWITCH_BLUE, 0)

QUARROWEN_COLOUR_SWITCH(1013, sets::kBlueSwitchPages, SWITCH_BLUE, ev::STAND_BRAMWYN)
QUARROWEN_COLOUR_SWITCH(1016, sets::kRedSwitchPages, SWITCH_RED, ev::STAND_BRAMWYN)

QUARROWEN_LOCK_CONSOLE(1017)

void RegisterFloor10EventsB(EventRegistry& r);  // floor10_b.cpp

void RegisterFloor10Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1000);
    REGISTER_EVENT(r, 1001);
    REGISTER_EVENT(r, 1002);
    REGISTER_EVENT(r, 1003);
    REGISTER_EVENT(r, 1004);
    REGISTER_EVENT(r, 1005);
    REGISTER_EVENT(r, 1006);
    REGISTER_EVENT(r, 1007);
    REGISTER_EVENT(r, 1008);
    REGISTER_EVENT(r, 1009);
    REGISTER_EVENT(r, 1010);
    REGISTER_EVENT(r, 1011);
    REGISTER_EVENT(r, 1012);
    REGISTER_EVENT(r, 1013);
    REGISTER_EVENT(r, 1014);
    REGISTER_EVENT(r, 1015);
    REGISTER_EVENT(r, 1016);
    REGISTER_EVENT(r, 1017);
    RegisterFloor10EventsB(r);
}
