// The enemy base class: statistics, rewards, picture and the choice of action.
#pragma once

class CBattle;
class CParty;

enum { ENEMY_WORK_SIZE = 100 };

class CEnemy {
public:
    CBattle* battle = nullptr;
    CParty* party = nullptr;
    const char* name = "";
    int level = 1;
    int hp = 1, maxHp = 1;
    int sp = 0, maxSp = 0;
    int attack = 0, defence = 0, magic = 0, spirit = 0, agility = 0, evasion = 0;
    int elementResist[6] = {100, 100, 100, 100, 100, 100};
    int ailmentResist[3] = {};
    int deathResist = 0;
    int debuffResist = 0;
    int exp = 0;
    int skillPts = 0;
    int dropItem = 255;
    int dropChance = 0;
    int image = 0;
    int imageWidth = 0, imageHeight = 0;
    int work[ENEMY_WORK_SIZE] = {};

    explicit CEnemy(CBattle* battle);
    virtual ~CEnemy();
    CEnemy(const CEnemy&) = delete;
    CEnemy& operator=(const CEnemy&) = delete;

    // Chooses and creates exactly one action through the battle.
    virtual void TakeTurn() {}
};
