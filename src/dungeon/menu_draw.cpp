// Everything the camp menu shows.
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_info.h"
#include "dungeon/menu.h"
#include "party/party.h"
#include "platform/kit.h"

namespace {

const unsigned kWhite = 0xFFFFFF;

// The entries are indexed by mainCursor, so their order matches pages 1 to 5 as opened by
// UpdateMain.
const char* const kMainLabels[5] = {"ステータス確認", "隊列変更", "装備変更", "休憩", "Veylandに戻る"};

// The skill lines' names, each padded to four full-width characters before "Lv".
const char* const kSkillLabels[SKILL_COUNT] = {
    "ＨＰ　　", "ＳＰ　　", "ＴＰ　　", "攻撃　　", "防御　　", "魔力　　", "精神　　", "敏捷　　",
    "回避　　", "熱属性　", "冷属性　", "風属性　", "然属性　", "魔属性　", "霊属性　",
};

// Unlike MemberAt in menu.cpp, this returns the roster pointer itself, which is null for an empty
// roster entry.
CChara* MemberOf(CParty* party, int slot) {
    if (slot < 0 || slot >= FORMATION_SLOTS) return nullptr;
    const int m = party->formation[slot];
    return m >= 0 && m < CHARA_COUNT ? party->chara[m] : nullptr;
}

// Ten rows per page: page 2 row 3 is item 23.
int ItemIndex(int page, int row) { return page * 10 + row; }

}  // namespace

void CMenu::Draw() {
    // Every frame repaints from the wallpaper up, then draws the header shared by all pages, then
    // the page's own body.
    DrawImage(0, 0, system->wallPaper, 0);
    DrawImage(0, 0, backGroundImage, 1);
    if (mode == MENU_MODE_TOWN) {
        DrawFormattedText(512, 14, kWhite, "%s", "Veyland");
    } else {
        // With no dungeon set the floor reads 0, and FloorName then gives null, so no name is
        // drawn.
        const int f = dungeon ? dungeon->GetFloor() : 0;
        DrawFormattedText(512, 14, kWhite, "%dF", f);
        if (const char* name = FloorName(f)) DrawFormattedText(FloorNameX(f), 31, kWhite, "%s", name);
    }
    DrawLineSegment(0, 67, 640, 67, kWhite, 1);
    DrawFormattedText(450, 52, kWhite, "SkillPts　%d", party->skillPts);
    DrawLineSegment(0, 83, 640, 83, kWhite, 1);
    const int t = party->playSeconds;
    // playSeconds is split into hours, minutes and seconds. For example, 3725 shows as 1: 2: 5,
    // because %2d pads with spaces.
    DrawFormattedText(420, 68, kWhite, "プレイ時間　%4d:%2d:%2d", t / 3600, t % 3600 / 60, t % 60);
    switch (page) {
        case MENU_PAGE_MAIN: DrawMainPage(); break;
        case MENU_PAGE_STATUS: DrawStatusPage(); break;
        case MENU_PAGE_FORMATION: DrawFormationPage(); break;
        case MENU_PAGE_EQUIP: DrawEquipPage(); break;
        case MENU_PAGE_REST: DrawRestPage(); break;
        case MENU_PAGE_RETURN: DrawReturnPage(); break;
        default: break;
    }
}

void CMenu::DrawMainList() {
    for (int i = 0; i < 5; ++i) {
        // The highlighted entry shifts right from x 8 to 24. It is drawn a second time with
        // additive blending at 200 to make it glow.
        const int x = i == mainCursor ? 24 : 8;
        DrawImage(x, 60 + 24 * i, system->llChoices, 1);
        if (i == mainCursor) {
            SetBlendMode(BLEND_ADD, 200);
            DrawImage(x, 60 + 24 * i, system->llChoices, 1);
            // The blend mode is reset after each highlight so that later draws are unaffected.
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 20, 62 + 24 * i, kWhite, "%s", kMainLabels[i]);
    }
}

void CMenu::DrawFrontPanels() {
    party->DrawPanelBase(0, 350);
    // The front panels sit in one row at y 356, 114 px apart, starting at x 184.
    for (int i = 0; i < FRONT_SLOTS; ++i) party->DrawMemberPanel(i, 184 + 114 * i, 356);
}

void CMenu::DrawReservePanels() {
    // Column s % 4 and row s / 4 place the reserve slots above the front row: slots 4 to 7 at y
    // 226 and slots 8 to 11 at y 108.
    for (int s = FRONT_SLOTS; s < FORMATION_SLOTS; ++s)
        party->DrawMemberPanel(s, 184 + 114 * (s % 4), 344 - 118 * (s / 4));
}

void CMenu::DrawSlotFrame(int s) {
    if (s < 0 || s >= FORMATION_SLOTS) return;
    // The frame uses the panels' placement shifted 2 px left. An invalid slot draws nothing.
    const int y = s < FRONT_SLOTS ? 356 : 344 - 118 * (s / 4);
    SetBlendMode(BLEND_ADD, 255);
    DrawImage(182 + 114 * (s % 4), y, system->charaInfoFrameSelect, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CMenu::DrawQuestion(const char* question, const char* choice0, const char* choice1, int chosen) {
    DrawFormattedText(16, 274, kWhite, "%s", question);
    const char* labels[2] = {choice0, choice1};
    // Same highlight scheme as the main list, with the two choices at y 300 and 322 under the
    // question.
    for (int i = 0; i < 2; ++i) {
        const int x = i == chosen ? 32 : 16;
        DrawImage(x, 300 + 22 * i, system->llChoices, 1);
        if (i == chosen) {
            SetBlendMode(BLEND_ADD, 200);
            DrawImage(x, 300 + 22 * i, system->llChoices, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(x + 20, 302 + 22 * i, kWhite, "%s", labels[i]);
    }
}

void CMenu::DrawMainPage() {
    DrawFrontPanels();
    DrawReservePanels();
    DrawMainList();
}

void CMenu::DrawStatusPage() {
    CChara* c = MemberOf(party, statusSlot);
    // The grid stage, or a slot without a member, shows the overview with the frame on the cursor
    // slot.
    if (statusStage == 0 || !c) {
        DrawMainList();
        DrawFrontPanels();
        DrawReservePanels();
        DrawSlotFrame(statusSlot);
        return;
    }
    DrawImage(270, 30, c->standImage, 1);
    DrawFrontPanels();
    // Only the front panels are shown in the detail, so a reserve member gets no frame.
    if (statusSlot < FRONT_SLOTS) DrawSlotFrame(statusSlot);
    const int m = party->formation[statusSlot];
    party->DrawStatus(m, 40, 84);
    DrawFormattedText(30, 68, kWhite, "Lv%d", c->level);
    DrawFormattedText(98, 68, kWhite, "EXP  %d", c->exp);
    DrawFormattedText(90, 53, kWhite, "NEXT %d", party->ExpToNext(m));
    DrawImage(160, 352, system->messageBox, 1);
    // j keeps the description index in range even when statusSpell is not.
    const int j = statusSpell >= 0 && statusSpell < SPELL_SLOTS ? statusSpell : 0;
    if (c->spellId[j] != NO_SPELL) {
        DrawFormattedText(200, 364, kWhite, "%s", c->spellName[j]);
        DrawFormattedText(508, 364, kWhite, "消費SP %d", c->spellCost[j]);
        for (int k = 0; k < SPELL_TEXT_LINES; ++k) DrawFormattedText(164, 392 + 17 * k, kWhite, "%s", c->spellText[j][k]);
    }
    for (int s = 0; s < SPELL_SLOTS; ++s) {
        // An empty spell slot is skipped but keeps its position, so each row stays at 234 + 22 *
        // s.
        if (c->spellId[s] == NO_SPELL) continue;
        DrawImage(4, 234 + 22 * s, system->lllChoices, 1);
        if (s == statusSpell) {
            SetBlendMode(BLEND_ADD, 255);
            DrawImage(4, 234 + 22 * s, system->lllChoices, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        DrawFormattedText(40, 236 + 22 * s, kWhite, "%s", c->spellName[s]);
    }
    for (int k = 0; k < SKILL_COUNT; ++k) {
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(512, 18 + 22 * k, system->lChoices, 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawFormattedText(520, 20 + 22 * k, kWhite, "%sLv%d", kSkillLabels[k], c->skillLevel[k]);
    }
}

void CMenu::DrawFormationPage() {
    DrawMainList();
    DrawFrontPanels();
    DrawReservePanels();
    DrawSlotFrame(formationFirst);
    if (formationStage >= 1) DrawSlotFrame(formationSecond);
}

void CMenu::DrawEquipPage() {
    CChara* c = MemberOf(party, equipMember);
    if (equipStage == 0 || !c) {
        DrawMainList();
        DrawFrontPanels();
        DrawReservePanels();
        DrawSlotFrame(equipMember);
        return;
    }
    const int slot = equipSlot >= 0 && equipSlot < EQUIP_SLOTS ? equipSlot : 0;
    DrawImage(20, 30, c->standImage, 1);
    DrawFrontPanels();
    DrawImage(160, 352, system->messageBox, 1);
    // In the slot stage the stats come from PREVIEW_CHARA. In the list stage DrawStatusPreview
    // receives the member's roster index.
    if (equipStage == 1) {
        party->DrawStatus(PREVIEW_CHARA, 4, 224);
    } else {
        party->DrawStatusPreview(party->formation[equipMember], 4, 224);
    }
    DrawFormattedText(14, 208, kWhite, "Lv%d", c->level);

    // shown is the item to describe: the worn one in the slot stage, or the known item under the
    // cursor in the list stage. A value of -1 draws no description.
    int shown = -1;
    if (equipStage == 1) {
        shown = c->equipSlot[slot];
    } else if (itemRow >= 0 && itemRow < 10) {
        const int i = ItemIndex(itemPage, itemRow);
        if (i >= 0 && i < ITEM_COUNT && party->itemKnown[i] == 1) shown = i;
    }
    if (shown >= 0 && shown < ITEM_COUNT && party->equip) {
        DrawFormattedText(340, 364, kWhite, "%s", party->equip->name[shown]);
        for (int k = 0; k < ITEM_TEXT_LINES; ++k)
            DrawFormattedText(164, 392 + 17 * k, kWhite, "%s", party->equip->text[k][shown]);
    }

    for (int j = 0; j < EQUIP_SLOTS; ++j) {
        DrawImage(240, 14 + 23 * j, system->lllChoices, 1);
        if (j == slot) {
            // The brightness shows which list has focus. The slot list glows at 255 in stage 1 and
            // 120 in stage 2, and the item list does the opposite.
            SetBlendMode(BLEND_ADD, equipStage == 1 ? 255 : 120);
            DrawImage(240, 14 + 23 * j, system->lllChoices, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        const int item = c->equipSlot[j];
        const char* name = item >= 0 && item < ITEM_COUNT && party->equip ? party->equip->name[item] : "--";
        DrawFormattedText(260, 16 + 23 * j, kWhite, "%s", name);
    }
    DrawFormattedText(180, 1, PackColor(0, 255, 255), "%s", "装備中アイテム");

    for (int r = 0; r <= 10; ++r) {
        DrawImage(314, 100 + 23 * r, system->lllChoices, 1);
        if (r == itemRow) {
            SetBlendMode(BLEND_ADD, equipStage == 1 ? 120 : 255);
            DrawImage(314, 100 + 23 * r, system->lllChoices, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        if (r == 10) {
            DrawFormattedText(324, 102 + 23 * r, 0xFFFF28, "%s", "装備を外す");
            continue;
        }
        const int i = ItemIndex(itemPage, r);
        if (i < 0 || i >= ITEM_COUNT) continue;
        if (party->itemKnown[i] == 1) {
            // Known items with none in stock are greyed, while unknown items hide both their name
            // and their count.
            const unsigned colour = party->itemCount[i] >= 1 ? kWhite : PackColor(100, 100, 100);
            DrawFormattedText(324, 102 + 23 * r, colour, "%s", party->equip ? party->equip->name[i] : "");
            DrawFormattedText(602, 102 + 23 * r, colour, "×%d", party->itemCount[i]);
        } else {
            DrawFormattedText(324, 102 + 23 * r, kWhite, "%s", "？？？？？？");
        }
    }
    // itemPage is 0-based but is shown 1-based out of 10.
    DrawFormattedText(500, 87, PackColor(0, 255, 255), "%2d/%dページ", itemPage + 1, 10);
}

void CMenu::DrawRestPage() {
    if (restStage == 0) {
        DrawFrontPanels();
        DrawReservePanels();
        DrawMainList();
        DrawQuestion("休憩しますか？", "まだ頑張る", "休憩する", restChoice);
    } else if (restStage == 1) {
        DrawFrontPanels();
        DrawReservePanels();
        DrawMainList();
        // The white overlay's alpha grows by 24 with each step of restCounter.
        SetBlendMode(BLEND_ALPHA, 24 * restCounter);
        DrawImage(0, 0, system->whiteScreen, 0);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        // The reserve panels go under the popup: drawn over it they would hide the
        // farewell lines in the balloon.
        DrawMainList();
        DrawReservePanels();
        DrawTpCheck();
        // The front panels are drawn last, on top of the TP check popup.
        DrawFrontPanels();
    }
}

void CMenu::DrawReturnPage() {
    DrawFrontPanels();
    DrawReservePanels();
    DrawMainList();
    // Both questions share returnChoice, which UpdateReturn resets to 0 between the stages.
    if (returnStage == 0) {
        DrawQuestion("Veylandに戻りますか？", "まだ頑張る", "Veylandに戻る", returnChoice);
    } else {
        DrawQuestion("…本当に戻りますか？", "やっぱりやめる", "本当に戻る", returnChoice);
    }
}
