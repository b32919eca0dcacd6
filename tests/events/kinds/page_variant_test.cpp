// Tables made from another table: lines replaced or added, pages added in step order.
#include <gtest/gtest.h>

#include "events/event_steps.h"

TEST(PageVariant, ReplacesAndAddsLinesAndKeepsTheStepOrder) {
    using ev::L;
    static const TalkPage kBase[] = {
        {0, 1, 0, L, {"a", "b"}},
        {10, 1, 2, L, {"c"}},
        {30, 1, 2, L, {"d"}, ev::PAGE_END},
    };
    const ev::PageTable t = ev::Variant("variant test", kBase, 10, {{10, {nullptr, "c2"}}, {0, {"A"}}, {99, {"x"}}},
                                        {{20, 2, 1, L, {"e"}}, {30, 2, 1, L, {"f"}, ev::PAGE_END}});
    ASSERT_EQ(t.count, 4);
    EXPECT_EQ(t.stride, 10);
    const int steps[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.page[i].step, steps[i]);
    EXPECT_STREQ(t.page[0].line[0], "A");
    EXPECT_STREQ(t.page[0].line[1], "b");
    EXPECT_EQ(t.page[1].LineCount(), 2);
    EXPECT_STREQ(t.page[1].line[1], "c2");
    EXPECT_STREQ(t.page[3].line[0], "f");
    EXPECT_EQ(t.page[3].left, 2);
    // The base is left as it was.
    EXPECT_STREQ(kBase[0].line[0], "a");
    EXPECT_EQ(kBase[1].LineCount(), 1);
}
