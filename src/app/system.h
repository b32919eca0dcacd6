// The shared system object: game mode, screen transitions, system pictures and sounds.
#pragma once

enum {
    TRANSITION_NONE = 0,
    TRANSITION_REVEAL = 1,
    TRANSITION_COVER = 2,
    TRANSITION_BATTLE = 3,
};

enum { GAME_MODE_TITLE = 0, GAME_MODE_PLAY = 1 };

// The block wipe's grid: 20 x 15 cells of 32 pixels.
enum { WIPE_COLUMNS = 20, WIPE_ROWS = 15, WIPE_CELL = 32 };

// What the block wipe draws for one cell at counter c.
struct WipeCell {
    int kind;      // WIPE_CELL_EMPTY, WIPE_CELL_SPINNING or WIPE_CELL_PLAIN
    double scale;  // spinning cells only
    double angle;  // radians, spinning cells only
};
enum { WIPE_CELL_EMPTY = 0, WIPE_CELL_SPINNING = 1, WIPE_CELL_PLAIN = 2 };
WipeCell BlockWipeCell(int column, int row, int counter);
// Draws the block wipe's cells at counter c with the picture `block`, drawn opaque.
void DrawBlockWipe(int counter, int block);

// What the battle entry draws at counter c.
struct BattleEntryStep {
    bool capture;    // copy the screen into the capture picture first
    double scale;
    double angle;    // radians
    bool invertPass;  // the second, inverted pass
    int invertParam;  // its blend parameter (not clamped here)
};
BattleEntryStep BattleEntryAt(int counter);

class CSystem {
public:
    int transitionCounter;
    int transitionMode;
    int gameMode;
    int sFigure[10];
    int sSlash;
    int mFigure[10];
    int mSlash;
    int wallPaper;
    int fadeBlock;
    int blackScreen;
    int grayScreen;
    int whiteScreen;
    int captureScreen;
    int charaInfoFrameSelect;
    int choices;
    int lChoices;
    int llChoices;
    int lllChoices;
    int messageBox;
    int balloon;
    int decisionSound;
    int cancelSound;
    int errorSound;
    int selectSound;
    int warpSound;
    int restSound;
    int work[10000];

    // Runs after the kit has started: loads the pictures and sounds.
    CSystem();
    // One frame of the running transition, drawn over the caller's frame. 1 on the
    // covering frame of a cover or a battle entry, else 0.
    int UpdateTransition();
};
