// What the action display writes over the field: the banner colour of an element, the
// number or "Miss!" of a target in the damage stage and the stacked status texts of the
// status stage. CBattle::DrawAction draws these; tests read them.
#pragma once

#include "battle/battle.h"

namespace battle_display {

struct Label {
    bool number = false;  // true: the value as a number; false: the text
    const char* text = "";
    int value = 0;
    unsigned colour = 0;
    int x = 0, y = 0;
};

// The banner colour of an element 0-6 (white for anything else).
unsigned ElementColour(int element);

// The damage stage's label of target slot k (0-3) of the aimed side; false when the slot is
// not a target or there is no place to show it (an enemy slot left empty).
bool DamageLabel(const CBattle& b, int k, Label* out);

enum { MAX_STATUS_LINES = 3 + 1 + BUFF_COUNT };
// The status stage's texts of slot k (0-3) of the aimed side, stacked upward from the
// slot's point, in drawing order; the number of lines written to out.
int StatusLines(const CBattle& b, int k, Label out[MAX_STATUS_LINES]);

}  // namespace battle_display
