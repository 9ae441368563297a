// charts from its first screen to its end in a real terminal: in each
// question's menu Down to the right choice, Enter, then Enter on the
// "That is Correct !" box.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner, centring resolved
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

// The bank's table: menu position, right choice and its label.
const Question QUESTIONS[] = {
    {59, 13, 1, "1.  .016"},
    {40, 15, 4, "4. Range was outside control limits"},
    {5, 15, 4, "4. None of these"},
    {50, 18, 4, "4. All of these"},
    {33, 14, 3, "3. 80"},
    {15, 14, 4, "4. the person is not using the chart correctly"},
    {31, 14, 1, "1. 81 & 29"},
    {16, 16, 1, "1. detect assignable causes of variation"},
    {24, 14, 5, "5. specification limits"},
};

}  // namespace

TEST(PtyRun, ChartsThroughAllNineQuestions) {
    PtyProgram* p = pty_start({CHARTS_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Control Charts and Acceptance Sampling"));
    EXPECT_EQ(pty_cell_bg(*p, 20, 9), 4) << "the red introductory box";
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
