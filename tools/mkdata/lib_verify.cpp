/*
 * Checks generated floor maps in two layers. VerifyFloor checks each map alone: masks and matching
 * sides, open event and landing cells, push-back shapes, then the per-floor rules in SingleCells,
 * Separations and Doors, which test connectivity with WalkRegions (optionally with cells removed).
 * Simulator then plays through all floors together, tracking for each cell the set of toggle
 * states (RGB switches and crystal bits) in which the party can stand there; events on entered
 * cells count as done, which arms movers and restarts, and it repeats until nothing new is done.
 * VerifyMaps runs the per-floor checks first and the simulation only on maps that pass them, then
 * several simulated scenarios.
 */
#include "mkdata/lib_verify.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>

namespace mkdata {
namespace {

// Cells are numbered row by row: Idx(x,y) = y*kMapSize + x, so (3,2) is 2*kMapSize+3.
inline int Idx(int x, int y) { return y * kMapSize + x; }
inline int Idx(Cell c) { return Idx(c.x, c.y); }
inline bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kMapSize && y < kMapSize; }
// The index of the cell one step in direction d, or -1 when that step leaves the map; it does not
// look at the mask.
inline int Neighbour(int c, int d) {
    int x = c % kMapSize + DirDx(d), y = c / kMapSize + DirDy(d);
    return Inside(x, y) ? Idx(x, y) : -1;
}

// Formats a cell as "DDff (x,y)", the prefix of every cell-specific message.
std::string Where(int floor, int c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "DD%02d (%d,%d)", floor, c % kMapSize, c / kMapSize);
    return buf;
}

// Per-floor helper that appends messages to the shared report and caches the plain walk-region
// labels of the floor being checked.
class Checker {
public:
    Checker(int floor, const FloorMap& m, VerifyReport* r) : f_(floor), m_(m), r_(r) {}

    void Error(int c, const std::string& what) { r_->errors.push_back(Where(f_, c) + ": " + what); }
    void Error(const std::string& what) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "DD%02d: ", f_);
        r_->errors.push_back(buf + what);
    }
    void Warn(int c, const std::string& what) { r_->warnings.push_back(Where(f_, c) + ": " + what); }

    bool Has(Cell c, int d) const { return (m_[Idx(c)] & d) != 0; }
    // Computed on first use only; after that walk_ always holds kMapBytes labels, so it is never
    // empty again.
    const std::vector<int>& Walk() {
        if (walk_.empty()) walk_ = WalkRegions(m_);
        return walk_;
    }
    bool SameWalk(Cell a, Cell b) {
        const auto& w = Walk();
        return w[Idx(a)] >= 0 && w[Idx(a)] == w[Idx(b)];
    }
    // Reports an error when a is in no region (closed or removed) or b has a different label; the
    // message is placed at b.
    void Together(const std::vector<int>& lbl, Cell a, Cell b, const std::string& why) {
        if (lbl[Idx(a)] < 0 || lbl[Idx(a)] != lbl[Idx(b)]) Error(Idx(b), "must share a walk-region with (" +
                                                                  std::to_string(a.x) + "," + std::to_string(a.y) + "): " + why);
    }
    // Reports only when a has a real label that b shares; a closed or removed a never counts as
    // together with anything.
    void Apart(const std::vector<int>& lbl, Cell a, Cell b, const std::string& why) {
        if (lbl[Idx(a)] >= 0 && lbl[Idx(a)] == lbl[Idx(b)]) Error(Idx(b), "must not share a walk-region with (" +
                                                                       std::to_string(a.x) + "," + std::to_string(a.y) + "): " + why);
    }
    // Fails if either cell's side toward the other is open, so even one-sided openings are
    // reported.
    void ClosedBetween(Cell a, Cell b, const std::string& why) {
        for (int d : kDirs)
            if (Neighbour(Idx(a), d) == Idx(b) && (Has(a, d) || Has(b, Opposite(d))))
                Error(Idx(a), "side toward (" + std::to_string(b.x) + "," + std::to_string(b.y) + ") must be closed: " + why);
    }

    int f_;
    const FloorMap& m_;
    VerifyReport* r_;
    std::vector<int> walk_;
};

// Linear scan of all movers; returns the first on that floor and cell, or null.
const Mover* MoverAt(int floor, int c) {
    for (const Mover& mv : FloorMovers())
        if (mv.floor == floor && Idx(mv.x, mv.y) == c) return &mv;
    return nullptr;
}

// Only these three kinds are held to the push-back mask shapes below.
bool IsBlockerKind(MoverKind k) {
    return k == MoverKind::Gate || k == MoverKind::BarrierRgb || k == MoverKind::BarrierOrb;
}

// Floor-by-floor region rules. Plain rules use the walk labels w; a rule that names a door cell
// relabels the map with that cell removed, so Together proves both sides still join without it and
// Apart proves the cell is the only passage.
void Separations(Checker& k) {
    const auto& w = k.Walk();
    switch (k.f_) {
        case 3:
            k.Apart(w, {44, 30}, {44, 28}, "the sealed circle carries the party across");
            break;
        case 4:
            k.Together(w, {27, 7}, {27, 9}, "the doll circle leads to the stairs");
            k.Together(w, {27, 7}, {27, 10}, "the doll circle leads to the stairs");
            for (Cell c : {Cell{27, 5}, Cell{27, 3}, Cell{22, 49}, Cell{27, 49}, Cell{21, 47}, Cell{28, 47}})
                k.Apart(w, {27, 7}, c, "floor 5 needs the four dolls");
            break;
        case 5:
            k.Apart(w, {24, 34}, {24, 36}, "sealed circle pair");
            k.Apart(w, {16, 31}, {17, 32}, "sealed circle pair");
            break;
        case 7:
            for (Cell c : {Cell{24, 0}, Cell{24, 1}, Cell{24, 2}}) k.Together(w, {24, 5}, c, "the stairs lie behind the switch circles");
            for (Cell c : {Cell{24, 7}, Cell{24, 10}, Cell{28, 14}}) k.Apart(w, {24, 5}, c, "the stairs lie behind the switch circles");
            break;
        case 9: {
            // Floor 9: with (19,11) removed, (20,11) must still reach the cells east of it but
            // none of (18,11), (26,12), (27,12), so every way between them passes (19,11).
            auto cut = WalkRegions(k.m_, {Idx(19, 11)});
            k.Together(cut, {20, 11}, {21, 11}, "the barrier guards 908");
            k.Together(cut, {20, 11}, {24, 11}, "the barrier guards the stairs");
            k.Together(cut, {20, 11}, {23, 11}, "the barrier guards the stairs");
            for (Cell c : {Cell{18, 11}, Cell{26, 12}, Cell{27, 12}}) k.Apart(cut, {20, 11}, c, "(19,11) must be the only way");
            k.Apart(w, {24, 16}, {24, 15}, "the seal tile crosses a wall");
            break;
        }
        case 12: {
            auto cut = WalkRegions(k.m_, {Idx(25, 20)});
            for (Cell c : {Cell{25, 16}, Cell{25, 9}, Cell{25, 10}}) k.Together(cut, {25, 19}, c, "north of the door");
            for (Cell c : {Cell{25, 21}, Cell{23, 24}, Cell{44, 46}, Cell{44, 6}, Cell{48, 48}, Cell{13, 48}, Cell{32, 31},
                           Cell{32, 45}, Cell{0, 33}, Cell{4, 49}})
                k.Apart(cut, {25, 19}, c, "the door (25,20) must be the only way north");
            break;
        }
        case 13: {
            k.Together(w, {25, 6}, {25, 3}, "77 lands beside the stairs");
            k.Together(w, {25, 6}, {25, 4}, "77 lands beside the stairs");
            // Floor 13: (25,6) must be cut off from these cells, from every switch on the floor,
            // and from every crystal landing except a landing that is (25,6) itself.
            std::vector<Cell> apart = {{25, 10}, {25, 11}, {25, 19}, {25, 25}, {25, 26}, {25, 41}};
            for (const Switch& s : FloorSwitches())
                if (s.floor == 13) apart.push_back({s.x, s.y});
            for (int v = 0; v < 128; ++v)
                if (!(CrystalLanding(v) == Cell{25, 6})) apart.push_back(CrystalLanding(v));
            for (Cell c : apart) k.Apart(w, {25, 6}, c, "the stairs to floor 14 need the value 77");
            break;
        }
        case 17:
            k.Apart(w, {25, 25}, {25, 5}, "a maze of jumps");
            k.Together(w, {25, 5}, {25, 3}, "the restart leads to the stairs");
            k.Together(w, {25, 5}, {25, 4}, "the restart leads to the stairs");
            break;
        case 20: {
            std::vector<Cell> stages = {{24, 38}, {24, 33}, {24, 31}, {24, 29}, {24, 27}};
            // Floor 20: the five stage cells must be pairwise apart, 10 pairs in all, so only the
            // circles link one stage to the next.
            for (size_t i = 0; i < stages.size(); ++i)
                for (size_t j = i + 1; j < stages.size(); ++j) k.Apart(w, stages[i], stages[j], "the circles carry the party");
            k.Together(w, {24, 33}, {24, 32}, "circle stage");
            k.Together(w, {24, 31}, {24, 30}, "circle stage");
            k.Together(w, {24, 29}, {24, 28}, "circle stage");
            for (Cell c : {Cell{24, 17}, Cell{24, 13}, Cell{24, 12}, Cell{24, 10}, Cell{24, 9}, Cell{24, 5}})
                k.Together(w, {24, 27}, c, "the last stage leads to the finale");
            std::vector<int> all4;
            // Each barrier (x,22) is removed on its own to show its room (x,23)-(x,25) is
            // reachable only through it; all four are then removed together to show no room opens
            // into another.
            for (int x : {21, 23, 25, 27}) {
                auto one = WalkRegions(k.m_, {Idx(x, 22)});
                k.Together(one, {x, 25}, {x, 23}, "barrier room");
                k.Together(one, {x, 25}, {x, 24}, "barrier room");
                for (Cell c : {Cell{24, 27}, Cell{24, 17}, Cell{24, 38}}) k.Apart(one, {x, 25}, c, "barrier room behind its gate");
                all4.push_back(Idx(x, 22));
            }
            auto four = WalkRegions(k.m_, all4);
            for (int a : {21, 23, 25, 27})
                for (int b : {21, 23, 25, 27})
                    if (a < b) k.Apart(four, {a, 25}, {b, 25}, "barrier rooms are separate");
            break;
        }
        default:
            break;
    }
    // Circle pairs on every floor, tiles on the teleporter floors.
    for (const Mover& mv : FloorMovers()) {
        if (mv.floor != k.f_) continue;
        // Circles are checked on every floor but tiles only on floors 7 and 17; a mover whose cell
        // and destination already share a walk-region fails.
        bool tile = mv.kind == MoverKind::Tile && (k.f_ == 7 || k.f_ == 17);
        if (mv.kind == MoverKind::Circle || tile)
            k.Apart(w, {mv.x, mv.y}, {mv.toX, mv.toY}, "a mover must join cells that walking does not");
    }
}

// Blocker checks: barriers on every floor and star gates only on floor 20 must each stand between
// at least two regions, plus floor-specific rules for floors 6 and 2.
void Doors(Checker& k) {
    std::vector<int> blockers;
    for (const Mover& mv : FloorMovers())
        if (mv.floor == k.f_ && (mv.kind == MoverKind::BarrierRgb || mv.kind == MoverKind::BarrierOrb ||
                                 (mv.kind == MoverKind::Gate && k.f_ == 20)))
            blockers.push_back(Idx(mv.x, mv.y));
    if (!blockers.empty()) {
        // Blockers that open onto each other (a gate pair, a double door) count as one door.
        auto lbl = WalkRegions(k.m_, blockers);
        std::set<int> isBlocker(blockers.begin(), blockers.end());
        // From each blocker, a flood through open sides collects adjacent blockers into one group
        // and gathers the region labels of every non-blocker cell the group opens onto; fewer than
        // two distinct labels means the group joins nothing.
        for (int c : blockers) {
            std::set<int> seen, group{c};
            std::vector<int> st{c};
            while (!st.empty()) {
                int a = st.back();
                st.pop_back();
                for (int d : kDirs) {
                    int n = Neighbour(a, d);
                    if (!(k.m_[a] & d) || n < 0) continue;
                    if (isBlocker.count(n)) {
                        if (group.insert(n).second) st.push_back(n);
                    } else if (lbl[n] >= 0) {
                        seen.insert(lbl[n]);
                    }
                }
            }
            if (seen.size() < 2) k.Error(c, "a blocking tile must stand between two regions");
        }
    }
    // Floor 6: with (45,1) removed, at least one floor-6 event other than 603 must lie outside the
    // region of (4,33); the stairs cell (48,9) sharing that region is only a warning.
    if (k.f_ == 6) {
        auto lbl = WalkRegions(k.m_, {Idx(45, 1)});
        bool cuts = false;
        for (const EventCell& e : FloorEvents())
            if (e.floor == 6 && e.id != 603 && (lbl[Idx(e.x, e.y)] != lbl[Idx(4, 33)])) cuts = true;
        if (!cuts) k.Error(Idx(45, 1), "the trap must cut the entry off from some event");
        if (lbl[Idx(48, 9)] == lbl[Idx(4, 33)]) k.Warn(Idx(48, 9), "the trap should guard the stairs to floor 7");
    }
    if (k.f_ == 2) {
        // No short walk around the collapsed passage.
        std::vector<int> dist(kMapBytes, -1);
        std::vector<int> q{Idx(10, 20)};
        dist[q[0]] = 0;
        for (size_t i = 0; i < q.size(); ++i)
            for (int d : kDirs) {
                int n = Neighbour(q[i], d);
                if (n >= 0 && (k.m_[q[i]] & d) && dist[n] < 0) {
                    dist[n] = dist[q[i]] + 1;
                    q.push_back(n);
                }
            }
        int d = dist[Idx(10, 22)];
        if (d >= 0 && d <= 10) k.Error(Idx(10, 22), "reachable from (10,20) in " + std::to_string(d) + " steps: the bridge saves nothing");
    }
}

void SingleCells(Checker& k) {
    // With exact the mask must equal the value; otherwise every bit of mask must be open and other
    // sides may be too.
    auto need = [&](Cell c, int mask, bool exact, const char* why) {
        int v = k.m_[Idx(c)];
        if (exact ? v != mask : (v & mask) != mask) k.Error(Idx(c), why);
    };
    switch (k.f_) {
        case 2:
            if (k.m_[Idx(20, 10)] == 10) k.Error(Idx(20, 10), "must not be 10: the ice bridge reads this cell");
            if (k.Has({10, 20}, kSouth)) k.Error(Idx(10, 20), "the collapsed passage has no south side");
            break;
        case 7:
            need({24, 0}, kSouth, true, "the stairs are entered only from (24,1)");
            need({24, 1}, kNorth | kSouth, false, "(24,0)-(24,2) is a corridor");
            break;
        case 9:
            need({19, 11}, kWest | kEast, false, "the barrier cell can be crossed");
            need({9, 0}, 5, true, "push-back cell on row 0");
            break;
        case 10: need({12, 49}, 5, true, "push-back cell on row 49"); break;
        case 12: need({25, 20}, kNorth | kSouth, false, "the door is crossed north to south"); break;
        case 13: need({25, 26}, kNorth, false, "the party steps north onto the teleporter"); break;
        case 16: need({25, 27}, 15, true, "1607 is entered from the north and the east"); break;
        default: break;
    }
    // Cell pairs per floor that must have no open side between them, checked on both cells.
    std::vector<std::pair<Cell, Cell>> closed;
    switch (k.f_) {
        case 5: closed = {{{33, 19}, {33, 18}}, {{32, 17}, {31, 17}}, {{30, 18}, {30, 19}}}; break;
        case 9: closed = {{{24, 16}, {24, 15}}}; break;
        case 15:
            closed = {{{48, 23}, {48, 22}}, {{12, 48}, {13, 48}}, {{27, 38}, {27, 39}}, {{19, 26}, {19, 27}}, {{14, 11}, {15, 11}}};
            break;
        case 16: closed = {{{13, 47}, {14, 47}}, {{49, 45}, {49, 46}}, {{28, 2}, {28, 3}}}; break;
        case 20:
            closed = {{{24, 34}, {24, 33}}, {{24, 32}, {24, 31}}, {{24, 30}, {24, 29}}, {{24, 28}, {24, 27}}};
            // Floor 20: each cell of the centre column 24 in rows 22-25 is closed to its west and
            // east neighbours.
            for (int y = 22; y <= 25; ++y) {
                closed.push_back({{23, y}, {24, y}});
                closed.push_back({{25, y}, {24, y}});
            }
            break;
        default: break;
    }
    for (const auto& [a, b] : closed) k.ClosedBetween(a, b, "the pair crosses a wall");
}

}  // namespace

// Errors first, then warnings, each on its own line.
std::string VerifyReport::Text() const {
    std::string s;
    for (const auto& e : errors) s += "error: " + e + "\n";
    for (const auto& w : warnings) s += "warning: " + w + "\n";
    return s;
}

// Labels connected components of open cells, joining a cell to a neighbour when its own side
// toward it is open; removed cells and mask-0 cells keep -1. Labels are numbered from 0 in
// row-major order of each component's first cell, so the region holding cell 0 (if open) is label
// 0.
std::vector<int> WalkRegions(const FloorMap& map, const std::vector<int>& removed) {
    std::vector<int> lbl(kMapBytes, -1);
    std::vector<bool> gone(kMapBytes, false);
    for (int c : removed) gone[c] = true;
    int next = 0;
    for (int s = 0; s < kMapBytes; ++s) {
        if (lbl[s] >= 0 || gone[s] || map[s] == 0) continue;
        std::vector<int> q{s};
        lbl[s] = next;
        for (size_t i = 0; i < q.size(); ++i)
            for (int d : kDirs) {
                int n = Neighbour(q[i], d);
                if (n >= 0 && (map[q[i]] & d) && !gone[n] && lbl[n] < 0 && map[n] != 0) {
                    lbl[n] = next;
                    q.push_back(n);
                }
            }
        ++next;
    }
    return lbl;
}

void VerifyFloor(int floor, const FloorMap& map, const EventTable& events, VerifyReport* report) {
    Checker k(floor, map, report);
    // Format, border, symmetry.
    for (int c = 0; c < kMapBytes; ++c) {
        int v = map[c];
        if (v > 15) {
            k.Error(c, "value " + std::to_string(v) + " is not a passage mask");
            continue;
        }
        for (int d : kDirs) {
            if (!(v & d)) continue;
            int n = Neighbour(c, d);
            if (n < 0)
                k.Error(c, "opens off the map");
            else if (!(map[n] & Opposite(d)))
                k.Error(c, "one-way passage toward (" + std::to_string(n % kMapSize) + "," + std::to_string(n / kMapSize) + ")");
        }
    }
    if (!k.r_->errors.empty()) return;  // the rest assumes a well-formed map
    // Open cells.
    std::set<int> open;
    for (const EventCell& e : events)
        if (e.floor == floor) open.insert(Idx(e.x, e.y));
    for (const FloorCell& c : OtherOpenCells())
        if (c.floor == floor) open.insert(Idx(c.x, c.y));
    std::set<int> landings;
    for (const StairsLink& s : FloorStairs())
        if (s.toFloor == floor) landings.insert(Idx(s.toX, s.toY));
    for (const Restart& r : FloorRestarts())
        if (r.floor == floor) landings.insert(Idx(r.x, r.y));
    // Landings are stairs destinations, restart cells, mover destinations, all 128 crystal
    // landings on floor 13 and the town entry.
    for (const Mover& mv : FloorMovers())
        if (mv.floor == floor && mv.toX >= 0) landings.insert(Idx(mv.toX, mv.toY));
    if (floor == 13)
        for (int v = 0; v < 128; ++v) landings.insert(Idx(CrystalLanding(v)));
    if (floor == kTownEntryFloor) landings.insert(Idx(kTownEntry));
    open.insert(landings.begin(), landings.end());
    for (int c : open)
        if (map[c] == 0) k.Error(c, "must be open");
    // Landings need a way off onto a cell where the party can stand.
    for (int c : landings) {
        bool exit = false;
        for (int d : kDirs) {
            int n = Neighbour(c, d);
            if (n < 0 || !(map[c] & d)) continue;
            const Mover* mv = MoverAt(floor, n);
            if (!mv || mv->kind != MoverKind::Tile || mv->armedBy != 0 || mv->afterClear) exit = true;
        }
        if (!exit && map[c] != 0) k.Error(c, "landing cell without a walking exit");
    }
    // Push-back shape.
    for (const Mover& mv : FloorMovers()) {
        if (mv.floor != floor || !IsBlockerKind(mv.kind)) continue;
        int c = Idx(mv.x, mv.y), v = map[c];
        bool ok = v == 5 || v == 10 || v == 15;
        if ((mv.y == 0 || mv.y == kMapSize - 1) && v != 5) ok = false;
        if ((mv.x == 0 || mv.x == kMapSize - 1) && v != 10) ok = false;
        if (!ok) k.Error(c, "a push-back cell must be open straight through (mask 5, 10 or 15)");
    }
    // Stairs arrivals next to their partner (hint).
    for (const StairsLink& s : FloorStairs()) {
        if (s.floor == floor) continue;
        if (s.toFloor != floor) continue;
        for (const StairsLink& back : FloorStairs()) {
            if (back.floor != floor || back.toFloor != s.floor || Idx(back.toX, back.toY) != Idx(s.x, s.y)) continue;
            int a = Idx(s.toX, s.toY), b = Idx(back.x, back.y);
            bool joined = a == b;
            for (int d : kDirs)
                if (Neighbour(a, d) == b && (map[a] & d)) joined = true;
            if (!joined) k.Warn(a, "arrival cell is not open toward its stairs");
        }
    }
    SingleCells(k);
    Separations(k);
    Doors(k);
}

namespace {

// A toggle state is a 10-bit number, so each cell holds a 1024-bit set of the states in which the
// party can stand there.
constexpr int kToggles = 1024;  // bits 0-2: R, G, B; bits 3-9: crystals 1-7
using Set = std::array<uint64_t, kToggles / 64>;

bool Any(const Set& s) {
    for (uint64_t w : s)
        if (w) return true;
    return false;
}
// Bit t lives in word t>>6 at bit t&63: t = 70 is word 1, bit 6.
bool Test(const Set& s, int t) { return (s[t >> 6] >> (t & 63)) & 1; }
void Put(Set& s, int t) { s[t >> 6] |= uint64_t(1) << (t & 63); }

// clear arms after-clear movers, stars is compared with each gate's value, and fixedStarts
// replaces the town entry and restarts as starting cells.
struct SimConfig {
    bool clear = false;
    int stars = 0;
    ProgressionOptions opt;
    std::vector<std::pair<int, int>> fixedStarts;  // (floor, cell) used instead of the town's entries
};

class Simulator {
public:
    // Indexes events, movers, stairs and switches by (floor, cell) key; a later entry of the same
    // kind on a cell overwrites the earlier one. rgbOn_[ch] holds every toggle state with bit ch
    // set, for the RGB barriers.
    Simulator(const std::vector<FloorMap>& maps, const EventTable& events) : maps_(maps) {
        cellEvents_.resize(kFloors * kMapBytes);
        for (const EventCell& e : events)
            if (e.floor >= 1 && e.floor <= kFloors) cellEvents_[Key(e.floor, Idx(e.x, e.y))].push_back(e.id);
        action_.assign(kFloors * kMapBytes, {});
        for (const Mover& mv : FloorMovers()) action_[Key(mv.floor, Idx(mv.x, mv.y))].mover = &mv;
        for (const StairsLink& s : FloorStairs()) action_[Key(s.floor, Idx(s.x, s.y))].stairs = &s;
        for (const Switch& s : FloorSwitches()) action_[Key(s.floor, Idx(s.x, s.y))].sw = &s;
        for (int ch = 0; ch < 3; ++ch)
            for (int t = 0; t < kToggles; ++t)
                if ((t >> ch) & 1) Put(rgbOn_[ch], t);
    }

    // Runs rounds until no flag changes; `done` grows with every entered event.
    void Run(const SimConfig& cfg, std::set<int>* done, std::vector<bool>* entered) {
        // Each round reruns the whole search from scratch with the current done set, then marks
        // every event on an entered cell as done; new done events can arm movers, open circles or
        // enable restarts, so the loop stops only when a round adds no event.
        cfg_ = cfg;
        entered_ = entered;
        for (;;) {
            size_t before = done->size();
            done_ = done;
            Bfs();
            for (int k = 0; k < kFloors * kMapBytes; ++k)
                if ((*entered_)[k])
                    for (int id : cellEvents_[k]) done->insert(id);
            if (done->size() == before) break;
        }
    }

private:
    struct Action {
        const Mover* mover = nullptr;
        const StairsLink* stairs = nullptr;
        const Switch* sw = nullptr;
    };
    const std::vector<FloorMap>& maps_;
    std::vector<std::vector<int>> cellEvents_;
    std::vector<Action> action_;
    Set rgbOn_[3] = {};
    SimConfig cfg_;
    std::set<int>* done_ = nullptr;
    std::vector<bool>* entered_ = nullptr;
    std::vector<Set> reach_;
    std::vector<int> queue_;
    std::vector<bool> queued_;

    // Maps (floor, cell) to one index over all floors: floor 1 occupies keys 0..kMapBytes-1, floor
    // 2 starts at kMapBytes.
    static int Key(int floor, int c) { return (floor - 1) * kMapBytes + c; }
    bool Done(int id) const { return done_->count(id) != 0; }
    bool AllDone(const std::vector<int>& ids) const {
        for (int id : ids)
            if (!Done(id)) return false;
        return true;
    }

    // Merges the toggle states t into the cell's reachable set and queues the cell only if the set
    // grew and it is not already waiting, so the search ends once no set grows.
    void Stand(int floor, int c, const Set& t) {
        Set& r = reach_[Key(floor, c)];
        bool grew = false;
        for (size_t i = 0; i < r.size(); ++i) {
            uint64_t n = r[i] | t[i];
            if (n != r[i]) {
                r[i] = n;
                grew = true;
            }
        }
        if (grew && !queued_[Key(floor, c)]) {
            queued_[Key(floor, c)] = true;
            queue_.push_back(Key(floor, c));
        }
    }

    // After-clear movers are inert before the clear; otherwise a mover with armedBy 0 is always
    // active, and any other waits for that event.
    bool Armed(const Mover& mv) const {
        if (mv.afterClear && !cfg_.clear) return false;
        return mv.armedBy == 0 || Done(mv.armedBy);
    }

    // A completed step (or an up-stairs arrival, from = -1) onto cell n.
    void Arrive(int floor, int from, int n, const Set& t) {
        (*entered_)[Key(floor, n)] = true;
        // A stairs cell keeps its states and also passes them on: up-stairs go through Arrive at
        // the destination, so that cell counts as entered and its own action applies; down-stairs
        // only Stand on their destination.
        const Action& a = action_[Key(floor, n)];
        if (a.stairs) {
            Stand(floor, n, t);
            const StairsLink& s = *a.stairs;
            int to = Idx(s.toX, s.toY);
            if (s.up)
                Arrive(s.toFloor, -1, to, t);
            else
                Stand(s.toFloor, to, t);
            return;
        }
        // A switch maps every reachable state to its toggled state: R, G, B flip bits 0, 1, 2;
        // Master sets all three; a crystal with bit b flips toggle bit 2+b.
        if (a.sw) {
            Set out{};
            for (int i = 0; i < kToggles; ++i) {
                if (!Test(t, i)) continue;
                int j = i;
                switch (a.sw->kind) {
                    case SwitchKind::ToggleR: j ^= 1; break;
                    case SwitchKind::ToggleG: j ^= 2; break;
                    case SwitchKind::ToggleB: j ^= 4; break;
                    case SwitchKind::Master: j |= 7; break;
                    case SwitchKind::Crystal: j ^= 1 << (2 + a.sw->bit); break;
                }
                Put(out, j);
            }
            Stand(floor, n, out);
            return;
        }
        const Mover* mv = a.mover;
        if (!mv || !Armed(*mv)) {
            Stand(floor, n, t);
            return;
        }
        // Push-back: the states that cannot pass return to the cell the party came from. For an
        // up-stairs arrival from is -1 and those states are dropped.
        auto block = [&](const Set& s) {
            if (from >= 0 && Any(s)) Stand(floor, from, s);
        };
        switch (mv->kind) {
            case MoverKind::Tile: Stand(floor, Idx(mv->toX, mv->toY), t); break;
            case MoverKind::Circle:
                if (AllDone(mv->need) && !(cfg_.opt.floor15CirclesSealed && floor == 15))
                    Stand(floor, Idx(mv->toX, mv->toY), t);
                else
                    Stand(floor, n, t);
                break;
            case MoverKind::Gate:
                if (cfg_.stars >= mv->value)
                    Stand(floor, Idx(mv->toX, mv->toY), t);
                else
                    block(t);
                break;
            // Splits t into states that pass (channel bit on when value is nonzero, off when it is
            // zero) and states that are pushed back.
            case MoverKind::BarrierRgb: {
                Set pass{}, stop{};
                for (size_t i = 0; i < t.size(); ++i) {
                    uint64_t on = rgbOn_[mv->channel][i];
                    uint64_t p = mv->value ? (t[i] & on) : (t[i] & ~on);
                    pass[i] = p;
                    stop[i] = t[i] & ~p;
                }
                if (Any(pass)) Stand(floor, n, pass);
                block(stop);
                break;
            }
            case MoverKind::BarrierOrb:
                if (AllDone(mv->need))
                    Stand(floor, n, t);
                else
                    block(t);
                break;
            // A send cell moves the party to its destination until its needed events are done;
            // after that the party can stand on it.
            case MoverKind::Send:
                if (AllDone(mv->need))
                    Stand(floor, n, t);
                else
                    Stand(floor, Idx(mv->toX, mv->toY), t);
                break;
            case MoverKind::Bridge:
                // maps_[1] is floor 2, so the bridge carries the party only while floor 2's cell
                // (20,10) is not mask 10, the same cell SingleCells checks.
                if (AllDone(mv->need) && !cfg_.opt.bridgeNeverMoves && maps_[1][Idx(20, 10)] != 10)
                    Stand(floor, Idx(mv->toX, mv->toY), t);
                else
                    Stand(floor, n, t);
                break;
            case MoverKind::Crystal:
                // The crystal bits (toggle bits 3-9) form a value v from 0 to 127; states with
                // value v are toggles 8v..8v+7, one byte of the set: v = 5 is word 0, bits 40-47.
                // Each byte goes to its own landing, keeping its RGB bits.
                for (int v = 0; v < 128; ++v) {
                    uint64_t bits = (t[v / 8] >> ((v % 8) * 8)) & 0xFF;
                    if (!bits) continue;
                    Set sub{};
                    sub[v / 8] = bits << ((v % 8) * 8);
                    Stand(floor, Idx(CrystalLanding(v)), sub);
                }
                break;
        }
    }

    // Worklist search over (cell, toggle set). Each popped cell pushes its set across every open
    // side through Arrive. When the list is empty, every toggle state seen so far is fed back to
    // the entry cells, modelling a return to town; the search ends when that adds nothing at the
    // town entry and queues nothing.
    void Bfs() {
        reach_.assign(kFloors * kMapBytes, Set{});
        queued_.assign(kFloors * kMapBytes, false);
        queue_.clear();
        Set all{};  // every toggle state seen: the camp menu can take it back to town
        Set start{};
        Put(start, 0);
        auto entries = [&](const Set& t) {
            if (!cfg_.fixedStarts.empty()) {
                // With fixedStarts only those cells are seeded; otherwise the town entry and each
                // restart whose relay event is done.
                for (auto [f, c] : cfg_.fixedStarts) Stand(f, c, t);
                return;
            }
            Stand(kTownEntryFloor, Idx(kTownEntry), t);
            for (const Restart& r : FloorRestarts())
                if (Done(r.relayId)) Stand(r.floor, Idx(r.x, r.y), t);
        };
        entries(start);
        all = start;
        for (;;) {
            while (!queue_.empty()) {
                int k = queue_.back();
                queue_.pop_back();
                queued_[k] = false;
                int floor = k / kMapBytes + 1, c = k % kMapBytes;
                Set t = reach_[k];
                for (size_t i = 0; i < t.size(); ++i) all[i] |= t[i];
                int mask = maps_[floor - 1][c];
                for (int d : kDirs) {
                    int n = Neighbour(c, d);
                    if (n >= 0 && (mask & d)) Arrive(floor, c, n, t);
                }
            }
            Set before = reach_[Key(kTownEntryFloor, Idx(kTownEntry))];
            entries(all);
            if (queue_.empty() && before == reach_[Key(kTownEntryFloor, Idx(kTownEntry))]) break;
        }
    }
};

}  // namespace

ProgressionResult SimulateProgression(const std::vector<FloorMap>& maps, const EventTable& events,
                                      const ProgressionOptions& opt) {
    ProgressionResult res;
    res.entered.assign(kFloors * kMapBytes, false);
    Simulator sim(maps, events);
    SimConfig cfg;
    cfg.opt = opt;
    std::set<int> done;
    sim.Run(cfg, &done, &res.entered);
    // The finale is floor 20's cell (24,5); only the single pre-clear run counts here.
    res.finaleReached = res.entered[(20 - 1) * kMapBytes + Idx(24, 5)];
    return res;
}

VerifyReport VerifyMaps(const std::vector<FloorMap>& maps, const EventTable& events) {
    VerifyReport r;
    if (maps.size() != kFloors) {
        r.errors.push_back("expected 20 floor maps, got " + std::to_string(maps.size()));
        return r;
    }
    // The same report collects every floor; the simulation runs only when all floors pass alone.
    for (int f = 1; f <= kFloors; ++f) VerifyFloor(f, maps[f - 1], events, &r);
    if (!r.Ok()) return r;

    auto key = [](const EventCell& e) { return (e.floor - 1) * kMapBytes + Idx(e.x, e.y); };
    Simulator sim(maps, events);
    std::vector<bool> entered(kFloors * kMapBytes, false);
    std::set<int> done;
    SimConfig before;
    // First scenario, before the clear with no stars: every event that is not after-clear must be
    // entered, and so must the finale.
    sim.Run(before, &done, &entered);
    // The inner tiles of floor 7's line exist only to block it; nothing steps onto them.
    auto innerLine = [](const EventCell& e) {
        return e.floor == 7 && e.x == 6 && e.y >= 23 && e.y <= 33 && e.y != 29;
    };
    for (const EventCell& e : events)
        if (!IsAfterClearEvent(e.id) && !entered[key(e)] && !innerLine(e))
            r.errors.push_back(Where(e.floor, Idx(e.x, e.y)) + ": event " + std::to_string(e.id) +
                               " is never reached before the clear");
    if (!entered[(20 - 1) * kMapBytes + Idx(24, 5)]) r.errors.push_back("the finale (24,5) on floor 20 is never reached");

    // Second scenario continues from the same done and entered sets with the clear and six stars,
    // so only after-clear events are checked here.
    SimConfig after;
    after.clear = true;
    after.stars = 6;
    sim.Run(after, &done, &entered);
    for (const EventCell& e : events)
        if (IsAfterClearEvent(e.id) && !entered[key(e)])
            r.errors.push_back(Where(e.floor, Idx(e.x, e.y)) + ": after-clear event " + std::to_string(e.id) +
                               " is never reached");

    {
        // Third scenario: a copy of done and a fresh entered set, starting only from (24,9) on
        // floor 20 with one star; the finale must still be entered.
        SimConfig one;
        one.clear = true;
        one.stars = 1;
        one.fixedStarts = {{20, Idx(24, 9)}};
        std::set<int> d2 = done;
        std::vector<bool> e2(kFloors * kMapBytes, false);
        sim.Run(one, &d2, &e2);
        if (!e2[(20 - 1) * kMapBytes + Idx(24, 5)])
            r.errors.push_back("with one star the finale is not reachable from the restart (24,9) on floor 20");
    }
    {
        // Fourth scenario: with the bridge never moving, floor 3's (24,2) or (24,1) must still be
        // entered.
        ProgressionOptions o;
        o.bridgeNeverMoves = true;
        auto res = SimulateProgression(maps, events, o);
        if (!res.entered[(3 - 1) * kMapBytes + Idx(24, 2)] && !res.entered[(3 - 1) * kMapBytes + Idx(24, 1)])
            r.errors.push_back("floor 3 is not reached without the ice bridge");
    }
    {
        // Fifth scenario: with floor 15's circles sealed, (23,22) on floor 15 must not be entered.
        ProgressionOptions o;
        o.floor15CirclesSealed = true;
        auto res = SimulateProgression(maps, events, o);
        if (res.entered[(15 - 1) * kMapBytes + Idx(23, 22)])
            r.errors.push_back("DD15 (23,22): the stairs to floor 16 are reached without any sealed circle");
    }
    return r;
}

}  // namespace mkdata
