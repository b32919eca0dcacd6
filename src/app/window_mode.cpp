/*
 * Asks at start-up for full screen or window and turns the chooser's answer into the mode flag.
 */
#include "app/window_mode.h"

#include "platform/kit.h"
#include "platform/selecter.h"

int SelectWindowMode(const char* caption, int defaultChoice) {
    // Each choice's index is the returned mode flag, so this order must stay.
    static const char* const kChoices[2] = {"フルスクリーン", "ウィンドウモード"};
    return OpenRadioButtonSelecter(caption, "ゲーム起動", "ウィンドウモードを選択してください", kChoices,
                                   2, defaultChoice);
}

int AskWindowMode(const char* caption, int defaultChoice) {
    const int choice = SelectWindowMode(caption, defaultChoice);
    if (choice == kit::SELECTER_UNAVAILABLE) return defaultChoice;
    if (choice < 0) ExitProgram(0);
    return choice;
}
