// applic1 from its first screen to its end in a real terminal: Enter on the
// introductory box, then Enter on each card's reveal box and continue box.
#include "program_runs.h"

namespace {

// Where each card's number stands: row 4 on cards 12 and 17, row 3
// elsewhere; column 4 on cards 1 to 5, 12 and 13, column 5 elsewhere.
int number_row(int card) { return card == 12 || card == 17 ? 4 : 3; }
int number_column(int card) { return card <= 5 || card == 12 || card == 13 ? 4 : 5; }

}  // namespace

TEST(PtyRun, Applic1ThroughAllTwentyCards) {
    PtyProgram* p = pty_start({APPLIC1_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "1981 Exam Applications"));
    EXPECT_TRUE(pty_screen_has(*p, "Flash Card Module"));
    EXPECT_EQ(pty_cell_bg(*p, 28, 9), 6) << "the brown introductory box";
    press(*p, "\r");
    for (int card = 1; card <= 20; ++card) {
        ASSERT_TRUE(shows(*p, "reveal the answer")) << "card " << card;
        const std::string number = std::to_string(card) + ".";
        const int column = number_column(card);
        EXPECT_EQ(pty_row_text(*p, number_row(card), column, column + int(number.size()) - 1), number)
            << "card " << card << pty_dump(*p);
        press(*p, "\r");
        ASSERT_TRUE(shows(*p, "Press any key to continue")) << "card " << card;
        if (card == 13) {
            EXPECT_EQ(pty_row_text(*p, 19, 7, 45), "NONE OF THE ABOVE CHOICES ARE CORRECT !") << pty_dump(*p);
            EXPECT_EQ(pty_cell_bg(*p, 5, 19), 2) << "the replacement line black on green";
            EXPECT_EQ(pty_cell_fg(*p, 7, 19), 0);
        }
        if (card == 4) {
            EXPECT_EQ(pty_row_text(*p, 13, 4, 8), "==>3.") << pty_dump(*p);
            EXPECT_EQ(pty_cell_bg(*p, 3, 13), 2);
            EXPECT_EQ(pty_cell_bg(*p, 2, 13), 1) << "the frame's side stays blue";
        }
        press(*p, "\r");
    }
    expect_normal_end(*p);
    pty_close(p);
}
