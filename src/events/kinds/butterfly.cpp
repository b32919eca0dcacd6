/*
 * The party's talk before and after a butterfly fight, turned into a hunt shared by the middle
 * floors. The page table carries the talk, and RunButterfly hands it to the script runner with the
 * battle on step 60 against group 24 under the midboss tune. The ending marks only the calling
 * floor's own id done and asks the dungeon for its TP check.
 */
#include "events/kinds/butterfly.h"

#include "events/kinds/script.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace sets {

namespace butterfly {
enum { VESSA = 1, KELWIN = 2, BRAMWYN = 3 };
// Pages 0 to 60 lead up to the battle page 60, and pages 90 to 120 follow the victory. Page 120's
// PAGE_END is what ends the event.
const TalkPage kPages[] = {
    {0, KELWIN, 0, L, {"おっ、またあの光る蝶だ。", "こんな所にもいやがったか。"}},
    {10, KELWIN, VESSA, R, {"ドラスクの蝶ね。", "まったく、どこにでも湧くんだから。"}},
    {20, KELWIN, VESSA, L, {"見つけた以上、放っとけないな。", "さっさと片付けようぜ。"}},
    {30, KELWIN, BRAMWYN, R, {"油断しないで、ケルウィン。", "あの蝶の周りは、", "時間の流れがおかしいのよ。"}},
    {40, KELWIN, BRAMWYN, L, {"わかってるって。", "前にも一匹やったんだ。", "要領はつかんでるさ。"}},
    {50, KELWIN, VESSA, R, {"その要領で、前も苦労したでしょ。", "気を抜かないでよ。"}},
    {60, BRAMWYN, VESSA, L, {"来るわよ。", "羽ばたき一つで、", "空間ごと歪ませてくるわ。"}},
    {90, KELWIN, 0, L, {"よし、片付いたぜ！", "蝶の一匹くらい、どうってことないな。"}},
    {100, KELWIN, VESSA, R, {"息が上がってるわよ。", "まあ、片付いたならいいけど。"}},
    {110, BRAMWYN, VESSA, L, {"ドラスクが放した蝶は十匹。", "まだ残りがいるはずよ。"}},
    {120, BRAMWYN, KELWIN, R, {"十匹か…。", "残りも、見かけ次第まとめて相手だ。"}, PAGE_END},
};
const ev::PageTable kTable = ev::Table("butterflies of floors 4-6", kPages, 10);
}  // namespace butterfly

// Each floor's class passes its own id, so one table and one battle setup serve every butterfly
// that uses this hunt.
int RunButterfly(CEvent& e, int ownId) {
    const ev::ScriptData d = {
        .end = {.ownId = ownId, .tpCheck = 1}, .battleStep = 60, .group = 24, .tune = assets::BGM_MIDBOSS_BATTLE};
    return ev::RunScript(e, butterfly::kTable, d);
}

}  // namespace sets
