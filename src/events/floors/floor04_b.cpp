// The event classes of floor 4, second half: the last of the breeder's insects, the two
// switches (one disarms the trap of floor 6, the other arms a tile of floor 5), the
// butterfly and the rematch.
#include "events/event_factory.h"
#include "events/event_steps.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace {

// 416: one of the breeder's four insects (group 12); no TP check after it.
namespace ev416 {
enum { VESSA = 1, KELWIN = 2, ILVETTE = 3 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…また、あの派手な虫？"}},
    {10, VESSA, KELWIN, R, {"ニンベットの虫だな。", "こんな上の階まで", "逃げてきてたのか。"}},
    {20, ILVETTE, KELWIN, L, {"ニンベット様の仰っていた、", "四匹のうちの一匹でございますね。"}},
    {30, ILVETTE, KELWIN, R, {"しかも、今までで一番でかいぜ。", "…よく育てたもんだな。"}},
    {40, VESSA, KELWIN, L, {"感心してる場合じゃないでしょ。", "捕まえるのは無理そうだし、", "手早く片付けるわよ。"}},
    {50, VESSA, ILVETTE, R, {"ニンベット様には、", "後ほどご報告いたしましょう。"}},
    {60, KELWIN, ILVETTE, L, {"よし、行くぞ！", "恨むなよ、ニンベット！", "こいつも迷宮のためだ！"}},
    {90, VESSA, 0, L, {"…ふう。これで一匹片付いたわ。"}},
    {100, VESSA, ILVETTE, R, {"四匹そろえば、ニンベット様に", "ご報告できますね。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("CEvent416", kPages, 10);
}  // namespace ev416

}  // namespace

QUARROWEN_EVENT(416);
CEvent416::CEvent416(CEventList* owner) : CEvent(owner) {
    ev::LoadPictures(*this, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_ILVETTE});
}
int CEvent416::Update() {
    static constexpr ev::ScriptData kData = {
        .end = {.ownId = 416}, .battleStep = 60, .group = 12, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(*this, ev416::kTable, kData);
}

namespace {

// The switches (418 disarms the trap tile 603 of floor 6, 427 arms the teleport tile 524
// of floor 5), the butterfly and the rematch.
using CEvent418 = sets::Switch<418, 603, EVENT_DONE, 0>;
using CEvent426 = sets::Butterfly<426>;
using CEvent427 = sets::Switch<427, 524, EVENT_ARMED, 1>;
using CEvent428 = sets::Rematch<428, 64, 1>;

}  // namespace

void RegisterFloor04EventsB(EventRegistry& r) {
    REGISTER_EVENT(r, 416);
    REGISTER_EVENT(r, 418);
    REGISTER_EVENT(r, 426);
    REGISTER_EVENT(r, 427);
    REGISTER_EVENT(r, 428);
}
