#include "events/kinds/frog.h"

#include "events/kinds/prompt.h"
#include "events/kinds/recruit.h"
#include "events/kinds/script.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"
#include "events/portraits.h"
#include "party/party.h"
#include "platform/asset_names.h"

using ev::L;
using ev::R;
using ev::PAGE_END;

namespace sets {

// ---------------------------------------------------------------------------------------
// The pages of the frozen frogs.
namespace frog {
enum { VESSA = 1, KELWIN = 2, PRAXEL = 3, MIRROW = 4 };
enum { ITEM_FROZEN_FROG = 38, CHARA_MIRROW = 17, GROUP_MIRROW = 18 };
const TalkPage kPages[] = {
    {0, PRAXEL, 0, L, {"あっ、カエルが凍ってるぞ！"}},
    {10, PRAXEL, VESSA, R, {"…また、カエルの氷漬け？", "あんたの仕業じゃないでしょうね。"}},
    {20, PRAXEL, VESSA, L, {"ち、違うぞ！　あたいじゃない！", "…でも、いい感じに冷えてるな。"}},
    {40, PRAXEL, VESSA, R, {"とりあえず、持っていきましょ。", "何かの役に立つかもしれないし。"}},
    {50, PRAXEL, VESSA, L, {"溶かしちゃダメだぞ。", "せっかくきれいに凍ってるんだから。"}},
    {60, PRAXEL, VESSA, R, {"はいはい。"}},
    {100, 0, VESSA, L, {"あーっ！　それ、ボクのカエル！"}},
    {110, 0, VESSA, R, {"…誰？", "どこから声がしたのかしら。"}},
    {120, MIRROW, VESSA, L, {"ここだよ、ここ！", "キミたち、ボクのカエルを", "全部集めちゃったんだよね？"}},
    {130, MIRROW, VESSA, R, {"全部かどうかは知らないけど、", "七匹拾ったわね。"}},
    {140, MIRROW, VESSA, L, {"その七匹、ボクが迷宮の", "あちこちに隠しておいたんだよね。", "あとで驚かせるつもりだったのに！"}},
    {150, MIRROW, VESSA, R, {"凍ったカエルで何を驚かすのよ。", "…趣味が悪いわね。"}},
    {160, PRAXEL, VESSA, L, {"待て待て！　そのカエル、", "凍らせたのはあたいだぞ！", "こいつに頼まれたんだ！"}},
    {170, PRAXEL, MIRROW, R, {"そうそう、プラクセルに", "凍らせてもらったんだよね。"}},
    {180, PRAXEL, MIRROW, R, {"だから、カエルは返してほしいな。", "…タダでとは言わないけどさ。"}},
    {190, VESSA, MIRROW, L, {"拾ったのは私たちよ。", "返してほしいなら、", "それなりの誠意を見せなさい。"}},
    {200, VESSA, MIRROW, R, {"じゃ、勝負しよっか！", "ボクが勝ったら、カエルは返してね！"}},
    {230, MIRROW, 0, L, {"うぅ、負けちゃった…。", "キミたち、けっこう強いんだね。"}},
    {240, MIRROW, PRAXEL, R, {"ふっふーん、あたいたちの勝ちだな！"}},
    {250, MIRROW, PRAXEL, R, {"カエルは、もらっていくぞ！"}},
    {260, VESSA, PRAXEL, L, {"あんた、見てただけでしょ。"}},
    {270, VESSA, PRAXEL, L, {"…まあいいわ。", "カエルがそんなに大事なら、", "私たちについて来ればいいじゃない。", "荷物持ちは多い方が助かるし。"}},
    {280, VESSA, MIRROW, R, {"ほんと？　ついて行っていいの？", "じゃあ、カエルはボクが預かるね！"}},
    {290, VESSA, MIRROW, L, {"好きにしなさい。"}},
    {300, VESSA, PRAXEL, R, {"あたいの氷、溶かすなよ！", "大事に持ってろよな！"}},
    {310, MIRROW, PRAXEL, L, {"わかってるって。", "これからよろしくね、みんな！"}},
};

// Step 30: the item box over page 20; its press, once the box has stood 30 frames, gives
// one frozen frog (the count stops at 255, as the item file keeps it in one byte).
int Own(CEvent& e, const ev::PageTable& t) {
    if (e.step != 30) return 0;
    if (ev::RecruitNoticeStep(e, *ev::FindPage(t, 20), "凍りついたカエル　を手に入れた！", 30)) {
        if (CParty* p = e.eventList ? e.eventList->party : nullptr) p->FindItem(ITEM_FROZEN_FROG);
        ev::Goto(e, 40);
    }
    return 0;
}

// Page 60 turns only for the member that completed the set (RunFrog ends the others).
void Turn(CEvent& e, const TalkPage& page) {
    if (page.step == 60) ev::Goto(e, 100);
}
}  // namespace frog

const ev::PageTable kFrogPages = ev::Table("frozen frogs", frog::kPages, 10);

void LoadFrogPictures(CEvent& e) {
    ev::LoadPictures(e, {ev::STAND_VESSA, ev::STAND_KELWIN, ev::STAND_PRAXEL, ev::STAND_MIRROW});
}

int RunFrog(CEvent& e, int ownId, const ev::PageTable& t) {
    if (e.step == 60 && ev::Decided(e)) {
        // The member is found for good; the set decides whether the scene goes on.
        ev::SetState(e, ownId, EVENT_DONE);
        if (!ev::AllDone(e, kFrogSet)) {
            ev::DrawDungeonView(e);
            ev::ShowPage(e, t);
            return ev::HandBack(e);
        }
    }
    static constexpr ev::ScriptData kData = {
        .end = {.recruit = frog::CHARA_MIRROW},
        .battleStep = 200, .group = frog::GROUP_MIRROW, .tune = assets::BGM_MIDBOSS_BATTLE,
        .noticeStep = 320, .noticeText = "Mirrowが仲間に加わった！", .noticeLimit = 120, .noticeEnds = 1,
        .own = &frog::Own, .turn = &frog::Turn};
    return ev::RunScript(e, t, kData);
}

ev::PageTable FrogVariant(const char* owner, std::initializer_list<ev::PageLines> lines) {
    // Made from the page array itself: the shared table may not be made yet when a member's
    // table is (both are made before the game starts, in no fixed order).
    return ev::Variant(owner, frog::kPages, 10, lines);
}

}  // namespace sets
