// The command menu of a front member: attack, spell, focus, swap with a reserve member and
// flight, with the target choice, the swap dialog and the drawing of every stage.
#include <utility>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "enemies/enemy.h"
#include "platform/kit.h"
#include "spells/spell.h"

namespace {

constexpr int kRosterPirra = 9;  // regains twice the SP when she focuses

// Every menu sound goes through this helper, so each one starts in the same play-once mode.
void Play(int handle) { StartSound(handle, PLAY_ONCE, 1); }

// The entries are indexed by commandCursor, and DrawCommand prints entry k on row k. Their order
// therefore has to match the COMMAND_ATTACK..COMMAND_FLEE values that the decide switch in
// CommandInput tests.
const char* const kCommandLabel[5] = {"攻撃", "スペル", "集中", "キャラ入替", "逃走"};

// These are indexed by buff number 0..5 and used only by StatusList. Each format takes the buff's
// own value.
const char* const kBuffUp[6] = {"攻撃上昇%d％", "防御上昇%d％", "魔力上昇%d％",
                                "精神上昇%d％", "敏捷上昇%d％", "回避上昇%d％"};
// The value passed in is the negative buff value, so it prints with its sign. For example, a buff
// of -20 shows the label followed by -20.
const char* const kBuffDown[6] = {"攻撃減少%d％", "防御減少%d％", "魔力減少%d％",
                                  "精神減少%d％", "敏捷減少%d％", "回避減少%d％"};

}  // namespace

// ---------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------

void CBattle::CommandInput() {
    // Without input or system state this returns at once and changes nothing, so the same actor is
    // asked again on the next frame.
    if (!keyInput || !system) return;
    const CKeyInput& k = *keyInput;
    CChara* actor = Member(actingSlot);
    if (!actor) {
        // The acting member has left the front (cannot happen in play): end the turn.
        PassTurn();
        return;
    }

    switch (commandStage) {
        case COMMAND_STAGE_MENU:
            if (k.IsPressed(KEY_UP)) {
                // The five entries wrap: up from 0 (or from any value below it) lands on 4, and
                // down from 4 lands on 0.
                commandCursor = commandCursor <= 0 ? 4 : commandCursor - 1;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DOWN)) {
                commandCursor = commandCursor >= 4 ? 0 : commandCursor + 1;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DECIDE)) {
                switch (commandCursor) {
                    case COMMAND_ATTACK:
                        // CreateSpell(0) is expected to leave the plain attack in spell. A null
                        // spell afterwards means the command is refused and the stage does not
                        // change.
                        CreateSpell(0);
                        if (!spell) {  // no plain attack to make: refused
                            Play(system->errorSound);
                            break;
                        }
                        commandStage = COMMAND_STAGE_TARGET;
                        menuFrame = 0;
                        // The target starts on the first occupied enemy slot, so left and right
                        // begin from a real enemy. With no enemy at all it stays at 0.
                        targetSlot = 0;
                        for (int i = 0; i < ENEMY_SLOTS; ++i)
                            if (enemy[i]) {
                                targetSlot = i;
                                break;
                            }
                        Play(system->decisionSound);
                        break;
                    case COMMAND_SPELL:
                        // Any nonzero silence counter on the acting slot keeps the spell list
                        // closed.
                        if (partyAilment[actingSlot][AILMENT_SILENCE] == 0) {
                            commandStage = COMMAND_STAGE_SPELL;
                            spellCursor = 0;
                            Play(system->decisionSound);
                        } else {
                            Play(system->errorSound);
                        }
                        break;
                    case COMMAND_FOCUS:
                        // Resetting menuFrame restarts the slide-out of the portrait and the top
                        // menu that DrawCommand plays during the focus stage.
                        commandStage = COMMAND_STAGE_FOCUS;
                        menuFrame = 0;
                        Play(system->decisionSound);
                        Play(system->restSound);
                        break;
                    case COMMAND_SWAP:
                        commandStage = COMMAND_STAGE_SWAP_FRONT;
                        menuFrame = 0;
                        Play(system->decisionSound);
                        break;
                    case COMMAND_FLEE:
                        // Only a random battle can be fled; the cursor stays on the entry,
                        // which is how the battle's end tells a flight.
                        if (encounterGroup == ENCOUNTER_RANDOM) {
                            // Setting the transition mode is all the flight does here:
                            // commandStage stays on the menu.
                            system->transitionMode = TRANSITION_COVER;
                            Play(escapeSound);
                        }
                        break;
                    default: break;
                }
            }
            break;

        case COMMAND_STAGE_SPELL: {
            // The cursor is clamped before it indexes spellId and spellCost, so a stale value
            // cannot read outside the slot arrays.
            if (spellCursor < 0 || spellCursor >= SPELL_SLOTS) spellCursor = 0;
            const int s = spellCursor;
            const int id = actor->spellId[s];
            // acted records whether up, down or a valid decide used this frame. Cancel is read
            // only when none of them did, so one press is never taken as two actions.
            bool acted = true;
            if (k.IsPressed(KEY_UP)) {
                // Like the top menu, the list wraps across the five entries 0..4.
                spellCursor = s == 0 ? 4 : s - 1;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DOWN)) {
                spellCursor = s == 4 ? 0 : s + 1;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DECIDE) && id >= 0) {
                // An empty entry is never castable: its decide is ignored.
                if (actor->sp >= actor->spellCost[s]) CreateSpell(id);
                // CreateSpell runs only when SP suffices, so this second check catches both a
                // short SP and an id for which no action could be built. In either case any
                // earlier spell is left untouched.
                if (actor->sp < actor->spellCost[s] || !spell) {
                    Play(system->errorSound);  // SP too low, or no action for the entry
                    break;
                }
                Play(system->decisionSound);
                menuFrame = 0;
                // Whole-side scopes need no target. The command goes straight to the action phase,
                // and the top menu is reset to attack for this member's next turn.
                if (spell->targetScope == SCOPE_ALL_FALLOFF || spell->targetScope == SCOPE_ALL) {
                    commandStage = COMMAND_STAGE_MENU;
                    commandCursor = COMMAND_ATTACK;
                    phase = BATTLE_ACTION;
                } else {
                    commandStage = COMMAND_STAGE_TARGET;
                    targetSlot = 0;
                    // Own-side spells start on the first occupied front slot, and other-side
                    // spells on the first occupied enemy slot.
                    if (spell->targetSide == TARGET_OWN_SIDE) {
                        for (int i = 0; i < FRONT_SLOTS; ++i)
                            if (Member(i)) {
                                targetSlot = i;
                                break;
                            }
                    } else {
                        for (int i = 0; i < ENEMY_SLOTS; ++i)
                            if (enemy[i]) {
                                targetSlot = i;
                                break;
                            }
                    }
                }
            } else {
                acted = false;
            }
            if (!acted && k.IsPressed(KEY_CANCEL)) {
                Play(system->cancelSound);
                commandStage = COMMAND_STAGE_MENU;
                spellCursor = 0;
            }
            break;
        }

        case COMMAND_STAGE_TARGET: {
            if (!spell) {  // nothing to aim: back to the top menu
                commandStage = COMMAND_STAGE_MENU;
                menuFrame = 0;
                break;
            }
            const bool own = spell->targetSide == TARGET_OWN_SIDE;
            // A self spell pins the target to the actor, and left and right are ignored.
            if (own && spell->targetScope == SCOPE_SELF) {
                targetSlot = actingSlot;
            } else if (spell->targetScope == SCOPE_SINGLE) {
                // The lambda picks the member table or the enemy table by side, so one pair of
                // scans serves both kinds of target.
                auto occupied = [&](int i) { return own ? Member(i) != nullptr : enemy[i] != nullptr; };
                const int last = own ? FRONT_SLOTS - 1 : ENEMY_SLOTS - 1;
                int to = -1;
                // Right scans upward and left downward for the nearest occupied slot, skipping
                // gaps. For example, with enemies only in slots 0 and 2, right from 0 goes to 2.
                // At an edge nothing moves and no sound plays.
                if (k.IsPressed(KEY_RIGHT)) {
                    for (int i = targetSlot + 1; i <= last && to < 0; ++i)
                        if (occupied(i)) to = i;
                } else if (k.IsPressed(KEY_LEFT)) {
                    for (int i = targetSlot - 1; i >= 0 && to < 0; --i)
                        if (occupied(i)) to = i;
                }
                if (to >= 0) {
                    targetSlot = to;
                    Play(system->selectSound);
                }
            }
            // Decide keeps spell alive for the action phase and only clears the menu state behind
            // it.
            if (k.IsPressed(KEY_DECIDE)) {
                phase = BATTLE_ACTION;
                commandStage = COMMAND_STAGE_MENU;
                commandCursor = COMMAND_ATTACK;
                menuFrame = 0;
                Play(system->decisionSound);
            } else if (k.IsPressed(KEY_CANCEL)) {
                // Cancel frees the prepared action. Since commandCursor is still COMMAND_SPELL
                // when the action came from the spell list, the player goes back to that list;
                // otherwise to the top menu.
                delete spell;
                spell = nullptr;
                targetSlot = 0;
                menuFrame = 0;
                commandStage = commandCursor == COMMAND_SPELL ? COMMAND_STAGE_SPELL : COMMAND_STAGE_MENU;
                Play(system->cancelSound);
            }
            break;
        }

        case COMMAND_STAGE_FOCUS:
            // Focus waits through a 90-frame count before it pays out. The gain and the turn's end
            // happen only once the count is reached.
            if (focusFrame < 90) {
                ++focusFrame;
            } else {
                const int rate = actor->recoveryRate;
                // The division is done in double so that small maxSp values are not truncated to
                // zero before the multiply. For example, maxSp 300 at rate 10 gives 30.
                int g = static_cast<int>(static_cast<double>(actor->maxSp) / 100.0 * rate);
                if (g > 2 * rate) g = 2 * rate;
                // The gain is capped at twice the rate before the doubling, so in the example
                // above the gain is cut to 20, and that roster entry receives 40. The total is
                // then clipped to maxSp.
                if (party && party->formation[actingSlot] == kRosterPirra) g *= 2;
                actor->sp += g;
                if (actor->sp > actor->maxSp) actor->sp = actor->maxSp;
                // Focusing leaves the slot's gauge at 5000 rather than at zero.
                partyGauge[actingSlot] = 5000;
                phase = BATTLE_PICK;
            }
            break;

        case COMMAND_STAGE_SWAP_FRONT:
            // The front cursor moves over the four front slots 0..3 and does not wrap.
            if (k.IsPressed(KEY_LEFT) && swapFrontCursor > 0) {
                --swapFrontCursor;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_RIGHT) && swapFrontCursor < 3) {
                ++swapFrontCursor;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DECIDE)) {
                const CChara* out = Member(swapFrontCursor);
                // A front member with fewer than 3 TP cannot be swapped out. An empty front slot
                // has no TP to check, so it goes straight on to the reserve choice.
                if (out && out->tp < 3) {
                    commandStage = COMMAND_STAGE_SWAP_TIRED;
                    Play(system->errorSound);
                } else {
                    commandStage = COMMAND_STAGE_SWAP_RESERVE;
                    Play(system->decisionSound);
                }
            } else if (k.IsPressed(KEY_CANCEL)) {
                commandStage = COMMAND_STAGE_MENU;
                menuFrame = 0;
                Play(system->cancelSound);
            }
            break;

        case COMMAND_STAGE_SWAP_RESERVE: {
            int& c = swapReserveCursor;
            // Any cursor outside the reserve slots restarts at slot 4.
            if (c < FRONT_SLOTS || c >= FORMATION_SLOTS) c = 4;
            // The reserve slots form rows of four. Up adds 4 and down subtracts 4, and
            // ReservePanelY draws higher slot numbers further up the screen, so the keys follow
            // the picture. Left and right stop at the row's ends.
            if (k.IsPressed(KEY_UP) && c <= 7) {
                c += 4;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DOWN) && c >= 8) {
                c -= 4;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_LEFT) && c % 4 != 0) {
                --c;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_RIGHT) && c % 4 != 3) {
                ++c;
                Play(system->selectSound);
            } else if (k.IsPressed(KEY_DECIDE)) {
                // The front members are counted so that a swap can never empty the front.
                int front = 0;
                for (int i = 0; i < FRONT_SLOTS; ++i)
                    if (Member(i)) ++front;
                // The swap is refused only when the chosen front slot holds the last front member
                // and the reserve slot is empty.
                if (front == 1 && Member(swapFrontCursor) && !Member(c)) {
                    commandStage = COMMAND_STAGE_SWAP_EMPTY;
                    Play(system->errorSound);
                } else {
                    // After a swap the menu closes and the cursors return to their starting
                    // places. Setting the phase to BATTLE_PICK means the swap uses up this
                    // member's command.
                    SwapSlots(swapFrontCursor, c);
                    commandStage = COMMAND_STAGE_MENU;
                    phase = BATTLE_PICK;
                    swapFrontCursor = 0;
                    c = 4;
                    Play(system->decisionSound);
                }
            } else if (k.IsPressed(KEY_CANCEL)) {
                commandStage = COMMAND_STAGE_SWAP_FRONT;
                c = 4;
                Play(system->cancelSound);
            }
            break;
        }

        case COMMAND_STAGE_SWAP_EMPTY:
        case COMMAND_STAGE_SWAP_TIRED:
            // Either notice stays for 60 frames and then returns to the stage that raised it: the
            // empty-front notice to the reserve choice, the tired notice to the front choice.
            if (noticeFrame < 60) {
                ++noticeFrame;
            } else {
                noticeFrame = 0;
                commandStage = commandStage == COMMAND_STAGE_SWAP_EMPTY ? COMMAND_STAGE_SWAP_RESERVE
                                                                        : COMMAND_STAGE_SWAP_FRONT;
            }
            break;

        // An unknown stage falls back to the top menu.
        default: commandStage = COMMAND_STAGE_MENU; break;
    }
}

void CBattle::SwapSlots(int front, int reserve) {
    // Out-of-range slots, or a front index given as the reserve, make the call do nothing,
    // including the TP payment.
    if (!party || front < 0 || front >= FRONT_SLOTS || reserve < FRONT_SLOTS || reserve >= FORMATION_SLOTS)
        return;
    // The outgoing member pays 1 TP, with a floor of 0.
    if (CChara* out = Member(front)) {
        out->tp -= 1;
        if (out->tp < 0) out->tp = 0;
    }
    // The formation entry, buffs and ailment counters are swapped together, so each unit keeps its
    // own status across the swap.
    std::swap(party->formation[front], party->formation[reserve]);
    for (int i = 0; i < BUFF_COUNT; ++i) std::swap(partyBuff[front][i], partyBuff[reserve][i]);
    for (int i = 0; i < AILMENT_COUNTERS; ++i) std::swap(partyAilment[front][i], partyAilment[reserve][i]);
    // The gauges stay with the slots: whoever comes in is nearly ready.
    if (actingSlot >= 0 && actingSlot < FORMATION_SLOTS) partyGauge[actingSlot] = 7500;
    // The front slot is written after the acting slot, so it gets 7500 whether or not the two are
    // the same. The reserve slot is reset to 5000.
    partyGauge[front] = 7500;
    partyGauge[reserve] = 5000;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

namespace {

// This is the text colour for every caption and label in these drawings.
const unsigned kWhite = 0xFFFFFF;

// Blend for a fade: alpha with the parameter (the kit clamps it to 0..255).
void Fade(int alpha) { SetBlendMode(BLEND_ALPHA, alpha); }
// Each drawing helper ends with this call, so the next draw starts from no blending.
void Plain() { SetBlendMode(BLEND_NONE, 0); }

// Reserve columns reuse the front panels' x spacing: 184 plus 114 per column, where the column is
// slot % 4.
int ReservePanelX(int slot) { return 184 + 114 * (slot % 4); }
// Row 1 (slots 4..7) is drawn at y 226 and row 2 (slots 8..11) at y 108, so each row of four sits
// 118 pixels above the one before.
int ReservePanelY(int slot) { return 344 - 118 * (slot / 4); }

}  // namespace

namespace battle_draw {

// The buff and ailment lines of one unit, stacked upward from y 318, faded with `alpha`
// (255 or more opaque; 0 or less not seen at all, as the kit clamps it).
void StatusList(const CSystem& sys, const int* buff, const int* ailment, int alpha) {
    // Full alpha draws without blending, and lower values fade both the background and the text.
    auto blend = [&] {
        if (alpha >= 255)
            Plain();
        else
            Fade(alpha);
    };
    // n counts the lines drawn so far. Each new line sits 22 pixels above the previous one.
    int n = 0;
    auto line = [&](unsigned colour, const char* format, int value, bool withValue) {
        blend();
        DrawImage(0, 318 - 22 * n, sys.llChoices, 1);
        if (withValue)
            DrawFormattedText(12, 320 - 22 * n, colour, format, value);
        else
            DrawFormattedText(12, 320 - 22 * n, colour, "%s", format);
        ++n;
    };
    // Going from the highest index down puts evasion at the bottom and attack at the top of the
    // buff lines, with the ailment lines stacked above them.
    for (int i = BUFF_COUNT - 1; i >= 0; --i) {
        if (i > BUFF_EVASION || buff[i] == 0) continue;  // element buffs are never listed
        if (buff[i] > 0)
            line(PackColor(160, 160, 255), kBuffUp[i], buff[i], true);
        else
            line(PackColor(255, 160, 160), kBuffDown[i], buff[i], true);
    }
    // Ailment lines carry no value. The label is passed through "%s" rather than used as the
    // format.
    if (ailment[AILMENT_POISON] != 0) line(PackColor(200, 0, 255), "猛毒", 0, false);
    if (ailment[AILMENT_PARALYSIS] != 0) line(PackColor(200, 200, 0), "麻痺", 0, false);
    if (ailment[AILMENT_SILENCE] != 0) line(PackColor(100, 100, 100), "沈黙", 0, false);
    // This call undoes the last blend() call made by line.
    Plain();
}

}  // namespace battle_draw

void CBattle::DrawCommand() {
    if (!system) return;
    const CSystem& sys = *system;
    // An out-of-range acting slot is drawn as slot 0 rather than indexing outside the tables.
    const int act = actingSlot >= 0 && actingSlot < FORMATION_SLOTS ? actingSlot : 0;
    const CChara* actor = Member(act);
    // f runs from 0 to 8 through advance() and drives every slide and fade below. At 8 everything
    // rests in place.
    const int f = menuFrame;

    // All enemy pictures are drawn before any gauge, so a gauge is never covered by a neighbouring
    // picture.
    auto enemiesAndGauges = [&] {
        for (int i = 0; i < ENEMY_SLOTS; ++i)
            if (const CEnemy* e = enemy[i])
                DrawImage(enemyPos[i].x - e->imageWidth / 2, enemyPos[i].y - e->imageHeight / 2, e->image, 1);
        for (int i = 0; i < ENEMY_SLOTS; ++i)
            if (const CEnemy* e = enemy[i]) DrawGauge(SIDE_ENEMY, i, enemyPos[i].x, enemyPos[i].y + e->imageHeight / 2);
    };
    // Gauges are drawn only for occupied front slots, while panels are drawn for all of them.
    auto frontGauges = [&] {
        for (int k = 0; k < FRONT_SLOTS; ++k)
            if (Member(k)) DrawGauge(SIDE_PARTY, k, 187 + 114 * k, 436);
    };
    auto panels = [&] {
        if (!party) return;
        party->DrawPanelBase(0, 350);
        for (int k = 0; k < FRONT_SLOTS; ++k) party->DrawMemberPanel(k, 184 + 114 * k, 356);
        frontGauges();
    };
    auto portraitIn = [&] {
        if (!actor) return;
        // The alpha rises 35 per frame (clamped at 255) while the picture slides in from x -80 at
        // f 0 to x 0 at f 8.
        Fade(35 * f);
        DrawImage(-10 * (8 - f), 30, actor->standImage, 1);
        Plain();
    };
    auto portraitOut = [&] {
        if (!actor) return;
        // This is the reverse of portraitIn: the picture moves to x -80 and its alpha falls from
        // 255 to below zero, which leaves it unseen.
        Fade(255 - 35 * f);
        DrawImage(-10 * f, 30, actor->standImage, 1);
        Plain();
    };
    auto topMenu = [&](bool slidingIn) {
        for (int k = 0; k < 5; ++k) {
            // Each row is indented 8 pixels more than the one above it. Sliding in starts 40
            // pixels left; for example, row 2 at f 0 is at x -16 and comes to rest at 24. The
            // chosen row sits 16 pixels further right.
            int x = slidingIn ? 8 + 8 * k - 5 * (8 - f) : 8 + 8 * k - 5 * f;
            if (k == commandCursor) x += 16;
            const int y = 356 + 23 * k;
            if (slidingIn)
                Plain();
            else
                Fade(255 - 35 * f);
            DrawImage(x, y, sys.lChoices, 1);
            // While sliding out, the glow on the chosen row stops once f reaches 8.
            if (k == commandCursor && (slidingIn || f < 8)) {
                SetBlendMode(BLEND_ADD, 200);
                DrawImage(x, y, sys.lChoices, 1);
                // The fade is restored after the additive glow, so the label fades together with
                // its row.
                if (slidingIn)
                    Plain();
                else
                    Fade(255 - 35 * f);
            }
            DrawFormattedText(x + 12, y + 2, kWhite, "%s", kCommandLabel[k]);
        }
        Plain();
    };
    // Front slots use their panel positions. Other slots use the reserve grid, 2 pixels left of
    // the panel.
    auto highlight = [&](int slot) {
        SetBlendMode(BLEND_ADD, 255);
        if (slot < FRONT_SLOTS)
            DrawImage(182 + 114 * slot, 356, sys.charaInfoFrameSelect, 1);
        else
            DrawImage(182 + 114 * (slot % 4), ReservePanelY(slot), sys.charaInfoFrameSelect, 1);
        Plain();
    };
    auto memberStatus = [&](int slot, int alpha) {
        if (slot < 0 || slot >= FORMATION_SLOTS) return;
        battle_draw::StatusList(sys, partyBuff[slot], partyAilment[slot], alpha);
    };
    // The reserve choice and the empty-front notice share this screen: all panels, both cursors
    // lit, and the status of the reserve member under the cursor.
    auto reserveScreen = [&](const char* caption, int captionX) {
        enemiesAndGauges();
        if (party) {
            party->DrawPanelBase(0, 350);
            for (int k = 0; k < FRONT_SLOTS; ++k) party->DrawMemberPanel(k, 184 + 114 * k, 356);
            for (int k = FRONT_SLOTS; k < FORMATION_SLOTS; ++k)
                party->DrawMemberPanel(k, ReservePanelX(k), ReservePanelY(k));
        }
        frontGauges();
        highlight(swapFrontCursor);
        highlight(swapReserveCursor);
        DrawFormattedText(captionX, 90, kWhite, "%s", caption);
        memberStatus(swapReserveCursor, 255);
    };
    // The counter stops at 8 so that every slide ends at rest and stays there.
    auto advance = [&] {
        if (menuFrame < 8) ++menuFrame;
    };

    switch (commandStage) {
        // The spell list is drawn over the same base as the top menu, so opening it does not
        // restart the slide-in.
        case COMMAND_STAGE_MENU:
        case COMMAND_STAGE_SPELL:
            enemiesAndGauges();
            portraitIn();
            memberStatus(act, 255);
            panels();
            topMenu(true);
            // Every row gets its frame, even an empty entry, so the list keeps a fixed height.
            if (commandStage == COMMAND_STAGE_SPELL && actor) {
                for (int k = 0; k < SPELL_SLOTS; ++k) {
                    const int y = 220 + 23 * k;
                    DrawImage(220, y, sys.lllChoices, 1);
                    DrawImage(540, y, sys.choices, 1);
                    if (k == spellCursor) {
                        SetBlendMode(BLEND_ADD, 200);
                        DrawImage(220, y, sys.lllChoices, 1);
                        Plain();
                    }
                    if (actor->spellId[k] < 0) continue;  // an empty entry shows nothing
                    // Entries the actor cannot afford are greyed, matching the SP check that
                    // refuses them in CommandInput.
                    const unsigned c = actor->sp >= actor->spellCost[k] ? kWhite : PackColor(127, 127, 127);
                    DrawFormattedText(240, y + 2, c, "%s", actor->spellName[k]);
                    DrawFormattedText(550, y + 2, c, "%d SP", actor->spellCost[k]);
                }
                DrawImage(160, 2, sys.messageBox, 1);
                // The cursor is clamped as CommandInput does, so the description box never reads
                // outside the slot arrays.
                const int s = spellCursor >= 0 && spellCursor < SPELL_SLOTS ? spellCursor : 0;
                if (actor->spellId[s] >= 0) {
                    DrawFormattedText(200, 14, kWhite, "%s", actor->spellName[s]);
                    DrawFormattedText(508, 14, kWhite, "消費SP %d", actor->spellCost[s]);
                    for (int j = 0; j < SPELL_TEXT_LINES; ++j)
                        DrawFormattedText(164, 42 + 17 * j, kWhite, "%s", actor->spellText[s][j]);
                }
            }
            advance();
            break;

        case COMMAND_STAGE_TARGET:
            enemiesAndGauges();
            panels();
            if (!spell) break;
            // Own-side targets light their panel and show that member's status.
            if (spell->targetSide == TARGET_OWN_SIDE &&
                (spell->targetScope == SCOPE_SELF || spell->targetScope == SCOPE_SINGLE)) {
                if (targetSlot >= 0 && targetSlot < FRONT_SLOTS) {
                    highlight(targetSlot);
                    memberStatus(targetSlot, 255);
                }
            } else if (spell->targetSide == TARGET_OTHER_SIDE && spell->targetScope == SCOPE_SINGLE &&
                       targetSlot >= 0 && targetSlot < ENEMY_SLOTS && enemy[targetSlot]) {
                const CEnemy* e = enemy[targetSlot];
                const int x = enemyPos[targetSlot].x, y = enemyPos[targetSlot].y;
                // An enemy target is brightened by drawing its picture again with additive
                // blending over the normal one.
                SetBlendMode(BLEND_ADD, 255);
                DrawImage(x - e->imageWidth / 2, y - e->imageHeight / 2, e->image, 1);
                Plain();
                // The name starts at the slot's x, as the action banners do.
                DrawFormattedText(x, y + e->imageHeight / 2 - 17, kWhite, "%s", e->name ? e->name : "");
                battle_draw::StatusList(sys, enemyBuff[targetSlot], enemyAilment[targetSlot], 255);
            }
            break;

        case COMMAND_STAGE_FOCUS:
            enemiesAndGauges();
            portraitOut();
            memberStatus(act, 255 - 35 * f);
            panels();
            topMenu(false);
            if (actor) {
                // The caption follows focusFrame, not menuFrame, so it keeps in step with the
                // 90-frame wait.
                const int ff = focusFrame;
                if (ff < 8) {
                    Fade(35 * ff);
                    // Over the first 8 frames the caption fades in and slides 96 pixels from the
                    // left. At ff 0 it sits at 64 plus 113 per slot with alpha 0.
                    DrawFormattedText(160 - 12 * (8 - ff) + 113 * act, 344, kWhite, "%s", actor->name);
                    DrawFormattedText(172 - 12 * (8 - ff) + 113 * act, 361, kWhite, "%s", "集中");
                    Plain();
                } else {
                    DrawFormattedText(160 + 113 * act, 344, kWhite, "%s", actor->name);
                    DrawFormattedText(172 + 113 * act, 361, kWhite, "%s", "集中");
                }
            }
            advance();
            break;

        // The portrait and top menu slide out while the chosen front slot is lit and its status
        // shown.
        case COMMAND_STAGE_SWAP_FRONT:
            enemiesAndGauges();
            portraitOut();
            panels();
            highlight(swapFrontCursor);
            topMenu(false);
            DrawFormattedText(300, 322, kWhite, "%s", "どのキャラを入れ替えますか？");
            memberStatus(swapFrontCursor, 255);
            advance();
            break;

        case COMMAND_STAGE_SWAP_RESERVE: reserveScreen("誰を戦闘に参加させますか？", 300); break;
        case COMMAND_STAGE_SWAP_EMPTY: reserveScreen("戦闘参加キャラがいなくなってしまいます！", 200); break;

        // The tired notice does not advance the frame and draws no menu: only the field, the lit
        // front slot and the caption.
        case COMMAND_STAGE_SWAP_TIRED:
            enemiesAndGauges();
            panels();
            highlight(swapFrontCursor);
            DrawFormattedText(274, 322, kWhite, "%s", "キャラ入替に必要なTPが足りません！");
            break;

        // An unknown stage still draws the field, so the screen is never left blank.
        default: enemiesAndGauges(); panels(); break;
    }
}
