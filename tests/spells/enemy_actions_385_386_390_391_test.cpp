// The form changes in place: 385 and 386 swap Ormelda's picture on their frame and keep its
// size; 390 and 391 with only the current element form left, and cast by an enemy without
// the form flags, where the draw of a form would never end; Gideral's own turn and 391 on
// his last element form, and his turns in the last form.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/enemy_factory.h"
#include "enemies/gideral_forms.h"
#include "spells/spell_fixture.h"

namespace {

// The actions a turn chose, through the enemies' cast seam.
std::vector<int>& Chosen() {
    static std::vector<int> chosen;
    return chosen;
}
void Choose(CEnemy&, int spell, int) { Chosen().push_back(spell); }

// The picture's pixels in one number: a reloaded picture may come back under the same handle.
uint64_t Print(int handle) {
    int w = 0, h = 0;
    const uint32_t* p = kit::ImagePixels(handle, &w, &h);
    uint64_t v = 1469598103934665603ull ^ static_cast<uint64_t>(w * 4099 + h);
    for (int i = 0; p && i < w * h; ++i) v = (v ^ p[i]) * 1099511628211ull;
    return v;
}

class FormChangeTest : public SpellTest {
protected:
    void TearDown() override {
        action.reset();
        SpellTest::TearDown();
    }
    // Builds `id` as the caster in slot 0 and plays action `spell` from frame 0 to its end;
    // returns the frame on which the caster's picture changed (-1: never).
    int Play(int spell, CEnemy* caster) {
        std::unique_ptr<CSpell> s = Make(spell);
        EXPECT_NE(s, nullptr) << spell;
        if (!s) return -1;
        action = std::move(s);
        int changed = -1;
        for (int f = 0; f <= 90; ++f) {
            const uint64_t before = Print(caster->image);
            const int done = action->Animate(f);
            if (Print(caster->image) != before && changed < 0) changed = f;
            EXPECT_EQ(done, f == 90 ? 1 : 0) << "frame " << f;
        }
        return changed;
    }
    CEnemy* PutCaster(int id) {
        battle->enemy[0] = EnemyFactory().Build(id, battle.get());
        battle->actingSlot = 0;
        battle->targetSlot = 0;
        return battle->enemy[0];
    }
    // A caster in element form k + 1 with only that form still to be beaten.
    CEnemy* OnlyFormLeft(int k, int hp) {
        CEnemy* c = PutCaster(85);
        c->work[3] = k + 1;
        for (int j = 0; j < 6; ++j) {
            c->work[5 + 2 * j] = j == k;
            c->work[6 + 2 * j] = 10000 * (j + 1);
        }
        c->hp = hp;
        return c;
    }
    std::unique_ptr<CSpell> action;
};

TEST_F(FormChangeTest, OrmeldasPicturesChangeOnTheirFramesAtHerFirstSize) {
    struct Case {
        int spell;
        int frame;
    };
    for (const Case c : {Case{385, 60}, Case{386, 30}}) {
        CEnemy* e = PutCaster(85);
        const int w = e->imageWidth, h = e->imageHeight, hp = e->hp;
        EXPECT_EQ(Play(c.spell, e), c.frame) << c.spell;
        EXPECT_EQ(e->imageWidth, w);
        EXPECT_EQ(e->imageHeight, h);
        EXPECT_EQ(e->hp, hp);
        EXPECT_EQ(action->buff[BUFF_DEFENCE], 50);
        EXPECT_EQ(action->buff[BUFF_SPIRIT], 50);
        EXPECT_EQ(action->gaugeAfter, 5000);
        action.reset();
        delete battle->enemy[0];
        battle->enemy[0] = nullptr;
    }
}

TEST_F(FormChangeTest, OnlyTheCurrentFormLeft) {
    // 390 draws until it lands on the one form left, which is the current one: it keeps its
    // form and its HP (the pool it saves is the pool it takes back). 391 beats it: the last form.
    CEnemy* c = OnlyFormLeft(2, 1234);
    EXPECT_EQ(Play(390, c), 60);
    EXPECT_EQ(c->work[3], 3);
    EXPECT_EQ(c->hp, 1234);
    EXPECT_EQ(action->work[0], 2);
    EXPECT_EQ(c->work[4], 0);
    const int windCold[6] = {100, 100, 500, 50, 100, 100};
    for (int e = 0; e < 6; ++e) EXPECT_EQ(c->elementResist[e], windCold[e]) << e;
    EXPECT_EQ(c->imageWidth, 440);
    EXPECT_EQ(c->imageHeight, 362);

    c->work[4] = 9;
    EXPECT_EQ(Play(391, c), 60);
    EXPECT_EQ(c->work[9], 0);  // form 2 beaten
    EXPECT_EQ(c->work[3], 7);
    EXPECT_EQ(c->hp, 200000);
    EXPECT_EQ(c->work[4], 0);
    for (int e = 0; e < 6; ++e) EXPECT_EQ(c->elementResist[e], 150) << e;
}

TEST_F(FormChangeTest, ACasterWithoutFormsKeepsItsForm) {
    // No flag is 1, so no draw could ever find a form: the caster stays as it is (and the
    // action still ends on its frame). 391 with every flag 0 takes the last form instead.
    struct Case {
        int spell;
        int flag;  // every availability flag
        bool last;
    };
    for (const Case k : {Case{390, 0, false}, Case{391, 2, false}, Case{390, 2, false}, Case{391, 0, true}}) {
        SCOPED_TRACE(std::to_string(k.spell) + " flags " + std::to_string(k.flag));
        CEnemy* c = PutCaster(85);
        for (int j = 0; j < 6; ++j) c->work[5 + 2 * j] = k.flag;
        c->work[3] = 0;
        const int hp = c->hp;
        const uint64_t image = Print(c->image);
        EXPECT_EQ(Play(k.spell, c), k.last ? 60 : -1);
        if (k.last) {
            EXPECT_EQ(c->work[3], 7);
        } else {
            EXPECT_EQ(c->hp, hp);
            EXPECT_EQ(Print(c->image), image);
            EXPECT_EQ(c->work[3], 0);
        }
        action.reset();
        delete battle->enemy[0];
        battle->enemy[0] = nullptr;
    }
}

TEST_F(FormChangeTest, GideralsLastElementFormBeatenGivesHisLastForm) {
    // His turn in the soul form, the only one unbeaten, below 1000000 hp: 391 on himself.
    // The action clears its flag and, with none left, gives the last form at 200000 hp; his
    // turns then count from 0 in it: 392 or 393 on turns 1-3 and 397 on the 4th.
    using namespace gideral;
    CEnemy* g = PutCaster(174);
    Form(*g) = FormOf(5);
    for (int k = 0; k < ELEMENT_FORMS - 1; ++k) Unbeaten(*g, k) = 0;
    TurnsInForm(*g) = 2;
    g->hp = 999999;
    Chosen().clear();
    SetEnemyCastHook(&Choose);
    g->TakeTurn();
    SetEnemyCastHook(nullptr);
    ASSERT_EQ(Chosen(), std::vector<int>{391});
    EXPECT_EQ(battle->targetSlot, 0);

    EXPECT_EQ(Play(391, g), 60);
    EXPECT_EQ(Unbeaten(*g, 5), 0);
    EXPECT_EQ(Form(*g), LAST_FORM);
    EXPECT_EQ(g->hp, 200000);
    EXPECT_EQ(g->maxHp, 1360000);
    EXPECT_EQ(TurnsInForm(*g), 0);
    for (int e = 0; e < 6; ++e) EXPECT_EQ(g->elementResist[e], 150) << e;
    EXPECT_EQ(g->imageWidth, 440);
    EXPECT_EQ(g->imageHeight, 362);

    Chosen().clear();
    SetEnemyCastHook(&Choose);
    for (int t = 0; t < 8; ++t) g->TakeTurn();
    SetEnemyCastHook(nullptr);
    ASSERT_EQ(Chosen().size(), 8u);
    for (int t = 0; t < 8; ++t) {
        if (t % 4 == 3) {
            EXPECT_EQ(Chosen()[t], 397) << t;
        } else {
            EXPECT_TRUE(Chosen()[t] == 392 || Chosen()[t] == 393) << t << " " << Chosen()[t];
        }
    }
}

}  // namespace

namespace {

// The form changes start their sounds on frame 30, whatever form they land on.
TEST_F(FormChangeTest, TheFormChangesStartTheirSoundsOnFrame30) {
    PutCaster(85);
    ExpectCueTables(battle.get(), {{385, {{{30}, {0, 1}}}}, {386, {{{30}, {0, 1}}}}});
    delete battle->enemy[0];
    battle->enemy[0] = nullptr;
    OnlyFormLeft(2, 1234);
    ExpectCueTables(battle.get(), {{390, {{{30}, {0, 1}}}}, {391, {{{30}, {0, 1, 2}}}}});
}

}  // namespace
