// The camp menu's pages: the main list in both modes, formation, equipment, rest and the
// return that asks twice.
#include "dungeon/dungeon_fixture.h"

namespace {

// These tests drive the camp menu directly. Open activates it in the given mode with the dungeon
// and town deactivated, entering floor 1 first for dungeon mode. Key runs one menu frame with the
// given keys held.
class Menu : public DungeonFixture {
protected:
    void Open(int mode) {
        if (mode == MENU_MODE_DUNGEON) Enter(1, 19, 19);
        d->SetActive(0);
        g->town->SetActive(0);
        m->SetActive(1);
        m->mode = mode;
    }
    // One menu frame with these keys.
    void Key(std::initializer_list<int> codes) {
        Press(codes);
        m->Update();
    }
};

// In town mode, decide on main entries 3 and 4 keeps the main page, while entry 2 still opens
// equipment.
TEST_F(Menu, TheTownModeRefusesRestAndReturn) {
    Open(MENU_MODE_TOWN);
    for (int cursor : {3, 4}) {
        m->mainCursor = cursor;
        Key({KEY_DECIDE});
        EXPECT_EQ(m->page, MENU_PAGE_MAIN) << cursor;
    }
    m->mainCursor = 2;
    Key({KEY_DECIDE});
    EXPECT_EQ(m->page, MENU_PAGE_EQUIP);
}

// The main list has five entries: up from 0 wraps to 4, and down from 4 wraps to 0. Cancel closes
// the menu over several frames, and control goes back to the dungeon, idle on floor 1.
TEST_F(Menu, TheMainCursorWrapsAndCancelClosesBackToTheOpener) {
    Open(MENU_MODE_DUNGEON);
    Key({KEY_UP});
    EXPECT_EQ(m->mainCursor, 4);
    Key({KEY_DOWN});
    EXPECT_EQ(m->mainCursor, 0);
    Key({KEY_CANCEL});
    Release();
    while (m->GetActive() == 1) m->Update();
    EXPECT_EQ(d->GetActive(), 1);
    EXPECT_EQ(d->floor, 1);
    EXPECT_EQ(d->state, DUNGEON_IDLE);
}

// Decide on the first choice goes straight back to main. Choosing the second moves to returnStage
// 1 with choice 0 selected, where decide backs out and resets the stage. Only moving up to the
// other choice at stage 1 and deciding starts the covering transition; the page stays on return.
TEST_F(Menu, TheReturnAsksTwiceAndEitherNoGoesBack) {
    Open(MENU_MODE_DUNGEON);
    m->page = MENU_PAGE_RETURN;
    Key({KEY_DECIDE});  // "まだ頑張る"
    EXPECT_EQ(m->page, MENU_PAGE_MAIN);
    m->page = MENU_PAGE_RETURN;
    Key({KEY_DOWN});
    Key({KEY_DECIDE});
    EXPECT_EQ(m->returnStage, 1);
    EXPECT_EQ(m->returnChoice, 0);
    EXPECT_EQ(g->system->transitionMode, TRANSITION_NONE);
    Key({KEY_DECIDE});  // "やっぱりやめる"
    EXPECT_EQ(m->page, MENU_PAGE_MAIN);
    EXPECT_EQ(m->returnStage, 0);
    m->page = MENU_PAGE_RETURN;
    Key({KEY_DOWN});
    Key({KEY_DECIDE});
    Key({KEY_UP});
    Key({KEY_DECIDE});
    EXPECT_EQ(g->system->transitionMode, TRANSITION_COVER);
    EXPECT_EQ(m->page, MENU_PAGE_RETURN);
}

// Rest adds maxHp × recoveryRate / 100 to hp and the same share of maxSp to sp. Each is cut to
// whole numbers and capped at its maximum, and the rest costs 2 tp; a member with tp 2 is left
// alone. First case: 250 × 30 / 100 = 75 gives 175 hp, and 80 × 30 / 100 = 24 gives 34 sp.
TEST_F(Menu, RestRecoversByTheRecoveryRateAndCostsTwoTp) {
    struct Case {
        int maxHp, hp, maxSp, sp, rate, tp;
        int wantHp, wantSp, wantTp;
    };
    const Case cases[] = {
        {250, 100, 80, 10, 30, 5, 175, 34, 3},
        {250, 200, 80, 79, 30, 3, 250, 80, 1},
        {250, 100, 80, 10, 30, 2, 100, 10, 2},
        {99, 0, 33, 0, 15, 9, 14, 4, 7},  // 14.85 and 4.95 are cut
    };
    for (const Case& c : cases) {
        // Only slot 7, a reserve slot, is filled.
        for (int& s : g->party->formation) s = SLOT_EMPTY;
        g->party->formation[7] = 2;  // reserve members rest alike
        CChara& ch = *g->party->chara[2];
        ch.maxHp = c.maxHp;
        ch.hp = c.hp;
        ch.maxSp = c.maxSp;
        ch.sp = c.sp;
        ch.recoveryRate = c.rate;
        ch.tp = c.tp;
        RestParty(g->party.get());
        EXPECT_EQ(ch.hp, c.wantHp);
        EXPECT_EQ(ch.sp, c.wantSp);
        EXPECT_EQ(ch.tp, c.wantTp);
    }
}

// Every member has tp 2, so none can rest. Deciding still runs the flash and the per-slot pass
// before the page is left, and the menu stays active.
TEST_F(Menu, ARestWithNobodyEligibleStillFlashesAndChecks) {
    Open(MENU_MODE_DUNGEON);
    for (int s = 0; s < FORMATION_SLOTS; ++s) {
        const int who = g->party->formation[s];
        if (who < CHARA_COUNT) g->party->chara[who]->tp = 2;
    }
    m->page = MENU_PAGE_REST;
    Key({KEY_DOWN});
    Key({KEY_DECIDE});
    EXPECT_EQ(m->restStage, 1);
    Release();
    int frames = 0;
    while (m->page == MENU_PAGE_REST && frames < 100) {
        m->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 13 + 12);  // the flash, then one slot per frame
    EXPECT_EQ(m->restStage, 0);
    EXPECT_EQ(m->GetActive(), 1);
}

// A swap takes a first and a second slot, and either one may be empty. Cancel is refused while all
// front slots are empty; once roster 0 is placed in slot 3, cancel returns to main.
TEST_F(Menu, TheFormationPageSwapsAnySlotsButKeepsSomebodyInFront) {
    Open(MENU_MODE_DUNGEON);
    m->page = MENU_PAGE_FORMATION;
    // Swap slot 2 with the empty slot 9.
    m->formationFirst = 2;
    Key({KEY_DECIDE});
    m->formationSecond = 9;
    const int member = g->party->formation[2];
    Key({KEY_DECIDE});
    EXPECT_EQ(g->party->formation[2], SLOT_EMPTY);
    EXPECT_EQ(g->party->formation[9], member);
    EXPECT_EQ(m->formationStage, 0);
    // With the front row empty the page cannot be left.
    for (int s = 0; s < FRONT_SLOTS; ++s) g->party->formation[s] = SLOT_EMPTY;
    Key({KEY_CANCEL});
    EXPECT_EQ(m->page, MENU_PAGE_FORMATION);
    g->party->formation[3] = 0;
    Key({KEY_CANCEL});
    EXPECT_EQ(m->page, MENU_PAGE_MAIN);
}

// The cursor picks item page × 10 + row: page 2 row 3 is item 23 and page 4 row 0 is item 40,
// while row 10 removes. Equipping 23 over the worn 7 puts one 7 back (0 to 1) and takes one 23 (2
// to 1).
TEST_F(Menu, EquippingOverAWornItemTradesTheCounts) {
    Open(MENU_MODE_DUNGEON);
    CParty& p = *g->party;
    const int who = p.formation[0];
    p.itemCount[7] = 0;
    p.itemKnown[7] = 1;
    p.itemCount[23] = 2;
    p.itemKnown[23] = 1;
    p.Equip(who, 1, 7);
    m->page = MENU_PAGE_EQUIP;
    m->equipMember = 0;
    Key({KEY_DECIDE});
    ASSERT_EQ(m->equipStage, 1);
    Key({KEY_DOWN});
    Key({KEY_DECIDE});
    ASSERT_EQ(m->equipStage, 2);
    m->itemPage = 2;
    m->itemRow = 3;
    Key({KEY_DECIDE});
    EXPECT_EQ(p.chara[who]->equipSlot[1], 23);
    EXPECT_EQ(p.itemCount[7], 1);
    EXPECT_EQ(p.itemCount[23], 1);
    EXPECT_EQ(m->equipStage, 1);
    // An item with a count of 0 and removing from an empty slot are refused.
    Key({KEY_DECIDE});
    p.itemCount[40] = 0;
    p.itemKnown[40] = 1;
    m->itemPage = 4;
    m->itemRow = 0;
    Key({KEY_DECIDE});
    EXPECT_EQ(m->equipStage, 2);
    EXPECT_EQ(p.chara[who]->equipSlot[1], 23);
    m->itemRow = 10;
    Key({KEY_DECIDE});  // remove item 23
    EXPECT_EQ(p.chara[who]->equipSlot[1], NO_ITEM);
    EXPECT_EQ(p.itemCount[23], 2);
    // The first decide reopens the item list for the now-empty slot. The second decides on row 10
    // again, which must be refused.
    Key({KEY_DECIDE});
    Key({KEY_DECIDE});
    EXPECT_EQ(m->equipStage, 2) << "nothing to remove";
}

// Eight presses down stop the spell cursor at the last filled spell, counted as the spells before
// the first NO_SPELL. Moving right skips an empty formation slot and puts the spell cursor back to
// 0.
TEST_F(Menu, TheStatusPageStopsAtTheLastSpellAndStepsOverEmptySlots) {
    Open(MENU_MODE_DUNGEON);
    CParty& p = *g->party;
    m->page = MENU_PAGE_STATUS;
    m->statusSlot = 0;
    Key({KEY_DECIDE});
    ASSERT_EQ(m->statusStage, 1);
    const CChara& c = *p.chara[p.formation[0]];
    int spells = 0;
    while (spells < SPELL_SLOTS && c.spellId[spells] != NO_SPELL) ++spells;
    for (int i = 0; i < 8; ++i) Key({KEY_DOWN});
    EXPECT_EQ(m->statusSpell, spells > 0 ? spells - 1 : 0);
    // Stepping right skips empty slots and resets the spell cursor.
    p.formation[1] = SLOT_EMPTY;
    Key({KEY_RIGHT});
    EXPECT_EQ(m->statusSlot, 2);
    EXPECT_EQ(m->statusSpell, 0);
    Key({KEY_CANCEL});
    EXPECT_EQ(m->statusStage, 0);
}

}  // namespace
