// Battle time: the active gauges grow with agility, poison bites, ailments run down, and
// the unit with the highest full gauge takes its turn (a reserve member rests instead).
#include "battle/battle.h"

#include "app/system.h"
#include "enemies/enemy.h"
#include "platform/kit.h"

namespace {

constexpr int kGaugeStart = 5000;
constexpr int kGaugeFull = 10000;

// Agility with its buff applied, truncated toward zero.
int BuffedAgility(int agility, int buff) {
    if (buff == 0) return agility;
    return static_cast<int>(agility + static_cast<double>(agility) * buff / 100.0);
}

// A member's gain per tick: fast members gain less for each point above 200 and 400.
int MemberGain(int a) {
    if (a <= 200) return a;
    if (a <= 400) return 200 + (a - 200) / 2;
    return 300 + (a - 400) / 4;
}

// A buff fades by one point while small, else by a fifth, at the start of its owner's turn.
void FadeBuffs(int* buff) {
    for (int i = 0; i < BUFF_COUNT; ++i) {
        int& b = buff[i];
        if (b == 0) continue;
        if (b >= 1 && b <= 5)
            --b;
        else if (b >= -5 && b <= -1)
            ++b;
        else
            b = static_cast<int>(b * 0.8);
    }
}

}  // namespace

void CBattle::TickGauges() {
    for (int i = 0; i < FORMATION_SLOTS; ++i) {
        const CChara* c = Member(i);
        if (!c || partyAilment[i][AILMENT_PARALYSIS] != 0) continue;
        partyGauge[i] += MemberGain(BuffedAgility(c->agility, partyBuff[i][BUFF_AGILITY]));
    }
    for (int i = 0; i < ENEMY_SLOTS; ++i) {
        const CEnemy* e = enemy[i];
        if (!e || enemyAilment[i][AILMENT_PARALYSIS] != 0) continue;
        enemyGauge[i] += BuffedAgility(e->agility, enemyBuff[i][BUFF_AGILITY]);
    }
    for (int i = 0; i < FORMATION_SLOTS; ++i) {
        CChara* c = Member(i);
        if (!c) continue;
        int* ail = partyAilment[i];
        if (ail[AILMENT_POISON] > 0) {
            c->hp -= ail[AILMENT_POISON] / 50 + 1;
            if (c->hp <= 0) c->hp = 1;
            --ail[AILMENT_POISON];
        }
        if (ail[AILMENT_PARALYSIS] > 0) --ail[AILMENT_PARALYSIS];
        // A silenced reserve member stays silenced until it comes to the front.
        if (i < FRONT_SLOTS && ail[AILMENT_SILENCE] > 0) --ail[AILMENT_SILENCE];
    }
    for (int i = 0; i < ENEMY_SLOTS; ++i) {
        CEnemy* e = enemy[i];
        if (!e) continue;
        int* ail = enemyAilment[i];
        int& p = ail[AILMENT_POISON];
        if (p > 0) {
            e->hp -= p / 50 + 1;
            if (e->hp <= 0) e->hp = 1;
            p = p >= 1000 ? static_cast<int>(p * 0.9925) : p - 10;
            if (p < 0) p = 0;
        }
        if (ail[AILMENT_PARALYSIS] > 0) --ail[AILMENT_PARALYSIS];
        // An enemy's silence is never counted down.
    }
    phase = BATTLE_PICK;
}

void CBattle::PickActor() {
    int m = 0;
    for (int i = 0; i < FORMATION_SLOTS; ++i)
        if (Member(i) && partyGauge[i] > m) m = partyGauge[i];
    for (int i = 0; i < ENEMY_SLOTS; ++i)
        if (enemy[i] && enemyGauge[i] > m) m = enemyGauge[i];
    if (m < kGaugeFull) {
        phase = BATTLE_TICK;
        return;
    }

    // The party wins every tie; within a side the lowest slot acts first.
    int side = -1, slot = -1;
    for (int i = 0; i < ENEMY_SLOTS && side < 0; ++i)
        if (enemy[i] && enemyGauge[i] == m) side = SIDE_ENEMY, slot = i;
    for (int i = 0; i < FORMATION_SLOTS; ++i)
        if (Member(i) && partyGauge[i] == m) {
            side = SIDE_PARTY, slot = i;
            break;
        }
    actingSide = side;
    actingSlot = slot;

    if (side == SIDE_PARTY && slot >= FRONT_SLOTS) {
        // A reserve member rests: HP and SP come back, the gauge starts again, and the
        // next frame picks again without a tick.
        CChara* c = Member(slot);
        const int rate = c->recoveryRate;
        c->hp = static_cast<int>(c->hp + static_cast<double>(c->maxHp) / 100.0 * rate / 2.0);
        if (c->hp > c->maxHp) c->hp = c->maxHp;
        int g = static_cast<int>(static_cast<double>(c->maxSp) / 100.0 * rate);
        if (g > 2 * rate) g = 2 * rate;
        c->sp += g;
        if (c->sp > c->maxSp) c->sp = c->maxSp;
        partyGauge[slot] = kGaugeStart;
        return;
    }
    if (side == SIDE_PARTY) {
        FadeBuffs(partyBuff[slot]);
        phase = BATTLE_COMMAND;
        menuFrame = 0;
        commandStage = COMMAND_STAGE_MENU;
        commandCursor = COMMAND_ATTACK;
        focusFrame = 0;
        if (system) StartSound(system->decisionSound, PLAY_ONCE, 1);
        return;
    }
    FadeBuffs(enemyBuff[slot]);
    phase = BATTLE_ENEMY_TURN;
}
