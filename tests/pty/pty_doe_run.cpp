// doe from its first screen to its end in a real terminal. Question 1 has
// no right choice: Down to "Next Question" (item 7) and Enter. In the others
// Down to the right choice, Enter, and Enter on "That is Correct !".
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;
    int item;            // the item that finishes the question
    const char* label;
    bool correct_box;    // whether the correct box follows
};

const Question QUESTIONS[] = {
    {45, 15, 7, "Next Question", false},
    {45, 13, 2, "2.  1.645", true},
    {30, 13, 2, "2. MS treatments divided by MS residual", true},
    {30, 13, 2, "2. t", true},
    {30, 13, 4, "4.  4", true},
    {30, 13, 3, "3. variances are equal", true},
    {30, 13, 1, "1. mean A = mean B", true},
    {30, 13, 2, "2. A and C only", true},
    {20, 16, 4, "4. all of the above", true},
};

}  // namespace

TEST(PtyRun, DoeThroughAllNineQuestions) {
    PtyProgram* p = pty_start({DOE_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Design of Experiments"));
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.item, q.label, q.correct_box));
    }
    expect_normal_end(*p);
    pty_close(p);
}
