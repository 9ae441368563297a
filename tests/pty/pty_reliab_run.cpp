// reliab from its first screen to its end in a real terminal: in each
// question's menu Down to the right choice, Enter, then Enter on the
// "That is Correct !" box; question 4 first through a wrong choice, whose
// explanation stands under its menu.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner, once centred
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

// The bank's table: menu position, right choice and its label.
const Question QUESTIONS[] = {
    {1, 15, 3, "3. determine if requirements can be met with sub-assys at worst tolerances"},
    {45, 15, 1, "1. Lambda3 = .0018750"},
    {45, 15, 4, "4. 83%"},
    {28, 15, 2, "2. .0689"},
    {19, 15, 2, "2. product failures and operating time."},
};

}  // namespace

TEST(PtyRun, ReliabThroughAllFiveQuestions) {
    PtyProgram* p = pty_start({RELIAB_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Reliability"));
    EXPECT_EQ(pty_cell_bg(*p, 35, 9), 4) << "the red introductory box";
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        if (number == 4) {
            press(*p, "\r");  // item 1, a wrong choice
            ASSERT_TRUE(shows(*p, "P(H) = P(A) + P(B) + P(C)")) << "question 4's explanation";
            ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1));
        }
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
