// The enemy base class: construction from a statistics row, the picture, clean-up.
#include <algorithm>
#include <iterator>

#include "battle/battle.h"
#include "enemies/enemy.h"
#include "platform/asset_names.h"
#include "platform/kit.h"

enum { BOSS_DEATH_RESIST = 50 };

CEnemy::CEnemy(CBattle* b) : battle(b), party(b ? b->party : nullptr) {
    for (int& w : work) w = 0;
}

CEnemy::CEnemy(CBattle* b, const EnemyStats& row) : CEnemy(b) {
    name = row.name;
    level = row.level;
    maxHp = hp = row.hp;
    maxSp = row.maxSp;
    sp = row.sp == UNSET ? row.maxSp : row.sp;
    attack = row.attack;
    defence = row.defence;
    magic = row.magic;
    spirit = row.spirit;
    agility = row.agility;
    evasion = row.evasion;
    for (int e = 0; e < 6; e++) elementResist[e] = row.element[e];
    // Cells a row leaves open take a resistance of the same kind as the enemy's others.
    const int ailmentDefault = std::max(row.poison, row.paralysis);
    ailmentResist[AILMENT_POISON] = row.poison;
    ailmentResist[AILMENT_PARALYSIS] = row.paralysis;
    ailmentResist[AILMENT_SILENCE] = row.silence == UNSET ? ailmentDefault : row.silence;
    if (row.death != UNSET)
        deathResist = row.death;
    else
        deathResist = row.kind == ENEMY_BOSS ? BOSS_DEATH_RESIST : ailmentDefault;
    debuffResist = row.debuff;
    exp = row.exp;
    skillPts = row.skillPts;
    dropItem = row.dropItem;
    dropChance = row.dropChance;

    if (row.id >= 0 && row.id < static_cast<int>(std::size(assets::ENEMY_PICTURE))) image = LoadImageFile(assets::ENEMY_PICTURE[row.id], 0);
    else image = -1;
    GetImageSize(image, &imageWidth, &imageHeight);  // 0 x 0 when it did not load
}

CEnemy::~CEnemy() {
    ReleaseImage(image, 0);
}
