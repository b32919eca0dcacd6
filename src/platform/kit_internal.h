// What the kit's own parts, its drivers, tests, qrun and benchmarks share.
// The game itself includes only kit.h.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/kit.h"

namespace kit {

// Allocates without setting the new elements: for buffers written whole before they are read
// (a decoder's output). Elements given a value (assign, resize with a value) get it.
template <class T>
struct UninitAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitAllocator<U>;
    };
    UninitAllocator() = default;
    template <class U>
    UninitAllocator(const UninitAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
// A picture's pixels, 0xAARRGGBB.
using Pixels = std::vector<uint32_t, UninitAllocator<uint32_t>>;

// ---------------------------------------------------------------------------
// Drivers: the kit draws into its frame buffer and hands each finished frame to a driver.
// ---------------------------------------------------------------------------
class Driver {
public:
    virtual ~Driver() = default;
    // Opens whatever the driver shows frames on. 0 on success, -1 on failure.
    virtual int Open(const std::string& caption, bool windowed) = 0;
    virtual void Close() = 0;
    // Shows one finished 640 x 480 frame (0x00RRGGBB) and paces the loop.
    virtual void Present(const uint32_t* pixels) = 0;
    // Pending window events; -1 once the window is closed. Waits while minimised.
    virtual int ProcessMessages() = 0;
    // Pad bits (PAD_*) of keyboard and joypad 1 together.
    virtual int PadState() = 0;
    virtual int KeyDown(int scancode) = 0;
    virtual void SetCaption(const std::string& caption) { (void)caption; }
};

// The driver in use; InitPlatform opens it. Without one set, InitPlatform uses the
// headless driver.
void SetDriver(std::unique_ptr<Driver> driver);
Driver* CurrentDriver();
bool IsWindowed();
const std::string& Caption();

// ---------------------------------------------------------------------------
// The headless driver: no window, no waiting; pads come from a script.
// ---------------------------------------------------------------------------
class HeadlessDriver : public Driver {
public:
    int Open(const std::string& caption, bool windowed) override;
    void Close() override;
    void Present(const uint32_t* pixels) override;
    int ProcessMessages() override;
    int PadState() override;
    int KeyDown(int scancode) override;

    // Pad bits per frame: frame i (0-based, counted by Present) reads pads[i];
    // past the end nothing is held.
    std::vector<int> pads;
    std::vector<bool> escape;  // Escape held per frame (optional)
    bool closed = false;       // ProcessMessages reports -1 when set
    int frame = 0;             // frames presented so far
    // Called with the frame number and the pixels after each Present.
    std::function<void(int, const uint32_t*)> onPresent;
};

// ---------------------------------------------------------------------------
// Frame buffer and renderer
// ---------------------------------------------------------------------------
// 640 x 480, 0x00RRGGBB, row-major. Draw calls are recorded and painted when something
// reads the screen: this paints what is recorded first.
uint32_t* FrameBuffer();
// Paints what is recorded (FrameBuffer does it too).
void FinishDrawing();
// How many threads paint the recorded draws, in horizontal bands: 0 paints each draw when
// it is called, on the calling thread (the plain single-threaded path); a negative number
// goes back to the default, QUARROWEN_RENDER_THREADS when set, else one per core up to
// eight. The screen comes out the same whatever the number.
void SetRenderThreads(int threads);
int RenderThreads();
// The height of the bands in rows; 0 chooses by the number of threads.
void SetRenderBandRows(int rows);
// A batch of little work is painted by fewer threads than there are; tests of the threads
// have every thread paint every batch.
void SetEveryThreadPaintsForTests(bool on);
// When off, draw calls keep their state effects but paint nothing (fast scenario tests).
void SetRasterizer(bool on);
bool RasterizerOn();
// Number of draw calls since start (counted also with the rasterizer off).
long DrawCallCount();
// What the frames have cost since start, for per-frame profiles: the picture and sound
// files read, the wall time the game's thread spent painting (or waiting for the workers
// to paint) and the CPU time the other threads spent painting, in milliseconds.
struct KitCosts {
    long filesLoaded = 0;
    long takenAhead = 0;  // of those, the pictures found decoded ahead
    double paintWallMs = 0;
    double workerPaintCpuMs = 0;
};
KitCosts CostsSoFar();
// Counts one picture or sound file read.
void NoteFileLoaded();
// Draws of a picture whose last capture of the screen was skipped because nothing was
// painted then (what it shows is stale), since start.
long StaleCaptureDraws();
int CurrentBlendMode();
int CurrentBlendParam();
void CurrentTint(int* r, int* g, int* b);

// Pictures: pixels are 0xAARRGGBB.
int LiveImageCount();
// When on, each picture file (and each strip cut from one) is decoded and prepared once:
// later loads of it hand out copies, fast. For the fuzz targets, which load the same
// unchanging asset files for every input; off (the default) forgets what was kept. The
// files must not change while it is on.
void SetPictureReuse(bool on);
// When on, the first picture loaded from a folder sets a worker decoding that folder's other
// picture files ahead, so that the loads of later scenes find them decoded (while the files
// are unchanged; what a load gives is the same either way). The game and qrun turn it on;
// off (the default, and after ResetForTests) stops the worker and forgets what it decoded.
void DecodePicturesAhead(bool on);
// Waits until the worker has gone through the folders asked for (tests).
void WaitForPicturesAheadForTests();
// Keeps what the process frees for its later allocations instead of giving it back to the
// system, and writes `bytes` of it once now, so that the pictures and sounds of the first
// scene changes land on pages already mapped (a fresh page costs a fault on the frame that
// first writes it); from then on `reserve` bytes of written free memory are kept ahead of
// what the game uses (see KeepReserveWarm). The game and qrun ask for kWarmBytes and
// kWarmReserve before the first frame. Does nothing where the C library is not glibc; under
// the sanitizers, which keep their own heap, only the writing is done.
constexpr size_t kWarmBytes = size_t{96} << 20;
constexpr size_t kWarmReserve = size_t{16} << 20;
void KeepMemoryWarm(size_t bytes, size_t reserve = kWarmReserve);
// After each presented frame: when the frame read files (or now and then), and the written
// part of the heap's free top has fallen below the reserve, grows the heap to half as much
// again and has a thread below the game's priority fault the new pages in.
void KeepReserveWarm();
// After each presented frame: makes one picture asked for first ready on the game's thread
// when no worker has in time and the frame was light (see image.cpp).
void PrepareExpectedPicture();
// The written bytes of the heap's free top (0 when no reserve is kept).
size_t WarmReserveAhead();
// Waits until the pages handed to that thread are faulted in (tests).
void WaitForReserveForTests();
int ImageFromPixels(int w, int h, const uint32_t* argb);
const uint32_t* ImagePixels(int handle, int* w, int* h);  // null for a bad handle
bool SavePng(const std::string& utf8Path, int w, int h, const uint32_t* argb);
bool SaveScreenPng(const std::string& utf8Path);
// Decodes a PNG file into ARGB pixels (into argb's storage as it is, grown when it must);
// false on any failure (argb's contents undefined then), with the cause (see
// OpenRegularFile) when asked. A picture the file cannot hold, or larger than the game ever
// draws (kMaxPictureSide a side), is refused before anything is allocated for it.
constexpr int kMaxPictureSide = 2048;  // the largest picture the game ships is 640 x 512
bool LoadPngPixels(const std::string& utf8Path, int* w, int* h, Pixels* argb, int* cause = nullptr);

// Text: what SetDefaultFontSize, SetDefaultFontWeight and SetDefaultFontStyle set last.
int DefaultFontSize();
int DefaultFontWeight();
int DefaultFontStyle();

// ---------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------
int LiveSoundCount();
// Mixes `frames` stereo frames at 44.1 kHz into out (interleaved), saturating.
void MixAudio(int16_t* out, int frames);
// Picture log (tests): "frame load path" for each picture file or strip loaded and "frame
// expect path" for each file asked to be decoded first, as the game names them. Off and
// cleared by ResetForTests.
void SetPictureLog(bool on);
const std::vector<std::string>& PictureLog();
// Sound log (headless): one line per load/start/stop/release with the frame number.
void SetSoundLog(bool on);
const std::vector<std::string>& SoundLog();
void ClearSoundLog();
// The frame number the kit has presented so far (for logs).
int PresentedFrames();
// Releases every sound, clears the sound log and switches it off; for tests.
void ResetSoundForTests();
// When on, the first tune opened from a folder sets a worker checking the folder's other
// tunes page by page ahead, as opening them would; an opening of a tune that passed, its
// file unchanged since, does not walk its pages again (it is opened and played as ever, and
// a damaged or changed file is refused as ever). The game and qrun turn it on; off (the
// default, and after ResetForTests) stops the worker and forgets what passed.
void CheckTunesAhead(bool on);
// Waits until the worker has gone through the folders asked for (tests).
void WaitForTunesAheadForTests();
// Openings of tunes that skipped their walk through the pages, since start.
long TunesCheckedAhead();

// Writes 16-bit PCM (interleaved when stereo) as a WAV file or an Ogg Vorbis file.
bool WriteWav(const std::string& utf8Path, const int16_t* samples, int frames, int channels, int rate);
bool WriteOggVorbis(const std::string& utf8Path, const int16_t* samples, int frames, int channels,
                    int rate, float quality = 0.3f);

// Files: a test stands in a full disk (NoSpace: every write closed after `afterFiles` more
// fails) or a read-only one (no file or folder can be made).
enum class FileFault { None, NoSpace, ReadOnly };
void SetFileFaultForTests(FileFault fault, int afterFiles = 0);
// Called with 1, 2, ... after each file of a slot save and after each step of the swap.
void SetSaveStepHookForTests(void (*hook)(int step));
// Removes the temporaries ("NAME.tmpPID") of the files named in `files` that processes no
// longer running left in dir; nothing else in dir is touched.
void RemoveStaleTemporaries(const std::string& dir, const std::vector<std::string>& files);

// Every loader of outside files opens them here: without blocking (a pipe or a device in
// place of a file never hangs the game) and only a regular file. On failure *cause says
// why: the errno of the failed open (ENOENT, EACCES, ELOOP, ...) or one of these.
enum : int { kFileDamaged = 0, kFileNotRegular = -1, kFileTooLarge = -2, kPictureTooLarge = -3, kFileIsSocket = -4 };
std::FILE* OpenRegularFile(const std::string& utf8Path, int* cause);
// Reads from f until n bytes or the end; the number of bytes read.
size_t ReadUpTo(std::FILE* f, uint8_t* into, size_t n);
// Reads a whole regular file of at most maxBytes bytes (a longer one is refused).
bool ReadRegularFile(const std::string& utf8Path, size_t maxBytes, std::vector<uint8_t>* bytes, int* cause);
// "the file is missing", "permission denied", ...
std::string FileCauseText(int cause);

// Unicode code points as UTF-8 (a game text's decoded names in a message).
std::string CodePointsToUtf8(const std::u32string& s);

// What tells one state of a file from another: its device, inode, size and times. Files
// prepared ahead or kept for later loads go by it. The file system's times are coarse: a
// file written again within one tick at the same size keeps its stamp, so only a file last
// changed a few seconds ago or earlier is stamped ("settled").
struct FileStamp {
    dev_t dev;
    ino_t ino;
    off_t size;
    timespec mtime, ctime;
    bool operator==(const FileStamp& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};
// The stamp of a settled regular file, by path or open; false for any other.
bool SettledStamp(const std::string& file, FileStamp* out);
bool SettledStamp(std::FILE* open, FileStamp* out);
// How many seconds settle a file; tests set it (-1: back to the default).
void SetSettledSecondsForTests(int seconds);

// Names a picture, sound or tune that could not be loaded on stderr with the cause, once
// per file and run.
void ReportBrokenAsset(const char* path, int cause);
// Forgets which files were named (tests).
void ForgetReportedAssetsForTests();
// When off, pictures and sounds are not read at all: every load fails quietly (-1), and
// nothing is named on stderr. For the tools, which build game objects for their data only.
void SetAssetLoading(bool on);
bool AssetLoadingOn();

// Resets all kit state (pictures, sounds, blend, tint, driver); for tests.
void ResetForTests();

}  // namespace kit
