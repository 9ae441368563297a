// probstat from its first screen to its end in a real terminal: in each
// question's menu Down to the right choice, Enter, then Enter on the
// "That is Correct !" box.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

// The bank's table: menu position, right choice and its label.
const Question QUESTIONS[] = {
    {45, 16, 2, "2.  0.35"}, {45, 14, 2, "2.  (r-1)(c-1)"}, {45, 14, 2, "2. 500 miles"},
    {45, 14, 3, "3. .191"},  {45, 14, 1, "1. 0.49"},        {43, 14, 3, "3. 0.1"},
    {61, 10, 4, "4. .132"},  {53, 18, 4, "4. .95"},         {53, 14, 4, "4. .11"},
};

}  // namespace

TEST(PtyRun, ProbstatThroughAllNineQuestions) {
    PtyProgram* p = pty_start({PROBSTAT_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Probability & Statistics"));
    EXPECT_EQ(pty_cell_bg(*p, 30, 9), 4) << "the red introductory box";
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
