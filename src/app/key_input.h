// Key input: the kit's pad state as eight logical keys with auto-repeat.
#pragma once

enum {
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_LEFT = 3,
    KEY_RIGHT = 4,
    KEY_DECIDE = 5,
    KEY_CANCEL = 6,
    KEY_MAP = 7,
    KEY_EXTRA = 8,
};

class CKeyInput {
public:
    // One pair per key code 1-8, in code order.
    struct Key {
        int fired;  // 1 if the key fires in this frame
        int held;   // consecutive frames the key's pad bit has been set
    };
    Key key[8];

    // Every fired and held count := 0 (the program entry calls it before anything else).
    void Clear();
    // Once per frame, from the frame loop only.
    void Update();
    // The fired value of key code 1-8; 0 for any other code.
    int IsPressed(int code) const;
};
