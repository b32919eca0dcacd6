// The game kit: windows, pictures, drawing, text, sounds, pads, numbers and files.
// Everything the game shows, plays or reads goes through these calls; nothing above
// this layer touches SDL2, libpng, FreeType, fontconfig, vorbisfile or the file system.
//
// Handles (pictures and sounds) are positive ints that are never reused. A failed load
// gives -1. Every operation takes 0, -1 and released handles quietly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------
enum {
    SCREEN_WIDTH = 640,
    SCREEN_HEIGHT = 480,
    SCREEN_BACK = -2,
};

enum { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2, BLEND_INVERT = 3, BLEND_MULTIPLY = 4 };

enum { PLAY_ONCE = 1, PLAY_LOOP = 3 };

// Pad bits of ReadPadState (keyboard and joypad 1 together).
enum {
    PAD_DOWN = 0x001,
    PAD_LEFT = 0x002,
    PAD_RIGHT = 0x004,
    PAD_UP = 0x008,
    PAD_BUTTON1 = 0x010,  // Z
    PAD_BUTTON2 = 0x020,  // X
    PAD_BUTTON3 = 0x040,  // C
    PAD_BUTTON4 = 0x080,  // A
    PAD_BUTTON5 = 0x100,  // S
};
enum { PAD_INPUT_KEY_PAD1 = 0x1001 };

enum { SCANCODE_ESCAPE = 1 };

// ---------------------------------------------------------------------------
// Lifecycle and frame
// ---------------------------------------------------------------------------
int SetWindowCaption(const char* caption);
int ChangeWindowMode(int windowed);  // 1 = window, 0 = full screen
int SetLogOutput(int on);
int InitPlatform();  // -1 on failure
int ShutdownPlatform();
int SetFilterMode(int mode);  // 1 = bilinear for scaled/rotated draws
int SetSoundLoadMode(int mode);
int SelectDrawTarget(int target);
int ClearDrawTarget();
int PresentFrame();
int ProcessMessage();  // -1 once the window is closed
int IsKeyDown(int scancode);
int ReadPadState(int source);
void ExitProgram(int code);

// Default font settings (all DrawFormattedText calls use them).
int SetDefaultFontStyle(int style);
int SetDefaultFontWeight(int weight);
int SetDefaultFontSize(int size);
int SetDefaultFontFace(const char* face, int charset);

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------
int LoadImageFile(const char* path, int flag = 0);
// The picture files that the next scene is about to load: where pictures are decoded ahead,
// these are decoded before the rest of their folders. What a load gives is the same either way.
void ExpectImageFiles(const char* const* paths, int count);
// Splits a picture into `count` cells, `across` by `down`, each w x h, row by row.
// Fills handles[0..count-1]; returns 0, or -1 (and handles of -1) on failure.
int LoadImageStrip(const char* path, int count, int across, int down, int w, int h, int* handles,
                   int flag = 0);
int CutSubImage(int x, int y, int w, int h, int source);
int CreateBlankImage(int w, int h, int alpha = 0);
int GetImageSize(int handle, int* w, int* h);
int ReleaseImage(int handle, int flag = 0);
// Copies the screen rectangle [x1, x2) x [y1, y2) into the top-left of picture `handle`.
int CaptureScreenToImage(int x1, int y1, int x2, int y2, int handle, int useAlpha = 1);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------
int DrawImage(int x, int y, int handle, int transparent);
int DrawImageMirrored(int x, int y, int handle, int transparent = 1);
int DrawImageRotated(int cx, int cy, double scale, double angle, int handle, int transparent,
                     int mirrored = 0);
int DrawImageRotatedAt(int x, int y, int px, int py, double scale, double angle, int handle,
                       int transparent, int mirrored = 0);
int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent);
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                  int transparent);
int DrawRect(int x1, int y1, int x2, int y2, unsigned colour, int filled);
int DrawLineSegment(int x1, int y1, int x2, int y2, unsigned colour, int thickness = 1);
unsigned PackColor(int r, int g, int b);
// Text in code page 932; (x, y) is the top-left of the line.
int DrawFormattedText(int x, int y, unsigned colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The width in pixels of a code page 932 text (its widest line) as DrawFormattedText would
// draw it with the current font; 0 without a font.
int MeasureText(const char* text);
int SetBlendMode(int mode, int param);
int SetDrawTint(int r, int g, int b);

// ---------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------
int LoadSound(const char* path, int mode = 3, int flag = -1);
int ReleaseSound(int handle);
int StartSound(int handle, int playType, int fromTop = 1);
int StopSound(int handle);
int IsSoundPlaying(int handle);  // 1 playing, 0 not, -1 bad handle

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------
int RandomUpTo(int n);  // 0..n inclusive; n <= 0 gives 0
void SeedRandom(unsigned seed);

double Sine(double x);
double Cosine(double x);
double ArcTangent2(double y, double x);
double Power(double x, double y);

struct Vector {
    float x, y, z;
};
struct Matrix {
    float m[4][4];
};
// Row vectors: TransformPoint(v, M) = v * M.
Matrix MatrixIdentity();
void MatrixIdentity(Matrix& out);
Matrix MatrixRotationZ(float angle);
void MatrixRotationZ(Matrix& out, float angle);
Matrix MatrixScaling(float sx, float sy, float sz);
void MatrixScaling(Matrix& out, float sx, float sy, float sz);
Matrix MatrixTranslation(float x, float y, float z);
void MatrixTranslation(Matrix& out, float x, float y, float z);
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
void MatrixMultiply(Matrix& out, const Matrix& a, const Matrix& b);
Vector TransformPoint(const Vector& v, const Matrix& m);
void TransformPoint(Vector& out, const Vector& v, const Matrix& m);

// ---------------------------------------------------------------------------
// Files ("rb" or "wb"; "wb" writes a temporary beside the target, forces it to the disk and
// renames it at close).
// Only regular files are read, opened without blocking: a pipe, a device or a folder in
// place of a file is refused at once.
// ---------------------------------------------------------------------------
struct KitFile;
KitFile* FileOpen(const char* path, const char* mode);  // null on failure
int FileReadByte(KitFile* f);                            // -1 past the end
int FileWriteByte(int value, KitFile* f);                // low 8 bits
int FileSeek(KitFile* f, long offset, int whence);
int FileClose(KitFile* f);  // 0, or -1 when a write could not be completed

// Reads a whole data file that holds `size` bytes: up to size + 1 bytes go into `bytes`
// (one more shows a file too long). A file that holds other than `size` bytes is named once
// on stderr, and the loader goes on with what it has. 0 when the file was read, -1 when it
// could not be opened (bytes is then empty): then the cause ("the file is missing", ...) goes
// into *whyNot for the caller to say, or without whyNot the file is named once on stderr with
// the cause.
int FileReadAll(const char* path, std::vector<unsigned char>* bytes, int size, std::string* whyNot = nullptr);

// A save slot is written whole or not at all: between BeginSlotSave and CommitSlotSave every
// "wb" file of the folder goes into a sibling folder (which starts with the slot's files
// copied and every other entry of the slot, the player's, moved in as it is), and the commit
// swaps it in by renames once the sibling holds the slot's whole file set. A failure on the
// way (or AbandonSlotSave) leaves the slot as it was, the player's entries back in it, and
// says so on stderr; an entry of the player's that cannot be moved refuses the save. Nothing
// the game did not write is ever deleted.
// SettleSlotFolder turns a slot left half-swapped by a crash into one whole save (the new
// one if it holds the whole file set, else the old) and clears leftovers.
// An exclusive lock on the folder that holds the slots ("save/.lock") covers a settle, a
// whole save and the reads of a slot's files (BeginSlotRead to EndSlotRead): another copy of
// the game holds it for one save or load at a time, and this one waits up to a second for
// it; past that it neither settles, saves nor reads, and says why in one line (the settles
// and the lists once, until the lock is had again).
// A slot folder that is a symbolic link is saved in the place of the folder it points to
// (the swap's siblings lie beside that folder). Outside the game folder only the siblings the
// game made (they hold its mark, or nothing) are ever removed or renamed; nothing is deleted
// through a link. A slot linked to no folder is said once, until it is found again.
struct SlotFileSpec {
    const char* name;  // "A00.ngd"
    int size;          // its length in bytes
};
// 0, or -1 when the save is refused or the new folder cannot be made (said on stderr).
int BeginSlotSave(const char* folder, const SlotFileSpec* files, int count);
int CommitSlotSave();  // 0 once the new save is the slot, else -1
void AbandonSlotSave();
// 0 once settled, -1 when the lock is held elsewhere (nothing is touched) or the slot is a
// link to no folder.
int SettleSlotFolder(const char* folder, const SlotFileSpec* files, int count);
// Takes the lock for reading a slot's files and settles the slot; reads nest (the lock goes
// with the outermost EndSlotRead). 0; -1 when the lock cannot be had: read nothing of any
// slot then; -2 when the slot is a link to no folder: nothing of it can be read, nothing is
// held. A refusal is said in one line: each time for a load, once for a list (`forList` 1),
// as a settle says it.
int BeginSlotRead(const char* folder, const SlotFileSpec* files, int count, int forList = 0);
void EndSlotRead();
// How long the lock is waited for (-1: the game's second).
void SetSlotLockWaitForTests(int milliseconds);

// ---------------------------------------------------------------------------
// Paths and text encoding
// ---------------------------------------------------------------------------
// The folder that relative paths are resolved against (the game folder).
void SetRootDirectory(const std::string& dir);
const std::string& GetRootDirectory();
// 1 when the path (relative to the root) names an existing folder.
int FolderExists(const char* path);
// A game path (code page 932, relative to the root) as a UTF-8 file-system path.
std::string ResolvePath(const char* path);
// Code page 932 to UTF-8 and Unicode code points.
std::string Cp932ToUtf8(const char* s);
std::u32string Cp932ToCodePoints(const char* s);
bool IsCp932LeadByte(unsigned char c);
