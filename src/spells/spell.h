// The action base class: the plain attack, every spell and every enemy or boss move.
//
// An action class is its constructor's parameter table plus a short Animate script:
//
//     class CSpell123 : public CSpell {
//     public:
//         explicit CSpell123(CBattle* b) {
//             Setup(b, "身構える",
//                   {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .accuracy = 9999999,
//                    .element = ELEMENT_NONE});
//             LoadPicture("img/Spell_Spell46_Graph2.png");
//             LoadPicture("img/Spell_Spell10_Graph0.png");
//             LoadSoundFile(assets::SOUND_MAGIC_14);
//             LoadSoundFile("wav/warp02.wav");
//         }
//         int Animate(int f) override;  // written with the helpers of spells/anim.h
//     };
//
// The base class owns the work area (10,000 ints on the heap, all 0 when the action is
// built) and the picture and sound handles that the loaders below put into image[] and
// sound[]; deleting the action through a CSpell pointer releases exactly those handles.
#pragma once

#include <array>

class CBattle;

enum { TARGET_OWN_SIDE = 0, TARGET_OTHER_SIDE = 1 };
enum { SCOPE_SELF = 0, SCOPE_SINGLE = 1, SCOPE_ALL_FALLOFF = 2, SCOPE_ALL = 3 };
enum { SPELL_WORK_SIZE = 10000, SPELL_HANDLES = 32 };
enum { SPELL_ATTACK = 0 };

// An action's parameter row, written with the names of its columns; a column left out is 0
// (the side and scope are always written):
//
//     Setup(b, "鉄壁",
//           {.targetSide = TARGET_OWN_SIDE, .targetScope = SCOPE_SELF, .spCost = 64, .accuracy = 9999,
//            .hasStatusStage = 1, .element = ELEMENT_NATURE, .gaugeAfter = 3600,
//            .buff = Buffs{.defence = 35, .spirit = 35, .agility = 30, .evasion = 66}});
//
// The names go in the order of the fields below (the compiler checks it).
struct SpellParams {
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
    int element = 0;
    int gaugeAfter = 0;
    std::array<int, 3> ailment = {};  // poison, paralysis, silence (Ailments names them)
    int deathChance = 0;
    std::array<int, 12> buff = {};  // attack .. evasion (Buffs names them); the element
                                    // entries 6-11 no action sets
};

// The ailment potencies of a row by name: a positive one inflicts, a negative one cures.
struct Ailments {
    int poison = 0, paralysis = 0, silence = 0;
    constexpr operator std::array<int, 3>() const { return {poison, paralysis, silence}; }
};
// The buff changes of a row by name, in percent.
struct Buffs {
    int attack = 0, defence = 0, magic = 0, spirit = 0, agility = 0, evasion = 0;
    constexpr operator std::array<int, 12>() const {
        return {attack, defence, magic, spirit, agility, evasion};
    }
};

// The action itself holds its row: the battle reads spell->power, spell->buff[k] and the
// other columns straight from it.
class CSpell : public SpellParams {
public:
    CBattle* battle = nullptr;
    const char* name = "";
    int statusSpare = 0;  // the int behind the death chance; always 0
    int* work = nullptr;  // SPELL_WORK_SIZE ints, zeroed, owned
    int image[SPELL_HANDLES] = {};
    int lastImage = -1;
    int sound[SPELL_HANDLES] = {};
    int lastSound = -1;

    // Allocates the zeroed work area; every other field keeps its initialiser.
    CSpell();
    // Releases image[0..lastImage] and sound[0..lastSound], then the work area.
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    // Draws frame `frame` of the animation; 1 on the last frame. Every override ends with
    // the kit in BLEND_NONE 0 and the tint white (anim::Done does both).
    virtual int Animate(int frame) {
        (void)frame;
        return 0;
    }

    // Construction helpers --------------------------------------------------------------
    // Stores the battle, the display name and the parameter row (every column, so the
    // status part the row leaves out is 0).
    void Setup(CBattle* b, const char* displayName, const SpellParams& p);
    // Loads a picture into the next image[] entry (lastImage + 1); returns its index, or
    // -1 (nothing stored) when all 32 entries are in use. A failed load stores -1.
    int LoadPicture(const char* path);
    // Cuts a rectangle of image[source] into the next entry; returns its index or -1.
    int CutPicture(int source, int x, int y, int w, int h);
    // A blank w x h picture (to capture the screen into) in the next entry; its index or -1.
    int BlankPicture(int w, int h);
    // Loads a sound into the next sound[] entry (lastSound + 1); returns its index or -1.
    int LoadSoundFile(const char* path);
};
