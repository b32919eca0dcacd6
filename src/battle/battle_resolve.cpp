// The enemy's turn and the three stages of an action: animation (payment, targets, hit
// rolls), damage and healing, and the status stage, with the removal of the fallen, the
// rewards and the victory and defeat tests.
#include <climits>

#include "battle/battle.h"
#include "battle/battle_rules.h"
#include "battle/battle_units.h"
#include "enemies/enemy.h"
#include "platform/kit.h"
#include "spells/spell.h"

using namespace battle_units;

namespace {

constexpr int STAGE_FRAMES = 75;
// The gauge of a unit whose turn passes without an action, as after the plain attack.
constexpr int PASSED_TURN_GAUGE = 5000;

void ClearTargets(CBattle& b) {
    for (int k = 0; k < 4; ++k) {
        b.targetFlag[k] = 0;
        b.targetDamage[k] = 0;
        b.targetHit[k] = 0;
        b.targetDied[k] = 0;
        for (int& m : b.targetAilmentMark[k]) m = 0;
        for (int& m : b.targetBuffMark[k]) m = 0;
    }
}

void DeleteSpell(CBattle& b) {
    delete b.spell;
    b.spell = nullptr;
}

// Stage, frame and the per-target tables back to their resting values.
void ResetActionState(CBattle& b) {
    b.actionStage = ACTION_STAGE_ANIMATION;
    b.actionFrame = 0;
    ClearTargets(b);
}

// The end of an action: the actor's gauge takes the action's value (also when the actor
// has fallen meanwhile), the tables are cleared and the action is deleted.
void EndAction(CBattle& b) {
    const int gauge = b.spell ? b.spell->gaugeAfter : PASSED_TURN_GAUGE;
    ResetActionState(b);
    if (int* g = Gauge(b, b.actingSide, b.actingSlot)) *g = gauge;
    DeleteSpell(b);
}

void Reward(CBattle& b, const CEnemy& e) {
    b.expPool += e.exp;
    b.skillPtsPool += e.skillPts;
    if (e.dropItem == NO_ITEM) return;
    if (RandomUpTo(1024) >= e.dropChance) return;
    for (int& slot : b.dropItem) {
        if (slot == NO_ITEM) {
            slot = e.dropItem;
            return;
        }
    }
}

bool AnyEnemy(const CBattle& b) {
    for (CEnemy* e : b.enemy)
        if (e) return true;
    return false;
}

bool FrontEmpty(const CBattle& b) {
    for (int k = 0; k < FRONT_SLOTS; ++k)
        if (b.party && b.party->formation[k] != SLOT_EMPTY) return false;
    return true;
}

void Victory(CBattle& b) {
    b.phase = BATTLE_VICTORY;
    StopSound(b.battleBgm);
    StopSound(b.eventBgm);
}

// Damage or healing of the unit in target slot k.
void DamageTarget(CBattle& b, int side, int k) {
    const CSpell& s = *b.spell;
    battle_rules::DamageRule rule;
    rule.attackCoef = s.attackCoef;
    rule.magicCoef = s.magicCoef;
    rule.defenceCoef = s.defenceCoef;
    rule.spiritCoef = s.spiritCoef;
    rule.power = s.power;
    rule.multiplier = s.multiplier;
    rule.element = s.element;

    // An actor whose slot was emptied by its own animation (a form change) strikes with
    // nothing; its buffs still apply to that nothing.
    battle_rules::Caster caster;
    WithUnit(b, b.actingSide, b.actingSlot, [&](auto& c) {
        caster.attack = c.attack;
        caster.magic = c.magic;
    });
    if (const int* buff = BuffRow(b, b.actingSide, b.actingSlot)) {
        caster.attackBuff = buff[BUFF_ATTACK];
        caster.magicBuff = buff[BUFF_MAGIC];
    }
    const int* targetBuff = BuffRow(b, side, k);
    WithUnit(b, side, k, [&](auto& t) {
        battle_rules::Target target;
        target.defence = t.defence;
        target.spirit = t.spirit;
        target.defenceBuff = targetBuff[BUFF_DEFENCE];
        target.spiritBuff = targetBuff[BUFF_SPIRIT];
        for (int e = 0; e < 6; ++e) target.elementResist[e] = t.elementResist[e];

        int v = battle_rules::BaseDamage(rule, caster, target);
        if (s.targetScope == SCOPE_ALL_FALLOFF) v = battle_rules::Falloff(v, b.targetFlag, k);
        v = battle_rules::Variance(v, RandomUpTo(20));

        b.targetDamage[k] = v;
        long long hp = static_cast<long long>(t.hp) - v;
        if (hp <= 0) {
            hp = 0;
            b.targetDied[k] = 1;
            if (side == SIDE_ENEMY) StartSound(b.enemyDeadSound, PLAY_ONCE, 1);
        }
        if (hp > t.maxHp) hp = t.maxHp;
        t.hp = static_cast<int>(hp);
    });
}

// Frame 75 of the damage stage: the fallen leave, the enemies pay their rewards, then the
// battle is won, lost, goes on to the status stage or the action ends.
void EndDamageStage(CBattle& b) {
    const int side = AimedSide(b);
    for (int k = 0; k < 4; ++k) {
        if (b.targetDied[k] != 1) continue;
        if (side == SIDE_PARTY) {
            if (b.party) b.party->formation[k] = SLOT_EMPTY;
        } else {
            if (CEnemy* e = b.enemy[k]) Reward(b, *e);
            b.DeleteEnemy(k);
        }
        int* ailment = AilmentRow(b, side, k);
        int* buff = BuffRow(b, side, k);
        for (int i = 0; i < AILMENT_COUNTERS; ++i) ailment[i] = 0;
        for (int i = 0; i < BUFF_COUNT; ++i) buff[i] = 0;
        *Gauge(b, side, k) = 0;
    }
    if (!AnyEnemy(b)) {
        DeleteSpell(b);
        ResetActionState(b);
        Victory(b);
        return;
    }
    if (FrontEmpty(b)) {
        DeleteSpell(b);
        ResetActionState(b);
        for (int k = 0; k < ENEMY_SLOTS; ++k) b.DeleteEnemy(k);
        b.phase = BATTLE_GAME_OVER;
        return;
    }
    if (b.spell->hasStatusStage != 0) {
        b.actionStage = ACTION_STAGE_STATUS;
        b.actionFrame = 0;
        return;
    }
    b.phase = BATTLE_PICK;
    EndAction(b);
}

// Frame 75 of the status stage: the units struck dead leave, then the outcome.
void EndStatusStage(CBattle& b) {
    for (int k = 0; k < 4; ++k) {
        if (b.partyAilment[k][AILMENT_DEATH] > 0) {
            if (b.party) b.party->formation[k] = SLOT_EMPTY;
            b.partyAilment[k][AILMENT_DEATH] = 0;
        }
        if (b.enemyAilment[k][AILMENT_DEATH] > 0) {
            if (CEnemy* e = b.enemy[k]) Reward(b, *e);
            b.DeleteEnemy(k);
            b.enemyGauge[k] = 0;
            b.enemyAilment[k][AILMENT_DEATH] = 0;
        }
    }
    if (FrontEmpty(b)) {
        b.phase = BATTLE_GAME_OVER;
    } else if (!AnyEnemy(b)) {
        Victory(b);
    } else {
        b.phase = BATTLE_PICK;
    }
    EndAction(b);
}

}  // namespace

void battle_units::BeginAction(CBattle& b) {
    const CSpell& s = *b.spell;
    // Pay: no test and no floor here; the command menu tests a member's listed cost.
    WithUnit(b, b.actingSide, b.actingSlot, [&](auto& c) {
        const long long sp = static_cast<long long>(c.sp) - s.spCost;
        c.sp = sp < INT_MIN ? INT_MIN : sp > INT_MAX ? INT_MAX : static_cast<int>(sp);
    });

    // Mark the targets; only slots that hold a unit can be aimed at.
    const int side = AimedSide(b);
    auto holds = [&](int k) { return WithUnit(b, side, k, [](auto&) {}); };
    switch (s.targetScope) {
        case SCOPE_SELF:
            if (side == b.actingSide && b.actingSlot >= 0 && b.actingSlot < 4 &&
                holds(b.actingSlot))
                b.targetFlag[b.actingSlot] = 1;
            break;
        case SCOPE_SINGLE:
            if (b.targetSlot >= 0 && b.targetSlot < 4 && holds(b.targetSlot))
                b.targetFlag[b.targetSlot] = 1;
            break;
        case SCOPE_ALL_FALLOFF:
        case SCOPE_ALL:
            for (int k = 0; k < 4; ++k)
                if (holds(k)) b.targetFlag[k] = 1;
            break;
        default:
            break;
    }

    // Hit rolls; a vanished actor rolls at level 0.
    int level = 0;
    WithUnit(b, b.actingSide, b.actingSlot, [&](auto& c) { level = c.level; });
    for (int k = 0; k < 4; ++k) {
        if (b.targetFlag[k] != 1) continue;
        int evasion = 0;
        WithUnit(b, side, k, [&](auto& t) { evasion = t.evasion; });
        b.targetHit[k] = battle_rules::Hits(RandomUpTo(100), level, s.accuracy, evasion) ? 1 : 0;
    }
}

void CBattle::EnemyTurn() {
    if (CEnemy* e = Enemy(*this, actingSlot)) e->TakeTurn();
    if (!spell) {
        // No action was built: the turn passes.
        phase = BATTLE_PICK;
        EndAction(*this);
        return;
    }
    phase = BATTLE_ACTION;
}

void CBattle::ResolveAction() {
    if (!spell) {
        // Nothing to resolve: the actor's turn passes.
        phase = BATTLE_PICK;
        EndAction(*this);
        return;
    }
    switch (actionStage) {
        case ACTION_STAGE_ANIMATION:
            if (actionFrame == 0) BeginAction(*this);
            ++actionFrame;
            return;
        case ACTION_STAGE_DAMAGE:
            if (actionFrame == 0) {
                if (spell->power == 0) {
                    actionStage = ACTION_STAGE_STATUS;
                } else {
                    const int side = AimedSide(*this);
                    for (int k = 0; k < 4; ++k)
                        if (targetFlag[k] == 1 && targetHit[k] == 1) DamageTarget(*this, side, k);
                }
            }
            ++actionFrame;
            if (actionStage == ACTION_STAGE_DAMAGE && actionFrame >= STAGE_FRAMES)
                EndDamageStage(*this);
            return;
        case ACTION_STAGE_STATUS:
            ++actionFrame;
            if (actionFrame == 2) ApplyStatusEffects();
            if (actionFrame >= STAGE_FRAMES) EndStatusStage(*this);
            return;
        default:  // a stage that does not exist: the action ends here
            phase = BATTLE_PICK;
            EndAction(*this);
            return;
    }
}
