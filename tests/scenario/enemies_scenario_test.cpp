// Enemies in the whole game with the shipped data: the hidden boss under floor 1's blood
// seal (event 127, group 3) fights with its own actions; random battles of the pools of
// floors 5, 11, 13, 17, 18, 19 and 20 are fought with plain attacks to their victory or
// defeat; the bosses of groups 21 and 27 through their summons and changes to the end, the
// twins of group 67 each through turns of its own to the end, Selvane (group 34) through
// her change to the end, Gideral (group 41) through his forms to his last, Callix's return
// (group 52) through her call of the elite soldiers, and the last boss (group 46) and her
// return (group 68) each through the three calls of her allies to the end. Every enemy turn goes the
// game's own way through the cast seam, which only looks: it records the action and builds
// it in the battle, as the battle's own path does.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "battle/encounter_table.h"
#include "enemies/enemy.h"
#include "enemies/gideral_forms.h"
#include "scenario/scenario_game.h"

namespace {

// One enemy turn as the seam saw it.
struct Turn {
    int slot;
    int spell;
    int target;
    bool built;  // the battle holds the action after the cast
};

std::vector<Turn>& Turns() {
    static std::vector<Turn> turns;
    return turns;
}

void LookAndCast(CEnemy& caster, int spell, int target) {
    CBattle* b = caster.battle;
    b->CreateSpell(spell);
    Turns().push_back({b->actingSlot, spell, target, b->spell != nullptr});
}

class EnemiesScenario : public ScenarioGame {
protected:
    void SetUp() override { NewGame(3); }
    // A game on the shipped new-game data, its generator seeded with `seed`.
    void NewGame(unsigned seed) {
        StartGame(seed);
        Turns().clear();
        SetEnemyCastHook(&LookAndCast);
        CGame& g = *game;
        g.system->gameMode = GAME_MODE_PLAY;
        g.system->transitionMode = TRANSITION_NONE;
        g.party->Load(0);
        ASSERT_EQ(g.eventList->LoadState(0), 1);
        g.eventList->state[129] = EVENT_DONE;  // floor 1's arrival scene, seen
    }
    void TearDown() override {
        SetEnemyCastHook(nullptr);
        Turns().clear();
        StopGame();
    }
    void Pad(int pad) {
        const size_t at = static_cast<size_t>(driver->frame);
        if (driver->pads.size() <= at) driver->pads.resize(at + 1, 0);
        driver->pads[at] = pad;
        ASSERT_EQ(game->RunFrame(), FRAME_NEXT);
    }
    // Plain attacks on the first enemy: ATTACK and the target decided with fresh presses,
    // the results decided through. Runs until `done` holds, the battle is over or the frames
    // run out.
    template <class Done>
    void Fight(int limitFrames, Done done) {
        CBattle& b = *game->battle;
        bool held = false;
        for (int f = 0; f < limitFrames && b.activeFlag == 1 && !done(); ++f) {
            if (b.phase == BATTLE_VICTORY || b.phase == BATTLE_GAME_OVER) return;
            int pad = 0;
            if (!held && game->system->transitionMode == TRANSITION_NONE && b.phase == BATTLE_COMMAND) pad = PAD_BUTTON1;
            held = pad != 0;
            Pad(pad);
            if (HasFatalFailure()) return;
        }
    }
    // The dungeon's hand-over on the covering frame of its battle entry, against `group`
    // (ENCOUNTER_RANDOM: the pool of the cell the party stands on).
    void StartBattle(int group) {
        CGame& g = *game;
        g.dungeon->SetActive(0);
        g.battle->SetEncounterGroup(group);
        g.battle->SetActive(1);
        g.system->transitionMode = TRANSITION_BATTLE;
        g.system->transitionCounter = 60;
        g.system->UpdateTransition();
        Pad(0);
        ASSERT_EQ(g.battle->setupDone, 1);
    }
    // The front members trained to `level`, healed: a party that can end a battle of the
    // deep floors with plain attacks, whatever actions the enemies choose.
    void TrainFront(int level) {
        CParty& p = *game->party;
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (p.formation[k] == SLOT_EMPTY) continue;
            CChara* c = p.chara[p.formation[k]];
            c->level = level;
            c->RecalcStats(0);
        }
    }
    // The placed enemies: their ids by slot (-1: empty) and the EXP they are worth.
    std::vector<int> PlacedIds(int* exp) const {
        const CBattle& b = *game->battle;
        std::vector<int> ids;
        *exp = 0;
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            ids.push_back(b.enemy[s] ? b.enemyId[s] : -1);
            if (b.enemy[s]) *exp += b.enemy[s]->exp;
        }
        return ids;
    }
    // The first index of the pool whose formation is the placed group, slot by slot; -1
    // when none is.
    int PlacedIndex(int pool) const {
        int exp = 0;
        const std::vector<int> ids = PlacedIds(&exp);
        for (int index = 0; index <= PoolMaxIndex(pool); ++index) {
            const Formation& f = *PoolFormation(pool, index);
            bool same = true;
            for (int s = 0; s < ENEMY_SLOTS; ++s) same = same && ids[s] == f.slot[s].id;
            if (same) return index;
        }
        return -1;
    }
    // Checks that the placed group is one of the pool's formations, every enemy of it built
    // and one of `kinds`; returns the EXP they are worth.
    int PlacedFromPool(int pool, const std::set<int>& kinds) const {
        int exp = 0;
        const std::vector<int> ids = PlacedIds(&exp);
        EXPECT_GE(PlacedIndex(pool), 0);
        for (int id : ids) {
            if (id >= 0) {
                EXPECT_EQ(kinds.count(id), 1u) << id;
            }
        }
        return exp;
    }
    // The battle's end as a victory (every enemy gone, `exp` in the pool when the enemies
    // that were placed are the ones beaten) or a defeat (no member left in front); every
    // action chosen was built on its turn.
    void ExpectFoughtToTheEnd(int exp) {
        CBattle& b = *game->battle;
        ASSERT_TRUE(b.phase == BATTLE_VICTORY || b.phase == BATTLE_GAME_OVER) << "phase " << b.phase;
        ASSERT_FALSE(Turns().empty());
        for (const Turn& t : Turns()) EXPECT_TRUE(t.built) << t.spell;
        if (b.phase == BATTLE_VICTORY) {
            if (exp >= 0) {
                EXPECT_EQ(b.expPool, exp);
            }
            for (int s = 0; s < ENEMY_SLOTS; ++s) EXPECT_EQ(b.enemy[s], nullptr);
        } else {
            for (int k = 0; k < FRONT_SLOTS; ++k) EXPECT_EQ(game->party->formation[k], SLOT_EMPTY);
        }
        RecordProperty("outcome", b.phase == BATTLE_VICTORY ? "victory" : "defeat");
    }
    // The front row kept standing: more HP than any one action of the deep bosses takes,
    // out of reach of instant death.
    void KeepFrontStanding() {
        CParty& p = *game->party;
        for (int k = 0; k < FRONT_SLOTS; ++k) {
            if (p.formation[k] == SLOT_EMPTY) continue;
            CChara* c = p.chara[p.formation[k]];
            c->hp = c->maxHp = kStandingHp;
            c->deathResist = 100;
        }
    }
    static constexpr int kStandingHp = 9000000;
    // Every enemy left with 1 HP, nothing to guard or strike with and no turn to come, and
    // the front row free of ailments, so plain attacks end the battle once its enemies have
    // shown their own turns (the dragon's chained breaths would otherwise keep the row
    // paralysed).
    void WearEnemiesDown() {
        CBattle& b = *game->battle;
        for (int s = 0; s < ENEMY_SLOTS; ++s) {
            CEnemy* e = b.enemy[s];
            if (!e) continue;
            if (e->hp > 1) e->hp = 1;
            e->defence = e->evasion = 0;
            e->attack = e->magic = 0;
            b.enemyGauge[s] = 0;
        }
        for (int k = 0; k < FRONT_SLOTS; ++k)
            for (int& a : b.partyAilment[k]) a = 0;
    }
    // How many turns the enemy in `slot` has taken so far.
    static size_t TurnsOf(int slot) {
        return static_cast<size_t>(
            std::count_if(Turns().begin(), Turns().end(), [slot](const Turn& t) { return t.slot == slot; }));
    }
    // Fights on, the front row kept standing, until every enemy that stands has taken a turn
    // of its own since `since` turns were recorded; then wears them down and fights to the
    // victory.
    void FightEveryoneOnceThenWearDown(size_t since) {
        CBattle& b = *game->battle;
        auto everyoneActed = [&] {
            for (int s = 0; s < ENEMY_SLOTS; ++s) {
                if (!b.enemy[s]) continue;
                bool acted = false;
                for (size_t t = since; t < Turns().size(); ++t) acted = acted || Turns()[t].slot == s;
                if (!acted) return false;
            }
            return b.phase != BATTLE_ACTION;
        };
        Fight(60000, [&] {
            KeepFrontStanding();
            return everyoneActed();
        });
        ASSERT_TRUE(everyoneActed());
        Fight(60000, [&] {
            KeepFrontStanding();
            WearEnemiesDown();
            return false;
        });
        std::ostringstream left;  // who still stands, and the last turns
        for (int s = 0; s < ENEMY_SLOTS; ++s)
            if (b.enemy[s]) left << "slot " << s << ": " << b.enemyId[s] << " hp " << b.enemy[s]->hp << "; ";
        for (size_t t = Turns().size() > 8 ? Turns().size() - 8 : 0; t < Turns().size(); ++t)
            left << Turns()[t].slot << ":" << Turns()[t].spell << " ";
        ASSERT_EQ(b.phase, BATTLE_VICTORY) << left.str();
    }
    // A summoner alone in slot 0 of `group`, held just below each of her three marks until
    // her next turn: each turn casts the next of `calls`, which brings the ally of its row into its
    // slot at its place; the allies then take their own turns, and the battle is fought to
    // its end, every one of them beaten.
    struct AllyCall {
        int spell, slot, id, x, y;
    };
    void DriveThroughTheThreeCalls(int group, int bossId, const int (&marks)[3], const AllyCall (&calls)[3]) {
        CBattle& b = *game->battle;
        EnterDungeon(20, 20, 20);
        TrainFront(99);
        StartBattle(group);
        if (HasFatalFailure()) return;
        int exp = 0;
        ASSERT_EQ(PlacedIds(&exp), (std::vector<int>{bossId, -1, -1, -1}));
        CEnemy* boss = b.enemy[0];
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("call " + std::to_string(k));
            const size_t before = TurnsOf(0);
            Fight(40000, [&] {
                KeepFrontStanding();
                if (b.enemy[0] != boss) return true;
                boss->hp = marks[k] - 1;  // just below her mark, whatever the party strikes
                return TurnsOf(0) > before && b.phase != BATTLE_ACTION;
            });
            ASSERT_EQ(b.enemy[0], boss);
            ASSERT_EQ(TurnsOf(0), before + 1);
            const AllyCall& c = calls[k];
            auto last = std::find_if(Turns().rbegin(), Turns().rend(), [](const Turn& t) { return t.slot == 0; });
            EXPECT_EQ(last->spell, c.spell);
            EXPECT_TRUE(last->built);
            ASSERT_NE(b.enemy[c.slot], nullptr);
            EXPECT_EQ(b.enemyId[c.slot], c.id);
            EXPECT_EQ(b.enemyPos[c.slot].x, c.x);
            EXPECT_EQ(b.enemyPos[c.slot].y, c.y);
            exp += b.enemy[c.slot]->exp;
        }
        // The three allies stand beside her and fight; then all four are beaten.
        FightEveryoneOnceThenWearDown(0);
        if (HasFatalFailure()) return;
        for (const AllyCall& c : calls) EXPECT_GT(TurnsOf(c.slot), 0u) << c.id;
        ExpectFoughtToTheEnd(exp);
    }

    // A random battle on (x, y) of `floor`: a formation of `pool` is placed, every enemy of
    // it one of `kinds`, and fought with plain attacks to its end by the front row trained
    // to `level` (0: as it stands).
    void FightRandomBattle(int floor, int x, int y, int pool, const std::set<int>& kinds, int level) {
        EnterDungeon(floor, x, y);
        ASSERT_EQ(SelectRandomPool(floor, x, y), pool);
        if (level) TrainFront(level);
        StartBattle(ENCOUNTER_RANDOM);
        if (HasFatalFailure()) return;

        const int exp = PlacedFromPool(pool, kinds);
        ASSERT_GT(exp, 0);

        Fight(60000, [] { return false; });
        ExpectFoughtToTheEnd(exp);
    }
};

TEST_F(EnemiesScenario, TheHiddenBossOfTheFirstBloodSealFightsWithItsOwnActions) {
    CGame& g = *game;
    CEventList& list = *g.eventList;
    CBattle& b = *g.battle;
    list.state[127] = EVENT_ARMED;  // as the first seal's scene leaves it
    EnterDungeon(1, 22, 29);
    ASSERT_EQ(list.location[127], LocationCode(1, 22, 29));
    g.dungeon->activeFlag = 0;
    ASSERT_EQ(list.CreateEvent(127), 1);
    list.activeFlag = 1;
    g.dungeon->cellChecked = 1;

    // Its pages, the choice to break the seal (Z, the first plate), up to the battle.
    for (int f = 0; f < 3000 && b.activeFlag == 0; ++f) Pad(f % 2 ? PAD_BUTTON1 : 0);
    ASSERT_EQ(b.activeFlag, 1);
    EXPECT_EQ(b.encounterGroup, 3);
    Pad(0);
    ASSERT_NE(b.enemy[0], nullptr);
    ASSERT_EQ(b.enemyId[0], 8);
    int partyHp = 0;
    for (int k = 0; k < FRONT_SLOTS; ++k) partyHp += g.party->chara[g.party->formation[k]]->hp;

    // Four of its turns, each action played to its end (or the game over).
    const size_t wanted = 4;
    Fight(20000, [&] { return Turns().size() >= wanted && b.phase != BATTLE_ACTION; });
    ASSERT_GE(Turns().size(), 1u);
    const std::set<int> own = {319, 318, 133, 320, 140};
    for (const Turn& t : Turns()) {
        EXPECT_EQ(t.slot, 0);
        EXPECT_EQ(own.count(t.spell), 1u) << t.spell;
    }
    EXPECT_EQ(Turns()[0].spell, 319);  // its opening, on slot 0
    EXPECT_EQ(Turns()[0].target, 0);

    EXPECT_TRUE(Turns().size() >= wanted || b.phase == BATTLE_GAME_OVER);
    for (const Turn& t : Turns()) EXPECT_TRUE(t.built) << t.spell;
    int hpAfter = 0;
    for (int k = 0; k < FRONT_SLOTS; ++k)
        if (g.party->formation[k] != SLOT_EMPTY) hpAfter += g.party->chara[g.party->formation[k]]->hp;
    EXPECT_LT(hpAfter, partyHp);  // they struck
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorFivesPoolIsFoughtToTheEnd) {
    FightRandomBattle(5, 20, 20, ENCOUNTER_POOL_5, {40, 42, 43, 44, 45, 46, 47}, 0);
}

TEST_F(EnemiesScenario, TheNewGamePartyWinsTheFirstBattlesOfFloorOneWithPlainAttacks) {
    // A newcomer's first battles: the party as a new game ships it, in the box around floor
    // 1's arrival cell (pool 1A), fights with plain attacks only. Each formation of the pool,
    // the ice mouse's (defence 100) among them, is met on the first 20 seeds whose draw
    // places it, the party reloaded from the new-game data each time; it wins at least 19.
    const int last = PoolMaxIndex(ENCOUNTER_POOL_1A);
    EnterDungeon(1, 19, 19);
    ASSERT_EQ(SelectRandomPool(1, 19, 19), ENCOUNTER_POOL_1A);
    std::ostringstream won;
    for (int index = 0; index <= last; ++index) {
        int wins = 0, fought = 0;
        for (unsigned seed = 1; fought < 20; ++seed) {
            SeedRandom(seed);
            if (RandomUpTo(last) != index) continue;
            ++fought;
            game->party->Load(SAVE_SLOT_NEW_GAME);
            StopSound(game->dungeon->bgm);  // as the encounter's roll does
            SeedRandom(seed);
            StartBattle(ENCOUNTER_RANDOM);
            ASSERT_EQ(PlacedIndex(ENCOUNTER_POOL_1A), index) << "seed " << seed;
            Fight(40000, [] { return false; });
            const int phase = game->battle->phase;
            ASSERT_TRUE(phase == BATTLE_VICTORY || phase == BATTLE_GAME_OVER) << "seed " << seed;
            if (phase == BATTLE_VICTORY) {
                ++wins;
                game->battle->EndBattle();  // back to the dungeon
            } else {
                // A game over ends in the town's load list: a fresh game, without the
                // voices of the stopped one playing on.
                StopGame();
                kit::ResetSoundForTests();
                NewGame(seed);
                EnterDungeon(1, 19, 19);
            }
        }
        EXPECT_GE(wins, 19) << "formation " << index;
        won << (index ? " " : "") << wins;
    }
    RecordProperty("won", won.str());
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorElevensPoolIsFoughtToTheEnd) {
    FightRandomBattle(11, 40, 10, ENCOUNTER_POOL_10B, {86, 90, 92, 93, 94, 95, 96, 97}, 99);
    for (const Turn& t : Turns()) EXPECT_TRUE(t.slot >= 0 && t.slot < ENEMY_SLOTS);
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorThirteensPoolIsFoughtToTheEnd) {
    FightRandomBattle(13, 20, 20, ENCOUNTER_POOL_13, {112, 113, 114, 115, 116, 117}, 99);
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorSeventeensPoolIsFoughtToTheEnd) {
    // Its pool also holds 138 of floor 16, and a formation whose slot 0 stays empty.
    FightRandomBattle(17, 20, 20, ENCOUNTER_POOL_17, {138, 143, 144, 145, 146, 147, 148, 149}, 99);
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorEighteensPoolIsFoughtToTheEndWithItsOwnActions) {
    // The pool's thirteenth formation, drawn from a fixed seed: 155, 154 and 150, who cast
    // 355, 354 and 353 besides their other rows. Fought to its end, every action they chose
    // was built and played on its turn, one of these three at least.
    EnterDungeon(18, 20, 20);
    ASSERT_EQ(SelectRandomPool(18, 20, 20), ENCOUNTER_POOL_18);
    TrainFront(99);
    SeedRandom(6);
    StartBattle(ENCOUNTER_RANDOM);
    if (HasFatalFailure()) return;
    const int exp = PlacedFromPool(ENCOUNTER_POOL_18, {155, 154, 150});
    int placedExp = 0;
    ASSERT_EQ(PlacedIds(&placedExp), (std::vector<int>{155, 154, 150, -1}));

    Fight(60000, [] { return false; });
    ExpectFoughtToTheEnd(exp);
    std::set<int> played;
    for (const Turn& t : Turns())
        if (t.spell >= 353 && t.spell <= 355) played.insert(t.spell);
    EXPECT_FALSE(played.empty());
}

TEST_F(EnemiesScenario, SelvaneOfGroup34ChangesOnceAndThenCasts343EveryTurn) {
    // Worn below her mark before her first turn: 344 first, whatever her hp; her second turn
    // regenerates and changes (345: hp 80000, quicker); every turn after it is 343, each
    // quicker by 24, until the party falls.
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(12, 25, 17);
    TrainFront(99);
    StartBattle(34);
    int exp = 0;
    ASSERT_EQ(PlacedIds(&exp), (std::vector<int>{129, -1, -1, -1}));
    CEnemy* selvane = b.enemy[0];
    selvane->hp = 650000;
    b.enemyBuff[0][BUFF_DEFENCE] = 30;
    b.enemyAilment[0][AILMENT_POISON] = 40;

    Fight(60000, [&] { return Turns().size() >= 2 && b.phase != BATTLE_ACTION; });
    ASSERT_EQ(Turns().size(), 2u);
    EXPECT_EQ(Turns()[0].spell, 344);
    EXPECT_EQ(Turns()[1].spell, 345);
    ASSERT_EQ(b.enemy[0], selvane);
    EXPECT_EQ(selvane->work[4], 1);
    EXPECT_EQ(selvane->agility, 240);
    EXPECT_LE(selvane->hp, 80000);  // struck since, never above
    EXPECT_EQ(selvane->ailmentResist[AILMENT_PARALYSIS], 50);
    EXPECT_EQ(selvane->debuffResist, 50);
    // The change clears her buffs (344's +15 among them); 345 then hardens her by 15.
    EXPECT_EQ(b.enemyBuff[0][BUFF_DEFENCE], 15);
    EXPECT_EQ(b.enemyBuff[0][BUFF_SPIRIT], 15);
    EXPECT_EQ(b.enemyAilment[0][AILMENT_POISON], 0);

    // Then 343 on every turn of hers, each quicker by 24: it strikes the whole front row
    // (some 9,000 a member) and leaves her gauge at 0. Plain attacks barely scratch her
    // defence and she regenerates, so the battle is fought to the party's defeat; members
    // of 30,000 HP stand through three of her casts and fall to the fourth.
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        CChara* c = g.party->chara[g.party->formation[k]];
        c->maxHp = c->hp = 30000;
    }
    struct Cast {
        int agility, frontHpBefore, frontHpAfter, gaugeAfter;
    };
    std::vector<Cast> casts;
    const auto frontHp = [&] {
        int hp = 0;
        for (int k = 0; k < FRONT_SLOTS; ++k)
            if (g.party->formation[k] != SLOT_EMPTY) hp += g.party->chara[g.party->formation[k]]->hp;
        return hp;
    };
    bool inHers = false;
    Fight(200000, [&] {
        const bool hers = b.phase == BATTLE_ACTION && b.actingSide == SIDE_ENEMY;
        if (hers && !inHers) casts.push_back({selvane->agility, frontHp(), 0, -1});
        if (!hers && inHers) {
            casts.back().frontHpAfter = frontHp();
            casts.back().gaugeAfter = b.enemyGauge[0];
        }
        inHers = hers;
        return false;
    });
    ExpectFoughtToTheEnd(-1);
    if (HasFatalFailure()) return;
    ASSERT_GE(Turns().size(), 5u);  // three casts at least before the row falls
    ASSERT_EQ(casts.size(), Turns().size() - 2);
    for (size_t t = 2; t < Turns().size(); ++t) {
        SCOPED_TRACE("her turn " + std::to_string(t));
        EXPECT_EQ(Turns()[t].slot, 0);
        EXPECT_EQ(Turns()[t].spell, 343);
        EXPECT_TRUE(Turns()[t].built);
        const Cast& c = casts[t - 2];
        EXPECT_EQ(c.agility, 240 + 24 * static_cast<int>(t - 1));
        EXPECT_LT(c.frontHpAfter, c.frontHpBefore);
        if (t + 1 < Turns().size()) {
            EXPECT_EQ(c.gaugeAfter, 0);  // the last one ends the battle before her gauge is set
        }
    }
    EXPECT_EQ(b.phase, BATTLE_GAME_OVER);
}

TEST_F(EnemiesScenario, TheBossOfGroup21CallsHerSoldiersAndIsFoughtToTheEnd) {
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(11, 40, 10);
    TrainFront(99);
    StartBattle(21);
    int exp = 0;
    EXPECT_EQ(PlacedIds(&exp), (std::vector<int>{79, -1, -1, -1}));  // alone at the start

    Fight(200000, [] { return false; });
    // Her own turns: the opening call, then her rows; a soldier's turns are its own.
    const std::set<int> own = {191, 192, 193, 194, 195, 196, 150};
    const std::set<int> soldiers = {0, 127, 160, 170, 133};
    ASSERT_FALSE(Turns().empty());
    EXPECT_EQ(Turns()[0].slot, 0);
    EXPECT_EQ(Turns()[0].spell, 191);
    for (const Turn& t : Turns()) {
        if (t.slot == 0) {
            EXPECT_EQ(own.count(t.spell), 1u) << t.spell;
        } else {
            EXPECT_EQ(soldiers.count(t.spell), 1u) << "slot " << t.slot << " " << t.spell;
        }
    }
    // Soldiers bring no EXP: the pool is hers alone on a victory.
    ExpectFoughtToTheEnd(b.phase == BATTLE_VICTORY ? exp : -1);
}

TEST_F(EnemiesScenario, TheTwinsOfGroup67FightEachWithItsOwnActionsToTheEnd) {
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(1, 22, 29);  // floor 1's first blood seal, where event 128 calls them
    TrainFront(99);
    StartBattle(67);
    if (HasFatalFailure()) return;
    int exp = 0;
    EXPECT_EQ(PlacedIds(&exp), (std::vector<int>{211, 212, -1, -1}));
    EXPECT_EQ(exp, 2 * 188800);

    Fight(200000, [] { return false; });
    // Calm or raging, each twin's turns are its own rows and beats.
    const std::set<int> armoured = {319, 409, 354, 333, 303, 356, 302, 364, 111, 372, 367, 346, 355, 369, 368, 371};
    const std::set<int> phantom = {319, 409, 365, 374, 322, 178, 199, 140, 324,
                                   372, 383, 375, 171, 359, 350, 349, 173, 353};
    std::set<int> slots;
    for (const Turn& t : Turns()) {
        slots.insert(t.slot);
        EXPECT_EQ((t.slot == 0 ? armoured : phantom).count(t.spell), 1u) << "slot " << t.slot << " " << t.spell;
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1}));  // both have acted
    ExpectFoughtToTheEnd(b.phase == BATTLE_VICTORY ? exp : -1);
}

TEST_F(EnemiesScenario, TheGolemOfGroup27TakesItsTrueFormInItsOwnActionAndIsFoughtToTheEnd) {
    // The whole battle loop around 321, which deletes its own caster (slot 0) on frame 100
    // and builds a 109 there: the banner, the field, the stages, the gauge and the turns
    // that follow must all read the slot afresh. Run under the sanitizers this proves that
    // nothing touches the old object afterwards and that nothing of it is left behind.
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(6, 32, 2);  // the blood seal of floor 6, whose battle this is
    TrainFront(99);
    StartBattle(27);
    int exp = 0;
    ASSERT_EQ(PlacedIds(&exp), (std::vector<int>{108, -1, -1, -1}));
    // Worn below its mark, so its first turn is the change of form.
    b.enemy[0]->hp = 999999;
    // Kept by the slot: faded to 80 as its turn comes, raised to the cap of 100, not 130.
    b.enemyBuff[0][BUFF_ATTACK] = 100;

    Fight(20000, [&] { return !Turns().empty() && b.phase != BATTLE_ACTION; });
    ASSERT_EQ(Turns().size(), 1u);
    EXPECT_EQ(Turns()[0].slot, 0);
    EXPECT_EQ(Turns()[0].spell, 321);
    EXPECT_TRUE(Turns()[0].built);
    ASSERT_NE(b.enemy[0], nullptr);
    EXPECT_EQ(b.enemyId[0], 109);
    EXPECT_EQ(b.enemyPos[0].x, 335);
    EXPECT_EQ(b.enemyPos[0].y, 95);
    EXPECT_EQ(b.enemy[0]->hp, b.enemy[0]->maxHp);  // a fresh object with its own HP
    EXPECT_EQ(b.enemyBuff[0][BUFF_ATTACK], 100);
    EXPECT_EQ(b.enemyBuff[0][BUFF_DEFENCE], 50);
    EXPECT_EQ(b.enemyGauge[0], 0);
    EXPECT_EQ(b.expPool, 0);  // the first form leaves without its rewards
    const int secondFormExp = b.enemy[0]->exp;

    // On to the battle's end (the second form, quick and strong, most often wins it);
    // every later turn of slot 0 is the second form's.
    Fight(200000, [] { return false; });
    const std::set<int> secondForm = {319, 140, 324, 325, 326, 327};
    for (size_t t = 1; t < Turns().size(); ++t) {
        EXPECT_EQ(Turns()[t].slot, 0);
        EXPECT_EQ(secondForm.count(Turns()[t].spell), 1u) << Turns()[t].spell;
    }
    ExpectFoughtToTheEnd(secondFormExp);
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorNineteensPoolIsFoughtToTheEnd) {
    FightRandomBattle(19, 20, 20, ENCOUNTER_POOL_19, {156, 157, 158, 159, 161, 162, 163}, 99);
}

TEST_F(EnemiesScenario, ARandomBattleOfFloorTwentysPoolIsFoughtToTheEnd) {
    FightRandomBattle(20, 20, 20, ENCOUNTER_POOL_20, {159, 160, 164, 165, 166, 167, 168, 169}, 99);
}

TEST_F(EnemiesScenario, GideralOfGroup41IsDrivenThroughHisFormsToHisLast) {
    // Worn below 1000000 before each of his turns: his first turn changes form (390), each
    // of the next six beats the form he stands in (391) and draws one still unbeaten, with its
    // pool as hp and its resistances; the seventh leaves him in his last form at 200000. There
    // his fourth turn is 397 and the others 392 or 393.
    using namespace gideral;
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(18, 20, 20);
    TrainFront(99);
    StartBattle(41);
    int exp = 0;
    ASSERT_EQ(PlacedIds(&exp), (std::vector<int>{174, -1, -1, -1}));
    CEnemy* gideral = b.enemy[0];
    const int start[ELEMENT_FORMS] = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000};
    const int resist[ELEMENT_FORMS][6] = {
        {500, 50, 100, 100, 100, 100}, {50, 500, 100, 100, 100, 100}, {100, 100, 500, 50, 100, 100},
        {100, 100, 50, 500, 100, 100}, {100, 100, 100, 100, 500, 50}, {100, 100, 100, 100, 50, 500},
    };
    std::set<int> entered;
    for (size_t change = 0; change < 7; ++change) {
        gideral->hp = 999999;
        Fight(20000, [&] { return Turns().size() > change && b.phase != BATTLE_ACTION; });
        ASSERT_EQ(Turns().size(), change + 1);
        const Turn& t = Turns().back();
        EXPECT_EQ(t.slot, 0);
        EXPECT_EQ(t.spell, change == 0 ? 390 : 391);
        EXPECT_TRUE(t.built);
        ASSERT_EQ(b.enemy[0], gideral);  // changed in place
        EXPECT_EQ(TurnsInForm(*gideral), 0);
        EXPECT_EQ(gideral->imageWidth, 440);
        EXPECT_EQ(gideral->imageHeight, 362);
        const int form = Form(*gideral);
        if (change < 6) {
            ASSERT_TRUE(IsElementForm(form)) << form;
            const int k = ElementOf(form);
            EXPECT_TRUE(entered.insert(k).second) << "form " << form << " again";
            EXPECT_EQ(Unbeaten(*gideral, k), 1);
            EXPECT_LE(gideral->hp, start[k]);  // its pool, less what the party struck since
            EXPECT_GT(gideral->hp, start[k] - 20000);
            for (int e = 0; e < 6; ++e) EXPECT_EQ(gideral->elementResist[e], resist[k][e]) << e;
        } else {
            EXPECT_EQ(form, LAST_FORM);
            EXPECT_LE(gideral->hp, 200000);
            EXPECT_GT(gideral->hp, 180000);
            for (int e = 0; e < 6; ++e) EXPECT_EQ(gideral->elementResist[e], 150) << e;
            for (int k = 0; k < ELEMENT_FORMS; ++k) EXPECT_EQ(Unbeaten(*gideral, k), 0) << k;
        }
    }
    EXPECT_EQ(entered.size(), 6u);

    // His last form's cuts and storms strike the whole front row: members of 300,000 HP stand
    // through the four turns the walk reads.
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        CChara* c = g.party->chara[g.party->formation[k]];
        c->maxHp = c->hp = 300000;
    }
    Fight(60000, [&] { return Turns().size() >= 11 && b.phase != BATTLE_ACTION; });
    ASSERT_EQ(Turns().size(), 11u);
    for (size_t t = 7; t < 11; ++t) {
        const int spell = Turns()[t].spell;
        if (t == 10) {
            EXPECT_EQ(spell, 397);
        } else {
            EXPECT_TRUE(spell == 392 || spell == 393) << spell;
        }
        EXPECT_TRUE(Turns()[t].built) << spell;
    }
    EXPECT_EQ(Form(*gideral), LAST_FORM);
}

}  // namespace

namespace {

TEST_F(EnemiesScenario, CallixReturnedOfGroup52CallsHerEliteSoldiersAndIsFoughtToTheEnd) {
    // Her opening turn calls a soldier into each of the three empty slots of her row, each
    // the armoured one (197) or the sorcerer (198); they fight with their own actions, and
    // the battle is ended once every one of them has acted.
    CGame& g = *game;
    CBattle& b = *g.battle;
    EnterDungeon(20, 20, 20);
    TrainFront(99);
    StartBattle(52);
    if (HasFatalFailure()) return;
    int exp = 0;
    ASSERT_EQ(PlacedIds(&exp), (std::vector<int>{196, -1, -1, -1}));

    Fight(40000, [&] {
        KeepFrontStanding();
        return !Turns().empty() && b.phase != BATTLE_ACTION;
    });
    ASSERT_EQ(Turns().size(), 1u);
    EXPECT_EQ(Turns()[0].slot, 0);
    EXPECT_EQ(Turns()[0].spell, 407);
    EXPECT_TRUE(Turns()[0].built);
    const int x[ENEMY_SLOTS] = {0, 200, 320, 440};
    for (int s = 1; s < ENEMY_SLOTS; ++s) {
        ASSERT_NE(b.enemy[s], nullptr) << s;
        EXPECT_TRUE(b.enemyId[s] == 197 || b.enemyId[s] == 198) << b.enemyId[s];
        EXPECT_EQ(b.enemyPos[s].x, x[s]);
        EXPECT_EQ(b.enemyPos[s].y, 220);
    }

    FightEveryoneOnceThenWearDown(1);
    if (HasFatalFailure()) return;
    const std::set<int> soldiers = {0, 127, 160, 303, 368, 170, 133};
    for (const Turn& t : Turns())
        if (t.slot != 0) {
            EXPECT_EQ(soldiers.count(t.spell), 1u) << "slot " << t.slot << " " << t.spell;
        }
    ExpectFoughtToTheEnd(-1);  // she may call again before she falls
}

TEST_F(EnemiesScenario, TheLastBossOfGroup46CallsHerThreeAlliesAndIsFoughtToTheEnd) {
    DriveThroughTheThreeCalls(46, 179, {3000000, 2500000, 2000000},
                              {{404, 1, 180, 458, 209}, {405, 2, 181, 148, 162}, {406, 3, 182, 308, 67}});
}

TEST_F(EnemiesScenario, TheLastBossReturnedOfGroup68CallsHerThreeAlliesAndIsFoughtToTheEnd) {
    DriveThroughTheThreeCalls(68, 213, {5000000, 4000000, 3000000},
                              {{410, 1, 214, 490, 165}, {411, 2, 215, 143, 165}, {412, 3, 216, 317, 72}});
}

}  // namespace
