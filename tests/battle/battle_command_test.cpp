// The command menu: its key order, attack and spells with their refusals and targets,
// focus, the swap dialog and flight.
#include "battle/battle_fixture.h"
#include "screen_probe.h"

namespace battle_test {
namespace {

class BattleCommand : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        PlaceEnemy(1, 200, 180);
        PlaceEnemy(3, 450, 180);
        StartTurn(0);
    }
    // Gives the acting member (slot 0) a spell in entry `s`.
    void GiveSpell(int s, int id, int cost) {
        MemberAt(0).spellId[s] = id;
        MemberAt(0).spellCost[s] = cost;
        MemberAt(0).spellName[s] = "テスト";
    }
    SpellEntry attack{0, &MakeSpell<SingleFoe>};
    SpellEntry foe{1, &MakeSpell<SingleFoe>};
    SpellEntry all{2, &MakeSpell<AllFoes>};
    SpellEntry ally{3, &MakeSpell<SingleAlly>};
    SpellEntry self{4, &MakeSpell<Self>};
};

TEST_F(BattleCommand, TheTopMenuWrapsAndTestsUpBeforeDownBeforeDecide) {
    Input({KEY_UP});
    EXPECT_EQ(battle->commandCursor, COMMAND_FLEE);
    Input({KEY_DOWN});
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    Input({KEY_UP, KEY_DOWN, KEY_DECIDE});  // only the first key acts
    EXPECT_EQ(battle->commandCursor, COMMAND_FLEE);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    Input({KEY_DOWN, KEY_DECIDE});
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    EXPECT_EQ(battle->spell, nullptr);
    Input({KEY_CANCEL});  // cancel does nothing on the top menu
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(Started(), std::vector<int>(4, system->selectSound));
}

TEST_F(BattleCommand, AttackAimsAtTheFirstEnemyAndCancelDeletesTheAction) {
    Input({KEY_DECIDE});
    ASSERT_NE(battle->spell, nullptr);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_TARGET);
    EXPECT_EQ(battle->targetSlot, 1);
    Input({KEY_RIGHT});
    EXPECT_EQ(battle->targetSlot, 3);  // skips the empty slot 2
    Input({KEY_RIGHT});
    EXPECT_EQ(battle->targetSlot, 3);  // no wrap, no sound
    Input({KEY_LEFT});
    EXPECT_EQ(battle->targetSlot, 1);
    Input({KEY_LEFT});
    EXPECT_EQ(battle->targetSlot, 1);
    Input({KEY_CANCEL});
    EXPECT_EQ(battle->spell, nullptr);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    EXPECT_EQ(battle->targetSlot, 0);
    EXPECT_EQ(Started(), (std::vector<int>{system->decisionSound, system->selectSound,
                                           system->selectSound, system->cancelSound}));
}

TEST_F(BattleCommand, DecideOnATargetMovesAndGoesToTheAction) {
    Input({KEY_DECIDE});
    Input({KEY_RIGHT, KEY_DECIDE});  // the move and the decide act in one frame
    EXPECT_EQ(battle->targetSlot, 3);
    EXPECT_EQ(battle->phase, BATTLE_ACTION);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    EXPECT_NE(battle->spell, nullptr);
}

TEST_F(BattleCommand, AnAttackWithoutItsActionIsRefused) {
    SpellEntry none{0, nullptr};
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->spell, nullptr);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->phase, BATTLE_COMMAND);
    EXPECT_EQ(Started(), std::vector<int>{system->errorSound});
}

TEST_F(BattleCommand, SpellsAreRefusedWhenSilencedShortOfSpOrWithoutAnAction) {
    GiveSpell(0, 1, 40);
    GiveSpell(1, 13, 10);          // an id that has no action
    GiveSpell(2, NO_SPELL, -1);    // an empty entry as the character tables write it
    GiveSpell(3, NO_SPELL, 0);
    MemberAt(0).spellId[4] = NO_SPELL;
    battle->partyAilment[0][AILMENT_SILENCE] = 2;
    battle->commandCursor = COMMAND_SPELL;
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    battle->partyAilment[0][AILMENT_SILENCE] = 0;
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SPELL);
    EXPECT_EQ(battle->spellCursor, 0);

    MemberAt(0).sp = 39;  // one short
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->spell, nullptr);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SPELL);

    Input({KEY_DOWN});
    Input({KEY_DECIDE});  // id 13 builds nothing
    EXPECT_EQ(battle->spell, nullptr);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SPELL);

    kit::ClearSoundLog();
    for (int s : {2, 3, 4}) {
        battle->spellCursor = s;
        Input({KEY_DECIDE});  // an empty entry is ignored without a sound
        EXPECT_EQ(battle->spell, nullptr) << s;
        EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SPELL) << s;
    }
    EXPECT_TRUE(Started().empty());
    Input({KEY_DECIDE, KEY_CANCEL});  // ...and the cancel still counts on that frame
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->spellCursor, 0);
    EXPECT_EQ(battle->commandCursor, COMMAND_SPELL);
    EXPECT_EQ(Started(), std::vector<int>{system->cancelSound});
}

TEST_F(BattleCommand, ASpellAtExactlyItsCostIsCastAndAimed) {
    GiveSpell(0, 1, 40);
    GiveSpell(1, 3, 40);
    GiveSpell(2, 4, 40);
    MemberAt(0).sp = 40;
    struct Case {
        int entry, stage, target;
    };
    // Entry 0 aims at the first enemy, entry 1 at the first front member, entry 2 at the
    // actor (the target stage puts it there on its first frame).
    party->formation[2] = 0;
    party->formation[0] = 2;
    battle->actingSlot = 2;
    const Case cases[] = {{0, COMMAND_STAGE_TARGET, 1}, {1, COMMAND_STAGE_TARGET, 0}, {2, COMMAND_STAGE_TARGET, 2}};
    for (const Case& c : cases) {
        battle->commandStage = COMMAND_STAGE_SPELL;
        battle->commandCursor = COMMAND_SPELL;
        battle->spellCursor = c.entry;
        Input({KEY_DECIDE});
        ASSERT_NE(battle->spell, nullptr) << c.entry;
        EXPECT_EQ(battle->commandStage, c.stage) << c.entry;
        Input({});
        EXPECT_EQ(battle->targetSlot, c.target) << c.entry;
        Input({KEY_CANCEL});  // back to the spell list, the action gone
        EXPECT_EQ(battle->spell, nullptr);
        EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SPELL);
    }
}

TEST_F(BattleCommand, ASpellForEverybodySkipsTheTargetChoice) {
    GiveSpell(0, 2, 10);
    battle->commandCursor = COMMAND_SPELL;
    Input({KEY_DECIDE});
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->phase, BATTLE_ACTION);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->commandCursor, COMMAND_ATTACK);
    EXPECT_NE(battle->spell, nullptr);
}

TEST_F(BattleCommand, FocusRestoresSpOnTheNinetyFirstFrame) {
    const struct {
        int roster, maxSp, sp, gain;
    } cases[] = {{0, 300, 100, 20}, {9, 300, 100, 40}, {0, 150, 100, 15}, {0, 300, 295, 5}};
    for (const auto& c : cases) {
        party->formation[0] = c.roster;
        CChara& m = MemberAt(0);
        m.maxSp = c.maxSp;
        m.sp = c.sp;
        m.recoveryRate = 10;
        StartTurn(0);
        battle->focusFrame = 0;
        battle->partyGauge[0] = 10200;
        battle->commandCursor = COMMAND_FOCUS;
        Input({KEY_DECIDE});
        EXPECT_EQ(battle->commandStage, COMMAND_STAGE_FOCUS);
        EXPECT_EQ(Started(), (std::vector<int>{system->decisionSound, system->restSound}));
        for (int f = 0; f < 90; ++f) Input({KEY_DECIDE, KEY_CANCEL});
        EXPECT_EQ(m.sp, c.sp);
        EXPECT_EQ(battle->phase, BATTLE_COMMAND);
        Input({});
        EXPECT_EQ(m.sp, c.sp + c.gain) << c.roster << " " << c.maxSp;
        EXPECT_EQ(battle->partyGauge[0], 5000);
        EXPECT_EQ(battle->phase, BATTLE_PICK);
        EXPECT_EQ(battle->commandCursor, COMMAND_FOCUS);
    }
}

TEST_F(BattleCommand, SwappingOutNeedsThreeTpAndCostsOne) {
    battle->commandCursor = COMMAND_SWAP;
    Input({KEY_DECIDE});
    ASSERT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_FRONT);
    Input({KEY_LEFT});
    EXPECT_EQ(battle->swapFrontCursor, 0);
    Input({KEY_RIGHT});
    EXPECT_EQ(battle->swapFrontCursor, 1);
    MemberAt(1).tp = 2;
    kit::ClearSoundLog();
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_TIRED);
    EXPECT_EQ(Started(), std::vector<int>{system->errorSound});
    for (int f = 0; f < 60; ++f) Input({KEY_CANCEL});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_TIRED);
    Input({});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_FRONT);
    EXPECT_EQ(battle->noticeFrame, 0);

    MemberAt(1).tp = 3;
    Input({KEY_DECIDE});
    ASSERT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_RESERVE);
    EXPECT_EQ(battle->swapReserveCursor, 4);
    battle->partyBuff[1][BUFF_DEFENCE] = 30;
    battle->partyAilment[4][AILMENT_POISON] = 9;
    battle->partyGauge[1] = 6000;
    battle->partyGauge[4] = 9000;
    const int out = party->formation[1], in = party->formation[4];
    Input({KEY_DECIDE});
    EXPECT_EQ(party->formation[1], in);
    EXPECT_EQ(party->formation[4], out);
    EXPECT_EQ(party->chara[out]->tp, 2);
    EXPECT_EQ(battle->partyBuff[4][BUFF_DEFENCE], 30);  // buffs and ailments go with the member
    EXPECT_EQ(battle->partyBuff[1][BUFF_DEFENCE], 0);
    EXPECT_EQ(battle->partyAilment[1][AILMENT_POISON], 9);
    EXPECT_EQ(battle->partyGauge[0], 7500);  // the actor's turn ends
    EXPECT_EQ(battle->partyGauge[1], 7500);
    EXPECT_EQ(battle->partyGauge[4], 5000);
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->swapFrontCursor, 0);
    EXPECT_EQ(battle->swapReserveCursor, 4);
}

TEST_F(BattleCommand, TheReserveCursorMovesOnTwoRowsWithoutWrapping) {
    battle->commandStage = COMMAND_STAGE_SWAP_RESERVE;
    const struct {
        int from, key, to;
    } cases[] = {{4, KEY_UP, 8},    {8, KEY_UP, 8},     {8, KEY_DOWN, 4}, {4, KEY_DOWN, 4},
                 {4, KEY_LEFT, 4},  {5, KEY_LEFT, 4},   {7, KEY_RIGHT, 7}, {10, KEY_RIGHT, 11},
                 {11, KEY_DOWN, 7}, {9, KEY_CANCEL, 4}};
    for (const auto& c : cases) {
        battle->commandStage = COMMAND_STAGE_SWAP_RESERVE;
        battle->swapReserveCursor = c.from;
        Input({c.key});
        EXPECT_EQ(battle->swapReserveCursor, c.to) << c.from << " key " << c.key;
    }
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_FRONT);
}

TEST_F(BattleCommand, TheLastFrontMemberCannotLeaveForAnEmptySlot) {
    for (int s = 1; s < FRONT_SLOTS; ++s) party->formation[s] = SLOT_EMPTY;
    battle->commandStage = COMMAND_STAGE_SWAP_RESERVE;
    battle->swapFrontCursor = 0;
    battle->swapReserveCursor = 5;  // empty
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_EMPTY);
    for (int f = 0; f <= 60; ++f) Input({});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_SWAP_RESERVE);
    battle->swapReserveCursor = 4;  // occupied: allowed
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    EXPECT_EQ(party->formation[0], 4);
}

TEST_F(BattleCommand, SwappingTwoEmptySlotsStillEndsTheTurn) {
    party->formation[2] = SLOT_EMPTY;
    battle->partyGauge[0] = 10300;
    battle->commandStage = COMMAND_STAGE_SWAP_RESERVE;
    battle->swapFrontCursor = 2;
    battle->swapReserveCursor = 6;
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->phase, BATTLE_PICK);
    EXPECT_EQ(party->formation[2], SLOT_EMPTY);
    EXPECT_EQ(party->formation[6], SLOT_EMPTY);
    EXPECT_EQ(battle->partyGauge[0], 7500);
}

TEST_F(BattleCommand, FlightWorksOnlyInRandomBattles) {
    battle->commandCursor = COMMAND_FLEE;
    battle->encounterGroup = 12;
    Input({KEY_DECIDE});
    EXPECT_EQ(system->transitionMode, TRANSITION_NONE);
    EXPECT_TRUE(Started().empty());
    battle->encounterGroup = ENCOUNTER_RANDOM;
    battle->LoadResources();
    kit::ClearSoundLog();
    Input({KEY_DECIDE});
    EXPECT_EQ(system->transitionMode, TRANSITION_COVER);
    EXPECT_EQ(battle->commandCursor, COMMAND_FLEE);
    EXPECT_EQ(Started(), std::vector<int>{battle->escapeSound});
    battle->FreeResources();
}

TEST_F(BattleCommand, EveryStageDrawsAndLeavesTheBlendReset) {
    battle->partyBuff[0][BUFF_ATTACK] = 20;
    battle->partyBuff[0][BUFF_DEFENCE] = -30;
    battle->partyAilment[0][AILMENT_POISON] = 5;
    battle->enemyAilment[1][AILMENT_SILENCE] = 5;
    for (int stage = COMMAND_STAGE_MENU; stage <= COMMAND_STAGE_SWAP_TIRED; ++stage) {
        for (int variant = 0; variant < 3; ++variant) {
            battle->commandStage = stage;
            battle->menuFrame = variant * 4;
            battle->focusFrame = variant * 45;
            delete battle->spell;
            battle->spell = nullptr;
            if (stage == COMMAND_STAGE_TARGET && variant > 0) {
                battle->CreateSpell(variant == 1 ? 0 : 3);
                battle->targetSlot = 1;
            }
            const long before = kit::DrawCallCount();
            battle->DrawCommand();
            EXPECT_GT(kit::DrawCallCount(), before) << stage << " " << variant;
            EXPECT_EQ(kit::CurrentBlendMode(), BLEND_NONE) << stage << " " << variant;
        }
    }
    // The slides run up to frame 8 and stop there.
    battle->commandStage = COMMAND_STAGE_MENU;
    battle->menuFrame = 0;
    for (int f = 0; f < 20; ++f) battle->DrawCommand();
    EXPECT_EQ(battle->menuFrame, 8);
    // A target stage without an action (nothing to aim) goes back to the menu.
    delete battle->spell;
    battle->spell = nullptr;
    battle->commandStage = COMMAND_STAGE_TARGET;
    Input({KEY_DECIDE});
    EXPECT_EQ(battle->commandStage, COMMAND_STAGE_MENU);
    EXPECT_EQ(battle->phase, BATTLE_COMMAND);
}

using namespace screen_probe;

// What the stages put on the screen, read back from the frame buffer.
class BattleCommandScreen : public BattleCommand {
protected:
    bool Painting() const override { return true; }
    void SetUp() override {
        BattleCommand::SetUp();
        MemberAt(0).standImage = Solid(100, 100, kPortrait);
        system->llChoices = Solid(160, 20, kPlate);
        system->lChoices = Solid(150, 20, kMenu);
        battle->partyAilment[0][AILMENT_POISON] = 3;  // one line in the status list
    }
    // Draws one frame of a stage at a slide frame over a plain background.
    void DrawStage(int stage, int frame) {
        FillScreen(kBackground);
        battle->commandStage = stage;
        battle->menuFrame = frame;
        battle->DrawCommand();
    }
    static constexpr uint32_t kPortrait = 0xD02020, kPlate = 0x2040E0, kMenu = 0xA0A020, kBackground = 0x0AC80A;
};

// The portrait slides in from the left while it fades in and slides out while it fades
// out; the status list of the acting member fades with it and is gone once the slide ends.
TEST_F(BattleCommandScreen, PortraitAndStatusListFadeTogether) {
    // (10, 80) lies inside the portrait at every slide frame; (150, 330) on line 0 of the
    // status list, right of its text; (120, 385) on the top menu's second plate.
    const struct {
        int stage;
        Probe probe;  // the state is the slide frame
    } cases[] = {
        {COMMAND_STAGE_MENU, {0, 10, 80, kBackground}},
        {COMMAND_STAGE_MENU, {4, 10, 80, Mix(kPortrait, kBackground, 140)}},
        {COMMAND_STAGE_MENU, {8, 10, 80, kPortrait}},
        {COMMAND_STAGE_MENU, {8, 150, 330, kPlate}},
        {COMMAND_STAGE_FOCUS, {0, 10, 80, kPortrait}},
        {COMMAND_STAGE_FOCUS, {4, 10, 80, Mix(kPortrait, kBackground, 115)}},
        {COMMAND_STAGE_FOCUS, {8, 10, 80, kBackground}},
        {COMMAND_STAGE_FOCUS, {0, 150, 330, kPlate}},
        {COMMAND_STAGE_FOCUS, {4, 150, 330, Mix(kPlate, kBackground, 115)}},
        {COMMAND_STAGE_FOCUS, {7, 150, 330, Mix(kPlate, kBackground, 10)}},
        {COMMAND_STAGE_FOCUS, {8, 150, 330, kBackground}},
        {COMMAND_STAGE_MENU, {8, 120, 385, kMenu}},
        {COMMAND_STAGE_FOCUS, {0, 120, 385, kMenu}},
    };
    for (const auto& c : cases) {
        DrawStage(c.stage, c.probe.state);
        SCOPED_TRACE(c.stage == COMMAND_STAGE_MENU ? "menu stage" : "focus stage");
        ExpectPixel(c.probe, "slide frame");
    }
    // Once faded out the top menu has gone too: the screen there is the one without it.
    DrawStage(COMMAND_STAGE_TARGET, 8);
    const uint32_t withoutMenu = At(120, 385);
    DrawStage(COMMAND_STAGE_FOCUS, 8);
    EXPECT_EQ(At(120, 385), withoutMenu);
}

// The aimed enemy shines (its picture added again) and its name starts at its slot's x.
TEST_F(BattleCommandScreen, TheTargetsNameStartsAtItsSlot) {
    Input({KEY_DECIDE});  // attack: aim at slot 1, standing at (200, 180), 96 x 120
    ASSERT_EQ(battle->commandStage, COMMAND_STAGE_TARGET);
    DrawStage(COMMAND_STAGE_TARGET, 0);
    EXPECT_EQ(At(160, 130), 0x80FF80u);  // 0x40A040 twice
    const int top = 180 + 60 - 17;
    int left = -1;
    for (int x = 100; x < 300 && left < 0; ++x)
        for (int y = top; y < top + 17; ++y)
            if (((At(x, y) >> 16) & 255) > 0xC0) {  // white text on the shining picture
                left = x;
                break;
            }
    EXPECT_GE(left, 200);
    EXPECT_LE(left, 204);
}

}  // namespace
}  // namespace battle_test
