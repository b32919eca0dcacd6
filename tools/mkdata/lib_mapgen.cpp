/*
 * Generates one floor's 50×50 wall map from a FloorPlan, with every random choice drawn from a
 * generator seeded by the plan, so a plan gives the same map each run with the same standard
 * library. Generator runs six stages in a fixed order, each reading what the earlier ones left.
 * Roles marks fixed, leaf (mover) and rock cells and the cells that must stay walkable, and Leaves
 * gives each mover cell one walkable neighbour. Blobs grows the open cells into random regions,
 * and Rock walls off blobs that hold nothing required without splitting the rest. Regions picks
 * which blob pairs get a door, honouring the plan's must-join and must-stay-apart pairs, and Carve
 * cuts a maze inside each blob and opens the chosen doors. A failing stage stops the run and
 * reports the floor and the reason.
 */
#include "mkdata/lib_mapgen.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace mkdata {
namespace {

// Cells are numbered row by row: (3,2) becomes 2*50+3 = 103.
inline int Idx(int x, int y) { return y * kMapSize + x; }
inline bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kMapSize && y < kMapSize; }
// Returns the index one step away in direction d, or -1 when that step leaves the map, so callers
// can skip edges with a single test.
inline int Neighbour(int c, int d) {
    int x = c % kMapSize + DirDx(d), y = c / kMapSize + DirDy(d);
    return Inside(x, y) ? Idx(x, y) : -1;
}
// Formatted in one go: GCC 12 misreads a chain of string concatenations here as an
// overlapping copy (-Wrestrict).
std::string CellText(int c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d,%d)", c % kMapSize, c / kMapSize);
    return buf;
}

// kNormal cells are carved into blobs; kRock keeps all its walls; kFixed keeps the plan's mask;
// kLeaf is a mover cell opened only toward its one attachment.
enum Role { kNormal, kRock, kFixed, kLeaf };

// Union-find over blob numbers: Find halves the path as it climbs, and Join hangs a's root under
// b's root. Copies serve as snapshots for trial joins.
struct Uf {
    std::vector<int> p;
    explicit Uf(int n = 0) : p(n) { std::iota(p.begin(), p.end(), 0); }
    int Find(int a) {
        while (p[a] != a) a = p[a] = p[p[a]];
        return a;
    }
    void Join(int a, int b) { p[Find(a)] = Find(b); }
};

// A run of touching fixed cells linked through their open sides. The normal cells those sides
// reach supply its blobs, which the connector joins in the walk-regions unless a separation mode
// leaves it out. `blocker` is set when any of its cells is a blocker.
struct ConnectorGroup {
    std::vector<int> cells;
    std::vector<int> blobs;  // blobs opened toward the group
    bool blocker = false;
};

class Generator {
public:
    // Every random choice below draws from this one generator in a fixed order, so changing the
    // order of calls changes the map.
    Generator(const FloorPlan& plan) : p_(plan), rng_(plan.seed) {}

    bool Run(FloorMap* out, std::string* err) {
        // The && chain stops at the first stage that fails. Later stages rely on arrays the
        // earlier ones fill: attach_ in Leaves, blob_ in Blobs, and rockBlob_ and uf_, which are
        // sized at the end of Blobs.
        bool ok = Roles() && Leaves() && Blobs() && Rock() && Regions() && Carve();
        if (!ok) {
            *err = "floor " + std::to_string(p_.floor) + ": " + err_;
            return false;
        }
        *out = m_;
        return true;
    }

private:
    const FloorPlan& p_;
    std::mt19937 rng_;
    FloorMap m_{};
    // Per-cell arrays indexed by Idx: the role, the owning blob, the leaf attachment, the mover
    // destination, and whether the cell must stay walkable.
    std::vector<int> role_ = std::vector<int>(kMapBytes, kNormal);
    std::vector<int> blob_ = std::vector<int>(kMapBytes, -1);
    std::vector<int> attach_ = std::vector<int>(kMapBytes, -1);
    std::vector<int> dest_ = std::vector<int>(kMapBytes, -1);
    std::vector<bool> required_ = std::vector<bool>(kMapBytes, false);
    // Per-blob flags, pushed together in NewBlob so they always match blobs_ in length.
    std::vector<bool> sealed_;
    std::vector<bool> painted_;
    std::vector<bool> rockBlob_;
    int blobs_ = 0;
    // The key is (lower blob, higher blob), and each wall is stored from a cell of the
    // lower-numbered blob.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> adj_;  // blob pair -> walls (cell, dir)
    std::set<std::pair<int, int>> closed_;                                 // (cell, dir), both sides
    // Walls chosen as doors between blobs. They are opened only in Carve, after each blob's maze.
    std::vector<std::pair<int, int>> doors_;
    std::vector<ConnectorGroup> groups_;
    Uf uf_;
    std::string err_;

    // Rand(0) and Rand(1) return 0 without drawing, so they consume no random number.
    int Rand(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    bool Fail(const std::string& s) {
        err_ = s;
        return false;
    }
    bool IsClosed(int c, int d) const { return closed_.count({c, d}) != 0; }
    // Sets the bit on both cells so the two masks agree; a step off the map does nothing.
    void Open(int c, int d) {
        int n = Neighbour(c, d);
        if (n < 0) return;
        m_[c] |= d;
        m_[n] |= Opposite(d);
    }
    void Require(int x, int y) {
        if (Inside(x, y)) required_[Idx(x, y)] = true;
    }

    bool Roles() {
        // Each kept-shut wall is recorded from both cells so IsClosed can answer from either side.
        // A wall on the map's edge is ignored.
        for (const Wall& w : p_.closed) {
            int c = Idx(w.x, w.y), n = Neighbour(c, w.dir);
            if (n < 0) continue;
            closed_.insert({c, w.dir});
            closed_.insert({n, Opposite(w.dir)});
        }
        for (const FixedCell& f : p_.fixed) {
            role_[Idx(f.x, f.y)] = kFixed;
            m_[Idx(f.x, f.y)] = static_cast<uint8_t>(f.mask);
        }
        const int f = p_.floor;
        for (const Mover& mv : FloorMovers()) {
            if (mv.floor != f) continue;
            int c = Idx(mv.x, mv.y);
            // A mover on a fixed cell keeps the fixed role and mask; only its destination is
            // recorded.
            if (role_[c] != kFixed) role_[c] = kLeaf;
            if (mv.toX >= 0) dest_[c] = Idx(mv.toX, mv.toY);
        }
        for (const Rect& r : p_.rock)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x)
                    if (role_[Idx(x, y)] == kNormal) role_[Idx(x, y)] = kRock;
        for (const EventCell& e : FloorEvents())
            if (e.floor == f) Require(e.x, e.y);
        for (const FloorCell& c : OtherOpenCells())
            if (c.floor == f) Require(c.x, c.y);
        for (const StairsLink& s : FloorStairs())
            if (s.toFloor == f) Require(s.toX, s.toY);
        for (const Restart& r : FloorRestarts())
            if (r.floor == f) Require(r.x, r.y);
        for (const Mover& mv : FloorMovers())
            if (mv.floor == f && mv.toX >= 0) Require(mv.toX, mv.toY);
        if (f == kTownEntryFloor) Require(kTownEntry.x, kTownEntry.y);
        // Floor 13's teleporter may land on the cell of any of the 128 crystal values, so every
        // such landing must stay walkable.
        if (f == 13)
            for (int v = 0; v < 128; ++v) Require(CrystalLanding(v).x, CrystalLanding(v).y);
        for (const auto& g : p_.same)
            for (const Cell& c : g) Require(c.x, c.y);
        for (const Differ& d : p_.differ) {
            Require(d.a.x, d.a.y);
            Require(d.b.x, d.b.y);
        }
        // At this point only the plan's own rock rectangles can be rock, so this catches a
        // rectangle that covers a required cell.
        for (int c = 0; c < kMapBytes; ++c)
            if (required_[c] && role_[c] == kRock) return Fail("required cell " + CellText(c) + " is rock");
        // Fixed cells: their open sides lead to walkable cells or matching fixed cells.
        for (const FixedCell& fc : p_.fixed) {
            int c = Idx(fc.x, fc.y);
            for (int d : kDirs) {
                if (!(fc.mask & d)) continue;
                int n = Neighbour(c, d);
                if (n < 0) return Fail("fixed cell " + CellText(c) + " opens off the map");
                // Two touching fixed cells must both open their shared side, or the wall would be
                // open from one side only.
                if (role_[n] == kFixed) {
                    if (!(m_[n] & Opposite(d))) return Fail("fixed cells " + CellText(c) + " and " + CellText(n) + " disagree");
                } else if (role_[n] == kNormal) {
                    // A normal cell behind a fixed cell's open side must stay walkable, so its
                    // blob is never turned to rock.
                    required_[n] = true;
                } else {
                    return Fail("fixed cell " + CellText(c) + " opens onto a leaf or rock");
                }
            }
        }
        return true;
    }

    bool Leaves() {
        for (int c = 0; c < kMapBytes; ++c) {
            if (role_[c] != kLeaf) continue;
            // 15 holds all four direction bits, so a leaf with no rule may attach on any side. If
            // several rules name the cell, the last one wins.
            int allowed = 15;
            for (const LeafRule& r : p_.leafRules)
                if (Idx(r.x, r.y) == c) allowed = r.dirs;
            std::vector<int> cand;
            for (int d : kDirs) {
                int n = Neighbour(c, d);
                // The attachment may not be the mover's own destination, a cell that is not
                // normal, or across a wall kept shut.
                if (n < 0 || !(allowed & d) || role_[n] != kNormal || n == dest_[c] || IsClosed(c, d)) continue;
                cand.push_back(d);
            }
            if (cand.empty()) return Fail("leaf " + CellText(c) + " has no walkable neighbour");
            int d = cand[Rand(static_cast<int>(cand.size()))];
            attach_[c] = Neighbour(c, d);
            // Marking the attachment required makes Rock keep its blob, so the leaf stays
            // reachable.
            required_[attach_[c]] = true;
        }
        return true;
    }

    // Returns the new blob's number; blobs are numbered 0, 1, 2 and so on in creation order.
    int NewBlob(bool sealed, bool painted) {
        sealed_.push_back(sealed);
        painted_.push_back(painted);
        return blobs_++;
    }

    bool Blobs() {
        // Painted cells never go on the frontier, so a painted blob is exactly the normal cells of
        // its rectangle that no earlier paint took. Growth cannot enter it either, because its
        // cells already have a blob.
        for (const Paint& pt : p_.paint) {
            int b = NewBlob(pt.sealed, true);
            for (int y = pt.r.y0; y <= pt.r.y1; ++y)
                for (int x = pt.r.x0; x <= pt.r.x1; ++x)
                    if (role_[Idx(x, y)] == kNormal && blob_[Idx(x, y)] < 0) blob_[Idx(x, y)] = b;
        }
        // Cells that separations name get blobs of their own, so that no blob
        // holds both ends of a pair that must stay apart.
        std::vector<int> frontier;
        auto seedAt = [&](int c) {
            if (c < 0 || role_[c] != kNormal || blob_[c] >= 0) return;
            blob_[c] = NewBlob(false, false);
            frontier.push_back(c);
        };
        // Each open side of a fixed cell seeds a blob of its own. The two sides of a connector
        // therefore start in different blobs, and only the connector or a door can join them.
        for (int c = 0; c < kMapBytes; ++c) {
            if (role_[c] == kLeaf) seedAt(attach_[c]);
            if (role_[c] == kFixed)
                for (int d : kDirs)
                    if (m_[c] & d) seedAt(Neighbour(c, d));
        }
        for (const Differ& d : p_.differ) {
            seedAt(Idx(d.a.x, d.a.y));
            seedAt(Idx(d.b.x, d.b.y));
        }
        for (const auto& g : p_.same)
            for (const Cell& c : g) seedAt(Idx(c.x, c.y));
        std::vector<int> free;
        for (int c = 0; c < kMapBytes; ++c)
            if (role_[c] == kNormal && blob_[c] < 0) free.push_back(c);
        std::shuffle(free.begin(), free.end(), rng_);
        // Extra random seeds bring the blob count up to p_.seeds. If the named cells already made
        // that many blobs, none are added.
        for (int i = 0; blobs_ < p_.seeds && i < static_cast<int>(free.size()); ++i) {
            blob_[free[i]] = NewBlob(false, false);
            frontier.push_back(free[i]);
        }
        // Growth picks a random frontier cell and gives one random unclaimed neighbour to its
        // blob. A cell with no unclaimed neighbour left is dropped by swapping it with the last.
        for (;;) {
            while (!frontier.empty()) {
                int k = Rand(static_cast<int>(frontier.size()));
                int c = frontier[k];
                std::vector<int> open;
                for (int d : kDirs) {
                    int n = Neighbour(c, d);
                    if (n >= 0 && role_[n] == kNormal && blob_[n] < 0) open.push_back(n);
                }
                if (open.empty()) {
                    frontier[k] = frontier.back();
                    frontier.pop_back();
                    continue;
                }
                int n = open[Rand(static_cast<int>(open.size()))];
                blob_[n] = blob_[c];
                frontier.push_back(n);
            }
            // A cell the frontier never reached, such as one in a pocket enclosed by rock or fixed
            // cells, gets a fresh blob and growth restarts there. This puts every normal cell in
            // some blob.
            int left = -1;
            for (int c = 0; c < kMapBytes && left < 0; ++c)
                if (role_[c] == kNormal && blob_[c] < 0) left = c;
            if (left < 0) break;
            blob_[left] = NewBlob(false, false);
            frontier.push_back(left);
        }
        for (int c = 0; c < kMapBytes; ++c) {
            if (role_[c] != kNormal) continue;
            // Looking only east and south visits each neighbouring pair once.
            for (int d : {kEast, kSouth}) {
                int n = Neighbour(c, d);
                if (n < 0 || role_[n] != kNormal || blob_[n] == blob_[c] || IsClosed(c, d)) continue;
                int a = blob_[c], b = blob_[n];
                if (a < b)
                    adj_[{a, b}].push_back({c, d});
                else
                    adj_[{b, a}].push_back({n, Opposite(d)});
            }
        }
        // Sized only now that the blob count is final; uf_ starts with every blob alone.
        rockBlob_.assign(blobs_, false);
        uf_ = Uf(blobs_);
        return true;
    }

    // Counts connected groups of non-rock blobs over every possible wall between them, not just
    // the chosen doors.
    int CountParts() {
        Uf u(blobs_);
        for (const auto& [k, w] : adj_)
            if (!rockBlob_[k.first] && !rockBlob_[k.second]) u.Join(k.first, k.second);
        std::set<int> roots;
        for (int b = 0; b < blobs_; ++b)
            if (!rockBlob_[b]) roots.insert(u.Find(b));
        return static_cast<int>(roots.size());
    }

    bool Rock() {
        std::vector<bool> keep(blobs_, false);
        for (int c = 0; c < kMapBytes; ++c)
            if (blob_[c] >= 0 && required_[c]) keep[blob_[c]] = true;
        std::vector<int> cand;
        for (int b = 0; b < blobs_; ++b)
            if (!keep[b] && !painted_[b]) cand.push_back(b);
        std::shuffle(cand.begin(), cand.end(), rng_);
        // The target truncates: a rockShare of 0.25 with 30 blobs aims for 7. A blob whose removal
        // would split the floor is put back, so fewer may be made.
        int want = static_cast<int>(p_.rockShare * blobs_), made = 0;
        int parts = CountParts();
        for (int b : cand) {
            if (made >= want) break;
            rockBlob_[b] = true;
            if (CountParts() > parts) {
                rockBlob_[b] = false;
                continue;
            }
            ++made;
        }
        // The cells of rock blobs become rock; carving skips them, so they keep all their walls.
        for (int c = 0; c < kMapBytes; ++c)
            if (blob_[c] >= 0 && rockBlob_[blob_[c]]) role_[c] = kRock;
        return true;
    }

    // The blob that stands for a cell in the walk-regions.
    int EndBlob(int c) {
        // A leaf counts as the blob of its attachment and a fixed cell as the first blob of its
        // connector group. Rock, or a fixed cell whose group reaches no blob, gives -1, and such a
        // cell is left out of separation checks.
        if (role_[c] == kNormal) return blob_[c];
        if (role_[c] == kLeaf) return blob_[attach_[c]];
        if (role_[c] == kFixed) {
            for (const ConnectorGroup& g : groups_)
                if (std::find(g.cells.begin(), g.cells.end(), c) != g.cells.end() && !g.blobs.empty())
                    return g.blobs[0];
        }
        return -1;
    }

    void BuildGroups() {
        std::vector<int> gid(kMapBytes, -1);
        for (int c = 0; c < kMapBytes; ++c) {
            // Depth-first search from each unvisited fixed cell, following that cell's own open
            // sides. The group number is taken before the push, so gid[c] refers to the group
            // being built.
            if (role_[c] != kFixed || gid[c] >= 0) continue;
            ConnectorGroup g;
            std::vector<int> st{c};
            gid[c] = static_cast<int>(groups_.size());
            while (!st.empty()) {
                int a = st.back();
                st.pop_back();
                g.cells.push_back(a);
                for (const FixedCell& f : p_.fixed)
                    if (Idx(f.x, f.y) == a && f.blocker) g.blocker = true;
                for (int d : kDirs) {
                    if (!(m_[a] & d)) continue;
                    int n = Neighbour(a, d);
                    if (n < 0) continue;
                    if (role_[n] == kFixed && gid[n] < 0) {
                        gid[n] = gid[c];
                        st.push_back(n);
                    } else if (role_[n] == kNormal) {
                        // A blob can be listed twice if the group touches it on two sides; joining
                        // it a second time does nothing.
                        g.blobs.push_back(blob_[n]);
                    }
                }
            }
            groups_.push_back(g);
        }
    }

    // Walk-regions under a separation mode, given the joined blobs.
    Uf ModeUf(Uf base, SepMode mode, int cut) {
        // base arrives as a copy, so the caller's union-find is unchanged. Walk joins through
        // every connector, NoBlocker leaves out blocker groups, and Cut leaves out the group that
        // holds the cut cell.
        for (const ConnectorGroup& g : groups_) {
            if (mode == SepMode::NoBlocker && g.blocker) continue;
            if (mode == SepMode::Cut && std::find(g.cells.begin(), g.cells.end(), cut) != g.cells.end()) continue;
            for (size_t i = 1; i < g.blobs.size(); ++i) base.Join(g.blobs[0], g.blobs[i]);
        }
        return base;
    }

    std::vector<Differ> differs_;

    bool SeparationsHold(Uf base, std::string* which = nullptr) {
        // Within one call, differs with the same mode and cut share one union-find built once.
        std::map<std::pair<int, int>, Uf> cache;
        for (const Differ& d : differs_) {
            int cut = d.mode == SepMode::Cut ? Idx(d.cut.x, d.cut.y) : -1;
            auto key = std::make_pair(static_cast<int>(d.mode), cut);
            auto it = cache.find(key);
            if (it == cache.end()) it = cache.emplace(key, ModeUf(base, d.mode, cut)).first;
            int a = EndBlob(Idx(d.a.x, d.a.y)), b = EndBlob(Idx(d.b.x, d.b.y));
            // A pair with an end that has no blob cannot be joined, so it is skipped.
            if (a < 0 || b < 0) continue;
            if (it->second.Find(a) == it->second.Find(b)) {
                if (which) *which = CellText(Idx(d.a.x, d.a.y)) + " and " + CellText(Idx(d.b.x, d.b.y));
                return false;
            }
        }
        return true;
    }

    bool CanJoin(int a, int b) {
        // The trial runs on a copy; uf_ changes only when the caller commits the join.
        Uf t = uf_;
        t.Join(a, b);
        return SeparationsHold(t);
    }

    bool AddDoor(int a, int b) {
        auto it = adj_.find({std::min(a, b), std::max(a, b)});
        if (it == adj_.end() || it->second.empty()) return false;
        // One wall is picked at random among all the walls the pair shares. It returns false only
        // when the two blobs do not touch.
        doors_.push_back(it->second[Rand(static_cast<int>(it->second.size()))]);
        return true;
    }

    std::vector<int> owner_;  // blob -> the 'same' group that holds one of its cells, or -1

    bool JoinPath(int from, int to, int group) {
        // Breadth-first over blobs from `from`'s region to `to`'s region.
        std::vector<int> prev(blobs_, -2);
        std::vector<int> q;
        int rf = uf_.Find(from), rt = uf_.Find(to);
        for (int b = 0; b < blobs_; ++b)
            if (!rockBlob_[b] && uf_.Find(b) == rf) {
                prev[b] = -1;
                q.push_back(b);
            }
        std::vector<std::vector<int>> nb(blobs_);
        for (const auto& [k, w] : adj_) {
            nb[k.first].push_back(k.second);
            nb[k.second].push_back(k.first);
        }
        Uf both = uf_;
        both.Join(rf, rt);
        // If the two ends alone cannot be merged without breaking a separation, no path between
        // them can help.
        if (!SeparationsHold(both)) return false;
        auto joinable = [&](int v) {
            Uf t = both;
            t.Join(rf, v);
            return SeparationsHold(t);
        };
        int hit = -1;
        for (size_t i = 0; i < q.size() && hit < 0; ++i) {
            int u = q[i];
            for (int v : nb[u]) {
                if (prev[v] != -2 || rockBlob_[v]) continue;
                bool target = uf_.Find(v) == rt;
                // The target region is always entered. Other blobs are entered only if they are
                // not sealed, not claimed by another 'same' group, and can join the merged region
                // without breaking a separation.
                if (!target && sealed_[v]) continue;
                if (!target && owner_[v] >= 0 && owner_[v] != group) continue;
                if (!target && !joinable(v)) continue;
                prev[v] = u;
                if (target) {
                    hit = v;
                    break;
                }
                q.push_back(v);
            }
        }
        if (hit < 0) return false;
        // Walking back from the target, each step that crosses regions gets a door and a join,
        // turning the path into a walkable chain. Steps inside one region need neither.
        for (int v = hit; prev[v] >= 0; v = prev[v]) {
            int u = prev[v];
            if (uf_.Find(u) != uf_.Find(v)) {
                AddDoor(u, v);
                uf_.Join(u, v);
            }
        }
        return true;
    }

    bool Regions() {
        BuildGroups();
        differs_ = p_.differ;
        const int f = p_.floor;
        // With tilesApart, each teleport tile and its landing must lie in different walk-regions,
        // leaving the tile as their only link. Circles get this in every case.
        if (p_.tilesApart)
            for (const Mover& mv : FloorMovers())
                if (mv.floor == f && mv.kind == MoverKind::Tile) differs_.push_back({{mv.x, mv.y}, {mv.toX, mv.toY}});
        for (const Mover& mv : FloorMovers())
            if (mv.floor == f && mv.kind == MoverKind::Circle) differs_.push_back({{mv.x, mv.y}, {mv.toX, mv.toY}});
        for (const FixedCell& fc : p_.fixed) {
            if (!fc.blocker) continue;
            // Only a blocker that passes straight through, north–south or east–west, adds a pair:
            // its two outer normal neighbours must stay apart while blockers are shut. The first
            // axis found ends the check.
            for (int d : {kNorth, kEast}) {
                if ((fc.mask & d) && (fc.mask & Opposite(d))) {
                    int a = Neighbour(Idx(fc.x, fc.y), d), b = Neighbour(Idx(fc.x, fc.y), Opposite(d));
                    if (role_[a] == kNormal && role_[b] == kNormal)
                        differs_.push_back({{a % kMapSize, a / kMapSize}, {b % kMapSize, b / kMapSize}, SepMode::NoBlocker});
                    break;
                }
            }
        }
        std::string which;
        // Fails early when the plan's fixed connectors already join a pair that must stay apart.
        if (!SeparationsHold(uf_, &which)) return Fail("separation broken before any join: " + which);
        for (const Wall& w : p_.opens) {
            int c = Idx(w.x, w.y), n = Neighbour(c, w.dir);
            if (n < 0) return Fail("opening off the map at " + CellText(c));
            // A forced opening merges its two blobs at once; Carve opens the wall itself later.
            if (role_[c] == kNormal && role_[n] == kNormal) uf_.Join(blob_[c], blob_[n]);
        }
        owner_.assign(blobs_, -1);
        // Each blob holding a cell of a 'same' group is claimed by that group, so other groups'
        // paths avoid it. A later group's claim replaces an earlier one.
        for (size_t gi = 0; gi < p_.same.size(); ++gi)
            for (const Cell& c : p_.same[gi]) {
                int b = EndBlob(Idx(c.x, c.y));
                if (b >= 0) owner_[b] = static_cast<int>(gi);
            }
        for (size_t gi = 0; gi < p_.same.size(); ++gi) {
            const auto& g = p_.same[gi];
            // Every other cell of the group is joined to the group's first cell.
            int a = EndBlob(Idx(g[0].x, g[0].y));
            for (size_t k = 1; k < g.size(); ++k) {
                int b = EndBlob(Idx(g[k].x, g[k].y));
                if (a < 0 || b < 0) return Fail("a 'same' cell is not walkable");
                if (uf_.Find(a) == uf_.Find(b)) continue;
                if (!JoinPath(a, b, static_cast<int>(gi)))
                    return Fail("no path joins " + CellText(Idx(g[0].x, g[0].y)) + " and " + CellText(Idx(g[k].x, g[k].y)));
                if (!SeparationsHold(uf_, &which)) return Fail("joining a 'same' group broke " + which);
            }
        }
        std::vector<std::pair<int, int>> pairs;
        for (const auto& [k, w] : adj_)
            if (!rockBlob_[k.first] && !rockBlob_[k.second]) pairs.push_back(k);
        // Pass 0 joins every allowed pair not yet joined. Pass 1 repeats this and also adds a
        // second door to about 30% of the pairs already joined, making loops between blobs. Sealed
        // blobs are skipped in both passes, so they open only through the plan's paths,
        // connectors, openings and leaves.
        for (int pass = 0; pass < 2; ++pass) {
            std::shuffle(pairs.begin(), pairs.end(), rng_);
            for (const auto& [a, b] : pairs) {
                if (sealed_[a] || sealed_[b]) continue;
                if (uf_.Find(a) == uf_.Find(b)) {
                    if (pass == 1 && Chance() < 0.3) AddDoor(a, b);
                    continue;
                }
                if (CanJoin(a, b)) {
                    AddDoor(a, b);
                    uf_.Join(a, b);
                }
            }
        }
        if (!SeparationsHold(uf_, &which)) return Fail("separation broken: " + which);
        return true;
    }

    void CarveBlob(const std::vector<int>& cells, int b) {
        std::vector<bool> seen(kMapBytes, false);
        size_t done = 0;
        std::vector<int> active;
        auto grow = [&](int start) {
            seen[start] = true;
            ++done;
            active.push_back(start);
            while (!active.empty()) {
                // Growing-tree maze: 75% of the time it continues from the newest cell, which
                // gives long corridors, and otherwise it branches from a random active cell.
                int k = Chance() < 0.75 ? static_cast<int>(active.size()) - 1 : Rand(static_cast<int>(active.size()));
                int c = active[k];
                std::vector<int> ds;
                for (int d : kDirs) {
                    int n = Neighbour(c, d);
                    if (n >= 0 && role_[n] == kNormal && blob_[n] == b && !seen[n] && !IsClosed(c, d)) ds.push_back(d);
                }
                if (ds.empty()) {
                    active.erase(active.begin() + k);
                    continue;
                }
                int d = ds[Rand(static_cast<int>(ds.size()))];
                int n = Neighbour(c, d);
                Open(c, d);
                seen[n] = true;
                ++done;
                active.push_back(n);
            }
        };
        grow(cells[Rand(static_cast<int>(cells.size()))]);
        // done counts reached cells, and the loop ends once the whole blob has been reached.
        while (done < cells.size()) {
            // Walls kept shut may cut a blob: join the rest through any allowed wall.
            bool joined = false;
            for (int c : cells) {
                if (seen[c]) continue;
                for (int d : kDirs) {
                    int n = Neighbour(c, d);
                    if (n >= 0 && seen[n] && blob_[n] == b && role_[n] == kNormal && !IsClosed(c, d)) {
                        Open(c, d);
                        grow(c);
                        joined = true;
                        break;
                    }
                }
                if (joined) break;
            }
            // When no allowed wall links the rest, a new maze starts in an unreached cell, and
            // that part stays cut off from the rest of the blob.
            if (!joined) {
                for (int c : cells)
                    if (!seen[c]) {
                        grow(c);
                        break;
                    }
            }
        }
    }

    bool Carve() {
        std::vector<std::vector<int>> cells(blobs_);
        for (int c = 0; c < kMapBytes; ++c)
            if (role_[c] == kNormal) cells[blob_[c]].push_back(c);
        for (int b = 0; b < blobs_; ++b)
            if (!cells[b].empty()) CarveBlob(cells[b], b);
        // Doors are opened after the mazes, so carving never treats them as passages to follow.
        for (const auto& [c, d] : doors_) Open(c, d);
        // Rooms.
        for (int r = 0, tries = 0; r < p_.rooms && tries < 400; ++tries) {
            // Rooms span 2–6 cells across and 2–5 down. x0 ranges over 0..49-w, so a room 6 cells
            // wide starts at column 43 at most.
            int w = 2 + Rand(5), h = 2 + Rand(4);
            int x0 = Rand(kMapSize - w), y0 = Rand(kMapSize - h);
            int b = blob_[Idx(x0, y0)];
            // A room must lie wholly inside one blob of normal cells with no shut wall inside it,
            // so it never adds a link between blobs.
            bool ok = role_[Idx(x0, y0)] == kNormal;
            for (int y = y0; y < y0 + h && ok; ++y)
                for (int x = x0; x < x0 + w && ok; ++x) {
                    int c = Idx(x, y);
                    ok = role_[c] == kNormal && blob_[c] == b;
                    if (ok && x + 1 < x0 + w) ok = !IsClosed(c, kEast);
                    if (ok && y + 1 < y0 + h) ok = !IsClosed(c, kSouth);
                }
            if (!ok) continue;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    if (x + 1 < x0 + w) Open(Idx(x, y), kEast);
                    if (y + 1 < y0 + h) Open(Idx(x, y), kSouth);
                }
            ++r;
        }
        // Loops inside blobs.
        for (int c = 0; c < kMapBytes; ++c) {
            if (role_[c] != kNormal) continue;
            for (int d : {kEast, kSouth}) {
                int n = Neighbour(c, d);
                // These extra openings inside a blob make loops. They never cross a blob border,
                // so the regions chosen in Regions stay as they are.
                if (n >= 0 && role_[n] == kNormal && blob_[n] == blob_[c] && !(m_[c] & d) && !IsClosed(c, d) &&
                    Chance() < p_.loopChance)
                    Open(c, d);
            }
        }
        for (int c = 0; c < kMapBytes; ++c)
            if (role_[c] == kLeaf) Open(c, [&] {
                    for (int d : kDirs)
                        if (Neighbour(c, d) == attach_[c]) return d;
                    return 0;
                }());
        // Fixed masks are opened again through Open so that the neighbouring cells get the
        // matching bits.
        for (const FixedCell& f : p_.fixed)
            for (int d : kDirs)
                if (f.mask & d) Open(Idx(f.x, f.y), d);
        for (const Wall& w : p_.opens) Open(Idx(w.x, w.y), w.dir);
        for (const Cell& a : p_.avoid10) {
            int c = Idx(a.x, a.y);
            // kNorth|kSouth is 10. A listed cell left with exactly those two sides open gets an
            // east or west opening inside its own blob; if neither is possible, the run fails.
            if (m_[c] != (kNorth | kSouth)) continue;
            for (int d : {kEast, kWest}) {
                int n = Neighbour(c, d);
                if (n >= 0 && role_[n] == kNormal && blob_[n] == blob_[c] && !IsClosed(c, d)) {
                    Open(c, d);
                    break;
                }
            }
            if (m_[c] == (kNorth | kSouth)) return Fail("cannot keep " + CellText(c) + " off mask 10");
        }
        return true;
    }
};

}  // namespace

// Each call builds a fresh Generator, so floors share no state.
bool GenerateFloor(const FloorPlan& plan, FloorMap* out, std::string* err) {
    Generator g(plan);
    return g.Run(out, err);
}

bool GenerateAllFloors(std::vector<FloorMap>* maps, std::string* err) {
    // Each map goes to index floor-1. The first failing floor stops the loop and leaves the later
    // maps as default FloorMap{} values.
    maps->assign(kFloors, FloorMap{});
    for (const FloorPlan& p : FloorPlans())
        if (!GenerateFloor(p, &(*maps)[p.floor - 1], err)) return false;
    return true;
}

}  // namespace mkdata
