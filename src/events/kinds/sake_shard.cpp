/*
 * Plays one fixed ten-page talk for every sake shard pickup through RunScript; the end data
 * carries only the shard's own id.
 */
#include "events/kinds/sake_shard.h"

#include "events/kinds/script.h"

namespace ev {

namespace {

// Image slots of the two speakers, used by number in the pages below.
enum { VESSA = 1, KELWIN = 2 };
const TalkPage kSakeShardPages[] = {
    {0, VESSA, 0, L, {"…ん？　何か光ってるわね。"}},
    {10, VESSA, KELWIN, R, {"かけらだな。焼き物の破片か？", "…うわ、酒臭っ！"}},
    {20, VESSA, KELWIN, L, {"あら、いい香りじゃない。", "上等なお酒の匂いよ、これ。", "徳利か何かのかけらかしら。"}},
    {30, VESSA, KELWIN, R, {"破片にまで染みついてるってことは、", "相当飲み込んだ器だぜ。"}},
    {40, VESSA, KELWIN, R, {"前にも似たようなかけらを", "見た気がするな。", "同じ器のものかもしれないぞ。"}},
    {50, VESSA, KELWIN, L, {"持ち主は泣いてるでしょうね。"}},
    {60, VESSA, KELWIN, R, {"酒好きが大事な器を割ったとなりゃ、", "そりゃもう大泣きだろうな。", "全部集めたら返してやるか。"}},
    {70, VESSA, KELWIN, L, {"そうね。お礼に一杯くらい", "ごちそうしてくれるかもしれないし。", "…持っていきましょ。"}},
    {80, VESSA, KELWIN, R, {"お前、それが目当てだろ。", "まあいい、俺が預かっとく。", "荷物の奥に入れとけば匂わないだろ。"}},
    {90, VESSA, KELWIN, L, {"匂いが移っても知らないわよ。", "さ、行きましょ。"}, PAGE_END},
};
// The 10 matches the spacing of the page steps, 0 to 90 in tens.
const PageTable kSakeShardTable = Table("sake shard", kSakeShardPages, 10);

}  // namespace

int RunSakeShard(CEvent& e, int ownId) {
    // transition 0 keeps RunScript from advancing a screen transition. With the default -1 this
    // would depend on a battle that this script never has.
    const ScriptData data = {.end = {.ownId = ownId}, .transition = 0};
    return RunScript(e, kSakeShardTable, data);
}

}  // namespace ev
