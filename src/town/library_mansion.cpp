// The library (SkillPts spent on a character's skill lines) and the mansion (formation
// and equipment).
#include "app/key_input.h"
#include "app/system.h"
#include "party/party.h"
#include "platform/kit.h"
#include "town/town.h"
#include "town/town_draw.h"

using town_draw::Text;

namespace {

// Row labels for the skill lines, indexed like CChara::skillLevel; each is a format string whose
// one %d receives that line's level in DrawLibrary, so the order must follow the skill indices.
const char* const kSkillLines[SKILL_COUNT] = {
    "ＨＰ　　Lv%d",   "ＳＰ　　Lv%d",   "ＴＰ　　Lv%d",   "攻撃　　Lv%d",   "防御　　Lv%d",
    "魔力　　Lv%d",   "精神　　Lv%d",   "敏捷　　Lv%d",   "回避　　Lv%d",   "熱属性　Lv%d",
    "冷属性　Lv%d",   "風属性　Lv%d",   "然属性　Lv%d",   "魔属性　Lv%d",   "霊属性　Lv%d",
};

// Roster index of the librarian herself: her refusal of a locked line is her own.
constexpr int kLibrarian = 4;
// Roster index of the mistress of the mansion: her own joke when she is chosen twice.
constexpr int kMistress = 2;

// Linear scan of the whole formation; true as soon as any slot holds roster index r.
bool InFormation(const CParty& party, int r) {
    for (int m : party.formation)
        if (m == r) return true;
    return false;
}

// The screen point of a formation slot's panel.
void SlotPoint(int slot, int* x, int* y) {
    // Front slots share one row at y 356; the other slots fill rows of four that climb 118 px per
    // row. For a slot past FRONT_SLOTS such as 6: x = 184 + 114 * 2 = 412, y = 344 - 118 * 1 =
    // 226.
    if (slot < FRONT_SLOTS) {
        *x = 184 + 114 * slot;
        *y = 356;
    } else {
        *x = 184 + 114 * (slot % 4);
        *y = 344 - 118 * (slot / 4);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Library
// ---------------------------------------------------------------------------

bool CTown::NoticeOver(int& frame) {
    // Counts a notice's frames in the caller's own counter. The notice ends when the count reaches
    // NOTICE_FRAMES, or earlier on decide or cancel. The counter is then zeroed so the next notice
    // gets its full time.
    ++frame;
    if (frame < NOTICE_FRAMES && !keyInput->IsPressed(KEY_CANCEL) && !keyInput->IsPressed(KEY_DECIDE)) return false;
    frame = 0;
    return true;
}

void CTown::UpdateLibrary() {
    // Read once here and shared by every stage below.
    const int index = LibraryIndex();
    switch (libraryStage) {
        case LIBRARY_PICK:
            // When RosterKeys reports that it handled the key, nothing else is checked this frame.
            if (town_draw::RosterKeys(*keyInput, *system, libraryCursor, libraryPage)) break;
            // Only a joined character (joined == 1) can be chosen; decide on any other card does
            // nothing and plays no sound.
            if (keyInput->IsPressed(KEY_DECIDE) && party->joined[index] == 1) {
                libraryStage = LIBRARY_LINE;
                PlayOnce(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                PlayOnce(system->cancelSound);
                // The cover transition leaves the library; the stage itself stays at the pick.
                system->transitionMode = TRANSITION_COVER;
            }
            break;
        case LIBRARY_LINE: {
            // Brings the cursor back inside the table before it is used as an index below.
            if (skillCursor < 0 || skillCursor >= SKILL_COUNT) skillCursor = 0;
            if (keyInput->IsPressed(KEY_UP)) {
                skillCursor = skillCursor == 0 ? SKILL_COUNT - 1 : skillCursor - 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_DOWN)) {
                skillCursor = skillCursor == SKILL_COUNT - 1 ? 0 : skillCursor + 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_DECIDE)) {
                const CChara* c = party->Record(index);
                // A level of 0 marks a line the character cannot raise, and a missing record is
                // treated the same way. This test comes before the point check, so a locked line
                // never reports a lack of points.
                if (!c || c->skillLevel[skillCursor] == 0) {
                    libraryStage = LIBRARY_LOCKED;
                } else if (party->skillPts < party->SkillCost(index, skillCursor)) {
                    libraryStage = LIBRARY_NO_POINTS;
                    PlayOnce(system->errorSound);
                } else {
                    // The stage stays at LIBRARY_LINE, so several lines can be raised in a row.
                    party->SkillUp(index, skillCursor);
                    PlayOnce(skillUpSound);
                }
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                libraryStage = LIBRARY_PICK;
                PlayOnce(system->cancelSound);
            }
            break;
        }
        case LIBRARY_LOCKED:
        case LIBRARY_NO_POINTS:
            // Both notices share one counter and return to the line list, not to the pick.
            if (NoticeOver(libraryNoticeFrame)) libraryStage = LIBRARY_LINE;
            break;
        default:
            // An unknown stage falls back to the pick.
            libraryStage = LIBRARY_PICK;
            break;
    }
}

void CTown::DrawLibrary() {
    const int index = LibraryIndex();
    // c stays null for unjoined entries, so nothing below draws a stand image, a status panel or a
    // skill table for them.
    const CChara* c = party->joined[index] == 1 ? party->Record(index) : nullptr;
    // A clamped copy of the cursor, used only for drawing; the cursor itself is corrected only in
    // UpdateLibrary.
    const int line = skillCursor >= 0 && skillCursor < SKILL_COUNT ? skillCursor : 0;

    DrawImage(0, 0, libraryBackGround, 1);
    DrawImage(-30, 30, libraryAttendant, 1);
    if (c) DrawImage(340, 30, c->standImage, 1);
    town_draw::FrontPanels(*party);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(48, 320, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFormattedText(400, 8, town_draw::kWhite, "保持SkillPts.　%d", party->skillPts);

    switch (libraryStage) {
        case LIBRARY_PICK:
            Text(88, 370, "誰のパラメータを");
            Text(88, 387, "強化したいの？");
            break;
        case LIBRARY_LINE:
            Text(88, 370, "で、どのパラメータを");
            Text(88, 387, "強化するのかしら？");
            break;
        case LIBRARY_LOCKED:
            // The librarian's own entry gets her own refusal; every other character is named in
            // the message.
            if (index == kLibrarian) {
                Text(88, 370, "あら。ごめんなさい、");
                Text(88, 387, "私、そういう前衛的なパラメータは");
                Text(88, 402, "強化できないのよね。");
            } else {
                DrawFormattedText(88, 370, town_draw::kWhite, "あら、どうやら%sは", c ? c->name : "");
                Text(88, 387, "このパラメータを強化することが");
                Text(88, 402, "出来ないみたいね。");
            }
            break;
        case LIBRARY_NO_POINTS:
            Text(88, 370, "…ポイントが足りないんだけど。");
            break;
        default:
            break;
    }

    // In the pick stage the roster cards cover the screen, and the stand image is drawn again at
    // alpha 30 over them. The function then returns before the skill table.
    if (libraryStage == LIBRARY_PICK) {
        town_draw::RosterCards(*party, libraryPage, libraryCursor);
        if (c) {
            SetBlendMode(BLEND_ALPHA, 30);
            DrawImage(340, 30, c->standImage, 1);
            SetBlendMode(BLEND_NONE, 0);
        }
        town_draw::PageMarks(libraryPage, pageArrow);
        return;
    }

    // The skill table needs a record; without one, only the background and the dialogue remain.
    if (!c) return;
    // Locked lines show -- instead of a cost, matching UpdateLibrary, which refuses them before it
    // checks points.
    if (c->skillLevel[line] == 0)
        Text(400, 25, "消費SkillPts.　--");
    else
        DrawFormattedText(400, 25, town_draw::kWhite, "消費SkillPts.　%d", party->SkillCost(index, line));
    party->DrawStatus(index, 330, 220);
    // Each row is 22 px tall and its text sits 2 px below the plate; for i = 3 the plate is at y
    // 70 and the text at y 72.
    for (int i = 0; i < SKILL_COUNT; ++i) {
        const int y = 4 + 22 * i;
        const bool locked = c->skillLevel[i] == 0;
        DrawImage(186, y, system->lChoices, 1);
        // Locked rows are inverted and drawn in grey. The cursor row gets an additive highlight on
        // top, so a locked line under the cursor shows both effects.
        if (locked) town_draw::Highlight(186, y, system->lChoices, BLEND_INVERT, 170);
        if (i == line) town_draw::Highlight(186, y, system->lChoices, BLEND_ADD, 200);
        DrawFormattedText(194, 6 + 22 * i, locked ? PackColor(80, 80, 80) : town_draw::kWhite,
                          kSkillLines[i], c->skillLevel[i]);
    }
}

// ---------------------------------------------------------------------------
// Mansion
// ---------------------------------------------------------------------------

void CTown::StripEquipment(int reserveOnly) {
    // Only joined characters are stripped; when reserveOnly is nonzero, those standing in the
    // formation keep their equipment.
    for (int r = 0; r < CHARA_COUNT; ++r) {
        if (party->joined[r] != 1) continue;
        if (reserveOnly && InFormation(*party, r)) continue;
        CChara* c = party->Record(r);
        if (!c) continue;
        for (int s = 0; s < EQUIP_SLOTS; ++s) {
            const int item = c->equipSlot[s];
            if (item == NO_ITEM) continue;
            party->AddItem(item, 1);  // the stock stops at 255
            // Each filled slot is cleared only after AddItem has put its item back into stock, and
            // stats are recalculated after every removal.
            party->Unequip(r, s);
            c->RecalcStats(0);
        }
    }
}

void CTown::UpdateMansion() {
    // The code treats c >= 0 as a formation slot and any other value as one of the FORMATION_*
    // plates on the left.
    int& c = formationCursor;
    switch (mansionStage) {
        case MANSION_SLOT:
            // Up moves one row of four higher on the grid (slot 2 to 6), reaching at most the top
            // row, slots 8-11. On the reserve and all plates it steps the plate code down by one.
            // Top-row slots and the clear plate ignore up.
            if (keyInput->IsPressed(KEY_UP) && ((c >= 0 && c < 8) || c == FORMATION_UNEQUIP_RESERVE ||
                                                c == FORMATION_UNEQUIP_ALL)) {
                c = c >= 0 ? c + 4 : c - 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_DOWN) &&
                       (c >= 4 || c == FORMATION_UNEQUIP_ALL || c == FORMATION_CLEAR)) {
                c = c >= 4 ? c - 4 : c + 1;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_LEFT) && c >= 0) {
                c = c % 4 != 0 ? c - 1 : FORMATION_UNEQUIP_RESERVE;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_RIGHT) && c != 3 && c != 7 && c != 11) {
                c = c >= 0 ? c + 1 : 0;
                PlayOnce(system->selectSound);
            } else if (keyInput->IsPressed(KEY_DECIDE)) {
                // A slot opens the member picker. Clear empties every formation slot at once,
                // without confirmation. The two unequip plates ask first.
                if (c >= 0 && c < FORMATION_SLOTS) {
                    mansionStage = MANSION_MEMBER;
                } else if (c == FORMATION_CLEAR) {
                    for (int& m : party->formation) m = SLOT_EMPTY;
                } else {
                    mansionStage = MANSION_CONFIRM;
                }
                PlayOnce(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                // Leaving needs at least one front slot whose value is at most 32; otherwise the
                // no-front notice shows and the mansion stays open.
                bool front = false;
                for (int s = 0; s < FRONT_SLOTS; ++s)
                    if (party->formation[s] <= 32) front = true;
                if (!front) {
                    mansionStage = MANSION_NO_FRONT;
                    PlayOnce(system->errorSound);
                } else {
                    PlayOnce(system->cancelSound);
                    system->transitionMode = TRANSITION_COVER;
                }
            }
            break;
        case MANSION_MEMBER:
            // When RosterKeys reports that it handled the key, nothing else is checked this frame.
            if (town_draw::RosterKeys(*keyInput, *system, mansionCursor, mansionPage)) break;
            if (keyInput->IsPressed(KEY_DECIDE)) {
                const int r = MansionIndex();
                // Choosing someone who is already in any slot is refused, including the very slot
                // being edited.
                if (InFormation(*party, r)) {
                    mansionStage = MANSION_IN_PARTY;
                    PlayOnce(system->errorSound);
                } else {
                    // An unjoined card writes SLOT_EMPTY, so it clears the slot instead of adding
                    // someone.
                    if (c >= 0 && c < FORMATION_SLOTS)
                        party->formation[c] = party->joined[r] == 1 ? r : SLOT_EMPTY;
                    mansionStage = MANSION_SLOT;
                    PlayOnce(system->decisionSound);
                }
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                mansionStage = MANSION_SLOT;
                PlayOnce(system->cancelSound);
            }
            break;
        case MANSION_IN_PARTY:
        case MANSION_NO_FRONT:
            // The in-party notice returns to the member picker so another character can be chosen;
            // the no-front notice returns to the grid.
            if (NoticeOver(mansionNoticeFrame))
                mansionStage = mansionStage == MANSION_IN_PARTY ? MANSION_MEMBER : MANSION_SLOT;
            break;
        case MANSION_CONFIRM:
            if (keyInput->IsPressed(KEY_DECIDE)) {
                // The cursor still rests on the plate that opened the prompt, and that is what
                // tells the two unequip actions apart.
                StripEquipment(c == FORMATION_UNEQUIP_RESERVE ? 1 : 0);
                mansionStage = MANSION_SLOT;
                PlayOnce(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                mansionStage = MANSION_SLOT;
                PlayOnce(system->cancelSound);
            }
            break;
        default:
            mansionStage = MANSION_SLOT;
            break;
    }
}

void CTown::DrawMansion() {
    DrawImage(0, 0, mansionBackGround, 1);
    DrawImage(0, 30, mansionAttendant, 1);
    const int c = formationCursor;

    // The grid view serves the slot stage and the two stages that keep the grid visible behind
    // their message. The member and in-party stages fall through to the roster view.
    if (mansionStage == MANSION_SLOT || mansionStage == MANSION_NO_FRONT ||
        mansionStage == MANSION_CONFIRM) {
        party->DrawPanelBase(0, 350);
        for (int i = 0; i < FORMATION_SLOTS; ++i) {
            int x = 0, y = 0;
            SlotPoint(i, &x, &y);
            party->DrawMemberPanel(i, x, y);
        }
        // This frame marks slots only; a cursor resting on a plate is shown by the plate highlight
        // below.
        if (c >= 0 && c < FORMATION_SLOTS) {
            int x = 0, y = 0;
            SlotPoint(c, &x, &y);
            town_draw::Highlight(x - 2, y, system->charaInfoFrameSelect, BLEND_ADD, 255);
        }
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(168, 0, mansionBalloon, 1);
        SetBlendMode(BLEND_NONE, 0);

        struct Plate {
            int cursor, y;
            const char* lines[2];
        };
        static const Plate kPlates[3] = {
            {FORMATION_UNEQUIP_RESERVE, 418, {"パーティ外キャラの", "装備品を外す"}},
            {FORMATION_UNEQUIP_ALL, 360, {"全てのキャラの", "装備品を外す"}},
            {FORMATION_CLEAR, 302, {"全てのキャラを", "パーティから外す"}},
        };
        for (const Plate& p : kPlates) {
            for (int k = 0; k < 2; ++k) {
                DrawImage(-24, p.y + 22 * k, system->llChoices, 1);
                if (c == p.cursor) town_draw::Highlight(-24, p.y + 22 * k, system->llChoices, BLEND_ADD, 255);
                Text(6, p.y + 2 + 22 * k, p.lines[k]);
            }
        }

        if (mansionStage == MANSION_SLOT) {
            Text(224, 28, "あら、来たのね。");
            Text(224, 45, "連れて行く顔ぶれくらい、");
            Text(224, 62, "さっさと決めなさいよ。");
        } else if (mansionStage == MANSION_NO_FRONT) {
            Text(224, 28, "…頭にウジでも湧いたのかしら？");
            Text(224, 45, "戦闘参加キャラが");
            Text(224, 62, "一人もいないじゃない。");
        } else {
            // Only the confirm stage reaches this branch; the question names the group that the
            // chosen plate would strip.
            Text(224, 28, c == FORMATION_UNEQUIP_RESERVE ? "それじゃ、うちでヒマしてる奴らの"
                                                         : "それじゃ、今いる奴ら全員の");
            Text(224, 45, "装備品を引っぺがすわよ。");
            Text(224, 62, "本当にいいのね？");
            DrawImage(470, 60, system->lChoices, 1);
            Text(476, 62, "お願い！…Zｷｰ");
            DrawImage(470, 82, system->lChoices, 1);
            Text(476, 84, "やめる……Xｷｰ");
        }
        return;
    }

    // The member view.
    town_draw::FrontPanels(*party);
    town_draw::RosterCards(*party, mansionPage, mansionCursor);
    // Marks the cards on the current page whose character stands in the formation. Cards sit in
    // two columns, so card 5 is at x 240 + 180 = 420, y 56 + 62 * 2 = 180.
    for (int i = 0; i < 8; ++i)
        if (InFormation(*party, mansionPage * 8 + i))
            DrawImage(240 + 180 * (i % 2), 56 + 62 * (i / 2), inPartyMarker, 1);
    town_draw::PageMarks(mansionPage, pageArrow);
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImage(48, 300, shrineBalloon, 1);
    SetBlendMode(BLEND_NONE, 0);
    if (mansionStage == MANSION_MEMBER) {
        Text(88, 350, "それで、誰を");
        Text(88, 367, "連れて行くのかしら？");
    } else {
        const int r = MansionIndex();
        // Here the stage is the in-party notice; choosing the mansion's mistress gets her own line
        // instead of the name.
        if (r == kMistress) {
            Text(88, 350, "ちょっと、私を二人に");
            Text(88, 367, "増やすつもり？");
            Text(88, 384, "そんな器用な真似、できないわよ。");
        } else {
            const CChara* who = party->Record(r);
            Text(88, 350, "…。");
            DrawFormattedText(88, 367, town_draw::kWhite, "%sはもうパーティに", who ? who->name : "");
            Text(88, 384, "いるじゃないの。");
        }
    }
}
