// princ3 from its first screen to its end in a real terminal: a key on the
// introductory box, then a key on each card's reveal box and continue box.
#include "program_runs.h"

TEST(PtyRun, Princ3ThroughAllTwentyOneCards) {
    PtyProgram* p = pty_start({PRINC3_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "1981 Exam Principles"));
    EXPECT_TRUE(pty_screen_has(*p, "Flash Card Module"));
    EXPECT_EQ(pty_cell_bg(*p, 30, 9), 6) << "the brown introductory box";
    press(*p, "\r");
    for (int card = 50; card <= 70; ++card) {
        const std::string number = std::to_string(card) + ".";
        ASSERT_TRUE(shows(*p, "reveal the answer")) << "card " << card;
        ASSERT_TRUE(pty_wait(*p, [&] { return pty_row_text(*p, 3, 6, 8) == number; })) << "card " << card
                                                                                        << pty_dump(*p);
        press(*p, card % 2 ? " " : "\r");
        ASSERT_TRUE(shows(*p, "Press any key to continue")) << "card " << card;
        EXPECT_TRUE(pty_screen_has(*p, "==>")) << "card " << card << pty_dump(*p);
        press(*p, "\r");
    }
    expect_normal_end(*p);
    pty_close(p);
}
