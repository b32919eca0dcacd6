// The battle screen while an action runs: the field, the banners of the actor and of the
// action, the action's own animation, then the numbers of the damage stage and the texts
// of the status stage.
#include "battle/battle_display.h"

#include <algorithm>
#include <climits>

#include "battle/battle_units.h"
#include "enemies/enemy.h"
#include "party/party.h"
#include "platform/kit.h"
#include "spells/spell.h"

using namespace battle_units;

namespace battle_display {

unsigned ElementColour(int element) {
    switch (element) {
        case ELEMENT_HEAT: return PackColor(255, 100, 100);
        case ELEMENT_COLD: return PackColor(100, 128, 255);
        case ELEMENT_WIND: return PackColor(255, 255, 100);
        case ELEMENT_NATURE: return PackColor(128, 255, 100);
        case ELEMENT_ARCANE: return PackColor(200, 100, 255);
        case ELEMENT_SOUL: return PackColor(100, 255, 255);
        default: return PackColor(255, 255, 255);
    }
}

bool DamageLabel(const CBattle& b, int k, Label* out) {
    if (k < 0 || k >= 4 || b.targetFlag[k] != 1) return false;
    Label l;
    if (AimedSide(b) == SIDE_PARTY) {
        l.x = 208 + 113 * k;
        l.y = 414;
    } else {
        const CEnemy* e = b.enemy[k];
        if (!e) return false;
        l.x = b.enemyPos[k].x;
        l.y = b.enemyPos[k].y + e->imageHeight / 2 - 17;
    }
    if (b.targetHit[k] != 1) {
        l.text = "Miss!";
        l.colour = PackColor(255, 255, 255);
    } else if (b.targetDamage[k] >= 0) {
        l.number = true;
        l.value = b.targetDamage[k];
        l.colour = PackColor(255, 170, 170);
    } else {
        l.number = true;
        l.value = b.targetDamage[k] == INT_MIN ? INT_MAX : -b.targetDamage[k];
        l.colour = PackColor(170, 255, 170);
    }
    *out = l;
    return true;
}

namespace {

struct StatusText {
    const char* raised;
    const char* lowered;
};

const StatusText AILMENT_TEXT[3] = {
    {"猛毒", "毒回復"},
    {"麻痺", "麻痺回復"},
    {"沈黙", "沈黙回復"},
};

const StatusText BUFF_TEXT[BUFF_COUNT] = {
    {"攻撃上昇", "攻撃減少"}, {"防御上昇", "防御減少"}, {"魔力上昇", "魔力減少"},
    {"精神上昇", "精神減少"}, {"敏捷上昇", "敏捷減少"}, {"回避上昇", "回避減少"},
    {"熱強化", "熱弱化"},     {"冷強化", "冷弱化"},     {"風強化", "風弱化"},
    {"自然強化", "自然弱化"}, {"魔強化", "魔弱化"},     {"霊強化", "霊弱化"},
};

}  // namespace

int StatusLines(const CBattle& b, int k, Label out[MAX_STATUS_LINES]) {
    if (k < 0 || k >= 4) return 0;
    const int side = AimedSide(b);
    int x, y;
    if (side == SIDE_PARTY) {
        x = 208 + 113 * k;
        y = 414;
    } else {
        x = b.enemyPos[k].x;
        y = b.enemyPos[k].y;
    }
    int n = 0;
    auto add = [&](const char* text, unsigned colour) {
        Label& l = out[n];
        l = Label();
        l.text = text;
        l.colour = colour;
        l.x = x;
        l.y = y - 15 * n;
        ++n;
    };
    const unsigned ailmentColour[3] = {PackColor(200, 0, 255), PackColor(255, 255, 0),
                                       PackColor(100, 100, 100)};
    const unsigned cured = PackColor(170, 255, 170);
    for (int j = 0; j < 3; ++j) {
        const int mark = b.targetAilmentMark[k][j];
        if (mark == 1) add(AILMENT_TEXT[j].raised, ailmentColour[j]);
        else if (mark == -1) add(AILMENT_TEXT[j].lowered, cured);
    }
    const int death =
        side == SIDE_PARTY ? b.partyAilment[k][AILMENT_DEATH] : b.enemyAilment[k][AILMENT_DEATH];
    if (death >= 1)
        add("即死", side == SIDE_PARTY ? PackColor(200, 50, 50) : PackColor(150, 0, 0));
    for (int j = 0; j < BUFF_COUNT; ++j) {
        const int mark = b.targetBuffMark[k][j];
        if (mark == 1) add(BUFF_TEXT[j].raised, PackColor(160, 160, 255));
        else if (mark == -1) add(BUFF_TEXT[j].lowered, PackColor(255, 160, 160));
    }
    return n;
}

}  // namespace battle_display

using namespace battle_display;

namespace {

// Where the captions of the actor and its action end at the latest.
constexpr int CAPTION_RIGHT = SCREEN_WIDTH - 4;

void DrawLabel(const Label& l) {
    if (l.number)
        DrawFormattedText(l.x, l.y, l.colour, "%d", l.value);
    else
        DrawFormattedText(l.x, l.y, l.colour, "%s", l.text);
}

void DrawEnemyImage(const CBattle& b, int i) {
    const CEnemy* e = b.enemy[i];
    DrawImage(b.enemyPos[i].x - e->imageWidth / 2, b.enemyPos[i].y - e->imageHeight / 2, e->image,
              1);
}

void DrawEnemyGauge(CBattle& b, int i) {
    const CEnemy* e = b.enemy[i];
    b.DrawGauge(SIDE_ENEMY, i, b.enemyPos[i].x, b.enemyPos[i].y + e->imageHeight / 2);
}

void DrawPanels(CBattle& b) {
    if (!b.party) return;
    b.party->DrawPanelBase(0, 350);
    for (int i = 0; i < FRONT_SLOTS; ++i) b.party->DrawMemberPanel(i, 184 + 114 * i, 356);
    for (int i = 0; i < FRONT_SLOTS; ++i)
        if (b.party->formation[i] != SLOT_EMPTY) b.DrawGauge(SIDE_PARTY, i, 187 + 114 * i, 436);
}

// The field: every enemy's picture, then their gauges, then the party's panels.
void DrawFieldPicture(CBattle& b) {
    for (int i = 0; i < ENEMY_SLOTS; ++i)
        if (b.enemy[i]) DrawEnemyImage(b, i);
    for (int i = 0; i < ENEMY_SLOTS; ++i)
        if (b.enemy[i]) DrawEnemyGauge(b, i);
    DrawPanels(b);
}

// The names of the actor and of the action, sliding in over the first eight frames. Both
// lines start at the actor (the action's 12 pixels further in); a pair that would run off
// the right edge is moved left as one, so that it ends inside the screen.
void DrawBanners(CBattle& b, int f) {
    const unsigned colour = ElementColour(b.spell ? b.spell->element : ELEMENT_NONE);
    const char* action = b.spell ? b.spell->name : nullptr;
    const char* actor = nullptr;
    int x, y1, y2;
    if (b.actingSide == SIDE_PARTY) {
        if (const CChara* c = Member(b, b.actingSlot)) actor = c->name;
        x = 160 + 113 * b.actingSlot;
        y1 = 344;
        y2 = 361;
    } else {
        if (b.actingSlot < 0 || b.actingSlot >= ENEMY_SLOTS) return;
        // The actor may have left its slot during its own animation (a form change).
        const CEnemy* e = b.enemy[b.actingSlot];
        if (e) actor = e->name;
        x = b.enemyPos[b.actingSlot].x;
        const int y = b.enemyPos[b.actingSlot].y;
        const int h = e ? e->imageHeight : 0;
        y1 = y + h / 2 - 34;
        y2 = y + h / 2 - 17;
    }
    const int width = std::max(actor ? MeasureText(actor) : 0, action ? 12 + MeasureText(action) : 0);
    x = std::min(x, CAPTION_RIGHT - width);
    if (f < 8) x += 12 * f - 96;
    const int x1 = x, x2 = x + 12;
    if (f < 8) SetBlendMode(BLEND_ALPHA, 35 * f);
    if (actor) DrawFormattedText(x1, y1, colour, "%s", actor);
    if (action) DrawFormattedText(x2, y2, colour, "%s", action);
    if (f < 8) SetBlendMode(BLEND_NONE, 0);
}

}  // namespace

void CBattle::DrawAction() {
    const int f = actionFrame;
    switch (actionStage) {
        case ACTION_STAGE_ANIMATION: {
            DrawFieldPicture(*this);
            DrawBanners(*this, f);
            if (!spell) return;
            if (spell->Animate(f) == 1) {
                // An animation that ends on the action's first frame ends before the
                // payment and the hit rolls have run: run them now, so the action still
                // pays and reaches its targets.
                if (f == 0 && actionStage == ACTION_STAGE_ANIMATION && actionFrame == 0)
                    BeginAction(*this);
                actionFrame = 0;
                actionStage = ACTION_STAGE_DAMAGE;
            }
            return;
        }
        case ACTION_STAGE_DAMAGE: {
            const bool enemyTargets = AimedSide(*this) == SIDE_ENEMY;
            for (int i = 0; i < ENEMY_SLOTS; ++i) {
                if (!enemy[i]) continue;
                if (enemyTargets && targetDied[i] == 1) {
                    const int shade = 255 - 4 * f;
                    SetDrawTint(shade, shade, shade);
                    DrawEnemyImage(*this, i);
                    SetDrawTint(255, 255, 255);
                    SetBlendMode(BLEND_ALPHA, shade);
                    DrawEnemyGauge(*this, i);
                    SetBlendMode(BLEND_NONE, 0);
                } else {
                    DrawEnemyImage(*this, i);
                    DrawEnemyGauge(*this, i);
                }
            }
            DrawPanels(*this);
            for (int k = 0; k < 4; ++k) {
                Label l;
                if (DamageLabel(*this, k, &l)) DrawLabel(l);
            }
            return;
        }
        case ACTION_STAGE_STATUS: {
            DrawFieldPicture(*this);
            for (int k = 0; k < 4; ++k) {
                Label lines[MAX_STATUS_LINES];
                const int n = StatusLines(*this, k, lines);
                for (int i = 0; i < n; ++i) DrawLabel(lines[i]);
            }
            return;
        }
        default:
            DrawFieldPicture(*this);
            return;
    }
}
