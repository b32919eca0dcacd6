// Page variants: a table made from another table, with some lines worded its own way or
// pages of its own added. A member of a set that words a few lines its own way, or that adds
// its own ending to a shared beginning.
//
// Worked example: the ghosts of floor 8 share their pages up to the fight and each adds its
// own closing pages; a frozen frog words one line of the shared finding its own way.
//
//   const ev::PageTable kTable803 = ev::Variant("CEvent803", kPages, 10, {}, {
//       {90, VESSA, 0, L, {"…消えたわね。"}},
//       {100, VESSA, KELWIN, R, {"これで一匹、っと。"}, PAGE_END},   // added, or put in place
//   });
//   const ev::PageTable kFrog808 = ev::Variant("CEvent808", frog::kPages, 10,
//       {{200, {"それなら、勝負で決めよっか！"}}});                   // null lines keep the base's
#pragma once

#include <cstddef>
#include <initializer_list>

#include "events/kinds/talk_page.h"

namespace ev {

// Lines of one page replaced in a table made from another (null keeps the base's line; a
// line past the base's last adds it).
struct PageLines {
    int step = 0;
    const char* line[TALK_LINES] = {};
};
// A table made from `base`: its pages with the lines of `lines` replaced and the pages of
// `extra` added (or put in place of the base's page of the same step), kept in step order.
// The table is recorded for the text checks like every other.
PageTable Variant(const char* owner, const TalkPage* base, int count, int stride,
                  std::initializer_list<PageLines> lines, std::initializer_list<TalkPage> extra = {});
template <std::size_t N>
PageTable Variant(const char* owner, const TalkPage (&base)[N], int stride, std::initializer_list<PageLines> lines,
                  std::initializer_list<TalkPage> extra = {}) {
    return Variant(owner, base, static_cast<int>(N), stride, lines, extra);
}

}  // namespace ev
