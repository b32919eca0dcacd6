// The shrine: a joined character levels up with the EXP won in battle, watches the
// level-up animation and takes one bonus step on one parameter.
#include "app/key_input.h"
#include "app/system.h"
#include "party/party.h"
#include "platform/kit.h"
#include "town/town.h"
#include "town/town_draw.h"

using town_draw::Text;

namespace {

// work[] of CSystem while the level-up animation runs.
enum {
    // Indices 0-11 hold picture handles, WORK_PICTURES of them, released when the animation ends.
    // The particles take work[100] to work[639].
    WORK_STRIP = 0,        // the nine letters in one picture
    WORK_LETTER = 1,       // 1-9: the letters cut from it
    WORK_STAR = 10,
    WORK_SHOCK_WAVE = 11,
    WORK_PICTURES = 12,
    // Particle i starts at work[100 + 9 * i]; for i = 2 that is work[118].
    WORK_PARTICLES = 100,  // 60 particles of nine values each
    PARTICLE_COUNT = 60,
    PARTICLE_SIZE = 9,
};
// Offsets of a particle's values from its start.
enum { P_AGE, P_X, P_Y, P_XSPEED, P_YSPEED, P_SCALE, P_GROWTH, P_SPIN, P_FADE };

// The frame at which the word bursts, the stars are created and the white flash begins.
constexpr int kBurstFrame = 78;

struct BonusRow {
    const char* label;
    int step;
};
// Rows follow the order BonusField maps them: the first eight raise statRate entries and the rest
// raise elementResist. step is the amount added or taken back per choice.
const BonusRow kBonusRows[SHRINE_BONUS_ROWS] = {
    {"ＨＰ", 2},     {"ＳＰ", 1},     {"攻撃", 2},     {"防御", 2},     {"魔力", 2},
    {"精神", 2},     {"敏捷", 2},     {"回避", 2},     {"熱属性", 2},   {"冷属性", 2},
    {"風属性", 2},   {"然属性", 2},   {"魔属性", 2},   {"霊属性", 2},
};

// The parameter a bonus row raises.
int* BonusField(CChara& c, int row) {
    static const int kRate[8] = {STAT_HP,    STAT_SP,     STAT_ATTACK,  STAT_DEFENCE,
                                 STAT_MAGIC, STAT_SPIRIT, STAT_AGILITY, STAT_EVASION};
    // Row 9 maps to elementResist[1]; rows out of range give null.
    if (row >= 0 && row < 8) return &c.statRate[kRate[row]];
    if (row >= 8 && row < SHRINE_BONUS_ROWS) return &c.elementResist[row - 8];
    return nullptr;
}

void AnswerPlates(const CSystem& system) {
    DrawImage(330, 370, system.choices, 1);
    Text(340, 372, "OK!…Ｚｷｰ");
    DrawImage(330, 394, system.choices, 1);
    Text(340, 396, "NG!…Ｘｷｰ");
}

void LoadLevelUpPictures(int* work) {
    work[WORK_STRIP] = LoadImageFile("img/Town_DunmereShrine_LevelUp.png", 0);
    // The strip holds nine 40 px letters side by side, so letter k is cut from x = 40 * k, and
    // letter 3 from x 120.
    for (int k = 0; k < 9; ++k) work[WORK_LETTER + k] = CutSubImage(40 * k, 0, 40, 40, work[WORK_STRIP]);
    work[WORK_STAR] = LoadImageFile("img/Town_DunmereShrine_Star.png", 0);
    work[WORK_SHOCK_WAVE] = LoadImageFile("img/Town_DunmereShrine_ShockWave.png", 0);
}

void CreateParticles(int* work) {
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        int* p = work + WORK_PARTICLES + PARTICLE_SIZE * i;
        // Age starts at 1, so every per-age term below is already in play on the first drawn
        // frame.
        p[P_AGE] = 1;
        // Each axis picks a side of the centre (320, 160), and the speed takes the same sign as
        // the offset, so a star never heads back towards the centre.
        if (RandomUpTo(1) == 1) {
            p[P_X] = 320 + RandomUpTo(80);
            p[P_XSPEED] = RandomUpTo(5);
        } else {
            p[P_X] = 320 - RandomUpTo(80);
            p[P_XSPEED] = -RandomUpTo(5);
        }
        if (RandomUpTo(1) == 1) {
            p[P_Y] = 160 + RandomUpTo(40);
            p[P_YSPEED] = RandomUpTo(5);
        } else {
            p[P_Y] = 160 - RandomUpTo(40);
            p[P_YSPEED] = -RandomUpTo(5);
        }
        // Scale and growth are in hundredths; they are divided by 100 when drawn.
        p[P_SCALE] = 10 + RandomUpTo(30);
        p[P_GROWTH] = RandomUpTo(5);
        // Spin is degrees per frame of age, in either direction.
        if (RandomUpTo(1) == 1)
            p[P_SPIN] = 2 + RandomUpTo(10);
        else
            p[P_SPIN] = -2 - RandomUpTo(10);
        // Opacity lost per frame of age.
        p[P_FADE] = 3 + RandomUpTo(5);
    }
}

}  // namespace

void CTown::StepBonusParameter(int direction) {
    CChara* c = party->Record(ShrineIndex());
    // Nothing happens without a record or with the cursor outside the table.
    if (!c || bonusCursor < 0 || bonusCursor >= SHRINE_BONUS_ROWS) return;
    int* field = BonusField(*c, bonusCursor);
    // Direction 1 adds the row's step and -1 takes it back, so a refused bonus leaves the field as
    // it was; the HP row moves by 2.
    const int step = kBonusRows[bonusCursor].step;
    *field += direction >= 0 ? step : -step;
}

void CTown::UpdateShrine() {
    const int index = ShrineIndex();
    switch (shrineStage) {
        case SHRINE_PICK:
            if (town_draw::RosterKeys(*keyInput, *system, shrineCursor, shrinePage)) break;
            if (keyInput->IsPressed(KEY_DECIDE) && party->joined[index] == 1) {
                // The preview copy is levelled instead of the character, so the confirm screen
                // shows the outcome without changing anything. This runs even when EXP is short.
                party->CopyToPreview(index);
                party->LevelUp(PREVIEW_CHARA);
                shrineStage = SHRINE_CONFIRM;
                PlayOnce(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                PlayOnce(system->cancelSound);
                system->transitionMode = TRANSITION_COVER;
            }
            break;
        case SHRINE_CONFIRM:
            if (keyInput->IsPressed(KEY_DECIDE)) {
                const CChara* c = party->Record(index);
                // With too little EXP, decide just returns to the pick after the shortfall
                // message.
                if (!c || c->exp < party->ExpToNext(index)) {
                    shrineStage = SHRINE_PICK;
                } else {
                    shrineStage = SHRINE_LEVEL_UP;
                    levelUpFrame = 0;
                    // The preview is overwritten with the character before LevelUp, so during the
                    // animation it holds the old values that DrawLevelUp fades out. The order
                    // matters.
                    party->CopyToPreview(index);
                    party->LevelUp(index);
                    LoadLevelUpPictures(system->work);
                }
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                shrineStage = SHRINE_PICK;
                PlayOnce(system->cancelSound);
            }
            break;
        case SHRINE_LEVEL_UP:
            ++levelUpFrame;
            // Decide skips the animation to its end.
            if (keyInput->IsPressed(KEY_DECIDE)) levelUpFrame = SHRINE_LEVEL_UP_FRAMES;
            if (levelUpFrame >= SHRINE_LEVEL_UP_FRAMES) {
                levelUpFrame = 0;
                shrineStage = SHRINE_BONUS;
                // The pictures are released and the whole work array is zeroed, particles
                // included, before the bonus stage.
                for (int k = 0; k < WORK_PICTURES; ++k) ReleaseImage(system->work[k], 0);
                for (int& w : system->work) w = 0;
            }
            break;
        case SHRINE_BONUS:
            if (keyInput->IsPressed(KEY_DOWN)) {
                bonusCursor = bonusCursor >= SHRINE_BONUS_ROWS - 1 ? 0 : bonusCursor + 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_UP)) {
                bonusCursor = bonusCursor <= 0 ? SHRINE_BONUS_ROWS - 1 : bonusCursor - 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_DECIDE)) {
                // The bonus is applied at once, so the status panel shows it during confirmation.
                shrineStage = SHRINE_BONUS_CONFIRM;
                StepBonusParameter(1);
                if (CChara* c = party->Record(index)) c->RecalcStats(0);
                PlayOnce(system->decisionSound);
            }
            break;
        case SHRINE_BONUS_CONFIRM:
            if (keyInput->IsPressed(KEY_DECIDE)) {
                // Accepting ends the visit to this character, and the cursor returns to the first
                // row.
                shrineStage = SHRINE_PICK;
                bonusCursor = 0;
                PlayOnce(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                // Cancel takes the same step back and returns to the choice; bonusCursor is kept,
                // so the same row stays selected.
                shrineStage = SHRINE_BONUS;
                StepBonusParameter(-1);
                if (CChara* c = party->Record(index)) c->RecalcStats(0);
                PlayOnce(system->cancelSound);
            }
            break;
        default:
            shrineStage = SHRINE_PICK;
            break;
    }
}

void CTown::DrawShrine() {
    const int index = ShrineIndex();
    const CChara* c = party->joined[index] == 1 ? party->Record(index) : nullptr;
    // need and enough are computed once and shared by the dialogue, the EXP lines and the answer
    // plates.
    const int need = c ? party->ExpToNext(index) : 0;
    const bool enough = c && c->exp >= need;

    DrawImage(0, 0, shrineBackGround, 1);
    DrawImage(0, 30, shrineAttendant, 1);
    if (c) DrawImage(340, 30, c->standImage, 1);
    town_draw::FrontPanels(*party);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(48, 300, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);

    const unsigned white = town_draw::kWhite;
    switch (shrineStage) {
        case SHRINE_PICK:
            Text(88, 350, "どなたのレベルアップを");
            Text(88, 367, "ご所望ですか？");
            break;
        case SHRINE_CONFIRM:
            if (enough) {
                DrawFormattedText(88, 350, white, "%s様のレベルアップを", c->name);
                Text(88, 367, "行います。よろしいですか？");
            } else {
                Text(88, 350, "申し訳ありません、");
                DrawFormattedText(88, 367, white, "%s様のレベルアップには", c ? c->name : "");
                // Shortfall: with need 500 and exp 320, the text asks for 180 more.
                DrawFormattedText(88, 384, white, "あと%dの経験値が必要なんです…", need - (c ? c->exp : 0));
            }
            break;
        case SHRINE_LEVEL_UP:
            Text(88, 350, "おめでとうございます、");
            if (c) DrawFormattedText(88, 367, white, "%s様はLv%dになりました！", c->name, c->level);
            break;
        case SHRINE_BONUS:
            Text(88, 350, "レベルアップボーナスがあります。");
            Text(88, 367, "必要なパラメータを上げてください。");
            break;
        case SHRINE_BONUS_CONFIRM:
            Text(88, 350, "これでよろしいですか？。");
            break;
        default:
            break;
    }

    // Draws the two EXP lines, cyan when the level-up is affordable and grey otherwise, and
    // nothing without a record.
    auto expLines = [&] {
        if (!c) return;
        const unsigned colour = enough ? PackColor(100, 255, 255) : PackColor(128, 128, 128);
        DrawFormattedText(400, 8, colour, "保持経験値　　%d", c->exp);
        DrawFormattedText(400, 25, colour, "必要経験値　　%d", need);
    };

    switch (shrineStage) {
        case SHRINE_PICK:
            town_draw::RosterCards(*party, shrinePage, shrineCursor);
            expLines();
            if (c) {
                SetBlendMode(BLEND_ALPHA, 30);
                DrawImage(340, 30, c->standImage, 1);
                SetBlendMode(BLEND_NONE, 0);
            }
            break;
        case SHRINE_CONFIRM:
            expLines();
            // The current status is on the left and the levelled preview on the right, with the
            // arrow between them.
            party->DrawStatus(index, 134, 6);
            party->DrawStatus(PREVIEW_CHARA, 326, 194);
            DrawImage(230, 190, arrowImage, 1);
            if (enough) AnswerPlates(*system);
            break;
        case SHRINE_BONUS:
        case SHRINE_BONUS_CONFIRM:
            expLines();
            party->DrawStatus(index, 326, 194);
            for (int i = 0; i < SHRINE_BONUS_ROWS; ++i) {
                DrawImage(256, 10 + 22 * i, system->choices, 1);
                if (i == bonusCursor) town_draw::Highlight(256, 10 + 22 * i, system->choices, BLEND_ADD, 200);
                Text(264, 12 + 22 * i, kBonusRows[i].label);
            }
            // The plates appear only once a bonus has been applied.
            if (shrineStage == SHRINE_BONUS_CONFIRM) AnswerPlates(*system);
            break;
        case SHRINE_LEVEL_UP:
            expLines();
            // By now the real record is levelled and the preview holds the old values.
            DrawLevelUp(index);
            break;
        default:
            break;
    }
}

void CTown::DrawLevelUp(int index) {
    const int f = levelUpFrame;
    int* work = system->work;

    // 1. The character before fades out over the character after.
    if (f < 30) {
        // Opacity drops by 8 per frame: 255 at frame 0 and 23 at frame 29.
        SetBlendMode(BLEND_ALPHA, 255 - 8 * f);
        party->DrawStatus(PREVIEW_CHARA, 134, 6);
        DrawImage(230, 190, arrowImage, 1);
        SetBlendMode(BLEND_NONE, 0);
    }
    party->DrawStatus(index, 326, 194);

    // 2. The nine letters spin in one after another.
    SetBlendMode(BLEND_ALPHA, 3750 - 25 * f);
    for (int k = 0; k < 9; ++k) {
        // Letter k starts 6 frames after the one before it. In its first 30 frames it grows from
        // 0.1 to 0.97 and turns 24 degrees per frame, then stands at full size. Letter 8 starts at
        // frame 48, at x 480.
        const int t = f - 6 * k;
        if (t < 0) continue;
        const int x = 160 + 40 * k;
        if (t < 30)
            DrawImageRotated(x, 160, 0.1 + 0.03 * t, t * 24 * 3.14 / 180, work[WORK_LETTER + k], 1);
        else
            DrawImageRotated(x, 160, 1.0, 0.0, work[WORK_LETTER + k], 1);
    }
    SetBlendMode(BLEND_NONE, 0);

    // 3. The word swells and two shock waves run out.
    if (f >= kBurstFrame && f < 138) {
        const int t = f - kBurstFrame;
        // For frames 78 to 137, opacity 567 - 4 * f is 255 at frame 78 and 19 at frame 137.
        SetBlendMode(BLEND_ALPHA, 567 - 4 * f);
        DrawImageRotated(320, 160, 1 + 0.03 * t, 0.0, work[WORK_STRIP], 1);
        SetBlendMode(BLEND_ADD, 567 - 4 * f);
        // The two waves grow at different rates, 0.35 and 0.8 per frame, so they separate.
        DrawImageRotated(320, 160, 0.5 + 0.35 * t, 0.0, work[WORK_SHOCK_WAVE], 1);
        DrawImageRotated(320, 160, 0.5 + 0.8 * t, 0.0, work[WORK_SHOCK_WAVE], 1);
        SetBlendMode(BLEND_NONE, 0);
    }

    // 4-5. The stars burst out and drift.
    if (f == kBurstFrame) CreateParticles(work);
    if (f >= kBurstFrame) {
        for (int i = 0; i < PARTICLE_COUNT; ++i) {
            int* p = work + WORK_PARTICLES + PARTICLE_SIZE * i;
            // Fade and size grow with age; with scale 20, growth 3 and age 10, the star is drawn
            // at 0.5.
            SetBlendMode(BLEND_ADD, 255 - p[P_FADE] * p[P_AGE]);
            const double scale = static_cast<double>(p[P_GROWTH] * p[P_AGE] + p[P_SCALE]) / 100;
            DrawImageRotated(p[P_X], p[P_Y], scale, p[P_SPIN] * p[P_AGE] * 3.14 / 180, work[WORK_STAR], 1);
            SetBlendMode(BLEND_NONE, 0);
            ++p[P_AGE];
            p[P_X] += p[P_XSPEED];
            p[P_Y] += p[P_YSPEED];
        }
    }

    // 6. The white flash.
    if (f >= kBurstFrame && f < 118) {
        // The flash starts opaque at frame 78 and loses 6 per frame, reaching 21 at frame 117.
        SetBlendMode(BLEND_ALPHA, 255 - 6 * (f - kBurstFrame));
        DrawImage(0, 0, system->whiteScreen, 0);
        SetBlendMode(BLEND_NONE, 0);
    }
}
