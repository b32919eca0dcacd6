/*
 * Draws the dungeon and town backgrounds and panels that events put under and over their talk, and
 * drives the system transition. The dungeon floor number picks both the header's name and its x
 * position.
 */
#include "events/kinds/view.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/kinds/steps.h"
#include "party/party.h"
#include "platform/kit.h"
#include "town/town.h"

namespace ev {

void DrawDungeonGround(CEvent& e) {
    CSystem* s = Sys(e);
    CDungeon* d = Dun(e);
    DrawImage(0, 0, s ? s->wallPaper : 0, 0);
    if (!d) return;
    d->DrawMapGrid();
    // The party symbol is drawn inside the row loop, straight after its own row's event symbols,
    // so the rows below are drawn over it.
    for (int row = 0; row < MAP_SIZE; ++row) {
        d->DrawEventSymbols(row);
        if (row == d->y) d->DrawPartySymbol();
    }
    DrawImage(0, 0, d->floorGroundImage, 1);
}

void DrawDungeonFrame(CEvent& e) {
    CDungeon* d = Dun(e);
    if (!d) return;
    DrawImage(0, 0, d->backGroundImage, 1);
    // The gauge is printed with one decimal place.
    DrawFormattedText(74, 360, kWhite, "%.1f％", static_cast<double>(d->encounterGauge));
}

void DrawDungeonView(CEvent& e) {
    DrawDungeonGround(e);
    DrawDungeonFrame(e);
}

void DrawDungeonPanels(CEvent& e) {
    CDungeon* d = Dun(e);
    // Without a dungeon the name x is 0, but DrawDungeonPanelsAt then draws no header anyway.
    DrawDungeonPanelsAt(e, d ? EventFloorNameX(d->floor) : 0);
}

void DrawDungeonPanelsAt(CEvent& e, int nameX) {
    if (CParty* p = Par(e)) {
        p->DrawPanelBase(0, 350);
        for (int i = 0; i < FRONT_SLOTS; ++i) p->DrawMemberPanel(i, 184 + 114 * i, 356);
    }
    if (CDungeon* d = Dun(e)) {
        DrawFormattedText(512, 14, kWhite, "%dF", d->floor);
        if (const char* name = EventFloorName(d->floor)) DrawFormattedText(nameX, 31, kWhite, "%s", name);
    }
}

// The town's base layer is multiplied over the wallpaper. The blend is reset before the backdrop
// so the backdrop draws normally.
void DrawTownView(CEvent& e, int backdrop, int backdropY) {
    CSystem* s = Sys(e);
    CTown* t = Twn(e);
    DrawImage(0, 0, s ? s->wallPaper : 0, 0);
    SetBlendMode(BLEND_MULTIPLY, 0);
    DrawImage(0, 0, t ? t->backGroundBase : 0, 0);
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(0, backdropY, backdrop, 1);
}

void DrawTownPanels(CEvent& e) {
    if (CParty* p = Par(e)) {
        p->DrawPanelBase(0, 350);
        for (int i = 0; i < FRONT_SLOTS; ++i) p->DrawMemberPanel(i, 184 + 114 * i, 356);
    }
}

// Returns 0 with no system or no mode set; otherwise it returns whatever UpdateTransition returns.
int RunTransition(CEvent& e) {
    CSystem* s = Sys(e);
    if (!s || s->transitionMode == TRANSITION_NONE) return 0;
    return s->UpdateTransition();
}

const char* EventFloorName(int floor) {
    static const char* const kNames[FLOOR_COUNT] = {
        "大自然の支配に挑んだ路",
        "氷の妖精が迷い戸惑う通路",
        "城塞都市Castrigan",
        "全ての愛と死が集う大聖堂",
        "酒臭い湖畔の森の陰から",
        "豊穣に輝く落葉の秋",
        "地球儀へと至る道",
        "暗く静まる夜の帳",
        "死ぬがよい大迷宮",
        "希望を見失った鉄の迷宮",
        "満たんドリンクに絶望を覚えた路",
        "永遠を渇望した老人の棺",
        "二進の値に惑う転移の間",
        "挑戦迷宮19日目　256LDK",
        "底暗い影が満ちた異空窟",
        "未知の知性体と接触した不可知戦域",
        "神に連なる星々の間",
        "不可逆の螺旋軌道",
        "楽園を夢見た殉教者が力尽きた大迷宮",
        "Quarrowen",
    };
    // Floors 1..FLOOR_COUNT map to index floor - 1. Anything else gives null, and then no name is
    // drawn.
    return floor >= 1 && floor <= FLOOR_COUNT ? kNames[floor - 1] : nullptr;
}

// Floor 11 gives 360, and every unlisted floor gives 410.
int EventFloorNameX(int floor) {
    switch (floor) {
        case 1: return 424;
        case 11: return 360;
        case 16: return 340;
        case 19: return 320;
        default: return 410;
    }
}

}  // namespace ev
