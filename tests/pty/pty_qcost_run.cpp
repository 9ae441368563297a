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
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        for (int i = 1; i < q.right; ++i) press(*p, KEY_DOWN);
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + q.right)) << "question " << number;
        std::string label = q.label;
        EXPECT_EQ(pty_row_text(*p, q.menu_y + q.right, q.menu_x + 2, q.menu_x + 1 + int(label.size())), label)
            << "question " << number;
        press(*p, "\r");
        ASSERT_TRUE(shows(*p, "That is Correct !")) << "question " << number;
        EXPECT_EQ(pty_cell_bg(*p, 40, 10), 4);
        press(*p, "\r");
    }
    expect_normal_end(*p);
    pty_close(p);
}
