/*
 * Plays the same four-page talk for every scrapbook pickup through RunScript; the end data carries
 * only ownId.
 */
#include "events/kinds/scrapbook.h"

#include "events/kinds/script.h"

namespace ev {

namespace {

enum { VESSA = 1, KELWIN = 2 };
const TalkPage kScrapbookPages[] = {
    {0, VESSA, 0, L, {"あら、また落ちてるわ。", "このノート、見覚えがあるわね。"}},
    {10, VESSA, KELWIN, R, {"ゼリスのスクラップ帳だな。", "表紙に名前が書いてある。"}},
    {20, VESSA, KELWIN, L, {"あの記者さん、", "よくもこんなに落とせるわね。", "わざと撒いてるんじゃないかしら。"}},
    {30, VESSA, KELWIN, R, {"俺が預かっておくよ。", "全部そろえて突きつけてやろうぜ。"}, PAGE_END},
};
const PageTable kScrapbookTable = Table("scrapbook", kScrapbookPages, 10);

}  // namespace

int RunScrapbook(CEvent& e, int ownId) {
    // As with the other pickups, transition is forced to 0, so no screen transition is advanced.
    const ScriptData data = {.end = {.ownId = ownId}, .transition = 0};
    return RunScript(e, kScrapbookTable, data);
}

}  // namespace ev
