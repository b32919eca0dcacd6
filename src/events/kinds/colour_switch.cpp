/*
 * Runs the colour switches and the master switch over a page table. Steps 40 and 50 hold page 30
 * under the press and leave plates, and every other step turns the table's pages. When a branch
 * reaches its ending page, the switch flips unless that page carries PAGE_LEAVE, and either way
 * the event hands back without marking itself done. The three colour tables come from one page
 * template that differs only in page 10's line.
 */
#include "events/kinds/colour_switch.h"

#include <array>

#include "events/kinds/event_end.h"
#include "events/kinds/prompt.h"
#include "events/kinds/states.h"
#include "events/kinds/steps.h"
#include "events/kinds/view.h"

namespace ev {

namespace {

void FlipSwitch(CEvent& e, int flips) {
    // The master switch never toggles: it sets red, green and blue to 1 whatever they held.
    if (flips == SWITCH_ALL) {
        for (int id : {SWITCH_RED, SWITCH_GREEN, SWITCH_BLUE}) SetState(e, id, 1);
        return;
    }
    // Anything but ON counts as OFF, on the state page as at the tiles.
    SetState(e, flips, StateOf(e, flips) == 1 ? 0 : 1);
}

}  // namespace

int RunColourSwitch(CEvent& e, const PageTable& t, int flips) {
    enum { PROMPT = 40, ANSWER = 50, PRESS = 100, REFUSE = 200, STATE = 20, STATE_ON = 21 };
    DrawDungeonView(e);
    // Press leads to step 100 and leave to step 200.
    if (e.step == PROMPT || e.step == ANSWER) {
        if (const TalkPage* held = FindPage(t, 30)) DrawHeldPage(e, *held, t.lineGap);
        PagePromptStep(e, ANSWER, "押す…Ｚｷｰ", "やめる…Ｘｷｰ", PRESS, REFUSE);
    } else {
        // Step 20 becomes 21 only for a colour switch that holds 1 and whose table has page 21.
        // The master switch always shows page 20.
        if (e.step == STATE && flips != SWITCH_ALL && StateOf(e, flips) == 1 && FindPage(t, STATE_ON))
            e.step = STATE_ON;
        const TalkPage* turned = nullptr;
        // ShowPage reports the ending page it turned, so the refusal page 200 can be told from the
        // pressing branch's page 110.
        if (ShowPage(e, t, &turned) == PAGE_ENDING) {
            if (!(turned->flags & PAGE_LEAVE)) FlipSwitch(e, flips);
            return HandBack(e);  // the switch stays armed
        }
    }
    DrawDungeonPanels(e);
    return 0;
}

}  // namespace ev

namespace sets {

using ev::L;
using ev::R;
using ev::PAGE_END;

// The colour switches: only the page that names the colour differs.
namespace colourSwitch {
enum { VESSA = 1, BRAMWYN = 2 };
// Page 21 goes on to 30 in place of page 20, so both state pages lead into the held page.
constexpr std::array<TalkPage, 8> Pages(const char* colour) {
    return {{
        {0, VESSA, 0, L, {"あら、壁に何か付いてるわ。", "…スイッチかしら？"}},
        {10, VESSA, BRAMWYN, R, {colour}},
        {20, VESSA, BRAMWYN, R, {"現在、このスイッチは", ev::kSwitchOffLine, "どうする？　スイッチを押す？"}},
        {21, VESSA, BRAMWYN, R, {"現在、このスイッチは", ev::kSwitchOnLine, "どうする？　スイッチを押す？"}, 0, 30},
        {30, VESSA, BRAMWYN, L, {"うーん、どうしようかしら…"}},
        {100, VESSA, BRAMWYN, L, {"押してみましょ。", "何か変わるかもしれないし。"}},
        {110, VESSA, BRAMWYN, R, {"同じ色の壁が開けば", "いいのだけど。"}, PAGE_END},
        {200, VESSA, BRAMWYN, L, {"やめとくわ。", "今はこのままでいいでしょ。"}, ev::PAGE_LEAVE},
    }};
}
constexpr auto kRed = Pages("赤いスイッチね。");
constexpr auto kGreen = Pages("緑のスイッチね。");
constexpr auto kBlue = Pages("青いスイッチね。");
}  // namespace colourSwitch

const ev::PageTable kRedSwitchPages = ev::MakeTable("red switch", colourSwitch::kRed.data(), 8, 10, ev::LINE_GAP);
const ev::PageTable kGreenSwitchPages =
    ev::MakeTable("green switch", colourSwitch::kGreen.data(), 8, 10, ev::LINE_GAP);
const ev::PageTable kBlueSwitchPages = ev::MakeTable("blue switch", colourSwitch::kBlue.data(), 8, 10, ev::LINE_GAP);

}  // namespace sets
