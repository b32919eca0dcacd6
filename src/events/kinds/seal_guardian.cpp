/*
 * Builds and runs the seal guardian events. One shared page list is reworded per guardian on pages
 * 10, 60 and 70 through GuardianPages. RunSealGuardian plays it as a script with the battle on
 * page 20 to the mid-boss tune. LoadGuardianPictures loads the three portraits that the pages use
 * as slots 1 to 3.
 */
#include "events/kinds/seal_guardian.h"

#include "events/kinds/page_variant.h"
#include "events/kinds/script.h"
#include "events/kinds/steps.h"
#include "events/portraits.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace sets {

namespace guardian {
// No page sits on 30 or 40, the steps between the battle page and the talk after it.
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3, BATTLE_PAGE = 20 };
// The lines each guardian words its own way: page 10's second line and page 60's first name
// the seal, page 70's first the floor of its circles.
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…嫌な気配がするわね。", "この先に、何か大きいのがいるわ。"}},
    {10, VESSA, BRAMWYN, R, {"この魔力…封印を守る番人ね。", "封印の力は、こいつから出ているわ。", "倒せば、封印も解けるはずよ。"}},
    {20, KELWIN, BRAMWYN, L, {"番人なら、倒せば話が早いってわけだ。", "よし、いっちょやってやるか！"}},
    {50, KELWIN, 0, L, {"ふぅ…手強い奴だったぜ。", "封印の方はどうなった？"}},
    {60, KELWIN, BRAMWYN, R, {"封印の力が消えていくわ。", "…解けたとみていいわね。"}},
    {70, VESSA, BRAMWYN, L, {"ってことは、あの魔法陣も", "使えるようになったのかしら。"}},
    {80, VESSA, BRAMWYN, R, {"確かめに行ってみましょう。", "ここで考えていても仕方ないわ。"}, PAGE_END},
};
}  // namespace guardian

void LoadGuardianPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_BRAMWYN});
}

ev::PageTable GuardianPages(const char* owner, const char* sealOn10, const char* sealOn60, const char* floorOn70) {
    // Page 10's override starts with nullptr, leaving the shared first line and replacing the
    // second; pages 60 and 70 replace their first line.
    return ev::Variant(owner, guardian::kPages, 10,
                       {{10, {nullptr, sealOn10}}, {60, {sealOn60}}, {70, {floorOn70}}});
}

int RunSealGuardian(CEvent& e, const ev::PageTable& t, int ownId, int group, int tpCheck, void (*onEnd)(CEvent&)) {
    // tpCheck and onEnd go unchanged into the script data, so onEnd runs after the end data is
    // applied.
    const ev::ScriptData d = {.end = {.ownId = ownId, .tpCheck = tpCheck},
                              .battleStep = guardian::BATTLE_PAGE,
                              .group = group,
                              .tune = assets::BGM_MIDBOSS_BATTLE,
                              .onEnd = onEnd};
    return ev::RunScript(e, t, d);
}

}  // namespace sets
