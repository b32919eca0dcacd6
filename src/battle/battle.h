// The battle scene: encounter, active gauges, commands, actions, results, game over.
#pragma once

#include "party/party.h"  // formation slots

class CKeyInput;
class CSystem;
class CTown;
class CParty;
class CDungeon;
class CEventList;
class CEnemy;
class CSpell;

enum {
    BATTLE_TICK = 0,
    BATTLE_PICK = 1,
    BATTLE_COMMAND = 2,
    BATTLE_ENEMY_TURN = 3,
    BATTLE_ACTION = 4,
    BATTLE_VICTORY = 5,
    BATTLE_GAME_OVER = 6,
};
enum { SIDE_PARTY = 0, SIDE_ENEMY = 1 };
enum { ENCOUNTER_RANDOM = 0 };
enum { ENEMY_SLOTS = 4 };
enum { AILMENT_POISON = 0, AILMENT_PARALYSIS = 1, AILMENT_SILENCE = 2, AILMENT_DEATH = 3 };
enum { AILMENT_COUNTERS = 5 };
enum {
    BUFF_ATTACK = 0,
    BUFF_DEFENCE = 1,
    BUFF_MAGIC = 2,
    BUFF_SPIRIT = 3,
    BUFF_AGILITY = 4,
    BUFF_EVASION = 5,
    BUFF_ELEMENT = 6,  // 6-11: heat, cold, wind, nature, arcane, soul
    BUFF_COUNT = 12,
};
enum {
    ELEMENT_NONE = 0,
    ELEMENT_HEAT = 1,
    ELEMENT_COLD = 2,
    ELEMENT_WIND = 3,
    ELEMENT_NATURE = 4,
    ELEMENT_ARCANE = 5,
    ELEMENT_SOUL = 6,
};
enum {
    COMMAND_STAGE_MENU = 0,
    COMMAND_STAGE_SPELL = 1,
    COMMAND_STAGE_TARGET = 2,
    COMMAND_STAGE_FOCUS = 3,
    COMMAND_STAGE_SWAP_FRONT = 4,
    COMMAND_STAGE_SWAP_RESERVE = 5,
    COMMAND_STAGE_SWAP_EMPTY = 6,
    COMMAND_STAGE_SWAP_TIRED = 7,
};
enum {
    COMMAND_ATTACK = 0,
    COMMAND_SPELL = 1,
    COMMAND_FOCUS = 2,
    COMMAND_SWAP = 3,
    COMMAND_FLEE = 4,
};
enum { ACTION_STAGE_ANIMATION = 0, ACTION_STAGE_DAMAGE = 1, ACTION_STAGE_STATUS = 2 };

struct BattlePoint {
    int x;
    int y;
};

class CBattle {
public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CEventList* eventList = nullptr;

    int activeFlag = 0;
    int phase = BATTLE_TICK;
    int encounterGroup = ENCOUNTER_RANDOM;
    CEnemy* enemy[ENEMY_SLOTS] = {};
    BattlePoint enemyPos[ENEMY_SLOTS] = {};
    CSpell* spell = nullptr;
    int partyGauge[12] = {};
    int enemyGauge[ENEMY_SLOTS] = {};
    int partyAilment[12][AILMENT_COUNTERS] = {};
    int enemyAilment[ENEMY_SLOTS][AILMENT_COUNTERS] = {};
    int partyBuff[12][BUFF_COUNT] = {};
    int enemyBuff[ENEMY_SLOTS][BUFF_COUNT] = {};
    int menuFrame = 0;
    int actingSide = SIDE_PARTY;
    int actingSlot = 0;
    int targetSlot = 0;
    int setupDone = 0;
    int commandStage = COMMAND_STAGE_MENU;
    int commandCursor = COMMAND_ATTACK;
    int spellCursor = 0;
    int focusFrame = 0;
    int swapFrontCursor = 0;
    int swapReserveCursor = 4;
    int noticeFrame = 0;
    int actionStage = ACTION_STAGE_ANIMATION;
    int targetFlag[4] = {};
    int targetDamage[4] = {};
    int targetHit[4] = {};
    int targetDied[4] = {};
    int targetAilmentMark[4][AILMENT_COUNTERS] = {};
    int targetBuffMark[4][BUFF_COUNT] = {};
    int actionFrame = 0;
    int resultFrame = 0;
    int expPool = 0;
    int skillPtsPool = 0;
    int dropItem[4] = {255, 255, 255, 255};
    int gameOverStage = 0;
    int gameOverFrame = 0;
    int backGroundImage = 0;
    int panoramaImage = 0;
    int battleEndImage[3] = {};
    int gameOverImage = 0;
    int battleBgm = 0;
    int battleBgmLoaded = 0;
    int victoryBgm = 0;
    int victoryBgmLoaded = 0;
    int eventBgm = 0;
    int escapeSound = 0;
    int enemyDeadSound = 0;

    // The id each enemy slot was filled with by CreateEnemy (-1 = never filled); only
    // meaningful while the slot holds an enemy. Read by the state dump and the tests.
    int enemyId[ENEMY_SLOTS] = {-1, -1, -1, -1};

    CBattle();
    // Deletes an enemy or action still held (only when the game object itself goes).
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetTown(CTown* p) { town = p; }
    void SetParty(CParty* p) { party = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    void SetActive(int flag) { activeFlag = flag; }
    int GetActive() { return activeFlag; }
    void SetEncounterGroup(int group) { encounterGroup = group; }

    // The pictures LoadResources loads, in its order (a floor's entry loads them).
    static constexpr const char* kResourcePictures[5] = {"img/Battle_BackGround.png", "img/Battle_BattleEnd1.png",
                                                         "img/Battle_BattleEnd2.png", "img/Battle_BattleEnd3.png",
                                                         "img/Battle_GameOver.png"};
    void LoadResources();
    void FreeResources();
    void Update();
    void EndBattle();
    void ApplyFatigue();
    // Back to the idle state between battles: gauges, ailments, buffs, menus, pools and
    // drops cleared, every enemy and any action deleted. Used by EndBattle.
    void ResetBattle();
    // Ends the acting unit's turn without an action (its gauge back to the start value):
    // the way out of a turn whose action could not be built.
    void PassTurn();

    // The record of the member in formation slot 0..11, or null for an empty slot.
    CChara* Member(int slot) const;

    // Factories: the only places that build actions and enemies.
    // CreateSpell deletes any action still held, then builds the action of that id into
    // `spell`; an id that builds nothing leaves `spell` null. Callers test `spell` after
    // the call: a command whose action cannot be built is refused, a turn without one is
    // passed (PassTurn).
    void CreateSpell(int id);
    // 1 when the action registry holds a class for the id (spells/spell_factory.h): the
    // ids the battle builds an action for.
    static int IsActionId(int id);
    void CreateEnemy(int id, int slot);
    // Calls an enemy of that id into an enemy slot at `pos` (the centre of its picture), the
    // way every summons does: an occupied slot is left alone (nothing is written); an empty
    // one gets the position, then the newcomer. The slot's gauge, ailments and buffs stay as
    // the battle left them: 0 in a slot whose enemy fell, the battle's starting gauge in a
    // slot that was never filled. 1 when a newcomer stands in the slot afterwards (an id
    // that names no enemy leaves the slot empty, with only its position set).
    int SummonEnemy(int slot, int id, BattlePoint pos);
    // Deletes the enemy in a slot the way the fallen leave (its destructor releases its
    // picture) and empties the slot; the slot's gauge, ailments and buffs are left as they
    // are. An empty or out-of-range slot is left alone.
    void DeleteEnemy(int slot);

    void SetupEncounter();
    void TickGauges();
    void PickActor();
    void CommandInput();
    void SwapSlots(int front, int reserve);
    void EnemyTurn();
    void ResolveAction();
    void ApplyStatusEffects();
    void UpdateVictory();
    void UpdateGameOver();

    void Draw();
    void DrawField();
    void DrawGauge(int side, int slot, int x, int y);
    void DrawCommand();
    void DrawAction();
    void DrawResults();
    void DrawGameOver();

    // ----- Fields and helpers of the action resolution (enemy turns, damage, status,
    // ----- results, game over) are appended below this line.
};
