// The party panels, the roster card and the status panels.
#include "app/system.h"
#include "party/party.h"
#include "platform/kit.h"

namespace {

// This is the text colour for values equal to their comparison and for the roster card's text.
const unsigned kWhite = 0xFFFFFF;

// Draws the digits of a value right to left from place p (x + 94 - 8p); 0 draws nothing.
void DrawDigits(const CSystem* sys, int value, int x, int y, int& p) {
    // The loop runs while value >= pow10, so 0 and negative values draw nothing. pow10 is long
    // long so that it can pass 10^9 without overflow. For example, 305 draws 5 at x+94, 0 at x+86
    // and 3 at x+78, and leaves p at 3.
    for (long long pow10 = 1; value >= pow10; pow10 *= 10) {
        int digit = static_cast<int>((value % (pow10 * 10)) / pow10);
        DrawImage(x + 94 - 8 * p, y, sys->mFigure[digit], 1);
        p++;
    }
}

// The maximum is drawn rightmost, then the slash, then the current value to its left, so the line
// reads current/maximum, right-aligned at x+94. For example, HP 45 of 120 draws 120 at places 0-2,
// the slash at place 3 (x+70) and 45 at places 4-5.
void DrawValueLine(const CSystem* sys, int current, int maximum, int x, int y) {
    int p = 0;
    DrawDigits(sys, maximum, x, y, p);
    DrawImage(x + 94 - 8 * p, y, sys->mSlash, 1);
    p++;
    DrawDigits(sys, current, x, y, p);
}

}  // namespace

void CParty::DrawPanelBase(int x, int y) {
    SetBlendMode(BLEND_MULTIPLY, 0);
    DrawImage(x, y, charaInfoBase1, 1);
    // The blend mode must return to none here; otherwise base2 and every later draw would also be
    // multiplied.
    SetBlendMode(BLEND_NONE, 0);
    DrawImage(x, y - 4, charaInfoBase2, 1);
}

void CParty::DrawMemberPanel(int slot, int x, int y) {
    if (slot < 0 || slot >= FORMATION_SLOTS) return;
    const int m = formation[slot];
    // A formation entry outside 0-31, such as SLOT_EMPTY, has no record and shows the empty face
    // at alpha 127.
    const CChara* c = (m >= 0 && m < CHARA_COUNT) ? chara[m] : nullptr;
    if (!c) {
        SetBlendMode(BLEND_ALPHA, 127);
        DrawImage(x + 2, y + 1, emptyFace, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        DrawImage(x + 2, y + 1, c->lFace, 1);
    }
    // The frame goes over the face in both cases. The values below are skipped when there is no
    // record or no system.
    DrawImage(x, y, charaInfoFrame, 1);
    if (!c || !system) return;

    // Two places for TP: a value of 100 or more shows 99.
    int tp = c->tp < 0 ? 0 : (c->tp > 99 ? 99 : c->tp);
    DrawImage(x + 94, y + 72, system->mFigure[tp % 10], 1);
    if (tp >= 10) DrawImage(x + 88, y + 72, system->mFigure[tp / 10], 1);

    DrawValueLine(system, c->hp, c->maxHp, x, y + 88);
    DrawValueLine(system, c->sp, c->maxSp, x, y + 102);
}

void CParty::DrawCharaCard(int index, int x, int y) {
    DrawImage(x, y, sCharaInfoBase, 1);
    // The base is always drawn, but face, level and name appear only for a joined roster record;
    // index 32 shows the bare base.
    if (index < 0 || index >= CHARA_COUNT || joined[index] != 1 || !chara[index]) return;
    const CChara* c = chara[index];
    DrawImage(x + 6, y + 4, c->sFace, 1);
    DrawFormattedText(x + 58, y + 16, kWhite, "LV %d", c->level);
    DrawFormattedText(x + 58, y + 34, kWhite, "%s", c->name);
}

void CParty::DrawStatus(int index, int x, int y) {
    const CChara* c = Record(index);
    if (!c) return;
    DrawImage(x - 1, y - 1, statusInfoBase, 1);
    // Passing no comparison makes every value compare with itself, so the whole panel draws in
    // kWhite.
    DrawStatusValues(*c, nullptr, x, y);
}

void CParty::DrawStatusPreview(int index, int x, int y) {
    const CChara* against = Record(index);
    // The preview holds whatever CopyToPreview last put in it, and zeros before the first copy.
    if (!against || !preview) return;
    DrawImage(x - 1, y - 1, statusInfoBase, 1);
    DrawStatusValues(*preview, against, x, y);
}

void CParty::DrawStatusValues(const CChara& c, const CChara* against, int x, int y) {
    struct Entry {
        int value;
        int other;
        int dx, dy;
        const char* label;   // drawn before the value
        const char* suffix;  // drawn after it
    };
    // With no comparison record, o is c itself, so every value equals its comparison.
    const CChara& o = against ? *against : c;
    const Entry entries[] = {
        {c.maxHp, o.maxHp, 3, -1, "ＨＰ　", ""},
        {c.maxSp, o.maxSp, 121, -1, "ＳＰ　", ""},
        {c.attack, o.attack, 10, 17, "攻撃　", ""},
        {c.defence, o.defence, 128, 17, "防御　", ""},
        {c.magic, o.magic, 17, 35, "魔力　", ""},
        {c.spirit, o.spirit, 135, 35, "精神　", ""},
        {c.agility, o.agility, 24, 53, "敏捷　", ""},
        {c.evasion, o.evasion, 142, 53, "回避　", ""},
        {c.elementResist[0], o.elementResist[0], 190, 88, "", ""},
        {c.elementResist[1], o.elementResist[1], 266, 88, "", ""},
        {c.elementResist[2], o.elementResist[2], 195, 108, "", ""},
        {c.elementResist[3], o.elementResist[3], 271, 108, "", ""},
        {c.elementResist[4], o.elementResist[4], 200, 128, "", ""},
        {c.elementResist[5], o.elementResist[5], 276, 128, "", ""},
        {c.ailmentResist[0], o.ailmentResist[0], 52, 88, "", ""},
        {c.ailmentResist[1], o.ailmentResist[1], 112, 88, "", ""},
        {c.ailmentResist[2], o.ailmentResist[2], 58, 108, "", ""},
        {c.deathResist, o.deathResist, 118, 108, "", ""},
        {c.debuffResist, o.debuffResist, 122, 128, "", ""},
        {c.recoveryRate, o.recoveryRate, 120, 151, "", "％"},
    };
    for (const Entry& e : entries) {
        unsigned colour = kWhite;
        // A value above its comparison takes one colour, a value below takes the other, and an
        // equal value stays kWhite.
        if (e.value > e.other) colour = PackColor(40, 180, 255);
        if (e.value < e.other) colour = PackColor(255, 50, 50);
        DrawFormattedText(x + e.dx, y + e.dy, colour, "%s%d%s", e.label, e.value, e.suffix);
    }
}
