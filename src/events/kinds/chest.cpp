/*
 * Runs a chest as a step machine. Step 0 is Vessa's first page, step 1 slides the box in with her
 * balloon, steps 2 and 3 are the talk, and steps 4 and 5 hold page 3 under the open and leave
 * plates. Z leads to 10 and 11, where the box fades, the result box names the gift, and the party
 * gets it before Finish marks the chest done. X leads to 20, whose page hands back with no state
 * write, so the chest stays armed. The dungeon view is drawn under every step and its panels over
 * it.
 */
#include "events/kinds/chest.h"

#include <cstdio>

#include "app/system.h"
#include "events/kinds/event_end.h"
#include "events/kinds/prompt.h"
#include "events/kinds/steps.h"
#include "events/kinds/talk_page.h"
#include "events/kinds/view.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/kit.h"

namespace ev {

void LoadChestPictures(CEvent& e, const char* left, const char* right) {
    LoadPictures(e, {left, right, CHEST_PICTURE}, 4);
}

namespace {

const TalkPage kChestPages[] = {
    {0, 1, 0, L, {"あら。"}},
    {2, 1, 2, R, {"宝箱だな。", "どうするんだ？"}},
    {3, 1, 2, L, {"そうねぇ…"}},
    {10, 1, 2, L, {"とりゃ。"}},
    {20, 1, 2, L, {"やめとこ。"}},
};
const PageTable kChestTable = Table("chest", kChestPages);

}  // namespace

int RunChest(CEvent& e, const ChestData& d) {
    CSystem* s = Sys(e);
    const int box = Img(e, 3);
    // Page index 2 is the step-3 page, kept on screen under the answer plates of steps 4 and 5.
    const TalkPage& hmm = kChestPages[2];
    DrawDungeonView(e);
    switch (e.step) {
        case 0:
            ShowPage(e, kChestTable);  // on to step 1
            break;
        case 1: {
            const int c = Rise(e, 10);
            // The box slides in from the right as the counter rises: x is 620 at c = 0 and 220 at
            // c = 10, the resting place every later step draws it at.
            DrawImage(620 - 40 * c, d.cy, box, 1);
            DrawImage(0, 30, Img(e, 1), 1);
            SetBlendMode(BLEND_ALPHA, 200);
            DrawImage(168, 200, s ? s->balloon : 0, 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawLines(L, kChestPages[0].line, 1);
            // The step moves on only once the slide has finished and a decision is read.
            if (c >= 10 && Decided(e)) Goto(e, 2);
            break;
        }
        case 2:
        case 3:
            DrawImage(220, d.cy, box, 1);
            ShowPage(e, kChestTable);  // 2 -> 3 -> 4
            break;
        case 4:
        case 5:
            DrawImage(220, d.cy, box, 1);
            DrawHeldPage(e, hmm);
            // The prompt reads its answer on step 5 and leads to 10 to open or 20 to leave.
            PagePromptStep(e, 5, "開ける…Ｚｷｰ", "やめる…Ｘｷｰ", 10, 20);
            break;
        case 10:
            DrawImage(220, d.cy, box, 1);
            ShowPage(e, kChestTable);  // on to step 11
            break;
        case 11: {
            const int c = Rise(e, 10);
            SetBlendMode(BLEND_ALPHA, 255 - 26 * c);
            DrawImage(220, d.cy, box, 1);
            SetBlendMode(BLEND_NONE, 0);
            DrawHeldPage(e, kChestPages[3]);
            // The result text is cut at 95 bytes by snprintf.
            char text[96];
            if (d.caption) {
                std::snprintf(text, sizeof text, "%s", d.caption);
            } else if (d.item < 0) {
                std::snprintf(text, sizeof text, "SkillPts.%d%s", d.skillPts, d.verb ? d.verb : "");
            } else {
                CParty* p = Par(e);
                // An item id outside 0 to ITEM_COUNT, or a missing party or equipment table,
                // leaves the name empty rather than reading the table.
                const char* name = p && p->equip && d.item >= 0 && d.item < ITEM_COUNT ? p->equip->name[d.item] : nullptr;
                std::snprintf(text, sizeof text, "「%s」%s", name ? name : "", d.verb ? d.verb : "");
            }
            DrawResultBox(s, text, BOX_UPPER);
            if (c >= 10 && Decided(e)) {
                // The gift is given only once, on the decide frame that ends the event.
                if (CParty* p = Par(e)) {
                    if (d.item >= 0) p->FindItem(d.item);  // known, and one more up to 255
                    else p->AddSkillPts(d.skillPts);
                }
                // Only ownId is set, so the chest is marked done and nothing else is armed.
                return Finish(e, {.ownId = d.ownId});
            }
            break;
        }
        case 20:
            DrawImage(220, d.cy, box, 1);
            if (ShowPage(e, kChestTable) == PAGE_TURNED) return HandBack(e);  // stays armed
            break;
        default:
            break;
    }
    DrawDungeonPanels(e);
    return 0;
}

}  // namespace ev
