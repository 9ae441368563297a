// princ2 from its first screen to its end in a real terminal: Enter on the
// introductory box, then Enter on each card's reveal box and continue box.
#include "program_runs.h"

TEST(PtyRun, Princ2ThroughAllTwentyFourCards) {
    PtyProgram* p = pty_start({PRINC2_PATH});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(shows(*p, "1981 Exam Principles"));
    EXPECT_TRUE(pty_screen_has(*p, "Flash Card Module"));
    EXPECT_EQ(pty_cell_bg(*p, 30, 9), 6) << "the brown introductory box";
    press(*p, "\r");
    for (int card = 26; card <= 49; ++card) {
        ASSERT_TRUE(shows(*p, "reveal the answer")) << "card " << card;
        EXPECT_TRUE(pty_screen_has(*p, std::to_string(card) + ".")) << "card " << card << pty_dump(*p);
        press(*p, "\r");
        ASSERT_TRUE(shows(*p, "Press any key to continue")) << "card " << card;
        EXPECT_TRUE(pty_screen_has(*p, "==>")) << "card " << card << ": the answer marked" << pty_dump(*p);
        press(*p, "\r");
    }
    expect_normal_end(*p);
    pty_close(p);
}
