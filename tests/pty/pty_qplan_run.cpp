// qplan from its first screen to its end in a real terminal: in each
// question's centred menu Down to the right choice, Enter, then Enter on
// the "That is Correct !" box.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner, as centred
    int items;           // the menu's item count
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

const Question QUESTIONS[] = {
    {15, 15, 6, 2, "2. familiarize vendor with quality requirements"},
    {20, 15, 6, 3, "3. classification of characteristics"},
    {31, 15, 6, 1, "1. A and B only"},
    {26, 15, 7, 2, "2. corrective action"},
    {33, 15, 6, 1, "1. A "},
};

}  // namespace

TEST(PtyRun, QplanThroughAllFiveQuestions) {
    PtyProgram* p = pty_start({QPLAN_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Quality Planning & Management"));
    EXPECT_EQ(pty_cell_bg(*p, 30, 9), 4) << "the red introductory box";
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        EXPECT_EQ(pty_row_text(*p, q.menu_y + q.items + 1, q.menu_x, q.menu_x), "╚") << "question " << number;
        if (number == 5) {
            EXPECT_EQ(pty_row_text(*p, 5, 25, 31), "except ");
            EXPECT_EQ(pty_cell_fg(*p, 25, 5), 14) << "the yellow word";
            EXPECT_EQ(pty_cell_fg(*p, 79, 5), 7) << "the frame's side light grey";
        }
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
