// Names of the pictures, sounds and tunes that the game refers to by their role rather
// than by a fixed file name: the tunes of the scenes, floors and battles, the shared
// effect sounds of the actions, and the enemy pictures. Every piece of code that needs one
// of these roles uses the constant here, so one role is always one file.
//
// Every path the game loads (here or as a literal in its own code) is listed in the asset
// generator's manifest (tools/mkassets/lib_manifest.cpp); a test checks that every
// "img/", "img2/", "wav/" and "bgm/" literal under src/ is in it. A change that adds a path
// adds it to the manifest in the same change.
//
// Paths built from parts: only the prefixes in ASSET_PATTERN_PREFIXES may be completed at
// run time (a character's asset word, a symbol, floor or panorama number); every complete
// name they can form is listed in the manifest. Everything else is a complete literal.
#pragma once

namespace assets {

// ---------------------------------------------------------------------------
// Prefixes completed at run time
// ---------------------------------------------------------------------------
//   "img/Chara_" + asset word + "_LFace.png" / "_SFace.png" / "_Stand.png"
//   "img/Event_Symbol" + kind 1-12 + ".png"
//   "img/Dungeon_FloorGround_" + floor 1-20 + ".png"
//   "img/Battle_Panorama_" + floor 1-20 + "F.png"
constexpr const char* ASSET_PATTERN_PREFIXES[] = {
    "img/Chara_",
    "img/Event_Symbol",
    "img/Dungeon_FloorGround_",
    "img/Battle_Panorama_",
};

// ---------------------------------------------------------------------------
// Tunes (Ogg Vorbis, looped)
// ---------------------------------------------------------------------------
constexpr const char* BGM_TITLE = "bgm/Title.ogg";
constexpr const char* BGM_TOWN = "bgm/Town.ogg";
constexpr const char* BGM_SHRINE = "bgm/Town_Shrine.ogg";
constexpr const char* BGM_LIBRARY = "bgm/Town_Library.ogg";
constexpr const char* BGM_MANSION = "bgm/Town_Mansion.ogg";
constexpr const char* BGM_RECORDS = "bgm/Town_Records.ogg";
constexpr const char* BGM_PROLOGUE = "bgm/Event_Prologue.ogg";

// The floors share their tunes in eleven groups:
// 1 | 2 | 3-4 | 5-6 | 7 and 13 | 8 and 16 | 9 and 19 | 10-12 | 14-15 | 17-18 | 20.
constexpr const char* BGM_FLOOR_1 = "bgm/Dungeon_01.ogg";
constexpr const char* BGM_FLOOR_2 = "bgm/Dungeon_02.ogg";
constexpr const char* BGM_FLOOR_3_4 = "bgm/Dungeon_03_04.ogg";
constexpr const char* BGM_FLOOR_5_6 = "bgm/Dungeon_05_06.ogg";
constexpr const char* BGM_FLOOR_7_13 = "bgm/Dungeon_07_13.ogg";
constexpr const char* BGM_FLOOR_8_16 = "bgm/Dungeon_08_16.ogg";
constexpr const char* BGM_FLOOR_9_19 = "bgm/Dungeon_09_19.ogg";
constexpr const char* BGM_FLOOR_10_12 = "bgm/Dungeon_10_12.ogg";
constexpr const char* BGM_FLOOR_14_15 = "bgm/Dungeon_14_15.ogg";
constexpr const char* BGM_FLOOR_17_18 = "bgm/Dungeon_17_18.ogg";
constexpr const char* BGM_FLOOR_20 = "bgm/Dungeon_20.ogg";

// The tune of a floor 1-20; null for any other floor.
constexpr const char* FloorTunePath(int floor) {
    switch (floor) {
        case 1: return BGM_FLOOR_1;
        case 2: return BGM_FLOOR_2;
        case 3: case 4: return BGM_FLOOR_3_4;
        case 5: case 6: return BGM_FLOOR_5_6;
        case 7: case 13: return BGM_FLOOR_7_13;
        case 8: case 16: return BGM_FLOOR_8_16;
        case 9: case 19: return BGM_FLOOR_9_19;
        case 10: case 11: case 12: return BGM_FLOOR_10_12;
        case 14: case 15: return BGM_FLOOR_14_15;
        case 17: case 18: return BGM_FLOOR_17_18;
        case 20: return BGM_FLOOR_20;
        default: return nullptr;
    }
}

// Battles
constexpr const char* BGM_BATTLE_UPPER = "bgm/Battle_Upper.ogg";  // random battles below floor 12
constexpr const char* BGM_BATTLE_DEEP = "bgm/Battle_Deep.ogg";    // random battles from floor 12
constexpr const char* BGM_VICTORY = "bgm/Battle_Victory.ogg";
constexpr const char* BGM_GAME_OVER = "bgm/Battle_GameOver.ogg";
constexpr const char* BGM_MIDBOSS_BATTLE = "bgm/Battle_MidBoss.ogg";  // hunts, recruits, rematches, rushes
constexpr const char* BGM_BOSS_BATTLE = "bgm/Battle_Boss.ogg";
constexpr const char* BGM_HIDDEN_BOSS_BATTLE = "bgm/Battle_HiddenBoss.ogg";  // the blood-seal guardians
constexpr const char* BGM_ORMELDA_BATTLE = "bgm/Battle_Ormelda.ogg";
constexpr const char* BGM_GIDERAL_BATTLE = "bgm/Battle_Gideral.ogg";
constexpr const char* BGM_LAST_BOSS_BATTLE = "bgm/Battle_LastBoss.ogg";

// Story scenes
constexpr const char* BGM_STORY_1 = "bgm/Event_Story1.ogg";  // the long recruit scene, first part
constexpr const char* BGM_STORY_2 = "bgm/Event_Story2.ogg";  // the long recruit scene, second part
constexpr const char* BGM_ENDING_EVENT = "bgm/Event_EndingEvent.ogg";
constexpr const char* BGM_ENDING = "bgm/Event_Ending.ogg";

// ---------------------------------------------------------------------------
// Sound effects given by series and number. The same series and number is one file
// wherever it is used: "material sound magic 13", "magic set: magic 13" and "magic sound 13"
// are SOUND_MAGIC_13; darkness = dark; "effect sound slash 003", "action set: slash 003" and
// "slash sound 3" are SOUND_SLASH_003; metal hit = metallic hit = metalhit; whoosh = sonic;
// gunshot = gun; explosion = bom. SOUND_ROLES below lists every spelling.
// ---------------------------------------------------------------------------
constexpr const char* SOUND_BOM_001 = "wav/Effect_Bom001.wav";
constexpr const char* SOUND_BOM_005 = "wav/Effect_Bom005.wav";
constexpr const char* SOUND_BOM_027A = "wav/Effect_Bom027a.wav";
constexpr const char* SOUND_BOM_034 = "wav/Effect_Bom034.wav";
constexpr const char* SOUND_COIN_000 = "wav/Effect_Coin000.wav";
constexpr const char* SOUND_DEATH_000 = "wav/Effect_Death000.wav";
constexpr const char* SOUND_DEATH_001 = "wav/Effect_Death001.wav";
constexpr const char* SOUND_GUN_002 = "wav/Effect_Gun002.wav";
constexpr const char* SOUND_HIT_000 = "wav/Effect_Hit000.wav";
constexpr const char* SOUND_HIT_001 = "wav/Effect_Hit001.wav";
constexpr const char* SOUND_HIT_002 = "wav/Effect_Hit002.wav";
constexpr const char* SOUND_HIT_003 = "wav/Effect_Hit003.wav";
constexpr const char* SOUND_HIT_004 = "wav/Effect_Hit004.wav";
constexpr const char* SOUND_LASER_000 = "wav/Effect_Laser000.wav";
constexpr const char* SOUND_LASER_002 = "wav/Effect_Laser002.wav";
constexpr const char* SOUND_LIGHTNING_000 = "wav/Effect_Lightning000.wav";
constexpr const char* SOUND_METALHIT_000 = "wav/Effect_MetalHit000.wav";
constexpr const char* SOUND_METALHIT_001 = "wav/Effect_MetalHit001.wav";
constexpr const char* SOUND_MIND_000 = "wav/Effect_Mind000.wav";
constexpr const char* SOUND_MIND_001 = "wav/Effect_Mind001.wav";
constexpr const char* SOUND_POWER_000 = "wav/Effect_Power000.wav";
constexpr const char* SOUND_POWER_001 = "wav/Effect_Power001.wav";
constexpr const char* SOUND_SHOT_003 = "wav/Effect_Shot003.wav";
constexpr const char* SOUND_SLASH_001 = "wav/Effect_Slash001.wav";
constexpr const char* SOUND_SLASH_001R = "wav/Effect_Slash001r.wav";
constexpr const char* SOUND_SLASH_003 = "wav/Effect_Slash003.wav";
constexpr const char* SOUND_SONIC_001 = "wav/Effect_Sonic001.wav";
constexpr const char* SOUND_SONIC_004 = "wav/Effect_Sonic004.wav";
constexpr const char* SOUND_SONIC_005 = "wav/Effect_Sonic005.wav";
constexpr const char* SOUND_DARK_01 = "wav/Material_Dark01.wav";
constexpr const char* SOUND_DARK_02 = "wav/Material_Dark02.wav";
constexpr const char* SOUND_DARK_03 = "wav/Material_Dark03.wav";
constexpr const char* SOUND_FIRE_01 = "wav/Material_Fire01.wav";
constexpr const char* SOUND_FIRE_02 = "wav/Material_Fire02.wav";
constexpr const char* SOUND_FIRE_03 = "wav/Material_Fire03.wav";
constexpr const char* SOUND_FIRE_04 = "wav/Material_Fire04.wav";
constexpr const char* SOUND_FIRE_05 = "wav/Material_Fire05.wav";
constexpr const char* SOUND_FIRE_06 = "wav/Material_Fire06.wav";
constexpr const char* SOUND_FIRE_08 = "wav/Material_Fire08.wav";
constexpr const char* SOUND_ICE_01 = "wav/Material_Ice01.wav";
constexpr const char* SOUND_MAGIC_02 = "wav/Material_Magic02.wav";
constexpr const char* SOUND_MAGIC_03 = "wav/Material_Magic03.wav";
constexpr const char* SOUND_MAGIC_06 = "wav/Material_Magic06.wav";
constexpr const char* SOUND_MAGIC_08 = "wav/Material_Magic08.wav";
constexpr const char* SOUND_MAGIC_10 = "wav/Material_Magic10.wav";
constexpr const char* SOUND_MAGIC_11 = "wav/Material_Magic11.wav";
constexpr const char* SOUND_MAGIC_12 = "wav/Material_Magic12.wav";
constexpr const char* SOUND_MAGIC_13 = "wav/Material_Magic13.wav";
constexpr const char* SOUND_MAGIC_14 = "wav/Material_Magic14.wav";
constexpr const char* SOUND_MAGIC_15 = "wav/Material_Magic15.wav";
constexpr const char* SOUND_MAGIC_21 = "wav/Material_Magic21.wav";
constexpr const char* SOUND_MAGIC_23 = "wav/Material_Magic23.wav";
constexpr const char* SOUND_MAGIC_24 = "wav/Material_Magic24.wav";
constexpr const char* SOUND_MAGIC_25 = "wav/Material_Magic25.wav";
constexpr const char* SOUND_MAGIC_26 = "wav/Material_Magic26.wav";
constexpr const char* SOUND_MAGIC_27 = "wav/Material_Magic27.wav";
constexpr const char* SOUND_MAGIC_30 = "wav/Material_Magic30.wav";
constexpr const char* SOUND_WATER_01 = "wav/Material_Water01.wav";
constexpr const char* SOUND_WATER_04 = "wav/Material_Water04.wav";
constexpr const char* SOUND_WATER_05 = "wav/Material_Water05.wav";
constexpr const char* SOUND_WATER_06 = "wav/Material_Water06.wav";
constexpr const char* SOUND_WATER_07 = "wav/Material_Water07.wav";
constexpr const char* SOUND_WATER_09 = "wav/Material_Water09.wav";
constexpr const char* SOUND_WATER_10 = "wav/Material_Water10.wav";
constexpr const char* SOUND_WATER_12 = "wav/Material_Water12.wav";
constexpr const char* SOUND_WATER_13 = "wav/Material_Water13.wav";
constexpr const char* SOUND_WATER_14 = "wav/Material_Water14.wav";
constexpr const char* SOUND_WIND_02 = "wav/Material_Wind02.wav";
constexpr const char* SOUND_BEAM = "wav/Effect_Beam.wav";
// The material sound named after spell 9.
constexpr const char* SOUND_SPELL_9 = "wav/Material_Spell9.wav";

// Sounds given by a role word and a letter. Each is one of the numbered sounds above: the
// letter roles of the party's spells and the numbered roles of the enemies' copies of
// those spells are the same files, so an action and its copy sound alike.
constexpr const char* SOUND_DARKNESS_EFFECT_A = SOUND_DARK_01;  // darkness effect sound A
constexpr const char* SOUND_DARKNESS_EFFECT_B = SOUND_DARK_02;  // darkness effect sound B
constexpr const char* SOUND_EXPLOSION_A = SOUND_BOM_001;        // explosion sound A
constexpr const char* SOUND_FIRE_EFFECT_A = SOUND_FIRE_08;      // fire effect sound A
constexpr const char* SOUND_FIRE_EFFECT_B = SOUND_FIRE_05;      // fire effect sound B
constexpr const char* SOUND_FIRE_EFFECT_C = SOUND_FIRE_01;      // fire effect sound C
constexpr const char* SOUND_FIRE_EFFECT_D = SOUND_FIRE_06;      // fire effect sound D
constexpr const char* SOUND_GUN_A = SOUND_GUN_002;              // gun sound A
constexpr const char* SOUND_LASER_A = SOUND_LASER_000;          // laser sound A
constexpr const char* SOUND_LASER_B = SOUND_LASER_002;          // laser sound B
constexpr const char* SOUND_MAGIC_EFFECT_A = SOUND_MAGIC_15;    // magic effect sound A
constexpr const char* SOUND_MAGIC_EFFECT_B = SOUND_MAGIC_13;    // magic effect sound B
constexpr const char* SOUND_MAGIC_EFFECT_C = SOUND_MAGIC_14;    // magic effect sound C
constexpr const char* SOUND_MAGIC_EFFECT_D = SOUND_MAGIC_10;    // magic effect sound D
constexpr const char* SOUND_MAGIC_EFFECT_E = SOUND_MAGIC_11;    // magic effect sound E
constexpr const char* SOUND_METAL_HIT_A = SOUND_METALHIT_000;   // metal-hit sound A
constexpr const char* SOUND_METAL_HIT_B = SOUND_METALHIT_001;   // metal-hit sound B
constexpr const char* SOUND_MIND_A = SOUND_MIND_000;            // mind sound A
constexpr const char* SOUND_MIND_B = SOUND_MIND_001;            // mind sound B
constexpr const char* SOUND_POWER_UP_A = SOUND_POWER_001;       // power-up sound A
constexpr const char* SOUND_POWER_UP_B = SOUND_POWER_000;       // power-up sound B
constexpr const char* SOUND_SLASH_A = SOUND_SLASH_003;          // slash sound A
constexpr const char* SOUND_SONIC_A = SOUND_SONIC_005;          // sonic sound A
constexpr const char* SOUND_SONIC_B = SOUND_SONIC_004;          // sonic sound B
constexpr const char* SOUND_SONIC_C = SOUND_SONIC_001;          // sonic sound C
constexpr const char* SOUND_WATER_EFFECT_A = SOUND_WATER_04;    // water effect sound A
constexpr const char* SOUND_WATER_EFFECT_B = SOUND_WATER_13;    // water effect sound B

// ---------------------------------------------------------------------------
// Every way the game's content names a sound by its role, with the file it plays. Code
// uses the constants; this table is what the placeholder pack is built from, and what a
// script written from a role name looks the file up in (SoundRoleFile).
// ---------------------------------------------------------------------------
struct SoundRole {
    const char* spelling;
    const char* file;
};
constexpr SoundRole SOUND_ROLES[] = {
    {"beam sound", SOUND_BEAM},
    {"action set: bom 001", SOUND_BOM_001},
    {"effect sound bom 001", SOUND_BOM_001},
    {"explosion sound 1", SOUND_BOM_001},
    {"explosion sound A", SOUND_BOM_001},
    {"effect sound bom 005", SOUND_BOM_005},
    {"explosion sound 5", SOUND_BOM_005},
    {"effect sound bom 027a", SOUND_BOM_027A},
    {"explosion sound 27a", SOUND_BOM_027A},
    {"action set: bom 34", SOUND_BOM_034},
    {"effect sound bom 34", SOUND_BOM_034},
    {"explosion sound 34", SOUND_BOM_034},
    {"coin sound 0", SOUND_COIN_000},
    {"effect sound coin 000", SOUND_COIN_000},
    {"dark sound 1", SOUND_DARK_01},
    {"darkness effect sound A", SOUND_DARK_01},
    {"darkness sound 1", SOUND_DARK_01},
    {"magic set: darkness 01", SOUND_DARK_01},
    {"material sound dark 01", SOUND_DARK_01},
    {"dark sound 2", SOUND_DARK_02},
    {"darkness effect sound B", SOUND_DARK_02},
    {"darkness sound 2", SOUND_DARK_02},
    {"material sound dark 02", SOUND_DARK_02},
    {"material sound dark 03", SOUND_DARK_03},
    {"death sound 0", SOUND_DEATH_000},
    {"effect sound death 000", SOUND_DEATH_000},
    {"death sound 1", SOUND_DEATH_001},
    {"fire effect sound C", SOUND_FIRE_01},
    {"fire sound 1", SOUND_FIRE_01},
    {"material sound fire 01", SOUND_FIRE_01},
    {"fire sound 2", SOUND_FIRE_02},
    {"material sound fire 02", SOUND_FIRE_02},
    {"fire sound 3", SOUND_FIRE_03},
    {"material sound fire 03", SOUND_FIRE_03},
    {"fire sound 4", SOUND_FIRE_04},
    {"magic set: fire 04", SOUND_FIRE_04},
    {"material sound fire 04", SOUND_FIRE_04},
    {"fire effect sound B", SOUND_FIRE_05},
    {"fire sound 5", SOUND_FIRE_05},
    {"material sound fire 05", SOUND_FIRE_05},
    {"fire effect sound D", SOUND_FIRE_06},
    {"fire sound 6", SOUND_FIRE_06},
    {"magic set: fire 06", SOUND_FIRE_06},
    {"material sound fire 06", SOUND_FIRE_06},
    {"fire effect sound A", SOUND_FIRE_08},
    {"fire sound 8", SOUND_FIRE_08},
    {"material sound fire 08", SOUND_FIRE_08},
    {"action set: gun 002", SOUND_GUN_002},
    {"effect sound gun 002", SOUND_GUN_002},
    {"gun sound A", SOUND_GUN_002},
    {"gunshot sound 2", SOUND_GUN_002},
    {"effect sound hit 000", SOUND_HIT_000},
    {"hit sound 0", SOUND_HIT_000},
    {"effect sound hit 001", SOUND_HIT_001},
    {"hit sound 1", SOUND_HIT_001},
    {"action set: hit 002", SOUND_HIT_002},
    {"effect sound hit 002", SOUND_HIT_002},
    {"action set: hit 003", SOUND_HIT_003},
    {"effect sound hit 003", SOUND_HIT_003},
    {"hit sound 3", SOUND_HIT_003},
    {"action set: hit 004", SOUND_HIT_004},
    {"effect sound hit 004", SOUND_HIT_004},
    {"magic set: ice 01", SOUND_ICE_01},
    {"material sound ice 01", SOUND_ICE_01},
    {"effect sound laser 000", SOUND_LASER_000},
    {"laser sound 0", SOUND_LASER_000},
    {"laser sound A", SOUND_LASER_000},
    {"action set: laser 002", SOUND_LASER_002},
    {"effect sound laser 002", SOUND_LASER_002},
    {"laser sound 2", SOUND_LASER_002},
    {"laser sound B", SOUND_LASER_002},
    {"effect sound lightning 000", SOUND_LIGHTNING_000},
    {"lightning sound 0", SOUND_LIGHTNING_000},
    {"magic set: magic 02", SOUND_MAGIC_02},
    {"magic sound 2", SOUND_MAGIC_02},
    {"material sound magic 02", SOUND_MAGIC_02},
    {"magic set: magic 03", SOUND_MAGIC_03},
    {"magic sound 3", SOUND_MAGIC_03},
    {"material sound magic 03", SOUND_MAGIC_03},
    {"magic sound 6", SOUND_MAGIC_06},
    {"material sound magic 06", SOUND_MAGIC_06},
    {"magic sound 8", SOUND_MAGIC_08},
    {"material sound magic 08", SOUND_MAGIC_08},
    {"magic effect sound D", SOUND_MAGIC_10},
    {"magic set: magic 10", SOUND_MAGIC_10},
    {"magic sound 10", SOUND_MAGIC_10},
    {"material sound magic 10", SOUND_MAGIC_10},
    {"magic effect sound E", SOUND_MAGIC_11},
    {"magic sound 11", SOUND_MAGIC_11},
    {"material sound magic 11", SOUND_MAGIC_11},
    {"magic sound 12", SOUND_MAGIC_12},
    {"material sound magic 12", SOUND_MAGIC_12},
    {"magic effect sound B", SOUND_MAGIC_13},
    {"magic set: magic 13", SOUND_MAGIC_13},
    {"magic sound 13", SOUND_MAGIC_13},
    {"material sound magic 13", SOUND_MAGIC_13},
    {"magic effect sound C", SOUND_MAGIC_14},
    {"magic set: magic 14", SOUND_MAGIC_14},
    {"magic sound 14", SOUND_MAGIC_14},
    {"material sound magic 14", SOUND_MAGIC_14},
    {"magic effect sound A", SOUND_MAGIC_15},
    {"magic set: magic 15", SOUND_MAGIC_15},
    {"magic sound 15", SOUND_MAGIC_15},
    {"material sound magic 15", SOUND_MAGIC_15},
    {"material sound magic 21", SOUND_MAGIC_21},
    {"material sound magic 23", SOUND_MAGIC_23},
    {"magic sound 24", SOUND_MAGIC_24},
    {"material sound magic 24", SOUND_MAGIC_24},
    {"magic sound 25", SOUND_MAGIC_25},
    {"material sound magic 25", SOUND_MAGIC_25},
    {"magic set: magic 26", SOUND_MAGIC_26},
    {"material sound magic 26", SOUND_MAGIC_26},
    {"magic set: magic 27", SOUND_MAGIC_27},
    {"magic sound 27", SOUND_MAGIC_27},
    {"material sound magic 27", SOUND_MAGIC_27},
    {"magic sound 30", SOUND_MAGIC_30},
    {"material sound magic 30", SOUND_MAGIC_30},
    {"action set: metalhit 000", SOUND_METALHIT_000},
    {"effect sound metalhit 000", SOUND_METALHIT_000},
    {"metal hit sound 0", SOUND_METALHIT_000},
    {"metal-hit sound A", SOUND_METALHIT_000},
    {"metallic hit sound 0", SOUND_METALHIT_000},
    {"action set: metalhit 001", SOUND_METALHIT_001},
    {"effect sound metalhit 001", SOUND_METALHIT_001},
    {"metal hit sound 1", SOUND_METALHIT_001},
    {"metal-hit sound B", SOUND_METALHIT_001},
    {"metallic hit sound 1", SOUND_METALHIT_001},
    {"effect sound mind 000", SOUND_MIND_000},
    {"mind sound 0", SOUND_MIND_000},
    {"mind sound A", SOUND_MIND_000},
    {"effect sound mind 001", SOUND_MIND_001},
    {"mind sound 1", SOUND_MIND_001},
    {"mind sound B", SOUND_MIND_001},
    {"action set: power 000", SOUND_POWER_000},
    {"effect sound power 000", SOUND_POWER_000},
    {"power sound 0", SOUND_POWER_000},
    {"power-up sound B", SOUND_POWER_000},
    {"effect sound power 001", SOUND_POWER_001},
    {"power sound 1", SOUND_POWER_001},
    {"power-up sound A", SOUND_POWER_001},
    {"effect sound shot 003", SOUND_SHOT_003},
    {"shot sound 3", SOUND_SHOT_003},
    {"effect sound slash 001", SOUND_SLASH_001},
    {"effect sound slash 001r", SOUND_SLASH_001R},
    {"action set: slash 003", SOUND_SLASH_003},
    {"effect sound slash 003", SOUND_SLASH_003},
    {"slash sound 3", SOUND_SLASH_003},
    {"slash sound A", SOUND_SLASH_003},
    {"action set: sonic 001", SOUND_SONIC_001},
    {"effect sound sonic 001", SOUND_SONIC_001},
    {"sonic sound 1", SOUND_SONIC_001},
    {"sonic sound C", SOUND_SONIC_001},
    {"whoosh sound 1", SOUND_SONIC_001},
    {"action set: sonic 004", SOUND_SONIC_004},
    {"effect sound sonic 004", SOUND_SONIC_004},
    {"sonic sound 4", SOUND_SONIC_004},
    {"sonic sound B", SOUND_SONIC_004},
    {"whoosh sound 4", SOUND_SONIC_004},
    {"effect sound sonic 005", SOUND_SONIC_005},
    {"sonic sound 5", SOUND_SONIC_005},
    {"sonic sound A", SOUND_SONIC_005},
    {"whoosh sound 5", SOUND_SONIC_005},
    {"material sound named after spell 9", SOUND_SPELL_9},
    {"material sound water 01", SOUND_WATER_01},
    {"material sound water 04", SOUND_WATER_04},
    {"water effect sound A", SOUND_WATER_04},
    {"water sound 4", SOUND_WATER_04},
    {"material sound water 05", SOUND_WATER_05},
    {"water sound 5", SOUND_WATER_05},
    {"magic set: water 06", SOUND_WATER_06},
    {"material sound water 06", SOUND_WATER_06},
    {"magic set: water 07", SOUND_WATER_07},
    {"material sound water 07", SOUND_WATER_07},
    {"water sound 7", SOUND_WATER_07},
    {"material sound water 09", SOUND_WATER_09},
    {"water sound 9", SOUND_WATER_09},
    {"material sound water 10", SOUND_WATER_10},
    {"water sound 10", SOUND_WATER_10},
    {"material sound water 12", SOUND_WATER_12},
    {"material sound water 13", SOUND_WATER_13},
    {"water effect sound B", SOUND_WATER_13},
    {"water sound 13", SOUND_WATER_13},
    {"material sound water 14", SOUND_WATER_14},
    {"water sound 14", SOUND_WATER_14},
    {"magic set: wind 02", SOUND_WIND_02},
    {"material sound wind 02", SOUND_WIND_02},
};

namespace detail {
constexpr bool SameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
}  // namespace detail

// The file of a role spelling ("metal hit sound 1", "effect sound metalhit 001"...), or
// null for a spelling the table does not know.
constexpr const char* SoundRoleFile(const char* spelling) {
    if (!spelling) return nullptr;
    for (const SoundRole& r : SOUND_ROLES)
        if (detail::SameText(r.spelling, spelling)) return r.file;
    return nullptr;
}
static_assert(detail::SameText(SoundRoleFile("metallic hit sound 1"), SOUND_METALHIT_001));

// ---------------------------------------------------------------------------
// Enemy pictures by enemy id. Floor enemies are "img/Enemy_<floor>F_<stem>.png", bosses,
// rematch bosses and summoned units "img/Enemy_BOSS_<stem>.png", the extra bosses
// "img2/Enemy_BOSS_<stem>.png". Ids that share a picture name the same file. The form
// pictures that actions load later are literals of those actions.
// ---------------------------------------------------------------------------
constexpr const char* ENEMY_PICTURE[217] = {
    "img/Enemy_1F_Monster000.png",  // 0
    "img/Enemy_1F_Monster001.png",  // 1
    "img/Enemy_1F_Monster002.png",  // 2
    "img/Enemy_1F_Monster003.png",  // 3
    "img/Enemy_1F_Monster004.png",  // 4
    "img/Enemy_1F_Monster005.png",  // 5
    "img/Enemy_BOSS_Boss006.png",  // 6
    "img/Enemy_BOSS_Boss007.png",  // 7
    "img/Enemy_BOSS_Boss008.png",  // 8
    "img/Enemy_BOSS_Boss009.png",  // 9
    "img/Enemy_2F_Monster010.png",  // 10
    "img/Enemy_2F_Monster011.png",  // 11
    "img/Enemy_2F_Monster012.png",  // 12
    "img/Enemy_2F_Monster013.png",  // 13
    "img/Enemy_2F_Monster014.png",  // 14
    "img/Enemy_2F_Monster015.png",  // 15
    "img/Enemy_2F_Monster016.png",  // 16
    "img/Enemy_2F_Monster017.png",  // 17
    "img/Enemy_BOSS_Boss018.png",  // 18
    "img/Enemy_BOSS_Boss019.png",  // 19
    "img/Enemy_BOSS_Boss020.png",  // 20
    "img/Enemy_BOSS_Boss021.png",  // 21
    "img/Enemy_BOSS_Boss022.png",  // 22
    "img/Enemy_BOSS_Boss023.png",  // 23
    "img/Enemy_BOSS_Boss024.png",  // 24
    "img/Enemy_BOSS_Boss025.png",  // 25
    "img/Enemy_BOSS_Boss026.png",  // 26
    "img/Enemy_BOSS_Boss027.png",  // 27
    "img/Enemy_BOSS_Boss028.png",  // 28
    "img/Enemy_BOSS_Boss029.png",  // 29
    "img/Enemy_3F_Monster030.png",  // 30
    "img/Enemy_3F_Monster031.png",  // 31
    "img/Enemy_3F_Monster032.png",  // 32
    "img/Enemy_3F_Monster033.png",  // 33
    "img/Enemy_3F_Monster034.png",  // 34
    "img/Enemy_3F_Monster035.png",  // 35
    "img/Enemy_4F_Monster036.png",  // 36
    "img/Enemy_4F_Monster037.png",  // 37
    "img/Enemy_4F_Monster038.png",  // 38
    "img/Enemy_4F_Monster039.png",  // 39
    "img/Enemy_4F_Monster040.png",  // 40
    "img/Enemy_4F_Monster041.png",  // 41
    "img/Enemy_5F_Monster042.png",  // 42
    "img/Enemy_5F_Monster043.png",  // 43
    "img/Enemy_5F_Monster044.png",  // 44
    "img/Enemy_5F_Monster045.png",  // 45
    "img/Enemy_5F_Monster046.png",  // 46
    "img/Enemy_5F_Monster047.png",  // 47
    "img/Enemy_BOSS_Boss048.png",  // 48
    "img/Enemy_6F_Monster049.png",  // 49
    "img/Enemy_6F_Monster050.png",  // 50
    "img/Enemy_6F_Monster051.png",  // 51
    "img/Enemy_6F_Monster052.png",  // 52
    "img/Enemy_6F_Monster053.png",  // 53
    "img/Enemy_6F_Monster054.png",  // 54
    "img/Enemy_7F_Monster055.png",  // 55
    "img/Enemy_7F_Monster056.png",  // 56
    "img/Enemy_7F_Monster057.png",  // 57
    "img/Enemy_7F_Monster058.png",  // 58
    "img/Enemy_7F_Monster059.png",  // 59
    "img/Enemy_7F_Monster060.png",  // 60
    "img/Enemy_8F_Monster061.png",  // 61
    "img/Enemy_8F_Monster062.png",  // 62
    "img/Enemy_8F_Monster063.png",  // 63
    "img/Enemy_8F_Monster064.png",  // 64
    "img/Enemy_8F_Monster065.png",  // 65
    "img/Enemy_8F_Monster066.png",  // 66
    "img/Enemy_8F_Monster067.png",  // 67
    "img/Enemy_BOSS_Boss068.png",  // 68
    "img/Enemy_9F_Monster069.png",  // 69
    "img/Enemy_9F_Monster070.png",  // 70
    "img/Enemy_9F_Monster071.png",  // 71
    "img/Enemy_9F_Monster072.png",  // 72
    "img/Enemy_9F_Monster073.png",  // 73
    "img/Enemy_9F_Monster074.png",  // 74
    "img/Enemy_BOSS_Boss075.png",  // 75
    "img/Enemy_BOSS_Boss076.png",  // 76
    "img/Enemy_BOSS_Boss076.png",  // 77 (shares 76)
    "img/Enemy_BOSS_Boss076.png",  // 78 (shares 76)
    "img/Enemy_BOSS_Boss079.png",  // 79
    "img/Enemy_BOSS_Summon080.png",  // 80
    "img/Enemy_BOSS_Summon081.png",  // 81
    "img/Enemy_BOSS_Boss082.png",  // 82
    "img/Enemy_BOSS_Boss083.png",  // 83
    "img/Enemy_BOSS_Boss084.png",  // 84
    "img/Enemy_BOSS_Ashtarn Ormelda1.png",  // 85
    "img/Enemy_10F_Monster086.png",  // 86
    "img/Enemy_10F_Monster087.png",  // 87
    "img/Enemy_10F_Monster088.png",  // 88
    "img/Enemy_10F_Monster089.png",  // 89
    "img/Enemy_10F_Monster090.png",  // 90
    "img/Enemy_10F_Monster091.png",  // 91
    "img/Enemy_11F_Monster092.png",  // 92
    "img/Enemy_11F_Monster093.png",  // 93
    "img/Enemy_11F_Monster094.png",  // 94
    "img/Enemy_11F_Monster095.png",  // 95
    "img/Enemy_11F_Monster096.png",  // 96
    "img/Enemy_11F_Monster097.png",  // 97
    "img/Enemy_12F_Monster098.png",  // 98
    "img/Enemy_12F_Monster099.png",  // 99
    "img/Enemy_12F_Monster100.png",  // 100
    "img/Enemy_12F_Monster101.png",  // 101
    "img/Enemy_12F_Monster102.png",  // 102
    "img/Enemy_12F_Monster103.png",  // 103
    "img/Enemy_BOSS_Boss104.png",  // 104
    "img/Enemy_BOSS_Boss105.png",  // 105
    "img/Enemy_BOSS_Boss079.png",  // 106 (shares 79)
    "img/Enemy_BOSS_Boss107.png",  // 107
    "img/Enemy_BOSS_Boss108.png",  // 108
    "img/Enemy_BOSS_Boss109.png",  // 109
    "img/Enemy_BOSS_Boss107.png",  // 110 (shares 107)
    "img/Enemy_BOSS_Boss082.png",  // 111 (shares 82)
    "img/Enemy_13F_Monster112.png",  // 112
    "img/Enemy_13F_Monster113.png",  // 113
    "img/Enemy_13F_Monster114.png",  // 114
    "img/Enemy_13F_Monster115.png",  // 115
    "img/Enemy_13F_Monster116.png",  // 116
    "img/Enemy_13F_Monster117.png",  // 117
    "img/Enemy_14F_Monster118.png",  // 118
    "img/Enemy_14F_Monster119.png",  // 119
    "img/Enemy_14F_Monster120.png",  // 120
    "img/Enemy_14F_Monster121.png",  // 121
    "img/Enemy_14F_Monster122.png",  // 122
    "img/Enemy_14F_Monster123.png",  // 123
    "img/Enemy_BOSS_Boss124.png",  // 124
    "img/Enemy_BOSS_Boss125.png",  // 125
    "img/Enemy_BOSS_Boss126.png",  // 126
    "img/Enemy_BOSS_Boss127.png",  // 127
    "img/Enemy_BOSS_Boss128.png",  // 128
    "img/Enemy_BOSS_Boss129.png",  // 129
    "img/Enemy_15F_Monster130.png",  // 130
    "img/Enemy_15F_Monster131.png",  // 131
    "img/Enemy_15F_Monster132.png",  // 132
    "img/Enemy_15F_Monster133.png",  // 133
    "img/Enemy_15F_Monster134.png",  // 134
    "img/Enemy_15F_Monster135.png",  // 135
    "img/Enemy_16F_Monster136.png",  // 136
    "img/Enemy_16F_Monster137.png",  // 137
    "img/Enemy_16F_Monster138.png",  // 138
    "img/Enemy_16F_Monster139.png",  // 139
    "img/Enemy_16F_Monster140.png",  // 140
    "img/Enemy_16F_Monster141.png",  // 141
    "img/Enemy_16F_Monster142.png",  // 142
    "img/Enemy_17F_Monster143.png",  // 143
    "img/Enemy_17F_Monster144.png",  // 144
    "img/Enemy_17F_Monster145.png",  // 145
    "img/Enemy_17F_Monster146.png",  // 146
    "img/Enemy_17F_Monster147.png",  // 147
    "img/Enemy_17F_Monster148.png",  // 148
    "img/Enemy_17F_Monster149.png",  // 149
    "img/Enemy_18F_Monster150.png",  // 150
    "img/Enemy_18F_Monster151.png",  // 151
    "img/Enemy_18F_Monster152.png",  // 152
    "img/Enemy_18F_Monster153.png",  // 153
    "img/Enemy_18F_Monster154.png",  // 154
    "img/Enemy_18F_Monster155.png",  // 155
    "img/Enemy_19F_Monster156.png",  // 156
    "img/Enemy_19F_Monster157.png",  // 157
    "img/Enemy_19F_Monster158.png",  // 158
    "img/Enemy_19F_Monster159.png",  // 159
    "img/Enemy_20F_Monster160.png",  // 160
    "img/Enemy_19F_Monster161.png",  // 161
    "img/Enemy_19F_Monster162.png",  // 162
    "img/Enemy_19F_Monster163.png",  // 163
    "img/Enemy_20F_Monster164.png",  // 164
    "img/Enemy_20F_Monster165.png",  // 165
    "img/Enemy_20F_Monster166.png",  // 166
    "img/Enemy_20F_Monster167.png",  // 167
    "img/Enemy_20F_Monster168.png",  // 168
    "img/Enemy_20F_Monster169.png",  // 169
    "img/Enemy_BOSS_Boss170.png",  // 170
    "img/Enemy_BOSS_Boss107.png",  // 171 (shares 107)
    "img/Enemy_BOSS_Boss172.png",  // 172
    "img/Enemy_BOSS_Boss173.png",  // 173
    "img/Enemy_BOSS_Halvick Gideral_初期.png",  // 174
    "img/Enemy_BOSS_Boss175.png",  // 175
    "img/Enemy_BOSS_Boss176.png",  // 176
    "img/Enemy_BOSS_Boss177.png",  // 177
    "img/Enemy_BOSS_Boss178.png",  // 178
    "img/Enemy_BOSS_Boss179.png",  // 179
    "img/Enemy_BOSS_Summon180.png",  // 180
    "img/Enemy_BOSS_Summon181.png",  // 181
    "img/Enemy_BOSS_Summon182.png",  // 182
    "img/Enemy_BOSS_Boss007.png",  // 183 (shares 7)
    "img/Enemy_BOSS_Boss006.png",  // 184 (shares 6)
    "img/Enemy_BOSS_Boss009.png",  // 185 (shares 9)
    "img/Enemy_BOSS_Boss019.png",  // 186 (shares 19)
    "img/Enemy_BOSS_Boss018.png",  // 187 (shares 18)
    "img/Enemy_BOSS_Boss029.png",  // 188 (shares 29)
    "img/Enemy_BOSS_Boss024.png",  // 189 (shares 24)
    "img/Enemy_BOSS_Boss025.png",  // 190 (shares 25)
    "img/Enemy_BOSS_Boss026.png",  // 191 (shares 26)
    "img/Enemy_BOSS_Boss027.png",  // 192 (shares 27)
    "img/Enemy_BOSS_Boss068.png",  // 193 (shares 68)
    "img/Enemy_BOSS_Boss075.png",  // 194 (shares 75)
    "img/Enemy_BOSS_Boss076.png",  // 195 (shares 76)
    "img/Enemy_BOSS_Boss079.png",  // 196 (shares 79)
    "img/Enemy_BOSS_Summon080.png",  // 197 (shares 80)
    "img/Enemy_BOSS_Summon081.png",  // 198 (shares 81)
    "img/Enemy_BOSS_Boss083.png",  // 199 (shares 83)
    "img/Enemy_BOSS_Boss104.png",  // 200 (shares 104)
    "img/Enemy_BOSS_Boss105.png",  // 201 (shares 105)
    "img/Enemy_BOSS_Boss079.png",  // 202 (shares 79)
    "img/Enemy_BOSS_Boss126.png",  // 203 (shares 126)
    "img/Enemy_BOSS_Boss129.png",  // 204 (shares 129)
    "img/Enemy_BOSS_Boss128.png",  // 205 (shares 128)
    "img/Enemy_BOSS_Boss173.png",  // 206 (shares 173)
    "img/Enemy_BOSS_Ashtarn Ormelda1.png",  // 207 (shares 85)
    "img/Enemy_BOSS_Halvick Gideral_初期.png",  // 208 (shares 174)
    "img2/Enemy_BOSS_Extra209.png",  // 209
    "img2/Enemy_BOSS_Extra210.png",  // 210
    "img2/Enemy_BOSS_Extra210.png",  // 211 (shares 210)
    "img2/Enemy_BOSS_Extra212.png",  // 212
    "img/Enemy_BOSS_Boss179.png",  // 213 (shares 179)
    "img2/Enemy_BOSS_Extra214.png",  // 214
    "img2/Enemy_BOSS_Extra215.png",  // 215
    "img2/Enemy_BOSS_Extra216.png",  // 216
};

}  // namespace assets
