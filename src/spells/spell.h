// The action base class: the plain attack, every spell and every enemy or boss move.
#pragma once

class CBattle;

enum { TARGET_OWN_SIDE = 0, TARGET_OTHER_SIDE = 1 };
enum { SCOPE_SELF = 0, SCOPE_SINGLE = 1, SCOPE_ALL_FALLOFF = 2, SCOPE_ALL = 3 };
enum { SPELL_WORK_SIZE = 10000, SPELL_HANDLES = 32 };
enum { SPELL_ATTACK = 0 };

class CSpell {
public:
    CBattle* battle = nullptr;
    const char* name = "";
    int targetSide = TARGET_OTHER_SIDE;
    int targetScope = SCOPE_SINGLE;
    int spCost = 0;
    int attackCoef = 0;
    int magicCoef = 0;
    int defenceCoef = 0;
    int spiritCoef = 0;
    int power = 0;
    int multiplier = 0;
    int accuracy = 0;
    int hasStatusStage = 0;
    int ailment[3] = {};
    int deathChance = 0;
    int statusSpare = 0;
    int buff[12] = {};
    int element = 0;
    int gaugeAfter = 0;
    int* work = nullptr;  // SPELL_WORK_SIZE ints, zeroed, owned
    int image[SPELL_HANDLES] = {};
    int lastImage = -1;
    int sound[SPELL_HANDLES] = {};
    int lastSound = -1;

    CSpell();
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    // Draws frame `frame` of the animation; 1 on the last frame.
    virtual int Animate(int frame) {
        (void)frame;
        return 0;
    }
};
