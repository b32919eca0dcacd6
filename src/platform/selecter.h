// The start-up chooser: a small window with a prompt, radio choices and a start button.
// The choice logic is a state machine fed with plain input events, so that it can be run
// without a window; the desktop front end (dialog_sdl.cpp) feeds it from SDL2.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

// Keys the chooser reacts to.
enum { SELECTER_KEY_UP = 1, SELECTER_KEY_DOWN, SELECTER_KEY_LEFT, SELECTER_KEY_RIGHT,
       SELECTER_KEY_ENTER, SELECTER_KEY_SPACE };

// Status of a chooser.
enum { SELECTER_OPEN = 0, SELECTER_STARTED = 1, SELECTER_CLOSED = 2 };

// The chooser could not be shown (no display, no window).
enum { SELECTER_UNAVAILABLE = -3 };

// Hit-test results besides a choice index.
enum { SELECTER_HIT_NOTHING = -1, SELECTER_HIT_START = -2 };

// Where everything sits in the chooser's window (pixels, window coordinates).
struct SelecterLayout {
    int width = 0, height = 0;
    int margin = 14;
    int lineHeight = 22;
    int promptY = 10;       // top of the first prompt line
    int promptLines = 1;
    int count = 0;          // number of choices
    int buttonX = 0, buttonY = 0, buttonW = 110, buttonH = 28;

    static SelecterLayout For(int count, int promptLines);
    int ChoiceTop(int index) const { return promptY + (promptLines + index) * lineHeight; }
    // A choice index, SELECTER_HIT_START or SELECTER_HIT_NOTHING.
    int HitTest(int x, int y) const;
};

class Selecter {
public:
    Selecter(int count, int defaultChoice, int promptLines = 1);

    int count;
    int choice;               // the checked choice
    int joystickLastDir = 0;  // 1 after a step up, -1 after a step down, else 0
    int status = SELECTER_OPEN;
    int pressedTarget = SELECTER_HIT_NOTHING;  // where the left button went down
    SelecterLayout layout;

    void Close();  // the close box: nothing is chosen
    void Start();  // the start button: the checked choice is the result
    void KeyDown(int key);
    void KeyUp(int key);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    // One joystick poll: present = a joystick answers; y = the stick's vertical position
    // 0 (up) to 65535 (down).
    void PollJoystick(bool present, bool button1, int y);

    // The chosen index once started, -1 once closed, -2 while open.
    int Result() const;

private:
    void Step(int delta);
};

// What the game asks: texts in code page 932.
struct SelecterRequest {
    std::string caption, buttonText, prompt;
    std::vector<std::string> choices;
    int defaultChoice = 0;
};

// Runs a request to its end; returns the chosen index, -1 when closed or
// SELECTER_UNAVAILABLE.
using SelecterRunner = std::function<int(const SelecterRequest&)>;
// Replaces the desktop chooser (tests); an empty runner restores it.
void SetSelecterRunner(SelecterRunner runner);
// The desktop chooser (SDL2 window drawn with the kit's renderer and text).
int RunSelecterWindow(const SelecterRequest& request);
// Paints the chooser as its window shows it into the top-left corner of the kit's frame
// buffer (layout.width x layout.height); startPressed: the start button is held down.
void PaintSelecter(const Selecter& s, const SelecterRequest& request, bool startPressed);

}  // namespace kit

// The modal chooser: the chosen index 0..count-1; -1 when it was closed (or for a count
// below 1 or a default out of range); SELECTER_UNAVAILABLE when no window could be shown.
int OpenRadioButtonSelecter(const char* caption, const char* buttonText, const char* prompt,
                            const char* const* choices, int count, int defaultChoice);
