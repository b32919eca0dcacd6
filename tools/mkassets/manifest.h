// The manifest of the placeholder assets: every picture, sound and tune the game loads,
// with its size and what it should look or sound like. mkassets writes exactly these files.
#pragma once

#include <string>
#include <vector>

namespace mkassets {

enum class Kind { Picture, Strip, Sound, Tune };

// How a file is drawn or synthesised (the generator's recipe).
enum class Style {
    // pictures
    Solid,        // one opaque colour (black, grey, white screens)
    Backdrop,     // an opaque full scene (town places, title, menu, wallpaper)
    Overlay,      // a frame whose middle is transparent, drawn over the scene
    Vignette,     // mostly transparent, darkened towards the edges (floor ground)
    Panorama,     // the battle backdrop of a floor
    Plate,        // a bevelled plate for text
    Balloon,      // a speech balloon with its tail
    Digits,       // the digits 0-9 side by side, drawn with a segment font
    Slash,        // a slash between two numbers
    Letters,      // a row of letter cells ("LEVEL UP!")
    MenuStrip,    // menu entries stacked downwards, one label each
    MapTiles,     // 16 dungeon tiles stacked downwards, tile k showing passage mask k
    MiniTiles,    // the same at minimap size
    Walker,       // the party's walking figure: rows are facings, columns step frames
    Marker,       // a small solid mark
    Symbol,       // a map symbol of an event kind (variant = kind 1-12)
    Portrait,     // a standing figure with the name (characters, attendants)
    Face,         // a face in a frame
    Enemy,        // a monster figure: shape and colours follow the name
    Glow,         // spell pictures: a soft radial glow with alpha
    Ring,         // a glowing ring
    Spark,        // a star-like spark
    Streak,       // a bright streak
    Mist,         // a soft puff of mist: one faint glow
    Whirl,        // thin arms of light curling out from a small core, clear between them
    Beam,         // a thin line of light along the middle, clear above and below
    Flare,        // a small bright core with thin rays, clear between them
    ShardSheet,   // a sheet of ice shards (cut by rectangles)
    CellStrip,    // a strip of glowing cells (cut into equal cells)
    TitleCard,    // one half of a floor's title card (variant = floor, 1 upper, 2 lower)
    Chest,        // a treasure chest
    Banner,       // a wide banner with a word
    Cursor,       // a small triangle
    Arrow,        // a wide arrow
    FadeBlock,    // the tile of the block wipe
    Scene,        // a scene picture of an event
    // sounds
    Effect,       // a short synthesised effect; its sound follows the file's name
    // tunes
    Tune,         // a looping tune composed by its role (the recipe's first word)
};

struct Asset {
    std::string path;  // UTF-8, relative to the game folder, e.g. "img/System_SFigure.png"
    Kind kind = Kind::Picture;
    Style style = Style::Glow;
    int width = 0, height = 0;          // pictures and strips: the whole picture
    int cellsAcross = 1, cellsDown = 1; // strips: the cells
    int cellWidth = 0, cellHeight = 0;
    int variant = 0;                    // a number the recipe uses (symbol kind, floor ...)
    int millis = 0;                     // sounds and tunes: length
    std::string label;                  // text drawn on the picture (ASCII), may be empty
    std::string recipe;                 // what it should look or sound like
};

// Every file, in a fixed order (pictures of img/, img2/, then wav/, bgm/).
const std::vector<Asset>& Manifest();
// The entry of a path (UTF-8; "//" counts as "/"), or null.
const Asset* FindAsset(const std::string& utf8Path);
// Collapses repeated slashes ("wav//hit34.wav" -> "wav/hit34.wav").
std::string NormalizeAssetPath(const std::string& path);
// The display name (code page 932) an enemy picture is drawn from: the first enemy that
// loads it, or the person and form a form picture shows ("ギデラル" with its element);
// empty for any other entry.
std::string EnemyPictureName(const Asset& a);

// Generation ---------------------------------------------------------------
struct GenerateStats {
    int written = 0;    // files that were missing (or all, without keep)
    int refreshed = 0;  // files the pack had written, rewritten because the pack changed
    int kept = 0;       // files left as they are: up to date, or the player's own
    int failed = 0;
    int moved = 0;      // of the refreshed: files from before the record, moved aside
};
// Writes the entries into root/img, img2, wav, bgm (creating the folders) and keeps the
// folder's record of what it wrote (lib_record.h). With keep, a file that exists stays,
// unless the record shows that the pack wrote it, from other sources, and that it still
// has the bytes the pack wrote: then it is written anew. In a folder without a record
// (laid out before the pack kept one) every file that differs from the pack's is written
// anew and the old one moved into root/mkassets-replaced/. Deterministic: the same entry
// gives the same bytes.
GenerateStats Generate(const std::string& root, bool keep, const std::vector<const Asset*>& entries);
// Tests: called with a folder Generate is about to make, after it looked and found none
// and before its mkdir (null: nothing is called).
void SetMakeDirsHookForTests(void (*hook)(const std::string& folder));
// Writes one entry to a UTF-8 path; false on failure.
bool GenerateOne(const Asset& asset, const std::string& utf8Path);
// A contact sheet to look the pack over: each of the 32 characters' face, standing picture
// and map symbol side by side, then every enemy picture; false on failure.
bool WriteContactSheet(const std::string& utf8Path);

}  // namespace mkassets
