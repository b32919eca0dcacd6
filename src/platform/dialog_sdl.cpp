// The start-up chooser's desktop window: SDL2 for the window and the input, the kit's
// frame buffer and text for the drawing (the chooser paints its corner of the frame
// buffer and copies it to its own window).
#include <SDL.h>

#include <chrono>

#include "platform/desktop.h"
#include "platform/kit_internal.h"
#include "platform/selecter.h"

namespace kit {
namespace {

// Colours are 0xRRGGBB values written straight into the frame buffer, which Show reads as RGB888.
constexpr uint32_t kFace = 0xF0F0F0;
constexpr uint32_t kButtonFace = 0xE1E1E1;
constexpr uint32_t kButtonPressed = 0xCCE4F7;
constexpr uint32_t kBorder = 0x7A7A7A;
constexpr uint32_t kAccent = 0x0078D7;
constexpr uint32_t kBlack = 0x000000;
// Because the event wait never runs past the next poll time, the joystick is read about this often
// even when no events arrive.
constexpr int kPollMs = 60;  // joystick poll interval
// The chooser's text: 15 pixels, bold (the bold face where one is installed, else the
// regular one), antialiased with no edge (an edge grown round dark letters on the light
// face would run their strokes together).
constexpr int kTextSize = 15, kTextWeight = 7, kTextStyle = 2;

// Clips on every side: the start is clamped to 0 and the end stops at the screen edge, and a width
// or height of 0 or less draws nothing.
void FillRect(int x, int y, int w, int h, uint32_t colour) {
    uint32_t* fb = FrameBuffer();
    for (int j = y < 0 ? 0 : y; j < y + h && j < SCREEN_HEIGHT; ++j)
        for (int i = x < 0 ? 0 : x; i < x + w && i < SCREEN_WIDTH; ++i) fb[j * SCREEN_WIDTH + i] = colour;
}

// Builds a one-pixel outline from four one-pixel strips; the right and bottom edges sit at x + w -
// 1 and y + h - 1.
void FrameRect(int x, int y, int w, int h, uint32_t colour) {
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

// A disc (or a ring when inner > 0) centred at (cx, cy).
void Disc(int cx, int cy, double outer, double inner, uint32_t colour) {
    // Scans the square of side 2r + 1 and paints pixels whose squared distance lies in [inner²,
    // outer²]; with outer 6.5 and inner 5.5 that is d² from 31 to 42.
    uint32_t* fb = FrameBuffer();
    const int r = static_cast<int>(outer) + 1;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const double d2 = dx * dx + dy * dy;
            if (d2 > outer * outer || d2 < inner * inner) continue;
            const int x = cx + dx, y = cy + dy;
            if (x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT) fb[y * SCREEN_WIDTH + x] = colour;
        }
}

// Rough width of a line of text at the chooser's font size.
int TextWidth(const std::string& cp932) {
    // Counts 8 px for ASCII and half-width katakana and 15 for anything else, so "ABC" is 24; used
    // only to centre the button label.
    int w = 0;
    for (char32_t c : Cp932ToCodePoints(cp932.c_str()))
        w += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 8 : 15;
    return w;
}

void Text(int x, int y, uint32_t colour, const std::string& cp932) {
    // Passing the text through "%s" keeps any '%' in it from being read as a format.
    DrawFormattedText(x, y, colour, "%s", cp932.c_str());
}

}  // namespace

void PaintSelecter(const Selecter& s, const SelecterRequest& r, bool startPressed) {
    const SelecterLayout& l = s.layout;
    // Saves the current default font settings, which are restored at the end, so text drawn after
    // the chooser keeps its own size, weight and style.
    const int size = DefaultFontSize(), weight = DefaultFontWeight(), style = DefaultFontStyle();
    SetDefaultFontSize(kTextSize);
    SetDefaultFontWeight(kTextWeight);
    SetDefaultFontStyle(kTextStyle);
    FillRect(0, 0, l.width, l.height, kFace);
    // The prompt, split at line breaks.
    size_t start = 0;
    // Draws at most promptLines pieces, each running up to the next '\n' or to the end; once start
    // passes the end, the loop stops early.
    for (int line = 0; line < l.promptLines; ++line) {
        size_t end = r.prompt.find('\n', start);
        if (end == std::string::npos) end = r.prompt.size();
        Text(l.margin, l.promptY + line * l.lineHeight + 2, PackColor(7, 0, 0),
             r.prompt.substr(start, end - start));
        start = end + 1;
        if (start > r.prompt.size()) break;
    }
    for (int i = 0; i < s.count; ++i) {
        const int top = l.ChoiceTop(i);
        const int cx = l.margin + 8, cy = top + l.lineHeight / 2;
        // A white disc with a ring drawn over it, in the accent colour for the selected choice and
        // the border colour otherwise; the selected one also gets a filled dot.
        Disc(cx, cy, 6.5, 0.0, 0xFFFFFF);
        Disc(cx, cy, 6.5, 5.5, i == s.choice ? kAccent : kBorder);
        if (i == s.choice) Disc(cx, cy, 3.5, 0.0, kAccent);
        Text(l.margin + 22, top + 3, kBlack, r.choices[i]);
    }
    // The start button, which has the keyboard focus.
    FillRect(l.buttonX, l.buttonY, l.buttonW, l.buttonH, startPressed ? kButtonPressed : kButtonFace);
    FrameRect(l.buttonX, l.buttonY, l.buttonW, l.buttonH, kAccent);
    // A second outline one pixel inside the first gives the focused button a two-pixel accent
    // border.
    FrameRect(l.buttonX + 1, l.buttonY + 1, l.buttonW - 2, l.buttonH - 2, kAccent);
    const int tw = TextWidth(r.buttonText);
    // Centred across using the rough width and down assuming text about 16 px tall.
    Text(l.buttonX + (l.buttonW - tw) / 2, l.buttonY + (l.buttonH - 16) / 2, kBlack, r.buttonText);
    SetDefaultFontSize(size);
    SetDefaultFontWeight(weight);
    SetDefaultFontStyle(style);
}

namespace {

void Show(SDL_Window* window, int w, int h) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    // The surface wraps the top-left w × h of the frame buffer; its pitch of SCREEN_WIDTH * 4
    // steps over full frame-buffer rows.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(FrameBuffer(), w, h, 32, SCREEN_WIDTH * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (source) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(window);
}

// Keys not listed map to 0, which the event loop skips.
int KeyOf(SDL_Scancode sc) {
    switch (sc) {
    case SDL_SCANCODE_UP: return SELECTER_KEY_UP;
    case SDL_SCANCODE_DOWN: return SELECTER_KEY_DOWN;
    case SDL_SCANCODE_LEFT: return SELECTER_KEY_LEFT;
    case SDL_SCANCODE_RIGHT: return SELECTER_KEY_RIGHT;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return SELECTER_KEY_ENTER;
    case SDL_SCANCODE_SPACE: return SELECTER_KEY_SPACE;
    default: return 0;
    }
}

}  // namespace

int RunSelecterWindow(const SelecterRequest& r) {
    const int count = static_cast<int>(r.choices.size());
    // Line count is the number of newlines plus one, matching the pieces PaintSelecter draws.
    int promptLines = 1;
    for (char c : r.prompt)
        if (c == '\n') ++promptLines;
    Selecter s(count, r.defaultChoice, promptLines);
    const SelecterLayout& l = s.layout;
    // The chooser paints inside the frame buffer, so a layout larger than the buffer cannot be
    // shown at all.
    if (l.width > SCREEN_WIDTH || l.height > SCREEN_HEIGHT) return SELECTER_UNAVAILABLE;

    if (!StartSdlVideo()) return SELECTER_UNAVAILABLE;
    SDL_Window* window =
        SDL_CreateWindow(Cp932ToUtf8(r.caption.c_str()).c_str(), SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, l.width, l.height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALWAYS_ON_TOP);
    if (!window) {
        // Shuts down the video and joystick subsystems again when no window can be made.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
        return SELECTER_UNAVAILABLE;
    }
    SDL_RaiseWindow(window);
    // Only the first joystick is used.
    SDL_Joystick* joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;

    using Clock = std::chrono::steady_clock;
    auto nextPoll = Clock::now();
    bool dirty = true;
    while (s.status == SELECTER_OPEN) {
        if (Clock::now() >= nextPoll) {
            nextPoll = Clock::now() + std::chrono::milliseconds(kPollMs);
            if (joystick) {
                SDL_JoystickUpdate();
                // Axis 1 is shifted from -32768..32767 into 0..65535, with 32768 as the centre;
                // hat up or down overrides it with the extremes 0 or 65535.
                int y = SDL_JoystickNumAxes(joystick) > 1 ? SDL_JoystickGetAxis(joystick, 1) + 32768
                                                          : 32768;
                const Uint8 hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0)
                                                                    : SDL_HAT_CENTERED;
                if (hat & SDL_HAT_UP) y = 0;
                if (hat & SDL_HAT_DOWN) y = 65535;
                const int before = s.choice;
                s.PollJoystick(true, SDL_JoystickGetButton(joystick, 0) != 0, y);
                // Joystick polls trigger a repaint only when the choice actually moved.
                dirty = dirty || before != s.choice;
            }
        }
        if (dirty) {
            int mx = 0, my = 0;
            const Uint32 buttons = SDL_GetMouseState(&mx, &my);
            // The button looks pressed only while it was the press target, the left button is
            // still held and the pointer is still over it, so dragging off shows it released.
            const bool pressed = s.pressedTarget == SELECTER_HIT_START &&
                                 (buttons & SDL_BUTTON_LMASK) && l.HitTest(mx, my) == SELECTER_HIT_START;
            PaintSelecter(s, r, pressed);
            Show(window, l.width, l.height);
            dirty = false;
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextPoll - Clock::now());
        SDL_Event e;
        // Waits until the next poll is due, but at least 1 ms; a timeout with no event goes back
        // to polling.
        if (!SDL_WaitEventTimeout(&e, wait.count() > 0 ? static_cast<int>(wait.count()) : 1)) continue;
        // Handles the event just received, then drains the queued ones, stopping as soon as a
        // choice or close ends the chooser.
        do {
            switch (e.type) {
            case SDL_QUIT:
                s.Close();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.Close();
                // Maximising is undone so the window stays at the layout size the painting
                // assumes.
                if (e.window.event == SDL_WINDOWEVENT_MAXIMIZED) SDL_RestoreWindow(window);
                dirty = true;
                break;
            case SDL_KEYDOWN:
                if (const int k = KeyOf(e.key.keysym.scancode)) s.KeyDown(k);
                dirty = true;
                break;
            case SDL_KEYUP:
                if (const int k = KeyOf(e.key.keysym.scancode)) s.KeyUp(k);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) s.MouseDown(e.button.x, e.button.y);
                dirty = true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) s.MouseUp(e.button.x, e.button.y);
                dirty = true;
                break;
            case SDL_MOUSEMOTION:
                // Motion matters only while the start button is held, because its pressed look
                // follows the pointer.
                if (s.pressedTarget == SELECTER_HIT_START) dirty = true;
                break;
            case SDL_JOYDEVICEADDED:
                // A newly added device is opened only when none is open, and then at index 0.
                if (!joystick) joystick = SDL_JoystickOpen(0);
                break;
            case SDL_JOYDEVICEREMOVED:
                // A removal matters only when it is the open joystick; the first remaining one, if
                // any, takes its place.
                if (joystick && SDL_JoystickInstanceID(joystick) == e.jdevice.which) {
                    SDL_JoystickClose(joystick);
                    joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
                }
                break;
            default:
                break;
            }
        } while (s.status == SELECTER_OPEN && SDL_PollEvent(&e));
    }

    // All SDL resources are released before the result is read from the Selecter.
    if (joystick) SDL_JoystickClose(joystick);
    SDL_DestroyWindow(window);
    SDL_PumpEvents();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    // The chooser's drawing leaves nothing behind in the frame buffer.
    FillRect(0, 0, l.width, l.height, kBlack);
    return s.Result();
}

}  // namespace kit
