// The event battles of the early floors that call the rematch and extra bosses, on the
// whole game with the shipped data: floor 1's last blood seal scene (128, the twins of group
// 67) once the four seals are broken, floor 9's blood seal (923, group 66) as the finale
// arms it, and one rematch of each band of floors: floor 4's (428, group 64), floor 12's
// (1241, group 62 with its four) and floor 19's (1932, group 53). The seals of the deep
// floors and the finale's arming are set by the fixture: the states they would write.
//
// Each battle is fought for real: the enemies take their turns with their own actions
// (watched through the cast seam, which builds each action as the battle's own path does)
// while the front row is kept standing; once every enemy has acted, a test-only seam
// leaves them with 1 HP and the plain attacks end the battle, so the walk goes on through
// the battle's hand-over and the event's end.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_ai.h"
#include "scenario/events_scenario.h"
#include "spells/spell_factory.h"

namespace {

// One enemy turn as the cast seam saw it.
struct Turn {
    int slot;
    int id;  // the enemy's
    int spell;
    bool built;  // the battle holds the action after the cast
};
std::vector<Turn>& Turns() {
    static std::vector<Turn> turns;
    return turns;
}
void LookAndCast(CEnemy& caster, int spell, int) {
    CBattle* b = caster.battle;
    b->CreateSpell(spell);
    Turns().push_back({b->actingSlot, b->enemyId[b->actingSlot], spell, b->spell != nullptr});
}

class RematchEventsScenario : public EventsScenario {
protected:
    void SetUp() override {
        EventsScenario::SetUp();
        Turns().clear();
        SetEnemyCastHook(&LookAndCast);
        battleSeam = &FightForRealThenWearDown;
        CGame& g = *game;
        g.system->gameMode = GAME_MODE_PLAY;
        g.system->transitionMode = TRANSITION_NONE;
        g.party->Load(0);
        ASSERT_EQ(g.eventList->LoadState(0), 1);
        TrainFrontRow(99);
    }
    void TearDown() override {
        SetEnemyCastHook(nullptr);
        Turns().clear();
        EventsScenario::TearDown();
    }
    // The front row kept standing (more HP than any one action of these bosses takes, out
    // of reach of instant death); the enemies left alone until each one standing has taken a
    // turn of its own, then worn down.
    static void FightForRealThenWearDown(CBattle& b) {
        for (int slot = 0; slot < FRONT_SLOTS; ++slot) {
            const int who = b.party->formation[slot];
            if (who < 0 || who >= CHARA_COUNT || !b.party->chara[who]) continue;
            CChara* c = b.party->chara[who];
            c->hp = c->maxHp = 9000000;
            c->deathResist = 100;
        }
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            if (!b.enemy[s]) continue;
            bool acted = false;
            for (const Turn& t : Turns()) acted = acted || t.slot == s;
            if (!acted) return;
        }
        if (b.phase != BATTLE_ACTION) HoldEnemiesAtOneHp(b);
    }
    // The party on the cell of event `id` as the dungeon would bring it there, the event
    // started and played through, its battle fought.
    void PlayOnItsCell(int id) {
        CGame& g = *game;
        const int at = g.eventList->location[id];
        const int floor = at / 10000, x = at / 100 % 100, y = at % 100;
        ASSERT_GE(floor, 1) << id;
        EnterDungeon(floor, x, y);
        StartCellEvent(id, x, y);
        PlayEvent(60000);
    }
    // The battle that was fought: `group`'s enemies (by slot), each with turns of its own,
    // every action built, all of them beaten.
    void ExpectFoughtForReal(int group, const std::vector<int>& ids) {
        CBattle& b = *game->battle;
        EXPECT_EQ(battles, 1);
        EXPECT_EQ(b.encounterGroup, group);
        for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(b.enemy[s], nullptr) << s;
        std::set<std::pair<int, int>> acted, placed;
        for (const Turn& t : Turns()) {
            acted.insert({t.slot, t.id});
            EXPECT_TRUE(t.built) << "slot " << t.slot << " " << t.spell;
            EXPECT_NE(SpellFactory().maker[t.spell], nullptr) << t.spell;
        }
        for (int s = 0; s < static_cast<int>(ids.size()); ++s) placed.insert({s, ids[s]});
        EXPECT_EQ(acted, placed);
    }
};

TEST_F(RematchEventsScenario, TheLastScarOfFloorOneCallsTheTwinsOnceTheFourSealsAreBroken) {
    CEventList& list = *game->eventList;
    for (int id : {127, 617, 923, 2041}) list.state[id] = EVENT_DONE;
    list.state[128] = EVENT_ARMED;
    PlayOnItsCell(128);
    if (HasFatalFailure()) return;
    ExpectFoughtForReal(67, {211, 212});
    EXPECT_EQ(list.state[128], EVENT_DONE);
    EXPECT_EQ(game->party->achievement[ACHIEVEMENT_SEAL], 1);
}

TEST_F(RematchEventsScenario, FloorNinesBloodSealArmedByTheFinaleBreaksIntoGroup66) {
    CEventList& list = *game->eventList;
    list.state[923] = EVENT_ARMED;  // as the finale leaves it
    PlayOnItsCell(923);
    if (HasFatalFailure()) return;
    ExpectFoughtForReal(66, {210});
    EXPECT_EQ(list.state[923], EVENT_DONE);
}

TEST_F(RematchEventsScenario, TheRematchesOfFloorsFourTwelveAndNineteenAreFoughtAndDone) {
    // Floor 4's two of group 64, floor 12's four of group 62 (two of them at the first pick)
    // and floor 19's three of group 53 (all three from an empty gauge); none earns the set's
    // achievement alone.
    const struct {
        int id, group;
        std::vector<int> ids;
    } rematches[] = {{428, 64, {187, 186}}, {1241, 62, {189, 190, 191, 192}}, {1932, 53, {200, 201, 202}}};
    CEventList& list = *game->eventList;
    for (const auto& r : rematches) {
        SCOPED_TRACE(r.id);
        Turns().clear();
        battles = 0;
        list.state[r.id] = EVENT_ARMED;
        PlayOnItsCell(r.id);
        if (HasFatalFailure()) return;
        ExpectFoughtForReal(r.group, r.ids);
        EXPECT_EQ(list.state[r.id], EVENT_DONE);
        WaitIdle();
    }
    EXPECT_EQ(game->party->achievement[ACHIEVEMENT_REMATCH_BOSSES], 0);
}

}  // namespace
