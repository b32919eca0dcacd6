// The equipment table: 100 items, each with a name, four description lines and 21
// effect values added to the wearer's record.
#pragma once

enum { ITEM_COUNT = 100, NO_ITEM = 255, ITEM_TEXT_LINES = 4, ITEM_COUNT_MAX = 255 };

// Effect columns (CEquip::effect[column][item]).
enum {
    EFFECT_HP_RATE = 0,
    EFFECT_SP_RATE,
    EFFECT_MAX_TP,
    EFFECT_ATTACK_RATE,
    EFFECT_DEFENCE_RATE,
    EFFECT_MAGIC_RATE,
    EFFECT_SPIRIT_RATE,
    EFFECT_AGILITY_RATE,
    EFFECT_EVASION_RATE,
    EFFECT_HEAT_RESIST,
    EFFECT_COLD_RESIST,
    EFFECT_WIND_RESIST,
    EFFECT_NATURE_RESIST,
    EFFECT_ARCANE_RESIST,
    EFFECT_SOUL_RESIST,
    EFFECT_POISON_RESIST,
    EFFECT_PARALYSIS_RESIST,
    EFFECT_SILENCE_RESIST,
    EFFECT_DEATH_RESIST,
    EFFECT_DEBUFF_RESIST,
    EFFECT_RECOVERY_RATE,
    EFFECT_COUNT,
};

class CChara;

class CEquip {
public:
    const char* name[ITEM_COUNT] = {};
    const char* text[ITEM_TEXT_LINES][ITEM_COUNT] = {};
    int effect[EFFECT_COUNT][ITEM_COUNT] = {};

    CEquip();

    // The record field that effect column k adds to (nullptr for a column out of range).
    static int* EffectField(CChara& chara, int column);
};
