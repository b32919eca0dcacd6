// The start-up chooser's state machine and its entry point.
#include "platform/selecter.h"

namespace kit {

SelecterLayout SelecterLayout::For(int count, int promptLines) {
    SelecterLayout l;
    l.count = count;
    // A prompt count below 1 is raised to 1, so the choices always start one line below promptY.
    l.promptLines = promptLines < 1 ? 1 : promptLines;
    l.width = 300;
    l.buttonX = (l.width - l.buttonW) / 2;
    // For 3 choices and 1 prompt line, buttonY = 10 + 4 * 22 + 12 = 110, height = 110 + 28 + 12 =
    // 150 and buttonX = (300 - 110) / 2 = 95.
    l.buttonY = l.promptY + (l.promptLines + count) * l.lineHeight + 12;
    l.height = l.buttonY + l.buttonH + 12;
    return l;
}

int SelecterLayout::HitTest(int x, int y) const {
    // The button is tested before the margins, so it is hit even where it lies outside the choice
    // column.
    if (x >= buttonX && x < buttonX + buttonW && y >= buttonY && y < buttonY + buttonH)
        return SELECTER_HIT_START;
    if (x < margin || x >= width - margin) return SELECTER_HIT_NOTHING;
    for (int i = 0; i < count; ++i) {
        const int top = ChoiceTop(i);
        if (y >= top && y < top + lineHeight) return i;
    }
    return SELECTER_HIT_NOTHING;
}

Selecter::Selecter(int count_, int defaultChoice, int promptLines)
    : count(count_), choice(defaultChoice), layout(SelecterLayout::For(count_, promptLines)) {}

void Selecter::Close() {
    // Only an open chooser changes status, so whichever of Close or Start comes first decides the
    // result.
    if (status == SELECTER_OPEN) status = SELECTER_CLOSED;
}

void Selecter::Start() {
    if (status == SELECTER_OPEN) status = SELECTER_STARTED;
}

void Selecter::Step(int delta) {
    if (count < 1) return;
    choice += delta;
    // Stepping wraps around: for 3 choices, up from 0 gives 2 and down from 2 gives 0.
    if (choice < 0) choice = count - 1;
    if (choice >= count) choice = 0;
}

void Selecter::KeyDown(int key) {
    if (status != SELECTER_OPEN) return;
    if (key == SELECTER_KEY_UP || key == SELECTER_KEY_LEFT) Step(-1);
    if (key == SELECTER_KEY_DOWN || key == SELECTER_KEY_RIGHT) Step(1);
}

// The start button has the focus: it acts when Enter or Space is released.
void Selecter::KeyUp(int key) {
    // There is no status check here because Start ignores a chooser that is no longer open.
    if (key == SELECTER_KEY_ENTER || key == SELECTER_KEY_SPACE) Start();
}

void Selecter::MouseDown(int x, int y) { pressedTarget = layout.HitTest(x, y); }

// A click is a press and a release on the same element.
void Selecter::MouseUp(int x, int y) {
    const int target = layout.HitTest(x, y);
    const int pressed = pressedTarget;
    // The press is cleared on every release, even a closed chooser's, so it can never pair with a
    // later release.
    pressedTarget = SELECTER_HIT_NOTHING;
    if (status != SELECTER_OPEN || target != pressed) return;
    if (target == SELECTER_HIT_START) Start();
    else if (target >= 0 && target < count) choice = target;
}

void Selecter::PollJoystick(bool present, bool button1, int y) {
    if (!present || status != SELECTER_OPEN) return;
    // The button is read before the stick, so a press starts the chooser even while the stick is
    // held.
    if (button1) {
        Start();
        return;
    }
    // A stick held up or down steps on every second poll.
    if (joystickLastDir != 1 && y < 0x3FFF) {
        Step(-1);
        joystickLastDir = 1;
    } else if (joystickLastDir != -1 && y > 0xBFFF) {
        Step(1);
        joystickLastDir = -1;
    } else {
        joystickLastDir = 0;
    }
}

int Selecter::Result() const {
    if (status == SELECTER_STARTED) return choice;
    if (status == SELECTER_CLOSED) return -1;
    return -2;
}

namespace {
SelecterRunner& Runner() {
    // The runner is a function-local static, so it exists before its first use from either
    // function.
    static SelecterRunner runner;
    return runner;
}
}  // namespace

void SetSelecterRunner(SelecterRunner runner) { Runner() = std::move(runner); }

}  // namespace kit

int OpenRadioButtonSelecter(const char* caption, const char* buttonText, const char* prompt,
                            const char* const* choices, int count, int defaultChoice) {
    // Bad arguments return -1 at once and no chooser is shown.
    if (count < 1 || !choices || defaultChoice < 0 || defaultChoice >= count) return -1;
    kit::SelecterRequest request;
    request.caption = caption ? caption : "";
    request.buttonText = buttonText ? buttonText : "";
    request.prompt = prompt ? prompt : "";
    // Null texts and null choices become empty strings, so a runner always receives valid strings.
    for (int i = 0; i < count; ++i) request.choices.push_back(choices[i] ? choices[i] : "");
    request.defaultChoice = defaultChoice;
    // An empty runner converts to false, so SetSelecterRunner with an empty runner sends requests
    // back to the desktop window.
    if (kit::Runner()) return kit::Runner()(request);
    return kit::RunSelecterWindow(request);
}
