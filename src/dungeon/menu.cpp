// The camp menu's frame: the main list, status, formation, equipment, rest and the
// return to the town.
#include "dungeon/menu.h"

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "town/town.h"

namespace {

// A roster index held by a formation slot, or -1.
int MemberAt(const CParty* party, int slot) {
    if (slot < 0 || slot >= FORMATION_SLOTS) return -1;
    const int m = party->formation[slot];
    // The roster index must also be in range and refer to a loaded character. An empty or stale
    // slot reads as -1, so callers only need to test m >= 0.
    return m >= 0 && m < CHARA_COUNT && party->chara[m] ? m : -1;
}

}  // namespace

// Only the background loads here. The collaborator pointers arrive later through the setters and
// must all be set before Update runs, since Update dereferences system and the page handlers use
// the rest.
CMenu::CMenu() { backGroundImage = LoadImageFile("img/Menu_BackGround.png", 0); }

void CMenu::Update() {
    // Keys are read only while no screen transition runs, so input during a cover is ignored. The
    // page is still drawn every frame.
    if (system->transitionMode == TRANSITION_NONE) {
        switch (page) {
            case MENU_PAGE_MAIN: UpdateMain(); break;
            case MENU_PAGE_STATUS: UpdateStatus(); break;
            case MENU_PAGE_FORMATION: UpdateFormation(); break;
            case MENU_PAGE_EQUIP: UpdateEquip(); break;
            case MENU_PAGE_REST: UpdateRest(); break;
            case MENU_PAGE_RETURN: UpdateReturn(); break;
            // An unknown page value falls back to the main list.
            default: page = MENU_PAGE_MAIN; break;
        }
    }
    Draw();
    // When UpdateTransition reports 1 the cover has finished, and Leave decides from the current
    // page whether to resume the town or dungeon or to take the party home.
    if (system->transitionMode != TRANSITION_NONE && system->UpdateTransition() == 1) Leave();
}

void CMenu::Sound(int handle) { StartSound(handle, PLAY_ONCE, 1); }

// Slots form rows of four, and a higher row is drawn higher on screen, so up adds 4 and down
// subtracts 4. For example, from slot 5 up gives 9, left gives 4 and right gives 6. From slot 9,
// up is refused because 9 >= 8. Only one key is handled per call, in the order up, down, left,
// right.
int CMenu::GridMove(int& s) {
    if (keyInput->IsPressed(KEY_UP) && s < 8) {
        s += 4;
    } else if (keyInput->IsPressed(KEY_DOWN) && s > 3) {
        s -= 4;
    } else if (keyInput->IsPressed(KEY_LEFT) && s % 4 != 0) {
        s -= 1;
    } else if (keyInput->IsPressed(KEY_RIGHT) && s % 4 != 3) {
        s += 1;
    } else {
        return 0;
    }
    Sound(system->selectSound);
    return 1;
}

// The key is consumed even when no member lies that way. In that case the call returns 1 with
// *moved 0 and s unchanged, so callers skip their other keys for that frame.
int CMenu::StepMember(int& s, int* moved) {
    *moved = 0;
    int dir = 0;
    if (keyInput->IsPressed(KEY_LEFT) && s > 0) {
        dir = -1;
    } else if (keyInput->IsPressed(KEY_RIGHT) && s < FORMATION_SLOTS - 1) {
        dir = 1;
    } else {
        return 0;
    }
    // Empty slots are skipped. For example, with members only in slots 0 and 3, right from slot 0
    // lands on 3.
    for (int t = s + dir; t >= 0 && t < FORMATION_SLOTS; t += dir) {
        if (MemberAt(party, t) >= 0) {
            s = t;
            *moved = 1;
            Sound(system->selectSound);
            break;
        }
    }
    return 1;
}

void CMenu::UpdateMain() {
    if (keyInput->IsPressed(KEY_DOWN)) {
        // The cursor wraps over the five entries 0 to 4.
        mainCursor = mainCursor >= 4 ? 0 : mainCursor + 1;
        Sound(system->selectSound);
    } else if (keyInput->IsPressed(KEY_UP)) {
        mainCursor = mainCursor <= 0 ? 4 : mainCursor - 1;
        Sound(system->selectSound);
    } else if (keyInput->IsPressed(KEY_DECIDE)) {
        // In the town the last two entries, rest and return, are refused with the error sound.
        if (mode == MENU_MODE_TOWN && mainCursor >= 3) {
            Sound(system->errorSound);
        } else {
            // The entry order must match MENU_PAGE_STATUS through MENU_PAGE_RETURN, because entry
            // i opens page i + 1.
            page = mainCursor + 1;
            Sound(system->decisionSound);
        }
    } else if (keyInput->IsPressed(KEY_CANCEL)) {
        // Cancel starts a cover with the page still on main. Once the cover ends, Update calls
        // Leave, which hands control back to the town or dungeon.
        system->transitionMode = TRANSITION_COVER;
        Sound(system->cancelSound);
    }
}

void CMenu::UpdateStatus() {
    if (statusStage == 0) {
        // A grid move takes the whole frame.
        if (GridMove(statusSlot)) return;
        // Only a slot holding a member opens the detail stage.
        if (keyInput->IsPressed(KEY_DECIDE) && MemberAt(party, statusSlot) >= 0) {
            statusStage = 1;
            Sound(system->decisionSound);
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            statusSlot = 0;
            page = MENU_PAGE_MAIN;
            Sound(system->cancelSound);
        }
        return;
    }
    const int m = MemberAt(party, statusSlot);
    // In the detail stage, up and down walk the spell list, left and right step to another member,
    // and cancel returns to the grid.
    if (keyInput->IsPressed(KEY_UP) && statusSpell > 0) {
        --statusSpell;
        Sound(system->selectSound);
        return;
    }
    if (keyInput->IsPressed(KEY_DOWN)) {
        // Down moves only onto a slot holding a spell, so the first empty spell slot ends the
        // list.
        if (m >= 0 && statusSpell < SPELL_SLOTS - 1 && party->chara[m]->spellId[statusSpell + 1] != NO_SPELL) {
            ++statusSpell;
            Sound(system->selectSound);
        }
        return;
    }
    int moved = 0;
    if (StepMember(statusSlot, &moved)) {
        // The spell cursor resets only when the member changed, since the new member's list may be
        // shorter.
        if (moved) statusSpell = 0;
        return;
    }
    if (keyInput->IsPressed(KEY_CANCEL)) {
        statusSpell = 0;
        statusStage = 0;
        Sound(system->cancelSound);
    }
}

// There are three stages: pick a first slot, pick a second slot, then swap. Stage 2 is a separate
// if, so the swap happens in the same frame as the second decide.
void CMenu::UpdateFormation() {
    if (formationStage == 0) {
        if (!GridMove(formationFirst)) {
            if (keyInput->IsPressed(KEY_DECIDE)) {
                formationStage = 1;
                Sound(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                // Leaving is allowed only while some front slot holds a roster index from 0 to 32.
                // Otherwise the error sound plays and the page stays open.
                bool anyFront = false;
                for (int s = 0; s < FRONT_SLOTS; ++s)
                    if (party->formation[s] >= 0 && party->formation[s] <= 32) anyFront = true;
                if (anyFront) {
                    formationFirst = 0;
                    formationSecond = 0;
                    page = MENU_PAGE_MAIN;
                    Sound(system->cancelSound);
                } else {
                    Sound(system->errorSound);
                }
            }
        }
    } else if (formationStage == 1) {
        if (!GridMove(formationSecond)) {
            // Deciding on the first slot again is ignored.
            if (keyInput->IsPressed(KEY_DECIDE) && formationSecond != formationFirst) {
                formationStage = 2;
                Sound(system->decisionSound);
            } else if (keyInput->IsPressed(KEY_CANCEL)) {
                formationSecond = 0;
                formationStage = 0;
                Sound(system->cancelSound);
            }
        }
    }
    if (formationStage == 2) {
        if (formationFirst >= 0 && formationFirst < FORMATION_SLOTS && formationSecond >= 0 &&
            formationSecond < FORMATION_SLOTS) {
            // The swap moves roster indices, including -1 for an empty slot, so a member can be
            // moved into an empty slot.
            const int t = party->formation[formationFirst];
            party->formation[formationFirst] = party->formation[formationSecond];
            party->formation[formationSecond] = t;
        }
        // All three reset, so the next pick starts from slot 0 in stage 0.
        formationStage = formationFirst = formationSecond = 0;
    }
}

void CMenu::BuildPreview() {
    CChara* p = party->preview;
    if (!p) return;
    // The preview is first cleared in the chosen slot. Then, if the cursor is on a known item
    // rather than the unequip row 10, that item is equipped. For example, page 2 row 3 tries item
    // 23. The stock count is not checked here.
    party->Unequip(PREVIEW_CHARA, equipSlot);
    const int i = itemPage * 10 + itemRow;
    if (itemRow < 10 && i >= 0 && i < ITEM_COUNT && party->itemKnown[i] == 1) party->Equip(PREVIEW_CHARA, equipSlot, i);
    p->RecalcStats(mode);
}

void CMenu::UpdateEquip() {
    const int keep = mode;
    if (equipStage == 0) {
        if (GridMove(equipMember)) return;
        if (keyInput->IsPressed(KEY_DECIDE)) {
            const int m = MemberAt(party, equipMember);
            if (m >= 0) {
                // The preview starts as a copy of the chosen member. Later cursor moves change
                // only the copy, never the member.
                party->CopyToPreview(m);
                equipStage = 1;
                Sound(system->decisionSound);
            } else {
                Sound(system->errorSound);
            }
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            Sound(system->cancelSound);
            equipMember = 0;
            page = MENU_PAGE_MAIN;
        }
        return;
    }
    const int m = MemberAt(party, equipMember);
    if (m < 0) {  // the member is gone (never through the menu's own keys)
        equipStage = 0;
        return;
    }
    CChara* c = party->chara[m];
    // Out-of-range cursors are pulled back to 0 before use. itemRow 10 is the unequip row, and
    // itemPage runs from 0 to 9.
    if (equipSlot < 0 || equipSlot >= EQUIP_SLOTS) equipSlot = 0;
    if (itemRow < 0 || itemRow > 10) itemRow = 0;
    if (itemPage < 0 || itemPage > 9) itemPage = 0;
    if (equipStage == 1) {
        int moved = 0;
        if (keyInput->IsPressed(KEY_UP) && equipSlot != 0) {
            --equipSlot;
            Sound(system->selectSound);
        } else if (keyInput->IsPressed(KEY_DOWN) && equipSlot != 2) {
            ++equipSlot;
            Sound(system->selectSound);
        } else if (StepMember(equipMember, &moved)) {
            // Reaching another member re-seeds the preview from that member's roster entry. The
            // stage and the slot cursor stay as they are.
            if (moved) party->CopyToPreview(party->formation[equipMember]);
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            // The preview is built on entry, so the first frame of the list already shows the item
            // under the cursor.
            BuildPreview();
            equipStage = 2;
            Sound(system->decisionSound);
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            Sound(system->cancelSound);
            equipSlot = 0;
            equipStage = 0;
        }
        return;
    }
    // Stage 2: the item list.
    bool cursor = true;
    if (keyInput->IsPressed(KEY_UP) && itemRow > 0) {
        --itemRow;
    } else if (keyInput->IsPressed(KEY_DOWN) && itemRow < 10) {
        ++itemRow;
    } else if (keyInput->IsPressed(KEY_LEFT)) {
        itemPage = itemPage <= 0 ? 9 : itemPage - 1;
    } else if (keyInput->IsPressed(KEY_RIGHT)) {
        itemPage = itemPage >= 9 ? 0 : itemPage + 1;
    } else {
        cursor = false;
    }
    // Any cursor move rebuilds the preview and ends the frame.
    if (cursor) {
        Sound(system->selectSound);
        BuildPreview();
        return;
    }
    if (keyInput->IsPressed(KEY_DECIDE)) {
        const int o = c->equipSlot[equipSlot];
        // o is what the slot holds. worn separates a real item index from NO_ITEM or any other
        // out-of-range value. Such a value is still unequipped but is not added back to the stock.
        const bool worn = o >= 0 && o < ITEM_COUNT;
        // Row 10 only unequips and returns the item to stock. An already empty slot gives the
        // error sound.
        if (itemRow == 10) {
            if (o != NO_ITEM) {
                if (worn) party->AddItem(o, 1);
                party->Unequip(m, equipSlot);
                c->RecalcStats(keep);
                Sound(system->decisionSound);
                equipStage = 1;
            } else {
                Sound(system->errorSound);
            }
            return;
        }
        const int i = itemPage * 10 + itemRow;
        // The chosen item needs at least one in stock. The old item is marked known and returned
        // before one of the new item is taken and equipped.
        if (party->itemCount[i] >= 1) {
            if (o != NO_ITEM) {
                if (worn) {
                    party->itemKnown[o] = 1;
                    party->AddItem(o, 1);
                }
                party->Unequip(m, equipSlot);
            }
            party->AddItem(i, -1);
            party->Equip(m, equipSlot, i);
            c->RecalcStats(keep);
            Sound(system->decisionSound);
            equipStage = 1;
        } else {
            Sound(system->errorSound);
        }
    } else if (keyInput->IsPressed(KEY_CANCEL)) {
        // Leaving the list re-copies the member, so the preview drops the item that was under the
        // cursor.
        equipStage = 1;
        party->CopyToPreview(m);
        Sound(system->cancelSound);
    }
}

void RestParty(CParty* party) {
    for (int s = 0; s < FORMATION_SLOTS; ++s) {
        const int m = party->formation[s];
        if (m < 0 || m >= CHARA_COUNT || !party->chara[m]) continue;
        CChara& c = *party->chara[m];
        // A member with 2 TP or less is skipped entirely, so this step never takes TP below 1.
        if (c.tp <= 2) continue;
        // Recovery is recoveryRate percent of the maximum, added and then capped. For example,
        // maxHp 250, rate 20 and hp 100 give 250 / 100 * 20 + 100 = 150. The double keeps
        // fractions until the final truncation.
        int hp = static_cast<int>(static_cast<double>(c.maxHp) / 100.0 * c.recoveryRate + c.hp);
        c.hp = hp > c.maxHp ? c.maxHp : hp;
        int sp = static_cast<int>(static_cast<double>(c.maxSp) / 100.0 * c.recoveryRate + c.sp);
        c.sp = sp > c.maxSp ? c.maxSp : sp;
        c.tp -= 2;
    }
}

void CMenu::UpdateRest() {
    if (restStage == 0) {
        if (keyInput->IsPressed(KEY_UP) || keyInput->IsPressed(KEY_DOWN)) {
            restChoice = restChoice == 0 ? 1 : 0;
            Sound(system->selectSound);
        } else if (keyInput->IsPressed(KEY_DECIDE)) {
            // Choosing 0, or any rest outside the dungeon, closes the question with the cancel
            // sound. A real rest applies its recovery at once, before the fade.
            if (restChoice == 0 || mode != MENU_MODE_DUNGEON) {
                page = MENU_PAGE_MAIN;
                restChoice = 0;
                Sound(system->cancelSound);
            } else {
                RestParty(party);
                restStage = 1;
                restChoice = 0;
                Sound(system->restSound);
            }
        } else if (keyInput->IsPressed(KEY_CANCEL)) {
            page = MENU_PAGE_MAIN;
            restChoice = 0;
            Sound(system->cancelSound);
        }
    } else if (restStage == 1) {
        // restCounter runs from 0 to 12, one step per frame, and drives the white fade drawn by
        // DrawRestPage. The frame after it reaches 12 hands over to the TP check.
        if (restCounter < 12) {
            ++restCounter;
        } else {
            restStage = 2;
            restCounter = 0;
        }
    } else {
        UpdateTpCheck();
    }
}

void CMenu::UpdateReturn() {
    const bool toggle = keyInput->IsPressed(KEY_UP) || keyInput->IsPressed(KEY_DOWN);
    if (toggle) {
        returnChoice = returnChoice == 0 ? 1 : 0;
        Sound(system->selectSound);
        return;
    }
    const bool decide = keyInput->IsPressed(KEY_DECIDE);
    // Decide takes priority when both keys are pressed.
    const bool cancel = !decide && keyInput->IsPressed(KEY_CANCEL);
    if (!decide && !cancel) return;
    if (returnStage == 0) {
        // Two confirmations are needed. The first yes moves to stage 1. The second starts the
        // cover with the page still on RETURN, so Leave then takes the party home. A no or cancel
        // in either stage, and any choice in the town, goes back to the main list.
        if (decide && returnChoice == 1 && mode == MENU_MODE_DUNGEON) {
            returnChoice = 0;
            returnStage = 1;
            Sound(system->decisionSound);
        } else {
            returnChoice = 0;
            page = MENU_PAGE_MAIN;
            Sound(system->cancelSound);
        }
    } else {
        if (decide && returnChoice == 1 && mode == MENU_MODE_DUNGEON) {
            system->transitionMode = TRANSITION_COVER;
            Sound(system->warpSound);
        } else {
            returnChoice = 0;
            returnStage = 0;
            page = MENU_PAGE_MAIN;
            Sound(system->cancelSound);
        }
    }
}

void CMenu::Leave() {
    // Leave is reached only when a cover ends, and the page tells why the cover started.
    if (page == MENU_PAGE_MAIN) {
        activeFlag = 0;
        mainCursor = 0;
        if (mode == MENU_MODE_TOWN) {
            town->activeFlag = 1;
            town->menuRequest = 0;
        } else {
            dungeon->SetActive(1);
        }
    } else if (page == MENU_PAGE_REST || page == MENU_PAGE_RETURN) {
        // The floor's observed map is kept with the party as it goes home.
        dungeon->WriteObservedMap(dungeon->floor);
        // The floor is used for the map write above before it is cleared to 0.
        dungeon->floor = 0;
        activeFlag = 0;
        page = MENU_PAGE_MAIN;
        // The rest, TP check and return state all reset, so the next visit to those pages starts
        // at stage 0.
        restStage = restCounter = tpSlot = tpStage = tpCounter = returnStage = returnChoice = 0;
        // The dungeon music stops and the floor and battle resources are released before the town
        // music loads and the town takes over.
        StopSound(dungeon->bgm);
        dungeon->UnloadFloor();
        battle->FreeResources();
        town->bgm = LoadSound(assets::BGM_TOWN, 3, -1);
        town->SetActive(1);
        town->RestoreFormation();
    }
}
