/*
 * Builds the shipped data tree and draws the floors for review. The maps come from the floor
 * generator and must pass the verifier before anything is written. The true maps go to save/data,
 * then the new-game files from the game library's party code, then three slots, each with
 * all-unseen maps and empty-slot files. DrawFloors paints one PNG per floor: walls as dark bands,
 * each walk-region in its own tint, and event, switch, stairs and mover cells as insets of set
 * sizes.
 */
#include "mkdata/lib_mkdata.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "events/event_list.h"
#include "mkdata/lib_verify.h"
#include "party/party.h"
#include "platform/kit_internal.h"

namespace fs = std::filesystem;

namespace mkdata {
namespace {

// Builds a per-floor file name, e.g. Name("DD", 7) gives "DD07.ngd"; the two-digit field keeps
// floors 1-20 sorting in order.
std::string Name(const char* prefix, int floor) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d.ngd", prefix, floor);
    return buf;
}

// Creates the folder and any missing parents; an existing folder is not an error, and a failure
// puts the path and the system message in err.
bool MakeDir(const fs::path& p, std::string* err) {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) {
        *err = "cannot create " + p.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// A map of all 255 bytes, written as the DS files of a fresh slot.
FloorMap Unseen() {
    FloorMap m;
    m.fill(255);
    return m;
}

}  // namespace

// Writes to "<path>.tmp" first and renames it over the target, so a write that fails partway
// leaves any existing file at the target as it was.
bool WriteMapFile(const std::string& path, const FloorMap& bytes, std::string* err) {
    fs::path tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // The flush before the check makes buffered write errors show up in the stream state while
        // the file is still open.
        if (!out) {
            *err = "cannot write " + path;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        *err = "cannot write " + path + ": " + ec.message();
        // A failed rename removes the temporary file; ec is reused, so an error from the remove is
        // not reported.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Generation stops at the first floor that fails; verification then runs over all twenty maps
// together, so err either names that one floor or lists every finding.
bool BuildVerifiedMaps(std::vector<FloorMap>* maps, std::string* err) {
    if (!GenerateAllFloors(maps, err)) return false;
    VerifyReport r = VerifyMaps(*maps, FloorEvents());
    if (!r.Ok()) {
        *err = "floor maps failed verification:\n" + r.Text();
        return false;
    }
    return true;
}

// Each plan is copied and its seed moved through plan.seed, plan.seed+1, ... plan.seed+count-1; a
// floor stops early once three seeds pass. Only the first failure per floor is kept and printed,
// and only if no seed passed.
int SearchSeeds(int count) {
    for (FloorPlan plan : FloorPlans()) {
        std::string first;
        int found = 0;
        for (int i = 0; i < count && found < 3; ++i) {
            FloorPlan p = plan;
            p.seed = plan.seed + static_cast<uint32_t>(i);
            FloorMap m;
            std::string err;
            if (!GenerateFloor(p, &m, &err)) {
                if (first.empty()) first = err;
                continue;
            }
            VerifyReport r;
            // Only the per-floor checks run here; the cross-floor progression simulation in
            // VerifyMaps is not part of the search.
            VerifyFloor(p.floor, m, FloorEvents(), &r);
            if (!r.Ok()) {
                if (first.empty()) first = r.errors[0];
                continue;
            }
            std::printf("floor %d: seed %u passes\n", p.floor, p.seed);
            ++found;
        }
        if (!found) std::printf("floor %d: none; first failure: %s\n", plan.floor, first.c_str());
    }
    return 0;
}

namespace {

// The party's writers take folders relative to the game folder; dir is ROOT/save/<name>.
bool WritePartyFolder(const fs::path& dir, int emptySlot, std::string* err) {
    // For dir = ROOT/save/data the root becomes ROOT and the relative folder "save/data", the form
    // the party writer expects.
    SetRootDirectory(dir.parent_path().parent_path().string());
    const std::string relative = "save/" + dir.filename().string();
    // The new party's portraits are of no use here (and mkassets writes them after mkdata on
    // a first build): nothing is loaded.
    const bool loading = kit::AssetLoadingOn();
    kit::SetAssetLoading(false);
    CParty party;
    party.MakeNewGame();
    // emptySlot is 0 for the new-game files and 1 for a save slot; asset loading and the root
    // directory are put back right after, whether or not the write worked.
    const int ok = party.WriteFolder(relative.c_str(), emptySlot);
    kit::SetAssetLoading(loading);
    // The root is reset to "." rather than to what it held before this call.
    SetRootDirectory(".");
    if (!ok) {
        if (err) *err = "cannot write the party files into " + dir.string();
        return false;
    }
    if (!WriteNewGameEventStates(dir.string())) {
        if (err) *err = "cannot write " + (dir / "E00.ngd").string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteNewGameData(const std::string& dataDir, std::string* err) {
    // The party (A00), items (B00), characters (C00-C31) and event states (E00) of a new
    // game come from the game library's own defaults.
    return WritePartyFolder(fs::u8path(dataDir), 0, err);
}

bool WriteEmptySlot(const std::string& slotDir, std::string* err) {
    // An empty slot: the party file marks it empty (leader 0xFFFF); a load reads all 32
    // character files and the event states, so they are there too.
    return WritePartyFolder(fs::u8path(slotDir), 1, err);
}

// Order: the maps are built and verified before any folder is made, so a map failure writes
// nothing; then DD01-DD20, then the new-game files (always rewritten), then save1..save3.
bool WriteDataTree(const std::string& root, bool keep, std::string* err) {
    std::vector<FloorMap> maps;
    if (!BuildVerifiedMaps(&maps, err)) return false;
    fs::path save = fs::u8path(root) / "save";
    fs::path data = save / "data";
    if (!MakeDir(data, err)) return false;
    for (int f = 1; f <= kFloors; ++f) {
        const fs::path dd = data / Name("DD", f);
        // With keep, an existing DDnn file is skipped; without keep, every map is rewritten.
        if (!(keep && fs::exists(dd)) && !WriteMapFile(dd.string(), maps[f - 1], err)) return false;
    }
    if (!WriteNewGameData(data.string(), err)) return false;
    for (int s = 1; s <= 3; ++s) {
        fs::path slot = save / ("save" + std::to_string(s));
        // A slot that exists is skipped as a whole under keep, so its DS maps and party files
        // stay.
        if (keep && fs::exists(slot)) continue;  // never touch a player's slot
        if (!MakeDir(slot, err)) return false;
        for (int f = 1; f <= kFloors; ++f)
            if (!WriteMapFile((slot / Name("DS", f)).string(), Unseen(), err)) return false;
        if (!WriteEmptySlot(slot.string(), err)) return false;
    }
    return true;
}

namespace {

// Each map cell is drawn as a kPx-square of pixels, so the image side is kMapSize*kPx.
constexpr int kPx = 12;
constexpr int kSide = kMapSize * kPx;

struct Canvas {
    std::vector<uint32_t> px = std::vector<uint32_t>(kSide * kSide, 0xFF202020u);
    // Clips every pixel against the canvas, so marks and frames near the map edge never index
    // outside px.
    void Fill(int x0, int y0, int w, int h, uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (x >= 0 && y >= 0 && x < kSide && y < kSide) px[y * kSide + x] = c;
    }
    // A one-pixel outline of the w-by-h box, drawn as four Fill strips.
    void Frame(int x0, int y0, int w, int h, uint32_t c) {
        Fill(x0, y0, w, 1, c);
        Fill(x0, y0 + h - 1, w, 1, c);
        Fill(x0, y0, 1, h, c);
        Fill(x0 + w - 1, y0, 1, h, c);
    }
};

uint32_t MoverColour(MoverKind k) {
    switch (k) {
        case MoverKind::Tile: return 0xFFE040E0u;        // magenta
        case MoverKind::Circle: return 0xFF8050FFu;      // violet
        case MoverKind::Gate: return 0xFFFF9020u;        // orange
        case MoverKind::BarrierRgb: return 0xFFFF3030u;  // red
        case MoverKind::BarrierOrb: return 0xFFC02020u;  // dark red
        case MoverKind::Send: return 0xFFFFE020u;        // yellow
        case MoverKind::Bridge: return 0xFF40E0FFu;      // light blue
        case MoverKind::Crystal: return 0xFFFFFFFFu;     // white
    }
    return 0xFFFFFFFFu;
}

}  // namespace

bool DrawFloors(const std::vector<FloorMap>& maps, const std::string& dir, std::string* err) {
    if (!MakeDir(fs::u8path(dir), err)) return false;
    for (int f = 1; f <= static_cast<int>(maps.size()); ++f) {
        const FloorMap& m = maps[f - 1];
        Canvas cv;
        // Each walk-region gets its own floor colour (the largest keeps the plain one),
        // so the separations can be seen at a glance.
        std::vector<int> lbl = WalkRegions(m);
        // size has one more entry than any possible label; max_element takes the first index with
        // the most cells, and that region keeps the plain floor colour.
        std::vector<int> size(kMapBytes + 1, 0);
        for (int l : lbl)
            if (l >= 0) ++size[l];
        int biggest = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
        static const uint32_t kTints[] = {0xFFA8C8A0u, 0xFFA0B8D8u, 0xFFD8B0A0u, 0xFFC8A8D0u, 0xFFD8D0A0u,
                                          0xFFA0D0D0u, 0xFFC0C0C0u, 0xFFD0A8B8u};
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                int v = m[y * kMapSize + x];
                // Closed cells (mask 0) stay background and are the only cells WalkRegions leaves
                // at -1, so l is never negative below.
                if (v == 0) continue;
                int X = x * kPx, Y = y * kPx;
                int l = lbl[y * kMapSize + x];
                cv.Fill(X, Y, kPx, kPx, l == biggest ? 0xFFB8B0A0u : kTints[l % 8]);
                const uint32_t wall = 0xFF303030u;
                // A missing side bit draws a 2-pixel wall band along that edge of the cell.
                if (!(v & kNorth)) cv.Fill(X, Y, kPx, 2, wall);
                if (!(v & kSouth)) cv.Fill(X, Y + kPx - 2, kPx, 2, wall);
                if (!(v & kWest)) cv.Fill(X, Y, 2, kPx, wall);
                if (!(v & kEast)) cv.Fill(X + kPx - 2, Y, 2, kPx, wall);
            }
        // inset shrinks the square from every side: with kPx 12, inset 4 gives a 4x4 mark, inset 2
        // an 8x8 one, so stairs show larger than events.
        auto mark = [&](int x, int y, uint32_t c, int inset) {
            cv.Fill(x * kPx + inset, y * kPx + inset, kPx - 2 * inset, kPx - 2 * inset, c);
        };
        for (const EventCell& e : FloorEvents())
            if (e.floor == f) mark(e.x, e.y, 0xFFF0F0F0u, 4);  // plain event: small white square
        for (const Switch& s : FloorSwitches())
            if (s.floor == f) mark(s.x, s.y, 0xFF30C030u, 3);
        for (const StairsLink& s : FloorStairs())
            if (s.floor == f) mark(s.x, s.y, s.up ? 0xFF30E0E0u : 0xFF2060FFu, 2);
        for (const Mover& mv : FloorMovers()) {
            if (mv.floor != f) continue;
            mark(mv.x, mv.y, MoverColour(mv.kind), 3);
            // Movers with a destination also get an outline in their colour on the destination
            // cell.
            if (mv.toX >= 0) cv.Frame(mv.toX * kPx + 1, mv.toY * kPx + 1, kPx - 2, kPx - 2, MoverColour(mv.kind));
        }
        // On floor 13 all 128 crystal landings are outlined in white.
        if (f == 13)
            for (int v = 0; v < 128; ++v) {
                Cell c = CrystalLanding(v);
                cv.Frame(c.x * kPx + 1, c.y * kPx + 1, kPx - 2, kPx - 2, 0xFFFFFFFFu);
            }
        // Arrivals: a cyan frame; restarts: a green frame; the town entry: yellow.
        for (const StairsLink& s : FloorStairs())
            if (s.toFloor == f) cv.Frame(s.toX * kPx, s.toY * kPx, kPx, kPx, 0xFF00FFFFu);
        for (const Restart& r : FloorRestarts())
            if (r.floor == f) cv.Frame(r.x * kPx, r.y * kPx, kPx, kPx, 0xFF00FF00u);
        if (f == kTownEntryFloor) cv.Frame(kTownEntry.x * kPx, kTownEntry.y * kPx, kPx, kPx, 0xFFFFFF00u);
        char name[32];
        std::snprintf(name, sizeof name, "floor%02d.png", f);
        std::string path = (fs::u8path(dir) / name).string();
        if (!kit::SavePng(path, kSide, kSide, cv.px.data())) {
            *err = "cannot write " + path;
            return false;
        }
    }
    return true;
}

}  // namespace mkdata
