// TP exhaustion: members whose TP has run out leave the formation one by one; with the
// front row empty the party heads home.
#include "dungeon/tp_check.h"

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/menu.h"
#include "party/party.h"
#include "platform/kit.h"

namespace {

// One roster member's farewell: count is how many leading entries of line hold text (1-3 in the
// table below); entries past count are null from the aggregate initialisation and are never copied
// out.
struct Farewell {
    int count;
    const char* line[TP_LINES_MAX];
};

// What each roster member says when TP runs out in the dungeon.
const Farewell kFarewell[CHARA_COUNT] = {
    {2, {"もう無理、足が動かないわ。", "悪いけど先に休ませてもらうわね。"}},                       // Vessa
    {2, {"悪ぃ、俺はここまでだな…", "後は任せたぜ。"}},                                         // Kelwin
    {2, {"もう歩けないわよ！", "私は先に帰らせてもらうわ。"}},                                 // Odrana
    {2, {"申し訳ございません、体力の限界かと。", "お先に失礼いたします。"}},                    // Ilvette
    {2, {"研究者に長旅は堪えるのよ…", "私は一度引き上げるわね。"}},                             // Bramwyn
    {2, {"トゥッパ、もうへとへとなの…", "先に帰ってるね。"}},                                   // Tuppa
    {1, {"もう一歩も歩けませんよぉ…"}},                                                          // Tibbane
    {2, {"あ、あたいは疲れてなんかないんだから！", "…ちょっと休むだけだ！"}},                  // Praxel
    {2, {"ここで無理をしては元も子もありませんよ。", "私は先に戻りますからね。"}},              // Havelle
    {2, {"不覚です…もう剣が上がりません。", "一度退かせていただきます。"}},                     // Pirra
    {2, {"人形たちも僕もくたくただね。", "一足先に失礼するよ。"}},                               // Quillane
    {2, {"お腹すいて動けないよぉ…", "先に帰ってご飯食べるのぉ。"}},                             // Dovessa
    {2, {"あたし、もう限界だってば！", "虫たちの世話もあるし帰るじゃん。"}},                    // Nimbet
    {3, {"あかん、もう拳が上がらへん…", "今日はここまでや。", "次はもっと強い奴とやらせてや！"}},  // Brakka
    {2, {"取材はここで一旦中断です。", "あたし、もうクタクタなのよね…"}},                       // Zelis
    {2, {"自分、もう限界っす…", "先に戻ってるっす！"}},                                         // Zirrow
    {2, {"拙者、ここで力尽きたでござる…", "無念でござる。"}},                                   // Thaddra
    {2, {"ボク、もう疲れちゃったよ。", "先に帰ってるね。また遊ぼっか。"}},                      // Mirrow
    {2, {"あたし、もうヘトヘトだよ。", "続きの話は後で聞かせてよね。"}},                        // Orlith
    {2, {"わたし、もう消えそうです…", "お先に、失礼します…"}},                                  // Gorrisk
    {2, {"少々疲れたようだね。", "私は先に休ませてもらうよ。"}},                                 // Ostrel
    {2, {"もう嫌、汗だくなのよねぇ。", "先に帰らせてもらうわぁ。"}},                             // Callix
    {2, {"あたしもここまでだね。", "無茶すんじゃないよ、あんたたち。"}},                         // Bertrava
    {2, {"我が舞台もここで幕引きである…", "さらばなのだ！"}},                                   // Drusk
    {3, {"あー、もう無理だし。", "腹も減ったし帰るわ。", "また暴れる時は呼べよな？"}},           // Selvane
    {3, {"もう動けないの！", "おうちに帰ってお昼寝するの。", "次はもっと爆発させようね？"}},     // Isolet
    {2, {"あたい、もうへとへとだにゃ…", "先に帰って丸くなるにゃ。"}},                           // Tamsk
    {3, {"もう疲れましたよー。", "歩くのは嫌いなんですけどー。", "先に帰って休みますよー。"}},  // Seruvel
    {2, {"わしはもう限界じゃ…", "帰って一杯やらせてもらうかのう。"}},                           // Bolvi
    {3, {"不覚です、体力が尽きました。", "私はここで退きます。", "皆も無理はしないようになさい。"}},  // Nessaret
    {2, {"わたくしとしたことが、疲れましたわ。", "先に失礼いたしますの。"}},                    // Ormelda
    {2, {"…ここまでのようだ。", "私は先に戻るとしよう。"}},                                     // Gideral
};

// Ilvette's own first line after a rest that did not help.
const char* const kIlvetteRestLine = "休憩しても疲れが取れませんでした。";

// The leader's two lines when nobody is left in the front row.
const char* const kClosing[2] = {"あ～あ、みんなバテちゃったわね。", "今日のところは帰るとしましょ。"};

// Gives the roster index in a formation slot, or -1 when the party is null, the slot is outside
// 0..FORMATION_SLOTS-1, the stored index is outside the roster, or that roster entry has no
// character. Callers can then read party->chara[m] directly.
int Member(const CParty* party, int slot) {
    if (!party || slot < 0 || slot >= FORMATION_SLOTS) return -1;
    const int m = party->formation[slot];
    return m >= 0 && m < CHARA_COUNT && party->chara[m] ? m : -1;
}

}  // namespace

// Fills lines with pointers into the static tables and returns how many it filled, 0-3; later
// entries keep what the caller put there. The dungeon popup gives every roster member its own
// lines. The menu popup gives lines only to roster 0-4, and Ilvette (3) gets her rest line
// followed by her two dungeon lines. An out-of-range roster gives 0.
int TpFarewellLines(int popup, int roster, const char* lines[TP_LINES_MAX]) {
    if (roster < 0 || roster >= CHARA_COUNT) return 0;
    const Farewell& f = kFarewell[roster];
    if (popup == TP_POPUP_DUNGEON) {
        for (int i = 0; i < f.count; ++i) lines[i] = f.line[i];
        return f.count;
    }
    // The camp menu has lines of its own for the first five members only.
    if (roster == 3) {
        lines[0] = kIlvetteRestLine;
        lines[1] = f.line[0];
        lines[2] = f.line[1];
        return 3;
    }
    if (roster > 4) return 0;
    for (int i = 0; i < f.count; ++i) lines[i] = f.line[i];
    return f.count;
}

int TpClosingLines(const char* lines[TP_LINES_MAX]) {
    lines[0] = kClosing[0];
    lines[1] = kClosing[1];
    return 2;
}

// Advances the check by one frame on variables the caller keeps between frames. In SCAN it looks
// at one slot per frame, skipping an empty slot or a member with TP of 1 or more. A member below 1
// opens SHOW, where counter climbs to 8 over eight frames and waits for KEY_DECIDE; HIDE then
// counts back to 0, empties that slot and resumes the scan at the next slot. A slot of
// FORMATION_SLOTS marks the finished walk.
int StepTpCheck(int& slot, int& stage, int& counter, CParty* party, CKeyInput* keys, CSystem* system) {
    if (slot < 0 || slot > FORMATION_SLOTS) slot = 0;
    if (stage == TP_STAGE_SCAN && slot < FORMATION_SLOTS) {
        const int m = Member(party, slot);
        if (m < 0 || party->chara[m]->tp >= 1) {
            ++slot;
        } else {
            // The SHOW block below runs in this same frame, so a counter of 0 is already 1 on the
            // frame the member is found.
            stage = TP_STAGE_SHOW;
        }
    }
    if (stage == TP_STAGE_SHOW || stage == TP_STAGE_HIDE) {
        if (stage == TP_STAGE_SHOW && counter < 8) {
            ++counter;
        } else if (stage == TP_STAGE_HIDE && counter > 0) {
            --counter;
        }
        // Decide is read only after the fade-in completes; the HIDE test below fails this frame
        // because counter is still 8, so the count down starts next frame.
        if (stage == TP_STAGE_SHOW && counter == 8 && keys->IsPressed(KEY_DECIDE)) stage = TP_STAGE_HIDE;
        if (stage == TP_STAGE_HIDE && counter == 0) {
            if (slot < FORMATION_SLOTS) party->formation[slot] = SLOT_EMPTY;
            stage = TP_STAGE_SCAN;
            ++slot;
        }
    }
    // Counts up to 8 from wherever counter stands. This stage never returns TP_CHECK_ENDED and
    // never leaves by itself; Decide only sets transitionMode.
    if (stage == TP_STAGE_FRONT_EMPTY) {
        if (counter < 8) ++counter;
        if (counter == 8 && keys->IsPressed(KEY_DECIDE)) system->transitionMode = TRANSITION_COVER;
    }
    // Only slots below FRONT_SLOTS count. With all of them SLOT_EMPTY, the stage becomes
    // FRONT_EMPTY; otherwise the call returns TP_CHECK_ENDED with slot back at 0 and stage still
    // SCAN, ready for the next check.
    if (slot >= FORMATION_SLOTS) {
        slot = 0;
        bool frontEmpty = true;
        for (int s = 0; s < FRONT_SLOTS; ++s)
            if (party->formation[s] != SLOT_EMPTY) frontEmpty = false;
        if (frontEmpty) {
            stage = TP_STAGE_FRONT_EMPTY;
        } else {
            return TP_CHECK_ENDED;
        }
    }
    return TP_CHECK_RUNNING;
}

// Reads the same slot, stage and counter as StepTpCheck. At counter c the portrait is drawn at x =
// 10c - 80 with alpha 35c. For example, c 0 gives x -80, c 4 gives x -40 with alpha 140, and c 8
// gives x 0, so it slides in during SHOW and out during HIDE.
void DrawTpPopup(int slot, int stage, int counter, int popup, CParty* party, CSystem* system) {
    const int c = counter;
    const char* lines[TP_LINES_MAX] = {};
    int count = 0;
    int stand = 0;
    if (stage == TP_STAGE_SHOW || stage == TP_STAGE_HIDE) {
        const int m = Member(party, slot);
        if (m < 0) return;
        stand = party->chara[m]->standImage;
        SetBlendMode(BLEND_ALPHA, 35 * c);
        DrawImage(10 * c - 80, 30, stand, 1);
        SetBlendMode(BLEND_NONE, 0);
        // The balloon and the text appear only while fully shown and waiting for Decide; during
        // HIDE only the sliding portrait is drawn.
        if (stage != TP_STAGE_SHOW || c != 8) return;
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(168, 200, system->balloon, 1);
        SetBlendMode(BLEND_NONE, 0);
        DrawImage(220, 150, system->llChoices, 1);
        DrawImage(244, 172, system->lllChoices, 1);
        DrawFormattedText(240, 152, 0xFFFFFF, "%s", "TP切れです！");
        DrawFormattedText(264, 174, 0xFFFFFF, "%sが離脱します！", party->chara[m]->name);
        count = TpFarewellLines(popup, m, lines);
    } else if (stage == TP_STAGE_FRONT_EMPTY) {
        // chara[0] is roster entry 0, not the member in formation slot 0; with no party or no such
        // character, image 0 is drawn.
        const CChara* leader = party ? party->chara[0] : nullptr;
        SetBlendMode(BLEND_ALPHA, 35 * c);
        DrawImage(10 * c - 80, 30, leader ? leader->standImage : 0, 1);
        SetBlendMode(BLEND_NONE, 0);
        if (c != 8) return;
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImage(168, 200, system->balloon, 1);
        SetBlendMode(BLEND_NONE, 0);
        count = TpClosingLines(lines);
    }
    // Lines sit 17 pixels apart from y 230, so three lines land at 230, 247 and 264; in SCAN count
    // stays 0 and nothing is written.
    for (int i = 0; i < count; ++i) DrawFormattedText(208, 230 + 17 * i, 0xFFFFFF, "%s", lines[i]);
}

// Runs the shared check on the dungeon's own fields and returns to DUNGEON_IDLE once it ends with
// a front member left.
void CDungeon::UpdateTpCheck() {
    if (StepTpCheck(tpSlot, tpStage, tpCounter, party, keyInput, system) == TP_CHECK_ENDED)
        state = DUNGEON_IDLE;
}

void CDungeon::DrawTpCheck() { DrawTpPopup(tpSlot, tpStage, tpCounter, TP_POPUP_DUNGEON, party, system); }

// On the end of the check, the menu shows its main page again and restStage is reset to 0.
void CMenu::UpdateTpCheck() {
    if (StepTpCheck(tpSlot, tpStage, tpCounter, party, keyInput, system) == TP_CHECK_ENDED) {
        page = MENU_PAGE_MAIN;
        restStage = 0;
    }
}

void CMenu::DrawTpCheck() { DrawTpPopup(tpSlot, tpStage, tpCounter, TP_POPUP_MENU, party, system); }
