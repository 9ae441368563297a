// metrol from its first screen to its end in a real terminal: in each
// question's centred menu Down to the right choice, Enter, then Enter on
// the "That is Correct !" box. Question 4 first takes a wrong choice, whose
// explanation has its right side one column further left.
#include "program_runs.h"

namespace {

struct Question {
    int menu_x, menu_y;  // the menu frame's top-left corner, once centred
    int right;           // the right choice's item
    const char* label;   // its label, as the menu shows it
};

// The bank's table: where each centred menu lands, its right choice and label.
const Question QUESTIONS[] = {
    {29, 13, 1, "1. A only"},
    {18, 13, 5, "5. contract specifications normally apply"},
    {33, 13, 3, "3. C "},
    {22, 13, 4, "4. the Water-Break Test "},
    {16, 13, 4, "4. constant stress at a constant temperature"},
    {31, 13, 4, "4. A, B, and C"},
    {17, 13, 3, "3. consistancy & correctness, respectively"},
};

}  // namespace

TEST(PtyRun, MetrolThroughAllSevenQuestions) {
    PtyProgram* p = pty_start({METROL_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "Metrology and Test"));
    EXPECT_EQ(pty_cell_bg(*p, 31, 9), 4) << "the red introductory box";
    EXPECT_EQ(pty_cell_text(*p, 29, 8), "╔");
    EXPECT_EQ(pty_cell_text(*p, 50, 15), "╝");
    press(*p, "\r");
    int number = 0;
    for (const Question& q : QUESTIONS) {
        ++number;
        ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        if (number == 4) {
            press(*p, "\r");  // a wrong choice: the explanation under the same menu
            ASSERT_TRUE(shows(*p, "You have chosen an incorrect answer."));
            for (int row = 3; row <= 23; ++row) {
                EXPECT_EQ(pty_cell_text(*p, 78, row), "║") << "row " << row;
                EXPECT_EQ(pty_cell_text(*p, 79, row), " ") << "row " << row;
            }
            ASSERT_TRUE(bar_on(*p, q.menu_x + 1, q.menu_y + 1)) << "question " << number;
        }
        ASSERT_NO_FATAL_FAILURE(take_menu_item(*p, number, q.menu_x, q.menu_y, q.right, q.label));
    }
    expect_normal_end(*p);
    pty_close(p);
}
