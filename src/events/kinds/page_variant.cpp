/*
 * Builds a page table from a base array in four stages. It copies the array, puts extra pages in
 * place of same-step pages or appends them, sorts by step, and then overwrites the chosen lines.
 */
#include "events/kinds/page_variant.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace ev {

PageTable Variant(const char* owner, const TalkPage* base, int count, int stride,
                  std::initializer_list<PageLines> lines, std::initializer_list<TalkPage> extra) {
    // Each table keeps its pages for the whole run, as the arrays of Table() do.
    static std::deque<std::vector<TalkPage>> store;
    // A deque does not move its earlier vectors when one is added, so the pointer each table keeps
    // from pages.data() stays valid.
    std::vector<TalkPage>& pages = store.emplace_back(base, base + (base && count > 0 ? count : 0));
    for (const TalkPage& p : extra) {
        auto at = std::find_if(pages.begin(), pages.end(), [&](const TalkPage& q) { return q.step == p.step; });
        if (at != pages.end()) *at = p;
        else pages.push_back(p);
    }
    // Appended extra pages may be out of order, so the table is sorted again. The stable sort
    // keeps base pages of one step in their array order.
    std::stable_sort(pages.begin(), pages.end(), [](const TalkPage& a, const TalkPage& b) { return a.step < b.step; });
    for (const PageLines& l : lines) {
        auto at = std::find_if(pages.begin(), pages.end(), [&](const TalkPage& q) { return q.step == l.step; });
        // A PageLines entry whose step has no page is skipped without effect.
        if (at == pages.end()) continue;
        for (int k = 0; k < TALK_LINES; ++k)
            if (l.line[k]) at->line[k] = l.line[k];
    }
    return MakeTable(owner, pages.data(), static_cast<int>(pages.size()), stride, LINE_GAP);
}

}  // namespace ev
