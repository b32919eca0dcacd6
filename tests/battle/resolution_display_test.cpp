// The action display: the banner colours, the numbers and "Miss!" of the damage stage, the
// stacked texts of the status stage, and the drawing state it leaves behind.
#include <algorithm>
#include <cstring>
#include <vector>

#include "battle/battle_display.h"
#include "battle/resolution_fixture.h"
#include "platform/kit_internal.h"
#include "screen_probe.h"

using namespace battle_display;

namespace {

class ActionDisplay : public BattleFixture {};

}  // namespace

TEST_F(ActionDisplay, BannerColourByElement) {
    const unsigned want[] = {PackColor(255, 255, 255), PackColor(255, 100, 100),
                             PackColor(100, 128, 255), PackColor(255, 255, 100),
                             PackColor(128, 255, 100), PackColor(200, 100, 255),
                             PackColor(100, 255, 255)};
    for (int e = 0; e <= 6; ++e) EXPECT_EQ(ElementColour(e), want[e]) << e;
    EXPECT_EQ(ElementColour(7), PackColor(255, 255, 255));
}

TEST_F(ActionDisplay, DamageNumbersHealingAndMisses) {
    AddEnemy(1)->imageHeight = 60;
    struct Case {
        int actorSide, targetSide, k;
        int hit, damage;
        bool shown, number;
        int value;
        unsigned colour;
        int x, y;
    };
    const unsigned red = PackColor(255, 170, 170), green = PackColor(170, 255, 170),
                   white = PackColor(255, 255, 255);
    const Case cases[] = {
        // healing of 35 over a member, a hit for 0, a miss
        {SIDE_PARTY, TARGET_OWN_SIDE, 2, 1, -35, true, true, 35, green, 208 + 226, 414},
        {SIDE_ENEMY, TARGET_OTHER_SIDE, 0, 1, 0, true, true, 0, red, 208, 414},
        {SIDE_ENEMY, TARGET_OTHER_SIDE, 3, 0, 0, true, false, 0, white, 208 + 339, 414},
        // over an enemy: its point, 17 above the lower edge of its picture
        {SIDE_PARTY, TARGET_OTHER_SIDE, 1, 1, 120, true, true, 120, red, 250, 200 + 30 - 17},
        // an enemy slot left empty has no place to show it
        {SIDE_PARTY, TARGET_OTHER_SIDE, 2, 1, 120, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestSpell* s = Start(c.actorSide, 0, c.k);
        s->targetSide = c.targetSide;
        b.targetFlag[c.k] = 1;
        b.targetHit[c.k] = c.hit;
        b.targetDamage[c.k] = c.damage;
        Label l;
        const bool shown = DamageLabel(b, c.k, &l);
        const int i = static_cast<int>(&c - cases);
        EXPECT_EQ(shown, c.shown) << i;
        if (shown) {
            EXPECT_EQ(l.number, c.number) << i;
            if (c.number) {
                EXPECT_EQ(l.value, c.value) << i;
            } else {
                EXPECT_STREQ(l.text, "Miss!") << i;
            }
            EXPECT_EQ(l.colour, c.colour) << i;
            EXPECT_EQ(l.x, c.x) << i;
            EXPECT_EQ(l.y, c.y) << i;
        }
        EXPECT_FALSE(DamageLabel(b, (c.k + 1) % 4, &l)) << "unmarked slot " << i;
        b.targetFlag[c.k] = 0;
        delete b.spell;
        b.spell = nullptr;
    }
}

TEST_F(ActionDisplay, StatusTextsStackUpwardInTheirOrder) {
    // A member struck dead, poisoned, and debuffed twice: poison, death, then the buffs.
    TestSpell* s = Start(SIDE_ENEMY, 0, 1);
    (void)s;
    b.targetAilmentMark[1][AILMENT_POISON] = 1;
    b.targetAilmentMark[1][AILMENT_SILENCE] = -1;
    b.partyAilment[1][AILMENT_DEATH] = 1;
    b.targetBuffMark[1][BUFF_DEFENCE] = -1;
    b.targetBuffMark[1][BUFF_ELEMENT + 5] = 1;
    Label lines[MAX_STATUS_LINES];
    const int n = StatusLines(b, 1, lines);
    struct Want {
        const char* text;
        unsigned colour;
    };
    const Want want[] = {
        {"猛毒", PackColor(200, 0, 255)},
        {"沈黙回復", PackColor(170, 255, 170)},
        {"即死", PackColor(200, 50, 50)},
        {"防御減少", PackColor(255, 160, 160)},
        {"霊強化", PackColor(160, 160, 255)},
    };
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) {
        EXPECT_STREQ(lines[i].text, want[i].text) << i;
        EXPECT_EQ(lines[i].colour, want[i].colour) << i;
        EXPECT_EQ(lines[i].x, 208 + 113);
        EXPECT_EQ(lines[i].y, 414 - 15 * i);
    }
    // Nothing to show on the other slots; an enemy's lines start at its point.
    EXPECT_EQ(StatusLines(b, 0, lines), 0);
    delete b.spell;
    b.spell = nullptr;
    AddEnemy(2);
    Start(SIDE_PARTY, 0, 2);
    b.enemyAilment[2][AILMENT_DEATH] = 1;
    b.targetAilmentMark[2][AILMENT_PARALYSIS] = 1;
    ASSERT_EQ(StatusLines(b, 2, lines), 2);
    EXPECT_STREQ(lines[0].text, "麻痺");
    EXPECT_EQ(lines[0].colour, PackColor(255, 255, 0));
    EXPECT_STREQ(lines[1].text, "即死");
    EXPECT_EQ(lines[1].colour, PackColor(150, 0, 0));
    EXPECT_EQ(lines[1].x, b.enemyPos[2].x);
    EXPECT_EQ(lines[1].y, b.enemyPos[2].y - 15);
}

TEST_F(ActionDisplay, EveryStageLeavesTheBlendAndTintReset) {
    AddEnemy(0);
    AddEnemy(1)->hp = 1;
    for (int side : {SIDE_PARTY, SIDE_ENEMY}) {
        TestSpell* s = Start(side, side == SIDE_PARTY ? 1 : 0, 1);
        s->targetSide = side == SIDE_PARTY ? TARGET_OTHER_SIDE : TARGET_OWN_SIDE;
        s->hasStatusStage = 1;
        s->endFrame = 12;
        b.DrawAction();
        int frames = 0;
        while (b.phase == BATTLE_ACTION && frames < 200) {
            Frame();
            ++frames;
            EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE);
            int r = 0, g = 0, bl = 0;
            kit::CurrentTint(&r, &g, &bl);
            EXPECT_EQ(r + g + bl, 3 * 255);
        }
        EXPECT_EQ(b.enemy[1], nullptr);
        AddEnemy(1)->hp = 1;
    }
}

// The captions of the actor and its action stay at the actor but inside the screen: a pair
// that would run off the right edge moves left as one and ends inside; one that fits starts
// where it always did. Read from the screen: what the captions add to the frame.
TEST_F(ActionDisplay, CaptionsEndInsideTheScreen) {
    kit::SetRasterizer(true);
    struct Case {
        int side, slot, x;
        const char* actor;  // an enemy's name; members keep theirs
        const char* action;
        bool moved;
    };
    const Case cases[] = {
        {SIDE_ENEMY, 3, 560, "ジャイアントマンティス", "テスト", true},  // the actor's name is the longer
        {SIDE_ENEMY, 3, 520, "スライム", "アルティメットテストアタック", true},
        {SIDE_ENEMY, 0, 120, "ジャイアントマンティス", "アルティメットテストアタック", false},
        {SIDE_PARTY, 3, 160 + 3 * 113, nullptr, "アルティメットテストアタック", true},
        {SIDE_PARTY, 0, 160, nullptr, "アルティメットテストアタック", false},
    };
    for (const Case& c : cases) {
        const int i = static_cast<int>(&c - cases);
        TestEnemy* e = c.side == SIDE_ENEMY ? AddEnemy(c.slot) : nullptr;
        if (e) b.enemyPos[c.slot].x = c.x;
        const char* memberName = c.side == SIDE_PARTY ? Member(c.slot).name : nullptr;
        TestSpell* s = Start(c.side, c.slot);
        s->endFrame = 100;  // the animation stage lasts
        // The frame, slid in, with the captions or with empty ones.
        auto frame = [&](bool captions) {
            if (e) e->name = captions ? c.actor : "";
            if (memberName) Member(c.slot).name = captions ? memberName : "";
            s->name = captions ? c.action : "";
            b.actionFrame = 8;
            screen_probe::FillScreen(0x0AC80A);
            b.DrawAction();
            const uint32_t* fb = kit::FrameBuffer();
            return std::vector<uint32_t>(fb, fb + SCREEN_WIDTH * SCREEN_HEIGHT);
        };
        const std::vector<uint32_t> bare = frame(false), shown = frame(true);
        int left = SCREEN_WIDTH, right = -1;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                if (bare[y * SCREEN_WIDTH + x] != shown[y * SCREEN_WIDTH + x]) left = std::min(left, x), right = std::max(right, x);
        EXPECT_GE(right, 0) << i << ": captions drawn";
        EXPECT_LT(right, SCREEN_WIDTH - 2) << i << ": the captions end inside the screen";
        if (c.moved) {
            EXPECT_LT(left, c.x) << i << ": moved left";
            EXPECT_GE(right, SCREEN_WIDTH - 12) << i << ": just inside the edge";
        } else {
            EXPECT_GE(left, c.x - 2) << i << ": where it starts";
            EXPECT_LE(left, c.x + 2) << i;
        }
        delete b.spell;
        b.spell = nullptr;
        if (e) {
            delete e;
            b.enemy[c.slot] = nullptr;
        }
    }
}
