// Prompts: the question step's plates and keys.
#include <gtest/gtest.h>

#include "events/event_steps.h"
#include "events/kinds/kind_fixture.h"

namespace {

class PromptTest : public KindTest {};

}  // namespace

TEST_F(PromptTest, QuestionAndPlates) {
    CEvent e(&rig.list);
    // The plates slide 8 frames; the keys count from the first frame, Z before X.
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_NONE);
    EXPECT_EQ(e.counter, 1);
    rig.keys.key[KEY_CANCEL - 1].fired = 1;
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_SECOND);
    rig.keys.key[KEY_DECIDE - 1].fired = 1;
    EXPECT_EQ(ev::QuestionStep(e, "q", "a", "b"), ev::CHOICE_FIRST);
    for (int i = 0; i < 20; ++i) ev::QuestionStep(e, "q", "a", "b");
    EXPECT_EQ(e.counter, 8);
}
