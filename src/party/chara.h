// The character record and the 32 character classes that fill it.
#pragma once

enum { CHARA_COUNT = 32, PREVIEW_CHARA = 32 };
enum { SPELL_SLOTS = 5, SPELL_TEXT_LINES = 4, EQUIP_SLOTS = 3 };
enum { NO_SPELL = -1 };

// Indices of CChara::growth and CChara::statRate.
enum {
    STAT_ATTACK = 0,
    STAT_DEFENCE = 1,
    STAT_MAGIC = 2,
    STAT_SPIRIT = 3,
    STAT_AGILITY = 4,
    STAT_EVASION = 5,
    STAT_HP = 6,
    STAT_SP = 7,
    STAT_COUNT = 8,
};

// Skill lines: indices of CChara::skillLevel and CChara::skillCostRate.
enum {
    SKILL_HP = 0,
    SKILL_SP,
    SKILL_TP,
    SKILL_ATTACK,
    SKILL_DEFENCE,
    SKILL_MAGIC,
    SKILL_SPIRIT,
    SKILL_AGILITY,
    SKILL_EVASION,
    SKILL_HEAT,
    SKILL_COLD,
    SKILL_WIND,
    SKILL_NATURE,
    SKILL_ARCANE,
    SKILL_SOUL,
    SKILL_COUNT,
};

enum { RESIST_ELEMENTS = 6, RESIST_AILMENTS = 3 };

// One character's record: fixed identity from its class, progress from its character
// file, and the values RecalcStats derives. Texts are code page 932 literals.
class CChara {
public:
    const char* name = "";
    int level = 0;
    int exp = 0;
    int expRate = 0;
    int recoveryRate = 0;
    int maxHp = 0, hp = 0;
    int maxSp = 0, sp = 0;
    int maxTp = 0, tp = 0;
    int attack = 0, defence = 0, magic = 0, spirit = 0, agility = 0, evasion = 0;
    int growth[STAT_COUNT] = {};
    int statRate[STAT_COUNT] = {};
    int elementResist[RESIST_ELEMENTS] = {};
    int ailmentResist[RESIST_AILMENTS] = {};
    int deathResist = 0;
    int debuffResist = 0;
    int skillLevel[SKILL_COUNT] = {};
    int skillCostRate[SKILL_COUNT] = {};
    int spellId[SPELL_SLOTS] = {NO_SPELL, NO_SPELL, NO_SPELL, NO_SPELL, NO_SPELL};
    int spellByte[SPELL_SLOTS] = {};
    const char* spellName[SPELL_SLOTS] = {"", "", "", "", ""};
    int spellCost[SPELL_SLOTS] = {};
    const char* spellText[SPELL_SLOTS][SPELL_TEXT_LINES] = {
        {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}};
    int savedByte = 0;
    int battleCount = 0;
    int equipSlot[EQUIP_SLOTS] = {};
    int lFace = 0;
    int sFace = 0;
    int standImage = 0;

    // Recomputes maximum HP and SP and the six stats from level, growth and rates.
    // HP is always refilled; keepCurrent 0 also refills SP and TP, 1 only lowers them
    // to the new maxima.
    void RecalcStats(int keepCurrent);
};

// The fixed identity of one character, as its class constructor writes it.
struct CharaSpell {
    int id;    // NO_SPELL for an empty slot
    int cost;  // SP cost shown by the menus
    const char* name;
    const char* text[SPELL_TEXT_LINES];
};

struct CharaDefaults {
    const char* name;
    const char* picture[3];  // large face, small face, standing picture
    int expRate;
    int recoveryRate;  // what the record holds until its first load
    int growth[STAT_COUNT];            // attack, defence, magic, spirit, agility, evasion, HP, SP
    int skillCostRate[SKILL_COUNT];    // SKILL_HP .. SKILL_SOUL
    CharaSpell spell[SPELL_SLOTS];
};

// Writes a character's fixed identity into a record, clears its progress and loads its
// three pictures.
void ApplyCharaDefaults(CChara& chara, const CharaDefaults& d);

// Builds the record of roster index 0-31 with its own class (nullptr for another index).
CChara* CreateChara(int index);

#define QUARROWEN_CHARA_CLASS(N)  \
    class CChara##N : public CChara { \
    public:                       \
        CChara##N();              \
    };
QUARROWEN_CHARA_CLASS(0)
QUARROWEN_CHARA_CLASS(1)
QUARROWEN_CHARA_CLASS(2)
QUARROWEN_CHARA_CLASS(3)
QUARROWEN_CHARA_CLASS(4)
QUARROWEN_CHARA_CLASS(5)
QUARROWEN_CHARA_CLASS(6)
QUARROWEN_CHARA_CLASS(7)
QUARROWEN_CHARA_CLASS(8)
QUARROWEN_CHARA_CLASS(9)
QUARROWEN_CHARA_CLASS(10)
QUARROWEN_CHARA_CLASS(11)
QUARROWEN_CHARA_CLASS(12)
QUARROWEN_CHARA_CLASS(13)
QUARROWEN_CHARA_CLASS(14)
QUARROWEN_CHARA_CLASS(15)
QUARROWEN_CHARA_CLASS(16)
QUARROWEN_CHARA_CLASS(17)
QUARROWEN_CHARA_CLASS(18)
QUARROWEN_CHARA_CLASS(19)
QUARROWEN_CHARA_CLASS(20)
QUARROWEN_CHARA_CLASS(21)
QUARROWEN_CHARA_CLASS(22)
QUARROWEN_CHARA_CLASS(23)
QUARROWEN_CHARA_CLASS(24)
QUARROWEN_CHARA_CLASS(25)
QUARROWEN_CHARA_CLASS(26)
QUARROWEN_CHARA_CLASS(27)
QUARROWEN_CHARA_CLASS(28)
QUARROWEN_CHARA_CLASS(29)
QUARROWEN_CHARA_CLASS(30)
QUARROWEN_CHARA_CLASS(31)
#undef QUARROWEN_CHARA_CLASS
