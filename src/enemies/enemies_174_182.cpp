// Enemies 174-182: Gideral in his six element forms and his last (group 41), the four
// guardians of floor 19 (groups 42-45), and the last boss (group 46) with the three allies
// her summons call into slots 1, 2 and 3.
#include "battle/battle.h"
#include "enemies/enemies_174_182.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "enemies/gideral_forms.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {174, ENEMY_BOSS, "ギデラル", 100, 1360000, 100, UNSET, 5200, 7200, 5200, 7200, 306, 80, {100, 100, 100, 100, 100, 100}, 50, 50, UNSET, 50, 50, 156000, 118800, 74, 1024},
    {175, ENEMY_BOSS, "天翔の守護者", 105, 660000, 100, UNSET, 4000, 7200, 5000, 7200, 480, 104, {100, 100, 60, 100, 100, 100}, 10, 24, UNSET, 50, 50, 46800, 23400, 31, 1024},
    {176, ENEMY_BOSS, "星詠の守護者", 105, 450000, 100, UNSET, 0, 0, 6200, 100000, 280, 104, {100, 100, 100, 100, 100, 60}, 10, 50, UNSET, 50, 20, 31200, 44800, 23, 1024},
    {177, ENEMY_BOSS, "深淵の守護者", 105, 580000, 100, UNSET, 0, 6000, 7800, 15000, 348, 104, {100, 100, 100, 60, 600, 600}, 0, 50, UNSET, 50, 0, 34600, 39660, 7, 1024},
    {178, ENEMY_BOSS, "焔鎧の守護者", 105, 1000000, 100, UNSET, 6500, 10000, 0, 5000, 220, 0, {100, 60, 100, 100, 100, 100}, 20, 20, UNSET, 50, 20, 50000, 22400, 15, 1024},
    {179, ENEMY_BOSS, "ポムリーヌ", 150, 3500000, 100, UNSET, 6800, 10000, 6800, 10000, 100, 0, {100, 100, 100, 100, 100, 100}, 6, 28, UNSET, 50, 28, 160000, 128000, NO_ITEM, 0},
    {180, ENEMY_BOSS, "楽園の剣士", 120, 1600000, 100, UNSET, 6800, 16000, 0, 6000, 180, 0, {100, 100, 65, 100, 100, 100}, 8, 16, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {181, ENEMY_BOSS, "楽園の術士", 120, 1500000, 100, UNSET, 0, 6000, 6000, 16000, 200, 0, {65, 100, 100, 100, 100, 100}, 6, 50, UNSET, 50, 6, 0, 0, NO_ITEM, 0},
    {182, ENEMY_BOSS, "楽園の番人", 120, 800000, 100, UNSET, 6000, 16000, 6000, 16000, 166, 0, {100, 100, 100, 100, 100, 65}, 6, 50, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
};

// Enemy slots 1-3 that hold an enemy: the last boss's allies.
int AlliesStanding(const CEnemy& e) {
    int n = 0;
    for (int s = 1; s < ENEMY_SLOTS; s++) n += e.Ally(s) != nullptr;
    return n;
}

// ---- Gideral's forms ----

enum { FORM_CHANGE = 390, FORM_BEATEN = 391, FORM_BREAKS_BELOW_HP = 1000000 };

// A form's special action (every fourth turn in it) and its action-roll rows.
struct FormMoves {
    int special;
    int specialAim;
    std::span<const EnemyMove> rows;
};

constexpr EnemyMove kFirstFormRows[] = {Rolled(19, SPELL_ATTACK), Rolled(39, 392), Rolled(59, 364), OnSlot0(79, 333),
                                        OnSlot0(99, 393)};
constexpr EnemyMove kHeatRows[] = {Rolled(14, 392), OnSlot0(29, 393), Rolled(54, 172), Quartered(79, 115),
                                   OnSlot0(99, 140)};
constexpr EnemyMove kColdRows[] = {Rolled(24, 392), OnSlot0(39, 393), OnSlot0(59, 177), OnSlot0(84, 368),
                                   OnSlot0(99, 124)};
constexpr EnemyMove kWindRows[] = {Rolled(19, 392), OnSlot0(29, 393), Quartered(59, 351), OnSlot0(84, 374),
                                   OnSlot0(99, 356)};
constexpr EnemyMove kNatureRows[] = {Rolled(19, 392), OnSlot0(29, 393), Quartered(59, 141), OnSlot0(84, 363),
                                     OnSlot0(99, 349)};
constexpr EnemyMove kArcaneRows[] = {Rolled(19, 392), OnSlot0(29, 393), Quartered(59, 170), OnSlot0(79, 348),
                                     OnSlot0(99, 171)};
constexpr EnemyMove kSoulRows[] = {Rolled(24, 392), OnSlot0(39, 393), OnSlot0(64, 368), OnSlot0(94, 155),
                                   OnSlot0(99, 198)};
constexpr EnemyMove kLastFormRows[] = {Rolled(49, 392), OnSlot0(99, 393)};

// By form number (work[3]): the first form has no special; it changes instead.
const FormMoves kFormMoves[gideral::LAST_FORM + 1] = {
    {0, AIM_NONE, kFirstFormRows}, {144, AIM_SLOT_0, kHeatRows},   {394, AIM_SLOT_0, kColdRows},
    {375, AIM_SLOT_0, kWindRows},  {395, AIM_SLOT_0, kNatureRows}, {396, AIM_SLOT_0, kArcaneRows},
    {353, AIM_SLOT_0, kSoulRows},  {397, AIM_OWN_SLOT, kLastFormRows},
};

// The pools of the element forms other than the current one that are still unbeaten grow;
// then every pool, beaten or not, is held to its cap.
void GrowPools(CEnemy& e, const GideralRules& rules) {
    using namespace gideral;
    for (int k = 0; k < ELEMENT_FORMS; k++)
        if (FormOf(k) != Form(e) && Unbeaten(e, k) == 1) Pool(e, k) += rules.regen;
    for (int k = 0; k < ELEMENT_FORMS; k++)
        if (Pool(e, k) > rules.poolCap[k]) Pool(e, k) = rules.poolCap[k];
}

// The change itself happens in the action, on his own slot.
void ChangeForm(CEnemy& e, int spell) {
    gideral::TurnsInForm(e) = 0;
    e.Cast(spell, e.OwnSlot());
}

constexpr GideralRules kGideral = {
    .regen = 6000,
    .poolCap = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000},
};
void PresetGideral(CEnemy& e) { gideral::PresetForms(e, kGideral.poolCap); }

// ---- The last boss and her allies ----

enum { LAST_STAND_PHASE = 3, FINAL_PHASE = 4, OPENING_ACTION = 403, FINAL_GUARD = 401 };

constexpr EnemyMove kLastBossMiddleRows[] = {Rolled(19, 402), Quartered(39, 170), Quartered(54, 133), OnSlot0(74, 334),
                                             OnSlot0(89, 403), OnSlot0(94, 198), OnSlot0(99, 352)};
constexpr EnemyMove kFinalPhaseRows[] = {Rolled(14, 402),  Quartered(24, 170), OnSlot0(31, 400), OnSlot0(46, 403),
                                         OnSlot0(51, 198), OnSlot0(59, 399),   OnSlot0(65, 383), OnSlot0(69, 363),
                                         OnSlot0(74, 334), OnSlot0(79, 374),   OnSlot0(84, 144), OnSlot0(89, 394),
                                         OnOwnSlot(99, FINAL_GUARD)};

constexpr LastBossRules kLastBoss = {
    .phaseHp = {3000000, 2500000, 2000000},
    .slot1Mark = 1300000,
    .slot2Mark = 1250000,
    .phase3AllyHp = {600000, 500000},
    .floorBase = 500000,
    .floorPerAlly = 500000,
    .phase1Agility = 200,
    .phase4Agility = 350,
    .phase4Defence = 20000,
    .phase4Spirit = 20000,
    .summon = {404, 405, 406},
    .middleRows = kLastBossMiddleRows,
};

constexpr EnemyMove kSwordRows[] = {OnFirstMember(9, 335), {19, 302, AIM_ROLL_50_35_12_3, ROW_MOVES_ON},
                                    {39, 127, AIM_ROLL_50_35_12_3, ROW_MOVES_ON}, Rolled(59, 111), OnSlot0(69, 356),
                                    OnSlot0(79, 369), OnSlot0(89, 367), OnSlot0(99, 368)};
constexpr EnemyMove kSageRows[] = {Quartered(9, 141),  Quartered(19, 114), Quartered(29, 115), OnSlot0(39, 301),
                                   OnSlot0(49, 199),   OnSlot0(59, 348),   OnSlot0(69, 177),   OnSlot0(75, 359),
                                   OnSlot0(81, 353),   OnSlot0(87, 173),   OnSlot0(93, 349),   OnSlot0(99, 350)};
constexpr EnemyMove kWardenRows[] = {Quartered(9, 170), Quartered(19, 351), OnSlot0(29, 374), OnSlot0(39, 198),
                                     OnSlot0(49, 363),  OnSlot0(59, 150),   OnSlot0(69, 138), OnSlot0(76, 366),
                                     OnSlot0(83, 180),  OnSlot0(90, 347),   OnSlot0(99, 171)};

constexpr LastBossAllyRules kSword = {240, 280, 15, 14, 370, AIM_FIRST_MEMBER, kSwordRows};
constexpr LastBossAllyRules kSage = {250, 300, 8, 7, 398, AIM_OWN_SLOT, kSageRows};
constexpr LastBossAllyRules kWarden = {200, 244, 15, 14, 383, AIM_SLOT_0, kWardenRows};

}  // namespace

// ---- The turns that the stronger versions share ----

void EnemyTurn174(CEnemy& e, const GideralRules& rules) {
    using namespace gideral;
    TurnsInForm(e)++;  // once a turn, not a pass
    for (;;) {
        const int roll = e.ActionRoll();
        const int form = Form(e) >= FIRST_FORM && Form(e) <= LAST_FORM ? Form(e) : FIRST_FORM;
        if (IsElementForm(form)) {
            GrowPools(e, rules);  // at every pass, a missed one too
            if (e.hp < FORM_BREAKS_BELOW_HP) return ChangeForm(e, FORM_BEATEN);
            if (TurnsInForm(e) >= 6 && CEnemy::FreshRoll() < 50) return ChangeForm(e, FORM_CHANGE);
        }
        const FormMoves& moves = kFormMoves[form];
        if (form == FIRST_FORM) {
            if (e.hp < FORM_BREAKS_BELOW_HP) return ChangeForm(e, FORM_CHANGE);
        } else if (TurnsInForm(e) % 4 == 0) {
            return e.Cast(moves.special, e.Aim(moves.specialAim));  // aimed at a fixed slot
        }
        if (e.TryMove(moves.rows.data(), static_cast<int>(moves.rows.size()), roll)) return;
    }
}

// One phase step a turn; each is that turn's action. The allies of slots 1 and 2 are read
// and written only while they stand: a fallen one fails its test and gets no hp.
void EnemyTurn179(CEnemy& e, const LastBossRules& r) {
    int& phase = e.work[3];
    for (;;) {
        const int roll = e.ActionRoll();
        e.work[4] = AlliesStanding(e);
        if (phase == LAST_STAND_PHASE) {
            const int held = r.floorBase + e.work[4] * r.floorPerAlly;
            if (e.hp < held) e.hp = held;
        }
        if (phase == 0 && e.hp < r.phaseHp[0]) {
            phase = 1;
            e.agility = r.phase1Agility;
            return e.Cast(r.summon[0], e.OwnSlot());
        }
        if (phase == 1 && (e.hp < r.phaseHp[1] || e.AllyHpBelow(1, r.slot1Mark))) {
            phase = 2;
            e.Cast(r.summon[1], e.OwnSlot());
            if (CEnemy* first = e.Ally(1)) first->hp = first->maxHp;
            return;
        }
        if (phase == 2 && (e.hp < r.phaseHp[2] || e.AllyHpBelow(1, r.slot1Mark) || e.AllyHpBelow(2, r.slot2Mark))) {
            phase = LAST_STAND_PHASE;
            e.Cast(r.summon[2], e.OwnSlot());
            for (int s = 1; s <= 2; s++)
                if (CEnemy* ally = e.Ally(s)) ally->hp = r.phase3AllyHp[s - 1];
            return;
        }
        if (phase == LAST_STAND_PHASE && e.work[4] == 0) {
            phase = FINAL_PHASE;
            e.agility = r.phase4Agility;
            e.defence = r.phase4Defence;
            e.spirit = r.phase4Spirit;
            e.ailmentResist[AILMENT_POISON] = 50;
            e.ailmentResist[AILMENT_PARALYSIS] = 50;
            e.deathResist = 50;
            e.debuffResist = 50;
            return e.Cast(FINAL_GUARD, e.OwnSlot());
        }
        if (phase == 0) return e.Cast(OPENING_ACTION, 0);
        const int done = phase >= FINAL_PHASE ? e.TryMove(kFinalPhaseRows, roll)
                                              : e.TryMove(r.middleRows.data(), static_cast<int>(r.middleRows.size()), roll);
        if (done) return;
    }
}

int LastBossAllyUpdate(CEnemy& e, int agilityOfTwo, int agilityAlone) {
    if (const CEnemy* summoner = e.Ally(0)) e.work[5] = summoner->work[3];  // kept once she is gone
    const bool lastStand = e.work[5] == LAST_STAND_PHASE;
    if (lastStand) e.work[3]++;  // the pass counter
    e.work[4] = AlliesStanding(e);
    if (lastStand && e.work[4] == 2) e.agility = agilityOfTwo;
    if (lastStand && e.work[4] == 1) e.agility = agilityAlone;
    return lastStand;
}

void EnemyTurn180(CEnemy& e, const LastBossAllyRules& r) {
    for (;;) {
        const int roll = e.ActionRoll();
        const bool lastStand = LastBossAllyUpdate(e, r.agilityOfTwo, r.agilityAlone);
        if (lastStand && e.work[3] % r.beatEvery == r.beatAt) return e.Cast(r.special, e.Aim(r.specialAim));
        if (lastStand && e.work[4] == 1 && CEnemy::FreshRoll() < 15) return e.Cast(r.special, e.Aim(r.specialAim));
        if (e.TryMove(r.rows.data(), static_cast<int>(r.rows.size()), roll)) return;
    }
}

// ---- Gideral (group 41) ----

ENEMY_PRESET_CLASS(174, kRows, PresetGideral);
void CEnemy174::TakeTurn() { EnemyTurn174(*this, kGideral); }

// ---- The guardians of floor 19 ----

// A fixed round of six, no roll read: 129, 124, 152, 153, 154, 155 and again.
ENEMY_CLASS(175, kRows);
void CEnemy175::TakeTurn() {
    static const int rotation[6] = {155, 129, 124, 152, 153, 154};  // by turn count mod 6
    work[3]++;  // the turn counter
    ActionRoll();
    Cast(rotation[work[3] % 6]);
}

// 166 on its even turns, the rows on its odd ones.
ENEMY_CLASS(176, kRows);
void CEnemy176::TakeTurn() {
    static const EnemyMove moves[] = {OnSlot0(24, 349), OnSlot0(49, 350), OnSlot0(74, 353), OnSlot0(99, 359)};
    work[3]++;  // the turn counter
    const int roll = ActionRoll();
    if (work[3] % 2 == 0) return Cast(166, 0);
    TryMove(moves, roll);  // every row is on slot 0: never missed
}

// Every fifth pass 398 on itself; the pass after it 173 or 353; the rows between.
ENEMY_CLASS(177, kRows);
void CEnemy177::TakeTurn() {
    static const EnemyMove moves[] = {{19, 133, AIM_ROLL_50_35_12_3, ROW_MOVES_ON}, Rolled(39, 320), OnSlot0(59, 171),
                                      OnSlot0(79, 178), OnSlot0(99, 322)};
    for (;;) {
        const int roll = ActionRoll();
        work[3]++;  // the pass counter
        if (work[3] % 5 == 0) return Cast(398, OwnSlot());
        if (work[3] % 5 == 1) return Cast(roll < 50 ? 173 : 353, 0);
        if (TryMove(moves, roll)) return;
    }
}

// Below 320000 hp it gains 12 agility at every pass, with no bound.
ENEMY_CLASS(178, kRows);
void CEnemy178::TakeTurn() {
    static const EnemyMove strong[] = {Rolled(24, SPELL_ATTACK), Rolled(49, 111), Rolled(74, 364), OnSlot0(99, 303)};
    static const EnemyMove worn[] = {Rolled(24, 302), Rolled(49, 371), OnSlot0(74, 368), OnSlot0(99, 369)};
    for (;;) {
        const int roll = ActionRoll();
        if (hp < 320000) agility += 12;
        if (hp < 250000 && FreshRoll() < 33) return Cast(367, 0);
        if (TryMove(hp >= 500000 ? strong : worn, roll)) return;
    }
}

// ---- The last boss (group 46) and her allies ----

ENEMY_CLASS(179, kRows);
void CEnemy179::TakeTurn() { EnemyTurn179(*this, kLastBoss); }

ENEMY_CLASS(180, kRows);
void CEnemy180::TakeTurn() { EnemyTurn180(*this, kSword); }
ENEMY_CLASS(181, kRows);
void CEnemy181::TakeTurn() { EnemyTurn180(*this, kSage); }
ENEMY_CLASS(182, kRows);
void CEnemy182::TakeTurn() { EnemyTurn180(*this, kWarden); }

void RegisterEnemies174to182(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 174);
    REGISTER_ENEMY(r, 175);
    REGISTER_ENEMY(r, 176);
    REGISTER_ENEMY(r, 177);
    REGISTER_ENEMY(r, 178);
    REGISTER_ENEMY(r, 179);
    REGISTER_ENEMY(r, 180);
    REGISTER_ENEMY(r, 181);
    REGISTER_ENEMY(r, 182);
}
