// qaudit from its first screen to its end in a real terminal: in each
// question's menu, from row 12, Down to the right choice, Enter, then
// Enter on the "That is Correct !" box.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner (question 5's as centred)
    int menu_right;      // the frame's right column
    int items;           // the menu's item count
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

const Question QUESTIONS[] = {
    {15, 12, 67, 7, 4, "4. a charter of policy, objectives & procedures "},
    {4, 12, 78, 7, 5, "5. continually specified basis, frequency adjustable, random procedures"},
    {4, 12, 77, 6, 3, "3. initiate a special investigation"},
    {4, 12, 74, 6, 3, "3. the application of a specification to a unique situation"},
    {26, 12, 53, 6, 3, "3. inspection supervisor"},
};

}  // namespace

TEST(PtyRun, QauditThroughAllFiveQuestions) {
    PtyProgram* p = pty_start({QAUDIT_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Quality Audit"));
    EXPECT_EQ(pty_cell_bg(*p, 33, 9), 4) << "the red introductory box";
    EXPECT_EQ(pty_row_text(*p, 8, 32, 32), "╔");
    EXPECT_EQ(pty_row_text(*p, 15, 48, 48), "╝");
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        EXPECT_EQ(pty_row_text(*p, q.menu_y, q.menu_right, q.menu_right), "╗") << "question " << number;
        EXPECT_EQ(pty_row_text(*p, q.menu_y + q.items + 1, q.menu_x, q.menu_x), "╚") << "question " << number;
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
