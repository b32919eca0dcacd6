// The page tables of every event of the town and of floors 1 to 20 row by row against the
// checked-in table tests/events/floor_pages.tsv: each page's portraits, speaker, line count,
// what its Z press does to the counter and whether its event draws it itself. The finale's
// pages have a test of their own (floor20_finale_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/event_steps.h"

namespace {

// One row of the table. The columns mean what the fields of a TalkPage mean (picture entries,
// ev::L / ev::R for the side that speaks), except two:
//   counter  "kept": the Z press leaves the counter as it stands, "0": it sets it to 0, "-":
//            not compared (the page ends its event, starts a battle, or is drawn by its event).
//            Compared with ev::CounterAfter from a settled page (counter 4) to the step after.
//   kind     "own": a page marked ev::PAGE_OWN; "page": any other.
struct Row {
    std::string table;
    int step = 0, left = 0, right = 0, speaker = 0, lines = 0;
    std::string counter, kind;
    int line = 0;  // in the file
};

std::vector<Row> ReadRows(std::string* error) {
    const std::string path = std::string(QUARROWEN_SOURCE_DIR) + "/tests/events/floor_pages.tsv";
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return {};
    }
    std::vector<Row> rows;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        ++n;
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream s(text);
        for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
        Row r;
        r.line = n;
        bool ok = cells.size() == 8 && (cells[4] == "L" || cells[4] == "R") &&
                  (cells[6] == "kept" || cells[6] == "0" || cells[6] == "-") &&
                  (cells[7] == "page" || cells[7] == "own");
        if (ok) {
            try {
                r.table = cells[0];
                r.step = std::stoi(cells[1]);
                r.left = std::stoi(cells[2]);
                r.right = std::stoi(cells[3]);
                r.speaker = cells[4] == "L" ? ev::L : ev::R;
                r.lines = std::stoi(cells[5]);
                r.counter = cells[6];
                r.kind = cells[7];
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok) {
            *error = path + ":" + std::to_string(n) + ": not a row: " + text;
            return {};
        }
        rows.push_back(r);
    }
    return rows;
}

// The tables that the tests of the kinds make for themselves, and the finale's.
const std::set<std::string> kNotInTheTable = {"test", "circle probe", "battle chain", "variant test", "CEvent2019"};

}  // namespace

TEST(FloorPages, EveryPageOfTheGameMatchesItsRow) {
    std::string error;
    const std::vector<Row> rows = ReadRows(&error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(rows.empty());

    std::map<std::string, std::vector<const ev::PageTable*>> code;
    for (const ev::PageTable& t : ev::AllTables())
        if (!kNotInTheTable.count(t.owner)) code[t.owner].push_back(&t);
    std::map<std::string, std::map<int, const Row*>> expected;
    for (const Row& r : rows) {
        EXPECT_TRUE(expected[r.table].emplace(r.step, &r).second) << r.table << " step " << r.step << ": twice";
    }

    for (const auto& [name, tables] : code) {
        EXPECT_EQ(tables.size(), 1u) << name << ": " << tables.size() << " page tables of that name";
        if (!expected.count(name)) ADD_FAILURE() << name << ": a page table the checked-in table lacks";
    }
    for (const auto& [name, steps] : expected) {
        SCOPED_TRACE(name);
        if (!code.count(name)) {
            ADD_FAILURE() << name << ": no page table of that name in the game";
            continue;
        }
        const ev::PageTable& t = *code.at(name).front();
        for (int i = 0; i < t.count; ++i)
            if (!steps.count(t.page[i].step)) ADD_FAILURE() << name << " step " << t.page[i].step << ": a page the table lacks";
        for (const auto& [step, row] : steps) {
            const TalkPage* p = ev::FindPage(t, step);
            if (!p) {
                ADD_FAILURE() << name << " step " << step << " (line " << row->line << "): the game has no such page";
                continue;
            }
            const std::string at = name + " step " + std::to_string(step);
            EXPECT_EQ(p->left, row->left) << at << ": left portrait";
            EXPECT_EQ(p->right, row->right) << at << ": right portrait";
            EXPECT_EQ(p->speaker, row->speaker) << at << ": speaker (0 left, 1 right)";
            EXPECT_EQ(p->LineCount(), row->lines) << at << ": lines";
            EXPECT_EQ((p->flags & ev::PAGE_OWN) ? "own" : "page", row->kind) << at << ": kind";
            if (row->counter != "-") {
                const bool kept = ev::CounterAfter(t, *p, ev::StepAfter(t, *p), ev::TALK_SLIDE) == ev::TALK_SLIDE;
                EXPECT_EQ(kept ? "kept" : "0", row->counter) << at << ": the counter on Z";
            }
        }
    }
}
