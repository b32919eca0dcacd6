// The two end screens: the results of a victory, which pay the dropped items, the SkillPts
// and the experience, and the game over, which fades to its picture and then runs the
// town's load list until a saved slot is loaded.
#include <climits>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"

namespace {

constexpr int RESULT_BANNER_FRAMES = 80;  // keys are ignored while the banners play
constexpr int RESULT_PAID = 81;
constexpr int GAME_OVER_TUNE_FRAME = 120;
constexpr int GAME_OVER_PICTURE_FRAME = 180;
constexpr int GAME_OVER_LIST_FRAME = 300;

int Alpha(long long v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); }

int AddCapped(int a, long long b) {
    const long long v = a + b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

bool Pressed(const CKeyInput* keys, int code) { return keys && keys->IsPressed(code); }

bool HoldsMember(const CParty& p, int slot) {
    const int index = p.formation[slot];
    return index >= 0 && index < CHARA_COUNT && p.chara[index];
}

}  // namespace

void CBattle::UpdateVictory() {
    if (resultFrame < RESULT_BANNER_FRAMES) {
        ++resultFrame;
        return;
    }
    if (resultFrame == RESULT_BANNER_FRAMES) {
        if (!Pressed(keyInput, KEY_DECIDE)) return;
        if (system) StartSound(system->decisionSound, PLAY_ONCE, 1);
        if (party) {
            for (int item : dropItem)
                if (item != NO_ITEM) party->FindItem(item);  // known, one more (up to 255)
            party->AddSkillPts(skillPtsPool);
            skillPtsPool = 0;
            // Every record, joined or not: the formation's whole pool, the others 80 %.
            const int share = battle_rules::OutsideExpShare(expPool);
            for (int c = 0; c < CHARA_COUNT; ++c) {
                CChara* chara = party->chara[c];
                if (!chara) continue;
                bool inFormation = false;
                for (int slot : party->formation)
                    if (slot == c) inFormation = true;
                chara->exp = AddCapped(chara->exp, inFormation ? expPool : share);
            }
        }
        skillPtsPool = 0;
        expPool = 0;
        resultFrame = RESULT_PAID;
        return;
    }
    if (resultFrame == RESULT_PAID && Pressed(keyInput, KEY_DECIDE) && system)
        system->transitionMode = TRANSITION_COVER;
}

void CBattle::DrawResults() {
    const int f = resultFrame;
    const unsigned white = PackColor(255, 255, 255);

    if (party) {
        party->DrawPanelBase(0, 350);
        for (int k = 0; k < FRONT_SLOTS; ++k) party->DrawMemberPanel(k, 184 + 114 * k, 356);
        for (int k = 0; k < FRONT_SLOTS; ++k)
            if (party->formation[k] != SLOT_EMPTY) DrawGauge(SIDE_PARTY, k, 187 + 114 * k, 436);
    }

    // Banner 1: a line growing to the right, opening into a band, then standing.
    if (f < 8) {
        DrawImageStretched(0, 89, 80 * f, 92, battleEndImage[0], 1);
    } else if (f < 12) {
        const int t = static_cast<int>((f - 7) * 10.5);
        DrawImageStretched(0, 90 - t, 640, 90 + t, battleEndImage[0], 1);
    } else {
        DrawImage(0, 48, battleEndImage[0], 1);
    }

    SetBlendMode(BLEND_ALPHA, Alpha((f - 25) * 35LL));
    for (int k = 0; k < 4; ++k) {
        const int item = dropItem[k];
        if (item == NO_ITEM) continue;
        if (system) DrawImage(20, 150 + 22 * k, system->lllChoices, 1);
        const char* name = nullptr;
        if (party && party->equip && item >= 0 && item < ITEM_COUNT) name = party->equip->name[item];
        if (name) DrawFormattedText(30, 152 + 22 * k, white, "%s", name);
    }
    DrawFormattedText(16, 134, white, "%s", "獲得アイテム：");

    // Banner 2 in three stripes, each a line that opens into a band.
    const int centre[3] = {256, 281, 319};
    const int top[3] = {245, 270, 308};
    for (int r = 0; r < 3; ++r) {
        const int u = f - 5 * r;
        const int c = centre[r];
        if (u >= 17 && u <= 23)
            DrawImageStretched(0, c, 80 * (u - 16), c + 2, battleEndImage[1], 1);
        else if (u == 24 || u == 25)
            DrawImageStretched(0, c - (4 * u - 92), 640, c + (4 * u - 91), battleEndImage[1], 1);
        else if (u >= 26)
            DrawImage(0, top[r], battleEndImage[1], 1);
    }

    // Banner 3: one plate per front member, sliding in from the left.
    const int stopFrame[FRONT_SLOTS] = {41, 46, 50, 53};
    const int finalX[FRONT_SLOTS] = {183, 297, 410, 524};
    if (f >= 32 && party) {
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (party->formation[k] == SLOT_EMPTY) continue;
            const int x = f < stopFrame[k] ? 30 * (f - 31) - 112 : finalX[k];
            DrawImage(x, 334, battleEndImage[2], 1);
        }
    }

    SetBlendMode(BLEND_ALPHA, Alpha((f - 25) * 35LL));
    DrawFormattedText(180, 247, white, "▼獲得SkillPts 　　%d", skillPtsPool);
    SetBlendMode(BLEND_ALPHA, Alpha((f - 30) * 35LL));
    DrawFormattedText(208, 272, white, "▼所持SkillPts 　　%d", party ? party->skillPts : 0);
    SetBlendMode(BLEND_ALPHA, Alpha((f - 35) * 35LL));
    DrawFormattedText(180, 310, white, "▼獲得EXP　　　　　%d", expPool);
    if (party) {
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (!HoldsMember(*party, k)) continue;
            SetBlendMode(BLEND_ALPHA, Alpha((f - 40 - 5 * k) * 35LL));
            DrawFormattedText(190 + 114 * k, 336, white, "EXP %d",
                              party->chara[party->formation[k]]->exp);
        }
    }
    SetBlendMode(BLEND_NONE, 0);
}

void CBattle::UpdateGameOver() {
    if (gameOverFrame < GAME_OVER_LIST_FRAME) ++gameOverFrame;
    const int g = gameOverFrame;
    if (g == GAME_OVER_TUNE_FRAME) {
        StopSound(battleBgm);
        StopSound(eventBgm);
        ReleaseSound(battleBgm);
        battleBgm = LoadSound(assets::BGM_GAME_OVER, 3, -1);  // released by the battle's end
    }
    if (g == GAME_OVER_TUNE_FRAME + 1) StartSound(battleBgm, PLAY_LOOP, 1);
    if (g == GAME_OVER_LIST_FRAME - 1 && town) {
        town->recordsStage = RECORDS_LOAD_LIST;
        town->loadCounter = 0;
        town->slots.read = 0;  // the list shows the slots as they are now
    }
    if (g < GAME_OVER_LIST_FRAME) return;
    if (gameOverStage == 0) {
        // The key that opens the list does not also act in it.
        if (Pressed(keyInput, KEY_DECIDE) || Pressed(keyInput, KEY_CANCEL)) gameOverStage = 1;
        return;
    }
    if (!town) return;
    town->UpdateLoadMenu();
    // The list cannot be left: backing out puts it back at once.
    if (town->recordsStage == RECORDS_MENU) town->recordsStage = RECORDS_LOAD_LIST;
}

void CBattle::DrawGameOver() {
    const int g = gameOverFrame;
    if (g < GAME_OVER_TUNE_FRAME) DrawResults();
    if (g >= GAME_OVER_PICTURE_FRAME) DrawImage(0, 0, gameOverImage, 0);
    if (gameOverStage == 1 && town) town->DrawLoadMenu();
    const int veil = g < GAME_OVER_PICTURE_FRAME ? Alpha(2LL * g + 15) : Alpha(600 - 2LL * g);
    SetBlendMode(BLEND_ALPHA, veil);
    if (system) DrawImage(0, 0, system->blackScreen, 0);
    SetBlendMode(BLEND_NONE, 0);
}
