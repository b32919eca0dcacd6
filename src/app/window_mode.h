// The start-up question: full screen or window.
#pragma once

// Runs the chooser with the game's texts; the chosen index (1 = window, 0 = full screen).
// -1 when it was closed; SELECTER_UNAVAILABLE (-3) when it could not be shown.
int SelectWindowMode(const char* caption, int defaultChoice);
// Closing the chooser ends the program with code 0. When no chooser can be shown, the
// default is taken (the kit's own start then tells whether a window can open at all).
int AskWindowMode(const char* caption, int defaultChoice);
