#include "app/key_input.h"

#include "platform/kit.h"

namespace {
// Pad bit of each key code 1-8.
const int kPadBit[8] = {PAD_UP,      PAD_DOWN,    PAD_LEFT,    PAD_RIGHT,
                        PAD_BUTTON1, PAD_BUTTON2, PAD_BUTTON4, PAD_BUTTON5};
}  // namespace

void CKeyInput::Clear() {
    for (Key& k : key) {
        k.fired = 0;
        k.held = 0;
    }
}

void CKeyInput::Update() {
    for (int i = 0; i < 8; ++i) {
        // The pad is read anew for every key.
        const int pad = ReadPadState(PAD_INPUT_KEY_PAD1);
        Key& k = key[i];
        k.held = (pad & kPadBit[i]) ? k.held + 1 : 0;
        const int interval = i < 4 ? 12 : 16;  // directions repeat faster than buttons
        k.fired = k.held % interval == 1 ? 1 : 0;
    }
}

int CKeyInput::IsPressed(int code) const {
    if (code < KEY_UP || code > KEY_EXTRA) return 0;
    return key[code - 1].fired;
}
