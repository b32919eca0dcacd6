// Enemies 200-216: the rematches of the later story bosses (groups 47-57), and the extra
// bosses of the late game (groups 65-68): the star spirit (209), the crimson fiend (210)
// and its twin forms (211, 212), and the last boss's stronger return (213) with the three
// allies her summons call into slots 1, 2 and 3 (214-216).
#include <span>

#include "battle/battle.h"
#include "enemies/enemies_112_155.h"
#include "enemies/enemies_170_173.h"
#include "enemies/enemies_174_182.h"
#include "enemies/enemies_75_111.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "enemies/gideral_forms.h"

namespace {

// id, kind, name, level, HP, maxSp, sp, atk, def, mag, spi, agi, eva,
// {heat, cold, wind, nature, arcane, soul}, poison, paralysis, silence, death, debuff,
// EXP, SkillPts, drop, dropChance
constexpr EnemyStats kRows[] = {
    {200, ENEMY_BOSS, "セルーヴェルVer.2", 174, 900000, 100, UNSET, 680, 10000, 12800, 20000, 244, 0, {140, 140, 70, 70, 140, 140}, 0, 24, UNSET, 50, 0, 360000, 240000, NO_ITEM, 0},
    {201, ENEMY_BOSS, "ベルトラーヴァVer.2", 174, 1240000, 100, UNSET, 1080, 18000, 10800, 18000, 256, 0, {65, 100, 100, 100, 70, 100}, 10, 28, UNSET, 50, 0, 0, 0, NO_ITEM, 0},
    {202, ENEMY_BOSS, "カリクスVer.2", 174, 1120000, 100, UNSET, 1000, 20000, 10800, 100, 264, 0, {100, 100, 100, 100, 400, 50}, 0, 0, UNSET, 50, 0, 0, 0, 61, 0},
    {203, ENEMY_BOSS, "ネッサレット", 176, 1500000, 100, UNSET, 9800, 12000, 17800, 36000, 300, 160, {60, 200, 100, 100, 75, 600}, 0, 24, UNSET, 50, 24, 240000, 128000, 78, 0},
    {204, ENEMY_BOSS, "セルヴァンVer.2", 178, 1280000, 100, UNSET, 16800, 16000, 16800, 10000, 400, 20, {500, 50, 100, 100, 100, 100}, 50, 24, UNSET, 50, 0, 240000, 128000, 40, 0},
    {205, ENEMY_BOSS, "タムスクVer.2", 180, 1600000, 100, UNSET, 9000, 10000, 12000, 20000, 560, 240, {300, 50, 100, 100, 70, 300}, 0, 22, UNSET, 50, 22, 240000, 128000, 77, 0},
    {206, ENEMY_BOSS, "イゾレットVer.2", 182, 1120000, 100, UNSET, 16000, 20000, 16000, 5000, 360, 80, {500, 50, 100, 100, 500, 60}, 0, 24, UNSET, 50, 24, 240000, 128000, 75, 0},
    {207, ENEMY_BOSS, "オルメルダVer.2", 184, 1920000, 100, UNSET, 12000, 40000, 20000, 32000, 432, 80, {100, 100, 100, 50, 75, 200}, 0, 30, UNSET, 50, 0, 488000, 288000, 91, 0},
    {208, ENEMY_BOSS, "ギデラルVer.2", 186, 1660000, 100, UNSET, 12400, 24000, 14000, 18000, 400, 80, {100, 100, 100, 100, 100, 100}, 50, 50, UNSET, 50, 50, 488000, 288000, 74, 0},
    {209, ENEMY_BOSS, "虚空の星霊", 160, 1280000, 100, UNSET, 8000, 30000, 12800, 1000000, 368, 0, {100, 60, 100, 100, 200, 100}, 0, 50, UNSET, 50, 6, 168000, 226800, 47, 0},
    {210, ENEMY_BOSS, "緋色の魔神", 140, 1200000, 100, UNSET, 10000, 12000, 10000, 8000, 620, 188, {100, 100, 100, 100, 100, 100}, 0, 28, UNSET, 50, 28, 188800, 148000, 66, 0},
    {211, ENEMY_BOSS, "緋色の魔神・鎧", 168, 1500000, 100, UNSET, 11800, 1000000, 8000, 12000, 432, 0, {100, 100, 100, 100, 100, 100}, 0, 28, UNSET, 50, 28, 188800, 148000, 66, 0},
    {212, ENEMY_BOSS, "緋色の魔神・幻", 168, 1500000, 100, UNSET, 8000, 24000, 14800, 1000000, 432, 0, {100, 100, 100, 100, 100, 100}, 0, 30, UNSET, 50, 30, 188800, 148000, 66, 0},
    {213, ENEMY_BOSS, "ポムリーヌVer.2", 250, 6000000, 100, UNSET, 22000, 20000, 22000, 14000, 200, 0, {100, 100, 100, 100, 100, 100}, 6, 28, UNSET, 50, 28, 500000, 360000, NO_ITEM, 0},
    {214, ENEMY_BOSS, "黒曜の騎士・真", 220, 1600000, 100, UNSET, 22000, 30000, 20000, 10000, 250, 0, {60, 100, 250, 100, 100, 500}, 8, 20, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
    {215, ENEMY_BOSS, "白銀の魔導師・真", 220, 1500000, 100, UNSET, 0, 10000, 25400, 30000, 300, 0, {100, 60, 250, 100, 500, 100}, 8, 50, UNSET, 50, 10, 0, 0, NO_ITEM, 0},
    {216, ENEMY_BOSS, "紅玉の竜・真", 220, 1000000, 100, UNSET, 26800, 1000000, 26800, 1000000, 280, 0, {100, 100, 60, 100, 100, 100}, 0, 50, UNSET, 50, 50, 0, 0, NO_ITEM, 0},
};

// ---- The twins (group 67): each drops to 1 hp while the other still stands strong, and
// rages once alone or after four passes below 500000 hp ----

enum { TWIN_WORN_HP = 500000, TWIN_PARTNER_STRONG_HP = 10000, TWIN_RAGING_AGILITY = 640 };

struct TwinRules {
    int CEnemy::*ragingStat;  // attack for the armoured twin, magic for the phantom
    int ragingValue;
    std::span<const EnemyMove> raging, calm;
};

void TwinTurn(CEnemy& e, const TwinRules& r) {
    for (;;) {
        const int roll = e.ActionRoll();
        e.work[3]++;  // the pass counter
        e.work[4] = (e.Ally(0) != nullptr) + (e.Ally(1) != nullptr);
        if (e.hp < TWIN_WORN_HP) e.work[5]++;
        const CEnemy* partner = e.Ally(e.OwnSlot() == 0 ? 1 : 0);
        if (e.work[4] == 2 && e.hp < TWIN_WORN_HP && partner && partner->hp > TWIN_PARTNER_STRONG_HP) e.hp = 1;
        if (e.work[4] == 1 || e.work[5] >= 4) {  // for good, written again at every such pass
            e.work[6] = 1;
            e.agility = TWIN_RAGING_AGILITY;
            e.*r.ragingStat = r.ragingValue;
        }
        const bool raging = e.work[6] == 1;
        if (e.work[3] % 7 == 0) return e.Cast(raging ? 409 : 319, 0);
        if (raging && e.work[3] % 5 == 0) return e.Cast(319, 0);
        const auto rows = raging ? r.raging : r.calm;
        if (e.TryMove(rows.data(), static_cast<int>(rows.size()), roll)) return;
    }
}

constexpr EnemyMove kArmouredRaging[] = {OnSlot0(9, 372),  OnSlot0(19, 367), OnSlot0(29, 346), OnSlot0(39, 355),
                                         OnSlot0(49, 369), OnSlot0(69, 368), Rolled(99, 371)};
constexpr EnemyMove kArmouredCalm[] = {OnSlot0(9, 354), OnSlot0(19, 333), OnSlot0(39, 303), OnSlot0(49, 356),
                                       Rolled(69, 302), Rolled(79, 364), Rolled(99, 111)};
constexpr EnemyMove kPhantomRaging[] = {OnSlot0(13, 372), OnSlot0(19, 383), OnSlot0(34, 375),
                                        OnSlot0(49, 171), OnSlot0(59, 359), OnSlot0(69, 350),
                                        OnSlot0(79, 349), OnSlot0(89, 173), OnSlot0(99, 353)};
constexpr EnemyMove kPhantomCalm[] = {OnSlot0(9, 365),  OnSlot0(19, 374), OnSlot0(39, 322), OnSlot0(49, 178),
                                      OnSlot0(69, 199), OnSlot0(79, 140), OnSlot0(99, 324)};

}  // namespace

// ---- The trio of group 53: Seruvel (slot 0), Bertrava (slot 1), Callix (slot 2) ----

ENEMY_CLASS(200, kRows);
void CEnemy200::TakeTurn() { EnemyTurn104(*this, 6, 200000); }

ENEMY_CLASS(201, kRows);
void CEnemy201::TakeTurn() {
    EnemyTurn105(*this, {.slot0Mark = 500000, .slot2Mark = 360000, .slot2Chance = 15, .guardBelowHp = 240000});
}

ENEMY_CLASS(202, kRows);
void CEnemy202::TakeTurn() { EnemyTurn106(*this, 120000); }

// ---- Nessaret (group 50), Selvane (group 47), Tamsk (group 51), Isolet (group 57) ----

ENEMY_CLASS(203, kRows);
void CEnemy203::TakeTurn() { EnemyTurn126(*this, 750000); }

// Her agility gains after the change have no bound, as in her first fight.
constexpr SelvaneRules kSelvane = {
    .regen = 55000,
    .changeBelow = 500000,
    .hpAfterChange = 240000,
    .weakenWhenSlow = 0,
    .rows = {Rolled(19, 340), OnSlot0(39, 341), OnSlot0(59, 342), OnSlot0(69, 132), Rolled(89, 128), OnSlot0(99, 129)},
};
ENEMY_CLASS(204, kRows);
void CEnemy204::TakeTurn() { EnemyTurn129(*this, kSelvane); }

ENEMY_CLASS(205, kRows);
void CEnemy205::TakeTurn() { EnemyTurn128(*this, 600000, 180); }

constexpr IsoletRules kIsolet = {
    .lastMark = 120000,
    .secondMark = 360000,
    .firstMark = 1000000,
    .rows = {Rolled(24, 128), Rolled(49, 387), Unaimed(64, 333), Unaimed(79, 173), Unaimed(89, 144), Unaimed(99, 353)},
};
ENEMY_CLASS(206, kRows);
void CEnemy206::TakeTurn() { EnemyTurn173(*this, kIsolet); }

// ---- Ormelda (group 56). A turn that crosses both marks skips her picture changes and
// she keeps her first picture for the battle. ----

ENEMY_CLASS(207, kRows);
void CEnemy207::TakeTurn() { EnemyTurn85(*this, 1120000, 480000); }

// ---- Gideral (group 55): larger pools, quicker regrowth, a harder last form ----

constexpr GideralRules kGideral = {
    .regen = 20000,
    .poolCap = {1520000, 1520000, 1520000, 1520000, 1520000, 1520000},
};
void PresetGideral(CEnemy& e) { gideral::PresetForms(e, kGideral.poolCap); }

ENEMY_PRESET_CLASS(208, kRows, PresetGideral);
void CEnemy208::TakeTurn() {
    if (gideral::Form(*this) == gideral::LAST_FORM) {  // written again each turn in his last form
        defence = 32000;
        spirit = 24000;
        agility = 500;
    }
    EnemyTurn174(*this, kGideral);
}

// ---- The star spirit (group 65): a cycle of four turns, one pass each ----

ENEMY_CLASS(209, kRows);
void CEnemy209::TakeTurn() {
    static const EnemyMove second[] = {OnSlot0(19, 349), OnSlot0(39, 350), OnSlot0(59, 173), OnSlot0(79, 353),
                                       OnSlot0(99, 359)};
    static const EnemyMove others[] = {OnSlot0(9, 383),  OnSlot0(19, 357), OnSlot0(29, 348), OnSlot0(39, 347),
                                       OnSlot0(59, 301), OnSlot0(79, 177), OnSlot0(99, 140)};
    work[3]++;  // the pass counter
    const int roll = ActionRoll();
    const int m = work[3] % 4;
    if (m == 1) return Cast(398, OwnSlot());
    if (hp < 480000 || FreshRoll() < 40) return Cast(408, 0);
    if (m == 2)
        TryMove(second, roll);  // every row is on slot 0: never missed
    else
        TryMove(others, roll);
}

// ---- The crimson fiend (group 66): 319 first, then a cycle of ten turns ----

ENEMY_CLASS(210, kRows);
void CEnemy210::TakeTurn() {
    static const EnemyMove early[] = {OnSlot0(24, 303), OnSlot0(49, 368), OnSlot0(74, 356), OnSlot0(99, 369)};
    static const EnemyMove late[] = {OnSlot0(24, 322), OnSlot0(49, 324), OnSlot0(74, 199), OnSlot0(99, 178)};
    const int roll = ActionRoll();
    work[3]++;  // the pass counter
    if (work[4] == 0) {  // its first turn
        work[4] = 1;
        return Cast(319, 0);
    }
    if (hp < 200000 && FreshRoll() < 40) return Cast(409, 0);
    const int r = work[3] % 10;
    if (r == 0 || r == 5) return Cast(319, 0);
    if (r < 5)
        TryMove(early, roll);  // every row is on slot 0: never missed
    else
        TryMove(late, roll);
}

// ---- The twins (group 67): 211 in slot 0, 212 in slot 1 ----

ENEMY_CLASS(211, kRows);
void CEnemy211::TakeTurn() { TwinTurn(*this, {&CEnemy::attack, 15800, kArmouredRaging, kArmouredCalm}); }

ENEMY_CLASS(212, kRows);
void CEnemy212::TakeTurn() { TwinTurn(*this, {&CEnemy::magic, 18800, kPhantomRaging, kPhantomCalm}); }

// ---- The last boss's return (group 68) and her allies ----

constexpr EnemyMove kLastBossMiddleRows[] = {Rolled(19, 402),  Quartered(39, 170), Quartered(54, 133),
                                             OnSlot0(74, 334), OnSlot0(89, 403),   OnSlot0(99, 198)};
// Her hp is held at a million for each ally standing; the allies' hp she reads and sets goes
// through their slots, so a fallen one fails its test and gets nothing.
constexpr LastBossRules kLastBoss = {
    .phaseHp = {5000000, 4000000, 3000000},
    .slot1Mark = 1000000,
    .slot2Mark = 1000000,
    .phase3AllyHp = {1600000, 1500000},
    .floorBase = 0,
    .floorPerAlly = 1000000,
    .phase1Agility = 266,
    .phase4Agility = 520,
    .phase4Defence = 32000,
    .phase4Spirit = 20000,
    .summon = {410, 411, 412},
    .middleRows = kLastBossMiddleRows,
};
ENEMY_CLASS(213, kRows);
void CEnemy213::TakeTurn() { EnemyTurn179(*this, kLastBoss); }

constexpr EnemyMove kSwordRows[] = {OnFirstMember(9, 335), {19, 302, AIM_ROLL_50_35_12_3, ROW_MOVES_ON},
                                    {29, 127, AIM_ROLL_50_35_12_3, ROW_MOVES_ON}, Rolled(39, 111), OnSlot0(49, 356),
                                    OnSlot0(59, 369), OnSlot0(69, 367), OnSlot0(79, 368), OnSlot0(93, 365),
                                    OnSlot0(99, 366)};
constexpr EnemyMove kSageRows[] = {Quartered(9, 141), Quartered(19, 114), Quartered(29, 115), OnSlot0(39, 372),
                                   OnSlot0(49, 199),  OnSlot0(59, 348),   OnSlot0(69, 177),   OnSlot0(75, 359),
                                   OnSlot0(81, 353),  OnSlot0(87, 173),   OnSlot0(93, 349),   OnSlot0(99, 350)};
constexpr LastBossAllyRules kSword = {400, 550, 15, 14, 370, AIM_FIRST_MEMBER, kSwordRows};
constexpr LastBossAllyRules kSage = {450, 600, 11, 10, 398, AIM_OWN_SLOT, kSageRows};

ENEMY_CLASS(214, kRows);
void CEnemy214::TakeTurn() { EnemyTurn180(*this, kSword); }
ENEMY_CLASS(215, kRows);
void CEnemy215::TakeTurn() { EnemyTurn180(*this, kSage); }

// The dragon's guard cycle (work[6]): 413 drops its defence and spirit from a million to
// 20000; then, on its turns whose count is a multiple of 4, 414 (10000), 415 (0) and 416,
// which strikes all and restores them. On the other turns it breathes 358 where the target
// roll finds a member.
enum { DRAGON_GUARD = 1000000 };
ENEMY_CLASS(216, kRows);
void CEnemy216::TakeTurn() {
    static const EnemyMove moves[] = {OnSlot0(14, 374), OnSlot0(29, 375), OnSlot0(39, 198), OnSlot0(44, 352),
                                      OnSlot0(54, 180), OnSlot0(59, 347), OnSlot0(64, 171), OnSlot0(74, 357),
                                      OnSlot0(79, 383)};
    const int roll = ActionRoll();
    LastBossAllyUpdate(*this, 400, 600);
    if (work[3] % 4 != 0 && TryCast(358, AIM_ROLL_25_25_25_25)) return;  // a miss goes on
    auto guard = [this](int spell, int target, int value, int debuff, int next) {
        Cast(spell, target);
        spirit = value;
        defence = value;
        debuffResist = debuff;
        work[6] = next;
    };
    if (work[6] == 1) return guard(414, OwnSlot(), 10000, 10, 2);
    if (work[6] == 2) return guard(415, OwnSlot(), 0, 0, 3);
    if (work[6] == 3) return guard(416, 0, DRAGON_GUARD, 50, 0);
    if (roll >= 80) return guard(413, 0, 20000, 20, 1);
    TryMove(moves, roll);  // every row is on slot 0: never missed
}

void RegisterEnemies200to216(EnemyRegistry& r) {
    REGISTER_ENEMY(r, 200);
    REGISTER_ENEMY(r, 201);
    REGISTER_ENEMY(r, 202);
    REGISTER_ENEMY(r, 203);
    REGISTER_ENEMY(r, 204);
    REGISTER_ENEMY(r, 205);
    REGISTER_ENEMY(r, 206);
    REGISTER_ENEMY(r, 207);
    REGISTER_ENEMY(r, 208);
    REGISTER_ENEMY(r, 209);
    REGISTER_ENEMY(r, 210);
    REGISTER_ENEMY(r, 211);
    REGISTER_ENEMY(r, 212);
    REGISTER_ENEMY(r, 213);
    REGISTER_ENEMY(r, 214);
    REGISTER_ENEMY(r, 215);
    REGISTER_ENEMY(r, 216);
}
