// qcost from its first screen to its end in a real terminal: in each
// question's centred menu Down to the right choice, Enter, then Enter on
// the "That is Correct !" box.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner, once centred
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

// The bank's table: where each centred menu lands, its right choice and label.
const Question QUESTIONS[] = {
    {5, 13, 5, "5. All of the above."},
    {33, 14, 5, "5. $332,000"},
    {16, 16, 3, "3. Good improvement."},
    {27, 14, 4, "4. failure costs"},
    {2, 14, 4, "4. examine each cost element in relation to other elements / total"},
    {33, 14, 2, "2. $484,000"},
    {24, 14, 1, "1. what others spend"},
    {26, 14, 1, "1. prevention costs"},
    {10, 14, 4, "4. Laboratory acceptance testing"},
};

}  // namespace

TEST(PtyRun, QcostThroughAllNineQuestions) {
    PtyProgram* p = pty_start({QCOST_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Cost of Quality"));
    EXPECT_EQ(pty_cell_bg(*p, 33, 9), 4) << "the red introductory box";
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
