// The event classes of floor 5 (ids 500-599), the lakeside forest: the arrival, the stairs,
// the relay point, the sealed circles and their guardian, Zelis's scrapbook and the chests;
// the rest is in floor05_b.cpp.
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
// 500: the arrival by the lake.
namespace ev500 {
// Slots 1 to 6 follow the picture list in CEvent500's constructor: the two event pictures, then
// Vessa, Kelwin, Odrana and Bramwyn.
enum { CARD_TOP = 1, CARD_BOTTOM = 2, VESSA = 3, KELWIN = 4, ODRANA = 5, BRAMWYN = 6 };
// The pages start at 10, the step that kData gives as cardNext, so the card steps lead straight
// into the talk.
const TalkPage kPages[] = {
    {10, KELWIN, 0, L, {"森だ…それに湖まであるぞ。", "迷宮の中だってのに、どうなってるんだ。"}},
    {20, KELWIN, VESSA, R, {"…なんだか、お酒の匂いがするわね。"}},
    {30, KELWIN, VESSA, L, {"湖の水が酒だったりしてな。", "飲み放題じゃないか。"}},
    {40, KELWIN, ODRANA, R, {"酔っ払って湖に落ちても、", "私は助けないわよ。"}},
    {50, BRAMWYN, ODRANA, L, {"この森のどこかに泉があるはずよ。", "魔力が湧いているのを感じるわ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent500", kPages, 10);
}  // namespace ev500

// ---------------------------------------------------------------------------------------
// 504-507: the circles of the lake, closed until their guardian is beaten. The second page
// names the seal: 504 and 505 that of the floor above, 506 and 507 that of this floor.
namespace lakeCircle {
// 2 is skipped so that BRAMWYN keeps slot 3, the number ev508 also gives her. LoadCirclePictures
// fills the slots to match.
enum { VESSA = 1, BRAMWYN = 3 };
// These pages are shown by 504 and 505, whose need names 605, the guardian on the floor above.
const TalkPage kUpperPages[] = {
    {100, VESSA, 0, L, {"魔法陣ね。", "…動かないわ。"}},
    {110, VESSA, BRAMWYN, R, {"封印は上の階から掛けられているわ。", "上の番人を倒さないと開かないわね。"}, PAGE_END},
};
// The table is labelled CEvent504 but is used by 505 as well; kLakeTable is likewise shared by 506
// and 507.
const ev::PageTable kUpperTable = ev::Table("CEvent504", kUpperPages, 10);
// These pages are shown by 506 and 507, whose need names 508, this floor's guardian.
const TalkPage kLakePages[] = {
    {100, VESSA, 0, L, {"魔法陣ね。", "…動かないわ。"}},
    {110, VESSA, BRAMWYN, R, {"この森の番人が封じているのよ。", "湖の南の奥、あそこに気配があるわ。"}, PAGE_END},
};
const ev::PageTable kLakeTable = ev::Table("CEvent506", kLakePages, 10);
}  // namespace lakeCircle

// 508: the guardian of the lake's circles (group 14).
namespace ev508 {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// The fight comes at battleStep 20 and the talk resumes at 50. Since 506 and 507 list 508 in their
// need, beating this event is what opens the lake circles.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…また大きいのがいるわね。", "湖の主かしら。"}},
    {10, VESSA, BRAMWYN, R, {"この森の封印の番人よ。", "森の中の魔法陣、", "あれを閉じているのはこの子ね。"}},
    {20, KELWIN, BRAMWYN, L, {"酒臭い森の番人か。", "酔いが回る前に片付けるぞ！"}},
    {50, KELWIN, 0, L, {"…ふう。", "なんとか倒したな。"}},
    {60, KELWIN, BRAMWYN, R, {"森の魔法陣の封印が解けたわ。", "これで奥へ渡れるはずよ。"}},
    {70, VESSA, BRAMWYN, L, {"湖の向こうね。", "歩かなくて済むなら大歓迎よ。"}},
    {80, VESSA, BRAMWYN, R, {"ただ、封印はもう一つあるわ。", "そっちは上の階の番人の仕業ね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent508", kPages, 10);
}  // namespace ev508

// The circles load Vessa and Bramwyn on the guardians' entries; entry 2 stays empty.
void LoadCirclePictures(CEvent& e) {
    // LoadPictures is given Vessa alone, for slot 1.
    ev::LoadPictures(e, {ev::STAND_VESSA});
    // Slot 2, which is Kelwin's in ev508, is cleared because no lakeCircle page names it.
    e.image[2] = 0;
    // Bramwyn is loaded straight into slot 3, so her slot matches the BRAMWYN of the pages.
    e.image[lakeCircle::BRAMWYN] = LoadImageFile(ev::STAND_BRAMWYN, 0);
    // lastImage is set to 3, the highest slot filled here.
    e.lastImage = lakeCircle::BRAMWYN;
}

}  // namespace

// ---------------------------------------------------------------------------------------

QUARROWEN_EVENT(500);
CEvent500::CEvent500(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {"img/Event_EV500_Graph1.png", "img/Event_EV500_Graph2.png", ev::STAND_VESSA,
                             ev::STAND_KELWIN, ev::STAND_ODRANA, ev::STAND_BRAMWYN});
}
int CEvent500::Update() {
    using namespace ev500;
    // end.deepest is 5, this floor's number, just as floor 4's arrival gives 4.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 500, .deepest = 5}, .cardTop = CARD_TOP, .cardBottom = CARD_BOTTOM, .cardNext = 10};
    return ev::RunScript(*this, kTable, kData);
}

// 501 goes down to floor 4 (up 0), while 513, 514 and 526 go up to floor 6 (up 1).
QUARROWEN_STAIRS(501, .toFloor = 4, .x = 27, .y = 9, .up = 0)
QUARROWEN_STAIRS(513, .toFloor = 6, .x = 4, .y = 33, .up = 1)
QUARROWEN_STAIRS(514, .toFloor = 6, .x = 9, .y = 44, .up = 1)
QUARROWEN_STAIRS(526, .toFloor = 6, .x = 32, .y = 6, .up = 1)

QUARROWEN_RELAY(502, 503)

#define QUARROWEN_LAKE_CIRCLE(N, GUARDIAN, X, Y, TABLE)                                        \
    QUARROWEN_EVENT(N);                                                                  \
    CEvent##N::CEvent##N(CEventList* owner) : CEvent(owner) { LoadCirclePictures(*this); }    \
    int CEvent##N::Update() {                                                                  \
        return ev::RunSealedCircle(*this, {.need = {GUARDIAN}, .x = X, .y = Y, .closed = &TABLE}); \
    }

QUARROWEN_LAKE_CIRCLE(504, 605, 24, 36, lakeCircle::kUpperTable)
QUARROWEN_LAKE_CIRCLE(505, 605, 24, 34, lakeCircle::kUpperTable)
QUARROWEN_LAKE_CIRCLE(506, 508, 17, 32, lakeCircle::kLakeTable)
QUARROWEN_LAKE_CIRCLE(507, 508, 16, 31, lakeCircle::kLakeTable)

QUARROWEN_EVENT(508);
CEvent508::CEvent508(CEventList* owner) : CEvent(owner) {
    // Slots 1 to 3 follow ev508's enum: Vessa, Kelwin, Bramwyn.
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}
int CEvent508::Update() {
    // These are the same fields as dollHunt::Hunt on floor 4, with own id 508 and group 14.
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 508, .tpCheck = 1}, .battleStep = 20, .group = 14, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev508::kTable, kData);
}

QUARROWEN_EVENT(515);
CEvent515::CEvent515(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN});
}
// RunScrapbook takes the event's own id, 515, with Vessa's and Kelwin's pictures loaded.
int CEvent515::Update() { return ev::RunScrapbook(*this, 515); }

QUARROWEN_CHEST(518, .cy = 35, .skillPts = 2000, .caption = "SkillPts2000獲得！")
QUARROWEN_CHEST(519, .cy = 35, .item = 48)
QUARROWEN_CHEST(520, .cy = 35, .item = 43)
QUARROWEN_CHEST(521, .cy = 35, .item = 58)

void RegisterFloor05EventsB(EventRegistry& r);  // floor05_b.cpp

// Names each event defined in this file, then hands r on to the second half. 526 comes last, out
// of id order.
void RegisterFloor05Events(EventRegistry& r) {
    REGISTER_EVENT(r, 500);
    REGISTER_EVENT(r, 501);
    REGISTER_EVENT(r, 502);
    REGISTER_EVENT(r, 503);
    REGISTER_EVENT(r, 504);
    REGISTER_EVENT(r, 505);
    REGISTER_EVENT(r, 506);
    REGISTER_EVENT(r, 507);
    REGISTER_EVENT(r, 508);
    REGISTER_EVENT(r, 513);
    REGISTER_EVENT(r, 514);
    REGISTER_EVENT(r, 515);
    REGISTER_EVENT(r, 518);
    REGISTER_EVENT(r, 519);
    REGISTER_EVENT(r, 520);
    REGISTER_EVENT(r, 521);
    REGISTER_EVENT(r, 526);
    RegisterFloor05EventsB(r);
}
