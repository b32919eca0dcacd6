#include "events/kinds/remote_switch.h"

#include "events/kinds/script.h"
#include "events/kinds/states.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace sets {

// The talk never tells what the switch did.
namespace switches {
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kPages[] = {
    {0, VESSA, 0, L, {"…あら？　壁に何かあるわ。"}},
    {10, VESSA, KELWIN, R, {"スイッチ…だよな、これ。"}},
    {20, VESSA, KELWIN, L, {"ずいぶん目立つスイッチね。", "いかにも押してくださいって", "顔してるわ。"}},
    {30, VESSA, KELWIN, R, {"罠かもしれないぜ。", "…でも、押したくなるよな。"}},
    {40, VESSA, KELWIN, L, {"迷ってても仕方ないわ。", "えいっ。"}},
    {50, VESSA, KELWIN, R, {"…押したのか。", "何も起きないな。"}},
    {60, VESSA, KELWIN, L, {"何も起きないわね。", "…壊れてるのかしら。"}},
    {70, VESSA, KELWIN, R, {"押し損ってやつか。", "まあ、押してみなきゃ", "分からないもんな。"}},
    {80, VESSA, KELWIN, L, {"そういうことよ。", "さ、気を取り直して", "先に進みましょ。"}, PAGE_END},
    // The last page of the switches whose last page has four lines.
    {90, VESSA, KELWIN, L, {"そういうことよ。", "押せるものは押しておく。", "後で悔やむよりましだわ。", "さ、先に進みましょ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("switches of floors 4-6", kPages, 10);

void Long(CEvent& e, const TalkPage& page) {
    if (page.step == 70) ev::Goto(e, 90);
}
}  // namespace switches

int RunSwitch(CEvent& e, int ownId, int target, int targetState, int longLast) {
    const ev::ScriptData d = {.end = {.ownId = ownId}, .turn = longLast ? &switches::Long : nullptr};
    const int r = ev::RunScript(e, switches::kTable, d);
    if (r == 1) ev::SetState(e, target, targetState);  // whatever it was before
    return r;
}

}  // namespace sets
