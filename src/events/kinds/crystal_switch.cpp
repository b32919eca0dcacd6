/*
 * Runs a crystal switch. Steps 40 and 50 hold page 30 under the plates, step 20 builds its state
 * page from the switch's current value, and the other steps turn the table. The first answer's
 * ending page toggles the story switch, the refusal's PAGE_LEAVE page does not, and both hand back
 * without marking the crystal done.
 */
#include "events/kinds/crystal_switch.h"

#include "events/event_steps.h"

namespace ev {

// For example, 0 gives 1, 1 gives 0, and 5 stays 5.
int ToggledCrystal(int value) {
    if (value == 0) return 1;
    if (value == 1) return 0;
    return value;
}

namespace {

enum { HELD = 30, PROMPT = 40, ANSWER = 50, PRESS = 100, REFUSE = 200 };

// Step 20: the state page of the switch's value, drawn as the page of step 20.
void ShowStatePage(CEvent& e, const PageTable& t, int value) {
    // A value of 1 picks page 21, and any other value picks page 20.
    const TalkPage* base = FindPage(t, value == 1 ? CRYSTAL_STATE_ON : CRYSTAL_STATE_OFF);
    if (!base) return;
    TalkPage shown = *base;
    // The copy is renumbered to 20 so that ShowPage finds it at step 20, and it is sent on to the
    // held page 30.
    shown.step = CRYSTAL_STATE_OFF;
    shown.next = HELD;
    if (value != 0 && value != 1)
        for (const char*& line : shown.line) line = nullptr;
    // A one-page table that keeps the real table's owner, stride and line gap, so the page looks
    // like the others.
    const PageTable one = {.owner = t.owner, .page = &shown, .count = 1, .stride = t.stride, .lineGap = t.lineGap};
    ShowPage(e, one);
}

}  // namespace

int RunCrystalSwitch(CEvent& e, const PageTable& t, int switchId) {
    DrawDungeonView(e);
    if (e.step == PROMPT || e.step == ANSWER) {
        if (const TalkPage* held = FindPage(t, HELD)) DrawHeldPage(e, *held, t.lineGap);
        PagePromptStep(e, ANSWER, "頼む…Ｚｷｰ", "やめる…Ｘｷｰ", PRESS, REFUSE);
    } else if (e.step == CRYSTAL_STATE_OFF) {
        ShowStatePage(e, t, StateOf(e, switchId));
    } else {
        const TalkPage* turned = nullptr;
        if (ShowPage(e, t, &turned) == PAGE_ENDING) {
            // The value is read again when the page ends, so the toggle acts on the switch as it
            // stands at that moment.
            if (!(turned->flags & PAGE_LEAVE)) SetState(e, switchId, ToggledCrystal(StateOf(e, switchId)));
            return HandBack(e);  // the crystal stays armed
        }
    }
    DrawDungeonPanels(e);
    return 0;
}

}  // namespace ev
