// The battle scene's frame: construction, resources, the per-frame driver with its phase
// dispatch, the field and gauge drawing, and the end of a battle with its fatigue.
#include "battle/battle.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "enemies/enemy.h"
#include "events/event_list.h"
#include "platform/asset_names.h"
#include "platform/kit.h"
#include "spells/spell.h"
#include "town/town.h"

namespace {

// Gauges start half full; a gauge at kGaugeFull or above is drawn in the full colour.
constexpr int kGaugeStart = 5000;
constexpr int kGaugeFull = 10000;

}  // namespace

// The constructor sets the gauges to the start value and the drops to NO_ITEM, overriding the
// member defaults.
CBattle::CBattle() {
    for (int& g : partyGauge) g = kGaugeStart;
    for (int& g : enemyGauge) g = kGaugeStart;
    for (int& d : dropItem) d = NO_ITEM;
}

CBattle::~CBattle() {
    delete spell;
    spell = nullptr;
    for (CEnemy*& e : enemy) {
        delete e;
        e = nullptr;
    }
}

// Two lookups: formation slot to member index, then index to record. A null party, a slot outside
// 0..FORMATION_SLOTS-1 or a formation entry outside 0..CHARA_COUNT-1 gives null.
CChara* CBattle::Member(int slot) const {
    if (!party || slot < 0 || slot >= FORMATION_SLOTS) return nullptr;
    const int m = party->formation[slot];
    if (m < 0 || m >= CHARA_COUNT) return nullptr;
    return party->chara[m];
}

void CBattle::LoadResources() {
    // A second load without a release in between must not leave pictures behind.
    ReleaseImage(backGroundImage);
    for (int h : battleEndImage) ReleaseImage(h);
    ReleaseImage(gameOverImage);
    ReleaseSound(escapeSound);
    ReleaseSound(enemyDeadSound);

    backGroundImage = LoadImageFile(kResourcePictures[0]);
    for (int i = 0; i < 3; ++i) battleEndImage[i] = LoadImageFile(kResourcePictures[1 + i]);
    gameOverImage = LoadImageFile(kResourcePictures[4]);
    // The battle tune is chosen once, by the floor at the first load: floors below 12 take the
    // upper tune, and without a dungeon object the floor counts as 0. The tune is kept until
    // FreeResources clears the loaded flag.
    if (battleBgmLoaded == 0) {
        const int floor = dungeon ? dungeon->floor : 0;
        battleBgm = LoadSound(floor < 12 ? assets::BGM_BATTLE_UPPER : assets::BGM_BATTLE_DEEP, 3, -1);
        battleBgmLoaded = 1;
    }
    if (victoryBgmLoaded == 0) {
        victoryBgm = LoadSound(assets::BGM_VICTORY, 3, -1);
        victoryBgmLoaded = 1;
    }
    escapeSound = LoadSound("wav/Battle_Escape.wav", 3, -1);
    enemyDeadSound = LoadSound("wav/Battle_EnemyDead.wav", 3, -1);
}

// Handles are zeroed and the loaded flags cleared, so the next LoadResources loads the tunes
// again.
void CBattle::FreeResources() {
    ReleaseImage(backGroundImage);
    for (int& h : battleEndImage) {
        ReleaseImage(h);
        h = 0;
    }
    ReleaseImage(gameOverImage);
    backGroundImage = gameOverImage = 0;
    ReleaseSound(battleBgm);
    battleBgm = 0;
    battleBgmLoaded = 0;
    ReleaseSound(victoryBgm);
    victoryBgm = 0;
    victoryBgmLoaded = 0;
    ReleaseSound(escapeSound);
    ReleaseSound(enemyDeadSound);
    escapeSound = enemyDeadSound = 0;
}

void CBattle::Update() {
    // The encounter is set up on the first frame after each ResetBattle, which clears setupDone.
    if (setupDone == 0) {
        SetupEncounter();
        setupDone = 1;
    }
    if (phase == BATTLE_VICTORY && IsSoundPlaying(victoryBgm) != 1) StartSound(victoryBgm, PLAY_LOOP, 1);

    // Phases advance only while no transition runs, or when there is no system object. Drawing
    // happens every frame, and the transition is drawn over it afterwards; its covering frame ends
    // the battle.
    if (!system || system->transitionMode == TRANSITION_NONE) {
        switch (phase) {
            case BATTLE_TICK: TickGauges(); break;
            case BATTLE_PICK: PickActor(); break;
            case BATTLE_COMMAND: CommandInput(); break;
            case BATTLE_ENEMY_TURN: EnemyTurn(); break;
            case BATTLE_ACTION:
                // A turn whose action could not be built has nothing to resolve.
                if (spell)
                    ResolveAction();
                else
                    PassTurn();
                break;
            case BATTLE_VICTORY: UpdateVictory(); break;
            case BATTLE_GAME_OVER: UpdateGameOver(); break;
            default: break;
        }
    }

    Draw();

    if (system && system->transitionMode != TRANSITION_NONE) {
        if (system->UpdateTransition() == 1) EndBattle();
    }
}

// Only a slot in range for the acting side has its gauge reset; the phase then goes back to
// picking the next actor.
void CBattle::PassTurn() {
    if (actingSide == SIDE_ENEMY) {
        if (actingSlot >= 0 && actingSlot < ENEMY_SLOTS) enemyGauge[actingSlot] = kGaugeStart;
    } else if (actingSlot >= 0 && actingSlot < FORMATION_SLOTS) {
        partyGauge[actingSlot] = kGaugeStart;
    }
    delete spell;
    spell = nullptr;
    actionStage = ACTION_STAGE_ANIMATION;
    actionFrame = 0;
    for (int k = 0; k < 4; ++k) {
        targetFlag[k] = targetDamage[k] = targetHit[k] = targetDied[k] = 0;
        for (int& m : targetAilmentMark[k]) m = 0;
        for (int& m : targetBuffMark[k]) m = 0;
    }
    phase = BATTLE_PICK;
}

void CBattle::Draw() {
    DrawImage(20, 52, panoramaImage, 1);
    DrawImage(0, 0, backGroundImage, 1);
    switch (phase) {
        case BATTLE_TICK:
        case BATTLE_PICK:
        case BATTLE_ENEMY_TURN: DrawField(); break;
        case BATTLE_COMMAND: DrawCommand(); break;
        case BATTLE_ACTION:
            if (spell)
                DrawAction();
            else
                DrawField();
            break;
        case BATTLE_VICTORY: DrawResults(); break;
        case BATTLE_GAME_OVER: DrawGameOver(); break;
        default: break;
    }
}

// Enemy pictures are drawn in one pass and their gauges in a second, so a later picture cannot
// cover an earlier enemy's gauge, which sits under its picture's bottom centre.
void CBattle::DrawField() {
    for (int i = 0; i < ENEMY_SLOTS; ++i) {
        const CEnemy* e = enemy[i];
        if (!e) continue;
        DrawImage(enemyPos[i].x - e->imageWidth / 2, enemyPos[i].y - e->imageHeight / 2, e->image, 1);
    }
    for (int i = 0; i < ENEMY_SLOTS; ++i) {
        const CEnemy* e = enemy[i];
        if (!e) continue;
        DrawGauge(SIDE_ENEMY, i, enemyPos[i].x, enemyPos[i].y + e->imageHeight / 2);
    }
    if (!party) return;
    party->DrawPanelBase(0, 350);
    for (int k = 0; k < FRONT_SLOTS; ++k) party->DrawMemberPanel(k, 184 + 114 * k, 356);
    // Every front slot gets a panel, but only occupied slots get a gauge.
    for (int k = 0; k < FRONT_SLOTS; ++k)
        if (Member(k)) DrawGauge(SIDE_PARTY, k, 187 + 114 * k, 436);
}

void CBattle::DrawGauge(int side, int slot, int x, int y) {
    int g = 0;
    if (side == SIDE_PARTY && slot >= 0 && slot < FORMATION_SLOTS)
        g = partyGauge[slot];
    else if (side == SIDE_ENEMY && slot >= 0 && slot < ENEMY_SLOTS)
        g = enemyGauge[slot];
    else
        return;
    DrawRect(x, y, x + 59, y + 7, PackColor(0, 0, 0), 1);
    // Returning on an empty gauge keeps 10000.0 / g from dividing by zero.
    if (g <= 0) return;
    // The inner bar is up to 58 pixels long: g = 5000 gives 58 / 2 = 29, and g = 10000 gives 58 in
    // the full colour.
    const int length = static_cast<int>(58.0 / (10000.0 / g));
    if (length < 1) return;
    const unsigned colour = g < kGaugeFull ? PackColor(255, 255, 255) : PackColor(127, 127, 255);
    DrawRect(x + 1, y + 1, x + length, y + 6, colour, 1);
}

void CBattle::ResetBattle() {
    // With the flag at 0, the frame loop stops running the battle and moves on to the next scene
    // whose flag is set.
    activeFlag = 0;
    phase = BATTLE_TICK;
    for (int& g : partyGauge) g = kGaugeStart;
    for (int& g : enemyGauge) g = kGaugeStart;
    for (auto& row : partyAilment)
        for (int& v : row) v = 0;
    for (auto& row : enemyAilment)
        for (int& v : row) v = 0;
    for (auto& row : partyBuff)
        for (int& v : row) v = 0;
    for (auto& row : enemyBuff)
        for (int& v : row) v = 0;
    setupDone = 0;
    menuFrame = commandStage = commandCursor = spellCursor = focusFrame = 0;
    swapFrontCursor = noticeFrame = actionStage = actionFrame = 0;
    swapReserveCursor = 4;
    for (int k = 0; k < 4; ++k) {
        targetDied[k] = targetDamage[k] = targetFlag[k] = 0;
        for (int& m : targetAilmentMark[k]) m = 0;
        for (int& m : targetBuffMark[k]) m = 0;
    }
    resultFrame = skillPtsPool = expPool = 0;
    for (int& d : dropItem) d = NO_ITEM;
    for (int i = 0; i < ENEMY_SLOTS; ++i) {
        delete enemy[i];
        enemy[i] = nullptr;
        enemyId[i] = -1;
    }
    // An action can only be left over if the battle ended in the middle of one.
    delete spell;
    spell = nullptr;
}

namespace {

void FillFormationHp(CBattle& b) {
    for (int k = 0; k < FORMATION_SLOTS; ++k)
        if (CChara* c = b.Member(k)) c->hp = c->maxHp;
}

// Back to whoever started the battle: the dungeon's TP check, or the event's next step.
void HandBack(CBattle& b) {
    // Random encounters go back to the dungeon's TP check; any other group switches the event list
    // back on.
    if (b.encounterGroup == ENCOUNTER_RANDOM) {
        if (b.dungeon) {
            b.dungeon->SetActive(1);
            b.dungeon->SetState(DUNGEON_TP_CHECK);
        }
    } else if (b.eventList) {
        b.eventList->activeFlag = 1;
    }
}

}  // namespace

void CBattle::EndBattle() {
    // The dungeon's tune is read before ResetBattle and is the one restarted after fleeing or
    // winning.
    const int dungeonBgm = dungeon ? dungeon->bgm : 0;
    // Fleeing is tested first, by the command cursor, whatever the phase.
    if (commandCursor == COMMAND_FLEE) {
        StopSound(battleBgm);
        StopSound(eventBgm);
        StartSound(dungeonBgm, PLAY_LOOP, 1);
        // After the reset comes fatigue: for example, a member at 40% HP loses 4 TP, then 1 and 1,
        // for 6 in all.
        ResetBattle();
        // The first call takes TP by the remaining HP and heals; the other two take one
        // more TP each from members now at full HP.
        for (int i = 0; i < 3; ++i) ApplyFatigue();
        FillFormationHp(*this);
        HandBack(*this);
        return;
    }
    if (phase == BATTLE_VICTORY) {
        StopSound(victoryBgm);
        StartSound(dungeonBgm, PLAY_LOOP, 1);
        ResetBattle();
        ApplyFatigue();
        FillFormationHp(*this);
        if (party) {
            ++party->battlesWon;
            // Only the front members count the won battle, although the whole formation was healed
            // before.
            for (int k = 0; k < FRONT_SLOTS; ++k)
                if (CChara* c = Member(k)) ++c->battleCount;
        }
        HandBack(*this);
        return;
    }
    // Any other phase, when the battle was not fled, ends nothing here.
    if (phase == BATTLE_GAME_OVER) {
        StopSound(battleBgm);
        ReleaseSound(battleBgm);
        battleBgm = 0;
        battleBgmLoaded = 0;
        ResetBattle();
        gameOverStage = 0;
        gameOverFrame = 0;
        FreeResources();
        if (dungeon) {
            dungeon->SetActive(0);
            dungeon->SetState(DUNGEON_IDLE);
            dungeon->floor = 0;
            dungeon->UnloadFloor();
        }
        // When the group is above 0, the current event is deleted and its pointer cleared, so the
        // event list holds none.
        if (encounterGroup > 0 && eventList && eventList->current) {
            delete eventList->current;
            eventList->current = nullptr;
        }
        // The game over puts the town back on its map facility with its records menu reset,
        // reloads the town and makes it the running scene.
        if (town) {
            town->facility = FACILITY_MAP;
            town->recordsCursor = 0;
            town->recordsStage = RECORDS_MENU;
            town->loadCounter = 0;
            town->LoadResources();
            town->SetActive(1);
        }
    }
}

void CBattle::ApplyFatigue() {
    for (int k = 0; k < FRONT_SLOTS; ++k) {
        CChara* c = Member(k);
        if (!c) continue;
        // A record without maximum HP counts as unhurt rather than dividing by zero.
        const int p = c->maxHp > 0 ? static_cast<int>(static_cast<double>(c->hp) / c->maxHp * 100.0) : 100;
        // Loss by percent: 100 takes 1, 76-99 take 2, 51-75 take 3, 26-50 take 4, and 25 or less
        // take 5; so 75 takes 3.
        int loss = 5;
        if (p == 100)
            loss = 1;
        else if (p > 75)
            loss = 2;
        else if (p > 50)
            loss = 3;
        else if (p > 25)
            loss = 4;
        // HP is restored before TP is cut, and TP stops at 0.
        c->hp = c->maxHp;
        c->tp -= loss;
        if (c->tp < 0) c->tp = 0;
    }
}
