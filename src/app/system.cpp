/*
 * Draws the two screen transitions and holds the shared mode, picture and sound handles. The block
 * wipe is split into a per-cell step (BlockWipeCell) and its drawing, and the battle entry
 * likewise into BattleEntryAt and its drawing, so the numbers can be checked without drawing.
 * UpdateTransition advances transitionCounter according to transitionMode, then draws over the
 * caller's frame and reports the covering frame; a scene calls it after its own drawing in each
 * frame.
 */
#include "app/system.h"

#include "platform/kit.h"

// Cells fill along diagonals: a cell spins while the counter is in (d, d+30] and stays plain after
// that. Example: cell (2,3) has d = 5; counter 6 gives scale 0.33 and angle 12, counter 35 gives
// scale 9.9, and counter 36 gives a plain cell. At counter 36 the last diagonal, d = 33, is still
// spinning at scale 0.99.
WipeCell BlockWipeCell(int column, int row, int counter) {
    const int d = column + row;  // the cell's diagonal
    WipeCell cell{WIPE_CELL_EMPTY, 0.0, 0.0};
    if (d < counter && counter <= d + 30) {
        cell.kind = WIPE_CELL_SPINNING;
        cell.scale = (counter - d) * 0.33;
        cell.angle = static_cast<double>((counter - d) * 12);  // radians, not degrees
    } else if (counter > d + 30) {
        cell.kind = WIPE_CELL_PLAIN;
    }
    return cell;
}

void DrawBlockWipe(int counter, int block) {
    for (int i = 0; i < WIPE_COLUMNS; ++i) {
        for (int j = 0; j < WIPE_ROWS; ++j) {
            const WipeCell cell = BlockWipeCell(i, j, counter);
            if (cell.kind == WIPE_CELL_SPINNING)
                DrawImageRotated(WIPE_CELL * i + 16, WIPE_CELL * j + 16, cell.scale, cell.angle, block, 0, 0);
            else if (cell.kind == WIPE_CELL_PLAIN)
                DrawImage(WIPE_CELL * i, WIPE_CELL * j, block, 0);
        }
    }
}

// At counter 60 the scale is 4.0 and the angle about 4.19; the inverted pass starts at 46 with
// parameter 18 and reaches 270 at 60.
BattleEntryStep BattleEntryAt(int counter) {
    BattleEntryStep step;
    step.capture = counter == 1;
    step.scale = 1 + counter * 0.05;
    step.angle = counter * 0.017444444444444446 * 4;  // 4 degrees a frame, pi taken as 3.14
    step.invertPass = counter > 45;
    step.invertParam = (counter - 45) * 18;
    return step;
}

CSystem::CSystem()
    : transitionCounter(36),
      transitionMode(TRANSITION_REVEAL),
      gameMode(GAME_MODE_TITLE),
      sFigure{},
      sSlash(0),
      mFigure{},
      mSlash(0),
      wallPaper(0),
      fadeBlock(0),
      blackScreen(0),
      grayScreen(0),
      whiteScreen(0),
      captureScreen(0),
      charaInfoFrameSelect(0),
      choices(0),
      lChoices(0),
      llChoices(0),
      lllChoices(0),
      messageBox(0),
      balloon(0),
      decisionSound(0),
      cancelSound(0),
      errorSound(0),
      selectSound(0),
      warpSound(0),
      restSound(0),
      work{} {
    LoadImageStrip("img/System_SFigure.png", 10, 10, 1, 8, 12, sFigure, 0);
    sSlash = LoadImageFile("img/System_SSlash.png", 0);
    LoadImageStrip("img/System_MFigure.png", 10, 10, 1, 10, 15, mFigure, 0);
    mSlash = LoadImageFile("img/System_MSlash.png", 0);
    wallPaper = LoadImageFile("img/System_WallPaper1.png", 0);
    fadeBlock = LoadImageFile("img/System_FadeBlock.png", 0);
    blackScreen = LoadImageFile("img/System_BlackScreen.png", 0);
    grayScreen = LoadImageFile("img/System_GrayScreen.png", 0);
    whiteScreen = LoadImageFile("img/System_WhiteScreen.png", 0);
    captureScreen = LoadImageFile("img/System_BlackScreen.png", 0);  // a handle of its own
    charaInfoFrameSelect = LoadImageFile("img/System_CharaInfoFrameSelect.png", 0);
    choices = LoadImageFile("img/System_Choices.png", 0);
    lChoices = LoadImageFile("img/System_LChoices.png", 0);
    llChoices = LoadImageFile("img/System_LLChoices.png", 0);
    lllChoices = LoadImageFile("img/System_LLLChoices.png", 0);
    messageBox = LoadImageFile("img/System_MessageBox.png", 0);
    balloon = LoadImageFile("img/System_Fukidashi1.png", 0);
    decisionSound = LoadSound("wav/System_Decision.wav", 3, -1);
    cancelSound = LoadSound("wav/System_Cancel.wav", 3, -1);
    selectSound = LoadSound("wav/System_Select.wav", 3, -1);
    errorSound = LoadSound("wav/System_Error.wav", 3, -1);
    warpSound = LoadSound("wav/System_Warp.wav", 3, -1);
    restSound = LoadSound("wav/System_Rest.wav", 3, -1);
    for (int& w : work) w = 0;
}

// REVEAL counts down from 36 and turns to NONE at 0. COVER counts up to 36 and then turns to
// REVEAL at that count. BATTLE counts up to 60 and then starts a REVEAL from 36. The mode changes
// one frame after the count reaches its end, so the end count is drawn and reported once before
// the reveal begins.
int CSystem::UpdateTransition() {
    // 1. Advance.
    switch (transitionMode) {
    case TRANSITION_REVEAL:
        if (transitionCounter > 0)
            --transitionCounter;
        else
            transitionMode = TRANSITION_NONE;
        break;
    case TRANSITION_COVER:
        if (transitionCounter < 36)
            ++transitionCounter;
        else
            transitionMode = TRANSITION_REVEAL;
        break;
    case TRANSITION_BATTLE:
        if (transitionCounter < 60) {
            ++transitionCounter;
        } else {
            transitionMode = TRANSITION_REVEAL;
            transitionCounter = 36;
        }
        break;
    default:
        break;
    }

    // 2. Draw over whatever the caller has drawn this frame.
    const int c = transitionCounter;
    if (transitionMode == TRANSITION_REVEAL || transitionMode == TRANSITION_COVER) {
        DrawBlockWipe(c, fadeBlock);
    } else if (transitionMode == TRANSITION_BATTLE) {
        const BattleEntryStep step = BattleEntryAt(c);
        if (step.capture)
            CaptureScreenToImage(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, captureScreen, 1);
        DrawImageRotated(360, 240, step.scale, step.angle, captureScreen, 0, 0);
        if (step.invertPass) {
            SetBlendMode(BLEND_INVERT, step.invertParam);
            DrawImageRotated(360, 240, step.scale, step.angle, captureScreen, 0, 0);
            // Blending is set back so that later drawing is not inverted.
            SetBlendMode(BLEND_NONE, 128);
        }
    }

    // 3. The covering frame.
    if (transitionMode == TRANSITION_COVER && transitionCounter == 36) return 1;
    if (transitionMode == TRANSITION_BATTLE && transitionCounter == 60) return 1;
    return 0;
}
