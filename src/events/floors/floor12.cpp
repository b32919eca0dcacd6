// The event classes of floor 12 (ids 1200-1299), the old man's coffin: the stairs, the
// barrier tiles with their switches and the master switch, the two fail-safe lock consoles
// and the locked door they open, and the relay point.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_factory.h"
#include "events/event_steps.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// ---------------------------------------------------------------------------------------
// 1229: the master switch, which turns red, green and blue all ON.
namespace ev1229 {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…何、このスイッチ。", "やけに大きいわね。", "それに、やたらと目立つわ。"}},
    {10, VESSA, KELWIN, R, {"横に説明書きがあるな。", "どれどれ…。"}},
    {20, VESSA, KELWIN, R, {"『このスイッチを押すと、", "赤・緑・青の全てが", "ON状態になります』…だとさ。", "どうする、ヴェッサ？"}},
    {30, VESSA, KELWIN, L, {"そうねぇ…"}},
    {100, VESSA, KELWIN, L, {"押すわ。えいっ。"}},
    {110, VESSA, KELWIN, R, {"よし、これで全部ONだな。", "さっさと先に進もうぜ。"}, PAGE_END},
    {200, VESSA, KELWIN, L, {"やっぱりやめとくわ。"}, ev::PAGE_LEAVE},
};
const ev::PageTable kTable = ev::Table("CEvent1229", kPages, 10);
}  // namespace ev1229

// ---------------------------------------------------------------------------------------
// 1221: the locked door. Its console screen shows the four locks; while any is set the party
// is put back south of the door and the talk explains the locks.
namespace ev1221 {
enum { SCREEN = 1, VESSA = 2, KELWIN = 3, BRAMWYN = 4, OSTREL = 5 };
enum { LOCKED_TALK = 100, OPEN_TALK = 300, SOUTH_ROW = 21 };
const TalkPage kPages[] = {
    {100, KELWIN, 0, L, {"…なんだ、この扉。", "分厚くて、びくともしないぜ。", "完全に道を塞いでやがる。"}},
    {110, KELWIN, VESSA, R, {"フェイル…セイフ…ロック？", "何よそれ、聞いたことないわ。"}},
    {120, BRAMWYN, VESSA, L, {"侵入者を防ぐための仕掛けね。", "ここに入られたくない誰かがいるのよ。"}},
    {130, BRAMWYN, VESSA, L, {"今の画面を見る限り、", "どこかにある四つのロック機能を", "全部解除すれば、", "この扉は開くはずよ。"}},
    {140, BRAMWYN, VESSA, R, {"四つも探して回るの？", "…面倒くさいわねぇ。"}, ev::PAGE_LEAVE},
    {300, VESSA, 0, L, {"ふぅ、やっと面倒事が片付いたわ。"}},
    {310, VESSA, OSTREL, R, {"この先に住む者たちと、", "いよいよ顔を合わせることになるのかな。"}},
    {320, BRAMWYN, OSTREL, L, {"のんびりしている時間はないわ。", "急ぎましょう。", "…気配が近いのよ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent1221", kPages, 10);
}  // namespace ev1221

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_STAIRS(1203, .toFloor = 11, .x = 23, .y = 24, .up = 0)
QUARROWEN_STAIRS(1204, .toFloor = 11, .x = 45, .y = 47, .up = 0)
QUARROWEN_STAIRS(1205, .toFloor = 11, .x = 44, .y = 6, .up = 0)
QUARROWEN_STAIRS(1206, .toFloor = 11, .x = 49, .y = 47, .up = 0)
QUARROWEN_STAIRS(1207, .toFloor = 11, .x = 13, .y = 49, .up = 0)
QUARROWEN_STAIRS(1208, .toFloor = 11, .x = 32, .y = 31, .up = 0)
// Floor 13's arrival raises the deepest floor.
QUARROWEN_STAIRS(1226, .toFloor = 13, .x = 25, .y = 11, .up = 1)

QUARROWEN_COLOUR_SWITCH(1209, sets::kGreenSwitchPages, SWITCH_GREEN, ev::STAND_BRAMWYN)
QUARROWEN_COLOUR_SWITCH(1212, sets::kBlueSwitchPages, SWITCH_BLUE, ev::STAND_BRAMWYN)
QUARROWEN_COLOUR_SWITCH(1218, sets::kGreenSwitchPages, SWITCH_GREEN, ev::STAND_BRAMWYN)
QUARROWEN_COLOUR_SWITCH(1229, ev1229::kTable, ev::SWITCH_ALL, ev::STAND_KELWIN)

QUARROWEN_BARRIER(1210, SWITCH_RED, 1)
QUARROWEN_BARRIER(1211, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1213, SWITCH_RED, 0)
QUARROWEN_BARRIER(1214, SWITCH_RED, 1)
QUARROWEN_BARRIER(1215, SWITCH_BLUE, 1)
QUARROWEN_BARRIER(1216, SWITCH_GREEN, 1)
QUARROWEN_BARRIER(1217, SWITCH_GREEN, 0)
QUARROWEN_BARRIER(1219, SWITCH_BLUE, 0)
QUARROWEN_BARRIER(1220, SWITCH_RED, 0)

QUARROWEN_LOCK_CONSOLE(1222)
QUARROWEN_LOCK_CONSOLE(1223)

QUARROWEN_RELAY(1227, 1228)

QUARROWEN_EVENT(1221);
CEvent1221::CEvent1221(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {sets::CONSOLE_SCREEN, ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN,
                             ev::STAND_OSTREL});
}
int CEvent1221::Update() {
    using namespace ev1221;
    ev::DrawDungeonView(*this);
    switch (step) {
        case 0: ev::WipeStep(*this, 1, 10); break;
        case 10: ev::WipeStep(*this, 0, 20); break;
        case 20:
            if (ev::Decided(*this)) {
                // Put back on the cell south of the door, under the console screen: the row
                // alone, whichever way the party came.
                if (!sets::LocksReleased(*this))
                    if (CDungeon* d = eventList ? eventList->dungeon : nullptr) d->y = SOUTH_ROW;
                ev::Goto(*this, 30);
            }
            break;
        case 30: ev::WipeStep(*this, 1, 40); break;
        case 40:
            if (ev::WipeStep(*this, 0, 40)) ev::Goto(*this, sets::LocksReleased(*this) ? OPEN_TALK : LOCKED_TALK);
            break;
        default: {
            const TalkPage* turned = nullptr;
            if (ev::ShowPage(*this, kTable, &turned) == ev::PAGE_ENDING) {
                if (turned->flags & ev::PAGE_LEAVE) return ev::HandBack(*this);  // still locked: stays armed
                return ev::Finish(*this, {.ownId = 1221});
            }
            break;
        }
    }
    ev::DrawDungeonPanelsAt(*this, sets::LOCK_NAME_X);
    if (step >= 10 && step <= 30) sets::DrawDoorScreen(*this);
    if (step <= 40) ev::DrawBlackWipe(eventList ? eventList->system : nullptr, counter);
    return 0;
}

void RegisterFloor12EventsB(EventRegistry& r);  // floor12_b.cpp
void RegisterFloor12EventsC(EventRegistry& r);  // floor12_c.cpp

void RegisterFloor12Events(EventRegistry& r) {
    REGISTER_EVENT(r, 1203);
    REGISTER_EVENT(r, 1204);
    REGISTER_EVENT(r, 1205);
    REGISTER_EVENT(r, 1206);
    REGISTER_EVENT(r, 1207);
    REGISTER_EVENT(r, 1208);
    REGISTER_EVENT(r, 1209);
    REGISTER_EVENT(r, 1210);
    REGISTER_EVENT(r, 1211);
    REGISTER_EVENT(r, 1212);
    REGISTER_EVENT(r, 1213);
    REGISTER_EVENT(r, 1214);
    REGISTER_EVENT(r, 1215);
    REGISTER_EVENT(r, 1216);
    REGISTER_EVENT(r, 1217);
    REGISTER_EVENT(r, 1218);
    REGISTER_EVENT(r, 1219);
    REGISTER_EVENT(r, 1220);
    REGISTER_EVENT(r, 1221);
    REGISTER_EVENT(r, 1222);
    REGISTER_EVENT(r, 1223);
    REGISTER_EVENT(r, 1226);
    REGISTER_EVENT(r, 1227);
    REGISTER_EVENT(r, 1228);
    REGISTER_EVENT(r, 1229);
    RegisterFloor12EventsB(r);
    RegisterFloor12EventsC(r);
}
